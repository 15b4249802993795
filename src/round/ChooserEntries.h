#pragma once

#include "banks/CategoryId.h"
#include "forms/Geometry.h"

#include <array>

namespace game {

// One entry of the category chooser: a label and, to its right, a picture.
// Places are relative to the chooser panel.
struct ChooserEntry {
    banks::CategoryId category;
    const char* label;
    const char* caption;
    forms::Rect labelRect;
    const char* picture;
    forms::Point picturePlace;
    const char* asset;  // also the category's icon on the statistics page
};

// Right-hand column from the top, then the left-hand column.
inline const std::array<ChooserEntry, banks::kCategoryCount> kChooserEntries{{
    {banks::CategoryId::Quran, "Label10", "القرآن الكريم", {5160, 960, 2535, 615}, "Image4", {7680, 960}, "cat_quran"},
    {banks::CategoryId::Hadith, "Label11", "الحديث الشريف", {5280, 1560, 2295, 615}, "Picture3", {7680, 1560}, "cat_hadith"},
    {banks::CategoryId::FiqhAndCreed, "Label12", "الفقـه والعقيـدة", {5280, 2160, 2295, 615}, "Picture94", {7680, 2160}, "cat_fiqh"},
    {banks::CategoryId::Sira, "Label13", "السيرة النبوية", {5160, 2760, 2535, 615}, "Picture95", {7680, 2760}, "cat_sira"},
    {banks::CategoryId::WhoIsHe, "Label14", "مــــــن  هــو؟", {5280, 3360, 2175, 495}, "Picture96", {7680, 3360}, "cat_whoishe"},
    {banks::CategoryId::OurBeautifulLanguage, "Label28", "لغتـنا الجميـلة", {800, 960, 2775, 615}, "Picture98", {3720, 960}, "cat_language"},
    {banks::CategoryId::Miscellany, "Label24", "مُنَـوَّعــــــــاتٌ", {960, 1560, 2415, 615}, "Picture97", {3720, 1560}, "cat_miscellany"},
    {banks::CategoryId::AroundTheWorld, "Label27", "حـــول العالــم", {1080, 2160, 2175, 615}, "Picture111", {3720, 2160}, "cat_world"},
    {banks::CategoryId::History, "Label25", "تــــــــــــاريخ", {1200, 2760, 2055, 615}, "Picture110", {3720, 2760}, "cat_history"},
    {banks::CategoryId::Science, "Label29", "عُلــــــــــــــوم", {1200, 3360, 2055, 495}, "Picture112", {3720, 3360}, "cat_science"},
}};

} // namespace game
