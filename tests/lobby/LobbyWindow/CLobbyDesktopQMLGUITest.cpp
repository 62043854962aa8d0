// The classic lobby window's controller with a real QML engine, offscreen:
// the window it builds from a lobby tree, what it reports to the lobby
// module and how it hides from another thread.
#include "lobby/LobbyWindow/CLobbyDesktopQMLGUI.h"

#include "PokerCommon/Core/RIraviObject.h"

#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/support/TestWait.h"

#include <QFile>
#include <QtQml>
#include <QTimer>

#include "PokerCommon/Helpers/SessionTime.h"
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using TNotification = CPokerSharedPointer<RIraviShareCommunication>;

const char* const kLobbyTree = R"(import QtQuick
import QtQuick.Window
import TestFooterData 1.0
Window {
    signal signalCloseLobbyWindow()
    width: 800; height: 600
    Item {
        objectName: "lobbyContentItem"
        anchors.fill: parent
        Item { objectName: "lobbyModulesContainer"; anchors.fill: parent }
    }
    TestFooterData { objectName: "lobbyFooterData" }
})";

// Stands in for the footer's data object: only the setter the window uses.
class CTestFooterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString connectedTimer MEMBER m_sConnectedTimer)

public:
    Q_INVOKABLE void SetConnectedTimer(const QString& text) { m_sConnectedTimer = text; }

private:
    QString m_sConnectedTimer;
};

// The lobby module's side: what the controller hands it.
class CRecordingLobby : public RIraviCommandObject
{
public:
    void Command(TNotification p, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.emplace_back(int(PokerNotificationId(p)), int(p->GetModuleIdentity()->m_eModuleType));
    }
    std::vector<std::pair<int, int>> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_received;
};

class LobbyWindowControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qml_test::LoadSharedPackages();
        qmlRegisterType<CTestFooterData>("TestFooterData", 1, 0, "TestFooterData");
        ASSERT_TRUE(m_dir.isValid());
        Write("LobbyWindow.qml", kLobbyTree);
        Write("Broken.qml", "import QtQuick\nItem { this is not qml }");
    }
    void Write(const QString& name, const char* text)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void Create(const QString& file, QTimer* timer = nullptr)
    {
        m_gui.SetWindowUrlForTests(QUrl::fromLocalFile(m_dir.filePath(file)));
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_UNKNOWN, 0));
        create->SetGuiEngine(&m_engine);
        create->SetQtCommonTimer(timer);
        m_gui.Command(create, true);
    }
    bool Got(int id)
    {
        for (const auto& [received, type] : m_lobby.Received()) {
            if (received == id)
                return true;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QQmlApplicationEngine m_engine;
    CRecordingLobby m_lobby;
    CLobbyDesktopQMLGUI m_gui{&m_lobby};
};

TEST(LobbyFirstModuleTest, ClassicMenuOpensTheFirstPlayableModule)
{
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{}, -1},        {{29, 12, 16}, 12}, {{13, 14}, 14}, {{16, 13, 29}, -1},
        {{13}, -1},      {{14}, 14},         {{14, 5}, 5},   {{144, 16, 7}, 7},
        {{5, 13, 6}, 5},
    };
    for (const auto& [menu, first] : cases)
        EXPECT_EQ(CLobbyDesktopQMLGUI::ChooseFirstModule(menu), first) << ::testing::PrintToString(menu);
}

TEST_F(LobbyWindowControllerTest, BuildsTheWindowAsksForTheHeaderAndReportsReady)
{
    qml_test::CQmlWarningRecorder warnings(&m_engine);
    Create("LobbyWindow.qml");
    ASSERT_TRUE(WaitUntil([&] { return Got(EPN_GUI_INITIALIZED); }));
    QQuickWindow* window = m_gui.GetWindow();
    ASSERT_TRUE(window);
    // The header module is asked for before the lobby hears the window is ready.
    const auto received = m_lobby.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], std::make_pair(int(EPN_CREATE_MODULE), CLobbyDesktopQMLGUI::kLobbyHeaderModule));
    EXPECT_EQ(received[1].first, int(EPN_GUI_INITIALIZED));
    EXPECT_FALSE(window->isVisible());

    QObject* content = window->findChild<QObject*>("lobbyContentItem");
    ASSERT_TRUE(content);
    EXPECT_EQ(m_gui.GetRootObject(EPokerModules(2014)), content);
    EXPECT_EQ(m_gui.GetRootObject(EPokerModules(136)), content);
    EXPECT_EQ(m_gui.GetRootObject(EPM_HELP_WINDOW), window);

    // Other threads read the root in place.
    CPokerSharedPointer<CPokerReadModuleRoot> root(CPokerReadModuleRoot::Construct(EPM_UNKNOWN, 0));
    std::thread([&] { m_gui.Command(root, true); }).join();
    EXPECT_EQ(root->GetRoot(), window);

    m_gui.Command(TNotification(CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, EPM_UNKNOWN, 0)), true);
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));

    QMetaObject::invokeMethod(window, "signalCloseLobbyWindow");
    EXPECT_EQ(m_lobby.Received().back().first, 53);

    // A hide asked from the module's thread returns once the window is hidden.
    std::atomic<bool> returned{false};
    std::thread hider([&] {
        m_gui.Command(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)), true);
        returned = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return returned.load(); }));
    hider.join();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(warnings.Warnings().isEmpty()) << warnings.Text().toStdString();

    // A second create builds nothing new.
    Create("LobbyWindow.qml");
    PumpEvents(20);
    EXPECT_EQ(m_gui.GetWindow(), window);

    QPointer<QQuickWindow> watched(window);
    m_gui.Command(TNotification(CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, EPM_UNKNOWN, 0)), true);
    ASSERT_TRUE(WaitUntil([&] { return watched.isNull(); }));
    EXPECT_EQ(m_gui.GetRootObject(EPM_HELP_WINDOW), nullptr);
}

TEST_F(LobbyWindowControllerTest, HideOnTheGuiThreadAndHideWithoutAnEventLoopDoNotHang)
{
    Create("LobbyWindow.qml");
    ASSERT_TRUE(WaitUntil([&] { return Got(EPN_GUI_INITIALIZED); }));
    m_gui.Command(TNotification(CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, EPM_UNKNOWN, 0)), true);
    ASSERT_TRUE(WaitUntil([&] { return m_gui.GetWindow()->isVisible(); }));
    // On the GUI thread the hide is done at once.
    m_gui.Command(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)), true);
    EXPECT_FALSE(m_gui.GetWindow()->isVisible());

    // From another thread while the GUI thread runs no events: the wait ends.
    m_gui.SetHideWaitMs(50);
    std::thread([&] {
        m_gui.Command(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)), true);
    }).join();
}

TEST_F(LobbyWindowControllerTest, FooterConnectedTimeTicksPastADay)
{
    QTimer timer;
    Create("LobbyWindow.qml", &timer);
    ASSERT_TRUE(WaitUntil([&] { return Got(EPN_GUI_INITIALIZED); }));
    QObject* footer = m_gui.GetWindow()->findChild<QObject*>("lobbyFooterData");
    ASSERT_TRUE(footer);
    SetConnectedTime(90061);
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(footer->property("connectedTimer").toString(), "25:01:01");
    SetConnectedTime(90062);
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(footer->property("connectedTimer").toString(), "25:01:02");
    SetConnectedTime(0);
}

TEST_F(LobbyWindowControllerTest, AWindowThatFailsToLoadStillLetsTheLobbyRun)
{
    Create("Broken.qml");
    ASSERT_TRUE(WaitUntil([&] { return Got(EPN_GUI_INITIALIZED); }));
    EXPECT_EQ(m_gui.GetWindow(), nullptr);
    EXPECT_FALSE(Got(EPN_CREATE_MODULE));
}

} // namespace

#include "CLobbyDesktopQMLGUITest.moc"
