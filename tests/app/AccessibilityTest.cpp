/*
 * Checks the game's windows as a screen reader meets them, by driving the real front end with
 * mouse clicks, key presses and skipped time, then asking Qt's accessibility interface for roles,
 * names, states and places. The fixture starts a new front end for each test, and its helpers find
 * a control by window and control name. Several tests begin with startTwoPlayerRound(), since the
 * board and the windows behind it are reached through the setup. A separate test compares the
 * table of picture words with the text in the SVG assets. The program has its own main(), which
 * prepares Qt before the tests run.
 */
#include "app/FrontEnd.h"
#include "app/PictureWords.h"
#include "app/WindowView.h"
#include "banks/CategoryId.h"
#include "forms/Window.h"
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "round/StatisticsTable.h"
#include "round/SetupWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "Views.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What a screen reader finds, asked through Qt's accessibility interface as
// the desktop's accessibility bridge asks it.
struct AccessibilityTest : ::testing::Test {
    // With manual time the tests move the clock through skip(), in milliseconds, so a 30-minute
    // round needs no real waiting.
    app::FrontEnd frontEnd{app::FrontEnd::Time::Manual};

    void SetUp() override { frontEnd.start(); }

    app::WindowView& view(const char* name) { return views::named(frontEnd, name); }

    // A missing widget throws, because GoogleTest's ASSERT macros cannot be used in a function
    // that returns a value. GoogleTest reports the exception as a failure of the running test.
    QWidget& widget(const char* window, const std::string& control)
    {
        app::WindowView& v = view(window);
        QWidget* w = v.widgetOf(v.window().control(control));
        if (!w)
            throw std::logic_error("no widget for " + control);
        return *w;
    }

    QAccessibleInterface& accessible(QWidget& w)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
        if (!a)
            throw std::logic_error("no accessible interface");
        return *a;
    }
    QAccessibleInterface& accessible(const char* window, const std::string& control)
    {
        return accessible(widget(window, control));
    }
    QString name(const char* window, const std::string& control)
    {
        return accessible(window, control).text(QAccessible::Name);
    }
    bool reportedShowing(const char* window, const std::string& control)
    {
        // Both conditions are needed: the control must not carry the invisible state, and it must
        // also have a place of some size on the screen.
        QAccessibleInterface& a = accessible(window, control);
        return !a.state().invisible && !a.rect().isEmpty();
    }

    // A real mouse click where the control shows.
    void clickOn(const char* window, const std::string& control) { views::clickWhereShown(view(window), control); }

    // The order matters. The splash lasts 15,000 ms and covers the options until then; the done
    // label does nothing before both a player count and a time are chosen. Option4 gives the round
    // 1800 seconds, a length that the statistics test counts on.
    void startTwoPlayerRound()
    {
        frontEnd.skip(15'000);
        clickOn("Form2", "Option2");
        clickOn("Form2", "Option4");
        frontEnd.skip(100);  // the jewels are placed
        clickOn("Form2", "Label11");
    }

    // Form3() creates the board if there is none, so a call before the first setup choice would
    // itself bring a board into being.
    game::BoardWindow& board() { return frontEnd.game().windows().Form3(); }

    // A category of the open chooser, then the whole question, unanswered.
    void playAQuestion(banks::CategoryId category)
    {
        // The chooser must be open already, normally through a click on a book.
        clickOn("Form3", board().chooserLabel(category).name());
        frontEnd.skip(36'000);
    }
};

TEST_F(AccessibilityTest, theSetupChoicesAreRadioButtonsAndTheNameBoxesAreNamedByTheirCaptions)
{
    frontEnd.skip(15'000);
    // The expected names repeat the captions in the setup window's design exactly, with their
    // stretched letters and odd spaces, so a changed caption must be changed here as well.
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } cases[]{
        {"Option1", QAccessible::RadioButton, "لاعب واحد"},
        {"Option2", QAccessible::RadioButton, "لاعبـان"},
        {"Option3", QAccessible::RadioButton, "ْ15 دقيقة"},
        {"Option4", QAccessible::RadioButton, "ْ30 دقيقة"},
        {"Option5", QAccessible::RadioButton, "ْ45 دقيقة"},
        {"Option6", QAccessible::RadioButton, "غير محد د"},
        {"Text1", QAccessible::EditableText, "اسم اللاعب الأول"},
        {"Text2", QAccessible::EditableText, "اسم اللاعب الثانى"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface& a = accessible("Form2", c.control);
        EXPECT_EQ(a.role(), c.role) << c.control;
        EXPECT_EQ(a.text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        EXPECT_TRUE(reportedShowing("Form2", c.control)) << c.control;
    }
}

TEST_F(AccessibilityTest, aChosenOptionIsReportedCheckedAndTheOthersOfItsGroupNot)
{
    frontEnd.skip(15'000);
    clickOn("Form2", "Option1");
    clickOn("Form2", "Label6");  // the caption of the two-player option chooses it
    clickOn("Form2", "Option5");
    // One option in each frame ends up checked: Label6 moved the choice from Option1 to Option2,
    // and choosing Option5 in the other frame did not disturb it.
    const std::map<std::string, bool> checked{{"Option1", false}, {"Option2", true},  {"Option3", false},
                                              {"Option4", false}, {"Option5", true}, {"Option6", false}};
    for (const auto& [option, isChecked] : checked)
        EXPECT_EQ(accessible("Form2", option).state().checked, isChecked) << option;
    // Space on the chosen option leaves it chosen; an arrow chooses the next one.
    QWidget& two = widget("Form2", "Option2");
    // A widget gains the keyboard focus only in the active window, so the window is activated
    // before setFocus().
    QApplication::setActiveWindow(&view("Form2"));
    two.setFocus();
    QTest::keyClick(&two, Qt::Key_Space);
    EXPECT_TRUE(accessible(two).state().checked);
    EXPECT_TRUE(frontEnd.game().windows().Form2().Option2.selected());
    QTest::keyClick(&two, Qt::Key_Right);
    // The game's own control and the accessible state are both checked, since a key press reaches
    // the widget first and has to be carried over to the control.
    EXPECT_TRUE(frontEnd.game().windows().Form2().Option1.selected());
    EXPECT_TRUE(accessible("Form2", "Option1").state().checked);
    EXPECT_FALSE(accessible(two).state().checked);
    EXPECT_FALSE(board().twoPlayers());  // the one-player choice ran
}

// Two questions are asked because the names must follow the new answers; names set once, when the
// window was built, could pass the first round.
TEST_F(AccessibilityTest, anAnswersOptionIsNamedByTheAnswerOfTheQuestionOnShow)
{
    startTwoPlayerRound();
    for (int round = 0; round < 2; ++round) {
        int book = 1;
        while (!board().cell(book).visible() || board().cellFlag(book).visible())
            ++book;  // a closed book that hides no jewel
        clickOn("Form3", board().cell(book).name());
        clickOn("Form3", board().chooserLabel(banks::CategoryId::Quran).name());
        frontEnd.skip(10);  // the draw
        // Fetched anew in each round, as the question window closes at the end of the round.
        // ifOpen() does not create one, so the draw must have begun by now.
        game::QuestionWindow& q = *frontEnd.game().questionWindow(banks::CategoryId::Quran).ifOpen();
        for (int number = 2; number <= 4; ++number) {
            const std::string option = q.answerOption(number).name();
            EXPECT_EQ(accessible(q.name().c_str(), option).role(), QAccessible::RadioButton);
            // The expected name is read from the answer line on show, which keeps the test
            // independent of the question that was drawn.
            EXPECT_EQ(name(q.name().c_str(), option), QString::fromStdString(q.answerLine(number).caption()))
                << option;
        }
        frontEnd.skip(36'000);  // the question closes; the next one asks another
    }
}

// When the splash goes, the setup window hides only Picture13. Option1 and Label2 were visible to
// the game throughout, so what changes here is whether they are covered, and the report has to
// follow that.
TEST_F(AccessibilityTest, theSplashHidesTheSetupFromAScreenReaderUntilItGoes)
{
    EXPECT_TRUE(reportedShowing("Form2", "Picture13"));
    EXPECT_EQ(name("Form2", "Image1"), QStringLiteral("زمرديا\nمسابقة الكتب والجواهر"));
    EXPECT_FALSE(reportedShowing("Form2", "Option1"));
    EXPECT_FALSE(reportedShowing("Form2", "Label2"));
    frontEnd.skip(15'000);
    EXPECT_FALSE(reportedShowing("Form2", "Picture13"));
    EXPECT_TRUE(reportedShowing("Form2", "Option1"));
    EXPECT_TRUE(reportedShowing("Form2", "Label2"));
}

TEST_F(AccessibilityTest, theExitConfirmationsEntriesAreNamedApart)
{
    startTwoPlayerRound();
    // Control names are unique only within a window: this Image2 is the board's exit icon, while
    // the Image2 checked below belongs to Form15.
    clickOn("Form3", "Image2");
    EXPECT_EQ(name("Form15", "Label1"), QStringLiteral("العودة إلى البرنامج"));
    EXPECT_EQ(name("Form15", "Label3"), QStringLiteral("الخروج من البرنامج"));
    EXPECT_EQ(name("Form15", "Image1"), QStringLiteral("هنا ينتهي العمل في برنامج زمرديا"));
    EXPECT_TRUE(reportedShowing("Form15", "Image1"));
    // The pictures of the entries' words are read as the entries, once.
    EXPECT_FALSE(reportedShowing("Form15", "Image3"));
    EXPECT_FALSE(reportedShowing("Form15", "Image2"));
    EXPECT_TRUE(reportedShowing("Form15", "Label1"));
    EXPECT_TRUE(reportedShowing("Form15", "Label3"));
}

TEST_F(AccessibilityTest, theBoardsIconsAreNamedByWhatTheyDo)
{
    // Other tests click these same two icons, Image2 to reach the exit confirmation and Image3 to
    // reach the help pages.
    startTwoPlayerRound();
    EXPECT_EQ(name("Form3", "Image2"), QStringLiteral("خروج"));
    EXPECT_EQ(name("Form3", "Image3"), QStringLiteral("مساعدة"));
}

// Player 1's grid lies over player 2's: only the grid in sight is reported.
TEST_F(AccessibilityTest, theStatisticsReportOnlyTheGridInSight)
{
    startTwoPlayerRound();
    // The round was given 1800 seconds; 31 times 60,000 ms is 1860 seconds, a minute beyond the
    // limit.
    frontEnd.skip(31 * 60'000);  // the round times out
    clickOn("Form1", "Label123");
    game::ResultsWindow& results = frontEnd.game().windows().Form1();
    // Stops here if the statistics page did not open, as the counts below would then say nothing
    // about which grid covers the other.
    ASSERT_TRUE(results.Frame5.visible());
    auto reported = [&](bool player1) {
        int shown = 0;
        for (const game::StatsRow& row : game::kStatsRows) {
            const game::StatsCells& cells = player1 ? row.player1 : row.player2;
            // Each cell that is reported adds one. A row has four cells for each player, so the 40
            // expected below stands for ten full rows.
            for (const char* cell : {cells.questions, cells.correct, cells.wrong, cells.percent})
                shown += reportedShowing("Form1", cell);
        }
        return shown;
    };
    EXPECT_EQ(reported(true), 40);
    EXPECT_EQ(reported(false), 0);
    clickOn("Form1", "Label120");  // player 2's grid
    EXPECT_EQ(reported(true), 0);
    EXPECT_EQ(reported(false), 40);
}

TEST_F(AccessibilityTest, everyWindowIsNamedByWhatItIsInTheGame)
{
    // The names are gathered first and compared as one map at the end, so a failure prints all of
    // them together.
    std::map<std::string, std::string> seen;
    auto look = [&](const char* window) {
        QAccessibleInterface& a = accessible(view(window));
        EXPECT_EQ(a.role(), QAccessible::Window) << window;
        seen[window] = a.text(QAccessible::Name).toStdString();
    };
    // The setup window has to be looked at before the round starts, because its done label closes
    // it.
    look("Form2");
    startTwoPlayerRound();
    look("Form3");
    clickOn("Form3", "Image2");
    look("Form15");
    // Returns from the exit confirmation to the board, whose first book is clicked next.
    clickOn("Form15", "Label1");
    clickOn("Form3", board().cell(1).name());
    clickOn("Form3", board().chooserLabel(banks::CategoryId::Quran).name());
    frontEnd.skip(100);
    look("Form4");
    // Lets the question run out unanswered before the help icon on the board is clicked.
    frontEnd.skip(36'000);
    clickOn("Form3", "Image3");
    look("Form1");
    const std::map<std::string, std::string> expected{
        {"Form2", "إعداد الجولة"}, {"Form3", "لوحة اللعب"},           {"Form15", "تأكيد الخروج"},
        {"Form4", "سؤال في القرآن الكريم"}, {"Form1", "النتائج"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(AccessibilityTest, theHelpPagesReadTheirWordsAndOnlyThePageInSight)
{
    startTwoPlayerRound();
    clickOn("Form3", "Image3");  // the help pages open on page 2
    EXPECT_EQ(accessible("Form1", "Picture2").role(), QAccessible::Graphic);
    EXPECT_EQ(name("Form1", "Picture2"), app::wordsOf("help2"));
    // Pins the opening words themselves. The comparison above would also pass if the name and the
    // table were wrong in the same way, for instance both empty.
    EXPECT_TRUE(name("Form1", "Picture2").startsWith(QStringLiteral("لاعبان\nعلى من يريد الفوز")));
    EXPECT_TRUE(reportedShowing("Form1", "Picture2"));
    EXPECT_FALSE(reportedShowing("Form1", "Picture1"));
    EXPECT_FALSE(reportedShowing("Form1", "Picture3"));
    // The help pages share one strip that slides sideways: its left edge goes from -9120 to 240,
    // bringing page 1 into sight and page 2 out of it.
    clickOn("Form1", "Label12");  // the tab of page 1
    EXPECT_EQ(name("Form1", "Picture1"), app::wordsOf("help1"));
    EXPECT_TRUE(reportedShowing("Form1", "Picture1"));
    EXPECT_FALSE(reportedShowing("Form1", "Picture2"));
}

TEST_F(AccessibilityTest, aCoveredJewelIsNotReportedUntilItsBookOpens)
{
    startTwoPlayerRound();
    std::vector<const game::JewelDesign*> placed;
    // A jewel's cell is 0 while it is not on the board, so only placed jewels are collected.
    for (const game::JewelDesign& j : game::kJewels)
        if (board().jewelCell(j) != 0)
            placed.push_back(&j);
    // Must hold before placed.front() is used below, which is undefined on an empty vector.
    ASSERT_EQ(placed.size(), 10u);
    for (const game::JewelDesign* j : placed)
        EXPECT_FALSE(reportedShowing("Form3", j->picture)) << j->picture;

    const game::JewelDesign& found = *placed.front();
    const forms::Control& cell = board().cell(board().jewelCell(found));
    clickOn("Form3", cell.name());
    EXPECT_TRUE(board().jewelPending());
    EXPECT_FALSE(reportedShowing("Form3", found.picture));  // the chooser lies over it
    // The click on the book has opened the chooser. Once the question has run its course the
    // chooser is closed, and the jewel lies in sight in the opened book.
    playAQuestion(banks::CategoryId::Hadith);
    ASSERT_FALSE(board().chooserOpen());
    EXPECT_TRUE(reportedShowing("Form3", found.picture));
    const QWidget& book = widget("Form3", cell.name());
    // Accessible rectangles are in screen coordinates, so the book's place is mapped to the screen
    // before the two are compared. The jewel's centre must fall within its own book.
    const QRect bookPlace(book.mapToGlobal(QPoint(0, 0)), book.size());
    EXPECT_TRUE(bookPlace.contains(accessible("Form3", found.picture).rect().center()));
    // Opening one book must reveal its own jewel and no other.
    for (const game::JewelDesign* j : placed) {
        if (j != &found) {
            EXPECT_FALSE(reportedShowing("Form3", j->picture)) << j->picture;
        }
    }
}

// Hiding what cannot be seen must not change what is seen.
TEST_F(AccessibilityTest, theBoardLooksTheSameWithItsCoveredControlsHidden)
{
    startTwoPlayerRound();
    clickOn("Form3", board().cell(2).name());  // the chooser over the cells
    // The first pass runs with the chooser over the cells. The question played at its end closes
    // the chooser, and the second pass repeats the check on the bare board.
    for (bool chooserOpen : {true, false}) {
        ASSERT_EQ(board().chooserOpen(), chooserOpen);
        app::WindowView& v = view("Form3");
        const QImage seen = v.grab().toImage();
        std::vector<QWidget*> shownAgain;
        // Picks the widgets that the view keeps hidden although the game counts the control and
        // its containers as shown. Widgets whose name matches no control give null and are passed
        // over before c is used.
        for (QWidget* w : v.findChildren<QWidget*>())
            if (const forms::Control* c = v.window().find(w->objectName().toStdString());
                c && w->isHidden() && c->shownWithContainers()) {
                w->show();
                shownAgain.push_back(w);
            }
        // Without a single widget shown again, the two pictures would be equal for no reason and
        // the check would prove nothing.
        EXPECT_FALSE(shownAgain.empty());
        EXPECT_EQ(v.grab().toImage(), seen) << "chooser open: " << chooserOpen;
        // Restores the view's own hiding, so that the next pass starts from the view as it
        // normally stands.
        for (QWidget* w : shownAgain)
            w->hide();
        if (chooserOpen)
            playAQuestion(banks::CategoryId::Quran);
    }
}

// The words a picture paints, in the order its text elements stand, each
// line once (an outline and its fill are two elements of one line).
std::vector<std::string> paintedLines(const QString& svgPath)
{
    QFile file(svgPath);
    // The failure comes back as a line of text. An empty list would look like a picture without
    // words, and the test below would skip it.
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot read " + svgPath.toStdString()};
    std::vector<std::string> lines;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const std::string line = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            // Only neighbouring repeats are dropped: elements reading A, A, B, A give the lines A,
            // B, A.
            if (lines.empty() || lines.back() != line)
                lines.push_back(line);
        }
    return lines;
}

TEST(PictureWords, everyPictureWithWordsIsReadAsItIsPainted)
{
    // Letters as ornaments: the keyboard behind the exit confirmation and the
    // letters behind the language questions.
    const std::set<std::string> ornaments{"exit_background", "qbg_language"};
    // Keyed by asset name, so that each picture file can be looked up without its extension.
    std::map<std::string, std::vector<std::string>> table;
    for (const app::PictureWords& p : app::pictureWords())
        table[p.asset] = {p.lines.begin(), p.lines.end()};
    const QDir assets(QStringLiteral(":/assets"));
    const QStringList files = assets.entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(files.isEmpty());
    int withWords = 0;
    for (const QString& file : files) {
        // Drops the four characters of ".svg": "help2.svg" becomes "help2".
        const std::string asset = file.chopped(4).toStdString();
        const std::vector<std::string> painted = paintedLines(assets.filePath(file));
        if (painted.empty() || ornaments.count(asset))
            continue;
        ++withWords;
        // Has to stop the test before table[asset] is used, since operator[] would insert an empty
        // entry for an unknown asset and raise the size compared at the end.
        ASSERT_TRUE(table.count(asset)) << asset << " paints words the table lacks";
        EXPECT_EQ(table[asset], painted) << asset;
    }
    // The loop proves that painted words are in the table; equal counts prove the reverse, that no
    // table entry lacks a picture with words.
    EXPECT_EQ(withWords, static_cast<int>(table.size()));
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is constructed, which is when Qt chooses its platform plugin.
    // The offscreen platform lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As a screen reader turns it on.
    QAccessible::setActive(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
