#pragma once
// The process-wide styles record: URL ids, feature flags, money display
// settings, date-time patterns, languages and the river jackpot example
// cards. Filled once at start by LoadPokerStylesConfig and only read
// afterwards, except the casino name, which the central handler replaces
// while other threads read it.
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "PokerCommon/Helpers/EMoneyFormat.h"

#include "PokerCommon/Records/SMoneyFormatSettings.h"

// Qt date-time patterns of the lobby's tournament timers ("dateTimeFormat").
struct SLobbyStyles
{
    std::string gameBox_startTimeFormat_days;
    std::string gameBox_startTimeFormat_hours;
    std::string gameBox_startTimeFormat_mins;
    std::string gameBox_LR_timeFormat;
};

// strftime-style patterns for getDateStringFromInt64 ("dateTimeFormat").
struct SDateTimeFormats
{
    std::string yearsToDays;
    std::string yearsToMinutes;
    std::string yearsToSeconds;
    std::string daysToMinutes;
    std::string hoursToMinutes;
    std::string hoursToSeconds;
    std::string abbWeekDayYearToMinute;
    std::string abbWeekToMinute;
};

// Example cards of each river jackpot hand ("ha" = ace of hearts).
struct SRiverJackpotHandCards
{
    std::vector<std::string> RJRoyalFlush{"ha", "hk", "hq"};
    std::vector<std::string> RJStraightFlush{"h4", "h5", "h6"};
    std::vector<std::string> RJThreeKind{"hq", "sq", "dq"};
    std::vector<std::string> RJPerfectThreeKind{"sk", "sk", "sk"};
    std::vector<std::string> RJFlush{"s7", "s2", "s4"};
    std::vector<std::string> RJStraight{"h8", "s10", "d9"};
    std::vector<std::string> RJPair{"ha", "s2", "ca"};
    std::vector<std::string> RJPerfectPair{"sq", "sq", "cj"};
};

// A text that one thread may replace while others read it; reads copy.
class CGuardedString
{
public:
    CGuardedString() = default;
    CGuardedString(const CGuardedString& other) : m_sValue(other.Get()) {}
    CGuardedString& operator=(const CGuardedString& other)
    {
        if (this != &other)
            Set(other.Get());
        return *this;
    }
    CGuardedString& operator=(std::string value)
    {
        Set(std::move(value));
        return *this;
    }
    operator std::string() const { return Get(); }

    std::string Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sValue;
    }
    void Set(std::string value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sValue = std::move(value);
    }
    bool empty() const { return Get().empty(); }

    friend bool operator==(const CGuardedString& a, const std::string& b) { return a.Get() == b; }
    friend std::ostream& operator<<(std::ostream& out, const CGuardedString& s) { return out << s.Get(); }

private:
    mutable std::mutex m_mutex;
    std::string m_sValue;
};

class CPokerStyles
{
public:
    static CPokerStyles* Get();
    // Fills the record: the river jackpot hands from the styles XML, the rest
    // from the client configuration. An unreadable styles file keeps the
    // default hands (and is logged); the configuration is read regardless.
    // Always returns true.
    bool LoadPokerStylesConfig(const QString& stylesFile = QStringLiteral(":/xml/poker_styles.xml"));

    // Written by the central handler (start, login, casino switch).
    CGuardedString casinoName;
    std::string cashierUrlID = "cashier";
    // Set once by the central handler's constructor.
    std::string updateAppUrlId;
    std::string riverJackpotIconId = "mobile_river_jackpot_icon";
    bool cashierExternal = false;
    std::string myAccountUrlID = "cashier";
    std::string contactUsOfflineUrlId = "URLID_contact_us_offline";
    std::string contactUsOnlineUrlId = "URLID_contact_us_online";
    bool contactUsExternal = false;
    std::string helpOnlineUrlId = "URLID_help_online";
    std::string helpOfflineUrlId = "URLID_help_offline";
    bool externalHelp = false;
    bool useGamesCustomSorting = false;
    std::vector<std::string> premiumTablesFilter;
    std::string inboxIconURLID;
    // Points type shown at tables ("pointOnTheTable"); -1: that of the balance.
    int pointOnTheTable = -1;
    // Seconds after the login request at which the login module is closed.
    int closeLoginModuleDelay = 15;
    SMoneyFormatSettings moneyFormat;
    SLobbyStyles lobby;
    std::string registerNowWindowWidth = "800";
    std::string registerNowWindowHeight = "600";
    // Offered language codes ("settings.languages", in item order).
    std::vector<std::string> languages;
    SDateTimeFormats dateTimeFormats;
    SRiverJackpotHandCards riverJackpotHands;

    static CPokerStyles m_pokerStylesData;

private:
    void LoadRiverJackpotHands(const QString& stylesFile);
};

CPokerStyles* getPokerStylesFunction();
bool LoadPokerStylesConfig();
