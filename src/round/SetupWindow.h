#pragma once

#include "forms/Window.h"

namespace game {

struct RoundWindows;
class BoardWindow;

// The setup window Form2: a 15-second splash, then the choice of one or two
// players, their names and the time limit of the round. Each
// player-count and time choice is written into the board at once; the first
// creates the board, hidden. The done label starts the round.
class SetupWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    explicit SetupWindow(RoundWindows& windows);

    // The choices, as the option buttons hold them.
    bool playerCountChosen() const;
    bool onePlayer() const { return Option1.selected(); }
    bool timeLimitChosen() const;

    forms::Control& Picture13;  // the splash
    forms::Control& Frame1;
    forms::Control& Option1;    // one player
    forms::Control& Option2;    // two players
    forms::Control& Frame2;
    forms::Control& Option3;    // 15 minutes
    forms::Control& Option4;    // 30 minutes
    forms::Control& Option5;    // 45 minutes
    forms::Control& Option6;    // unlimited
    forms::Control& Label3;     // the second name's caption
    forms::Control& Text1;      // player 1's name
    forms::Control& Text2;      // player 2's name
    forms::Control& Label11;    // done
    forms::Timer& Timer2;       // hides the splash

protected:
    void load() override;

private:
    void Option1_Click();
    void Option2_Click();
    void chooseTime(const char* seconds);
    void Option6_Click();
    void Timer2_Timer();
    void Label11_Click();
    void bindCaption(const std::string& label, forms::Control& option);

    // The board this setup writes to, created by the first write. A board
    // created afresh after a time-out that ended the previous one starts
    // with the choices selected here, and the results window left over from
    // that time-out is closed first, as a new round closes it.
    BoardWindow& board();
    void applyChoices(BoardWindow& board);

    RoundWindows& windows_;
    bool wroteToBoard_ = false;
};

} // namespace game
