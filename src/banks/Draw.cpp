/*
 * Turns a random number into a slot, checking the range first so that asked sees only existing
 * slots.
 */
#include "banks/Draw.h"

#include <cmath>

namespace banks {

Draw drawQuestion(const QuestionBank& bank, double r, const std::function<bool(int slot)>& asked)
{
    const int slot = static_cast<int>(std::floor(r * bank.drawMultiplier));
    if (slot < 1 || slot > bank.bankSize() || asked(slot))
        return {slot, nullptr};
    return {slot, &bank.at(slot)};
}

} // namespace banks
