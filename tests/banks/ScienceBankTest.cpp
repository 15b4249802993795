/*
 * Pins the content of the Science question bank, so that a change to its size, lengths, blanks,
 * marks or right answers fails a test. Every test reads the bank through bankOf and changes
 * nothing, so the tests can run in any order. The first ones walk over all texts and compare exact
 * totals; the later ones look at rows picked by slot and at texts shared with other banks. A
 * wanted change to the bank therefore needs new figures here.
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

const QuestionBank& science()
{
    return bankOf(CategoryId::Science);
}

// Answers are numbered 2 to 4, as in rightAnswer, so number - 2 gives the index 0 to 2. A number
// below 2 would wrap to a huge index in the cast.
std::string_view answer(int slot, int number) { return science().at(slot).answers[static_cast<std::size_t>(number - 2)]; }

constexpr std::string_view kQuestionMark = "؟";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool hasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), isDigit); }

// For "ab  " the last non-blank is at 1, so two characters are kept. For a text of blanks alone
// the search gives npos, npos + 1 wraps to 0, and the result is empty.
std::string_view trimmedRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Counts matches that do not overlap, since each search starts behind the match before it. The
// part must not be empty, or the search would never move on.
int occurrences(std::string_view text, std::string_view part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Compares whole texts byte for byte, so blanks count: the same words with two blanks at the end
// are another text.
bool standsIn(const QuestionBank& bank, std::string_view text)
{
    return std::any_of(bank.questions.begin(), bank.questions.end(), [&](const Question& q) {
        return std::find(q.answers.begin(), q.answers.end(), text) != q.answers.end();
    });
}

TEST(ScienceBank, sizeRightAnswersAndLengths)
{
    const QuestionBank& bank = science();
    EXPECT_EQ(bank.category, CategoryId::Science);
    // A wrong size ends this test at once, so the loop below does not ask for slots the bank
    // lacks.
    ASSERT_EQ(bank.bankSize(), 60);
    EXPECT_EQ(bank.drawMultiplier, 61.0f);
    for (int slot = 1; slot <= 60; ++slot)
        EXPECT_EQ(bank.at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank), (std::array<int, 3>{20, 20, 20}));
    EXPECT_EQ(form::rotationBreaks(bank), (std::vector<int>{8, 9, 15, 16, 17}));

    EXPECT_EQ(form::longestQuestion(bank), 62);
    EXPECT_EQ(form::shortestQuestion(bank), 16);
    EXPECT_EQ(form::longestAnswer(bank), 45);
    EXPECT_EQ(form::shortestAnswer(bank), 5);

    EXPECT_TRUE(form::allTextsAllowed(bank));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank));
}

// One question mark, last but for blanks; 25 questions put a blank before
// the ending, five are sentences to complete, four end in a blank and one of
// those also begins with one.
TEST(ScienceBank, questionForm)
{
    int blankBeforeEnding = 0, toComplete = 0, trailing = 0;
    std::vector<int> leading;
    for (const Question& q : science().questions) {
        SCOPED_TRACE(q.slot);
        const std::string_view body = trimmedRight(q.text);
        // ASSERT leaves the test here, because the cut below takes the last bytes for the question
        // mark without looking at them again.
        ASSERT_TRUE(body.ends_with(kQuestionMark));
        EXPECT_EQ(occurrences(q.text, kQuestionMark), 1);
        EXPECT_FALSE(hasDigit(q.text));
        EXPECT_LE(form::trailingBlanks(q.text), 1);

        std::string_view beforeMark = body.substr(0, body.size() - kQuestionMark.size());
        // Length of the run of full stops at the end: for "ab..." the last other character is at
        // 1, so 5 - (1 + 1) = 3. Without full stops the result is 0.
        const std::size_t dots = beforeMark.size() - (beforeMark.find_last_not_of('.') + 1);
        if (dots > 0) {
            EXPECT_TRUE(dots == 3 || dots == 5) << q.text;
            ++toComplete;
            // With the dots gone, a blank that stands before them is counted just like a blank
            // right before the mark.
            beforeMark.remove_suffix(dots);
        }
        blankBeforeEnding += beforeMark.ends_with(' ');
        // Adds up blanks, not questions; the two agree because no question may have more than one
        // trailing blank.
        trailing += form::trailingBlanks(q.text);
        if (form::leadingBlanks(q.text) > 0) {
            EXPECT_EQ(form::leadingBlanks(q.text), 1);
            EXPECT_EQ(form::trailingBlanks(q.text), 1);
            leading.push_back(q.slot);
        }
    }
    EXPECT_EQ(blankBeforeEnding, 25);
    EXPECT_EQ(toComplete, 5);
    EXPECT_EQ(trailing, 4);
    EXPECT_EQ(leading.size(), 1u);
}

// Checks the answers one by one for what none may have, and counts the features that only some
// have, by answer, by slot or by occurrence.
TEST(ScienceBank, answerForm)
{
    std::map<int, int> byTrailing;
    int withDigits = 0, hijri = 0, tightCommas = 0;
    std::set<int> slotsWithDigits, serialSlots;
    for (const Question& q : science().questions) {
        int serials = 0;
        for (std::string_view a : q.answers) {
            SCOPED_TRACE(a);
            EXPECT_EQ(form::leadingBlanks(a), 0);
            EXPECT_EQ(a.find_first_of("."), std::string_view::npos);
            EXPECT_EQ(occurrences(a, kQuestionMark), 0);
            ++byTrailing[form::trailingBlanks(a)];
            if (hasDigit(a)) {
                ++withDigits;
                slotsWithDigits.insert(q.slot);
            }
            hijri += occurrences(a, "هـ");
            const std::string_view body = trimmedRight(a);
            // Matches an answer that ends in a blank, a tatweel and one digit. These take 1 + 2 +
            // 1 = 4 bytes in UTF-8, so a size above 4 asks for some text in front; the size test
            // also keeps back() from an empty body.
            if (body.size() > 4 && isDigit(body.back()) && body.substr(0, body.size() - 1).ends_with(" ـ"))
                ++serials;
            for (auto at = a.find("،"); at != std::string_view::npos; at = a.find("،", at + 1)) {
                EXPECT_NE(a[at - 1], ' ');
                EXPECT_NE(a[at + std::string_view("،").size()], ' ');
                ++tightCommas;
            }
        }
        // The pattern belongs to a slot as a whole: either all three of its answers end this way
        // or none does.
        EXPECT_TRUE(serials == 0 || serials == 3) << q.slot;
        if (serials == 3)
            serialSlots.insert(q.slot);
    }
    // 3 + 2 + 175 = 180, the three answers of all 60 slots. An answer with three trailing blanks
    // would add a key and fail the comparison.
    EXPECT_EQ(byTrailing, (std::map<int, int>{{0, 3}, {1, 2}, {2, 175}}));
    // The 14 slots below hold 42 answers, so two answers in them have no digit.
    EXPECT_EQ(withDigits, 40);
    EXPECT_EQ(slotsWithDigits.size(), 14u);
    EXPECT_EQ(hijri, 1);
    EXPECT_EQ(serialSlots.size(), 1u);
    EXPECT_EQ(tightCommas, 5);
}

// Vowel marks are few: tanween fath in 11 texts, damma in 3, fatha in 1.
TEST(ScienceBank, vowelMarks)
{
    std::map<char32_t, int> textsWith;
    // The set makes each mark count once per text, however often it occurs there, so the totals
    // are numbers of texts and not of marks.
    auto note = [&](std::string_view text) {
        std::set<char32_t> marks;
        for (char32_t c : form::codePoints(text))
            if (c >= 0x064B && c <= 0x0652)
                marks.insert(c);
        for (char32_t c : marks)
            ++textsWith[c];
    };
    for (const Question& q : science().questions) {
        note(q.text);
        for (std::string_view a : q.answers)
            note(a);
    }
    // Comparing the whole map also proves that the other marks from U+064B to U+0652 are absent,
    // as each would add a key of its own.
    EXPECT_EQ(textsWith, (std::map<char32_t, int>{{U'\u064B', 11}, {U'\u064E', 1}, {U'\u064F', 3}}));
}

TEST(ScienceBank, tellingRows)
{
    const QuestionBank& bank = science();
    // The top line of slot 35 names the second and the third line.
    EXPECT_EQ(answer(35, 2), "لا الثانية ولا الثالثة  ");
    EXPECT_EQ(bank.at(35).rightAnswer, 2);

    // Exactly three texts stand twice, each in the places named.
    std::map<std::string_view, std::vector<std::pair<int, int>>> places;
    for (const Question& q : bank.questions)
        for (int i = 0; i < 3; ++i)
            places[q.answers[static_cast<std::size_t>(i)]].emplace_back(q.slot, i + 2);
    std::vector<std::vector<std::pair<int, int>>> twice;
    for (const auto& [text, where] : places)
        if (where.size() > 1)
            twice.push_back(where);
    // The map hands its entries over in the order of their texts; sorting by slot and answer
    // number gives the fixed order that the expected list uses.
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(twice, (std::vector<std::vector<std::pair<int, int>>>{
                         {{2, 4}, {7, 3}}, {{14, 4}, {59, 2}}, {{18, 4}, {20, 2}}}));
    // Two of the repeated texts are right in one slot and wrong in the other: right in 59 but not
    // in 14, right in 20 but not in 18.
    EXPECT_EQ(bank.at(59).rightAnswer, 2);
    EXPECT_EQ(bank.at(20).rightAnswer, 2);
    EXPECT_NE(bank.at(14).rightAnswer, 4);
    EXPECT_NE(bank.at(18).rightAnswer, 4);

    // Near twins: one digit apart in slot 17, one word apart in slot 55.
    const auto a = form::codePoints(answer(17, 2)), b = form::codePoints(answer(17, 3));
    // The loop uses one index for both texts, so unequal lengths must stop the test first.
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++differing;
            EXPECT_TRUE(a[i] >= U'0' && a[i] <= U'9' && b[i] >= U'0' && b[i] <= U'9');
        }
    EXPECT_EQ(differing, 1);
    EXPECT_EQ(bank.at(17).rightAnswer, 2);
    // Splits at single blanks: "ab c" gives "ab" up to 2, then "c" from 3 up to the end at 4.
    // Trailing blanks are cut first because each would yield an empty word.
    auto words = [](std::string_view t) {
        std::vector<std::string_view> w;
        t = trimmedRight(t);
        for (std::size_t at = 0; at <= t.size();) {
            const std::size_t end = std::min(t.find(' ', at), t.size());
            w.push_back(t.substr(at, end - at));
            at = end + 1;
        }
        return w;
    };
    const auto w3 = words(answer(55, 3)), w4 = words(answer(55, 4));
    ASSERT_EQ(w3.size(), w4.size());
    int differingWords = 0;
    for (std::size_t i = 0; i < w3.size(); ++i)
        differingWords += w3[i] != w4[i];
    EXPECT_EQ(differingWords, 1);
    EXPECT_EQ(bank.at(55).rightAnswer, 4);
}

TEST(ScienceBank, textsSharedWithOtherBanks)
{
    {
        const QuestionBank& history = bankOf(CategoryId::History);
        // The same words stand in both banks, but only History has the two blanks at the end, so
        // they are added before comparing. Index 1 there is answer 3.
        EXPECT_EQ(history.at(1).answers[1], std::string(answer(1, 3)) + "  ");
        EXPECT_EQ(form::trailingBlanks(answer(1, 3)), 0);
        EXPECT_EQ(history.at(1).answers[2], answer(1, 4));
    }
    {
        const QuestionBank& whoIsHe = bankOf(CategoryId::WhoIsHe);
        EXPECT_TRUE(standsIn(whoIsHe, answer(14, 3)));
        EXPECT_TRUE(standsIn(whoIsHe, answer(14, 4)));
    }
    {
        const QuestionBank& miscellany = bankOf(CategoryId::Miscellany);
        EXPECT_TRUE(standsIn(miscellany, answer(14, 3)));
        EXPECT_TRUE(standsIn(miscellany, answer(16, 4)));
        EXPECT_FALSE(standsIn(miscellany, answer(37, 2)));
        // This bank has the text only with a blank in front, which is why the plain search above
        // must fail.
        EXPECT_TRUE(standsIn(miscellany, " " + std::string(answer(37, 2))));
    }
    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        // The bank has to skip itself, since each question would equal its own text.
        if (id == CategoryId::Science)
            continue;
        for (const Question& mine : science().questions)
            for (const Question& theirs : other.questions)
                EXPECT_NE(mine.text, theirs.text) << categoryName(id) << " slot " << theirs.slot;
    }
}

} // namespace
} // namespace banks
