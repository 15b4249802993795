/*
 * Wires the round's windows to the handlers that reach across them. The constructor makes one slot
 * for each row of kQuestionWindows, which creates its window on first use, and fills the callbacks
 * in windows_. Several callbacks capture this, so the Game has to outlive the windows that call
 * them.
 */
#include "game/Game.h"

#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/SetupWindow.h"

namespace game {

Game::Game(forms::Program& program) : windows_(program)
{
    for (const QuestionWindowDesign& d : kQuestionWindows)
        questionWindows_[static_cast<std::size_t>(banks::index(d.category))] =
            std::make_unique<forms::WindowSlot<QuestionWindow>>(
                program, [this, &d] { return std::make_unique<QuestionWindow>(windows_, d); });
    windows_.openQuestion = [this](banks::CategoryId id) { questionWindow(id)().startDraw(); };
    windows_.closeQuestionWindows = [this] { closeQuestionWindows(); };
    windows_.placeJewel = placementTick;
    windows_.collectJewel = collect;
    windows_.withdrawTwoPlayerJewels = withdrawTwoPlayerJewels;
}

Game::~Game() = default;

forms::WindowSlot<QuestionWindow>& Game::questionWindow(banks::CategoryId id)
{
    return *questionWindows_[static_cast<std::size_t>(banks::index(id))];
}

void Game::start()
{
    program().run([this] { windows_.Form2().show(); });
}

void Game::closeQuestionWindows()
{
    // The outer loop closes in window-number order, whatever the order of the table's rows; ifOpen
    // passes over windows never created.
    for (int number = 4; number <= 13; ++number)
        for (const QuestionWindowDesign& d : kQuestionWindows)
            if (d.number == number)
                if (QuestionWindow* w = questionWindow(d.category).ifOpen())
                    w->close();
}

} // namespace game
