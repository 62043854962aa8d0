#include "PokerCommon/ModuleStates/CRememberModuleLastState.h"

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/PokerCommon/Positioner/PeripheryHandlerFixture.h"

#include <set>

using namespace periphery_test;
using TSubs = CBaseModuleState::TSubModules;

namespace {

TSubs Subs(const CRememberModuleLastState& states, int main)
{
    TSubs subs;
    states.GetAllSubModules(EPokerModules(main), subs);
    return subs;
}

SModuleState State(int main, int sub, int inside, bool mode)
{
    return SModuleState{main, sub, inside, mode};
}

} // namespace

TEST(RememberModuleLastStateTest, NewObjectAndKeys)
{
    EXPECT_EQ(CRememberModuleLastState::s_strSettingsKey, "modulesState");
    EXPECT_EQ(CRememberModuleLastState::s_strOldSettingsKey, "modulesLstState");
    CRememberModuleLastState states(nullptr);
    EXPECT_EQ(states.GetDefaultState(), State(0, -1, -1, true));
    EXPECT_EQ(states.GetLastState(), State(0, -1, -1, true));
    EXPECT_FALSE(states.GetRememberFlag());
    EXPECT_EQ(states.GetModulesCount(), 0u);
}

TEST(RememberModuleLastStateTest, LoadSettingsTexts)
{
    struct SCase
    {
        const char* text;
        bool remember;
        SModuleState defaultState;
        size_t modules;
    };
    const SModuleState initial = State(0, -1, -1, true);
    const SCase cases[] = {
        {"", false, initial, 0},
        {"0;", false, initial, 0},
        {"1;", true, initial, 0},
        {"1", true, initial, 0},
        {"x", false, initial, 0},                                 // unreadable flag reads as 0
        {"1;0,-1,-1,1;12,11,0,1;", true, State(12, 11, 0, true), 1}, // main 0 dropped
        {"0;12,11,0,1;", false, initial, 1},                      // flag off: no default taken
        {"1;12,11,0,1;10,0", true, State(12, 11, 0, true), 1},    // cut-short record dropped
        {"1;12,11,0,1;10,0,-1,1", true, State(12, 11, 0, true), 2},
        {"1;12,11,0,1;10,0,-1,1;12,3,5,1;12,11,0,1;", true, State(12, 11, 0, true), 2},
        {"1;16,4,9,0;", true, State(16, 4, 9, false), 1},
    };
    for (const SCase& c : cases) {
        CRememberModuleLastState states(nullptr);
        states.SetModuleLastState(EPM_CASHIER, 3, 3, 1); // replaced by loading
        EXPECT_TRUE(states.LoadSettings(c.text));
        EXPECT_EQ(states.GetRememberFlag(), c.remember) << c.text;
        EXPECT_EQ(states.GetDefaultState(), c.defaultState) << c.text;
        EXPECT_EQ(states.GetModulesCount(), c.modules) << c.text;
        EXPECT_TRUE(Subs(states, EPM_CASHIER).empty()) << c.text;
        if (c.remember && c.defaultState.m_iMainModule != 0)
            EXPECT_EQ(states.GetLastState(), c.defaultState) << c.text;
    }
}

TEST(RememberModuleLastStateTest, LoadedGamesSectionsShareOneGameModeAndTheLastShownComesFirst)
{
    CRememberModuleLastState states(nullptr);
    states.LoadSettings("1;12,3,5,0;12,11,0,1;");
    EXPECT_EQ(Subs(states, EPM_GAMES), (TSubs{{11, {0, true}}, {3, {5, true}}}));

    states.LoadSettings("1;12,11,0,1;10,0,-1,1;12,3,5,1;12,11,0,1;");
    EXPECT_EQ(Subs(states, EPM_GAMES), (TSubs{{11, {0, true}}, {3, {5, true}}}));
    EXPECT_EQ(Subs(states, EPM_HOME), (TSubs{{0, {-1, true}}}));
    EXPECT_TRUE(Subs(states, EPM_EVENTS).empty());
}

TEST(RememberModuleLastStateTest, ConvertGamesViewsToSections)
{
    struct SCase
    {
        int view;
        int section;
    };
    const SCase cases[] = {{0, 11},  {1, 11},  {100, 11}, {2, 1},  {101, 1}, {3, 2},   {102, 2},
                           {5, 3},   {6, 3},   {103, 3},  {7, 4},  {11, 6},  {13, 8},  {14, 12},
                           {104, 9}, {105, 10}};
    CRememberModuleLastState states(nullptr);
    for (const SCase& c : cases) {
        int sub = c.view, inside = -1, mode = 0;
        states.ConvertInternalModules(EPM_GAMES, sub, inside, mode);
        EXPECT_EQ(sub, c.section) << c.view;
        EXPECT_EQ(inside, c.view) << c.view;
        EXPECT_EQ(mode, 0) << c.view;
    }
    // Views without a section: kept as they are without a games state...
    for (int view : {4, 8, 9, 10, 12, 15, 99, -3, 106}) {
        int sub = view, inside = 77, mode = -1;
        states.ConvertInternalModules(EPM_GAMES, sub, inside, mode);
        EXPECT_EQ(sub, view);
        EXPECT_EQ(inside, view);
        EXPECT_EQ(mode, -1);
    }
    // ...and replaced by the remembered section with one.
    states.LoadSettings("0;12,11,0,1;12,3,6,0;");
    int sub = 8, inside = -1, mode = -1;
    states.ConvertInternalModules(EPM_GAMES, sub, inside, mode);
    EXPECT_EQ(sub, 3);
    EXPECT_EQ(inside, 6);
    EXPECT_EQ(mode, 0);
}

TEST(RememberModuleLastStateTest, ConvertAccountPagesAndEvents)
{
    CRememberModuleLastState states(nullptr);
    struct SCase
    {
        int sub, inside;
        int outSub, outInside;
    };
    const SCase fixed[] = {
        {111, 4, 111, -1}, {115, 4, 115, -1}, {116, 4, 116, -1}, {117, 4, 117, -1},
        {118, 4, 118, -1}, {119, 4, 119, -1}, {120, 4, 120, -1}, {122, 4, 122, -1},
        {129, 4, 129, -1}, {131, 4, 131, -1}, {143, 4, 143, -1},
        {121, 7, 121, 7},  {121, -1, 121, -1}, // settings as reported
        {-1, -1, 121, 0},                      // nothing remembered: settings, general tab
    };
    for (const SCase& c : fixed) {
        int sub = c.sub, inside = c.inside, mode = 1;
        states.ConvertInternalModules(EPM_MY_POKER, sub, inside, mode);
        EXPECT_EQ(sub, c.outSub) << c.sub;
        EXPECT_EQ(inside, c.outInside) << c.sub;
        EXPECT_EQ(mode, 1);
    }

    states.SetModuleLastState(EPM_MY_POKER, 121, 7, 1);
    int sub = -1, inside = -1, mode = -1;
    states.ConvertInternalModules(EPM_MY_POKER, sub, inside, mode);
    EXPECT_EQ(sub, 121);
    EXPECT_EQ(inside, 7);

    // Events: -1 means the one remembered sub.
    sub = -1, inside = -1;
    states.ConvertInternalModules(EPM_EVENTS, sub, inside, mode);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(inside, -1);
    states.SetModuleLastState(EPM_EVENTS, 4, 9, 1);
    states.SetModuleLastState(EPM_EVENTS, 7, 2, 0);
    EXPECT_EQ(Subs(states, EPM_EVENTS), (TSubs{{7, {2, false}}}));
    states.ConvertInternalModules(EPM_EVENTS, sub, inside, mode);
    EXPECT_EQ(sub, 7);
    EXPECT_EQ(inside, 2);

    // Other main modules are left alone.
    sub = -1, inside = 5, mode = -1;
    states.ConvertInternalModules(EPM_HOME, sub, inside, mode);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(inside, 5);
}

TEST(RememberModuleLastStateTest, SetModuleLastStateRecordsScreens)
{
    CRememberModuleLastState states(nullptr);
    states.SetModuleLastState(EPM_MY_POKER, -1, -1, -1);
    EXPECT_EQ(Subs(states, EPM_MY_POKER), (TSubs{{121, {0, true}}}));
    EXPECT_EQ(states.GetLastState(), State(11, 121, 0, true));

    // A games state without section 3: view 5 is stored as section 3 in real money.
    states.LoadSettings("0;12,11,0,0;");
    states.SetModuleLastState(EPM_GAMES, 5, -1, -1);
    EXPECT_EQ(Subs(states, EPM_GAMES), (TSubs{{3, {5, true}}, {11, {0, true}}}));
    EXPECT_EQ(states.GetLastState(), State(12, 3, 5, true));

    // Mode -1 keeps the remembered mode; the games tab keeps one mode for all sections.
    states.SetModuleLastState(EPM_GAMES, 1, -1, 0);
    EXPECT_EQ(Subs(states, EPM_GAMES), (TSubs{{11, {1, false}}, {3, {5, false}}}));
    states.SetModuleLastState(EPM_GAMES, 6, -1, -1);
    EXPECT_EQ(states.GetLastState(), State(12, 3, 6, false));
    EXPECT_EQ(Subs(states, EPM_GAMES), (TSubs{{3, {6, false}}, {11, {1, false}}}));

    // A new main module starts the last state afresh; -1 parts keep its defaults.
    states.SetModuleLastState(EPM_HOME, -1, -1, -1);
    EXPECT_EQ(states.GetLastState(), State(10, -1, -1, true));
    states.SetModuleLastState(EPM_HOME, 2, -1, -1);
    states.SetModuleLastState(EPM_HOME, -1, 4, 0);
    EXPECT_EQ(states.GetLastState(), State(10, 2, 4, false));
}

TEST(RememberModuleLastStateTest, DebugStrings)
{
    CRememberModuleLastState states(nullptr);
    EXPECT_EQ(states.GetDebugString(EPM_GAMES, 11, 0, true), "Poker - Cash Advanced View");
    EXPECT_EQ(states.GetDebugString(EPM_HOME, 0, -1, false), "Home - 0");
    EXPECT_EQ(states.GetDebugString(EPM_MY_POKER, 121, 7, true), "My Account - Settings Audio");
    EXPECT_EQ(states.GetDebugString(EPM_MY_POKER, 112, 112, true), "My Account - Missions Missions");
    EXPECT_EQ(states.GetDebugString(EPM_GAMES, 4, 7, true), "Poker - Kalvira tab"); // view 7 has no text
    EXPECT_EQ(states.GetDebugString(EPM_GAMES, -1, -1, true), "Poker");
    EXPECT_EQ(states.GetDebugString(EPM_UNKNOWN, 5, 6, true), " - 5 6");
}

namespace {

class RememberModuleLastStateSettingsTest : public CPeripheryHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeripheryHandlerFixture::SetUp();
        m_pStates = std::make_unique<CRememberModuleLastState>(m_pHandler);
        m_pStates->SetViewObjectCheck([this](EGamesTabsView view) { return m_views.count(view) > 0; });
    }
    void TearDown() override
    {
        m_pStates.reset();
        CPeripheryHandlerFixture::TearDown();
    }

    std::unique_ptr<CRememberModuleLastState> m_pStates;
    std::set<int> m_views;
    helpers_test::ScopedTestConfig m_config{"<param name=\"main.lobby.redesign\">false</param>"};
};

} // namespace

TEST_F(RememberModuleLastStateSettingsTest, StoredTextRoundTrips)
{
    SetSetting("DefaultOpeningScreen", "0");
    const char* texts[] = {
        "1;12,11,0,1;10,0,-1,1;12,3,5,1;12,11,0,1;",
        "1;12,11,0,0;10,0,-1,1;12,3,5,0;12,11,0,0;",
        "1;11,121,7,1;11,116,-1,1;11,121,7,1;16,4,9,1;",
    };
    for (const char* text : texts) {
        m_pStates->LoadSettings(text);
        std::string out;
        EXPECT_TRUE(m_pStates->StoreSettings(out));
        EXPECT_EQ(out, text);
    }
}

TEST_F(RememberModuleLastStateSettingsTest, StoreWritesTheLastScreenAsTheNextDefault)
{
    SetSetting("DefaultOpeningScreen", "0");
    m_pStates->LoadSettings("1;12,11,0,1;");
    m_pStates->SetModuleLastState(EPM_HOME, 0, -1, 1);
    std::string out = "pre;";
    EXPECT_TRUE(m_pStates->StoreSettings(out));
    EXPECT_EQ(out, "pre;1;10,0,-1,1;10,0,-1,1;12,11,0,1;");
    EXPECT_EQ(m_pStates->GetDefaultState(), State(10, 0, -1, true));

    // Without remembering, the default written is the empty state.
    SetSetting("DefaultOpeningScreen", "10");
    m_pStates->LoadSettings("1;12,11,0,1;");
    out.clear();
    m_pStates->StoreSettings(out);
    EXPECT_EQ(out, "0;0,-1,-1,1;10,0,-1,1;12,11,0,1;");
    EXPECT_EQ(m_pStates->GetDefaultState(), State(0, -1, -1, true));
    EXPECT_FALSE(m_pStates->GetRememberFlag());
}

TEST_F(RememberModuleLastStateSettingsTest, DefaultFromTheOpeningScreenSettings)
{
    struct SCase
    {
        const char* name;
        const char* screen; // nullptr: setting missing
        const char* game;
        const char* myPoker;
        std::set<int> views;
        SModuleState expected;
    };
    const SCase cases[] = {
        {"games view not held", "12", "3", nullptr, {}, State(12, 8, 13, true)},
        {"games view held", "12", "3", nullptr, {3}, State(12, 2, 3, true)},
        {"games view missing", "12", nullptr, nullptr, {}, State(12, 8, 13, true)},
        {"screen missing", nullptr, "3", "116", {3}, State(-1, 0, -1, true)},
        {"screen not a number", "abc", nullptr, nullptr, {}, State(-1, 0, -1, true)},
        {"account page", "11", nullptr, "116", {}, State(11, 116, -1, true)},
        {"account page missing", "11", nullptr, nullptr, {}, State(11, 121, 0, true)},
        {"home", "10", "3", "116", {3}, State(10, 0, -1, true)},
        {"remembered but nothing loaded", "0", nullptr, nullptr, {}, State(10, -1, -1, true)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->GetSettingsData().SetSettingsMap({});
        }
        if (c.screen)
            SetSetting("DefaultOpeningScreen", c.screen);
        if (c.game)
            SetSetting("DefaultGameSection", c.game);
        if (c.myPoker)
            SetSetting("DefaultMyPokerSection", c.myPoker);
        m_views = c.views;
        m_pStates = std::make_unique<CRememberModuleLastState>(m_pHandler);
        m_pStates->SetViewObjectCheck([this](EGamesTabsView view) { return m_views.count(view) > 0; });
        m_pStates->UpdateDafaultAfterLoginModule();
        EXPECT_EQ(m_pStates->GetDefaultState(), c.expected);
        EXPECT_EQ(m_pStates->GetRememberFlag(), c.screen && std::string(c.screen) == "0");

        EPokerModules main = EPM_UNKNOWN;
        int sub = 0, inside = 0;
        bool mode = false;
        EXPECT_TRUE(m_pStates->GetDefaultModule(main, sub, inside, mode));
        EXPECT_EQ(SModuleState(State(main, sub, inside, mode)), c.expected);
        // The default is also recorded among the states of its main module.
        TSubs subs;
        m_pStates->GetAllSubModules(EPokerModules(c.expected.m_iMainModule), subs);
        ASSERT_FALSE(subs.empty());
        EXPECT_EQ(subs.front().first, c.expected.m_iSubModule);
    }
}

TEST_F(RememberModuleLastStateSettingsTest, RememberedDefaultStandsAndGamesModeComesFromTheGamesState)
{
    SetSetting("DefaultOpeningScreen", "0");
    m_pStates->LoadSettings("1;16,4,9,0;");
    m_pStates->UpdateDafaultAfterLoginModule();
    EXPECT_EQ(m_pStates->GetDefaultState(), State(16, 4, 9, false));

    SetSetting("DefaultOpeningScreen", "12");
    SetSetting("DefaultGameSection", "1");
    m_views = {1};
    m_pStates->LoadSettings("0;12,11,0,0;");
    m_pStates->UpdateDafaultAfterLoginModule();
    EXPECT_EQ(m_pStates->GetDefaultState(), State(12, 11, 1, false));
}

TEST_F(RememberModuleLastStateSettingsTest, RedesignedLobbyOpensHomeInsteadOfGames)
{
    helpers_test::ScopedTestConfig redesign("<param name=\"main.lobby.redesign\">true</param>");
    SetSetting("DefaultOpeningScreen", "12");
    SetSetting("DefaultGameSection", "3");
    m_views = {3};
    m_pStates->UpdateDafaultAfterLoginModule();
    EXPECT_EQ(m_pStates->GetDefaultState(), State(10, 0, -1, true));
    EXPECT_FALSE(m_pStates->GetRememberFlag());
}
