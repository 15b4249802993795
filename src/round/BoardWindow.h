#pragma once

#include "banks/CategoryId.h"
#include "forms/Window.h"
#include "round/BoardJewels.h"
#include "round/BoardMessages.h"

#include <optional>
#include <string>

namespace game {

struct RoundWindows;

// One player's panel on the board, as its captions show it.
struct PlayerState {
    std::string name;
    double balance;
    double jewels;
};

// The board window Form3, where a round is played. It holds the round in its
// controls: names, balances and jewel counts as captions, flags as the
// visibility of hidden check boxes, the turn as the turn marker's place. It
// has no load handler: its start state is its design. The question windows
// and the jewel rules change it through the operations below, each written
// once.
class BoardWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    explicit BoardWindow(RoundWindows& windows);

    // What the panels, the flags and the clock show.
    PlayerState player(int number) const;
    bool twoPlayers() const { return Frame2.visible(); }
    // Who is on turn: the player the turn marker names. In a one-player
    // round the marker never leaves player 1.
    int turn() const { return Label8.left() == kPlayer2Turn ? 2 : 1; }
    // An opened book uncovered a jewel whose question is not settled yet.
    bool jewelPending() const { return Check99.visible(); }
    // Who found the pending jewel: the player on turn.
    int jewelFinder() const { return turn(); }
    bool jewelAnsweredRight() const { return Check100.visible(); }
    bool chooserOpen() const { return Frame5.visible(); }
    double remainingSeconds() const;
    const std::string& message() const { return Label7.caption(); }

    // The turn marker's places (its left edge): over player 1's panel, where
    // the design puts it, and over player 2's.
    static constexpr int kPlayer1Turn = 6360;
    static constexpr int kPlayer2Turn = 100;

    // The category chooser's entry of a category: its label and its picture.
    const forms::Control& chooserLabel(banks::CategoryId id) const;
    const forms::Control& chooserPicture(banks::CategoryId id) const;
    // The cell of a number, 1 to 91, and the flag that marks a jewel under it.
    const forms::Control& cell(int number) const;
    const forms::Control& cellFlag(int number) const;
    // The cell a placed jewel lies beneath, or 0.
    int jewelCell(const JewelDesign& jewel) const;

    // What the setup's choices write.
    void showSecondPlayer(bool shown);
    void startClock(const char* seconds);
    void stopClock();
    void writeNames(const std::string& player1, const std::string& player2);

    // What the question windows and the jewel rules write.
    void addToBalance(int player, double points);
    void addJewel(int player);
    // Hands the turn to the other player of two.
    void passTurn();
    void setMessage(BoardMessage message);
    void clearMessage();
    void markJewelAnswer(bool right);
    void settleJewel();
    // No more questions of a used-up category: its chooser entry takes no click.
    void closeCategory(banks::CategoryId id);

    // What the jewel placement writes.
    void hideJewel(const JewelDesign& jewel, int cell);
    // A jewel leaves its cell, unseen, for its waiting place.
    void withdrawJewel(const JewelDesign& jewel);
    void takeJewel(const JewelDesign& jewel);
    void switchOffJewelTimer(const JewelDesign& jewel);

    // The end-of-round check: decides whether the round has a winner and, if
    // so, hands the certificate to the results window and closes the
    // question windows and the board. Returns whether it ended the round;
    // the caller then stops at once.
    bool endOfRoundCheck(bool pendingJewelTest, std::optional<BoardMessage> winMessage);

protected:
    void activate() override;  // Form_Activate

private:
    void cellClick(int number);
    void categoryClick(banks::CategoryId id);
    void Image2_Click();
    void Image3_Click();
    void Timer3_Timer();
    void timeOut();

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

    forms::Control& balanceOf(int player) { return player == 1 ? Label16 : Label5; }
    forms::Control& jewelsOf(int player) { return player == 1 ? Label9 : Label6; }

    RoundWindows& windows_;
};

} // namespace game
