#pragma once
// The redesigned main menu's navigation containers: one container item per
// entry (with its own nested list of sub-containers) and the list model of a
// group's entries, which merges the server's navigation content into its
// rows and selects, shows, badges and unlocks the container of a module.
#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/LobbyContentRecords.h"
#include "lobby/SharedQml/QmlProperty.h"

using TModuleParams = std::map<std::string, std::string>;
using TModuleVisibility = std::map<EPokerModules, bool>;

// What a container asks of its nested list.
class CMainMenuInterfaceContainersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit CMainMenuInterfaceContainersModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    virtual bool empty() const = 0;
    virtual void ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                             const TModuleVisibility& visibility, bool loggedIn,
                                             bool subContainers) = 0;
    virtual bool SelectLobbyModule(EPokerModules module, const TModuleParams& params) = 0;
    virtual bool UpdateMenuItemVisibility(EPokerModules module, bool visible) = 0;
    virtual bool UpdateNotificationsCount(EPokerModules module, int count) = 0;
    virtual void ResetNotificationCount() = 0;
    virtual void UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected) = 0;
    virtual bool IsModuleExists(EPokerModules module, const TModuleParams& params) const = 0;
};

class CMainMenuContainersModel;

class CMainMenuContainerItem : public QObject
{
    Q_OBJECT
    POKER_RO_PROPERTY(QVariant, iContainerCode, GetContainerCode, SetContainerCode, signalContainerCodeChanged,
                      StoreChanged, QVariant(qlonglong(-1)))
    POKER_RO_PROPERTY(int, iModuleId, GetModuleId, SetModuleId, signalModuleIdChanged, StoreChanged, 0)
    POKER_RO_PROPERTY(QString, sText, GetText, SetText, signalTextChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bChecked, GetChecked, SetChecked, signalCheckedChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bVisible, GetVisible, SetVisible, signalVisibleChanged, StoreChanged, true)
    POKER_RO_PROPERTY(bool, bEnabled, GetEnabled, SetEnabled, signalEnabledChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QColor, cNormalColor, GetNormalColor, SetNormalColor, signalNormalColorChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QColor, cHoveredColor, GetHoveredColor, SetHoveredColor, signalHoveredColorChanged, StoreChanged,
                      {})
    POKER_RO_PROPERTY(QColor, cPressedColor, GetPressedColor, SetPressedColor, signalPressedColorChanged, StoreChanged,
                      {})
    POKER_RO_PROPERTY(QColor, cDisabledColor, GetDisabledColor, SetDisabledColor, signalDisabledColorChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QColor, cCheckedColor, GetCheckedColor, SetCheckedColor, signalCheckedColorChanged, StoreChanged,
                      {})
    POKER_RO_PROPERTY(QUrl, uNormalImageURL, GetNormalImageURL, SetNormalImageURL, signalNormalImageURLChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uHoverImageURL, GetHoverImageURL, SetHoverImageURL, signalHoverImageURLChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uCheckedImageURL, GetCheckedImageURL, SetCheckedImageURL, signalCheckedImageURLChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uHoveredImageURL, GetHoveredImageURL, SetHoveredImageURL, signalHoveredImageURLChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uPressedImageURL, GetPressedImageURL, SetPressedImageURL, signalPressedImageURLChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uDisabledImageURL, GetDisabledImageURL, SetDisabledImageURL,
                      signalDisabledImageURLChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uBackgroundImageURL, GetBackgroundImageURL, SetBackgroundImageURL,
                      signalBackgroundImageURLChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QUrl, uItemQmlUrl, GetItemQmlUrl, SetItemQmlUrl, signalItemQmlUrlChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bShowNotificationsCount, GetShowNotificationsCount, SetShowNotificationsCount,
                      signalShowNotificationsCountChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sNotificationsCountText, GetNotificationsCountText, SetNotificationsCountText,
                      signalNotificationsCountTextChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sAutomationData, GetAutomationData, SetAutomationData, signalAutomationDataChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(bool, bShowBackgroundImage, GetShowBackgroundImage, SetShowBackgroundImage,
                      signalShowBackgroundImageChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowSubContainers, GetShowSubContainers, SetShowSubContainers,
                      signalShowSubContainersChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bSubContainersOpened, GetSubContainersOpened, SetSubContainersOpened,
                      signalSubContainersOpenedChanged, StoreChanged, true)
    POKER_RO_PROPERTY(bool, bShowImage, GetShowImage, SetShowImage, signalShowImageChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bImageBigSize, GetImageBigSize, SetImageBigSize, signalImageBigSizeChanged, StoreChanged,
                      false)
    POKER_RO_PROPERTY(bool, bShowText, GetShowText, SetShowText, signalShowTextChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sOnClickData, GetOnClickData, SetOnClickData, signalOnClickDataChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sTrackingData, GetTrackingData, SetTrackingData, signalTrackingDataChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QString, sUrlId, GetUrlId, SetUrlId, signalUrlIdChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bExternal, GetExternal, SetExternal, signalExternalChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bBrowser, GetBrowser, SetBrowser, signalBrowserChanged, StoreChanged, false)
    Q_PROPERTY(CMainMenuInterfaceContainersModel* pSubContainers READ GetSubContainers NOTIFY signalSubContainersChanged)

public:
    CMainMenuContainerItem();
    CMainMenuContainerItem(const CMainMenuContainerItem& other);
    CMainMenuContainerItem& operator=(const CMainMenuContainerItem& other);
    ~CMainMenuContainerItem() override;

    CMainMenuInterfaceContainersModel* GetSubContainers() const;

    int GetNavigationType() const { return m_eNavigationType; }
    void SetNavigationType(int type) { m_eNavigationType = type; }
    bool GetEnabledAfterLogin() const { return m_bEnabledAfterLogin; }
    void SetEnabledAfterLogin(bool bound) { m_bEnabledAfterLogin = bound; }
    const std::set<std::string>& GetTags() const { return m_setTags; }
    void SetTags(const std::set<std::string>& tags) { m_setTags = tags; }
    int GetSubContainerType() const { return m_eSubContainerType; }
    void SetSubContainerType(int type) { m_eSubContainerType = type; }
    int GetMainGameType() const { return m_eMainGameType; }
    void SetMainGameType(int type) { m_eMainGameType = type; }
    const std::vector<int>& GetAllGameTypes() const { return m_vecAllGameTypes; }
    void SetAllGameTypes(const std::vector<int>& types) { m_vecAllGameTypes = types; }
    int GetBetType() const { return m_eBetType; }
    void SetBetType(int type) { m_eBetType = type; }
    int GetFeatureType() const { return m_eFeatureType; }
    void SetFeatureType(int type) { m_eFeatureType = type; }

    void ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                     const TModuleVisibility& visibility, bool loggedIn);
    // The deepest matching container is checked, its parents are not.
    bool SelectLobbyModule(EPokerModules module, const TModuleParams& params);
    bool IsModuleExists(EPokerModules module, const TModuleParams& params) const;
    bool UpdateMenuItemVisibility(EPokerModules module, bool visible);
    bool UpdateNotificationsCount(EPokerModules module, int count);
    void ResetNotificationCount();
    void UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected);

public slots:
    void slotShowSubContainers(bool bSubContainersOpened) { SetSubContainersOpened(bSubContainersOpened); }

signals:
    void signalSubContainersChanged();
    void signalShowSubContainers(bool bSubContainersOpened);

private:
    void CopyFields(const CMainMenuContainerItem& other);
    bool SubContainersEmpty() const;

    int m_eNavigationType = 0;
    bool m_bEnabledAfterLogin = false;
    std::set<std::string> m_setTags;
    int m_eSubContainerType = -1;
    int m_eMainGameType = 0;
    std::vector<int> m_vecAllGameTypes;
    int m_eBetType = -1;
    int m_eFeatureType = 0;
    CMainMenuContainersModel* m_pSubContainers = nullptr;
};

class CMainMenuContainersModel : public CMainMenuInterfaceContainersModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        ItemDataRole = Qt::UserRole + 1,
    };

    // Reads the enabled-before-login and show-on-service lists.
    explicit CMainMenuContainersModel(QObject* parent = nullptr);
    CMainMenuContainersModel(const CMainMenuContainersModel& other);
    // Rows and lists of other; the model keeps its identity.
    void CopyFrom(const CMainMenuContainersModel& other);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return size(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CMainMenuContainerItem& item) { insert(size(), item); }
    void insert(int row, const CMainMenuContainerItem& item);
    void remove(int row);
    void clear();
    int size() const { return int(m_rows.size()); }
    CMainMenuContainerItem* item(int row) const
    {
        return row >= 0 && row < size() ? m_rows[size_t(row)].get() : nullptr;
    }

    bool empty() const override { return m_rows.empty(); }
    void ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                     const TModuleVisibility& visibility, bool loggedIn, bool subContainers) override;
    bool SelectLobbyModule(EPokerModules module, const TModuleParams& params) override;
    int GetSelectedIndex() const;
    bool IsModuleExists(EPokerModules module, const TModuleParams& params) const override;
    bool UpdateMenuItemVisibility(EPokerModules module, bool visible) override;
    bool UpdateNotificationsCount(EPokerModules module, int count) override;
    void ResetNotificationCount() override;
    void UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected) override;

    void ParseContainerItem(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container,
                            const TModuleVisibility& visibility, bool loggedIn, bool subContainers) const;
    static void SetImageData(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container,
                             bool subContainers);
    static void SetImageDataPokerTab(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container,
                                     bool subContainers);
    static void SetItemQmlUrl(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container);
    static void SetSpecificDataPokerTab(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container,
                                        bool flag);

signals:
    void signalMainMenuButtonClicked(int iModuleId);

private:
    std::vector<std::unique_ptr<CMainMenuContainerItem>> m_rows;
    std::set<long long> m_setEnabledBeforeLogin;
    std::set<long long> m_setShowOnService;
};
