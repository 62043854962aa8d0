#pragma once

#include "PokerCommon/Records/ETableStyleType.h"

#include <set>
#include <string>

#include <QUrl>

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
