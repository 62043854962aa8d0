# Writes the declaration and the getters of CPokerDesktopUIStyles from
# DesktopUIColors.tsv: one row per colour property, "property<TAB>key" with an
# optional "<TAB>getter<TAB>signal" where the names do not follow the rule
# (Get/signal...Changed over the property name, a leading "s" before a capital
# letter dropped).
# Inputs: TABLE, OUT_HEADER, OUT_SOURCE.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ColorTableRows.cmake)
poker_color_rows(TABLE "${TABLE}" CLASS CPokerDesktopUIStyles PROPERTY_REGEX "^[A-Za-z][A-Za-z0-9]*$" DROP_S_PREFIX)

set(_header "// Generated at build time from lobby/Styles/DesktopUIColors.tsv; edit the table, not this file.
#pragma once
#include <QColor>
#include <QObject>
#include <QString>

#include <string>

class QJSEngine;
class QQmlEngine;

// The colours QML binds to as the singleton PokerStyles. Every read goes to
// the client configuration; nothing is cached and no change is ever signalled.
class CPokerDesktopUIStyles : public QObject
{
    Q_OBJECT
${_props}
public:
    static constexpr int kColorCount = ${_count};

    CPokerDesktopUIStyles();
    // The process-wide instance; C++ keeps it, whichever engine asks first.
    static CPokerDesktopUIStyles* qmlInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The colour under a configuration key; invalid when absent or unparsable.
    QColor GetColor(const std::string& key) const;
    // True only when the child of \"settings.screen.config\" reads exactly \"true\".
    Q_INVOKABLE bool GetSettingVisible(const QString& sSettingID) const;

${_getters}
signals:
${_signals}};
")
set(_source "// Generated at build time from lobby/Styles/DesktopUIColors.tsv; edit the table, not this file.
#include \"lobby/Styles/CPokerDesktopUIStyles.h\"

${_bodies}")

poker_write_if_changed("${OUT_HEADER}" "${_header}")
poker_write_if_changed("${OUT_SOURCE}" "${_source}")
