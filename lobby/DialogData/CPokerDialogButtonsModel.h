#pragma once
// The footer's buttons in display order (row 0 first). Appending stops at
// four buttons; inserting has no limit.
#include "lobby/DialogData/CPokerDialogButtonData.h"

#include <QAbstractListModel>
#include <QList>

#include <string>

class CPokerDialogButtonsModel : public QAbstractListModel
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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(m_Buttons.size()); }
    const CPokerDialogButtonData& at(int row) const { return m_Buttons.at(row); }
    void append(const CPokerDialogButtonData& button);
    void insert(int position, const CPokerDialogButtonData& button);
    void clear();

    void UpdateButtonVisible(int id, bool visible);
    void UpdateButtonState(int id, bool enabled);
    bool GetButtonState(int id) const;
    void UpdateButtonText(int id, const std::string& text);
    void UpdateButtonBackground(int id, const QUrl& normal, const QUrl& clicked, const QUrl& hover);
    void UpdateButtonTheme(int id, bool applyTheme, const QColor& theme);

private:
    static constexpr int kMaxAppended = 4;
    int FindRow(int id) const;
    void EmitRowChanged(int row);

    QList<CPokerDialogButtonData> m_Buttons;
};
