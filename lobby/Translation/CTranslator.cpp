#include "lobby/Translation/CTranslator.h"

#include <QCoreApplication>
#include <QMetaType>

#include "PokerCommon/Logging/Log.h"

namespace {

const char* PairPrefix(int module)
{
    switch (module) {
    case CTranslatableModules::ETM_SHARED: return ":/languages/languages/shared_lang_";
    case CTranslatableModules::ETM_SHARED_MOBILE: return ":/languages/languages/specific_mobile_lang_";
    case CTranslatableModules::ETM_BRAND_TRANSLATIONS: return ":/languages/languages/translations_brand_lang_";
    default: return nullptr;
    }
}

void RegisterModulesAlias()
{
    qRegisterMetaType<t_eModules>("t_eModules");
}

} // namespace

CPokerSharedPointer<CTranslatorReal> CTranslatorReal::getInstance(QQmlEngine*, QJSEngine*)
{
    static CPokerSharedPointer<CTranslatorReal> s_pInstance(new CTranslatorReal());
    RegisterModulesAlias();
    return s_pInstance;
}

CTranslatorReal::CTranslatorReal() = default;

CTranslatorReal::~CTranslatorReal()
{
    if (QCoreApplication::instance()) {
        for (CCustomTranslator& translator : m_Translators)
            QCoreApplication::removeTranslator(&translator);
    }
}

void CTranslatorReal::translate(QString sLanguage)
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s\n", "translate modules");
    m_bTranslationStarted = true;
    m_sLanguage = sLanguage;
    translateModule(CTranslatableModules::ETM_SHARED);
    translateModule(CTranslatableModules::ETM_BRAND_TRANSLATIONS);
}

void CTranslatorReal::translateModule(t_eModules eModule)
{
    const char* prefix = PairPrefix(int(eModule));
    if (!prefix) {
        if (m_bTranslationStarted)
            emit languageChanged();
        return;
    }
    CCustomTranslator& translator = m_Translators[int(eModule)];
    translator.load(QString::fromLatin1(prefix) + m_sLanguage);
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(&translator);
    emit languageChanged();
}

void CTranslatorReal::removeTranslatableModule(t_eModules eModule)
{
    if (PairPrefix(int(eModule)) && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_Translators[int(eModule)]);
}

CTranslator::CTranslator(CPokerSharedPointer<CTranslatorReal> implementation)
    : QObject(nullptr), m_pImplementation(std::move(implementation))
{
    Connect();
}

CTranslator::CTranslator(const CTranslator& other) : QObject(nullptr), m_pImplementation(other.m_pImplementation)
{
    Connect();
}

CTranslator::CTranslator(CTranslator&& other) noexcept
    : QObject(nullptr), m_pImplementation(other.m_pImplementation)
{
    Connect();
}

void CTranslator::Connect()
{
    RegisterModulesAlias();
    CTranslatorReal* real = m_pImplementation.get();
    if (!real)
        return;
    connect(real, &CTranslatorReal::languageChanged, this, &CTranslator::languageChanged);
    connect(this, &CTranslator::setLanguage, real, &CTranslatorReal::setLanguage);
    connect(this, &CTranslator::translate, real, &CTranslatorReal::translate);
    connect(this, &CTranslator::translateModule, real, &CTranslatorReal::translateModule);
    connect(this, &CTranslator::addTranslatableModule, real, &CTranslatorReal::addTranslatableModule);
    connect(this, &CTranslator::removeTranslatableModule, real, &CTranslatorReal::removeTranslatableModule);
}
