#pragma once

#include <string_view>

namespace banks::shared {

// Persons as they stand among the answers of the Miscellany bank and of the
// banks that name the same persons: one spelling each, two trailing blanks.
// Persons already written by another bank are taken from that bank's file.

// Scholars and authors of the classical books.
inline constexpr std::string_view kIbnAlJawzi = "ابن الجوزي  ";
inline constexpr std::string_view kIbnHajarAlAsqalani = "الحافظ ابن حجر العسقلاني  ";
inline constexpr std::string_view kAnNawawi = "الإمام النووي  ";
inline constexpr std::string_view kAdhDhahabi = "الإمام الذهبي  ";

// Discoverers in the history of medicine. Louis Pasteur stands in the
// Miscellany bank with a leading blank, so that text is the Miscellany
// bank's own; this one is the plain spelling the other banks show.
inline constexpr std::string_view kAlexanderFleming = "ألكسندر فليمنغ  ";
inline constexpr std::string_view kLouisPasteur = "لويس باستور  ";

} // namespace banks::shared
