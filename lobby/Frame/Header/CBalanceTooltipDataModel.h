#pragma once
// The rows of a header's balance pop-up: name, available, in play, total,
// each already formatted (or a text id).
#include <QString>

#include "lobby/SharedQml/TPokerListModel.h"

class CBalanceTooltipRowDelegate
{
public:
    const QString& GetBalanceRowNameText() const { return m_sName; }
    void SetBalanceRowNameText(const QString& text) { m_sName = text; }
    const QString& GetBalanceRowAvailableText() const { return m_sAvailable; }
    void SetBalanceRowAvailableText(const QString& text) { m_sAvailable = text; }
    const QString& GetBalanceRowInplayText() const { return m_sInplay; }
    void SetBalanceRowInplayText(const QString& text) { m_sInplay = text; }
    const QString& GetBalanceRowTotalText() const { return m_sTotal; }
    void SetBalanceRowTotalText(const QString& text) { m_sTotal = text; }

private:
    QString m_sName;
    QString m_sAvailable;
    QString m_sInplay;
    QString m_sTotal;
};

class CBalanceTooltipDataModel : public TPokerListModel<CBalanceTooltipRowDelegate>
{
    Q_OBJECT
public:
    // Roles start one above the others' first: QML binds to these numbers' names.
    enum ERoles
    {
        BalanceRowNameRole = Qt::UserRole + 2,
        BalanceRowAvailableRole,
        BalanceRowInplayRole,
        BalanceRowTotalRole,
    };

    explicit CBalanceTooltipDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
