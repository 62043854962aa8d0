#include "lobby/Styles/CTableThemesEditorDecoder.h"

#include "PokerCommon/Helpers/StringHelpers.h"

std::string CTableThemesEditorDecoder::GetTableThemesEditorSettingsValue(const STableThemeEditorSettingsData& data)
{
    return "background=" + std::to_string(data.background) + ";pattern=" + std::to_string(data.pattern) +
           ";felt=" + std::to_string(data.felt) + ";";
}

STableThemeEditorSettingsData CTableThemesEditorDecoder::GetTableThemesEditorSettingsData(const std::string& value)
{
    STableThemeEditorSettingsData data;
    size_t start = 0;
    while (start < value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string::npos)
            end = value.size();
        const std::string pair = value.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            const std::string key = pair.substr(0, eq);
            const std::string text = pair.substr(eq + 1);
            int* field = key == "background" ? &data.background
                         : key == "pattern"  ? &data.pattern
                         : key == "felt"     ? &data.felt
                                             : nullptr;
            if (field)
                *field = StringToInt(text);
        }
        start = end + 1;
    }
    return data;
}

namespace {

std::string NumberedColorId(const char* prefix, int id)
{
    return id >= 1 && id <= 18 ? prefix + std::to_string(id) : std::string();
}

QString PatternImage(const char* prefix, int id)
{
    if (id < 1 || id > 12)
        return QString();
    return QLatin1String(prefix) + QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0'));
}

} // namespace

std::string CTableThemesEditorDecoder::GetBackgroundColorId(int id)
{
    return NumberedColorId("dl.ui.color.table.themes.editor.background.color.", id);
}

std::string CTableThemesEditorDecoder::GetFeltColorId(int id)
{
    return NumberedColorId("dl.ui.color.table.themes.editor.felt.color.", id);
}

QString CTableThemesEditorDecoder::GetPatternImageTable(int id)
{
    return PatternImage("qrc:/Images/TableThemesEditor/pattern-", id);
}

QString CTableThemesEditorDecoder::GetPatternImageSettings(int id)
{
    return PatternImage("qrc:/Images/TableThemesEditor/thumb-pattern-", id);
}

QString CTableThemesEditorDecoder::GetTableTypeLabel(ETableThemeEditorType type)
{
    const char* first = nullptr;
    switch (type) {
    case ETTET_CASH_TABLES: first = "table_cash_txt"; break;
    case ETTET_SPEED_TABLES: first = "games_tab_menu_speed_tab_txt"; break;
    case ETTET_SCHEDULED_TOURS: first = "tournament_txt"; break;
    case ETTET_SNG_TOURS: first = "common_games_sng_group_title_big_txt"; break;
    case ETTET_KO_TOURS: first = "poker_game_attribute_knockout_txt"; break;
    default: return QString();
    }
    return QStringLiteral("{ref:%1} {ref:btn_sidepanel_tables_txt}").arg(QLatin1String(first));
}

QString CTableThemesEditorDecoder::GetTableTypeSettingsKey(ETableThemeEditorType type)
{
    switch (type) {
    case ETTET_CASH_TABLES:
        return QStringLiteral("TableThemeEditorCashTables");
    case ETTET_SPEED_TABLES:
        return QStringLiteral("TableThemeEditorSpeedTables");
    case ETTET_SCHEDULED_TOURS:
        return QStringLiteral("TableThemeEditorScheduledTours");
    case ETTET_SNG_TOURS:
        return QStringLiteral("TableThemeEditorSnGTours");
    case ETTET_KO_TOURS:
        return QStringLiteral("TableThemeEditorKOTours");
    default:
        return QString();
    }
}

ETableStyleType CTableThemesEditorDecoder::GetTableStyleType(ETableThemeEditorType type)
{
    switch (type) {
    case ETTET_CASH_TABLES:
        return ETST_CASH;
    case ETTET_SPEED_TABLES:
        return ETST_SPEED;
    case ETTET_SCHEDULED_TOURS:
        return ETST_MTT;
    case ETTET_SNG_TOURS:
        return ETST_SNG;
    case ETTET_KO_TOURS:
        return ETST_KO;
    default:
        return ETST_INVALID;
    }
}
