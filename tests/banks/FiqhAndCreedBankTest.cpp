/*
 * Holds one question bank to recorded figures and to the ways its texts repeat each other, within
 * the bank and across banks. Small helpers fetch an answer by slot and number, list the slots that
 * hold a text, or reduce a text to a form in which blanks no longer matter; the tests combine them
 * with the form measures. Exact comparison shows that two texts are the same, and the reduced
 * forms show that two different texts differ in blanks alone. The tests keep no state and need no
 * order among themselves.
 */
#include "BankForm.h"

#include "banks/Banks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace banks {

// Without extern a const object at namespace scope would be local to this file and would need an
// initializer here.
extern const QuestionBank kFiqhAndCreedBank;

namespace {

using form::leadingBlanks;
using form::trailingBlanks;

const QuestionBank& bank() { return kFiqhAndCreedBank; }

// Answer numbers run from 2 to 4 and indexes from 0 to 2, so answer(45, 3) reads answers[1].
std::string_view answer(int slot, int number) { return bank().at(slot).answers[static_cast<std::size_t>(number - 2)]; }

// Needs a rightAnswer between 2 and 4, which matchesItsFigures checks slot by slot.
std::string_view rightText(int slot) { return answer(slot, bank().at(slot).rightAnswer); }

// The text without any blank, to compare texts that differ in their blanks only.
std::string squeezed(std::string_view t)
{
    std::string out(t);
    // Works on bytes, which is enough here: the byte of a blank never occurs inside a multi-byte
    // UTF-8 character.
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

// The words of a question, its question mark left out.
std::vector<std::string> words(std::string_view t)
{
    std::vector<std::string> out;
    std::string word;
    for (char32_t c : form::codePoints(t)) {
        if (c == U' ' || c == U'؟') {
            // Several blanks in a row, or a blank before the mark, would otherwise give empty
            // words and upset the comparison word by word.
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            // A word is kept as the decimal code points of its letters, good for comparing but not
            // for printing. The comma keeps the numbers apart, so that 1,23 and 12,3 stay
            // different.
            word += std::to_string(static_cast<unsigned>(c)) + ',';
        }
    }
    // A text that ends in neither a blank nor a mark still has its last word pending.
    if (!word.empty())
        out.push_back(word);
    return out;
}

// The slots whose answers hold the text, in slot order.
std::vector<int> slotsOf(std::string_view text)
{
    std::vector<int> slots;
    for (const Question& q : bank().questions)
        if (std::find(q.answers.begin(), q.answers.end(), text) != q.answers.end())
            slots.push_back(q.slot);
    return slots;
}

std::vector<std::string_view> allTexts()
{
    std::vector<std::string_view> out;
    for (const Question& q : bank().questions) {
        out.push_back(q.text);
        out.insert(out.end(), q.answers.begin(), q.answers.end());
    }
    return out;
}

TEST(FiqhAndCreedBank, matchesItsFigures)
{
    EXPECT_EQ(bank().category, CategoryId::FiqhAndCreed);
    // The loop below reads slots 1 to 53, so a bank of another size stops the test before it.
    ASSERT_EQ(bank().bankSize(), 53);
    EXPECT_EQ(bank().drawMultiplier, 54.0f);

    for (int slot = 1; slot <= 53; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(bank().at(slot).slot, slot);
        // The rotation 2, 3, 4 holds in every slot but 29 and 45, which have 2.
        const int expected = slot == 29 || slot == 45 ? 2 : 2 + (slot - 1) % 3;
        EXPECT_EQ(bank().at(slot).rightAnswer, expected);
    }
    // An unbroken rotation over 53 slots would give 18, 18 and 17. Slot 29 has 2 in place of 3 and
    // slot 45 has 2 in place of 4, which makes 20, 17 and 16.
    EXPECT_EQ(form::rightAnswerCounts(bank()), (std::array<int, 3>{20, 17, 16}));
    // Each odd slot brings its successor along: slot 29 has 2, so 3 is expected in slot 30, which
    // has 4.
    EXPECT_EQ(form::rotationBreaks(bank()), (std::vector<int>{29, 30, 45, 46}));

    EXPECT_EQ(form::longestQuestion(bank()), 131);
    EXPECT_EQ(form::shortestQuestion(bank()), 13);
    EXPECT_EQ(form::longestAnswer(bank()), 77);
    EXPECT_EQ(form::shortestAnswer(bank()), 4);

    EXPECT_TRUE(form::allTextsAllowed(bank()));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank()));

    std::set<std::string_view> questions;
    std::vector<std::string_view> answers;
    for (const Question& q : bank().questions) {
        questions.insert(q.text);
        answers.insert(answers.end(), q.answers.begin(), q.answers.end());
    }
    // One less than the 53 slots, because slots 1 and 3 ask the same question.
    EXPECT_EQ(questions.size(), 52u);
    EXPECT_EQ(std::set<std::string_view>(answers.begin(), answers.end()).size(), 142u);
}

TEST(FiqhAndCreedBank, questionsEndWithTheQuestionMark)
{
    std::set<int> trailing, leading, blankBeforeMark, twoMarks;
    for (const Question& q : bank().questions) {
        SCOPED_TRACE(q.slot);
        // The mark has to be the last character once trailing blanks are gone; a text of blanks
        // alone becomes empty and fails.
        const std::string_view t = q.text.substr(0, q.text.find_last_not_of(' ') + 1);
        EXPECT_TRUE(t.ends_with("؟"));
        EXPECT_LE(trailingBlanks(q.text), 1);
        if (trailingBlanks(q.text) == 1)
            trailing.insert(q.slot);
        if (leadingBlanks(q.text) > 0)
            leading.insert(q.slot);
        if (q.text.find(" ؟") != std::string_view::npos)
            blankBeforeMark.insert(q.slot);
        if (form::count(q.text, U'؟') == 2)
            twoMarks.insert(q.slot);
        EXPECT_LE(form::count(q.text, U'؟'), 2);
    }
    EXPECT_EQ(trailing.size(), 2u);
    EXPECT_EQ(leading.size(), 1u);
    // The question with a leading blank is also one of the two with a trailing blank.
    EXPECT_TRUE(trailing.contains(*leading.begin()));
    EXPECT_EQ(blankBeforeMark, (std::set<int>{10}));
    EXPECT_EQ(twoMarks.size(), 1u);
}

TEST(FiqhAndCreedBank, answersEndInTwoBlanksWithFewExceptions)
{
    std::map<int, int> byTrailing;
    int leading = 0;
    for (const Question& q : bank().questions)
        for (std::string_view a : q.answers) {
            ++byTrailing[trailingBlanks(a)];
            EXPECT_LE(leadingBlanks(a), 1) << a;
            // With at most one leading blank per answer, this sum is also the number of answers
            // that have one.
            leading += leadingBlanks(a);
        }
    // The counts add up to 159, three answers for each of 53 slots, so no answer is left out of
    // the table.
    EXPECT_EQ(byTrailing, (std::map<int, int>{{0, 4}, {1, 7}, {2, 147}, {3, 1}}));
    EXPECT_EQ(leading, 5);
}

TEST(FiqhAndCreedBank, charactersAndMarks)
{
    struct Row {
        char32_t c;
        int times;
    };
    // The rows with 0 matter as well: allowedCharacters() would accept a fatha or a tatweel, but
    // this bank holds none.
    const Row rows[] = {
        {U'\u064B', 15},  // fathatan
        {U'\u064F', 8},   // damma
        {U'\u0650', 1},   // kasra
        {U'\u0651', 2},   // shadda
        {U'\u064E', 0},   // fatha
        {U'\u0640', 0},   // tatweel
        {U'،', 33},
    };
    const std::vector<std::string_view> texts = allTexts();
    for (const Row& r : rows) {
        int n = 0;
        for (std::string_view t : texts)
            n += form::count(t, r.c);
        // Cast to a number so that a failure prints the code point's value.
        EXPECT_EQ(n, r.times) << static_cast<unsigned>(r.c);
    }

    // 29 of the commas stand with no blank on either side.
    int bare = 0;
    for (std::string_view t : texts)
        for (std::size_t at = t.find("،"); at != std::string_view::npos; at = t.find("،", at + 1))
            bare += (at == 0 || t[at - 1] != ' ') && (at + 2 >= t.size() || t[at + 2] != ' ');
    EXPECT_EQ(bare, 29);

    // Digits only in the three answers of one slot: three day numbers each.
    std::set<int> withDigits;
    for (const Question& q : bank().questions) {
        EXPECT_FALSE(std::any_of(q.text.begin(), q.text.end(), [](char c) { return c >= '0' && c <= '9'; })) << q.slot;
        for (std::string_view a : q.answers)
            if (std::any_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                withDigits.insert(q.slot);
                // Two commas part three numbers, and the next two checks keep blanks away from
                // them.
                EXPECT_EQ(form::count(a, U'،'), 2) << a;
                EXPECT_EQ(a.find(" ،"), std::string_view::npos);
                EXPECT_EQ(a.find("، "), std::string_view::npos);
            }
    }
    EXPECT_EQ(withDigits, (std::set<int>{39}));
}

TEST(FiqhAndCreedBank, recurringQuestionsAndAnswerSets)
{
    // Slots 1 and 3: one question, two sets of answers, the same ruling right
    // in both; answer 2 of slot 3 is answer 3 of slot 1 run together.
    EXPECT_EQ(bank().at(1).text, bank().at(3).text);
    EXPECT_NE(bank().at(1).answers, bank().at(3).answers);
    EXPECT_NE(answer(3, 2), answer(1, 3));
    EXPECT_EQ(squeezed(answer(3, 2)), squeezed(answer(1, 3)));
    // With equal letters and one blank fewer, the two answers differ by exactly one blank.
    EXPECT_EQ(form::count(answer(1, 3), U' '), form::count(answer(3, 2), U' ') + 1);

    // Slots 9 and 10: near twins with the same three rulings, answers 3 and 4
    // swapped, and different texts right.
    const std::vector<std::string> nine = words(bank().at(9).text), ten = words(bank().at(10).text);
    // The loop indexes both lists by the same i, so unequal lengths must stop the test here.
    ASSERT_EQ(nine.size(), ten.size());
    int differing = 0;
    for (std::size_t i = 0; i < nine.size(); ++i)
        differing += nine[i] != ten[i];
    EXPECT_EQ(differing, 1);
    // words() drops blanks, so this difference is invisible to the loop above and is checked by
    // itself; slot 10 is the one with a blank before its mark.
    EXPECT_EQ(std::abs(form::count(bank().at(9).text, U' ') - form::count(bank().at(10).text, U' ')), 1);
    EXPECT_EQ(answer(10, 2), answer(9, 2));
    EXPECT_EQ(answer(10, 3), answer(9, 4));
    EXPECT_EQ(answer(10, 4), answer(9, 3));
    EXPECT_NE(rightText(9), rightText(10));
    for (std::string_view a : bank().at(9).answers)
        EXPECT_EQ(form::count(a, U' '), 2) << a;  // one word and its two blanks

    // Slots 46 to 48: one set of three definitions, each right exactly once.
    EXPECT_EQ(bank().at(46).answers, bank().at(47).answers);
    EXPECT_EQ(answer(48, 2), answer(46, 3));
    EXPECT_EQ(answer(48, 3), answer(46, 2));
    EXPECT_EQ(answer(48, 4), answer(46, 4));
    // Three slots can fill a set of three different texts only if each names another one, so the
    // comparison below fails as soon as two slots share a right answer.
    const std::set<std::string_view> rights{rightText(46), rightText(47), rightText(48)};
    EXPECT_EQ(rights, std::set<std::string_view>(bank().at(46).answers.begin(), bank().at(46).answers.end()));

    // Wrong in one slot, right (or nearly) in another.
    EXPECT_EQ(answer(25, 3), answer(40, 2));
    EXPECT_NE(bank().at(25).rightAnswer, 3);
    EXPECT_EQ(bank().at(40).rightAnswer, 2);
    const std::string_view nineteen = rightText(19);
    const std::string_view fortyFive = answer(45, 3);
    // Guards the subtraction below: sizes are unsigned, and a shorter text would wrap to a huge
    // length.
    ASSERT_GT(fortyFive.size(), nineteen.size());
    EXPECT_TRUE(fortyFive.ends_with(nineteen));
    // What stands before the shared ending holds exactly one blank.
    EXPECT_EQ(form::count(fortyFive.substr(0, fortyFive.size() - nineteen.size()), U' '), 1);
    EXPECT_NE(bank().at(45).rightAnswer, 3);
}

TEST(FiqhAndCreedBank, shortRulingsRecurInTheSlotsNamed)
{
    // The three rulings of slots 9 and 10: one of them also in 17 and 49.
    std::set<std::vector<int>> rulingSlots;
    for (std::string_view a : bank().at(9).answers)
        rulingSlots.insert(slotsOf(a));
    EXPECT_TRUE(rulingSlots.contains({9, 10}));
    EXPECT_TRUE(rulingSlots.contains({9, 10, 17, 49}));

    // Two more rulings of slot 1: one in slots 1, 49 and 53, one in 1, 21, 51 and 53.
    std::vector<std::string_view> five(bank().at(9).answers.begin(), bank().at(9).answers.end());
    std::set<std::vector<int>> slotOneSlots;
    for (std::string_view a : bank().at(1).answers) {
        const std::vector<int> s = slotsOf(a);
        // An answer of slot 1 found in no other slot has a list of size 1 and is passed over; the
        // others join the three rulings, which brings five to its full size.
        if (s.size() > 1) {
            slotOneSlots.insert(s);
            five.push_back(a);
        }
    }
    EXPECT_EQ(slotOneSlots, (std::set<std::vector<int>>{{1, 49, 53}, {1, 21, 51, 53}}));

    // The variants below are measured against these five, so the test stops unless they are five
    // different texts.
    ASSERT_EQ(std::set<std::string_view>(five.begin(), five.end()).size(), 5u);
    // Four answers read like one of these five and differ in their blanks only.
    const std::string_view variants[] = {answer(3, 2), answer(21, 3), answer(21, 4), answer(17, 3)};
    for (std::string_view v : variants) {
        SCOPED_TRACE(std::string(v));
        EXPECT_EQ(std::count(five.begin(), five.end(), v), 0);
        // Zero exact matches above and one match here mean that the blanks are the sole
        // difference, and that the variant belongs to just one of the five.
        EXPECT_EQ(std::count_if(five.begin(), five.end(), [&](std::string_view f) { return squeezed(f) == squeezed(v); }), 1);
    }
}

TEST(FiqhAndCreedBank, textsSharedWithOtherBanks)
{
    {
        const QuestionBank& quran = bankOf(CategoryId::Quran);
        // Slot 53 of the Holy Quran bank offers the three rulings in another order.
        const auto& theirs = quran.at(53).answers;
        // Sets ignore order, so this shows the same three texts; the two array comparisons that
        // follow do respect order and show that neither slot 9 nor slot 10 lists them the same
        // way.
        EXPECT_EQ(std::set<std::string_view>(theirs.begin(), theirs.end()),
                  std::set<std::string_view>(bank().at(9).answers.begin(), bank().at(9).answers.end()));
        EXPECT_NE(theirs, bank().at(9).answers);
        EXPECT_NE(theirs, bank().at(10).answers);
        const auto& ours = bank().at(14).answers;
        // Index 1 is answer number 3 of that slot. A match in any position of slot 14 is enough.
        EXPECT_NE(std::find(ours.begin(), ours.end(), quran.at(44).answers[1]), ours.end());
    }
    {
        const QuestionBank& hadith = bankOf(CategoryId::Hadith);
        const auto& ours = bank().at(18).answers;
        EXPECT_NE(std::find(ours.begin(), ours.end(), hadith.at(1).answers[2]), ours.end());
    }
    // No question of this bank stands in another bank.
    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        // Compared with itself, the bank would fail on its own questions. Answers are left out of
        // this loop because some are shared, as the blocks above show.
        if (id == CategoryId::FiqhAndCreed)
            continue;
        for (const Question& theirs : other.questions)
            for (const Question& ours : bank().questions)
                EXPECT_NE(theirs.text, ours.text) << categoryName(id) << ' ' << theirs.slot;
    }
}

} // namespace
} // namespace banks
