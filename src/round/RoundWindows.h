#pragma once

#include "banks/CategoryId.h"
#include "forms/Program.h"
#include "forms/WindowSlot.h"
#include "round/BoardJewels.h"

#include <functional>

namespace game {

class BoardWindow;
class ExitConfirmWindow;
class ResultsWindow;
class SetupWindow;

// The windows of a round, each created on its first reference, and what the
// round's windows reach beyond them: the question windows and the jewel
// rules, through hooks that the game sets before it starts.
struct RoundWindows {
    explicit RoundWindows(forms::Program& program);
    ~RoundWindows();
    RoundWindows(const RoundWindows&) = delete;
    RoundWindows& operator=(const RoundWindows&) = delete;

    forms::Program& program;
    forms::WindowSlot<ResultsWindow> Form1;
    forms::WindowSlot<SetupWindow> Form2;
    forms::WindowSlot<BoardWindow> Form3;
    forms::WindowSlot<ExitConfirmWindow> Form15;

    // A category chosen on the board: its question window shows, its draw running.
    std::function<void(banks::CategoryId)> openQuestion;
    // Closes the question windows in the order Form4 .. Form13, leaving
    // alone those that do not exist; closing never creates one.
    std::function<void()> closeQuestionWindows;
    // A tick of a jewel's placement timer, and a click on a jewel.
    std::function<void(BoardWindow&, const JewelDesign&)> placeJewel;
    std::function<void(BoardWindow&, const JewelDesign&)> collectJewel;
    // Done in a one-player round.
    std::function<void(BoardWindow&)> withdrawTwoPlayerJewels;
};

} // namespace game
