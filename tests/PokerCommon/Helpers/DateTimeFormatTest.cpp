#include "PokerCommon/Helpers/DateTimeFormat.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "PokerCommon/Helpers/EPokerServices.h"
#include "PokerCommon/Records/SDateData.h"
#include "PokerCommon/Client/ClientWiring.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {
constexpr long long kMarch1Noon2024 = 1709294400; // Friday 1 March 2024, 12:00:00 UTC
long long FixedNow() { return kMarch1Noon2024; }

class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* tz)
    {
        const char* old = std::getenv("TZ");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadOld = false;
    std::string m_old;
};

class DateTimeFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetHelpersClockForTest(&FixedNow);
        WireClientLayers(); // the translator's language, as at start-up
        CPokerTranslator::Instance()->SetLanguage("EN");
    }
    void TearDown() override
    {
        SetHelpersClockForTest(nullptr);
        CPokerTranslator::Instance()->SetLanguage("EN");
    }
    ScopedTestConfig m_config{""};
};
} // namespace

TEST_F(DateTimeFormatTest, TimeData)
{
    struct Case
    {
        long long seconds;
        const char* tag;
        const char* k1;
        const char* v1;
        const char* k2;
        const char* v2;
    } cases[] = {
        {90061, "table_tournament_time_days_txt", "days", "01", "hours", "01"},
        {86400, "table_tournament_time_days_txt", "days", "01", "hours", "00"},
        {3600, "table_tournament_time_hours_txt", "hours", "01", "minutes", "00"},
        {3599, "table_tournament_time_minutes_txt", "minutes", "59", "seconds", "59"},
        {125, "table_tournament_time_minutes_txt", "minutes", "02", "seconds", "05"},
        {8640000, "table_tournament_time_days_txt", "days", "100", "hours", "00"},
    };
    for (const auto& c : cases) {
        QMap<QString, QVariant> map{{"other", 1}, {"days", "x"}};
        GetTimeData(c.seconds, map);
        EXPECT_EQ(map["time"].toString(), "nested_tag");
        EXPECT_EQ(map["nested_tag"].toString(), c.tag) << c.seconds;
        EXPECT_EQ(map[c.k1].toString(), c.v1) << c.seconds;
        EXPECT_EQ(map[c.k2].toString(), c.v2) << c.seconds;
        EXPECT_EQ(map["other"].toInt(), 1);
    }
}

TEST_F(DateTimeFormatTest, StrftimeUsesClientLanguageNames)
{
    EXPECT_EQ(getDateStringFromInt64(kMarch1Noon2024, "%A %a %B %b %d %H:%M 100%%"), "Friday Fri March Mar 01 12:00 100%");
    CPokerTranslator::Instance()->SetLanguage("DE");
    EXPECT_EQ(getDateStringFromInt64(kMarch1Noon2024, "%A, %d. %B"), "Freitag, 01. M\xC3\xA4rz");
    EXPECT_EQ(getDateStringFromInt64(kMarch1Noon2024, "%Y%"), "2024");
    EXPECT_EQ(getDateStringFromInt64(0, "%d"), "");
    EXPECT_EQ(getDateStringFromInt64(0, ""), "1-1-1970");
    EXPECT_EQ(getDateStringFromInt64(kMarch1Noon2024, ""), "1-3-2024");

    char buffer[8] = {};
    EXPECT_EQ(StrftimeWithTranslations(buffer, sizeof(buffer), "%Y-%m-%d", 8, kMarch1Noon2024), 0u); // does not fit
    EXPECT_EQ(StrftimeWithTranslations(buffer, sizeof(buffer), "%Y-%m-%d", 2, kMarch1Noon2024), 4u); // only "%Y"
    EXPECT_STREQ(buffer, "2024");
}

TEST_F(DateTimeFormatTest, DateTimeString)
{
    EXPECT_EQ(GetDateTimeStringFromInt64(kMarch1Noon2024, "", ""), "Bad DateTime format");
    EXPECT_EQ(GetDateTimeStringFromInt64(kMarch1Noon2024, "dd.MM.yyyy hh:mm t", "CET"), "01.03.2024 12:00 CET");
    EXPECT_EQ(GetDateTimeStringFromInt64(kMarch1Noon2024, "dd.MM.yyyy hh:mm t", ""), "01.03.2024 12:00");
    EXPECT_EQ(GetDateTimeStringFromInt64(kMarch1Noon2024, "t hh", ""), " 12");
    CPokerTranslator::Instance()->SetLanguage("FR");
    EXPECT_EQ(GetDateTimeStringFromInt64(kMarch1Noon2024, "MMMM", ""), "mars");
}

TEST_F(DateTimeFormatTest, Durations)
{
    struct { long long s; const char* hm; } hm[] = {{3725, "01:02"}, {360000, "100:00"}, {59, "00:00"}, {60, "00:01"}};
    for (const auto& c : hm)
        EXPECT_EQ(FormatSecondsInHoursAndMinutes(c.s), c.hm) << c.s;
    EXPECT_EQ(FormatSecondsInHoursAndMinutesAndSeconds(59, true), "00:59");
    EXPECT_EQ(FormatSecondsInHoursAndMinutesAndSeconds(59, false), "00:00:59");
    EXPECT_EQ(FormatSecondsInHoursAndMinutesAndSeconds(90061, false), "25:01:01");
    EXPECT_EQ(FormatSecondsInHoursAndMinutesAndSeconds(3600, true), "01:00:00");

    EXPECT_EQ(GetDaysTextId(true, 1), "{ref:tour_late_reg_day_short_txt}");
    EXPECT_EQ(GetDaysTextId(false, 1), "{ref:tour_late_reg_day_txt}");
    EXPECT_EQ(GetDaysTextId(false, 2), "{ref:table_message_days_txt}");
    EXPECT_EQ(GetHoursTextId(true, 5), "{ref:tour_late_reg_hour_short_txt}");
    EXPECT_EQ(GetHoursTextId(false, 1), "{ref:poker_hour_txt}");
    EXPECT_EQ(GetHoursTextId(false, 0), "{ref:poker_hours_txt}");
    EXPECT_EQ(GetMinutesTextId(true, 0), "");
    EXPECT_EQ(GetMinutesTextId(true, 3), "{ref:tour_late_reg_minute_short_txt}");
    EXPECT_EQ(GetMinutesTextId(false, 1), "{ref:poker_minute_txt}");
    EXPECT_EQ(GetMinutesTextId(false, 2), "{ref:poker_minutes_txt}");
    EXPECT_EQ(GetSecondsTextId(true, 0), "{ref:table_timer_sec_txt}");
    EXPECT_EQ(GetSecondsTextId(false, 1), "{ref:poker_second_txt}");
    EXPECT_EQ(GetSecondsTextId(false, 7), "{ref:poker_seconds_txt}");

    EXPECT_EQ(GetTimeBankText(1, 0), "0 {ref:table_timer_sec_txt}");
    EXPECT_EQ(GetTimeBankText(2, 0), "-");
    EXPECT_EQ(GetTimeBankText(2, 15), "+15 {ref:table_timer_sec_txt}");
    EXPECT_EQ(GetTimeBankText(0, -3), "");
    EXPECT_EQ(GetTimeBankText(0, 3), "+3 {ref:table_timer_sec_txt}");

    struct { int m; int y; int days; } months[] = {
        {2, 1900, 28}, {2, 2000, 29}, {2, 2024, 29}, {2, 2023, 28}, {12, 2024, 31}, {0, 2024, 31}, {4, 2024, 30}, {11, 1, 30}};
    for (const auto& c : months)
        EXPECT_EQ(GetDaysInMonth(c.m, c.y), c.days) << c.m << "/" << c.y;
}

TEST_F(DateTimeFormatTest, PromoDate)
{
    SDateData date;
    date.m_llDisplayTime = kMarch1Noon2024;
    date.m_sServerTimeText = "CET";
    date.m_llRawTime = kMarch1Noon2024 + 86399;
    EXPECT_EQ(GetPromoDateFormatted(date, false), "{ref:txt_missions_expires_on}23:59:59");
    date.m_llRawTime = kMarch1Noon2024 + 61;
    EXPECT_EQ(GetPromoDateFormatted(date, true), "{ref:txt_missions_expires_on}00:01:01");
    date.m_llRawTime = kMarch1Noon2024 + 86400;
    EXPECT_EQ(GetPromoDateFormatted(date, false), "{ref:txt_missions_expires_on}Mar 01, 12:00");
    date.m_bServerTimeShown = true;
    EXPECT_EQ(GetPromoDateFormatted(date, false), "{ref:txt_missions_expires_on}Mar 01, 12:00 CET");
    EXPECT_EQ(GetPromoDateFormatted(date, true), "{ref:txt_missions_expires_on}Mar 01");
    date.m_llRawTime = kMarch1Noon2024 - 5;
    EXPECT_EQ(GetPromoDateFormatted(date, true), "{ref:txt_missions_expires_on}Mar 01");

    ScopedTestConfig config(R"(<param name="dateTimeFormat"><param name="MonthsToMinutesEBS_manual_TZ">%d/%m %H</param></param>)");
    date.m_bServerTimeShown = false;
    EXPECT_EQ(GetPromoDateFormatted(date, false), "{ref:txt_missions_expires_on}01/03 12");
}

TEST_F(DateTimeFormatTest, DaysSinceAndFeaturePopup)
{
    EXPECT_EQ(DaysSinceSecDate(kMarch1Noon2024), 0);
    EXPECT_EQ(DaysSinceSecDate(kMarch1Noon2024 - 12 * 3600 - 1), 1); // 29 Feb 23:59:59
    EXPECT_EQ(DaysSinceMilisecDate((kMarch1Noon2024 - 3 * 86400) * 1000), 3);
    EXPECT_EQ(DaysSinceSecDate(kMarch1Noon2024 + 86400), -1);

    SServiceData service;
    service.m_llCreateDate = 0;
    EXPECT_TRUE(IsFeaturePopupInExpirationPeriod(service));
    service.m_llCreateDate = (kMarch1Noon2024 - 3 * 86400) * 1000;
    EXPECT_FALSE(IsFeaturePopupInExpirationPeriod(service)); // key absent: -1
    ScopedTestConfig config(R"(<param name="client.service.new.feature.expiration.period.days">5</param>)");
    EXPECT_TRUE(IsFeaturePopupInExpirationPeriod(service));
    service.m_llCreateDate = (kMarch1Noon2024 - 6 * 86400) * 1000;
    EXPECT_FALSE(IsFeaturePopupInExpirationPeriod(service));
}

TEST_F(DateTimeFormatTest, ZoneOffsets)
{
    {
        ScopedTimeZone tz("IST-5:30");
        EXPECT_EQ(GetUtcOffsetSeconds(), 19800);
        EXPECT_EQ(CalcTimezoneDiff(), 19800);
        tm t{};
        t.tm_year = 124;
        t.tm_mon = 2;
        t.tm_mday = 1;
        t.tm_hour = 12;
        EXPECT_EQ(GetTimeInSeconds(t), kMarch1Noon2024);
        EXPECT_EQ(FormatTimeInSecondsToStr(kMarch1Noon2024, "%H:%M"), "17:30");
        EXPECT_EQ(GetTimeLimitDate(false, 0, 0, kMarch1Noon2024), "01-03-2024 17:30:00");
    }
    {
        ScopedTimeZone tz("EST5");
        EXPECT_EQ(GetUtcOffsetSeconds(), -18000);
        EXPECT_EQ(CalcTimezoneDiff(), -18000);
    }
    {
        ScopedTimeZone tz("NST3:30");
        EXPECT_EQ(GetUtcOffsetSeconds(), -12600);
    }
    EXPECT_EQ(GetTimeLimitDate(true, 3600, 1800, kMarch1Noon2024), "01-03-2024 13:30:00");
}
