// What happened to the account while the player was away: the player recap.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "lobby/Styles/CPokerStyles.h"

#include "channel/postlogin/post_login_message_event.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

struct SWinningKind
{
    int group;
    const char* textId;
};

// Group and text of a winning source (1 to 7); group 0 for any other.
SWinningKind KindOf(int source)
{
    switch (source) {
    case gen::WST_TOURNAMENT_WIN:
        return {1, "player_recap_tour_winning_txt"};
    case gen::WST_INTERRUPTION_PAYMENT:
        return {2, "player_recap_tour_refund_txt"};
    case gen::WST_REAL_CASH_BE:
        return {2, "player_recap_moderator_refund_txt"};
    case gen::WST_LEADERBOARD_WIN:
    case gen::WST_TICKET_WIN:
        return {1, "player_recap_winning_txt"};
    case gen::WST_TICKET_BE:
        return {2, "player_recap_moderator_credited_txt"};
    case gen::WST_TICKET_BE_API:
        return {1, "player_recap_your_account_credited_txt"};
    default:
        return {0, ""};
    }
}

std::string Placeholder(std::string key)
{
    key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == '[' || c == ']'; }), key.end());
    return "@" + key;
}

// The offset that turns server seconds into the time shown to the player.
long long ShownTimeOffset()
{
    CCommonHandler* central = Central();
    if (!central)
        return CalcTimezoneDiff();
    CPDataHolder store = central->GetDataHolder();
    if (store->IsServerTimeShown())
        return store->GetServerTime().m_llTimeDiff + store->GetServerTime().m_llTimeAdjust;
    return CalcTimezoneDiff();
}

} // namespace

void CPostLoginMessageEventHandler::HandlePlayerRecap(const gen::PostLoginMessageEvent& event,
                                                      SPlayerRecapDialogData& data)
{
    const SMoneyFormatSettings& style = getPokerStylesFunction()->moneyFormat;
    for (const gen::PlayerRecapInfo& info : event.player_recap_info()) {
        if (!info.has_winning_source_type())
            continue;
        const SWinningKind kind = KindOf(info.winning_source_type());
        if (kind.group == 0)
            continue;
        SPlayerRecapWinningData line;
        line.m_sTextId = kind.textId;
        bool ticket = false;
        for (const gen::PlayerMessageParams& parameter : info.player_message_params()) {
            std::string name;
            if (parameter.has_key()) {
                if (parameter.key() == "ticket_name")
                    ticket = true;
                name = Placeholder(parameter.key());
            }
            switch (parameter.type()) {
            case gen::DATE:
                if (parameter.has_number()) {
                    const long long seconds = parameter.number() / 1000 + ShownTimeOffset();
                    line.m_vecParams.emplace_back(
                        name, GetDateTimeStringFromInt64(seconds, QStringLiteral("d MMM, yyyy"), QString()).toStdString());
                }
                break;
            case gen::STRING:
                if (parameter.has_text()) {
                    line.m_vecParams.emplace_back(name, parameter.text());
                    if (ticket)
                        line.m_sAmount = parameter.text();
                }
                break;
            case gen::CURRENCY_MONEY:
                if (parameter.has_amount()) {
                    const std::string currency = parameter.has_text() ? parameter.text() : std::string();
                    const EMoneyFormat format = currency.empty() ? EMoneyFormat(1) : style.mainFormat;
                    const std::string text =
                        MoneyFormat(CProtoLayerFactory::BigDecToI64(parameter.amount(), 2), format,
                                    getCurrencySymbolByCode(currency).toStdString(), style.useThousandsSeparator, true,
                                    false, false);
                    if (!ticket)
                        line.m_sAmount = text;
                }
                break;
            case gen::TOURNAMENT_MONEY:
                if (parameter.has_amount())
                    line.m_sAmount = MoneyFormat(CProtoLayerFactory::BigDecToI64(parameter.amount(), 2),
                                                 style.mainFormat, GetTournamentMoneyCurrency(),
                                                 style.useThousandsSeparator, true, false, false);
                break;
            default:
                break;
            }
        }
        data.m_mapWinnings[kind.group].push_back(line);
    }
    if (data.m_mapWinnings.empty())
        return;
    CCommonHandler* central = Central();
    if (!central)
        return;
    {
        CPDataHolder store = central->GetDataHolder();
        data.m_sNickname = store->GetNickname();
    }
    auto dialog = MakeDialog(2043);
    dialog->SetModality(0);
    dialog->SetDialogTitle("player_recap_dialog_title_txt");
    auto recap = Make<CPlayerRecapDialogNotificationData>(EPN_UNDEFINED);
    recap->SetPlayerRecapDialogData(data);
    dialog->SetDialogNotificationData(Up(recap));
    central->NotifyMainLobby(Up(dialog));
}

void CPostLoginMessageEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: null protobuf.\n", "Handle");
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s ENTER\n", "Handle");
    const gen::PostLoginMessageEvent* body = BodyAs<gen::PostLoginMessageEvent>(message);
    if (!body || !body->has_post_login_message_type() || body->post_login_message_type() != gen::PLMT_PLAYER_RECAP)
        return;
    SPlayerRecapDialogData data;
    HandlePlayerRecap(*body, data);
}
