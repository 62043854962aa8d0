#pragma once
// The one list model behind every drop-down list. Its owner holds it by
// value, fills it, exposes a pointer to QML and changes the marks through the
// operations below; every changed row is announced as one dataChanged.
#include <QList>
#include <QString>
#include <QVariantList>

#include "lobby/SharedQml/TPokerListModel.h"

class CDropdownMenuItem
{
public:
    CDropdownMenuItem() = default;
    CDropdownMenuItem(long long id, QString text) : m_llID(id), m_sText(std::move(text)) {}

    long long GetID() const { return m_llID; }
    void SetID(long long id) { m_llID = id; }
    // A translation text id, shown with the text parameters.
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    QVariantList GetTextParams() const { return m_TextParams; }
    void SetTextParams(const QVariantList& params) { m_TextParams = params; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool GetNotification() const { return m_bNotification; }
    void SetNotification(bool notification) { m_bNotification = notification; }

private:
    long long m_llID = 0;
    QString m_sText;
    QVariantList m_TextParams;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    bool m_bVisible = true;
    bool m_bNotification = false;
};

class CDropdownMenuDataModel : public TPokerListModel<CDropdownMenuItem>
{
    Q_OBJECT
    Q_PROPERTY(bool bExclusive READ GetExclusive WRITE SetExclusive NOTIFY signalExclusiveChanged)

public:
    enum ERoles
    {
        IdRole = Qt::UserRole + 1, // "iID"
        TextRole,                  // "sText"
        TextParamsRole,            // "textParams"
        EnabledRole,               // "bEnabled"
        CheckedRole,               // "bChecked"
        VisibleRole,               // "bVisible"
        NotificationRole,          // "bNotification"
    };

    explicit CDropdownMenuDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}
    // Copies carry their own rows and flags and have no parent.
    CDropdownMenuDataModel(const CDropdownMenuDataModel& other);
    CDropdownMenuDataModel& operator=(const CDropdownMenuDataModel& other);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows, copied, for owners that walk them.
    QList<CDropdownMenuItem> GetDropdownItemsList() const;
    void RemoveById(long long id);
    bool RemoveItemByTextId(const QString& text);
    bool ItemExist(int id) const;
    int GetCheckItemIndex() const;
    long long GetCheckItemId() const;
    QString GetCheckedItemText(long long id) const;

    bool GetExclusive() const { return m_bExclusive; }
    void SetExclusive(bool exclusive) { m_bExclusive = exclusive; }
    void EnablePositionViewAtSelectedIndex(bool enable) { m_bPositionViewAtSelectedIndex = enable; }

    void UpdateCheckedItemAndUnselectOthers(long long id);
    void UpdateCheckedItemAndSelectOthers(long long id);
    void UpdateCheckedItem(long long id);
    void UpdateCheckedItemByIndex(int row);
    void UpdateItemsValues(int mask);
    void UpdateTextById(long long id, const QString& text);
    void UpdateItemVisibilityUp(long long id);
    void UpdateItemVisibilityDown(long long id);
    void UpdateItemVisibilityByID(long long id, bool visible);
    void SetVisibleItems(long long mask);
    void UpdateItemNotification(long long id, bool notification);

signals:
    void signalExclusiveChanged();
    void signalUpdateListViewPosition(int iIndex);

private:
    int RowOf(long long id) const;
    // Sets every row's value by rule and announces each row in order.
    template <typename Rule>
    void ForEachRowAnnounced(Rule rule);

    bool m_bExclusive = true;
    bool m_bPositionViewAtSelectedIndex = false;
};
