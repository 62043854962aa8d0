#include "lobby/Frame/Footer/CFooterMorePopupData.h"

#include <QJsonValue>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

namespace {

bool CustomPanicButton()
{
    return HelpersConfig()->GetValueAsBool("custom.panic.button.enabled", false);
}

} // namespace

void CFooterMorePopupItem::SetHasSecondaryIcon(bool secondary)
{
    const QString& name = secondary ? m_sIconSecondaryUrl : m_sIconBaseUrl;
    m_IconNormal = QUrl(QStringLiteral("qrc:/i/") + name + QStringLiteral("_normal.png"));
    m_IconClicked = QUrl(QStringLiteral("qrc:/i/") + name + QStringLiteral("_click.png"));
}

QVariant CFooterMorePopupItemsModel::data(const QModelIndex& index, int role) const
{
    const CFooterMorePopupItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case TextRole: return row->GetText();
    case IconNormalRole: return row->GetIconNormal();
    case IconClickedRole: return row->GetIconClicked();
    case IconConfiguredRole: return row->GetIconConfigured();
    case ModuleIdRole: return int(row->GetModuleId());
    case VisibleRole: return row->GetVisible();
    case NewLabelRole: return row->GetNewLabel();
    case VqsKeyRole: return row->GetVqsKey();
    case AppSchemeRole: return row->GetAppScheme();
    case ActionRole: return row->GetAction();
    case SecondaryTextRole: return row->GetSecodaryText();
    case HasSecondaryTextRole: return row->GetHasSecodaryText();
    case ButtonSourceRole: return row->GetButtonSource();
    case OpenUrlInternalRole: return row->GetOpenUrlInternal();
    case NotificationIconActiveRole: return row->GetNotificationIconActive();
    case HTCMDRole: return row->GetHTCMD();
    default: return {};
    }
}

QHash<int, QByteArray> CFooterMorePopupItemsModel::roleNames() const
{
    return {{TextRole, "sText"},
            {IconNormalRole, "uIconNormal"},
            {IconClickedRole, "uIconClicked"},
            {IconConfiguredRole, "bIconConfigured"},
            {ModuleIdRole, "eModuleId"},
            {VisibleRole, "bVisible"},
            {NewLabelRole, "bNewLabel"},
            {VqsKeyRole, "sVqsKey"},
            {AppSchemeRole, "sAppScheme"},
            {ActionRole, "sAction"},
            {SecondaryTextRole, "sSecodaryText"},
            {HasSecondaryTextRole, "bHasSecondaryText"},
            {ButtonSourceRole, "uButtonSource"},
            {OpenUrlInternalRole, "bOpenUrlInternal"},
            {NotificationIconActiveRole, "bNotificationIconActive"},
            {HTCMDRole, "sHTCMD"}};
}

void CFooterMorePopupItemsModel::Clear()
{
    if (size() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, size() - 1);
    m_rows.clear();
    endRemoveRows();
}

void CFooterMorePopupItemsModel::RemoveItemsPastIndex(int n)
{
    for (int row = size() - 1; row >= std::max(n, 0); --row)
        remove(row);
}

void CFooterMorePopupItemsModel::ReconfigureMenuItem(const CFooterMorePopupItem& entry, int index)
{
    if (index < 0)
        return;
    if (index >= size()) {
        append(entry);
        return;
    }
    if (*m_rows[size_t(index)] == entry)
        return;
    *m_rows[size_t(index)] = entry;
    EmitRowChanged(index);
}

int CFooterMorePopupItemsModel::GetItemIndex(EPokerModules id) const
{
    return FindRow([id](const CFooterMorePopupItem& row) { return row.GetModuleId() == id; });
}

void CFooterMorePopupItemsModel::UpdateUseSubIcon(EPokerModules id, bool secondary)
{
    if (const int row = GetItemIndex(id); row >= 0) {
        m_rows[size_t(row)]->SetHasSecondaryIcon(secondary);
        EmitRowChanged(row);
    }
}

void CFooterMorePopupItemsModel::SetMenuItemEnabled(EPokerModules id, bool visible)
{
    if (const int row = GetItemIndex(id); row >= 0) {
        m_rows[size_t(row)]->SetVisible(visible);
        EmitRowChanged(row);
    }
}

void CFooterMorePopupItemsModel::UpdateSecondaryText(EPokerModules id, int value)
{
    if (const int row = GetItemIndex(id); row >= 0) {
        m_rows[size_t(row)]->SetSecodaryText(QString::number(value));
        m_rows[size_t(row)]->SetHasSecodaryText(value > 0);
        EmitRowChanged(row);
    }
}

void CFooterMorePopupItemsModel::UpdateNotificationIconActive(EPokerModules id, bool active)
{
    if (const int row = GetItemIndex(id); row >= 0) {
        m_rows[size_t(row)]->SetNotificationIconActive(active);
        EmitRowChanged(row);
    }
}

CFooterMorePopupData::CFooterMorePopupData(QObject* parent) : QObject(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bRegulationTextActive = config->GetValueAsBool("android.custom.regulation.text.more.menu.enabled", false);
    m_bEndSessionButtonActive = config->GetValueAsBool("lobby.end.gambling.session.active", false);
}

EPokerModules CFooterMorePopupData::GetIdByAction(const QString& action)
{
    static const std::pair<const char*, int> table[] = {
        {"ACT_BANNER", 2011},       {"ACT_VIP", 111},          {"ACT_BONUS", 117},
        {"ACT_MISSIONS", 112},      {"ACT_CASINO", 13},        {"ACT_TOURNAMENTS", 120},
        {"ACT_SETTINGS", 121},      {"ACT_TICKETS", 118},      {"ACT_HAND_HISTORY", 122},
        {"ACT_ADM_HISTORY", 124},   {"ACT_HISTORY", 131},      {"ACT_HELP", 2005},
        {"ACT_PROMOTIONS", 15},     {"ACT_LOGOUT", 2053},      {"ACT_WEB_EXTERNAL", 2011},
        {"ACT_WEB_INTERNAL", 2010}, {"ACT_HTCMD", 2012},       {"ACT_REGULATIONS", 2007},
        {"ACT_STORE", 129},         {"ACT_PANIC", 132},        {"ACT_PORTAL_PAGE", 133},
        {"ACT_CHAT_PAGE", 134},     {"ACT_CHAT_WEB_PAGE", 135}, {"ACT_RG", 2013},
        {"ACT_LOYALTY", 113},       {"ACT_TAKE_A_BREAK_BUTTON", 2008}, {"ACT_POINTS_CASHOUT", 138},
        {"ACT_LEADERBOARDS", 29},   {"ACT_TIME_LIMITS", 139},  {"ACT_MY_PROFILE", 142},
        {"ACT_TUTORIAL", 26},       {"ACT_VIDEO_TUTORIALS", 140}, {"ACT_POKER_SCHOOL", 141},
        {"ACT_POKER_BINGO", 143},
    };
    for (const auto& [name, id] : table)
        if (action == QLatin1String(name))
            return EPokerModules(id);
    return EPM_UNKNOWN;
}

bool CFooterMorePopupData::SkipButton(const std::string& action)
{
    if (action == "ACT_POINTS_CASHOUT" || action == "ACT_PORTAL_PAGE" || action == "ACT_CHAT_PAGE" ||
        action == "ACT_CHAT_WEB_PAGE")
        return true;
    return action == "ACT_PANIC" && CustomPanicButton();
}

QUrl CFooterMorePopupData::GetButtonSource(EPokerModules id)
{
    const bool takeABreak = int(id) == 2008;
    if (HelpersConfig()->GetValueAsBool("main.lobby.redesign", false))
        return QUrl(takeABreak ? QStringLiteral("qrc:/qml/LobbyQML/MainLobbyRedesign/MoreMenu/TakeABreakButtonRedesign.qml")
                               : QStringLiteral("qrc:/qml/LobbyQML/MainLobbyRedesign/MoreMenu/FooterMoreButtonRedesign.qml"));
    return QUrl(takeABreak ? QStringLiteral("qrc:/qml/LobbyQML/TakeABreakButton.qml")
                           : QStringLiteral("qrc:/qml/LobbyQML/FooterMoreButton.qml"));
}

bool CFooterMorePopupData::GetModuleVisibility(EPokerModules id) const
{
    switch (int(id)) {
    case 13: return m_Visibility.m_bCasinoVisible;
    case 29: return m_Visibility.m_bLeaderboardsVisible;
    case 132: return m_Visibility.m_bPanicVisible && !CustomPanicButton();
    case 133: return m_Visibility.m_bPortalPageVisible;
    case 134:
    case 135: return m_Visibility.m_bChatPageVisible;
    case 138: return m_Visibility.m_bPointsCashoutVisible;
    case 139: return m_Visibility.m_bTimeLimitsVisible;
    case 140: return m_Visibility.m_bVideoTutorialsVisible;
    case 141: return m_Visibility.m_bPokerSchoolVisible;
    case 2013: return m_Visibility.m_bRGVisible || m_Visibility.m_bRGAltVisible;
    default: return true;
    }
}

void CFooterMorePopupData::ParseMenuItem(const SPokerConfigItem& child, const QJsonObject& json, bool fromJson,
                                         CFooterMorePopupItem& entry)
{
    const auto read = [&](const char* name) {
        if (fromJson) {
            const QJsonValue value = json.value(QLatin1String(name));
            return value.isString() ? value.toString() : QString();
        }
        return QString::fromStdString(child.GetCustomAttribute(name));
    };
    entry.SetText(read("text"));
    const QString icon = read("icon");
    entry.SetIconBaseUrl(icon);
    entry.SetIconSecondaryUrl(icon);
    entry.SetHasSecondaryIcon(false);
    entry.SetIconConfigured(!icon.isEmpty());
    entry.SetNewLabel(read("new_label_visible") == QLatin1String("true"));
    entry.SetOpenUrlInternal(read("open_url_internal") == QLatin1String("true"));
    entry.SetAction(read("actiontype"));
    if (const QString vqs = read("vqs_key"); !vqs.isEmpty())
        entry.SetVqsKey(vqs);
    if (const QString htcmd = read("htcmd"); !htcmd.isEmpty())
        entry.SetHTCMD(htcmd);
}

void CFooterMorePopupData::CreateMenuItem(const SPokerConfigItem& child, CFooterMorePopupItem& entry)
{
    ParseMenuItem(child, QJsonObject(), false, entry);
    entry.SetModuleId(GetIdByAction(entry.GetAction()));
    entry.SetButtonSource(GetButtonSource(entry.GetModuleId()));
}

void CFooterMorePopupData::InitDataModel()
{
    const SPokerConfigItem& node = (*HelpersConfig())[m_sConfigID];
    if (node.m_mapChildren.empty())
        return;
    m_Model.Clear();
    m_mapHeldBack.clear();
    int position = 0;
    for (const auto& [name, child] : node.m_mapChildren) {
        const std::string action = child.GetCustomAttribute("actiontype");
        if (SkipButton(action)) {
            m_mapHeldBack[action] = SHeldBack{name, position};
        } else {
            CFooterMorePopupItem entry;
            CreateMenuItem(child, entry);
            m_Model.append(entry);
        }
        ++position;
    }
}

void CFooterMorePopupData::AddLateButtonEntry(const std::string& action)
{
    const auto held = m_mapHeldBack.find(action);
    if (held == m_mapHeldBack.end())
        return;
    const EPokerModules id = GetIdByAction(QString::fromStdString(action));
    if (m_Model.GetItemIndex(id) >= 0)
        return;
    if (m_bReconfigured) {
        const int position = held->second.m_iPosition;
        if (position < 0 || size_t(position) >= m_vecConfigured.size())
            return;
        CFooterMorePopupItem entry = m_vecConfigured[size_t(position)];
        entry.SetVisible(true);
        m_Model.Insert(position, entry);
        return;
    }
    const SPokerConfigItem& node = (*HelpersConfig())[m_sConfigID];
    const auto child = node.m_mapChildren.find(held->second.m_sChildName);
    if (child == node.m_mapChildren.end())
        return;
    CFooterMorePopupItem entry;
    CreateMenuItem(child->second, entry);
    m_Model.Insert(held->second.m_iPosition, entry);
}

void CFooterMorePopupData::RemoveButtonEntry(const std::string& action)
{
    m_Model.Remove(m_Model.GetItemIndex(GetIdByAction(QString::fromStdString(action))));
}

void CFooterMorePopupData::ReconfigureMenuItems(const std::vector<CFooterMorePopupItem>& items,
                                                const SLobbyModulesVisibilityData& flags)
{
    m_Visibility = flags;
    if (&items != &m_vecConfigured)
        m_vecConfigured = items;
    m_bReconfigured = true;
    m_mapHeldBack.clear();
    int position = 0;
    for (size_t i = 0; i < m_vecConfigured.size(); ++i) {
        CFooterMorePopupItem& entry = m_vecConfigured[i];
        entry.SetModuleId(GetIdByAction(entry.GetAction()));
        entry.SetButtonSource(GetButtonSource(entry.GetModuleId()));
        entry.SetVisible(GetModuleVisibility(entry.GetModuleId()));
        if (entry.GetVisible() || !SkipButton(entry.GetAction().toStdString())) {
            m_Model.ReconfigureMenuItem(entry, position);
            ++position;
        } else {
            m_mapHeldBack[entry.GetAction().toStdString()] = SHeldBack{std::string(), int(i)};
        }
    }
    m_Model.RemoveItemsPastIndex(position);
}
