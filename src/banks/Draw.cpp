/*
 * Turns one random number into a slot number and, when that slot can be used, its question.
 */
#include "banks/Draw.h"

#include <cmath>

namespace banks {

Drawn drawOneOf(double r, int multiplier, int count)
{
    const int number = static_cast<int>(std::floor(r * multiplier));
    return {number, number >= 1 && number <= count};
}

Draw drawQuestion(const QuestionBank& bank, double r, const std::function<bool(int slot)>& asked)
{
    const Drawn drawn = drawOneOf(r, bank.drawMultiplier, bank.bankSize());
    // An unnamed number never reaches asked or bank.at, whose slots start at 1.
    if (!drawn.named || asked(drawn.number))
        return {drawn.number, nullptr};
    return {drawn.number, &bank.at(drawn.number)};
}

} // namespace banks
