#pragma once
// The option entries of the table's drop-down menus (sit-out, global
// sit-out, rebuy and add-on): a button id, a translation text id with its
// parameters, enabled and checked marks and a separator. GUI thread only.
#include <QString>
#include <QVariantList>

#include <vector>

#include "lobby/SharedQml/TPokerListModel.h"

class CMenuDropDownButtonDelegate
{
public:
    int GetButtonID() const { return m_iButtonID; }
    void SetButtonID(int v) { m_iButtonID = v; }
    const QString& GetOptionsMenuButtonTextId() const { return m_sTextId; }
    void SetOptionsMenuButtonTextId(const QString& v) { m_sTextId = v; }
    bool GetMenuOptionEnabled() const { return m_bEnabled; }
    void SetMenuOptionEnabled(bool v) { m_bEnabled = v; }
    bool GetMenuOptionChecked() const { return m_bChecked; }
    void SetMenuOptionChecked(bool v) { m_bChecked = v; }
    QVariantList GetOptionParamsList() const { return m_Params; }
    void SetOptionParamsList(const QVariantList& v) { m_Params = v; }
    bool GetSeparator() const { return m_bSeparator; }
    void SetSeparator(bool v) { m_bSeparator = v; }

private:
    int m_iButtonID = 0;
    QString m_sTextId;
    bool m_bEnabled = true;
    bool m_bChecked = false;
    QVariantList m_Params;
    bool m_bSeparator = true;
};

class CMenuDropDownDataModel : public TPokerListModel<CMenuDropDownButtonDelegate>
{
    Q_OBJECT

public:
    // 257 and 261 are not used.
    enum ERoles
    {
        TextIdRole = Qt::UserRole + 2,
        ButtonIdRole = Qt::UserRole + 3,
        ParamsListRole = Qt::UserRole + 4,
        EnabledRole = Qt::UserRole + 6,
        CheckedRole = Qt::UserRole + 7,
        SeparatorRole = Qt::UserRole + 8,
    };

    explicit CMenuDropDownDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    std::vector<CMenuDropDownButtonDelegate> GetMenuDropDownList() const;
    // The first entry with the id whose mark differs takes it; one row at most.
    void SetDropDownButtonChecked(int iButtonID, bool bChecked);
    void SetDropDownButtonDisabled(int iButtonID, bool bDisabled);
};
