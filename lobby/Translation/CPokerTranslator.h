#pragma once
// The client's translator: the current language and the texts of the text ids.
#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QList>
#include <QTranslator>

#include <memory>

#include "lobby/Translation/ETranslatableModules.h"

class QQmlEngine;
class QJSEngine;


class CPokerTranslator : public QObject
{
    Q_OBJECT
public:
    // The process-wide translator, created on first use.
    static CPokerTranslator* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // Upper-case language code ("EN", "PT-BR", "ZH-CHT").
    QString GetCurrentLanguage() const;
    void SetLanguage(const QString& language);

    // Catalogue families loaded for the language at each SetLanguage, in
    // list order (later ones win); a change waits for the next SetLanguage.
    void AddTranslatableModule(ETranslatableModules module);
    void RemoveTranslatableModule(ETranslatableModules module);
    bool ContainsTranslatableModule(ETranslatableModules module) const;
    QList<int> GetTranslatableModules() const;
    // Loads the module's catalogue for the language and installs it when found.
    bool InstallTranslatorModule(ETranslatableModules module, const QString& language);

    // Replaces the texts of the current language.
    void SetTexts(const QHash<QString, QString>& texts);
    // The text of an id; empty and found=false when the id is unknown.
    QString GetText(const QString& id, bool* found = nullptr) const;

signals:
    void languageChanged();

private:
    CPokerTranslator() = default;

    mutable QReadWriteLock m_lock;
    QString m_sLanguage = QStringLiteral("EN");
    QHash<QString, QString> m_texts;
    QList<int> m_lstModules;
    // One catalogue translator per module value 0..3, created on first load.
    std::unique_ptr<QTranslator> m_pModuleTranslators[4];

    void ReloadModules(const QString& language);
};
