#include "PokerCommon/Helpers/DateTimeFormat.h"

#include <atomic>
#include <cstring>
#include <vector>

#include <QDateTime>
#include <QTimeZone>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EPokerServices.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Records/SDateData.h"

namespace {

std::atomic<long long (*)()> s_pClock{nullptr};
std::atomic<bool (*)(QString&)> s_pLanguage{nullptr};

std::string TwoDigitsOrMore(long long value)
{
    return value >= 0 && value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

QString CurrentLanguageOr(const char* fallback)
{
    QString language;
    bool (*source)(QString&) = s_pLanguage.load();
    return source && source(language) ? language : QString::fromLatin1(fallback);
}

} // namespace

long long HelpersNowSeconds()
{
    long long (*clock)() = s_pClock.load();
    return clock ? clock() : static_cast<long long>(std::time(nullptr));
}

void SetCurrentLanguageSource(bool (*source)(QString& language))
{
    s_pLanguage.store(source);
}

void SetHelpersClockForTest(long long (*now)())
{
    s_pClock.store(now);
}

void GetTimeData(long long seconds, QMap<QString, QVariant>& map)
{
    map[QStringLiteral("time")] = QStringLiteral("nested_tag");
    auto number = [](long long v) { return QString::fromStdString(TwoDigitsOrMore(v)); };
    if (seconds >= 86400) {
        map[QStringLiteral("nested_tag")] = QStringLiteral("table_tournament_time_days_txt");
        map[QStringLiteral("days")] = number(seconds / 86400);
        map[QStringLiteral("hours")] = number((seconds % 86400) / 3600);
    } else if (seconds >= 3600) {
        map[QStringLiteral("nested_tag")] = QStringLiteral("table_tournament_time_hours_txt");
        map[QStringLiteral("hours")] = number(seconds / 3600);
        map[QStringLiteral("minutes")] = number((seconds % 3600) / 60);
    } else {
        map[QStringLiteral("nested_tag")] = QStringLiteral("table_tournament_time_minutes_txt");
        map[QStringLiteral("minutes")] = number(seconds / 60);
        map[QStringLiteral("seconds")] = number(seconds % 60);
    }
}

size_t StrftimeWithTranslations(char* buffer, size_t size, const char* format, size_t length, long long moment)
{
    if (moment <= 0 || !buffer || !format)
        return 0;
    const time_t t = static_cast<time_t>(moment);
    tm broken{};
    gmtime_r(&t, &broken);

    const QLocale locale = DecodeLanguage(CurrentLanguageOr("EN"));
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc());
    auto name = [&](const char* pattern) {
        // A name holding "%" must not start a conversion of its own.
        return locale.toString(utc, QString::fromLatin1(pattern)).toStdString();
    };

    const std::string source(format, strnlen(format, length));
    std::string converted;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '%') {
            converted += source[i];
            continue;
        }
        if (i + 1 >= source.size())
            break; // a lone "%" at the end is dropped
        const char next = source[++i];
        std::string text;
        switch (next) {
        case 'A': text = name("dddd"); break;
        case 'B': text = name("MMMM"); break;
        case 'a': text = name("ddd"); break;
        case 'b': text = name("MMM"); break;
        default:
            converted += '%';
            converted += next;
            continue;
        }
        ReplaceStrAll(text, "%", "%%");
        converted += text;
    }
    if (size == 0)
        return 0;
    return std::strftime(buffer, size, converted.c_str(), &broken);
}

std::string getDateStringFromInt64(long long moment, std::string format)
{
    if (!format.empty()) {
        char buffer[100] = {};
        StrftimeWithTranslations(buffer, sizeof(buffer), format.c_str(), format.size(), moment);
        return buffer;
    }
    const time_t t = static_cast<time_t>(moment);
    tm broken{};
    gmtime_r(&t, &broken);
    return std::to_string(broken.tm_mday) + "-" + std::to_string(broken.tm_mon + 1) + "-" +
           std::to_string(broken.tm_year + 1900);
}

QString GetDateTimeStringFromInt64(long long moment, QString format, QString zone)
{
    if (format.isEmpty())
        return QStringLiteral("Bad DateTime format");
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc());
    if (!dateTime.isValid())
        return QStringLiteral("Invalid DateTime");
    const QLocale locale = DecodeLanguage(CurrentLanguageOr("BG"));
    const qsizetype zoneAt = format.indexOf(u't');
    if (zoneAt >= 0) {
        if (!zone.isEmpty())
            format.replace(zoneAt, 1, QLatin1Char('\'') + zone + QLatin1Char('\''));
        else if (zoneAt > 0)
            format.remove(zoneAt - 1, 2);
        else
            format.remove(zoneAt, 1);
    }
    return locale.toString(dateTime, format);
}

std::string FormatTimeInSecondsToStr(const long long& moment, const std::string& format)
{
    const time_t t = static_cast<time_t>(moment);
    tm broken{};
    localtime_r(&t, &broken);
    char buffer[256] = {};
    std::strftime(buffer, sizeof(buffer), format.c_str(), &broken);
    return buffer;
}

std::string GetTimeLimitDate(bool useGivenOffset, int offsetA, int offsetB, long long moment)
{
    const long long offset = useGivenOffset ? static_cast<long long>(offsetA) + offsetB : CalcTimezoneDiff();
    return getDateStringFromInt64(moment + offset, "%d-%m-%Y %H:%M:%S");
}

std::string FormatSecondsInHoursAndMinutes(long long seconds)
{
    return TwoDigitsOrMore(seconds / 3600) + ":" + TwoDigitsOrMore((seconds % 3600) / 60);
}

std::string FormatSecondsInHoursAndMinutesAndSeconds(long long seconds, bool dropZeroHours)
{
    long long hours = (seconds % 86400) / 3600;
    if (seconds >= 86400)
        hours += 24 * (seconds / 86400);
    const std::string ms = TwoDigitsOrMore((seconds % 3600) / 60) + ":" + TwoDigitsOrMore(seconds % 60);
    if (dropZeroHours && hours == 0)
        return ms;
    return TwoDigitsOrMore(hours) + ":" + ms;
}

std::string GetDaysTextId(bool shortForm, long long count)
{
    if (shortForm)
        return "{ref:tour_late_reg_day_short_txt}";
    return count == 1 ? "{ref:tour_late_reg_day_txt}" : "{ref:table_message_days_txt}";
}

std::string GetHoursTextId(bool shortForm, long long count)
{
    if (shortForm)
        return "{ref:tour_late_reg_hour_short_txt}";
    return count == 1 ? "{ref:poker_hour_txt}" : "{ref:poker_hours_txt}";
}

std::string GetMinutesTextId(bool shortForm, long long count)
{
    if (count <= 0)
        return {};
    if (shortForm)
        return "{ref:tour_late_reg_minute_short_txt}";
    return count == 1 ? "{ref:poker_minute_txt}" : "{ref:poker_minutes_txt}";
}

std::string GetSecondsTextId(bool shortForm, long long count)
{
    if (shortForm)
        return "{ref:table_timer_sec_txt}";
    return count == 1 ? "{ref:poker_second_txt}" : "{ref:poker_seconds_txt}";
}

QString GetPromoDateFormatted(const SDateData& date, bool shortForm)
{
    std::string text = "{ref:txt_missions_expires_on}";
    const long long remaining = date.m_llRawTime - HelpersNowSeconds();
    if (remaining >= 1 && remaining <= 86399) {
        text += PadNumber(static_cast<int>(remaining / 3600)) + ":" + PadNumber(static_cast<int>((remaining % 3600) / 60)) +
                ":" + PadNumber(static_cast<int>(remaining % 60));
        return QString::fromStdString(text);
    }
    std::string format = "%b %d";
    if (!shortForm) {
        format = HelpersConfig()->GetValueFromNode("dateTimeFormat", "MonthsToMinutesEBS_manual_TZ");
        if (format.empty())
            format = "%b %d, %H:%M";
    }
    text += getDateStringFromInt64(date.m_llDisplayTime, format);
    if (!shortForm && date.m_bServerTimeShown)
        text += " " + date.m_sServerTimeText;
    return QString::fromStdString(text);
}

std::string GetTimeBankText(int kind, long long seconds)
{
    if (kind <= 0 && seconds < 0)
        return {};
    if (kind == 1)
        return std::to_string(seconds) + " {ref:table_timer_sec_txt}";
    if (seconds != 0)
        return "+" + std::to_string(seconds) + " {ref:table_timer_sec_txt}";
    return "-";
}

long long DaysSinceMilisecDate(long long milliseconds)
{
    const QDate then = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc()).date();
    const QDate now = QDateTime::fromSecsSinceEpoch(HelpersNowSeconds(), QTimeZone::utc()).date();
    return then.daysTo(now);
}

long long DaysSinceSecDate(long long seconds)
{
    return DaysSinceMilisecDate(seconds * 1000);
}

bool IsFeaturePopupInExpirationPeriod(const SServiceData& service)
{
    if (service.m_llCreateDate < 1)
        return true;
    const int days = HelpersConfig()->GetValueAsInt("client.service.new.feature.expiration.period.days", -1);
    return days >= DaysSinceMilisecDate(service.m_llCreateDate);
}

long long CalcTimezoneDiff()
{
    tzset();
    const time_t now = std::time(nullptr);
    tm local{};
    tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    const bool dst = local.tm_isdst > 0;
    const long long l = static_cast<long long>(mktime(&local));
    const long long g = static_cast<long long>(mktime(&utc));
    return (dst ? l + 3600 : l) - g;
}

int GetUtcOffsetSeconds()
{
    const time_t t = 86400;
    tm local{};
    localtime_r(&t, &local);
    const int dayPart = local.tm_mday >= 2 ? 0 : -24 * 3600;
    return dayPart + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

long long GetTimeInSeconds(tm& time)
{
    return static_cast<long long>(mktime(&time)) + GetUtcOffsetSeconds();
}

int GetDaysInMonth(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
    default: return 31;
    }
}
