#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <string>

// Whether a client of this poker network already runs for this user. This
// process first takes its own network's lock (so two clients starting at once
// cannot both miss each other), then looks for the clients named under
// "macos.network.bundle.ids". The process never counts itself.
bool CheckApplicationAlreadyRun(const std::string& networkName);

// Releases this process's lock; true.
bool CloseApplicationChecker();

// True as soon as one of the map's values (in key order) names an instance
// lock held by another process; false for an empty map.
bool GetAppAlreadyRunning(const std::map<std::string, std::string>& instanceNames);

// Hands deep links to the client that holds the network's lock; true when it
// confirmed them.
bool ForwardDeepLinksToRunningInstance(const std::string& networkName, const QStringList& links);

// The lock name of a network (its name, or "default" when empty).
QString InstanceLockName(const std::string& networkName);
