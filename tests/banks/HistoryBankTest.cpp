/*
 * Holds the History question bank to fixed figures for its size, rotation, blanks, punctuation,
 * year marks and repeated texts. Each test fetches the bank through history(), walks its questions
 * and compares tallies with numbers counted from the stored texts. Blanks are part of a text
 * throughout, so two answers that look alike on screen can count as different. The last test sets
 * the bank against the others, which ties it to their texts as well.
 */
#include "BankForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace banks {
namespace {

const QuestionBank& history()
{
    return bankOf(CategoryId::History);
}

constexpr std::string_view kQuestionMark = "؟";
// This mark itself contains a tatweel, so the tatweel count below has to allow one for each Hijri
// year.
constexpr std::string_view kHijriMark = "هـ";
constexpr char32_t kTatweel = U'\u0640';

// The range runs from fathatan to sukun and takes in the short vowels and the shadda.
bool isMark(char32_t c) { return c >= 0x064B && c <= 0x0652; }

// For a text of blanks only, npos + 1 wraps to 0 and the result is empty.
std::string_view trimmedRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

int occurrences(std::string_view text, std::string_view part)
{
    int n = 0;
    // The search resumes behind each match, so overlapping matches count once. The part must not
    // be empty, or the position would stand still and the loop would not end.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

std::set<std::string_view> answersOf(const QuestionBank& bank)
{
    // The set holds views into the bank's own texts, not copies, so the bank has to outlive it.
    std::set<std::string_view> all;
    for (const Question& q : bank.questions)
        all.insert(q.answers.begin(), q.answers.end());
    return all;
}

TEST(HistoryBank, sizeRightAnswersAndLengths)
{
    const QuestionBank& bank = history();
    EXPECT_EQ(bank.category, CategoryId::History);
    ASSERT_EQ(bank.bankSize(), 54);
    EXPECT_EQ(bank.drawMultiplier, 55.0f);
    for (int slot = 1; slot <= 54; ++slot)
        EXPECT_EQ(bank.at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{18, 18, 18}));
    EXPECT_EQ(form::rotationBreaks(bank), (std::vector<int>{8, 9, 15, 16, 17}));

    EXPECT_EQ(form::longestQuestion(bank), 60);
    EXPECT_EQ(form::longestAnswer(bank), 25);

    EXPECT_TRUE(form::allTextsAllowed(bank));
    // Distinct within a slot only; across slots answers do recur, as recurringAnswers counts.
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank));
}

// A question starts on its first letter, holds one question mark, right after
// its last word, and no other punctuation; three carry one blank after it.
TEST(HistoryBank, questionForm)
{
    int trailingBlank = 0;
    for (const Question& q : history().questions) {
        SCOPED_TRACE(q.slot);
        EXPECT_EQ(form::leadingBlanks(q.text), 0);
        EXPECT_LE(form::trailingBlanks(q.text), 1);
        const std::string_view body = trimmedRight(q.text);
        EXPECT_TRUE(body.ends_with(kQuestionMark));
        EXPECT_FALSE(body.ends_with(std::string(" ") + std::string(kQuestionMark)));
        EXPECT_EQ(occurrences(q.text, kQuestionMark), 1);
        EXPECT_EQ(body.find_first_of(".():/-'"), std::string_view::npos);
        // The Arabic comma needs its own search: find_first_of compares single bytes, and this
        // character has two.
        EXPECT_EQ(occurrences(q.text, "،"), 0);
        // Each question adds at most 1, so the sum is the number of questions with a blank at the
        // end.
        trailingBlank += form::trailingBlanks(q.text);
    }
    EXPECT_EQ(trailingBlank, 3);
}

// Answers end in two blanks but for three; one begins with a blank.
TEST(HistoryBank, answerBlanks)
{
    std::map<int, int> byTrailing;
    std::vector<std::pair<int, int>> leading;
    for (const Question& q : history().questions)
        for (int i = 0; i < 3; ++i) {
            const std::string_view a = q.answers[static_cast<std::size_t>(i)];
            ++byTrailing[form::trailingBlanks(a)];
            if (form::leadingBlanks(a) > 0) {
                EXPECT_EQ(form::leadingBlanks(a), 1);
                // Index i holds answer number i + 2, so the one expected entry, slot 7 and number
                // 3, is answers[1] there.
                leading.emplace_back(q.slot, i + 2);
            }
        }
    // 3 + 159 covers all 162 answers. The map has no key 1, so a single blank at the end of an
    // answer fails as well.
    EXPECT_EQ(byTrailing, (std::map<int, int>{{0, 3}, {2, 159}}));
    EXPECT_EQ(leading, (std::vector<std::pair<int, int>>{{7, 3}}));
}

// Hijri years carry the heh and tatweel mark; the only other tatweel joins the
// two years of a span and stands alone between blanks. The three vowelled
// texts keep their marks right after a letter.
TEST(HistoryBank, eraMarksTatweelsAndVowelMarks)
{
    int hijriAnswers = 0, hijriQuestions = 0, spanJoins = 0, vowelled = 0;
    auto check = [&](std::string_view text, bool isAnswer) {
        const int marks = occurrences(text, kHijriMark);
        (isAnswer ? hijriAnswers : hijriQuestions) += marks;
        // The blank on each side keeps out the tatweel of a Hijri mark, which follows its heh
        // directly.
        const int joins = occurrences(text, " ـ ");
        spanJoins += joins;
        // Every tatweel must belong to a year mark or to a join: two Hijri years with a join
        // between them need 2 + 1 = 3.
        EXPECT_EQ(form::count(text, kTatweel), marks + joins) << text;
        const auto cps = form::codePoints(text);
        bool any = false;
        for (std::size_t i = 0; i < cps.size(); ++i)
            if (isMark(cps[i])) {
                any = true;
                // i > 0 is tested first so that cps[i - 1] stays in range. A mark that opens a
                // text, follows a blank or sits on another mark fails.
                EXPECT_TRUE(i > 0 && cps[i - 1] != U' ' && !isMark(cps[i - 1])) << text;
            }
        vowelled += any;
    };
    for (const Question& q : history().questions) {
        check(q.text, false);
        for (std::string_view a : q.answers)
            check(a, true);
    }
    // Counts marks rather than answers, so a span of two Hijri years adds 2.
    EXPECT_EQ(hijriAnswers, 13);
    EXPECT_EQ(hijriQuestions, 1);
    EXPECT_GT(spanJoins, 0);
    EXPECT_EQ(vowelled, 3);
    EXPECT_TRUE(trimmedRight(history().at(51).text).ends_with("هـ؟"));
}

// 18 answer texts stand in two to five places; 13 of them are right in one
// slot (one in two slots) and wrong elsewhere. The same year with and
// without a leading blank are two texts.
TEST(HistoryBank, recurringAnswers)
{
    const QuestionBank& bank = history();
    std::map<std::string_view, std::pair<int, int>> placesAndRights;
    for (const Question& q : bank.questions)
        for (int i = 0; i < 3; ++i) {
            // The first sight of a text creates the pair as zeros, and the reference lets both
            // updates reach the map.
            auto& [places, rights] = placesAndRights[q.answers[static_cast<std::size_t>(i)]];
            ++places;
            rights += q.rightAnswer == i + 2;
        }
    int recurring = 0, rightAndWrong = 0, rightTwice = 0;
    for (const auto& [text, pr] : placesAndRights) {
        if (pr.first < 2)
            continue;
        ++recurring;
        EXPECT_LE(pr.first, 5) << text;
        // Right at least once and wrong at least once: 1 of 3 places counts, 2 of 2 does not.
        rightAndWrong += pr.second > 0 && pr.second < pr.first;
        rightTwice += pr.second == 2;
    }
    EXPECT_EQ(recurring, 18);
    EXPECT_EQ(rightAndWrong, 13);
    EXPECT_EQ(rightTwice, 1);

    const std::string_view year = bank.at(8).answers[1];
    EXPECT_EQ(bank.at(9).answers[1], year);
    EXPECT_EQ(bank.at(11).answers[1], year);
    EXPECT_EQ(bank.at(7).answers[1], std::string(" ") + std::string(year));
}

TEST(HistoryBank, textsSharedWithOtherBanks)
{
    const QuestionBank& bank = history();
    {
        const QuestionBank& science = bankOf(CategoryId::Science);
        // Answers 3 and 4 are the two whose wording the Science bank shares, so neither of them
        // may be the right one here.
        EXPECT_NE(bank.at(1).rightAnswer, 3);
        EXPECT_NE(bank.at(1).rightAnswer, 4);
        EXPECT_EQ(bank.at(1).answers[1], std::string(science.at(1).answers[1]) + "  ");
        EXPECT_EQ(bank.at(1).answers[2], science.at(1).answers[2]);
    }

    const QuestionBank& sira = bankOf(CategoryId::Sira);
    const QuestionBank& whoIsHe = bankOf(CategoryId::WhoIsHe);
    {
        std::set<std::string_view> elsewhere = answersOf(sira);
        // merge moves entries out of a temporary set, but the views point into the banks and stay
        // valid.
        elsewhere.merge(answersOf(whoIsHe));
        std::set<std::string_view> persons;
        for (int slot : {31, 32, 38, 42, 45, 50})
            for (std::string_view a : bank.at(slot).answers)
                if (elsewhere.contains(a))
                    persons.insert(a);
        // A set, so a name offered in several of the six slots counts once.
        EXPECT_EQ(persons.size(), 5u);
    }

    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        // Compared with itself, the bank would match on every question.
        if (id == CategoryId::History)
            continue;
        for (const Question& mine : bank.questions)
            for (const Question& theirs : other.questions)
                EXPECT_NE(mine.text, theirs.text) << categoryName(id) << " slot " << theirs.slot;
    }
}

} // namespace
} // namespace banks
