#pragma once

#include "banks/Question.h"
#include "forms/Window.h"
#include "question/QuestionWindowTable.h"

#include <cstdint>

namespace game {

class BoardWindow;
struct RoundWindows;

// One question window, Form4 to Form13: the one behaviour of the ten
// category windows, each instance bound to its row of the instance table
// and to its category's bank. It draws a question not yet asked in the
// round, counts down from 30, reveals the right answer at tick 31 of its
// evaluation clock, scores it into the board and the statistics, resets at
// tick 34 and closes the question at tick 35.
class QuestionWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    QuestionWindow(RoundWindows& windows, const QuestionWindowDesign& design);

    // Shows the window with its draw running, as a category chosen on the board does.
    void startDraw();

    banks::CategoryId category() const { return design_.category; }
    const QuestionWindowDesign& design() const { return design_; }

    // The window's own working values: the right answer of the question on
    // show, the count of the evaluation clock's last tick, which the scoring
    // goes by (a click writes Label8 before the next tick reads it), and the
    // number of the last try of the draw.
    std::int16_t rightAnswer() const { return rightAnswer_; }
    std::int16_t tickCount() const { return tickCount_; }
    std::int16_t drawnSlot() const { return drawnSlot_; }

    // questionsClosed: this category's questions closed in the round.
    double questionsClosed() const;
    // The asked flag of a bank slot (1 .. bank size).
    bool asked(int slot) const;
    // The answer line of a number, 2 to 4, and its option button.
    forms::Control& answerLine(int number);
    forms::Control& answerOption(int number);

    forms::Control& Frame1;    // the question panel
    forms::Control& Label1;    // the question
    forms::Control& Label5;    // "the right answer is"
    forms::Control& Label6;    // questionsClosed
    forms::Control& Label7;    // the countdown
    forms::Control& Label8;    // the tick counter
    forms::Control& Picture1;  // the right picture: Picture1(0), or Picture1 in Form8
    forms::Control& Picture2;  // the wrong picture
    forms::Timer& Timer1;      // the countdown
    forms::Timer& Timer2;      // the evaluation clock
    forms::Timer& Timer3;      // the question draw

private:
    BoardWindow* board() const;
    void answerClick(int number);
    void optionClick(int number);
    void guardSteps(int number);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void place(const banks::Question& question);
    void reveal();
    void score();
    void reset();
    void applyCategoryLimit();
    void closeQuestion();

    RoundWindows& windows_;
    const QuestionWindowDesign& design_;
    const banks::QuestionBank& bank_;
    std::int16_t rightAnswer_ = 0;
    std::int16_t tickCount_ = 0;
    std::int16_t drawnSlot_ = 0;
};

} // namespace game
