#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PokerCommon/Core/CPokerEventBundle.h"
#include "notifications/ModuleTree/CPokerModule.h"
#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/ModuleTree/CPokerTableModule.h"
#include "PokerCommon/Core/CQueueWrapper.h"

namespace coretest {

class CTestNotification : public CPokerSharedNotification
{
public:
    CTestNotification(EPokerNotifications id, EPokerModules type, unsigned long long code = 0)
        : CPokerSharedNotification(id, type, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CTestNotification"; }
};

inline CPokerSharedPointer<RIraviShareCommunication> MakeNotification(int id, EPokerModules sender = EPM_UNKNOWN)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CTestNotification(static_cast<EPokerNotifications>(id), sender));
}

// Root of a test tree. Like the central handler it queues what modules send
// up and, for the dummy notification, hands it to every registered top-level
// module; Pump() runs the queue on the calling thread.
class CTestRoot : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(PokerNotificationId(p));
        m_queue.push_back(p);
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) override { Record("WriteData", p); }
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override { Record("ReadData", p); }
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override { Record("SendData", p); }
    void SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscriptions[id].insert(type);
    }
    void UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unsubscriptions[id].insert(type);
        auto it = m_subscriptions.find(id);
        if (it != m_subscriptions.end())
        {
            it->second.erase(type);
            if (it->second.empty())
                m_subscriptions.erase(it);
        }
    }

    void AddTopLevel(RIraviObject* module) { m_topLevel.push_back(module); }

    // Delivers queued dummies to every top-level module until nothing is left.
    void Pump()
    {
        for (int guard = 0; guard < 1000; ++guard)
        {
            CPokerSharedPointer<RIraviShareCommunication> p;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_queue.empty())
                    return;
                p = m_queue.front();
                m_queue.pop_front();
            }
            if (PokerNotificationId(p) == EPN_FORCE_DUMMY)
                for (RIraviObject* module : m_topLevel)
                    module->Notify(p, false);
        }
    }

    std::vector<EPokerNotifications> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    std::map<EPokerNotifications, std::set<EPokerModules>> Subscriptions()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_subscriptions;
    }
    std::vector<std::string> DataCalls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_dataCalls;
    }

private:
    void Record(const char* what, const CPokerSharedPointer<RIraviShareCommunication>& p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dataCalls.push_back(std::string(what) + ":" + (p ? p->GetNotificationIDStr() : "NULL"));
    }

    std::mutex m_mutex;
    std::vector<EPokerNotifications> m_received;
    std::deque<CPokerSharedPointer<RIraviShareCommunication>> m_queue;
    std::map<EPokerNotifications, std::set<EPokerModules>> m_subscriptions;
    std::map<EPokerNotifications, std::set<EPokerModules>> m_unsubscriptions;
    std::vector<std::string> m_dataCalls;
    std::vector<RIraviObject*> m_topLevel;
};

// What a test module saw, shared by the tree so the order across modules shows.
struct SJournal
{
    std::mutex m_mutex;
    std::vector<std::pair<EPokerModules, int>> m_handled;  // (module, notification id)
    std::vector<std::pair<EPokerModules, std::thread::id>> m_commands;

    void Handled(EPokerModules m, int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handled.emplace_back(m, id);
    }
    void Commanded(EPokerModules m)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.emplace_back(m, std::this_thread::get_id());
    }
    std::vector<std::pair<EPokerModules, int>> HandledCopy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handled;
    }
    std::vector<EPokerModules> WhoHandled(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<EPokerModules> who;
        for (auto& [m, i] : m_handled)
            if (i == id)
                who.push_back(m);
        return who;
    }
    std::vector<std::pair<EPokerModules, std::thread::id>> CommandsCopy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }
};

template <class Base>
class TTestModule : public Base
{
public:
    TTestModule(RIraviObject* parent, EPokerModules type, SJournal& journal, bool context = false)
        : Base(parent, type, 0, context), m_journal(journal)
    {
    }

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        m_journal.Handled(this->GetModuleIdentity()->m_eModuleType, PokerNotificationId(p));
        if (m_onHandle)
            m_onHandle(p);
    }

    // As a module's Command does: commands that come back or are synchronous
    // are handled here and now.
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        CPokerSharedPointer<RIraviShareCommunication> now = this->HandleGuiCommand(p);
        if (now)
        {
            m_journal.Commanded(this->GetModuleIdentity()->m_eModuleType);
            m_lastCommand = now;
        }
    }

    void AddChild(EPokerModules type, CPokerSharedPointer<RIraviModule> child) { this->m_mapChildModules[type] = child; }
    void ClearChildren() { this->m_mapChildModules.clear(); }

    SJournal& m_journal;
    std::function<void(CPokerSharedPointer<RIraviShareCommunication>)> m_onHandle;
    CPokerSharedPointer<RIraviShareCommunication> m_lastCommand;
};

using CTestModule = TTestModule<CPokerModule>;

class CTableModuleBase : public CPokerTableModule
{
public:
    using CPokerTableModule::CPokerTableModule;
    void SetSubscribers() override {}
};

using CTestTableModule = TTestModule<CTableModuleBase>;

// A window module with a queue and a thread of its own, as the main lobby,
// the table windows and the tournament lobbies are.
template <class Base>
class TTestWindow : public TTestModule<Base>
{
public:
    TTestWindow(RIraviObject* parent, EPokerModules type, SJournal& journal)
        : TTestModule<Base>(parent, type, journal, true), m_stop(new CPokerEvent(true, false))
    {
        m_bundle.addEvent(m_stop);
        m_bundle.addEvent(m_queue.GetEvent());
        m_thread = std::thread([this] { Run(); });
    }
    ~TTestWindow() override { Stop(); }

    void Stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop->Set();
        m_thread.join();
    }

    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override
    {
        if (!p)
            return;
        bool stop = false;
        CPokerSharedPointer<RIraviShareCommunication> back = this->HandleGuiCommandNotify(p, stop);
        if (back)
        {
            m_queue.PushBack(back);
            return;
        }
        if (toParent && !stop)
        {
            this->HandleToParentNotification(p);
            return;
        }
        if (!stop)
            m_queue.PushBack(p);
    }

    std::thread::id ThreadId() const { return m_thread.get_id(); }

    // Waits until the window's queue has been worked off.
    bool Drain(int timeoutMs = 30000) // generous: the machine may be busy
    {
        for (int i = 0; i < timeoutMs; ++i)
        {
            if (m_queue.Size() == 0 && !m_busy.load())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    void Run()
    {
        for (;;)
        {
            CPokerSharedPointer<RIraviShareCommunication> p;
            m_busy = true;
            if (m_queue.TakeFront(p))
            {
                if (PokerNotificationId(p) == EPN_GUI_COMMAND_RETURN_CONTEXT)
                    this->HandleGuiCommandReturnContext(p);
                else
                {
                    this->HandleNotification(p);
                    this->HandleToChildNotification(p);
                    this->HandleUnsubscribers();
                }
                m_busy = false;
                continue;
            }
            m_busy = false;
            if (m_bundle.WaitBundle(false, POKER_INFINITE) == 0)
                return;
        }
    }

    CQueueWrapper<CPokerSharedPointer<RIraviShareCommunication>> m_queue;
    CPokerSharedPointer<CPokerEvent> m_stop;
    CPokerEventBundle m_bundle;
    std::atomic<bool> m_busy{false};
    std::thread m_thread;
};

using CTestWindow = TTestWindow<CPokerModule>;
using CTestTableWindow = TTestWindow<CTableModuleBase>;

} // namespace coretest
