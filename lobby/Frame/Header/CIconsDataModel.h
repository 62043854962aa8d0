#pragma once
// The header's row of feature icons, one icon object per row in display
// order. The model owns its icons and releases them with deleteLater, so a
// delegate still bound to an icon never sees it vanish mid-event.
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>

#include <vector>

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/SMissionPromoDataId.h"

class CBaseIconData;

class CIconsDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        ActiveRole = Qt::UserRole + 1,
        ItemURLRole,
        ItemIDRole,
        ItemDataRole,
        ShowNotificationsCountRole,
        NotificationsCountRole,
    };

    explicit CIconsDataModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~CIconsDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(CBaseIconData* icon);
    void remove(int row);
    void clear();
    int size() const { return int(m_Icons.size()); }
    int GetIconIndex(EPokerModules module) const;
    CBaseIconData* GetIcon(int row) const { return row >= 0 && row < size() ? m_Icons[row] : nullptr; }

    void SetStoreAlertedState(bool alerted);
    void SetMissionsData(bool alerted, const SMissionPromoDataId& id);
    void GetMissionsPromoDataId(SMissionPromoDataId& out) const;
    void SetRandomRewardData(bool active, const QString& text, const QVariantList& params);
    void SetVipData(bool elite, double progress, const QString& itemText, const QString& percentText,
                    bool hasActiveVip, const QString& tooltipTextId, const QVariantList& tooltipParams);
    void SetBonusData(bool hasActiveBonus, double progress, const QString& percentText,
                      const QVariantList& itemTextParams, const QVariantList& tooltipParams);
    void SetPopupLoyaltyCoinsEnable(bool enable);
    void SetLoyaltyData(long long points, const QString& levelText, const QString& rewardText, int progress);
    void SetLoyaltyCurrentLevelIndex(int index);
    void UpdateLoyaltySettings(bool show);
    void SetCasinoData(bool freeSpinsActive);
    void SetCasinoIconActive(bool active);
    void SetCasinoGameActive(bool active);
    void UpdateNotificationsCount(int moduleType, int count);
    void ResetNotificationCount();

public slots:
    void slotLoyaltyActiveChanged();

private:
    // The first icon with the id, when it is of class T.
    template <typename T>
    T* Find(EPokerModules module, int* row = nullptr) const;
    void EmitRowChanged(int row);
    static void Release(CBaseIconData* icon);

    QList<CBaseIconData*> m_Icons;
};

// The "show_disabled_state" flag of a feature under
// "dl.pokerclient.modules.settings": the icon stays active without an offer.
bool GetHeaderIconShowDisabledState(const char* feature);
