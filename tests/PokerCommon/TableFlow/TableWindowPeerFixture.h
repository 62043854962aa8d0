#pragma once

#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestTableDealer.h"
#include "tests/table/TableWindow/TableWindowTestSupport.h"

#include <initializer_list>

// A real table window under the central handler, against the loopback game
// server that plays its table; an area module records the commands of the
// ids the test names.
class CTableWindowPeerFixture : public CPeerHandlerFixture
{
protected:
    CTableWindowPeerFixture(long long table, std::initializer_list<int> recorded) : m_llTable(table), m_dealer(table, "hero")
    {
        m_recorded.assign(recorded.begin(), recorded.end());
    }

    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        m_pWindow = new CMainTableWindow(m_pHandler, m_llTable);
        // No GUI here reports initialised, which would start the worker.
        m_pWindow->StartWorker();
        m_keep = CPokerSharedPointer<RIraviObject>(m_pWindow);
        m_pArea = new CRecordingAreaModule(m_pWindow, m_llTable);
        m_pWindow->AttachChildModule(EPokerModules(301), CPokerSharedPointer<RIraviModule>(m_pArea));
        for (int id : m_recorded)
            m_pWindow->SubscribeChild(EPokerNotifications(id), EPokerModules(301));
        m_pWindow->GetDataHolder().SetNickName("hero");
        m_applied.Attach(*m_pWindow);
        m_pHandler->GetDataHolder()->SetNickname("hero");
    }
    void TearDown() override
    {
        if (m_pHandler)
            m_pHandler->UnregisterModule(EPM_CASH_TABLE, m_llTable);
        m_pWindow->StopWorker();
        m_keep = CPokerSharedPointer<RIraviObject>();
        CPeerHandlerFixture::TearDown();
    }

    // Connects, registers the window and releases table messages.
    bool Open()
    {
        if (!StartConnected())
            return false;
        m_pHandler->RegisterModule(EPM_CASH_TABLE, m_llTable, m_keep);
        m_dealer.AnswerRequests(server);
        server.Send(CTestTableDealer::RegisterClientResponse());
        return WaitUntil([&] { return m_pHandler->GetClientRegistered(); }, 10000);
    }

    CTableDataHolder& Store() { return m_pWindow->GetDataHolder(); }
    // The recorded command of that id once `count` of them arrived; null
    // when they do not arrive.
    template <class TNote>
    TNote* NextCommand(int id, int count)
    {
        if (!WaitUntil([&] { return m_pArea->CountOf(id) == count; }, 10000))
            return nullptr;
        return As<TNote>(m_pArea->Last(id));
    }

    long long m_llTable;
    CTestTableDealer m_dealer;
    std::vector<int> m_recorded;
    CMainTableWindow* m_pWindow = nullptr;
    CRecordingAreaModule* m_pArea = nullptr;
    CPokerSharedPointer<RIraviObject> m_keep;
    CAppliedMessages m_applied;
};
