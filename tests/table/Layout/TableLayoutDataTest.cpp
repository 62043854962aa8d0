// The table-wide layout data: balance strip, the decision pop-up's countdown,
// the info pop-up, the gambling-session panel (on an injected clock) and the
// splash-pots button. Timers are driven by calling their slots.
#include "table/Layout/CBaseTableLayoutData.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

namespace {

SBalanceUpdateData Balance(int avatarId, const std::string& promoKey = {}, int stage = 0)
{
    SBalanceUpdateData d;
    d.m_sBalance = "$12.50";
    d.m_sNickname = "Zoë";
    d.m_iAvatarId = avatarId;
    d.m_sPromoAvatarKey = promoKey;
    d.m_ePromoAvatarStage = stage;
    return d;
}

STablePreferencesData Request(int timeout, bool rit, bool aict, const std::string& cashout = {})
{
    STablePreferencesData r;
    r.m_iTimeout = timeout;
    r.m_bShowRITPopup = rit;
    r.m_bShowAICTPopup = aict;
    r.m_sPopupText = "rit_take_desicion_popup_text";
    r.m_sCashoutValue = cashout;
    r.m_sCashoutValueInBB = cashout.empty() ? "9 BB" : cashout + " BB";
    return r;
}

} // namespace

TEST(TableLayoutData, DefaultsAndConfiguration)
{
    ScopedTestConfig config(R"(<param name="free.blinds.message.delay">750</param>
        <param name="table.end.gambling.session.active">true</param>
        <param name="show.compliance.player.balance">true</param>)");
    CBaseTableLayoutData data;
    EXPECT_TRUE(data.GetTableActive());
    EXPECT_EQ(data.GetTimeLimitSpent(), QStringLiteral("00:00"));
    EXPECT_EQ(data.GetFreeBlindsBalanceAnimationOffset(), 750);
    EXPECT_TRUE(data.GetTableGamblingSessionData()->GetEndSessionButtonActive());

    data.SetPlayerRealBalance("€3.00");
    EXPECT_TRUE(data.GetPlayerRealBalanceActive());
    data.SetPlayerRealBalance(QString());
    EXPECT_FALSE(data.GetPlayerRealBalanceActive());

    ScopedTestConfig empty("");
    CBaseTableLayoutData plain;
    EXPECT_EQ(plain.GetFreeBlindsBalanceAnimationOffset(), -1);
    EXPECT_FALSE(plain.GetTableGamblingSessionData()->GetEndSessionButtonActive());
    plain.SetPlayerRealBalance("€3.00");
    EXPECT_FALSE(plain.GetPlayerRealBalanceActive());

    // The children are fixed for the object's life.
    const QMetaObject* meta = data.metaObject();
    EXPECT_EQ(meta->property(meta->indexOfProperty("gradientTimerData")).read(&data).value<QObject*>(),
              data.GetGradientTimerData());
}

TEST(TableLayoutData, BalanceStripAvatars)
{
    struct SCase
    {
        SBalanceUpdateData data;
        const char* url;
    };
    const SCase cases[] = {
        {Balance(0), "qrc:/Images/Avatars/avatar-00"},
        {Balance(-3), "qrc:/Images/Avatars/avatar-00"},
        {Balance(7), "qrc:/Images/Avatars/avatar-07"},
        {Balance(10), "qrc:/Images/Avatars/avatar-10"},
        {Balance(123), "qrc:/Images/Avatars/avatar-123"},
        {Balance(5, "summer", 1), "qrc:/UVOImages/ExternalAvatars/summer/basic_avatar"},
        {Balance(5, "summer", 2), "qrc:/UVOImages/ExternalAvatars/summer/3d_avatar"},
        // A key that would leave its folder falls back to the numbered picture.
        {Balance(5, "../secret", 1), "qrc:/Images/Avatars/avatar-05"},
    };
    for (const SCase& c : cases) {
        CBaseTableLayoutData data;
        data.SetBalanceUpdate(c.data);
        EXPECT_EQ(data.GetAvatarUrl(), QUrl(QString::fromLatin1(c.url))) << c.url;
        EXPECT_EQ(data.GetNickname(), QStringLiteral("Zoë"));
        EXPECT_EQ(data.GetPlayerBalance(), QStringLiteral("$12.50"));
    }

    CBaseTableLayoutData data;
    data.SetFreeBlindsBalanceUpdate(Balance(7), "2", "1");
    SignalCount shown(&data, &CBaseTableLayoutData::signalShowFreeBlindsUpdateBalance);
    SignalCount nickname(&data, &CBaseTableLayoutData::signalNicknameChanged);
    SignalCount big(&data, &CBaseTableLayoutData::signalBigFreeBlindChanged);
    data.SetFreeBlindsBalanceUpdate(Balance(7), "2", "1");
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(nickname.count() + big.count(), 0);
}

TEST(TableLayoutData, DecisionCountdown)
{
    CBaseTableLayoutData data;
    data.ShowRITTakeDecisionPopup(Request(3, true, true, "$40"));
    EXPECT_TRUE(data.GetShowRITPopup() && data.GetShowAICTPopup());
    EXPECT_EQ(data.GetCashoutValue(), QStringLiteral("$40"));
    EXPECT_TRUE(data.IsDecisionCountdownActive());
    std::vector<QString> shown{data.GetRitTimerText()};
    for (int tick = 0; tick < 3; ++tick) {
        data.slotRITTimeout();
        shown.push_back(data.GetRitTimerText());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"3", "2", "1", "0"}));
    EXPECT_FALSE(data.GetShowRITPopup() || data.GetShowAICTPopup());
    EXPECT_FALSE(data.IsDecisionCountdownActive());

    // An empty cash-out keeps the previous texts; a second request restarts.
    data.ShowRITTakeDecisionPopup(Request(5, true, false));
    EXPECT_EQ(data.GetCashoutValue(), QStringLiteral("$40"));
    EXPECT_EQ(data.GetCashoutValueInBB(), QStringLiteral("$40 BB"));
    data.slotRITTimeout();
    data.ShowRITTakeDecisionPopup(Request(8, true, false));
    EXPECT_EQ(data.GetRitTimerText(), QStringLiteral("8"));

    // Nothing offered: both closed, countdown stopped, its text kept.
    data.ShowRITTakeDecisionPopup(Request(2, false, false));
    EXPECT_FALSE(data.GetShowRITPopup());
    EXPECT_FALSE(data.IsDecisionCountdownActive());
    EXPECT_EQ(data.GetRitTimerText(), QStringLiteral("8"));
    EXPECT_EQ(data.GetTakeDecisionPopupText(), QStringLiteral("rit_take_desicion_popup_text"));

    // A request with no time left closes at the first tick.
    data.ShowRITTakeDecisionPopup(Request(0, true, false));
    data.slotRITTimeout();
    EXPECT_FALSE(data.GetShowRITPopup());
    EXPECT_FALSE(data.IsDecisionCountdownActive());
}

TEST(TableLayoutData, InfoPopupAndBubble)
{
    CBaseTableLayoutData data;
    data.ShowRITTakeDecisionPopup(Request(5, true, false));
    data.StartRiTEvent("rit_started_txt", QUrl("qrc:/Images/rit"), true);
    EXPECT_FALSE(data.GetShowRITPopup());
    EXPECT_FALSE(data.IsDecisionCountdownActive());
    EXPECT_TRUE(data.GetRiTStartedPopupVisible());
    EXPECT_TRUE(data.IsInfoPopupTimerActive());

    // Without the pop-up: texts stored, the visible pop-up untouched.
    data.StartRiTEvent("cashout_txt", QUrl("qrc:/Images/cashout_logo_table"), false);
    EXPECT_TRUE(data.GetRiTStartedPopupVisible());
    EXPECT_EQ(data.GetRiTStartedText(), QStringLiteral("cashout_txt"));
    data.slotRITStartedTimeout();
    EXPECT_FALSE(data.GetRiTStartedPopupVisible());
    EXPECT_FALSE(data.IsInfoPopupTimerActive());

    data.SetBubbleBurstAnimationActive(true);
    emit data.signalBubbleBurstAnimationFinished();
    EXPECT_FALSE(data.GetBubbleBurstAnimationActive());

    data.SetTableSplashPotsButtonData(true, false, "0");
    EXPECT_TRUE(data.GetTableSplashPotsButtonData()->GetShowButton());
    EXPECT_FALSE(data.GetTableSplashPotsButtonData()->GetShowCounter());
    EXPECT_EQ(data.GetTableSplashPotsButtonData()->GetCounterText(), QStringLiteral("0"));

    SignalCount ended(&data, &CBaseTableLayoutData::signalEndSessionButtonClicked);
    emit data.GetTableGamblingSessionData()->signalEndSessionButtonClicked();
    EXPECT_EQ(ended.count(), 1);
}

TEST(TableLayoutData, GamblingSessionCountsDownOnItsClock)
{
    int64_t now = 1'000'000;
    CTableGamblingSessionData session;
    session.SetClock([&now] { return now; });
    struct SCase
    {
        bool active;
        int64_t endIn;
        const char* shown;
        bool ticking;
    };
    for (const SCase& c : {SCase{true, 90, "00:01:30", true}, SCase{true, -5, "00:00:00", false},
                           SCase{false, 90, "00:01:30", false}, SCase{true, 3 * 3600 + 61, "03:01:01", true}}) {
        SGamblingSessionData d;
        d.m_bActive = c.active;
        d.m_sTotalWin = "$5";
        d.m_llSessionEnd = now + c.endIn;
        session.SetGamblingSessionData(d);
        EXPECT_EQ(session.GetRemainingDuration(), QString::fromLatin1(c.shown)) << c.shown;
        EXPECT_EQ(session.IsSessionTimerActive(), c.ticking) << c.shown;
        EXPECT_EQ(session.GetActive(), c.active);
    }
    // The last session ticks down and stops at its end.
    now += 3 * 3600 + 60;
    session.SetGamblingSessionTime();
    EXPECT_EQ(session.GetRemainingDuration(), QStringLiteral("00:00:01"));
    now += 1;
    session.SetGamblingSessionTime();
    EXPECT_EQ(session.GetRemainingDuration(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(session.IsSessionTimerActive());
}
