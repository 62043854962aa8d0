#pragma once
// Records what a list model announces: "ins r", "rem r", "reset", "chg r"
// (a one-row dataChanged with an empty role list; anything else is "chg?").
#include <QAbstractItemModel>
#include <QObject>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class CModelRecorder
{
public:
    explicit CModelRecorder(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_Context,
                         [this](const QModelIndex&, int first, int last) { Add("ins", first, last); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_Context,
                         [this](const QModelIndex&, int first, int last) { Add("rem", first, last); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_Context, [this] { m_Events.push_back("reset"); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_Context,
                         [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                             if (a.row() == b.row() && roles.isEmpty())
                                 m_Events.push_back("chg " + std::to_string(a.row()));
                             else
                                 m_Events.push_back("chg?");
                         });
    }
    // The events so far, then forgets them.
    std::vector<std::string> Take() { return std::exchange(m_Events, {}); }

private:
    void Add(const char* what, int first, int last)
    {
        m_Events.push_back(std::string(what) + " " + std::to_string(first) +
                           (first == last ? "" : "-" + std::to_string(last)));
    }

    QObject m_Context;
    std::vector<std::string> m_Events;
};

using TEvents = std::vector<std::string>;

// The role numbers and names of a model, in number order.
inline std::vector<std::pair<int, std::string>> Roles(const QAbstractItemModel& model)
{
    std::vector<std::pair<int, std::string>> roles;
    const QHash<int, QByteArray> names = model.roleNames();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        roles.emplace_back(it.key(), it.value().toStdString());
    std::sort(roles.begin(), roles.end());
    return roles;
}
