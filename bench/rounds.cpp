// Whole 45-minute rounds played to their time-out on the virtual clock.
#include "forms/Program.h"
#include "forms/Window.h"
#include "round/BoardWindow.h"
#include "round/Game.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"

#include <chrono>
#include <cstdio>

namespace {

void click(forms::Program& program, forms::Window& window, forms::Control& control)
{
    if (const auto p = window.visiblePoint(control))
        program.click(window, p->x, p->y);
}

} // namespace

int main()
{
    forms::Program program;
    game::Game game(program);
    game.start();
    program.advance(15'000);
    const int rounds = 2000;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        game::SetupWindow& setup = game.Form2();
        click(program, setup, setup.Option2);
        click(program, setup, setup.Option5);
        click(program, setup, setup.Label11);
        game::BoardWindow& board = game.Form3();
        click(program, board, board.cell(1 + i % 91));
        program.advance(2'701'000);
        game::ResultsWindow& results = game.Form1();
        click(program, results, results.control("Label4"));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("rounds_per_second: %.0f\n", rounds / seconds);
}
