#pragma once

#include <string>
#include <string_view>

namespace forms {

// Reads a caption as a number, the way every count, balance and time of the
// game is read back: leading blanks are skipped and the number at the start
// is taken ("000" is 0, " 200" is 200, "-100" is -100); an empty caption or
// one that does not begin with a number reads 0.
double readNumber(std::string_view caption);

// A blank before a number that is not negative, a minus sign before a
// negative one: " 200", "-100", " 0". Balances, jewel counts and the clock.
std::string formatSigned(double value);

// The minus sign and the digits alone: "200", "-100". Statistics and the
// certificate's balance.
std::string formatPlain(double value);

} // namespace forms
