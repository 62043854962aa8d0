#pragma once
// Mutually exclusive choices for QML. The owner fills the model, hears the
// player's click through its own signal and tells the model the chosen id.
#include <QString>
#include <QVariant>

#include "lobby/SharedQml/TPokerListModel.h"

class CRadioButtonItem
{
public:
    QVariant GetID() const { return m_ID; }
    void SetID(QVariant id) { m_ID = std::move(id); }
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

private:
    QVariant m_ID{-1};
    QString m_sText;
    bool m_bChecked = false;
    bool m_bEnabled = true;
};

class CRadioButtonsDataModel : public TPokerListModel<CRadioButtonItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        IdRole = Qt::UserRole + 1, // "llID"
        TextRole,                  // "sText"
        CheckedRole,               // "bChecked"
        EnabledRole,               // "bEnabled"
    };

    explicit CRadioButtonsDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Checks every item whose id equals id (variant equality with a 64-bit
    // id), unchecks the rest; only rows that change are announced.
    void UpdateRadioButtonsCheckedState(long long id);
    // The first checked item's id, -1 when none is checked.
    long long GetCheckedButtonID() const;
};
