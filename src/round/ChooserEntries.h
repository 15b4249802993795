/*
 * Lays out the ten entries of the category chooser as a compile-time table and gives out a row by
 * its category. A row leaves out the fields whose defaults suit it; the first row alone overrides
 * the four defaults at the end of the struct. The results window takes its statistics icons from
 * the same rows, so a changed asset shows there as well.
 */
#pragma once

#include "banks/CategoryId.h"
#include "forms/Control.h"
#include "forms/Design.h"
#include "forms/Geometry.h"

#include <array>

namespace game {

// One entry of the category chooser: a label and, to its right, a picture.
// Places are relative to the chooser panel.
struct ChooserEntry {
    // The row's key. It has to agree with the row's position in the table.
    banks::CategoryId category;
    const char* label;
    const char* caption;
    // Left, top, width and height. Rows stand 600 apart, so a label 615 high reaches 15 into the
    // next one: 960 + 615 = 1575, against 1560. The last label of each column is 495 high and ends
    // level with its picture, at 3855.
    forms::Rect labelRect;
    const char* picture;
    forms::Point picturePlace;
    const char* asset;  // also the category's icon on the statistics page
    // From here on a row names a field only where it differs; designated initialisers must keep
    // the order of declaration.
    double captionPoints = 21.75;
    forms::ControlKind pictureKind = forms::ControlKind::Picture;
    forms::Colour pictureBack = forms::design::kSilver;
    int pictureHeight = 495;
};

// Right-hand column from the top, then the left-hand column.
inline constexpr std::array<ChooserEntry, banks::kCategoryCount> kChooserEntries{{
    {.category = banks::CategoryId::Quran, .label = "Label10", .caption = "القرآن الكريم", .labelRect = {5160, 960, 2535, 615},
     .picture = "Image4", .picturePlace = {7680, 960}, .asset = "cat_quran",
     .captionPoints = 24, .pictureKind = forms::ControlKind::Image,
     .pictureBack = forms::design::kWhite, .pictureHeight = 510},
    {.category = banks::CategoryId::Hadith, .label = "Label11", .caption = "الحديث الشريف", .labelRect = {5280, 1560, 2295, 615},
     .picture = "Picture3", .picturePlace = {7680, 1560}, .asset = "cat_hadith"},
    {.category = banks::CategoryId::FiqhAndCreed, .label = "Label12", .caption = "الفقـه والعقيـدة", .labelRect = {5280, 2160, 2295, 615},
     .picture = "Picture94", .picturePlace = {7680, 2160}, .asset = "cat_fiqh"},
    {.category = banks::CategoryId::Sira, .label = "Label13", .caption = "السيرة النبوية", .labelRect = {5160, 2760, 2535, 615},
     .picture = "Picture95", .picturePlace = {7680, 2760}, .asset = "cat_sira"},
    {.category = banks::CategoryId::WhoIsHe, .label = "Label14", .caption = "مــــــن  هــو؟", .labelRect = {5280, 3360, 2175, 495},
     .picture = "Picture96", .picturePlace = {7680, 3360}, .asset = "cat_whoishe"},
    {.category = banks::CategoryId::OurBeautifulLanguage, .label = "Label28", .caption = "لغتـنا الجميـلة", .labelRect = {800, 960, 2775, 615},
     .picture = "Picture98", .picturePlace = {3720, 960}, .asset = "cat_language"},
    {.category = banks::CategoryId::Miscellany, .label = "Label24", .caption = "مُنَـوَّعــــــــاتٌ", .labelRect = {960, 1560, 2415, 615},
     .picture = "Picture97", .picturePlace = {3720, 1560}, .asset = "cat_miscellany"},
    {.category = banks::CategoryId::AroundTheWorld, .label = "Label27", .caption = "حـــول العالــم", .labelRect = {1080, 2160, 2175, 615},
     .picture = "Picture111", .picturePlace = {3720, 2160}, .asset = "cat_world"},
    {.category = banks::CategoryId::History, .label = "Label25", .caption = "تــــــــــــاريخ", .labelRect = {1200, 2760, 2055, 615},
     .picture = "Picture110", .picturePlace = {3720, 2760}, .asset = "cat_history"},
    {.category = banks::CategoryId::Science, .label = "Label29", .caption = "عُلــــــــــــــوم", .labelRect = {1200, 3360, 2055, 495},
     .picture = "Picture112", .picturePlace = {3720, 3360}, .asset = "cat_science"},
}};
// A row moved out of category order stops the build here, before a lookup could return another
// category's entry.
static_assert(banks::inCategoryOrder(kChooserEntries));

inline const ChooserEntry& chooserEntry(banks::CategoryId id) { return banks::rowOf(kChooserEntries, id); }

} // namespace game
