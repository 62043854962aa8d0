// The classic lobby tree loads offscreen with the frame's data objects: every
// object the controllers look up exists right after creation, no QML warning
// is raised, no text id shows untranslated, and the look is saved as
// build/screenshots/lobby.png (disconnection.png for the disconnection window).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "lobby/Frame/Disconnection/CDisconnectionData.h"
#include "lobby/Frame/Footer/CLobbyFooterData.h"
#include "lobby/Frame/Header/CLobbyHeaderData.h"
#include "lobby/Frame/LobbyFrameQmlTypes.h"
#include "lobby/Frame/MainMenu/CMainMenuDataModel.h"
#include "lobby/Frame/MainMenu/CMainMenuGroupsModel.h"
#include "lobby/Navigation/CLobbyNavigationData.h"
#include "lobby/Frame/Root/CLobbyData.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "platform/ResourcesDir.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"

namespace {

using qml_test::FindItem;
using qml_test::ScreenshotsDir;

// Visible texts that still read like a text id.
QStringList RawTextIds(QQuickItem* item)
{
    QStringList found;
    if (!item || !item->isVisible())
        return found;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (text.endsWith(QLatin1String("_txt")) || text.startsWith(QLatin1String("txt_")))
            found << text;
    }
    for (QQuickItem* child : item->childItems())
        found << RawTextIds(child);
    return found;
}

CMainMenuItem MenuItem(int id, const char* textId, bool checked = false)
{
    CMainMenuItem item;
    item.SetID(id);
    item.SetTextID(QString::fromLatin1(textId));
    item.SetChecked(checked);
    item.SetEnabled(true);
    return item;
}

class LobbyWindowQmlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qml_test::LoadSharedPackages();
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerLobbyWidgetQRC.rcc")));
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerBrandTranslations.rcc")));
        RegisterLobbyFrameQmlTypes();
        CPokerTranslator* translator = CPokerTranslator::Instance();
        translator->AddTranslatableModule(ETM_BRAND_TRANSLATIONS);
        translator->SetLanguage(QStringLiteral("EN"));
        QCoreApplication::processEvents();
    }

    // The translator is the process's: leave it as it was found.
    static void TearDownTestSuite()
    {
        CPokerTranslator* translator = CPokerTranslator::Instance();
        translator->RemoveTranslatableModule(ETM_BRAND_TRANSLATIONS);
        translator->SetLanguage(translator->GetCurrentLanguage());
        QCoreApplication::processEvents();
    }

    void SetUp() override { m_pRecorder = std::make_unique<qml_test::CQmlWarningRecorder>(&m_Engine); }

    std::unique_ptr<QQuickWindow> Create(const char* url)
    {
        QQmlComponent component(&m_Engine, QUrl(QString::fromLatin1(url)));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        QObject* object = component.create();
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            delete object;
        return std::unique_ptr<QQuickWindow>(window);
    }

    QImage ShowAndGrab(QQuickWindow* window)
    {
        window->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return window->grabWindow();
    }

    QQmlEngine m_Engine;
    std::unique_ptr<qml_test::CQmlWarningRecorder> m_pRecorder;
};

} // namespace

TEST_F(LobbyWindowQmlTest, NamedObjectsExistRightAfterCreation)
{
    std::unique_ptr<QQuickWindow> window = Create("qrc:/qml/LobbyWindow.qml");
    ASSERT_NE(window, nullptr);

    EXPECT_NE(window->findChild<CLobbyData*>("lobbyData"), nullptr);
    EXPECT_NE(window->findChild<CLobbyHeaderData*>("lobbyHeaderData"), nullptr);
    EXPECT_NE(window->findChild<CLobbyFooterData*>("lobbyFooterData"), nullptr);
    EXPECT_NE(window->findChild<CMainMenuDataModel*>("mainMenuModel"), nullptr);
    EXPECT_NE(window->findChild<CMainMenuDataModel*>("rightMainMenuModel"), nullptr);
    EXPECT_NE(window->findChild<QObject*>("lobbyContentItem"), nullptr);
    auto* container = window->findChild<QQuickItem*>("lobbyModulesContainer");
    ASSERT_NE(container, nullptr);
    // Each module's placeholder, and inside it the item its view is built into.
    for (const char* module : {"gamesTab", "myAccount", "casino", "promotions", "events", "leaderboards", "missions"}) {
        const QString name = QString::fromLatin1(module) + QStringLiteral("Module");
        auto* placeholder = container->findChild<QQuickItem*>(name + QStringLiteral("Root"));
        ASSERT_NE(placeholder, nullptr) << module;
        EXPECT_NE(placeholder->findChild<QQuickItem*>(name), nullptr) << module;
        EXPECT_FALSE(placeholder->isVisible()) << module;
    }
    EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), "signalCloseLobbyWindow"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
}

TEST_F(LobbyWindowQmlTest, FilledLobbyShowsItsDataAndIsSaved)
{
    std::unique_ptr<QQuickWindow> window = Create("qrc:/qml/LobbyWindow.qml");
    ASSERT_NE(window, nullptr);
    auto* lobbyData = window->findChild<CLobbyData*>("lobbyData");
    auto* header = window->findChild<CLobbyHeaderData*>("lobbyHeaderData");
    auto* footer = window->findChild<CLobbyFooterData*>("lobbyFooterData");
    auto* menu = window->findChild<CMainMenuDataModel*>("mainMenuModel");
    ASSERT_TRUE(lobbyData && header && footer && menu);

    // What the controllers write once connected and logged in.
    lobbyData->SetConnected(true);
    header->SetPlayerNickname(QStringLiteral("RiverQueen"));
    header->SetPlayerBalanceValue(QStringLiteral("$1,250.00"));
    header->UpdateNotificationsData(3);
    header->SetClientVersion(QStringLiteral("v.1.2.34"));
    header->SetHeaderIcons({{0, EPM_VIP}, {1, EPM_MISSIONS}, {2, EPM_STORE}, {3, EPM_CASINO_GAMES}});
    header->SetVipData(false, 0.6, QString(), QStringLiteral("60%"), true, QString(), {});
    header->SetMissionsData(true, SMissionPromoDataId());
    header->GetIconsDataModel()->UpdateNotificationsCount(EPM_STORE, 2);
    header->FillInBalanceDataModel(QStringLiteral("games_tab_filter_realfun_real_txt"), QStringLiteral("$1,100.00"),
                                   QStringLiteral("$150.00"), QStringLiteral("$1,250.00"));
    header->SetBalancePopupOpened(true);
    for (const CMainMenuItem& item : {MenuItem(10, "menu_item_home_txt"), MenuItem(12, "menu_item_games_txt", true),
                                      MenuItem(16, "menu_item_events_txt"), MenuItem(15, "menu_item_promotions_txt"),
                                      MenuItem(13, "menu_item_casino_games_txt")})
        menu->append(item);
    menu->UpdateNotificationsCount(15, 4);
    footer->SetPlayersOnline(QStringLiteral("12,408"));
    footer->SetServerDateTime(QStringLiteral("18 Dec 2026 21:04"));
    footer->SetConnectedTimer(QStringLiteral("00:42:10"));
    footer->SetSupportChatVisible(true);
    footer->SetSupportChatEnabled(true);

    const QImage image = ShowAndGrab(window.get());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1024, 768));
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
    EXPECT_EQ(RawTextIds(window->contentItem()).join(", ").toStdString(), "");

    auto* balance = window->findChild<QQuickItem*>("lobbyHeaderBalanceValue");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->property("text").toString().toStdString(), "$1,250.00");
    auto* connection = window->findChild<QQuickItem*>("lobbyFooterConnectionText");
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->property("text").toString().toStdString(), "Connected");
    // Every configured icon loaded its holder.
    for (int module : {EPM_VIP, EPM_MISSIONS, EPM_STORE, EPM_CASINO_GAMES})
        EXPECT_NE(FindItem(window->contentItem(), QStringLiteral("lobbyHeaderIcon%1").arg(module)), nullptr) << module;

    const QString dir = ScreenshotsDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(image.save(dir + "/lobby.png"));
}

TEST_F(LobbyWindowQmlTest, QmlClicksReachTheDataObjects)
{
    std::unique_ptr<QQuickWindow> window = Create("qrc:/qml/LobbyWindow.qml");
    ASSERT_NE(window, nullptr);
    auto* header = window->findChild<CLobbyHeaderData*>("lobbyHeaderData");
    auto* menu = window->findChild<CMainMenuDataModel*>("mainMenuModel");
    auto* lobbyData = window->findChild<CLobbyData*>("lobbyData");
    ASSERT_TRUE(header && menu && lobbyData);
    menu->append(MenuItem(12, "menu_item_games_txt"));
    header->SetHeaderIcons({{0, EPM_STORE}});

    QList<int> menuClicks;
    QList<bool> popupRequests;
    QList<int> iconClicks;
    QObject::connect(menu, &CMainMenuDataModel::signalMainMenuButtonClicked, [&](int id) { menuClicks << id; });
    QObject::connect(header, &CBaseHeaderData::signalRequestBalancePopup, [&](bool open) { popupRequests << open; });
    QObject::connect(header, &CBaseHeaderData::signalHeaderIconClicked, [&](int id) { iconClicks << id; });
    ShowAndGrab(window.get());

    for (const QString& name : {QStringLiteral("mainMenuButton_12"), QStringLiteral("lobbyHeaderBalance")})
        ASSERT_TRUE(QMetaObject::invokeMethod(FindItem(window->contentItem(), name), "activate")) << name.toStdString();
    // The icon holder inside the loader answers for its icon.
    QQuickItem* loader = FindItem(window->contentItem(), QStringLiteral("lobbyHeaderIcon%1").arg(EPM_STORE));
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(loader->property("item").value<QObject*>(), "activate"));
    EXPECT_EQ(menuClicks, QList<int>{12});
    EXPECT_EQ(popupRequests, QList<bool>{true});
    EXPECT_EQ(iconClicks, QList<int>{EPM_STORE});

    // The controller moves the container to show a module.
    auto* container = window->findChild<QQuickItem*>("lobbyModulesContainer");
    ASSERT_NE(container, nullptr);
    lobbyData->SetModuleContainerX(-1024);
    EXPECT_EQ(container->x(), -1024);
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
}

TEST_F(LobbyWindowQmlTest, DisconnectionWindowShowsItsStateAndIsSaved)
{
    std::unique_ptr<QQuickWindow> window = Create("qrc:/qml/LobbyModules/DisconnectionWindow/DisconnectionWindow.qml");
    ASSERT_NE(window, nullptr);
    auto* data = window->findChild<CDisconnectionData*>("disconnectionData");
    ASSERT_NE(data, nullptr);
    data->SetAddRestart(true);
    data->SetDisconnectionText(QStringLiteral("disconnection_dialog_restart_txt"));
    data->SetProgress(0.4);
    int restarts = 0;
    QObject::connect(data, &CDisconnectionData::signalRequestRestart, [&] { ++restarts; });

    const QImage image = ShowAndGrab(window.get());
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();
    EXPECT_EQ(RawTextIds(window->contentItem()).join(", ").toStdString(), "");
    auto* message = window->findChild<QQuickItem*>("disconnectionMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString().toStdString(),
              "The connection to the server was lost. Restart the client to reconnect.");
    auto* button = window->findChild<QQuickItem*>("disconnectionRestartButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(QMetaObject::invokeMethod(button, "activate"));
    EXPECT_EQ(restarts, 1);

    const QString dir = ScreenshotsDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(image.save(dir + "/disconnection.png"));
}

TEST_F(LobbyWindowQmlTest, RedesignedTreeHoldsItsDataAndShowsTheGroups)
{
    std::unique_ptr<QQuickWindow> window = Create("qrc:/qml_redesign/LobbyWindow.qml");
    ASSERT_NE(window, nullptr);
    auto* holder = window->findChild<QObject*>("lobbyDataHolder");
    ASSERT_NE(holder, nullptr);
    auto* lobbyData = holder->findChild<CLobbyData*>("lobbyData");
    auto* header = holder->findChild<CLobbyHeaderData*>("lobbyHeaderData");
    auto* groups = holder->findChild<CMainMenuGroupsModel*>("MainMenuGroupsModel");
    EXPECT_NE(holder->findChild<CLobbyNavigationData*>("lobbyNavigationData"), nullptr);
    EXPECT_NE(holder->findChild<CLobbyFooterData*>("lobbyFooterData"), nullptr);
    EXPECT_NE(window->findChild<QObject*>("lobbyContentItem"), nullptr);
    EXPECT_NE(window->findChild<QObject*>("lobbyModulesItem"), nullptr);
    ASSERT_TRUE(lobbyData && header && groups);

    const auto container = [](long long code, int type) {
        SLobbyNavigationContainer c;
        c.m_iCode = code;
        c.m_eType = type;
        return c;
    };
    SLobbyNavigationContentData content;
    content.m_vecGroups.resize(2);
    content.m_vecGroups[0].m_iCode = 1;
    content.m_vecGroups[0].m_vecContainers = {container(10, 22), container(11, 20), container(12, 19)};
    content.m_vecGroups[1].m_iCode = 2;
    content.m_vecGroups[1].m_vecContainers = {container(20, 8), container(21, 17), container(22, 1)};
    bool checkedAffected = false;
    groups->UpdateMainMenuOnLogin(true, checkedAffected);
    groups->ProcessNavigationContentData(content);
    groups->SelectLobbyModule(EPokerModules(12), {});
    groups->UpdateNotificationsCount(EPM_MISSIONS, 2);
    lobbyData->SetConnected(true);
    header->SetPlayerNickname(QStringLiteral("RiverQueen"));
    header->SetPlayerBalanceValue(QStringLiteral("$1,250.00"));

    QList<int> clicks;
    QObject::connect(lobbyData, &CLobbyData::signalMainMenuContainerClicked,
                     [&](int module, const QString&, const QString&) { clicks << module; });
    const QImage image = ShowAndGrab(window.get());
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(m_pRecorder->Warnings().isEmpty()) << m_pRecorder->Text().toStdString();

    // The store container's button sends its module.
    CMainMenuContainerItem* store = groups->item(1)->GetContainersModel()->item(1);
    ASSERT_NE(store, nullptr);
    QQuickItem* storeButton = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        if (storeButton || !item)
            return;
        if (item->property("containerData").value<QObject*>() == store)
            storeButton = item;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(window->contentItem());
    ASSERT_NE(storeButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(storeButton, "activate"));
    EXPECT_EQ(clicks, QList<int>{14});

    const QString dir = ScreenshotsDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(image.save(dir + "/lobby-redesign.png"));
}
