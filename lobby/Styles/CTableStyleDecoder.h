#pragma once

#include <set>
#include <string>

#include <QUrl>

// Kinds of table styles; -1 for none, 0 for no particular kind.
enum ETableStyleType : int
{
    ETST_INVALID = -1,
    ETST_NONE = 0,
    ETST_DEFAULT = 1,
    ETST_CASH = 2,
    ETST_SPEED = 3,
    ETST_MTT = 4,
    ETST_SNG = 5,
    ETST_VALLORIN = 6,
    ETST_KO = 7,
    ETST_MYSTERY_BOUNTY = 8,
    ETST_KALVIRA_ARENA = 9,
    ETST_KALVIRA = 10,
    ETST_ZEMRA = 11,
    ETST_WILD = 12,
    ETST_SIXPLUS = 13,
    ETST_SPECIAL = 14,
    ETST_MONTE_CARLO = 15,
    ETST_LAS_VEGAS = 16,
    ETST_ALL_IN_OR_FOLD = 17,
};

// What is keyed by a table style kind: its key and its settings keys.
// Stateless; safe from any thread.
class CTableStyleDecoder
{
public:
    // Empty for 0, 14 and kinds outside 1-17.
    static std::string GetTableStyleTypeKey(ETableStyleType type);
    // Exact, case-sensitive match; -1 when no kind has the key.
    static ETableStyleType GetTableStyleTypeFromKey(const std::string& key);
    // Weights the callers sort and pick kinds by.
    static int GetTableStyleSortingWeight(ETableStyleType type);
    static int GetTableStyleInitialSelectionWeight(ETableStyleType type);
    // The thumbnail of a theme in the theme picker: the kind's own picture
    // when the theme key is the kind's key (some kinds whatever the key).
    static QUrl GetTableStyleButtonImage(ETableStyleType type, const std::string& themeKey);
    // The settings that remember a kind's theme; empty where a kind has none.
    static std::string GetThemeSettingKey(ETableStyleType type);
    static std::string GetIsEditorSettingKey(ETableStyleType type);
    static std::string GetAutoAppliedThemeSettingKey(ETableStyleType type);
    // The kinds with player settings: 2-8 and 10-13.
    static std::set<ETableStyleType> GetTableStylesWithSettings();
    // The kinds the themes editor has a tab for: 2, 3, 4, 5 and 7.
    static bool IsEditableFromSettings(ETableStyleType type);
};
