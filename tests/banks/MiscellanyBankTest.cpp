#include "BankForm.h"

#include "banks/Banks.h"
#include "banks/SharedTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace banks {

extern const QuestionBank kMiscellanyBank;

namespace {

using form::length;
using form::leadingBlanks;
using form::trailingBlanks;

const QuestionBank& bank() { return kMiscellanyBank; }

std::string_view answer(int slot, int number) { return bank().at(slot).answers[static_cast<std::size_t>(number - 2)]; }

// How many texts have each pair of (leading blanks, trailing blanks).
template <typename Texts>
std::map<std::pair<int, int>, int> blankShapes(const Texts& texts)
{
    std::map<std::pair<int, int>, int> shapes;
    for (std::string_view t : texts)
        ++shapes[{leadingBlanks(t), trailingBlanks(t)}];
    return shapes;
}

std::vector<std::string_view> questionTexts()
{
    std::vector<std::string_view> out;
    for (const Question& q : bank().questions)
        out.push_back(q.text);
    return out;
}

std::vector<std::string_view> answerTexts()
{
    std::vector<std::string_view> out;
    for (const Question& q : bank().questions)
        out.insert(out.end(), q.answers.begin(), q.answers.end());
    return out;
}

bool hasDigit(std::string_view t) { return t.find_first_of("0123456789") != std::string_view::npos; }

TEST(MiscellanyBank, matchesItsFigures)
{
    EXPECT_EQ(bank().category, CategoryId::Miscellany);
    ASSERT_EQ(bank().bankSize(), 60);
    EXPECT_EQ(bank().drawMultiplier, 61.0f);
    for (int slot = 1; slot <= 60; ++slot)
        EXPECT_EQ(bank().at(slot).slot, slot);

    EXPECT_EQ(form::rightAnswerCounts(bank()), (std::array<int, 3>{19, 21, 20}));
    // Slots 58, 59 and 60 have 3, 4 and 3: the rotation breaks at 58 and 60.
    EXPECT_EQ(form::rotationBreaks(bank()), (std::vector<int>{58, 60}));
    for (int slot = 1; slot <= 57; ++slot)
        EXPECT_EQ(bank().at(slot).rightAnswer, 2 + (slot - 1) % 3) << "slot " << slot;

    EXPECT_EQ(form::longestQuestion(bank()), 100);
    EXPECT_EQ(form::shortestQuestion(bank()), 13);
    EXPECT_EQ(form::longestAnswer(bank()), 70);
    EXPECT_EQ(form::shortestAnswer(bank()), 5);

    EXPECT_TRUE(form::allTextsAllowed(bank()));
    EXPECT_TRUE(form::answersDistinctInEachSlot(bank()));

    // 60 questions, all different, and 173 different answer texts.
    std::set<std::string_view> all;
    for (std::string_view t : questionTexts())
        all.insert(t);
    EXPECT_EQ(all.size(), 60u);
    for (std::string_view t : answerTexts())
        all.insert(t);
    EXPECT_EQ(all.size(), 233u);
}

TEST(MiscellanyBank, questionsEndInTheirQuestionMark)
{
    int afterParenthesis = 0;
    int twoMarks = 0;
    int withColon = 0;
    for (const Question& q : bank().questions) {
        SCOPED_TRACE(q.slot);
        std::string_view t = q.text.substr(0, q.text.find_last_not_of(' ') + 1);
        ASSERT_TRUE(t.ends_with("؟"));
        t.remove_suffix(std::string_view("؟").size());
        EXPECT_FALSE(t.ends_with(' '));
        afterParenthesis += t.ends_with(')');
        twoMarks += form::count(q.text, U'؟') == 2;
        withColon += form::count(q.text, U':') > 0;
        EXPECT_FALSE(hasDigit(q.text));
    }
    EXPECT_EQ(afterParenthesis, 18);
    EXPECT_EQ(twoMarks, 2);
    EXPECT_EQ(withColon, 4);

    const std::map<std::pair<int, int>, int> shapes{{{0, 0}, 58}, {{1, 1}, 1}, {{0, 1}, 1}};
    EXPECT_EQ(blankShapes(questionTexts()), shapes);
}

TEST(MiscellanyBank, answersEndInTwoBlanksWithFewExceptions)
{
    const std::map<std::pair<int, int>, int> shapes{{{0, 2}, 166}, {{1, 2}, 4}, {{0, 1}, 3}, {{0, 0}, 7}};
    EXPECT_EQ(blankShapes(answerTexts()), shapes);

    int withDigits = 0;
    std::set<int> slotsWithDigits;
    for (const Question& q : bank().questions) {
        for (std::string_view a : q.answers) {
            SCOPED_TRACE(std::string(a));
            for (char32_t c : {U'؟', U'(', U')', U':'})
                EXPECT_EQ(form::count(a, c), 0);
            if (hasDigit(a)) {
                ++withDigits;
                slotsWithDigits.insert(q.slot);
            }
        }
    }
    EXPECT_EQ(withDigits, 26);
    EXPECT_EQ(slotsWithDigits.size(), 9u);
}

// The three answers that name the other lines by their place: the stored
// order of their slots is part of what makes them right.
TEST(MiscellanyBank, positionalAnswersStandOnTheirLine)
{
    const struct {
        int slot;
        int right;
        std::string_view text;
    } rows[] = {
        {28, 2, "لا الثانية و لا الثالثة  "},
        {29, 3, "لا الأولى ولا الثالثة  "},
        {56, 3, "لا الأولى ولا الثالثة  "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(bank().at(row.slot).rightAnswer, row.right);
        EXPECT_EQ(answer(row.slot, row.right), row.text);
    }
    int positional = 0;
    for (std::string_view a : answerTexts())
        positional += a.starts_with("لا ال");
    EXPECT_EQ(positional, 3);
}

TEST(MiscellanyBank, sevenAnswerTextsStandTwice)
{
    const struct {
        int slotA, numberA, slotB, numberB;
    } pairs[] = {
        {2, 2, 8, 3}, {17, 3, 43, 4}, {24, 3, 25, 2}, {24, 4, 25, 4}, {29, 3, 56, 3}, {30, 2, 31, 2}, {33, 3, 38, 2},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::to_string(p.slotA) + "/" + std::to_string(p.slotB));
        EXPECT_EQ(answer(p.slotA, p.numberA), answer(p.slotB, p.numberB));
    }
    // Right in one place, wrong in the other: the slot decides, not the text.
    EXPECT_NE(bank().at(2).rightAnswer, 2);
    EXPECT_EQ(bank().at(8).rightAnswer, 3);
    EXPECT_EQ(bank().at(24).rightAnswer, 4);
    EXPECT_NE(bank().at(25).rightAnswer, 4);
    EXPECT_NE(bank().at(30).rightAnswer, 2);
    EXPECT_EQ(bank().at(31).rightAnswer, 2);

    // Slots 24 and 25 offer the same three people; one name is written with
    // and without the blank inside it.
    std::string withBlank(answer(25, 3));
    std::string without(answer(24, 2));
    EXPECT_NE(withBlank, without);
    withBlank.erase(withBlank.find(' '), 1);
    EXPECT_EQ(withBlank, without);

    std::map<std::string_view, int> uses;
    for (std::string_view a : answerTexts())
        ++uses[a];
    int twice = 0;
    for (const auto& [text, n] : uses) {
        EXPECT_LE(n, 2) << text;
        twice += n == 2;
    }
    EXPECT_EQ(twice, 7);
}

TEST(MiscellanyBank, formOfListsDatesAndMarks)
{
    // Two people joined by two full stops, in each answer of one slot.
    for (std::string_view a : bank().at(19).answers)
        EXPECT_NE(a.find(".."), std::string_view::npos) << a;
    // The same five prophets, in parentheses, and three orders of them.
    EXPECT_NE(bank().at(41).text.find("(موسى ، نوح ، عيسى ، إبراهيم ، يوسف)"), std::string_view::npos);
    for (std::string_view a : bank().at(41).answers)
        EXPECT_EQ(form::count(a, U'،'), 4) << a;
    // A Hijri year carries heh and tatweel; the only other tatweel of the
    // bank stands in the question of slot 14.
    int tatweels = 0;
    for (const Question& q : bank().questions) {
        tatweels += form::count(q.text, U'ـ');
        for (std::string_view a : q.answers) {
            tatweels += form::count(a, U'ـ');
            if (form::count(a, U'ـ') > 0) {
                EXPECT_NE(a.find(" هـ"), std::string_view::npos) << a;
            }
        }
    }
    EXPECT_EQ(tatweels, 19);
    EXPECT_NE(bank().at(14).text.find("بـ("), std::string_view::npos);
    // One date holds two blanks between its month and its year.
    EXPECT_EQ(answer(22, 4), "3 رجب  210 هـ  ");

    int marks = 0;
    int markedTexts = 0;
    auto countMarks = [&](std::string_view t) {
        int n = 0;
        for (char32_t c : form::codePoints(t))
            n += c >= 0x064B && c <= 0x0652;
        marks += n;
        markedTexts += n > 0;
    };
    for (std::string_view t : questionTexts())
        countMarks(t);
    for (std::string_view t : answerTexts())
        countMarks(t);
    EXPECT_EQ(marks, 34);
    EXPECT_EQ(markedTexts, 26);
}

// Texts this bank shares with other banks.
TEST(MiscellanyBank, sharesItsAnswersOnlyInTheNamedSlots)
{
    const std::set<int> sharingSlots{2, 8, 21, 33, 35, 36, 37, 38, 39, 45, 51, 60};
    std::set<int> sharing;
    for (CategoryId id : kAllCategories) {
        const QuestionBank& other = bankOf(id);
        if (id == CategoryId::Miscellany)
            continue;
        std::set<std::string_view> theirs;
        for (const Question& q : other.questions) {
            theirs.insert(q.text);
            theirs.insert(q.answers.begin(), q.answers.end());
        }
        for (const Question& q : bank().questions) {
            EXPECT_FALSE(theirs.contains(q.text)) << categoryName(id) << " question " << q.slot;
            for (std::string_view a : q.answers) {
                if (theirs.contains(a)) {
                    EXPECT_TRUE(sharingSlots.contains(q.slot)) << categoryName(id) << " shares slot " << q.slot << ": " << a;
                    sharing.insert(q.slot);
                }
            }
        }
    }
    EXPECT_EQ(sharing, sharingSlots);  // and every slot named shares
}

TEST(MiscellanyBank, readsLikeTextsOfOtherBanksButForOneBlank)
{
    {
        const QuestionBank& language = bankOf(CategoryId::OurBeautifulLanguage);
        // Answer 3 of slot 51 stands there as is, and with a leading blank.
        EXPECT_EQ(language.at(35).answers[2], answer(51, 3));
        EXPECT_EQ(language.at(34).answers[0], " " + std::string(answer(51, 3)));
        bool found = false;
        for (std::string_view a : language.at(46).answers)
            found = found || a == " " + std::string(answer(53, 2));
        EXPECT_TRUE(found);
        // Slot 50 asks the meaning of the word that slot 28 there asks.
        EXPECT_NE(language.at(28).text.find("الغضنفر"), std::string_view::npos);
        EXPECT_NE(bank().at(50).text.find("الغضنفر"), std::string_view::npos);
    }
    // The discoverer's name stands with a leading blank here; the plain
    // spelling is the one other banks show.
    EXPECT_EQ(answer(21, 3), " " + std::string(shared::kLouisPasteur));
    {
        const QuestionBank& science = bankOf(CategoryId::Science);
        EXPECT_EQ(science.at(35).answers[0], "لا الثانية ولا الثالثة  ");
        EXPECT_EQ(science.at(37).answers[0], answer(21, 3).substr(1));
    }
}

} // namespace
} // namespace banks
