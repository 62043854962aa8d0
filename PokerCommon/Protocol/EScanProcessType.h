#pragma once

// What a process scanner reports about the programs beside the client.
enum EScanProcessType : int
{
    ESPT_PROCESS_STARTED = 1,
    ESPT_PROCESS_CLOSED = 2,
    ESPT_ALREADY_RUNNING = 3,
};
