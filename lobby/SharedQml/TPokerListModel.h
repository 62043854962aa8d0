#pragma once
// Base of the shared list models: rows are held one allocation each, so a
// row's record (or object) keeps its address while rows are inserted or
// removed around it; structural changes announce themselves with the
// model's insert, remove and reset signals.
#include <QAbstractListModel>

#include <memory>
#include <vector>

template <typename T>
class TPokerListModel : public QAbstractListModel
{
public:
    explicit TPokerListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The parent index is not consulted: the lists are flat.
    int rowCount(const QModelIndex& = QModelIndex()) const override { return size(); }
    int size() const { return int(m_rows.size()); }

    // The row's record, or null outside the list.
    const T* item(int row) const { return IsRow(row) ? m_rows[size_t(row)].get() : nullptr; }
    T* item(int row) { return IsRow(row) ? m_rows[size_t(row)].get() : nullptr; }

    // A negative position counts as 0; one beyond the end appends.
    void insert(int position, const T& value) { InsertRow(position, std::make_unique<T>(value)); }
    void append(const T& value) { InsertRow(size(), std::make_unique<T>(value)); }
    // Ignored outside the list.
    void remove(int row)
    {
        if (!IsRow(row))
            return;
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    void clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

protected:
    bool IsRow(int row) const { return row >= 0 && row < size(); }
    void EmitRowChanged(int row) { emit this->dataChanged(index(row), index(row), {}); }

    void InsertRow(int position, std::unique_ptr<T> value)
    {
        if (position < 0)
            position = 0;
        if (position > size())
            position = size();
        beginInsertRows(QModelIndex(), position, position);
        m_rows.insert(m_rows.begin() + position, std::move(value));
        endInsertRows();
    }

    // The first row whose record satisfies pred, -1 when none does.
    template <typename Pred>
    int FindRow(Pred pred) const
    {
        for (int row = 0; row < size(); ++row)
            if (pred(*m_rows[size_t(row)]))
                return row;
        return -1;
    }

    // Replaces the rows by copies of another model's (used by copyable models).
    void CopyRowsFrom(const TPokerListModel& other)
    {
        std::vector<std::unique_ptr<T>> rows;
        rows.reserve(other.m_rows.size());
        for (const auto& row : other.m_rows)
            rows.push_back(std::make_unique<T>(*row));
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    std::vector<std::unique_ptr<T>> m_rows;
};
