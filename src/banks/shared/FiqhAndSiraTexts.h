#pragma once

#include <string_view>

namespace banks::shared {

// Rulings, each a single word with two trailing blanks, as they stand among
// the answers of the Fiqh and creed bank and of the banks that ask a ruling
// too (the opening formula in the Holy Quran bank).
inline constexpr std::string_view kRulingForbidden = "حرام  ";
inline constexpr std::string_view kRulingObligatory = "واجب  ";
inline constexpr std::string_view kRulingSunna = "سنة  ";

// Prayers that are also names of suras: the Friday prayer, dawn, afternoon.
inline constexpr std::string_view kAlJumua = "الجمعة  ";
inline constexpr std::string_view kAlFajr = "الفجر  ";
inline constexpr std::string_view kAlAsr = "العصر  ";

// Acts of worship named by a single word.
inline constexpr std::string_view kAsSalat = "الصلاة  ";
inline constexpr std::string_view kAsSiyam = "الصيام  ";
inline constexpr std::string_view kAzZakat = "الزكاة  ";

// Persons of the Prophet's biography as they stand among the answers of the
// banks that name them: one spelling each, two trailing blanks, companions
// by name alone as in the Who is he? names.

// The Prophet's household.
inline constexpr std::string_view kSawdaBintZama = "سودة بنت زمعة  ";
inline constexpr std::string_view kMaymunaBintAlHarith = "ميمونة بنت الحارث  ";
inline constexpr std::string_view kHafsaBintUmar = "حفصة بنت عمر  ";
inline constexpr std::string_view kZaynabBintJahsh = "زينب بنت جحش  ";
inline constexpr std::string_view kUmmSalama = "أم سلمة  ";
inline constexpr std::string_view kHalimaAsSadiyya = "حليمة السعدية  ";
inline constexpr std::string_view kJafarIbnAbiTalib = "جعفر بن أبي طالب  ";
inline constexpr std::string_view kAqilIbnAbiTalib = "عقيل بن أبي طالب  ";

// Companions.
inline constexpr std::string_view kAsmaBintAbiBakr = "أسماء بنت أبي بكر  ";
inline constexpr std::string_view kHudhayfaIbnAlYaman = "حذيفة بن اليمان  ";
inline constexpr std::string_view kSaadIbnMuadh = "سعد بن معاذ  ";
inline constexpr std::string_view kSaadIbnUbada = "سعد بن عبادة  ";
inline constexpr std::string_view kAbdullahIbnRawaha = "عبد الله بن رواحة  ";
inline constexpr std::string_view kSalmanAlFarisi = "سلمان الفارسي  ";
inline constexpr std::string_view kAmmarIbnYasir = "عمار بن ياسر  ";
inline constexpr std::string_view kHassanIbnThabit = "حسان بن ثابت  ";
inline constexpr std::string_view kAbuHurayra = "أبو هريرة  ";
inline constexpr std::string_view kAnasIbnMalik = "أنس بن مالك  ";
inline constexpr std::string_view kUbayyIbnKab = "أبي بن كعب  ";
inline constexpr std::string_view kMuadhIbnJabal = "معاذ بن جبل  ";
inline constexpr std::string_view kTalhaIbnUbaydAllah = "طلحة بن عبيد الله  ";
inline constexpr std::string_view kKhabbabIbnAlAratt = "خباب بن الأرت  ";
inline constexpr std::string_view kSuhaybArRumi = "صهيب الرومي  ";

// Commanders of the conquests.
inline constexpr std::string_view kAnNumanIbnMuqarrin = "النعمان بن مقرن  ";
inline constexpr std::string_view kAlMuthannaIbnHaritha = "المثنى بن حارثة  ";
inline constexpr std::string_view kAlQaqaIbnAmr = "القعقاع بن عمرو  ";
inline constexpr std::string_view kAbuMusaAlAshari = "أبو موسى الأشعري  ";
inline constexpr std::string_view kUtbaIbnGhazwan = "عتبة بن غزوان  ";

// Enemies of the Prophet in Mecca.
inline constexpr std::string_view kAbuJahl = "أبو جهل بن هشام  ";

} // namespace banks::shared
