#pragma once
// Writes a property of a QML data object twice with the same value through
// its meta-object and counts its NOTIFY signal: 1 for a setter that compares,
// 2 for one that always signals.
#include <QObject>
#include <QVariant>

namespace table_test {

int NotifyCountOfWritingTwice(QObject* object, const char* property, const QVariant& value);

} // namespace table_test
