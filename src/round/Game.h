#pragma once

#include "forms/Program.h"
#include "banks/CategoryId.h"
#include "forms/WindowSlot.h"

#include <array>
#include <memory>

namespace game {

class ResultsWindow;
class SetupWindow;
class BoardWindow;
class ExitConfirmWindow;
class QuestionWindow;

// The game's windows, each created on its first reference. The game starts
// on the setup window and opens nothing else.
class Game {
public:
    explicit Game(forms::Program& program);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    forms::Program& program() const { return program_; }

    // Creates the setup window, with its splash, and shows it.
    void start();

    // Closes the question windows in the order Form4 .. Form13, leaving
    // alone those that do not exist; closing never creates one.
    void closeQuestionWindows();

    forms::WindowSlot<ResultsWindow> Form1;
    forms::WindowSlot<SetupWindow> Form2;
    forms::WindowSlot<BoardWindow> Form3;
    forms::WindowSlot<ExitConfirmWindow> Form15;

    // The question window of a category, Form4 to Form13.
    forms::WindowSlot<QuestionWindow>& questionWindow(banks::CategoryId id);

private:
    forms::Program& program_;
    std::array<std::unique_ptr<forms::WindowSlot<QuestionWindow>>, banks::kCategoryCount> questionWindows_;
};

} // namespace game
