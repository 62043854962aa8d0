// The translator against real compiled catalogues in a resource package at
// the client's catalogue paths: reloads, fall-backs, precedence of the
// families, removal and the language read from other threads.
#include "lobby/Translation/CPokerTranslator.h"
#include "lobby/Translation/CTranslator.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/lobby/TestResourcePackage.h"
#include "tests/support/TestWait.h"

namespace {

QString Tr(const char* id)
{
    return QCoreApplication::translate("AnyClass", id);
}

class CPokerTranslatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CTestResourcePackage::ToolsPresent())
            GTEST_SKIP() << "rcc or lrelease is not installed";
        m_pTranslator = CPokerTranslator::Instance();
        ASSERT_TRUE(m_pTranslator->GetTranslatableModules().isEmpty());
        const QMap<QString, QByteArray> files = {
            {"shared_lang_de.qm", m_Package.Catalogue({{"hello_txt", "Hallo"}, {"fold_txt", "Passen"},
                                                       {"shared_only_txt", "nur geteilt"}})},
            {"shared_lang_fr.qm", m_Package.Catalogue({{"hello_txt", "Bonjour"}})},
            {"shared_lang.qm", m_Package.Catalogue({{"hello_txt", "Hello (any)"}})},
            {"translations_brand_lang_de.qm", m_Package.Catalogue({{"hello_txt", "Hallo Marke"}, {"brand_txt", "Marke"}})},
            {"client_translation_lang_de.qm", m_Package.Catalogue({{"hello_txt", "Hallo Kunde"},
                                                                   {"client_only_txt", "nur Kunde"}})},
        };
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            ASSERT_FALSE(it.value().isEmpty()) << it.key().toStdString();
        ASSERT_TRUE(m_Package.Register(files, "/languages/languages"));
    }

    void TearDown() override
    {
        if (!m_pTranslator)
            return;
        for (int module : m_pTranslator->GetTranslatableModules())
            m_pTranslator->RemoveTranslatableModule(ETranslatableModules(module));
        m_pTranslator->SetLanguage("EN");
    }

    // Counts signalLanguageChanged for the test's lifetime.
    int CountReloads()
    {
        QObject::connect(m_pTranslator, &CPokerTranslator::signalLanguageChanged, &m_Context, [this] { ++m_iReloads; });
        return m_iReloads;
    }

    CTestResourcePackage m_Package;
    CPokerTranslator* m_pTranslator = nullptr;
    QObject m_Context;
    int m_iReloads = 0;
};

} // namespace

TEST_F(CPokerTranslatorTest, ReloadInstallsTheListedFamiliesLaterOnesWinning)
{
    CountReloads();
    m_pTranslator->SetLanguage("de");
    EXPECT_EQ(m_iReloads, 1); // an empty list still reloads once
    EXPECT_EQ(Tr("hello_txt"), "hello_txt");

    m_pTranslator->AddTranslatableModule(ETM_SHARED);
    EXPECT_EQ(Tr("hello_txt"), "hello_txt"); // not before the next reload
    m_pTranslator->AddTranslatableModule(ETM_BRAND_TRANSLATIONS);
    m_pTranslator->SetLanguage("de");
    EXPECT_EQ(m_iReloads, 2);
    EXPECT_EQ(Tr("hello_txt"), "Hallo Marke");
    EXPECT_EQ(Tr("fold_txt"), "Passen");
    EXPECT_EQ(QCoreApplication::translate("OtherClass", "fold_txt"), "Passen"); // context-free
    EXPECT_EQ(Tr("unknown_txt"), "unknown_txt");

    m_pTranslator->AddTranslatableModule(ETM_CLIENT_TRANSLATIONS);
    m_pTranslator->SetLanguage(m_pTranslator->GetCurrentLanguage());
    EXPECT_EQ(Tr("hello_txt"), "Hallo Kunde");

    // Removed: its catalogue no longer answers, not even for its own ids.
    m_pTranslator->RemoveTranslatableModule(ETM_CLIENT_TRANSLATIONS);
    EXPECT_FALSE(m_pTranslator->ContainsTranslatableModule(ETM_CLIENT_TRANSLATIONS));
    m_pTranslator->SetLanguage("de");
    EXPECT_EQ(Tr("hello_txt"), "Hallo Marke");
    EXPECT_EQ(Tr("client_only_txt"), "client_only_txt");
    EXPECT_EQ(m_pTranslator->property("languageChange").toString(), QString());
}

TEST_F(CPokerTranslatorTest, MissingCodesFallBackToShorterCatalogues)
{
    m_pTranslator->AddTranslatableModule(ETM_SHARED);
    struct SCase
    {
        const char* language;
        const char* hello;
    };
    for (const SCase& c : {SCase{"fr_CA", "Bonjour"}, SCase{"de", "Hallo"}, SCase{"xx", "Hello (any)"}}) {
        m_pTranslator->SetLanguage(c.language);
        EXPECT_EQ(Tr("hello_txt"), c.hello) << c.language;
        EXPECT_EQ(m_pTranslator->GetCurrentLanguage(), c.language);
    }
}

TEST_F(CPokerTranslatorTest, AFamilyListedTwiceStaysUntilItsLastRemoval)
{
    m_pTranslator->AddTranslatableModule(ETM_SHARED);
    m_pTranslator->AddTranslatableModule(ETM_SHARED);
    m_pTranslator->SetLanguage("de");
    m_pTranslator->RemoveTranslatableModule(ETM_SHARED);
    EXPECT_TRUE(m_pTranslator->ContainsTranslatableModule(ETM_SHARED));
    EXPECT_EQ(Tr("shared_only_txt"), "nur geteilt");
    m_pTranslator->RemoveTranslatableModule(ETM_SHARED);
    EXPECT_EQ(Tr("shared_only_txt"), "shared_only_txt");
}

TEST_F(CPokerTranslatorTest, LanguageSetOnAnotherThreadReloadsOnTheGuiThread)
{
    m_pTranslator->AddTranslatableModule(ETM_SHARED);
    std::atomic<bool> onGuiThread{false};
    // Declared after the flag, so the connection goes before the flag does.
    QObject receiver;
    QObject::connect(m_pTranslator, &CPokerTranslator::signalLanguageChanged, &receiver, [&] {
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++m_iReloads;
    });
    // Readers on other threads while the language changes.
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop)
            EXPECT_FALSE(m_pTranslator->GetCurrentLanguage().isNull());
    });
    std::thread writer([&] { m_pTranslator->SetLanguage("fr"); });
    writer.join();
    EXPECT_EQ(m_pTranslator->GetCurrentLanguage(), "fr"); // stored at once
    ASSERT_TRUE(WaitUntil([&] { return m_iReloads == 1; }, 10000));
    stop = true;
    reader.join();
    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(Tr("hello_txt"), "Bonjour");
}

TEST_F(CPokerTranslatorTest, SharedImplementationPairLoadsSharedAndBrand)
{
    CPokerSharedPointer<CTranslatorReal> real = CTranslatorReal::getInstance();
    EXPECT_EQ(real.get(), CTranslatorReal::getInstance().get());
    CTranslator empty;
    EXPECT_EQ(empty.GetImplementation(), nullptr);
    CTranslator front(real);
    CTranslator copy(front);
    EXPECT_EQ(copy.GetImplementation(), real.get());
    int changes = 0;
    QObject::connect(&copy, &CTranslator::languageChanged, &m_Context, [&changes] { ++changes; });

    emit copy.translate("de");
    EXPECT_EQ(real->getCurrentLanguage(), "de");
    EXPECT_EQ(changes, 2); // one per family loaded
    EXPECT_EQ(Tr("hello_txt"), "Hallo Marke");
    EXPECT_EQ(Tr("shared_only_txt"), "nur geteilt");
    emit copy.removeTranslatableModule(CTranslatableModules::ETM_BRAND_TRANSLATIONS);
    EXPECT_EQ(Tr("hello_txt"), "Hallo");
    emit copy.translateModule(t_eModules(7));
    EXPECT_EQ(changes, 3); // an unknown family only signals

    // Leave nothing of this package loaded or installed.
    emit copy.translate("none");
    emit copy.removeTranslatableModule(CTranslatableModules::ETM_SHARED);
    emit copy.removeTranslatableModule(CTranslatableModules::ETM_BRAND_TRANSLATIONS);
    EXPECT_EQ(Tr("hello_txt"), "hello_txt");
}
