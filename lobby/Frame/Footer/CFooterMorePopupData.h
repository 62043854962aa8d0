#pragma once
// The footer's "more" pop-up: entries built from a configuration node (or
// handed over ready, with module visibility flags), each an action with its
// module id, component and visibility; some actions are held back and added
// when their feature turns up.
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <string>
#include <vector>

#include "PokerCommon/Config/SPokerConfigItem.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "lobby/SharedQml/QmlProperty.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CFooterMorePopupItem
{
public:
    EPokerModules GetModuleId() const { return m_eModuleId; }
    void SetModuleId(EPokerModules id) { m_eModuleId = id; }
    const QUrl& GetIconNormal() const { return m_IconNormal; }
    void SetIconNormal(const QUrl& url) { m_IconNormal = url; }
    const QUrl& GetIconClicked() const { return m_IconClicked; }
    void SetIconClicked(const QUrl& url) { m_IconClicked = url; }
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    const QString& GetVqsKey() const { return m_sVqsKey; }
    void SetVqsKey(const QString& key) { m_sVqsKey = key; }
    const QString& GetHTCMD() const { return m_sHTCMD; }
    void SetHTCMD(const QString& htcmd) { m_sHTCMD = htcmd; }
    const QString& GetAppScheme() const { return m_sAppScheme; }
    void SetAppScheme(const QString& scheme) { m_sAppScheme = scheme; }
    const QString& GetIconBaseUrl() const { return m_sIconBaseUrl; }
    void SetIconBaseUrl(const QString& name) { m_sIconBaseUrl = name; }
    const QString& GetIconSecondaryUrl() const { return m_sIconSecondaryUrl; }
    void SetIconSecondaryUrl(const QString& name) { m_sIconSecondaryUrl = name; }
    const QString& GetAction() const { return m_sAction; }
    void SetAction(const QString& action) { m_sAction = action; }
    const QString& GetSecodaryText() const { return m_sSecondaryText; }
    void SetSecodaryText(const QString& text) { m_sSecondaryText = text; }
    bool GetIconConfigured() const { return m_bIconConfigured; }
    void SetIconConfigured(bool configured) { m_bIconConfigured = configured; }
    bool GetNewLabel() const { return m_bNewLabel; }
    void SetNewLabel(bool label) { m_bNewLabel = label; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool GetHasSecodaryText() const { return m_bHasSecondaryText; }
    void SetHasSecodaryText(bool has) { m_bHasSecondaryText = has; }
    const QUrl& GetButtonSource() const { return m_ButtonSource; }
    void SetButtonSource(const QUrl& url) { m_ButtonSource = url; }
    bool GetOpenUrlInternal() const { return m_bOpenUrlInternal; }
    void SetOpenUrlInternal(bool internal) { m_bOpenUrlInternal = internal; }
    bool GetNotificationIconActive() const { return m_bNotificationIconActive; }
    void SetNotificationIconActive(bool active) { m_bNotificationIconActive = active; }

    // The images of the secondary icon name when true, of the base name when false.
    void SetHasSecondaryIcon(bool secondary);

    // Every field counts, the text included: a renamed entry must redraw.
    bool operator==(const CFooterMorePopupItem& other) const = default;

private:
    EPokerModules m_eModuleId = EPM_UNKNOWN;
    QUrl m_IconNormal;
    QUrl m_IconClicked;
    QString m_sText;
    QString m_sVqsKey;
    QString m_sHTCMD;
    QString m_sAppScheme;
    QString m_sIconBaseUrl;
    QString m_sIconSecondaryUrl;
    QString m_sAction;
    QString m_sSecondaryText;
    bool m_bIconConfigured = false;
    bool m_bNewLabel = false;
    bool m_bVisible = true;
    bool m_bHasSecondaryText = false;
    QUrl m_ButtonSource;
    bool m_bOpenUrlInternal = false;
    bool m_bNotificationIconActive = false;
};

class CFooterMorePopupItemsModel : public TPokerListModel<CFooterMorePopupItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        TextRole = Qt::UserRole + 1,
        IconNormalRole,
        IconClickedRole,
        IconConfiguredRole,
        ModuleIdRole,
        VisibleRole,
        NewLabelRole,
        VqsKeyRole,
        AppSchemeRole,
        ActionRole,
        SecondaryTextRole,
        HasSecondaryTextRole,
        ButtonSourceRole,
        OpenUrlInternalRole,
        NotificationIconActiveRole,
        HTCMDRole,
    };

    explicit CFooterMorePopupItemsModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    Q_INVOKABLE int rowCount(const QModelIndex& parent = QModelIndex()) const override { return size(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Insert(int index, const CFooterMorePopupItem& entry) { insert(index, entry); }
    // Ignored outside the list.
    void Remove(int index) { remove(index); }
    void Clear();
    void RemoveItemsPastIndex(int n);
    void ReconfigureMenuItem(const CFooterMorePopupItem& entry, int index);
    int GetItemIndex(EPokerModules id) const;
    int Size() const { return size(); }
    bool Empty() const { return size() == 0; }

    void UpdateUseSubIcon(EPokerModules id, bool secondary);
    void SetMenuItemEnabled(EPokerModules id, bool visible);
    void UpdateSecondaryText(EPokerModules id, int value);
    void UpdateNotificationIconActive(EPokerModules id, bool active);
};

struct SLobbyModulesVisibilityData
{
    bool m_bFlag0 = false;
    bool m_bLeaderboardsVisible = false;
    bool m_bTimeLimitsVisible = false;
    bool m_bPanicVisible = false;
    bool m_bPointsCashoutVisible = false;
    bool m_bCasinoVisible = false;
    bool m_bRGVisible = false;
    bool m_bRGAltVisible = false;
    bool m_bPortalPageVisible = false;
    bool m_bChatPageVisible = false;
    bool m_bVideoTutorialsVisible = false;
    bool m_bPokerSchoolVisible = false;
};

class CFooterMorePopupData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CFooterMorePopupItemsModel* itemsModel READ GetItemsModel NOTIFY signalItemsModelChanged)
    POKER_RO_PROPERTY(QString, sTimeString, GetTimeString, SetTimeString, signalTimeStringChanged, StoreAlways, {})
    POKER_RO_PROPERTY(QString, sTimeZone, GetTimeZone, SetTimeZone, signalTimeZoneChanged, StoreAlways, {})
    POKER_RW_PROPERTY(bool, bPanicButtonActive, GetPanicButtonActive, SetPanicButtonActive,
                      signalPanicButtonActiveChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bRegulationTextActive, GetRegulationTextActive, SetRegulationTextActive,
                      signalRegulationTextActiveChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowPopupRedesign, GetShowPopupRedesign, SetShowPopupRedesign,
                      signalShowPopupRedesignChanged, StoreChanged, false)
    Q_PROPERTY(bool bEndSessionButtonActive READ GetEndSessionButtonActive NOTIFY signalEndSessionButtonActiveChanged)

public:
    explicit CFooterMorePopupData(QObject* parent = nullptr);

    CFooterMorePopupItemsModel* GetItemsModel() { return &m_Model; }
    bool GetEndSessionButtonActive() const { return m_bEndSessionButtonActive; }

    void SetMenuItemsConfigID(const std::string& id) { m_sConfigID = id; }
    // Builds the entries from the configuration node; a second call rebuilds
    // rather than appending copies.
    void InitDataModel();
    void AddLateButtonEntry(const std::string& action);
    void RemoveButtonEntry(const std::string& action);
    void ReconfigureMenuItems(const std::vector<CFooterMorePopupItem>& items, const SLobbyModulesVisibilityData& flags);

    void UpdateNotificationIconActive(EPokerModules id, bool active) { m_Model.UpdateNotificationIconActive(id, active); }
    void UpdateUseSubIcon(EPokerModules id, bool secondary) { m_Model.UpdateUseSubIcon(id, secondary); }
    void SetMenuItemEnabled(EPokerModules id, bool visible) { m_Model.SetMenuItemEnabled(id, visible); }
    void UpdateSecondaryText(EPokerModules id, int value) { m_Model.UpdateSecondaryText(id, value); }

    static EPokerModules GetIdByAction(const QString& action);
    static bool SkipButton(const std::string& action);
    static QUrl GetButtonSource(EPokerModules id);
    bool GetModuleVisibility(EPokerModules id) const;
    static void CreateMenuItem(const SPokerConfigItem& child, CFooterMorePopupItem& entry);
    // From the configuration child, or (fromJson) from the JSON object's strings.
    static void ParseMenuItem(const SPokerConfigItem& child, const QJsonObject& json, bool fromJson,
                              CFooterMorePopupItem& entry);

signals:
    void signalItemsModelChanged();
    void signalEndSessionButtonActiveChanged();

    void signalFooterMorePopupItemClicked(int iModuleId);
    void signalOpenUrlInternal(int iModuleId, QString sFirst, QString sSecond);
    void signalPopupItemClicked(int iModuleId, QString s1, QString s2, QString s3, QString s4, QString s5, bool b);
    void signalPanicButtonClicked();
    void signalLinkClicked(QString sLink);
    void signalCloseMoreMenuPopup();
    void signalClosePopupRedesign();
    void signalPanicButtonRedesignClicked();
    void signalRedesignRegulationLinkClicked(QString sLink);
    void signalEndSessionButtonClicked();

private:
    struct SHeldBack
    {
        std::string m_sChildName;
        int m_iPosition = 0;
    };

    CFooterMorePopupItemsModel m_Model{nullptr};
    bool m_bEndSessionButtonActive = false;
    std::string m_sConfigID;
    std::map<std::string, SHeldBack> m_mapHeldBack;
    std::vector<CFooterMorePopupItem> m_vecConfigured;
    bool m_bReconfigured = false;
    SLobbyModulesVisibilityData m_Visibility;
};
