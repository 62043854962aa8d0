#pragma once

#include <map>
#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/CLoginSupportedCasino.h"

// Tells the GUI companion that the login module exists.
class CPokerCreateLoginNotification : public CPokerSharedNotification
{
public:
    static CPokerCreateLoginNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerCreateLoginNotification(id, type, code);
    }
    static void Destruct(CPokerCreateLoginNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCreateLoginNotification"; }

    // What the login window needs: its parent window and QML engine, the
    // portal and account-service addresses, the login variables.
    void* GetGUIRoot() const { return m_pGuiRoot; }
    void SetGUIRoot(void* root) { m_pGuiRoot = root; }
    void* GetGUIEngine() const { return m_pGuiEngine; }
    void SetGUIEngine(void* engine) { m_pGuiEngine = engine; }
    const std::string& GetLoginUrl() const { return m_sLoginUrl; }
    void SetLoginUrl(const std::string& url) { m_sLoginUrl = url; }
    const std::string& GetLoginAndGetTokenUrl() const { return m_sLoginAndGetTokenUrl; }
    void SetLoginAndGetTokenUrl(const std::string& url) { m_sLoginAndGetTokenUrl = url; }
    const std::string& GetLoginPasApiUrl() const { return m_sLoginPasApiUrl; }
    void SetLoginPasApiUrl(const std::string& url) { m_sLoginPasApiUrl = url; }
    const std::map<std::string, std::string>& GetLoginParams() const { return m_mapLoginParams; }
    void SetLoginParams(const std::map<std::string, std::string>& params) { m_mapLoginParams = params; }
    const std::map<std::string, CLoginSupportedCasino>& GetLoginSupportedCasinos() const { return m_mapCasinos; }
    void SetLoginSupportedCasinos(const std::map<std::string, CLoginSupportedCasino>& casinos) { m_mapCasinos = casinos; }
    // True when the window opens right after a logout (no update check then).
    bool GetPostLogout() const { return m_bPostLogout; }
    void SetPostLogout(bool postLogout) { m_bPostLogout = postLogout; }

protected:
    CPokerCreateLoginNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    void* m_pGuiRoot = nullptr;
    void* m_pGuiEngine = nullptr;
    std::string m_sLoginUrl;
    std::string m_sLoginAndGetTokenUrl;
    std::string m_sLoginPasApiUrl;
    std::map<std::string, std::string> m_mapLoginParams;
    std::map<std::string, CLoginSupportedCasino> m_mapCasinos;
    bool m_bPostLogout = false;
};
