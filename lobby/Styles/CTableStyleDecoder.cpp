#include "lobby/Styles/CTableStyleDecoder.h"

namespace {

struct SStyleRow
{
    ETableStyleType type;
    const char* key;
    const char* themeSetting;
    const char* isEditorSetting;
    const char* autoAppliedSetting;
};

const SStyleRow kRows[] = {
    {ETST_DEFAULT, "default", "", "", ""},
    {ETST_CASH, "cash", "TableThemeUVOCash", "IsEditorThemeCash", "AutoAppliedThemeCash"},
    {ETST_SPEED, "speed", "TableThemeUVOSpeed", "IsEditorThemeSpeed", "AutoAppliedThemeSpeed"},
    {ETST_MTT, "mtt", "TableThemeUVOMtt", "IsEditorThemeMtt", "AutoAppliedThemeMtt"},
    {ETST_SNG, "sng", "TableThemeUVOSng", "IsEditorThemeSng", "AutoAppliedThemeSng"},
    {ETST_VALLORIN, "vallorin", "TableThemeUVOVallorin", "", "AutoAppliedThemeVallorin"},
    {ETST_KO, "ko", "TableThemeUVOKO", "IsEditorThemeKO", "AutoAppliedThemeKO"},
    {ETST_MYSTERY_BOUNTY, "mystery_bounty", "TableThemeUVOMysteryBounty", "", "AutoAppliedThemeMysteryBounty"},
    {ETST_KALVIRA_ARENA, "kalvira_arena", "", "", ""},
    {ETST_KALVIRA, "kalvira", "TableThemeUVOKalvira", "", "AutoAppliedThemeKalvira"},
    {ETST_ZEMRA, "zemra", "TableThemeUVOZemra", "", "AutoAppliedThemeZemra"},
    {ETST_WILD, "wild", "TableThemeUVOWild", "", "AutoAppliedThemeWild"},
    {ETST_SIXPLUS, "sixplus", "TableThemeUVOSixPlus", "", "AutoAppliedThemeSixPlus"},
    {ETST_MONTE_CARLO, "ft_monte_carlo", "TableThemeUVOMonteCarlo", "", ""},
    {ETST_LAS_VEGAS, "ft_las_vegas", "TableThemeUVOLasVegas", "", ""},
    {ETST_ALL_IN_OR_FOLD, "all_in_or_fold", "", "", ""},
};

const SStyleRow* Find(ETableStyleType type)
{
    for (const SStyleRow& row : kRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

} // namespace

std::string CTableStyleDecoder::GetTableStyleTypeKey(ETableStyleType type)
{
    const SStyleRow* row = Find(type);
    return row ? row->key : "";
}

ETableStyleType CTableStyleDecoder::GetTableStyleTypeFromKey(const std::string& key)
{
    if (key.empty())
        return ETST_INVALID;
    for (const SStyleRow& row : kRows)
        if (key == row.key)
            return row.type;
    return ETST_INVALID;
}

std::string CTableStyleDecoder::GetThemeSettingKey(ETableStyleType type)
{
    const SStyleRow* row = Find(type);
    return row ? row->themeSetting : "";
}

std::string CTableStyleDecoder::GetIsEditorSettingKey(ETableStyleType type)
{
    const SStyleRow* row = Find(type);
    return row ? row->isEditorSetting : "";
}

std::string CTableStyleDecoder::GetAutoAppliedThemeSettingKey(ETableStyleType type)
{
    const SStyleRow* row = Find(type);
    return row ? row->autoAppliedSetting : "";
}

std::set<ETableStyleType> CTableStyleDecoder::GetTableStylesWithSettings()
{
    return {ETST_CASH, ETST_SPEED, ETST_MTT, ETST_SNG, ETST_VALLORIN, ETST_KO, ETST_MYSTERY_BOUNTY,
            ETST_KALVIRA, ETST_ZEMRA, ETST_WILD, ETST_SIXPLUS};
}

int CTableStyleDecoder::GetTableStyleSortingWeight(ETableStyleType type)
{
    switch (type) {
    case ETST_NONE: return 0;
    case ETST_SPECIAL: return 2;
    case ETST_MYSTERY_BOUNTY: return 3;
    case ETST_MONTE_CARLO:
    case ETST_LAS_VEGAS: return 4;
    default: return 1;
    }
}

int CTableStyleDecoder::GetTableStyleInitialSelectionWeight(ETableStyleType type)
{
    switch (type) {
    case ETST_SPECIAL: return 2;
    case ETST_MYSTERY_BOUNTY: return 3;
    case ETST_MONTE_CARLO:
    case ETST_LAS_VEGAS: return 4;
    case ETST_ALL_IN_OR_FOLD: return 5;
    default: return -1;
    }
}

QUrl CTableStyleDecoder::GetTableStyleButtonImage(ETableStyleType type, const std::string& themeKey)
{
    const char* image = "st-thumb-default";
    if (themeKey == GetTableStyleTypeKey(type)) {
        switch (type) {
        case ETST_NONE: image = "st-thumb-editor"; break;
        case ETST_KO: image = "st-thumb-ko"; break;
        case ETST_MYSTERY_BOUNTY: image = "st-thumb-mystery"; break;
        case ETST_KALVIRA:
        case ETST_ZEMRA:
        case ETST_WILD: image = "st-thumb-kalvira"; break;
        case ETST_SIXPLUS: image = "st-thumb-6plus"; break;
        default: break;
        }
    }
    // These three show their own picture whatever the theme key.
    if (type == ETST_SPECIAL)
        image = "st-thumb-special";
    else if (type == ETST_MONTE_CARLO)
        image = "st-thumb-montecarlo";
    else if (type == ETST_LAS_VEGAS)
        image = "st-thumb-vegas";
    return QUrl(QStringLiteral("qrc:/Images/TableThemesEditor/") + QLatin1String(image));
}

bool CTableStyleDecoder::IsEditableFromSettings(ETableStyleType type)
{
    return type == ETST_CASH || type == ETST_SPEED || type == ETST_MTT || type == ETST_SNG || type == ETST_KO;
}
