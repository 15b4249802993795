#pragma once

#include <string_view>

namespace banks::shared {

// A wrong year among the answers of slot 1 of both the History and the
// Science bank. Its neighbour there, 1961, ends in two blanks in the History
// bank and in none in the Science bank, so each bank writes that one itself.
inline constexpr std::string_view kYear1969 = "1969 م  ";

} // namespace banks::shared
