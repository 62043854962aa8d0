#pragma once
// Counts the emissions of one signal of one object.
#include <QObject>

#include <memory>

template <typename Object, typename Signal>
std::shared_ptr<int> CountSignal(Object* object, Signal signal)
{
    auto count = std::make_shared<int>(0);
    QObject::connect(object, signal, [count](auto&&...) { ++*count; });
    return count;
}
