#include "lobby/Frame/MainMenu/CMainMenuDataModel.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/NotificationsCount.h"
#include "lobby/SharedQml/StoreChanged.h"

namespace {

QColor ConfigColor(const char* key)
{
    return QColor::fromString(QString::fromStdString(HelpersConfig()->GetValue(key)));
}

} // namespace

CMainMenuItem::CMainMenuItem()
    : m_NormalColor(ConfigColor("dl.ui.color.client.main.menu.button.normal")),
      m_CheckedColor(ConfigColor("dl.ui.color.client.main.menu.button.checked"))
{
}

CMainMenuDataModel::CMainMenuDataModel(QObject* parent) : TPokerListModel(parent)
{
    m_bMainMenuDynamicSizes = HelpersConfig()->GetValueAsBool("main.menu.dynamic.sizes", false);
}

QVariant CMainMenuDataModel::data(const QModelIndex& index, int role) const
{
    const CMainMenuItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case TextIDRole: return row->GetTextID();
    case CheckedRole: return row->GetChecked();
    case NormalColorRole: return row->GetNormalColor();
    case HoveredColorRole: return row->GetHoveredColor();
    case PressedColorRole: return row->GetPressedColor();
    case CheckedColorRole: return row->GetCheckedColor();
    case NormalImageRole: return row->GetNormalImageURL();
    case HoveredImageRole: return row->GetHoveredImageURL();
    case PressedImageRole: return row->GetPressedImageURL();
    case CheckedImageRole: return row->GetCheckedImageURL();
    case DisabledImageRole: return row->GetDisabledImageURL();
    case IDRole: return row->GetID();
    case LeftIconActiveRole: return row->GetLeftIconActive();
    case LeftIconImageRole: return row->GetLeftIconImageURL();
    case RightIconActiveRole: return row->GetRightIconActive();
    case RightIconImageRole: return row->GetRightIconImageURL();
    case VisibleRole: return row->GetVisible();
    case AutomationDataRole: return row->GetAutomationData();
    case ShowNotificationsCountRole: return row->GetShowNotificationsCount();
    case NotificationsCountRole: return row->GetNotificationsCountText();
    case EnabledRole: return row->GetEnabled();
    case ShowGroupSeparatorRole: return row->GetShowGroupSeparator();
    case BrowserButtonRole: return row->GetBrowserButton();
    case VQSKeyRole: return row->GetVQSKey();
    default: return {};
    }
}

QHash<int, QByteArray> CMainMenuDataModel::roleNames() const
{
    return {{TextIDRole, "sTextID"},
            {CheckedRole, "bChecked"},
            {NormalColorRole, "normalColor"},
            {HoveredColorRole, "hoveredColor"},
            {PressedColorRole, "pressedColor"},
            {CheckedColorRole, "checkedColor"},
            {NormalImageRole, "normalImageURL"},
            {HoveredImageRole, "hoveredImageURL"},
            {PressedImageRole, "pressedImageURL"},
            {CheckedImageRole, "checkedImageURL"},
            {DisabledImageRole, "disabledImageURL"},
            {IDRole, "iID"},
            {LeftIconActiveRole, "bLeftIconActive"},
            {LeftIconImageRole, "leftIconImageURL"},
            {RightIconActiveRole, "bRightIconActive"},
            {RightIconImageRole, "rightIconImageURL"},
            {VisibleRole, "bVisible"},
            {AutomationDataRole, "sAutomationData"},
            {ShowNotificationsCountRole, "bShowNotificationsCount"},
            {NotificationsCountRole, "sNotificationsCount"},
            {EnabledRole, "bEnabled"},
            {ShowGroupSeparatorRole, "bShowGroupSeparator"},
            {BrowserButtonRole, "bBrowserButton"},
            {VQSKeyRole, "sVQSKey"}};
}

void CMainMenuDataModel::SetSelectedMenuButton(int id)
{
    for (int row = 0; row < size(); ++row) {
        // -1 selects nothing, not the rows whose id was never set.
        m_rows[size_t(row)]->SetChecked(id != -1 && m_rows[size_t(row)]->GetID() == id);
        EmitRowChanged(row);
    }
}

int CMainMenuDataModel::GetSelectedMenuButton() const
{
    const int row = FindRow([](const CMainMenuItem& item) { return item.GetChecked(); });
    return row < 0 ? -1 : m_rows[size_t(row)]->GetID();
}

bool CMainMenuDataModel::GetIsMenuButtonChecked(int id) const
{
    const int row = RowOf(id);
    return row >= 0 && m_rows[size_t(row)]->GetChecked();
}

bool CMainMenuDataModel::RemoveMenuButton(int id)
{
    const int row = RowOf(id);
    if (row < 0)
        return false;
    remove(row);
    return true;
}

void CMainMenuDataModel::UpdateRightIconActive(int id, bool active)
{
    if (const int row = RowOf(id); row >= 0) {
        m_rows[size_t(row)]->SetRightIconActive(active);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::UpdateItemText(int id, const QString& textId)
{
    if (const int row = RowOf(id); row >= 0) {
        m_rows[size_t(row)]->SetTextID(textId);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::UpdateMenuItemVisibility(int id, bool visible)
{
    if (const int row = RowOf(id); row >= 0) {
        m_rows[size_t(row)]->SetVisible(visible);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::UpdateNotificationsCount(int id, int count)
{
    if (const int row = RowOf(id); row >= 0) {
        m_rows[size_t(row)]->SetNotificationsCountText(FormatLobbyNotificationsCount(count));
        m_rows[size_t(row)]->SetShowNotificationsCount(count > 0);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::ResetNotificationCount()
{
    for (int row = 0; row < size(); ++row) {
        m_rows[size_t(row)]->SetNotificationsCountText(QString());
        m_rows[size_t(row)]->SetShowNotificationsCount(false);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::UpdateMainMenuOnLogin(bool loggedIn, bool& wasChecked)
{
    for (int row = 0; row < size(); ++row) {
        CMainMenuItem& item = *m_rows[size_t(row)];
        if (!item.GetEnabledAfterLogin())
            continue;
        item.SetEnabled(loggedIn);
        if (item.GetChecked())
            wasChecked = true;
        EmitRowChanged(row);
    }
}

int CMainMenuDataModel::GetFirstActiveItemId() const
{
    const int row = FindRow([](const CMainMenuItem& item) { return item.GetVisible() && item.GetEnabled(); });
    return row < 0 ? -1 : m_rows[size_t(row)]->GetID();
}

void CMainMenuDataModel::UpdateMenuItemVisibilityByVQSKey(const QString& key, bool visible)
{
    if (const int row = RowOfKey(key); row >= 0) {
        m_rows[size_t(row)]->SetVisible(visible);
        EmitRowChanged(row);
    }
}

void CMainMenuDataModel::UpdateBrowserMenuItemClickedByVQSKey(const QString& key, bool clicked)
{
    if (const int row = RowOfKey(key); row >= 0)
        m_rows[size_t(row)]->SetBrowserButtonClicked(clicked);
}

void CMainMenuDataModel::SetBrowserMenuItemDataByVQSKey(const QString& key, bool& openNow, bool& external)
{
    const int row = RowOfKey(key);
    if (row < 0)
        return;
    CMainMenuItem& item = *m_rows[size_t(row)];
    openNow = item.GetVisible() && item.GetBrowserButtonClicked();
    external = item.GetExternalBrowser();
    item.SetBrowserButtonClicked(false);
}

void CMainMenuDataModel::SetMainMenuDynamicSizes(bool dynamic)
{
    StoreChanged(this, m_bMainMenuDynamicSizes, dynamic, &CMainMenuDataModel::signalMainMenuDynamicSizesChanged);
}
