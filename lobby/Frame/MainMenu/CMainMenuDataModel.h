#pragma once
// The classic lobby's main menu row: one button per module (or web page).
// CMainMenuItem is also the row record of the games-tab and events-tab menus.
#include <QColor>
#include <QString>
#include <QUrl>

#include "lobby/SharedQml/TPokerListModel.h"

class CMainMenuItem
{
public:
    // The normal and checked colours come from the configuration.
    CMainMenuItem();

    int GetID() const { return m_iID; }
    void SetID(int id) { m_iID = id; }
    const QString& GetTextID() const { return m_sTextID; }
    void SetTextID(const QString& id) { m_sTextID = id; }
    const QString& GetAutomationData() const { return m_sAutomationData; }
    void SetAutomationData(const QString& data) { m_sAutomationData = data; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    const QColor& GetNormalColor() const { return m_NormalColor; }
    void SetNormalColor(const QColor& color) { m_NormalColor = color; }
    const QColor& GetHoveredColor() const { return m_HoveredColor; }
    void SetHoveredColor(const QColor& color) { m_HoveredColor = color; }
    const QColor& GetPressedColor() const { return m_PressedColor; }
    void SetPressedColor(const QColor& color) { m_PressedColor = color; }
    const QColor& GetCheckedColor() const { return m_CheckedColor; }
    void SetCheckedColor(const QColor& color) { m_CheckedColor = color; }
    const QUrl& GetNormalImageURL() const { return m_NormalImageURL; }
    void SetNormalImageURL(const QUrl& url) { m_NormalImageURL = url; }
    const QUrl& GetHoveredImageURL() const { return m_HoveredImageURL; }
    void SetHoveredImageURL(const QUrl& url) { m_HoveredImageURL = url; }
    const QUrl& GetPressedImageURL() const { return m_PressedImageURL; }
    void SetPressedImageURL(const QUrl& url) { m_PressedImageURL = url; }
    const QUrl& GetDisabledImageURL() const { return m_DisabledImageURL; }
    void SetDisabledImageURL(const QUrl& url) { m_DisabledImageURL = url; }
    const QUrl& GetCheckedImageURL() const { return m_CheckedImageURL; }
    void SetCheckedImageURL(const QUrl& url) { m_CheckedImageURL = url; }
    bool GetLeftIconActive() const { return m_bLeftIconActive; }
    void SetLeftIconActive(bool active) { m_bLeftIconActive = active; }
    const QUrl& GetLeftIconImageURL() const { return m_LeftIconImageURL; }
    void SetLeftIconImageURL(const QUrl& url) { m_LeftIconImageURL = url; }
    const QUrl& GetLeftIconImageOverURL() const { return m_LeftIconImageOverURL; }
    void SetLeftIconImageOverURL(const QUrl& url) { m_LeftIconImageOverURL = url; }
    const QUrl& GetLeftIconImageCheckedURL() const { return m_LeftIconImageCheckedURL; }
    void SetLeftIconImageCheckedURL(const QUrl& url) { m_LeftIconImageCheckedURL = url; }
    bool GetRightIconActive() const { return m_bRightIconActive; }
    void SetRightIconActive(bool active) { m_bRightIconActive = active; }
    const QUrl& GetRightIconImageURL() const { return m_RightIconImageURL; }
    void SetRightIconImageURL(const QUrl& url) { m_RightIconImageURL = url; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool GetShowNotificationsCount() const { return m_bShowNotificationsCount; }
    void SetShowNotificationsCount(bool show) { m_bShowNotificationsCount = show; }
    const QString& GetNotificationsCountText() const { return m_sNotificationsCountText; }
    void SetNotificationsCountText(const QString& text) { m_sNotificationsCountText = text; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool GetShowGroupSeparator() const { return m_bShowGroupSeparator; }
    void SetShowGroupSeparator(bool show) { m_bShowGroupSeparator = show; }
    bool GetEnabledAfterLogin() const { return m_bEnabledAfterLogin; }
    void SetEnabledAfterLogin(bool enabled) { m_bEnabledAfterLogin = enabled; }
    bool GetBrowserButton() const { return m_bBrowserButton; }
    void SetBrowserButton(bool browser) { m_bBrowserButton = browser; }
    bool GetBrowserButtonClicked() const { return m_bBrowserButtonClicked; }
    void SetBrowserButtonClicked(bool clicked) { m_bBrowserButtonClicked = clicked; }
    const QString& GetVQSKey() const { return m_sVQSKey; }
    void SetVQSKey(const QString& key) { m_sVQSKey = key; }
    bool GetExternalBrowser() const { return m_bExternalBrowser; }
    void SetExternalBrowser(bool external) { m_bExternalBrowser = external; }

private:
    int m_iID = -1;
    QString m_sTextID;
    QString m_sAutomationData;
    bool m_bChecked = false;
    QColor m_NormalColor;
    QColor m_HoveredColor;
    QColor m_PressedColor;
    QColor m_CheckedColor;
    QUrl m_NormalImageURL;
    QUrl m_HoveredImageURL;
    QUrl m_PressedImageURL;
    QUrl m_DisabledImageURL;
    QUrl m_CheckedImageURL;
    bool m_bLeftIconActive = false;
    QUrl m_LeftIconImageURL;
    QUrl m_LeftIconImageOverURL;
    QUrl m_LeftIconImageCheckedURL;
    bool m_bRightIconActive = false;
    QUrl m_RightIconImageURL;
    bool m_bVisible = true;
    bool m_bShowNotificationsCount = false;
    QString m_sNotificationsCountText;
    bool m_bEnabled = false;
    bool m_bShowGroupSeparator = false;
    bool m_bEnabledAfterLogin = false;
    bool m_bBrowserButton = false;
    bool m_bBrowserButtonClicked = false;
    QString m_sVQSKey;
    bool m_bExternalBrowser = false;
};

class CMainMenuDataModel : public TPokerListModel<CMainMenuItem>
{
    Q_OBJECT
    Q_PROPERTY(bool bMainMenuDynamicSizes READ GetMainMenuDynamicSizes NOTIFY signalMainMenuDynamicSizesChanged)

public:
    enum ERoles
    {
        TextIDRole = Qt::UserRole + 1,
        CheckedRole,
        NormalColorRole,
        HoveredColorRole,
        PressedColorRole,
        CheckedColorRole,
        NormalImageRole,
        HoveredImageRole,
        PressedImageRole,
        CheckedImageRole,
        DisabledImageRole,
        IDRole,
        LeftIconActiveRole,
        LeftIconImageRole,
        RightIconActiveRole,
        RightIconImageRole,
        VisibleRole,
        AutomationDataRole,
        ShowNotificationsCountRole,
        NotificationsCountRole,
        EnabledRole,
        ShowGroupSeparatorRole,
        BrowserButtonRole,
        VQSKeyRole,
    };

    // "main.menu.dynamic.sizes" is read once here.
    explicit CMainMenuDataModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Checks the rows with the id and unchecks the rest; -1 unchecks every row.
    void SetSelectedMenuButton(int id);
    int GetSelectedMenuButton() const;
    bool GetIsMenuButtonChecked(int id) const;
    bool GetIsMenuButtonExist(int id) const { return RowOf(id) >= 0; }
    bool RemoveMenuButton(int id);
    void UpdateRightIconActive(int id, bool active);
    void UpdateItemText(int id, const QString& textId);
    void UpdateMenuItemVisibility(int id, bool visible);
    void UpdateNotificationsCount(int id, int count);
    void ResetNotificationCount();
    // Rows enabled after login follow the login state; wasChecked is set (never
    // cleared) when one of them is the checked row.
    void UpdateMainMenuOnLogin(bool loggedIn, bool& wasChecked);
    int GetFirstActiveItemId() const;
    void UpdateMenuItemVisibilityByVQSKey(const QString& key, bool visible);
    void UpdateBrowserMenuItemClickedByVQSKey(const QString& key, bool clicked);
    // openNow: the button is shown and its click waits; the wait ends here.
    void SetBrowserMenuItemDataByVQSKey(const QString& key, bool& openNow, bool& external);

    bool GetMainMenuDynamicSizes() const { return m_bMainMenuDynamicSizes; }
    void SetMainMenuDynamicSizes(bool dynamic);

signals:
    void signalMainMenuDynamicSizesChanged();
    void signalMainMenuButtonClicked(int iID);
    void signalMainMenuBrowserButtonClicked(QString sVQSKey);

private:
    int RowOf(int id) const
    {
        return FindRow([id](const CMainMenuItem& row) { return row.GetID() == id; });
    }
    int RowOfKey(const QString& key) const
    {
        return FindRow([&key](const CMainMenuItem& row) { return row.GetVQSKey() == key; });
    }

    bool m_bMainMenuDynamicSizes = false;
};
