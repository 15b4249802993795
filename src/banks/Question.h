#pragma once

#include "banks/CategoryId.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace banks {

// One entry of a bank. The texts are shown exactly as stored: every blank
// and mark counts. Whether the question was asked in the current round is
// state of its question window, not of the bank.
struct Question {
    int slot;                                 // 1 .. bankSize
    std::string_view text;                    // shown in Label1
    std::array<std::string_view, 3> answers;  // answers 2, 3 and 4, top to bottom
    std::int16_t rightAnswer;                 // 2, 3 or 4
};

// The questions of one category in slot order, slot 1 first.
struct QuestionBank {
    CategoryId category;
    std::span<const Question> questions;
    int drawMultiplier;  // a draw yields the whole numbers 0 .. drawMultiplier - 1

    int bankSize() const { return static_cast<int>(questions.size()); }

    // The question of a slot (1 .. bankSize).
    const Question& at(int slot) const { return questions[static_cast<std::size_t>(slot - 1)]; }
};

} // namespace banks
