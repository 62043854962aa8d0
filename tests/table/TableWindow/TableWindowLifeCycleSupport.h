#pragma once

// A parent that records what a table window sends up, a recording area of
// any module type, and the resource packages the table window's QML needs.

#include "notifications/ModuleTree/CPokerTableModule.h"
#include "platform/ResourcesDir.h"

#include <QResource>

#include <mutex>
#include <vector>

inline void LoadTablePackages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* package : {"PokerShared.rcc", "PokerCommonWidgets.rcc", "PokerTableWidgets.rcc"})
            QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package)));
    });
}

class CRecordingTableParent : public RIraviObject
{
public:
    using TList = std::vector<CPokerSharedPointer<RIraviShareCommunication>>;

    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override { Record(m_notified, p); }
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override { Record(m_sent, p); }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications id, EPokerModules, unsigned long long) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscribed.push_back(int(id));
    }
    void UnsubscribeForNotification(EPokerNotifications id, EPokerModules, unsigned long long) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unsubscribed.push_back(int(id));
    }

    TList Sent() { return Copy(m_sent); }
    TList Notified() { return Copy(m_notified); }
    // The notifications sent up with that id.
    template <class T>
    std::vector<T*> NotifiedAs(int id)
    {
        std::vector<T*> out;
        for (const auto& p : Notified())
            if (auto* n = dynamic_cast<T*>(p.get()); n && int(n->GetNotificationID()) == id)
                out.push_back(n);
        return out;
    }
    template <class T>
    std::vector<T*> SentAs()
    {
        std::vector<T*> out;
        for (const auto& p : Sent())
            if (auto* n = dynamic_cast<T*>(p.get()))
                out.push_back(n);
        return out;
    }
    std::vector<int> Subscribed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_subscribed;
    }

private:
    void Record(TList& list, const CPokerSharedPointer<RIraviShareCommunication>& p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        list.push_back(p);
    }
    TList Copy(const TList& list)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return list;
    }
    std::mutex m_mutex;
    TList m_sent;
    TList m_notified;
    std::vector<int> m_subscribed;
    std::vector<int> m_unsubscribed;
};

// An area module of a given type that records the ids it receives.
class CRecordingTypedArea : public CPokerTableModule
{
public:
    CRecordingTypedArea(RIraviObject* parent, EPokerModules type) : CPokerTableModule(parent, type, 0, false) {}

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_ids.push_back(int(PokerNotificationId(p)));
    }
    void Command(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void SetSubscribers() override {}
    std::vector<int> Ids()
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        return m_ids;
    }
    int CountOf(int id)
    {
        int count = 0;
        for (int seen : Ids())
            count += seen == id ? 1 : 0;
        return count;
    }

private:
    std::mutex m_recordMutex;
    std::vector<int> m_ids;
};

// A command face that records what a GUI controller sends its module.
class CRecordingCommandObject : public RIraviCommandObject
{
public:
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_list.push_back(p);
    }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> List()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_list;
    }

private:
    std::mutex m_mutex;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_list;
};
