#pragma once

#include <set>
#include <string>

// One line of the player's tickets list: a tournament token (kind 0), a
// cash-game ticket (1) or a free-blinds entitlement (2). Texts are ready for
// display.
struct STicketsShowData
{
    long long llCode = -1;
    long long llGroupKey = -1;
    long long llExpiration = -1;
    long long llAmount = -1;
    int iInUse = -1;
    int eTicketType = 0;
    int iVisualType = 0;
    int iStatus = 0;
    bool bNotUsable = false;
    std::string sDateGranted;
    std::string sExpirationDate;
    std::string sExpirationTimestamp;
    std::string sDescription;
    std::string sValue;
    std::string sMinValue;
    std::string sMaxValue;
    std::string sName;
    std::string sCurrency;
    std::string sCurrentAmount;
    std::string sPointsName;
    std::string sTargetPoints;
    std::string sPointsLeft;
    int iMinPlayers = -1;
    long long llHandId = -1;
    bool bHasNotification = false;
    std::string sNotificationText;
    std::string sNotificationColor;
    std::string sNotificationImage;
    int iGroupCount = 1;
    long long llGroupExpiration = -1;
    std::set<long long> setGroupCodes;
};
