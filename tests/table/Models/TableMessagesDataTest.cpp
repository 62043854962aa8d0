// The message-queue records on an injected clock: countdown texts, when a
// message times out, and the break countdown texts.
#include "table/Models/CTableMessagesData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

QVariantList Params(const char* first, std::initializer_list<const char*> rest)
{
    QVariantList list{QString::fromLatin1(first)};
    for (const char* r : rest)
        list.append(QString::fromLatin1(r));
    return list;
}

} // namespace

TEST(TableMessagesData, TournamentStartCountdownTexts)
{
    struct SCase
    {
        long long left;
        QVariantList params;
    };
    const SCase cases[] = {
        {59, Params("t", {"59", " ", "poker_seconds_txt", "", "", "", ""})},
        {60, Params("t", {"01", " ", "poker_minute_txt", "", "", "", ""})},
        {1, Params("t", {"01", " ", "poker_second_txt", "", "", "", ""})},
        {125, Params("t", {"02", " ", "poker_minutes_txt", "tour_lobby_info_dialog_time_format_and_txt", "05", " ",
                           "poker_seconds_txt"})},
        {61, Params("t", {"01", " ", "poker_minute_txt", "tour_lobby_info_dialog_time_format_and_txt", "01", " ",
                          "poker_second_txt"})},
    };
    for (const SCase& c : cases) {
        int64_t now = 1000;
        CTableMessagesCommonData record;
        record.SetClock([&now] { return now; });
        record.SetTablePlayerMessageType(ETPMT_TOURNAMENT_START);
        record.SetPlayerMessageTextParams({QStringLiteral("t"), QStringLiteral("old")});
        record.SetPlayerMessageActive(true);
        SignalCount update(&record, &CTableMessagesCommonData::signalUpdateMessage);
        record.StartCountingTimer(now + c.left);
        record.slotCountingTimerTimeoutTriggered();
        EXPECT_EQ(record.GetPlayerMessageTextParams(), c.params) << c.left;
        EXPECT_EQ(update.count(), 1);
    }

    CTableMessagesCommonData rebuy;
    rebuy.SetClock([] { return 100; });
    rebuy.SetTablePlayerMessageType(ETPMT_REBUY_PERIOD);
    rebuy.StartCountingTimer(107);
    rebuy.slotCountingTimerTimeoutTriggered();
    EXPECT_EQ(rebuy.GetPlayerMessageTextParams(), QVariantList{QStringLiteral("7")});
    EXPECT_FALSE(rebuy.GetIsNewTranslate());
    rebuy.SetTablePlayerMessageType(ETPMT_TABLE_DESCRIPTION);
    EXPECT_TRUE(rebuy.GetIsNewTranslate());
}

TEST(TableMessagesData, WhenMessagesTimeOut)
{
    int64_t now = 500;
    CTableMessagesCommonData common;
    common.SetClock([&now] { return now; });
    common.SetTablePlayerMessageType(ETPMT_REBUY_PERIOD);
    std::vector<int> timedOut;
    QObject::connect(&common, &CTableMessagesCommonData::signalMessageTimedOut, [&](int k) { timedOut.push_back(k); });
    common.StartCountingTimer(now + 1);
    now += 1; // 0 left: a common record ends here
    common.slotCountingTimerTimeoutTriggered();
    EXPECT_EQ(timedOut, (std::vector<int>{ETPMT_REBUY_PERIOD}));
    EXPECT_FALSE(common.IsCountingTimerActive());

    CTableMessagesBreakData brk;
    brk.SetClock([&now] { return now; });
    brk.SetTablePlayerMessageType(ETPMT_TOURNAMENT_BREAK);
    std::vector<int64_t> breakTimes;
    std::vector<int> breakOut;
    QObject::connect(&brk, &CTableMessagesCommonData::signalSendUpdateBreakTime,
                     [&](int64_t s) { breakTimes.push_back(s); });
    QObject::connect(&brk, &CTableMessagesCommonData::signalMessageTimedOut, [&](int k) { breakOut.push_back(k); });
    brk.StartCountingTimer(now);
    brk.slotCountingTimerTimeoutTriggered(); // 0: still running
    now += 1;
    brk.slotCountingTimerTimeoutTriggered(); // -1: over
    EXPECT_EQ(breakTimes, (std::vector<int64_t>{0}));
    EXPECT_EQ(breakOut, (std::vector<int>{ETPMT_TOURNAMENT_BREAK}));

    // Timeout timer guards; not-enough-entries stays after its first time-out.
    CTableMessagesCommonData start;
    start.SetTablePlayerMessageType(ETPMT_TOURNAMENT_START);
    start.SetTimeLeft(30);
    start.StartTimeoutTimer();
    EXPECT_FALSE(start.IsTimeoutTimerActive());
    CTableMessagesCommonData entries;
    entries.SetTablePlayerMessageType(ETPMT_NOT_ENOUGH_ENTRIES);
    entries.StartTimeoutTimer(); // no time left
    EXPECT_FALSE(entries.IsTimeoutTimerActive());
    entries.SetTimeLeft(4);
    entries.StartTimeoutTimer();
    EXPECT_TRUE(entries.IsTimeoutTimerActive());
    EXPECT_EQ(entries.GetTimeoutInterval(), 4000);
    entries.slotMessageTimeoutTimerTriggered();
    EXPECT_FALSE(entries.IsTimeoutTimerActive());

    entries.slotAppDidEnterForeground(QVariant(10));
    EXPECT_EQ(entries.GetTimeLeft(), 0);
    entries.StopTimers();
    entries.SetTimeLeft(4);
    entries.StartTimeoutTimer();
    entries.StartCountingTimer(999);
    EXPECT_FALSE(entries.IsTimeoutTimerActive() || entries.IsCountingTimerActive());
}

TEST(TableMessagesData, BreakCountdownTexts)
{
    CTableMessagesBreakData brk;
    brk.SetTablePlayerMessageType(ETPMT_ADDON_BREAK);
    QMap<QString, QVariant> data{{"nested_tag", "table_tournament_time_hours_txt"}, {"hours", "02"}, {"minutes", "05"}};
    brk.UpdateBreakMessage(true, data);
    EXPECT_TRUE(brk.GetBreakTimeActive());
    EXPECT_EQ(brk.GetBreakCounter1Text(), QStringLiteral("02"));
    EXPECT_EQ(brk.GetBreakCounter2Text(), QStringLiteral("05"));
    EXPECT_EQ(brk.GetBreakText1(), QStringLiteral("poker_hours_txt"));
    EXPECT_EQ(brk.GetBreakText2(), QStringLiteral("tour_late_reg_minute_short_txt"));
    brk.UpdateBreakMessage(false, data);
    EXPECT_FALSE(brk.GetBreakTimeActive());
    EXPECT_TRUE(brk.GetBreakCounter1Text().isEmpty() && brk.GetBreakText2().isEmpty());

    SignalCount update(&brk, &CTableMessagesCommonData::signalUpdateMessage);
    brk.UpdateBreakMessageTime(125); // not on screen
    EXPECT_EQ(update.take(), 0);
    EXPECT_FALSE(brk.GetBreakTimeActive());
    brk.SetPlayerMessageActive(true);
    brk.UpdateBreakMessageTime(125);
    EXPECT_EQ(update.take(), 1);
    EXPECT_TRUE(brk.GetBreakTimeActive());
    EXPECT_EQ(brk.GetBreakText1(), QStringLiteral("tour_late_reg_minute_short_txt"));

    CTableMessagesBreakData waiting;
    waiting.SetTablePlayerMessageType(ETPMT_BREAK_WAITING);
    waiting.SetPlayerMessageActive(true);
    waiting.UpdateBreakMessageTime(125);
    EXPECT_FALSE(waiting.GetBreakTimeActive()); // no countdown for this kind
}
