#pragma once

#include "banks/CategoryId.h"
#include "forms/Window.h"

#include <array>
#include <cstdint>

namespace game {

class Game;

// The board window Form3, where a round is played. It holds the whole
// RoundState in its controls: names, balances and jewel counts as captions,
// flags as the visibility of hidden check boxes, the turn as the turn
// marker's place. It has no load handler: its start state is its design.
class BoardWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    BoardWindow(Game& game, int serial);

    // Which board of the program's life this is: 1 for the first round's.
    int serial() const { return serial_; }

    // PlayerState and RoundState, read from the controls.
    double balance(int player) const;
    double jewelCount(int player) const;
    const std::string& playerName(int player) const;
    bool twoPlayers() const { return Frame2.visible(); }
    int turn() const { return Label8.left() == kPlayer2Turn ? 2 : 1; }
    bool jewelPending() const { return Check99.visible(); }
    bool chooserOpen() const { return Frame5.visible(); }
    double remainingSeconds() const;
    const std::string& message() const { return Label7.caption(); }

    static constexpr int kPlayer1Turn = 6360;
    static constexpr int kPlayer2Turn = 100;

    // What the setup's choices write.
    void showSecondPlayer(bool shown);
    void startClock(const char* seconds);
    void stopClock();
    void switchOffTwoPlayerJewelTimers();
    // A one-player round hides none of the two-player jewels: those that
    // their timers placed before done leave their cells again, unseen,
    // since the board is still hidden then.
    void withdrawTwoPlayerJewels();

    // The end-of-round check: decides whether the round has a winner and, if
    // so, hands the certificate to the results window and closes the
    // question windows and the board. Returns whether it ended the round;
    // the caller then stops at once.
    bool endOfRoundCheck(bool pendingJewelTest, const char* winMessage);

    // The category chooser's entry of a category: its label and its picture.
    forms::Control& chooserLabel(banks::CategoryId id) const;
    forms::Control& chooserPicture(banks::CategoryId id) const;
    // The cell of a number, 1 to 91.
    forms::Control& cell(int number) const;
    forms::Control& cellFlag(int number) const;

    forms::Control& Frame4;    // the board panel
    forms::Control& Frame5;    // the category chooser
    forms::Control& Picture113;  // the chooser's jewel banner
    forms::Control& Label7;    // the message line
    forms::Control& Image2;    // the exit icon
    forms::Control& Image3;    // the help icon
    forms::Control& Label8;    // the turn marker
    forms::Control& Label2;    // the unlimited notice
    forms::Control& Label36;   // remainingSeconds
    forms::Control& Label35;   // the clock's working label
    forms::Control& Label37;   // minutes
    forms::Control& Label38;   // seconds
    forms::Control& Label15;   // player 1's name
    forms::Control& Label16;   // player 1's balance
    forms::Control& Label9;    // player 1's jewel count
    forms::Control& Frame2;    // player 2's panel: twoPlayers
    forms::Control& Label3;    // player 2's name
    forms::Control& Label5;    // player 2's balance
    forms::Control& Label6;    // player 2's jewel count
    forms::Control& Check99;   // jewelPending
    forms::Control& Check100;  // jewelAnsweredRight
    forms::Timer& Timer3;      // the round clock
    // The jewel-placement timers: Timer1, Timer2, Timer4 to Timer6 for the
    // two-player jewels, Timer7 to Timer11 for those of every game.
    std::array<forms::Timer*, 5> twoPlayerJewelTimers;
    std::array<forms::Timer*, 5> everyGameJewelTimers;
    // The number drawn by the last tick of any jewel timer.
    std::int16_t jewelDraw = 0;

protected:
    void activate() override;  // Form_Activate

private:
    void cellClick(int number);
    void categoryClick(banks::CategoryId id);
    void Image2_Click();
    void Image3_Click();
    void Timer3_Timer();
    void timeOut();

    Game& game_;
    int serial_;
};

} // namespace game
