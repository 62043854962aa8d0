#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QUrl>

// One item of the table header's menu.
class CTableMenuItem
{
public:
    int GetID() const { return m_iID; }
    void SetID(int id) { m_iID = id; }
    const QString& GetTextID() const { return m_sTextID; }
    void SetTextID(const QString& text) { m_sTextID = text; }
    bool GetActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    const QUrl& GetIconImageURL() const { return m_iconImageURL; }
    void SetIconImageURL(const QUrl& url) { m_iconImageURL = url; }
    bool GetCheckable() const { return m_bCheckable; }
    void SetCheckable(bool checkable) { m_bCheckable = checkable; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }

private:
    int m_iID = -1;
    QString m_sTextID;
    bool m_bActive = false;
    QUrl m_iconImageURL;
    bool m_bCheckable = false;
    bool m_bChecked = false;
};

// The table header's menu: items in row order, changed only in their active
// and checked states. Roles: "sTextID", "iID", "bActive", "iconImageURL",
// "bCheckable", "bChecked".
class CTableMenuDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        TextIDRole = Qt::UserRole + 1,
        IDRole,
        ActiveRole,
        IconImageURLRole,
        CheckableRole,
        CheckedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int size() const { return int(m_items.size()); }

    void append(const CTableMenuItem& item);
    void remove(int row);
    void clear();
    void UpdateMenuItemActive(int id, bool active);
    void UpdateMenuItemChecked(int id, bool checked);

private:
    template <class TChange>
    void UpdateFirst(int id, TChange change);

    QList<CTableMenuItem> m_items;
};
