#pragma once

#include <QString>
#include <string>

class QApplication;
class CCommonHandler;

// The client's entry points, exported under plain symbol names. They forward
// to the central handler and do nothing while there is none.
extern "C" {
__attribute__((visibility("default"))) extern CCommonHandler* m_gptrCommkonHandler;

__attribute__((visibility("default"))) bool loadPokerClient(QApplication* app, const std::string& htcmd,
                                                            bool loginContextMenu, bool qaMode, bool launcherMode,
                                                            bool autoRestart);
__attribute__((visibility("default"))) void prepareClient();
__attribute__((visibility("default"))) void killApplication(bool directExit);
__attribute__((visibility("default"))) void inactivityTimeout();
__attribute__((visibility("default"))) void inactivityRestartTimer();
__attribute__((visibility("default"))) void setLastPlayerActionTime(long long secondsSinceEpoch);
__attribute__((visibility("default"))) bool AndroidBackButtonClicked();
__attribute__((visibility("default"))) void ForceStopPokerClient();
__attribute__((visibility("default"))) void HandleDeepLink(const QString& url);
}

// Stops a started client (the stop ends with killApplication); false when no
// started client exists.
bool ForceStopPokerClientIfRunning();

// How often killApplication destroyed a central handler (for tests).
int KilledHandlerCount();
