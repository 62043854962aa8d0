#pragma once
// The client's translator: which catalogue families are loaded for the
// current language, installed into the application so that every text id
// resolves the same way wherever it is asked (lookups ignore the context).
// The QML singleton "Translator".
#include <QHash>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QTranslator>

#include <memory>

#include "lobby/Translation/ETranslatableModules.h"

class QQmlEngine;
class QJSEngine;

// A catalogue translator that answers every context with the empty one's text.
class CPokerCustomTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

class CPokerTranslator : public QObject
{
    Q_OBJECT
    // Always empty: read in a binding only to re-evaluate it on a reload.
    Q_PROPERTY(QString languageChange READ GetLanguage NOTIFY signalLanguageChanged)

public:
    // The process-wide translator, created on first use; C++ keeps it,
    // whichever engine asks first.
    static CPokerTranslator* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // Language code as stored ("EN" until the first SetLanguage). Read and
    // written under a lock: the central handler may set it from any thread.
    QString GetCurrentLanguage() const;
    // Stores the code and reloads the catalogues on the translator's thread.
    void SetLanguage(const QString& language);
    QString GetLanguage() const { return QString(); }

    // Catalogue families loaded at each reload, in list order (later ones
    // win); a change takes effect at the next SetLanguage. Removing the last
    // occurrence of a family also uninstalls its catalogue.
    void AddTranslatableModule(ETranslatableModules module);
    void RemoveTranslatableModule(ETranslatableModules module);
    bool ContainsTranslatableModule(ETranslatableModules module) const;
    QList<int> GetTranslatableModules() const;
    // Loads the module's catalogue for the language (falling back to shorter
    // codes, then the language-less file) and installs it when found.
    bool InstallTranslatorModule(ETranslatableModules module, const QString& language);

    // Texts held in memory, searched before every catalogue; empty removes them.
    void SetTexts(const QHash<QString, QString>& texts);
    // The in-memory text of an id; empty and found=false when it has none.
    QString GetText(const QString& id, bool* found = nullptr) const;

signals:
    void signalLanguageChanged();
    void signalSetLanguage(QString sLanguage);

private slots:
    void slotSetLanguage(QString sLanguage);

private:
    CPokerTranslator();

    mutable QReadWriteLock m_lock;
    QString m_sLanguage = QStringLiteral("EN");
    QList<int> m_lstModules;
    // One catalogue translator per module value 0..3.
    std::unique_ptr<CPokerCustomTranslator> m_pModuleTranslators[4];
    std::unique_ptr<QTranslator> m_pTexts;
};
