/*
 * Lays out the setup window from a table of control designs and turns clicks on it into writes to
 * the round's board. The constructor adds the controls, binds the named references to them and
 * attaches the handlers; load() leaves the options unselected. A player-count or time choice goes
 * through board(), which creates the board when none is open, so the board holds both choices
 * before the done label is clicked. That click checks the choices, hands over the names, shows the
 * board and closes this window. wroteToBoard_ tells a first board from one that replaces an ended
 * board.
 */
#include "round/SetupWindow.h"

#include "forms/Design.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "round/RoundWindows.h"

namespace game {

using namespace forms::design;

namespace {

// The time choices: each option and the seconds the round's clock starts
// from when it is chosen. The fourth option, unlimited, stops the clock.
constexpr struct {
    const char* option;
    const char* seconds;
} kTimeChoices[] = {
    {"Option3", "900"},   // 15 minutes
    {"Option4", "1800"},  // 30 minutes
    {"Option5", "2700"},  // 45 minutes
};

// An option button and the label to its left that is its caption.
ControlDesign option(const char* name, const char* frame, int left, const char* captionLabel)
{
    // labelledBy does double duty: it ties the option to its caption, and the constructor reads it
    // back to find the label that must pass its clicks on to the option.
    return {.kind = ControlKind::OptionButton, .name = name, .parent = frame, .rect = {left, 120, 200, 190},
            .labelledBy = captionLabel, .backColour = kLightYellow};
}

ControlDesign choiceCaption(const char* name, const char* frame, forms::Rect rect, const char* caption)
{
    // The rect counts from the frame's corner, not the window's: Label5 runs from 1200 to 2055 and
    // so ends 105 short of Option1 at 2160.
    return {.kind = ControlKind::Label, .name = name, .parent = frame, .rect = rect, .caption = caption,
            .font = fonts::arial(12.75, true), .alignment = Alignment::Centre, .transparent = true};
}

ControlDesign heading(const char* name, forms::Rect rect, const char* caption, bool italic = true)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption,
            .font = fonts::arial(21.75, true, italic), .alignment = Alignment::Centre, .transparent = true};
}

ControlDesign nameBox(const char* name, int top, const char* heading)
{
    return {.kind = ControlKind::TextBox, .name = name, .rect = {3720, top, 2415, 390}, .cursor = Cursor::IBeam,
            .labelledBy = heading, .font = fonts::arial(12, true), .foreColour = 0x0000FFFF, .backColour = 0x00000080,
            .alignment = Alignment::Right, .maxLength = 2400};
}

ControlDesign figure(const char* name, forms::Rect rect, const char* asset)
{
    return {.kind = ControlKind::Picture, .name = name, .rect = rect, .backColour = 0x00FFFFFF, .asset = asset,
            .stretch = true};
}

ControlDesign splashOrnament(const char* name, forms::Rect rect, const char* asset)
{
    return {.kind = ControlKind::Image, .name = name, .parent = "Picture13", .rect = rect,
            .cursor = Cursor::Hourglass, .asset = asset, .stretch = true};
}

// Back to front: the two boxes lie beneath everything, the splash above all.
std::vector<ControlDesign> design()
{
    // Label21 lies inside Label12, 360 in from its left and top and 240 from its right and bottom
    // (8895 against 9135, 6375 against 6615). Each frame stands before the controls that name it
    // as parent. Picture13 comes after the controls it must cover, and its 12060 by 9060 exceeds
    // the 11880 by 8880 client area.
    return {
        {.kind = ControlKind::Label, .name = "Label12", .rect = {2880, 2880, 6255, 3735}, .backColour = 0x008080FF,
         .border = true},
        {.kind = ControlKind::Label, .name = "Label21", .rect = {3240, 3240, 5655, 3135}, .backColour = kLightYellow,
         .border = true},
        {.kind = ControlKind::Frame, .name = "Frame1", .rect = {3720, 3360, 3375, 495}, .backColour = kLightYellow},
        option("Option1", "Frame1", 2160, "Label5"),
        choiceCaption("Label5", "Frame1", {1200, 90, 855, 285}, "لاعب واحد"),
        option("Option2", "Frame1", 840, "Label6"),
        choiceCaption("Label6", "Frame1", {120, 90, 585, 285}, "لاعبـان"),
        {.kind = ControlKind::Frame, .name = "Frame2", .rect = {3480, 5400, 4335, 495}, .backColour = kLightYellow},
        option("Option3", "Frame2", 4080, "Label7"),
        choiceCaption("Label7", "Frame2", {3240, 105, 795, 285}, "ْ15 دقيقة"),
        option("Option4", "Frame2", 3000, "Label8"),
        choiceCaption("Label8", "Frame2", {2160, 105, 795, 285}, "ْ30 دقيقة"),
        option("Option5", "Frame2", 1920, "Label9"),
        choiceCaption("Label9", "Frame2", {1080, 105, 795, 285}, "ْ45 دقيقة"),
        option("Option6", "Frame2", 840, "Label10"),
        choiceCaption("Label10", "Frame2", {0, 90, 825, 285}, "غير محد د"),
        heading("Label1", {7320, 3360, 1500, 480}, "اللاعبون"),
        heading("Label2", {5640, 3960, 3780, 480}, "اسم اللاعب الأول"),
        nameBox("Text1", 3960, "Label2"),
        heading("Label3", {5640, 4680, 3780, 480}, "اسم اللاعب الثانى"),
        nameBox("Text2", 4680, "Label3"),
        heading("Label4", {7560, 5400, 1500, 510}, "الزمن ", false),
        {.kind = ControlKind::Label, .name = "Label11", .rect = {5340, 5880, 1620, 480},
         .cursor = Cursor::PointingHand, .caption = "تـــــم ", .font = fonts::arial(20.25, true),
         .foreColour = 0x000000FF, .alignment = Alignment::Centre, .transparent = true},
        figure("Picture2", {1312, 1132, 2175, 1695}, "figure01"),
        figure("Picture1", {3480, 1132, 2295, 1695}, "figure02"),
        figure("Picture6", {6120, 1132, 2535, 1695}, "figure03"),
        figure("Picture3", {8520, 1132, 2415, 1695}, "figure04"),
        figure("Picture5", {1312, 3000, 1575, 1935}, "figure05"),
        figure("Picture4", {1200, 5040, 1695, 1455}, "figure06"),
        figure("Picture12", {9240, 2880, 1575, 1935}, "figure07"),
        figure("Picture11", {9240, 4800, 1455, 1695}, "figure08"),
        figure("Picture7", {1440, 6600, 1695, 1335}, "figure09"),
        figure("Picture9", {3240, 6720, 2415, 1335}, "figure10"),
        figure("Picture8", {5760, 6720, 2535, 1335}, "figure11"),
        figure("picture10", {8400, 6720, 2295, 1335}, "figure12"),
        // The splash: an 800 x 600 carved star pattern with the title artwork laid over it.
        {.kind = ControlKind::Picture, .name = "Picture13", .rect = {0, 0, 12060, 9060}, .cursor = Cursor::Hourglass,
         .backColour = 0x00000000, .asset = "splash_pattern"},
        splashOrnament("Image1", {1830, 1500, 8400, 3300}, "splash_title"),
    };
}

bool build(forms::Window& window)
{
    // The vector returned by design() lives until the loop ends, so its elements can be moved out.
    // The order of the add() calls is the stacking order.
    for (ControlDesign& d : design())
        window.add(std::move(d));
    // The value carries no outcome; it lets this call initialise designed_, which is declared
    // before the control references.
    return true;
}

} // namespace

// Members initialise in declaration order, so build() has added the controls by the time control()
// looks them up by name. A name changed in design() has to change here too. The base class takes
// the program from the parameter, because windows_ is set last.
SetupWindow::SetupWindow(RoundWindows& windows)
    : Window(windows.program, {.name = "Form2", .clientWidth = 11880, .clientHeight = 8880, .backColour = 0x00FFFFFF,
                              .accessibleName = "إعداد الجولة"}),
      designed_(build(*this)),
      Picture13(control("Picture13")),
      Frame1(control("Frame1")),
      Option1(control("Option1")),
      Option2(control("Option2")),
      Frame2(control("Frame2")),
      Option3(control("Option3")),
      Option4(control("Option4")),
      Option5(control("Option5")),
      Option6(control("Option6")),
      Label3(control("Label3")),
      Text1(control("Text1")),
      Text2(control("Text2")),
      Label11(control("Label11")),
      Timer2(addTimer("Timer2", 15000, true)),
      windows_(windows)
{
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    // The capture copies the pointer to the seconds text, which is a string literal and outlives
    // the window; the loop variable itself is not captured.
    for (const auto& t : kTimeChoices)
        control(t.option).onClick = [this, seconds = t.seconds] { chooseTime(seconds); };
    Option6.onClick = [this] { Option6_Click(); };
    // A caption label performs its option's choice, even when the option is
    // selected already.
    for (forms::Control* o : {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6})
        bindCaption(o->labelledBy(), *o);
    Label11.onClick = [this] { Label11_Click(); };
    Timer2.onTick = [this] { Timer2_Timer(); };
}

void SetupWindow::bindCaption(const std::string& label, forms::Control& option)
{
    // The lambda refers to the control itself, not to the loop pointer in the constructor. An
    // option that is selected already gets click(), so that its handler runs again although the
    // selection does not change.
    control(label).onClick = [&option] {
        if (option.selected())
            option.click();
        else
            option.setSelected(true);
    };
}

bool SetupWindow::playerCountChosen() const { return Option1.selected() || Option2.selected(); }

// Unlimited time counts as a choice, so Option6 alone is enough here.
bool SetupWindow::timeLimitChosen() const
{
    return Option3.selected() || Option4.selected() || Option5.selected() || Option6.selected();
}

void SetupWindow::load()
{
    // With nothing selected, playerCountChosen() and timeLimitChosen() are both false, and the
    // done label has no effect until one option of each frame is chosen.
    for (forms::Control* o : {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6})
        o->setSelected(false);
    centreOnScreen();
}

BoardWindow& SetupWindow::board()
{
    // isOpen() asks without creating; a plain Form3() would create the board and hide the fact
    // that none was there.
    if (!windows_.Form3.isOpen()) {
        // Read before the flag is set below. On the first write it is false and the board starts
        // bare; on a later creation it is true, and the selected options must be written again.
        // ifOpen() keeps the cleanup from creating a results window merely to close it.
        const bool afterTimeOut = wroteToBoard_;
        if (afterTimeOut)
            if (ResultsWindow* leftover = windows_.Form1.ifOpen())
                leftover->close();
        BoardWindow& fresh = windows_.Form3();
        wroteToBoard_ = true;
        if (afterTimeOut)
            applyChoices(fresh);
    }
    return windows_.Form3();
}

// Takes the fresh board as a parameter instead of calling board(). With Option1 and Option4
// selected it hides the second player and starts the clock from "1800". A group without a
// selection leaves the board's own state alone.
void SetupWindow::applyChoices(BoardWindow& b)
{
    if (Option1.selected())
        b.showSecondPlayer(false);
    if (Option2.selected())
        b.showSecondPlayer(true);
    for (const auto& t : kTimeChoices)
        if (control(t.option).selected())
            b.startClock(t.seconds);
    if (Option6.selected())
        b.stopClock();
}

void SetupWindow::Option1_Click()
{
    // The second name's caption and box go out of use together; Option2_Click enables both again.
    Label3.setEnabled(false);
    Text2.setText("");
    Text2.setEnabled(false);
    board().showSecondPlayer(false);
}

void SetupWindow::Option2_Click()
{
    Label3.setEnabled(true);
    Text2.setEnabled(true);
    board().showSecondPlayer(true);
}

void SetupWindow::chooseTime(const char* seconds) { board().startClock(seconds); }

void SetupWindow::Option6_Click() { board().stopClock(); }

void SetupWindow::Timer2_Timer()
{
    // The splash covers the controls without disabling them, so hiding it is all that is needed to
    // reveal the setup. Stopping the timer makes this a single event instead of one every 15
    // seconds.
    Picture13.setVisible(false);
    Timer2.setEnabled(false);
}

void SetupWindow::Label11_Click()
{
    // Returns silently, leaving the window open and the choices as they are, when either the
    // player count or the time is still missing.
    if (!playerCountChosen() || !timeLimitChosen())
        return;
    // Names and jewels are settled while the board is still hidden, so it first appears in its
    // final state. Closing this window comes last, after the last use of its controls.
    board().writeNames(Text1.text(), Text2.text());
    if (onePlayer())
        windows_.withdrawTwoPlayerJewels(board());
    board().show();
    close();
}

} // namespace game
