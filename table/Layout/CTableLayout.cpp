#include "table/Layout/CTableLayout.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "notifications/Downtime/CServerTimeNotification.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "table/Layout/CTableLayoutDesktopQMLGui.h"
#include "table/TableWindow/GuiHandOver.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

CModuleFactoryRegistry<CTableLayout::TAreaFactory>& AreaFactories()
{
    static CModuleFactoryRegistry<CTableLayout::TAreaFactory> factories;
    return factories;
}

// The order in which the areas are hidden; the river jackpot (323) keeps
// showing through a hide.
const int kHideOrder[] = {302, 303, 304, 306, 307, 308, 309, 313, 314, 310, 311, 312,
                          322, 324, 305, 329, 331, 332, 327, 328, 330, 333, 334};
const int kDestroyOrder[] = {302, 303, 304, 306, 307, 308, 309, 313, 314, 310, 311, 312,
                             322, 323, 324, 305, 329, 331, 332, 327, 328, 330, 333, 334};

// Commands of the layout's GUI the table window handles itself.
const std::set<int> kToWindow = {83, 91, 424, 434, 437, 438, 441, 447, 497, 570, 584, 590, 592, 649, 730};
// Commands that go on up the module tree through the window.
const std::set<int> kUpTheTree = {18, 191, 249, 310, 433, 435, 436, 547, 549, 762, 787, 841, 579};
// Notifications handed to the layout that its GUI shows.
const std::set<int> kToGui = {3,   11,  17,  28,  117, 129, 134, 188, 195, 196, 240, 252, 256, 257, 405, 425,
                              431, 439, 448, 449, 463, 469, 496, 517, 535, 537, 538, 540, 541, 546, 566, 574,
                              577, 578, 580, 583, 591, 660, 809, 839, 840};
// Notifications of the areas the table window handles.
const std::set<int> kAreaToWindow = {6, 178, 432, 592, 593, 595, 631, 649, 748, 750, 818};

// Made by an area, not handed down by the window: only those go back up.
bool FromArea(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    if (!p->GetModuleIdentity())
        return false;
    const int type = int(p->GetModuleIdentity()->m_eModuleType);
    return type >= 302 && type <= 334;
}

} // namespace

CTableLayout::CTableLayout(RIraviObject* parent, unsigned long long code)
    : CPokerTableModule(parent, EPM_TABLE_LAYOUT, code, false)
{
    SetSubscribers();
}

CTableLayout::~CTableLayout()
{
    if (m_pGui)
        static_cast<CPokerCommandObject*>(m_pGui)->Delete();
}

void CTableLayout::RegisterAreaModuleFactory(EPokerModules type, TAreaFactory factory)
{
    AreaFactories().Register(int(type), std::move(factory));
}

void CTableLayout::SetSubscribers()
{
    struct SRow
    {
        int id;
        std::vector<int> types;
    };
#define POKER_LAYOUT_SUBSCRIPTION(id, ...) {id, __VA_ARGS__},
    static const SRow kRows[] = {
#include "table/Layout/TableLayoutSubscriptions.def"
    };
#undef POKER_LAYOUT_SUBSCRIPTION
    for (const SRow& row : kRows)
        for (int type : row.types)
            m_mapSubscriptions[EPokerNotifications(row.id)].insert(EPokerModules(type));
    PokerConfig* config = PokerConfig::instance();
    if (config && config->GetValue("lobby.notifications.turned.on") == "true") {
        m_mapSubscriptions[EPokerNotifications(95)].insert(EPokerModules(323));
        m_mapSubscriptions[EPokerNotifications(93)].insert(EPokerModules(329));
        m_mapSubscriptions[EPokerNotifications(93)].insert(EPokerModules(333));
    }
}

CPokerSharedPointer<RIraviModule> CTableLayout::Child(EPokerModules type) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_mapChildModules.find(type);
    return it == m_mapChildModules.end() ? CPokerSharedPointer<RIraviModule>() : it->second;
}

std::set<EPokerModules> CTableLayout::AwaitingGuiInit() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_setAwaitingGuiInit;
}

bool CTableLayout::HasGui() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pGui != nullptr;
}

void CTableLayout::CommandGui(CPokerSharedPointer<RIraviShareCommunication> p)
{
    CTableLayoutDesktopQMLGui* gui = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        gui = m_pGui;
    }
    if (gui)
        static_cast<CPokerCommandObject*>(gui)->Command(std::move(p), true);
}

void CTableLayout::NotifyWindow(CPokerSharedPointer<RIraviShareCommunication> p, bool up)
{
    if (RIraviObject* parent = GetParent())
        parent->Notify(std::move(p), up);
}

// The areas are looked up and copied under the lock, and told without it: the
// GUI thread adds areas while the window's worker passes notifications on.
void CTableLayout::HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p)
        return;
    const EPokerNotifications id = PokerNotificationId(p);
    if (id == TableWindowIds::RequestRoot)
        return;
    const EPokerModules sender = p->GetModuleIdentity() ? p->GetModuleIdentity()->m_eModuleType : EPM_UNKNOWN;
    std::vector<CPokerSharedPointer<RIraviModule>> targets;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (id == EPokerNotifications(0)) {
            for (const auto& [type, child] : m_mapChildModules)
                if (child)
                    targets.push_back(child);
        } else {
            auto row = m_mapSubscriptions.find(id);
            if (row == m_mapSubscriptions.end())
                return;
            for (auto it = row->second.begin(); it != row->second.end();) {
                const auto child = m_mapChildModules.find(*it);
                if (*it == sender || child == m_mapChildModules.end()) {
                    ++it;
                    continue;
                }
                if (!child->second) {
                    it = row->second.erase(it);
                    continue;
                }
                targets.push_back(child->second);
                ++it;
            }
        }
    }
    for (const auto& child : targets)
        child->Notify(p, false);
}

CPokerSharedPointer<RIraviModule> CTableLayout::CreateModule(EPokerModules type)
{
    const TAreaFactory factory = AreaFactories().Find(int(type));
    return factory ? factory(*this) : CPokerSharedPointer<RIraviModule>();
}

void CTableLayout::Create(CPokerSharedPointer<RIraviShareCommunication> p)
{
    bool existing = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_setAwaitingGuiInit.insert(EPM_TABLE_LAYOUT);
        m_bInitFailed = false;
        m_sMissingObjects.clear();
        if (m_pGui) {
            // A rebuilt window: the same GUI binds to the new QML and reports
            // again, so the awaited layout entry is answered.
            existing = true;
        } else {
            m_pGui = new CTableLayoutDesktopQMLGui(static_cast<RIraviCommandObject*>(this));
        }
    }
    if (existing) {
        CommandGui(p);
        return;
    }
    const SModuleIdentity* identity = GetModuleIdentity();
    if (m_bHHReplayerTable)
        CommandGui(CPokerSharedPointer<RIraviShareCommunication>(
            CSetHHRTableNotification::Construct(TableWindowIds::SetHHRTable, identity->m_eModuleType, identity->m_ullModuleCode)));
    if (m_bWaitingTable) {
        CPokerSharedPointer<CSetWaitingTableNotification> waiting(CSetWaitingTableNotification::Construct(
            TableWindowIds::SetWaitingTable, identity->m_eModuleType, identity->m_ullModuleCode));
        waiting->SetIsWaiting(true);
        CommandGui(waiting);
    }
    CPokerSharedPointer<CTableSettingsUpdateNotification> settings(CTableSettingsUpdateNotification::Construct(
        TableWindowIds::TableSettingsUpdate, identity->m_eModuleType, identity->m_ullModuleCode));
    settings->SetTableTheme(m_iTableTheme);
    settings->SetIsHHReplayer(m_bIsHHReplayer);
    settings->SetTableThemeEditorData(m_themeEditorData);
    CommandGui(settings);
    CommandGui(p);
}

void CTableLayout::CreateSubModules(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get());
    if (!create)
        return;
    const std::string id = create->GetCreateData("moduleID");
    char* end = nullptr;
    const long value = id.empty() ? 0 : std::strtol(id.c_str(), &end, 10);
    if (id.empty() || *end != '\0')
        return;
    const EPokerModules type = EPokerModules(value);
    CPokerSharedPointer<RIraviModule> module = CreateModule(type);
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_mapChildModules.count(type) || !module)
            return;
        m_mapChildModules[type] = module;
        m_setAwaitingGuiInit.insert(type);
    }
    module->Notify(p, false);
}

void CTableLayout::InitializeDone(EPokerModules type, bool failed, const std::string& missing)
{
    bool last = false;
    bool anyFailed = false;
    std::string allMissing;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_setAwaitingGuiInit.erase(type))
            return;
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s, GUI INITIALIZED ERASE MODULE [%d]\n", "InitializeDone", int(type));
        if (failed) {
            m_bInitFailed = true;
            m_sMissingObjects += (m_sMissingObjects.empty() ? "" : ",") + missing;
        }
        last = m_setAwaitingGuiInit.empty();
        anyFailed = m_bInitFailed;
        allMissing = m_sMissingObjects;
    }
    if (!last)
        return;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s, SEND GUI INITIALIZED \n", "InitializeDone");
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerGuiInitNotification> init(
        CPokerGuiInitNotification::Construct(TableWindowIds::GuiInitialized, identity->m_eModuleType, identity->m_ullModuleCode));
    // A window whose QML lacks objects still reports, marked failed, so the
    // table never waits for a report that cannot come.
    init->SetFailed(anyFailed);
    init->SetMissingObjects(allMissing);
    CommandGui(init);
    NotifyWindow(init, false);
}

void CTableLayout::UpdateServerTime()
{
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CPokerServerTimeReadData> read(
        CPokerServerTimeReadData::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
    ReadData(read);
    CPokerSharedPointer<CServerTimeNotification> time(
        CServerTimeNotification::Construct(TableWindowIds::ServerTime, EPokerModules(0), 0));
    time->SetTimeDiff(int(read->GetTimeDiff()));
    time->SetTimeAdjust(int(read->GetTimeAdjust()));
    time->SetTimeZoneAbbreviation(read->GetTimeZoneAbbreviation());
    time->SetTimeZoneName(read->GetTimeZoneName());
    time->SetServerTimeShown(read->GetShowServerTime());
    CommandGui(time);
}

void CTableLayout::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    CPokerSharedPointer<RIraviShareCommunication> command = HandleGuiCommand(p);
    if (!command)
        return;
    const SModuleIdentity* identity = GetModuleIdentity();
    if (auto* note = dynamic_cast<RIraviNotification*>(command.get()))
        note->UpdateModuleIdentity(EPM_TABLE_LAYOUT, identity->m_ullModuleCode);
    const int id = int(PokerNotificationId(command));
    if (id == TableWindowIds::CreateModule) {
        CreateSubModules(command);
        return;
    }
    if (id == TableWindowIds::GuiInitialized) {
        UpdateServerTime();
        auto* init = dynamic_cast<CPokerGuiInitNotification*>(command.get());
        InitializeDone(EPM_TABLE_LAYOUT, init && init->GetFailed(), init ? init->GetMissingObjects() : std::string());
        return;
    }
    if (kToWindow.count(id)) {
        NotifyWindow(command, false);
        return;
    }
    if (kUpTheTree.count(id))
        NotifyWindow(command, true);
}

void CTableLayout::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    const int id = int(PokerNotificationId(p));
    switch (id) {
    case TableWindowIds::CreateModule:
        Create(p);
        return;
    case TableWindowIds::DestroyModule:
        DestroySubModules(p);
        return;
    case TableWindowIds::HideModule:
        HideAllModules(p);
        return;
    case TableWindowIds::ReCreateTableLayout:
        HideAllModules(p);
        if (m_bWaitingTable) {
            m_bWaitingTable = false;
            DestroySubModules(p);
        }
        return;
    case TableWindowIds::UpdateModuleIdentity:
        if (p->GetModuleIdentity())
            UpdateModuleCode(static_cast<long long>(p->GetModuleIdentity()->m_ullModuleCode));
        CommandGui(p);
        return;
    case TableWindowIds::CheckReadyToClose:
        if (auto* check = dynamic_cast<CPokerCheckModulIfReadyToCloseNotification*>(p.get()))
            check->SetIfReadyToClose(true);
        return;
    case TableWindowIds::TimeZoneChanged:
        UpdateServerTime();
        return;
    case TableWindowIds::GuiInitialized:
        if (p->GetModuleIdentity()) {
            auto* init = dynamic_cast<CPokerGuiInitNotification*>(p.get());
            InitializeDone(p->GetModuleIdentity()->m_eModuleType, init && init->GetFailed(),
                           init ? init->GetMissingObjects() : std::string());
        }
        return;
    case TableWindowIds::SetHHRTable:
        m_bHHReplayerTable = true;
        return;
    case TableWindowIds::SetWaitingTable:
        if (auto* waiting = dynamic_cast<CSetWaitingTableNotification*>(p.get()))
            m_bWaitingTable = waiting->GetIsWaiting();
        if (CPokerSharedPointer<RIraviModule> playZone = Child(EPokerModules(308)))
            playZone->Notify(p, false);
        return;
    case TableWindowIds::TableSettingsUpdate:
        if (auto* settings = dynamic_cast<CTableSettingsUpdateNotification*>(p.get())) {
            m_iTableTheme = settings->GetTableTheme();
            m_bIsHHReplayer = settings->GetIsHHReplayer();
            m_themeEditorData = settings->GetTableThemeEditorData();
        }
        CommandGui(p);
        return;
    default:
        break;
    }
    if (kToGui.count(id))
        CommandGui(p);
    else if (kAreaToWindow.count(id) && FromArea(p))
        NotifyWindow(p, false);
}

void CTableLayout::HideAllModules(CPokerSharedPointer<RIraviShareCommunication> p)
{
    for (int type : kHideOrder)
        if (CPokerSharedPointer<RIraviModule> child = Child(EPokerModules(type)))
            child->Notify(p, false);
    CommandGui(p);
}

void CTableLayout::DestroySubModules(CPokerSharedPointer<RIraviShareCommunication>)
{
    for (int type : kDestroyOrder)
        DestroyModule(EPokerModules(type));
    CTableLayoutDesktopQMLGui* gui = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        gui = m_pGui;
        m_pGui = nullptr;
        // Reports of modules that are gone can never come; a stale entry would
        // hold up the next GUI-initialised announcement for ever.
        m_setAwaitingGuiInit.clear();
    }
    if (gui)
        static_cast<CPokerCommandObject*>(gui)->Delete();
}

void CTableLayout::DestroyModule(EPokerModules type)
{
    CPokerSharedPointer<RIraviModule> child;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto it = m_mapChildModules.find(type);
        if (it == m_mapChildModules.end())
            return;
        child = it->second;
        m_mapChildModules.erase(it);
    }
    const SModuleIdentity* identity = GetModuleIdentity();
    if (child)
        child->Notify(CPokerSharedPointer<RIraviShareCommunication>(CDestroyModuleNotification::Construct(
                          TableWindowIds::DestroyModule, identity->m_eModuleType, identity->m_ullModuleCode)),
                      false);
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: EPokerModuleType: %d", "DestroyModule", int(type));
}
