// A table window from its precreate data to its destruction: the GUI built
// offscreen from the table's QML, the worker started once on GUI initialised,
// the hide ending in ready-to-destroy, the start-event gate, the close
// requests, the subscriptions and the action countdown.
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleGeometry.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "notifications/Table/CPokerSetGeometryNotification.h"
#include "notifications/Table/CPokerReadActiveFocusTableData.h"
#include "notifications/Table/CPokerReadTableCanShowPlayerMessage.h"
#include "notifications/Table/CPrecreateTableNotification.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/Layout/CTableLayout.h"
#include "table/Layout/CTableLayoutData.h"
#include "table/TableWindow/CMainTableDesktopQMLGUI.h"
#include "table/TableWindow/CMainTableWindow.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"
#include "tests/support/TestWait.h"
#include "tests/table/TableWindow/TableWindowLifeCycleSupport.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

constexpr long long kTable = 5150;

CPokerSharedPointer<RIraviShareCommunication> Precreate(bool waiting = false, bool replayer = false,
                                                        const std::string& background = {})
{
    auto* precreate = CPrecreateTableNotification::Construct(TableWindowIds::PrecreateTable, EPokerModules(0), 0);
    precreate->SetTableName("Aldebaran");
    precreate->SetCurrency("EUR");
    precreate->SetSmallBlind(50);
    precreate->SetBigBlind(100);
    precreate->SetMaxPlayers(10);
    precreate->SetTableGameType(1);
    precreate->SetRegistrationCode(77);
    precreate->SetWaitingTableFlag(waiting);
    precreate->SetHHReplayerFlag(replayer);
    precreate->SetAnimatedBackground(background);
    return CPokerSharedPointer<RIraviShareCommunication>(precreate);
}

template <class T>
CPokerSharedPointer<RIraviShareCommunication> Note(EPokerNotifications id)
{
    return CPokerSharedPointer<RIraviShareCommunication>(T::Construct(id, EPokerModules(0), 0));
}

class TableWindowLifeCycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadTablePackages();
        qml_test::LoadSharedPackages();
        m_pWindow = new CMainTableWindow(&m_parent, kTable);
        m_keep = CPokerSharedPointer<RIraviObject>(m_pWindow);
    }
    void TearDown() override
    {
        if (m_pWindow->IsWorkerRunning() || m_pWindow->GetGui())
            Close();
        m_keep = CPokerSharedPointer<RIraviObject>();
        PumpEvents(20);
    }

    // Precreate, create and wait for GUI initialised, as the central handler
    // drives a new table.
    bool Open(QQmlApplicationEngine* engine, bool waiting = false, const std::string& background = {})
    {
        m_pWindow->Notify(Precreate(waiting, false, background), false);
        auto* create = CPokerCreateModuleNotification::Construct(TableWindowIds::CreateModule, EPokerModules(0), 0);
        create->SetGuiEngine(engine);
        m_pWindow->Notify(CPokerSharedPointer<RIraviShareCommunication>(create), false);
        return WaitUntil([&] { return m_pWindow->IsGuiInitialized(); });
    }
    // Hide, wait for ready-to-destroy, destroy.
    bool Close()
    {
        auto* hide = CHideModuleNotification::Construct(TableWindowIds::HideModule, EPokerModules(0), 0);
        hide->SetBeforeDestroy(true);
        m_pWindow->Notify(CPokerSharedPointer<RIraviShareCommunication>(hide), false);
        const bool ready = WaitUntil([&] { return ReadyToDestroy(); });
        m_pWindow->Notify(Note<CDestroyModuleNotification>(TableWindowIds::DestroyModule), false);
        return ready;
    }
    bool ReadyToDestroy()
    {
        CPokerSharedPointer<CPokerReadReadyToDestroy> read(CPokerReadReadyToDestroy::Construct(EPokerModules(0), 0));
        m_pWindow->ReadData(read);
        return read->GetReady();
    }
    QQuickWindow* Window()
    {
        auto* gui = dynamic_cast<CMainTableDesktopQMLGUI*>(m_pWindow->GetGui());
        return gui ? gui->GetWindow() : nullptr;
    }

    CRecordingTableParent m_parent;
    CMainTableWindow* m_pWindow = nullptr;
    CPokerSharedPointer<RIraviObject> m_keep;
};

} // namespace

TEST_F(TableWindowLifeCycleTest, QmlWindowHasEveryNamedObjectAndTheWorkerStartsOnce)
{
    QQmlApplicationEngine engine;
    qml_test::CQmlWarningRecorder warnings(&engine);
    ASSERT_TRUE(Open(&engine));
    ASSERT_TRUE(WaitUntil([&] { return Window() != nullptr; }));
    QQuickWindow* window = Window();
    std::vector<QString> names = {"tableLayout",    "tableLayoutDataHolder", "tableLayoutData",  "tableLayoutPlaceHolder",
                                  "tableHeader",    "tableHeaderText",       "tableMenuButton",  "tableLeaveButton",
                                  "multiTableStrip", "tableFelt",            "tableBoardCards",  "tableBoardCardsData",
                                  "tablePotsData",  "tableDealerButton"};
    for (int seat = 1; seat <= 10; ++seat)
        names.push_back(QStringLiteral("tableSeat%1").arg(seat));
    for (const QString& name : names)
        EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name.toStdString();
    EXPECT_TRUE(window->metaObject()->indexOfSignal("signalClosing()") >= 0);
    EXPECT_TRUE(window->metaObject()->indexOfSignal("signalActiveChanged(bool)") >= 0);

    // The header shows the table's name and stakes; the title follows it.
    auto* layoutData = window->findChild<CTableLayoutData*>(QStringLiteral("tableLayoutData"));
    ASSERT_NE(layoutData, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return layoutData->GetHeaderText().startsWith(QStringLiteral("Aldebaran | ")); }));
    EXPECT_TRUE(layoutData->GetHeaderText().contains(QStringLiteral("/"))) << layoutData->GetHeaderText().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return window->title() == layoutData->GetHeaderText(); }));

    // One worker, the join request and the layout that now owns the areas.
    EXPECT_EQ(m_pWindow->WorkerStarts(), 1);
    EXPECT_TRUE(m_pWindow->IsWorkerRunning());
    const auto joins = m_parent.SentAs<CSendJoinTableRequestNotification>();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]->GetTableCode(), kTable);
    ASSERT_TRUE(m_pWindow->GetLayoutModule());

    // A geometry from the central handler moves the window; the geometry read
    // answers with it.
    auto* place = CPokerSetGeometryNotification::Construct(TableWindowIds::SetGeometry, EPokerModules(0), 0);
    place->SetPosition(40, 30);
    place->SetSize(900, 640);
    m_pWindow->Notify(CPokerSharedPointer<RIraviShareCommunication>(place), false);
    CPokerSharedPointer<CPokerReadModuleGeometry> geometry(CPokerReadModuleGeometry::Construct(EPokerModules(0), 0));
    EXPECT_TRUE(WaitUntil([&] {
        m_pWindow->ReadData(geometry);
        return geometry->GetSize().width == 900 && geometry->GetSize().height == 640;
    }));

    // A second GUI-initialised report keeps the running worker.
    m_pWindow->Notify(Note<CPokerGuiInitNotification>(TableWindowIds::GuiInitialized), false);
    EXPECT_EQ(m_pWindow->WorkerStarts(), 1);

    ASSERT_TRUE(Close());
    EXPECT_FALSE(m_pWindow->IsWorkerRunning());
    EXPECT_EQ(m_pWindow->GetGui(), nullptr);
    EXPECT_FALSE(m_pWindow->GetLayoutModule());
    EXPECT_TRUE(warnings.Warnings().isEmpty()) << warnings.Text().toStdString();
}

TEST_F(TableWindowLifeCycleTest, AnimatedBackgroundReachesTheLayoutOnlyAsAPlainName)
{
    QQmlApplicationEngine engine;
    ASSERT_TRUE(Open(&engine, false, "../../../etc/passwd"));
    ASSERT_TRUE(WaitUntil([&] { return Window() != nullptr; }));
    auto* layoutData = Window()->findChild<CTableLayoutData*>(QStringLiteral("tableLayoutData"));
    ASSERT_NE(layoutData, nullptr);
    EXPECT_TRUE(layoutData->GetAnimatedBackground().isEmpty());
    ASSERT_TRUE(Close());

    TearDown();
    SetUp();
    ASSERT_TRUE(Open(&engine, false, "aurora_2"));
    ASSERT_TRUE(WaitUntil([&] { return Window() != nullptr; }));
    layoutData = Window()->findChild<CTableLayoutData*>(QStringLiteral("tableLayoutData"));
    ASSERT_NE(layoutData, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return layoutData->GetAnimatedBackground() == QStringLiteral("aurora_2"); }));
}

TEST_F(TableWindowLifeCycleTest, WithoutItsQmlTheWindowStillReportsInitialised)
{
    // No engine: nothing can be loaded, yet the table must not wait for ever.
    ASSERT_TRUE(Open(nullptr));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_pWindow->WorkerStarts(), 1);
    ASSERT_TRUE(Close());
}

TEST_F(TableWindowLifeCycleTest, HideEndsReadyToDestroyWithTheLeaveRequestItCalls)
{
    struct SCase
    {
        const char* what;
        int selfStatus;
        bool waiting;
        size_t leaves;
        bool sitting;
    };
    const SCase cases[] = {
        {"playing", 14, false, 1, true},
        {"watching", 0, false, 1, false},
        {"sitting out", 6, false, 1, true},
        {"waiting-list placeholder", 0, true, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingTableParent parent;
        auto* window = new CMainTableWindow(&parent, kTable);
        CPokerSharedPointer<RIraviObject> keep(window);
        window->Notify(Precreate(c.waiting), false);
        window->GetDataHolder().SetSelfStatus(c.selfStatus);
        window->Notify(Note<CPokerGuiInitNotification>(TableWindowIds::GuiInitialized), false);
        // Work queued before the hide is dropped once the hide has run.
        for (int i = 0; i < 20; ++i)
            window->Notify(Note<CPokerSetAutomationStringNotification>(TableWindowIds::AutomationString), false);
        window->Notify(Note<CHideModuleNotification>(TableWindowIds::HideModule), false);
        CPokerSharedPointer<CPokerReadReadyToDestroy> read(CPokerReadReadyToDestroy::Construct(EPokerModules(0), 0));
        ASSERT_TRUE(WaitUntil([&] {
            window->ReadData(read);
            return read->GetReady();
        }));
        const auto leaves = parent.SentAs<CSendLeaveTableNotification>();
        ASSERT_EQ(leaves.size(), c.leaves);
        if (!leaves.empty()) {
            EXPECT_EQ(leaves[0]->GetTableCode(), kTable);
            EXPECT_EQ(leaves[0]->GetSessionCode(), 77);
            EXPECT_EQ(leaves[0]->GetIsSitting(), c.sitting);
        }
        window->Notify(Note<CDestroyModuleNotification>(TableWindowIds::DestroyModule), false);
        EXPECT_FALSE(window->IsWorkerRunning());
        EXPECT_EQ(window->WorkerStarts(), 1);
    }
}

TEST_F(TableWindowLifeCycleTest, HideOvertakesWhatIsQueued)
{
    auto* area = new CRecordingTypedArea(m_pWindow, EPM_TABLE_LAYOUT);
    // Kept here too: the destroy releases the window's reference.
    CPokerSharedPointer<RIraviModule> keepArea(area);
    m_pWindow->AttachChildModule(EPM_TABLE_LAYOUT, keepArea);
    // Queued while no worker runs: the hide goes to the front.
    for (int i = 0; i < 5; ++i)
        m_pWindow->Notify(Note<CPokerSetAutomationStringNotification>(TableWindowIds::AutomationString), false);
    m_pWindow->Notify(Note<CHideModuleNotification>(TableWindowIds::HideModule), false);
    m_pWindow->StartWorker();
    ASSERT_TRUE(WaitUntil([&] { return ReadyToDestroy(); }));
    m_pWindow->Notify(Note<CDestroyModuleNotification>(TableWindowIds::DestroyModule), false);
    const std::vector<int> ids = area->Ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), int(TableWindowIds::HideModule));
    EXPECT_EQ(area->CountOf(int(TableWindowIds::AutomationString)), 0);
}

TEST_F(TableWindowLifeCycleTest, StartEventGate)
{
    auto* layout = new CRecordingTypedArea(m_pWindow, EPM_TABLE_LAYOUT);
    m_pWindow->AttachChildModule(EPM_TABLE_LAYOUT, CPokerSharedPointer<RIraviModule>(layout));
    const auto start = [&](bool dummy) {
        auto* event = CStartEventCommandNotification::Construct(TableWindowIds::StartEventCommand, EPokerModules(0), 0);
        event->SetDummyStartEventFlag(dummy);
        m_pWindow->HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication>(event));
    };
    const auto finish = [&] {
        m_pWindow->HandleToChildNotification(Note<CFinishEventCommandNotification>(TableWindowIds::FinishEventCommand));
    };
    struct SStep
    {
        std::function<void()> act;
        int startsPassed;
        int debugReports;
        bool open;
    };
    const SStep steps[] = {
        {[&] { start(true); }, 1, 0, true},   // a dummy while open passes
        {[&] { start(false); }, 2, 0, false}, // a regular one closes the gate
        {[&] { start(false); }, 2, 1, false}, // a second is blocked and reported
        {[&] { start(true); }, 2, 2, false},  // so is a dummy
        {finish, 2, 2, true},                  // the finish opens it
        {[&] { start(false); }, 3, 2, false},
    };
    int index = 0;
    for (const SStep& step : steps) {
        SCOPED_TRACE(index++);
        step.act();
        EXPECT_EQ(layout->CountOf(int(TableWindowIds::StartEventCommand)), step.startsPassed);
        EXPECT_EQ(m_parent.NotifiedAs<CPokerSendDebugStringToServer>(int(TableWindowIds::DebugStringToServer)).size(),
                  size_t(step.debugReports));
        EXPECT_EQ(m_pWindow->StartEventsAllowed(), step.open);
    }
}

TEST_F(TableWindowLifeCycleTest, ReadsAreAnsweredFromTheStore)
{
    m_pWindow->GetDataHolder().SetDropOut(true);
    m_pWindow->StartWorker();
    // The GUI reports the window active; the command reaches the worker.
    auto* active = CTableActiveChangedNotification::Construct(TableWindowIds::TableActiveChanged, EPokerModules(0), 0);
    active->SetActive(true);
    m_pWindow->Command(CPokerSharedPointer<RIraviShareCommunication>(active), false);
    CPokerSharedPointer<CPokerReadActiveFocusTableData> focus(CPokerReadActiveFocusTableData::Construct(EPokerModules(0), 0));
    ASSERT_TRUE(WaitUntil([&] {
        m_pWindow->ReadData(focus);
        return focus->GetActiveFocus();
    }));
    CPokerSharedPointer<CPokerReadTableCanShowPlayerMessage> message(
        CPokerReadTableCanShowPlayerMessage::Construct(EPokerModules(0), 0));
    m_pWindow->ReadData(message);
    EXPECT_FALSE(message->GetCanShow());
}

TEST_F(TableWindowLifeCycleTest, SubscriptionsFollowTheKindOfTable)
{
    struct SCase
    {
        const char* what;
        bool replayer;
        bool waiting;
        int customType;
        std::vector<int> present;
        std::vector<int> absent;
    };
    const SCase cases[] = {
        {"cash table", false, false, 0, {677, 823, 28, 843, 252, 106, 840, 698, 699}, {}},
        {"replayer", true, false, 0, {677, 274, 522, 525, 578, 822, 823, 698, 699}, {28, 106, 134, 840, 252}},
        {"waiting placeholder", false, true, 0, {677, 106, 134, 840}, {28, 843, 252, 698, 699}},
        {"custom table type 2", false, false, 2, {28, 843}, {252}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CMainTableWindow window(nullptr, kTable);
        window.GetDataHolder().SetHHReplayerFlag(c.replayer);
        window.GetDataHolder().SetWaitingTableFlag(c.waiting);
        window.GetDataHolder().SetCustomTableType(c.customType);
        std::vector<int> ids;
        for (EPokerNotifications id : window.TableNotificationIds())
            ids.push_back(int(id));
        for (int id : c.present)
            EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
        for (int id : c.absent)
            EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
}

TEST_F(TableWindowLifeCycleTest, CloseButtonConfirmsAtASeatAndClosesOtherwise)
{
    struct SCase
    {
        const char* what;
        int selfStatus;
        bool dialogManager;
        size_t closes;
        const char* dialogText;
    };
    const SCase cases[] = {
        {"watcher", 0, true, 1, nullptr},
        {"seated", 14, true, 0, "txt_poker_confirm_leave"},
        // Without a dialog manager the request is not dropped.
        {"seated, no dialog manager", 14, false, 1, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingTableParent parent;
        CMainTableWindow window(&parent, kTable);
        window.GetDataHolder().SetSelfStatus(c.selfStatus);
        auto* dialogs = new CRecordingTypedArea(&window, EPM_DIALOG_MANAGER);
        if (c.dialogManager)
            window.AttachChildModule(EPM_DIALOG_MANAGER, CPokerSharedPointer<RIraviModule>(dialogs));
        else
            delete dialogs;
        window.StartWorker();
        // The window's close signal, as the GUI sends it.
        window.Command(Note<CPokerCloseButtonClickedNotification>(TableWindowIds::CloseButtonClicked), false);
        ASSERT_TRUE(WaitUntil([&] {
            return !parent.NotifiedAs<CCloseModuleNotification>(int(TableWindowIds::CloseModule)).empty() ||
                   (c.dialogManager && dialogs->CountOf(592) > 0);
        }));
        EXPECT_EQ(parent.NotifiedAs<CCloseModuleNotification>(int(TableWindowIds::CloseModule)).size(), c.closes);
        if (c.dialogText) {
            EXPECT_EQ(dialogs->CountOf(592), 1);
        }
        window.StopWorker();
    }
}

TEST(TableGuiCountdownTest, TimeLeftEachTickThenOneTimeOut)
{
    struct SCase
    {
        const char* what;
        int timeOut;
        int bank;
        std::vector<int> expected; // time left reports, then -1 for the time-out
    };
    const SCase cases[] = {
        {"no time bank", 3, 0, {2, 1, -1}},
        {"bank spent silently after the regular time", 3, 2, {2, 1, -1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingCommandObject table;
        auto* gui = new CMainTableDesktopQMLGUI(&table, false);
        gui->SetTickIntervalMs(5);
        auto* input = CInputEventNotification::Construct(TableWindowIds::InputEvent, EPokerModules(0), 0);
        input->SetSelfEntry(true);
        input->SetTimeOut(c.timeOut);
        input->SetTimeBankLeft(c.bank);
        input->SetTimeBankState(1);
        static_cast<CPokerCommandObject*>(gui)->Command(CPokerSharedPointer<RIraviShareCommunication>(input), true);
        const auto reports = [&] {
            std::vector<int> out;
            for (const auto& p : table.List()) {
                if (auto* left = dynamic_cast<CPokerTableTimeOutLeft*>(p.get()))
                    out.push_back(left->GetTimeOutLeft());
                else if (dynamic_cast<CSendActionTimeOutRequestNotification*>(p.get()))
                    out.push_back(-1);
            }
            return out;
        };
        ASSERT_TRUE(WaitUntil([&] { return !reports().empty() && reports().back() == -1; }));
        // Nothing follows the time-out.
        PumpEvents(50);
        EXPECT_EQ(reports(), c.expected);
        gui->Delete();
    }
}

TEST(TableLayoutTest, SubscriptionTableAndAreaRouting)
{
    CTableLayout layout(nullptr, kTable);
    size_t entries = 0;
    const auto subscriptions = layout.GetSubscriptions();
    for (const auto& [id, types] : subscriptions)
        entries += types.size();
    EXPECT_EQ(subscriptions.size(), 143u);
    EXPECT_EQ(entries, 363u);

    std::map<int, CRecordingTypedArea*> areas;
    // Kept here too: a destroy releases the layout's references.
    std::vector<CPokerSharedPointer<RIraviModule>> kept;
    for (int type : {308, 313, 314, 323, 329, 330, 333}) {
        CTableLayout::RegisterAreaModuleFactory(EPokerModules(type), [&areas, &kept, type](CTableLayout& owner) {
            auto* area = new CRecordingTypedArea(&owner, EPokerModules(type));
            areas[type] = area;
            kept.emplace_back(area);
            return kept.back();
        });
        auto* create = CPokerCreateModuleNotification::Construct(TableWindowIds::CreateModule, EPokerModules(0), 0);
        create->AddCreateData("moduleID", std::to_string(type));
        layout.Command(CPokerSharedPointer<RIraviShareCommunication>(create), false);
        CTableLayout::RegisterAreaModuleFactory(EPokerModules(type), {});
    }
    ASSERT_EQ(areas.size(), 7u);
    // A second request for a type keeps the first area.
    auto* again = CPokerCreateModuleNotification::Construct(TableWindowIds::CreateModule, EPokerModules(0), 0);
    again->AddCreateData("moduleID", "308");
    layout.Command(CPokerSharedPointer<RIraviShareCommunication>(again), false);
    EXPECT_EQ(areas.size(), 7u);

    // An input event made by the action buttons (313) reaches the others.
    layout.Notify(CPokerSharedPointer<RIraviShareCommunication>(
                      CInputEventNotification::Construct(TableWindowIds::InputEvent, EPokerModules(313), 0)),
                  false);
    for (int type : {308, 314, 323, 329, 330, 333})
        EXPECT_EQ(areas[type]->CountOf(469), 1) << type;
    EXPECT_EQ(areas[313]->CountOf(469), 0);

    // Every area that was made is awaited; a destroy forgets what was awaited.
    EXPECT_EQ(layout.AwaitingGuiInit().size(), 7u);
    layout.InitializeDone(EPokerModules(308));
    EXPECT_EQ(layout.AwaitingGuiInit().size(), 6u);
    layout.Notify(CPokerSharedPointer<RIraviShareCommunication>(CDestroyModuleNotification::Construct(
                      TableWindowIds::DestroyModule, EPokerModules(0), 0)),
                  false);
    EXPECT_TRUE(layout.AwaitingGuiInit().empty());
    EXPECT_EQ(areas[313]->CountOf(5), 1);
}

TEST(TableReportsTest, AutomationTextAndDebugTablePart)
{
    EXPECT_EQ(CMainTableWindow::AutomationText(9001, {{-1, "ann"}, {1, "bob"}, {2, "cy"}}),
              " { \"HandID\":\"9001\" , \"Dealer\":\"ann\" , \"SBlind\":\"bob\" , \"BBlind\":\"cy\" }");
    // A missing name is empty; a nickname cannot break out of its string.
    EXPECT_EQ(CMainTableWindow::AutomationText(7, {{2, "x\",\"Dealer\":\"y\\"}}),
              " { \"HandID\":\"7\" , \"Dealer\":\"\" , \"SBlind\":\"\" , \"BBlind\":\"x\\\",\\\"Dealer\\\":\\\"y\\\\\" }");

    struct SCase
    {
        long long tournament;
        bool speed;
        const char* expected;
    };
    const SCase cases[] = {
        {-1, false, " table_code:4711 hand_id:-1"},
        {300, false, " tournament_code:300 table_code:4711 hand_id:-1"},
        {-1, true, " table_code:88 hand_id:-1"},
    };
    for (const SCase& c : cases) {
        CMainTableWindow window(nullptr, 4711);
        window.GetDataHolder().SetTournamentCode(c.tournament);
        window.GetDataHolder().SetSpeedMode(c.speed);
        window.GetDataHolder().SetSpeedRoomCode(88);
        EXPECT_EQ(window.GetTableInfoDebugStr(), c.expected);
    }
}

TEST_F(TableWindowLifeCycleTest, ActionTimeOutReachesTheServerOnlyWhileItIsThePlayersTurn)
{
    m_pWindow->StartWorker();
    const auto timeOut = [&] {
        m_pWindow->Command(Note<CSendActionTimeOutRequestNotification>(TableWindowIds::SendActionTimeOutRequest), false);
    };
    // Not the player's turn: nothing goes out. The worker takes commands in
    // order, so once the time-left report behind it is stored, it was handled.
    timeOut();
    auto* left = CPokerTableTimeOutLeft::Construct(TableWindowIds::TableTimeOutLeft, EPokerModules(0), 0);
    left->SetTimeOutLeft(33);
    m_pWindow->Command(CPokerSharedPointer<RIraviShareCommunication>(left), false);
    ASSERT_TRUE(WaitUntil([&] { return m_pWindow->GetDataHolder().GetTimeOutLeft() == 33; }));
    EXPECT_TRUE(m_parent.SentAs<CPokerSendActionTimeOutRequest>().empty());
    m_pWindow->GetDataHolder().UpdateSequenceCode(12);
    m_pWindow->GetDataHolder().SetSendActionTimeOutEnabled(true);
    timeOut();
    ASSERT_TRUE(WaitUntil([&] { return !m_parent.SentAs<CPokerSendActionTimeOutRequest>().empty(); }));
    const auto sent = m_parent.SentAs<CPokerSendActionTimeOutRequest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->GetContainerCode(), kTable);
    EXPECT_EQ(sent[0]->GetActionSequence(), 12);
}

TEST(TableSendDataTest, LeaderboardRequestsCarryTheTablesContainer)
{
    struct SCase
    {
        const char* what;
        long long tournament;
        bool speed;
        long long container;
        int type;
    };
    const SCase cases[] = {
        {"cash table", -1, false, kTable, 0},
        {"fast-fold table", -1, true, 77, 1},
        {"tournament table in speed mode", 300, true, 300, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingTableParent parent;
        CMainTableWindow window(&parent, kTable);
        window.GetDataHolder().SetTournamentCode(c.tournament);
        window.GetDataHolder().SetSpeedMode(c.speed);
        window.GetDataHolder().SetSpeedRoomCode(77);
        window.SendData(CPokerSharedPointer<RIraviShareCommunication>(
            CSendGetTableLeaderboardRequest::Construct(EPM_CASH_TABLE, kTable)));
        const auto sent = parent.SentAs<CSendGetTableLeaderboardRequest>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->GetContainerCode(), c.container);
        EXPECT_EQ(sent[0]->GetLeaderboardContainerType(), c.type);
    }
}
