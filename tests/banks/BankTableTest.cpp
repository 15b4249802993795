#include "banks/Banks.h"

#include <gtest/gtest.h>

namespace banks {
namespace {

// Every bank matches its row of the table: its category,
// its size, its draw multiplier, and slots numbered 1 .. size without gaps.
TEST(BankTable, everyBankMatchesItsRow)
{
    for (CategoryId id : kAllCategories) {
        const QuestionBank& bank = bankOf(id);
        SCOPED_TRACE(std::string(categoryName(id)));
        EXPECT_EQ(bank.category, id);
        EXPECT_EQ(bank.bankSize(), figuresOf(id).bankSize);
        EXPECT_EQ(bank.drawMultiplier, figuresOf(id).drawMultiplier);
        for (int slot = 1; slot <= bank.bankSize(); ++slot)
            EXPECT_EQ(bank.at(slot).slot, slot);
    }
}

TEST(BankTable, limitIsOneBelowTheSize)
{
    EXPECT_EQ(categoryLimit(CategoryId::Quran), 58);
    EXPECT_EQ(categoryLimit(CategoryId::AroundTheWorld), 30);
    EXPECT_EQ(categoryLimit(CategoryId::Science), 59);
    int total = 0;
    for (const BankFigures& f : kBankFigures)
        total += f.bankSize;
    EXPECT_EQ(total, 507);
}

} // namespace
} // namespace banks
