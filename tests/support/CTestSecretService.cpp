#include "tests/support/CTestSecretService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>

namespace {

QTemporaryDir* g_home = nullptr;
qint64 g_busPid = 0;

void StopBus()
{
    // The keyring daemon leaves with its bus.
    if (g_busPid > 0)
        ::kill(pid_t(g_busPid), SIGTERM);
    // The keyring's home goes too.
    delete g_home;
    g_home = nullptr;
}

bool NameOwned(const QProcessEnvironment& env)
{
    QProcess query;
    query.setProcessEnvironment(env);
    query.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.DBus"),
                 QStringLiteral("--print-reply"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")});
    if (!query.waitForFinished(30000))
        return false;
    return query.readAllStandardOutput().contains("boolean true");
}

} // namespace

CTestSecretService& CTestSecretService::Instance()
{
    static CTestSecretService service;
    return service;
}

bool CTestSecretService::ToolsInstalled()
{
    for (const char* tool : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

bool CTestSecretService::Start()
{
    if (m_bStarted)
        return m_bAvailable;
    m_bStarted = true;
    if (!ToolsInstalled()) {
        m_sError = QStringLiteral("dbus-daemon, dbus-send or gnome-keyring-daemon is not installed");
        return false;
    }
    g_home = new QTemporaryDir();
    const QString home = g_home->path();
    for (const char* sub : {"/data", "/config", "/run"})
        QDir().mkpath(home + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
    const QString address = QStringLiteral("unix:path=") + home + QStringLiteral("/run/bus");

    QProcess bus;
    bus.setProgram(QStringLiteral("dbus-daemon"));
    bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + address});
    bus.setStandardOutputFile(QProcess::nullDevice());
    bus.setStandardErrorFile(QProcess::nullDevice());
    if (!bus.startDetached(&g_busPid)) {
        m_sError = QStringLiteral("the session bus did not start");
        return false;
    }
    std::atexit(StopBus);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));

    // Waits for the bus socket, then unlocks (and so creates) the login keyring.
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(home + QStringLiteral("/run/bus")) && timer.elapsed() < 30000)
        QThread::msleep(10);
    QProcess keyring;
    keyring.setProcessEnvironment(env);
    keyring.start(QStringLiteral("gnome-keyring-daemon"),
                  {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    keyring.write("test-keyring-password");
    keyring.closeWriteChannel();
    keyring.waitForFinished(30000);

    while (!NameOwned(env)) {
        if (timer.elapsed() > 30000) {
            m_sError = QStringLiteral("the keyring did not take the secret-service name");
            return false;
        }
        QThread::msleep(20);
    }
    // This process's secret-service client connects to the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    m_bAvailable = true;
    return true;
}
