#pragma once

#include <map>
#include <string>

// What the player asked for before logging in, carried out after login.
enum EPostponedActions : int
{
    EPA_HTCMD_GAME = 1,
    EPA_HTCMD = 2,
    EPA_OPEN_TABLE = 3,
    EPA_OPEN_TABLE_GROUP = 4,
    EPA_SNG_GROUP = 5,
    EPA_TABLE_ACTION = 6,
    EPA_TOURNAMENT_ACTION = 7,
    EPA_GAMES_TAB_ACTION = 8,
    EPA_SIX_PLUS_POPUP = 9,
    EPA_ADD_FAVORITE = 10,
    EPA_TOURNAMENT_LOBBY_REGISTER = 11,
};

using TPostponedParams = std::map<std::string, std::string>;

// Where an "htcmd" command came from. Commands that move money run at once
// only when the client itself asked; from anywhere else the player confirms
// them first.
enum class EHtcmdOrigin : int
{
    Client = 0,      // the client's own screens
    CommandLine = 1, // the start command
    DeepLink = 2,    // a link from the operating system or another instance
    WebPage = 3,     // a page inside an embedded web view
};

// A cash table to open.
struct STableData
{
    long long m_llTableCode = 0;
    long long m_llSessionCode = 0;
    int m_iSeatIndex = 0; // 0: no seat, only open or bring forward
    std::string m_sClientTrackingId;
};

// A fast-fold pool to join.
struct SSpeedTableData
{
    long long m_llContainerCode = 0;
    int m_iContainerType = 0; // 0 cash, 1 tournament
    int m_iRestoreSession = 0;
    long long m_llSessionCode = -1;
    std::string m_sPassword;
    std::string m_sClientTrackingId;
};

// One table action of a lobby screen.
struct SMainLobbyTableActionData
{
    long long m_llTableCode = 0;
    int m_iActionType = 0; // 8 take seat, 9 observe, 17 group take seat, 19 group observe
    int m_iCallerModule = 0;
    std::string m_sClientTrackingId;
};

// How a cash table is joined; -1 only opens or brings the window forward.
using EJoinTableType = int;
