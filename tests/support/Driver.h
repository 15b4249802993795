#pragma once

#include "banks/CategoryId.h"
#include "forms/Program.h"
#include "forms/Window.h"
#include "game/Game.h"

#include <cstdint>
#include <string>

namespace game {
class QuestionWindow;
}

namespace testing_support {

// Plays the game as a player would, on the virtual clock: clicks go through
// the hit test at a point where the control shows, so a covered or hidden
// control cannot be clicked.
class Driver {
public:
    explicit Driver(std::int64_t startTime = 0);

    forms::Program program;
    game::Game game;

    // The open window of a name, or null.
    forms::Window* window(const std::string& name) const;
    bool isOpen(const std::string& name) const { return window(name) != nullptr; }
    forms::Control& control(const std::string& window, const std::string& name) const;
    const std::string& caption(const std::string& window, const std::string& name) const;
    bool visible(const std::string& window, const std::string& name) const;

    // Clicks the control where it shows; returns whether the control was the
    // topmost one at the point the click landed on (it may still be disabled).
    bool click(const std::string& window, const std::string& name);
    void type(const std::string& window, const std::string& textBox, const std::string& text);
    void advance(std::int64_t ms) { program.advance(ms); }

    // Waits out the splash, makes the choices and clicks done.
    void startRound(int players, const char* timeOption = "Option5", const std::string& name1 = "Ahmad",
                    const std::string& name2 = "Sara");

    // Opens the first closed book that hides a jewel, or one that does not.
    void openBook(bool jewelBook = false);
    // Clicks the jewel that an opened book has uncovered; false when no
    // such jewel shows or the click did not reach it.
    bool takeJewel();
    // Picks a category on the open chooser and waits, a millisecond at a
    // time, until the draw has placed a question; null when the chooser
    // did not take the click.
    game::QuestionWindow* chooseCategory(banks::CategoryId id);

    game::BoardWindow& board();
    game::ResultsWindow& results();
};

} // namespace testing_support
