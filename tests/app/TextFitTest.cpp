// Every text the game can show, measured in the font, wrap and box of the
// label that shows it, on the real front end with its real font map: none
// needs more lines or more width than its box gives.
#include "app/FrontEnd.h"
#include "app/Look.h"
#include "app/WindowView.h"
#include "banks/Banks.h"
#include "forms/Window.h"
#include "question/QuestionWindow.h"
#include "question/QuestionWindowTable.h"
#include "round/BoardMessages.h"
#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/StatisticsTable.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using banks::CategoryId;

struct TextFitTest : ::testing::Test {
    app::FrontEnd frontEnd{app::FrontEnd::Time::Manual};
    std::vector<std::string> misfits;

    void SetUp() override
    {
        frontEnd.start();
        game::Game& g = frontEnd.game();
        g.windows().Form3();
        g.windows().Form1();
        g.windows().Form15();
        for (CategoryId id : banks::kAllCategories)
            g.questionWindow(id)();
        frontEnd.sync();
    }

    app::WindowView& view(const forms::Window& w) { return *frontEnd.viewOf(w); }

    QLabel& label(const forms::Window& w, const std::string& name)
    {
        auto* l = qobject_cast<QLabel*>(view(w).widgetOf(w.control(name)));
        if (!l)
            throw std::logic_error("no label " + name);
        return *l;
    }

    // The part of a label's box, inside its border, that its container shows.
    static QRect shownBox(const QLabel& l)
    {
        const int frame = l.frameWidth();
        const QRect box = l.rect().adjusted(frame, frame, -frame, -frame).translated(l.pos());
        return (l.parentWidget() ? box.intersected(l.parentWidget()->rect()) : box).translated(-l.pos());
    }

    // The columns, in the label's container, that widgets drawn over part of
    // the label cover across the middle of its height. Its letters show
    // beside them, whole.
    static std::vector<std::pair<int, int>> coveredColumns(const QLabel& l)
    {
        std::vector<std::pair<int, int>> covered;
        const QWidget* parent = l.parentWidget();
        // A label wholly out of sight is not shown at all.
        if (!parent || l.isHidden())
            return covered;
        const QObjectList& siblings = parent->children();
        const QRect box = l.geometry();
        const int middle = box.center().y();
        for (qsizetype i = siblings.indexOf(const_cast<QLabel*>(&l)) + 1; i < siblings.size(); ++i) {
            const auto* w = qobject_cast<const QWidget*>(siblings[i]);
            if (!w || !w->isVisibleTo(parent) || !w->geometry().intersects(box) || middle < w->geometry().top() ||
                middle > w->geometry().bottom())
                continue;
            if (w->geometry().left() <= box.left() && w->geometry().right() >= box.right())
                continue;  // it hides the whole middle of the label: a label out of sight
            covered.push_back({w->geometry().left(), w->geometry().right()});
        }
        return covered;
    }

    // Notes the label when its text needs more lines or more width than the
    // shown part of its box gives, in the label's font and wrap, or when its
    // letters stand out of that part where the label draws them.
    void measure(const QLabel& l, const std::string& what)
    {
        const QRect shown = shownBox(l);
        // Where the label lays its lines out, within what shows of it.
        QRect box = l.contentsRect().intersected(shown);
        box.setBottom(shown.bottom());
        const QFontMetricsF metrics(l.font());
        const int flags = Qt::AlignLeft | Qt::AlignTop | (l.wordWrap() ? Qt::TextWordWrap : 0);
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, l.text());
        const double line = metrics.lineSpacing();
        constexpr double kSlack = 0.01;
        // A single line stands in the middle of its box, and its letters may
        // use the room that the face keeps above and below them.
        const bool linesFit = !l.wordWrap() || needed.height() <= box.height() + kSlack;
        const QMargins out = lettersOutside(l, shown);
        // Where controls drawn over the label cover part of it, the letters
        // as the label draws them show beside the covers.
        bool clearOfCovers = true;
        if (const auto covered = coveredColumns(l); !covered.empty() && !l.wordWrap()) {
            const auto [first, last] = letterColumns(const_cast<QLabel&>(l));
            for (const auto& [left, right] : covered)
                clearOfCovers = clearOfCovers && (last < first || last < left || first > right);
        }
        if (needed.width() <= box.width() + kSlack && linesFit && out.isNull() && clearOfCovers)
            return;
        misfits.push_back(what + " (" + l.objectName().toStdString() + "): needs " +
                          std::to_string(std::lround(needed.height() / line)) + " lines, " +
                          std::to_string(std::lround(needed.width())) + " px wide; its box gives " +
                          std::to_string(static_cast<int>(box.height() / line)) + " lines, " +
                          std::to_string(box.width()) + " x " + std::to_string(box.height()) +
                          " px; letters outside it by " + std::to_string(out.left()) + ", " +
                          std::to_string(out.top()) + ", " + std::to_string(out.right()) + ", " +
                          std::to_string(out.bottom()) + " px" + (clearOfCovers ? "" : "; letters under a cover") +
                          ": " + l.text().toStdString());
    }

    // Draws the label's text as the label draws it, on a sheet larger than
    // its box, and tells how far its letters reach beyond the shown part of
    // the box on each side (a faint edge of a letter's outline aside).
    static QMargins lettersOutside(const QLabel& l, const QRect& shown)
    {
        constexpr int kRoom = 40;
        const QRect drawn = l.contentsRect();
        QImage sheet(drawn.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        {
            QPainter painter(&sheet);
            painter.setFont(l.font());
            painter.setPen(Qt::black);
            const Qt::LayoutDirection direction = l.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            int drawFlags = QStyle::visualAlignment(direction, l.alignment()) |
                            (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
            if (l.wordWrap())
                drawFlags |= Qt::TextWordWrap;
            painter.drawText(QRect(QPoint(kRoom, kRoom), drawn.size()), drawFlags, l.text());
        }
        const QRect inside = shown.translated(kRoom - drawn.left(), kRoom - drawn.top());
        int left = 0, top = 0, right = 0, bottom = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                if (qAlpha(sheet.pixel(x, y)) < 96)
                    continue;
                left = std::max(left, inside.left() - x);
                right = std::max(right, x - inside.right());
                top = std::max(top, inside.top() - y);
                bottom = std::max(bottom, y - inside.bottom());
            }
        return {left, top, right, bottom};
    }

    void measureAll(const forms::Window& w, const std::vector<std::unique_ptr<forms::Control>>& controls)
    {
        for (const auto& c : controls) {
            if (c->kind() == forms::ControlKind::Label && !c->caption().empty()) {
                const QLabel& l = label(w, c->name());
                // Working labels placed outside their container are never seen.
                if (!shownBox(l).isEmpty())
                    measure(l, w.name());
            }
            measureAll(w, c->children());
        }
    }

    std::string misfitList() const
    {
        std::string list;
        for (const std::string& m : misfits)
            list += m + "\n";
        return list;
    }

    // The columns, in the label's container, where the label's letters show:
    // the ink of its text colour above the baseline, so that an underline
    // does not count.
    static std::pair<int, int> letterColumns(QLabel& l)
    {
        const QImage image = l.grab().toImage();
        const QColor ink = l.palette().color(QPalette::WindowText);
        const QRect box = l.contentsRect();
        const QFontMetricsF metrics(l.font());
        const int baseline = box.top() + static_cast<int>((box.height() - metrics.height()) / 2 + metrics.ascent()) - 2;
        int first = image.width(), last = -1;
        for (int y = box.top(); y < baseline; ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                const int distance =
                    std::abs(p.red() - ink.red()) + std::abs(p.green() - ink.green()) + std::abs(p.blue() - ink.blue());
                if (distance < 120) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        return {l.x() + first, l.x() + last};
    }
};

TEST_F(TextFitTest, theDesignsFacesShowInTheirInstalledFaces)
{
    game::Game& g = frontEnd.game();
    const struct {
        forms::Window& window;
        const char* label;
        const char* face;
    } cases[] = {
        {g.windows().Form3(), "Label7", "Noto Sans Arabic UI"},    // Arial
        {g.windows().Form3(), "Label8", "Noto Naskh Arabic UI"},   // Times New Roman
        {g.windows().Form1(), "Label18", "DejaVu Sans"},           // Verdana
        {g.windows().Form1(), "Label11", "Amiri"},                 // Traditional Arabic
    };
    for (const auto& c : cases) {
        const QFontInfo shown(label(c.window, c.label).font());
        EXPECT_EQ(shown.family().toStdString(), c.face) << c.label;
        EXPECT_TRUE(shown.exactMatch()) << c.label;
    }
}

TEST_F(TextFitTest, everyMessageOfTheMessageLineFitsIt)
{
    game::BoardWindow& board = frontEnd.game().windows().Form3();
    for (const game::BoardMessageText& message : game::kBoardMessages) {
        board.setMessage(message.message);
        frontEnd.sync();
        measure(label(board, "Label7"), "message");
    }
    EXPECT_TRUE(misfits.empty()) << misfitList();
}

// One bank a test, so that the banks are measured side by side.
struct BankFitTest : TextFitTest, ::testing::WithParamInterface<CategoryId> {};

TEST_P(BankFitTest, everyQuestionAndAnswerFitsItsBox)
{
    const CategoryId id = GetParam();
    game::QuestionWindow& w = frontEnd.game().questionWindow(id)();
    w.Frame1.setVisible(true);  // the question panel, as the draw shows it
    const banks::QuestionBank& bank = banks::bankOf(id);
    for (const banks::Question& q : bank.questions) {
        w.Label1.setCaption(std::string(q.text));
        for (int number = 2; number <= 4; ++number)
            w.answerLine(number).setCaption(std::string(q.answers[static_cast<std::size_t>(number - 2)]));
        frontEnd.sync();
        const std::string where = std::string(banks::categoryName(id)) + " " + std::to_string(q.slot);
        measure(label(w, "Label1"), where);
        for (int number = 2; number <= 4; ++number)
            measure(label(w, w.answerLine(number).name()), where);
    }
    EXPECT_TRUE(misfits.empty()) << misfitList();
}

INSTANTIATE_TEST_SUITE_P(EveryBank, BankFitTest, ::testing::ValuesIn(banks::kAllCategories),
                         [](const ::testing::TestParamInfo<CategoryId>& info) {
                             return std::string(banks::categoryName(info.param));
                         });

TEST_F(TextFitTest, everyCaptionOfEveryWindowFitsItsBox)
{
    int windows = 0;
    for (const forms::Window* w : frontEnd.program().windows()) {
        measureAll(*w, w->controls());
        ++windows;
    }
    EXPECT_EQ(windows, 14);
    EXPECT_TRUE(misfits.empty()) << misfitList();
}

TEST_F(TextFitTest, theBalancesShowWhole)
{
    game::BoardWindow& board = frontEnd.game().windows().Form3();
    for (const char* balance : {"000", "-100", "-1200", "4000", " 4000", " 10000", "-10000"}) {
        board.control("Label16").setCaption(balance);
        board.control("Label5").setCaption(balance);
        frontEnd.sync();
        measure(label(board, "Label16"), "player 1's balance");
        measure(label(board, "Label5"), "player 2's balance");
        board.control("Label7").setCaption(balance);  // another control changes: the balance keeps its size
        frontEnd.sync();
        measure(label(board, "Label5"), "player 2's balance, after a change elsewhere");
    }
    EXPECT_TRUE(misfits.empty()) << misfitList();
}

// A label sized to its text keeps its designed box while its caption fits
// it, and grows to a longer caption about the edge its alignment keeps.
TEST_F(TextFitTest, aLabelSizedToItsTextGrowsAboutTheEdgeOfItsAlignment)
{
    game::Game& g = frontEnd.game();
    game::QuestionWindow& hadith = g.questionWindow(CategoryId::Hadith)();
    const struct {
        forms::Window& window;
        const char* label;
        const char* longer;
        forms::Alignment keeps;
    } cases[] = {
        {g.windows().Form3(), "Label5", "-10000", forms::Alignment::Right},
        {g.windows().Form3(), "Label2", "غير محد د الوقت", forms::Alignment::Centre},
        {g.windows().Form1(), "Label124", "%%", forms::Alignment::Left},
        {g.windows().Form1(), "Label12", "طريقة اللعب هنا", forms::Alignment::Right},
        {g.windows().Form1(), "Label121", " انــتــــــهــــــى   الآن", forms::Alignment::Centre},
        {hadith, "Label5", "الإجابة الصحيحية هي هذه", forms::Alignment::Centre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.name() + "." + c.label);
        forms::Control& control = c.window.control(c.label);
        for (forms::Control* shown = &control; shown; shown = shown->container())
            shown->setVisible(true);  // a label is measured where it shows
        frontEnd.sync();
        const forms::Rect d = control.rect();
        const QRect designed = label(c.window, c.label).geometry();
        EXPECT_NEAR(designed.width(), d.width / 15.0, 1);
        control.setCaption(c.longer);
        frontEnd.sync();
        const QRect grown = label(c.window, c.label).geometry();
        EXPECT_GT(grown.width(), designed.width());
        EXPECT_EQ(grown.top(), designed.top());
        switch (c.keeps) {
        case forms::Alignment::Left:
            EXPECT_EQ(grown.left(), designed.left());
            break;
        case forms::Alignment::Right:
            EXPECT_EQ(grown.right(), designed.right());
            break;
        case forms::Alignment::Centre:
            EXPECT_NEAR(grown.center().x(), designed.center().x(), 1);
            break;
        }
        measure(label(c.window, c.label), c.label);
    }
    EXPECT_TRUE(misfits.empty()) << misfitList();
}

// The blanks at the end of a title keep its words clear of the category
// icon at the title's right end. The statistics captions stand clear of
// their icons, which lie over their right ends (History's over its left
// end), and of their borders.
TEST_F(TextFitTest, theTitlesStandClearOfTheirIcons)
{
    for (const game::QuestionWindowDesign& d : game::kQuestionWindows) {
        game::QuestionWindow& w = frontEnd.game().questionWindow(d.category)();
        w.Frame1.setVisible(true);
        frontEnd.sync();
        QLabel& title = label(w, "Label9");
        const QRect icon = view(w).widgetOf(w.control(d.icon))->geometry();
        const auto [first, last] = letterColumns(title);
        ASSERT_LE(first, last) << d.window << ": no letters of the title found";
        EXPECT_LT(last, icon.left()) << d.window << ": " << d.title;
        EXPECT_GT(first, title.x()) << d.window << ": " << d.title;
        // Its blanks keep it clear: it shows in its design's face, not a narrower one.
        EXPECT_EQ(title.font().stretch(), app::toFont(w.control("Label9").font()).stretch()) << d.window;
    }
    game::ResultsWindow& results = frontEnd.game().windows().Form1();
    for (const game::StatsRow& row : game::kStatsRows) {
        QLabel& caption = label(results, row.captionLabel);
        const QRect icon = view(results).widgetOf(results.control(row.icon))->geometry();
        // Every letter stands at least 2 pixels clear of the box's border
        // and of the icon, on whichever side the icon stands.
        constexpr int kClearance = 2;
        const int frame = caption.frameWidth();
        int clearLeft = caption.x() + frame + kClearance;
        int clearRight = caption.geometry().right() - frame - kClearance;
        if (icon.center().x() > caption.geometry().center().x())
            clearRight = std::min(clearRight, icon.left() - 1 - kClearance);
        else
            clearLeft = std::max(clearLeft, icon.right() + 1 + kClearance);
        const auto [first, last] = letterColumns(caption);
        ASSERT_LE(first, last) << row.caption << ": no letters found";
        EXPECT_GE(first, clearLeft) << row.caption;
        EXPECT_LE(last, clearRight) << row.caption;
        // The border still runs round the whole box.
        const QImage drawn = caption.grab().toImage();
        const QColor border = caption.palette().color(QPalette::WindowText);
        for (const QPoint edge : {QPoint(0, drawn.height() / 2), QPoint(drawn.width() - 1, drawn.height() / 2)})
            EXPECT_EQ(drawn.pixelColor(edge), border) << row.caption << " at " << edge.x();
    }
}

} // namespace
