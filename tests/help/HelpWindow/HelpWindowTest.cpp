// The help window: its menu file and page addresses, and the window itself
// opened offscreen through the module's orders.
#include "help/HelpWindow/CHelpData.h"
#include "help/HelpWindow/CHelpWindow.h"
#include "help/HelpWindow/CHelpWindowQMLGui.h"
#include "help/HelpWindow/HelpMenu.h"

#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "platform/DesktopServices.h"
#include "platform/ResourcesDir.h"
#include "tests/PokerCommon/Core/ModuleTreeFixtures.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/support/TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TNotification = CPokerSharedPointer<RIraviShareCommunication>;

const char* const kMenu = R"(<?xml version="1.0"?>
<help>
  <menu_items>
    <item text="Getting started" url="Start.html" index="1"/>
    <item text="Cash games" url="cash.html" index="3"/>
    <item text="Seats" url="cash_seats.html" index="4" parentIndex="3"/>
    <item text="Orphan" url="orphan.html" index="7" parentIndex="42"/>
    <item text="Tournaments" url="tour.html" index="9"/>
    <item text="Cash games again" url="Cash2.html" index="3"/>
    <item text="Blinds" url="cash_blinds.html?topic=1" index="5" parentIndex="3"/>
  </menu_items>
</help>)";

// A help folder with the English menu and pages.
class CHelpFolder
{
public:
    CHelpFolder()
    {
        QDir(m_dir.path()).mkpath("qml/xml_config");
        QDir(m_dir.path()).mkpath("qml/en");
        Write("qml/xml_config/help_menu_config_en.xml", kMenu);
        Write("qml/en/start.html", "<h1>Welcome</h1><p>See <a href=\"cash2.html\">cash games</a> or "
                                   "<a href=\"http://help.example/more\">more</a>.</p>");
        Write("qml/en/cash2.html", "<h1>Cash games</h1>");
        Write("qml/en/tour.html", "<h1>Tournaments</h1>");
    }
    QString Root() const { return m_dir.path() + "/qml/"; }
    void Write(const QString& name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }

private:
    QTemporaryDir m_dir;
};

TEST(HelpMenuTest, LanguagesThatCouldLeaveTheFolderFallBackToEnglish)
{
    for (const auto& [given, used] : std::vector<std::pair<QString, QString>>{{"EN", "en"},
                                                                             {"pt_BR", "pt_br"},
                                                                             {"", "en"},
                                                                             {"../../etc", "en"},
                                                                             {"en/../x", "en"},
                                                                             {"e n", "en"},
                                                                             {"deu", "deu"}})
        EXPECT_EQ(HelpMenu::SafeLanguage(given), used) << given.toStdString();
    EXPECT_EQ(HelpMenu::MenuFilePath("/r/qml/", "../DE"), "/r/qml/xml_config/help_menu_config_en.xml");
}

TEST(HelpMenuTest, MenuFileGivesTopLevelItemsWithTheirChildren)
{
    CHelpFolder folder;
    const THelpMenu menu = HelpMenu::ReadMenu(HelpMenu::MenuFilePath(folder.Root(), "EN"));
    ASSERT_EQ(menu.size(), 3u);
    // The repeated index keeps the last name and address, and its children.
    const SHelpMenuItem& cash = menu.at(3);
    EXPECT_EQ(cash.m_sName, "Cash games again");
    EXPECT_EQ(cash.m_sUrl, "cash2.html");
    ASSERT_EQ(cash.m_vecChildren.size(), 2u);
    EXPECT_EQ(cash.m_vecChildren[0].m_iIndex, 4);
    EXPECT_EQ(cash.m_vecChildren[1].m_iIndex, 5);
    EXPECT_EQ(menu.at(1).m_sUrl, "start.html");
    EXPECT_EQ(HelpMenu::FindByIndex(menu, 7), nullptr);
    EXPECT_EQ(HelpMenu::FindByIndex(menu, 5)->m_sName, "Blinds");

    const QVariantList items = HelpMenu::ToMenuItems(menu);
    ASSERT_EQ(items.size(), 3);
    const QVariantMap second = items[1].toMap();
    EXPECT_EQ(second["sName"].toString(), "Cash games again");
    EXPECT_EQ(second["iIndex"].toInt(), 3);
    EXPECT_EQ(second["childItems"].toList()[1].toMap()["sName"].toString(), "Blinds");

    EXPECT_TRUE(HelpMenu::ReadMenu(folder.Root() + "missing.xml").empty());
    folder.Write("qml/xml_config/help_menu_config_de.xml", "<help><other/></help>");
    EXPECT_TRUE(HelpMenu::ReadMenu(HelpMenu::MenuFilePath(folder.Root(), "de")).empty());
}

TEST(HelpMenuTest, PageAddressesHideSixPlusTopicsUnlessItIsOn)
{
    struct SCase
    {
        std::string url;
        bool sixPlus;
        QString expected;
    };
    for (const SCase& c : {SCase{"a.html", true, "file:///r/qml/en/a.html"},
                           SCase{"a.html", false, "file:///r/qml/en/a.html?disabled_help_items=6plus"},
                           SCase{"a.html?t=1", false, "file:///r/qml/en/a.html?t=1&disabled_help_items=6plus"}})
        EXPECT_EQ(HelpMenu::PageUrl("/r/qml/", "EN", c.url, c.sixPlus).toString(), c.expected);
}

TEST(HelpMenuTest, ShippedEnglishMenuNamesPagesThatExist)
{
    const QString root = PokerPlatform::ResourcesDir() + "/qml/";
    const THelpMenu menu = HelpMenu::ReadMenu(HelpMenu::MenuFilePath(root, "en"));
    ASSERT_FALSE(menu.empty());
    ASSERT_TRUE(HelpMenu::FindByIndex(menu, CHelpWindowQMLGui::kSixPlusSelectIndex));
    for (const auto& [index, item] : menu) {
        EXPECT_TRUE(QFile::exists(root + "en/" + QString::fromStdString(item.m_sUrl))) << item.m_sUrl;
        for (const SHelpMenuItem& child : item.m_vecChildren)
            EXPECT_TRUE(QFile::exists(root + "en/" + QString::fromStdString(child.m_sUrl))) << child.m_sUrl;
    }
}

class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qml_test::LoadSharedPackages();
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerHelp.rcc")));
        m_recorder = std::make_unique<qml_test::CQmlWarningRecorder>(&m_engine);
        m_previousOpener = PokerPlatform::SetUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        PokerPlatform::SetUrlOpener(m_previousOpener);
        m_recorder.reset();
    }

    void Deliver(const TNotification& p) { m_module.Notify(p, false); }
    // Opens the window the way the module tree does and waits for its menu.
    CHelpWindowQMLGui* Open()
    {
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_UNKNOWN, 0));
        create->SetGuiEngine(&m_engine);
        // The help root is fixed before the window's first event runs.
        Deliver(create);
        CHelpWindowQMLGui* gui = m_module.GetGui();
        if (gui)
            gui->SetHelpRootForTests(m_folder.Root());
        return gui;
    }

    CHelpFolder m_folder;
    QQmlApplicationEngine m_engine;
    std::unique_ptr<qml_test::CQmlWarningRecorder> m_recorder;
    coretest::CTestRoot m_root;
    CHelpWindow m_module{&m_root, 0};
    PokerPlatform::UrlOpener m_previousOpener;
    QList<QUrl> m_opened;
};

TEST_F(HelpWindowTest, OpensWithItsMenuFollowsClicksAndLinksAndCloses)
{
    CHelpWindowQMLGui* gui = Open();
    ASSERT_TRUE(gui);
    // The window is made and the six-plus state selects topic 9.
    ASSERT_TRUE(WaitUntil([&] { return gui->GetHelpData() && gui->GetHelpData()->GetSelectedIndex() == 9; }))
        << m_recorder->Text().toStdString();
    QQuickWindow* window = gui->GetWindow();
    ASSERT_TRUE(window);
    CHelpData* data = gui->GetHelpData();
    EXPECT_EQ(data->objectName(), "helpData");
    EXPECT_EQ(data->GetMenuItems().size(), 3);
    EXPECT_EQ(data->GetSelectedURL().toString(),
              "file://" + m_folder.Root() + "en/tour.html?disabled_help_items=6plus");
    EXPECT_TRUE(data->GetPageText().contains("Tournaments"));
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height(), 480);
    EXPECT_FALSE(window->isVisible());

    Deliver(TNotification(CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, EPM_UNKNOWN, 0)));
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));
    // Saved for review of the look.
    const QString shots = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../screenshots");
    QDir().mkpath(shots);
    const QImage shot = window->grabWindow();
    EXPECT_FALSE(shot.isNull());
    shot.save(shots + "/help.png");

    // A menu click selects the topic; an index that exists nowhere clears the page.
    emit data->signalHelpMenuItemClicked(1);
    EXPECT_EQ(data->GetSelectedIndex(), 1);
    EXPECT_TRUE(data->GetPageText().contains("Welcome"));
    emit data->signalHelpMenuItemClicked(77);
    EXPECT_EQ(data->GetSelectedIndex(), 77);
    EXPECT_TRUE(data->GetSelectedURL().isEmpty());

    // A local link selects its topic; a web link goes to the browser only.
    emit data->signalNavigationRequest("file://" + m_folder.Root() + "en/cash2.html?disabled_help_items=6plus");
    EXPECT_EQ(data->GetSelectedIndex(), 3);
    EXPECT_TRUE(data->GetPageText().contains("Cash games"));
    emit data->signalNavigationRequest("file://" + m_folder.Root() + "en/unknown.html");
    EXPECT_EQ(data->GetSelectedIndex(), 3);
    emit data->signalNavigationRequest("http://help.example/more");
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl("http://help.example/more")});
    EXPECT_EQ(data->GetSelectedIndex(), 3);

    // The close button asks the parent to close this module.
    QMetaObject::invokeMethod(window, "signalCloseHelpWindow");
    const auto received = m_root.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), EPN_CLOSE_MODULE);

    // Hidden once: ready to be destroyed, also after showing again.
    auto ready = [&] {
        CPokerSharedPointer<CPokerReadReadyToDestroy> read(CPokerReadReadyToDestroy::Construct(EPM_UNKNOWN, 0));
        m_module.ReadData(read);
        return read->GetReady();
    };
    EXPECT_FALSE(ready());
    Deliver(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)));
    ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(ready());
    Deliver(TNotification(CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, EPM_UNKNOWN, 0)));
    EXPECT_TRUE(ready());
    EXPECT_TRUE(m_recorder->Warnings().isEmpty()) << m_recorder->Text().toStdString();

    QPointer<QQuickWindow> watched(window);
    Deliver(TNotification(CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, EPM_UNKNOWN, 0)));
    EXPECT_EQ(m_module.GetGui(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return watched.isNull(); }));
}

} // namespace
