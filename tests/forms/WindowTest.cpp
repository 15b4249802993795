#include "forms/Program.h"
#include "forms/Window.h"
#include "forms/WindowSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms {
namespace {

class Recording : public Window {
public:
    Recording(Program& p, std::vector<std::string>& log, const char* name, std::vector<std::string>* freed = nullptr)
        : Window(p, {.name = name, .clientWidth = 6000, .clientHeight = 6000}), log_(log), freed_(freed)
    {
    }
    ~Recording() override
    {
        if (freed_)
            freed_->push_back(name());
    }

protected:
    void load() override { log_.push_back(name() + ".load"); }
    void unload() override { log_.push_back(name() + ".unload"); }
    void activate() override { log_.push_back(name() + ".activate"); }

private:
    std::vector<std::string>& log_;
    std::vector<std::string>* freed_;
};

struct WindowTest : ::testing::Test {
    Program program;
    std::vector<std::string> log;
    std::vector<std::string> freed;  // the windows whose objects are gone, in order
    WindowSlot<Recording> a{program, [this] { return std::make_unique<Recording>(program, log, "A", &freed); }};
    WindowSlot<Recording> b{program, [this] { return std::make_unique<Recording>(program, log, "B"); }};

    Control& add(Window& w, ControlDesign d)
    {
        Control& c = w.add(std::move(d));
        c.onClick = [this, &c] { log.push_back(c.name()); };
        return c;
    }
};

TEST_F(WindowTest, windowedControlsLieAboveLabelsAndLaterOnesAboveEarlier)
{
    Window& w = a();
    add(w, {.kind = ControlKind::Frame, .name = "frame", .rect = {0, 0, 1000, 1000}});
    add(w, {.kind = ControlKind::Label, .name = "labelOverFrame", .rect = {0, 0, 500, 500}});
    add(w, {.kind = ControlKind::Label, .name = "low", .rect = {2000, 0, 1000, 1000}});
    add(w, {.kind = ControlKind::Label, .name = "high", .rect = {2500, 0, 1000, 1000}});
    add(w, {.kind = ControlKind::Label, .name = "inner", .parent = "frame", .rect = {100, 600, 200, 200}});
    EXPECT_EQ(w.hitTest({100, 100})->name(), "frame");  // the label lies beneath the windowed frame
    EXPECT_EQ(w.hitTest({200, 700})->name(), "inner");
    EXPECT_EQ(w.hitTest({2200, 100})->name(), "low");
    EXPECT_EQ(w.hitTest({2700, 100})->name(), "high");
    EXPECT_EQ(w.hitTest({5000, 5000}), nullptr);
}

// A control takes its first twip on each side and its last, and not the
// twip after the last: a control of 615 twips at 1000 ends at 1614.
TEST_F(WindowTest, aControlTakesThePointsFromItsEdgeToItsLastTwip)
{
    Window& w = a();
    add(w, {.kind = ControlKind::Picture, .name = "c", .rect = {1000, 2000, 615, 615}});
    const struct {
        Point p;
        bool inside;
    } points[] = {
        {{1000, 2300}, true},  {{999, 2300}, false},  {{1614, 2300}, true}, {{1615, 2300}, false},
        {{1300, 2000}, true},  {{1300, 1999}, false}, {{1300, 2614}, true}, {{1300, 2615}, false},
        {{1614, 2614}, true},  {{1615, 2615}, false},
    };
    for (const auto& point : points) {
        const Control* hit = w.hitTest(point.p);
        EXPECT_EQ(hit != nullptr && hit->name() == "c", point.inside) << point.p.x << "," << point.p.y;
    }
}

TEST_F(WindowTest, clicksReachOnlyShownEnabledControlsOfEnabledWindows)
{
    Window& w = a();
    w.show();
    Control& frame = add(w, {.kind = ControlKind::Frame, .name = "frame", .rect = {0, 0, 1000, 1000}});
    Control& inner = add(w, {.kind = ControlKind::Picture, .name = "inner", .parent = "frame", .rect = {0, 0, 500, 500}});
    log.clear();
    program.click(w, 100, 100);
    inner.setEnabled(false);
    program.click(w, 100, 100);  // a disabled control takes the click and does nothing
    inner.setEnabled(true);
    frame.setEnabled(false);
    program.click(w, 100, 100);
    frame.setEnabled(true);
    w.setEnabled(false);
    program.click(w, 100, 100);
    w.setEnabled(true);
    inner.setVisible(false);
    program.click(w, 100, 100);  // hidden: the frame beneath takes it
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "frame"}));
}

TEST_F(WindowTest, selectingAnOptionClearsItsGroupAndClicksOnce)
{
    Window& w = a();
    add(w, {.kind = ControlKind::Frame, .name = "g1", .rect = {0, 0, 1000, 1000}});
    add(w, {.kind = ControlKind::Frame, .name = "g2", .rect = {2000, 0, 1000, 1000}});
    Control& x = add(w, {.kind = ControlKind::OptionButton, .name = "x", .parent = "g1", .rect = {0, 0, 200, 200}});
    Control& y = add(w, {.kind = ControlKind::OptionButton, .name = "y", .parent = "g1", .rect = {300, 0, 200, 200}});
    Control& z = add(w, {.kind = ControlKind::OptionButton, .name = "z", .parent = "g2", .rect = {0, 0, 200, 200}});
    log.clear();
    x.setSelected(true);
    z.setSelected(true);
    y.setSelected(true);
    y.setSelected(true);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "z", "y"}));
    EXPECT_FALSE(x.selected());
    EXPECT_TRUE(z.selected());
}

TEST_F(WindowTest, windowsAreCreatedOnFirstReferenceAndAskingDoesNotCreate)
{
    EXPECT_FALSE(a.isOpen());
    EXPECT_EQ(a.ifOpen(), nullptr);
    EXPECT_TRUE(log.empty());
    a();
    a();
    EXPECT_EQ(log, std::vector<std::string>{"A.load"});
}

TEST_F(WindowTest, showingActivatesAndClosingActivatesTheWindowBeneath)
{
    program.run([&] {
        a().show();
        b().show();
        a().show();
        b().close();  // not the active window: nothing is activated
        b().show();
        b().close();
    });
    EXPECT_EQ(log, (std::vector<std::string>{"A.load", "A.activate", "B.load", "B.activate", "A.activate",
                                             "B.unload", "B.load", "B.activate", "B.unload", "A.activate"}));
}

TEST_F(WindowTest, showingRaisesAWindowToTheTopOfTheStack)
{
    program.run([&] {
        a().show();
        b().show();
        a().show();  // already shown, beneath B: it comes to the top
    });
    EXPECT_EQ(program.windows(), (std::vector<Window*>{b.ifOpen(), a.ifOpen()}));
    EXPECT_EQ(program.activeWindow(), a.ifOpen());
    program.run([&] { a().close(); });  // the window beneath becomes the active one
    EXPECT_EQ(program.activeWindow(), b.ifOpen());
}

TEST_F(WindowTest, aDisabledWindowIsNotActivated)
{
    program.run([&] {
        a().show();
        b().show();
        a().setEnabled(false);
        b().close();
    });
    EXPECT_EQ(program.activeWindow(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.activate"), 1);
}

TEST_F(WindowTest, aWindowMayCloseItselfInsideItsOwnHandler)
{
    Window& w = a();
    w.show();
    Control& c = w.add({.kind = ControlKind::Picture, .name = "c", .rect = {0, 0, 500, 500}});
    c.onClick = [&] {
        w.close();
        c.setCaption("still alive");  // the window lives until the click has been handled
        log.push_back(a.isOpen() ? "open" : "closed");
    };
    program.click(w, 10, 10);
    EXPECT_EQ(log.back(), "closed");
    a();  // a fresh window in its design state
    EXPECT_EQ(a().find("c"), nullptr);
}

// A handler may close its own window and refer to it again, which puts a
// fresh window in its place; the closed one, whose handler is still
// running, is freed only when the outermost event has been handled.
TEST_F(WindowTest, aWindowReplacedInsideItsOwnHandlerLivesUntilTheEventEnds)
{
    Window& w = a();
    w.show();
    Control& c = w.add({.kind = ControlKind::Picture, .name = "c", .rect = {0, 0, 500, 500}});
    c.onClick = [&] {
        w.close();
        Window& fresh = a();
        log.push_back(&fresh == &w ? "the same window" : "a fresh window");
        log.push_back(freed.empty() ? "closed window kept" : "closed window freed");
        if (!freed.empty())
            return;
        c.setCaption("still alive");
        log.push_back(w.closed() ? "closed" : "open");
    };
    program.click(w, 10, 10);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"a fresh window", "closed window kept", "closed"}));
    EXPECT_EQ(freed, std::vector<std::string>{"A"});
    EXPECT_TRUE(a.isOpen());
}

TEST_F(WindowTest, endingTheProgramStopsAtOnce)
{
    Window& w = a();
    w.show();
    Timer& t = w.addTimer("t", 1000, true);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    Control& c = w.add({.kind = ControlKind::Picture, .name = "c", .rect = {0, 0, 500, 500}});
    c.onClick = [&] {
        program.end();
        log.push_back("after end");  // never reached
    };
    program.click(w, 10, 10);
    program.advance(10'000);
    program.click(w, 10, 10);
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after end"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.unload"), 0);
}

TEST_F(WindowTest, textBoxesHoldAtMostTheirLengthHoweverTheTextArrives)
{
    Window& w = a();
    w.show();
    Control& box = w.add({.kind = ControlKind::TextBox, .name = "t", .rect = {0, 0, 500, 500}, .maxLength = 4});
    program.typeText(w, "t", "abcdef");
    EXPECT_EQ(box.text(), "abcd");
    box.setText("أبجدهو");
    EXPECT_EQ(box.text(), "أبجد");
    box.setText("ab\xF0\x9F\x98\x80z");  // a character outside the basic plane counts twice
    EXPECT_EQ(box.text(), "ab\xF0\x9F\x98\x80");
    box.setText("abc\xF0\x9F\x98\x80");  // never cut inside a character
    EXPECT_EQ(box.text(), "abc");
}

// A tool window with a caption has a title bar: it is centred by its outer
// size, again when the title bar's size becomes known, unless it was moved.
TEST_F(WindowTest, aTitledWindowIsCentredByItsOuterSize)
{
    program.setScreen({15000, 12000});
    Window titled(program, {.name = "T", .clientWidth = 6000, .clientHeight = 3000, .caption = "  t", .toolWindow = true});
    Window bare(program, {.name = "U", .clientWidth = 6000, .clientHeight = 3000, .toolWindow = true});
    Window moved(program, {.name = "M", .clientWidth = 6000, .clientHeight = 3000, .caption = "m", .toolWindow = true});
    program.open(titled);
    program.open(bare);
    program.open(moved);
    for (Window* w : {&titled, &bare, &moved})
        w->centreOnScreen();
    moved.move(300, 300);
    EXPECT_EQ(titled.left(), 4500);
    EXPECT_EQ(titled.top(), 4500);
    EXPECT_TRUE(titled.titled());
    EXPECT_FALSE(bare.titled());

    program.setTitleFrame({120, 450});
    EXPECT_EQ(titled.outerHeight(), 3450);
    EXPECT_EQ(titled.width(), 6000);  // the client area keeps its size
    EXPECT_EQ(titled.left(), 4440);
    EXPECT_EQ(titled.top(), 4275);
    EXPECT_EQ(bare.outerHeight(), 3000);
    EXPECT_EQ(bare.top(), 4500);
    EXPECT_EQ(moved.left(), 300);
    EXPECT_EQ(moved.top(), 300);
    for (Window* w : {&titled, &bare, &moved})
        program.close(*w);
}

// The toolkit reads each malformed sequence as one U+FFFD and goes on with
// the next byte; the cut counts the text as the toolkit shows it, so no
// malformed lead byte can swallow the characters after it.
TEST_F(WindowTest, malformedTextIsCutAsTheToolkitReadsIt)
{
    Window& w = a();
    Control& box = w.add({.kind = ControlKind::TextBox, .name = "t", .rect = {0, 0, 500, 500}, .maxLength = 4});
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* typed;
        std::string kept;
    } cases[] = {
        {"\xF0" "abcdef", fffd + "abc"},                    // a four-byte lead without its continuations
        {"\xE2\x82" "abcd", fffd + fffd + "ab"},            // a three-byte sequence cut short
        {"\x80\xBF" "abc", fffd + fffd + "ab"},             // stray continuation bytes
        {"\xC0\xAF" "ab", fffd + fffd + "ab"},              // an overlong form of '/'
        {"\xE0\x80\x80" "ab", fffd + fffd + fffd + "a"},   // an overlong form of NUL
        {"\xED\xA0\x80" "ab", fffd + fffd + fffd + "a"},   // a surrogate half
        {"\xF4\x90\x80\x80" "a", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\xFF" "a\xFE", fffd + "a" + fffd},                // bytes that never begin a character
        {"ab\xC3", "ab" + fffd},                            // the text ends inside a character
        {"a\xC3\xA9\xF0\x9F\x98\x80" "b", "a\xC3\xA9\xF0\x9F\x98\x80"},  // well-formed: kept as typed
    };
    for (const auto& c : cases) {
        box.setText(c.typed);
        EXPECT_EQ(box.text(), c.kept) << testing::PrintToString(std::string(c.typed));
    }
}

TEST_F(WindowTest, reseededDrawsFollowTheClock)
{
    const double first = program.reseededUniform();
    EXPECT_EQ(program.reseededUniform(), first);  // same time, same seed
    program.advance(1);
    const double later = program.reseededUniform();
    EXPECT_NE(later, first);
    EXPECT_GE(later, 0.0);
    EXPECT_LT(later, 1.0);
}

// Each case lays out a few controls, "t" among them, in design order on a
// window of 6000 x 6000 twips.
struct SightCase {
    const char* what;
    std::vector<ControlDesign> design;
    bool outOfSight;
};

ControlDesign box(const char* name, Rect rect, const char* parent = "")
{
    return {.kind = ControlKind::Picture, .name = name, .parent = parent, .rect = rect};
}

TEST(WindowSight, aControlIsOutOfSightWhenNoPartOfItCanBeSeen)
{
    constexpr Rect square{1000, 1000, 615, 615};
    const std::vector<SightCase> cases{
        {"alone", {box("t", square)}, false},
        {"under a box of its size", {box("t", square), box("b", square)}, true},
        {"under two boxes that meet over it",
         {box("t", square), box("r", {1300, 900, 400, 900}), box("l", {900, 900, 400, 900})}, true},
        {"under two boxes that leave a pixel between them",
         {box("t", square), box("r", {1315, 900, 400, 900}), box("l", {900, 900, 400, 900})}, false},
        // What is seen is whole pixels: a strip that the screen rounds away shows nothing.
        {"under two boxes that leave less than a pixel between them",
         {box("t", square), box("r", {1310, 900, 400, 900}), box("l", {900, 900, 400, 900})}, true},
        {"over a box", {box("b", square), box("t", square)}, false},
        {"under a transparent label",
         {box("t", square), {.kind = ControlKind::Label, .name = "l", .rect = square, .transparent = true}}, false},
        {"a label under a label with a back",
         {{.kind = ControlKind::Label, .name = "t", .rect = square}, {.kind = ControlKind::Label, .name = "l", .rect = square}},
         true},
        {"a label under a box that comes earlier in the design",
         {box("b", square), {.kind = ControlKind::Label, .name = "t", .rect = square}}, true},
        {"under an image", {box("t", square), {.kind = ControlKind::Image, .name = "i", .rect = square}}, false},
        {"under a hidden box", {box("t", square), {.kind = ControlKind::Picture, .name = "b", .rect = square, .visible = false}},
         false},
        {"under a box in a hidden frame",
         {box("t", square), {.kind = ControlKind::Frame, .name = "f", .rect = {0, 0, 3000, 3000}, .visible = false},
          box("b", square, "f")},
         false},
        {"under a flag", {box("t", square), {.kind = ControlKind::Flag, .name = "c", .rect = square}}, false},
        {"a frame filled by what it holds",
         {{.kind = ControlKind::Frame, .name = "t", .rect = square}, box("inner", {0, 0, 615, 615}, "t")}, false},
        {"in a panel under a box stacked above the panel",
         {{.kind = ControlKind::Frame, .name = "panel", .rect = {500, 500, 3000, 3000}},
          box("t", {500, 500, 615, 615}, "panel"), box("cell", square)},
         true},
        {"wholly outside its frame",
         {{.kind = ControlKind::Frame, .name = "f", .rect = {0, 0, 1000, 1000}}, box("t", {1000, 0, 500, 500}, "f")}, true},
        {"partly outside the window, the rest covered",
         {box("t", {5800, 0, 615, 615}), box("b", {5800, 0, 200, 615})}, true},
    };
    for (const SightCase& c : cases) {
        Program program;
        Window w(program, {.name = "W", .clientWidth = 6000, .clientHeight = 6000});
        for (const ControlDesign& d : c.design)
            w.add(d);
        EXPECT_EQ(w.outOfSight(w.control("t")), c.outOfSight) << c.what;
    }
}

} // namespace
} // namespace forms
