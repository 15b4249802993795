#include "banks/Banks.h"
#include "banks/Draw.h"

#include <gtest/gtest.h>

namespace banks {
namespace {

// The Around the world bank holds 31 questions under a multiplier of 55, so
// most of its draws name no slot.
TEST(QuestionDraw, namesTheSlotOfTheWholeNumberAndPlacesOnlyAQuestionNotAskedYet)
{
    const QuestionBank& bank = bankOf(CategoryId::AroundTheWorld);
    auto asked = [](int slot) { return slot == 7; };
    const struct {
        double r;
        int slot;
        bool placed;
    } draws[] = {
        {0.0, 0, false},           // 0 names no slot
        {1.0 / 55, 1, true},       // the first slot
        {7.5 / 55, 7, false},      // asked already
        {31.99 / 55, 31, true},    // the last slot
        {32.0 / 55, 32, false},    // beyond the bank
        {0.999, 54, false},
    };
    for (const auto& d : draws) {
        SCOPED_TRACE(d.r);
        const Draw draw = drawQuestion(bank, d.r, asked);
        EXPECT_EQ(draw.slot, d.slot);
        EXPECT_EQ(draw.question, d.placed ? &bank.at(d.slot) : nullptr);
    }
}

} // namespace
} // namespace banks
