#pragma once

#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/CTestPki.h"
#include "tests/support/TestWait.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// A handler fixture with a loopback game server, a short reconnect delay and,
// when asked, a module factory that keeps every top-level module it makes.
class CPeerHandlerFixture : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        CTestPki::Instance().TrustTestCaInClient();
        CSocket::SetReconnectDelayMs(100);
    }
    void TearDown() override
    {
        CHandlerFixture::TearDown();
        PumpEvents(20);
        CSocket::SetReconnectDelayMs(1000);
    }

    // Starts the handler against the peer; false when it never connected and
    // wrote its first frame.
    bool StartConnected()
    {
        if (!server.Listen())
            return false;
        CServerConfig config = m_pHandler->GetServerConfig();
        config.m_vecServers = {{"localhost", server.Port()}};
        m_pHandler->SetServerConfig(config);
        InitiateAndSettle();
        {
            // What the start delivered to the modules it made.
            std::lock_guard<std::mutex> lock(m_madeMutex);
            for (auto& [key, made] : m_made)
                made->Clear();
        }
        // The start's balance-source report may follow the session opener;
        // it is awaited so that a test clearing the record sees only its own.
        return WaitUntil([&] {
            const std::vector<int32_t> ids = server.ClassIds();
            return server.HasClient() && std::find(ids.begin(), ids.end(), 60004) != ids.end();
        });
    }

    // Stops the peer and waits until the client sees its link down.
    bool TakeLinkDown()
    {
        m_iDownPort = server.Port();
        server.Close();
        RIraviServerConnection* connection = m_pHandler->GetServerConnection();
        return connection && WaitUntil([&] { return !connection->isConnected(); }, 10000);
    }
    // Listens again on the same port and waits for the client's reconnect.
    bool BringLinkBack()
    {
        const int accepted = server.AcceptedCount();
        RIraviServerConnection* connection = m_pHandler->GetServerConnection();
        return server.Listen(m_iDownPort) &&
               WaitUntil([&] { return server.AcceptedCount() > accepted && connection->isConnected(); }, 20000);
    }

    // The frames of one class id the peer received so far, parsed.
    template <class TMessage>
    std::vector<TMessage> ReceivedByPeer(int classId) const
    {
        std::vector<TMessage> out;
        for (const SReceivedFrame& frame : server.Frames()) {
            TMessage message;
            if (frame.classId == classId &&
                message.ParseFromArray(frame.payload.constData(), int(frame.payload.size())))
                out.push_back(message);
        }
        return out;
    }

    // The frames of one class id once at least `atLeast` have arrived (or
    // the generous wait is over), parsed.
    template <class TMessage>
    std::vector<TMessage> Await(int classId, size_t atLeast)
    {
        WaitUntil([&] { return ReceivedByPeer<TMessage>(classId).size() >= atLeast; });
        return ReceivedByPeer<TMessage>(classId);
    }
    // A send-data object as a module of the given type sends it.
    template <class TData>
    CPokerSharedPointer<TData> Data(EPokerModules sender = EPM_UNKNOWN)
    {
        return CPokerSharedPointer<TData>(TData::Construct(sender, 0));
    }

    // Modules made by CreateModule are test modules that say they are ready
    // to be destroyed after m_iNotReady questions (as set when each is made).
    void UseRecordingModuleFactory()
    {
        m_pHandler->SetModuleFactoryForTests(
            [this](EPokerModules type, long long code, RIraviObject*, CPokerSharedPointer<RIraviObject>& module) {
                auto* made = new CTestTopModule(type, static_cast<unsigned long long>(code), m_iNotReady);
                std::lock_guard<std::mutex> lock(m_madeMutex);
                m_made[{type, code}] = made;
                module = CPokerSharedPointer<RIraviObject>(made);
                m_keep.push_back(module);
            },
            [](RIraviObject*) {});
    }
    CTestTopModule* Made(EPokerModules type, long long code)
    {
        std::lock_guard<std::mutex> lock(m_madeMutex);
        const auto it = m_made.find({type, code});
        return it == m_made.end() ? nullptr : it->second;
    }

    CTestGameServer server;
    quint16 m_iDownPort = 0;
    int m_iNotReady = 0;
    std::mutex m_madeMutex;
    std::map<std::pair<EPokerModules, long long>, CTestTopModule*> m_made;
    std::vector<CPokerSharedPointer<RIraviObject>> m_keep;
};
