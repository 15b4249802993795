#pragma once

#include "banks/CategoryId.h"
#include "forms/Program.h"
#include "forms/WindowSlot.h"
#include "round/RoundWindows.h"

#include <array>
#include <memory>

namespace game {

class QuestionWindow;

// The game as a whole: the windows of a round and the ten question windows,
// each created on its first reference, and the families of handlers that
// cross from one folder to another: the board's category clicks open the
// question windows, its jewel timers and jewel clicks run the jewel rules.
// The game starts on the setup window and opens nothing else.
class Game {
public:
    explicit Game(forms::Program& program);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    forms::Program& program() const { return windows_.program; }

    // Creates the setup window, with its splash, and shows it.
    void start();

    RoundWindows& windows() { return windows_; }
    // The question window of a category, Form4 to Form13.
    forms::WindowSlot<QuestionWindow>& questionWindow(banks::CategoryId id);

private:
    void closeQuestionWindows();

    RoundWindows windows_;
    std::array<std::unique_ptr<forms::WindowSlot<QuestionWindow>>, banks::kCategoryCount> questionWindows_;
};

} // namespace game
