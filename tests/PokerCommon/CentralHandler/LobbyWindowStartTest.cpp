// The lobby module the central handler makes at its start builds the classic lobby window
// on the handler's own engine: the frame's data objects and every object the
// window controller looks up exist right after creation, with no QML warning.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/support/TestWait.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

class LobbyWindowStartTest : public CPeerHandlerFixture
{
protected:
    // The packages the application registers at its start besides the
    // fixture's shared one: translations, common widgets, the lobby's own.
    static void SetUpTestSuite()
    {
        CPeerHandlerFixture::SetUpTestSuite();
        for (int type : {502, -2, 2})
            LoadQRCModule(EPokerModules(type));
    }

    // The lobby window once the module's controller has built it.
    QQuickWindow* LobbyWindow()
    {
        CPokerSharedPointer<RIraviObject> lobby = m_pHandler->GetModule(EPM_LOBBY_WIDGET, 0);
        if (!lobby)
            return nullptr;
        CPokerSharedPointer<CPokerReadModuleRoot> root(CPokerReadModuleRoot::Construct(EPM_UNKNOWN, 0));
        lobby->ReadData(root);
        return qobject_cast<QQuickWindow*>(root->GetRoot());
    }
};

TEST_F(LobbyWindowStartTest, LobbyModuleLoadsItsWindowWithEveryNamedObject)
{
    ASSERT_NE(m_pHandler->GetQmlEngine(), nullptr);
    qml_test::CQmlWarningRecorder warnings(m_pHandler->GetQmlEngine());
    // The start makes the lobby module with the client's own module factory.
    ASSERT_TRUE(server.Listen());
    CServerConfig config = m_pHandler->GetServerConfig();
    config.m_vecServers = {{"localhost", server.Port()}};
    m_pHandler->SetServerConfig(config);
    InitiateAndSettle();
    ASSERT_TRUE(WaitUntil([&] { return LobbyWindow() != nullptr; }));
    QQuickWindow* window = LobbyWindow();

    for (const char* name : {"lobbyData", "lobbyHeaderData", "lobbyFooterData", "mainMenuModel", "rightMainMenuModel",
                             "lobbyContentItem", "lobbyModulesContainer"})
        EXPECT_NE(window->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    auto* container = window->findChild<QQuickItem*>(QStringLiteral("lobbyModulesContainer"));
    ASSERT_NE(container, nullptr);
    for (const char* module : {"gamesTab", "myAccount", "casino", "promotions", "events", "leaderboards", "missions"}) {
        const QString name = QString::fromLatin1(module) + QStringLiteral("Module");
        auto* placeholder = container->findChild<QQuickItem*>(name + QStringLiteral("Root"));
        ASSERT_NE(placeholder, nullptr) << module;
        EXPECT_NE(placeholder->findChild<QQuickItem*>(name), nullptr) << module;
    }
    // The root handed to the lobby's children is the window's own data object.
    CPokerSharedPointer<CPokerReadModuleRoot> root(CPokerReadModuleRoot::Construct(EPM_UNKNOWN, 0));
    m_pHandler->GetModule(EPM_LOBBY_WIDGET, 0)->ReadData(root);
    EXPECT_EQ(root->GetMainLobbyDataRoot(), window->findChild<QObject*>(QStringLiteral("lobbyData")));
    // The handler's common timer, once started, drives the footer's connected time.
    ASSERT_NE(m_pHandler->GetCommonTimer(), nullptr);
    m_pHandler->GetCommonTimer()->StartTimer();
    QObject* footer = window->findChild<QObject*>(QStringLiteral("lobbyFooterData"));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return !footer->property("sConnectedTimer").toString().isEmpty(); }));
    // The start's sound effects cannot decode without an audio backend here;
    // only what the window and its objects raise counts.
    QStringList raised = warnings.Warnings();
    raised.removeIf([](const QString& text) { return text.startsWith(QLatin1String("QSoundEffect")); });
    EXPECT_TRUE(raised.isEmpty()) << raised.join(QLatin1Char('\n')).toStdString();
}

} // namespace
