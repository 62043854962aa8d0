#include "lobby/Login/CLoginWindowMacOSGUI.h"

#include "PokerCommon/Core/RIraviObject.h"
#include "platform/CookieStore.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/WebViews/CWebScriptBridge.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Login/LoginMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <mutex>

namespace {

std::mutex g_factoryMutex;
CLoginWindowMacOSGUI::TViewFactory g_factory;

// The script as the log shows it: secret reply fields and kept data masked.
std::string MaskedScript(const QString& script)
{
    static const QRegularExpression kFields(
        QStringLiteral("(password|externalSessionToken|temporaryAuthenticationToken):'(?:[^'\\\\]|\\\\.)*'"));
    static const QRegularExpression kStorage(QStringLiteral("processEncryptedData\\(.*\\);"));
    QString masked = script;
    masked.replace(kFields, QStringLiteral("\\1:'***'"));
    masked.replace(kStorage, QStringLiteral("processEncryptedData(***);"));
    return masked.toStdString();
}

} // namespace

void CLoginWindowMacOSGUI::SetWebViewFactory(TViewFactory factory)
{
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

CLoginWindowMacOSGUI::CLoginWindowMacOSGUI(RIraviCommandObject* commandObject) : CLoginWindowGUI(commandObject) {}

CLoginWindowMacOSGUI::~CLoginWindowMacOSGUI() = default;

void CLoginWindowMacOSGUI::Create()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_INF, "%s: ENTER\n", "Create");
    if (m_pView)
        return;
    {
        std::lock_guard lock(g_factoryMutex);
        // Without a browser engine the page runs in a recording view.
        m_pView.reset(g_factory ? g_factory() : new platform::CRecordingWebView());
    }
    m_pBridge = std::make_unique<CWebScriptBridge>(m_pView.get());
    connect(m_pBridge.get(), &CWebScriptBridge::signalCommandReceived, this,
            &CLoginWindowGUI::slotHTCMDCommandReceived);
    connect(m_pBridge.get(), &CWebScriptBridge::signalCloseBrowserWindow, this, [this] { CloseLoginBrowserWindow(); });
    connect(m_pView.get(), &platform::IWebView::signalLoadFailed, this, &CLoginWindowMacOSGUI::slotPageLoadFailed);
    connect(m_pView.get(), &platform::IWebView::signalLoadStarted, this,
            [this] { SendClientConnectionTrackingNotification(ECCT_LOGIN_LOAD_STARTED); });
    connect(m_pView.get(), &platform::IWebView::signalLoadFinished, this,
            [this] { SendClientConnectionTrackingNotification(ECCT_LOGIN_LOAD_FINISHED); });
    m_pView->Load(QUrl(QString::fromStdString(m_sLoginUrl)));
    SendClientConnectionTrackingNotification(ECCT_LOGIN_URL_SET);
    CLoginWindowGUI::Create();
}

void CLoginWindowMacOSGUI::customEvent(QEvent* event)
{
    if (int(event->type()) == ELWE_START_LOGIN)
        m_bShowAllowed = true;
    else
        CLoginWindowGUI::customEvent(event);
}

void CLoginWindowMacOSGUI::Show()
{
    if (!m_pView)
        Create();
}

void CLoginWindowMacOSGUI::Destroy()
{
    m_pBridge.reset();
    m_pView.reset();
    CLoginWindowGUI::Destroy();
}

void CLoginWindowMacOSGUI::SendPing()
{
    if (m_pView && m_sExternalLoginUrlID.empty())
        m_pView->RunJavaScript(QStringLiteral("handleMessage({jsonMessage:{classId:1}})"));
}

void CLoginWindowMacOSGUI::SendCommandToBrowser(const QString& script)
{
    if (!m_pView)
        return;
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "Login Module : %s : %s\n", "SendCommandToBrowser",
        MaskedScript(script).c_str());
    m_pView->RunJavaScript(script);
}

void CLoginWindowMacOSGUI::RefreshLoginPage()
{
    if (m_pView)
        m_pView->Load(QUrl(QString::fromStdString(m_sLoginUrl)));
}

std::string CLoginWindowMacOSGUI::GetDecryptedData()
{
    const std::string data = m_secureStorage.GetDecryptedData();
    return data.substr(0, data.find('\0'));
}

void CLoginWindowMacOSGUI::slotPageLoadFailed(QUrl url, QString error)
{
    SendClientConnectionTrackingNotification(ECCT_LOGIN_LOAD_FAILED);
    SendLoginDebugMessage("pokerlogin", "page load failed: " + RedactSecretsInValue(url.toString().toStdString()) +
                                            " " + error.toStdString());
    ShowLoginErrorDialog(0, QStringLiteral("login_page_load_error_txt"), {{"@errorCode", "0"}});
}

void CLoginWindowMacOSGUI::SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies)
{
    platform::StoreCookies(QUrl(QString::fromStdString(url)), cookies);
}
