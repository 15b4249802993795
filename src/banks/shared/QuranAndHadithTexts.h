#pragma once

#include <string_view>

namespace banks::shared {

// The question on a word of the Quran that both the Holy Quran and the Hadith
// bank ask in their slot 22, each bank with answers of its own.
inline constexpr std::string_view kMeaningOfAlKawthar = "ما المقصود بالكوثر في قوله تعالى:(إنا أعطيناك الكوثر)؟";

// A people that is also the name of a sura: a wrong answer among the suras of
// the Holy Quran bank, and one of the peoples the Who is he? bank names.
inline constexpr std::string_view kArRum = "الروم  ";

} // namespace banks::shared
