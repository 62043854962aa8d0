#pragma once

// Enumerations of the tournament model, held as plain ints where the server
// may send values this client does not know yet.

// Kinds of information record a tournament can hold.
enum ETournamentInfo : int
{
    ETI_GRID = 0,
    ETI_SIDE = 1,
    ETI_LOBBY = 2,
    ETI_PRIZE = 3,
    ETI_PLAYERS = 4,
};

// Tournament format: 0 a regular tournament, 1 the Kalvira multi-table format.
enum ETournamentGameType : int
{
    ETGT_UNKNOWN = -1,
    ETGT_REGULAR = 0,
    ETGT_KALVIRA_MTT = 1,
};

// Lottery sit-and-go kind: 0 ordinary tournament, 1 classic, 2 wild,
// 3 branded-jackpot variant.
enum ESrjType : int
{
    EST_NONE = -1,
    EST_ORDINARY = 0,
    EST_CLASSIC = 1,
    EST_WILD = 2,
    EST_BRANDED_JACKPOT = 3,
};

// How an entry was paid.
enum ERegistrationMethod : int
{
    ERM_NONE = -1,
    ERM_CASH = 0,
    ERM_POINTS = 1,
    ERM_TICKET = 2,
};
