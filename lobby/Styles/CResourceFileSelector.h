#pragma once
// The QML file selector of the client's engine, with the extra selectors that
// downloaded resource packages and custom table themes ask for. The QML
// singleton "ResourceFileSelector"; GUI thread only.
#include <QObject>
#include <QPointer>
#include <QQmlFileSelector>
#include <QStringList>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

class CResourceFileSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileSelectorChanged READ GetFileSelectorChange NOTIFY signalFileSelectorChanged)

public:
    // The process-wide instance (the QML singleton provider); C++ owns it.
    static CResourceFileSelector* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // Installs a file selector on the engine (once per engine) and applies the
    // extra selectors asked for before it existed.
    void CreateFileSelector(QQmlEngine* engine);
    // Appends a selector (later ones rank lower); names that are not a plain
    // word are refused.
    void AddExtraSelector(const QString& name);
    void RemoveExtraSelector(const QString& name);
    QStringList GetExtraSelectors() const;
    QQmlFileSelector* GetFileSelector() const { return m_pFileSelector; }

    // Qt's selection of path; empty before a file selector exists.
    Q_INVOKABLE QUrl getSelectedFilePath(const QUrl& path) const;
    QString GetFileSelectorChange() const { return QString(); }

signals:
    void signalFileSelectorChanged();

private:
    CResourceFileSelector() = default;
    void WriteSelectors(const QStringList& selectors);

    // Owned by its engine: cleared when the engine goes.
    QPointer<QQmlFileSelector> m_pFileSelector;
    // The extra selectors in force: applied to every file selector created,
    // also those asked for before the first one existed.
    QStringList m_lstSelectors;
};
