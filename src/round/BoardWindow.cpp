/*
 * Builds the round's board and runs play on it. Controls are created back to front by name, bound
 * to references and wired to handlers; after that their captions, places and visibility are the
 * round's state, read back whenever a rule needs it. A click on a cell opens the category chooser,
 * and a choice there starts a question and disables the board. Question windows and jewel rules
 * write their results back through the public operations. Each activation and each clock tick
 * looks for a winner; a win or a time-out fills the results window first and closes the board
 * last.
 */
#include "round/BoardWindow.h"

#include "forms/Design.h"
#include "forms/NumberText.h"
#include "round/BoardCells.h"
#include "round/ChooserEntries.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/RoundWindows.h"

#include <cmath>

namespace game {

using namespace forms::design;
using forms::formatSigned;
using forms::readNumber;

namespace {

constexpr forms::Colour kGrey = 0x00808080;
// Children name their frame through these strings, while the constructor looks the same frames up
// by literal name, so a renamed frame has to change in both places.
constexpr const char* kPanel = "Frame4";
constexpr const char* kChooser = "Frame5";
constexpr const char* kSecondPlayer = "Frame2";

// Flags are hidden check boxes below the visible area; only their visibility counts.
ControlDesign flag(const char* name, int index)
{
    // The window is 8880 high, so a top of 9000 lies outside it. Flags are 50 wide and stand 60
    // apart: index 92 lands at 100 + 60 * 92 = 5620. From index 150 on the places repeat, which
    // changes nothing, as a flag's place carries no meaning.
    return {.kind = ControlKind::Flag, .name = name, .rect = {100 + 60 * (index % 150), 9000, 50, 50}, .visible = false};
}

ControlDesign nameLabel(const char* name, const char* parent, forms::Point at)
{
    // Done always writes the names; until then they are empty, so that a
    // round ended before done hands no placeholder to the results window.
    return {.kind = ControlKind::Label, .name = name, .parent = parent, .rect = {at.x, at.y, 2760, 300},
            .font = fonts::arial(12, true, false, true), .backColour = kLightYellow, .alignment = Alignment::Centre,
            .border = true};
}

ControlDesign balanceCaption(const char* name, const char* parent, forms::Point at)
{
    return {.kind = ControlKind::Label, .name = name, .parent = parent, .rect = {at.x, at.y, 2760, 300},
            .caption = "الـرصـيــد :َ", .font = fonts::arial(12, true), .backColour = kLightYellow,
            .alignment = Alignment::Right, .border = true};
}

ControlDesign balance(const char* name, const char* parent, forms::Rect rect, bool sizedToText = false)
{
    return {.kind = ControlKind::Label, .name = name, .parent = parent, .rect = rect, .caption = "000",
            .font = fonts::arial(12.75, true), .alignment = Alignment::Right, .transparent = true,
            .autoSize = sizedToText};
}

ControlDesign jewelCount(const char* name, const char* parent, forms::Point at)
{
    return {.kind = ControlKind::Label, .name = name, .parent = parent, .rect = {at.x, at.y, 1215, 615},
            .caption = "0", .font = fonts::timesNewRoman(24, true), .foreColour = 0x00C00000,
            .backColour = 0x00FFFFC0, .alignment = Alignment::Centre, .border = true};
}

ControlDesign clockDigits(const char* name, forms::Rect rect, const char* caption = "", bool sizedToText = false)
{
    return {.kind = ControlKind::Label, .name = name, .parent = kPanel, .rect = rect, .caption = caption,
            .font = fonts::arial(12.75, true), .alignment = Alignment::Centre, .transparent = true,
            .autoSize = sizedToText};
}

void buildPanel(forms::Window& w)
{
    w.add({.kind = ControlKind::Frame, .name = kPanel, .rect = {1192, 360, 9615, 7400}, .backColour = kLightCyan,
           .border = true});
    w.add({.kind = ControlKind::Label, .name = "Label7", .parent = kPanel, .rect = {1440, 480, 7305, 660},
           .font = fonts::arial(15, true), .foreColour = 0x00008000, .alignment = Alignment::Centre,
           .transparent = true, .wordWrap = true});
    w.add({.kind = ControlKind::Image, .name = "Image2", .parent = kPanel, .rect = {120, 600, 465, 420},
           .cursor = Cursor::HandLeft, .accessibleName = "خروج", .border = true, .asset = "exit_hand",
           .stretch = true});
    w.add({.kind = ControlKind::Image, .name = "Image3", .parent = kPanel, .rect = {720, 600, 465, 420},
           .cursor = Cursor::PointingHand, .accessibleName = "مساعدة", .border = true, .asset = "help_icon",
           .stretch = true});
    // The marker's left edge is data, since turn() compares it with kPlayer2Turn. Starting at
    // kPlayer1Turn gives player 1 the first turn; the marker stays hidden until
    // showSecondPlayer(true).
    w.add({.kind = ControlKind::Label, .name = "Label8", .parent = kPanel, .rect = {BoardWindow::kPlayer1Turn, 5470, 2745, 600},
           .visible = false, .caption = "جاء دورك الآن", .font = fonts::timesNewRoman(15.75),
           .foreColour = 0x00FF00FF, .alignment = Alignment::Centre, .border = true, .transparent = true});
    w.add({.kind = ControlKind::Label, .name = "Label34", .parent = kPanel, .rect = {3480, 5760, 2235, 300},
           .caption = "الوقت المتبقي:َ", .font = fonts::arial(12, true), .backColour = kLightYellow,
           .alignment = Alignment::Right, .border = true});
    w.add(clockDigits("Label37", {3480, 5770, 375, 285}));
    w.add(clockDigits("Label41", {3960, 5774, 105, 285}, ":", true));
    w.add(clockDigits("Label38", {4080, 5760, 375, 285}));
    // Added after the digits, this notice lies in front of them at the same spot. startClock() and
    // stopClock() switch between the two by hiding or showing the notice alone.
    w.add({.kind = ControlKind::Label, .name = "Label2", .parent = kPanel, .rect = {3630, 5790, 810, 240},
           .caption = "غير محد د", .font = fonts::arial(12, true), .backColour = kLightYellow,
           .alignment = Alignment::Centre, .autoSize = true});
    // Label36 stores the seconds left and is not for display: it is invisible, and its top of 7720
    // is below the panel's height of 7400. A tick that finds 1801 here shows 30 minutes and 1
    // second.
    w.add({.kind = ControlKind::Label, .name = "Label36", .parent = kPanel, .rect = {5400, 7720, 435, 255},
           .visible = false, .caption = "1801"});
    w.add({.kind = ControlKind::Label, .name = "Label35", .parent = kPanel, .rect = {5880, 7720, 165, 495},
           .visible = false});
    w.add(nameLabel("Label15", kPanel, {6345, 6120}));
    w.add(balanceCaption("Label17", kPanel, {6345, 6480}));
    w.add(balance("Label16", kPanel, {7080, 6480, 795, 285}));
    w.add(jewelCount("Label9", kPanel, {4920, 6240}));
    w.add({.kind = ControlKind::Picture, .name = "Picture92", .parent = kPanel, .rect = {4270, 6240, 615, 615},
           .backColour = kGrey, .border = true, .asset = "jewel"});
    w.add({.kind = ControlKind::Frame, .name = kSecondPlayer, .parent = kPanel, .rect = {120, 6120, 4095, 1065},
           .backColour = kLightCyan});
    w.add(nameLabel("Label3", kSecondPlayer, {0, 0}));
    w.add(balanceCaption("Label4", kSecondPlayer, {0, 360}));
    w.add(balance("Label5", kSecondPlayer, {1230, 360, 405, 285}, true));
    w.add(jewelCount("Label6", kSecondPlayer, {2880, 120}));
    // The ten jewels wait hidden in the panel until their placement puts each
    // exactly beneath a cell; the cells lie above the panel and cover them.
    for (const JewelDesign& j : kJewels)
        w.add({.kind = ControlKind::Picture, .name = j.picture, .parent = kPanel,
               .rect = {j.waiting.x, j.waiting.y, 615, 615}, .visible = false, .cursor = Cursor::Jewel,
               .backColour = kGrey, .border = true, .asset = "jewel"});
}

void buildCells(forms::Window& w)
{
    // The counter runs on from the cell flags into the two round flags, so no two flags share a
    // place while there are at most 150.
    int index = 0;
    for (const BoardCell& cell : boardCells()) {
        w.add({.kind = ControlKind::Picture, .name = cell.control.c_str(),
               .rect = {cell.left, cell.top, kCellSize, kCellSize}, .backColour = kLightYellow,
               .asset = cell.number % 2 == 1 ? "book_open" : "book_closed"});
        w.add(flag(cell.flag.c_str(), index++));
    }
    w.add(flag("Check99", index++));
    w.add(flag("Check100", index++));
}

void buildChooser(forms::Window& w)
{
    w.add({.kind = ControlKind::Frame, .name = kChooser, .rect = {1800, 1500, 8415, 4215}, .visible = false,
           .backColour = kLightCyan, .border = true});
    w.add({.kind = ControlKind::Label, .name = "Label1", .parent = kChooser, .rect = {3360, 360, 4935, 495},
           .cursor = Cursor::PointerStick, .caption = "في أي المواد  تـفضــل أن يكون السؤال ؟",
           .font = fonts::arial(17.25, true, true, true), .foreColour = 0x00FF0000, .alignment = Alignment::Centre,
           .transparent = true});
    w.add({.kind = ControlKind::Picture, .name = "Picture113", .parent = kChooser, .rect = {120, 120, 3330, 780},
           .visible = false, .cursor = Cursor::PointerStick, .backColour = kLightCyan, .asset = "jewel_banner"});
    // The constructor wires its clicks from this same table, so an entry added to kChooserEntries
    // gets both its controls and its handlers.
    for (const ChooserEntry& e : kChooserEntries) {
        w.add({.kind = ControlKind::Label, .name = e.label, .parent = kChooser, .rect = e.labelRect,
               .cursor = Cursor::Pencil, .caption = e.caption, .font = fonts::arial(e.captionPoints, true),
               .alignment = Alignment::Centre, .transparent = true});
        w.add({.kind = e.pictureKind, .name = e.picture, .parent = kChooser,
               .rect = {e.picturePlace.x, e.picturePlace.y, 510, e.pictureHeight}, .cursor = Cursor::Pencil,
               .backColour = e.pictureBack, .border = true, .asset = e.asset, .stretch = true});
    }
}

bool build(forms::Window& w)
{
    // Back to front: the panel beneath the cells, the chooser above them all.
    buildPanel(w);
    buildCells(w);
    buildChooser(w);
    return true;
}

} // namespace

// build() runs in the initialiser of designed_, because the control() calls after it look up
// controls that must already have been added. The jewel handlers hold references to entries of
// kJewels, so that table has to outlive the window; cell numbers and category ids are copied into
// their handlers.
BoardWindow::BoardWindow(RoundWindows& windows)
    : Window(windows.program, {.name = "Form3", .clientWidth = 11880, .clientHeight = 8880, .left = 60, .top = 60,
                              .backColour = kLightCyan, .accessibleName = "لوحة اللعب", .toolWindow = true,
                              .inTaskBar = false}),
      designed_(build(*this)),
      Frame4(control("Frame4")),
      Frame5(control("Frame5")),
      Picture113(control("Picture113")),
      Label7(control("Label7")),
      Image2(control("Image2")),
      Image3(control("Image3")),
      Label8(control("Label8")),
      Label2(control("Label2")),
      Label36(control("Label36")),
      Label35(control("Label35")),
      Label37(control("Label37")),
      Label38(control("Label38")),
      Label15(control("Label15")),
      Label16(control("Label16")),
      Label9(control("Label9")),
      Frame2(control("Frame2")),
      Label3(control("Label3")),
      Label5(control("Label5")),
      Label6(control("Label6")),
      Check99(control("Check99")),
      Check100(control("Check100")),
      Timer3(addTimer("Timer3", 1000, true)),
      windows_(windows)
{
    for (const JewelDesign& j : kJewels) {
        // Each jewel has a timer of its own, whose tick asks for that jewel's placement;
        // switchOffJewelTimer() is the operation that stops it.
        addTimer(j.timer, 1, true).onTick = [this, &j] { windows_.placeJewel(*this, j); };
        control(j.picture).onClick = [this, &j] { windows_.collectJewel(*this, j); };
    }
    for (const BoardCell& c : boardCells())
        control(c.control).onClick = [this, n = c.number] { cellClick(n); };
    for (const ChooserEntry& e : kChooserEntries) {
        control(e.label).onClick = [this, id = e.category] { categoryClick(id); };
        control(e.picture).onClick = [this, id = e.category] { categoryClick(id); };
    }
    Image2.onClick = [this] { Image2_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
    Timer3.onTick = [this] { Timer3_Timer(); };
}

// Parses the captions afresh on each call and returns copies, so a result stays usable after the
// captions change or the board closes. Any number other than 1 selects player 2, the same rule as
// in balanceOf() and jewelsOf().
PlayerState BoardWindow::player(int number) const
{
    return number == 1 ? PlayerState{Label15.caption(), readNumber(Label16.caption()), readNumber(Label9.caption())}
                       : PlayerState{Label3.caption(), readNumber(Label5.caption()), readNumber(Label6.caption())};
}

double BoardWindow::remainingSeconds() const { return readNumber(Label36.caption()); }

const forms::Control& BoardWindow::chooserLabel(banks::CategoryId id) const { return control(chooserEntry(id).label); }

const forms::Control& BoardWindow::chooserPicture(banks::CategoryId id) const
{
    return control(chooserEntry(id).picture);
}

const forms::Control& BoardWindow::cell(int number) const { return control(boardCell(number).control); }

const forms::Control& BoardWindow::cellFlag(int number) const { return control(boardCell(number).flag); }

// Finds the cell by place. The picture's position is relative to the panel and the cell's to the
// window, so the panel's own offset is taken off before comparing. The match is exact, which works
// because hideJewel() places the picture with the same subtraction.
int BoardWindow::jewelCell(const JewelDesign& jewel) const
{
    const forms::Control& picture = control(jewel.picture);
    for (const BoardCell& c : boardCells())
        if (picture.left() == c.left - Frame4.left() && picture.top() == c.top - Frame4.top())
            return c.number;
    return 0;
}

void BoardWindow::showSecondPlayer(bool shown)
{
    Frame2.setVisible(shown);
    Label8.setVisible(shown);
}

// The text becomes the clock's state as it stands and is parsed on each tick. With "60" the first
// tick shows one minute and stores 59; the sixty-first finds 0 and ends the round.
void BoardWindow::startClock(const char* seconds)
{
    Label36.setCaption(seconds);
    Timer3.setEnabled(true);
    Label2.setVisible(false);
}

// Ticks also look for a winner, so with the clock stopped a win is found on an activation of the
// board instead. The count in Label36 stays as it was.
void BoardWindow::stopClock()
{
    Timer3.setEnabled(false);
    Label2.setVisible(true);
}

void BoardWindow::writeNames(const std::string& player1, const std::string& player2)
{
    Label15.setCaption(player1);
    Label3.setCaption(player2);
}

// The caption is the stored balance: 300 with points of -100 becomes 200. The text written here
// has to stay readable for readNumber(), as the next change starts from it.
void BoardWindow::addToBalance(int player, double points)
{
    forms::Control& balance = balanceOf(player);
    balance.setCaption(formatSigned(readNumber(balance.caption()) + points));
}

void BoardWindow::addJewel(int player)
{
    forms::Control& jewels = jewelsOf(player);
    jewels.setCaption(formatSigned(readNumber(jewels.caption()) + 1));
}

// Both places must be the exact constants, because turn() tests for equality with 100 and takes
// any other place for player 1.
void BoardWindow::passTurn() { Label8.setLeft(turn() == 1 ? kPlayer2Turn : kPlayer1Turn); }

void BoardWindow::setMessage(BoardMessage message) { Label7.setCaption(textOf(message)); }

void BoardWindow::clearMessage() { Label7.setCaption(""); }

void BoardWindow::markJewelAnswer(bool right) { Check100.setVisible(right); }

// Ends jewelPending(), so cellClick() accepts a book again and an activation may declare a winner.
// Check100, the result of the answer, is left as it is.
void BoardWindow::settleJewel() { Check99.setVisible(false); }

// Label and picture both lead to categoryClick(), so both are disabled; either one left enabled
// would still open the category.
void BoardWindow::closeCategory(banks::CategoryId id)
{
    control(chooserEntry(id).picture).setEnabled(false);
    control(chooserEntry(id).label).setEnabled(false);
}

void BoardWindow::hideJewel(const JewelDesign& jewel, int number)
{
    // cellClick() learns of the jewel from this flag and not from the picture's place, so flag and
    // picture have to be set together.
    control(boardCell(number).flag).setVisible(true);
    const forms::Control& beneath = cell(number);
    forms::Control& picture = control(jewel.picture);
    // Cells are placed in the window and jewels in the panel, hence the subtraction: with the
    // panel at 1192, 360, a cell at 3000, 2000 gives the picture the place 1808, 1640.
    picture.move(beneath.left() - Frame4.left(), beneath.top() - Frame4.top());
    picture.setVisible(true);
}

void BoardWindow::withdrawJewel(const JewelDesign& jewel)
{
    // The flag is found through the picture's present place, so it has to be cleared before the
    // move below; afterwards the old cell could no longer be found and its flag would stay set.
    // With 0 there is no flag to clear.
    if (const int number = jewelCell(jewel))
        control(boardCell(number).flag).setVisible(false);
    forms::Control& picture = control(jewel.picture);
    picture.setVisible(false);
    picture.move(jewel.waiting.x, jewel.waiting.y);
}

// The picture's place and the cell's flag are left alone, so jewelCell() still reports where the
// jewel lay.
void BoardWindow::takeJewel(const JewelDesign& jewel) { control(jewel.picture).setVisible(false); }

void BoardWindow::switchOffJewelTimer(const JewelDesign& jewel) { timer(jewel.timer).setEnabled(false); }

// A pending jewel holds a win back here, and the message line is left unchanged. Since showing the
// board can activate it, a caller of show() has to reckon with the board being closed on return.
void BoardWindow::activate() { endOfRoundCheck(true, std::nullopt); }

// Hiding the cell uncovers what lies beneath it in the panel. For a flagged cell the chooser also
// shows its banner, and Check99 marks the jewel as pending; from then on cell clicks return at the
// top until settleJewel() has run.
void BoardWindow::cellClick(int number)
{
    if (jewelPending())
        return;
    control(boardCell(number).control).setVisible(false);
    Frame5.setVisible(true);
    if (cellFlag(number).visible()) {
        Picture113.setVisible(true);
        Check99.setVisible(true);
    }
}

// A label and its picture do the same: start the draw of the category's
// question window, creating it on the first choice of the round.
void BoardWindow::categoryClick(banks::CategoryId id)
{
    // The board is disabled so that it takes no clicks during the question. Nothing in this class
    // enables it again, so whatever ends the question has to.
    windows_.openQuestion(id);
    Frame5.setVisible(false);
    Picture113.setVisible(false);
    setEnabled(false);
}

void BoardWindow::Image2_Click()
{
    if (ExitConfirmWindow* open = windows_.Form15.ifOpen()) {
        // A confirmation left open from an earlier round serves this board
        // as if it had just been opened over it.
        open->serve(*this);
        open->show();
        return;
    }
    // On this path no serve() call is needed: the new window's load() finds the open board through
    // Form3 and serves it.
    windows_.Form15().show();
}

void BoardWindow::Image3_Click()
{
    // ResultsWindow::Label9_Click() enables the board again when the player leaves the help.
    setEnabled(false);
    windows_.Form1().presentHelp();
}

void BoardWindow::Timer3_Timer()
{
    // Checked before the time, so a player who meets the winning rule on the last tick wins
    // instead of running out of time. After a win the board is closed, and the rest of the tick
    // must not run.
    if (endOfRoundCheck(false, BoardMessage::WinOnTheClock))
        return;
    const double r = remainingSeconds();
    // 125 seconds give floor(125 / 60) = 2 minutes and 125 - 2 * 60 = 5 seconds. The minutes are
    // read back from Label37, so that label has to be written first.
    Label37.setCaption(formatSigned(std::floor(r / 60)));
    Label38.setCaption(formatSigned(r - readNumber(Label37.caption()) * 60));
    // Tested after the digits are written, so the clock shows zero when the round ends; the return
    // keeps -1 from being stored.
    if (r == 0) {
        timeOut();
        return;
    }
    Label35.setCaption(formatSigned(r - 1));
    Label36.setCaption(Label35.caption());
}

// Names and number of players are read from the board's own controls, so they are handed over
// before close().
void BoardWindow::timeOut()
{
    setMessage(BoardMessage::TimeOut);
    windows_.closeQuestionWindows();
    windows_.Form1().presentEndOfRound(player(1).name, player(2).name, twoPlayers());
    close();
}

bool BoardWindow::endOfRoundCheck(bool pendingJewelTest, std::optional<BoardMessage> winMessage)
{
    // The clock passes false and can end the round while a jewel question is pending; an
    // activation passes true and waits for it to be settled.
    const bool blocked = pendingJewelTest && jewelPending();
    const PlayerState first = player(1), second = player(2);
    // Of two, the holder of exactly five jewels with the higher balance
    // wins; a single player needs five jewels and 5000 points.
    enum class Winner { None, FirstOfTwo, SecondOfTwo, Alone } winner = Winner::None;
    // Five jewels and 3000 points beat a rival with 2500. If both hold five, the higher balance
    // decides, and equal balances give no winner, so the round goes on. The strict comparisons
    // keep the two branches from both fitting.
    if (first.jewels == 5 && twoPlayers() && !blocked && second.balance < first.balance)
        winner = Winner::FirstOfTwo;
    else if (second.jewels == 5 && twoPlayers() && !blocked && first.balance < second.balance)
        winner = Winner::SecondOfTwo;
    else if (first.jewels >= 5 && first.balance >= 5000 && !twoPlayers() && !blocked)
        winner = Winner::Alone;
    if (winner == Winner::None)
        return false;

    // For a single player, beaten is player 2's unused panel; presentCertificate() ignores the
    // rival's name in that case.
    const PlayerState& won = winner == Winner::SecondOfTwo ? second : first;
    const PlayerState& beaten = winner == Winner::SecondOfTwo ? first : second;
    ResultsWindow& results = windows_.Form1();
    if (winMessage)
        setMessage(*winMessage);
    results.presentCertificate({.winner = won.name,
                                .balance = won.balance,
                                .twoPlayers = winner != Winner::Alone,
                                .rival = beaten.name,
                                .player1 = first.name,
                                .player2 = second.name});
    windows_.closeQuestionWindows();
    close();
    return true;
}

} // namespace game
