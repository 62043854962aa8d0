#pragma once
// The compare-store-notify step of the QML data objects' setters.
#include <utility>

// Stores value and emits owner's notify signal only when it differs.
template <typename Owner, typename T, typename Signal>
bool StoreChanged(Owner* owner, T& field, const T& value, Signal signal)
{
    if (field == value)
        return false;
    field = value;
    emit(owner->*signal)();
    return true;
}

// Stores value and emits the notify signal whatever it was.
template <typename Owner, typename T, typename Signal>
void StoreAlways(Owner* owner, T& field, const T& value, Signal signal)
{
    field = value;
    emit(owner->*signal)();
}
