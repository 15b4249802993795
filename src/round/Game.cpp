/*
 * Holds a slot for each window with the function that creates it, starts the program on the setup
 * window and closes the question windows in form order.
 */
#include "round/Game.h"

#include "question/QuestionWindow.h"
#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"

namespace game {

Game::Game(forms::Program& program)
    : Form1(program, [this] { return std::make_unique<ResultsWindow>(*this); }),
      Form2(program, [this] { return std::make_unique<SetupWindow>(*this); }),
      Form3(program, [this] { return std::make_unique<BoardWindow>(*this); }),
      Form15(program, [this] { return std::make_unique<ExitConfirmWindow>(*this); }),
      program_(program)
{
    // Slots are placed by category index, as questionWindow() reads them; a category without a row
    // would leave a null pointer there.
    for (const QuestionWindowDesign& d : kQuestionWindows)
        questionWindows_[static_cast<std::size_t>(banks::index(d.category))] =
            std::make_unique<forms::WindowSlot<QuestionWindow>>(
                program, [this, &d] { return std::make_unique<QuestionWindow>(*this, d); });
}

forms::WindowSlot<QuestionWindow>& Game::questionWindow(banks::CategoryId id)
{
    return *questionWindows_[static_cast<std::size_t>(banks::index(id))];
}

Game::~Game() = default;

void Game::start()
{
    program_.run([this] { Form2().show(); });
}

void Game::closeQuestionWindows()
{
    // Goes by form number, so that the closing order does not depend on the order of the table's
    // rows.
    for (int number = 4; number <= 13; ++number)
        for (const QuestionWindowDesign& d : kQuestionWindows)
            if (d.number == number)
                if (QuestionWindow* w = questionWindow(d.category).ifOpen())
                    w->close();
}

} // namespace game
