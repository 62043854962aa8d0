// Read-data and send-data objects reach the member of their id's row through
// the central handler; ids without a row and null objects are only logged.
#include "PokerCommon/CentralHandler/DataHandlerTables.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Logging/Log.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/PokerCommon/Logging/LogTestSupport.h"

#include <QDirIterator>

#include <algorithm>

namespace {

class CAnyReadData : public CPokerSharedReadData
{
public:
    CAnyReadData(int id, unsigned long long code) : CPokerSharedReadData(EPokerReadData(id), EPokerModules(300), code) {}
    std::string GetNotificationIDStr() const override { return "CAnyReadData"; }
};

class CAnySendData : public CPokerSharedSendData
{
public:
    CAnySendData(int id, unsigned long long code) : CPokerSharedSendData(EPokerSendData(id), EPokerModules(300), code) {}
    std::string GetNotificationIDStr() const override { return "CAnySendData"; }
};

class DataDispatchTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        LogEnabled(1);
        LogResetModules();
        LogResetLevels();
    }
    // Every line logged so far.
    std::vector<std::string> ReadLog()
    {
        LogFlush();
        std::vector<std::string> all;
        QDirIterator it(s_pDir->path(), {QStringLiteral("Poker_*.log")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const auto lines = logtest::DecryptFile(it.next());
            all.insert(all.end(), lines.begin(), lines.end());
        }
        return all;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The log, once it holds every expected line; a loaded machine writes
    // the file after the calls return.
    std::vector<std::string> ReadLogHolding(const std::vector<std::string>& expected)
    {
        std::vector<std::string> lines;
        WaitUntil([&] {
            lines = ReadLog();
            return std::all_of(expected.begin(), expected.end(),
                               [&](const std::string& text) { return Has(lines, text); });
        });
        return lines;
    }
};

} // namespace

// Pending rows end in a generated member that names itself, so each line
// proves that the id reached the member of its own row.
TEST_F(DataDispatchTest, EveryPendingRowReachesItsMember)
{
    InitiateAndSettle();
    constexpr unsigned long long kCode = 7310001;
    for (const SDataHandlerRow& row : GetReadDataHandlerRows())
        if (row.pending)
            m_pHandler->ReadData(CPokerSharedPointer<RIraviShareCommunication>(new CAnyReadData(row.id, kCode)));
    for (const SDataHandlerRow& row : GetSendDataHandlerRows())
        if (row.pending)
            m_pHandler->SendData(CPokerSharedPointer<RIraviShareCommunication>(new CAnySendData(row.id, kCode)));
    std::vector<std::string> expected{"ReadData: id = CAnyReadData module id[300] code[7310001]",
                                      "SendData: id = CAnySendData module id[300] code[7310001]"};
    for (const SDataHandlerRow& row : GetReadDataHandlerRows())
        if (row.pending)
            expected.push_back(std::string(row.member) + ": read [CAnyReadData] not handled here yet");
    for (const SDataHandlerRow& row : GetSendDataHandlerRows())
        if (row.pending)
            expected.push_back(std::string(row.member) + ": send [CAnySendData] not handled here yet");
    const std::vector<std::string> lines = ReadLogHolding(expected);
    for (const std::string& text : expected)
        EXPECT_TRUE(Has(lines, text)) << text;
}

TEST_F(DataDispatchTest, IdsWithoutARowAndNullObjectsAreOnlyLogged)
{
    // Before the start the tables are empty: a known id is unknown then.
    m_pHandler->ReadData(CPokerSharedPointer<RIraviShareCommunication>(new CAnyReadData(3, 1)));
    InitiateAndSettle();
    for (int id : {0, 55, 64, 95})
        m_pHandler->ReadData(CPokerSharedPointer<RIraviShareCommunication>(new CAnyReadData(id, 1)));
    for (int id : {0, 12, 33, 93})
        m_pHandler->SendData(CPokerSharedPointer<RIraviShareCommunication>(new CAnySendData(id, 1)));
    m_pHandler->ReadData(CPokerSharedPointer<RIraviShareCommunication>());
    m_pHandler->SendData(CPokerSharedPointer<RIraviShareCommunication>());
    std::vector<std::string> expected{"CCommonHandler::ReadData:: NULL pointer! ",
                                      "CCommonHandler::SendData:: NULL pointer! "};
    for (int id : {3, 0, 55, 64, 95})
        expected.push_back("CCommonHandler::ReadData:: Unknown notification type[" + std::to_string(id) + "]");
    for (int id : {0, 12, 33, 93})
        expected.push_back("CCommonHandler::SendData:: Unknown notification type[" + std::to_string(id) + "]");
    const std::vector<std::string> lines = ReadLogHolding(expected);
    for (const std::string& text : expected)
        EXPECT_TRUE(Has(lines, text)) << text;
}
