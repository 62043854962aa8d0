#include "lobby/Styles/CResourceFileSelector.h"

#include <QCoreApplication>
#include <QFileSelector>
#include <QQmlEngine>
#include <QQmlFileSelector>

CResourceFileSelector* CResourceFileSelector::Instance(QQmlEngine*, QJSEngine*)
{
    static CResourceFileSelector* s_pInstance = [] {
        auto* selector = new CResourceFileSelector();
        // QML must not take ownership of the singleton.
        QQmlEngine::setObjectOwnership(selector, QQmlEngine::CppOwnership);
        return selector;
    }();
    return s_pInstance;
}

void CResourceFileSelector::CreateFileSelector(QQmlEngine* engine)
{
    if (!engine)
        return;
    if (!m_pFileSelector || m_pFileSelector->parent() != engine)
        m_pFileSelector = new QQmlFileSelector(engine, engine);
    ApplySelectors();
}

void CResourceFileSelector::AddExtraSelector(const QString& name)
{
    if (name.isEmpty() || m_lstExtraSelectors.contains(name))
        return;
    m_lstExtraSelectors.append(name);
    ApplySelectors();
}

void CResourceFileSelector::RemoveExtraSelector(const QString& name)
{
    if (m_lstExtraSelectors.removeAll(name) > 0)
        ApplySelectors();
}

void CResourceFileSelector::ApplySelectors()
{
    if (m_pFileSelector)
        m_pFileSelector->setExtraSelectors(m_lstExtraSelectors);
}
