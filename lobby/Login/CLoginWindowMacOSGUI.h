#pragma once
// The web login portal window: the operator's portal page in a web view, its
// messages passed through the page gate to the controller, the controller's
// replies run in the page, and the page's kept text in the secure storage.
#include "lobby/Login/CLoginSecureStorageHandler.h"
#include "lobby/Login/CLoginWindowGUI.h"
#include "platform/WebView.h"

#include <functional>
#include <memory>

class CWebScriptBridge;

class CLoginWindowMacOSGUI : public CLoginWindowGUI
{
    Q_OBJECT
public:
    // Makes the web view the window shows the page in.
    using TViewFactory = std::function<platform::IWebView*()>;
    static void SetWebViewFactory(TViewFactory factory);

    explicit CLoginWindowMacOSGUI(RIraviCommandObject* commandObject);
    ~CLoginWindowMacOSGUI() override;

    void Create() override;
    void Show() override;
    void Destroy() override;
    // The service's cookies go to the client's cookie jar as the service set them.
    void SaveCookies(const std::string& url, const QList<QNetworkCookie>& cookies) override;
    void SendPing() override;
    void SendCommandToBrowser(const QString& script) override;
    void RefreshLoginPage() override;
    void SetEncryptedData(const std::string& data) override { m_secureStorage.SetEncryptedData(data); }
    std::string GetDecryptedData() override;

    platform::IWebView* GetWebView() const { return m_pView.get(); }
    CWebScriptBridge* GetBridge() const { return m_pBridge.get(); }

protected:
    void customEvent(QEvent* event) override;

private slots:
    void slotPageLoadFailed(QUrl url, QString error);

private:
    std::unique_ptr<platform::IWebView> m_pView;
    std::unique_ptr<CWebScriptBridge> m_pBridge;
    CLoginSecureStorageHandler m_secureStorage;
    bool m_bShowAllowed = false;
};
