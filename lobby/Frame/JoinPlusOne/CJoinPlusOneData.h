#pragma once
// The join-plus-one view: further games offered as tiles, whether the player
// already sits at a table, and the balances shown beside the tiles. The
// tiles' clicks leave through this object's signals.
#include <QObject>
#include <QString>

#include <vector>

#include "lobby/HomeWidgets/CFeaturesWidgetDataModel.h"
#include "lobby/SharedQml/QmlProperty.h"

class CJoinPlusOneData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CFeaturesWidgetDataModel* pFeaturesModel READ GetFeaturesModel NOTIFY signalFeaturesModelChanged)
    POKER_RO_PROPERTY(bool, bCurrentTableExist, GetCurrentTableExist, SetCurrentTableExist,
                      signalCurrentTableExistChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bPlayerRealBalanceActive, GetPlayerRealBalanceActive, SetPlayerRealBalanceActive,
                      signalPlayerRealBalanceActiveChanged, StoreChanged, false)
    Q_PROPERTY(QString sPlayerRealBalance READ GetPlayerRealBalance NOTIFY signalPlayerRealBalanceChanged)
    POKER_RO_PROPERTY(bool, bTournamentMoneyEnabled, GetTournamentMoneyEnabled, SetTournamentMoneyEnabled,
                      signalTournamentMoneyEnabledChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sTournamentMoneyBalanceValue, GetTournamentMoneyBalanceValue,
                      SetTournamentMoneyBalanceValue, signalTournamentMoneyBalanceValueChanged, StoreChanged, {})

public:
    explicit CJoinPlusOneData(QObject* parent = nullptr);

    CFeaturesWidgetDataModel* GetFeaturesModel() { return &m_Features; }
    const QString& GetPlayerRealBalance() const { return m_sPlayerRealBalance; }
    // Shown only when not empty and "show.compliance.player.balance" is true.
    void SetPlayerRealBalance(const QString& balance);

    void ParseData(const std::vector<SWidgetContainerData>& containers);
    void UpdateZEMRAJackpotAmount(const QString& amount);
    void SetKalviraTextColorData(const QString& key, const SKalviraTextColorData& colors)
    {
        m_Features.SetKalviraTextColorData(key, colors);
    }
    void ClearItems();
    void SetSignalConnectObj(QObject* target) { m_Features.SetSignalConnectObj(target); }

signals:
    void signalFeaturesModelChanged();
    void signalPlayerRealBalanceChanged();
    void signalRGStaticCashGameClicked(int iSubContainerType, QVariant llGameCode, QString sOnClickData,
                                       QString sTrackingData);
    void signalRegisterKalvira(QVariant iGameCode, QString sTrackingData);
    void signalHomeButtonClicked();
    void signalCashierButtonClicked();

private:
    CFeaturesWidgetDataModel m_Features{nullptr};
    QString m_sPlayerRealBalance;
    QString m_sJackpotAmount;
};
