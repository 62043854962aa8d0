#pragma once

// Kind of a prize. Values 2 and 8 are physical prizes, 5 and 10 tickets and
// tokens, 9 points, 11 tournament money; other values are amounts of money.
enum EPrizeType : int
{
    EPT_NONE = 0,
    EPT_CASH = 1,
    EPT_PHYSICAL = 2,
    EPT_CASH_3 = 3,
    EPT_MYSTERY_BOUNTY = 4,
    EPT_TICKET = 5,
    EPT_CASH_6 = 6,
    EPT_CASH_7 = 7,
    EPT_PHYSICAL_8 = 8,
    EPT_POINTS = 9,
    EPT_TOKEN = 10,
    EPT_TOURNAMENT_MONEY = 11,
};

enum ETournamentState : int
{
    ETS_UPCOMING = 0,
    ETS_REGISTERING = 1,
    ETS_RUNNING = 2,
    ETS_FINISHED = 3,
    ETS_CANCELLED = 4,
    ETS_INTERRUPTED = 5,
    ETS_CANCELLING = 6,
    ETS_GATHERING = 7,
    ETS_FROZEN = 8,
    ETS_CREATED = 9,
    ETS_LATE_REGISTRATION = 100,
};

enum ETourStartType : int
{
    ETST_SIT_AND_GO = 0,
    ETST_SCHEDULED = 1,
};
