// What the screen shows: every control at the pixels its twips give, no
// jewel seen through its book, and no bare desktop between two windows.
#include "app/FrontEnd.h"
#include "app/Look.h"
#include "app/WindowView.h"
#include "forms/Window.h"
#include "jewels/Jewels.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "Views.h"

#include <string>
#include <vector>

namespace {

struct ScreenTest : ::testing::Test {
    app::FrontEnd frontEnd{app::FrontEnd::Time::Manual};

    void SetUp() override { frontEnd.start(); }

    app::WindowView& view(const char* name) { return views::named(frontEnd, name); }

    // The sync belongs to every change: without it the widgets would still show the state before
    // the work, and a grab or geometry check would test the wrong picture.
    void run(const std::function<void()>& work)
    {
        frontEnd.program().run(work);
        frontEnd.sync();
    }

    // A real mouse click where the control shows.
    void clickOn(const char* window, const std::string& control) { views::clickWhereShown(view(window), control); }

    void startTwoPlayerRound()
    {
        frontEnd.program().advance(15'000);
        frontEnd.sync();
        clickOn("Form2", "Option2");
        clickOn("Form2", "Option5");
        clickOn("Form2", "Label11");
        frontEnd.program().advance(2'000);  // every jewel finds its book
        frontEnd.sync();
    }
};

// Walks the control tree. A control without a widget is skipped, but its children are still
// checked, since the recursion stands outside that test.
void expectPlacedAsDesigned(const app::WindowView& view, const std::vector<std::unique_ptr<forms::Control>>& controls)
{
    for (const auto& owned : controls) {
        const forms::Control& c = *owned;
        if (const QWidget* w = view.widgetOf(c)) {
            const forms::Point at = view.window().placeInWindow(c);
            // Both edges are rounded, not the size, so neighbours that share a twip edge share a
            // pixel edge. A width of 23 twips gives two pixels at 0 (edges 0 and 2) but one at 8
            // (edges 1 and 2). The 1 is taken off because QRect's second corner is the last pixel
            // inside.
            const QRect expected(QPoint(app::pxEdge(at.x), app::pxEdge(at.y)),
                                 QPoint(app::pxEdge(at.x + c.rect().width) - 1, app::pxEdge(at.y + c.rect().height) - 1));
            const QRect shown(w->mapTo(&view, QPoint(0, 0)), w->size());
            EXPECT_EQ(shown, expected) << view.window().name() << "." << c.name();
        }
        if (c.isContainer())
            expectPlacedAsDesigned(view, c.children());
    }
}

TEST_F(ScreenTest, everyControlLiesOnThePixelsItsTwipsGive)
{
    startTwoPlayerRound();
    for (const char* window : {"Form3"}) {
        const app::WindowView& v = view(window);
        expectPlacedAsDesigned(v, v.window().controls());
    }
}

TEST_F(ScreenTest, pixelEdgesAndClicksRoundToTheNearestPixel)
{
    struct Case {
        int twips;
        int edge;
    };
    // With 15 twips to a pixel the half lies at 7.5, so no whole twip is a tie. The negative cases
    // matter: a truncating (twips + 7) / 15 would give 0 for -8, not -1.
    for (const Case& c : std::vector<Case>{{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {-7, 0}, {-8, -1}, {-15, -1}})
        EXPECT_EQ(app::pxEdge(c.twips), c.edge) << c.twips;
    // A click reaches the twips of the pixel's centre, which lies inside
    // every control whose pixels include that pixel.
    EXPECT_EQ(app::twipsAt(QPoint(0, 0)).x, 7);
    // Pixel row 2 covers twips 30 to 44, so its centre is 2 * 15 + 7 = 37.
    EXPECT_EQ(app::twipsAt(QPoint(3, 2)).y, 37);
}

// A book's pixels in its window and a pixel around them.
QRect bookArea(const app::WindowView& v, const QWidget& book)
{
    return QRect(book.mapTo(&v, QPoint(0, 0)), book.size()).adjusted(-1, -1, 1, 1);
}

int differing(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(ScreenTest, aClosedBookShowsNothingOfTheJewelUnderIt)
{
    startTwoPlayerRound();
    game::BoardWindow& board = frontEnd.game().windows().Form3();
    app::WindowView& v = view("Form3");
    // The ten jewels go under every book in turn, ten books at a time, each
    // placed as a placement tick places it.
    const auto& cells = game::boardCells();
    for (std::size_t first = 0; first < cells.size(); first += game::kJewels.size()) {
        std::vector<int> covering;
        run([&] {
            for (std::size_t i = 0; i < game::kJewels.size() && first + i < cells.size(); ++i) {
                const game::BoardCell& cell = cells[first + i];
                forms::Control& jewel = board.control(game::kJewels[i].picture);
                jewel.move(cell.left - board.control("Frame4").left(), cell.top - board.control("Frame4").top());
                jewel.setVisible(true);
                covering.push_back(cell.number);
            }
        });
        const QImage withJewels = v.grab().toImage();
        run([&] {
            for (const game::JewelDesign& jewel : game::kJewels)
                board.control(jewel.picture).setVisible(false);
        });
        const QImage withoutJewels = v.grab().toImage();
        // Each book and a pixel around it look the same whether a jewel
        // lies beneath or not.
        for (int cell : covering) {
            const QWidget* book = v.widgetOf(board.cell(cell));
            ASSERT_TRUE(book->isVisible());
            EXPECT_EQ(differing(withJewels, withoutJewels, bookArea(v, *book)), 0) << "cell " << cell;
        }
    }
    // Where the book is open, the same comparison finds the jewel.
    const QRect area = bookArea(v, *v.widgetOf(board.cell(1)));
    forms::Control& jewel = board.control(game::kJewels[0].picture);
    run([&] {
        board.control(game::boardCell(1).control).setVisible(false);
        jewel.move(game::boardCell(1).left - board.control("Frame4").left(),
                   game::boardCell(1).top - board.control("Frame4").top());
        jewel.setVisible(true);
    });
    const QImage withJewel = v.grab().toImage();
    run([&] { jewel.setVisible(false); });
    EXPECT_GT(differing(withJewel, v.grab().toImage(), area), 0) << "a jewel under an open book does not show";
}

// Records the order in which top-level windows appear and leave.
struct MapRecorder : QObject {
    std::vector<std::pair<QEvent::Type, QString>> events;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* view = dynamic_cast<app::WindowView*>(object);
        if (view && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            events.emplace_back(event->type(), QString::fromStdString(view->window().name()));
        // False lets the event go on to its window; the recorder only watches.
        return false;
    }
};

TEST_F(ScreenTest, theBoardShowsBeforeTheSetupWindowGoes)
{
    frontEnd.program().advance(15'000);
    frontEnd.sync();
    clickOn("Form2", "Option2");
    clickOn("Form2", "Option5");
    view("Form2").show();  // the offscreen platform maps what the program shows
    MapRecorder recorder;
    qApp->installEventFilter(&recorder);
    clickOn("Form2", "Label11");
    qApp->removeEventFilter(&recorder);
    const auto shown = std::find(recorder.events.begin(), recorder.events.end(),
                                 std::make_pair(QEvent::Show, QStringLiteral("Form3")));
    const auto gone = std::find(recorder.events.begin(), recorder.events.end(),
                                std::make_pair(QEvent::Hide, QStringLiteral("Form2")));
    ASSERT_NE(shown, recorder.events.end());
    ASSERT_NE(gone, recorder.events.end());
    EXPECT_LT(shown - recorder.events.begin(), gone - recorder.events.begin());
}

} // namespace
