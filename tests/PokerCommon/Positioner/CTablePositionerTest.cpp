#include "PokerCommon/Positioner/CTablePositioner.h"

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/PokerCommon/Positioner/PeripheryHandlerFixture.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace periphery_test;

namespace {

struct SDesktop
{
    std::vector<pokerRect_t> rects;
    int primary = 0;
};

class TablePositionerTest : public CPeripheryHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeripheryHandlerFixture::SetUp();
        SetTableSizes();
        m_pPositioner = std::make_unique<CTablePositioner>(m_pHandler);
        UseDesktop({{{0, 0, 1920, 1080}}, 0});
    }
    void TearDown() override
    {
        m_pPositioner.reset();
        CPeripheryHandlerFixture::TearDown();
    }

    void UseDesktop(const SDesktop& desktop)
    {
        m_pPositioner->SetDesktopInformation([desktop](std::vector<pokerRect_t>& rects) {
            rects.insert(rects.end(), desktop.rects.begin(), desktop.rects.end());
            return desktop.primary;
        });
    }
    void Remember(bool on) { SetSetting("RememberTablePos", on ? "true" : "false"); }

    // Lists n tables (codes 1..n) with a window each.
    std::vector<CGeometryRecorder*> OpenTables(int n)
    {
        std::vector<CGeometryRecorder*> modules;
        for (int i = 1; i <= n; ++i) {
            EXPECT_TRUE(m_pPositioner->AddTable(i));
            modules.push_back(AddTableModule(i));
        }
        return modules;
    }

    // Everything queued before this call has been delivered when it returns.
    void Drain()
    {
        auto* sentinel = new CGeometryRecorder;
        m_pHandler->RegisterModule(EPM_HELP_WINDOW, 424242, CPokerSharedPointer<RIraviObject>(sentinel));
        m_pHandler->NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(
                                     CPokerSetGeometryNotification::Construct(EPN_POKER_SET_GEOMETRY, EPM_UNKNOWN, 0)),
                                 m_pHandler->GetModule(EPM_HELP_WINDOW, 424242), true);
        ASSERT_TRUE(sentinel->WaitFor(1));
        m_pHandler->UnregisterModule(EPM_HELP_WINDOW, 424242);
    }

    SGeometry Next()
    {
        SGeometry g;
        EXPECT_TRUE(m_pPositioner->GetNextTableGeometry(g.position, g.size));
        return g;
    }

    std::unique_ptr<CTablePositioner> m_pPositioner;
};

} // namespace

TEST_F(TablePositionerTest, NewObjectStateAndReplayerGeometry)
{
    EXPECT_EQ(CTablePositioner::s_strSettingsKey, "positioner");
    EXPECT_EQ(m_pPositioner->GetTablesCount(), 0u);
    EXPECT_EQ(m_pPositioner->GetArrangeMode(), 0);
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{-1, -1}));
    EXPECT_EQ(m_pPositioner->GetNextCorner(), 0);

    pokerPoint_t position{77, 88};
    pokerSize_t size{1, 1};
    m_pPositioner->GetReplayerTableGeometry(position, size);
    EXPECT_EQ(position, (pokerPoint_t{77, 88})); // replayer at (0, 0): the caller's position stays
    EXPECT_EQ(size, (pokerSize_t{1024, 726}));

    m_pPositioner->SaveReplayerTableGeometry({-20, 35}, {800, 600});
    m_pPositioner->GetReplayerTableGeometry(position, size);
    EXPECT_EQ(position, (pokerPoint_t{0, 35}));
    EXPECT_EQ(size, (pokerSize_t{800, 600}));
}

TEST_F(TablePositionerTest, LoadConfigurationNeedsTheDefinesFileAndSetsLimitsAndSizes)
{
    helpers_test::ScopedTestConfig config(
        "<param name=\"poker-table\"><param name=\"max-open-tables\">3</param>"
        "<param name=\"rebuy-manual-btn-timeout\">45</param></param>");
    SetTableSizes({0, 0}, {0, 0}, {0, 0});
    // The handler's start already loaded the shipped limit.
    m_pHandler->GetDataHolder()->SetMaxTablesCount(0);

    QTemporaryDir dir;
    m_pPositioner->SetDefinesPath(dir.filePath("missing.xml").toStdWString());
    EXPECT_FALSE(m_pPositioner->LoadConfiguration());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetMaxTablesCount(), 0);
        EXPECT_EQ(holder->GetDefaultTableWindowSize(), (pokerSize_t{0, 0}));
    }

    QFile file(dir.filePath("poker_defines.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<defines/>\n");
    file.close();
    m_pPositioner->SetDefinesPath(file.fileName().toStdWString());
    EXPECT_TRUE(m_pPositioner->LoadConfiguration());
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetMaxTablesCount(), 3);
    EXPECT_EQ(holder->GetManualRebuyBtnTimeOut(), 45);
    EXPECT_EQ(holder->GetDefaultTableWindowSize(), (pokerSize_t{1024, 726}));
    EXPECT_EQ(holder->GetMinTableWindowSize(), (pokerSize_t{480, 340}));
    EXPECT_EQ(holder->GetMaxTableWindowSize(), (pokerSize_t{2560, 1815}));
}

TEST_F(TablePositionerTest, RememberingOnlyForExactlyTrue)
{
    EXPECT_FALSE(m_pPositioner->IsPositionsMustBeRemebered()); // missing
    for (const char* text : {"", "True", "1", "yes", "true "}) {
        SetSetting("RememberTablePos", text);
        EXPECT_FALSE(m_pPositioner->IsPositionsMustBeRemebered()) << text;
    }
    SetSetting("RememberTablePos", "true");
    EXPECT_TRUE(m_pPositioner->IsPositionsMustBeRemebered());
}

TEST_F(TablePositionerTest, WithoutRememberingTablesOpenAtTheCornersAndNothingIsStored)
{
    SetSetting("RememberTablePos", "false");
    EXPECT_FALSE(m_pPositioner->SaveTableGeometry({10, 10}, {1024, 726}, true));
    std::string text;
    EXPECT_FALSE(m_pPositioner->StoreSettings(text));
    EXPECT_EQ(text, "");

    const SGeometry expected[] = {
        {{0, 0}, {1024, 726}},     // top-left
        {{896, 354}, {1024, 726}}, // bottom-right
        {{896, 0}, {1024, 726}},   // top-right
        {{0, 354}, {1024, 726}},   // bottom-left
        {{0, 0}, {1024, 726}},     // top-left again
    };
    for (const SGeometry& e : expected)
        EXPECT_EQ(Next(), e);

    // Saving without the remember condition always pushes, but the stack is
    // used only while remembering.
    EXPECT_TRUE(m_pPositioner->SaveTableGeometry({10, 10}, {800, 600}, false));
    EXPECT_EQ(Next(), (SGeometry{{896, 354}, {1024, 726}}));
}

TEST_F(TablePositionerTest, RememberedTablesReopenWhereTheLastClosedOnesWere)
{
    Remember(true);
    EXPECT_TRUE(m_pPositioner->SaveTableGeometry({100, 100}, {1024, 726}, true));
    EXPECT_TRUE(m_pPositioner->SaveTableGeometry({1500, 200}, {1024, 726}, true));
    EXPECT_TRUE(m_pPositioner->SaveTableGeometry({300, 500}, {800, 600}, true));

    EXPECT_EQ(Next(), (SGeometry{{300, 500}, {800, 600}}));
    EXPECT_EQ(Next(), (SGeometry{{0, 200}, {1024, 726}})); // three quarters of the width did not fit
    EXPECT_EQ(Next(), (SGeometry{{100, 100}, {1024, 726}}));
    EXPECT_EQ(Next(), (SGeometry{{0, 0}, {1024, 726}}));   // stack empty: corners
}

TEST_F(TablePositionerTest, CheckTablePositionsKeepsTablesOnAScreen)
{
    UseDesktop({{{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}, 0});
    struct SCase
    {
        pokerPoint_t in;
        pokerPoint_t out;
    };
    const pokerSize_t size{1024, 726}; // three quarters: 768 x 544.5
    const SCase cases[] = {
        {{1000, 100}, {1000, 100}},   // fits on the first screen
        {{1200, 100}, {0, 100}},      // 1200 + 768 beyond 1920: to the screen's left
        {{1920, 0}, {0, 0}},          // edges count: the first screen holds it
        {{2000, 500}, {2000, 500}},   // fits on the second screen
        {{3000, 600}, {3000, 0}},     // 600 + 544.5 beyond 1080: to the screen's top
        {{3839, 1080}, {1920, 0}},    // bottom-right corner of the second screen
        {{-500, 300}, {0, 300}},      // on no screen: left of the primary
        {{100, 2000}, {100, 0}},      // on no screen: x inside and fitting stays
        {{5000, -50}, {0, 0}},        // on no screen at all
    };
    for (const SCase& c : cases) {
        pokerPoint_t p = c.in;
        m_pPositioner->CheckTablePositions(p, size);
        EXPECT_EQ(p, c.out) << c.in.x << "," << c.in.y;
    }

    // Secondary screen named primary.
    UseDesktop({{{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}, 1});
    pokerPoint_t p{-10, -10};
    m_pPositioner->CheckTablePositions(p, size);
    EXPECT_EQ(p, (pokerPoint_t{1920, 0}));

    // No screen reported: the position is left alone.
    UseDesktop({{}, -1});
    p = {-10, -10};
    m_pPositioner->CheckTablePositions(p, size);
    EXPECT_EQ(p, (pokerPoint_t{-10, -10}));
}

TEST_F(TablePositionerTest, DesktopMetrixFitsTheTableToThePrimaryScreen)
{
    struct SCase
    {
        pokerRect_t screen;
        bool maximum;
        pokerSize_t size;
    };
    const SCase cases[] = {
        {{0, 0, 1920, 1080}, false, {1024, 726}},
        {{0, 0, 1920, 1080}, true, {1523, 1080}}, // 2560x1815 -> 1920x1361 -> 1523x1080
        {{0, 0, 800, 1000}, false, {800, 567}},   // 726 * 800 / 1024 = 567.1
        {{0, 20, 1600, 720}, false, {987, 700}},  // 700 * 1024 / 726 = 987.3
        {{100, 100, 3000, 2500}, true, {2560, 1815}},
    };
    for (const SCase& c : cases) {
        UseDesktop({{{-3000, 0, -1000, 500}, c.screen}, 1});
        pokerRect_t rect;
        pokerSize_t size;
        m_pPositioner->GetCurrentDesktopMetrix(rect, size, c.maximum);
        EXPECT_EQ(rect, c.screen);
        EXPECT_EQ(size, c.size) << c.screen.right << "x" << c.screen.bottom;
    }
}

TEST_F(TablePositionerTest, StoredTextKeepsTheThirtySixMostRecentEntries)
{
    Remember(true);
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        m_pPositioner->SaveTableGeometry({i, -i}, {1000 + i, 700}, true);
        if (i >= 4)
            expected += std::to_string(i) + "," + std::to_string(-i) + "," + std::to_string(1000 + i) + ",700;";
    }
    std::string text = "prefix|";
    EXPECT_TRUE(m_pPositioner->StoreSettings(text));
    EXPECT_EQ(text, "prefix|" + expected);
    EXPECT_EQ(m_pPositioner->GetPositionStack().size(), 40u); // unchanged
    EXPECT_EQ(m_pPositioner->GetPositionStack().back().position, (pokerPoint_t{39, -39}));

    std::string one;
    CTablePositioner other(m_pHandler);
    other.SaveTableGeometry({40, 60}, {1024, 726}, true);
    other.StoreSettings(one);
    EXPECT_EQ(one, "40,60,1024,726;");
}

TEST_F(TablePositionerTest, LoadSettingsReadsRecordsInTextOrder)
{
    // Loading does not consult the remember setting.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += std::to_string(i) + ",1,2,3;";
    EXPECT_TRUE(m_pPositioner->LoadSettings(forty));
    auto stack = m_pPositioner->GetPositionStack();
    ASSERT_EQ(stack.size(), 36u);
    EXPECT_EQ(stack.front().position.x, 0);
    EXPECT_EQ(stack.back().position.x, 35); // the last record read is the most recent

    m_pPositioner->ClearTablePositionsStack();
    EXPECT_TRUE(m_pPositioner->LoadSettings(""));
    EXPECT_TRUE(m_pPositioner->GetPositionStack().empty());

    const std::string text = "40,60,1024,726;-5,7,800,600;1,2,3"; // the last record is cut short
    m_pPositioner->LoadSettings(text);
    m_pPositioner->LoadSettings(text);
    stack = m_pPositioner->GetPositionStack();
    ASSERT_EQ(stack.size(), 4u); // loading twice doubles the entries
    EXPECT_EQ(stack[1].position, (pokerPoint_t{-5, 7}));
    EXPECT_EQ(stack[1].size, (pokerSize_t{800, 600}));
    EXPECT_EQ(stack[2].position, (pokerPoint_t{40, 60}));

    // Without a trailing separator the last record is complete; write back.
    m_pPositioner->ClearTablePositionsStack();
    m_pPositioner->LoadSettings("40,60,1024,726;-5,7,800,600");
    Remember(true);
    std::string out;
    m_pPositioner->StoreSettings(out);
    EXPECT_EQ(out, "40,60,1024,726;-5,7,800,600;");
}

TEST_F(TablePositionerTest, AddTableCountsCashTablesAgainstTheLimit)
{
    m_pHandler->GetDataHolder()->SetMaxTablesCount(2);
    AddTableRecord(1, -1);
    AddTableRecord(2, -1, true); // a waiting-list record counts too
    AddTableRecord(3, -1);
    AddTableRecord(10, 555);     // tournament table

    EXPECT_TRUE(m_pPositioner->AddTable(1));
    EXPECT_TRUE(m_pPositioner->AddTable(1)); // listed already: not counted twice
    EXPECT_TRUE(m_pPositioner->AddTable(2));
    EXPECT_EQ(m_pPositioner->GetOpenCashTablesCount(), 2);
    EXPECT_FALSE(m_pPositioner->AddTable(3)); // limit reached
    EXPECT_TRUE(m_pPositioner->AddTable(10)); // tournament tables are not limited
    EXPECT_TRUE(m_pPositioner->AddTable(99)); // no record: listed, not counted
    EXPECT_EQ(m_pPositioner->GetTablesCount(), 4u);
    EXPECT_EQ(m_pPositioner->GetOpenCashTablesCount(), 2);

    EXPECT_TRUE(m_pPositioner->RemoveTable(1));
    EXPECT_FALSE(m_pPositioner->RemoveTable(1));
    EXPECT_EQ(m_pPositioner->GetOpenCashTablesCount(), 1);
    EXPECT_TRUE(m_pPositioner->AddTable(3));

    EXPECT_TRUE(m_pPositioner->UpdateTableCode(2, 20));
    EXPECT_FALSE(m_pPositioner->UpdateTableCode(2, 21));
    EXPECT_EQ(m_pPositioner->GetOpenCashTablesCount(), 2);
    const long long order[] = {10, 99, 3, 20};
    ASSERT_EQ(m_pPositioner->GetTablesCount(), 4u);
    for (unsigned long i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPositioner->GetTableCode(i), order[i]);
    EXPECT_EQ(m_pPositioner->GetTableCode(4), 0);

    // Modules are found as table windows (300) or fast-fold windows (325).
    EXPECT_FALSE(m_pPositioner->GetTableAt(0));
    AddTableModule(10);
    AddTableModule(99, EPM_FAST_FOLD_TABLE);
    EXPECT_TRUE(m_pPositioner->GetTableAt(0));
    EXPECT_TRUE(m_pPositioner->GetTableAt(1));
    EXPECT_FALSE(m_pPositioner->GetTableAt(2));
    EXPECT_FALSE(m_pPositioner->GetTableAt(17));
}

TEST_F(TablePositionerTest, CascadeSteppingAndWrapping)
{
    UseDesktop({{{0, 0, 1920, 1000}}, 0});
    std::vector<CGeometryRecorder*> modules = OpenTables(11);
    EXPECT_TRUE(m_pPositioner->CascadeTables());
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(modules[i]->WaitFor(1));
        EXPECT_EQ(modules[i]->Received()[0], (SGeometry{{30 * i, 30 * i}, {1024, 726}})) << i;
        EXPECT_EQ(modules[i]->Ids()[0], 2);
    }
    ASSERT_TRUE(modules[10]->WaitFor(1));
    EXPECT_EQ(modules[10]->Received()[0], (SGeometry{{400, 0}, {1024, 726}}));
    EXPECT_EQ(m_pPositioner->GetArrangeMode(), 2);
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{1024, 726}));

    // While remembering with an empty stack, new tables continue the cascade.
    Remember(true);
    EXPECT_EQ(Next(), (SGeometry{{430, 30}, {1024, 726}}));
    EXPECT_EQ(Next(), (SGeometry{{460, 60}, {1024, 726}}));
    // Without remembering they go to the corners, at the cascade's size.
    Remember(false);
    EXPECT_EQ(Next(), (SGeometry{{0, 0}, {1024, 726}}));
}

TEST_F(TablePositionerTest, CascadeSkipsTablesWithoutAWindow)
{
    ASSERT_TRUE(m_pPositioner->AddTable(1));
    ASSERT_TRUE(m_pPositioner->AddTable(2));
    ASSERT_TRUE(m_pPositioner->AddTable(3));
    CGeometryRecorder* first = AddTableModule(1);
    CGeometryRecorder* third = AddTableModule(3);
    m_pPositioner->CascadeTables();
    ASSERT_TRUE(third->WaitFor(1));
    EXPECT_EQ(first->Received()[0].position, (pokerPoint_t{0, 0}));
    EXPECT_EQ(third->Received()[0].position, (pokerPoint_t{30, 30}));
}

namespace {

struct STileCase
{
    const char* name;
    std::vector<pokerRect_t> screens;
    int tables;
    // Expected geometry per table in list order; tables beyond get nothing.
    std::vector<SGeometry> placed;
};

std::vector<STileCase> TileCases()
{
    const pokerRect_t fullHd{0, 0, 1920, 1080};
    auto grid = [](int columns, int count, pokerSize_t size, std::vector<int> xs, std::vector<int> ys) {
        std::vector<SGeometry> out;
        for (int i = 0; i < count; ++i)
            out.push_back({{xs[i % columns], ys[i / columns]}, size});
        return out;
    };
    std::vector<STileCase> cases;
    cases.push_back({"one", {fullHd}, 1, {{{0, 0}, {1523, 1080}}}});
    cases.push_back({"two side by side", {fullHd}, 2, grid(2, 2, {960, 681}, {0, 960}, {0})});
    cases.push_back({"three in 2x2", {fullHd}, 3, grid(2, 3, {762, 540}, {0, 762}, {0, 540})});
    cases.push_back({"four in 2x2", {fullHd}, 4, grid(2, 4, {762, 540}, {0, 762}, {0, 540})});
    cases.push_back({"five in 3x2", {fullHd}, 5, grid(3, 5, {640, 454}, {0, 640, 1280}, {0, 454})});
    cases.push_back({"six in 3x2", {fullHd}, 6, grid(3, 6, {640, 454}, {0, 640, 1280}, {0, 454})});
    cases.push_back({"seven in 3x3", {fullHd}, 7, grid(3, 7, {508, 360}, {0, 508, 1016}, {0, 360, 720})});
    cases.push_back({"nine in 3x3", {fullHd}, 9, grid(3, 9, {508, 360}, {0, 508, 1016}, {0, 360, 720})});
    cases.push_back({"ten in 4x3", {fullHd}, 10, grid(4, 10, {480, 340}, {0, 480, 960, 1440}, {0, 340, 681})});
    cases.push_back({"nine overlapping on a small screen", {{0, 0, 1280, 720}}, 9,
                     grid(3, 9, {480, 340}, {0, 400, 800}, {0, 190, 380})});
    cases.push_back({"first screen of capacity 3 takes four", {{0, 0, 1440, 400}, {1440, 0, 3360, 1080}}, 5,
                     {{{0, 0}, {480, 340}},
                      {{480, 0}, {480, 340}},
                      {{0, 60}, {480, 340}},
                      {{480, 60}, {480, 340}},
                      {{1440, 0}, {1523, 1080}}}});
    cases.push_back({"four then three over two screens", {{0, 0, 960, 800}, {960, 0, 2880, 1080}}, 7,
                     {{{0, 0}, {480, 340}},
                      {{480, 0}, {480, 340}},
                      {{0, 340}, {480, 340}},
                      {{480, 340}, {480, 340}},
                      {{960, 0}, {762, 540}},
                      {{1722, 0}, {762, 540}},
                      {{960, 540}, {762, 540}}}});
    {
        // 36 of 40 tables in 6x6 at the smallest scale, overlapping; four keep their windows.
        std::vector<SGeometry> placed;
        const int xs[] = {0, 288, 576, 864, 1152, 1440};
        const int ys[] = {0, 148, 296, 444, 592, 740}; // steps of 147.9375, rounded
        for (int i = 0; i < 36; ++i)
            placed.push_back({{xs[i % 6], ys[i / 6]}, {480, 340}});
        cases.push_back({"forty on one screen", {fullHd}, 40, placed});
    }
    return cases;
}

} // namespace

TEST_F(TablePositionerTest, TileTablesDealsTablesToScreenGrids)
{
    for (const STileCase& c : TileCases()) {
        SCOPED_TRACE(c.name);
        CCommonHandler::DestroyGlobalInstance();
        m_pHandler = CCommonHandler::GetInstance();
        m_pHandler->InitiateCommonHandler();
        SetTableSizes();
        m_pPositioner = std::make_unique<CTablePositioner>(m_pHandler);
        UseDesktop({c.screens, 0});

        std::vector<CGeometryRecorder*> modules = OpenTables(c.tables);
        EXPECT_TRUE(m_pPositioner->TileTables());
        Drain();
        for (int i = 0; i < c.tables; ++i) {
            const std::vector<SGeometry> got = modules[i]->Received();
            if (size_t(i) < c.placed.size()) {
                ASSERT_EQ(got.size(), 1u) << "table " << i;
                EXPECT_EQ(got[0], c.placed[i]) << "table " << i;
            } else {
                EXPECT_TRUE(got.empty()) << "table " << i;
            }
        }
        EXPECT_EQ(m_pPositioner->GetArrangeMode(), 1);
        EXPECT_EQ(m_pPositioner->GetSizeOverride(), c.placed.back().size);
    }
}

TEST_F(TablePositionerTest, TileSkipsTablesWithoutAWindowAndCornersUseTheTileSize)
{
    m_pPositioner->AddTable(1);
    m_pPositioner->AddTable(2);
    m_pPositioner->AddTable(3);
    CGeometryRecorder* first = AddTableModule(1);
    CGeometryRecorder* third = AddTableModule(3);
    m_pPositioner->TileTables();
    ASSERT_TRUE(first->WaitFor(1));
    ASSERT_TRUE(third->WaitFor(1));
    // Three tables make a 2x2 grid; the windowless second takes no cell.
    EXPECT_EQ(first->Received()[0], (SGeometry{{0, 0}, {762, 540}}));
    EXPECT_EQ(third->Received()[0], (SGeometry{{762, 0}, {762, 540}}));

    // A table opened afterwards with an empty stack: tile size, corners from top-left.
    EXPECT_EQ(Next(), (SGeometry{{0, 0}, {762, 540}}));
    EXPECT_EQ(Next(), (SGeometry{{1920 - 762, 1080 - 540}, {762, 540}}));

    UseDesktop({{}, -1});
    EXPECT_TRUE(m_pPositioner->TileTables()); // no screen: nothing happens
}

TEST_F(TablePositionerTest, MaximizeTableAndLastChangedTable)
{
    EXPECT_FALSE(m_pPositioner->MaximizeTable(5)); // no such table
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{-1, -1}));

    UseDesktop({{{0, 0, 1920, 1080}, {-1920, 100, 0, 1180}}, 1});
    CGeometryRecorder* fastFold = AddTableModule(5, EPM_FAST_FOLD_TABLE);
    EXPECT_TRUE(m_pPositioner->MaximizeTable(5));
    ASSERT_TRUE(fastFold->WaitFor(1));
    EXPECT_EQ(fastFold->Received()[0], (SGeometry{{-1920, 100}, {1523, 1080}}));
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{1523, 1080}));

    EXPECT_TRUE(m_pPositioner->SetLastChangedTable(CPokerSharedPointer<CPokerSetGeometryNotification>()));
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{1523, 1080}));
    CPokerSharedPointer<CPokerSetGeometryNotification> changed(
        CPokerSetGeometryNotification::Construct(EPN_POKER_SET_GEOMETRY, EPM_UNKNOWN, 0));
    changed->SetSize(900, 640);
    EXPECT_TRUE(m_pPositioner->SetLastChangedTable(changed));
    EXPECT_EQ(m_pPositioner->GetSizeOverride(), (pokerSize_t{900, 640}));
    EXPECT_EQ(Next(), (SGeometry{{-1920, 100}, {900, 640}}));
}

TEST_F(TablePositionerTest, AdjustPullsTablesIntoTheScreensSpanAndLimits)
{
    UseDesktop({{{0, 0, 1920, 1080}, {1920, 0, 3840, 1200}}, 0});
    struct SCase
    {
        SGeometry in;
        SGeometry out;
    };
    const SCase cases[] = {
        {{{100, 100}, {1024, 726}}, {{100, 100}, {1024, 726}}},
        {{{5000, 100}, {1024, 726}}, {{2816, 100}, {1024, 726}}},    // beyond the rightmost right
        {{{-300, -40}, {1024, 726}}, {{0, 0}, {1024, 726}}},         // left of and above the span
        {{{3500, 800}, {1024, 726}}, {{2816, 474}, {1024, 726}}},    // second screen's bottom 1200
        {{{500, 800}, {1024, 726}}, {{500, 354}, {1024, 726}}},      // first screen's bottom 1080
        {{{100, 100}, {2600, 900}}, {{100, 100}, {2560, 1815}}},     // above the maximum
        {{{100, 100}, {3000, 2000}}, {{100, 0}, {1523, 1080}}},      // taller than the screen: shrunk
        {{{100, 100}, {300, 200}}, {{100, 100}, {480, 340}}},        // below the minimum
    };
    for (const SCase& c : cases) {
        SGeometry g = c.in;
        m_pPositioner->AdjystTablePositionAndSize(g.position, g.size);
        EXPECT_EQ(g, c.out) << c.in;
    }

    // Wider than all screens: shrunk to their span, placed at its left edge.
    UseDesktop({{{0, 0, 1000, 1080}}, 0});
    SGeometry g{{0, 0}, {1200, 600}};
    m_pPositioner->AdjystTablePositionAndSize(g.position, g.size);
    EXPECT_EQ(g, (SGeometry{{0, 0}, {1000, 708}})); // 1000 * 726 / 1024
}

TEST_F(TablePositionerTest, CallersHoldingTheDataStoreDoNotDeadlockWithArrangements)
{
    // The central handler asks for geometry while holding the data store;
    // another thread arranges the windows at the same time. A wrong lock
    // order hangs here within a few hundred rounds.
    Remember(true);
    OpenTables(4);
    std::atomic<bool> done{false};
    std::thread arranger([&] {
        for (int i = 0; i < 3000; ++i) {
            m_pPositioner->TileTables();
            m_pPositioner->SaveTableGeometry({i, i}, {1024, 726}, true);
        }
        done = true;
    });
    for (int i = 0; i < 3000; ++i) {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        pokerPoint_t position;
        pokerSize_t size;
        m_pPositioner->GetNextTableGeometry(position, size);
        m_pPositioner->CascadeTables();
    }
    arranger.join();
    EXPECT_TRUE(done.load());
}
