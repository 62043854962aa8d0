#include "PokerCommon/DataStore/CCashTable.h"

#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "publisher/cash_grid.pb.h"
#include "publisher/cash_side.pb.h"
#include "publisher/playing_player.pb.h"

namespace {

long long Amount(const CProtoLayerFactory::BigDecimal& value)
{
    return CProtoLayerFactory::BigDecToI64(value, 2);
}

} // namespace

void CCashTable::FillCashTableGridInfo(const com::corvalde::poker::protocols::generated::CashGrid& g)
{
    if (!m_pGridInfo)
        m_pGridInfo = std::make_unique<CCashTableGridInfo>();
    CCashTableGridInfo& grid = *m_pGridInfo;
    if (g.has_name())
        grid.SetTableName(g.name());
    if (g.has_seats())
        grid.SetSeatsCount(g.seats());
    if (g.has_cur())
        grid.SetCurrency(g.cur());
    if (g.has_mode())
        grid.SetRealMode(g.mode());
    if (g.has_players_count())
        grid.SetPlayersCount(g.players_count());
    if (g.has_turbo())
        grid.SetTurbo(g.turbo());
    if (g.has_game_type())
        grid.SetGameType(g.game_type());
    if (g.has_bet_type())
        grid.SetBetType(g.bet_type());
    if (g.has_small_blind())
        grid.SetSmallBlind(Amount(g.small_blind()));
    if (g.has_big_blind())
        grid.SetBigBlind(Amount(g.big_blind()));
    if (g.has_bring_in())
        grid.SetBringIn(Amount(g.bring_in()));
    if (g.has_ante())
        grid.SetAnte(Amount(g.ante()));
    if (g.has_allow_beginners())
        grid.SetBeginer(g.allow_beginners());
    if (g.has_common_group())
        grid.SetCommonGroup(g.common_group());
    if (g.has_sp_room())
        grid.SetSpeedMode(g.sp_room());
    if (g.has_sp_max_entries())
        grid.SetMaxEntries(g.sp_max_entries());
    if (g.has_show_all_in_odds())
        grid.SetShowAllInOdds(g.show_all_in_odds());
    if (g.has_min_bet())
        grid.SetMinBet(Amount(g.min_bet()));
    if (g.has_max_bet())
        grid.SetMaxBet(Amount(g.max_bet()));
    if (g.has_min_chips())
        grid.SetMinChips(Amount(g.min_chips()));
    if (g.has_max_chips())
        grid.SetMaxChips(Amount(g.max_chips()));
    if (g.has_anonymous())
        grid.SetAnnonymous(g.anonymous());
    if (g.has_vallorin_room())
        grid.SetVallorinMode(g.vallorin_room());
    if (g.promo_tags_size() > 0)
        grid.SetPromoTags(std::vector<int>(g.promo_tags().begin(), g.promo_tags().end()));
    if (g.has_unique_game_identifier())
        grid.SetUniqueGameIdentifier(g.unique_game_identifier());
    if (g.has_run_it_twice_flag())
        grid.SetSupportsRiT(g.run_it_twice_flag());
    if (g.has_custom_table_theme())
        grid.SetCustomTableTheme(g.custom_table_theme());
    if (g.has_cash_out_fee())
        grid.SetCashoutFee(Amount(g.cash_out_fee()));
}

void CCashTable::FillCashTableSideInfo(const com::corvalde::poker::protocols::generated::CashSide& s)
{
    if (!m_pSideInfo)
        m_pSideInfo = std::make_unique<CCashTableSideInfo>();
    CCashTableSideInfo& side = *m_pSideInfo;
    if (s.has_observer_count())
        side.SetObservers(s.observer_count());
    if (s.has_sp_min_buy_in())
        side.SetMinBuyIn(Amount(s.sp_min_buy_in()));
    if (s.has_sp_max_buy_in())
        side.SetMaxBuyIn(Amount(s.sp_max_buy_in()));
    if (s.has_sp_average_stack())
        side.SetAverageStack(Amount(s.sp_average_stack()));
    if (s.has_sp_highest_stack())
        side.SetHighestStack(Amount(s.sp_highest_stack()));
    if (s.has_has_playing_players_list() || s.playing_players_list_size() > 0) {
        std::vector<std::string> names;
        std::vector<int> places;
        for (const auto& player : s.playing_players_list()) {
            names.push_back(player.nick_name());
            places.push_back(player.has_seat_index() ? player.seat_index() : -1);
        }
        m_vecPlayingNickNames = names;
        m_vecPlayingPlaces = places;
    }
}
