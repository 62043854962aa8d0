// Tournament lobby pre-creation, opening a lobby by code and cached currency
// rates, through a registered recording module and a TLS game-server peer.
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "channel/get_currency_rate_request.pb.h"
#include "notifications/Tournament/CPokerOpenTournamentLobbyNotification.h"
#include "notifications/Tournament/CPrecreateTournamentLobbyNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestWait.h"

#include <ctime>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kCode = 4242;

class PrecreateTournamentTest : public CPeerHandlerFixture
{
protected:
    // The tournament's records, stored under kCode; the grid's times are
    // relative to the current server time (the server clock is local here).
    CTournamentGridInfo& AddTournament(long long startIn, int state)
    {
        CPokerSharedPointer<CTournament> tournament(new CTournament(kCode));
        tournament->CreateTournamentGridInfo();
        CTournamentGridInfo& grid = *tournament->GetTournamentGridInfo();
        m_llNow = static_cast<long long>(std::time(nullptr));
        grid.SetStartDate(startIn == 0 ? 0 : m_llNow + startIn);
        grid.SetStartType(startIn == 0 ? 0 : 1);
        grid.SetTournamentState(state);
        m_pHandler->GetDataHolder()->SetTournament(kCode, tournament);
        m_pTournament = tournament;
        return grid;
    }

    CPrecreateTournamentLobbyNotification* Precreate()
    {
        auto* lobby = new CTestTopModule(EPM_TOURNAMENT_LOBBY, kCode);
        CPokerSharedPointer<RIraviObject> keep(lobby);
        m_pHandler->RegisterModule(EPM_TOURNAMENT_LOBBY, kCode, keep);
        m_pHandler->PrecreateTournament(EPM_TOURNAMENT_LOBBY, kCode, "track-1");
        m_pHandler->UnregisterModule(EPM_TOURNAMENT_LOBBY, kCode);
        // Delivered synchronously, on this thread.
        if (lobby->Ids().size() != 1 || lobby->ThreadAt(0) != std::this_thread::get_id()) {
            ADD_FAILURE() << "notifications received: " << lobby->Ids().size();
            return nullptr;
        }
        m_vecKeep.push_back(lobby->At(0));
        return dynamic_cast<CPrecreateTournamentLobbyNotification*>(lobby->At(0).get());
    }

    // Starts the handler against the peer and forgets what it wrote at start.
    void Connect()
    {
        ASSERT_TRUE(StartConnected());
        PumpEvents(50);
        server.ClearRecord();
    }

    std::vector<std::string> CurrencyRequests()
    {
        std::vector<std::string> currencies;
        for (const generated::GetCurrencyRateRequest& request : ReceivedByPeer<generated::GetCurrencyRateRequest>(60016))
            currencies.push_back(request.currency_code());
        return currencies;
    }
    size_t FramesOf(int classId)
    {
        size_t count = 0;
        for (const SReceivedFrame& frame : server.Frames())
            count += frame.classId == classId;
        return count;
    }

    long long m_llNow = 0;
    CPokerSharedPointer<CTournament> m_pTournament;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_vecKeep;
};

} // namespace

TEST_F(PrecreateTournamentTest, StateTypeAndCountdownsFollowTheGrid)
{
    struct Case
    {
        const char* what;
        long long startIn; // seconds from now; 0 for a sit-and-go
        int state;
        bool lateRegOpen;
        int type;
        int presentedState;
        long long regOpenIn; // expected time until registration opens
    };
    const Case cases[] = {
        {"announced: counts to the registration start", 7200, 0, false, 2, 0, 3600},
        {"registering: counts to the start", 7200, 1, false, 2, 1, 7200},
        {"started: nothing left to wait for", -600, 2, false, 2, 2, 0},
        {"late registration open", -600, 2, true, 2, 100, 0},
        {"sit-and-go", 0, 1, false, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTournamentGridInfo& grid = AddTournament(c.startIn, c.state);
        grid.SetResgistrationStartDate(m_llNow + 3600);
        grid.SetLateRegistration(true);
        grid.SetLateRegistrationStatus(c.lateRegOpen);
        CPrecreateTournamentLobbyNotification* n = Precreate();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetClientTrackingID(), "track-1");
        EXPECT_EQ(n->GetTournamentType(), c.type);
        EXPECT_EQ(n->GetTournamentState(), c.presentedState);
        // A second may pass between the fill and this check.
        EXPECT_NEAR(double(n->GetRemainingRegOpen()), double(c.regOpenIn), 1.0);
        if (c.startIn < 0) {
            EXPECT_NEAR(double(n->GetRunning()), 600.0, 1.0);
            EXPECT_LT(n->GetRemainingStart(), 0); // not clamped
        }
    }
}

TEST_F(PrecreateTournamentTest, SatelliteEntriesAreCountedInTheTournamentsList)
{
    // A sit-and-go with two satellites; the player holds two entries in one
    // and one in the other.
    AddTournament(0, 1);
    m_pTournament->AddSatelliteTournament(501);
    m_pTournament->AddSatelliteTournament(502);
    m_pTournament->AddSatelliteTournament(-1);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        CTournamentPlayerRegistrations& own = holder->GetTournamentSelfRegistrationsData();
        for (auto [tournament, entry] : {std::pair{501LL, 1LL}, {501LL, 2LL}, {502LL, 3LL}})
            own.AddOrUpdateTournamentRegistration(tournament, own.CreateTournamentSelfRegistration(entry));
    }
    CPrecreateTournamentLobbyNotification* n = Precreate();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetTournamentType(), 3);
    EXPECT_EQ(n->GetCountEntriesPlayingInSatellites(), 3);
}

TEST_F(PrecreateTournamentTest, BreakMaskLevelsAndPrizePool)
{
    struct Case
    {
        int breakType;
        int breakTime;
        int nextBreakDuration;
        bool addonConfigured;
        bool breaksList;
        int mask;
    };
    const Case cases[] = {
        {1, 0, 0, true, false, 5},  // break type 1 plus the add-on bit
        {0, 300, 60, false, false, 2},
        {0, 300, 0, false, false, 0},
        {0, 0, 60, false, false, 0},
        {0, 300, 60, false, true, 8},
        {3, 300, 60, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        CTournamentGridInfo& grid = AddTournament(3600, 1);
        grid.SetAddonConfigured(c.addonConfigured);
        grid.SetMode(true);
        m_pTournament->CreateTournamentLobbyInfo();
        CTournamentLobbyInfo& lobby = *m_pTournament->GetTournamentLobbyInfo();
        lobby.SetBreakType(c.breakType);
        lobby.SetBreakTime(c.breakTime);
        lobby.SetNextBreakDuration(c.nextBreakDuration);
        if (c.breaksList)
            lobby.AddTournamentBreak(1, 2);
        lobby.AddOrUpdateStakesInfo(new CStakesInfo(2, 20, 40, 0, 0, 5, 600, 0, 30));
        lobby.AddOrUpdateStakesInfo(new CStakesInfo(1, 10, 20, 0, 0, 0, 600, 0, 30));
        lobby.SetPrizePool(50000);
        lobby.SetPrizeGuaranteedWin(100000);
        lobby.SetBreakEndTIme((m_llNow + 120) * 1000);
        CPrecreateTournamentLobbyNotification* n = Precreate();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetBreakTypeMask(), c.mask);
        ASSERT_EQ(n->GetStakesInfo().size(), 2u);
        EXPECT_EQ(n->GetStakesInfo()[0].m_iStakeNumber, 1);
        EXPECT_EQ(n->GetStakesInfo()[1].m_llAnte, 5);
        EXPECT_EQ(n->GetTotalPrizePool(), 100000); // the guarantee is above the pool
        EXPECT_EQ(n->GetEndBreakTime(), m_llNow + 120);
        EXPECT_NEAR(double(n->GetEndBreakRemainingTime()), 120.0, 1.0);
    }
}

TEST_F(PrecreateTournamentTest, CurrencyRateIsAskedOnceAnHourWhileLoggedIn)
{
    Connect();
    m_pHandler->GetDataHolder()->SetCurrencyRate("USD", 1.25);

    // Logged out: the stored rate, no request.
    EXPECT_DOUBLE_EQ(m_pHandler->GetCurrencyRate("USD"), 1.25);
    m_pHandler->GetDataHolder()->SetLoggedIn(true);
    EXPECT_DOUBLE_EQ(m_pHandler->GetCurrencyRate("USD"), 1.25);
    EXPECT_DOUBLE_EQ(m_pHandler->GetCurrencyRate("GBP"), 1.0); // nothing stored yet
    EXPECT_DOUBLE_EQ(m_pHandler->GetCurrencyRate("USD"), 1.25);
    EXPECT_DOUBLE_EQ(m_pHandler->GetCurrencyRate("GBP"), 1.0);
    ASSERT_TRUE(WaitUntil([&] { return CurrencyRequests().size() >= 2; }));
    PumpEvents(100);
    EXPECT_EQ(CurrencyRequests(), (std::vector<std::string>{"USD", "GBP"}));
}

TEST_F(PrecreateTournamentTest, UnknownTournamentIsAskedForOnceAndOpensOnceKnown)
{
    Connect();
    CPokerSharedPointer<CPokerOpenTournamentLobbyNotification> open(
        CPokerOpenTournamentLobbyNotification::Construct(EPN_OPEN_TOURNAMENT_LOBBY, EPM_UNKNOWN, 0));
    open->SetTournamentCode(kCode);
    EXPECT_TRUE(m_pHandler->OpenTournamentLobby(open, EPM_TOURNAMENT_LOBBY));
    EXPECT_TRUE(m_pHandler->OpenTournamentLobby(open, EPM_TOURNAMENT_LOBBY));
    ASSERT_TRUE(WaitUntil([&] { return FramesOf(50008) >= 1; }));
    PumpEvents(100);
    EXPECT_EQ(FramesOf(50008), 1u);
    EXPECT_TRUE(m_pHandler->GetDataHolder()->HasJoinTournament(kCode));
    EXPECT_FALSE(m_pHandler->OpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication>(), EPM_TOURNAMENT_LOBBY));
}
