// The native login window's QML: loads without a warning, drives a login
// through the loopback account service, and is saved as a screenshot.
#include "tests/lobby/Login/LoginTestSupport.h"

#include "lobby/Translation/CPokerTranslator.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/support/CTestPki.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace login_test;

namespace {

QString ScreenshotsDir()
{
    const QByteArray env = qgetenv("POKERCLIENT_SCREENSHOTS_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
}

QQuickItem* Named(QQuickItem* item, const char* name)
{
    if (!item || item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Named(child, name))
            return found;
    return nullptr;
}

} // namespace

TEST(LoginWindowQml, NativeFormLogsInThroughItsOwnControlsAndIsSaved)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qml_test::LoadSharedPackages();
    static const bool lobbyPackage =
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerLobbyWidgetQRC.rcc")));
    ASSERT_TRUE(lobbyPackage);
    CPokerTranslator::Instance()->SetTexts({{"native_login_title_txt", "Log in"},
                                            {"native_login_username_txt", "User name"},
                                            {"native_login_password_txt", "Password"},
                                            {"native_login_remember_password_txt", "Remember me"},
                                            {"native_login_login_btn_txt", "Log In"},
                                            {"native_login_forgot_password_txt", "Forgot password?"},
                                            {"native_login_create_account_txt", "Create account"}});
    // The shipped configuration (the colours of the look) and the form's switches.
    QFile shipped(QStringLiteral(":/common/xml/poker_config.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    const int open = text.indexOf('>', text.indexOf("<poker_config")) + 1;
    const std::string items = text.mid(open, text.lastIndexOf("</poker_config>") - open).toStdString();
    helpers_test::ScopedTestConfig config(items + R"(<param name="native.login.enabled">true</param>
<param name="native.login.parameters">
  <param name="loginType">1</param>
  <param name="rememberPasswordVisible">true</param>
  <param name="forgotPasswordVisible">true</param>
  <param name="signUpVisible">true</param>
</param>)");
    CTestPki::Instance().TrustTestCaInClient();
    CTestAccountService service;
    ASSERT_TRUE(service.Listen());
    service.AddAccount("ann", {"pw"});

    QQmlEngine engine;
    qml_test::CQmlWarningRecorder warnings(&engine);
    CCommandRecorder recorder;
    auto* gui = new CLoginWindowNativeGUI(&recorder);
    auto create = CreateOrder(service.LoginUrl(), service.ApiBaseUrl(), "");
    auto* order = static_cast<CPokerCreateLoginNotification*>(create.get());
    order->SetGUIRoot(&engine);
    order->SetGUIEngine(&engine);
    gui->Command(create, true);
    QCoreApplication::sendPostedEvents(gui);

    QQuickWindow* window = gui->GetWindow();
    ASSERT_NE(window, nullptr) << warnings.Text().toStdString();
    ASSERT_NE(gui->GetFormData(), nullptr);
    EXPECT_EQ(recorder.Count(EPN_GUI_INITIALIZED), 1u);
    EXPECT_FALSE(window->isVisible());
    // The update check lets the login start: the window comes up.
    gui->Command(CPokerSharedPointer<RIraviShareCommunication>([] {
                     auto* allowed = CAppUpdateNotification::Construct(EPokerNotifications(147), EPokerModules(0), 0);
                     allowed->SetStartLoadLogin(true);
                     return allowed;
                 }()),
                 true);
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));

    QQuickItem* user = Named(window->contentItem(), "usernameInput");
    QQuickItem* password = Named(window->contentItem(), "passwordInput");
    QQuickItem* button = Named(window->contentItem(), "loginButton");
    ASSERT_TRUE(user && password && button);
    user->setProperty("text", "ann");
    password->setProperty("text", "pw");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(ScreenshotsDir());
    EXPECT_TRUE(image.save(ScreenshotsDir() + QStringLiteral("/login.png")));

    QMetaObject::invokeMethod(button, "activate");
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count(162) == 1; }));
    auto login = PokerStaticCast<CPokerLoginDataNotification>(recorder.All(162)[0]);
    EXPECT_EQ(login->GetNickOrUsername(), "ann");
    EXPECT_EQ(login->GetLoginToken(), service.IssuedTokens().at(0).second.toStdString());
    EXPECT_TRUE(warnings.Warnings().isEmpty()) << warnings.Text().toStdString();

    // The close button asks the module for its end.
    QMetaObject::invokeMethod(window, "signalCloseLobbyWindow");
    EXPECT_EQ(recorder.Count(EPN_DESTROY_LOGIN_MODULE), 1u);
    gui->Destroy();
    delete gui;
}
