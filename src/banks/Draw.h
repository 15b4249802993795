#pragma once

#include "banks/Question.h"

#include <functional>

namespace banks {

// One try of a draw reseeded from the clock, as the question draw and the
// jewels' placement make it. The number r, uniform in [0, 1), comes from the
// generator reseeded from the clock; it names the whole number
// int(r × multiplier), 0 .. multiplier - 1. Of these, 1 .. count name one of
// the things drawn from (a bank's slots, the board's cells); 0 and any number
// above count name nothing, and the next try draws again.
struct Drawn {
    int number;  // 0 .. multiplier - 1
    bool named;  // 1 .. count
};

Drawn drawOneOf(double r, int multiplier, int count);

// One try of a category's question draw, over the bank's multiplier and its
// slots. A slot whose question was asked already in the round draws nothing
// either.
struct Draw {
    int slot;                  // the number drawn, 0 .. multiplier - 1
    const Question* question;  // the question to place, or null
};

Draw drawQuestion(const QuestionBank& bank, double r, const std::function<bool(int slot)>& asked);

} // namespace banks
