/*
 * Gathers what tells the ten question windows apart in one compile-time table, one row per
 * category. A caller gives questionWindowDesign a category and reads the names, places, colours
 * and timing switches from the row it gets back. Members with a default hold the usual case, so a
 * row spells out such a member only where it departs from it. The rows follow the category order,
 * not the window numbers, and the build stops if that order is broken. The table is constant, so
 * there is nothing to set up first and no state to share.
 */
#pragma once

#include "banks/CategoryId.h"
#include "forms/Design.h"
#include "forms/Geometry.h"

#include <array>

namespace game {

namespace design = forms::design;

// One row of the question windows' instance table: where the ten windows of
// one shared behaviour differ. The back colours of the picture boxes show
// only where a picture does not fill its box; white is the system's
// title-bar text colour.
struct QuestionWindowDesign {
    // The key of the row. It has to agree with the row's place in the table, so a new or moved row
    // must follow the category order.
    banks::CategoryId category;
    // Like the other text members it points to a string literal, which lives as long as the
    // program and is not freed.
    const char* window;          // Form4 .. Form13
    // Independent of the row's place: Form8 stands seventh and Form9 last, so walking the table
    // from front to back does not give the closing order.
    int number;                  // 4 .. 13: the windows close in this order
    const char* accessibleName;  // the window as a screen reader names it
    // 1545 in nine rows; FiqhAndCreed alone has 1500.
    int windowTop;
    forms::Colour windowColour;
    const char* background;      // the window's background picture, picture10(1)
    forms::Colour backgroundBack;
    // The negative value in nine rows puts the panel's upper edge 70 units above its parent's
    // origin; AroundTheWorld alone starts at 0.
    int panelTop;                // Frame1's top
    // The blanks are part of the text and take up room in the label, so trimming them would shift
    // the visible words.
    const char* title;           // Label9's caption, blanks and elongations included
    // Left, top, width, height, like the other rectangles here. The Quran title, for example, runs
    // from 4440 to 4440 + 2670 = 7110.
    forms::Rect titleRect;       // Label9, in the question panel
    // Set for Hadith and Miscellany. There the caption decides the label's size, not the width and
    // height in titleRect.
    bool titleSizedToText = false;  // Label9 takes the size of its caption
    // Science alone names another control, Image1, and has to change iconKind with it, because
    // name and kind describe the same control.
    const char* icon = "Picture3";  // the category's icon
    forms::ControlKind iconKind = forms::ControlKind::Picture;
    forms::Colour iconBack = design::kSilver;
    // Has no default: a row that left it out would still compile and hold a null pointer.
    const char* iconAsset;
    forms::Rect iconRect;
    int countdownLeft;           // Label7's left
    // Set for Hadith only.
    bool plainCountdown = false;         // the countdown is written without the leading blank
    // Set for Sira only.
    bool countdownFromCreation = false;  // the countdown runs from the window's creation
    const char* rightPicture = "Picture1(0)";
    // Shares its left and top with wrongRect in every row, so the two pictures occupy the same
    // spot and only their sizes differ. A move of one needs the same move of the other.
    forms::Rect rightRect;
    forms::Colour rightBack;
    forms::Rect wrongRect;       // Picture2
    forms::Colour wrongBack;
    int captionLeft;             // Label5, "the right answer is"
    int captionWidth;
    // OurBeautifulLanguage alone uses the lower-case spelling; keep it in step with the name the
    // control is created under.
    const char* secondAnswer = "Label3";  // the line of answer 3
    // The Quran and Science rows give a caption of their own instead.
    const char* counterCaption = "Label6";  // Label6's design caption: the category counter reads it as 0
    // Set for Quran and Miscellany.
    bool clearsMessageAtTickOne = false;  // the board's message line is emptied at tick 1
};

// In category order.
inline constexpr std::array<QuestionWindowDesign, banks::kCategoryCount> kQuestionWindows{{
    {.category = banks::CategoryId::Quran, .window = "Form4", .number = 4, .accessibleName = "سؤال في القرآن الكريم",
     .windowTop = 1545, .windowColour = design::kWhite,
     .background = "qbg_quran", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " القـرآن الكريم", .titleRect = {4440, 240, 2670, 615},
     .iconAsset = "cat_quran", .iconRect = {6550, 260, 520, 540}, .countdownLeft = 120,
     .rightRect = {120, 960, 1890, 1935}, .rightBack = design::kBlack,
     .wrongRect = {120, 960, 1965, 1965}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060, .counterCaption = "", .clearsMessageAtTickOne = true},
    {.category = banks::CategoryId::Hadith, .window = "Form5", .number = 5, .accessibleName = "سؤال في الحديث الشريف",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_hadith", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " الحديث الشريف", .titleRect = {4005, 240, 3030, 630}, .titleSizedToText = true,
     .iconAsset = "cat_hadith", .iconRect = {6440, 290, 530, 520}, .countdownLeft = 120, .plainCountdown = true,
     .rightRect = {120, 960, 1845, 2055}, .rightBack = design::kBlack,
     .wrongRect = {120, 960, 1845, 2010}, .wrongBack = design::kBlack,
     .captionLeft = 3720, .captionWidth = 3180},
    {.category = banks::CategoryId::FiqhAndCreed, .window = "Form6", .number = 6, .accessibleName = "سؤال في الفقه والعقيدة",
     .windowTop = 1500, .windowColour = design::kButtonFace,
     .background = "qbg_fiqh", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " الفقه والعقيدة  ", .titleRect = {4300, 240, 2820, 615},
     .iconAsset = "cat_fiqh", .iconRect = {6530, 260, 530, 540}, .countdownLeft = 120,
     .rightRect = {120, 960, 1770, 1815}, .rightBack = design::kBlack,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = 0x00800000,
     .captionLeft = 3720, .captionWidth = 3180},
    {.category = banks::CategoryId::Sira, .window = "Form7", .number = 7, .accessibleName = "سؤال في السيرة النبوية",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_sira", .backgroundBack = design::kTooltip, .panelTop = -70,
     .title = "السيرة النبوية ", .titleRect = {4320, 240, 2640, 570},
     .iconAsset = "cat_sira", .iconRect = {6390, 260, 495, 540}, .countdownLeft = 240, .countdownFromCreation = true,
     .rightRect = {0, 960, 2085, 2055}, .rightBack = design::kBlack,
     .wrongRect = {0, 960, 2085, 2010}, .wrongBack = design::kBlack,
     .captionLeft = 3960, .captionWidth = 3060},
    {.category = banks::CategoryId::WhoIsHe, .window = "Form10", .number = 10, .accessibleName = "سؤال: من هو؟",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_whoishe", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " من هــــو؟ ", .titleRect = {4680, 240, 2250, 615},
     .iconAsset = "cat_whoishe", .iconRect = {6360, 250, 495, 540}, .countdownLeft = 240,
     .rightRect = {120, 960, 1770, 1815}, .rightBack = design::kBlack,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = 0x0080FF80,
     .captionLeft = 3840, .captionWidth = 3180},
    {.category = banks::CategoryId::OurBeautifulLanguage, .window = "Form11", .number = 11, .accessibleName = "سؤال في لغتنا الجميلة",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_language", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " لغتنا الجميلة        ", .titleRect = {4320, 240, 2655, 615},
     .iconAsset = "cat_language", .iconRect = {6390, 260, 520, 540}, .countdownLeft = 120,
     .rightRect = {120, 960, 1770, 1815}, .rightBack = design::kWhite,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060, .secondAnswer = "label3"},
    {.category = banks::CategoryId::Miscellany, .window = "Form8", .number = 8, .accessibleName = "سؤال في المنوعات",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_miscellany", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " مـنــوعـــات        ", .titleRect = {4440, 240, 2565, 570}, .titleSizedToText = true,
     .iconAsset = "cat_miscellany", .iconRect = {6360, 260, 550, 540}, .countdownLeft = 240,
     .rightPicture = "Picture1", .rightRect = {120, 960, 1695, 1815}, .rightBack = design::kWhite,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060, .clearsMessageAtTickOne = true},
    {.category = banks::CategoryId::AroundTheWorld, .window = "Form12", .number = 12, .accessibleName = "سؤال من حول العالم",
     .windowTop = 1545, .windowColour = 0x00FFFF00,
     .background = "qbg_world", .backgroundBack = design::kWhite, .panelTop = 0,
     .title = " حـول الـعالم      ", .titleRect = {4560, 240, 2520, 570},
     .iconAsset = "cat_world", .iconRect = {6440, 260, 540, 540}, .countdownLeft = 360,
     .rightRect = {120, 960, 1770, 1815}, .rightBack = design::kWhite,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060},
    {.category = banks::CategoryId::History, .window = "Form13", .number = 13, .accessibleName = "سؤال في التاريخ",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_history", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = "  تــاريــخ        ", .titleRect = {4800, 240, 2190, 615},
     .iconAsset = "cat_history", .iconRect = {6390, 260, 530, 540}, .countdownLeft = 360,
     .rightRect = {60, 960, 2040, 2295}, .rightBack = design::kBlack,
     .wrongRect = {60, 960, 2020, 2295}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060},
    {.category = banks::CategoryId::Science, .window = "Form9", .number = 9, .accessibleName = "سؤال في العلوم",
     .windowTop = 1545, .windowColour = design::kButtonFace,
     .background = "qbg_science", .backgroundBack = design::kWhite, .panelTop = -70,
     .title = " عُـلُــــــــومٌ", .titleRect = {4680, 240, 2265, 615},
     .icon = "Image1", .iconKind = forms::ControlKind::Image, .iconBack = design::kWhite,
     .iconAsset = "cat_science", .iconRect = {6360, 300, 480, 480}, .countdownLeft = 360,
     .rightRect = {120, 960, 1770, 1815}, .rightBack = design::kBlack,
     .wrongRect = {120, 960, 1725, 1770}, .wrongBack = design::kWhite,
     .captionLeft = 3840, .captionWidth = 3060, .counterCaption = ""},
}};
// Ties each row's place to its category at compile time. Swapping two rows, say Miscellany and
// Science, fails the build here instead of giving a category the wrong window.
static_assert(banks::inCategoryOrder(kQuestionWindows));

// Hands out a reference to a constant row, so callers can keep it for the whole run but cannot
// change it.
inline const QuestionWindowDesign& questionWindowDesign(banks::CategoryId id) { return banks::rowOf(kQuestionWindows, id); }

} // namespace game
