#pragma once

#include "table/MultiTable/CMultiTableItemData.h"

#include <QAbstractListModel>

#include <cstdint>
#include <set>
#include <string>

using int64_t_ = std::int64_t;

// A new table entry of the strip.
struct SMTTableData
{
    long long m_llTableCode = 0;
    long long m_llTournamentCode = 0;
    QUrl m_gameTypeImageURL;
    QSize m_gameTypeImageSize;
    bool m_bIsWaitingTable = false;
    QUrl m_backgroundImageURL;
    QUrl m_backgroundImageActiveURL;
    QUrl m_backgroundImageBlinkURL;
    bool m_bShowKalviraTheme = false;
    EPokerModules m_eModuleType = EPokerModules(300);
    std::string m_sVideoTutorialType;
    int m_eGameType = 0;
    int m_eTableGameType = 0;
};

// A later change of a table entry.
struct SMTTableUpdateData
{
    long long m_llTableCode = 0;
    EPokerModules m_eModuleType = EPokerModules(300);
    QUrl m_backgroundImageURL;
    bool m_bHasHandSplashRewards = false;
};

// The strip of open tables: its entries in row order, which one is selected,
// and each table's strip state. Roles: "bActive", "itemURL", "itemData".
// GUI thread only; removed entries are deleted later.
class CMultiTablePanelDataModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(bool bJoinPlusOneItemActive READ GetJoinPlusOneItemActive WRITE SetJoinPlusOneItemActive NOTIFY signalJoinPlusOneItemActiveChanged)
    Q_PROPERTY(bool bJoinPlusOneSelected READ GetJoinPlusOneSelected WRITE SetJoinPlusOneSelected NOTIFY signalJoinPlusOneSelectedChanged)
    Q_PROPERTY(QVariant llJoinPlusOneCode READ GetJoinPlusOneCode WRITE SetJoinPlusOneCode NOTIFY signalJoinPlusOneCodeChanged)
    Q_PROPERTY(QVariant llJoinPlusOneTournamentCode READ GetJoinPlusOneTournamentCode WRITE SetJoinPlusOneTournamentCode NOTIFY signalJoinPlusOneTournamentCodeChanged)

    POKER_MT_PROPERTY(bool, Active, SetActive, GetActive, signalActiveChanged, false)
    POKER_MT_PROPERTY(bool, JoinPlusOneItemActive, SetJoinPlusOneItemActive, GetJoinPlusOneItemActive,
                      signalJoinPlusOneItemActiveChanged, false)
    POKER_MT_PROPERTY(bool, JoinPlusOneSelected, SetJoinPlusOneSelected, GetJoinPlusOneSelected,
                      signalJoinPlusOneSelectedChanged, false)
    POKER_MT_PROPERTY(QVariant, JoinPlusOneCode, SetJoinPlusOneCode, GetJoinPlusOneCode, signalJoinPlusOneCodeChanged, QVariant(0))
    POKER_MT_PROPERTY(QVariant, JoinPlusOneTournamentCode, SetJoinPlusOneTournamentCode, GetJoinPlusOneTournamentCode,
                      signalJoinPlusOneTournamentCodeChanged, QVariant(0))

public:
    enum ERoles
    {
        ActiveRole = Qt::UserRole + 1,
        ItemURLRole,
        ItemDataRole,
    };

    explicit CMultiTablePanelDataModel(QObject* parent = nullptr);
    ~CMultiTablePanelDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int size() const { return int(m_items.size()); }
    CBaseMultiTableItemData* At(int row) const;

    void append(CBaseMultiTableItemData* item);
    void insert(int row, CBaseMultiTableItemData* item);
    void remove(int row);
    void clear();

    void SelectTableByCode(long long code, EPokerModules type);
    void SelectJoinPlusOne();
    void UnselectMTPanel();
    bool RemoveTableByCode(long long code, EPokerModules type);
    bool RemoveCasinoGame();
    void UpdateTableData(long long oldCode, long long newCode, bool isWaitingTable, bool isHHReplayer);
    void SetTableAction(long long code, EPokerModules type, const QString& actionText, int actionTimeout);
    void AddTableCards(long long code, EPokerModules type, const QList<QVariant>& cards);
    void UpdateTableDepositButton(long long code, int buttonType, bool visible);
    void UpdateIsKalviraRegistering(long long code, bool registering);
    void UpdateTableTournamentInfo(long long tableCode, long long tournamentCode, bool isKalvira);
    void UpdateTableItalianRegulationInfo(long long code, const QString& text);
    void UpdateKalviraTableTheme(long long code, const QUrl& url);
    void UpdateShowKalviraTableTheme(bool show);
    void MTTableUpdateData(const SMTTableUpdateData& update);
    void SetJoinPlusOneData(long long code, const QVariant& tournamentCode, bool disabled);
    void SetJoinPlusOneActive(bool active) { SetJoinPlusOneItemActive(active); }
    bool IsJoinPlusOneSelected() const { return GetJoinPlusOneSelected(); }

    bool HasPlayerAction() const;
    static bool IsTableType(EPokerModules type);
    bool IsTableExist() const;
    bool IsTableSelected() const;
    bool IsTableSelectedById(long long code) const;
    bool IsCasinoGameExist() const;
    long long GetHHReplayerTableCode() const;
    bool IsPendingRemoval(long long code) const { return m_setPendingRemovals.count(code) > 0; }

signals:
    void signalSetMTPanelCurrentIndex(int iIndex);
    void signalUpdateDepositButton(int iButtonType, bool bVisible);
    void signalRequestTableFocus();
    void signalUpdateCurrentTableCode(int64_t_ llCurrentTableCode, int iTableType);
    void signalUpdateTournamentData(int64_t_ llTournamentCode, bool bHasTourLobby);
    void signalShowTableMenu(bool bShow);
    void signalUpdateItalianRegulationInfo(QString sInfoTooltipText);
    void signalCasinoGameSelected(bool bSelected);
    void signalUpdateVideoTutorialButton(QString sVideoTutorialType);
    void signalShowUnregisterMenuButton(bool bShow);
    void signalActiveChanged();
    void signalJoinPlusOneItemActiveChanged();
    void signalJoinPlusOneSelectedChanged();
    void signalJoinPlusOneCodeChanged();
    void signalJoinPlusOneTournamentCodeChanged();

private:
    void RowChanged(int row);
    void TakePending(CBaseMultiTableItemData* item);
    // The first table entry object with that code, any table type.
    int FindTableByCode(long long code) const;
    template <class TChange>
    void WithTableByCode(long long code, TChange change);
    int FindMatching(long long code, EPokerModules type) const;
    static CTableMultiTableItemData* AsTable(CBaseMultiTableItemData* item);

    QList<CBaseMultiTableItemData*> m_items;
    std::set<long long> m_setPendingRemovals;
};
