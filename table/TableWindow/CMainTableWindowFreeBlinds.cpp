// The player's free blinds at the table: the server's pushes of the current
// set and its confirmation of the free blinds just used.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "notifications/TableMessages/FreeBlindsTableNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/freeblinds/update_table_free_blinds_balance_event.pb.h"
#include "channel/freeblinds/used_free_blind_confirmed_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using TableWindowHelpers::NewCommand;

namespace {

constexpr int kBigBlind = 0;
constexpr int kSmallBlind = 1;

// Nothing known yet: a missing type must not read as "big blind".
SFreeBlindsData FreshFreeBlind()
{
    SFreeBlindsData blind;
    blind.m_iId = -1;
    blind.m_iValue = -1;
    blind.m_iType = -1;
    blind.m_iIssueDate = -1;
    blind.m_iExpirationDate = -1;
    blind.m_iStatus = -1;
    blind.m_iMinPlayers = 0;
    blind.m_iHandId = -1;
    blind.m_iTemplateCode = -1;
    return blind;
}

std::string FreeBlindsMoney(long long cents, const std::string& currency)
{
    return MoneyFormat(cents, EMF_NORMAL_NOZERO, getCurrencySymbolByCode(currency).toStdString(), true, true, false,
                       false);
}

} // namespace

void CMainTableWindow::UpdateFreeBlinds(int newSmall, int newBig, bool smallChanged, bool bigChanged)
{
    const int seat = m_DataHolder.GetSelfSeatIndex();
    if (seat <= 0)
        return;
    int smallBlinds = 0;
    int bigBlinds = 0;
    m_DataHolder.GetFreeBlindsCount(smallBlinds, bigBlinds, false);
    bool smallInUse = false;
    bool bigInUse = false;
    m_DataHolder.GetInUseFreeBlinds(smallInUse, bigInUse);
    auto update = NewCommand<CTableUpdateFreeBlindsNotification>(FreeBlindsTableIds::UpdateFreeBlinds);
    update->SetSelfPlayerIndex(seat);
    update->SetCountFreeSmallBlinds(smallBlinds);
    update->SetCountFreeBigBlinds(bigBlinds);
    update->SetCountNewFreeSmallBlinds(newSmall);
    update->SetCountNewFreeBigBlinds(newBig);
    update->SetSmallBlindsChanged(smallChanged);
    update->SetBigBlindsChanged(bigChanged);
    update->SetInUseSBAvailable(smallInUse);
    update->SetInUseBBAvailable(bigInUse);
    update->SetMinPlayers(m_DataHolder.GetFreeBlindsMinPlayers());
    update->SetResetOtherSeats(m_DataHolder.IsSpeedMode());
    Notify(CPokerSharedPointer<RIraviShareCommunication>(update), false);
}

CMainTableWindow::TNotificationPtr CMainTableWindow::UpdateTableFreeBlindsEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::UpdateTableFreeBlindsBalanceEvent>(message);
    if (!event)
        return {};
    int smallBefore = 0;
    int bigBefore = 0;
    m_DataHolder.GetFreeBlindsCount(smallBefore, bigBefore, false);
    int newSmall = 0;
    int newBig = 0;
    for (const gen::FreeBlind& entry : event->free_blinds()) {
        if (!entry.has_id())
            continue;
        SFreeBlindsData blind = FreshFreeBlind();
        const bool known = m_DataHolder.GetFreeBlindId(entry.id(), blind);
        // Free blinds that came with the join are not news.
        const bool initialised = m_DataHolder.GetFreeBlindsInitialised();
        CProtoShareParser::ParseFreeBlind(blind, entry);
        m_DataHolder.AddFreeBlind(blind);
        if (initialised && !known && (blind.m_iStatus == 2 || blind.m_iStatus == 3)) {
            if (blind.m_iType == kSmallBlind)
                ++newSmall;
            else if (blind.m_iType == kBigBlind)
                ++newBig;
        }
    }
    if (event->free_blinds_size() > 0) {
        int smallAfter = 0;
        int bigAfter = 0;
        m_DataHolder.GetFreeBlindsCount(smallAfter, bigAfter, false);
        UpdateFreeBlinds(newSmall, newBig, newSmall > 0 || smallAfter != smallBefore,
                         newBig > 0 || bigAfter != bigBefore);
    }
    return {};
}

CMainTableWindow::TNotificationPtr CMainTableWindow::UsedFreeBlindsConfirmedEvent(TMessagePtr message)
{
    auto command =
        NewCommand<CTableFreeBlindsBalanceUpdateNotification>(FreeBlindsTableIds::FreeBlindsBalanceUpdate);
    const auto* event = ProtoMessageAs<gen::UsedFreeBlindConfirmedEvent>(message);
    if (!event)
        return command;
    std::string bigText;
    std::string smallText;
    for (const gen::FreeBlind& entry : event->used_free_blinds()) {
        SFreeBlindsData blind = FreshFreeBlind();
        CProtoShareParser::ParseFreeBlind(blind, entry);
        if (blind.m_iType == kBigBlind)
            bigText = FreeBlindsMoney(blind.m_iValue, blind.m_sCurrency);
        else if (blind.m_iType == kSmallBlind)
            smallText = FreeBlindsMoney(blind.m_iValue, blind.m_sCurrency);
    }
    command->SetBigFreeBlind(bigText);
    command->SetSmallFreeBlind(smallText);
    const long long balance = event->has_balance() ? TableWindowHelpers::Amount(event->balance()) : 0;
    SBalanceUpdateData data;
    if (balance >= 1)
        data.m_sBalance = FreeBlindsMoney(balance, m_DataHolder.GetPlayerCurrency());
    data.m_sNickname = m_DataHolder.GetNickName();
    command->SetBalanceUpdateData(data);
    return command;
}
