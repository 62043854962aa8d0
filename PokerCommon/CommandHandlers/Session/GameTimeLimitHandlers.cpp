// The weekly game time limit: the server's figures, changes and warnings.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/SessionTime.h"

#include "channel/regulation_game_time_limit_event.pb.h"
#include "channel/set_weekly_game_time_limit_event.pb.h"
#include "channel/set_weekly_game_time_limit_response.pb.h"
#include "channel/weekly_game_time_limit_warning_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

// The warning to the focused table, else to every table; nothing without a
// table. Runs on the client thread (the tables are asked synchronously).
void DeliverWarning(CPokerSharedPointer<CWeeklyGameTimeLimitWarningNotification> warning)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    const auto tables = TableWindows();
    for (const auto& [code, table] : tables) {
        if (HasActiveFocus(table)) {
            central->NotifyModule(Up(warning), table, true);
            return;
        }
    }
    for (const auto& [code, table] : tables)
        central->NotifyModule(Up(warning), table, true);
}

} // namespace

void CRegulationGameTimeLimitEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::RegulationGameTimeLimitEvent* body = BodyAs<gen::RegulationGameTimeLimitEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    CPDataHolder store = central->GetDataHolder();
    SGameTimeLimitsData& limits = store->GetSessionState().GetGameTimeLimits();
    if (body->has_time_limit_seconds()) {
        limits.m_iTimeLimit = body->time_limit_seconds();
        SetGameTimeLimit(body->time_limit_seconds());
    }
    if (body->has_time_used_seconds())
        SetTimeLimitSpent(body->time_used_seconds());
    SetTimeLimitTimerEnabled(body->has_is_started() && body->is_started());
    if (body->has_is_next_timestamp_changed() && body->is_next_timestamp_changed()) {
        limits.m_iNextTimeLimit = body->next_time_limit_seconds();
        if (body->has_next_change_timestamp() && body->next_change_timestamp() > 0)
            limits.m_llNextChangeTime = body->next_change_timestamp() / 1000;
    }
    limits.m_llNextAvailabilityTime =
        body->has_next_time_availability_timestamp() ? StampSeconds(body->next_time_availability_timestamp()) : 0;
    auto notification = Make<CRegulationGameTimeLimitNotification>(835);
    notification->SetGameTimeLimitsData(limits);
    NotifyMainLobby(notification);
}

void CSetWeeklyGameTimeLimitEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::SetWeeklyGameTimeLimitEvent* body = BodyAs<gen::SetWeeklyGameTimeLimitEvent>(message);
    if (!body || !body->has_show_popup() || body->show_popup())
        return;
    auto navigate = Make<CPokerMainLobbyNavigate>(191);
    navigate->SetPokerModule(EPokerModules(11));
    navigate->SetMainModule(EPokerModules(139));
    Notify(navigate);
}

std::string CSetWeeklyGameTimeLimitResponseHandler::GetTimeLimitConfigurationText(int oldLimit, int newLimit,
                                                                                   int nextLimit)
{
    if (oldLimit == 0 && newLimit > 0)
        return "time_limit_first_time_configured_txt";
    if (newLimit > 0 && newLimit < oldLimit)
        return "time_limit_first_time_decrease_txt";
    if (nextLimit > 0)
        return "time_limit_first_time_increase_txt";
    if (newLimit > 0 && newLimit > oldLimit)
        return "time_limit_first_time_decrease_txt";
    return {};
}

void CSetWeeklyGameTimeLimitResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::SetWeeklyGameTimeLimitResponse* body = BodyAs<gen::SetWeeklyGameTimeLimitResponse>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    const int error = body->has_error_code() ? body->error_code() : -1;
    CPDataHolder store = central->GetDataHolder();
    SGameTimeLimitsData& limits = store->GetSessionState().GetGameTimeLimits();
    if (error != 0) {
        auto dialog = MakeDialog(2022);
        dialog->SetIcon(1);
        std::string text = "time_limit_configuration_failed_txt";
        if (error == 2757) {
            text = "{ref:time_limit_can_not_change_time_limit_txt} {ref:time_limit_threshold_date_txt}";
            dialog->AddTag("@sNickname", store->GetNickname());
            const long long moment = body->has_next_time_availability_timestamp()
                                         ? StampSeconds(body->next_time_availability_timestamp())
                                         : 0;
            const SServerTime& time = store->GetServerTime();
            dialog->AddTag("@sTime", GetTimeLimitDate(store->IsServerTimeShown(), int(time.m_llTimeDiff),
                                                      int(time.m_llTimeAdjust), moment));
        }
        dialog->SetDialogText(text);
        dialog->SetOldTranslate(false);
        PlaceAndShowDialog(dialog);
        return;
    }
    const int oldLimit = limits.m_iTimeLimit;
    if (body->has_time_limit_seconds()) {
        limits.m_iTimeLimit = body->time_limit_seconds();
        SetGameTimeLimit(body->time_limit_seconds());
    }
    limits.m_iNextTimeLimit = body->next_time_limit_seconds();
    if (body->has_next_change_timestamp() && body->next_change_timestamp() > 0)
        limits.m_llNextChangeTime = body->next_change_timestamp() / 1000;
    const std::string text = GetTimeLimitConfigurationText(oldLimit, limits.m_iTimeLimit, limits.m_iNextTimeLimit);
    if (!text.empty()) {
        auto dialog = MakeDialog(2022);
        dialog->SetIcon(10);
        dialog->SetOldTranslate(false);
        dialog->SetDialogText(text);
        dialog->AddTag("@sUsername", store->GetNickname());
        if (oldLimit == 0 && limits.m_iTimeLimit > 0)
            dialog->AddTag("@sTime", TimeAmountText(limits.m_iTimeLimit, true));
        PlaceAndShowDialog(dialog);
    }
    auto notification = Make<CSetGameTimeLimitNotification>(836);
    notification->SetGameTimeLimitsData(limits);
    NotifyMainLobby(notification);
}

void CWeeklyGameTimeLimitWarningEventHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "Handle");
    const gen::WeeklyGameTimeLimitWarningEvent* body = BodyAs<gen::WeeklyGameTimeLimitWarningEvent>(message);
    CCommonHandler* central = Central();
    if (!body || !central)
        return;
    const int remaining = body->has_remaining_time_sec() ? body->remaining_time_sec() : 0;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s remaining seconds: [%d]\n", "Handle", remaining);
    auto warning = Make<CWeeklyGameTimeLimitWarningNotification>(833);
    {
        CPDataHolder store = central->GetDataHolder();
        warning->SetNickname(store->GetNickname());
    }
    if (remaining <= 0) {
        warning->SetGameTimeExpired(true);
        central->NotifyAllTables(Up(warning));
        return;
    }
    warning->SetTimeLeft(TimeAmountText(remaining, remaining >= 3600));
    RunOnClientThread([warning] { DeliverWarning(warning); });
}
