#include "BankForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace banks {
namespace {

const QuestionBank& whoIsHe()
{
    return bankOf(CategoryId::WhoIsHe);
}

constexpr std::string_view kQuestionMark = "؟";
constexpr char32_t kTatweel = U'\u0640';

bool isMark(char32_t c) { return c >= 0x064B && c <= 0x0652; }

bool hasMarks(std::string_view text)
{
    const auto cps = form::codePoints(text);
    return std::any_of(cps.begin(), cps.end(), isMark);
}

bool hasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view trimmedRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// The figures of the bank, as the game's question window relies on them.
TEST(WhoIsHeBank, sizeRightAnswersAndLengths)
{
    const QuestionBank& bank = whoIsHe();
    EXPECT_EQ(bank.category, CategoryId::WhoIsHe);
    ASSERT_EQ(bank.bankSize(), 55);
    EXPECT_EQ(bank.drawMultiplier, 56.0f);
    for (int slot = 1; slot <= 55; ++slot)
        EXPECT_EQ(bank.at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{18, 18, 19}));
    EXPECT_EQ(form::rotationBreaks(bank), (std::vector<int>{10, 15, 16, 17}));

    EXPECT_EQ(form::longestQuestion(bank), 86);
    EXPECT_EQ(form::shortestQuestion(bank), 14);
    EXPECT_EQ(form::longestAnswer(bank), 54);
    EXPECT_EQ(form::shortestAnswer(bank), 7);

    EXPECT_TRUE(form::allTextsAllowed(bank));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank));
}

TEST(WhoIsHeBank, questionEndingsAndBlanks)
{
    const QuestionBank& bank = whoIsHe();
    int trailingBlank = 0, leadingBlank = 0, blankBeforeMark = 0, doubledMark = 0, withMarks = 0;
    for (const Question& q : bank.questions) {
        SCOPED_TRACE(q.slot);
        const std::string_view body = trimmedRight(q.text);
        EXPECT_TRUE(body.ends_with(kQuestionMark));
        EXPECT_LE(form::trailingBlanks(q.text), 1);
        EXPECT_FALSE(hasDigit(q.text));
        EXPECT_EQ(form::count(q.text, kTatweel), 0);
        trailingBlank += form::trailingBlanks(q.text);
        leadingBlank += form::leadingBlanks(q.text);
        blankBeforeMark += q.text.find(" ؟") != std::string_view::npos;
        doubledMark += body.ends_with("؟؟");
        withMarks += hasMarks(q.text);
    }
    EXPECT_EQ(trailingBlank, 11);
    EXPECT_EQ(leadingBlank, 1);
    EXPECT_EQ(blankBeforeMark, 1);
    EXPECT_EQ(doubledMark, 1);
    EXPECT_EQ(withMarks, 11);
}

// The book questions put the title in parentheses; two of them write it
// against the word for book. One question lists two cities after a colon,
// with a blank on each side of the comma, and no other question holds either.
TEST(WhoIsHeBank, titlesAndTheListOfTwoCities)
{
    const QuestionBank& bank = whoIsHe();
    const std::set<int> bookSlots{2, 3, 30, 35, 36, 37, 38, 39, 41, 45, 51, 52, 55};
    int againstTheWord = 0;
    std::vector<int> withComma, withColon;
    for (const Question& q : bank.questions) {
        SCOPED_TRACE(q.slot);
        const bool title = q.text.find("كتاب") != std::string_view::npos && q.text.find('(') != std::string_view::npos &&
                           q.text.find(')') != std::string_view::npos;
        EXPECT_EQ(title, bookSlots.contains(q.slot));
        againstTheWord += q.text.find("كتاب(") != std::string_view::npos;
        if (q.text.find("،") != std::string_view::npos)
            withComma.push_back(q.slot);
        if (q.text.find(':') != std::string_view::npos)
            withColon.push_back(q.slot);
    }
    EXPECT_EQ(againstTheWord, 2);
    ASSERT_EQ(withComma.size(), 1u);
    EXPECT_EQ(withColon, withComma);
    EXPECT_NE(bank.at(withComma[0]).text.find(" ، "), std::string_view::npos);
}

TEST(WhoIsHeBank, answerBlanksAndMarks)
{
    const QuestionBank& bank = whoIsHe();
    std::map<int, int> byTrailingBlanks;
    int withMarks = 0, withTitleStop = 0, withTatweelBetweenBlanks = 0;
    for (const Question& q : bank.questions)
        for (std::string_view a : q.answers) {
            SCOPED_TRACE(std::string(a));
            EXPECT_EQ(form::leadingBlanks(a), 0);
            ++byTrailingBlanks[form::trailingBlanks(a)];
            withMarks += hasMarks(a);
            withTitleStop += a.find('.') != std::string_view::npos;
            withTatweelBetweenBlanks += a.find(" ـ ") != std::string_view::npos;
        }
    EXPECT_EQ(byTrailingBlanks, (std::map<int, int>{{0, 2}, {1, 4}, {2, 159}}));
    EXPECT_EQ(withMarks, 3);
    EXPECT_EQ(withTitleStop, 1);
    EXPECT_EQ(withTatweelBetweenBlanks, 1);
}

// Digits stand only in the conquest whose commanders come with a year: one
// Hijri year, marked heh and tatweel, and two years of the Common era. The
// title of commander stands in four answers, all in the two conquest slots.
TEST(WhoIsHeBank, conquestsAndTheirYears)
{
    const QuestionBank& bank = whoIsHe();
    std::map<int, int> commandersBySlot;
    for (const Question& q : bank.questions)
        for (std::string_view a : q.answers)
            if (a.starts_with("القائد "))
                ++commandersBySlot[q.slot];
    int commanders = 0;
    for (const auto& [slot, n] : commandersBySlot) {
        EXPECT_TRUE(slot == 46 || slot == 47) << slot;
        commanders += n;
    }
    EXPECT_EQ(commanders, 4);

    std::vector<int> slotsWithDigits;
    for (const Question& q : bank.questions)
        if (std::any_of(q.answers.begin(), q.answers.end(), hasDigit))
            slotsWithDigits.push_back(q.slot);
    ASSERT_EQ(slotsWithDigits.size(), 1u);
    EXPECT_TRUE(commandersBySlot.contains(slotsWithDigits[0]));

    int hijri = 0, common = 0;
    for (std::string_view a : bank.at(slotsWithDigits[0]).answers) {
        SCOPED_TRACE(std::string(a));
        EXPECT_TRUE(hasDigit(a));
        const std::string_view body = trimmedRight(a);
        hijri += body.ends_with(" هـ");
        common += body.ends_with(" م");
    }
    EXPECT_EQ(hijri, 1);
    EXPECT_EQ(common, 2);

    // Outside the era mark, the only tatweel stands between two blanks.
    int tatweels = 0;
    for (const Question& q : bank.questions)
        for (std::string_view a : q.answers)
            tatweels += form::count(a, kTatweel);
    EXPECT_EQ(tatweels, 2);
}

// Two questions on the first coins: who struck them and which came first.
// Neither question may name the other's right answer.
TEST(WhoIsHeBank, theCoinQuestionsGiveNothingAway)
{
    const QuestionBank& bank = whoIsHe();
    const Question& striker = bank.at(17);
    const Question& coin = bank.at(24);
    const std::string_view caliph = trimmedRight(striker.answers[static_cast<std::size_t>(striker.rightAnswer - 2)]);
    EXPECT_EQ(coin.text.find(caliph), std::string_view::npos);
    EXPECT_EQ(striker.text.find("دينار"), std::string_view::npos);
    EXPECT_EQ(striker.text.find("دنانير"), std::string_view::npos);
}

// Persons recur among the answers, right in one slot and wrong in another;
// questions never recur, here or in another bank.
TEST(WhoIsHeBank, recurringTexts)
{
    const QuestionBank& bank = whoIsHe();
    std::map<std::string_view, std::set<int>> slotsOfAnswer;
    std::set<std::string_view> questions;
    for (const Question& q : bank.questions) {
        EXPECT_TRUE(questions.insert(q.text).second) << q.slot;
        for (std::string_view a : q.answers)
            slotsOfAnswer[a].insert(q.slot);
    }
    int recurring = 0;
    for (const auto& [text, slots] : slotsOfAnswer)
        if (slots.size() > 1) {
            ++recurring;
            EXPECT_LE(slots.size(), 4u) << text;
        }
    EXPECT_EQ(recurring, 15);

    for (CategoryId other : kAllCategories) {
        const QuestionBank& otherBank = bankOf(other);
        if (other == CategoryId::WhoIsHe)
            continue;
        for (const Question& q : otherBank.questions)
            EXPECT_FALSE(questions.contains(q.text)) << categoryName(other) << " slot " << q.slot;
    }
}

} // namespace
} // namespace banks
