// CPU and memory of the real client idling with its lobby open: the process
// is started offscreen with a home of its own, left alone for a while
// (POKER_IDLE_SECONDS, 30 by default) and measured from /proc.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

// User plus system time of a process, in clock ticks.
long long CpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

long long RssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void BM_IdleClientWithLobbyOpen(benchmark::State& state)
{
    const int seconds = qEnvironmentVariableIsSet("POKER_IDLE_SECONDS") ? qEnvironmentVariableIntValue("POKER_IDLE_SECONDS") : 30;
    for (auto _ : state) {
        QTemporaryDir home;
        QDir(home.path()).mkpath("run");
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess client;
        client.setProcessEnvironment(env);
        client.start(QCoreApplication::applicationDirPath() + "/PokerClient", {});
        if (!client.waitForStarted(30000)) {
            state.SkipWithError("the client did not start");
            return;
        }
        // Up once it holds its lock; then let the start settle.
        for (int i = 0; i < 3000 && QDir(home.filePath("run")).entryList({"PokerClient-*.lock"}).isEmpty(); ++i)
            QThread::msleep(10);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const qint64 pid = client.processId();
        const long long before = CpuTicks(pid);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const long long after = CpuTicks(pid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_core"] = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / wall;
        state.counters["rss_kb"] = double(RssKb(pid));
        ::kill(pid_t(pid), SIGTERM);
        client.waitForFinished(30000);
    }
}
BENCHMARK(BM_IdleClientWithLobbyOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
