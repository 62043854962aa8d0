// The lobby window open offscreen and idle for 30 s, with the footer clock
// and session timer ticking once a second as the controllers drive them.
// Reports the process's CPU use over the idle span as a share of one core,
// and its resident memory. Only the lobby tree and its data objects run
// here: no server connection, no lobby module thread. Run with
// QT_QPA_PLATFORM=offscreen.
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "tests/benchmarks/BenchmarkSupport.h"

#include <ctime>
#include <memory>

#include "lobby/Frame/Footer/CLobbyFooterData.h"
#include "lobby/Frame/Header/CLobbyHeaderData.h"
#include "lobby/Frame/LobbyFrameQmlTypes.h"
#include "lobby/Frame/MainMenu/CMainMenuDataModel.h"
#include "lobby/Frame/Root/CLobbyData.h"
#include "lobby/QmlTypes/PokerQmlTypes.h"
#include "platform/ResourcesDir.h"

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void BM_LobbyIdle(benchmark::State& state)
{
    for (const char* package : {"PokerShared.rcc", "PokerCommonWidgets.rcc", "PokerLobbyWidgetQRC.rcc"})
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package)));
    registerTypes();
    RegisterLobbyFrameQmlTypes();

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/LobbyWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    auto* lobbyData = window->findChild<CLobbyData*>("lobbyData");
    auto* header = window->findChild<CLobbyHeaderData*>("lobbyHeaderData");
    auto* footer = window->findChild<CLobbyFooterData*>("lobbyFooterData");
    auto* menu = window->findChild<CMainMenuDataModel*>("mainMenuModel");
    lobbyData->SetConnected(true);
    header->SetPlayerNickname(QStringLiteral("RiverQueen"));
    header->SetPlayerBalanceValue(QStringLiteral("$1,250.00"));
    header->SetHeaderIcons({{0, EPM_VIP}, {1, EPM_STORE}});
    for (int id : {10, 12, 16, 15, 13}) {
        CMainMenuItem item;
        item.SetID(id);
        item.SetTextID(QStringLiteral("menu_item_games_txt"));
        menu->append(item);
    }
    footer->SetPlayersOnline(QStringLiteral("12,408"));
    window->show();

    // The controllers' once-a-second tick: clock and session timer.
    const QDateTime opened = QDateTime::currentDateTime();
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        footer->SetServerDateTime(now.toString(QStringLiteral("d MMM yyyy HH:mm:ss")));
        footer->SetConnectedTimer(QTime(0, 0).addSecs(int(opened.secsTo(now))).toString(QStringLiteral("HH:mm:ss")));
    });
    tick.start();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    const int idleSeconds = int(state.range(0));
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += ProcessCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["resident_MiB"] = double(ResidentKiB()) / 1024.0;
}
BENCHMARK(BM_LobbyIdle)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
