#pragma once
// A HUD pop-up's data: one player's statistics split into the name-plate,
// general, flop, turn and river lists, the hands behind them, a header, and
// a drop-down of the game types with lifetime statistics. Base of the seat
// HUD and of the player HUD dialog. GUI thread only.
#include <QObject>
#include <QString>

#include <set>
#include <vector>

#include "lobby/SharedQml/CDropdownMenuDataModel.h"
#include "notifications/TableMessages/STableRecords.h"
#include "table/SidePanels/CHudTooltipStatisticsModel.h"

class CBaseHudGuiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bShowNeededHands READ GetShowNeededHands NOTIFY signalShowNeededHandsChanged)
    Q_PROPERTY(bool bNoServerData READ GetNoServerData NOTIFY signalNoServerDataChanged)
    Q_PROPERTY(QString sHandsCount READ GetHandsCount NOTIFY signalHandsCountChanged)
    Q_PROPERTY(int iHandsNeeded READ GetHandsNeeded NOTIFY signalHandsNeededChanged)
    Q_PROPERTY(QString sHandsNeededText READ GetHandsNeededText NOTIFY signalHandsNeededTextChanged)
    Q_PROPERTY(QString sHeaderText READ GetHeaderText NOTIFY signalHeaderTextChanged)
    Q_PROPERTY(QString sGameTypesButtonValue READ GetGameTypesButtonValue NOTIFY signalGameTypesButtonValueChanged)
    Q_PROPERTY(CDropdownMenuDataModel* pGameTypesModel READ GetGameTypesModel NOTIFY signalGameTypesModelChanged)
    Q_PROPERTY(CHudTooltipStatisticsModel* pHudNamePlateStatisticsModel READ GetHudNamePlateStatisticsModel NOTIFY signalHudNamePlateStatisticsModelChanged)
    Q_PROPERTY(CHudTooltipStatisticsModel* pHudMainStatisticsModel READ GetHudMainStatisticsModel NOTIFY signalHudMainStatisticsModelChanged)
    Q_PROPERTY(CHudTooltipStatisticsModel* pHudFlopStatisticsModel READ GetHudFlopStatisticsModel NOTIFY signalHudFlopStatisticsModelChanged)
    Q_PROPERTY(CHudTooltipStatisticsModel* pHudTurnStatisticsModel READ GetHudTurnStatisticsModel NOTIFY signalHudTurnStatisticsModelChanged)
    Q_PROPERTY(CHudTooltipStatisticsModel* pHudRiverStatisticsModel READ GetHudRiverStatisticsModel NOTIFY signalHudRiverStatisticsModelChanged)

public:
    explicit CBaseHudGuiData(QObject* parent = nullptr);
    ~CBaseHudGuiData() override = default;

    // Five hidden rows: hold'em cash, Omaha cash, tournament, the two lottery kinds.
    void InitializeGameTypeMenu();
    void SetTableHudGameType(int eHudLifeStatGameType) { m_eTableHudGameType = eHudLifeStatGameType; }
    int GetTableHudGameType() const { return m_eTableHudGameType; }
    void SelectGameType(int eHudLifeStatGameType);
    virtual void SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records, bool updatePopup);
    void UpdateGameTypeMenuItemVisibility(int eHudLifeStatGameType);
    // The lifetime statistics of the checked game type, when stored.
    void UpdatePopupStatisticsData();
    void SetPopupStatisticsData(const STableHudGuiData& data);
    void SetServiceEnableKalvira(bool enabled);

    CDropdownMenuDataModel* GetGameTypesModel() { return &m_GameTypesModel; }
    CHudTooltipStatisticsModel* GetHudNamePlateStatisticsModel() { return &m_HudNamePlateStatisticsModel; }
    CHudTooltipStatisticsModel* GetHudMainStatisticsModel() { return &m_HudMainStatisticsModel; }
    CHudTooltipStatisticsModel* GetHudFlopStatisticsModel() { return &m_HudFlopStatisticsModel; }
    CHudTooltipStatisticsModel* GetHudTurnStatisticsModel() { return &m_HudTurnStatisticsModel; }
    CHudTooltipStatisticsModel* GetHudRiverStatisticsModel() { return &m_HudRiverStatisticsModel; }
    bool GetShowNeededHands() const { return m_bShowNeededHands; }
    void SetShowNeededHands(bool v);
    bool GetNoServerData() const { return m_bNoServerData; }
    void SetNoServerData(bool v);
    QString GetHandsCount() const { return m_sHandsCount; }
    void SetHandsCount(const QString& v);
    int GetHandsNeeded() const { return m_iHandsNeeded; }
    void SetHandsNeeded(int v);
    QString GetHandsNeededText() const { return m_sHandsNeededText; }
    void SetHandsNeededText(const QString& v);
    QString GetHeaderText() const { return m_sHeaderText; }
    void SetHeaderText(const QString& v);
    QString GetGameTypesButtonValue() const { return m_sGameTypesButtonValue; }
    void SetGameTypesButtonValue(const QString& v);

signals:
    void signalShowNeededHandsChanged();
    void signalNoServerDataChanged();
    void signalHandsCountChanged();
    void signalHandsNeededChanged();
    void signalHandsNeededTextChanged();
    void signalHeaderTextChanged();
    void signalGameTypesModelChanged();
    void signalGameTypesButtonValueChanged();
    void signalHudNamePlateStatisticsModelChanged();
    void signalHudMainStatisticsModelChanged();
    void signalHudFlopStatisticsModelChanged();
    void signalHudTurnStatisticsModelChanged();
    void signalHudRiverStatisticsModelChanged();
    // From QML.
    void signalGameTypeClicked(int iGameType);

private slots:
    void slotGameTypeClicked(int iGameType);

private:
    bool m_bShowNeededHands = false;
    bool m_bNoServerData = false;
    QString m_sHandsCount;
    int m_iHandsNeeded = 0;
    QString m_sHandsNeededText;
    QString m_sHeaderText;
    CDropdownMenuDataModel m_GameTypesModel;
    QString m_sGameTypesButtonValue;
    int m_eTableHudGameType = 0;
    CHudTooltipStatisticsModel m_HudNamePlateStatisticsModel;
    CHudTooltipStatisticsModel m_HudMainStatisticsModel;
    CHudTooltipStatisticsModel m_HudFlopStatisticsModel;
    CHudTooltipStatisticsModel m_HudTurnStatisticsModel;
    CHudTooltipStatisticsModel m_HudRiverStatisticsModel;
    std::vector<STableHudLifetimeGuiData> m_LifetimeRecords;
    std::set<int> m_GameTypesShown;
    bool m_bKalviraService = false;
};
