#pragma once
// A second translator front with a shared implementation, for hosts that
// pass the translator around by value (it is built through its meta-type).
// The client's own start-up uses CPokerTranslator instead.
#include <QObject>
#include <QString>

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "lobby/Translation/CPokerTranslator.h"

// The catalogue families this pair loads (the client translations are not one).
class CTranslatableModules : public QObject
{
    Q_OBJECT
public:
    // A fixed underlying type: a family number from outside the list stays a
    // defined value and is only signalled, never loaded.
    enum ETranslatableModules : int
    {
        ETM_SHARED = 0,
        ETM_SHARED_MOBILE = 1,
        ETM_BRAND_TRANSLATIONS = 2,
    };
    Q_ENUM(ETranslatableModules)
};

using t_eModules = CTranslatableModules::ETranslatableModules;
// The same context-free catalogue translator as the client's.
using CCustomTranslator = CPokerCustomTranslator;

class QQmlEngine;
class QJSEngine;

class CTranslatorReal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString languageChange READ GetLanguageChange NOTIFY languageChanged)

public:
    static CPokerSharedPointer<CTranslatorReal> getInstance(QQmlEngine* engine = nullptr,
                                                            QJSEngine* scriptEngine = nullptr);
    CTranslatorReal();
    ~CTranslatorReal() override;

    QString getCurrentLanguage() const { return m_sLanguage; }
    QString GetLanguageChange() const { return QString(); }

public slots:
    void setLanguage(QString sLanguage) { m_sLanguage = sLanguage; }
    // Loads the shared and brand catalogues for the language.
    void translate(QString sLanguage);
    void translateModule(t_eModules eModule);
    void addTranslatableModule(t_eModules eModule) { translateModule(eModule); }
    void removeTranslatableModule(t_eModules eModule);

signals:
    void languageChanged();

private:
    QString m_sLanguage;
    CCustomTranslator m_Translators[3];
    bool m_bTranslationStarted = false;
};

class CTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString languageChange READ GetLanguageChange NOTIFY languageChanged)

public:
    CTranslator() = default;
    explicit CTranslator(CPokerSharedPointer<CTranslatorReal> implementation);
    // Copies share the implementation and forward to it.
    CTranslator(const CTranslator& other);
    CTranslator(CTranslator&& other) noexcept;
    CTranslator& operator=(const CTranslator&) = delete;

    CTranslatorReal* GetImplementation() const { return m_pImplementation.get(); }
    QString GetLanguageChange() const { return QString(); }

signals:
    void languageChanged();
    void setLanguage(QString sLanguage);
    void translate(QString sLanguage);
    void translateModule(t_eModules eModule);
    void addTranslatableModule(t_eModules eModule);
    void removeTranslatableModule(t_eModules eModule);

private:
    void Connect();

    CPokerSharedPointer<CTranslatorReal> m_pImplementation;
};

Q_DECLARE_METATYPE(CTranslator)
