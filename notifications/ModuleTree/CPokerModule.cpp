#include "notifications/ModuleTree/CPokerModule.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/LobbyContainers/CPokerSubscribeForContainer.h"
#include "notifications/LobbyContainers/CPokerUnsubscribeForContainer.h"
#include "notifications/ModuleTree/CForceDummyNotification.h"
#include "notifications/ModuleTree/CGuiCommandChangeContextNotification.h"
#include "notifications/ModuleTree/CGuiCommandReturnContextNotification.h"

// Lock discipline: a module holds its own lock while it calls its parent
// (Subscribe, HandleUnsubscribers), so locks are always taken child before
// parent; it never holds its lock while it calls a child, so no thread can
// take them the other way round.

EPokerNotifications PokerNotificationId(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    const auto* n = dynamic_cast<const RIraviNotification*>(p.get());
    return n ? n->GetNotificationID() : EPN_UNDEFINED;
}

namespace {

const char* MessageName(const CPokerSharedPointer<RIraviShareCommunication>& p, std::string& holder)
{
    if (!p)
        return "NULL";
    holder = p->GetNotificationIDStr();
    return holder.c_str();
}

} // namespace

CPokerModule::CPokerModule(RIraviObject* parent, EPokerModules type, unsigned long long code, bool guiCommandContext)
    : m_pParent(parent), m_sModuleIdentity{type, code}, m_bGuiCommandContext(guiCommandContext)
{
}

CPokerModule::~CPokerModule()
{
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Removed this [%p]\n", "~CPokerModule", static_cast<void*>(this));
    m_pParent = nullptr;
}

void CPokerModule::Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent)
{
    if (!p)
        return;
    bool stop = false;
    // Only window modules, which override Notify, queue what comes back here.
    HandleGuiCommandNotify(p, stop);
    if (toParent && !stop)
    {
        HandleToParentNotification(p);
        return;
    }
    HandleNotification(p);
    HandleToChildNotification(p);
    HandleUnsubscribers();
}

void CPokerModule::WriteData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    std::string name;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: notificationID = %s\n", "WriteData", MessageName(p, name));
    if (m_pParent)
        m_pParent->WriteData(p);
}

void CPokerModule::ReadData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    std::string name;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: notificationID = %s\n", "ReadData", MessageName(p, name));
    if (m_pParent)
        m_pParent->ReadData(p);
}

void CPokerModule::SendData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    std::string name;
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: notificationID = %s\n", "SendData", MessageName(p, name));
    if (m_pParent)
        m_pParent->SendData(p);
}

void CPokerModule::SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapSubscriptions[id].insert(type);
    // A subscription made again before the deferred removal was applied wins.
    auto pending = m_mapPendingUnsubscriptions.find(id);
    if (pending != m_mapPendingUnsubscriptions.end())
        pending->second.erase(type);
    Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Notification [%d] Module [%d] Code [%lld] this.Module = [%d] [SUBSCRIPTIONS]\n",
        "SubscribeForNotification", static_cast<int>(id), static_cast<int>(type), static_cast<long long>(code),
        static_cast<int>(m_sModuleIdentity.m_eModuleType));
    if (m_pParent)
        m_pParent->SubscribeForNotification(id, m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode);
}

void CPokerModule::UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_mapPendingUnsubscriptions[id].insert(type);
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG,
            "%s Notification [%d] Module [%d] Code [%lld] this.Module = [%d] [SUBSCRIPTIONS]\n",
            "UnsubscribeForNotification", static_cast<int>(id), static_cast<int>(type), static_cast<long long>(code),
            static_cast<int>(m_sModuleIdentity.m_eModuleType));
    }
    // The dummy climbs to the root, which hands it to every module; each
    // applies its pending unsubscriptions at the end of its Notify.
    if (m_pParent)
    {
        CPokerSharedPointer<RIraviShareCommunication> dummy(CForceDummyNotification::Construct(
            EPN_FORCE_DUMMY, m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode));
        m_pParent->Notify(dummy, true);
    }
}

void CPokerModule::HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p)
        return;
    if (m_pParent)
        m_pParent->Notify(p, true);

    const EPokerNotifications id = PokerNotificationId(p);
    if (id == EPN_POKER_SUBSCRIBE_FOR_CONTAINER)
    {
        auto request = PokerStaticCast<CPokerSubscribeForContainer>(p);
        const EContainerType containerType = request->GetContainerType();
        if (containerType != ECT_LOBBY_CONTAINERS && containerType != ECT_TOURNAMENTS)
            return;
        const bool lobby = containerType == ECT_LOBBY_CONTAINERS;
        SubscribeForNotification(lobby ? EPN_POKER_UPDATE_CONTAINER : EPN_TOURNAMENT_UPDATE,
                                 m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode);
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        (lobby ? m_setContainerRequestIds : m_setTournamentRequestIds).insert(request->GetRequestId());
    }
    else if (id == EPN_POKER_UNSUBSCRIBE_FOR_CONTAINER)
    {
        auto request = PokerStaticCast<CPokerUnsubscribeForContainer>(p);
        const EContainerType containerType = request->GetContainerType();
        if (containerType != ECT_LOBBY_CONTAINERS && containerType != ECT_TOURNAMENTS)
            return;
        const bool lobby = containerType == ECT_LOBBY_CONTAINERS;
        bool last = false;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            auto& ids = lobby ? m_setContainerRequestIds : m_setTournamentRequestIds;
            ids.erase(request->GetRequestId());
            last = ids.empty();
        }
        if (last)
            UnsubscribeForNotification(lobby ? EPN_POKER_UPDATE_CONTAINER : EPN_TOURNAMENT_UPDATE,
                                       m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode);
    }
}

void CPokerModule::HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p)
        return;
    const EPokerNotifications id = PokerNotificationId(p);
    if (id == EPN_POKER_REQUEST_ROOT)
        return;

    if (id == EPN_FORCE_DUMMY)
    {
        // Every child, subscribed or not. A copy, so a child that changes
        // this module's children during its Notify cannot break the walk.
        const TChildModules children = m_mapChildModules;
        for (const auto& [type, child] : children)
        {
            Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_EBG, "%s Handle  EPN_FORCE_DUMMY ModuleId [%d] pointer[%p] this [%p]\n",
                "HandleToChildNotification", static_cast<int>(type), static_cast<void*>(child.get()),
                static_cast<void*>(this));
            if (child)
                child->Notify(p, false);
        }
        return;
    }

    std::set<EPokerModules> subscribers;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_mapSubscriptions.find(id);
        if (it == m_mapSubscriptions.end())
            return;
        subscribers = it->second;
    }
    const EPokerModules sender = p->GetModuleIdentity() ? p->GetModuleIdentity()->m_eModuleType : EPM_UNKNOWN;
    for (EPokerModules type : subscribers)
    {
        if (type == sender)
            continue;
        auto childIt = m_mapChildModules.find(type);
        if (childIt == m_mapChildModules.end())
            continue;
        CPokerSharedPointer<RIraviModule> child = childIt->second;
        if (!child)
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            auto it = m_mapSubscriptions.find(id);
            if (it != m_mapSubscriptions.end())
                it->second.erase(type);
            continue;
        }
        child->Notify(p, false);
    }
}

std::vector<EPokerNotifications> CPokerModule::ApplyPendingUnsubscriptions()
{
    std::vector<EPokerNotifications> removed;
    for (auto& [id, pending] : m_mapPendingUnsubscriptions)
    {
        if (pending.empty())
            continue;
        auto it = m_mapSubscriptions.find(id);
        if (it != m_mapSubscriptions.end())
        {
            for (EPokerModules type : pending)
                it->second.erase(type);
            if (it->second.empty())
            {
                m_mapSubscriptions.erase(it);
                removed.push_back(id);
            }
        }
        pending.clear();
    }
    return removed;
}

void CPokerModule::HandleUnsubscribers()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::vector<EPokerNotifications> removed = ApplyPendingUnsubscriptions();
    for (EPokerNotifications id : removed)
    {
        Log(LOGGER_MODULE_LBY, LOGGER_LEVEL_DBG, "%s Notification [%d] Module = [%d] [SUBSCRIPTIONS]\n",
            "HandleUnsubscribers", static_cast<int>(id), static_cast<int>(m_sModuleIdentity.m_eModuleType));
        if (m_pParent)
            m_pParent->UnsubscribeForNotification(id, m_sModuleIdentity.m_eModuleType,
                                                  m_sModuleIdentity.m_ullModuleCode);
    }
}

bool CPokerModule::ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication>)
{
    return false;
}

bool CPokerModule::HandleCustomChildModules(EPokerModules, CPokerSharedPointer<RIraviShareCommunication>)
{
    return false;
}

CPokerSharedPointer<RIraviShareCommunication> CPokerModule::HandleGuiCommand(
    CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (ForceSynchCommand(p))
        return p;
    if (!p)
        return CPokerSharedPointer<RIraviShareCommunication>();
    if (PokerNotificationId(p) == EPN_GUI_COMMAND_RETURN_CONTEXT)
        return PokerStaticCast<CGuiCommandReturnContextNotification>(p)->GetNotification();

    CPokerSharedPointer<CGuiCommandChangeContextNotification> change(CGuiCommandChangeContextNotification::Construct(
        EPN_GUI_COMMAND_CHANGE_CONTEXT, m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode));
    change->SetNotification(p);
    Notify(change, true);
    return CPokerSharedPointer<RIraviShareCommunication>();
}

CPokerSharedPointer<RIraviShareCommunication> CPokerModule::HandleGuiCommandNotify(
    CPokerSharedPointer<RIraviShareCommunication> p, bool& stop)
{
    CPokerSharedPointer<RIraviShareCommunication> result;
    stop = false;
    if (!p)
        return result;
    const EPokerNotifications id = PokerNotificationId(p);
    if (id == EPN_GUI_COMMAND_RETURN_CONTEXT)
    {
        HandleGuiCommandReturnContext(p);
        stop = m_bGuiCommandContext;
        return result;
    }
    if (id == EPN_GUI_COMMAND_CHANGE_CONTEXT)
    {
        auto change = PokerStaticCast<CGuiCommandChangeContextNotification>(p);
        change->PushModuleRoute(m_sModuleIdentity.m_eModuleType);
        if (!m_bGuiCommandContext)
            return result;
        CPokerSharedPointer<CGuiCommandReturnContextNotification> back(CGuiCommandReturnContextNotification::Construct(
            EPN_GUI_COMMAND_RETURN_CONTEXT, m_sModuleIdentity.m_eModuleType, m_sModuleIdentity.m_ullModuleCode));
        back->SetNotification(change->GetNotification());
        back->SetModuleRoute(change->GetModuleRoute());
        stop = true;
        return back;
    }
    return result;
}

void CPokerModule::HandleGuiCommandReturnContext(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (PokerNotificationId(p) != EPN_GUI_COMMAND_RETURN_CONTEXT)
        return;
    auto back = PokerStaticCast<CGuiCommandReturnContextNotification>(p);
    if (back->GetModuleRoute().empty())
        return;
    if (back->PopModuleRoute() != m_sModuleIdentity.m_eModuleType)
        return;
    if (back->GetModuleRoute().empty())
    {
        static_cast<RIraviCommandObject*>(this)->Command(p, false);
        return;
    }
    const EPokerModules next = back->GetModuleRoute().top();
    auto it = m_mapChildModules.find(next);
    if (it == m_mapChildModules.end())
    {
        HandleCustomChildModules(next, p);
        return;
    }
    CPokerSharedPointer<RIraviModule> child = it->second;
    if (child)
        child->Notify(p, false);
}

CPokerModule::TSubscriptions CPokerModule::GetSubscriptions() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_mapSubscriptions;
}

CPokerModule::TSubscriptions CPokerModule::GetPendingUnsubscriptions() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_mapPendingUnsubscriptions;
}
