// Plays a scripted path through the real front end on the virtual clock and
// writes a PNG of each window in each main state into the folder given.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "forms/Window.h"
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <string>

namespace {

struct Script {
    app::FrontEnd& frontEnd;
    QDir out;
    int shot = 0;

    forms::Window* window(const char* name)
    {
        for (forms::Window* w : frontEnd.program().windows())
            if (w->name() == name)
                return w;
        return nullptr;
    }

    void click(const char* windowName, const char* control)
    {
        forms::Window* w = window(windowName);
        if (!w) {
            std::fprintf(stderr, "snapshots: %s is not open\n", windowName);
            return;
        }
        const auto p = w->visiblePoint(w->control(control));
        if (!p)
            std::fprintf(stderr, "snapshots: %s.%s cannot be clicked\n", windowName, control);
        else
            frontEnd.program().click(*w, p->x, p->y);
        frontEnd.sync();
    }

    void type(const char* windowName, const char* box, const char* text)
    {
        frontEnd.program().typeText(*window(windowName), box, text);
        frontEnd.sync();
    }

    void advance(int ms)
    {
        frontEnd.program().advance(ms);
        frontEnd.sync();
    }

    // The first closed book that hides a jewel, or one that does not.
    std::string book(bool jewel)
    {
        game::BoardWindow& board = frontEnd.game().Form3();
        for (const game::BoardCell& c : game::boardCells())
            if (board.cell(c.number).visible() && board.cellFlag(c.number).visible() == jewel)
                return c.control;
        return {};
    }

    // Opens a book, picks a category and waits until the question is drawn.
    game::QuestionWindow& ask(bool jewel, banks::CategoryId id, const char* snapBeforeTheDraw = nullptr)
    {
        click("Form3", book(jewel).c_str());
        click("Form3", game::kChooserEntries[static_cast<std::size_t>(banks::index(id))].label);
        game::QuestionWindow& w = *frontEnd.game().questionWindow(id).ifOpen();
        if (snapBeforeTheDraw)
            snap(w.name().c_str(), snapBeforeTheDraw);
        while (!w.Frame1.visible())
            advance(1);
        return w;
    }

    void snap(const char* windowName, const char* what)
    {
        frontEnd.sync();
        QApplication::processEvents();
        forms::Window* w = window(windowName);
        app::WindowView* view = w ? frontEnd.viewOf(*w) : nullptr;
        if (!view) {
            std::fprintf(stderr, "snapshots: no view of %s\n", windowName);
            return;
        }
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(++shot, 2, 10, QLatin1Char('0')).arg(QLatin1String(what)));
        view->grab().save(file);
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshots DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    app::FrontEnd frontEnd(app::FrontEnd::Time::Manual);
    frontEnd.start();
    Script s{frontEnd, QDir(QString::fromLocal8Bit(argv[1]))};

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
    game::QuestionWindow& quran = s.ask(false, banks::CategoryId::Quran, "question-window-before-the-draw");
    s.snap(quran.name().c_str(), "question-on-show");
    s.advance(4000);
    s.click(quran.name().c_str(), quran.answerLine(quran.rightAnswer()).name().c_str());
    s.advance(2000);
    s.snap(quran.name().c_str(), "question-right-answer");
    s.advance(4000);
    game::QuestionWindow& science = s.ask(false, banks::CategoryId::Science, "question-window-science-before-the-draw");
    s.advance(2000);
    s.click(science.name().c_str(), science.answerLine(science.rightAnswer() == 2 ? 3 : 2).name().c_str());
    s.advance(2000);
    s.snap(science.name().c_str(), "question-wrong-answer");
    s.advance(4000);
    s.snap("Form3", "board-two-players");
    s.click("Form3", s.book(true).c_str());
    s.snap("Form3", "chooser-with-jewel-banner");
    s.click("Form3", "Image2");
    s.snap("Form15", "exit-confirmation");
    s.click("Form15", "Label1");

    // The jewel question, answered right: the board then shows the uncovered jewel.
    s.click("Form3", game::kChooserEntries[static_cast<std::size_t>(banks::index(banks::CategoryId::History))].label);
    game::QuestionWindow& history = *frontEnd.game().questionWindow(banks::CategoryId::History).ifOpen();
    while (!history.Frame1.visible())
        s.advance(1);
    s.click(history.name().c_str(), history.answerLine(history.rightAnswer()).name().c_str());
    s.advance(6000);
    s.snap("Form3", "board-uncovered-jewel");
    game::BoardWindow& board = frontEnd.game().Form3();
    for (const game::JewelDesign& j : game::kJewels)
        if (const int cell = game::cellOf(board, j); cell && board.control(j.picture).visible() && !board.cell(cell).visible())
            s.click("Form3", j.picture);
    s.snap("Form3", "board-jewel-taken");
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
    s.click("Form1", "Label121");
    s.snap("Form1", "end-of-round-after-statistics");

    // A second round, won by one player, for the certificate.
    s.click("Form1", "Label4");
    s.click("Form2", "Option1");
    s.type("Form2", "Text1", "أحمد");
    s.click("Form2", "Option6");
    s.click("Form2", "Label11");
    frontEnd.game().Form3().Label9.setCaption(" 5");
    frontEnd.game().Form3().Label16.setCaption(" 5200");
    s.click("Form3", "Image2");
    s.click("Form15", "Label1");
    s.snap("Form1", "certificate-one-player");
    return 0;
}
