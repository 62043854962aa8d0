#include "PokerCommon/Client/ClientEntry.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Logging/Log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>

CCommonHandler* m_gptrCommkonHandler = nullptr;

namespace {

std::atomic<int> s_killedHandlers{0};

void DestroyHandlerAndQuit()
{
    if (m_gptrCommkonHandler) {
        CCommonHandler::DestroyGlobalInstance();
        m_gptrCommkonHandler = nullptr;
        ++s_killedHandlers;
    }
    // Queued, so that a quit asked for before the loop runs still ends it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

int KilledHandlerCount()
{
    return s_killedHandlers.load();
}

bool loadPokerClient(QApplication* app, const std::string& htcmd, bool loginContextMenu, bool qaMode, bool launcherMode,
                     bool autoRestart)
{
    CCommonHandler::s_bLauncherMode = launcherMode;
    CCommonHandler::s_bAutoRestart = autoRestart;
    m_gptrCommkonHandler = CCommonHandler::GetInstance();
    if (m_gptrCommkonHandler && !m_gptrCommkonHandler->IsAppAlreadyRunning()) {
        m_gptrCommkonHandler->SetCoreApp(app);
        m_gptrCommkonHandler->InitiateCommonHandler();
        m_gptrCommkonHandler->InitCoreAppPalette();
        m_gptrCommkonHandler->EnableLoginContextMenu(loginContextMenu);
        m_gptrCommkonHandler->EnableQamode(qaMode);
        m_gptrCommkonHandler->ExecuteCommandlineHTCMD(htcmd);
    }
    return true;
}

void prepareClient()
{
}

void killApplication(bool directExit)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Direct exit = %s\n", "killApplication", directExit ? "true" : "false");
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: START COMMON HANDLER DESTROY\n", "killApplication");
    // The handler owns objects of the GUI thread (timers, the single-instance
    // server), so it is destroyed there; the client thread only asks for it.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        DestroyHandlerAndQuit();
    else
        QMetaObject::invokeMethod(app, &DestroyHandlerAndQuit, Qt::QueuedConnection);
}

void inactivityTimeout()
{
    if (m_gptrCommkonHandler)
        m_gptrCommkonHandler->InactivityTimeout();
}

void inactivityRestartTimer()
{
    if (m_gptrCommkonHandler)
        m_gptrCommkonHandler->InactivityRestartTimer();
}

void setLastPlayerActionTime(long long secondsSinceEpoch)
{
    SetLastPlayerActionTime(secondsSinceEpoch);
}

bool AndroidBackButtonClicked()
{
    m_gptrCommkonHandler = CCommonHandler::GetInstance();
    return m_gptrCommkonHandler ? m_gptrCommkonHandler->AndroidBackButtonClicked() : false;
}

void ForceStopPokerClient()
{
    if (m_gptrCommkonHandler)
        m_gptrCommkonHandler->StopCommonHandler();
}

void HandleDeepLink(const QString& url)
{
    if (m_gptrCommkonHandler)
        m_gptrCommkonHandler->HandleDeepLink(url);
}

bool ForceStopPokerClientIfRunning()
{
    if (!m_gptrCommkonHandler)
        return false;
    m_gptrCommkonHandler->StopCommonHandler();
    return true;
}
