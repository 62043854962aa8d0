// Addressed delivery of notifications to top-level modules.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Positioner/CTablePositioner.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"
#include "notifications/ModuleTree/CPokerCommonHandlerWrapperNotification.h"
#include "notifications/Table/CPokerReadActiveFocusTableData.h"
#include "notifications/Table/CPokerReadTableCanShowPlayerMessage.h"

namespace {

// Queues p for the module named by target; the client thread looks the
// module up again at delivery, so a module closed in between receives nothing.
void QueueForModule(CCommonHandler& handler, CPokerSharedPointer<RIraviShareCommunication> p,
                    const SModuleIdentity& target)
{
    auto* wrapper = CPokerCommonHandlerWrapperNotification::Construct(EPN_NOTIFY_MODULE_WRAPPER, EPM_UNKNOWN, 0);
    wrapper->SetDirectionIdentity(target.m_eModuleType, target.m_ullModuleCode);
    wrapper->SetNotification(std::move(p));
    handler.Notify(CPokerSharedPointer<RIraviShareCommunication>(wrapper), false);
}

// The identity a module carries itself, when it is a module that does.
const SModuleIdentity* OwnIdentity(const CPokerSharedPointer<RIraviObject>& module)
{
    auto* asModule = dynamic_cast<RIraviModule*>(module.get());
    return asModule ? asModule->GetModuleIdentity() : nullptr;
}

} // namespace

bool CCommonHandler::NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code,
                                  bool queued)
{
    CPokerSharedPointer<RIraviObject> module = m_ModulesHolder.Get(type, code, -1);
    if (!module || !p)
        return false;
    if (!queued) {
        module->Notify(p, false);
        return true;
    }
    // A module without an identity of its own is named by the key it was
    // just found under; no walk of the registry to find that key again.
    const SModuleIdentity* identity = OwnIdentity(module);
    QueueForModule(*this, std::move(p),
                   identity ? *identity : SModuleIdentity{type, static_cast<unsigned long long>(code)});
    return true;
}

bool CCommonHandler::NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p,
                                  CPokerSharedPointer<RIraviObject> module, bool queued)
{
    if (!module || !p)
        return false;
    if (!queued) {
        module->Notify(p, false);
        return true;
    }
    const SModuleIdentity* identity = OwnIdentity(module);
    SModuleIdentity target = identity ? *identity : SModuleIdentity{};
    if (!identity && !FindModuleKey(module, target))
        return true;
    QueueForModule(*this, std::move(p), target);
    return true;
}

bool CCommonHandler::FindModuleKey(const CPokerSharedPointer<RIraviObject>& module, SModuleIdentity& identity)
{
    bool found = false;
    m_ModulesHolder.ForEach([&](EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> registered) {
        if (!found && registered.get() == module.get()) {
            identity = {type, static_cast<unsigned long long>(code)};
            found = true;
        }
    });
    return found;
}

void CCommonHandler::NotifyAllModules(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules onlyType)
{
    for (const TModuleKey& key : GetModuleKeys()) {
        if (onlyType == EPM_UNKNOWN || key.first == onlyType)
            NotifyModule(p, key.first, key.second);
    }
}

bool CCommonHandler::NotifySpecificModule(CPokerSharedPointer<RIraviShareCommunication> p, ENotificationToModule kind,
                                          long long code)
{
    switch (kind) {
    case ENTM_MAIN_LOBBY:
        return NotifyMainLobby(p);
    case ENTM_TABLE:
        return NotifyTable(p, code);
    case ENTM_SPEED_TABLE:
        return NotifySpeedTable(p, code);
    case ENTM_DIALOG_MANAGER:
        return NotifyModule(p, EPM_DIALOG_MANAGER, 0);
    default:
        return false;
    }
}

bool CCommonHandler::NotifyMainLobby(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return NotifyModule(p, EPM_LOBBY_WIDGET, 0);
}

bool CCommonHandler::NotifyTable(CPokerSharedPointer<RIraviShareCommunication> p, long long tableCode)
{
    if (NotifyModule(p, EPM_CASH_TABLE, tableCode))
        return true;
    return NotifyModule(p, EPM_FAST_FOLD_TABLE, tableCode);
}

bool CCommonHandler::NotifyTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p, long long tournamentCode)
{
    return NotifyModule(p, EPM_TOURNAMENT_LOBBY, tournamentCode);
}

bool CCommonHandler::NotifySpeedTable(CPokerSharedPointer<RIraviShareCommunication> p, long long speedRoomCode)
{
    bool delivered = false;
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first != EPM_CASH_TABLE)
            continue;
        CPokerSharedPointer<CCashTable> table = GetDataHolder()->GetTable(key.second);
        if (table && table->GetSpeedRoomCode() == speedRoomCode)
            delivered = NotifyModule(p, key.first, key.second) || delivered;
    }
    return delivered;
}

void CCommonHandler::NotifyTournamentTable(CPokerSharedPointer<RIraviShareCommunication> p, long long tournamentCode)
{
    if (!GetDataHolder()->GetTournament(tournamentCode))
        return;
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first != EPM_CASH_TABLE)
            continue;
        CPokerSharedPointer<CCashTable> table = GetDataHolder()->GetTable(key.second);
        if (table && table->GetTournamentCode() == tournamentCode)
            NotifyModule(p, key.first, key.second);
    }
}

void CCommonHandler::NotifyAllTables(CPokerSharedPointer<RIraviShareCommunication> p)
{
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first == EPM_CASH_TABLE || key.first == EPM_FAST_FOLD_TABLE)
            NotifyModule(p, key.first, key.second);
    }
}

void CCommonHandler::SendNotificationToAllTablesOrMainLobby(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (m_TablePositioner.GetTablesCount() < 1)
        NotifyMainLobby(p);
    else
        NotifyAllTables(p);
}

bool CCommonHandler::SendPlayerMessageToActiveFocusTable(CPokerSharedPointer<RIraviShareCommunication> p)
{
    for (const TModuleKey& key : GetModuleKeys()) {
        if (key.first != EPM_CASH_TABLE)
            continue;
        CPokerSharedPointer<RIraviObject> table = m_ModulesHolder.Get(key.first, key.second, -1);
        if (!table)
            continue;
        CPokerSharedPointer<CPokerReadActiveFocusTableData> focus(
            CPokerReadActiveFocusTableData::Construct(EPM_UNKNOWN, 0));
        table->ReadData(focus);
        if (!focus->GetActiveFocus())
            continue;
        CPokerSharedPointer<CPokerReadTableCanShowPlayerMessage> canShow(
            CPokerReadTableCanShowPlayerMessage::Construct(EPM_UNKNOWN, 0));
        table->ReadData(canShow);
        if (canShow->GetCanShow())
            return NotifyModule(p, table);
    }
    return false;
}

bool CCommonHandler::CheckIfModulExist(EPokerModules type, long long code, long long)
{
    return static_cast<bool>(m_ModulesHolder.Get(type, code, -1));
}

void CCommonHandler::SendNotificationByContainerAndSessionCodes(CPokerSharedPointer<RIraviShareCommunication> p,
                                                                long long containerCode, long long sessionCode,
                                                                bool toLobbyWhenNoTable)
{
    long long tableCode = -1;
    {
        CPDataHolder holder = GetDataHolder();
        tableCode = holder->GetTableByContainerAndSessionCodes(containerCode, sessionCode);
    }
    // No table window is ever registered under -1, so without a table the
    // lobby gets it.
    if (tableCode == -1 && toLobbyWhenNoTable && !m_ModulesHolder.Get(EPM_CASH_TABLE, -1, -1)) {
        NotifyMainLobby(p);
        return;
    }
    NotifyTable(p, tableCode);
}

long long CCommonHandler::GetGameCommonGroup(long long code, int containerKind)
{
    constexpr int kTournamentGames = 7;
    constexpr int kCashGames = 5;
    if (containerKind != kTournamentGames && containerKind != kCashGames)
        return -1;
    CPDataHolder holder = GetDataHolder();
    if (containerKind == kTournamentGames) {
        CPokerSharedPointer<CTournament> tournament = holder->GetTournament(code);
        const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        return grid ? grid->GetCommonGroup() : -1;
    }
    CPokerSharedPointer<CCashTable> table = holder->GetTable(code);
    const CCashTableGridInfo* grid = table ? table->GetCashTableGridInfo() : nullptr;
    return grid ? grid->GetCommonGroup() : -1;
}

CPokerSharedPointer<CCashTable> CCommonHandler::GetTableInfoFromDataHolder(int containerKind, long long code)
{
    CPDataHolder holder = GetDataHolder();
    // The store keeps the cash tables in its one table map.
    return containerKind == 1 ? holder->GetSpeedCashTable(code) : holder->GetTable(code);
}

namespace {

// A record of a found table or tournament (looked up under the store's
// lock); the store keeps owning it.
template <class TOwner, class TRecord>
TRecord* RecordOf(const CPokerSharedPointer<TOwner>& owner, TRecord* (TOwner::*get)() const)
{
    return owner ? (owner.get()->*get)() : nullptr;
}

} // namespace

CCashTableGridInfo* CCommonHandler::GetTableGridInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTableInfoFromDataHolder(containerKind, code), &CCashTable::GetCashTableGridInfo);
}

CCashTableSideInfo* CCommonHandler::GetTableSideInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTableInfoFromDataHolder(containerKind, code), &CCashTable::GetCashTableSideInfo);
}

CTournamentGridInfo* CCommonHandler::GetTournamentGridInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentGridInfo);
}

CTournamentSideInfo* CCommonHandler::GetTournamentSideInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentSideInfo);
}

CTournamentLobbyInfo* CCommonHandler::GetTournamentLobbyInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentLobbyInfo);
}

CTournamentPrizeInfo* CCommonHandler::GetTournamentPrizeInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentPrizeInfo);
}

CTournamentTimesInfo* CCommonHandler::GetTournamentTimesInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentTimesInfo);
}

CTournamentPlayersInfo* CCommonHandler::GetTournamentPlayersInfoFromDataHolder(int containerKind, long long code)
{
    return RecordOf(GetTournamentInfoFromDataHolder(containerKind, code), &CTournament::GetTournamentPlayersInfo);
}
