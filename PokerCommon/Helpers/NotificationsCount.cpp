#include "PokerCommon/Helpers/NotificationsCount.h"

QString FormatLobbyNotificationsCount(int count)
{
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}
