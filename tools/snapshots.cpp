// Plays a scripted path through the real front end on the virtual clock and
// writes a PNG of each window in each main state into the folder given.
// Exits with 1 as soon as a scripted click does not land, a window is not
// open, something awaited does not happen in time or a picture is not
// written.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "banks/Banks.h"
#include "forms/NumberText.h"
#include "forms/Window.h"
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ScriptFailed {};

[[noreturn]] void fail(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::fputs("snapshots: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    throw ScriptFailed{};
}

// Characters, not bytes, of a UTF-8 text.
std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct LongQuestion {
    banks::CategoryId category;
    int slot;
    std::size_t length;
};

// The longest questions of all banks, longest first.
std::vector<LongQuestion> longestQuestions(std::size_t count)
{
    std::vector<LongQuestion> all;
    for (banks::CategoryId id : banks::kAllCategories)
        for (const banks::Question& q : banks::bankOf(id).questions)
            all.push_back({id, q.slot, characters(q.text)});
    std::stable_sort(all.begin(), all.end(), [](const LongQuestion& a, const LongQuestion& b) { return a.length > b.length; });
    all.resize(std::min(count, all.size()));
    return all;
}

struct Script {
    app::FrontEnd& frontEnd;
    QDir out;
    int shot = 0;

    forms::Window& window(const char* name)
    {
        for (forms::Window* w : frontEnd.program().windows())
            if (w->name() == name)
                return *w;
        fail("%s is not open", name);
    }

    // A click where the control shows on top, as the player makes it; it
    // must reach the control.
    void click(const char* windowName, const std::string& control)
    {
        forms::Window& w = window(windowName);
        forms::Control* c = w.find(control);
        if (!c)
            fail("%s has no control %s", windowName, control.c_str());
        const auto p = w.visiblePoint(*c);
        if (!p || !w.visible() || !w.enabled() || !c->enabledWithContainers() || w.hitTest(*p) != c)
            fail("%s.%s cannot be clicked", windowName, control.c_str());
        frontEnd.program().click(w, p->x, p->y);
        frontEnd.sync();
    }

    void type(const char* windowName, const char* box, const char* text)
    {
        frontEnd.program().typeText(window(windowName), box, text);
        frontEnd.sync();
    }

    void advance(int ms)
    {
        frontEnd.program().advance(ms);
        frontEnd.sync();
    }

    // Lets time pass in steps until the condition holds, for at most a limit.
    void waitFor(const char* what, const std::function<bool()>& done, int stepMs, int limitMs)
    {
        for (int waited = 0; !done(); waited += stepMs) {
            if (waited >= limitMs)
                fail("%s did not happen within %d ms", what, limitMs);
            advance(stepMs);
        }
    }

    game::BoardWindow& board()
    {
        game::BoardWindow* b = frontEnd.game().windows().Form3.ifOpen();
        if (!b)
            fail("the board is not open");
        return *b;
    }

    // The first closed book that hides a jewel, or one that does not.
    std::string book(bool jewel)
    {
        game::BoardWindow& b = board();
        for (const game::BoardCell& c : game::boardCells())
            if (b.cell(c.number).visible() && b.cellFlag(c.number).visible() == jewel)
                return c.control;
        fail("no closed book %s a jewel is left", jewel ? "with" : "without");
    }

    static const char* label(banks::CategoryId id) { return game::chooserEntry(id).label; }

    game::QuestionWindow& questionWindow(banks::CategoryId id)
    {
        game::QuestionWindow* w = frontEnd.game().questionWindow(id).ifOpen();
        if (!w)
            fail("the question window of %s is not open", std::string(banks::categoryName(id)).c_str());
        return *w;
    }

    // Opens a book, picks a category and waits until the question is drawn.
    // With a slot, every other question counts as asked, so that the draw
    // can only place that one.
    game::QuestionWindow& ask(bool jewel, banks::CategoryId id, const char* snapBeforeTheDraw = nullptr, int slot = 0)
    {
        click("Form3", book(jewel));
        click("Form3", label(id));
        game::QuestionWindow& w = questionWindow(id);
        if (snapBeforeTheDraw)
            snap(w.name().c_str(), snapBeforeTheDraw);
        // The asked flags that the forced draw borrows, given back after it.
        std::vector<int> borrowed;
        if (slot) {
            if (w.asked(slot))
                fail("slot %d of %s was asked already", slot, w.name().c_str());
            for (int s = 1; s <= banks::figuresOf(id).bankSize; ++s)
                if (s != slot && !w.asked(s)) {
                    w.control("Command" + std::to_string(s)).setVisible(true);
                    borrowed.push_back(s);
                }
        }
        waitFor("the question draw", [&w] { return w.Frame1.visible(); }, 1, 10'000);
        if (slot && w.drawnSlot() != slot)
            fail("the draw placed slot %d, not %d", w.drawnSlot(), slot);
        for (int s : borrowed)
            w.control("Command" + std::to_string(s)).setVisible(false);
        return w;
    }

    void answer(game::QuestionWindow& w, bool right)
    {
        const int number = right ? w.rightAnswer() : (w.rightAnswer() == 2 ? 3 : 2);
        click(w.name().c_str(), w.answerLine(number).name());
    }

    // Waits until the question has closed (its window hides) and the board is back.
    void closeQuestion(banks::CategoryId id)
    {
        waitFor("the question's close", [this, id] {
            const game::QuestionWindow* w = frontEnd.game().questionWindow(id).ifOpen();
            return !w || !w->visible();
        }, 500, 60'000);
    }

    // Takes the uncovered jewel.
    void takeJewel()
    {
        game::BoardWindow& b = board();
        for (const game::JewelDesign& j : game::kJewels)
            if (const int cell = b.jewelCell(j); cell && b.control(j.picture).visible() && !b.cell(cell).visible()) {
                click("Form3", j.picture);
                return;
            }
        fail("no jewel is uncovered");
    }

    void snapControl(const char* windowName, const std::string& control, const std::string& what, int scale);

    void snap(const char* windowName, const std::string& what)
    {
        frontEnd.sync();
        QApplication::processEvents();
        forms::Window& w = window(windowName);
        app::WindowView* view = frontEnd.viewOf(w);
        if (!view)
            fail("no view of %s", windowName);
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(++shot, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(what)));
        const QPixmap pixmap = view->grab();
        if (pixmap.isNull() || pixmap.width() == 0 || pixmap.height() == 0)
            fail("%s painted nothing for %s", windowName, what.c_str());
        if (!pixmap.save(file))
            fail("cannot write %s", file.toLocal8Bit().constData());
        const QImage written(file);
        if (QFileInfo(file).size() == 0 || written.isNull() || written.size() != pixmap.size())
            fail("%s is empty or unreadable", file.toLocal8Bit().constData());
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
};

// One control of a window, enlarged pixel for pixel so that a border of a
// pixel shows.
void Script::snapControl(const char* windowName, const std::string& control, const std::string& what, int scale)
{
    frontEnd.sync();
    QApplication::processEvents();
    forms::Window& w = window(windowName);
    app::WindowView* view = frontEnd.viewOf(w);
    QWidget* widget = view ? view->widgetOf(w.control(control)) : nullptr;
    if (!widget)
        fail("no widget of %s on %s", control.c_str(), windowName);
    const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(++shot, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(what)));
    const QPixmap pixmap = widget->grab();
    if (pixmap.isNull() || !pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file))
        fail("cannot write %s", file.toLocal8Bit().constData());
    std::printf("%s\n", file.toLocal8Bit().constData());
}

// The offscreen platform cannot raise windows and says so every time.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

void play(app::FrontEnd& frontEnd, Script& s)
{
    using banks::CategoryId;

    s.snap("Form2", "splash");
    s.advance(15'000);
    s.click("Form2", "Option2");
    s.type("Form2", "Text1", "أحمد");
    s.type("Form2", "Text2", "<b>سارة</b>");
    s.click("Form2", "Option3");
    s.snap("Form2", "setup");
    s.click("Form2", "Label11");
    s.advance(3000);

    // Two questions: player 1 answers right and fast, player 2 wrong.
    game::QuestionWindow& quran = s.ask(false, CategoryId::Quran, "question-window-before-the-draw");
    s.snap(quran.name().c_str(), "question-Quran-on-show");
    s.advance(4000);
    s.answer(quran, true);
    s.advance(2000);
    s.snap(quran.name().c_str(), "question-right-answer");
    s.closeQuestion(CategoryId::Quran);
    game::QuestionWindow& science = s.ask(false, CategoryId::Science, "question-window-science-before-the-draw");
    s.snap(science.name().c_str(), "question-Science-on-show");
    s.advance(2000);
    s.answer(science, false);
    s.advance(2000);
    s.snap(science.name().c_str(), "question-wrong-answer");
    s.closeQuestion(CategoryId::Science);
    s.snap("Form3", "board-two-players");
    s.click("Form3", s.book(true));
    s.snap("Form3", "chooser-with-jewel-banner");
    s.click("Form3", "Image2");
    s.snap("Form15", "exit-confirmation");
    s.click("Form15", "Label1");

    // The jewel question, answered right: the board then shows the uncovered jewel.
    s.click("Form3", Script::label(CategoryId::History));
    game::QuestionWindow& history = s.questionWindow(CategoryId::History);
    s.waitFor("the question draw", [&history] { return history.Frame1.visible(); }, 1, 10'000);
    s.snap(history.name().c_str(), "question-History-on-show");
    s.answer(history, true);
    s.closeQuestion(CategoryId::History);
    s.snap("Form3", "board-uncovered-jewel");
    s.snapControl("Form3", "Picture92", "jewel-box-eight-times", 8);
    s.takeJewel();
    s.snap("Form3", "board-jewel-taken");

    // Every other question window with a question on show.
    for (CategoryId id : banks::kAllCategories) {
        if (id == CategoryId::Quran || id == CategoryId::Science || id == CategoryId::History)
            continue;
        game::QuestionWindow& w = s.ask(false, id);
        s.snap(w.name().c_str(), "question-" + std::string(banks::categoryName(id)) + "-on-show");
        s.answer(w, true);
        s.closeQuestion(id);
    }

    // The longest questions of the banks, in their windows.
    int rank = 0;
    for (const LongQuestion& q : longestQuestions(2)) {
        game::QuestionWindow& w = s.ask(false, q.category, nullptr, q.slot);
        s.snap(w.name().c_str(), "longest-question-" + std::to_string(++rank) + "-" + std::string(banks::categoryName(q.category)));
        s.answer(w, false);
        s.closeQuestion(q.category);
    }

    // A jewel question left unanswered: the message line's longest message
    // but one, shown from the reveal until the question closes.
    game::QuestionWindow& unanswered = s.ask(true, CategoryId::Sira);
    s.waitFor("the unanswered jewel's message", [&unanswered] { return unanswered.Label5.visible() && unanswered.tickCount() >= 32; }, 500, 60'000);
    s.snap("Form3", "board-message-jewel-unanswered");
    s.closeQuestion(CategoryId::Sira);
    s.takeJewel();

    s.board().control("Label5").setCaption(forms::formatSigned(-1200));
    s.snap("Form3", "board-player-2-at-minus-1200");

    // A finder who holds five jewels answers wrong and hands the jewel over,
    // beneath player 2's balance of 4000: the message line's longest message.
    if (s.board().turn() != 1) {
        game::QuestionWindow& w = s.ask(false, CategoryId::Hadith);
        s.answer(w, false);
        s.closeQuestion(CategoryId::Hadith);
    }
    s.board().control("Label5").setCaption(forms::formatSigned(4000));
    s.board().control("Label9").setCaption(forms::formatSigned(5));
    if (s.board().player(1).balance >= 4000)
        fail("player 1's balance would win the round");
    game::QuestionWindow& handOver = s.ask(true, CategoryId::FiqhAndCreed);
    s.answer(handOver, false);
    s.closeQuestion(CategoryId::FiqhAndCreed);
    s.takeJewel();
    if (s.board().player(2).jewels < 1)
        fail("the jewel was not handed over");
    s.snap("Form3", "board-message-hand-over-player-2-at-4000");

    s.click("Form3", "Image3");
    s.snap("Form1", "help-page-2");
    s.click("Form1", "Image4");
    s.snap("Form1", "help-page-1");
    s.click("Form1", "Label8");
    s.snap("Form1", "help-page-3");
    s.click("Form1", "Label9");
    s.advance(900'000);
    s.snap("Form1", "end-of-round-after-time-out");
    s.click("Form1", "Label123");
    s.snap("Form1", "statistics-player-1");
    s.click("Form1", "Label120");
    s.snap("Form1", "statistics-player-2");
    s.click("Form1", "Label119");
    s.snap("Form1", "statistics-player-1-again");
    s.click("Form1", "Label121");
    s.snap("Form1", "end-of-round-after-statistics");

    // A second round, won by one player, for the certificate.
    s.click("Form1", "Label4");
    s.click("Form2", "Option1");
    s.type("Form2", "Text1", "أحمد");
    s.click("Form2", "Option6");
    s.click("Form2", "Label11");
    frontEnd.game().windows().Form3().control("Label9").setCaption(" 5");
    frontEnd.game().windows().Form3().control("Label16").setCaption(" 5200");
    s.click("Form3", "Image2");
    s.click("Form15", "Label1");
    s.snap("Form1", "certificate-one-player");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshots DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "snapshots: cannot make %s\n", argv[1]);
        return 1;
    }
    app::FrontEnd frontEnd(app::FrontEnd::Time::Manual);
    frontEnd.start();
    Script s{frontEnd, QDir(QString::fromLocal8Bit(argv[1]))};
    try {
        play(frontEnd, s);
    } catch (const ScriptFailed&) {
        return 1;
    }
    return 0;
}
