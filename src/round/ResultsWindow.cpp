/*
 * Shows the help, the certificate, the end-of-round page and the statistics as overlapping pages
 * of one window, and keeps the answer tallies in its captions. During a round increment() raises
 * the tallies; the present calls then choose the page to show. From a certificate picture or the
 * end-of-round page a click runs endComputation(), which completes the tallies, and opens the
 * statistics. Those lead on to the end-of-round page, where a new round starts or the program
 * ends. endComputation() must run once per round, so the handlers take away each other's way to
 * it.
 */
#include "round/ResultsWindow.h"

#include "forms/Design.h"
#include "forms/NumberText.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/RoundWindows.h"
#include "round/SetupWindow.h"
#include "round/StatisticsTable.h"

#include <cmath>

namespace game {

using namespace forms::design;
using forms::readNumber;

namespace {

// Left edges of the strip Frame3 that bring one help page into view. At kPage2 the second picture
// stands at 9840 - 9120 = 720 and fits into the page width of 9960, while the first has moved out
// on the left and the third begins far beyond the right edge.
constexpr int kPage1 = 240;
constexpr int kPage2 = -9120;
constexpr int kPage3 = -18720;

// Pages share one place and start hidden. What is seen depends on visibility and on the order of
// adding: a page added later covers an earlier one, which therefore need not be hidden.
ControlDesign page(const char* name, int width, forms::Colour back, bool border = false)
{
    return {.kind = ControlKind::Frame, .name = name, .rect = {1020, 840, width, 7320}, .visible = false,
            .backColour = back, .border = border};
}

// Bottom to top: help pages, certificate, end-of-round page, statistics.
void buildHelpPages(forms::Window& w)
{
    w.add(page("Frame2", 9960, kWhite, true));
    // pointer is true for the tabs, which the constructor wires to a page. The headings inside the
    // strip have no handler and keep the default cursor.
    auto tab = [&](const char* name, const char* parent, forms::Rect rect, const char* caption, bool pointer) {
        w.add({.kind = ControlKind::Label, .name = name, .parent = parent, .rect = rect,
               .cursor = pointer ? Cursor::PointingHand : Cursor::Default, .caption = caption,
               .font = fonts::timesNewRoman(20.25), .foreColour = 0x00800000, .backColour = kWhite,
               .alignment = Alignment::Right, .border = true, .autoSize = true});
    };
    tab("Label12", "Frame2", {720, 600, 1740, 510}, "طريقة اللعب", true);
    tab("Label10", "Frame2", {2760, 600, 1800, 510}, "الفوز بالجولة", true);
    tab("Label8", "Frame2", {4800, 600, 1770, 510}, "حساب النقاط", true);
    w.add({.kind = ControlKind::Label, .name = "Label9", .parent = "Frame2", .rect = {7440, 480, 1875, 570},
           .cursor = Cursor::PointingHand, .caption = "  رجوع", .font = fonts::arial(21.75, true),
           .backColour = kLightYellow, .alignment = Alignment::Left, .border = true});
    w.add({.kind = ControlKind::Image, .name = "Image3", .parent = "Frame2", .rect = {8760, 600, 480, 480},
           .asset = "hand_icon", .stretch = true});
    // The strip holds the three help pages side by side and starts on the middle one; moving its
    // left edge is all that turning a page takes.
    w.add({.kind = ControlKind::Frame, .name = "Frame3", .parent = "Frame2", .rect = {kPage2, 1800, 28415, 4815},
           .cursor = Cursor::Arrow, .backColour = 0x0080FF80});
    auto helpPicture = [&](const char* name, int left, const char* asset) {
        w.add({.kind = ControlKind::Picture, .name = name, .parent = "Frame3", .rect = {left, 720, 8655, 3855},
               .cursor = Cursor::IBeam, .backColour = kWhite, .asset = asset, .stretch = true});
    };
    auto arrow = [&](const char* name, int left, const char* asset) {
        w.add({.kind = ControlKind::Image, .name = name, .parent = "Frame3", .rect = {left, 120, 480, 480},
               .cursor = Cursor::PointingHand, .asset = asset, .stretch = true});
    };
    helpPicture("Picture1", 360, "help1");
    tab("Label6", "Frame3", {3720, 120, 1740, 510}, "طريقة اللعب", false);
    arrow("Image6", 8520, "arrow_right");
    helpPicture("Picture2", 9840, "help2");
    tab("Label14", "Frame3", {13080, 120, 1800, 510}, "الفوز بالجولة", false);
    arrow("Image4", 9840, "arrow_left");
    arrow("Image5", 18000, "arrow_right");
    helpPicture("Picture3", 19440, "help3");
    tab("Label13", "Frame3", {22560, 120, 1770, 510}, "حساب النقاط", false);
    arrow("Image2", 19440, "arrow_left");
}

void buildCertificatePage(forms::Window& w)
{
    w.add(page("Frame4", 10080, 0x00000000));
    // Image7 is the certificate for two players and Image8 the one for a single player.
    // presentCertificate() shows one of them and thereby also decides which click handler leads on
    // to the statistics.
    w.add({.kind = ControlKind::Image, .name = "Image7", .parent = "Frame4", .rect = {0, 120, 15135, 7200},
           .visible = false, .asset = "cert_two", .stretch = true});
    w.add({.kind = ControlKind::Image, .name = "Image8", .parent = "Frame4", .rect = {0, 0, 15135, 7200},
           .visible = false, .asset = "cert_one", .stretch = true});
    auto line = [&](const char* name, forms::Rect rect, forms::Font font) {
        w.add({.kind = ControlKind::Label, .name = name, .parent = "Frame4", .rect = rect, .font = font,
               .foreColour = 0x00800000, .alignment = Alignment::Centre, .transparent = true});
    };
    line("Label7", {1920, 2640, 6615, 975}, fonts::arial(32.25, true, true));
    line("Label11", {3000, 4320, 1575, 615}, fonts::named("Traditional Arabic", 27.75, false, true));
    line("Label15", {1560, 5040, 5655, 1095}, fonts::arial(26.25, true, true));
}

void buildEndOfRoundPage(forms::Window& w)
{
    w.add(page("Frame1", 9960, kWhite));
    w.add({.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .rect = {1800, 1080, 6615, 3375},
           .backColour = 0x008080FF, .border = true});
    w.add({.kind = ControlKind::Image, .name = "Image1", .parent = "Frame1", .rect = {2520, 1320, 1065, 840},
           .asset = "end_warning", .stretch = true});
    auto picture = [&](const char* name, forms::Rect rect, const char* asset, bool visible, Cursor cursor) {
        w.add({.kind = ControlKind::Picture, .name = name, .parent = "Frame1", .rect = rect, .visible = visible,
               .cursor = cursor, .border = true, .asset = asset, .stretch = true});
    };
    picture("Picture5", {3960, 1320, 4095, 855}, "end_pause", true, Cursor::Default);
    // Shares its place with Picture6, and both start hidden; the handler that brings up this page
    // shows the one that fits how the round ended.
    picture("Picture6", {2400, 2520, 5655, 1695}, "end_welldone", false, Cursor::Default);
    picture("Picture7", {2400, 2520, 5655, 1695}, "end_timeover", false, Cursor::PointingHand);
    auto entry = [&](const char* name, forms::Rect rect, const char* caption) {
        w.add({.kind = ControlKind::Label, .name = name, .parent = "Frame1", .rect = rect,
               .cursor = Cursor::PointingHand, .caption = caption, .font = fonts::arial(21.75, true),
               .backColour = kLightYellow, .alignment = Alignment::Centre, .border = true});
    };
    entry("Label5", {1920, 4800, 2895, 690}, "خروج من البرنامج");
    entry("Label4", {5520, 4800, 2895, 690}, "بدء جولة جديدة");
    entry("Label123", {3105, 5760, 4515, 690}, "المستوى العام لهذه الجولة");
}

void buildStatisticsPage(forms::Window& w)
{
    w.add(page("Frame5", 9960, kWhite));
    w.add({.kind = ControlKind::Label, .name = "Label77", .parent = "Frame5", .rect = {6120, 240, 3360, 825},
           .caption = "المستـــوى العـــام", .font = fonts::named("Mamloky", 26.25, true, true, true),
           .foreColour = 0x00C00000, .backColour = 0x00FFFFC0, .alignment = Alignment::Centre, .border = true});
    // Both headings have the same place, with Label78 in front. Label78 names player 1, so hiding
    // it uncovers player 2's name in Label122.
    for (const char* heading : {"Label122", "Label78"})
        w.add({.kind = ControlKind::Label, .name = heading, .parent = "Frame5", .rect = {360, 240, 5280, 825},
               .font = fonts::named("Andalus", 24, false, true), .foreColour = 0x00C00000,
               .backColour = 0x00FFFFC0, .alignment = Alignment::Centre, .border = true});
    w.add({.kind = ControlKind::Picture, .name = "Picture4", .parent = "Frame5", .rect = {3000, 1200, 6495, 615},
           .asset = "stats_headings", .stretch = true});
    w.add({.kind = ControlKind::Frame, .name = "Frame6", .parent = "Frame5", .rect = {3000, 1920, 6495, 5055},
           .backColour = kWhite, .border = true});

    // Lays out one player's cells for one category, from right to left: questions, correct, wrong,
    // percent. With x0 = 0 they start at 3120, 2040, 960 and 0, and the questions cell ends at
    // 3120 + 975 = 4095, exactly the width of Frame7.
    auto cells = [&](const char* frame, const StatsCells& c, int x0, int y, int signDown) {
        const forms::Font font = fonts::verdana(11.25, true);
        auto count = [&](const char* name, int x) {
            w.add({.kind = ControlKind::Label, .name = name, .parent = frame, .rect = {x, y, 975, 405},
                   .caption = "0", .font = font, .backColour = 0x00FFFF80, .alignment = Alignment::Centre,
                   .border = true});
        };
        count(c.questions, x0 + 3120);
        count(c.correct, x0 + 2040);
        count(c.wrong, x0 + 960);
        w.add({.kind = ControlKind::Label, .name = c.percent, .parent = frame, .rect = {x0, y, 855, 405},
               .caption = "0", .font = font, .foreColour = 0x000000FF, .backColour = kLightYellow,
               .alignment = Alignment::Right, .border = true});
        w.add({.kind = ControlKind::Label, .name = c.percentSign, .parent = frame, .rect = {x0 + 40, y + signDown, 285, 270},
               .caption = "%", .font = font, .foreColour = 0x000000FF, .transparent = true, .autoSize = true});
    };
    int r = 0;
    for (const StatsRow& row : kStatsRows) {
        w.add({.kind = ControlKind::Label, .name = row.captionLabel, .parent = "Frame6",
               .rect = {4320, 120 + 480 * r, 2055, 495}, .caption = row.caption, .font = fonts::arial(14.25, true),
               .foreColour = 0x0000FFFF, .backColour = 0x00808000, .border = true});
        w.add({.kind = ControlKind::Image, .name = row.icon, .parent = "Frame6",
               .rect = {row.iconLeft, 165 + 480 * r, 480, 405}, .asset = chooserEntry(row.category).asset,
               .stretch = true});
        cells("Frame6", row.player2, 120, 160 + 480 * r, 80);
        ++r;
    }
    // Frame7 carries player 1's cells and lies over player 2's, which stand directly in Frame6. It
    // ends at 120 + 4095 = 4215, left of the row captions at 4320, so the captions serve both
    // players. Hiding this one frame switches the table to player 2.
    w.add({.kind = ControlKind::Frame, .name = "Frame7", .parent = "Frame6", .rect = {120, 170, 4095, 4770},
           .backColour = kWhite});
    r = 0;
    for (const StatsRow& row : kStatsRows)
        cells("Frame7", row.player1, 0, 480 * r++, 70);

    auto switcher = [&](const char* name, forms::Rect rect, const char* caption) {
        w.add({.kind = ControlKind::Label, .name = name, .parent = "Frame5", .rect = rect,
               .cursor = Cursor::PointingHand, .caption = caption, .font = fonts::arial(18, true, true),
               .foreColour = 0x00800080, .backColour = 0x0000FFFF, .alignment = Alignment::Centre, .border = true,
               .autoSize = true});
    };
    switcher("Label119", {120, 3120, 2775, 465}, "مستوى اللاعب الأول ");
    switcher("Label120", {120, 3720, 2745, 465}, "مستوى اللاعب الثاني");
    w.add({.kind = ControlKind::Label, .name = "Label121", .parent = "Frame5", .rect = {180, 5160, 2595, 540},
           .cursor = Cursor::PointingHand, .caption = " انــتــــــهــــــى   ", .font = fonts::arial(21.75, true, true),
           .foreColour = 0x00FF0000, .backColour = 0x0080C0FF, .alignment = Alignment::Centre, .border = true,
           .autoSize = true});
}

bool build(forms::Window& w)
{
    buildHelpPages(w);
    buildCertificatePage(w);
    buildEndOfRoundPage(w);
    buildStatisticsPage(w);
    return true;
}

// Any player number other than 1 gives player 2's cells. The result refers into kStatsRows, which
// names the controls; the figures themselves are in the captions.
const StatsCells& cellsOf(int player, banks::CategoryId category)
{
    const StatsRow& row = banks::rowOf(kStatsRows, category);
    return player == 1 ? row.player1 : row.player2;
}

} // namespace

// The initialiser of designed_ creates the controls, so it has to run before the control()
// look-ups that follow it. Controls that need nothing but a handler are looked up by name in the
// body.
ResultsWindow::ResultsWindow(RoundWindows& windows)
    : Window(windows.program, {.name = "Form1", .clientWidth = 11880, .clientHeight = 8880, .backColour = kWhite,
                              .accessibleName = "النتائج", .shownOver = "Form3"}),
      designed_(build(*this)),
      Frame5(control("Frame5")),
      Frame1(control("Frame1")),
      Frame4(control("Frame4")),
      Frame2(control("Frame2")),
      Frame3(control("Frame3")),
      Frame6(control("Frame6")),
      Frame7(control("Frame7")),
      Label7(control("Label7")),
      Label11(control("Label11")),
      Label15(control("Label15")),
      Image7(control("Image7")),
      Image8(control("Image8")),
      Label78(control("Label78")),
      Label122(control("Label122")),
      Label119(control("Label119")),
      Label120(control("Label120")),
      Label121(control("Label121")),
      Label123(control("Label123")),
      Picture6(control("Picture6")),
      Picture7(control("Picture7")),
      windows_(windows)
{
    Image7.onClick = [this] { Image7_Click(); };
    Image8.onClick = [this] { Image8_Click(); };
    Label123.onClick = [this] { Label123_Click(); };
    Label119.onClick = [this] { Label119_Click(); };
    Label120.onClick = [this] { Label120_Click(); };
    Label121.onClick = [this] { Label121_Click(); };
    control("Label4").onClick = [this] { Label4_Click(); };
    control("Label5").onClick = [this] { program().end(); };
    control("Label9").onClick = [this] { Label9_Click(); };
    // Tabs jump straight to a page, while arrows go one page on or back: Image6 from 1 to 2,
    // Image5 from 2 to 3, Image2 from 3 to 2 and Image4 from 2 to 1.
    for (const char* toPage1 : {"Label12", "Image4"})
        control(toPage1).onClick = [this] { showHelpPage(kPage1); };
    for (const char* toPage2 : {"Label10", "Image6", "Image2"})
        control(toPage2).onClick = [this] { showHelpPage(kPage2); };
    for (const char* toPage3 : {"Label8", "Image5"})
        control(toPage3).onClick = [this] { showHelpPage(kPage3); };
}

// Disables an open board so that it takes no clicks while this window is in use; Label9_Click()
// reverses this on the way back from the help.
void ResultsWindow::load()
{
    if (BoardWindow* board = windows_.Form3.ifOpen())
        board->setEnabled(false);
    centreOnScreen();
}

void ResultsWindow::writeHeadings(const std::string& player1, const std::string& player2)
{
    Label78.setCaption(player1);
    Label122.setCaption(player2);
}

// Called while the board is still open; endOfRoundCheck() closes it afterwards. Frame4 lies in
// front of the help page, so a help page that is still visible does not get in the way. For a
// single player the rival's name is ignored and Label15 keeps its empty caption.
void ResultsWindow::presentCertificate(const Certificate& certificate)
{
    writeHeadings(certificate.player1, certificate.player2);
    Frame4.setVisible(true);
    (certificate.twoPlayers ? Image7 : Image8).setVisible(true);
    Label7.setCaption(certificate.winner);
    Label11.setCaption(forms::formatPlain(certificate.balance));
    show();
    if (certificate.twoPlayers)
        Label15.setCaption(certificate.rival);
}

// Label119 and Label120 switch between the players' figures, so a single player's round hides
// them. Label123 stays visible: no certificate was clicked here, so it is the way to the
// computation and the statistics.
void ResultsWindow::presentEndOfRound(const std::string& player1, const std::string& player2, bool twoPlayers)
{
    writeHeadings(player1, player2);
    if (!twoPlayers) {
        Label119.setVisible(false);
        Label120.setVisible(false);
    }
    Frame1.setVisible(true);
    Picture7.setVisible(true);
    show();
}

// Does not move the strip. The design and Label9_Click() both leave it at kPage2, so the help
// opens on the middle page.
void ResultsWindow::presentHelp()
{
    Frame2.setVisible(true);
    show();
}

// Reads the captions as they stand. Until endComputation() has run, the percentage is 0 and the
// number of questions does not yet include the right and wrong answers.
CategoryStats ResultsWindow::stats(int player, banks::CategoryId category) const
{
    const StatsCells& c = cellsOf(player, category);
    return {readNumber(control(c.questions).caption()), readNumber(control(c.correct).caption()),
            readNumber(control(c.wrong).caption()), readNumber(control(c.percent).caption())};
}

// Raises one tally, for instance Correct from 4 to 5. Questions is not raised along with Correct
// or Wrong, because endComputation() adds both into it; raising it for the same answer would count
// that answer twice.
void ResultsWindow::increment(int player, banks::CategoryId category, StatsField field)
{
    const StatsCells& c = cellsOf(player, category);
    forms::Control& cell = control(field == StatsField::Questions ? c.questions
                                   : field == StatsField::Correct ? c.correct
                                                                  : c.wrong);
    cell.setCaption(forms::formatPlain(readNumber(cell.caption()) + 1));
}

// Derived from the strip's place, so there is no page number to keep in step. Any place other than
// those of pages 1 and 3 counts as page 2.
int ResultsWindow::helpPage() const
{
    const int left = Frame3.left();
    return left == kPage1 ? 1 : left == kPage3 ? 3 : 2;
}

// Adds the right and wrong answers into the question count, then works out the percentage. It
// overwrites its own input, so it must not run twice: 7 right and 3 wrong make 10 questions and 70
// percent, but a second run would make 20 and 35.
void ResultsWindow::endComputation(bool bothPlayers)
{
    for (int player = 1; player <= (bothPlayers ? 2 : 1); ++player) {
        for (banks::CategoryId id : banks::kAllCategories) {
            const StatsCells& c = cellsOf(player, id);
            forms::Control& questions = control(c.questions);
            const double correct = readNumber(control(c.correct).caption());
            const double wrong = readNumber(control(c.wrong).caption());
            // Questions may already hold some that were tallied under neither Correct nor Wrong: 2
            // of those with 7 right and 3 wrong give 12.
            questions.setCaption(forms::formatPlain((readNumber(questions.caption()) + correct) + wrong));
            const double asked = readNumber(questions.caption());
            // With nothing asked the caption keeps its "0" and a division by zero is avoided.
            // Otherwise the share is cut down to a whole number: 7 of 12 gives floor(700 / 12) =
            // 58.
            if (asked > 0)
                control(c.percent).setCaption(forms::formatPlain(std::floor(correct * 100 / asked)));
        }
    }
    // The computation runs once: the certificate pictures take no further
    // clicks, not even on the strip of the certificate page that the
    // narrower pages above it leave uncovered.
    Image7.setEnabled(false);
    Image8.setEnabled(false);
}

// The certificate stays visible behind the statistics, which lie in front of it. Label123 is
// hidden because its click would run the computation again from the end-of-round page. Label119
// starts disabled, as Frame7 is visible by design and player 1's figures are already showing.
void ResultsWindow::Image7_Click()
{
    endComputation(true);
    Label123.setVisible(false);
    Frame5.setVisible(true);
    Label119.setEnabled(false);
}

// With a single player there is nothing to switch to, so both switches go and player 2's cells are
// not computed. Frame7 stays in front of them.
void ResultsWindow::Image8_Click()
{
    Label119.setVisible(false);
    Label120.setVisible(false);
    endComputation(false);
    Label123.setVisible(false);
    Frame5.setVisible(true);
}

// Computes both players even after a single player's round, where tallies nobody raised simply
// stay 0. Label123 cannot be clicked again: the statistics now cover it, and Label121_Click()
// hides it in the same step that uncovers its page.
void ResultsWindow::Label123_Click()
{
    endComputation(true);
    Frame5.setVisible(true);
    Label119.setEnabled(false);
}

// Table and heading have to change together, or one player's figures would stand under the other's
// name. The switch just used is disabled and the other enabled, so the disabled one tells whose
// figures are showing.
void ResultsWindow::Label119_Click()
{
    Frame7.setVisible(true);
    Label78.setVisible(true);
    Label120.setEnabled(true);
    Label119.setEnabled(false);
}

// Nothing is moved or rewritten: hiding Frame7 and Label78 uncovers player 2's cells and heading,
// which have been behind them all along.
void ResultsWindow::Label120_Click()
{
    Frame7.setVisible(false);
    Label78.setVisible(false);
    Label119.setEnabled(true);
    Label120.setEnabled(false);
}

// Serves both ways into the statistics, and the picture is chosen by whether a certificate was
// issued. Frame1 also covers a certificate page that is still visible behind it.
void ResultsWindow::Label121_Click()
{
    (certificateIssued() ? Picture6 : Picture7).setVisible(true);
    Frame1.setVisible(true);
    Frame5.setVisible(false);
    Label123.setVisible(false);
}

void ResultsWindow::Label4_Click()
{
    // Hiding the splash of the setup window creates it, so the new round's
    // setup opens without the splash.
    windows_.Form2().Picture13.setVisible(false);
    windows_.Form2().show();
    close();
}

void ResultsWindow::Label9_Click()
{
    BoardWindow* board = windows_.Form3.ifOpen();
    // Without an open board there is no round to return to, and the help stays as it is.
    if (!board)
        return;
    board->setEnabled(true);
    board->show();
    // show() can activate the board, whose winner check may close it and present the certificate
    // in this very window. The slot is asked again because the board pointer may no longer be
    // valid, and the return keeps the certificate from being hidden.
    if (!windows_.Form3.isOpen())
        return;  // the board's activation ended the round
    Frame3.setLeft(kPage2);
    Frame2.setVisible(false);
    // Hidden and not closed, because the round's tallies live in this window's captions and are
    // still needed for the statistics.
    hide();
}

void ResultsWindow::showHelpPage(int stripLeft) { Frame3.setLeft(stripLeft); }

} // namespace game
