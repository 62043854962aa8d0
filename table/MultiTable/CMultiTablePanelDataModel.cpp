#include "table/MultiTable/CMultiTablePanelDataModel.h"

#include "PokerCommon/Logging/Log.h"

namespace {

constexpr EPokerModules kCasinoGame = EPokerModules(21);
constexpr EPokerModules kJoinPlusOne = EPokerModules(20);
constexpr EPokerModules kReplayer = EPokerModules(126);
constexpr EPokerModules kTable = EPokerModules(300);
constexpr EPokerModules kWaitingTable = EPokerModules(325);

EPokerModules TypeOf(const CBaseMultiTableItemData* item)
{
    return EPokerModules(item->GetModuleID());
}

} // namespace

CMultiTablePanelDataModel::CMultiTablePanelDataModel(QObject* parent) : QAbstractListModel(parent) {}

CMultiTablePanelDataModel::~CMultiTablePanelDataModel()
{
    // The entries still held go with the model.
    for (CBaseMultiTableItemData* item : m_items)
        delete item;
}

int CMultiTablePanelDataModel::rowCount(const QModelIndex&) const
{
    return int(m_items.size());
}

CBaseMultiTableItemData* CMultiTablePanelDataModel::At(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items[row] : nullptr;
}

QVariant CMultiTablePanelDataModel::data(const QModelIndex& index, int role) const
{
    CBaseMultiTableItemData* item = At(index.row());
    if (!item)
        return {};
    switch (role) {
    case ActiveRole: return item->GetActive();
    case ItemURLRole: return item->GetItemURL();
    case ItemDataRole: return QVariant::fromValue(item);
    default: return {};
    }
}

QHash<int, QByteArray> CMultiTablePanelDataModel::roleNames() const
{
    return {{ActiveRole, "bActive"}, {ItemURLRole, "itemURL"}, {ItemDataRole, "itemData"}};
}

CTableMultiTableItemData* CMultiTablePanelDataModel::AsTable(CBaseMultiTableItemData* item)
{
    return qobject_cast<CTableMultiTableItemData*>(item);
}

void CMultiTablePanelDataModel::RowChanged(int row)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {});
}

void CMultiTablePanelDataModel::TakePending(CBaseMultiTableItemData* item)
{
    if (item)
        m_setPendingRemovals.erase(item->Code());
}

void CMultiTablePanelDataModel::append(CBaseMultiTableItemData* item)
{
    TakePending(item);
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void CMultiTablePanelDataModel::insert(int row, CBaseMultiTableItemData* item)
{
    row = std::max(row, 0);
    if (row > m_items.size()) {
        append(item);
        return;
    }
    TakePending(item);
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void CMultiTablePanelDataModel::remove(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    CBaseMultiTableItemData* item = m_items.takeAt(row);
    endRemoveRows();
    if (item)
        item->deleteLater();
}

void CMultiTablePanelDataModel::clear()
{
    beginResetModel();
    while (!m_items.isEmpty()) {
        CBaseMultiTableItemData* item = m_items.takeFirst();
        if (item)
            item->deleteLater();
    }
    endResetModel();
}

int CMultiTablePanelDataModel::FindMatching(long long code, EPokerModules type) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        const CBaseMultiTableItemData* item = m_items[row];
        if (item && TypeOf(item) == type && item->GetItemCode() == QVariant::fromValue(code))
            return row;
    }
    return -1;
}

template <class TChange>
void CMultiTablePanelDataModel::WithTableByCode(long long code, TChange change)
{
    const int row = FindTableByCode(code);
    if (row >= 0)
        change(AsTable(m_items[row]), row);
}

int CMultiTablePanelDataModel::FindTableByCode(long long code) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        CBaseMultiTableItemData* item = m_items[row];
        if (item && IsTableType(TypeOf(item)) && item->Code() == code)
            return AsTable(item) ? row : -1;
    }
    return -1;
}

void CMultiTablePanelDataModel::SelectTableByCode(long long code, EPokerModules type)
{
    for (int row = 0; row < m_items.size(); ++row) {
        CBaseMultiTableItemData* item = m_items[row];
        if (!item)
            continue;
        const EPokerModules itemType = TypeOf(item);
        if (IsTableType(itemType)) {
            const bool selected = item->Code() == code && itemType == type;
            if (selected && !item->GetSelected())
                emit signalShowTableMenu(false);
            item->SetSelected(selected);
            CTableMultiTableItemData* table = AsTable(item);
            if (selected && table) {
                const bool disabled = table->GetIsWaitingTable() || itemType == kReplayer ||
                                      (table->GetIsTournament() && !table->GetIsKalvira()) || table->GetGameType() == 2;
                SetJoinPlusOneData(code, table->GetTournamentCode(), disabled);
                emit signalCasinoGameSelected(false);
                emit signalUpdateCurrentTableCode(code, int(itemType));
                emit signalSetMTPanelCurrentIndex(row);
                emit signalUpdateDepositButton(table->GetDepositButtonType(), table->GetDepositButtonActive());
                emit signalUpdateVideoTutorialButton(table->GetVideoTutorialType());
                const long long tournament = table->GetTournamentCode().toLongLong();
                emit signalUpdateTournamentData(tournament, tournament != 0 && !table->GetIsKalvira());
                emit signalShowUnregisterMenuButton(table->GetIsKalviraRegistering());
            }
        } else if (itemType == kCasinoGame) {
            const bool selected = item->Code() == code;
            item->SetSelected(selected);
            if (selected) {
                emit signalUpdateCurrentTableCode(code, int(kCasinoGame));
                emit signalSetMTPanelCurrentIndex(row);
                emit signalCasinoGameSelected(true);
                emit signalUpdateVideoTutorialButton(item->GetVideoTutorialType());
            }
        } else {
            item->SetSelected(false);
            SetJoinPlusOneSelected(false);
        }
        RowChanged(row);
    }
}

void CMultiTablePanelDataModel::SelectJoinPlusOne()
{
    SetJoinPlusOneSelected(true);
    for (int row = 0; row < m_items.size(); ++row) {
        CBaseMultiTableItemData* item = m_items[row];
        if (!item)
            continue;
        item->SetSelected(TypeOf(item) == kJoinPlusOne);
        emit signalUpdateDepositButton(0, false);
        emit signalUpdateTournamentData(0, false);
        RowChanged(row);
    }
}

void CMultiTablePanelDataModel::UnselectMTPanel()
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item)
            item->SetSelected(false);
    SetJoinPlusOneSelected(false);
}

bool CMultiTablePanelDataModel::RemoveTableByCode(long long code, EPokerModules type)
{
    const int row = FindMatching(code, type);
    if (row < 0) {
        m_setPendingRemovals.insert(code);
        return false;
    }
    CBaseMultiTableItemData* item = m_items[row];
    if (item->GetSelected())
        emit signalRequestTableFocus();
    item->SetActive(false);
    RowChanged(row);
    remove(row);
    return true;
}

bool CMultiTablePanelDataModel::RemoveCasinoGame()
{
    for (int row = 0; row < m_items.size(); ++row) {
        CBaseMultiTableItemData* item = m_items[row];
        if (!item || TypeOf(item) != kCasinoGame)
            continue;
        if (item->GetSelected())
            emit signalRequestTableFocus();
        item->SetActive(false);
        RowChanged(row);
        remove(row);
        return true;
    }
    return false;
}

void CMultiTablePanelDataModel::UpdateTableData(long long oldCode, long long newCode, bool isWaitingTable,
                                                bool isHHReplayer)
{
    EPokerModules remembered = EPokerModules(0);
    for (int row = 0; row < m_items.size(); ++row) {
        CBaseMultiTableItemData* item = m_items[row];
        if (!item || !IsTableType(TypeOf(item)) || item->Code() != oldCode ||
            (TypeOf(item) == kReplayer) != isHHReplayer || !AsTable(item))
            continue;
        CTableMultiTableItemData* table = AsTable(item);
        table->SetItemCode(QVariant::fromValue(newCode));
        table->SetIsWaitingTable(isWaitingTable);
        if (TypeOf(table) == kWaitingTable && !isWaitingTable) {
            table->SetModuleID(kTable);
            if (table->GetSelected())
                SetJoinPlusOneData(newCode, table->GetTournamentCode(), table->GetIsWaitingTable());
        }
        if (table->GetSelected()) {
            emit signalUpdateCurrentTableCode(newCode, table->GetModuleID());
            emit signalUpdateDepositButton(table->GetDepositButtonType(), table->GetDepositButtonActive());
        }
        RowChanged(row);
        remembered = TypeOf(table);
        break;
    }
    if (m_setPendingRemovals.count(newCode)) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s updating a table, not found on remove table [%lld] [%lld], remove.\n",
            "UpdateTableData", oldCode, newCode);
        m_setPendingRemovals.erase(newCode);
        RemoveTableByCode(newCode, remembered);
    }
}

void CMultiTablePanelDataModel::SetTableAction(long long code, EPokerModules type, const QString& actionText,
                                               int actionTimeout)
{
    const int row = FindMatching(code, type);
    CTableMultiTableItemData* table = row < 0 ? nullptr : AsTable(m_items[row]);
    if (!table)
        return;
    table->SetActionTextActive(!actionText.isEmpty());
    table->SetMTActionText(actionText);
    if (actionTimeout < 0)
        return;
    table->SetActionTimeout(actionTimeout);
    if (actionTimeout != 0 && table->GetSelected())
        emit signalShowTableMenu(false);
}

void CMultiTablePanelDataModel::AddTableCards(long long code, EPokerModules type, const QList<QVariant>& cards)
{
    for (CBaseMultiTableItemData* item : m_items) {
        CTableMultiTableItemData* table = AsTable(item);
        if (table && TypeOf(table) == type && table->Code() == code) {
            table->SetCards(cards, table->GetTableGameType());
            return;
        }
    }
}

void CMultiTablePanelDataModel::UpdateTableDepositButton(long long code, int buttonType, bool visible)
{
    WithTableByCode(code, [&](CTableMultiTableItemData* table, int row) {
        table->SetDepositButtonType(buttonType);
        table->SetDepositButtonActive(visible);
        if (table->GetSelected())
            emit signalUpdateDepositButton(buttonType, visible);
    });
}

void CMultiTablePanelDataModel::UpdateIsKalviraRegistering(long long code, bool registering)
{
    WithTableByCode(code, [&](CTableMultiTableItemData* table, int row) {
        table->SetIsKalviraRegistering(registering);
        if (table->GetSelected())
            emit signalShowUnregisterMenuButton(registering);
    });
}

void CMultiTablePanelDataModel::UpdateTableTournamentInfo(long long tableCode, long long tournamentCode, bool isKalvira)
{
    WithTableByCode(tableCode, [&](CTableMultiTableItemData* table, int row) {
        table->SetIsTournament(tournamentCode > 0);
        table->SetTournamentCode(QVariant::fromValue(tournamentCode));
        table->SetIsKalvira(isKalvira);
        if (table->GetSelected())
            emit signalUpdateTournamentData(tournamentCode, !isKalvira && tournamentCode > 0);
        RowChanged(row);
    });
}

void CMultiTablePanelDataModel::UpdateTableItalianRegulationInfo(long long code, const QString& text)
{
    WithTableByCode(code, [&](CTableMultiTableItemData* table, int row) {
        table->SetItalianRegulationInfoText(text);
        if (table->GetSelected())
            emit signalUpdateItalianRegulationInfo(text);
        RowChanged(row);
    });
}

void CMultiTablePanelDataModel::UpdateKalviraTableTheme(long long code, const QUrl& url)
{
    for (int row = 0; row < m_items.size(); ++row) {
        CTableMultiTableItemData* table = AsTable(m_items[row]);
        if (!table || !IsTableType(TypeOf(table)) || table->Code() != code)
            continue;
        table->SetCustomKalviraTheme(true);
        table->SetKalviraThemeUrl(url);
        RowChanged(row);
    }
}

void CMultiTablePanelDataModel::UpdateShowKalviraTableTheme(bool show)
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (CTableMultiTableItemData* table = AsTable(m_items[row])) {
            table->SetShowKalviraTheme(show);
            RowChanged(row);
        }
    }
}

void CMultiTablePanelDataModel::MTTableUpdateData(const SMTTableUpdateData& update)
{
    for (int row = 0; row < m_items.size(); ++row) {
        CTableMultiTableItemData* table = AsTable(m_items[row]);
        if (!table || TypeOf(table) != update.m_eModuleType ||
            table->GetItemCode() != QVariant::fromValue(update.m_llTableCode))
            continue;
        table->SetBackgroundImageURL(update.m_backgroundImageURL);
        table->SetHasHandSplashRewards(update.m_bHasHandSplashRewards);
        RowChanged(row);
    }
}

void CMultiTablePanelDataModel::SetJoinPlusOneData(long long code, const QVariant& tournamentCode, bool disabled)
{
    SetJoinPlusOneItemActive(!disabled);
    SetJoinPlusOneCode(QVariant::fromValue(code));
    SetJoinPlusOneTournamentCode(tournamentCode);
}

bool CMultiTablePanelDataModel::HasPlayerAction() const
{
    for (CBaseMultiTableItemData* item : m_items) {
        CTableMultiTableItemData* table = AsTable(item);
        if (table && IsTableType(TypeOf(table)) && table->GetIsPlayerTimerActive())
            return true;
    }
    return false;
}

bool CMultiTablePanelDataModel::IsTableType(EPokerModules type)
{
    return type == kReplayer || type == kTable || type == kWaitingTable;
}

bool CMultiTablePanelDataModel::IsTableExist() const
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item && IsTableType(TypeOf(item)))
            return true;
    return false;
}

bool CMultiTablePanelDataModel::IsTableSelected() const
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item && IsTableType(TypeOf(item)) && item->GetSelected())
            return true;
    return false;
}

bool CMultiTablePanelDataModel::IsTableSelectedById(long long code) const
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item && TypeOf(item) == kTable && item->GetSelected() && item->Code() == code)
            return true;
    return false;
}

bool CMultiTablePanelDataModel::IsCasinoGameExist() const
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item && TypeOf(item) == kCasinoGame)
            return true;
    return false;
}

long long CMultiTablePanelDataModel::GetHHReplayerTableCode() const
{
    for (CBaseMultiTableItemData* item : m_items)
        if (item && TypeOf(item) == kReplayer)
            return item->Code();
    return -1;
}
