#pragma once

#include "forms/Geometry.h"

#include <array>

namespace game {

// One of the ten jewels of a board: its picture in the board panel, its
// placement timer and the place where it waits, hidden, until the timer
// puts it beneath a random free cell.
struct JewelDesign {
    int number;            // 1 .. 10
    const char* picture;   // Picture99 .. Picture108; jewel 4 is element 0 of Picture102
    const char* timer;     // Timer1, Timer2, Timer4 .. Timer11
    forms::Point waiting;  // its design place in the board panel
    bool twoPlayerJewel;   // jewels 1 to 5 are hidden in two-player rounds only
};

inline constexpr std::array<JewelDesign, 10> kJewels{{
    {1, "Picture99", "Timer1", {4080, 1800}, true},
    {2, "Picture100", "Timer2", {6600, 1560}, true},
    {3, "Picture101", "Timer4", {6600, 2160}, true},
    {4, "Picture102(0)", "Timer5", {7200, 1560}, true},
    {5, "Picture103", "Timer6", {6000, 1560}, true},
    {6, "Picture104", "Timer7", {1800, 1560}, false},
    {7, "Picture105", "Timer8", {2400, 1560}, false},
    {8, "Picture106", "Timer9", {3000, 1560}, false},
    {9, "Picture107", "Timer10", {3600, 1560}, false},
    {10, "Picture108", "Timer11", {4800, 1560}, false},
}};

} // namespace game
