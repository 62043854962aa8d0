#pragma once
// The lobby footer's buttons; every update finds its button by module id
// (the first with that id).
#include <QString>
#include <QUrl>

#include "PokerCommon/Core/EPokerModules.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CFooterButtonsItem
{
public:
    EPokerModules GetModuleId() const { return m_eModuleId; }
    void SetModuleId(EPokerModules id) { m_eModuleId = id; }
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    const QString& GetSecodaryText() const { return m_sSecondaryText; }
    void SetSecodaryText(const QString& text) { m_sSecondaryText = text; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    bool GetHasSecodaryText() const { return m_bHasSecondaryText; }
    void SetHasSecodaryText(bool has) { m_bHasSecondaryText = has; }
    bool GetIsHighlighting() const { return m_bIsHighlighting; }
    void SetIsHighlighting(bool highlighting) { m_bIsHighlighting = highlighting; }
    bool GetAutoExclusive() const { return m_bAutoExclusive; }
    void SetAutoExclusive(bool exclusive) { m_bAutoExclusive = exclusive; }
    bool GetMoreMenu() const { return m_bMoreMenu; }
    void SetMoreMenu(bool more) { m_bMoreMenu = more; }
    bool GetQuickDeposit() const { return m_bQuickDeposit; }
    void SetQuickDeposit(bool quick) { m_bQuickDeposit = quick; }
    const QUrl& GetNormalImage() const { return m_NormalImage; }
    void SetNormalImage(const QUrl& url) { m_NormalImage = url; }
    const QUrl& GetClickImage() const { return m_ClickImage; }
    void SetClickImage(const QUrl& url) { m_ClickImage = url; }
    const QUrl& GetCheckedImage() const { return m_CheckedImage; }
    void SetCheckedImage(const QUrl& url) { m_CheckedImage = url; }
    const QUrl& GetDisableImage() const { return m_DisableImage; }
    void SetDisableImage(const QUrl& url) { m_DisableImage = url; }
    const QUrl& GetSpecialImage() const { return m_SpecialImage; }
    void SetSpecialImage(const QUrl& url) { m_SpecialImage = url; }
    bool GetNotificationIconActive() const { return m_bNotificationIconActive; }
    void SetNotificationIconActive(bool active) { m_bNotificationIconActive = active; }

private:
    EPokerModules m_eModuleId = EPM_UNKNOWN;
    QString m_sText;
    QString m_sSecondaryText;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    bool m_bHasSecondaryText = false;
    bool m_bIsHighlighting = false;
    bool m_bAutoExclusive = false;
    bool m_bMoreMenu = false;
    bool m_bQuickDeposit = false;
    QUrl m_NormalImage;
    QUrl m_ClickImage;
    QUrl m_CheckedImage;
    QUrl m_DisableImage;
    QUrl m_SpecialImage;
    bool m_bNotificationIconActive = false;
};

class CFooterButtonsDataModel : public TPokerListModel<CFooterButtonsItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        ModuleIdRole = Qt::UserRole + 1,
        TextRole,
        SecondaryTextRole,
        EnabledRole,
        CheckedRole,
        HasSecondaryTextRole,
        IsHighlightingRole,
        AutoExclusiveRole,
        NormalImageRole,
        DisableImageRole,
        ClickImageRole,
        SpecialImageRole,
        IsMoreMenuRole,
        CheckedImageRole,
        QuickDepositRole,
        NotificationIconActiveRole,
    };

    explicit CFooterButtonsDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}
    CFooterButtonsDataModel(const CFooterButtonsDataModel& other) : TPokerListModel(nullptr) { CopyRowsFrom(other); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Checks the button (an auto-exclusive one always) and, for an
    // auto-exclusive button, unchecks the group's others.
    void UpdateGroupItemChecked(EPokerModules id, bool checked);
    void UpdateSecondaryText(EPokerModules id, int value);
    // The tables button, module 18.
    void UpdateTablesButton(bool enabled, bool highlighting);
    // Puts another button into the slot of id; nothing when it already holds it.
    void UpdateConfigurableButton(EPokerModules id, const CFooterButtonsItem& item);
    void UpdateNotificationIconActive(EPokerModules id, bool active);

private:
    int RowOf(EPokerModules id) const
    {
        return FindRow([id](const CFooterButtonsItem& row) { return row.GetModuleId() == id; });
    }
};
