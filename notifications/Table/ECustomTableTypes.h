#pragma once

// Tables drawn in a special format with their own avatars and jackpots.
enum ECustomTableTypes : int
{
    ECTT_NONE = -1,
    ECTT_ZEMRA = 0,    // lottery sit-and-go of the branded-jackpot variant
    ECTT_VALLORIN = 1, // cash table in the branded-jackpot mode
};
