#pragma once
// The badges pop-up of a table: a grid of the player's badges, the panel of
// the selected one (description, progress) and the buttons that show it on
// this kind of table or on all tables, or share it. GUI thread only.
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QUrl>

#include <set>
#include <string>
#include <vector>

#include "PokerCommon/Records/SAvailableBadgeData.h"

// One cell of the grid.
class CBadgePopupItem
{
public:
    void SetBadgeKey(const QString& v) { m_sBadgeKey = v; }
    QString GetBadgeKey() const { return m_sBadgeKey; }
    void SetName(const QString& v) { m_sName = v; }
    QString GetName() const { return m_sName; }
    void SetDescription(const QString& v) { m_sDescription = v; }
    QString GetDescription() const { return m_sDescription; }
    void SetImageUrl(const QUrl& v) { m_uImageUrl = v; }
    QUrl GetImageUrl() const { return m_uImageUrl; }
    void SetEnable(bool v) { m_bEnable = v; }
    bool GetEnable() const { return m_bEnable; }
    void SetSelected(bool v) { m_bSelected = v; }
    bool GetSelected() const { return m_bSelected; }
    void SetNoBadge(bool v) { m_bNoBadge = v; }
    bool GetNoBadge() const { return m_bNoBadge; }
    void SetCheckedOnTable(bool v) { m_bCheckedOnTable = v; }
    bool GetCheckedOnTable() const { return m_bCheckedOnTable; }
    void SetLoadProgress(bool v) { m_bLoadProgress = v; }
    bool GetLoadProgress() const { return m_bLoadProgress; }
    void SetProgressPercent(double v) { m_dProgressPercent = v; }
    double GetProgressPercent() const { return m_dProgressPercent; }
    void SetRawBadgeData(const SAvailableBadgeData& v) { m_Raw = v; }
    const SAvailableBadgeData& GetRawBadgeData() const { return m_Raw; }

private:
    QString m_sBadgeKey;
    QString m_sName;
    QString m_sDescription;
    QUrl m_uImageUrl;
    bool m_bEnable = false;
    bool m_bSelected = false;
    bool m_bNoBadge = false;
    bool m_bCheckedOnTable = false;
    bool m_bLoadProgress = false;
    double m_dProgressPercent = 0;
    SAvailableBadgeData m_Raw;
};

class CBadgesPopupModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        NameRole = Qt::UserRole + 1,
        DescriptionRole,
        ImageUrlRole,
        EnabledRole,
        BadgeKeyRole,
        SelectedRole,
        NoBadgeRole,
        CheckedOnTableRole,
        LoadProgressRole,
        ProgressPercentRole,
    };

    explicit CBadgesPopupModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CBadgePopupItem& item);
    void insert(int pos, const CBadgePopupItem& item);
    void remove(int index);
    void clear();
    int size() const { return static_cast<int>(m_Items.size()); }
    void UpdateItemAtIndex(int index);
    const CBadgePopupItem& at(int index) const { return m_Items.at(static_cast<size_t>(index)); }

    // Brings the rows in line with the list row by row, without a reset.
    void ProcessAvailableBadges(const std::vector<SAvailableBadgeData>& badges, int eBadgeTableType);
    void ParseBadgeData(CBadgePopupItem& item, const SAvailableBadgeData& badge, int eBadgeTableType) const;
    void UpdateBadgeUrl(CBadgePopupItem& item) const;
    void SetRegisteredBadges(const std::set<std::string>& badges);
    // Marks the selection and returns its (last) row, 0 when none.
    int SelectBadgeKey(const QString& key, bool bNoBadge);
    void GetRawBadgeData(const QString& key, SAvailableBadgeData& out) const;
    bool GetSelectedBadgeKey(QString& out) const;

private:
    std::vector<CBadgePopupItem> m_Items;
    std::set<std::string> m_RegisteredBadges;
};

class CBadgesPopupData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CBadgesPopupModel* pBadgesPopupModel READ GetBadgesPopupModel NOTIFY signalBadgesPopupModelChanged)
    Q_PROPERTY(bool bEnablePopup READ GetEnablePopup NOTIFY signalEnablePopupChanged)
    Q_PROPERTY(bool bLoadInfoButtons READ GetLoadInfoButtons NOTIFY signalLoadInfoButtonsChanged)
    Q_PROPERTY(bool bSocialMediaShareActive READ GetSocialMediaShareActive NOTIFY signalSocialMediaShareActiveChanged)
    Q_PROPERTY(bool bEnableLeftButton READ GetEnableLeftButton NOTIFY signalEnableLeftButtonChanged)
    Q_PROPERTY(bool bEnableRightButton READ GetEnableRightButton NOTIFY signalEnableRightButtonChanged)
    Q_PROPERTY(bool bLoadProgress READ GetLoadProgress NOTIFY signalLoadProgressChanged)
    Q_PROPERTY(QString sInfoPanelDescription READ GetInfoPanelDescription NOTIFY signalInfoPanelDescriptionChanged)
    Q_PROPERTY(QString sLeftButtonText READ GetLeftButtonText NOTIFY signalLeftButtonTextChanged)
    Q_PROPERTY(QString sRightButtonText READ GetRightButtonText NOTIFY signalRightButtonTextChanged)
    Q_PROPERTY(QString sProgressText READ GetProgressText NOTIFY signalProgressTextChanged)
    Q_PROPERTY(double dProgressPercent READ GetProgressPercent NOTIFY signalProgressPercentChanged)
    Q_PROPERTY(int iCurrentBadgeIndex READ GetCurrentBadgeIndex NOTIFY signalCurrentBadgeIndexChanged)

public:
    explicit CBadgesPopupData(QObject* parent = nullptr);

    CBadgesPopupModel* GetBadgesPopupModel() { return &m_Model; }
    void ProcessAvailableBadges(const std::vector<SAvailableBadgeData>& badges);
    void SetRegisteredBadges(const std::set<std::string>& badges) { m_Model.SetRegisteredBadges(badges); }
    // Both take effect at the next panel update.
    void SetBadgeTableType(int eBadgeTableType) { m_eBadgeTableType = eBadgeTableType; }
    void SetEnableBadgeSocialSharing(bool v) { m_bSocialSharing = v; }
    void UpdateInfoPanel();

    bool GetEnablePopup() const { return m_bEnablePopup; }
    void SetEnablePopup(bool v);
    bool GetLoadInfoButtons() const { return m_bLoadInfoButtons; }
    void SetLoadInfoButtons(bool v);
    bool GetSocialMediaShareActive() const { return m_bSocialMediaShareActive; }
    void SetSocialMediaShareActive(bool v);
    bool GetEnableLeftButton() const { return m_bEnableLeftButton; }
    void SetEnableLeftButton(bool v);
    bool GetEnableRightButton() const { return m_bEnableRightButton; }
    void SetEnableRightButton(bool v);
    bool GetLoadProgress() const { return m_bLoadProgress; }
    void SetLoadProgress(bool v);
    QString GetInfoPanelDescription() const { return m_sInfoPanelDescription; }
    void SetInfoPanelDescription(const QString& v);
    QString GetLeftButtonText() const { return m_sLeftButtonText; }
    void SetLeftButtonText(const QString& v);
    QString GetRightButtonText() const { return m_sRightButtonText; }
    void SetRightButtonText(const QString& v);
    QString GetProgressText() const { return m_sProgressText; }
    void SetProgressText(const QString& v);
    double GetProgressPercent() const { return m_dProgressPercent; }
    void SetProgressPercent(double v);
    int GetCurrentBadgeIndex() const { return m_iCurrentBadgeIndex; }
    void SetCurrentBadgeIndex(int v);

signals:
    void signalBadgesPopupModelChanged();
    void signalEnablePopupChanged();
    void signalLoadInfoButtonsChanged();
    void signalSocialMediaShareActiveChanged();
    void signalEnableLeftButtonChanged();
    void signalEnableRightButtonChanged();
    void signalLoadProgressChanged();
    void signalInfoPanelDescriptionChanged();
    void signalLeftButtonTextChanged();
    void signalRightButtonTextChanged();
    void signalProgressTextChanged();
    void signalProgressPercentChanged();
    void signalCurrentBadgeIndexChanged();
    // From QML.
    void signalBadgeClicked(QString sBadgeKey, bool bNoBadge);
    void signalLeftButtonClicked();
    void signalRightButtonClicked();
    void signalSocialMediaShareClicked();
    // To the avatars area.
    void signalApplyBadge(QString sBadgeKey, int iBadgeTableType);
    void signalSocialMediaBadgeShareClicked(QString sRequestImageDataJSON);

private slots:
    void slotBadgeClicked(QString sBadgeKey, bool bNoBadge);
    void slotLeftButtonClicked();
    void slotRightButtonClicked();
    void slotSocialMediaShareClicked();

private:
    CBadgesPopupModel m_Model;
    bool m_bEnablePopup = false;
    bool m_bLoadInfoButtons = false;
    bool m_bSocialMediaShareActive = false;
    bool m_bEnableLeftButton = false;
    bool m_bEnableRightButton = false;
    bool m_bLoadProgress = false;
    QString m_sInfoPanelDescription = QStringLiteral("poker_please_select_badge_txt");
    QString m_sLeftButtonText;
    QString m_sRightButtonText = QStringLiteral("games_tab_quick_filters_title_all_txt");
    QString m_sProgressText;
    double m_dProgressPercent = 0;
    int m_iCurrentBadgeIndex = 0;
    int m_eBadgeTableType = 0;
    bool m_bSocialSharing = false;
    SAvailableBadgeData m_Selected;
};
