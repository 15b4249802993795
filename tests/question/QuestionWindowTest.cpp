/*
 * Plays questions through a simulated round and checks what each answer does to the question
 * window, the board and the results. A test starts a round on a Driver, opens a book, picks a
 * category, then moves the program's clock and reads captions, visibility and counters. The timing
 * rests on the window's one-second ticks: an answer click puts the tick count back to 29, the
 * reveal comes at tick 31 and the close at tick 35. An answered question is therefore scored two
 * seconds after its last click, and an unanswered one at tick 32. Since later steps depend on the
 * exact tick reached, changing one advance shifts the checks that follow it.
 */
#include "banks/Banks.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using banks::CategoryId;
using game::QuestionWindow;
using testing_support::Driver;

// The scoring's messages, exactly as the board shows them: the first forms
// go to player 1 and the single player, the second forms to player 2.
namespace message {
// The tests compare these texts whole, so the blanks count too, here the one at the end.
constexpr const char* kWrong = "إجابة خاطئة ، أنقصت رصيدك 100 نقطة ";
// This and the next text differ only in their ending, one blank against two. Trimming either would
// make the rows of one player fail.
constexpr const char* kJewelLostFirst = "الحظ كان معك،إجابتك الخاطئة أضاعت 1000 نقطة!يمكنك أخذ الجوهرة ";
constexpr const char* kJewelLostSecond = "الحظ كان معك،إجابتك الخاطئة أضاعت 1000 نقطة!يمكنك أخذ الجوهرة  ";
constexpr const char* kNoAnswer = "لماذا لم تجب علىالسؤال؟!!! ، نقص رصيدك 100 نقطة";
constexpr const char* kJewelUnanswered = "الحظ كان معك !! لِمَ لم تجب ؟!،لقدأضعت بعدم الإجابة الألف نقطة،يمكنك أخذ الجوهرة";
constexpr const char* kTenSeconds = "إجابة فى العشر ثوان الأولى ، أزادت رصيدك 200 نقطة";
// The two forms again differ only in the blanks around the comma, which is why the speed table
// keeps a column for each player.
constexpr const char* kTwentySecondsFirst = "إجابة في عشرين ثانية  ،  أزادت رصيدك 100 نقطة";
constexpr const char* kTwentySecondsSecond = "إجابة في عشرين ثانية ،أزادت رصيدك 100 نقطة";
constexpr const char* kThirtySeconds = "إجابة في ثلاثين ثانية،أزادت رصيدك 50 نقطة";
constexpr const char* kJewelWon = "الحظ معك وبمهارتك ، سيزيد رصيدك ألف نقطة،خذ جوهرتك";
} // namespace message

// The name of the control to click on Form3 to choose the category.
const char* chooserLabel(CategoryId id) { return game::chooserEntry(id).label; }

// Opens a book, picks the category and waits for the question.
QuestionWindow& ask(Driver& d, CategoryId id, bool jewelBook = false)
{
    // With jewelBook set, the book opened is one that hides a jewel, and the board then has a
    // jewel pending while the question runs.
    d.openBook(jewelBook);
    QuestionWindow* w = d.chooseCategory(id);
    // GoogleTest's ASSERT macros need a function returning void, so a missing question is reported
    // by an exception. It ends the test before a null window is used.
    if (!w)
        throw std::logic_error("no question was drawn");
    return *w;
}

// Clicks an answer line's text after the given number of seconds.
void answerAfter(Driver& d, QuestionWindow& w, int seconds, int line)
{
    // Zero seconds clicks at once, before the countdown's next tick. The call returns right after
    // the click, so the caller must still advance two seconds to see the reveal and the score.
    d.advance(1000 * seconds);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(d.click(w.name(), w.answerLine(line).name()));
}

int wrongLine(const QuestionWindow& w) { return w.rightAnswer() == 2 ? 3 : 2; }

// The steps are clicked one by one instead of through ask(), because ask() returns only once the
// question is drawn and would hide the state between the click and the draw.
TEST(QuestionWindow, theCategoryClickOpensTheWindowOverADisabledBoard)
{
    Driver d;
    d.startRound(2);
    d.openBook();
    ASSERT_TRUE(d.click("Form3", "Picture3"));  // the Hadith picture of the chooser, not cell 3
    ASSERT_TRUE(d.game.questionWindow(CategoryId::Hadith).isOpen());
    QuestionWindow& w = *d.game.questionWindow(CategoryId::Hadith).ifOpen();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(d.program.activeWindow(), &w);
    EXPECT_FALSE(d.board().enabled());
    EXPECT_FALSE(d.board().chooserOpen());
    EXPECT_FALSE(w.Frame1.visible());  // the draw's first tick comes after the click
    EXPECT_TRUE(w.Timer3.enabled());
    // Steps of one millisecond stop right at the draw, while the countdown still reads \"30\"; a
    // step of a second could run past its first tick. The limit of 10,000 steps turns a draw that
    // never comes into a failure instead of an endless loop.
    for (int ms = 0; ms < 10'000 && !w.Frame1.visible(); ++ms)
        d.advance(1);
    ASSERT_TRUE(w.Frame1.visible());
    // The drawn slot identifies the question in the bank, so the captions can be checked against
    // whichever question chance picked.
    const banks::Question& q = banks::bankOf(CategoryId::Hadith).at(w.drawnSlot());
    EXPECT_TRUE(w.asked(w.drawnSlot()));
    EXPECT_EQ(w.Label1.caption(), q.text);
    EXPECT_EQ(w.answerLine(3).caption(), q.answers[1]);
    EXPECT_EQ(w.rightAnswer(), q.rightAnswer);
    EXPECT_EQ(w.Label7.caption(), "30");
    EXPECT_FALSE(w.Timer3.enabled());
}

// Whose question it is: the single player, or player 1 or 2 of two.
struct Asked {
    // The single player is entered with turn 1, so the turn alone is enough to choose the balance
    // label and the results to check.
    int players;
    int turn;
};

// Gives the turn to the player whose question comes next.
void giveTurn(Driver& d, int player)
{
    // The position of Label8 on the board is what holds the turn, so moving it changes who is
    // credited. The tests do this before the question is opened.
    d.board().control("Label8").setLeft(player == 1 ? game::BoardWindow::kPlayer1Turn : game::BoardWindow::kPlayer2Turn);
}

std::string whose(const Asked& a)
{
    return a.players == 1 ? "the single player" : "player " + std::to_string(a.turn) + " of two";
}

TEST(QuestionWindow, aRightAnswerEarnsByItsSpeed)
{
    // The rows sit on both sides of each limit. The countdown starts at 30: a click after 10 s
    // finds 20 and still earns 200, after 11 s it finds 19 and earns 100, after 21 s it finds 9
    // and earns 50. Positive balances are shown with a leading blank, while an untouched one reads
    // \"000\".
    const struct {
        int secondsBeforeClick;
        const char* balance;
        const char* toFirst;   // the message to player 1 and the single player
        const char* toSecond;  // to player 2
    } cases[] = {
        {0, " 200", message::kTenSeconds, message::kTenSeconds},
        {10, " 200", message::kTenSeconds, message::kTenSeconds},
        {11, " 100", message::kTwentySecondsFirst, message::kTwentySecondsSecond},
        {20, " 100", message::kTwentySecondsFirst, message::kTwentySecondsSecond},
        {21, " 50", message::kThirtySeconds, message::kThirtySeconds},
        {29, " 50", message::kThirtySeconds, message::kThirtySeconds},
        {30, "000", "", ""},  // the countdown has reached 0: a right answer earns nothing
    };
    for (const Asked& a : {Asked{1, 1}, Asked{2, 1}, Asked{2, 2}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << whose(a) << ", after " << c.secondsBeforeClick << " s");
            // A new Driver for each case gives zero balances and no results window, which the
            // check on Form1 below relies on.
            Driver d;
            d.startRound(a.players, "Option6");
            giveTurn(d, a.turn);
            QuestionWindow& w = ask(d, CategoryId::Quran);
            answerAfter(d, w, c.secondsBeforeClick, w.rightAnswer());
            // Two ticks after the click bring the count from 29 to 31, where the answer is
            // revealed and scored.
            d.advance(2000);
            EXPECT_TRUE(w.Picture1.visible());
            EXPECT_EQ(d.board().control(a.turn == 1 ? "Label16" : "Label5").caption(), c.balance);
            EXPECT_EQ(d.board().control(a.turn == 1 ? "Label5" : "Label16").caption(), "000");
            EXPECT_EQ(d.board().message(), a.turn == 2 ? c.toSecond : c.toFirst);
            // The first statistics increment creates the results window; an answer that earns nothing counts nowhere.
            EXPECT_EQ(d.game.windows().Form1.isOpen(), c.balance[0] != '0');
            // In the 30 s case nothing was counted, so there is no results window to read.
            if (d.game.windows().Form1.isOpen()) {
                EXPECT_EQ(d.results().stats(a.turn, CategoryId::Quran).correct, 1);
                // 3 - turn is the other player: 3 - 1 = 2 and 3 - 2 = 1.
                EXPECT_EQ(d.results().stats(3 - a.turn, CategoryId::Quran).correct, 0);
            }
        }
    }
}

// The rules that do not look at the speed, for each player: a wrong answer
// and no answer, to an ordinary question and to a jewel's. The windows
// take turns, each writing its own category's cells.
TEST(QuestionWindow, theScoringOfEachPlayer)
{
    enum class Answer { Right, Wrong, None };
    using game::StatsField;
    // A jewel's question leaves both balances at \"000\" whatever the answer; only the mark, the
    // counter and the message tell the outcomes apart. An ordinary question moves the balance of
    // the player whose turn it is.
    const struct {
        Asked asked;
        bool jewel;
        Answer answer;
        const char* balance1;
        const char* balance2;
        bool markedRight;  // the jewel answer's mark
        // The one counter expected to rise. Questions rises for a missing answer only: a right or
        // wrong answer leaves it at 0, so it is not a total of the questions asked.
        StatsField counted;
        const char* said;
    } rules[] = {
        {{2, 1}, false, Answer::Wrong, "-100", "000", false, StatsField::Wrong, message::kWrong},
        {{2, 2}, false, Answer::Wrong, "000", "-100", false, StatsField::Wrong, message::kWrong},
        {{1, 1}, false, Answer::Wrong, "-100", "000", false, StatsField::Wrong, message::kWrong},
        {{2, 1}, true, Answer::Wrong, "000", "000", false, StatsField::Wrong, message::kJewelLostFirst},
        {{1, 1}, true, Answer::Wrong, "000", "000", false, StatsField::Wrong, message::kJewelLostFirst},
        {{2, 2}, true, Answer::Wrong, "000", "000", false, StatsField::Wrong, message::kJewelLostSecond},
        {{2, 1}, false, Answer::None, "-100", "000", false, StatsField::Questions, message::kNoAnswer},
        {{2, 2}, false, Answer::None, "000", "-100", false, StatsField::Questions, message::kNoAnswer},
        {{1, 1}, false, Answer::None, "-100", "000", false, StatsField::Questions, message::kNoAnswer},
        {{2, 1}, true, Answer::None, "000", "000", false, StatsField::Questions, message::kJewelUnanswered},
        {{1, 1}, true, Answer::None, "000", "000", false, StatsField::Questions, message::kJewelUnanswered},
        {{2, 2}, true, Answer::None, "000", "000", false, StatsField::Questions, message::kJewelUnanswered},
        {{2, 1}, true, Answer::Right, "000", "000", true, StatsField::Correct, message::kJewelWon},
        {{2, 2}, true, Answer::Right, "000", "000", true, StatsField::Correct, message::kJewelWon},
    };
    int i = 0;
    for (const auto& rule : rules) {
        // Each row takes the next category, and the remainder starts again at the first when the
        // rows outnumber the categories. Inserting a row shifts the category of those after it.
        const CategoryId id = banks::kAllCategories[static_cast<std::size_t>(i++ % banks::kCategoryCount)];
        SCOPED_TRACE(testing::Message() << whose(rule.asked) << (rule.jewel ? ", a jewel's question" : "") << ", "
                                        << (rule.answer == Answer::Right   ? "right"
                                            : rule.answer == Answer::Wrong ? "wrong"
                                                                           : "no answer")
                                        << ", " << banks::categoryName(id));
        Driver d;
        d.startRound(rule.asked.players, "Option6");
        giveTurn(d, rule.asked.turn);
        QuestionWindow& w = ask(d, id, rule.jewel);
        if (rule.answer == Answer::None) {
            // The reveal at 31 s does not yet charge a missing answer; the tick at 32 s does.
            d.advance(32'000);
        } else {
            answerAfter(d, w, 2, rule.answer == Answer::Right ? w.rightAnswer() : wrongLine(w));
            d.advance(2000);
        }
        EXPECT_EQ(d.board().control("Label16").caption(), rule.balance1);
        EXPECT_EQ(d.board().control("Label5").caption(), rule.balance2);
        EXPECT_EQ(d.board().control("Check100").visible(), rule.markedRight);
        EXPECT_EQ(d.board().jewelPending(), rule.jewel);
        EXPECT_EQ(d.board().message(), rule.said);
        // Both players are read, so a score credited to the wrong one fails as surely as a missing
        // one.
        for (int player : {1, 2}) {
            const game::CategoryStats s = d.results().stats(player, id);
            const bool counts = player == rule.asked.turn;
            EXPECT_EQ(s.questions, counts && rule.counted == StatsField::Questions ? 1 : 0) << "player " << player;
            EXPECT_EQ(s.correct, counts && rule.counted == StatsField::Correct ? 1 : 0) << "player " << player;
            EXPECT_EQ(s.wrong, counts && rule.counted == StatsField::Wrong ? 1 : 0) << "player " << player;
        }
    }
}

TEST(QuestionWindow, wrongAndMissingAnswersCostAHundred)
{
    Driver d;
    d.startRound(2, "Option6");
    QuestionWindow& w = ask(d, CategoryId::Science);
    answerAfter(d, w, 3, wrongLine(w));
    d.advance(2000);
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_TRUE(w.Label5.visible());
    EXPECT_FALSE(w.answerLine(wrongLine(w)).visible());
    EXPECT_TRUE(w.answerOption(wrongLine(w)).selected());  // hidden with its option still set
    EXPECT_EQ(d.board().control("Label16").caption(), "-100");
    EXPECT_EQ(d.board().message(), message::kWrong);
    // Four more ticks take the count from 31 to 35, where the question closes.
    d.advance(4000);  // the question closes: the turn passes to player 2
    EXPECT_EQ(d.board().turn(), 2);
    EXPECT_TRUE(d.board().enabled());
    EXPECT_FALSE(w.visible());
    // Label6 counts the category's questions as they close; one cut off before its close is not
    // added.
    EXPECT_EQ(w.Label6.caption(), " 1");

    QuestionWindow& again = ask(d, CategoryId::Science);
    EXPECT_EQ(&again, &w);  // the same window, its earlier question still asked
    // This stops at the reveal, one tick before the charge. The balance below is therefore still
    // \"000\" and becomes \"-100\" a second later.
    d.advance(31'000);
    EXPECT_TRUE(w.Label5.visible());
    EXPECT_FALSE(w.Picture1.visible());
    EXPECT_EQ(d.board().control("Label5").caption(), "000");
    d.advance(1000);
    EXPECT_EQ(d.board().control("Label5").caption(), "-100");
    EXPECT_EQ(d.board().message(), message::kNoAnswer);
    // Player 2's missing answer went to the questions counter, while player 1's wrong answer from
    // the first question is still counted.
    EXPECT_EQ(d.results().stats(2, CategoryId::Science).questions, 1);
    EXPECT_EQ(d.results().stats(1, CategoryId::Science).wrong, 1);
    d.advance(3000);
    EXPECT_EQ(d.board().turn(), 1);
    // After an ordinary question between two players the message outlasts the close; with a single
    // player it is cleared.
    EXPECT_EQ(d.board().message(), message::kNoAnswer);
}

TEST(QuestionWindow, clicksWaitTheRevealAndTheFirstClickFreezesTheCountdown)
{
    Driver d;
    d.startRound(1, "Option6");
    QuestionWindow& w = ask(d, CategoryId::History);
    answerAfter(d, w, 5, wrongLine(w));  // the countdown stops at " 25"
    // Each click sets the count back to 29 and the next second brings it to 30, so with a click
    // every second the reveal at 31 is never reached. The countdown stays where the first click
    // stopped it.
    for (int i = 0; i < 10; ++i)
        answerAfter(d, w, 1, wrongLine(w));
    EXPECT_EQ(w.Label7.caption(), " 25");
    EXPECT_EQ(w.Label8.caption(), "29");
    answerAfter(d, w, 1, w.rightAnswer());
    d.advance(1000);
    EXPECT_FALSE(w.Picture1.visible());
    d.advance(1000);
    EXPECT_TRUE(w.Picture1.visible());
    // The last click decides the answer but the first decides the speed. The right line was
    // clicked after 5 + 10 + 1 = 16 s, yet it earns the 200 of a countdown stopped at 25, not the
    // 100 of a 16-second answer.
    EXPECT_EQ(d.board().control("Label16").caption(), " 200");
    d.advance(4000);  // reset at 34, close at 35: one player, the message goes
    EXPECT_EQ(d.board().message(), "");
    EXPECT_EQ(d.board().turn(), 1);
    EXPECT_EQ(w.Label7.caption(), "30");
    for (int line = 2; line <= 4; ++line) {
        EXPECT_TRUE(w.answerLine(line).visible());
        EXPECT_FALSE(w.answerOption(line).selected());
    }
}

TEST(QuestionWindow, theRevealShowsTheRightLineAndTheOutcome)
{
    // Runs through 0, 2, 3 and 4. Zero stands for no answer, and 1 is skipped because the answer
    // lines begin at 2.
    for (int chosen = 0; chosen <= 4; chosen = chosen == 0 ? 2 : chosen + 1) {
        SCOPED_TRACE(chosen);
        Driver d;
        d.startRound(2, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Miscellany);
        if (chosen)
            answerAfter(d, w, 1, chosen);
        d.advance(chosen ? 2000 : 31'000);
        for (int line = 2; line <= 4; ++line)
            EXPECT_EQ(w.answerLine(line).visible(), line == w.rightAnswer()) << line;
        // The right answer is 2 to 4, so with nothing chosen this expects Picture1 hidden.
        // Picture2 stays hidden too, and only Label5 appears beside the right line.
        EXPECT_EQ(w.Picture1.visible(), chosen == w.rightAnswer());
        EXPECT_EQ(w.Picture2.visible(), chosen && chosen != w.rightAnswer());
        EXPECT_EQ(w.Label5.visible(), chosen != w.rightAnswer());
    }
}

// After the reveal only the right line is shown and its answer guard is
// hidden: a click on it selects it and nothing more. The question is scored
// once, and closes four ticks after the reveal.
TEST(QuestionWindow, aClickAfterTheRevealChangesNothing)
{
    enum class Answer { Right, Wrong, None };
    const struct {
        Answer answer;
        const char* balance;
        game::StatsField counted;
    } cases[] = {
        {Answer::Right, " 200", game::StatsField::Correct},
        {Answer::Wrong, "-100", game::StatsField::Wrong},
        {Answer::None, "-100", game::StatsField::Questions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Driver d;
        d.startRound(2, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Quran);
        // The missing answer is stopped at the reveal, before its charge at tick 32. The click
        // below falls between the two and must not turn the question into a right one.
        if (c.answer == Answer::None)
            d.advance(31'000);
        else {
            answerAfter(d, w, 0, c.answer == Answer::Right ? w.rightAnswer() : wrongLine(w));
            d.advance(2000);
        }
        // Both branches must meet at tick 31, or the waits for ticks 34 and 35 below would miss
        // the close.
        ASSERT_EQ(w.tickCount(), 31);
        ASSERT_TRUE(d.click(w.name(), w.answerLine(w.rightAnswer()).name()));
        EXPECT_TRUE(w.answerOption(w.rightAnswer()).selected());
        // A click accepted as an answer would have put the count back to 29.
        EXPECT_EQ(w.Label8.caption(), " 31");
        d.advance(3000);  // ticks 32 to 34
        ASSERT_TRUE(w.visible());
        d.advance(1000);  // tick 35
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(d.board().turn(), 2);
        EXPECT_EQ(d.board().control("Label16").caption(), c.balance);
        const game::CategoryStats s = d.results().stats(1, CategoryId::Quran);
        EXPECT_EQ(s.correct, c.counted == game::StatsField::Correct ? 1 : 0);
        EXPECT_EQ(s.wrong, c.counted == game::StatsField::Wrong ? 1 : 0);
        EXPECT_EQ(s.questions, c.counted == game::StatsField::Questions ? 1 : 0);
    }
}

// Form4 and Form8 empty the board's message at the first tick of each of
// their questions; the other windows leave the last message until their
// own scoring replaces it.
TEST(QuestionWindow, theQuranAndMiscellanyWindowsEmptyTheMessageAtTheirFirstTick)
{
    const struct {
        CategoryId id;
        bool empties;
    } windows[] = {
        {CategoryId::Quran, true},     {CategoryId::Hadith, false},  {CategoryId::FiqhAndCreed, false},
        {CategoryId::Sira, false},     {CategoryId::WhoIsHe, false}, {CategoryId::OurBeautifulLanguage, false},
        {CategoryId::Miscellany, true}, {CategoryId::AroundTheWorld, false}, {CategoryId::History, false},
        {CategoryId::Science, false},
    };
    const std::string wrong = message::kWrong;
    for (const auto& c : windows) {
        SCOPED_TRACE(banks::categoryName(c.id));
        Driver d;
        d.startRound(2, "Option6");
        // An ordinary two-player question leaves its message on the board.
        QuestionWindow& first = ask(d, c.id == CategoryId::History ? CategoryId::Science : CategoryId::History);
        // The message comes from a window other than the one under test, and neither History nor
        // Science empties it, so a message that vanishes later was cleared by the window under
        // test.
        answerAfter(d, first, 0, wrongLine(first));
        d.advance(6000);
        ASSERT_EQ(d.board().message(), wrong);
        QuestionWindow& w = ask(d, c.id);
        // Opening the question leaves the message alone; only the first tick may clear it.
        EXPECT_EQ(d.board().message(), wrong);
        d.advance(1000);
        ASSERT_EQ(w.tickCount(), 1);
        EXPECT_EQ(d.board().message(), c.empties ? "" : wrong);
        // This reaches tick 30, one before the reveal, so no scoring can have replaced the message
        // yet.
        d.advance(29'000);
        EXPECT_EQ(d.board().message(), c.empties ? "" : wrong);
    }
}

TEST(QuestionWindow, aJewelQuestionRecordsTheAnswerAndKeepsTheTurn)
{
    for (bool right : {true, false}) {
        Driver d;
        d.startRound(2, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Sira, true);
        EXPECT_TRUE(d.board().jewelPending());
        EXPECT_FALSE(d.board().control("Picture113").visible());
        answerAfter(d, w, 2, right ? w.rightAnswer() : wrongLine(w));
        d.advance(2000);
        EXPECT_EQ(d.board().control("Check100").visible(), right);
        // Even a right answer pays nothing here. It only sets the mark Check100; the thousand
        // points are settled when the jewel is taken.
        EXPECT_EQ(d.board().control("Label16").caption(), "000");
        EXPECT_EQ(d.board().message(), right ? message::kJewelWon : message::kJewelLostFirst);
        d.advance(4000);
        // The turn would have passed to player 2 after an ordinary question. Here it stays with
        // the finder, whose jewel is still waiting to be taken.
        EXPECT_EQ(d.board().turn(), 1);
        EXPECT_EQ(d.board().message(), "");
        EXPECT_TRUE(d.board().jewelPending());
        EXPECT_TRUE(d.board().enabled());
    }
}

// The mark of a right jewel answer stays until the next jewel question,
// which writes it afresh: a wrong or missing answer clears it, so the next
// jewel earns no thousand points.
TEST(QuestionWindow, aJewelQuestionClearsTheMarkOfAnEarlierRightAnswer)
{
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        Driver d;
        d.startRound(1, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Hadith, true);
        answerAfter(d, w, 0, w.rightAnswer());
        d.advance(6000);
        ASSERT_TRUE(d.takeJewel());
        ASSERT_EQ(d.board().control("Label16").caption(), " 1000");
        // Taking the jewel pays the points but leaves the mark set, which is what makes the second
        // question worth testing.
        ASSERT_TRUE(d.board().control("Check100").visible());

        QuestionWindow& again = ask(d, CategoryId::Hadith, true);
        if (answered) {
            answerAfter(d, again, 0, wrongLine(again));
            d.advance(2000);
        } else {
            d.advance(32'000);
        }
        EXPECT_FALSE(d.board().control("Check100").visible());
        EXPECT_EQ(d.board().message(), answered ? message::kJewelLostFirst : message::kJewelUnanswered);
        // Both paths end at tick 35: the answered one has reached 31 and needs four more, the
        // unanswered one 32 and needs three.
        d.advance(answered ? 4000 : 3000);
        ASSERT_TRUE(d.takeJewel());
        // The balance is still that of the first jewel. The second is added to the count of jewels
        // but brings no points.
        EXPECT_EQ(d.board().control("Label16").caption(), " 1000");
        EXPECT_EQ(d.board().control("Label9").caption(), " 2");
        EXPECT_EQ(d.board().message(), "الحظ وحده لايكفي،ضاعت الألف نقطة");
    }
}

TEST(QuestionWindow, countdownsOfTheHadithAndSiraWindows)
{
    Driver d;
    d.startRound(2, "Option6");
    QuestionWindow& hadith = ask(d, CategoryId::Hadith);
    d.advance(5000);
    EXPECT_EQ(hadith.Label7.caption(), "25");  // without the leading blank
    // Together with the 5 s above this makes 35, so the Hadith question has closed and the board
    // can open another book.
    d.advance(30'000);
    d.openBook();
    // The category is clicked directly because ask() would wait for the draw, and the timer has to
    // be seen running before it.
    ASSERT_TRUE(d.click("Form3", chooserLabel(CategoryId::Sira)));
    QuestionWindow& sira = *d.game.questionWindow(CategoryId::Sira).ifOpen();
    EXPECT_TRUE(sira.Timer1.enabled());  // runs from the window's creation
    EXPECT_TRUE(sira.Label7.visible());
}

TEST(QuestionWindow, aCategoryClosesWhenItsBankIsUsedUp)
{
    Driver d;
    d.startRound(2, "Option6");
    const int size = banks::figuresOf(CategoryId::AroundTheWorld).bankSize;
    QuestionWindow* w = nullptr;
    for (int q = 1; q <= size; ++q) {
        w = &ask(d, CategoryId::AroundTheWorld);
        d.advance(1000);
        // The category is switched off at the first tick of its last question, not at the close:
        // the label is enabled for each q below size and disabled when q equals it.
        EXPECT_EQ(d.board().chooserLabel(CategoryId::AroundTheWorld).enabled(), q < size) << q;
        answerAfter(d, *w, 0, w->rightAnswer());
        d.advance(6000);
    }
    EXPECT_EQ(w->Label6.caption(), " 31");
    for (int slot = 1; slot <= size; ++slot)
        EXPECT_TRUE(w->asked(slot));
    EXPECT_FALSE(d.board().chooserPicture(CategoryId::AroundTheWorld).enabled());
    d.openBook();
    // Fails only if the click is reported as done and the question window has also become active;
    // either alone passes.
    EXPECT_FALSE(d.click("Form3", chooserLabel(CategoryId::AroundTheWorld)) && d.program.activeWindow() == w);
    EXPECT_TRUE(d.board().chooserOpen());
    // The turns alternate, so the balances are added. The 31 questions, each answered within ten
    // seconds, make 6200: 16 for player 1 and 15 for player 2.
    EXPECT_EQ(d.board().player(1).balance + d.board().player(2).balance, 200.0 * size);
}

// A time-out while a question is open closes its window at once: the
// question never reaches its close, so it is neither scored nor counted for
// its category.
TEST(QuestionWindow, theEndOfTheRoundClosesAnOpenQuestionUncounted)
{
    Driver d;
    d.startRound(2, "Option3");
    QuestionWindow& w = ask(d, CategoryId::Sira);
    answerAfter(d, w, 0, w.rightAnswer());
    d.advance(6000);
    ASSERT_EQ(w.Label6.caption(), " 1");
    // With the 6 s before and the 10 s after, at least 896 s have passed and the round is still
    // open, so the time-out must fall in the last 30 s. Changing one of these waits can move it
    // out of the open question.
    d.advance(880'000);
    ASSERT_EQ(&ask(d, CategoryId::Sira), &w);
    d.advance(10'000);
    ASSERT_TRUE(d.game.windows().Form3.isOpen());
    ASSERT_TRUE(w.visible());
    ASSERT_LT(w.tickCount(), 31);
    d.advance(30'000);  // the time-out comes before the reveal
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    EXPECT_TRUE(d.results().Frame1.visible());
    EXPECT_FALSE(d.game.questionWindow(CategoryId::Sira).isOpen());
    EXPECT_TRUE(w.closed());
    EXPECT_LT(w.tickCount(), 31);
    EXPECT_EQ(w.Label6.caption(), " 1");
    // The first question passed the turn on, so the open one belongs to player 2. It leaves no
    // trace, while player 1's earlier right answer remains.
    const game::CategoryStats s = d.results().stats(2, CategoryId::Sira);
    EXPECT_EQ(s.questions + s.correct + s.wrong, 0);
    EXPECT_EQ(d.results().stats(1, CategoryId::Sira).correct, 1);
}

TEST(QuestionWindow, aWinFoundAtTheCloseEndsTheRound)
{
    Driver d;
    d.startRound(1, "Option6");
    // Five jewels and 4800 points are written straight into the captions, so the 200 for a quick
    // answer brings the balance to exactly 5000.
    d.board().control("Label9").setCaption(" 5");
    d.board().control("Label16").setCaption(" 4800");
    QuestionWindow& w = ask(d, CategoryId::WhoIsHe);
    answerAfter(d, w, 0, w.rightAnswer());
    // Two ticks score the answer and four more reach the close, where the win is found. The board
    // is closed by then, so the checks below use the results window.
    d.advance(6000);
    EXPECT_FALSE(d.game.windows().Form3.isOpen());
    EXPECT_FALSE(d.game.questionWindow(CategoryId::WhoIsHe).isOpen());
    EXPECT_EQ(d.results().Label11.caption(), "5000");
    EXPECT_TRUE(d.results().Image8.visible());
}

} // namespace
