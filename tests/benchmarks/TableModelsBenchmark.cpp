// Ten table windows open offscreen, each bound by QML to its seats, hands,
// bet areas and pots, and each updated through these models as a hand goes
// on. Reports the GUI-thread time of one table update (model changes plus
// the bindings and the scene update they cause) and the process's resident
// memory with the ten windows open. Run with QT_QPA_PLATFORM=offscreen.
#include "table/Geometry/CTableGUIStaticData.h"
#include "table/Models/CChipsData.h"
#include "table/Models/CPotsData.h"
#include "table/Models/CSeatData.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <benchmark/benchmark.h>

#include "tests/benchmarks/BenchmarkSupport.h"

#include <QFile>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kTables = 10;
constexpr int kSeats = 10;

const char* const kTableQml = R"(
import QtQuick
Item {
    width: 800; height: 600
    Repeater {
        model: seats
        Item {
            x: 400 + modelData.posCoordinates.x / 2; y: 300 - modelData.posCoordinates.y / 2
            visible: modelData.bActive
            Text { text: modelData.avatarElementData.sPlayerNickname }
            Text { y: 14; text: modelData.avatarElementData.sPlayerMoney }
            Row {
                y: 28
                Repeater {
                    model: modelData.cardsElementData.cardsModel
                    Rectangle { width: 10; height: 14; color: bChecked ? "white" : "grey"; opacity: bNotWinningCard ? 0.5 : 1 }
                }
            }
        }
    }
    Repeater {
        model: chips
        Text { x: 400 + modelData.posCoordinates.x / 2; y: 300 - modelData.posCoordinates.y / 2
               visible: modelData.bActive; text: modelData.sChipsAmount }
    }
    Repeater {
        model: pots
        Text { x: modelData.posCoordinates.x; y: modelData.posCoordinates.y; visible: modelData.bActive
               text: modelData.sChipsAmount }
    }
}
)";

struct Table
{
    std::vector<std::unique_ptr<CSeatData>> seats;
    std::vector<std::unique_ptr<CChipsData>> chips;
    std::vector<std::unique_ptr<CPotsData>> pots;
    std::unique_ptr<QQuickView> view;
    int step = 0;
};

SGameCard Card(int rank, int suit)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    return c;
}

std::unique_ptr<Table> OpenTable(QQmlEngine* engine)
{
    auto table = std::make_unique<Table>();
    std::vector<SAvatarElementStaticData> places;
    CTableGUIStaticData::SetAvatarElementsStaticData(kSeats, places, false);
    std::vector<SChipsElementStaticData> chipPlaces;
    CTableGUIStaticData::SetChipElementsStaticData(kSeats, chipPlaces, false, false);
    QList<QObject*> seats, chips, pots;
    for (int i = 0; i < kSeats; ++i) {
        auto seat = std::make_unique<CSeatData>();
        seat->SetPlacement(places[size_t(i)]);
        seat->SetActive(true);
        SSeatData player;
        player.m_sNickname = QStringLiteral("player%1").arg(i);
        player.m_llChips = 100000;
        player.m_llBigBlind = 200;
        seat->SetSeatData(player);
        seats.append(seat.get());
        table->seats.push_back(std::move(seat));
        auto chip = std::make_unique<CChipsData>();
        chip->SetPosCoordinates(chipPlaces[size_t(i)].posCoordinates);
        chips.append(chip.get());
        table->chips.push_back(std::move(chip));
    }
    for (int p = 0; p < 3; ++p) {
        auto pot = std::make_unique<CPotsData>();
        pot->SetPosCoordinates(CTableGUIStaticData::GetInstance()->GetPotPosition(p));
        pots.append(pot.get());
        table->pots.push_back(std::move(pot));
    }
    table->view = std::make_unique<QQuickView>(engine, nullptr);
    QQmlContext* context = table->view->rootContext();
    context->setContextProperty(QStringLiteral("seats"), QVariant::fromValue(seats));
    context->setContextProperty(QStringLiteral("chips"), QVariant::fromValue(chips));
    context->setContextProperty(QStringLiteral("pots"), QVariant::fromValue(pots));
    QQmlComponent component(engine);
    component.setData(kTableQml, QUrl());
    table->view->setContent(QUrl(), &component, component.create(context));
    table->view->show();
    return table;
}

// One update of a table: the next step of a hand.
void UpdateTable(Table& t)
{
    const int step = t.step++ % 8;
    for (int i = 0; i < kSeats; ++i) {
        CSeatData& seat = *t.seats[size_t(i)];
        CChipsData& chips = *t.chips[size_t(i)];
        switch (step) {
        case 0: seat.StartEvent(); chips.ResetChips(); break;
        case 1: seat.GetCardsElementData()->AddCards({Card(i % 13, 0), Card((i + 5) % 13, 1)}, false, false, 12); break;
        case 2:
        case 3:
        case 4:
            chips.SetChipsAmount(QStringLiteral("$%1").arg(step * 10 + i));
            chips.SetActive(true);
            seat.GetAvatarElementData()->SetPlayerChips(100000 - step * 1000);
            break;
        case 5: t.pots[0]->SetChipsAmount(QStringLiteral("$%1").arg(t.step)); t.pots[0]->SetActive(true); break;
        case 6: seat.GetCardsElementData()->FinishEvent({{Card(i % 13, 0)}}, 1.0); break;
        default: seat.GetCardsElementData()->ResetSelectedCards(); break;
        }
    }
}

void BM_TenTablesUpdate(benchmark::State& state)
{
    QQmlEngine engine;
    std::vector<std::unique_ptr<Table>> tables;
    for (int t = 0; t < kTables; ++t)
        tables.push_back(OpenTable(&engine));
    QCoreApplication::processEvents();
    size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // One table's update and the GUI-thread work it causes.
        UpdateTable(*tables[next]);
        QCoreApplication::processEvents();
        next = (next + 1) % tables.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["resident_MiB"] = double(ResidentKiB()) / 1024.0;
    // The share of the GUI thread that ten tables at 20 updates a second take.
    state.counters["gui_share_10_tables_20Hz"] = seconds / double(state.iterations()) * kTables * 20.0;
}
BENCHMARK(BM_TenTablesUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
