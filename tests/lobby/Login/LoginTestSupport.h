#pragma once
// What the login tests share: a recorder standing in for the login module's
// command interface, and a native login controller wired to the loopback
// account service.
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/Login/CLoginWindowData.h"
#include "lobby/Login/CLoginWindowNativeGUI.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "notifications/Login/LoginMessages.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/CTestAccountService.h"
#include "tests/support/TestWait.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace login_test {

class CCommandRecorder : public RIraviCommandObject
{
public:
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        std::lock_guard lock(m_mutex);
        m_received.push_back(p);
    }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> All(int id = -100)
    {
        std::lock_guard lock(m_mutex);
        std::vector<CPokerSharedPointer<RIraviShareCommunication>> out;
        for (const auto& p : m_received)
            if (id == -100 || PokerNotificationId(p) == id)
                out.push_back(p);
        return out;
    }
    size_t Count(int id) { return All(id).size(); }
    // The text ids of the error dialogs shown so far.
    std::vector<std::string> DialogTexts()
    {
        std::vector<std::string> texts;
        for (const auto& p : All(EPN_CREATE_POKER_DIALOG))
            texts.push_back(PokerStaticCast<CCreatePokerDialogNotification>(p)->GetDialogText());
        return texts;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_received.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_received;
};

inline CPokerSharedPointer<RIraviShareCommunication> CreateOrder(const QString& loginUrl, const QString& apiUrl,
                                                                 const std::string& casino = "testcasino")
{
    auto* create = CPokerCreateLoginNotification::Construct(EPN_POKER_CREATE_LOGIN, EPM_LOBBY_WIDGET, 0);
    create->SetLoginAndGetTokenUrl(loginUrl.toStdString());
    create->SetLoginPasApiUrl(apiUrl.toStdString());
    create->SetLoginParams({{"casinoname", casino}, {"clientType", "desktop"}, {"systemId", "7"}});
    return CPokerSharedPointer<RIraviShareCommunication>(create);
}

// A native controller with its form, fed the create order of a loopback
// account service.
struct SNativeLogin
{
    explicit SNativeLogin(CTestAccountService& service, const std::string& casino = "testcasino")
        : gui(new CLoginWindowNativeGUI(&recorder))
    {
        gui->Command(CreateOrder(service.LoginUrl(), service.ApiBaseUrl(), casino), true);
        QCoreApplication::sendPostedEvents(gui);
        gui->ReadLoginParameters();
        gui->SetFormData(&form);
    }
    ~SNativeLogin() { delete gui; }

    std::vector<CPokerSharedPointer<CPokerLoginDataNotification>> Logins()
    {
        std::vector<CPokerSharedPointer<CPokerLoginDataNotification>> out;
        for (const auto& p : recorder.All(162))
            out.push_back(PokerStaticCast<CPokerLoginDataNotification>(p));
        return out;
    }

    CCommandRecorder recorder;
    CLoginWindowData form;
    CLoginWindowNativeGUI* gui;
};

} // namespace login_test
