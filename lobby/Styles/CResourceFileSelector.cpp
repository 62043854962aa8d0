#include "lobby/Styles/CResourceFileSelector.h"

#include <QFileSelector>
#include <QJSEngine>
#include <QQmlEngine>

#include "PokerCommon/Logging/Log.h"
#include "lobby/Styles/SafeResourceName.h"

CResourceFileSelector* CResourceFileSelector::Instance(QQmlEngine*, QJSEngine*)
{
    static CResourceFileSelector* s_pInstance = [] {
        auto* selector = new CResourceFileSelector();
        // Every engine shares it: none of them may delete it.
        QJSEngine::setObjectOwnership(selector, QJSEngine::CppOwnership);
        return selector;
    }();
    return s_pInstance;
}

void CResourceFileSelector::CreateFileSelector(QQmlEngine* engine)
{
    if (!engine)
        return;
    if (m_pFileSelector && m_pFileSelector->parent() == engine)
        return;
    m_pFileSelector = new QQmlFileSelector(engine, engine);
    WriteSelectors(m_lstSelectors);
}

QStringList CResourceFileSelector::GetExtraSelectors() const
{
    return m_lstSelectors;
}

void CResourceFileSelector::AddExtraSelector(const QString& name)
{
    const QByteArray text = name.toUtf8();
    if (!IsSafeResourceName(name)) {
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_WRN, "%s: refused extra selector [%s]\n", "AddExtraSelector",
            text.constData());
        return;
    }
    if (m_lstSelectors.contains(name))
        return;
    m_lstSelectors.append(name);
    if (m_pFileSelector)
        WriteSelectors(m_lstSelectors);
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: add extra selector [%s]\n", "AddExtraSelector", text.constData());
}

void CResourceFileSelector::RemoveExtraSelector(const QString& name)
{
    if (m_lstSelectors.removeOne(name)) {
        const QByteArray text = name.toUtf8();
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: remove extra selector [%s]\n", "RemoveExtraSelector",
            text.constData());
    }
    if (m_pFileSelector)
        WriteSelectors(m_lstSelectors);
}

QUrl CResourceFileSelector::getSelectedFilePath(const QUrl& path) const
{
    if (!m_pFileSelector)
        return QUrl();
    return m_pFileSelector->selector()->select(path);
}

void CResourceFileSelector::WriteSelectors(const QStringList& selectors)
{
    m_pFileSelector->setExtraSelectors(selectors);
    emit signalFileSelectorChanged();
}
