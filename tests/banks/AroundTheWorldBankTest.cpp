/*
 * Holds one question bank to recorded figures, so that an edit to its texts tends to show up as a
 * failing count. The tests reach the bank through bank(), pick single answers with answer() or
 * take them as one list from answerTexts(), measure them with the form helpers and compare the
 * results with literal numbers. They share no changing state and can run in any order. The last
 * test also reads the other banks, to show that none of them repeats a text of this one.
 */
#include "BankForm.h"

#include "banks/Banks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace banks {

// A const object at namespace scope has internal linkage unless it is declared extern, so this
// line lets the test name the bank directly instead of asking bankOf() for it.
extern const QuestionBank kAroundTheWorldBank;

namespace {

using form::leadingBlanks;
using form::trailingBlanks;

const QuestionBank& bank() { return kAroundTheWorldBank; }

// Answers are numbered 2 to 4 but stored from index 0, so answer(23, 4) reads answers[2]; a number
// below 2 would wrap to a huge index.
std::string_view answer(int slot, int number) { return bank().at(slot).answers[static_cast<std::size_t>(number - 2)]; }

std::vector<std::string_view> answerTexts()
{
    std::vector<std::string_view> out;
    for (const Question& q : bank().questions)
        out.insert(out.end(), q.answers.begin(), q.answers.end());
    return out;
}

int marksIn(std::string_view t)
{
    int n = 0;
    // Marks are code points of their own, so the text is decoded first; the range runs from
    // fathatan (U+064B) to sukun (U+0652), and each hit adds 1.
    for (char32_t c : form::codePoints(t))
        n += c >= 0x064B && c <= 0x0652;
    return n;
}

TEST(AroundTheWorldBank, matchesItsFigures)
{
    EXPECT_EQ(bank().category, CategoryId::AroundTheWorld);
    // Asserted, not just expected: the loop below asks for slots up to 31, so a bank of another
    // size ends the test here.
    ASSERT_EQ(bank().bankSize(), 31);
    // Not 32: draws of 0 and of 32 to 54 find no slot.
    EXPECT_EQ(bank().drawMultiplier, 55.0f);
    for (int slot = 1; slot <= 31; ++slot)
        EXPECT_EQ(bank().at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank()), (std::array<int, 3>{9, 11, 11}));
    EXPECT_EQ(form::rotationBreaks(bank()), (std::vector<int>{8, 9, 15, 16, 17, 20, 21}));

    EXPECT_EQ(form::longestQuestion(bank()), 85);
    EXPECT_EQ(form::shortestQuestion(bank()), 15);
    EXPECT_EQ(form::longestAnswer(bank()), 56);
    EXPECT_EQ(form::shortestAnswer(bank()), 5);

    EXPECT_TRUE(form::allTextsAllowed(bank()));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank()));

    std::set<std::string_view> questions;
    for (const Question& q : bank().questions)
        questions.insert(q.text);
    EXPECT_EQ(questions.size(), 31u);
    const std::vector<std::string_view> answers = answerTexts();
    // 31 questions give 93 answers; two texts stand twice, which leaves 91. answerTextsThatRecur
    // names both pairs.
    EXPECT_EQ(std::set<std::string_view>(answers.begin(), answers.end()).size(), 91u);
}

TEST(AroundTheWorldBank, textsBeginWithOneBlank)
{
    std::map<std::pair<int, int>, int> questionShapes;
    int blankBeforeMark = 0;
    for (const Question& q : bank().questions) {
        SCOPED_TRACE(q.slot);
        ++questionShapes[{leadingBlanks(q.text), trailingBlanks(q.text)}];
        EXPECT_EQ(form::count(q.text, U'؟'), 1);
        // Trailing blanks are cut so that the mark can be tested as the last character. For a text
        // of blanks alone npos + 1 is 0, the view is empty and the next check fails.
        const std::string_view t = q.text.substr(0, q.text.find_last_not_of(' ') + 1);
        EXPECT_TRUE(t.ends_with("؟"));
        blankBeforeMark += t.ends_with(" ؟");
    }
    EXPECT_EQ(questionShapes, (std::map<std::pair<int, int>, int>{{{1, 1}, 30}, {{1, 0}, 1}}));
    EXPECT_EQ(blankBeforeMark, 1);

    std::map<std::pair<int, int>, int> answerShapes;
    for (std::string_view a : answerTexts())
        ++answerShapes[{leadingBlanks(a), trailingBlanks(a)}];
    // The four shapes add up to 93, so an answer that gains or loses an edge blank changes the
    // counts.
    EXPECT_EQ(answerShapes, (std::map<std::pair<int, int>, int>{{{1, 2}, 86}, {{0, 2}, 4}, {{1, 1}, 2}, {{1, 0}, 1}}));
}

TEST(AroundTheWorldBank, marksAndSeparators)
{
    int separators = 0;
    std::set<int> listSlots;
    std::set<int> colonSlots;
    int colonAnswers = 0;
    int parenthesisQuestions = 0;
    std::vector<int> markedQuestions;
    for (const Question& q : bank().questions) {
        parenthesisQuestions += form::count(q.text, U'(') > 0;
        if (marksIn(q.text) > 0) {
            markedQuestions.push_back(q.slot);
            // A single fathatan, and no other mark.
            EXPECT_EQ(marksIn(q.text), 1);
            EXPECT_EQ(form::count(q.text, U'\u064B'), 1);
        }
        for (std::string_view t : {q.text, q.answers[0], q.answers[1], q.answers[2]}) {
            SCOPED_TRACE(std::string(t));
            EXPECT_EQ(t.find_first_of("0123456789."), std::string_view::npos);
            // Blanks at the edges are cut off first, so the search finds double blanks inside the
            // text alone.
            const std::string_view inner = t.substr(static_cast<std::size_t>(leadingBlanks(t)), t.size() - static_cast<std::size_t>(leadingBlanks(t) + trailingBlanks(t)));
            EXPECT_EQ(inner.find("  "), std::string_view::npos);
        }
        for (std::string_view a : q.answers) {
            EXPECT_EQ(marksIn(a), 0) << a;
            // Every tatweel of an answer separates two items, a blank on each side.
            const int n = form::count(a, U'ـ');
            int spaced = 0;
            // Moving on by one byte lets neighbouring separators share a blank: in " ـ ـ " both
            // are found, where a jump past the whole match would miss the second.
            for (std::size_t at = a.find(" ـ "); at != std::string_view::npos; at = a.find(" ـ ", at + 1))
                ++spaced;
            EXPECT_EQ(spaced, n) << a;
            if (n > 0)
                listSlots.insert(q.slot);
            separators += n;
            if (form::count(a, U':') > 0) {
                ++colonAnswers;
                colonSlots.insert(q.slot);
            }
        }
    }
    EXPECT_EQ(separators, 16);
    EXPECT_EQ(listSlots.size(), 2u);
    for (int slot : listSlots)
        for (std::string_view a : bank().at(slot).answers)
            EXPECT_GT(form::count(a, U'ـ'), 0) << a;
    EXPECT_EQ(colonAnswers, 2);
    EXPECT_EQ(colonSlots.size(), 1u);
    EXPECT_EQ(parenthesisQuestions, 1);
    EXPECT_EQ(markedQuestions.size(), 2u);
}

TEST(AroundTheWorldBank, answerTextsThatRecur)
{
    // Right in slot 23, wrong in slot 25.
    EXPECT_EQ(bank().at(23).rightAnswer, 2);
    EXPECT_EQ(answer(25, 3), answer(23, 2));
    EXPECT_NE(bank().at(25).rightAnswer, 3);
    // Wrong in both slot 23 and slot 24.
    EXPECT_EQ(answer(24, 2), answer(23, 3));
    EXPECT_NE(bank().at(24).rightAnswer, 2);
    // The same word, once without and once with its leading blank.
    EXPECT_EQ(" " + std::string(answer(3, 2)), answer(23, 4));
    EXPECT_EQ(leadingBlanks(answer(3, 2)), 0);
}

TEST(AroundTheWorldBank, noTextStandsInAnotherBank)
{
    // The views compare by content, blanks included, so two texts that differ by one blank count
    // as different.
    std::set<std::string_view> ours;
    for (const Question& q : bank().questions) {
        ours.insert(q.text);
        ours.insert(q.answers.begin(), q.answers.end());
    }
    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        if (id == CategoryId::AroundTheWorld)
            continue;
        for (const Question& q : other.questions) {
            EXPECT_FALSE(ours.contains(q.text)) << categoryName(id) << " " << q.slot;
            for (std::string_view a : q.answers)
                EXPECT_FALSE(ours.contains(a)) << categoryName(id) << " " << q.slot << ": " << a;
        }
    }
}

} // namespace
} // namespace banks
