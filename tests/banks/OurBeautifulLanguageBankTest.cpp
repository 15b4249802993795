/*
 * Checks the stored texts of the language question bank: its strict answer rotation, the blanks
 * around each text, quotations, vowel marks and recurring answers. Small helpers strip blanks,
 * split words and count marks, and the tests tally their results over all slots. Most comparisons
 * are exact to the blank, while stripped() serves where only the wording matters. That difference
 * carries the last two tests, which pair up texts that read alike but are stored with different
 * blanks. Several tests also depend on fixed slots, so moving a question breaks them even if its
 * text stays the same.
 */
#include "BankForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace banks {
namespace {

const QuestionBank& language()
{
    return bankOf(CategoryId::OurBeautifulLanguage);
}

// Returns a view into the given text, so the result lives only as long as that text.
std::string_view stripped(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // A text of blanks only gives an empty view; going on would pass npos to substr, which throws.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> words(std::string_view text)
{
    // The braces matter: with round brackets this line would declare a function instead of a
    // stream.
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    // Reading with >> skips runs of blanks, so outer or doubled blanks yield no empty words.
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool isMark(char32_t c) { return c >= 0x064B && c <= 0x0652; }

int marks(std::string_view text)
{
    // Decoded first, because a mark takes two bytes in UTF-8 and isMark needs the whole code
    // point.
    const auto cps = form::codePoints(text);
    return static_cast<int>(std::count_if(cps.begin(), cps.end(), isMark));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

TEST(OurBeautifulLanguageBank, sizeRightAnswersAndLengths)
{
    const QuestionBank& bank = language();
    EXPECT_EQ(bank.category, CategoryId::OurBeautifulLanguage);
    // Ends the test on a wrong size, before the loop asks for slots the bank may not have.
    ASSERT_EQ(bank.bankSize(), 47);
    EXPECT_EQ(bank.drawMultiplier, 48.0f);
    for (int slot = 1; slot <= 47; ++slot) {
        EXPECT_EQ(bank.at(slot).slot, slot);
        // Slots 1, 2, 3 and 4 give 2, 3, 4 and 2 again; slot 47 gives 2 + 46 % 3 = 3.
        EXPECT_EQ(bank.at(slot).rightAnswer, 2 + (slot - 1) % 3) << slot;
    }
    // 47 slots are 15 full turns and two more, which go to answers 2 and 3.
    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{16, 16, 15}));
    EXPECT_TRUE(form::rotationBreaks(bank).empty());

    EXPECT_EQ(form::longestQuestion(bank), 78);
    EXPECT_EQ(form::longestAnswer(bank), 52);
    // Lower bounds only, unlike the exact longest lengths above.
    EXPECT_GE(form::shortestQuestion(bank), 11);
    EXPECT_GE(form::shortestAnswer(bank), 4);

    EXPECT_TRUE(form::allTextsAllowed(bank));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank));
}

// Every question is one blank, the question, its only question mark and one
// blank; every answer ends in two blanks and all but five open with one.
TEST(OurBeautifulLanguageBank, blanksAroundTheTexts)
{
    const QuestionBank& bank = language();
    int answersWithoutLeadingBlank = 0;
    for (const Question& q : bank.questions) {
        SCOPED_TRACE(q.slot);
        EXPECT_EQ(form::leadingBlanks(q.text), 1);
        EXPECT_EQ(form::trailingBlanks(q.text), 1);
        EXPECT_EQ(form::count(q.text, U'؟'), 1);
        EXPECT_TRUE(q.text.ends_with("؟ "));
        EXPECT_FALSE(contains(q.text, " ؟"));
        for (std::string_view a : q.answers) {
            EXPECT_EQ(form::trailingBlanks(a), 2) << a;
            EXPECT_LE(form::leadingBlanks(a), 1) << a;
            answersWithoutLeadingBlank += form::leadingBlanks(a) == 0;
            const std::string_view body = stripped(a);
            EXPECT_TRUE(body.find_last_of(".:،؟()") != body.size() - 1) << a;
        }
    }
    EXPECT_EQ(answersWithoutLeadingBlank, 5);
}

// Eleven quotations: the closing parenthesis right before the question mark,
// seven opened right after a colon, and the cut-short ones ending in full
// stops (four in the line of poetry, whose halves four blanks part, three in
// each proverb, two in one phrase of the Quran).
TEST(OurBeautifulLanguageBank, quotations)
{
    const QuestionBank& bank = language();
    int quoted = 0, afterColon = 0, withComma = 0;
    std::map<int, int> cutShortByStops;
    for (const Question& q : bank.questions) {
        // Counted before the skip below, so that a question without a quotation is included.
        withComma += contains(q.text, " ، ");
        if (!contains(q.text, "("))
            continue;
        SCOPED_TRACE(q.slot);
        ++quoted;
        EXPECT_TRUE(q.text.ends_with(")؟ "));
        afterColon += contains(q.text, ":(");
        // Removes the closing parenthesis, the question mark and the blank, measured in bytes, so
        // that the quotation's own last characters come to the end.
        const std::string_view inner = q.text.substr(0, q.text.size() - std::string_view(")؟ ").size());
        // Length minus the index of the last character that is not a full stop, minus 1: for
        // "ab.." this is 4 - 1 - 1 = 2.
        const auto stops = inner.size() - inner.find_last_not_of('.') - 1;
        // Quotations without stops stay out of the map, so its counts add up to 4 of the 11.
        if (stops > 0)
            ++cutShortByStops[static_cast<int>(stops)];
        // Four stops single out the line of poetry, the one text that must hold the gap of four
        // blanks.
        if (stops == 4) {
            EXPECT_TRUE(contains(q.text, "    "));
        }
    }
    EXPECT_EQ(quoted, 11);
    EXPECT_EQ(afterColon, 7);
    EXPECT_EQ(cutShortByStops, (std::map<int, int>{{2, 1}, {3, 2}, {4, 1}}));
    EXPECT_EQ(withComma, 1);
}

// 18 marks on 13 texts; the word of slot 35 carries a shadda and three
// fathas; no tatweel anywhere; one answer holds a number in digits.
TEST(OurBeautifulLanguageBank, marksAndDigits)
{
    const QuestionBank& bank = language();
    int markedTexts = 0, allMarks = 0, withDigits = 0, tatweels = 0;
    // Runs once for each question and each answer; a text with several marks adds 1 to markedTexts
    // and all of its marks to allMarks.
    auto tally = [&](std::string_view text) {
        markedTexts += marks(text) > 0;
        allMarks += marks(text);
        tatweels += form::count(text, U'\u0640');
    };
    for (const Question& q : bank.questions) {
        tally(q.text);
        for (std::string_view a : q.answers) {
            tally(a);
            withDigits += std::any_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
    }
    EXPECT_EQ(markedTexts, 13);
    EXPECT_EQ(allMarks, 18);
    EXPECT_EQ(tatweels, 0);
    EXPECT_EQ(withDigits, 1);

    const std::string_view slot35 = bank.at(35).text;
    // A shadda and the fatha on the same letter are separate code points, so each is counted on
    // its own.
    EXPECT_EQ(form::count(slot35, U'\u0651'), 1);
    EXPECT_EQ(form::count(slot35, U'\u064E'), 3);
    // Fathatan closes a word in slots 6, 17, 29 and 40.
    for (int slot : {6, 17, 29, 40}) {
        const Question& q = bank.at(slot);
        // The count runs over the question and its three answers together, so the word may stand
        // in any of them.
        int fathatan = form::count(q.text, U'\u064B');
        for (std::string_view a : q.answers)
            fathatan += form::count(a, U'\u064B');
        EXPECT_GE(fathatan, 1) << slot;
    }
}

// Slot 9 offers three definitions that differ only in the name of a final
// letter and of the vowel before it.
TEST(OurBeautifulLanguageBank, slotNineDiffersInTwoWords)
{
    const Question& q = language().at(9);
    const auto first = words(q.answers[0]);
    for (std::string_view other : {q.answers[1], q.answers[2]}) {
        const auto w = words(other);
        // The loop below indexes both lists with one counter, so unequal lengths must end the test
        // here.
        ASSERT_EQ(w.size(), first.size());
        int differing = 0;
        for (std::size_t i = 0; i < w.size(); ++i)
            differing += w[i] != first[i];
        // Words are compared place by place with the first answer; the second and third are not
        // compared with each other.
        EXPECT_EQ(differing, 2) << other;
    }
}

// Definitions serve neighbouring terms; whether a text is right belongs to
// its slot. Two pairs read alike and differ only in the leading blank.
TEST(OurBeautifulLanguageBank, recurringTexts)
{
    const QuestionBank& bank = language();
    EXPECT_EQ(bank.at(12).answers[2], bank.at(13).answers[2]);
    EXPECT_EQ(bank.at(12).rightAnswer, 4);
    EXPECT_NE(bank.at(13).rightAnswer, 4);

    // Keyed by the exact text, blanks included, whereas spellingsOf is keyed by the stripped text
    // and gathers the exact forms under it.
    std::map<std::string_view, std::vector<int>> slotsOfAnswer;
    std::map<std::string_view, std::set<std::string_view>> spellingsOf;
    std::set<std::string_view> questions;
    for (const Question& q : bank.questions) {
        // insert reports false for a text already in the set, which exposes a repeated question.
        // The filled set is used again at the end against the other banks.
        EXPECT_TRUE(questions.insert(q.text).second) << q.slot;
        for (std::string_view a : q.answers) {
            slotsOfAnswer[a].push_back(q.slot);
            spellingsOf[stripped(a)].insert(a);
        }
    }
    int recurring = 0, rightAndWrong = 0, colonBeforeWord = 0;
    for (const auto& [text, slots] : slotsOfAnswer) {
        // Stands before the skip so that texts used once count too; a recurring text adds one for
        // each place.
        if (contains(text, " : "))
            colonBeforeWord += static_cast<int>(slots.size());
        if (slots.size() < 2)
            continue;
        ++recurring;
        EXPECT_LE(slots.size(), 3u) << text;
        int right = 0;
        for (int slot : slots) {
            const Question& q = bank.at(slot);
            // The right answer's number minus 2 is its index, so this adds 1 where the slot's
            // right answer is this very text.
            right += q.answers[static_cast<std::size_t>(q.rightAnswer - 2)] == text;
        }
        // Leaves out texts that are right in all their places or in none.
        rightAndWrong += right > 0 && right < static_cast<int>(slots.size());
    }
    EXPECT_EQ(recurring, 17);
    EXPECT_EQ(rightAndWrong, 10);
    EXPECT_EQ(colonBeforeWord, 2);

    std::set<std::string_view> alike;
    for (const auto& [words, spellings] : spellingsOf)
        if (spellings.size() > 1)
            alike.insert(words);
    // More than one exact form under one stripped text means a difference in outer blanks alone.
    // The lines below name both places of each pair.
    EXPECT_EQ(alike, (std::set<std::string_view>{stripped(bank.at(12).answers[1]), stripped(bank.at(34).answers[0])}));
    EXPECT_NE(bank.at(12).answers[1], bank.at(13).answers[1]);
    EXPECT_EQ(stripped(bank.at(12).answers[1]), stripped(bank.at(13).answers[1]));
    EXPECT_NE(bank.at(34).answers[0], bank.at(35).answers[2]);
    EXPECT_EQ(stripped(bank.at(34).answers[0]), stripped(bank.at(35).answers[2]));

    for (CategoryId other : kAllCategories) {
        const QuestionBank& otherBank = bankOf(other);
        // The set holds this bank's own questions, so each of them would be found.
        if (other == CategoryId::OurBeautifulLanguage)
            continue;
        for (const Question& q : otherBank.questions)
            EXPECT_FALSE(questions.contains(q.text)) << categoryName(other) << " slot " << q.slot;
    }
}

// The words of three answers of slots 34, 35 and 46 stand among the answers
// of two Miscellany questions.
TEST(OurBeautifulLanguageBank, wordsSharedWithTheMiscellany)
{
    const QuestionBank& miscellany = bankOf(CategoryId::Miscellany);
    std::map<std::string_view, std::set<int>> miscellanySlotsOf;
    for (const Question& q : miscellany.questions)
        for (std::string_view a : q.answers)
            miscellanySlotsOf[stripped(a)].insert(q.slot);

    int sharedAnswers = 0;
    std::set<int> miscellanySlots;
    for (int slot : {34, 35, 46})
        for (std::string_view a : language().at(slot).answers)
            if (auto it = miscellanySlotsOf.find(stripped(a)); it != miscellanySlotsOf.end()) {
                // Counts places, not different texts: the same words in slots 34 and 35 add 2, and
                // slot 46 adds the third.
                ++sharedAnswers;
                miscellanySlots.insert(it->second.begin(), it->second.end());
            }
    EXPECT_EQ(sharedAnswers, 3);
    // The union of the slots found; slots 34 and 35 lead to one Miscellany question and slot 46 to
    // the other.
    EXPECT_EQ(miscellanySlots.size(), 2u);
}

} // namespace
} // namespace banks
