#pragma once

#include <string_view>

namespace banks::shared {

// Persons as they stand among the answers of the Who is he? bank and of the
// other banks that name persons of the same circle: one spelling each, two
// trailing blanks. Prophets carry their honorific formula; companions stand
// by name alone.

// Prophets.
inline constexpr std::string_view kAdam = "آدم عليه السلام  ";
inline constexpr std::string_view kNuh = "نوح عليه السلام  ";
inline constexpr std::string_view kIdris = "إدريس عليه السلام  ";
inline constexpr std::string_view kIbrahim = "إبراهيم عليه السلام  ";
inline constexpr std::string_view kMusa = "موسى عليه السلام  ";

// Companions of the Prophet.
inline constexpr std::string_view kAbuBakrAsSiddiq = "أبو بكر الصديق  ";
inline constexpr std::string_view kUmarIbnAlKhattab = "عمر بن الخطاب  ";
inline constexpr std::string_view kUthmanIbnAffan = "عثمان بن عفان  ";
inline constexpr std::string_view kAliIbnAbiTalib = "علي بن أبي طالب  ";
inline constexpr std::string_view kKhadijaBintKhuwaylid = "خديجة بنت خويلد  ";
inline constexpr std::string_view kSumayyaBintKhayyat = "سمية بنت خياط  ";
inline constexpr std::string_view kBilalIbnRabah = "بلال بن رباح  ";
inline constexpr std::string_view kMusabIbnUmayr = "مصعب بن عمير  ";
inline constexpr std::string_view kSaadIbnAbiWaqqas = "سعد بن أبي وقاص  ";
inline constexpr std::string_view kAzZubayrIbnAlAwwam = "الزبير بن العوام  ";
inline constexpr std::string_view kHamzaIbnAbdAlMuttalib = "حمزة بن عبد المطلب  ";
inline constexpr std::string_view kZaydIbnHaritha = "زيد بن حارثة  ";
inline constexpr std::string_view kAbdullahIbnMasud = "عبد الله بن مسعود  ";
inline constexpr std::string_view kAbdullahIbnAbbas = "عبد الله بن عباس  ";
inline constexpr std::string_view kAbdullahIbnAzZubayr = "عبد الله بن الزبير  ";
inline constexpr std::string_view kKhalidIbnAlWalid = "خالد بن الوليد  ";
inline constexpr std::string_view kAbuUbaydaIbnAlJarrah = "أبو عبيدة بن الجراح  ";
inline constexpr std::string_view kAmrIbnAlAs = "عمرو بن العاص  ";
inline constexpr std::string_view kMuawiyaIbnAbiSufyan = "معاوية بن أبي سفيان  ";
inline constexpr std::string_view kNusaybaBintKab = "نسيبة بنت كعب  ";
inline constexpr std::string_view kAbuMahdhura = "أبو محذورة  ";
inline constexpr std::string_view kAnasIbnAnNadr = "أنس بن النضر  ";
inline constexpr std::string_view kAbuDujanaAlAnsari = "أبو دجانة الأنصاري  ";

// Caliphs, governors and commanders after the companions.
inline constexpr std::string_view kAbdAlMalikIbnMarwan = "عبد الملك بن مروان  ";
inline constexpr std::string_view kUmarIbnAbdAlAziz = "عمر بن عبد العزيز  ";
inline constexpr std::string_view kTariqIbnZiyad = "طارق بن زياد  ";
inline constexpr std::string_view kMusaIbnNusayr = "موسى بن نصير  ";
inline constexpr std::string_view kUqbaIbnNafi = "عقبة بن نافع  ";

// Scholars, physicians and authors.
inline constexpr std::string_view kIbnSina = "ابن سينا  ";
inline constexpr std::string_view kAbuBakrArRazi = "أبو بكر الرازي  ";
inline constexpr std::string_view kIbnAnNafis = "ابن النفيس  ";
inline constexpr std::string_view kAzZahrawi = "أبو القاسم الزهراوي  ";
inline constexpr std::string_view kAlKhwarizmi = "الخوارزمي  ";
inline constexpr std::string_view kIbnKhaldun = "ابن خلدون  ";
inline constexpr std::string_view kAlJahiz = "الجاحظ  ";
inline constexpr std::string_view kAtTabari = "الطبري  ";
inline constexpr std::string_view kAlIdrisi = "الشريف الإدريسي  ";
inline constexpr std::string_view kIbnBattuta = "ابن بطوطة  ";
inline constexpr std::string_view kYaqutAlHamawi = "ياقوت الحموي  ";
inline constexpr std::string_view kAbbasMahmudAlAqqad = "عباس محمود العقاد  ";

// Words of the Our beautiful language bank that the Miscellany bank shows
// too: what a verb formed from a whole phrase stands for.
inline constexpr std::string_view kSaidLaHawlaWaLaQuwwata = "قال لا حول ولا قوة إلا بالله  ";

} // namespace banks::shared
