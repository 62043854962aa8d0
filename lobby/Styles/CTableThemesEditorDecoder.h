#pragma once

#include "lobby/Styles/CTableStyleDecoder.h"

#include <QString>

#include <string>

// The kinds of table the themes editor themes separately.
enum ETableThemeEditorType : int
{
    ETTET_NONE = -1,
    ETTET_CASH_TABLES = 0,
    ETTET_SPEED_TABLES = 1,
    ETTET_SCHEDULED_TOURS = 2,
    ETTET_SNG_TOURS = 3,
    ETTET_KO_TOURS = 4,
};

// The editor's three choices; -1 when not chosen.
struct STableThemeEditorSettingsData
{
    int background = -1;
    int pattern = -1;
    int felt = -1;
};

// The themes editor's settings text and its table types. Stateless.
class CTableThemesEditorDecoder
{
public:
    // "background=<n>;pattern=<n>;felt=<n>;"
    static std::string GetTableThemesEditorSettingsValue(const STableThemeEditorSettingsData& data);
    static STableThemeEditorSettingsData GetTableThemesEditorSettingsData(const std::string& value);
    // Configuration keys of felt and background colours 1-18; empty otherwise.
    static std::string GetBackgroundColorId(int id);
    static std::string GetFeltColorId(int id);
    // Pattern images 1-12 (on the table, and the thumbnail); empty otherwise.
    static QString GetPatternImageTable(int id);
    static QString GetPatternImageSettings(int id);
    // The label shown in the editor (text references); empty outside 0-4.
    static QString GetTableTypeLabel(ETableThemeEditorType type);
    // The setting the type's choices are stored under; empty outside 0-4.
    static QString GetTableTypeSettingsKey(ETableThemeEditorType type);
    // The table style the type themes; -1 outside 0-4.
    static ETableStyleType GetTableStyleType(ETableThemeEditorType type);
};
