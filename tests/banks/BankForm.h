#pragma once

// Measures of a bank's texts that the bank tests compare with each bank's
// table of figures: characters, lengths, blanks, right answers.
#include "banks/Banks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace banks::form {

// The code points of a UTF-8 text; malformed bytes come out as U+FFFD.
std::u32string codePoints(std::string_view utf8);

// Characters, counted as code points, blanks and marks included.
int length(std::string_view utf8);

int leadingBlanks(std::string_view utf8);
int trailingBlanks(std::string_view utf8);

// Whether every character is one a bank text may hold: Arabic letters, the
// Arabic comma and question mark, the tatweel, the short-vowel, nunation and
// doubling marks, western digits, . ( ) : / - ' and the blank.
bool allowedCharacters(std::string_view utf8);

// How often a code point stands in a text.
int count(std::string_view utf8, char32_t c);

// How many questions have answer 2, 3 and 4 right.
std::array<int, 3> rightAnswerCounts(const QuestionBank& bank);

// The slots whose right-answer number is not the one that follows the
// previous slot's in the rotation 2, 3, 4, 2, ... (slot 1 is measured
// against 2).
std::vector<int> rotationBreaks(const QuestionBank& bank);

int longestQuestion(const QuestionBank& bank);
int shortestQuestion(const QuestionBank& bank);
int longestAnswer(const QuestionBank& bank);
int shortestAnswer(const QuestionBank& bank);

// Every question's three answers are three different texts.
bool answersDistinctInEachSlot(const QuestionBank& bank);

// Every text of the bank is made of allowed characters only.
bool allTextsAllowed(const QuestionBank& bank);

} // namespace banks::form
