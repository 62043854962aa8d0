// The small shared data objects: buttons, gradient timer, header icons, the
// lobby frame's base data, the global properties and the tournament lobby's
// fixed measures.
#include <QMetaProperty>
#include <gtest/gtest.h>

#include "lobby/LobbyBase/CLobbyBaseData.h"
#include "lobby/SharedQml/CBaseIconData.h"
#include "lobby/SharedQml/CCommonButtonData.h"
#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "lobby/SharedQml/CGradientTimerData.h"
#include "lobby/SharedQml/CTournamentStaticData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/TestWait.h"

namespace {

// Counts a signal for the lifetime of the counter.
class CSignalCount
{
public:
    template <typename Object, typename Signal>
    CSignalCount(Object* object, Signal signal)
    {
        QObject::connect(object, signal, &m_Context, [this] { ++m_iCount; });
    }
    int operator()() const { return m_iCount; }

private:
    QObject m_Context;
    int m_iCount = 0;
};

} // namespace

TEST(SharedDataObjects, ButtonsAlwaysSignalAndDepositStartsHidden)
{
    CDepositButtonData deposit;
    EXPECT_FALSE(deposit.GetVisible());
    EXPECT_TRUE(deposit.GetEnabled());
    EXPECT_FALSE(deposit.GetChecked() || deposit.GetQDEnabled() || deposit.GetIsAlert());
    CCommonButtonData button;
    CSignalCount visible(&button, &CCommonButtonData::signalVisibleChanged);
    button.SetVisible(true);
    button.SetVisible(true);
    EXPECT_EQ(visible(), 2);
}

TEST(SharedDataObjects, GradientTimerCountsDown)
{
    CGradientTimerData timer;
    CSignalCount model(&timer, &CGradientTimerData::signalTimerModelChanged);
    CSignalCount index(&timer, &CGradientTimerData::signalTimerModelIndexChanged);
    CSignalCount progress(&timer, &CGradientTimerData::signalTimerProgressChanged);
    CSignalCount starts(&timer, &CGradientTimerData::signalStartTimerAnimation);
    timer.StartTimerAnimation(3);
    EXPECT_EQ(timer.GetTimerModel(), (QStringList{"3", "2", "1"}));
    timer.StartTimerAnimation(3);
    EXPECT_EQ(model(), 1);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(progress(), 2);
    EXPECT_EQ(starts(), 2);

    struct SCase
    {
        int total;
        int left;
        int index;
        double progress;
    };
    for (const SCase& c : {SCase{10, 7, 3, 0.7}, SCase{10, 0, 10, 0.0}, SCase{10, 12, -2, 1.2}, SCase{0, 0, 0, 1.0}}) {
        timer.SetTimeOutTotal(c.total);
        timer.StartTimerAnimation(c.total);
        timer.SetTimeOutLeft(c.left);
        EXPECT_EQ(timer.GetTimerModelIndex(), c.index) << c.total << "/" << c.left;
        EXPECT_DOUBLE_EQ(timer.GetTimerProgress(), c.progress) << c.total << "/" << c.left;
    }
}

TEST(SharedDataObjects, HeaderIconsSignalChangesOnlyAndMapModulesToHolders)
{
    CBaseIconData icon;
    EXPECT_FALSE(icon.GetActive());
    EXPECT_EQ(icon.GetItemID(), -1);
    EXPECT_TRUE(icon.GetItemText().isEmpty() && icon.GetNotificationsCountText().isEmpty());
    CSignalCount ids(&icon, &CBaseIconData::signalItemIDChanged);
    CSignalCount params(&icon, &CBaseIconData::signalItemTextParamsChanged);
    icon.SetItemID(-1);
    icon.SetItemID(113);
    icon.SetItemID(113);
    icon.SetItemTextParams({1, "a"});
    icon.SetItemTextParams({1, "a"});
    EXPECT_EQ(ids(), 1);
    EXPECT_EQ(params(), 1);
    // A write from QML goes through the same setter.
    EXPECT_TRUE(icon.setProperty("iItemID", 111));
    EXPECT_EQ(ids(), 2);

    struct SCase
    {
        int module;
        bool table;
        const char* url;
    };
    const SCase cases[] = {
        {113, false, "qrc:/qml/LoyaltyIcon/LoyaltyIconHolder.qml"},
        {113, true, "qrc:/qml/LobbyQML/TableHeader/LoyaltyIconHolder.qml"},
        {13, false, "qrc:/qml/LobbyHeader/CasinoIconHolder.qml"},
        {130, true, "qrc:/qml/LobbyQML/TableHeader/RandomRewardIconHolder.qml"},
        {112, true, ""},
        {14, false, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GetIconURL(c.module, c.table).toString().toStdString(), c.url) << c.module;
}

TEST(SharedDataObjects, LobbyFooterReadsItsFlagsOnceAndKeepsItsDropdown)
{
    helpers_test::ScopedTestConfig none("");
    {
        CLobbyBaseFooterData footer;
        EXPECT_EQ(footer.GetTimeLimitSpent(), "00:00");
        EXPECT_TRUE(footer.GetPlayersOnline().isEmpty() && footer.GetServerDateTime().isEmpty());
        EXPECT_FALSE(footer.GetTakeABreakActive() || footer.GetPanicButtonActive() || footer.GetRGButtonActive() ||
                     footer.GetEnableTimeLimits());
        CSignalCount players(&footer, &CLobbyBaseFooterData::signalPlayersOnlineChanged);
        footer.SetPlayersOnline("1,234");
        footer.SetPlayersOnline("1,234");
        EXPECT_EQ(players(), 1);

        footer.AddDropdownItem(0, "time_local_txt", true);
        footer.AddDropdownItem(1, "time_server_txt", true);
        EXPECT_EQ(footer.GetServerTimeDropdownDataModel()->GetCheckItemId(), 0); // both checked
        footer.UpdateCheckedItems(1);
        EXPECT_EQ(footer.GetServerTimeDropdownDataModel()->GetCheckItemId(), 1);
        EXPECT_EQ(footer.GetDropdownItemSize(), 2);
        EXPECT_EQ(footer.GetDropdownCheckedItemText(7), "");

        bool blocked = false;
        QObject::connect(&footer, &CLobbyBaseFooterData::signalBlockPlayingClicked, [&](bool b) { blocked = b; });
        emit footer.GetRegulationsData()->signalBlockPlayingClicked(true);
        EXPECT_TRUE(blocked);
        const QMetaObject* meta = footer.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            EXPECT_FALSE(meta->property(i).isWritable()) << meta->property(i).name();
    }

    helpers_test::ScopedTestConfig flags(R"(<param name="company.info.button.enabled">true</param>
        <param name="custom.panic.button.enabled">TRUE</param>)");
    CLobbyBaseFooterData configured;
    EXPECT_TRUE(configured.GetCompanyInfoActive());
    EXPECT_FALSE(configured.GetCustomPanicButtonActive());
    EXPECT_FALSE(configured.GetEndSessionButtonActive());

    CLobbyBaseHeaderData header;
    CSignalCount version(&header, &CLobbyBaseHeaderData::signalClientVersionChanged);
    header.SetClientVersion("v.1.0");
    header.SetClientVersion("v.1.0");
    EXPECT_EQ(version(), 2);
    CLobbyBaseData base;
    CSignalCount connected(&base, &CLobbyBaseData::signalConnectedChanged);
    base.SetConnected(false);
    base.SetConnected(true);
    EXPECT_EQ(connected(), 1);
    EXPECT_EQ(base.GetRegulationsInfoData(), base.GetRegulationsInfoData());
}

TEST(SharedDataObjects, GlobalPropertiesCountTickAndComeBackAfterDestruction)
{
    CGlobalPropertiesHelper* helper = CGlobalPropertiesHelper::Instance();
    EXPECT_EQ(helper, CGlobalPropertiesHelper::Instance(nullptr, nullptr));
    helper->DecrementRunningCasinoGames();
    EXPECT_EQ(helper->GetRunningCasinoGamesCount(), 0);
    helper->IncrementRunningCasinoGames();
    helper->IncrementRunningCasinoGames();
    for (int i = 0; i < 3; ++i)
        helper->DecrementRunningCasinoGames();
    EXPECT_EQ(helper->GetRunningCasinoGamesCount(), 0);
    CSignalCount names(helper, &CGlobalPropertiesHelper::signalTournamentMoneyNameChanged);
    helper->SetTournamentMoneyName("T$");
    helper->SetTournamentMoneyName("T$");
    EXPECT_EQ(names(), 1);
    CSignalCount ticks(helper, &CGlobalPropertiesHelper::signalGlobalTickTimerTimeout);
    EXPECT_TRUE(WaitUntil([&] { return ticks() >= 1; }, 10000));

    helper->IncrementRunningCasinoGames();
    delete helper;
    CGlobalPropertiesHelper* fresh = CGlobalPropertiesHelper::Instance();
    EXPECT_EQ(fresh->GetRunningCasinoGamesCount(), 0);
    EXPECT_TRUE(fresh->GetTournamentMoneyName().isEmpty());
}

TEST(SharedDataObjects, TournamentMeasuresAreFixed)
{
    CTournamentStaticData* data = CTournamentStaticData::GetInstance(nullptr, nullptr);
    EXPECT_EQ(data, CTournamentStaticData::GetInstance());
    struct SCase
    {
        const char* property;
        double value;
    };
    const SCase cases[] = {
        {"iSortingHeaderSpacing", 5},       {"iHeaderSpacing", 0},           {"iTableCodeColumnWidth", 107},
        {"iKalviraMTTRoundColumnWidth", 58}, {"iSatellitesNameColumnWidth", 173}, {"iPlayerBountyColumnWidth", 75},
        {"iStructureTimeBankColumnWidth", 0}, {"iStructureDurationColumnSmallerWidth", 0},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(data->property(c.property).toDouble(), c.value) << c.property;
    const QMetaObject* meta = data->metaObject();
    EXPECT_EQ(meta->propertyCount() - meta->propertyOffset(), 38);
    // The structure group in the meta-object's own order.
    const int level = meta->indexOfProperty("iStructureLevelColumnWidth");
    EXPECT_STREQ(meta->property(level + 1).name(), "iStructureLevelColumnSmallerWidth");
    EXPECT_STREQ(meta->property(level + 8).name(), "iStructureTimeBankColumnWidth");
}

TEST(SharedDataObjects, RegulationStripActivatesAndHandsOutItsUrls)
{
    helpers_test::ScopedTestConfig none("");
    CRegulationsData regulations;
    EXPECT_FALSE(regulations.GetActive());
    CSignalCount active(&regulations, &CRegulationsData::signalActiveChanged);
    regulations.SetRegulationURLs({{"icon_adm", "https://regulator.example/adm"}});
    regulations.SetRegulationType(1, true, false);
    EXPECT_TRUE(regulations.GetActive());
    EXPECT_TRUE(regulations.GetTableRegulations());
    EXPECT_EQ(regulations.GetItalianRegulationData()->GetRegulationURLs().value("icon_adm").toString(),
              "https://regulator.example/adm");
    regulations.SetRegulationType(0, false, false);
    EXPECT_FALSE(regulations.GetActive());
    EXPECT_EQ(active(), 2);
    regulations.SetItalianRegulationInfoIconVisible(true);
    regulations.SetRakeButtonVisible(true);
    EXPECT_TRUE(regulations.GetItalianRegulationData()->GetInfoIconVisible());
    EXPECT_TRUE(regulations.GetItalianRegulationData()->GetRakeButtonVisible());
}
