#pragma once

#include <QApplication>
#include <QtGlobal>

class QSocketNotifier;

// The client's application object: player-activity tracking, deep links from
// file-open events, and the crash and termination signal handlers.
class CPokerApplication : public QApplication
{
    Q_OBJECT
public:
    CPokerApplication(int& argc, char** argv);
    ~CPokerApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void onTerminationSignal();

    QSocketNotifier* m_pSignalNotifier = nullptr;
};

// Crash signals: log the call stack, flush, then let the signal take its
// default action. Termination signals (SIGINT, SIGTERM): hand over to the
// event loop, which stops the client cleanly; a second one ends the process.
void signalHandler(int signal);

// Routes Qt's messages into the log (module CMN).
void qtOutputHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// What a termination signal does once it reaches the event loop; replaceable
// so tests can observe it without stopping anything.
void SetTerminationRequestHandler(void (*handler)(int signal));
