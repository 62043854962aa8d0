#pragma once

// Small conversions shared by the table window's message handlers.

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/SModuleIdentity.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/TableMessages/STableRecords.h"

#include "channel/game_card.pb.h"
#include "channel/pot.pb.h"

namespace TableWindowHelpers {

// An amount on the wire in hundredths of the table's unit.
inline long long Amount(const com::corvalde::poker::protocols::generated::BigDecimal& value)
{
    return CProtoLayerFactory::BigDecToI64(value, 2);
}

// A card with rank, suit and board type (-1 when absent); the flags are the
// caller's.
inline SGameCard Card(const com::corvalde::poker::protocols::generated::GameCard& card)
{
    SGameCard out;
    out.m_iRank = card.has_rank() ? static_cast<int>(card.rank()) : -1;
    out.m_iSuit = card.has_suit() ? static_cast<int>(card.suit()) : -1;
    out.m_iBoardType = card.has_board_type() ? static_cast<int>(card.board_type()) : -1;
    out.m_bSelectable = false;
    return out;
}

// A pot of a round's list: index and sum; rake 0 and no board type.
inline SPot RoundPot(const com::corvalde::poker::protocols::generated::Pot& pot)
{
    SPot out;
    out.m_iIndex = pot.has_pot() ? pot.pot() : 0;
    out.m_llSum = pot.has_sum() ? Amount(pot.sum()) : 0;
    return out;
}

inline bool IsReturnedToPlayer(const com::corvalde::poker::protocols::generated::Pot& pot)
{
    return pot.has_is_returned_to_player() && pot.is_returned_to_player();
}

// A command notification built as module 0, code 0.
template <class T>
CPokerSharedPointer<T> NewCommand(EPokerNotifications id)
{
    return CPokerSharedPointer<T>(T::Construct(id, EPokerModules(0), 0));
}

// A pot a winner won: index, sum, rake and board type.
inline SPot WonPot(const com::corvalde::poker::protocols::generated::Pot& pot)
{
    SPot out = RoundPot(pot);
    out.m_llRake = pot.has_rake() ? Amount(pot.rake()) : 0;
    out.m_iBoardType = pot.has_board_type() ? static_cast<int>(pot.board_type()) : -1;
    return out;
}

// A dialog request sent as the table window.
inline CCreatePokerDialogNotification* NewTableDialog(const SModuleIdentity* identity)
{
    return CCreatePokerDialogNotification::Construct(EPokerNotifications(592), identity->m_eModuleType,
                                                     identity->m_ullModuleCode);
}

} // namespace TableWindowHelpers
