/*
 * Asks whether to leave the program and keeps the board disabled meanwhile. Opening the window
 * serves the open board, which records its id and disables it; closing enables the board with that
 * id again. The exit entry ends the program directly.
 */
#include "round/ExitConfirmWindow.h"

#include "forms/Design.h"
#include "round/BoardWindow.h"
#include "round/RoundWindows.h"

#include <string>

namespace game {

using namespace forms::design;

namespace {

ControlDesign textPicture(const char* name, forms::Rect rect, const char* asset)
{
    return {.kind = ControlKind::Image, .name = name, .rect = rect, .asset = asset, .stretch = true};
}

// An entry box with an empty caption: its words are those of the picture
// beneath it.
ControlDesign entry(const char* name, int left, Cursor cursor, const char* picture)
{
    return {.kind = ControlKind::Label, .name = name, .rect = {left, 1080, 2775, 465}, .cursor = cursor,
            .labelledBy = picture, .font = fonts::timesNewRoman(18), .foreColour = 0x0000FFFF,
            .alignment = Alignment::Centre, .border = true, .transparent = true};
}

bool build(forms::Window& w)
{
    // The text pictures begin left of the window: Image2 runs from -6600 to 3045, so its right end
    // lies under Label3, which starts at 600. The transparent entries are added last to lie in
    // front and take the clicks.
    w.add(textPicture("Image1", {-3720, 240, 9645, 540}, "exit_title"));
    w.add(textPicture("Image3", {-3600, 1080, 9645, 480}, "exit_back_text"));
    w.add(textPicture("Image2", {-6600, 1080, 9645, 480}, "exit_leave_text"));
    w.add(entry("Label1", 3600, Cursor::HandRight, "Image3"));
    w.add(entry("Label3", 600, Cursor::HandLeft, "Image2"));
    return true;
}

} // namespace

ExitConfirmWindow::ExitConfirmWindow(RoundWindows& windows)
    : Window(windows.program, {.name = "Form15", .clientWidth = 6645, .clientHeight = 1785,
                              .caption = std::string(39, ' ') + "زمرديا", .accessibleName = "تأكيد الخروج",
                              .backgroundAsset = "exit_background", .toolWindow = true,
                              .shownOver = "Form3", .inTaskBar = false}),
      designed_(build(*this)),
      Label1(control("Label1")),
      Label3(control("Label3")),
      windows_(windows)
{
    Label1.onClick = [this] { close(); };
    Label3.onClick = [this] { program().end(); };
}

void ExitConfirmWindow::load()
{
    if (BoardWindow* board = windows_.Form3.ifOpen())
        serve(*board);
    else
        centreOnScreen();
}

void ExitConfirmWindow::serve(BoardWindow& board)
{
    centreOnScreen();
    boardServed_ = board.id();
    board.setEnabled(false);
}

// Comparing ids matters because Form3 may by now hold the board of a later round, which this
// window never disabled and must leave alone.
void ExitConfirmWindow::unload()
{
    BoardWindow* board = windows_.Form3.ifOpen();
    if (board && board->id() == boardServed_)
        board->setEnabled(true);
}

} // namespace game
