#include "banks/Banks.h"
#include "banks/Draw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace banks {
namespace {

// The jewels draw 0 .. 91 over the 91 cells; the Around the world bank
// draws 0 .. 54 over its 31 slots.
TEST(Draw, namesTheWholeNumberOfTheMultiplierAndOnlyOneToTheCount)
{
    const double largest = std::nextafter(1.0, 0.0);  // the generator's largest number
    const struct {
        int multiplier;
        int count;
        double r;
        int number;
        bool named;
    } draws[] = {
        {92, 91, 0.0, 0, false},        // 0 names nothing
        {92, 91, 0.99 / 92, 0, false},
        {92, 91, 1.0 / 92, 1, true},    // the first
        {92, 91, 91.5 / 92, 91, true},  // the last
        {92, 91, largest, 91, true},
        {55, 31, 31.99 / 55, 31, true},
        {55, 31, 32.0 / 55, 32, false},  // beyond the count
        {55, 31, largest, 54, false},
    };
    for (const auto& d : draws) {
        SCOPED_TRACE(testing::Message() << d.r << " x " << d.multiplier);
        const Drawn drawn = drawOneOf(d.r, d.multiplier, d.count);
        EXPECT_EQ(drawn.number, d.number);
        EXPECT_EQ(drawn.named, d.named);
    }
}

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
