#include "help/HelpWindow/CHelpWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "help/HelpWindow/CHelpWindowQMLGui.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/ModuleTree/CPokerCheckModulIfReadyToCloseNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"

namespace {

constexpr int kReadyToCloseId = 10;
constexpr int kSettingsUpdateId = 104;
constexpr int kSendRootId = 187;

} // namespace

CHelpWindow::CHelpWindow(RIraviObject* parent, unsigned long long code)
    : CPokerModule(parent, EPM_HELP_WINDOW, code, false)
{
}

CHelpWindow::~CHelpWindow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pGui)
        m_pGui->Delete();
    m_pGui = nullptr;
}

CHelpWindowQMLGui* CHelpWindow::GetGui() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pGui;
}

bool CHelpWindow::IsHidden() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bHidden;
}

std::string CHelpWindow::ReadLanguage()
{
    CPokerSharedPointer<CPokerLanguageChangeReadData> read(CPokerLanguageChangeReadData::Construct(EPM_HELP_WINDOW, 0));
    if (m_pParent)
        m_pParent->ReadData(read);
    std::string language = read->GetActiveQTLanguage();
    if (language.empty())
        language = read->GetDefaultQTLanguage();
    return language.empty() ? "en" : language;
}

void CHelpWindow::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            create->AddCreateData("m_sLng", ReadLanguage());
            Create(p);
        }
        break;
    case EPN_DESTROY_MODULE: {
        CHelpWindowQMLGui* gui = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(gui, m_pGui);
        }
        if (gui) {
            gui->Command(p, true);
            gui->Delete();
        }
        UnsubscribeForNotification(EPokerNotifications(kSettingsUpdateId), EPM_HELP_WINDOW,
                                   GetModuleIdentity()->m_ullModuleCode);
        break;
    }
    case kReadyToCloseId:
        if (auto* check = dynamic_cast<CPokerCheckModulIfReadyToCloseNotification*>(p.get()))
            check->SetIfReadyToClose(true);
        break;
    case EPN_SHOW_MODULE:
        if (CHelpWindowQMLGui* gui = GetGui())
            gui->Command(p, true);
        break;
    case EPN_HIDE_MODULE:
        if (CHelpWindowQMLGui* gui = GetGui())
            gui->Command(p, true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bHidden = true;
        }
        break;
    case kSendRootId:
        if (m_pParent)
            m_pParent->Notify(p, true);
        break;
    default:
        break;
    }
}

void CHelpWindow::Create(CPokerSharedPointer<RIraviShareCommunication> order)
{
    CHelpWindowQMLGui* gui = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pGui)
            return;
        m_pGui = gui = new CHelpWindowQMLGui(this);
    }
    gui->Command(order, true);
    SubscribeForNotification(EPokerNotifications(kSettingsUpdateId), EPM_HELP_WINDOW, GetModuleIdentity()->m_ullModuleCode);
}

void CHelpWindow::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    switch (int(PokerNotificationId(p))) {
    case EPN_CREATE_MODULE:
        // The window is up. The six-plus game is not offered by this client,
        // so its help topics stay hidden.
        if (CHelpWindowQMLGui* gui = GetGui())
            gui->PostSixPlusActivated(false);
        break;
    case EPN_CLOSE_MODULE: {
        const SModuleIdentity* identity = GetModuleIdentity();
        Log(LOGGER_MODULE_TRN, LOGGER_LEVEL_INF, "%s: Module ID = %d, code = %llu\n", "Command",
            int(identity->m_eModuleType), identity->m_ullModuleCode);
        if (auto* notification = dynamic_cast<CPokerSharedNotification*>(p.get()))
            notification->UpdateModuleIdentity(identity->m_eModuleType, identity->m_ullModuleCode);
        if (m_pParent)
            m_pParent->Notify(p, true);
        break;
    }
    case kSendRootId:
        if (m_pParent)
            m_pParent->Notify(p, true);
        break;
    default:
        break;
    }
}

void CHelpWindow::ReadData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (auto* ready = dynamic_cast<CPokerReadReadyToDestroy*>(p.get())) {
        ready->SetReady(IsHidden());
        return;
    }
    CPokerModule::ReadData(p);
}
