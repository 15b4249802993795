#pragma once

#include "banks/Question.h"

#include <optional>

namespace banks {

// The bank of a category, or nothing while its questions are not written yet.
const QuestionBank* bankOf(CategoryId id);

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

constexpr const BankFigures& figuresOf(CategoryId id) { return kBankFigures[static_cast<std::size_t>(index(id))]; }

// Once this many questions of a category have closed in a round, its chooser
// entry is disabled at the first tick of its next question.
constexpr int categoryLimit(CategoryId id) { return figuresOf(id).bankSize - 1; }

} // namespace banks
