#pragma once

// A central handler against the loopback game server, with recording top
// modules (the lobby and the dialog manager made at start) and a session flow
// that records which of its operations the handlers asked for.

#include "PokerCommon/CommandHandlers/Session/SessionFlow.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/TestFrames.h"

#include "channel/heart_beat_response.pb.h"

#include <QDateTime>
#include <google/protobuf/message.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace gen = ::com::corvalde::poker::protocols::generated;

class CSessionHandlerFixture : public CPeerHandlerFixture
{
protected:
    static constexpr int kSettledId = 99998;

    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        UseRecordingModuleFactory();
#define POKER_RECORD_SLOT(name, signature) Record(m_flow.name, #name);
        POKER_SESSION_FLOW_SLOTS(POKER_RECORD_SLOT)
#undef POKER_RECORD_SLOT
        SessionFlow::Install(m_flow);
    }
    void TearDown() override
    {
        SessionFlow::Install(SSessionFlow());
        CPeerHandlerFixture::TearDown();
    }

    // Starts against the peer; the lobby and the dialog manager then exist.
    bool Start()
    {
        if (!StartConnected())
            return false;
        lobby = Made(EPM_LOBBY_WIDGET, 0);
        manager = Made(EPM_DIALOG_MANAGER, 0);
        if (!lobby || !manager)
            return false;
        Subscribe({kSettledId});
        return true;
    }
    // Replaces one operation of the installed flow (after the recorder).
    void Install() { SessionFlow::Install(m_flow); }

    // The lobby hears these ids through the central handler's Notify.
    void Subscribe(std::initializer_list<int> ids)
    {
        for (int id : ids)
            m_pHandler->SubscribeForNotification(EPokerNotifications(id), EPM_LOBBY_WIDGET, 0);
    }

    void Push(int classId, const ::google::protobuf::Message& message)
    {
        std::string bytes;
        message.SerializePartialToString(&bytes);
        server.Send(TestFrames::Frame(classId, QByteArray::fromStdString(bytes)));
    }

    // The first notification of `id` that reached `module`, waiting for it.
    template <class T>
    T* Received(CTestTopModule* module, int id, size_t nth = 0)
    {
        T* found = nullptr;
        WaitUntil([&] {
            found = Find<T>(module, id, nth);
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    T* Find(CTestTopModule* module, int id, size_t nth = 0)
    {
        const std::vector<int> ids = module->Ids();
        size_t seen = 0;
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id && seen++ == nth)
                return dynamic_cast<T*>(module->At(i).get());
        return nullptr;
    }
    size_t CountOf(CTestTopModule* module, int id)
    {
        const std::vector<int> ids = module->Ids();
        return size_t(std::count(ids.begin(), ids.end(), id));
    }
    // Lets the server thread and then the client thread finish what came
    // before: a heartbeat answer behind the frames sent so far marks the
    // server thread's progress, a notification queued behind the client
    // thread's work marks that thread's.
    void Settle()
    {
        SHeartBeatRoundTripData roundTrip;
        {
            CPDataHolder store = m_pHandler->GetDataHolder();
            store->GetConnectionHealth().GetHeartBeatRoundTripData(roundTrip); // forgets an earlier one
        }
        gen::HeartBeatResponse marker;
        marker.set_request_time(uint64_t(QDateTime::currentMSecsSinceEpoch() + 100000));
        Push(60251, marker);
        WaitUntil([&] {
            CPDataHolder store = m_pHandler->GetDataHolder();
            store->GetConnectionHealth().GetHeartBeatRoundTripData(roundTrip);
            return roundTrip.m_bSet;
        });
        const size_t before = CountOf(lobby, kSettledId);
        m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                               new CPokerPlainNotification(EPokerNotifications(kSettledId), EPM_UNKNOWN, 0, "Settled")),
                           false);
        WaitUntil([&] { return CountOf(lobby, kSettledId) > before; });
    }

    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_callsMutex);
        return m_calls;
    }
    bool Called(const std::string& name)
    {
        const auto calls = Calls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    bool WaitCalled(const std::string& name)
    {
        return WaitUntil([&] { return Called(name); });
    }
    void ClearCalls()
    {
        std::lock_guard<std::mutex> lock(m_callsMutex);
        m_calls.clear();
    }

    void LogIn()
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetLoggedIn(true);
    }

    SSessionFlow m_flow;
    CTestTopModule* lobby = nullptr;
    CTestTopModule* manager = nullptr;

private:
    template <class R, class... A>
    void Record(std::function<R(A...)>& slot, const char* name)
    {
        slot = [this, name](A...) -> R {
            {
                std::lock_guard<std::mutex> lock(m_callsMutex);
                m_calls.emplace_back(name);
            }
            if constexpr (!std::is_void_v<R>)
                return R{};
        };
    }

    std::mutex m_callsMutex;
    std::vector<std::string> m_calls;
};
