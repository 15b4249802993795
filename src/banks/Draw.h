#pragma once

#include "banks/Question.h"

#include <functional>

namespace banks {

// One try of a category's question draw. The number r, uniform in [0, 1),
// comes from the generator reseeded from the clock; it names the slot
// int(r × the bank's multiplier). A number that names no slot of the bank,
// or a slot whose question was asked already in the round, draws nothing,
// and the next try draws again.
struct Draw {
    int slot;                  // the number drawn, 0 .. multiplier - 1
    const Question* question;  // the question to place, or null
};

Draw drawQuestion(const QuestionBank& bank, double r, const std::function<bool(int slot)>& asked);

} // namespace banks
