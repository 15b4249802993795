// The front end drives the game from a clock on the real event loop. Here
// the clock is the test's: it moves only when the test says, and the event
// loop then delivers what fell due, as it would in the program.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "banks/CategoryId.h"
#include "forms/Window.h"
#include "question/QuestionWindow.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ExitConfirmWindow.h"
#include "round/SetupWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Views.h"

#include <string>

namespace {

struct RealClockTest : ::testing::Test {
    std::int64_t now = 0;
    app::FrontEnd frontEnd{app::FrontEnd::Clock([this] { return now; })};

    void SetUp() override { frontEnd.start(); }

    // Lets time pass on the clock and the event loop deliver what fell due.
    void pass(std::int64_t ms)
    {
        now += ms;
        frontEnd.clockMoved();
        for (int i = 0; i < 1000; ++i) {
            const auto due = frontEnd.program().scheduler().nextDue();
            if (!due || *due > now)
                return;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ADD_FAILURE() << "a thousand passes of the event loop left a tick due at "
                      << frontEnd.program().scheduler().nextDue().value_or(-1) << " undelivered at " << now;
    }

    // Lets time pass a millisecond at a time until the round clock ticks.
    void passToTheRoundClocksTick()
    {
        const std::string before = board().control("Label38").caption();
        for (int ms = 0; ms < 1000 && board().control("Label38").caption() == before; ++ms)
            pass(1);
        ASSERT_NE(board().control("Label38").caption(), before) << "the round clock did not tick within a second";
    }

    app::WindowView& view(const char* name) { return views::named(frontEnd, name); }

    void clickOn(const char* windowName, const std::string& control) { views::clickWhereShown(view(windowName), control); }

    void startTwoPlayerRound()
    {
        pass(15'000);  // the splash
        clickOn("Form2", "Option2");
        clickOn("Form2", "Option5");
        clickOn("Form2", "Label11");
        // The jewels' placement timers tick once a millisecond until each
        // jewel lies under its book.
        for (int ms = 0; ms < 10'000 && placing(); ++ms)
            pass(1);
        ASSERT_FALSE(placing()) << "a jewel found no book within ten seconds";
    }

    bool placing()
    {
        for (const auto& timer : board().timers())
            if (timer->enabled() && timer->interval() == 1)
                return true;
        return false;
    }

    game::BoardWindow& board() { return frontEnd.game().windows().Form3(); }
};

TEST_F(RealClockTest, theRoundClockTicksOnceASecond)
{
    ASSERT_NO_FATAL_FAILURE(startTwoPlayerRound());
    ASSERT_NO_FATAL_FAILURE(passToTheRoundClocksTick());
    const std::string start = board().control("Label38").caption();  // it has just ticked
    pass(999);
    EXPECT_EQ(board().control("Label38").caption(), start);
    pass(1);
    const std::string afterOne = board().control("Label38").caption();
    EXPECT_NE(afterOne, start);
    pass(999);
    EXPECT_EQ(board().control("Label38").caption(), afterOne);
    pass(1);
    EXPECT_NE(board().control("Label38").caption(), afterOne);
}

// A window of the test's own whose 1 ms timer counts its ticks, and whose
// one-second timer notes the real time of each of its ticks.
struct CountingWindow : forms::Window {
    CountingWindow(forms::Program& program, const std::int64_t& now)
        : Window(program, {.name = "Counting", .clientWidth = 600, .clientHeight = 600})
    {
        addTimer("Timer1", 1, true).onTick = [this] { ++ticks; };
        addTimer("Timer2", 1000, true).onTick = [this, &now] { seconds.push_back(now); };
    }
    int ticks = 0;
    std::vector<std::int64_t> seconds;
};

// A 1 ms timer ticks as fast as ticks can be delivered: many times in one
// pass of the event loop, but never more than a frame ahead of the real
// clock. Other timers keep their time.
TEST_F(RealClockTest, aOneMillisecondTimerTicksManyTimesAPassAFrameAheadAtMost)
{
    constexpr std::int64_t kFrame = 16;
    auto window = std::make_unique<CountingWindow>(frontEnd.program(), now);
    frontEnd.program().open(*window);
    frontEnd.sync();
    const std::int64_t start = now;
    pass(1);
    EXPECT_GE(window->ticks, 2);  // the tick that fell due, and more in the same pass
    EXPECT_LE(frontEnd.program().scheduler().now(), now + kFrame);
    pass(500);  // the event loop was busy elsewhere for half a second
    EXPECT_GE(frontEnd.program().scheduler().now(), now);  // caught up
    EXPECT_LE(frontEnd.program().scheduler().now(), now + kFrame);
    for (int ms = 0; ms < 2100; ++ms)
        pass(1);
    ASSERT_EQ(window->seconds.size(), 2u);
    for (std::size_t i = 0; i < window->seconds.size(); ++i) {
        const std::int64_t due = start + 1000 * static_cast<std::int64_t>(i + 1);
        EXPECT_GE(window->seconds[i], due - kFrame) << "second " << i + 1;
        EXPECT_LE(window->seconds[i], due + 1) << "second " << i + 1;
    }
    frontEnd.program().run([&] { window->close(); });
    frontEnd.sync();
}

TEST_F(RealClockTest, aQuestionCountsItsFirstSecondFromTheCategoryClick)
{
    ASSERT_NO_FATAL_FAILURE(startTwoPlayerRound());
    ASSERT_NO_FATAL_FAILURE(passToTheRoundClocksTick());
    pass(400);  // the round clock ticked 400 ms ago, and nothing has run since
    clickOn("Form3", "Picture45");
    const auto& quran = game::chooserEntry(banks::CategoryId::Quran);
    clickOn("Form3", quran.label);
    pass(1);  // the draw
    game::QuestionWindow& question = *frontEnd.game().questionWindow(banks::CategoryId::Quran).ifOpen();
    ASSERT_TRUE(question.Frame1.visible());
    EXPECT_EQ(question.Label7.caption(), "30");
    pass(998);
    EXPECT_EQ(question.Label7.caption(), "30");  // 999 ms after the click
    pass(2);
    EXPECT_EQ(question.Label7.caption(), " 29");  // a second after the draw
}

TEST_F(RealClockTest, aKeyPressAfterTheQuestionEndedChoosesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startTwoPlayerRound());
    clickOn("Form3", "Picture45");
    const auto& quran = game::chooserEntry(banks::CategoryId::Quran);
    clickOn("Form3", quran.label);
    pass(1);
    game::QuestionWindow& question = *frontEnd.game().questionWindow(banks::CategoryId::Quran).ifOpen();
    for (int s = 0; s < 40 && question.Label8.caption() != " 33"; ++s)
        pass(1000);
    ASSERT_EQ(question.Label8.caption(), " 33");  // unanswered, revealed and scored
    auto* option = view(question.name().c_str()).findChild<QRadioButton*>("Option2");
    ASSERT_NE(option, nullptr);
    option->setFocus();
    now += 1000;  // tick 34, which puts the answers away, falls due as the key comes
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_FALSE(question.control("Option2").selected());
    EXPECT_EQ(question.Label8.caption(), " 34");  // no second answer restarted the clock
}

TEST_F(RealClockTest, theExitEntryLeavesTheEventLoop)
{
    ASSERT_NO_FATAL_FAILURE(startTwoPlayerRound());
    clickOn("Form3", "Image2");
    ASSERT_TRUE(frontEnd.game().windows().Form15.isOpen());
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { clickOn("Form15", "Label3"); });
    // Only a guard: the loop should end at the click, long before this.
    QTimer::singleShot(10'000, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0) << "the exit entry left the event loop running for ten seconds";
    EXPECT_TRUE(frontEnd.program().ended());
}

// Calls back with every event that any object of the program receives.
struct EventSpy : QObject {
    explicit EventSpy(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) { qApp->installEventFilter(this); }
    ~EventSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen_(watched, event);
        return false;
    }
    std::function<void(QObject*, QEvent*)> seen_;
};

// The category click shows the question window and closes the chooser: the
// question window is painted before the board is repainted without its
// chooser, so that no frame shows the bare board in between.
TEST_F(RealClockTest, theQuestionWindowIsPaintedBeforeTheChooserLeavesTheBoard)
{
    startTwoPlayerRound();
    clickOn("Form3", "Picture45");
    QCoreApplication::processEvents();
    QWidget* boardView = &view("Form3");
    QWidget* chooser = boardView->findChild<QWidget*>("Frame5");
    ASSERT_TRUE(chooser && chooser->isVisible());
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
        if (seen.empty() || seen.back() != what)
            seen.push_back(what);
    };
    EventSpy spy([&](QObject* o, QEvent* e) {
        if (e->type() == QEvent::Paint) {
            if (auto* v = dynamic_cast<app::WindowView*>(o); v && v->window().name() == "Form4")
                note("question painted");
            else if (o->isWidgetType() && static_cast<QWidget*>(o)->window() == boardView && !chooser->isVisible())
                note("board repainted without its chooser");
        }
    });
    clickOn("Form3", game::chooserEntry(banks::CategoryId::Quran).label);
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pass(1);
    }
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(seen, (std::vector<std::string>{"question painted", "board repainted without its chooser"}));
}

// A window that closes before it has been painted holds back nothing, and
// nothing touches it once it has gone.
TEST_F(RealClockTest, aWindowThatClosesBeforeItIsPaintedIsLetGo)
{
    auto window = std::make_unique<forms::Window>(
        frontEnd.program(), forms::WindowDesign{.name = "Brief", .clientWidth = 600, .clientHeight = 600});
    frontEnd.program().run([&] {
        frontEnd.program().open(*window);
        window->show();
    });
    frontEnd.sync();  // shown, not painted yet
    frontEnd.program().run([&] { window->close(); });
    window.reset();
    frontEnd.program().run([&] { frontEnd.game().windows().Form2().Option1.setSelected(true); });
    frontEnd.sync();
    // The setup's change shows at once, held back by no window.
    auto* option = view("Form2").findChild<QRadioButton*>("Option1");
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChecked());
}

} // namespace
