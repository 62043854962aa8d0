# Writes the declaration and the colour getters of CTableStyles from
# TableColors.tsv: one row per colour, "property<TAB>key" with an optional
# "<TAB>getter<TAB>signal" where the names do not follow the rule.
# Inputs: TABLE, OUT_HEADER, OUT_SOURCE.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ColorTableRows.cmake)
poker_color_rows(TABLE "${TABLE}" CLASS CTableStyles PROPERTY_REGEX "^[a-z][A-Za-z0-9]*$")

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

${_getters}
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

poker_write_if_changed("${OUT_HEADER}" "${_header}")
poker_write_if_changed("${OUT_SOURCE}" "${_source}")
