#pragma once

#include "forms/Window.h"

#include <cstdint>

namespace game {

struct RoundWindows;
class BoardWindow;

// The exit confirmation window Form15: back to the round, or leave the
// program. It disables the board over which it was opened and enables that
// board again when it closes, if that board is still open.
class ExitConfirmWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    explicit ExitConfirmWindow(RoundWindows& windows);

    // Serves a board as if the window had just been opened over it: centred
    // again, and the board disabled. For a confirmation that outlived its
    // round when the next round's exit icon finds it open.
    void serve(BoardWindow& board);

    forms::Control& Label1;  // back
    forms::Control& Label3;  // exit

protected:
    void load() override;
    void unload() override;

private:
    RoundWindows& windows_;
    std::uint64_t boardServed_ = 0;  // the id of the board this window was opened over
};

} // namespace game
