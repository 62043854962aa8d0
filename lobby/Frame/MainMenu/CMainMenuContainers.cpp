#include "lobby/Frame/MainMenu/CMainMenuContainers.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/NotificationsCount.h"
#include "PokerCommon/Helpers/WidgetOnClickJson.h"
#include "PokerCommon/Logging/Log.h"

namespace {

constexpr int kParentContainer = 21;
constexpr int kPokerGames = 20;
constexpr int kCustomBrowserPage = 25;
constexpr int kPscCashRoom = 1;

struct SLook
{
    int type;
    const char* caption; // null: no caption of its own
    const char* automation;
    const char* icon;
};

const SLook kTypeLooks[] = {
    {1, "settings_txt", "Settings", "settings-icon"},
    {2, "my_poker_buttons_store_txt", "Store", "store-icon"},
    {3, "random_rewards_txt", "RandomRewards", "random-reward-icon"},
    {4, "my_poker_buttons_history_txt", "History", "history-icon"},
    {5, "points_cashout_points_exchange_txt", "PointsCashout", "icon-points-exchange"},
    {6, "menu_item_leaderboards_txt", "Leaderboards", "leaderboards-icon"},
    {7, "vip_title_txt", "VIP", "vip-icon"},
    {8, "txt_missions_title", "Missions", "mission-icon"},
    {9, "menu_loyalty_txt", "LOYALTY", "loyalty-icon"},
    {10, "my_poker_buttons_inbox_txt", "Inbox", "inbox-icon"},
    {11, "ebs_bonus_text_txt", "Bonus", "bonus-icon"},
    {12, "table_tickets_txt", "Tickets", "tickets-icon"},
    {13, "my_poker_favorites_removed_dlg_title_txt", "My Favorites", "favorites-icon"},
    {14, "games_tab_my_tourney_filter_txt", "My Tourneys", "tournaments-icon"},
    {15, "video_tutorials_title_txt", "VideoTutorials", "video-tutorials-icon"},
    {16, "my_poker_buttons_bingo_txt", "PokerBingo", "bingo-icon"},
    {17, "btn_cashier_txt", "Cashier", "cashier-icon"},
    {18, "menu_item_my_poker_txt", "MyAccount", "my-account-icon"},
    {19, "menu_item_casino_games_txt", "Casino", "casino-games-icon"},
    {21, nullptr, "ParentContainer", "parent-type-icon"},
    {22, "menu_item_home_txt", "Home", "home-icon"},
    {23, "poker_school_title_txt", "PokerSchool", "icon-poker-school"},
    {24, "my_poker_buttons_myaccount_txt", "MyProfile", "my-profile-icon"},
    {25, nullptr, "Custom_browser_page", "portal-page-icon"},
    {1000, "time_limit_title_txt", "TimeLimits", "icon-time-limits"},
    {1001, "menu_item_promotions_txt", "Promotions", "promotion-icon"},
    {1002, "btn_help_txt", "Help", "help-icon"},
    {1003, "contact_us_txt", "Contact_us", "contact-us-icon"},
    {1004, "support_txt", "Support_chat", "chat-support-icon"},
    {1005, "sweden_regulation_footer_txt", "Take_a_break", "take-a-break-icon"},
    {1006, "panic_btn_txt", "panic_button", "panic-button-icon"},
    {1007, "rg_title_txt", "Responsible_gaming", "responsible-gambling-icon"},
    {1008, "settings_main_chat_tab_txt", "Chat", "chat-support-icon"},
    {1009, "poker_company_title_txt", "Company_info", "company-info-icon"},
    {1010, "end_gambling_session_txt", "End_session", "end-session-icon"},
    {1011, nullptr, "Block_player", "block-player-icon"},
    {1012, "session_summary_txt", "Portal_page", "portal-page-icon"},
};

const SLook kPokerLooks[] = {
    {1, "cash_games_tab_txt", "Cash Games", "cash-icon"},
    {2, "sit_and_gos_txt", "SnG Games", "sit-and-go-icon"},
    {3, "games_tables_widget_speed_tile_title_txt", "Speed Games", "cash-icon"},
    {4, "settings_main_tournaments_tab_txt", "Tournaments Games", "tournaments-icon"},
    {6, "games_tab_menu_kalvira_tab_txt", "Kalvira Games", "kalvira-icon"},
};
const SLook kPokerDefaultLook = {0, "menu_item_games_txt", "Poker", "cash-icon"};

void ApplyLook(CMainMenuContainerItem& item, const SLook& look)
{
    if (look.caption)
        item.SetText(QString::fromLatin1(look.caption));
    item.SetAutomationData(QString::fromLatin1(look.automation));
    const QString base = QStringLiteral("qrc:/Redesign/Navigation/") + QLatin1String(look.icon);
    item.SetNormalImageURL(QUrl(base));
    item.SetDisabledImageURL(QUrl(base + QStringLiteral("-disabled")));
    item.SetCheckedImageURL(QUrl(base + QStringLiteral("-selected")));
    item.SetHoverImageURL(QUrl(base + QStringLiteral("-hover")));
}

QColor ConfigColor(const char* key)
{
    return QColor::fromString(QString::fromStdString(HelpersConfig()->GetValue(key)));
}

QUrl Url(const std::string& text)
{
    return QUrl(QString::fromStdString(text), QUrl::TolerantMode);
}

std::set<long long> ReadEnumList(const char* node)
{
    std::set<long long> values;
    for (const auto& [name, child] : (*HelpersConfig())[node].m_mapChildren)
        values.insert(child.GetEnumAttribute("enum_id"));
    return values;
}

void LogMerge(const char* what, int index, long long code)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [MAIN_MENU_CONTAINER_ITEM] %s index [%d] | code [%lld]\n",
        "ProcessNavigationContainers", what, index, code);
}

} // namespace

CMainMenuContainerItem::CMainMenuContainerItem() : m_pSubContainers(new CMainMenuContainersModel())
{
    connect(this, &CMainMenuContainerItem::signalShowSubContainers, this, &CMainMenuContainerItem::slotShowSubContainers);
}

CMainMenuContainerItem::CMainMenuContainerItem(const CMainMenuContainerItem& other)
    : QObject(), m_pSubContainers(new CMainMenuContainersModel(*other.m_pSubContainers))
{
    CopyFields(other);
    connect(this, &CMainMenuContainerItem::signalShowSubContainers, this, &CMainMenuContainerItem::slotShowSubContainers);
}

CMainMenuContainerItem& CMainMenuContainerItem::operator=(const CMainMenuContainerItem& other)
{
    if (this != &other) {
        CopyFields(other);
        m_pSubContainers->CopyFrom(*other.m_pSubContainers);
    }
    return *this;
}

CMainMenuContainerItem::~CMainMenuContainerItem()
{
    // A delegate may still read the nested list during this event.
    m_pSubContainers->deleteLater();
}

void CMainMenuContainerItem::CopyFields(const CMainMenuContainerItem& other)
{
    m_iContainerCode = other.m_iContainerCode;
    m_iModuleId = other.m_iModuleId;
    m_sText = other.m_sText;
    m_bChecked = other.m_bChecked;
    m_bVisible = other.m_bVisible;
    m_bEnabled = other.m_bEnabled;
    m_cNormalColor = other.m_cNormalColor;
    m_cHoveredColor = other.m_cHoveredColor;
    m_cPressedColor = other.m_cPressedColor;
    m_cDisabledColor = other.m_cDisabledColor;
    m_cCheckedColor = other.m_cCheckedColor;
    m_uNormalImageURL = other.m_uNormalImageURL;
    m_uHoverImageURL = other.m_uHoverImageURL;
    m_uCheckedImageURL = other.m_uCheckedImageURL;
    m_uHoveredImageURL = other.m_uHoveredImageURL;
    m_uPressedImageURL = other.m_uPressedImageURL;
    m_uDisabledImageURL = other.m_uDisabledImageURL;
    m_uBackgroundImageURL = other.m_uBackgroundImageURL;
    m_uItemQmlUrl = other.m_uItemQmlUrl;
    m_bShowNotificationsCount = other.m_bShowNotificationsCount;
    m_sNotificationsCountText = other.m_sNotificationsCountText;
    m_sAutomationData = other.m_sAutomationData;
    m_bShowBackgroundImage = other.m_bShowBackgroundImage;
    m_bShowSubContainers = other.m_bShowSubContainers;
    m_bSubContainersOpened = other.m_bSubContainersOpened;
    m_bShowImage = other.m_bShowImage;
    m_bImageBigSize = other.m_bImageBigSize;
    m_bShowText = other.m_bShowText;
    m_sOnClickData = other.m_sOnClickData;
    m_sTrackingData = other.m_sTrackingData;
    m_sUrlId = other.m_sUrlId;
    m_bExternal = other.m_bExternal;
    m_bBrowser = other.m_bBrowser;
    m_eNavigationType = other.m_eNavigationType;
    m_bEnabledAfterLogin = other.m_bEnabledAfterLogin;
    m_setTags = other.m_setTags;
    m_eSubContainerType = other.m_eSubContainerType;
    m_eMainGameType = other.m_eMainGameType;
    m_vecAllGameTypes = other.m_vecAllGameTypes;
    m_eBetType = other.m_eBetType;
    m_eFeatureType = other.m_eFeatureType;
}

CMainMenuInterfaceContainersModel* CMainMenuContainerItem::GetSubContainers() const
{
    return m_pSubContainers;
}

bool CMainMenuContainerItem::SubContainersEmpty() const
{
    return m_pSubContainers->empty();
}

void CMainMenuContainerItem::ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                                         const TModuleVisibility& visibility, bool loggedIn)
{
    m_pSubContainers->ProcessNavigationContainers(containers, visibility, loggedIn, true);
}

bool CMainMenuContainerItem::IsModuleExists(EPokerModules module, const TModuleParams& params) const
{
    if (!SubContainersEmpty() && m_pSubContainers->IsModuleExists(module, params))
        return true;
    if (int(module) == 12 && m_iModuleId == 12) {
        const auto it = params.find("sOnClickData");
        if (it == params.end())
            return false;
        SWidgetOnClickData record;
        DeserialiseWidgetOnClickData(record, it->second);
        // The main game type is not part of a container's identity.
        return m_eSubContainerType == record.m_eSubContainerType && m_vecAllGameTypes == record.m_vecAllGameTypes &&
               m_eBetType == record.m_eBetType && m_setTags == record.m_setTags &&
               m_eFeatureType == record.m_eFeatureType;
    }
    return m_iModuleId == int(module);
}

bool CMainMenuContainerItem::SelectLobbyModule(EPokerModules module, const TModuleParams& params)
{
    const bool inSub = !SubContainersEmpty() && m_pSubContainers->SelectLobbyModule(module, params);
    const bool matches = IsModuleExists(module, params);
    if (inSub || !matches) {
        SetChecked(false);
        return inSub;
    }
    SetChecked(true);
    return true;
}

bool CMainMenuContainerItem::UpdateMenuItemVisibility(EPokerModules module, bool visible)
{
    if (!SubContainersEmpty() && m_pSubContainers->UpdateMenuItemVisibility(module, visible))
        return true;
    if (m_iModuleId != int(module))
        return false;
    SetVisible(visible);
    return true;
}

bool CMainMenuContainerItem::UpdateNotificationsCount(EPokerModules module, int count)
{
    if (!SubContainersEmpty() && m_pSubContainers->UpdateNotificationsCount(module, count))
        return true;
    if (m_iModuleId != int(module))
        return false;
    SetNotificationsCountText(FormatLobbyNotificationsCount(count));
    SetShowNotificationsCount(count > 0);
    return true;
}

void CMainMenuContainerItem::ResetNotificationCount()
{
    if (!SubContainersEmpty())
        m_pSubContainers->ResetNotificationCount();
    SetNotificationsCountText(QString());
    SetShowNotificationsCount(false);
}

void CMainMenuContainerItem::UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected)
{
    if (!SubContainersEmpty())
        m_pSubContainers->UpdateMainMenuOnLogin(loggedIn, checkedAffected);
    if (!m_bEnabledAfterLogin)
        return;
    SetEnabled(loggedIn);
    if (m_bChecked)
        checkedAffected = true;
}

CMainMenuContainersModel::CMainMenuContainersModel(QObject* parent)
    : CMainMenuInterfaceContainersModel(parent),
      m_setEnabledBeforeLogin(ReadEnumList("redesign.main.menu.modules.not.disabled.before.login")),
      m_setShowOnService(ReadEnumList("redesign.main.menu.modules.show.on.service.enabled"))
{
}

CMainMenuContainersModel::CMainMenuContainersModel(const CMainMenuContainersModel& other)
    : CMainMenuInterfaceContainersModel(nullptr)
{
    CopyFrom(other);
}

void CMainMenuContainersModel::CopyFrom(const CMainMenuContainersModel& other)
{
    if (this == &other)
        return;
    std::vector<std::unique_ptr<CMainMenuContainerItem>> rows;
    rows.reserve(other.m_rows.size());
    for (const auto& row : other.m_rows)
        rows.push_back(std::make_unique<CMainMenuContainerItem>(*row));
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    m_setEnabledBeforeLogin = other.m_setEnabledBeforeLogin;
    m_setShowOnService = other.m_setShowOnService;
}

QVariant CMainMenuContainersModel::data(const QModelIndex& index, int role) const
{
    CMainMenuContainerItem* row = item(index.row());
    if (!row || role != ItemDataRole)
        return {};
    return QVariant::fromValue(row);
}

QHash<int, QByteArray> CMainMenuContainersModel::roleNames() const
{
    return {{ItemDataRole, "itemData"}};
}

void CMainMenuContainersModel::insert(int row, const CMainMenuContainerItem& item)
{
    row = std::clamp(row, 0, size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, std::make_unique<CMainMenuContainerItem>(item));
    endInsertRows();
}

void CMainMenuContainersModel::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void CMainMenuContainersModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CMainMenuContainersModel::ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                                           const TModuleVisibility& visibility, bool loggedIn,
                                                           bool subContainers)
{
    for (int i = 0; i < int(containers.size()); ++i) {
        const SLobbyNavigationContainer& container = containers[size_t(i)];
        if (i >= size() || item(i)->GetContainerCode().toLongLong() != container.m_iCode) {
            CMainMenuContainerItem fresh;
            ParseContainerItem(fresh, container, visibility, loggedIn, subContainers);
            LogMerge(i >= size() ? "append" : "insert", i, container.m_iCode);
            insert(i, fresh);
        } else if (container.m_eAction == 1 || container.m_eAction == 3) {
            ParseContainerItem(*item(i), container, visibility, loggedIn, subContainers);
            LogMerge("update", i, container.m_iCode);
            emit dataChanged(index(i), index(i), {});
        } else {
            LogMerge("Not changed", i, container.m_iCode);
        }
    }
    const int before = size();
    if (before > int(containers.size())) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [MAIN_MENU_CONTAINER_ITEM] finalise remove - old [%d] new [%d] \n",
            "ProcessNavigationContainers", before, int(containers.size()));
        while (size() > int(containers.size()))
            remove(size() - 1);
    } else {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
            "%s: [MAIN_MENU_CONTAINER_ITEM] finalise Not changed - old [%d] new [%d] \n", "ProcessNavigationContainers",
            before, int(containers.size()));
    }
}

void CMainMenuContainersModel::ParseContainerItem(CMainMenuContainerItem& item,
                                                  const SLobbyNavigationContainer& container,
                                                  const TModuleVisibility& visibility, bool loggedIn,
                                                  bool subContainers) const
{
    item.SetContainerCode(QVariant(qlonglong(container.m_iCode)));
    item.SetNavigationType(container.m_eType);
    const EPokerModules module = DecodeNavigationType(ELobbyNavigationType(container.m_eType));
    item.SetModuleId(int(module));
    item.SetShowSubContainers(!container.m_vecSubContainers.empty());
    item.SetBrowser(container.m_eType == kCustomBrowserPage);
    item.SetUrlId(QString::fromUtf8(container.m_sUrlId));
    item.SetExternal(container.m_bIsExternal);
    const bool enabledBeforeLogin =
        container.m_eType == kParentContainer || m_setEnabledBeforeLogin.count(container.m_eType) > 0;
    const auto shownByService = visibility.find(module);
    const bool shown = m_setShowOnService.count(int(module)) == 0 ||
                       (shownByService != visibility.end() && shownByService->second);
    item.SetEnabledAfterLogin(!enabledBeforeLogin);
    item.SetVisible(shown);
    item.SetEnabled(enabledBeforeLogin || loggedIn);
    SetImageData(item, container, subContainers);
    SetItemQmlUrl(item, container);
    if (container.m_eType == kPokerGames)
        SetSpecificDataPokerTab(item, container, false);
    if (!container.m_vecSubContainers.empty())
        item.ProcessNavigationContainers(container.m_vecSubContainers, visibility, loggedIn);
}

void CMainMenuContainersModel::SetImageData(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container,
                                            bool subContainers)
{
    if (container.m_eType == kPokerGames) {
        SetImageDataPokerTab(item, container, subContainers);
    } else {
        for (const SLook& look : kTypeLooks)
            if (look.type == container.m_eType)
                ApplyLook(item, look);
    }
    item.SetNormalColor(ConfigColor("client.main.menu.button.normal.color"));
    item.SetHoveredColor(ConfigColor("client.main.menu.button.hover.color"));
    item.SetPressedColor(ConfigColor("client.main.menu.button.click.color"));
    item.SetDisabledColor(ConfigColor("client.main.menu.button.disabled.color"));
    item.SetCheckedColor(ConfigColor("client.main.menu.button.checked.color"));
    const SLobbyImageData& image = container.m_Image;
    if (!image.m_sLabel.empty())
        item.SetText(QString::fromUtf8(image.m_sLabel));
    if (!image.m_sTileTextColor.empty())
        item.SetNormalColor(QColor::fromString(QString::fromStdString(image.m_sTileTextColor)));
    if (!image.m_sClickTextColor.empty()) {
        const QColor click = QColor::fromString(QString::fromStdString(image.m_sClickTextColor));
        item.SetHoveredColor(click);
        item.SetPressedColor(click);
    }
    switch (container.m_eButtonLayoutType) {
    case 3: // banner
        item.SetShowText(false);
        item.SetShowImage(false);
        if (!image.m_sBackgroundImageUrl.empty()) {
            item.SetShowBackgroundImage(true);
            item.SetBackgroundImageURL(Url(image.m_sBackgroundImageUrl));
        }
        break;
    case 2: // custom
        item.SetShowText(true);
        item.SetShowImage(true);
        if (!image.m_sImageUrl.empty()) {
            item.SetImageBigSize(true);
            item.SetNormalImageURL(Url(image.m_sImageUrl));
            if (!image.m_sSelectImageUrl.empty()) {
                item.SetCheckedImageURL(Url(image.m_sSelectImageUrl));
                item.SetHoverImageURL(Url(image.m_sSelectImageUrl));
            } else {
                item.SetCheckedImageURL(Url(image.m_sImageUrl));
            }
            item.SetDisabledImageURL(Url(image.m_sDisabledImageUrl.empty() ? image.m_sImageUrl
                                                                            : image.m_sDisabledImageUrl));
        }
        if (!image.m_sBackgroundImageUrl.empty()) {
            item.SetShowBackgroundImage(true);
            item.SetBackgroundImageURL(Url(image.m_sBackgroundImageUrl));
        }
        break;
    default:
        item.SetShowText(true);
        item.SetShowImage(true);
        item.SetImageBigSize(false);
        if (!image.m_sImageUrl.empty())
            item.SetNormalImageURL(Url(image.m_sImageUrl));
        if (!image.m_sSelectImageUrl.empty()) {
            item.SetCheckedImageURL(Url(image.m_sSelectImageUrl));
            item.SetHoverImageURL(Url(image.m_sSelectImageUrl));
        }
        if (!image.m_sDisabledImageUrl.empty())
            item.SetDisabledImageURL(Url(image.m_sDisabledImageUrl));
        break;
    }
}

void CMainMenuContainersModel::SetImageDataPokerTab(CMainMenuContainerItem& item,
                                                    const SLobbyNavigationContainer& container, bool subContainers)
{
    const SLook* look = &kPokerDefaultLook;
    for (const SLook& candidate : kPokerLooks)
        if (candidate.type == container.m_eSubContainerType)
            look = &candidate;
    ApplyLook(item, *look);
    if (!subContainers)
        return;
    const char* caption = nullptr;
    switch (container.m_eGameType) {
    case 1: caption = "game_type_holdem_short_txt"; break;
    case 2:
    case 3:
    case 18: caption = "game_type_omaha_txt"; break;
    case 4:
    case 5:
    case 13:
    case 14:
    case 15: caption = "games_tab_filter_stud_txt"; break;
    case 6: caption = "game_type_5_card_draw_txt"; break;
    case 16: caption = "games_tables_widget_six_plus_title_txt"; break;
    case 19: caption = "game_type_2_7_triple_draw_txt"; break;
    default: break;
    }
    if (caption)
        item.SetText(QString::fromLatin1(caption));
}

void CMainMenuContainersModel::SetItemQmlUrl(CMainMenuContainerItem& item, const SLobbyNavigationContainer& container)
{
    static const std::map<int, const char*> special = {
        {1002, "Help"},        {1003, "ContactUs"},          {1004, "SupportChat"},
        {1005, "TakeABreak"},  {1006, "PanicButton"},        {1007, "ResponsibleGaming"},
        {1008, "Chat"},        {1009, "CompanyInfo"},        {1010, "EndSession"},
        {1011, "BlockPlayer"}, {1012, "PortalPage"},
    };
    const auto it = special.find(container.m_eType);
    item.SetItemQmlUrl(QUrl(QStringLiteral("qrc:/qml_redesign/LobbyMainMenu/LobbyMainMenuButton") +
                            QLatin1String(it == special.end() ? "Common" : it->second) + QStringLiteral(".qml")));
}

void CMainMenuContainersModel::SetSpecificDataPokerTab(CMainMenuContainerItem& item,
                                                       const SLobbyNavigationContainer& container, bool)
{
    item.SetTags(container.m_setTags);
    item.SetSubContainerType(container.m_eSubContainerType);
    item.SetMainGameType(container.m_eGameType);
    item.SetAllGameTypes(container.m_vecGameTypes);
    item.SetBetType(container.m_eBetType);
    item.SetFeatureType(container.m_eFeatureType);

    SWidgetOnClickData click;
    click.m_eMainGameType = container.m_eGameType;
    click.m_vecAllGameTypes = container.m_vecGameTypes;
    click.m_eBetType = container.m_eBetType;
    click.m_eFeatureType = container.m_eFeatureType;
    click.m_eSubContainerType = container.m_eSubContainerType;
    click.m_setTags = container.m_setTags;
    click.m_sWidgetText = item.GetText().toStdString();
    click.m_bCustomTile = !container.m_vecGameTypes.empty() || container.m_eBetType != -1 ||
                          container.m_eFeatureType != 0 || !container.m_setTags.empty();
    if (container.m_eSubContainerType == kPscCashRoom) {
        click.m_bSubscribeLobbyContent = true;
        // Feature type 10 is "all features".
        if (!click.m_bCustomTile || container.m_eFeatureType == 10)
            click.m_bApplyDefaultServerFilter = container.m_vecGameTypes.empty();
    }
    std::string onClick;
    SerialiseWidgetOnClickData(onClick, click);
    item.SetOnClickData(QString::fromStdString(onClick));

    STrackabilityEventData tracking;
    tracking.m_iAction = container.m_Trackability.m_iActionId;
    tracking.m_iContainerCode = container.m_iCode;
    tracking.m_sContainerObjectName = "navigationcontainers";
    std::string trackingText;
    SerialiseLobbyContentTrackingData(trackingText, tracking);
    item.SetTrackingData(QString::fromStdString(trackingText));
}

bool CMainMenuContainersModel::SelectLobbyModule(EPokerModules module, const TModuleParams& params)
{
    bool found = false;
    for (const auto& row : m_rows)
        found = row->SelectLobbyModule(module, params) || found;
    return found;
}

int CMainMenuContainersModel::GetSelectedIndex() const
{
    for (int row = 0; row < size(); ++row)
        if (m_rows[size_t(row)]->GetChecked())
            return row;
    return -1;
}

bool CMainMenuContainersModel::IsModuleExists(EPokerModules module, const TModuleParams& params) const
{
    bool exists = false;
    for (const auto& row : m_rows)
        exists = row->IsModuleExists(module, params) || exists;
    return exists;
}

bool CMainMenuContainersModel::UpdateMenuItemVisibility(EPokerModules module, bool visible)
{
    for (const auto& row : m_rows)
        if (row->UpdateMenuItemVisibility(module, visible))
            return true;
    return false;
}

bool CMainMenuContainersModel::UpdateNotificationsCount(EPokerModules module, int count)
{
    for (const auto& row : m_rows)
        if (row->UpdateNotificationsCount(module, count))
            return true;
    return false;
}

void CMainMenuContainersModel::ResetNotificationCount()
{
    for (const auto& row : m_rows)
        row->ResetNotificationCount();
}

void CMainMenuContainersModel::UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected)
{
    for (const auto& row : m_rows)
        row->UpdateMainMenuOnLogin(loggedIn, checkedAffected);
}
