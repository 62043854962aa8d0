#pragma once

#include "notifications/ModuleTree/CPokerTableModule.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "table/TableWindow/CMainTableWindow.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// An area module of a table window that records the notifications the window
// passes down to it.
class CRecordingAreaModule : public CPokerTableModule
{
public:
    CRecordingAreaModule(RIraviObject* parent, unsigned long long code)
        : CPokerTableModule(parent, EPokerModules(301), code, false)
    {
    }

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_received.push_back(p);
    }
    void Command(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void SetSubscribers() override {}

    // The last notification of that id, or empty.
    CPokerSharedPointer<RIraviShareCommunication> Last(int id)
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        for (auto it = m_received.rbegin(); it != m_received.rend(); ++it) {
            auto* note = dynamic_cast<RIraviNotification*>(it->get());
            if (note && int(note->GetNotificationID()) == id)
                return *it;
        }
        return {};
    }
    int CountOf(int id)
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        int count = 0;
        for (const auto& p : m_received) {
            auto* note = dynamic_cast<RIraviNotification*>(p.get());
            count += note && int(note->GetNotificationID()) == id ? 1 : 0;
        }
        return count;
    }

private:
    std::mutex m_recordMutex;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_received;
};

// Counts the server messages a table window has applied, by class id, and
// lets a test wait for the next ones.
class CAppliedMessages
{
public:
    void Attach(CMainTableWindow& window)
    {
        window.SetMessageAppliedHook([this](const CProtoLayerCommon& message) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ids.push_back(message.GetClassId());
            m_cv.notify_all();
        });
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids.size();
    }
    std::vector<int> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<int> m_ids;
};

// An envelope as the central handler builds it for a table.
inline CPokerSharedPointer<RIraviShareCommunication> TableEnvelope(int classId,
                                                                   const ::google::protobuf::Message& body)
{
    CPokerSharedPointer<CProtoLayerCommon> message(new CProtoLayerCommon(classId));
    message->GetCommonMsg()->CopyFrom(body);
    CPokerSharedPointer<CTableMessageNotification> envelope(
        CTableMessageNotification::Construct(kTableMessageNotificationId, EPokerModules(0), 0));
    envelope->SetMessage(message);
    return CPokerSharedPointer<RIraviShareCommunication>(envelope);
}

template <class T>
T* As(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    return dynamic_cast<T*>(p.get());
}
