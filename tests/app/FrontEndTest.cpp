#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "forms/Window.h"
#include "round/BoardJewels.h"
#include "round/BoardWindow.h"
#include "round/SetupWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "Views.h"

namespace {

struct FrontEndTest : ::testing::Test {
    app::FrontEnd frontEnd{app::FrontEnd::Time::Manual};

    void SetUp() override { frontEnd.start(); }

    app::WindowView& view(const char* name) { return views::named(frontEnd, name); }

    void clickOn(const char* windowName, const std::string& control) { views::clickWhereShown(view(windowName), control); }

    // Typing as the keyboard delivers it, one character at a time.
    static void typeInto(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane arrives whole, in one event.
            const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
            QApplication::sendEvent(&edit, &press);
            i += units - 1;
        }
    }

    void startTwoPlayerRound(const QString& name1)
    {
        frontEnd.program().advance(15'000);
        frontEnd.sync();
        clickOn("Form2", "Option2");
        auto* edit = view("Form2").findChild<QLineEdit*>("Text1");
        ASSERT_NE(edit, nullptr);
        typeInto(*edit, name1);
        clickOn("Form2", "Option4");
        clickOn("Form2", "Label11");
    }
};

TEST_F(FrontEndTest, theSetupWindowPaintsItsSplash)
{
    app::WindowView& v = view("Form2");
    EXPECT_EQ(v.size(), QSize(792, 592));
    const QImage image = v.grab().toImage();
    // The splash's wooden pattern covers the window: no pixel is left white.
    int white = 0;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16)
            white += image.pixelColor(x, y) == Qt::white;
    EXPECT_LT(white, 10);
}

TEST_F(FrontEndTest, aClickOnAPaintedControlReachesTheModel)
{
    startTwoPlayerRound(QStringLiteral("أحمد"));
    game::BoardWindow& board = frontEnd.game().windows().Form3();
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.player(1).name, "أحمد");
    clickOn("Form3", "Picture45");
    EXPECT_FALSE(board.cell(45).visible());
    EXPECT_TRUE(board.chooserOpen());
    EXPECT_TRUE(view("Form3").findChild<QWidget*>("Frame5")->isVisible());
    EXPECT_FALSE(view("Form3").findChild<QWidget*>("Picture45")->isVisible());
}

TEST_F(FrontEndTest, aDisabledBoardKeepsItsLook)
{
    startTwoPlayerRound(QStringLiteral("Ahmad"));
    clickOn("Form3", "Image2");  // the exit confirmation disables the board
    EXPECT_FALSE(frontEnd.game().windows().Form3().enabled());
    auto* name = view("Form3").findChild<QLabel*>("Label15");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isEnabled());  // drawn as before, not greyed
    clickOn("Form3", "Picture45");   // but it takes no click
    EXPECT_TRUE(frontEnd.game().windows().Form3().cell(45).visible());
}

TEST_F(FrontEndTest, theExitConfirmationHasATitleBarWithoutACloseBox)
{
    startTwoPlayerRound(QStringLiteral("Ahmad"));
    clickOn("Form3", "Image2");
    app::WindowView& v = view("Form15");
    const Qt::WindowFlags flags = v.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(v.windowTitle(), QString(39, QLatin1Char(' ')) + QStringLiteral("زمرديا"));
    EXPECT_EQ(v.size(), QSize(443, 119));  // the client area keeps the design's size
    // Centred by its outer size, title bar and border included, once they are known.
    QApplication::processEvents();
    const QMargins frame = v.windowHandle()->frameMargins();
    const forms::Program::ScreenSize screen = frontEnd.program().screen();
    EXPECT_EQ(v.window().left(), (screen.width - 6645 - (frame.left() + frame.right()) * 15) / 2);
    EXPECT_EQ(v.window().top(), (screen.height - 1785 - (frame.top() + frame.bottom()) * 15) / 2);
    EXPECT_EQ(v.pos(), QPoint(v.window().left() / 15, v.window().top() / 15));
    // Windows without a caption show their client area alone.
    EXPECT_TRUE(view("Form3").windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The windows that the game shows over the board belong to it, so that a
// window manager keeps them above it and minimises and restores them with
// it; a window that outlives the board stays on the screen.
TEST_F(FrontEndTest, theWindowsShownOverTheBoardStandOverIt)
{
    startTwoPlayerRound(QStringLiteral("Ahmad"));
    QWindow* board = view("Form3").windowHandle();
    ASSERT_NE(board, nullptr);
    clickOn("Form3", "Picture45");
    clickOn("Form3", "Label10");  // the Quran
    EXPECT_EQ(view("Form4").windowHandle()->transientParent(), board);
    frontEnd.program().advance(36'000);  // the question ends unanswered
    frontEnd.sync();
    clickOn("Form3", "Image3");  // the help pages
    EXPECT_EQ(view("Form1").windowHandle()->transientParent(), board);
    clickOn("Form1", "Label9");  // back from the help pages
    clickOn("Form3", "Image2");
    EXPECT_EQ(view("Form15").windowHandle()->transientParent(), board);
    // The round times out beneath the exit confirmation, which stays.
    frontEnd.program().advance(46 * 60'000);
    frontEnd.sync();
    QApplication::processEvents();
    EXPECT_FALSE(frontEnd.game().windows().Form3.isOpen());
    EXPECT_TRUE(view("Form15").isVisible());
    EXPECT_EQ(view("Form15").windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(view("Form1").isVisible());
    // In the next round the exit icon shows it again, over the new board.
    clickOn("Form1", "Label4");
    clickOn("Form2", "Option2");
    clickOn("Form2", "Option4");
    clickOn("Form2", "Label11");
    clickOn("Form3", "Image2");
    EXPECT_EQ(view("Form15").windowHandle()->transientParent(), view("Form3").windowHandle());
}

// A jewel's box has a one-pixel black border; the jewel picture lies at its
// own size one pixel in, inside its own black frame, and the box's grey
// shows in the strip that it leaves inside the border. The ten jewels and
// the icon between the jewel counters look alike.
TEST_F(FrontEndTest, theJewelBoxesHaveABorderAndThePictureUnscaledInside)
{
    startTwoPlayerRound(QStringLiteral("Ahmad"));
    const QColor black(Qt::black), ground(0xC0, 0xC0, 0xC0), grey(0x80, 0x80, 0x80);
    std::vector<std::string> boxes{"Picture92"};
    for (const game::JewelDesign& jewel : game::kJewels)
        boxes.push_back(jewel.picture);
    for (const std::string& name : boxes) {
        SCOPED_TRACE(name);
        auto* box = view("Form3").findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(box, nullptr);
        const QImage image = box->grab().toImage();
        ASSERT_EQ(image.size(), QSize(41, 41));
        const struct {
            QPoint at;
            QColor colour;
            const char* what;
        } pixels[] = {
            {{0, 0}, black, "the border"},          {{40, 0}, black, "the border"},
            {{0, 40}, black, "the border"},         {{40, 40}, black, "the border"},
            {{20, 0}, black, "the border"},         {{40, 20}, black, "the border"},
            {{1, 1}, black, "the picture's frame"}, {{38, 1}, black, "the picture's frame"},
            {{1, 38}, black, "the picture's frame"}, {{38, 38}, black, "the picture's frame"},
            {{3, 3}, ground, "the picture's ground"}, {{39, 1}, grey, "the strip"},
            {{39, 39}, grey, "the strip"},          {{20, 39}, grey, "the strip"},
            {{39, 20}, grey, "the strip"},
        };
        for (const auto& p : pixels)
            EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.what << " at " << p.at.x() << "," << p.at.y();
    }
}

TEST_F(FrontEndTest, aNameWithMarkupShowsAsItsCharacters)
{
    const QString markup = QStringLiteral("<b>x</b><img src=a>");
    startTwoPlayerRound(markup);
    auto* name = view("Form3").findChild<QLabel*>("Label15");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    // What the label draws: the same as a label of its look that shows the
    // characters one by one, and not what the markup would draw.
    auto drawn = [&](Qt::TextFormat format) {
        QLabel probe;
        probe.setTextFormat(format);
        probe.setText(markup);
        probe.setFont(name->font());
        probe.setPalette(name->palette());
        probe.setAutoFillBackground(name->autoFillBackground());
        probe.setAlignment(name->alignment());
        probe.setWordWrap(name->wordWrap());
        probe.setFrameShape(name->frameShape());
        probe.setLayoutDirection(name->layoutDirection());
        probe.setIndent(name->indent());
        probe.setMargin(name->margin());
        probe.setContentsMargins(name->contentsMargins());
        probe.setFixedSize(name->size());
        return probe.grab().toImage();
    };
    const QImage shown = name->grab().toImage();
    EXPECT_EQ(shown, drawn(Qt::PlainText));
    EXPECT_NE(shown, drawn(Qt::RichText));
}

TEST_F(FrontEndTest, theNameBoxesHoldAtMost2400CharactersTypedOrPasted)
{
    frontEnd.program().advance(15'000);
    frontEnd.sync();
    auto* edit = view("Form2").findChild<QLineEdit*>("Text1");
    EXPECT_EQ(edit->maxLength(), 2400);
    edit->setFocus();
    edit->insert(QString(3000, QLatin1Char('a')));  // as a paste arrives
    EXPECT_EQ(edit->text().size(), 2400);
    frontEnd.program().typeText(view("Form2").window(), "Text1", std::string(2500, 'b'));
    frontEnd.sync();
    EXPECT_EQ(frontEnd.game().windows().Form2().Text1.text().size(), 2400u);
    EXPECT_EQ(edit->text().size(), 2400);
}

// The line edit counts UTF-16 units: a character outside the basic plane
// typed as the 2400th unit would keep only its first half, which is no
// character. It is left out, from the box as from the name.
TEST_F(FrontEndTest, aCharacterThatTheLimitWouldHalveIsLeftOut)
{
    frontEnd.program().advance(15'000);
    frontEnd.sync();
    auto* edit = view("Form2").findChild<QLineEdit*>("Text1");
    ASSERT_NE(edit, nullptr);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    for (int before : {2399, 2398}) {
        SCOPED_TRACE(before);
        edit->clear();
        edit->setFocus();
        edit->insert(QString(before, QLatin1Char('a')));
        typeInto(*edit, emoji);
        const std::string kept =
            std::string(static_cast<std::size_t>(before), 'a') + (before == 2398 ? "\xF0\x9F\x98\x80" : "");
        EXPECT_EQ(frontEnd.game().windows().Form2().Text1.text(), kept);
        EXPECT_EQ(edit->text().toStdString(), kept);
    }
}

TEST_F(FrontEndTest, aScreenReaderReadsTheCaptions)
{
    frontEnd.program().advance(15'000);
    frontEnd.sync();
    auto* label = view("Form2").findChild<QLabel*>("Label2");
    ASSERT_NE(label, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("اسم اللاعب الأول"));
}

TEST_F(FrontEndTest, theKeyboardChoosesAnOptionOnceTheSplashIsGone)
{
    auto* option = view("Form2").findChild<QRadioButton*>("Option1");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->focusPolicy(), Qt::NoFocus);  // under the splash
    frontEnd.program().advance(15'000);
    frontEnd.sync();
    EXPECT_EQ(option->focusPolicy(), Qt::TabFocus);
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_TRUE(frontEnd.game().windows().Form2().Option1.selected());
    EXPECT_FALSE(frontEnd.game().windows().Form3().twoPlayers());  // the choice ran
}

TEST_F(FrontEndTest, theWindowManagersCloseRequestIsIgnored)
{
    app::WindowView& v = view("Form2");
    v.show();
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(frontEnd.game().windows().Form2.isOpen());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
