#pragma once

#include "PokerCommon/Application/ResourcePackages.h"
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "tests/support/TestWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A top-level module stand-in that records what reaches its Notify.
class CRecordingModule : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(p);
        m_toParent.push_back(toParent);
        m_threads.push_back(std::this_thread::get_id());
        m_cv.notify_all();
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}

    // Waits (generously) until at least n notifications arrived.
    bool WaitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(kTestWaitMs), [&] { return m_received.size() >= n; });
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received.size();
    }
    CPokerSharedPointer<RIraviShareCommunication> At(size_t i)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received.at(i);
    }
    std::thread::id ThreadAt(size_t i)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.at(i);
    }
    // Forgets what arrived so far (what the handler's start delivered).
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.clear();
        m_toParent.clear();
        m_threads.clear();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_received;
    std::vector<bool> m_toParent;
    std::vector<std::thread::id> m_threads;
};

// Runs each test against a fresh central handler whose log, lock and data
// folders live in a temporary folder.
class CHandlerFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new QTemporaryDir();
        QFile::setPermissions(s_pDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        s_oldData = qgetenv("XDG_DATA_HOME");
        s_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_DATA_HOME", s_pDir->filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", s_pDir->path().toUtf8());
        LoadQRCModule(EPokerModules(500));
    }
    static void TearDownTestSuite()
    {
        qputenv("XDG_DATA_HOME", s_oldData);
        qputenv("XDG_RUNTIME_DIR", s_oldRuntime);
        delete s_pDir;
        s_pDir = nullptr;
    }
    void SetUp() override { m_pHandler = CCommonHandler::GetInstance(); }

    // Starts the handler and returns once the client thread has delivered
    // what the start queued (the lobby's and dialog manager's show, the
    // connection milestone): a marker queued after them arrives last.
    void InitiateAndSettle()
    {
        m_pHandler->InitiateCommonHandler();
        constexpr EPokerModules kMarkerType = EPokerModules(99999);
        auto* marker = new CRecordingModule;
        CPokerSharedPointer<RIraviObject> keep(marker);
        m_pHandler->RegisterModule(kMarkerType, 0, keep);
        CPokerSharedPointer<RIraviShareCommunication> note(
            new CPokerPlainNotification(EPokerNotifications(0), EPM_UNKNOWN, 0, "StartSettled"));
        m_pHandler->NotifyModule(note, kMarkerType, 0, true);
        EXPECT_TRUE(marker->WaitFor(1));
        m_pHandler->UnregisterModule(kMarkerType, 0);
    }
    void TearDown() override { CCommonHandler::DestroyGlobalInstance(); }

    CCommonHandler* m_pHandler = nullptr;
    static inline QTemporaryDir* s_pDir = nullptr;
    static inline QByteArray s_oldData;
    static inline QByteArray s_oldRuntime;
};

// Asks the central handler's read-data dispatch as a table window would;
// `ask` sets the question before the read.
template <class TRead>
CPokerSharedPointer<TRead> ReadThroughHandler(CCommonHandler* handler, const std::function<void(TRead&)>& ask = {})
{
    CPokerSharedPointer<TRead> read(TRead::Construct(EPokerModules(300), 12));
    if (ask)
        ask(*read);
    handler->ReadData(read);
    return read;
}
