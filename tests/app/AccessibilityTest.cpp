#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "banks/CategoryId.h"
#include "forms/Window.h"
#include "jewels/Jewels.h"
#include "round/BoardWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a screen reader finds, asked through Qt's accessibility interface as
// the desktop's accessibility bridge asks it.
struct AccessibilityTest : ::testing::Test {
    app::FrontEnd frontEnd{app::FrontEnd::Time::Manual};

    void SetUp() override { frontEnd.start(); }

    app::WindowView& view(const char* name)
    {
        for (forms::Window* w : frontEnd.program().windows())
            if (w->name() == name)
                return *frontEnd.viewOf(*w);
        throw std::logic_error(std::string("no window ") + name);
    }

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
    bool reportedShowing(const char* window, const std::string& control)
    {
        QAccessibleInterface& a = accessible(window, control);
        return !a.state().invisible && !a.rect().isEmpty();
    }

    // A real mouse click where the control shows.
    void clickOn(const char* window, const std::string& control)
    {
        app::WindowView& v = view(window);
        const auto p = v.window().visiblePoint(v.window().control(control));
        ASSERT_TRUE(p.has_value()) << control;
        QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(p->x / forms::kTwipsPerPixel, p->y / forms::kTwipsPerPixel));
    }

    void startTwoPlayerRound()
    {
        frontEnd.skip(15'000);
        clickOn("Form2", "Option2");
        clickOn("Form2", "Option4");
        frontEnd.skip(100);  // the jewels are placed
        clickOn("Form2", "Label11");
    }

    game::BoardWindow& board() { return frontEnd.game().Form3(); }

    // A category of the open chooser, then the whole question, unanswered.
    void playAQuestion(banks::CategoryId category)
    {
        clickOn("Form3", board().chooserLabel(category).name());
        frontEnd.skip(36'000);
    }
};

TEST_F(AccessibilityTest, theSplashHidesTheSetupFromAScreenReaderUntilItGoes)
{
    EXPECT_TRUE(reportedShowing("Form2", "Picture13"));
    EXPECT_FALSE(reportedShowing("Form2", "Option1"));
    EXPECT_FALSE(reportedShowing("Form2", "Label2"));
    frontEnd.skip(15'000);
    EXPECT_FALSE(reportedShowing("Form2", "Picture13"));
    EXPECT_TRUE(reportedShowing("Form2", "Option1"));
    EXPECT_TRUE(reportedShowing("Form2", "Label2"));
}

TEST_F(AccessibilityTest, aCoveredJewelIsNotReportedUntilItsBookOpens)
{
    startTwoPlayerRound();
    std::vector<const game::JewelDesign*> placed;
    for (const game::JewelDesign& j : game::kJewels)
        if (game::cellOf(board(), j) != 0)
            placed.push_back(&j);
    ASSERT_EQ(placed.size(), 10u);
    for (const game::JewelDesign* j : placed)
        EXPECT_FALSE(reportedShowing("Form3", j->picture)) << j->picture;

    const game::JewelDesign& found = *placed.front();
    const forms::Control& cell = board().cell(game::cellOf(board(), found));
    clickOn("Form3", cell.name());
    EXPECT_TRUE(board().jewelPending());
    EXPECT_FALSE(reportedShowing("Form3", found.picture));  // the chooser lies over it
    playAQuestion(banks::CategoryId::Hadith);
    ASSERT_FALSE(board().chooserOpen());
    EXPECT_TRUE(reportedShowing("Form3", found.picture));
    const QWidget& book = widget("Form3", cell.name());
    const QRect bookPlace(book.mapToGlobal(QPoint(0, 0)), book.size());
    EXPECT_TRUE(bookPlace.contains(accessible("Form3", found.picture).rect().center()));
    for (const game::JewelDesign* j : placed)
        if (j != &found)
            EXPECT_FALSE(reportedShowing("Form3", j->picture)) << j->picture;
}

// Hiding what cannot be seen must not change what is seen.
TEST_F(AccessibilityTest, theBoardLooksTheSameWithItsCoveredControlsHidden)
{
    startTwoPlayerRound();
    clickOn("Form3", board().cell(2).name());  // the chooser over the cells
    for (bool chooserOpen : {true, false}) {
        ASSERT_EQ(board().chooserOpen(), chooserOpen);
        app::WindowView& v = view("Form3");
        const QImage seen = v.grab().toImage();
        std::vector<QWidget*> shownAgain;
        for (QWidget* w : v.findChildren<QWidget*>())
            if (const forms::Control* c = v.window().find(w->objectName().toStdString());
                c && w->isHidden() && c->shownWithContainers()) {
                w->show();
                shownAgain.push_back(w);
            }
        EXPECT_FALSE(shownAgain.empty());
        EXPECT_EQ(v.grab().toImage(), seen) << "chooser open: " << chooserOpen;
        for (QWidget* w : shownAgain)
            w->hide();
        if (chooserOpen)
            playAQuestion(banks::CategoryId::Quran);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As a screen reader turns it on.
    QAccessible::setActive(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
