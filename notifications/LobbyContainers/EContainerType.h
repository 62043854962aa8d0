#pragma once

#include <cstdint>

// Kinds of lobby containers a module can subscribe to.
enum EContainerType : int32_t
{
    ECT_LOBBY_CONTAINERS = 0,
    ECT_TOURNAMENTS = 2,
};
