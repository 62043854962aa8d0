#pragma once
// The footer's buttons in display order (row 0 first). Appending stops at
// four buttons; inserting has no limit.
#include "lobby/DialogData/CPokerDialogButtonData.h"

#include "lobby/SharedQml/TPokerListModel.h"

#include <string>

class CPokerDialogButtonsModel : public TPokerListModel<CPokerDialogButtonData>
{
    Q_OBJECT
public:
    enum ERoles
    {
        ButtonIdRole = Qt::UserRole + 1,
        CallToActionRole,
        ButtonTextRole,
        EnabledRole,
        AutomationDataRole,
        BackgroundNormalRole,
        BackgroundHoverRole,
        BackgroundClickedRole,
        ApplyThemeRole,
        ThemeRole,
        VisibleRole,
        ButtonWidthRole,
    };

    explicit CPokerDialogButtonsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const CPokerDialogButtonData& at(int row) const { return *item(row); }
    void append(const CPokerDialogButtonData& button);
    void insert(int position, const CPokerDialogButtonData& button);

    void UpdateButtonVisible(int id, bool visible);
    void UpdateButtonState(int id, bool enabled);
    bool GetButtonState(int id) const;
    void UpdateButtonText(int id, const std::string& text);
    void UpdateButtonBackground(int id, const QUrl& normal, const QUrl& clicked, const QUrl& hover);
    void UpdateButtonTheme(int id, bool applyTheme, const QColor& theme);

private:
    static constexpr int kMaxAppended = 4;
    int RowOf(int id) const;
};
