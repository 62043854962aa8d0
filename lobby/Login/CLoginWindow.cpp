#include "lobby/Login/CLoginWindow.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/AppUpdate/CAppUpdateChecker.h"
#include "lobby/Login/CLoginWindowMacOSGUI.h"
#include "lobby/Login/CLoginWindowNativeGUI.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "notifications/Login/LoginMessages.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"


namespace {
constexpr EPokerModules kUpdateChecker = EPokerModules(2009);
EPokerNotifications Id(int id) { return static_cast<EPokerNotifications>(id); }
} // namespace

CLoginWindow::CLoginWindow(RIraviModule* parent, EPokerModules type) : CPokerModule(parent, type, 0, false) {}

CLoginWindow::~CLoginWindow()
{
    if (m_pController) {
        m_pController->DetachCommandObject();
        m_pController->deleteLater();
    }
}

RIraviModule* CLoginWindow::ParentModule() const { return dynamic_cast<RIraviModule*>(m_pParent); }

void CLoginWindow::Create()
{
    if (m_pController)
        return;
    if (HelpersConfig()->GetValueAsBool("native.login.enabled", false) && Me().m_eModuleType == EPM_LOGIN)
        m_pController = new CLoginWindowNativeGUI(this);
    else
        m_pController = new CLoginWindowMacOSGUI(this);
}

void CLoginWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> n)
{
    if (!n)
        return;
    const SModuleIdentity me = Me();
    switch (int(PokerNotificationId(n))) {
    case EPN_DESTROY_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_DESTROY_MODULE \n", "HandleNotification");
        Destroy();
        break;
    case EPN_HIDE_MODULE: {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_HIDE_MODULE \n", "HandleNotification");
        const auto checker = m_mapChildModules.find(kUpdateChecker);
        if (checker != m_mapChildModules.end() && checker->second)
            checker->second->Notify(CPokerSharedPointer<RIraviShareCommunication>(CDestroyModuleNotification::Construct(
                                        EPN_HIDE_MODULE, me.m_eModuleType, me.m_ullModuleCode)),
                                    false);
        if (m_pController)
            m_pController->Command(n, true);
        break;
    }
    case 22:
    case 147:
    case 180:
    case 752:
    case 764:
    case 788:
    case 825:
        if (m_pController)
            m_pController->Command(n, true);
        break;
    case 23:
        if (m_pParent)
            m_pParent->UnsubscribeForNotification(Id(22), me.m_eModuleType, me.m_ullModuleCode);
        break;
    case EPN_POKER_CREATE_LOGIN: {
        if (m_pParent) {
            m_pParent->SubscribeForNotification(Id(788), me.m_eModuleType, me.m_ullModuleCode);
            m_pParent->SubscribeForNotification(Id(825), me.m_eModuleType, me.m_ullModuleCode);
        }
        m_bPostLogout = PokerStaticCast<CPokerCreateLoginNotification>(n)->GetPostLogout();
        if (!m_bPostLogout) {
            if (m_pParent)
                m_pParent->SubscribeForNotification(Id(147), me.m_eModuleType, me.m_ullModuleCode);
            CreateAppUpdateModule();
        }
        const SModuleIdentity* sender = n->GetModuleIdentity();
        if (!(sender && sender->m_eModuleType == EPM_LOGIN && sender->m_ullModuleCode == 0)) {
            Create();
            if (m_pController)
                m_pController->Command(n, true);
        }
        break;
    }
    case EPN_SHOW_LOGIN_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_SHOW_LOGIN_MODULE \n", "HandleNotification");
        if (m_pController)
            m_pController->Command(n, true);
        break;
    case EPN_HANDLE_POKER_LOGIN:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_HANDLE_POKER_LOGIN \n", "HandleNotification");
        if (m_pParent)
            m_pParent->UnsubscribeForNotification(EPN_HANDLE_POKER_LOGIN, me.m_eModuleType, me.m_ullModuleCode);
        break;
    default:
        break;
    }
}

void CLoginWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    CPokerSharedPointer<RIraviShareCommunication> n = HandleGuiCommand(p);
    if (!n)
        return;
    const SModuleIdentity me = Me();
    const auto passUp = [&](CPokerSharedPointer<RIraviShareCommunication> what) { Notify(what, true); };
    const auto passOnByParent = [&] {
        if (RIraviObject* parent = GetParent())
            parent->Notify(n, true);
    };
    switch (int(PokerNotificationId(n))) {
    case 58: {
        auto* data = CStoreThirdPartyLoginData::Construct(EPokerWriteData(4), EPokerModules(0), 0);
        data->SetDataMap(PokerStaticCast<CThirdPartyLoginDataNotification>(n)->GetDataMap());
        CPokerSharedPointer<RIraviShareCommunication> shared(data);
        if (m_pParent)
            m_pParent->WriteData(shared);
        break;
    }
    case 96:
    case 249:
    case 751:
    case 769:
    case 773:
    case 776:
    case 824:
    case 827:
        passOnByParent();
        break;
    case EPN_GUI_INITIALIZED:
        if (m_pController)
            m_pController->Command(CPokerSharedPointer<RIraviShareCommunication>(CShowLoginModuleNotification::Construct(
                                       EPN_SHOW_LOGIN_MODULE, me.m_eModuleType, me.m_ullModuleCode)),
                                   true);
        break;
    case 151:
    case 153:
        if (m_pParent)
            m_pParent->Notify(n, false);
        break;
    case EPN_DESTROY_LOGIN_MODULE:
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s EPN_DESTROY_LOGIN_MODULE \n", "Command");
        PokerStaticCast<CPokerSharedNotification>(n)->UpdateModuleIdentity(me.m_eModuleType, me.m_ullModuleCode);
        passUp(n);
        break;
    case 161:
        if (m_pParent)
            passUp(n);
        break;
    case 162: {
        auto login = PokerStaticCast<CPokerLoginDataNotification>(n);
        SendPokerLogin(login->GetUsernameLogin(), login->GetNickOrUsername(), login->GetLoginToken(),
                       login->GetRealMode());
        break;
    }
    case 163: {
        auto debug = PokerStaticCast<CSendLoginDebugInfoNotification>(n);
        auto* send = CSendLoginDebugInfoToServer::Construct(me.m_eModuleType, me.m_ullModuleCode);
        send->SetDebugComponent(debug->GetDebugComponent());
        send->SetDebugMessage(debug->GetDebugMessage());
        CPokerSharedPointer<RIraviShareCommunication> shared(send);
        if (RIraviObject* parent = GetParent())
            parent->SendData(shared);
        break;
    }
    case EPN_OPEN_FORGOT_PASSWORD:
        passUp(n);
        passUp(CPokerSharedPointer<RIraviShareCommunication>(
            CLoginCanceledByUserNotification::Construct(Id(161), EPM_LOGIN, 0)));
        break;
    case EPN_CREATE_REGISTER_NOW_MODULE:
        PokerStaticCast<CPokerSharedNotification>(n)->UpdateModuleIdentity(me.m_eModuleType, me.m_ullModuleCode);
        passUp(n);
        break;
    case EPN_CREATE_POKER_DIALOG:
    case 603:
        passUp(n);
        break;
    default:
        break;
    }
}

void CLoginWindow::SendPokerLogin(bool usernameLogin, const std::string& name, const std::string& token, bool realMode)
{
    Log(LOGGER_MODULE_LGN, LOGGER_LEVEL_INF, "%s \n", "SendPokerLogin");
    const SModuleIdentity me = Me();
    auto* login = CPokerLoginSendData::Construct(me.m_eModuleType, me.m_ullModuleCode);
    login->SetUsername(usernameLogin ? name : std::string());
    login->SetNickname(usernameLogin ? std::string() : name);
    login->SetUsernameLogin(usernameLogin);
    login->SetTempToken(token);
    login->SetRealMode(realMode);
    CPokerSharedPointer<RIraviShareCommunication> shared(login);
    if (m_pParent)
        m_pParent->SubscribeForNotification(EPN_HANDLE_POKER_LOGIN, me.m_eModuleType, me.m_ullModuleCode);
    if (RIraviModule* parent = ParentModule())
        parent->SendData(shared);
}

void CLoginWindow::CreateAppUpdateModule()
{
    const SModuleIdentity me = Me();
    const auto it = m_mapChildModules.find(kUpdateChecker);
    if (it == m_mapChildModules.end()) {
        CPokerSharedPointer<RIraviModule> checker(new CAppUpdateChecker(this, kUpdateChecker));
        {
            std::lock_guard lock(m_mutex);
            m_mapChildModules[kUpdateChecker] = checker;
        }
        checker->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, me.m_eModuleType, me.m_ullModuleCode)),
                        false);
    } else if (it->second) {
        it->second->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                               CPokerShowModuleNotification::Construct(EPN_SHOW_MODULE, me.m_eModuleType, me.m_ullModuleCode)),
                           false);
    }
}

void CLoginWindow::Destroy()
{
    const SModuleIdentity me = Me();
    if (m_pParent) {
        m_pParent->UnsubscribeForNotification(Id(788), me.m_eModuleType, me.m_ullModuleCode);
        m_pParent->UnsubscribeForNotification(Id(825), me.m_eModuleType, me.m_ullModuleCode);
        m_pParent->UnsubscribeForNotification(Id(147), me.m_eModuleType, me.m_ullModuleCode);
    }
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s DestroyModule\n", "Destroy");
    CPokerSharedPointer<RIraviModule> checker;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_mapChildModules.find(kUpdateChecker);
        if (it != m_mapChildModules.end()) {
            checker = it->second;
            m_mapChildModules.erase(it);
        }
    }
    if (checker) {
        checker->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                            CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, me.m_eModuleType, me.m_ullModuleCode)),
                        false);
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "CLoginWindow::DestroyModule::EPM_APP_UPDATE_CHECKER\n");
    }
    if (m_pController) {
        m_pController->DetachCommandObject();
        m_pController->deleteLater();
        m_pController = nullptr;
    }
}
