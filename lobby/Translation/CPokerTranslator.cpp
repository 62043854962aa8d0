#include "lobby/Translation/CPokerTranslator.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace {

const char* ModulePrefix(int module)
{
    switch (module) {
    case ETM_SHARED: return ":/languages/languages/shared_lang_";
    case ETM_SHARED_MOBILE: return ":/languages/languages/specific_mobile_lang_";
    case ETM_BRAND_TRANSLATIONS: return ":/languages/languages/translations_brand_lang_";
    case ETM_CLIENT_TRANSLATIONS: return ":/languages/languages/client_translation_lang_";
    default: return nullptr;
    }
}

// Texts held in memory, context-free like the catalogues.
class CTextsTranslator : public QTranslator
{
public:
    explicit CTextsTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }
    const QHash<QString, QString>& Texts() const { return m_texts; }

private:
    QHash<QString, QString> m_texts;
};

} // namespace

QString CPokerCustomTranslator::translate(const char*, const char* sourceText, const char* disambiguation,
                                          int n) const
{
    return QTranslator::translate("", sourceText, disambiguation, n);
}

CPokerTranslator* CPokerTranslator::Instance(QQmlEngine*, QJSEngine*)
{
    static CPokerTranslator* s_pTranslator = [] {
        auto* translator = new CPokerTranslator;
        QJSEngine::setObjectOwnership(translator, QJSEngine::CppOwnership);
        return translator;
    }();
    return s_pTranslator;
}

CPokerTranslator::CPokerTranslator()
{
    for (auto& translator : m_pModuleTranslators)
        translator = std::make_unique<CPokerCustomTranslator>();
    // Automatic: from another thread the reload is queued to this one with
    // its own copy of the code.
    connect(this, &CPokerTranslator::signalSetLanguage, this, &CPokerTranslator::slotSetLanguage, Qt::AutoConnection);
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
    emit signalSetLanguage(language);
}

void CPokerTranslator::slotSetLanguage(QString sLanguage)
{
    for (int module : GetTranslatableModules())
        InstallTranslatorModule(ETranslatableModules(module), sLanguage);
    emit signalLanguageChanged();
}

void CPokerTranslator::AddTranslatableModule(ETranslatableModules module)
{
    QWriteLocker lock(&m_lock);
    m_lstModules.append(int(module));
}

void CPokerTranslator::RemoveTranslatableModule(ETranslatableModules module)
{
    bool gone = false;
    {
        QWriteLocker lock(&m_lock);
        gone = m_lstModules.removeOne(int(module)) && !m_lstModules.contains(int(module));
    }
    // A family no longer listed must not keep answering from its old catalogue.
    if (gone && ModulePrefix(int(module)) && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_pModuleTranslators[int(module)].get());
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
    CPokerCustomTranslator* translator = m_pModuleTranslators[int(module)].get();
    // QTranslator::load falls back to shorter names (fr_CA -> fr -> none).
    if (!translator->load(QString::fromLatin1(prefix) + language))
        return false;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator);
    return true;
}

void CPokerTranslator::SetTexts(const QHash<QString, QString>& texts)
{
    std::unique_ptr<QTranslator> next = texts.isEmpty() ? nullptr : std::make_unique<CTextsTranslator>(texts);
    if (QCoreApplication::instance()) {
        if (next)
            QCoreApplication::installTranslator(next.get());
        if (m_pTexts)
            QCoreApplication::removeTranslator(m_pTexts.get());
    }
    QWriteLocker lock(&m_lock);
    m_pTexts = std::move(next);
}

QString CPokerTranslator::GetText(const QString& id, bool* found) const
{
    QReadLocker lock(&m_lock);
    const auto* texts = static_cast<const CTextsTranslator*>(m_pTexts.get());
    const bool has = texts && texts->Texts().contains(id);
    if (found)
        *found = has;
    return has ? texts->Texts().value(id) : QString();
}
