/*
 * Pins how number captions are read and written: reading skips leading blanks, takes a sign and a
 * fraction, and stops at the first character that does not fit, so text with no number in front
 * counts as 0.
 */
#include "forms/NumberText.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(NumberText, readsCaptionsAsTheGameStoresThem)
{
    const struct {
        const char* caption;
        double value;
    } cases[] = {
        {"000", 0},      {" 200", 200}, {"-100", -100}, {"", 0},     {"abc", 0},  {"  1801", 1801},
        {"12abc", 12},   {"5", 5},      {" -7", -7},    {"3.5", 3.5}, {"-", 0},   {"ب12", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.caption), c.value) << '"' << c.caption << '"';
}

TEST(NumberText, signedPutsABlankBeforeANumberThatIsNotNegative)
{
    EXPECT_EQ(formatSigned(200), " 200");
    EXPECT_EQ(formatSigned(0), " 0");
    EXPECT_EQ(formatSigned(-100), "-100");
    // Negative zero equals zero, so it takes the blank and must not come out as "-0".
    EXPECT_EQ(formatSigned(-0.0), " 0");
    EXPECT_EQ(formatPlain(66), "66");
    EXPECT_EQ(formatPlain(-100), "-100");
    EXPECT_EQ(formatPlain(0), "0");
}

TEST(NumberText, aWrittenNumberReadsBackTheSame)
{
    // The blank written before 59 must not hinder reading it back.
    for (double v : {0.0, 1.0, -1.0, 59.0, 2700.0, -5000.0, 123456.0})
        EXPECT_EQ(readNumber(formatSigned(v)), v);
}

} // namespace
} // namespace forms
