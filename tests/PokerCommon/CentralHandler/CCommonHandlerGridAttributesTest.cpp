// Attribute badges of tournament rows: the grid list rule by rule at its
// boundaries, the quick-seat list, the bingo test and the tournament lobby
// pre-creation that carries the grid list.
#include "PokerCommon/Config/PokerConfig.h"
#include "notifications/Tournament/CPrecreateTournamentLobbyNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <ctime>
#include <functional>

namespace {

using Attrs = std::vector<EGamePropertiesAttr>;

constexpr int kTurboMin = 5;
constexpr int kTurboMax = 8;
// The server clock runs a day ahead of the local one.
constexpr long long kServerAhead = 86400;

class GridAttributesTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->CreateGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MIN, kTurboMin);
        holder->CreateGamesTabTourSpeedLimitsRange(EGTTSLR_TURBO_MAX, kTurboMax);
        SServerTime time;
        time.m_llTimeDiff = kServerAhead;
        holder->SetServerTime(time);
        m_llServerNow = holder->GetServerTimeSeconds();
    }
    void TearDown() override
    {
        getPokerConfigInstance()->SetCustomNodeAttribute("main.lobby.redesign", "false");
        CHandlerFixture::TearDown();
    }

    // A regular scheduled tournament that gets no badge but the deep-stack
    // one, which every stack of 0 and more gets while no threshold is set.
    static CTournamentGridInfo Plain()
    {
        CTournamentGridInfo grid;
        grid.SetStartType(1);
        grid.SetStartStack(1000);
        grid.SetLevelDuration(20);
        grid.SetTableSize(10);
        grid.SetMaxPlayers(10);
        return grid;
    }

    void AddToken(long long userCode, long long tokenCode, long long expiry)
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        SPlayerToken token;
        token.m_llTokenId = tokenCode;
        token.m_llUserTokenCode = userCode;
        token.m_llExpiryTime = expiry;
        token.m_sStatus = "unused";
        holder->GetTokensMap()[userCode] = token;
    }

    Attrs Grid(CTournamentGridInfo& grid)
    {
        Attrs attributes;
        m_pHandler->ParseTournamentGridAttributes(&grid, attributes);
        return attributes;
    }
    Attrs QuickSeat(CTournamentGridInfo& grid)
    {
        Attrs attributes;
        m_pHandler->ParseTournamentQSAttributes(&grid, attributes);
        return attributes;
    }

    long long m_llServerNow = 0;
};

struct SCase
{
    const char* what;
    std::function<void(CTournamentGridInfo&)> setUp;
    Attrs expected;
};

} // namespace

TEST_F(GridAttributesTest, GridListRulesAtTheirBoundaries)
{
    const SCase cases[] = {
        {"plain", [](CTournamentGridInfo&) {}, {EGPA_DEEP_STACK}},
        // Single hand: a start stack of 100 to 199.
        {"stack 99", [](auto& g) { g.SetStartStack(99); }, {EGPA_DEEP_STACK}},
        {"stack 100", [](auto& g) { g.SetStartStack(100); }, {EGPA_SINGLE_HAND, EGPA_DEEP_STACK}},
        {"stack 199", [](auto& g) { g.SetStartStack(199); }, {EGPA_SINGLE_HAND, EGPA_DEEP_STACK}},
        {"stack 200", [](auto& g) { g.SetStartStack(200); }, {EGPA_DEEP_STACK}},
        // Hundreds truncate toward zero before the default short threshold of -1.
        {"stack -199", [](auto& g) { g.SetStartStack(-199); }, {}},
        {"stack -200", [](auto& g) { g.SetStartStack(-200); }, {EGPA_SHORT_STACK}},
        // Speed: super turbo up to the turbo minimum, turbo up to its maximum.
        {"level at turbo min", [](auto& g) { g.SetLevelDuration(kTurboMin); }, {EGPA_SUPER_TURBO, EGPA_DEEP_STACK}},
        {"level above turbo min", [](auto& g) { g.SetLevelDuration(kTurboMin + 1); }, {EGPA_TURBO, EGPA_DEEP_STACK}},
        {"level at turbo max", [](auto& g) { g.SetLevelDuration(kTurboMax); }, {EGPA_TURBO, EGPA_DEEP_STACK}},
        {"level above turbo max", [](auto& g) { g.SetLevelDuration(kTurboMax + 1); }, {EGPA_DEEP_STACK}},
        {"variable, super-turbo length",
         [](auto& g) { g.SetLevelDuration(kTurboMin); g.SetVariableLength(true); },
         {EGPA_VARIABLE_LENGTH, EGPA_DEEP_STACK}},
        {"variable, turbo length",
         [](auto& g) { g.SetLevelDuration(kTurboMax); g.SetVariableLength(true); },
         {EGPA_VARIABLE_LENGTH, EGPA_DEEP_STACK}},
        // Tournament formats.
        {"no game type", [](auto& g) { g.SetTournamentGameType(-1); }, {EGPA_DEEP_STACK}},
        {"Kalvira", [](auto& g) { g.SetTournamentGameType(1); }, {EGPA_KALVIRA_MTT, EGPA_DEEP_STACK}},
        {"flight", [](auto& g) { g.SetTournamentGameType(0); }, {EGPA_FLIGHT_MAIN, EGPA_DEEP_STACK}},
        {"flight, best stack",
         [](auto& g) { g.SetTournamentGameType(0); g.SetBestStackForwardFlight(true); },
         {EGPA_FLIGHT_MAIN, EGPA_BEST_STACK_FORWARD, EGPA_DEEP_STACK}},
        {"flight, stack builder",
         [](auto& g) { g.SetTournamentGameType(0); g.SetStackBuilderFlight(true); },
         {EGPA_FLIGHT_MAIN, EGPA_STACK_BUILDER, EGPA_DEEP_STACK}},
        {"flags without a flight",
         [](auto& g) { g.SetTournamentGameType(1); g.SetBestStackForwardFlight(true); g.SetStackBuilderFlight(true); },
         {EGPA_KALVIRA_MTT, EGPA_DEEP_STACK}},
        // Multi-table and late registration only for sit-and-go starts.
        {"sit-and-go 18 of 9",
         [](auto& g) { g.SetStartType(0); g.SetMaxPlayers(18); g.SetTableSize(9); g.SetLateRegistration(true); },
         {EGPA_9_PLAYERS, EGPA_MULTI_TABLES, EGPA_DEEP_STACK, EGPA_LATE_REG}},
        {"scheduled 18 of 9",
         [](auto& g) { g.SetStartType(1); g.SetMaxPlayers(18); g.SetTableSize(9); g.SetLateRegistration(true); },
         {EGPA_9_PLAYERS, EGPA_DEEP_STACK}},
        {"sit-and-go 25 of 6",
         [](auto& g) { g.SetStartType(0); g.SetMaxPlayers(25); g.SetTableSize(6); },
         {EGPA_6_PLAYERS, EGPA_MULTI_TABLES, EGPA_DEEP_STACK}},
        {"scheduled 25 of 6",
         [](auto& g) { g.SetStartType(1); g.SetMaxPlayers(25); g.SetTableSize(6); },
         {EGPA_6_PLAYERS, EGPA_DEEP_STACK}},
        {"sit-and-go, one full table",
         [](auto& g) { g.SetStartType(0); g.SetMaxPlayers(2); g.SetTableSize(2); },
         {EGPA_2_PLAYERS, EGPA_DEEP_STACK}},
        // Knockout, except on the first day of a mystery-bounty event.
        {"progressive knockout", [](auto& g) { g.SetKnockOutFee(500); }, {EGPA_KNOCKOUT, EGPA_DEEP_STACK}},
        {"knockout jackpot", [](auto& g) { g.SetKnockoutJackpot(true); }, {EGPA_KNOCKOUT, EGPA_DEEP_STACK}},
        {"mystery bounty day 1",
         [](auto& g) { g.SetIsMysteryBountyTournament(true); g.SetMainEventCode(77); g.SetKnockOutFee(500); },
         {EGPA_MYSTERY_BOUNTY, EGPA_DEEP_STACK}},
        {"mystery bounty final day",
         [](auto& g) { g.SetIsMysteryBountyTournament(true); g.SetKnockOutFee(500); },
         {EGPA_MYSTERY_BOUNTY, EGPA_KNOCKOUT, EGPA_DEEP_STACK}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTournamentGridInfo grid = Plain();
        c.setUp(grid);
        EXPECT_EQ(Grid(grid), c.expected);
    }
}

TEST_F(GridAttributesTest, EveryBadgeInDisplayOrder)
{
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetBingoTemplatesCodes({31, 32});
    }
    AddToken(1, 900, m_llServerNow + 3600);
    CTournamentGridInfo grid;
    grid.SetSplashPotActive(true);
    grid.SetIsMysteryBountyTournament(true);
    grid.AddTournamentTokenCode(900);
    grid.SetSpeedMode(true);
    grid.SetPrizePoolSplitFlag(true);
    grid.SetReEntry(true);
    grid.SetMultipleEntry(true);
    grid.SetShootout(true);
    grid.SetKnockoutJackpot(true);
    grid.SetAttachedJackpot(true);
    grid.SetBingoTemplatesCodes({30, 32});
    grid.SetStartStack(150);
    grid.SetTournamentGameType(0);
    grid.SetBestStackForwardFlight(true);
    grid.SetStackBuilderFlight(true);
    grid.SetTableSize(3);
    grid.SetMaxPlayers(30);
    grid.SetStartType(0);
    grid.SetLevelDuration(kTurboMax);
    grid.SetRebuyAddonAllowed(true);
    grid.SetRestrictedForBeginners(true);
    grid.SetPasswordProtected(true);
    grid.SetLateRegistration(true);

    Attrs attributes = {EGPA_PLAY}; // the list is appended to
    m_pHandler->ParseTournamentGridAttributes(&grid, attributes);
    const Attrs expected = {EGPA_PLAY,        EGPA_SPLASH_POT,     EGPA_MYSTERY_BOUNTY,     EGPA_ACTIVE_TOKEN,
                            EGPA_SPEED,       EGPA_DOUBLE_OR_NOTHING, EGPA_RE_ENTRY,        EGPA_MULTI_ENTRY,
                            EGPA_SHOOTOUT,    EGPA_KNOCKOUT,       EGPA_JACKPOT,            EGPA_POKER_BINGO,
                            EGPA_SINGLE_HAND, EGPA_FLIGHT_MAIN,    EGPA_BEST_STACK_FORWARD, EGPA_STACK_BUILDER,
                            EGPA_3_PLAYERS,   EGPA_MULTI_TABLES,   EGPA_TURBO,              EGPA_DEEP_STACK,
                            EGPA_REBUY,       EGPA_BEGINNERS,      EGPA_PASSWORD,           EGPA_LATE_REG};
    EXPECT_EQ(attributes, expected);

    m_pHandler->ParseTournamentGridAttributes(nullptr, attributes);
    EXPECT_EQ(attributes, expected);
}

TEST_F(GridAttributesTest, PasswordBadgeOnlyInTheClassicLobby)
{
    CTournamentGridInfo grid = Plain();
    grid.SetPasswordProtected(true);
    EXPECT_EQ(Grid(grid), (Attrs{EGPA_DEEP_STACK, EGPA_PASSWORD}));
    getPokerConfigInstance()->SetCustomNodeAttribute("main.lobby.redesign", "true");
    EXPECT_EQ(Grid(grid), (Attrs{EGPA_DEEP_STACK}));
}

TEST_F(GridAttributesTest, TokensCountAgainstTheServerClock)
{
    const long long localNow = static_cast<long long>(std::time(nullptr));
    AddToken(1, 700, m_llServerNow + 600);         // valid
    AddToken(2, 800, m_llServerNow - 600);         // expired
    AddToken(3, 900, localNow + kServerAhead / 2); // valid only by the local clock
    AddToken(4, 800, m_llServerNow - 1);           // expired a second ago
    const struct
    {
        const char* what;
        std::vector<long long> accepted;
        Attrs expected;
    } cases[] = {
        {"one valid", {700}, {EGPA_ACTIVE_TOKEN, EGPA_DEEP_STACK}},
        {"expired only", {800}, {EGPA_DEEP_STACK}},
        {"expired by the server clock", {900}, {EGPA_DEEP_STACK}},
        {"one badge per accepted code", {700, 800, 700}, {EGPA_ACTIVE_TOKEN, EGPA_ACTIVE_TOKEN, EGPA_DEEP_STACK}},
        {"not held", {555}, {EGPA_DEEP_STACK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTournamentGridInfo grid = Plain();
        for (long long code : c.accepted)
            grid.AddTournamentTokenCode(code);
        EXPECT_EQ(Grid(grid), c.expected);
    }
    // A second valid token of another accepted code gives a second badge.
    AddToken(5, 800, m_llServerNow + 1);
    CTournamentGridInfo grid = Plain();
    grid.AddTournamentTokenCode(700);
    grid.AddTournamentTokenCode(800);
    EXPECT_EQ(Grid(grid), (Attrs{EGPA_ACTIVE_TOKEN, EGPA_ACTIVE_TOKEN, EGPA_DEEP_STACK}));
}

TEST_F(GridAttributesTest, BingoNeedsACommonTemplate)
{
    EXPECT_FALSE(m_pHandler->HasBingoAttribute({1, 2}));
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetBingoTemplatesCodes({2, 9});
    }
    EXPECT_TRUE(m_pHandler->HasBingoAttribute({1, 2}));
    EXPECT_FALSE(m_pHandler->HasBingoAttribute({1, 3}));
    EXPECT_FALSE(m_pHandler->HasBingoAttribute({}));
}

TEST_F(GridAttributesTest, QuickSeatListIgnoresVariableLength)
{
    AddToken(1, 700, m_llServerNow + 600);
    const SCase cases[] = {
        {"plain", [](CTournamentGridInfo&) {}, {}},
        {"turbo though variable",
         [](auto& g) { g.SetLevelDuration(kTurboMax); g.SetVariableLength(true); },
         {EGPA_TURBO}},
        {"super turbo though variable",
         [](auto& g) { g.SetLevelDuration(kTurboMin); g.SetVariableLength(true); },
         {EGPA_SUPER_TURBO}},
        {"heads-up", [](auto& g) { g.SetTableSize(2); g.SetMaxPlayers(2); }, {EGPA_2_PLAYERS}},
        // Six players needs a configuration switch that is off by default.
        {"six-max", [](auto& g) { g.SetTableSize(6); }, {}},
        {"everything it shows",
         [](auto& g) {
             g.SetIsMysteryBountyTournament(true);
             g.AddTournamentTokenCode(700);
             g.SetKnockOutFee(100);
             g.SetAttachedJackpot(true);
             g.SetLevelDuration(kTurboMin + 1);
             g.SetTableSize(2);
             // Not quick-seat badges.
             g.SetSplashPotActive(true);
             g.SetReEntry(true);
             g.SetLateRegistration(true);
         },
         {EGPA_MYSTERY_BOUNTY, EGPA_ACTIVE_TOKEN, EGPA_KNOCKOUT, EGPA_JACKPOT, EGPA_TURBO, EGPA_2_PLAYERS}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTournamentGridInfo grid = Plain();
        grid.SetStartType(0);
        c.setUp(grid);
        EXPECT_EQ(QuickSeat(grid), c.expected);
    }
    Attrs untouched = {EGPA_TICKET};
    m_pHandler->ParseTournamentQSAttributes(nullptr, untouched);
    EXPECT_EQ(untouched, Attrs{EGPA_TICKET});
}

TEST_F(GridAttributesTest, TournamentLobbyPrecreationCarriesTheGridList)
{
    constexpr long long code = 5150;
    CPokerSharedPointer<CTournament> tournament(new CTournament(code));
    tournament->CreateTournamentGridInfo();
    CTournamentGridInfo& grid = *tournament->GetTournamentGridInfo();
    grid = Plain();
    grid.SetTournamentState(1);
    grid.SetStartDate(static_cast<long long>(std::time(nullptr)) + 3600);
    grid.SetReEntry(true);
    grid.SetTableSize(8);
    grid.SetLevelDuration(kTurboMin);
    m_pHandler->GetDataHolder()->SetTournament(code, tournament);

    auto* lobby = new CTestTopModule(EPM_TOURNAMENT_LOBBY, code);
    CPokerSharedPointer<RIraviObject> keep(lobby);
    m_pHandler->RegisterModule(EPM_TOURNAMENT_LOBBY, code, keep);
    m_pHandler->PrecreateTournament(EPM_TOURNAMENT_LOBBY, code, "track");
    m_pHandler->UnregisterModule(EPM_TOURNAMENT_LOBBY, code);
    ASSERT_EQ(lobby->Ids().size(), 1u);
    auto* n = dynamic_cast<CPrecreateTournamentLobbyNotification*>(lobby->At(0).get());
    ASSERT_NE(n, nullptr);
    const std::vector<int> expected = {EGPA_RE_ENTRY, EGPA_8_PLAYERS, EGPA_SUPER_TURBO, EGPA_DEEP_STACK};
    EXPECT_EQ(n->GetVectorAttributes(), expected);
}
