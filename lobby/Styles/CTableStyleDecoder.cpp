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

bool CTableStyleDecoder::IsEditableFromSettings(ETableStyleType type)
{
    return type == ETST_CASH || type == ETST_SPEED || type == ETST_MTT || type == ETST_SNG || type == ETST_KO;
}
