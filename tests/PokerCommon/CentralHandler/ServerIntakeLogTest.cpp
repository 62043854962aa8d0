// The intake's log lines for a received server message: the whole-message
// dump is built only when it will be written, and off the receiving thread.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/PokerCommon/Logging/LogTestSupport.h"
#include "tests/support/TestFrames.h"

#include "channel/action_event.pb.h"

#include <QDirIterator>

namespace gen = ::com::corvalde::poker::protocols::generated;

bool ServerMessageDumpWanted(const CProtoLayerCommon& message);

namespace {

std::vector<char> ActionEventFrame(long long table, int sequence)
{
    gen::ActionEvent event;
    event.set_container_code(table);
    event.set_action_sequence(sequence);
    std::string bytes;
    event.SerializeToString(&bytes);
    const QByteArray frame = TestFrames::Frame(10029, QByteArray::fromStdString(bytes));
    return std::vector<char>(frame.begin(), frame.end());
}

class ServerIntakeLogTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        LogEnabled(1);
        LogResetModules();
        LogResetLevels();
    }
    void TearDown() override
    {
        CHandlerFixture::TearDown();
        LogEnabled(1);
        LogResetLevels();
    }
    // Every line of every log file under the test folder.
    static std::vector<std::string> AllLogLines()
    {
        std::vector<std::string> all;
        QDirIterator it(s_pDir->path(), {QStringLiteral("Poker_*.log")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const auto lines = logtest::DecryptFile(it.next());
            all.insert(all.end(), lines.begin(), lines.end());
        }
        return all;
    }
};

} // namespace

// The master switch counts: a log switched off builds no dump.
TEST_F(ServerIntakeLogTest, DumpIsNotWantedWithTheLogSwitchedOff)
{
    CProtoLayerCommon message(10029);
    LogEnableLevels(LOGGER_LEVEL_EBG);
    EXPECT_TRUE(ServerMessageDumpWanted(message));
    LogEnabled(0);
    EXPECT_FALSE(ServerMessageDumpWanted(message));
    LogEnabled(1);
    LogDisableModules(LOGGER_MODULE_CMN);
    EXPECT_FALSE(ServerMessageDumpWanted(message));
}

// The dump keeps its text and its place right behind the intake's own line,
// and the table gets the message meanwhile.
TEST_F(ServerIntakeLogTest, DumpLineFollowsTheIntakeLineWithTheWholeMessage)
{
    auto* table = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 4242017, CPokerSharedPointer<RIraviObject>(table));
    InitiateAndSettle();
    m_pHandler->SetClientRegistered(true);
    ASSERT_TRUE(m_pHandler->AddServerMessageToHandler(ActionEventFrame(4242017, 31)));
    ASSERT_TRUE(table->WaitFor(1));
    CCommonHandler::DestroyGlobalInstance();   // stops the log: every line is written
    m_pHandler = nullptr;

    const std::vector<std::string> lines = AllLogLines();
    size_t dump = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("4242017") != std::string::npos &&
            lines[i].find("|AddServerMessageToHandler : classID == 10029\n{") != std::string::npos)
            dump = i;
    ASSERT_LT(dump, lines.size());
    // Other threads' lines may come between; the receiving thread's line
    // before the dump is the intake's own.
    const size_t th = lines[dump].find(" th(");
    ASSERT_NE(th, std::string::npos);
    const std::string thread = lines[dump].substr(th, lines[dump].find('|') - th);
    size_t before = dump;
    while (before > 0 && lines[--before].find(thread + "|") == std::string::npos) {
    }
    ASSERT_LT(before, dump);
    EXPECT_NE(lines[before].find(thread + "|AddServerMessageToHandler : Server command with classID == 10029 received\n"),
              std::string::npos)
        << lines[before];
    CProtoLayerCommon expected(10029);
    auto* body = dynamic_cast<gen::ActionEvent*>(expected.GetCommonMsg());
    body->set_container_code(4242017);
    body->set_action_sequence(31);
    const std::string& line = lines[dump];
    const std::string tail = "AddServerMessageToHandler : classID == 10029\n" + expected.DebugString() + "\n";
    ASSERT_GE(line.size(), tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
}
