/*
 * Pins the content of the Sira question bank: its figures, the form of its texts, and the answers
 * that recur within it or in other banks. The tests only read the bank, so their order does not
 * matter. Several of them build on answerSlots, which maps each answer text to the slots showing
 * it, and on rightText, which turns a slot's right number into its text. Texts are compared with
 * their blanks, except where squeezed takes the blanks out first.
 */
#include "BankForm.h"

#include "banks/Banks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace banks {

// Has to stay outside the unnamed namespace: declared in there, the name would have internal
// linkage and would not refer to the bank defined elsewhere.
extern const QuestionBank kSiraBank;

namespace {

using form::leadingBlanks;
using form::trailingBlanks;

const QuestionBank& bank() { return kSiraBank; }

std::string_view answer(int slot, int number) { return bank().at(slot).answers[static_cast<std::size_t>(number - 2)]; }

// Comparing texts instead of numbers lets a test see that two slots have the same right answer
// even when it stands at different places.
std::string_view rightText(int slot) { return answer(slot, bank().at(slot).rightAnswer); }

// Removes every blank, inside the text as well as at its ends, so "a b  " and "ab" come out equal.
// The result is a copy; the bank's text stays as it is.
std::string squeezed(std::string_view t)
{
    std::string out(t);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

bool hasDigit(std::string_view t)
{
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every answer text with the slots that show it.
std::map<std::string_view, std::vector<int>> answerSlots()
{
    // The keys are views into the bank's own texts. Slots are added in bank order, so each list is
    // ascending, and tests compare such lists directly.
    std::map<std::string_view, std::vector<int>> out;
    for (const Question& q : bank().questions)
        for (std::string_view a : q.answers)
            out[a].push_back(q.slot);
    return out;
}

bool holdsAnswer(const QuestionBank& b, std::string_view text)
{
    return std::any_of(b.questions.begin(), b.questions.end(), [&](const Question& q) {
        return std::find(q.answers.begin(), q.answers.end(), text) != q.answers.end();
    });
}

TEST(SiraBank, matchesItsFigures)
{
    EXPECT_EQ(bank().category, CategoryId::Sira);
    ASSERT_EQ(bank().bankSize(), 53);
    // One more than the number of slots, 53 + 1.
    EXPECT_EQ(bank().drawMultiplier, 54.0f);

    for (int slot = 1; slot <= 53; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(bank().at(slot).slot, slot);
        // Slots 1 to 51 rotate 2, 3, 4; slot 52 has 4 and slot 53 has 3.
        const int expected = slot == 52 ? 4 : slot == 53 ? 3 : 2 + (slot - 1) % 3;
        EXPECT_EQ(bank().at(slot).rightAnswer, expected);
    }
    // The counts are for the right numbers 2, 3 and 4. Slots 1 to 51 give 17 of each; slot 52 adds
    // a 4 and slot 53 a 3.
    EXPECT_EQ(form::rightAnswerCounts(bank()), (std::array<int, 3>{17, 18, 18}));
    // Each slot is held against the one before it. After the 4 of slot 51 a 2 is due, but slot 52
    // has 4; after that a 2 is due again, but slot 53 has 3.
    EXPECT_EQ(form::rotationBreaks(bank()), (std::vector<int>{52, 53}));

    EXPECT_EQ(form::longestQuestion(bank()), 137);
    EXPECT_EQ(form::shortestQuestion(bank()), 17);
    EXPECT_EQ(form::longestAnswer(bank()), 55);
    EXPECT_EQ(form::shortestAnswer(bank()), 7);

    EXPECT_TRUE(form::allTextsAllowed(bank()));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank()));

    // 212 texts, 198 of them distinct: 14 answers serve in two slots each.
    std::set<std::string_view> texts;
    for (const Question& q : bank().questions) {
        texts.insert(q.text);
        texts.insert(q.answers.begin(), q.answers.end());
    }
    // 53 questions and 159 answers make 212 texts. The 14 repeats leave 145 distinct answers, and
    // 145 + 53 = 198, so no question repeats another or equals an answer.
    EXPECT_EQ(texts.size(), 198u);
    int twice = 0;
    for (const auto& [text, slots] : answerSlots()) {
        // Without this limit a text in three slots would drop out of the count below unnoticed.
        EXPECT_LE(slots.size(), 2u) << text;
        twice += slots.size() == 2;
    }
    EXPECT_EQ(twice, 14);
}

TEST(SiraBank, blanksAndQuestionMarks)
{
    std::set<int> leading, trailing, blankBeforeMark, twoMarks;
    for (const Question& q : bank().questions) {
        SCOPED_TRACE(q.slot);
        const std::string_view t = q.text.substr(0, q.text.find_last_not_of(' ') + 1);
        EXPECT_TRUE(t.ends_with("؟"));
        EXPECT_LE(leadingBlanks(q.text), 1);
        EXPECT_LE(trailingBlanks(q.text), 1);
        if (leadingBlanks(q.text))
            leading.insert(q.slot);
        if (trailingBlanks(q.text))
            trailing.insert(q.slot);
        // The set keeps slots, so a question with two such places still counts once.
        for (std::size_t at = q.text.find(" ؟"); at != std::string_view::npos; at = q.text.find(" ؟", at + 1))
            blankBeforeMark.insert(q.slot);
        if (form::count(q.text, U'؟') > 1)
            twoMarks.insert(q.slot);
    }
    // One question has a blank at each end, one a blank after its mark.
    EXPECT_EQ(leading.size(), 1u);
    EXPECT_EQ(trailing.size(), 2u);
    // Ties the two sets together: the slot with a leading blank is one of the two with a trailing
    // blank.
    EXPECT_TRUE(trailing.contains(*leading.begin()));
    EXPECT_EQ(blankBeforeMark.size(), 3u);
    EXPECT_EQ(twoMarks.size(), 1u);

    // 149 answers: no leading blank, two trailing; the other ten as counted.
    std::map<std::pair<int, int>, int> shapes;
    for (const Question& q : bank().questions)
        for (std::string_view a : q.answers)
            ++shapes[{leadingBlanks(a), trailingBlanks(a)}];
    // Keys are leading and trailing blanks. 149 + 4 + 2 + 4 = 159 covers all three answers of 53
    // slots, and a new shape would fail as an extra key.
    EXPECT_EQ(shapes, (std::map<std::pair<int, int>, int>{{{0, 2}, 149}, {{0, 0}, 4}, {{0, 1}, 2}, {{1, 2}, 4}}));
}

TEST(SiraBank, digitsTatweelsAndMarks)
{
    std::set<int> answerDigits, questionDigits, tatweels;
    for (const Question& q : bank().questions) {
        if (hasDigit(q.text))
            questionDigits.insert(q.slot);
        EXPECT_EQ(form::count(q.text, U'\u0640'), 0) << q.slot;
        for (std::string_view a : q.answers) {
            if (hasDigit(a))
                answerDigits.insert(q.slot);
            if (form::count(a, U'\u0640')) {
                tatweels.insert(q.slot);
                // Only in the mark of the Hijri era, after a year and a blank.
                EXPECT_EQ(form::count(a, U'\u0640'), form::count(a, U'\u0647'));
                EXPECT_NE(a.find(" هـ"), std::string_view::npos) << a;
            }
        }
    }
    EXPECT_EQ(answerDigits.size(), 5u);
    EXPECT_EQ(questionDigits.size(), 2u);
    EXPECT_EQ(tatweels.size(), 2u);
    // std::includes needs sorted ranges, which std::set provides. It shows that each slot with a
    // tatweel in an answer also has digits in an answer.
    EXPECT_TRUE(std::includes(answerDigits.begin(), answerDigits.end(), tatweels.begin(), tatweels.end()));

    // Here times is the number of occurrences over all questions and answers, so a text with two
    // of the same mark adds 2. A row with 0 states that the mark does not occur.
    struct Row {
        char32_t c;
        int times;
    };
    const Row rows[] = {
        {U'\u064B', 16},  // fathatan
        {U'\u064F', 10},  // damma
        {U'\u0651', 1},   // shadda
        {U'\u064D', 1},   // kasratan
        {U'\u064C', 1},   // dammatan
        {U'\u064E', 0},   // fatha
        {U'\u0650', 0},   // kasra
    };
    for (const Row& r : rows) {
        int n = 0;
        for (const Question& q : bank().questions) {
            n += form::count(q.text, r.c);
            for (std::string_view a : q.answers)
                n += form::count(a, r.c);
        }
        // The cast prints the code point as a decimal number, so U+064B appears as 1611 in a
        // failure message.
        EXPECT_EQ(n, r.times) << static_cast<unsigned>(r.c);
    }
}

TEST(SiraBank, recurringAnswers)
{
    // Slots 10 and 12: the same three answers in reverse order, the same text right.
    EXPECT_EQ(answer(10, 2), answer(12, 4));
    EXPECT_EQ(answer(10, 3), answer(12, 3));
    EXPECT_EQ(answer(10, 4), answer(12, 2));
    EXPECT_EQ(bank().at(10).rightAnswer, 2);
    EXPECT_EQ(bank().at(12).rightAnswer, 4);
    // The number moves from 2 to 4 because the order is reversed, while the text stays the same.
    EXPECT_EQ(rightText(10), rightText(12));

    // Of the 14 texts in two slots: 2 right in both, 7 right in one, 5 in neither.
    std::map<int, std::multiset<std::vector<int>>> byTimesRight;
    for (const auto& [text, slots] : answerSlots()) {
        if (slots.size() != 2)
            continue;
        // Each comparison adds 0 or 1, so the sum says in how many of its two slots the text is
        // right.
        const int right = (rightText(slots[0]) == text) + (rightText(slots[1]) == text);
        // A multiset is needed because several texts can share a pair of slots: the two wrong
        // answers of slots 10 and 12 both enter {10, 12} under 0, and a set would merge them.
        byTimesRight[right].insert(slots);
    }
    EXPECT_EQ(byTimesRight[2], (std::multiset<std::vector<int>>{{10, 12}, {26, 34}}));
    EXPECT_EQ(byTimesRight[1].size(), 7u);
    EXPECT_EQ(byTimesRight[0].size(), 5u);
}

TEST(SiraBank, namesThatDifferInTheirBlanksOnly)
{
    // A name in the first slots whose variant, with other blanks, stands in the second.
    struct Row {
        std::vector<int> usual;
        int variant;
    };
    // In {{35, 38}, 37} one text stands in exactly slots 35 and 38, and slot 37 has the same
    // letters with other blanks. The slots in usual must be ascending to match the lists of
    // answerSlots.
    const Row rows[] = {{{32}, 46}, {{35, 38}, 37}, {{45, 46}, 41}, {{42}, 47}};
    const auto slots = answerSlots();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variant);
        int found = 0;
        for (std::string_view a : bank().at(r.usual.front()).answers) {
            // Picks the answer by its full list of slots, so no name has to be written out here.
            // The lookup cannot miss, as every answer of the bank is a key.
            if (slots.at(a) != r.usual)
                continue;
            for (std::string_view v : bank().at(r.variant).answers)
                found += v != a && squeezed(v) == squeezed(a);
        }
        // 0 would mean that the blanks were made equal or the words changed; more than 1 would
        // mean that the row no longer names a single pair.
        EXPECT_EQ(found, 1);
    }
}

TEST(SiraBank, textsSharedWithOtherBanks)
{
    {
        const QuestionBank& hadith = bankOf(CategoryId::Hadith);
        // Index 0 is answer 2. Only the presence of the text is checked, not the Sira slot that
        // holds it.
        EXPECT_TRUE(holdsAnswer(bank(), hadith.at(24).answers[0]));
        EXPECT_TRUE(holdsAnswer(bank(), hadith.at(29).answers[1]));
        EXPECT_TRUE(holdsAnswer(bank(), hadith.at(29).answers[2]));
    }

    // No question stands in another bank; the answers that also stand in
    // other banks fill 16 places, with 14 texts.
    std::set<std::string_view> elsewhere;
    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        // Without this skip each question would meet itself, and every answer of the bank would
        // count as found elsewhere.
        if (id == CategoryId::Sira)
            continue;
        for (const Question& theirs : other.questions) {
            for (const Question& ours : bank().questions)
                EXPECT_NE(theirs.text, ours.text) << categoryName(id) << ' ' << theirs.slot;
            elsewhere.insert(theirs.answers.begin(), theirs.answers.end());
        }
    }
    int places = 0;
    std::set<std::string_view> shared;
    for (const Question& q : bank().questions)
        for (std::string_view a : q.answers)
            if (elsewhere.contains(a)) {
                // Counts places, while the set below counts texts. 16 places for 14 texts leave
                // two over, and since no answer stands in more than two slots, two of the shared
                // texts stand twice in this bank.
                ++places;
                shared.insert(a);
            }
    EXPECT_EQ(places, 16);
    EXPECT_EQ(shared.size(), 14u);
}

} // namespace
} // namespace banks
