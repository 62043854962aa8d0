#pragma once
// The QML file selector of the client's engine, with the extra selectors that
// downloaded resource packages ask for. A QML singleton; GUI thread only.
#include <QObject>
#include <QPointer>
#include <QStringList>

class QJSEngine;
class QQmlEngine;
#include <QQmlFileSelector>

class CResourceFileSelector : public QObject
{
    Q_OBJECT
public:
    // The process-wide instance (the QML singleton factory).
    static CResourceFileSelector* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // Installs the selector on the engine (once per engine).
    void CreateFileSelector(QQmlEngine* engine);
    void AddExtraSelector(const QString& name);
    void RemoveExtraSelector(const QString& name);
    QStringList GetExtraSelectors() const { return m_lstExtraSelectors; }
    QQmlFileSelector* GetFileSelector() const { return m_pFileSelector; }

private:
    CResourceFileSelector() = default;
    void ApplySelectors();

    // Owned by its engine: cleared when the engine goes.
    QPointer<QQmlFileSelector> m_pFileSelector;
    QStringList m_lstExtraSelectors;
};
