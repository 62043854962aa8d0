#include "PokerCommon/Helpers/TourCounters.h"

#include <algorithm>

#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/StringHelpers.h"

namespace {

const char* const kAnd = "{ref:tour_lobby_info_dialog_time_format_and_txt}";

std::string Unit(long long count, const std::string& id)
{
    return std::to_string(count) + " " + id;
}

} // namespace

QString CreateTourInfoCounterQT(long long seconds, bool shortForm)
{
    const long long d = seconds / 86400;
    const long long h = (seconds % 86400) / 3600;
    const long long m = (seconds % 3600) / 60;
    std::string text;
    if (seconds >= 86400) {
        text = Unit(d, GetDaysTextId(shortForm, d));
        if (h >= 1)
            text += kAnd + Unit(h, GetHoursTextId(shortForm, h));
    } else if (seconds >= 3600) {
        text = Unit(h, GetHoursTextId(shortForm, h));
        if (m >= 1)
            text += kAnd + Unit(m, GetMinutesTextId(shortForm, m));
    } else if (seconds >= 60) {
        text = Unit(m, GetMinutesTextId(shortForm, m));
    } else if (seconds >= 10) {
        text = std::to_string(seconds) + (shortForm ? " {ref:table_timer_sec_txt}" : " {ref:poker_seconds_txt}");
    } else {
        text = shortForm ? "{ref:tour_late_reg_few_seconds_short_txt}" : "{ref:tour_late_reg_few_seconds_txt}";
    }
    return QString::fromStdString(text);
}

QString CreateTourInfoStaticCounterQT(long long seconds, bool shortForm)
{
    if (seconds <= 0)
        return {};
    const long long d = seconds / 86400;
    const long long h = (seconds % 86400) / 3600;
    const long long m = (seconds % 3600) / 60;
    const long long s = seconds % 60;
    std::string text;
    auto add = [&text](const std::string& unit) {
        if (!text.empty())
            text += " ";
        text += unit;
    };
    if (seconds >= 86400)
        add(Unit(d, GetDaysTextId(shortForm, d)));
    if (h >= 1)
        add(Unit(h, GetHoursTextId(shortForm, h)));
    if (m >= 1)
        add(Unit(m, GetMinutesTextId(shortForm, m)));
    if (s >= 1)
        add(Unit(s, GetSecondsTextId(shortForm, s)));
    return QString::fromStdString(text);
}

std::string CreateTourInfoCounter(long long seconds, bool shortForm, long long fewSecondsLimit)
{
    const long long s = std::max(seconds, 0LL);
    const std::string few = shortForm ? "few sec" : "few seconds";
    const long long d = seconds / 86400;
    const long long h = (seconds % 86400) / 3600;
    const long long a = seconds % 3600;

    auto minutes = [&]() -> std::string {
        if (a >= 60 && a < 120)
            return shortForm ? "[mm] min" : "[mm] minute";
        if (a >= 120)
            return shortForm ? "[mm] min" : "[mm] minutes";
        return {};
    };
    auto hours = [&]() -> std::string { return shortForm ? "[hh] h" : (h == 1 ? "[hh] hour" : "[hh] hours"); };

    std::string tmpl;
    if (seconds >= 86400) {
        tmpl = shortForm ? "[dd] d" : (d == 1 ? "[dd] day" : "[dd] days");
        if (h >= 1)
            tmpl += " and " + hours();
    } else if (seconds >= 3600) {
        tmpl = hours();
        const std::string m = minutes();
        if (!m.empty())
            tmpl += " and " + m;
    } else {
        tmpl = minutes();
        if (tmpl.empty())
            tmpl = s <= 9 ? few : (shortForm ? "[ss] sec" : "[ss] seconds");
    }

    if (fewSecondsLimit > 0 && s < fewSecondsLimit)
        return few;
    return StringReplaceTags(tmpl, {{"dd", std::to_string(d)},
                                    {"hh", std::to_string(h)},
                                    {"mm", std::to_string(a / 60)},
                                    {"ss", std::to_string(s)}});
}

const char* TournamentStatusToStr(ETournamentState state)
{
    switch (state) {
    case ETS_UPCOMING: return "poker_tournament_status_upcoming_txt";
    case ETS_REGISTERING: return "tournament_status_register";
    case ETS_RUNNING: return "poker_tournament_status_in_progress_txt";
    case ETS_FINISHED: return "poker_tournament_status_finished_txt";
    case ETS_CANCELLED: return "poker_tournament_status_cancelled_txt";
    case ETS_INTERRUPTED: return "poker_tournament_status_interrupted_txt";
    case ETS_CANCELLING: return "poker_tournament_status_cancelling_txt";
    case ETS_GATHERING: return "poker_tournament_status_gathering_txt";
    case ETS_FROZEN: return "poker_tournament_status_freezed_txt";
    case ETS_CREATED: return "poker_tournament_status_created_txt";
    case ETS_LATE_REGISTRATION: return "poker_tournament_status_late_reg_txt";
    default: return "Unknown State";
    }
}

const char* TourStartTypeToStrng(ETourStartType type)
{
    switch (type) {
    case ETST_SIT_AND_GO: return "Sit'n'go";
    case ETST_SCHEDULED: return "Scheduled";
    default: return "";
    }
}

std::string GetTourDealPopupDialogText(bool lottery, bool bounties, long long amount)
{
    if (lottery)
        return "kalvira_deals_dialog_txt";
    if (amount <= 0)
        return bounties ? "tournament_deals_popup_info_bounties_txt" : "tournament_deals_popup_info_txt";
    return bounties ? "tournament_deals_popup_info_bounties_and_allocation_txt"
                    : "tournament_deals_popup_info_tour_continue_txt";
}
