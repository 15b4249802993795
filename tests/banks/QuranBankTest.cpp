#include "BankForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace banks {

extern const QuestionBank kQuranBank;

namespace {

using form::leadingBlanks;
using form::trailingBlanks;

const QuestionBank& quran() { return kQuranBank; }

std::string_view answer(const QuestionBank& bank, int slot, int number) { return bank.at(slot).answers[static_cast<std::size_t>(number - 2)]; }

int distinctAnswers(const QuestionBank& bank)
{
    std::set<std::string_view> texts;
    for (const Question& q : bank.questions)
        texts.insert(q.answers.begin(), q.answers.end());
    return static_cast<int>(texts.size());
}

bool hasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

int marks(std::string_view s)
{
    int n = 0;
    for (char32_t c : form::codePoints(s))
        n += c >= 0x064B && c <= 0x0652;
    return n;
}

bool answerOf(CategoryId id, std::string_view text)
{
    const QuestionBank& bank = bankOf(id);
    return std::any_of(bank.questions.begin(), bank.questions.end(), [&](const Question& q) {
               return std::find(q.answers.begin(), q.answers.end(), text) != q.answers.end();
           });
}

TEST(QuranBank, matchesItsFigures)
{
    const QuestionBank& bank = quran();
    ASSERT_EQ(bank.bankSize(), 59);
    EXPECT_EQ(&bankOf(CategoryId::Quran), &bank);
    EXPECT_EQ(bank.category, CategoryId::Quran);
    EXPECT_EQ(bank.drawMultiplier, 60.0f);
    for (int slot = 1; slot <= 59; ++slot)
        EXPECT_EQ(bank.at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{21, 18, 20}));
    EXPECT_EQ(form::rotationBreaks(bank), (std::vector<int>{2, 3, 8, 9, 15, 16, 17, 43, 44, 45}));
    EXPECT_EQ(form::longestQuestion(bank), 75);
    EXPECT_EQ(form::shortestQuestion(bank), 12);
    EXPECT_EQ(form::longestAnswer(bank), 42);
    EXPECT_EQ(form::shortestAnswer(bank), 5);
    EXPECT_TRUE(form::allTextsAllowed(bank));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank));

    std::set<std::string_view> questions;
    for (const Question& q : bank.questions)
        questions.insert(q.text);
    EXPECT_EQ(questions.size(), 59u);
    EXPECT_EQ(distinctAnswers(bank), 163);
}

// Questions end on their question mark with no blank around them, bar the
// few the bank lists; answers carry two trailing blanks and no leading one,
// bar six that lead with blanks and three that have none at the end.
TEST(QuranBank, blanksAndEndings)
{
    const QuestionBank& bank = quran();
    int plainQuestions = 0, blankBothEnds = 0, blankAfterOnly = 0, withoutMark = 0, twoMarks = 0;
    int leadingAnswers = 0, bareEndAnswers = 0, twoBlankEnds = 0;
    for (const Question& q : bank.questions) {
        const int lead = leadingBlanks(q.text), trail = trailingBlanks(q.text);
        plainQuestions += lead == 0 && trail == 0;
        blankBothEnds += lead == 1 && trail == 1;
        blankAfterOnly += lead == 0 && trail == 1;
        const std::u32string cps = form::codePoints(q.text.substr(0, q.text.size() - static_cast<std::size_t>(trail)));
        withoutMark += cps.back() != U'؟';
        twoMarks += form::count(q.text, U'؟') == 2;
        for (std::string_view a : q.answers) {
            leadingAnswers += leadingBlanks(a) > 0;
            bareEndAnswers += trailingBlanks(a) == 0;
            twoBlankEnds += trailingBlanks(a) == 2;
        }
    }
    EXPECT_EQ(plainQuestions, 57);
    EXPECT_EQ(blankBothEnds, 1);
    EXPECT_EQ(blankAfterOnly, 1);
    EXPECT_EQ(withoutMark, 3);
    EXPECT_EQ(twoMarks, 1);
    EXPECT_EQ(leadingAnswers, 6);
    EXPECT_EQ(bareEndAnswers, 3);
    EXPECT_EQ(twoBlankEnds, 177 - 3);
}

// Numbers are digits only in thirteen answers of five slots; the tatweel
// stands only in the two spellings of one sura; vowel marks are few.
TEST(QuranBank, digitsTatweelAndMarks)
{
    const QuestionBank& bank = quran();
    int digitAnswers = 0, allMarks = 0;
    std::set<int> digitSlots;
    std::vector<std::string_view> withTatweel;
    for (const Question& q : bank.questions) {
        EXPECT_FALSE(hasDigit(q.text)) << "slot " << q.slot;
        allMarks += marks(q.text);
        if (form::count(q.text, U'ـ'))
            withTatweel.push_back(q.text);
        for (std::string_view a : q.answers) {
            if (hasDigit(a)) {
                ++digitAnswers;
                digitSlots.insert(q.slot);
            }
            allMarks += marks(a);
            if (form::count(a, U'ـ'))
                withTatweel.push_back(a);
        }
    }
    EXPECT_EQ(digitAnswers, 13);
    EXPECT_EQ(digitSlots.size(), 5u);
    EXPECT_EQ(allMarks, 31);
    EXPECT_EQ(withTatweel, (std::vector<std::string_view>{answer(bank, 4, 2), answer(bank, 55, 4)}));
    EXPECT_EQ(form::count(answer(bank, 4, 2), U'ـ'), 1);
    EXPECT_EQ(form::count(answer(bank, 55, 4), U'ـ'), 2);
}

// Answer texts that recur inside the bank, as {slot, answer, slot, answer}.
struct SameText {
    int slotA, answerA, slotB, answerB;
};

TEST(QuranBank, recurringAnswersStandWhereTheyBelong)
{
    const QuestionBank& bank = quran();
    const SameText same[] = {
        // the three fields of slots 18 and 19, two of them in slot 3
        {18, 3, 19, 2}, {18, 4, 19, 4}, {18, 2, 19, 3}, {3, 2, 19, 2}, {3, 3, 19, 4},
        // the two named days
        {56, 2, 57, 2}, {56, 3, 57, 3},
        // suras and numbers
        {7, 2, 29, 2}, {7, 3, 8, 4}, {7, 3, 39, 2}, {29, 3, 39, 3}, {4, 4, 32, 4}, {6, 3, 43, 4}, {14, 4, 24, 4},
    };
    for (const SameText& s : same)
        EXPECT_EQ(answer(bank, s.slotA, s.answerA), answer(bank, s.slotB, s.answerB))
            << "slot " << s.slotA << " answer " << s.answerA << ", slot " << s.slotB << " answer " << s.answerB;

    // Right in one place, wrong in the other: the number decides, not the text.
    EXPECT_EQ(bank.at(18).rightAnswer, 3);
    EXPECT_EQ(bank.at(19).rightAnswer, 4);
    EXPECT_EQ(bank.at(56).rightAnswer, 2);
    EXPECT_EQ(bank.at(57).rightAnswer, 3);
    EXPECT_EQ(bank.at(8).rightAnswer, 4);
    EXPECT_EQ(bank.at(39).rightAnswer, 3);

    // Slot 3's right field is the third one, set apart by its full stop.
    EXPECT_EQ(bank.at(3).rightAnswer, 4);
    EXPECT_NE(answer(bank, 3, 4), answer(bank, 18, 2));
    EXPECT_EQ(std::string(answer(bank, 3, 4)).erase(answer(bank, 3, 4).find('.'), 1), answer(bank, 18, 2));

    // One sura, two spellings, both right.
    EXPECT_NE(answer(bank, 4, 2), answer(bank, 55, 4));
    EXPECT_EQ(bank.at(4).rightAnswer, 2);
    EXPECT_EQ(bank.at(55).rightAnswer, 4);

    int recurring = 0;
    std::vector<std::string_view> all;
    for (const Question& q : bank.questions)
        all.insert(all.end(), q.answers.begin(), q.answers.end());
    std::sort(all.begin(), all.end());
    for (auto it = all.begin(); it != all.end();) {
        const auto next = std::upper_bound(it, all.end(), *it);
        recurring += next - it > 1;
        it = next;
    }
    EXPECT_EQ(recurring, 11);
}

// Slot 22 asks the same question as slot 22 of the Hadith bank, with answers
// of its own; no other text of the two banks is shared.
TEST(QuranBank, slot22IsAlsoTheHadithBanksSlot22)
{
    const QuestionBank& bank = quran();
    const QuestionBank& hadith = bankOf(CategoryId::Hadith);
    EXPECT_EQ(bank.at(22).text, hadith.at(22).text);
    EXPECT_EQ(bank.at(22).rightAnswer, 4);
    EXPECT_EQ(hadith.at(22).rightAnswer, 4);
    for (const Question& q : bank.questions) {
        if (q.slot != 22) {
            for (const Question& h : hadith.questions)
                EXPECT_NE(q.text, h.text) << "slot " << q.slot;
        }
        for (std::string_view a : q.answers)
            EXPECT_FALSE(answerOf(CategoryId::Hadith, a)) << "slot " << q.slot << ": " << a;
    }
}

// Answers that stand word for word in other banks.
TEST(QuranBank, answersSharedWithOtherBanks)
{
    const QuestionBank& bank = quran();
    {
        EXPECT_TRUE(answerOf(CategoryId::FiqhAndCreed, answer(bank, 44, 3)));
        // Slot 53's rulings are the answers of two slots of Fiqh and creed,
        // in an order of their own.
        const QuestionBank& fiqh = bankOf(CategoryId::FiqhAndCreed);
        std::vector<std::string_view> ours(bank.at(53).answers.begin(), bank.at(53).answers.end());
        std::sort(ours.begin(), ours.end());
        int slotsWithThem = 0;
        for (const Question& q : fiqh.questions) {
            std::vector<std::string_view> theirs(q.answers.begin(), q.answers.end());
            std::sort(theirs.begin(), theirs.end());
            if (theirs == ours) {
                ++slotsWithThem;
                EXPECT_NE(q.answers, bank.at(53).answers) << "Fiqh and creed slot " << q.slot;
            }
        }
        EXPECT_EQ(slotsWithThem, 2);
    }
    const auto inSiraOrWhoIsHe = [](std::string_view a) {
        return answerOf(CategoryId::Sira, a) || answerOf(CategoryId::WhoIsHe, a);
    };
    {
        EXPECT_TRUE(inSiraOrWhoIsHe(answer(bank, 5, 3)));
        for (int number = 2; number <= 4; ++number)
            EXPECT_TRUE(inSiraOrWhoIsHe(answer(bank, 41, number))) << "answer " << number;
    }
    {
        EXPECT_TRUE(answerOf(CategoryId::WhoIsHe, answer(bank, 8, 3)));
    }
}

} // namespace
} // namespace banks
