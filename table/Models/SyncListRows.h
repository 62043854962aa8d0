#pragma once
// Brings a list model's rows in line with a new list, row by row and without
// a reset, so QML keeps its delegates: a row that keeps its key may be
// updated in place, a new key at a position is inserted there, the list grows
// at the end, and rows left over are removed from the end one at a time.
#include <cstddef>

enum class ESyncStep
{
    Update,
    Unchanged,
    Insert,
    Append,
    RemoveTail,
    TailUnchanged,
};

// sameKey(row, i): row still holds item i's key. update(row, i): refreshes the
// row in place when it should, true when it did. make(i): a new row for item i.
// log(step, row or old count, new count).
template <typename Model, typename SameKey, typename Update, typename Make, typename LogStep>
void SyncListRows(Model& model, size_t count, SameKey sameKey, Update update, Make make, LogStep log)
{
    for (size_t i = 0; i < count; ++i) {
        const int row = static_cast<int>(i);
        if (row < model.size() && sameKey(row, i)) {
            log(update(row, i) ? ESyncStep::Update : ESyncStep::Unchanged, row, 0);
            continue;
        }
        log(row < model.size() ? ESyncStep::Insert : ESyncStep::Append, row, 0);
        model.insert(row, make(i));
    }
    const int wanted = static_cast<int>(count);
    const int before = model.size();
    log(before > wanted ? ESyncStep::RemoveTail : ESyncStep::TailUnchanged, before, wanted);
    while (model.size() > wanted)
        model.remove(model.size() - 1);
}
