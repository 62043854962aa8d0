#include "PokerCommon/Client/CPokerApplication.h"

#include "PokerCommon/Client/ClientEntry.h"
#include "PokerCommon/Logging/Log.h"

#include <QFileOpenEvent>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_signalPipe[2] = {-1, -1};
std::atomic<void (*)(int)> s_terminationHandler{nullptr};

void DefaultTerminationRequest(int)
{
    // The central handler's stop ends with killApplication, which quits the
    // loop; without a started client the loop is quit directly.
    if (!ForceStopPokerClientIfRunning())
        killApplication(false);
}

void LogCallStack()
{
    void* frames[1000];
    const int count = backtrace(frames, 1000);
    std::printf("backtrace() returned %d addresses\n", count);
    std::fflush(stdout);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : backtrace() returned %d addresses\n", "signalHandler", count);
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : backtrace_symbols null\n", "signalHandler");
        LogFlush();
        _exit(1);
    }
    for (int i = 0; i < count; ++i)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : %s\n", "signalHandler", symbols[i]);
    free(symbols);
    LogFlush();
}

} // namespace

void SetTerminationRequestHandler(void (*handler)(int))
{
    s_terminationHandler.store(handler);
}

void signalHandler(int signal)
{
    if (signal == SIGINT || signal == SIGTERM) {
        // Only async-signal-safe work here: the event loop does the rest.
        // The default action comes back so that a second signal ends the
        // process even if the clean stop hangs.
        const int savedErrno = errno;
        std::signal(signal, SIG_DFL);
        const unsigned char byte = static_cast<unsigned char>(signal);
        if (s_signalPipe[1] < 0 || write(s_signalPipe[1], &byte, 1) != 1)
            raise(signal);
        errno = savedErrno;
        return;
    }

    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : Handle signal [%d]\n", "signalHandler", signal);
    LogFlush();
    LogCallStack();
    // The core-file limit stays as the system set it; the signal repeats with
    // its default action once the handler returns (or abort raises it again).
    std::signal(signal, SIG_DFL);
}

CPokerApplication::CPokerApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    if (s_signalPipe[0] < 0 && pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_signalPipe[0] = s_signalPipe[1] = -1;
    }
    if (s_signalPipe[0] >= 0) {
        m_pSignalNotifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_pSignalNotifier, &QSocketNotifier::activated, this, &CPokerApplication::onTerminationSignal);
    }
    for (int sig : {SIGINT, SIGILL, SIGFPE, SIGSEGV, SIGTERM, SIGABRT})
        std::signal(sig, signalHandler);
}

CPokerApplication::~CPokerApplication()
{
    for (int sig : {SIGINT, SIGILL, SIGFPE, SIGSEGV, SIGTERM, SIGABRT})
        std::signal(sig, SIG_DFL);
    delete m_pSignalNotifier;
    m_pSignalNotifier = nullptr;
}

void CPokerApplication::onTerminationSignal()
{
    unsigned char byte = 0;
    while (read(s_signalPipe[0], &byte, 1) == 1) {
        const int signal = byte;
        // On the GUI thread the ordinary log path serves; the stop flushes it.
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s : Handle signal [%d]\n", "signalHandler", signal);
        void (*handler)(int) = s_terminationHandler.load();
        (handler ? handler : DefaultTerminationRequest)(signal);
    }
}

bool CPokerApplication::notify(QObject* receiver, QEvent* event)
{
    if (event && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        setLastPlayerActionTime(static_cast<long long>(std::time(nullptr)));
        inactivityRestartTimer();
    }
    return QApplication::notify(receiver, event);
}

bool CPokerApplication::event(QEvent* event)
{
    if (event && event->type() == QEvent::FileOpen) {
        auto* fileOpen = static_cast<QFileOpenEvent*>(event);
        HandleDeepLink(fileOpen->url().toString());
    }
    return QApplication::event(event);
}

void qtOutputHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const char* format = nullptr;
    int level = 0;
    switch (type) {
    case QtDebugMsg: format = "QML_Debug:(%s:%u, %s) %s\n"; level = LOGGER_LEVEL_DBG; break;
    case QtWarningMsg: format = "QML_Warning:(%s:%u, %s) %s\n"; level = LOGGER_LEVEL_WRN; break;
    case QtCriticalMsg: format = "QML_Critical:(%s:%u, %s) %s\n"; level = LOGGER_LEVEL_ERR; break;
    case QtFatalMsg: format = "QML_Fatal:(%s:%u, %s) %s\n"; level = LOGGER_LEVEL_ERR; break;
    case QtInfoMsg: format = "QML_Info:(%s:%u, %s) %s\n"; level = LOGGER_LEVEL_INF; break;
    default: return;
    }
    const QByteArray text = message.toLocal8Bit();
    Log(LOGGER_MODULE_CMN, level, format, context.file ? context.file : "-", unsigned(context.line),
        context.function ? context.function : "-", text.constData());
    if (type == QtFatalMsg) {
        LogFlush();
        abort();
    }
}
