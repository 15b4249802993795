#include "round/Game.h"

#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"

namespace game {

Game::Game(forms::Program& program)
    : Form1(program, [this] { return std::make_unique<ResultsWindow>(*this); }),
      Form2(program, [this] { return std::make_unique<SetupWindow>(*this); }),
      Form3(program, [this] { return std::make_unique<BoardWindow>(*this, ++boardsCreated_); }),
      Form15(program, [this] { return std::make_unique<ExitConfirmWindow>(*this); }),
      program_(program)
{
}

Game::~Game() = default;

void Game::start()
{
    program_.run([this] { Form2().show(); });
}

void Game::closeQuestionWindows()
{
    // FIXME: the question windows Form4 to Form13 come with the questions.
}

} // namespace game
