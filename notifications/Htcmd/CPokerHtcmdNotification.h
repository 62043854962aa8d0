#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Helpers/HtcmdHelpers.h"

#include <QString>

#include <map>
#include <string>

// An "htcmd" command on its way up the module tree (96) or to the main lobby
// (97): the command map, and where the command came from (the values of the
// central handler's command origins; 0 the client itself).
class CPokerHtcmdNotification : public CPokerSharedNotification
{
public:
    CPokerHtcmdNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CPokerHtcmdNotification"; }

    const std::map<std::string, std::string>& GetHtcmdData() const { return m_mapData; }
    void SetHtcmdData(const std::map<std::string, std::string>& data) { m_mapData = data; }
    // Parses "htcmd:<word>?key=value&..." text into the map.
    void SetHtcmdData(const std::string& text) { m_mapData = ParseHtcmdToMap(QString::fromStdString(text)); }
    int GetOrigin() const { return m_iOrigin; }
    void SetOrigin(int origin) { m_iOrigin = origin; }

private:
    std::map<std::string, std::string> m_mapData;
    int m_iOrigin = 0;
};
