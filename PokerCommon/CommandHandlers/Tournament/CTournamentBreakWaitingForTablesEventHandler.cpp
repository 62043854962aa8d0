#include "PokerCommon/CommandHandlers/Tournament/CTournamentBreakWaitingForTablesEventHandler.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "tournament/Model/CTournament.h"

#include "channel/tournament_break_waiting_for_tables_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

long long CTournamentBreakWaitingForTablesEventHandler::HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const auto* event = ProtoMessageAs<gen::TournamentBreakWaitingForTablesEvent>(message);
    if (!event || !event->has_container_code() || !CCommonHandler::HasInstance())
        return -1;
    CCommonHandler* central = CCommonHandler::GetInstance();
    if (!central->GetDataHolder()->GetTournament(event->container_code()))
        return -1;
    for (long long table : event->table_codes()) {
        CPokerSharedPointer<CTableMessageNotification> envelope(
            CTableMessageNotification::Construct(kTableMessageNotificationId, EPM_UNKNOWN, 0));
        envelope->SetMessage(message);
        central->NotifyTable(CPokerSharedPointer<RIraviShareCommunication>(envelope), table);
    }
    return kDeliveredByHandler;
}
