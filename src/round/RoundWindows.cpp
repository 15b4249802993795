/*
 * Gives each of a round's window slots a factory that hands this same object to its window, which
 * is how the windows reach one another.
 */
#include "round/RoundWindows.h"

#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"

namespace game {

RoundWindows::RoundWindows(forms::Program& program)
    : program(program),
      Form1(program, [this] { return std::make_unique<ResultsWindow>(*this); }),
      Form2(program, [this] { return std::make_unique<SetupWindow>(*this); }),
      Form3(program, [this] { return std::make_unique<BoardWindow>(*this); }),
      Form15(program, [this] { return std::make_unique<ExitConfirmWindow>(*this); })
{
}

// Defined here, where the four window classes are complete types.
RoundWindows::~RoundWindows() = default;

} // namespace game
