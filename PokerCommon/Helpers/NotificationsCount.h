#pragma once

#include <QString>

// The text of a notification badge: the count below 100, "99+" from there.
QString FormatLobbyNotificationsCount(int count);
