# Writes the declaration and the getters of CPokerDesktopUIStyles from
# DesktopUIColors.tsv: one row per colour property, "property<TAB>key" with an
# optional "<TAB>getter<TAB>signal" where the names do not follow the rule
# (Get/signal...Changed over the property name, a leading "s" before a capital
# letter dropped).
# Inputs: TABLE, OUT_HEADER, OUT_SOURCE.
file(STRINGS "${TABLE}" _rows ENCODING UTF-8)
set(_props "")
set(_getters "")
set(_signals "")
set(_bodies "")
set(_count 0)
foreach(_row IN LISTS _rows)
  if(_row STREQUAL "" OR _row MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" _cells "${_row}")
  list(LENGTH _cells _n)
  list(GET _cells 0 _prop)
  list(GET _cells 1 _key)
  if(NOT _prop MATCHES "^[A-Za-z][A-Za-z0-9]*$" OR NOT _key MATCHES "^[a-z][a-z0-9.]*$")
    message(FATAL_ERROR "bad colour row: ${_row}")
  endif()
  if(_n GREATER 3)
    list(GET _cells 2 _getter)
    list(GET _cells 3 _signal)
  else()
    set(_stem "${_prop}")
    if(_stem MATCHES "^s[A-Z]")
      string(SUBSTRING "${_stem}" 1 -1 _stem)
    endif()
    string(SUBSTRING "${_stem}" 0 1 _first)
    string(SUBSTRING "${_stem}" 1 -1 _rest)
    string(TOUPPER "${_first}" _first)
    set(_getter "Get${_first}${_rest}")
    set(_signal "signal${_first}${_rest}Changed")
  endif()
  string(APPEND _props "    Q_PROPERTY(QColor ${_prop} READ ${_getter} NOTIFY ${_signal})\n")
  string(APPEND _getters "    QColor ${_getter}() const;\n")
  string(APPEND _signals "    void ${_signal}();\n")
  string(APPEND _bodies "QColor CPokerDesktopUIStyles::${_getter}() const { return GetColor(\"${_key}\"); }\n")
  math(EXPR _count "${_count} + 1")
endforeach()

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

# Rewrite only on change, so that an unchanged table does not rebuild.
foreach(_pair IN ITEMS "OUT_HEADER;_header" "OUT_SOURCE;_source")
  list(GET _pair 0 _outvar)
  list(GET _pair 1 _textvar)
  set(_old "")
  if(EXISTS "${${_outvar}}")
    file(READ "${${_outvar}}" _old)
  endif()
  if(NOT _old STREQUAL "${${_textvar}}")
    file(WRITE "${${_outvar}}" "${${_textvar}}")
  endif()
endforeach()
