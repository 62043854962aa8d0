#pragma once
// A real central handler for the positioner and module-state tests: its log,
// lock and data folders live in a temporary folder, its client thread runs so
// that queued deliveries reach the recording table modules.
#include "PokerCommon/Application/ResourcePackages.h"
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "notifications/Table/CPokerSetGeometryNotification.h"
#include "tests/support/TestWait.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace periphery_test {

struct SGeometry
{
    pokerPoint_t position;
    pokerSize_t size;
    bool operator==(const SGeometry&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SGeometry& g)
{
    return os << "(" << g.position.x << "," << g.position.y << " " << g.size.width << "x" << g.size.height << ")";
}

// A table module stand-in that keeps the geometries it is sent.
class CGeometryRecorder : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        auto* geometry = dynamic_cast<CPokerSetGeometryNotification*>(p.get());
        std::lock_guard<std::mutex> lock(m_mutex);
        if (geometry) {
            SGeometry g;
            geometry->GetPosition(g.position.x, g.position.y);
            geometry->GetSize(g.size.width, g.size.height);
            m_received.push_back(g);
            m_ids.push_back(int(geometry->GetNotificationID()));
        }
        m_cv.notify_all();
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}

    bool WaitFor(size_t n, int ms = kTestWaitMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_received.size() >= n; });
    }
    std::vector<SGeometry> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    std::vector<int> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<SGeometry> m_received;
    std::vector<int> m_ids;
};

class CPeripheryHandlerFixture : public ::testing::Test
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
        LoadQRCModule(kPackageShared);
    }
    static void TearDownTestSuite()
    {
        qputenv("XDG_DATA_HOME", s_oldData);
        qputenv("XDG_RUNTIME_DIR", s_oldRuntime);
        delete s_pDir;
        s_pDir = nullptr;
    }
    void SetUp() override
    {
        m_pHandler = CCommonHandler::GetInstance();
        m_pHandler->InitiateCommonHandler();
    }
    void TearDown() override { CCommonHandler::DestroyGlobalInstance(); }

    void SetSetting(const std::string& key, const std::string& value)
    {
        m_pHandler->GetDataHolder()->GetSettingsData().SetSetting(key, value);
    }
    void SetTableSizes(pokerSize_t def = {1024, 726}, pokerSize_t min = {480, 340}, pokerSize_t max = {2560, 1815})
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetDefaultTableWindowSize(def.width, def.height);
        holder->SetMinTableWindowSize(min.width, min.height);
        holder->SetMaxTableWindowSize(max.width, max.height);
    }
    // A lobby record: tournament code -1 makes it a cash table.
    void AddTableRecord(long long code, long long tournamentCode, bool waiting = false)
    {
        CPokerSharedPointer<CCashTable> record(new CCashTable);
        record->SetTableCode(code);
        record->SetTournamentCode(tournamentCode);
        CPDataHolder holder = m_pHandler->GetDataHolder();
        if (waiting)
            holder->SetWaitingTable(code, record);
        else
            holder->SetTable(code, record);
    }
    CGeometryRecorder* AddTableModule(long long code, EPokerModules type = EPM_CASH_TABLE)
    {
        auto* module = new CGeometryRecorder;
        m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(module));
        return module;
    }

    CCommonHandler* m_pHandler = nullptr;
    static inline QTemporaryDir* s_pDir = nullptr;
    static inline QByteArray s_oldData;
    static inline QByteArray s_oldRuntime;
};

} // namespace periphery_test
