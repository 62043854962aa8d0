// Readers of the lobby frame asked through the central handler's read-data
// dispatch: window rectangle, swipe subscription, cashier start data and the
// remembered views.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A main lobby stand-in that answers the geometry question.
class CGeometryLobby : public CRecordingModule
{
public:
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        if (auto* geometry = dynamic_cast<CPokerReadModuleGeometry*>(p.get())) {
            geometry->SetPosition({40, 60});
            geometry->SetSize({1024, 700});
        }
    }
};

class WindowReadersTest : public CHandlerFixture
{
protected:
    template <class TRead>
    CPokerSharedPointer<TRead> Read(const std::function<void(TRead&)>& ask = {})
    {
        return ReadThroughHandler<TRead>(m_pHandler, ask);
    }
};

} // namespace

TEST_F(WindowReadersTest, TopWindowIsTheLobbyOrElseThePrimaryScreen)
{
    InitiateAndSettle();
    // The start made a lobby; without one the primary screen's area answers,
    // counting both of its edge pixels.
    CPokerSharedPointer<RIraviObject> started = m_pHandler->UnregisterModule(EPM_LOBBY_WIDGET, 0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const auto fromScreen = Read<CPokerReadTopWindowRect>();
    EXPECT_EQ(fromScreen->GetTopPos(), (pokerPoint_t{area.left(), area.top()}));
    EXPECT_EQ(fromScreen->GetTopSize(), (pokerSize_t{area.width(), area.height()}));

    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(new CGeometryLobby));
    const auto fromLobby = Read<CPokerReadTopWindowRect>();
    EXPECT_EQ(fromLobby->GetTopPos(), (pokerPoint_t{40, 60}));
    EXPECT_EQ(fromLobby->GetTopSize(), (pokerSize_t{1024, 700}));
    // The started lobby goes back, so that the handler's stop ends it.
    m_pHandler->UnregisterModule(EPM_LOBBY_WIDGET, 0);
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, started);
}

TEST_F(WindowReadersTest, SwipeSubscriptionAndCashierStartData)
{
    InitiateAndSettle();
    EXPECT_EQ(Read<CPokerReadWebComponentSwipeSubsribe>()->GetJsonData(), "{\"classId\":109}");
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetRealBalance(1000);
        holder->SetTableRealMoneyInPlay(200);
        holder->SetTournamentRealMoneyInPlay(50);
        holder->SetFunBalance(7000);
        holder->SetTableFunMoneyInPlay(300);
        holder->SetWalletCurrency("USD");
        holder->SetBalancePointsTotal(EBalancePointsType(0), 42);
        holder->SetNickname("Bob");
    }
    const std::string symbol = m_pHandler->GetLumtsShortName();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"cashier_currency_total_real", "1250"}, {"cashier_balance_real", "1000"},
        {"cashier_balance_real_in_play", "200"}, {"cashier_balance_fun_in_play", "300"},
        {"cashier_balance_fun", "7000"},          {"cashier_player_currency", "USD"},
        {"cashier_aw_points", "42"},              {"cashier_aw_points_symbol", symbol},
        {"cashier_nickname", "Bob"},
    };
    EXPECT_EQ(Read<CPokerCashierReadInitData>()->GetCashierParams(), expected);
}

TEST_F(WindowReadersTest, RememberedGamesViewsWithoutViewObjectAreLeftOut)
{
    InitiateAndSettle();
    m_pHandler->GetRememberModuleLastState().AddModuleToAll({EPM_GAMES, EGT_SNG, EGTV_SPEED_TABLE_ADV_VIEW, true});
    m_pHandler->GetRememberModuleLastState().AddModuleToAll({EPM_GAMES, EGT_VALLORIN, EGTV_VALLORIN_ADV_VIEW, true});
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetGamesTabViewObject(EGTV_VALLORIN_ADV_VIEW, true);
    }
    CBaseModuleState::TSubModules all;
    m_pHandler->GetRememberModuleLastState().GetAllSubModules(EPM_GAMES, all);
    ASSERT_EQ(all.size(), 2u);
    const auto read = Read<CPokerReadRemeberedViewsLastState>(
        [](CPokerReadRemeberedViewsLastState& r) { r.SetPokerModule(EPM_GAMES); });
    ASSERT_EQ(read->GetModules().size(), 1u);
    EXPECT_EQ(read->GetModules()[0].second.first, EGTV_VALLORIN_ADV_VIEW);
}
