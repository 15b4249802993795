/*
 * Ties each question category to the controls of its row on the statistics page: a caption, an
 * icon and one set of cells for each player. The table holds control names rather than controls,
 * so its users have to look them up in the window. Rows follow the category order, which is
 * checked at compile time.
 */
#pragma once

#include "banks/CategoryId.h"

#include <array>

namespace game {

// The cells of one player's statistics row: questions, correct, wrong,
// percent, and the "%" label over the percent cell.
struct StatsCells {
    // Each field is the name of a control, not the text it shows.
    const char* questions;
    const char* correct;
    const char* wrong;
    const char* percent;
    const char* percentSign;
};

// One row of the statistics page, in category order from the top.
struct StatsRow {
    banks::CategoryId category;
    const char* captionLabel;
    const char* caption;
    const char* icon;  // the category's icon, the chooser entry's picture
    // Set for each row because one icon stands apart: History has 4020, the other nine rows 5760.
    int iconLeft;
    StatsCells player1;
    StatsCells player2;
};

// The label numbers can't be computed from the row. Player 2's counts for Sira are Label91 to
// Label93, while those of WhoIsHe, one row below, are Label88 to Label90. Look the names up here
// instead of deriving them.
inline constexpr std::array<StatsRow, banks::kCategoryCount> kStatsRows{{
    {banks::CategoryId::Quran, "Label2(1)", "القـرآن الكريم", "Image9", 5760,
     {"Label18", "Label19", "Label20", "Label21", "Label124"}, {"Label79", "Label80", "Label81", "Label109", "Label67"}},
    {banks::CategoryId::Hadith, "Label26", "الحديث الشريف", "Image10", 5760,
     {"Label22", "Label23", "Label24", "Label25", "Label125"}, {"Label82", "Label83", "Label84", "Label110", "Label68"}},
    {banks::CategoryId::FiqhAndCreed, "Label31", "الفقه والعقيدة", "Image11", 5760,
     {"Label27", "Label28", "Label29", "Label30", "Label126"}, {"Label85", "Label86", "Label87", "Label111", "Label69"}},
    {banks::CategoryId::Sira, "Label36", "السيرة النبوية", "Image12", 5760,
     {"Label32", "Label38", "Label39", "Label40", "Label127"}, {"Label91", "Label92", "Label93", "Label113", "Label70"}},
    {banks::CategoryId::WhoIsHe, "Label41", "مــن هــــو ؟", "Image13", 5760,
     {"Label33", "Label34", "Label35", "Label37", "Label128"}, {"Label88", "Label89", "Label90", "Label112", "Label71"}},
    {banks::CategoryId::OurBeautifulLanguage, "Label46", "لغتنـا الجميـلة ", "Image14", 5760,
     {"Label42", "Label43", "Label44", "Label45", "Label129"}, {"Label94", "Label95", "Label96", "Label114", "Label72"}},
    {banks::CategoryId::Miscellany, "Label51", "مـنــوعـــــات", "Image15", 5760,
     {"Label47", "Label48", "Label49", "Label50", "Label130"}, {"Label97", "Label98", "Label99", "Label115", "Label73"}},
    {banks::CategoryId::AroundTheWorld, "Label56", "حــول العــالم ", "Image16", 5760,
     {"Label52", "Label53", "Label54", "Label55", "Label131"}, {"Label100", "Label101", "Label102", "Label116", "Label74"}},
    {banks::CategoryId::History, "Label61", "تـــــــاريــــخ", "Image17", 4020,
     {"Label57", "Label58", "Label59", "Label60", "Label132"}, {"Label103", "Label104", "Label105", "Label117", "Label75"}},
    {banks::CategoryId::Science, "Label66", "علــــــــــــوم", "Image18", 5760,
     {"Label62", "Label63", "Label64", "Label65", "Label133"}, {"Label106", "Label107", "Label108", "Label118", "Label76"}},
}};
// Stops the build if a row is added or moved so that the categories are no longer in order.
static_assert(banks::inCategoryOrder(kStatsRows));

} // namespace game
