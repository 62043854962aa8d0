#pragma once

#include <string>

// The themes editor's choices for one kind of table, as a table window
// starts with them: three numbers (-1 when not chosen), the editor's table
// type (ETableThemeEditorType, -1 for none), the theme text and whether the
// editor's own theme is in use.
struct STableThemeEditorTableData
{
    int m_iBackground = -1;
    int m_iPattern = -1;
    int m_iFelt = -1;
    int m_eTableType = -1;
    std::string m_sTheme;
    bool m_bIsEditor = false;
    // The table's picker offers themes only, without the editor's menus.
    bool m_bShowOnlyThemes = false;
};
