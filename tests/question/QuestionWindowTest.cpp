#include "banks/Banks.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using banks::CategoryId;
using game::QuestionWindow;
using testing_support::Driver;

const char* chooserLabel(CategoryId id) { return game::kChooserEntries[static_cast<std::size_t>(banks::index(id))].label; }

// Opens a book, picks the category and waits for the question.
QuestionWindow& ask(Driver& d, CategoryId id, bool jewelBook = false)
{
    d.openBook(jewelBook);
    QuestionWindow* w = d.chooseCategory(id);
    if (!w)
        throw std::logic_error("no question was drawn");
    return *w;
}

// Clicks an answer line's text after the given number of seconds.
void answerAfter(Driver& d, QuestionWindow& w, int seconds, int line)
{
    d.advance(1000 * seconds);
    ASSERT_TRUE(d.click(w.name(), w.answerLine(line).name()));
}

int wrongLine(const QuestionWindow& w) { return w.rightAnswer() == 2 ? 3 : 2; }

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
    for (int ms = 0; ms < 10'000 && !w.Frame1.visible(); ++ms)
        d.advance(1);
    ASSERT_TRUE(w.Frame1.visible());
    const banks::Question& q = banks::bankOf(CategoryId::Hadith)->at(w.drawnSlot());
    EXPECT_TRUE(w.asked(w.drawnSlot()));
    EXPECT_EQ(w.Label1.caption(), q.text);
    EXPECT_EQ(w.answerLine(3).caption(), q.answers[1]);
    EXPECT_EQ(w.rightAnswer(), q.rightAnswer);
    EXPECT_EQ(w.Label7.caption(), "30");
    EXPECT_FALSE(w.Timer3.enabled());
}

TEST(QuestionWindow, aRightAnswerEarnsByItsSpeed)
{
    const struct {
        int secondsBeforeClick;
        const char* balance;
        const char* message;
    } cases[] = {
        {0, " 200", "إجابة فى العشر ثوان الأولى ، أزادت رصيدك 200 نقطة"},
        {10, " 200", "إجابة فى العشر ثوان الأولى ، أزادت رصيدك 200 نقطة"},
        {11, " 100", "إجابة في عشرين ثانية  ،  أزادت رصيدك 100 نقطة"},
        {20, " 100", "إجابة في عشرين ثانية  ،  أزادت رصيدك 100 نقطة"},
        {21, " 50", "إجابة في ثلاثين ثانية،أزادت رصيدك 50 نقطة"},
        {29, " 50", "إجابة في ثلاثين ثانية،أزادت رصيدك 50 نقطة"},
        {30, "000", ""},  // the countdown has reached 0: a right answer earns nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsBeforeClick);
        Driver d;
        d.startRound(2, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Quran);
        answerAfter(d, w, c.secondsBeforeClick, w.rightAnswer());
        d.advance(2000);
        EXPECT_TRUE(w.Picture1.visible());
        EXPECT_EQ(d.board().Label16.caption(), c.balance);
        EXPECT_EQ(d.board().message(), c.message);
        // The first statistics increment creates the results window; an answer that earns nothing counts nowhere.
        EXPECT_EQ(d.game.Form1.isOpen(), c.balance[0] != '0');
        if (d.game.Form1.isOpen()) {
            EXPECT_EQ(d.results().stats(1, CategoryId::Quran).correct, 1);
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
    EXPECT_EQ(d.board().Label16.caption(), "-100");
    EXPECT_EQ(d.board().message(), "إجابة خاطئة ، أنقصت رصيدك 100 نقطة ");
    d.advance(4000);  // the question closes: the turn passes to player 2
    EXPECT_EQ(d.board().turn(), 2);
    EXPECT_TRUE(d.board().enabled());
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.Label6.caption(), " 1");

    QuestionWindow& again = ask(d, CategoryId::Science);
    EXPECT_EQ(&again, &w);  // the same window, its earlier question still asked
    d.advance(31'000);
    EXPECT_TRUE(w.Label5.visible());
    EXPECT_FALSE(w.Picture1.visible());
    EXPECT_EQ(d.board().Label5.caption(), "000");
    d.advance(1000);
    EXPECT_EQ(d.board().Label5.caption(), "-100");
    EXPECT_EQ(d.board().message(), "لماذا لم تجب علىالسؤال؟!!! ، نقص رصيدك 100 نقطة");
    EXPECT_EQ(d.results().stats(2, CategoryId::Science).questions, 1);
    EXPECT_EQ(d.results().stats(1, CategoryId::Science).wrong, 1);
    d.advance(3000);
    EXPECT_EQ(d.board().turn(), 1);
    EXPECT_EQ(d.board().message(), "لماذا لم تجب علىالسؤال؟!!! ، نقص رصيدك 100 نقطة");
}

TEST(QuestionWindow, clicksWaitTheRevealAndTheFirstClickFreezesTheCountdown)
{
    Driver d;
    d.startRound(1, "Option6");
    QuestionWindow& w = ask(d, CategoryId::History);
    answerAfter(d, w, 5, wrongLine(w));  // the countdown stops at " 25"
    for (int i = 0; i < 10; ++i)
        answerAfter(d, w, 1, wrongLine(w));
    EXPECT_EQ(w.Label7.caption(), " 25");
    EXPECT_EQ(w.Label8.caption(), "29");
    answerAfter(d, w, 1, w.rightAnswer());
    d.advance(1000);
    EXPECT_FALSE(w.Picture1.visible());
    d.advance(1000);
    EXPECT_TRUE(w.Picture1.visible());
    EXPECT_EQ(d.board().Label16.caption(), " 200");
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
        EXPECT_EQ(w.Picture1.visible(), chosen == w.rightAnswer());
        EXPECT_EQ(w.Picture2.visible(), chosen && chosen != w.rightAnswer());
        EXPECT_EQ(w.Label5.visible(), chosen != w.rightAnswer());
    }
}

TEST(QuestionWindow, aJewelQuestionRecordsTheAnswerAndKeepsTheTurn)
{
    for (bool right : {true, false}) {
        Driver d;
        d.startRound(2, "Option6");
        QuestionWindow& w = ask(d, CategoryId::Sira, true);
        EXPECT_TRUE(d.board().jewelPending());
        EXPECT_FALSE(d.board().Picture113.visible());
        answerAfter(d, w, 2, right ? w.rightAnswer() : wrongLine(w));
        d.advance(2000);
        EXPECT_EQ(d.board().Check100.visible(), right);
        EXPECT_EQ(d.board().Label16.caption(), "000");
        EXPECT_EQ(d.board().message(), right ? "الحظ معك وبمهارتك ، سيزيد رصيدك ألف نقطة،خذ جوهرتك"
                                             : "الحظ كان معك،إجابتك الخاطئة أضاعت 1000 نقطة!يمكنك أخذ الجوهرة ");
        d.advance(4000);
        EXPECT_EQ(d.board().turn(), 1);
        EXPECT_EQ(d.board().message(), "");
        EXPECT_TRUE(d.board().jewelPending());
        EXPECT_TRUE(d.board().enabled());
    }
}

TEST(QuestionWindow, countdownsOfTheHadithAndSiraWindows)
{
    Driver d;
    d.startRound(2, "Option6");
    QuestionWindow& hadith = ask(d, CategoryId::Hadith);
    d.advance(5000);
    EXPECT_EQ(hadith.Label7.caption(), "25");  // without the leading blank
    d.advance(30'000);
    d.openBook();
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
        EXPECT_EQ(d.board().chooserLabel(CategoryId::AroundTheWorld).enabled(), q < size) << q;
        answerAfter(d, *w, 0, w->rightAnswer());
        d.advance(6000);
    }
    EXPECT_EQ(w->Label6.caption(), " 31");
    for (int slot = 1; slot <= size; ++slot)
        EXPECT_TRUE(w->asked(slot));
    EXPECT_FALSE(d.board().chooserPicture(CategoryId::AroundTheWorld).enabled());
    d.openBook();
    EXPECT_FALSE(d.click("Form3", chooserLabel(CategoryId::AroundTheWorld)) && d.program.activeWindow() == w);
    EXPECT_TRUE(d.board().chooserOpen());
    EXPECT_EQ(d.board().balance(1) + d.board().balance(2), 200.0 * size);
}

TEST(QuestionWindow, theEndOfTheRoundClosesAnOpenQuestionUncounted)
{
    Driver d;
    d.startRound(2, "Option3");
    d.advance(880'000);
    QuestionWindow& w = ask(d, CategoryId::Quran);
    answerAfter(d, w, 1, wrongLine(w));
    d.advance(30'000);
    EXPECT_FALSE(d.game.questionWindow(CategoryId::Quran).isOpen());
    EXPECT_FALSE(d.game.Form3.isOpen());
    EXPECT_TRUE(d.results().Frame1.visible());
}

TEST(QuestionWindow, aWinFoundAtTheCloseEndsTheRound)
{
    Driver d;
    d.startRound(1, "Option6");
    d.board().Label9.setCaption(" 5");
    d.board().Label16.setCaption(" 4800");
    QuestionWindow& w = ask(d, CategoryId::WhoIsHe);
    answerAfter(d, w, 0, w.rightAnswer());
    d.advance(6000);
    EXPECT_FALSE(d.game.Form3.isOpen());
    EXPECT_FALSE(d.game.questionWindow(CategoryId::WhoIsHe).isOpen());
    EXPECT_EQ(d.results().Label11.caption(), "5000");
    EXPECT_TRUE(d.results().Image8.visible());
}

} // namespace
