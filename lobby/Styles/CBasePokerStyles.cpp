#include "lobby/Styles/CBasePokerStyles.h"

#include <QFile>

#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/SafeResourceName.h"

namespace {

// Names that could leave the file's folder are dropped, not tried.
void AppendSelector(QStringList& list, const QString& name)
{
    if (IsSafeResourceName(name)) {
        list.append(name);
        return;
    }
    const QByteArray text = name.toUtf8();
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_WRN, "%s: selector [%s] ignored\n", "CBasePokerStyles", text.constData());
}

} // namespace

CBasePokerStyles::CBasePokerStyles(const QString& baseSelector, const std::vector<std::string>& selectors,
                                   QObject* parent)
    : QObject(parent)
{
    for (const std::string& selector : selectors)
        AppendSelector(m_lstSelectors, QString::fromStdString(selector));
    if (!baseSelector.isEmpty())
        AppendSelector(m_lstSelectors, baseSelector);
}

CBasePokerStyles::CBasePokerStyles(QObject* parent) : CBasePokerStyles(QString(), {}, parent) {}

void CBasePokerStyles::SetSelectors(const std::vector<std::string>& selectors)
{
    m_lstSelectors.clear();
    for (const std::string& selector : selectors)
        AppendSelector(m_lstSelectors, QString::fromStdString(selector));
    emit signalFileSelectorChanged();
}

QUrl CBasePokerStyles::getSelectedFilePath(const QUrl& path) const
{
    const QString text = path.toString();
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (m_lstSelectors.isEmpty() || slash < 0)
        return path;
    for (const QString& selector : m_lstSelectors) {
        QString candidate = text;
        candidate.insert(slash, QStringLiteral("/+") + selector);
        QString local = candidate;
        local.replace(QStringLiteral("qrc:/"), QStringLiteral(":/"));
        // Only resource paths are tried: a file URL never exists under this name.
        if (QFile::exists(local))
            return QUrl(candidate, QUrl::TolerantMode);
    }
    return path;
}
