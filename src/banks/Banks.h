#pragma once

#include "banks/Question.h"

#include <cstddef>

namespace banks {

// Size and draw multiplier of every bank, in category order. These are the
// figures the question windows and the category limits are built on; each
// bank's data must match its row.
struct BankFigures {
    CategoryId category;
    int bankSize;
    int drawMultiplier;
};

inline constexpr std::array<BankFigures, kCategoryCount> kBankFigures{{
    {CategoryId::Quran, 59, 60},
    {CategoryId::Hadith, 35, 36},
    {CategoryId::FiqhAndCreed, 53, 54},
    {CategoryId::Sira, 53, 54},
    {CategoryId::WhoIsHe, 55, 56},
    {CategoryId::OurBeautifulLanguage, 47, 48},
    {CategoryId::Miscellany, 60, 61},
    {CategoryId::AroundTheWorld, 31, 55},
    {CategoryId::History, 54, 55},
    {CategoryId::Science, 60, 61},
}};

static_assert(inCategoryOrder(kBankFigures));

constexpr const BankFigures& figuresOf(CategoryId id) { return rowOf(kBankFigures, id); }

// The bank of a category's questions, with the size and multiplier of its
// row; a bank that holds more or fewer questions than its row does not build.
template <CategoryId id, std::size_t size>
constexpr QuestionBank makeBank(const Question (&questions)[size])
{
    static_assert(size == static_cast<std::size_t>(figuresOf(id).bankSize), "a bank holds its row's count of questions");
    return {id, questions, figuresOf(id).drawMultiplier};
}

// The bank of a category.
const QuestionBank& bankOf(CategoryId id);

// Once this many questions of a category have closed in a round, its chooser
// entry is disabled at the first tick of its next question.
constexpr int categoryLimit(CategoryId id) { return figuresOf(id).bankSize - 1; }

} // namespace banks
