#pragma once

#include <cstdint>

// Screen geometry in signed 32-bit pixels.
struct pokerPoint_t
{
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const pokerPoint_t&) const = default;
};

struct pokerSize_t
{
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const pokerSize_t&) const = default;
};

struct pokerRect_t
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const pokerRect_t&) const = default;
};
