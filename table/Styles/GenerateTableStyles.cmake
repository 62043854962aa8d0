# Writes the declaration and the colour getters of CTableStyles from
# TableColors.tsv: one row per colour, "property<TAB>key" with an optional
# "<TAB>getter<TAB>signal" where the names do not follow the rule.
# Inputs: TABLE, OUT_HEADER, OUT_SOURCE.
file(STRINGS "${TABLE}" _rows ENCODING UTF-8)
set(_props "")
set(_decls "")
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
  if(NOT _prop MATCHES "^[a-z][A-Za-z0-9]*$" OR NOT _key MATCHES "^[a-z][a-z0-9.]*$")
    message(FATAL_ERROR "bad table colour row: ${_row}")
  endif()
  if(_n GREATER 3)
    list(GET _cells 2 _getter)
    list(GET _cells 3 _signal)
  else()
    string(SUBSTRING "${_prop}" 0 1 _first)
    string(SUBSTRING "${_prop}" 1 -1 _rest)
    string(TOUPPER "${_first}" _first)
    set(_getter "Get${_first}${_rest}")
    set(_signal "signal${_first}${_rest}Changed")
  endif()
  string(APPEND _props "    Q_PROPERTY(QColor ${_prop} READ ${_getter} NOTIFY ${_signal})\n")
  string(APPEND _decls "    QColor ${_getter}() const;\n")
  string(APPEND _signals "    void ${_signal}();\n")
  string(APPEND _bodies "QColor CTableStyles::${_getter}() const { return GetColor(\"${_key}\"); }\n")
  math(EXPR _count "${_count} + 1")
endforeach()

set(_header "// Generated at build time from table/Styles/TableColors.tsv; edit the table, not this file.
#pragma once
#include <QColor>
#include <QString>

#include <string>
#include <vector>

#include \"lobby/Styles/CBasePokerStyles.h\"

// One table window's colours, published to its QML as \"TableStyles\". Every
// read goes to the client configuration, first under the key followed by a
// full stop and the table style type; nothing is cached and no change is
// ever signalled. GUI thread only.
class CTableStyles : public CBasePokerStyles
{
    Q_OBJECT
    Q_PROPERTY(bool bTableBoldFont READ GetTableBoldFont NOTIFY signalTableBoldFontChanged)
${_props}
public:
    static constexpr int kColorCount = ${_count};

    CTableStyles();
    CTableStyles(const QString& sTableStyleType, const std::vector<std::string>& externalStyleTypes,
                 QObject* parent = nullptr);

    const QString& GetTableStyleType() const { return m_sTableStyleType; }
    // The colour of one key, in the style type's variant when that is set and
    // not empty; invalid when absent or not a colour.
    QColor GetColor(const std::string& key) const;
    bool GetTableBoldFont() const;

${_decls}
signals:
    void signalTableBoldFontChanged();
    void signalCommonButtonsColorChanged();
    void signalCommonButtonsDisabledColorChanged();
${_signals}
private:
    QString m_sTableStyleType;
};
")
set(_source "// Generated at build time from table/Styles/TableColors.tsv; edit the table, not this file.
#include \"table/Styles/CTableStyles.h\"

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
