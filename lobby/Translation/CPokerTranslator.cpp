#include "lobby/Translation/CPokerTranslator.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTranslator>

namespace {

const char* ModulePrefix(int module)
{
    switch (module) {
    case ETM_SHARED:
        return ":/languages/languages/shared_lang_";
    case ETM_SHARED_MOBILE:
        return ":/languages/languages/specific_mobile_lang_";
    case ETM_BRAND_TRANSLATIONS:
        return ":/languages/languages/translations_brand_lang_";
    case ETM_CLIENT_TRANSLATIONS:
        return ":/languages/languages/client_translation_lang_";
    default:
        return nullptr;
    }
}

// Every id means the same text wherever it is asked: the context is dropped.
class CPokerCustomTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char* disambiguation, int n) const override
    {
        return QTranslator::translate("", sourceText, disambiguation, n);
    }
};

} // namespace

CPokerTranslator* CPokerTranslator::Instance(QQmlEngine*, QJSEngine*)
{
    static CPokerTranslator* translator = new CPokerTranslator;
    return translator;
}

QString CPokerTranslator::GetCurrentLanguage() const
{
    QReadLocker lock(&m_lock);
    return m_sLanguage;
}

void CPokerTranslator::SetLanguage(const QString& language)
{
    {
        QWriteLocker lock(&m_lock);
        m_sLanguage = language;
    }
    // Catalogues are loaded and installed on the GUI thread only.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(this, [this, language] { ReloadModules(language); }, Qt::QueuedConnection);
        return;
    }
    ReloadModules(language);
}

void CPokerTranslator::ReloadModules(const QString& language)
{
    QList<int> modules;
    {
        QReadLocker lock(&m_lock);
        modules = m_lstModules;
    }
    for (int module : modules)
        InstallTranslatorModule(ETranslatableModules(module), language);
    emit languageChanged();
}

void CPokerTranslator::AddTranslatableModule(ETranslatableModules module)
{
    QWriteLocker lock(&m_lock);
    m_lstModules.append(int(module));
}

void CPokerTranslator::RemoveTranslatableModule(ETranslatableModules module)
{
    QWriteLocker lock(&m_lock);
    m_lstModules.removeOne(int(module));
}

bool CPokerTranslator::ContainsTranslatableModule(ETranslatableModules module) const
{
    QReadLocker lock(&m_lock);
    return m_lstModules.contains(int(module));
}

QList<int> CPokerTranslator::GetTranslatableModules() const
{
    QReadLocker lock(&m_lock);
    return m_lstModules;
}

bool CPokerTranslator::InstallTranslatorModule(ETranslatableModules module, const QString& language)
{
    const char* prefix = ModulePrefix(int(module));
    if (!prefix)
        return false;
    std::unique_ptr<QTranslator>& translator = m_pModuleTranslators[int(module)];
    if (!translator)
        translator = std::make_unique<CPokerCustomTranslator>();
    // QTranslator::load falls back to shorter names (fr_CA -> fr -> none).
    if (!translator->load(QString::fromLatin1(prefix) + language))
        return false;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
    return true;
}

void CPokerTranslator::SetTexts(const QHash<QString, QString>& texts)
{
    QWriteLocker lock(&m_lock);
    m_texts = texts;
}

QString CPokerTranslator::GetText(const QString& id, bool* found) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_texts.constFind(id);
    if (found)
        *found = it != m_texts.constEnd();
    return it != m_texts.constEnd() ? *it : QString();
}
