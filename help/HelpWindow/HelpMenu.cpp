#include "help/HelpWindow/HelpMenu.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>

#include "PokerCommon/Helpers/StringHelpers.h"

namespace HelpMenu
{
namespace {

const char* const kSixPlusParam = "disabled_help_items=6plus";

int IntAttribute(const QDomElement& element, const char* name)
{
    bool ok = false;
    const int value = element.attribute(QString::fromLatin1(name)).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString SafeLanguage(const QString& language)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}([_-][a-z]{2,4})?$"));
    const QString lower = language.toLower();
    return pattern.match(lower).hasMatch() ? lower : QStringLiteral("en");
}

QString MenuFilePath(const QString& helpRoot, const QString& language)
{
    return helpRoot + QStringLiteral("xml_config/help_menu_config_") + SafeLanguage(language) + QStringLiteral(".xml");
}

THelpMenu ReadMenu(const QString& path)
{
    THelpMenu menu;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return menu;
    QDomDocument document;
    if (!document.setContent(&file))
        return menu;
    const QDomElement items = document.documentElement().firstChildElement(QStringLiteral("menu_items"));
    if (items.isNull())
        return menu;
    std::vector<SHelpMenuItem> children;
    for (QDomElement element = items.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        SHelpMenuItem item;
        item.m_sName = element.attribute(QStringLiteral("text")).toStdString();
        item.m_sUrl = strToLower(element.attribute(QStringLiteral("url")).toStdString());
        item.m_iIndex = IntAttribute(element, "index");
        item.m_iParentIndex = IntAttribute(element, "parentIndex");
        if (item.m_iParentIndex != 0) {
            children.push_back(std::move(item));
            continue;
        }
        // A repeated index keeps the last name and address, and its children.
        SHelpMenuItem& top = menu[item.m_iIndex];
        item.m_vecChildren = std::move(top.m_vecChildren);
        top = std::move(item);
    }
    for (SHelpMenuItem& child : children) {
        auto it = menu.find(child.m_iParentIndex);
        if (it != menu.end())
            it->second.m_vecChildren.push_back(std::move(child));
    }
    return menu;
}

QVariantList ToMenuItems(const THelpMenu& menu)
{
    QVariantList list;
    for (const auto& [index, item] : menu) {
        QVariantList children;
        for (const SHelpMenuItem& child : item.m_vecChildren)
            children.append(QVariantMap{{QStringLiteral("sName"), QString::fromStdString(child.m_sName)},
                                        {QStringLiteral("iIndex"), child.m_iIndex}});
        list.append(QVariantMap{{QStringLiteral("sName"), QString::fromStdString(item.m_sName)},
                                {QStringLiteral("iIndex"), item.m_iIndex},
                                {QStringLiteral("childItems"), children}});
    }
    return list;
}

QUrl PageUrl(const QString& helpRoot, const QString& language, const std::string& itemUrl, bool sixPlusActivated)
{
    QString text = QStringLiteral("file://") + helpRoot + SafeLanguage(language) + QLatin1Char('/') +
                   QString::fromStdString(itemUrl);
    if (!sixPlusActivated)
        text += (text.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + QLatin1String(kSixPlusParam);
    return QUrl(text);
}

const SHelpMenuItem* FindByIndex(const THelpMenu& menu, int index)
{
    for (const auto& [top, item] : menu) {
        if (item.m_iIndex == index)
            return &item;
        for (const SHelpMenuItem& child : item.m_vecChildren) {
            if (child.m_iIndex == index)
                return &child;
        }
    }
    return nullptr;
}
} // namespace HelpMenu
