#pragma once
// A seat's HUD action history of the hand in progress: one row per betting
// round, each with its own list of entries, one entry per run of equal
// actions with a count behind repeated ones. GUI thread only.
#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "notifications/TableMessages/STableRecords.h"

// One entry of a round.
class CHudActionHistoryRoundItem
{
public:
    void SetActionCode(int v) { m_iActionCode = v; }
    int GetActionCode() const { return m_iActionCode; }
    void SetActionCounter(int v) { m_iActionCounter = v; }
    int GetActionCounter() const { return m_iActionCounter; }
    void SetActionString(const QString& v) { m_sActionString = v; }
    QString GetActionString() const { return m_sActionString; }
    void SetActionColor(const QColor& v) { m_ActionColor = v; }
    QColor GetActionColor() const { return m_ActionColor; }

private:
    int m_iActionCode = -1;
    int m_iActionCounter = 0;
    QString m_sActionString;
    QColor m_ActionColor;
};

class CHudActionHistoryRoundModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        ActionStringRole = Qt::UserRole + 1,
        ActionColorRole,
    };

    CHudActionHistoryRoundModel() : QAbstractListModel(nullptr) {}
    CHudActionHistoryRoundModel(const CHudActionHistoryRoundModel& other)
        : QAbstractListModel(nullptr), m_Items(other.m_Items)
    {
    }
    CHudActionHistoryRoundModel& operator=(const CHudActionHistoryRoundModel& other);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CHudActionHistoryRoundItem& item);
    void clear();
    int size() const { return static_cast<int>(m_Items.size()); }
    const CHudActionHistoryRoundItem& at(int row) const { return m_Items.at(static_cast<size_t>(row)); }
    // A repeat of the last entry's action counts up; any other action is a new entry.
    void AddActioCode(int eActionCode);

private:
    std::vector<CHudActionHistoryRoundItem> m_Items;
};

class CHudActionHistoryItemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sName READ GetName NOTIFY signalNameChanged)
    Q_PROPERTY(CHudActionHistoryRoundModel* pRoundActionsModel READ GetRoundActionsModel NOTIFY signalRoundActionsModelChanged)

public:
    CHudActionHistoryItemData() : QObject(nullptr) {}
    CHudActionHistoryItemData(const CHudActionHistoryItemData& other);

    void SetRoundNumber(int v) { m_iRoundNumber = v; }
    int GetRoundNumber() const { return m_iRoundNumber; }
    void SetName(const QString& v);
    QString GetName() const { return m_sName; }
    CHudActionHistoryRoundModel* GetRoundActionsModel() { return &m_RoundActionsModel; }
    void AddActioCode(int eActionCode) { m_RoundActionsModel.AddActioCode(eActionCode); }

signals:
    void signalNameChanged();
    void signalRoundActionsModelChanged();

private:
    int m_iRoundNumber = -1;
    QString m_sName;
    CHudActionHistoryRoundModel m_RoundActionsModel;
};

Q_DECLARE_METATYPE(CHudActionHistoryItemData*)

class CHudActionHistoryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        ItemDataRole = Qt::UserRole + 1,
    };

    explicit CHudActionHistoryModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CHudActionHistoryItemData& item);
    void clear();
    int size() const { return static_cast<int>(m_Items.size()); }
    CHudActionHistoryItemData* at(int row) const { return m_Items.at(static_cast<size_t>(row)).get(); }

    void AddRound(int round);
    // Nothing when no round has that number.
    void AddAction(int round, int eActionCode);
    void SetActions(const std::vector<SActionHistoryData>& history);

private:
    // Held by pointer: QML keeps the addresses the rows hand out.
    std::vector<std::unique_ptr<CHudActionHistoryItemData>> m_Items;
};
