#pragma once

// Lobby pushes as the store receives them: built with the project's
// messages, written as a wire frame and decoded by the protocol layer.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "tests/support/TestFrames.h"

#include "publisher/cash_games_push.pb.h"
#include "publisher/cash_grid.pb.h"
#include "publisher/cash_table.pb.h"
#include "publisher/tournament.pb.h"
#include "publisher/tournament_grid.pb.h"
#include "publisher/tournament_push.pb.h"
#include "publisher/tournament_side.pb.h"

#include <gtest/gtest.h>

#include <memory>

namespace StorePush {

namespace gen = ::com::corvalde::poker::protocols::generated;

struct SDecoded
{
    explicit SDecoded(CProtoLayerCommon* object) : m_pObject(object) {}
    ~SDecoded() { CProtoLayerFactory::DeallocateObject(m_pObject); }
    SDecoded(const SDecoded&) = delete;
    SDecoded& operator=(const SDecoded&) = delete;
    template <class T> const T* As() const
    {
        return m_pObject ? dynamic_cast<const T*>(m_pObject->GetCommonMsg()) : nullptr;
    }
    CProtoLayerCommon* m_pObject;
};

// The message after a trip through the wire format.
template <class T> std::unique_ptr<SDecoded> OverTheWire(int classId, const T& message)
{
    const std::string bytes = message.SerializeAsString();
    const QByteArray frame = TestFrames::Frame(classId, QByteArray(bytes.data(), int(bytes.size())));
    return std::make_unique<SDecoded>(CProtoLayerFactory::GetObjectByDataBuffer(int(frame.size()), frame.data()));
}

inline void SetAmount(gen::BigDecimal* value, long long hundredths)
{
    value->set_val(hundredths);
    value->set_scale(2);
}

inline gen::CashTable* AddCashTable(gen::CashGamesPush& push, long long code, bool speed, long long bigBlind)
{
    gen::CashTable* table = push.add_cash_tables_list();
    table->set_container_id(code);
    gen::CashGrid* grid = table->mutable_cash_grid();
    grid->set_name("Table " + std::to_string(code));
    grid->set_seats(6);
    grid->set_sp_room(speed);
    SetAmount(grid->mutable_big_blind(), bigBlind);
    SetAmount(grid->mutable_small_blind(), bigBlind / 2);
    return table;
}

inline gen::Tournament* AddTournament(gen::TournamentPush& push, long long code, int startType, int state)
{
    gen::Tournament* tournament = push.add_tournaments_list();
    tournament->set_container_id(code);
    gen::TournamentGrid* grid = tournament->mutable_tournament_grid();
    grid->set_name("Event " + std::to_string(code));
    grid->set_start_type(startType);
    grid->set_status(state);
    return tournament;
}

} // namespace StorePush
