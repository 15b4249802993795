#pragma once

#include "round/BoardJewels.h"

namespace game {

class BoardWindow;

inline constexpr int kJewelDrawMultiplier = 92;  // a draw yields 0 .. 91; 0 names no cell

// One tick of a jewel's placement timer: a draw of a closed cell without a
// jewel hides the jewel beneath it and stops the timer; any other draw waits
// for the next tick.
void placementTick(BoardWindow& board, const JewelDesign& jewel);

// A click on an uncovered jewel: the jewel disappears, the jewel rules settle
// points, jewel counts, turn and the pending jewel, and the end-of-round
// check after a jewel follows.
void collect(BoardWindow& board, const JewelDesign& jewel);

// A one-player round hides none of the two-player jewels: their timers stop,
// and those that their timers placed before done leave their cells again,
// unseen, since the board is still hidden then.
void withdrawTwoPlayerJewels(BoardWindow& board);

} // namespace game
