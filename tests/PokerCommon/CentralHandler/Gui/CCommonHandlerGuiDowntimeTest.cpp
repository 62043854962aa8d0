// Downtime decisions of the GUI companion: which dialog opens when, the
// one-time download after the first drop, and the date shown.
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "lobby/Downloads/CFileDownloaderThread.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Dialogs/CPokerUpdateDialogText.h"
#include "notifications/Downtime/CCheckInternetConnectionNotification.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "notifications/Downtime/CServerTimeNotification.h"
#include "notifications/Downtime/CSocketStateNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "tests/PokerCommon/CentralHandler/Gui/CommonHandlerGuiTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
CPokerSharedPointer<T> MakeNotification(EPokerNotifications id)
{
    return CPokerSharedPointer<T>(T::Construct(id, EPM_UNKNOWN, 0));
}

constexpr long long kNow = 1700000000;

struct DowntimeFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        server.SetResponse("/downtime.json", 200, "{}", "application/json");
        options.sDowntimeUrl = server.Url("/downtime.json");
        options.sCasinoName = "testcasino";
        options.sDowntimeDateFormat = "%Y-%m-%d %H:%M";
        options.iInternetTimerMs = 30;
        options.iLoginCreatedTimerMs = 30;
        options.bRegisterQmlSingleton = false;
        options.fnNowSeconds = [] { return kNow; };
        options.fnCreateInternetCheck = [this](QObject* parent) {
            check = new CFakeInternetCheck(parent, &internet);
            return check;
        };
    }
    void Start()
    {
        gui = std::make_unique<CCommonHandlerGui>(&central, options);
        gui->Command(MakeNotification<CPokerCreateModuleNotification>(EPN_CREATE_MODULE), true);
        ASSERT_TRUE(WaitUntil([&] { return check != nullptr; }));
    }
    void Send(EPokerNotifications id)
    {
        if (id == EPN_CHECK_INTERNET_CONNECTION)
            gui->Command(MakeNotification<CCheckInternetConnectionNotification>(id), true);
        else
            gui->Command(MakeNotification<CPokerCreateLoginNotification>(id), true);
        PumpEvents(5);
    }
    void SocketState(int state)
    {
        auto n = MakeNotification<CSocketStateNotification>(EPN_SOCKET_STATE);
        n->SetSocketState(state);
        gui->Command(n, true);
        PumpEvents(5);
    }
    std::vector<std::string> DialogTexts()
    {
        std::vector<std::string> texts;
        for (auto* dialog : central.Of<CCreatePokerDialogNotification>(EPN_CREATE_POKER_DIALOG))
            texts.push_back(dialog->GetDialogText());
        return texts;
    }
    static QByteArray File(long long start, long long end)
    {
        return QByteArray(R"({"testcasino":{"startDate":")") + QByteArray::number(start) + R"(","endDate":")" +
               QByteArray::number(end) + R"("}})";
    }

    CTestHttpServer server;
    SCommonHandlerGuiOptions options;
    CRecordingCentralHandler central;
    bool internet = true;
    CFakeInternetCheck* check = nullptr;
    std::unique_ptr<CCommonHandlerGui> gui;
};

} // namespace

TEST_F(DowntimeFixture, SetUpMakesIdleTimersAndDownloader)
{
    Start();
    ASSERT_NE(gui->GetInternetTimer(), nullptr);
    ASSERT_NE(gui->GetLoginCreatedTimer(), nullptr);
    ASSERT_NE(gui->GetDowntimeDownloader(), nullptr);
    EXPECT_FALSE(gui->GetInternetTimer()->isActive());
    EXPECT_FALSE(gui->GetLoginCreatedTimer()->isActive());
    EXPECT_TRUE(gui->GetInternetTimer()->isSingleShot());
    EXPECT_FALSE(gui->GetDowntimeDownloader()->isRunning());
    EXPECT_TRUE(central.Received().empty());
}

TEST_F(DowntimeFixture, DowntimeFileDecisions)
{
    struct SCase
    {
        const char* name;
        QByteArray file;
        bool loginCreated;
        const char* expected; // nullptr: no dialog
    } cases[] = {
        {"running maintenance", File(kNow - 60, kNow + 3600), false, "client_planned_maintenance_txt"},
        {"running maintenance after login", File(kNow - 60, kNow + 3600), true, nullptr},
        {"maintenance not started", File(kNow + 60, kNow + 3600), false, "client_no_connection_common_txt"},
        {"maintenance over", File(kNow - 7200, kNow - 3600), false, "client_no_connection_common_txt"},
        {"other casino only", R"({"other":{"startDate":"1","endDate":"9999999999"}})", false,
         "client_no_connection_common_txt"},
        {"not json", "<html>", false, "client_no_connection_common_txt"},
        {"not json after login", "<html>", true, nullptr},
    };
    for (const SCase& c : cases) {
        central.Clear();
        check = nullptr;
        Start();
        if (c.loginCreated)
            Send(EPN_POKER_CREATE_LOGIN);
        central.Clear();
        gui->slotDowntimeFileDownloaded(options.sDowntimeUrl, c.file, QString());
        const std::vector<std::string> texts = DialogTexts();
        if (c.expected) {
            ASSERT_EQ(texts.size(), 1u) << c.name;
            EXPECT_EQ(texts[0], c.expected) << c.name;
        } else {
            EXPECT_TRUE(texts.empty()) << c.name;
        }
    }
}

TEST_F(DowntimeFixture, LoginTimeoutFetchesFileAndOpensPlannedMaintenanceDialog)
{
    server.SetResponse("/downtime.json", 200, File(kNow - 60, kNow + 7200), "application/json");
    Start();
    Send(EPN_CHECK_INTERNET_CONNECTION);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_CREATE_POKER_DIALOG) == 1; }));
    EXPECT_EQ(server.RequestCount("/downtime.json"), 1);
    auto* dialog = central.Of<CCreatePokerDialogNotification>(EPN_CREATE_POKER_DIALOG)[0];
    EXPECT_EQ(int(dialog->GetDialogId()), 2154);
    EXPECT_EQ(dialog->GetDialogText(), "client_planned_maintenance_txt");
    EXPECT_TRUE(dialog->GetCreateUnique());
    EXPECT_EQ(dialog->GetIcon(), 12);
    EXPECT_FALSE(dialog->GetOldTranslate());
    EXPECT_EQ(dialog->GetButtonMask(), 1);
    EXPECT_EQ(dialog->GetModality(), 3);
    EXPECT_EQ(dialog->GetDialogParams().at("m_iDialogViewType"), "176");
    EXPECT_EQ(dialog->GetCustomButtonsText().at(1), "exit_dialog_title");
    // The end date in local time, followed by the local-time reference.
    EXPECT_EQ(dialog->GetTags().at("@sDate"),
              getDateStringFromInt64(kNow + 7200 + CalcTimezoneDiff(), "%Y-%m-%d %H:%M") + " {ref:local_txt}");
    EXPECT_EQ(gui->GetDowntimeEnd(), kNow + 7200);

    // The login module closes it.
    central.Clear();
    Send(EPN_POKER_CREATE_LOGIN);
    auto closes = central.Of<CForceCloseDialogNotification>(EPN_FORCE_CLOSE_DIALOG);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0]->GetDialogModule(), -1);
    EXPECT_EQ(closes[0]->GetDialogIDs(), std::vector<int>{2154});
    EXPECT_FALSE(gui->IsDowntimeDialogShown());

    // Server time: the date shifts by the server's offsets, with its zone.
    central.Clear();
    auto time = MakeNotification<CServerTimeNotification>(EPN_SERVER_TIME);
    time->SetServerTimeShown(true);
    time->SetTimeDiff(3600);
    time->SetTimeAdjust(-60);
    time->SetTimeZoneAbbreviation("CET");
    gui->Command(time, true);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_UPDATE_POKER_DIALOG_TEXT) == 1; }));
    auto* update = central.Of<CPokerUpdateDialogText>(EPN_UPDATE_POKER_DIALOG_TEXT)[0];
    EXPECT_EQ(update->GetDialogID(), 2154);
    EXPECT_EQ(update->GetDialogTags().at("@sDate"),
              getDateStringFromInt64(kNow + 7200 + 3600 - 60, "%Y-%m-%d %H:%M") + " CET");
}

TEST_F(DowntimeFixture, NoInternetOpensOneDialogAndKeepsChecking)
{
    internet = false;
    Start();
    Send(EPN_CHECK_INTERNET_CONNECTION);
    ASSERT_TRUE(WaitUntil([&] { return check->m_iAsked >= 4; }));
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{"client_no_internet_connection_txt"});
    EXPECT_EQ(server.RequestCount("/downtime.json"), 0);
    // Back online: the re-checks stop, the login timer takes over.
    internet = true;
    ASSERT_TRUE(WaitUntil([&] { return server.RequestCount("/downtime.json") == 1; }));
    const int asked = check->m_iAsked;
    PumpEvents(120);
    EXPECT_EQ(check->m_iAsked, asked);
}

TEST_F(DowntimeFixture, OnlyTheFirstDropOfAConnectedSocketFetchesTheFile)
{
    Start();
    Send(EPN_POKER_CREATE_LOGIN);
    SocketState(1);
    SocketState(3);
    EXPECT_EQ(gui->GetDowntimeDownloadsStarted(), 0);
    SocketState(0);
    EXPECT_EQ(gui->GetDowntimeDownloadsStarted(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !gui->GetDowntimeDownloader()->isRunning() &&
                                       server.RequestCount("/downtime.json") == 1; }));
    SocketState(3);
    SocketState(0);
    PumpEvents(100);
    EXPECT_EQ(gui->GetDowntimeDownloadsStarted(), 1);
    EXPECT_EQ(server.RequestCount("/downtime.json"), 1);
    EXPECT_FALSE(gui->IsFirstDisconnectionCheckArmed());
    // Logged in: the answer opens no dialog.
    EXPECT_EQ(central.Count(EPN_CREATE_POKER_DIALOG), 0u);
}

TEST_F(DowntimeFixture, FailedDownloadOpensNoConnectionDialogOnlyBeforeLoginWithInternet)
{
    Start();
    Send(EPN_CHECK_INTERNET_CONNECTION); // internet known
    gui->slotDowntimeDownloadError(QString(), 99, "failed", QByteArray());
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{"client_no_connection_common_txt"});
    central.Clear();
    Send(EPN_POKER_CREATE_LOGIN);
    gui->slotDowntimeDownloadError(QString(), 99, "failed", QByteArray());
    EXPECT_TRUE(DialogTexts().empty());
}
