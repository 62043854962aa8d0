#pragma once
// The help menu file and the addresses of the help pages.
#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QUrl>
#include <QVariantList>

struct SHelpMenuItem
{
    std::string m_sName;
    std::string m_sUrl; // lower case
    int m_iIndex = 0;
    int m_iParentIndex = 0;
    std::vector<SHelpMenuItem> m_vecChildren; // top-level items only
};

// Top-level items by index.
using THelpMenu = std::map<int, SHelpMenuItem>;

namespace HelpMenu
{
// The language as it may appear in a file name ("en", "pt_br"); anything
// else (separators, "..", other characters) gives "en".
QString SafeLanguage(const QString& language);
// "<root>xml_config/help_menu_config_<lang>.xml".
QString MenuFilePath(const QString& helpRoot, const QString& language);
// Empty when the file is missing, unreadable or has no "menu_items".
THelpMenu ReadMenu(const QString& path);
// The "menuItems" list QML shows.
QVariantList ToMenuItems(const THelpMenu& menu);
// file://<root><lang>/<url>, with the six-plus topics hidden unless it is on.
QUrl PageUrl(const QString& helpRoot, const QString& language, const std::string& itemUrl, bool sixPlusActivated);
// The item with that index, top level first, then children; null for none.
const SHelpMenuItem* FindByIndex(const THelpMenu& menu, int index);
} // namespace HelpMenu
