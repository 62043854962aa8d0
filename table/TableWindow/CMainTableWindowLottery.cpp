// A lottery sit-and-go table's drawn prize, respin vote and an external
// jackpot won at the table.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/PrizeFormat.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/TableMessages/LotteryTableNotifications.h"
#include "table/TableWindow/KalviraPrizeTiming.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/external_jackpot_win_event.pb.h"
#include "channel/respin/kalvira_respin_status_event.pb.h"
#include "channel/tournament_srj_prize_event.pb.h"

#include <ctime>

namespace gen = ::com::corvalde::poker::protocols::generated;
using TableWindowHelpers::Amount;
using TableWindowHelpers::NewCommand;

namespace {

constexpr int kReelLength = 26;
constexpr int kExternalJackpotType = 7;
constexpr int kBrandedJackpotSrjType = 3;

long long LocalSeconds()
{
    return static_cast<long long>(std::time(nullptr));
}

std::string MoneyText(long long amount, bool thousands)
{
    return MoneyFormat(amount, EMF_NORMAL_NOZERO, "", thousands, true, false, false);
}

SKalviraDrawnPrizeData DrawnPrize(const gen::PrizeItem& item)
{
    SKalviraDrawnPrizeData out;
    out.m_sCurrency = item.has_currency() ? item.currency() : std::string();
    out.m_llAmount = item.has_numeric_value() ? Amount(item.numeric_value()) : 0;
    out.m_sStringValue = item.has_string_value() ? item.string_value() : std::string();
    out.m_iPrizeType = item.has_prize_type() ? item.prize_type() : 0;
    return out;
}

} // namespace

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleKalviraRespinStatusEvent(TMessagePtr message)
{
    auto command = NewCommand<CKalviraRespinStatusEventNotification>(LotteryTableIds::KalviraRespinStatus);
    const auto* event = ProtoMessageAs<gen::KalviraRespinStatusEvent>(message);
    if (!event)
        return command;
    const int status = event->has_status() ? static_cast<int>(event->status()) : 0;
    command->SetRespinStatus(status);
    // Only "none" and "all accepted" name the voters.
    if (status != 0 && status != 1)
        return command;
    const int selfSeat = m_DataHolder.GetSelfSeatIndex();
    bool selfSeen = false;
    std::vector<SKalviraRespinPlayer> players;
    for (const auto& voter : event->respin_players()) {
        const long long code = voter.has_player_code() ? voter.player_code() : 0;
        const int seat = voter.has_seat_index() ? voter.seat_index() : 0;
        const long long seatCode = m_DataHolder.GetPlayerCode(seat);
        if (code != seatCode) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF,
                "%s, Respin player skipped, seat player code [%lld], player code [%lld].\n",
                "TableHandleKalviraRespinStatusEvent", seatCode, code);
            continue;
        }
        const int choice = voter.has_player_choice() ? static_cast<int>(voter.player_choice()) : 0;
        if (seat == selfSeat && !selfSeen) {
            selfSeen = true;
            command->SetSelfPlayerAccepted(choice == 1);
        }
        players.push_back({seat, choice});
    }
    command->SetRespinPlayers(players);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleTournamentSrjPrizeEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::TournamentSRJPrizeEvent>(message);
    if (!event || !event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    const STableDataSnapshot store = m_DataHolder.Snapshot();
    const long long win = event->has_win_amount() ? Amount(event->win_amount()) : 0;

    auto command = NewCommand<CTableKalviraPrizeNotification>(LotteryTableIds::KalviraPrize);
    command->SetTournamentCode(event->container_code());
    // The tournament's costs come from its grid, which this client does not
    // read from the window yet: they stay 0 as for a tournament without one.
    command->SetTournamentBuyIn(0);
    command->SetWinAmount(win);
    command->SetCurrency(event->has_currency() ? event->currency() : std::string());

    const bool showAnimation = event->has_show_animation() && event->show_animation();
    // Outside the multi-table format the reel is shown only before the first hand.
    if (store.fields.m_TournamentGameType == 1)
        command->SetShowAnimation(showAnimation);
    else
        command->SetShowAnimation(showAnimation && store.hand.m_llHandId < 1);

    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerServerTimeReadData> time(
        CPokerServerTimeReadData::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
    ReadData(CPokerSharedPointer<RIraviShareCommunication>(time));
    const long long diff = time->GetTimeDiff();

    command->SetSrjType(store.fields.m_SRJType);
    if (event->has_create_time_stamp()) {
        const long long created = event->create_time_stamp();
        const long long local = LocalSeconds();
        command->SetTimeStamp(created / 1000);
        command->SetAnimationTimeOffset(KalviraPrizeTiming::AnimationTimeOffsetMs(local, diff, created));
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF,
            "%s: [Kalvira Animation] time stamp [%lld], server time [%lld] show animation [%s]\n",
            "TableHandleTournamentSrjPrizeEvent", created, KalviraPrizeTiming::ServerNowSeconds(local, diff),
            command->GetShowAnimation() ? "true" : "false");
    }
    command->SetAnimationTimeout(event->has_srj_animation_timeout() ? event->srj_animation_timeout()
                                                                     : kDefaultKalviraAnimationTimeoutMs);

    CFullPrizeInfo winning;
    SKalviraDrawnPrizeData winningRecord;
    if (event->has_winning_prize()) {
        const gen::PrizeItem& prize = event->winning_prize();
        const std::string currency = prize.has_currency() ? prize.currency() : std::string();
        const std::string text = prize.has_string_value() ? prize.string_value() : std::string();
        const auto type = static_cast<EPrizeType>(prize.has_prize_type() ? prize.prize_type() : 0);
        command->SetCurrency(currency);
        command->SetWinAmount(win);
        command->SetPrizeString(text);
        command->SetPrizeType(type);
        winningRecord = {currency, win, text, type};
        winning = CFullPrizeInfo(text, prize.has_string_short_value() ? prize.string_short_value() : std::string(),
                                 0, win, win > 0 ? MoneyText(win, false) : std::string(), currency, type);
        command->SetWinningPrizeValue(GetKalviraPrizeValue(command->GetPrizeType(), winning.GetShortStringValue(),
                                                           command->GetWinAmount(), command->GetCurrency(), false));
    }

    std::vector<long long> split;
    for (const auto& amount : event->split_prize_config())
        split.push_back(Amount(amount));
    command->SetSplitPrize(split);

    TKalviraAnimationPrizes reelValues;
    std::vector<CFullPrizeInfo> fullPrizes;
    for (int i = 0; i < event->prize_items_size(); ++i) {
        const gen::PrizeItem& item = event->prize_items(i);
        const long long amount = item.has_numeric_value() ? Amount(item.numeric_value()) : 0;
        const auto type = static_cast<EPrizeType>(item.has_prize_type() ? item.prize_type() : 0);
        const std::string shortText = item.has_string_short_value() ? item.string_short_value() : std::string();
        if (item.has_numeric_value()) {
            const std::string currency = item.has_currency() ? item.currency() : command->GetCurrency();
            if (type == winning.GetPrizeType() && amount == winning.GetAmount() && currency == winning.GetCurrency())
                winning.SetIndex(i);
            reelValues.emplace_back(type, GetKalviraPrizeValue(type, shortText, amount, currency, false));
        }
        fullPrizes.emplace_back(item.has_string_value() ? item.string_value() : std::string(), shortText, i, amount,
                                amount > 0 ? MoneyText(amount, false) : std::string(),
                                item.has_currency() ? item.currency() : std::string(), type);
    }

    // The reel: the values repeated to its length, the winner at the head
    // and, ahead of it, the reel's last value so that the reel wraps round.
    TKalviraAnimationPrizes reel;
    if (!reelValues.empty()) {
        for (int i = 0; i < kReelLength; ++i)
            reel.push_back(reelValues[size_t(i) % reelValues.size()]);
        const auto leadIn = reel.back();
        reel.insert(reel.begin(), {command->GetPrizeType(), command->GetWinningPrizeValue()});
        reel.insert(reel.begin(), leadIn);
    }
    command->SetAnimationFullPrizesInfo(fullPrizes);
    command->SetAnimationPrizes(reel);
    command->SetWinningFullPrizeInfo(winning);
    command->SetSelfPlayerDropout(store.fields.m_DropOut);

    SKalviraPrizeEventData data;
    data.m_sTableCurrency = store.fields.m_Currency;
    data.m_sPlayerCurrency = store.fields.m_PlayerCurrency;
    data.m_dCurrencyRate = store.fields.m_CurrencyRate;
    data.m_vAnimationPrizes = reel;
    if (event->has_is_respin_available())
        data.m_bRespinAvailable = event->is_respin_available();
    if (event->has_respin_booster_available())
        data.m_bRespinBoosterAvailable = event->respin_booster_available();
    if (event->has_min_booster_prize())
        data.m_MinBoosterPrize = DrawnPrize(event->min_booster_prize());
    if (event->has_time_to_think_end_timestamp()) {
        data.m_llTimeToThinkEnd = event->time_to_think_end_timestamp() / 1000;
        data.m_llServerTimeDiff = diff;
        const long long left = KalviraPrizeTiming::RespinSecondsLeft(data.m_llTimeToThinkEnd, LocalSeconds(), diff);
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: [Kalvira Respin] time to think left [%lld]\n",
            "TableHandleTournamentSrjPrizeEvent", left);
        if (left < 1)
            data.m_bRespinAvailable = false;
    }
    if (event->has_chips_to_multiply_stack_with())
        data.m_sChipsToMultiplyStackWith = MoneyText(Amount(event->chips_to_multiply_stack_with()), true);
    if (event->has_multiply_stack_on_respin())
        data.m_bMultiplyStackOnRespin = event->multiply_stack_on_respin();
    for (const auto& drawn : event->drawn_prizes())
        data.m_vDrawnPrizes.push_back(DrawnPrize(drawn));
    data.m_vDrawnPrizes.push_back(winningRecord);
    data.m_WinningPrize = winningRecord;
    for (const auto& place : event->split_prizes_by_place()) {
        if (!place.has_place() || place.place() <= 0 || place.prizes_size() == 0)
            continue;
        auto& list = data.m_mSplitPrizesByPlace[place.place()];
        for (const auto& prize : place.prizes())
            list.push_back(DrawnPrize(prize));
    }
    command->SetKalviraPrizeEventData(data);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleExternalJackpotWinEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::ExternalJackpotWinEvent>(message);
    if (!event || !event->has_container_code() || event->container_code() != m_DataHolder.GetTournamentCode())
        return {};
    const gen::JackpotDetailedInfo& details = event->jackpot_details();
    if (!event->has_jackpot_details() || !details.has_jackpot_type())
        return {};
    if (static_cast<int>(details.jackpot_type()) != kExternalJackpotType) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: Jackpot type is not EXTERNAL - should not be handled here \n",
            "TableHandleExternalJackpotWinEvent");
        return {};
    }
    auto command = NewCommand<CTableKalviraExternalJackpotWinNotification>(LotteryTableIds::KalviraExternalJackpotWin);
    command->SetTournamentCode(event->container_code());
    command->SetTableCode(event->has_table_code() ? event->table_code() : 0);
    if (details.has_amount()) {
        const double plain = CProtoLayerFactory::BigDecToDouble(details.amount(), 0);
        command->SetWinAmount(plain < 0 ? 0.0 : plain);
        command->SetJackpotAmount(Amount(details.amount()));
    }
    command->SetGamePlayStartTime(event->has_game_play_start_time() ? event->game_play_start_time() : 0);
    command->SetJackpotName(details.has_name() ? details.name() : std::string());
    command->SetJackpotCurrency(details.has_currency() ? details.currency() : std::string());
    command->SetWinningPlayerNickname(event->has_winning_player() ? event->winning_player() : std::string());
    command->SetIsWinningPlayer(event->has_is_winner() && event->is_winner());
    command->SetSrjType(kBrandedJackpotSrjType);
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerLanguageChangeReadData> language(
        CPokerLanguageChangeReadData::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
    ReadData(CPokerSharedPointer<RIraviShareCommunication>(language));
    command->SetActiveLanguage(language->GetActiveLanguage());
    return command;
}
