/*
 * Runs one question from draw to close on three timers. startDraw starts Timer3, which tries the
 * bank until it names an unasked question; place then fills the panel and starts the countdown
 * (Timer1) and the evaluation clock (Timer2). Timer2 drives the rest by tick number: reveal and
 * scoring at 31, scoring of a missing answer at 32, reset at 34, close at 35. A click on an answer
 * moves that clock to 29 and so brings the reveal forward. Much of the state lives in the controls
 * themselves: Label6, Label7 and Label8 hold numbers as captions, and score reads the outcome from
 * which pictures and labels are visible.
 */
#include "question/QuestionWindow.h"

#include "banks/Banks.h"
#include "banks/Draw.h"
#include "forms/Design.h"
#include "forms/NumberText.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "round/RoundWindows.h"

#include <string>

namespace game {

using namespace forms::design;
using forms::formatSigned;
using forms::readNumber;

namespace {

constexpr const char* kPanel = "Frame1";
// Colours are written blue, green, red from the high byte down, so this is full blue and green
// without red.
constexpr forms::Colour kCyan = 0x00FFFF00;

// The speed bands of a right answer without a jewel: from how many seconds
// left on the countdown a band starts, what it earns and what the board says.
// Of two players, player 2 is told of the middle band in a wording of its own.
struct SpeedBand {
    // Inclusive: a countdown stopped at exactly this value still belongs to the band.
    double fromSecondsLeft;
    double points;
    BoardMessage message;
    BoardMessage messageToPlayer2OfTwo;
};

// The highest bound must come first, because bandOf takes the first row that the seconds left
// reach.
constexpr SpeedBand kSpeedBands[] = {
    {20, 200, BoardMessage::InTenSeconds, BoardMessage::InTenSeconds},
    {10, 100, BoardMessage::InTwentySeconds, BoardMessage::InTwentySecondsByPlayer2OfTwo},
    {1, 50, BoardMessage::InThirtySeconds, BoardMessage::InThirtySeconds},
};

// The band of a right answer, or none once the countdown reached 0.
const SpeedBand* bandOf(double secondsLeft)
{
    // With 20 left the first row matches and earns 200; with 19 the second earns 100; with 9 the
    // third earns 50; with 0 no row matches.
    for (const SpeedBand& band : kSpeedBands)
        if (secondsLeft >= band.fromSecondsLeft)
            return &band;
    return nullptr;
}

// Called while the window is still under construction, so it works on the Window base alone and
// takes the design and bank as arguments instead of using members. The result is true in every
// case and merely lets the call initialise designed_.
bool build(forms::Window& w, const QuestionWindowDesign& d, const banks::QuestionBank& bank)
{
    // Back to front. Picture boxes and option buttons stand above the labels.
    w.add({.kind = ControlKind::Picture, .name = "picture10(1)", .rect = {0, 0, 7170, 4355},
           .backColour = d.backgroundBack, .asset = d.background, .stretch = true});
    // Hidden until place has filled in a question, so that a draw that needs several ticks shows
    // the background and no empty panel.
    w.add({.kind = ControlKind::Frame, .name = kPanel, .rect = {0, d.panelTop, 7170, 4410}, .visible = false,
           .backColour = kCyan});
    w.add({.kind = ControlKind::Label, .name = "Label9", .parent = kPanel, .rect = d.titleRect, .caption = d.title,
           .font = fonts::arial(21.75, true, false, true), .foreColour = 0x0000FFFF, .backColour = 0x00808000,
           .border = true, .autoSize = d.titleSizedToText});
    w.add({.kind = d.iconKind, .name = d.icon, .parent = kPanel, .rect = d.iconRect, .backColour = d.iconBack,
           .asset = d.iconAsset, .stretch = true});
    w.add({.kind = ControlKind::Label, .name = "Label7", .parent = kPanel, .rect = {d.countdownLeft, 240, 1005, 585},
           .visible = d.countdownFromCreation, .cursor = Cursor::Question, .caption = "30",
           .font = fonts::arial(26.25, true, true), .foreColour = 0x000000FF, .alignment = Alignment::Centre,
           .border = true, .transparent = true});
    w.add({.kind = ControlKind::Label, .name = "Label11", .parent = kPanel, .rect = {2160, 960, 4815, 1815},
           .backColour = 0x00FFFF80, .border = true});
    w.add({.kind = ControlKind::Label, .name = "Label1", .parent = kPanel, .rect = {2280, 1080, 4605, 1575},
           .cursor = Cursor::Question, .font = fonts::arial(15.75, false, true), .alignment = Alignment::Centre,
           .transparent = true, .wordWrap = true});
    w.add({.kind = ControlKind::Picture, .name = d.rightPicture, .parent = kPanel, .rect = d.rightRect,
           .visible = false, .backColour = d.rightBack, .asset = "answer_right", .stretch = true});
    w.add({.kind = ControlKind::Picture, .name = "Picture2", .parent = kPanel, .rect = d.wrongRect, .visible = false,
           .backColour = d.wrongBack, .asset = "answer_wrong", .stretch = true});
    w.add({.kind = ControlKind::Label, .name = "Label5", .parent = kPanel, .rect = {d.captionLeft, 2760, d.captionWidth, 480},
           .visible = false, .caption = "الإجابة الصحيحية هي", .font = fonts::arial(20.25, true),
           .alignment = Alignment::Centre, .transparent = true, .autoSize = true});
    // The second line starts 120 further left but is 120 wider, so all three end at 6615 (-120 +
    // 6735), just left of the buttons at 6720.
    const forms::Rect lines[] = {{0, 3280, 6615, 375}, {-120, 3600, 6735, 375}, {0, 3960, 6615, 375}};
    // Index 0 to 2 here stands for answer number 2 to 4. answerLine and answerOption look the
    // controls up by these same names, so a change here must be made there too.
    const char* lineNames[] = {"Label2", d.secondAnswer, "Label4"};
    const forms::Rect options[] = {{6720, 3350, 255, 195}, {6720, 3650, 255, 255}, {6720, 3970, 255, 255}};
    const char* optionNames[] = {"Option2", "Option3", "Option4"};
    for (int i = 0; i < 3; ++i) {
        w.add({.kind = ControlKind::Label, .name = lineNames[i], .parent = kPanel, .rect = lines[i],
               .cursor = Cursor::Answer, .font = fonts::arial(12, true), .alignment = Alignment::Right,
               .transparent = true});
        w.add({.kind = ControlKind::OptionButton, .name = optionNames[i], .parent = kPanel, .rect = options[i],
               .cursor = Cursor::Answer, .labelledBy = lineNames[i], .backColour = kCyan});
    }
    // Below the visible area: the category counter, the tick counter and
    // one asked flag for every slot of the bank.
    w.add({.kind = ControlKind::Label, .name = "Label6", .rect = {3000, 11920, 615, 255}, .caption = d.counterCaption});
    // The caption is the evaluation clock's count: Timer2_Timer adds one to it, guardSteps
    // overwrites it and closeQuestion puts it back to 0.
    w.add({.kind = ControlKind::Label, .name = "Label8", .rect = {4200, 4560, 615, 255}, .visible = false,
           .caption = "Label8"});
    // The name carries the slot number, counted from 1: a draw of slot 17 shows Command17, and
    // asked(17) then finds it visible. Nothing in this class hides a flag again, so the question
    // stays asked.
    for (int slot = 1; slot <= bank.bankSize(); ++slot) {
        const std::string name = "Command" + std::to_string(slot);
        w.add({.kind = ControlKind::Flag, .name = name.c_str(), .rect = {60 * (slot - 1), 5040 + 60 * ((slot - 1) / 100), 50, 50},
               .visible = false});
    }
    return true;
}

} // namespace

// Members are initialised in the order of their declaration, and windows_, design_ and bank_ come
// last. The initialisers before them therefore use the parameters. The window keeps a reference to
// the design row, which must outlive it.
QuestionWindow::QuestionWindow(RoundWindows& windows, const QuestionWindowDesign& d)
    : Window(windows.program, {.name = d.window, .clientWidth = 7200, .clientHeight = 4365, .left = 2460,
                              .top = d.windowTop, .backColour = d.windowColour, .accessibleName = d.accessibleName,
                              .toolWindow = true, .shownOver = "Form3", .inTaskBar = false}),
      designed_(build(*this, d, banks::bankOf(d.category))),
      Frame1(control(kPanel)),
      Label1(control("Label1")),
      Label5(control("Label5")),
      Label6(control("Label6")),
      Label7(control("Label7")),
      Label8(control("Label8")),
      Picture1(control(d.rightPicture)),
      Picture2(control("Picture2")),
      Timer1(addTimer("Timer1", 1000, d.countdownFromCreation)),
      Timer2(addTimer("Timer2", 1000, false)),
      Timer3(addTimer("Timer3", 1, false)),
      windows_(windows),
      design_(d),
      bank_(banks::bankOf(d.category))
{
    // The number is captured by value, so each handler keeps its own. answerLine reads design_,
    // which is bound by the time this body runs.
    for (int number = 2; number <= 4; ++number) {
        answerLine(number).onClick = [this, number] { answerClick(number); };
        answerOption(number).onClick = [this, number] { optionClick(number); };
    }
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer2.onTick = [this] { Timer2_Timer(); };
    Timer3.onTick = [this] { Timer3_Timer(); };
}

void QuestionWindow::startDraw()
{
    Timer3.setEnabled(true);
    show();
}

double QuestionWindow::questionsClosed() const { return readNumber(Label6.caption()); }

bool QuestionWindow::asked(int slot) const { return control("Command" + std::to_string(slot)).visible(); }

forms::Control& QuestionWindow::answerLine(int number)
{
    return control(number == 2 ? "Label2" : number == 3 ? design_.secondAnswer : "Label4");
}

forms::Control& QuestionWindow::answerOption(int number) { return control("Option" + std::to_string(number)); }

// Null while no board is open, so each caller tests the result before using it.
BoardWindow* QuestionWindow::board() const { return windows_.Form3.ifOpen(); }

// A click on an answer's text selects its button, which raises the button's
// click when it was not selected yet, and runs the guard steps once more.
void QuestionWindow::answerClick(int number)
{
    answerOption(number).setSelected(true);
    // Needed for a button that is selected already, which raises no click of its own. Running the
    // steps twice does no harm, as they write the same values.
    guardSteps(number);
}

void QuestionWindow::optionClick(int number) { guardSteps(number); }

// While the line's guard is shown the answers are open: the reveal waits two
// ticks from this click. The countdown stops at the first click.
void QuestionWindow::guardSteps(int number)
{
    const forms::Control& guard = answerLine(number == 3 ? 2 : 3);
    if (guard.visible())
        Label8.setCaption("29");
    Timer1.setEnabled(false);
}

void QuestionWindow::Timer1_Timer()
{
    if (design_.plainCountdown) {
        Label7.setCaption(forms::formatPlain(readNumber(Label7.caption()) - 1));
        // The stopped value stays in the label, where score reads it as the seconds left.
        if (readNumber(Label7.caption()) == 0)
            Timer1.setEnabled(false);
        return;
    }
    const auto secondsLeft = static_cast<std::int16_t>(readNumber(Label7.caption()) - 1);
    Label7.setCaption(formatSigned(secondsLeft));
    if (secondsLeft == 0)
        Timer1.setEnabled(false);
}

// The question draw: one try per tick at a question not yet asked.
void QuestionWindow::Timer3_Timer()
{
    const banks::Draw draw =
        banks::drawQuestion(bank_, program().reseededUniform(), [this](int slot) { return asked(slot); });
    // Recorded for a failed try as well; Timer3 then keeps running and tries again at its next
    // tick.
    drawnSlot_ = static_cast<std::int16_t>(draw.slot);
    if (!draw.question)
        return;
    control("Command" + std::to_string(draw.slot)).setVisible(true);
    place(*draw.question);
}

void QuestionWindow::place(const banks::Question& q)
{
    Label1.setCaption(std::string(q.text));
    for (int number = 2; number <= 4; ++number)
        answerLine(number).setCaption(std::string(q.answers[static_cast<std::size_t>(number - 2)]));
    // Counted like the lines, 2 to 4, not as an index into the answers. Any other value would make
    // reveal hide all three lines.
    rightAnswer_ = q.rightAnswer;
    // Both clocks run at one tick a second. Without a click, a countdown started here from 30
    // reaches 0 at tick 30, one tick before the reveal.
    Timer2.setEnabled(true);
    Timer1.setEnabled(true);
    Frame1.setVisible(true);
    Label7.setVisible(true);
    // Without this the next tick would draw another question over the one on show.
    Timer3.setEnabled(false);
}

void QuestionWindow::Timer2_Timer()
{
    applyCategoryLimit();
    tickCount_ = static_cast<std::int16_t>(readNumber(Label8.caption()) + 1);
    Label8.setCaption(formatSigned(tickCount_));
    // Must come before score, which reads the pictures and the caption that reveal shows.
    if (tickCount_ == 31)
        reveal();
    if (design_.clearsMessageAtTickOne && tickCount_ == 1)
        if (BoardWindow* b = board())
            b->clearMessage();
    score();
    if (tickCount_ == 34)
        reset();
    if (tickCount_ == 35)
        closeQuestion();
}

// Only the right line stays; the outcome shows beside it.
void QuestionWindow::reveal()
{
    int chosen = 0;
    for (int number = 2; number <= 4; ++number)
        if (answerOption(number).selected())
            chosen = number;
    for (int number = 2; number <= 4; ++number)
        if (number != rightAnswer_) {
            answerLine(number).setVisible(false);
            answerOption(number).setVisible(false);
        }
    // Three outcomes, told apart later by visibility: Label5 alone means no answer, Picture1 a
    // right one, Picture2 with Label5 a wrong one.
    if (chosen == 0) {
        Label5.setVisible(true);
    } else if (chosen == rightAnswer_) {
        Picture1.setVisible(true);
    } else {
        Picture2.setVisible(true);
        Label5.setVisible(true);
    }
}

void QuestionWindow::score()
{
    if (tickCount_ != 31 && tickCount_ != 32)
        return;
    BoardWindow* b = board();
    if (!b)
        return;
    // The player on turn answers; a jewel's question is its finder's.
    const int player = b->turn();
    // Outcome and jewel state are read once, before points or marks change, so that all branches
    // below judge the same situation.
    const bool pending = b->jewelPending();
    const bool right = Picture1.visible();
    const bool wrong = Picture2.visible();
    const bool caption = Label5.visible();
    const double speed = readNumber(Label7.caption());

    auto count = [&](StatsField field) { windows_.Form1().increment(player, design_.category, field); };
    auto say = [&](BoardMessage message) {
        if (BoardWindow* still = board())
            still->setMessage(message);
    };

    if (tickCount_ == 31 && wrong) {
        if (!pending) {
            b->addToBalance(player, -100);
            count(StatsField::Wrong);
            say(BoardMessage::Wrong);
        } else {
            // A jewel's question moves no points here. The answer is marked on the board, and
            // collect settles the 1000 points when the jewel is clicked.
            b->markJewelAnswer(false);
            count(StatsField::Wrong);
            say(player == 1 ? BoardMessage::JewelLostByPlayer1 : BoardMessage::JewelLostByPlayer2);
        }
    }
    // A wrong answer shows the caption too and was scored at tick 31, hence the test for !wrong. A
    // missing answer costs the same 100 points but is counted under Questions, not Wrong.
    if (tickCount_ == 32 && caption && !wrong) {
        if (!pending && !right) {
            b->addToBalance(player, -100);
            count(StatsField::Questions);
            say(BoardMessage::NoAnswer);
        } else if (pending) {
            b->markJewelAnswer(false);
            count(StatsField::Questions);
            say(BoardMessage::JewelUnanswered);
        }
    }
    if (tickCount_ == 31 && right) {
        if (pending) {
            b->markJewelAnswer(true);
            count(StatsField::Correct);
            say(BoardMessage::JewelWon);
            return;
        }
        // The countdown stopped at the click, so an answer chosen with 14 seconds left falls in
        // the band from 10 and earns 100.
        const SpeedBand* band = bandOf(speed);
        if (!band)
            return;  // a right answer after the countdown reached 0 earns nothing
        b->addToBalance(player, band->points);
        count(StatsField::Correct);
        say(b->twoPlayers() && player == 2 ? band->messageToPlayer2OfTwo : band->message);
    }
}

// Prepares the controls for the next question. The panel goes first, so the lines return unseen,
// and a selection left standing would count as the next question's choice. Label8 is left alone,
// since the clock still has to reach 35.
void QuestionWindow::reset()
{
    Frame1.setVisible(false);
    Label5.setVisible(false);
    Picture1.setVisible(false);
    Picture2.setVisible(false);
    Label7.setCaption("30");
    for (int number = 2; number <= 4; ++number) {
        answerLine(number).setVisible(true);
        answerOption(number).setVisible(true);
        answerOption(number).setSelected(false);
    }
}

void QuestionWindow::applyCategoryLimit()
{
    // The count grows in closeQuestion, which also stops the clock, so a limit reached there is
    // noticed from the first tick of the category's next question. closeCategory is then called at
    // each tick of that question.
    if (questionsClosed() != banks::categoryLimit(design_.category))
        return;
    if (BoardWindow* b = board())
        b->closeCategory(design_.category);
}

void QuestionWindow::closeQuestion()
{
    BoardWindow* b = board();
    if (!b)
        return;
    const bool two = b->twoPlayers();
    const bool pending = b->jewelPending();
    // With a jewel pending the turn stays with its finder; collect passes it once the jewel is
    // taken.
    if (two && !pending)
        b->passTurn();
    b->setEnabled(true);
    Label8.setCaption("0");
    // Between two players the message of an ordinary question stays on the line after the turn has
    // passed.
    if (!two || pending)
        b->clearMessage();
    b->show();
    if (closed() || !windows_.Form3.isOpen())
        return;  // the board's activation ended the round
    hide();
    // Counted after the check above, so a question whose closing ended the round is not added.
    Label6.setCaption(formatSigned(questionsClosed() + 1));
    Timer2.setEnabled(false);
}

} // namespace game
