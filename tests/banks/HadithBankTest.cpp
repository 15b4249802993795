/*
 * Pins the stored texts of the Hadith question bank to exact figures, so that a changed blank,
 * mark or answer position fails a test. The tests walk the bank slot by slot, measure each text
 * with the helpers of the form namespace and compare the tallies at the end. Two of them also read
 * other banks through bankOf, so an edit there can fail a test here.
 */
#include "BankForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace banks {

// Declared outside the unnamed namespace, since inside it the name would mean a different object,
// local to this file.
extern const QuestionBank kHadithBank;

namespace {

using form::leadingBlanks;
using form::trailingBlanks;

// Answers are numbered 2 to 4, so number 2 reads index 0 and number 4 index 2.
std::string_view answer(int slot, int number) { return kHadithBank.at(slot).answers[static_cast<std::size_t>(number - 2)]; }

// Going byte by byte is enough: in UTF-8 the bytes of an Arabic letter all lie above the ASCII
// digits. Arabic-Indic digits do not count.
bool hasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// Two blanks in a row between the first and the last letter of a text.
bool twoBlanksInside(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    // Without this return a text of blanks only would pass npos to substr, which throws.
    if (first == std::string_view::npos)
        return false;
    return s.substr(first, s.find_last_not_of(' ') - first + 1).find("  ") != std::string_view::npos;
}

bool answerOf(CategoryId id, std::string_view text)
{
    const QuestionBank& bank = bankOf(id);
    return std::any_of(bank.questions.begin(), bank.questions.end(), [&](const Question& q) {
               return std::find(q.answers.begin(), q.answers.end(), text) != q.answers.end();
           });
}

TEST(HadithBank, matchesItsFigures)
{
    const QuestionBank& bank = kHadithBank;
    // Stops the test on a wrong size, because the loop below asks for every slot up to 35.
    ASSERT_EQ(bank.bankSize(), 35);
    EXPECT_EQ(&bankOf(CategoryId::Hadith), &bank);
    EXPECT_EQ(bank.category, CategoryId::Hadith);
    EXPECT_EQ(bank.drawMultiplier, 36.0f);
    for (int slot = 1; slot <= 35; ++slot)
        EXPECT_EQ(bank.at(slot).slot, slot);

    // Slots 1 to 20 rotate from 2 and give 7, 7 and 6; the 15 slots from 21 on add 5 to each,
    // which makes 12, 12 and 11.
    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{12, 12, 11}));
    // The rotation starts again at 3 in slot 21 and runs on unbroken.
    EXPECT_EQ(form::rotationBreaks(bank), (std::vector<int>{21}));
    EXPECT_EQ(form::longestQuestion(bank), 108);
    EXPECT_EQ(form::shortestQuestion(bank), 19);
    EXPECT_EQ(form::longestAnswer(bank), 38);
    EXPECT_EQ(form::shortestAnswer(bank), 5);
    EXPECT_TRUE(form::allTextsAllowed(bank));

    // Every question and every answer text differs from every other.
    std::set<std::string_view> questions, answers;
    for (const Question& q : bank.questions) {
        questions.insert(q.text);
        answers.insert(q.answers.begin(), q.answers.end());
    }
    EXPECT_EQ(questions.size(), 35u);
    EXPECT_EQ(answers.size(), 105u);
}

TEST(HadithBank, blanksEndingsAndCharacters)
{
    int plainQuestions = 0, blankBothEnds = 0, withoutMark = 0, twoMarks = 0;
    int slotsLeadingWithBlank = 0, otherLeadingAnswers = 0, bareEnd = 0, oneBlankEnd = 0, digitSlots = 0;
    for (const Question& q : kHadithBank.questions) {
        const int lead = leadingBlanks(q.text), trail = trailingBlanks(q.text);
        plainQuestions += lead == 0 && trail == 0;
        blankBothEnds += lead == 1 && trail == 1;
        // The blanks are cut as bytes, one each, but the last character must be decoded first: the
        // Arabic question mark takes two bytes. back() needs a text that is not blank.
        const std::u32string cps = form::codePoints(q.text.substr(0, q.text.size() - static_cast<std::size_t>(trail)));
        withoutMark += cps.back() != U'؟';
        twoMarks += form::count(q.text, U'؟') == 2;
        EXPECT_FALSE(twoBlanksInside(q.text)) << "slot " << q.slot;
        EXPECT_FALSE(hasDigit(q.text)) << "slot " << q.slot;
        EXPECT_EQ(form::count(q.text, U'ـ'), 0) << "slot " << q.slot;

        const auto leads = std::count_if(q.answers.begin(), q.answers.end(), [](std::string_view a) { return leadingBlanks(a) == 1; });
        slotsLeadingWithBlank += leads == 3;
        // Collects leading blanks in slots where not all three answers have one; the expected 0
        // makes it all or none.
        otherLeadingAnswers += leads != 3 ? static_cast<int>(leads) : 0;
        const auto digits = std::count_if(q.answers.begin(), q.answers.end(), hasDigit);
        digitSlots += digits == 3;
        EXPECT_TRUE(digits == 0 || digits == 3) << "slot " << q.slot;
        for (std::string_view a : q.answers) {
            bareEnd += trailingBlanks(a) == 0;
            oneBlankEnd += trailingBlanks(a) == 1;
            EXPECT_TRUE(trailingBlanks(a) <= 2) << "slot " << q.slot;
            EXPECT_FALSE(twoBlanksInside(a)) << "slot " << q.slot;
            EXPECT_EQ(form::count(a, U'ـ'), 0) << "slot " << q.slot;
        }
    }
    EXPECT_EQ(plainQuestions, 33);
    // With the 33 plain ones this makes 35, so no question has a blank on one side only.
    EXPECT_EQ(blankBothEnds, 2);
    EXPECT_EQ(withoutMark, 3);
    EXPECT_EQ(twoMarks, 1);
    EXPECT_EQ(slotsLeadingWithBlank, 3);
    EXPECT_EQ(otherLeadingAnswers, 0);
    EXPECT_EQ(bareEnd, 3);
    // The other 101 of the 105 answers end in two blanks.
    EXPECT_EQ(oneBlankEnd, 1);
    EXPECT_EQ(digitSlots, 1);
}

// Slot 22 is the Holy Quran bank's question on a word of the Quran; the two
// banks answer it differently, both with answer 4 right.
TEST(HadithBank, slot22IsTheQuranQuestion)
{
    EXPECT_EQ(kHadithBank.at(22).rightAnswer, 4);
    const QuestionBank& quran = bankOf(CategoryId::Quran);
    EXPECT_EQ(kHadithBank.at(22).text, quran.at(22).text);
    for (std::string_view a : kHadithBank.at(22).answers)
        EXPECT_EQ(std::find(quran.at(22).answers.begin(), quran.at(22).answers.end(), a), quran.at(22).answers.end()) << a;
}

// Five answers stand word for word in other banks.
TEST(HadithBank, answersSharedWithOtherBanks)
{
    struct Shared {
        int slot, number;
        CategoryId bank;
    };
    // Seven rows for five answers, as both answers of slot 29 stand in two banks.
    const Shared shared[] = {
        {1, 4, CategoryId::FiqhAndCreed}, {24, 2, CategoryId::Sira},    {25, 3, CategoryId::WhoIsHe},
        {29, 3, CategoryId::Sira},        {29, 3, CategoryId::WhoIsHe}, {29, 4, CategoryId::Sira},
        {29, 4, CategoryId::WhoIsHe},
    };
    for (const Shared& s : shared) {
        EXPECT_TRUE(answerOf(s.bank, answer(s.slot, s.number)))
            << "slot " << s.slot << " answer " << s.number << " in " << categoryName(s.bank);
    }
}

} // namespace
} // namespace banks
