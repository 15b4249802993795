#pragma once

#include "banks/CategoryId.h"
#include "forms/Geometry.h"

#include <array>

namespace game {

// One row of the question windows' instance table: where the ten windows
// of one shared behaviour differ.
struct QuestionWindowDesign {
    banks::CategoryId category;
    const char* window;       // Form4 .. Form13
    int number;               // 4 .. 13: the windows close in this order
    const char* title;        // Label9's caption, blanks and elongations included
    int windowTop;
    forms::Rect titleRect;    // Label9, in the question panel
    int countdownLeft;        // Label7's left
    const char* icon;         // Picture3, or Image1 in Form9
    forms::Rect iconRect;
    const char* rightPicture; // Picture1(0), or Picture1 in Form8
    forms::Rect rightRect;
    forms::Rect wrongRect;
    int captionLeft;          // Label5
    int captionWidth;
    forms::Colour windowColour;
    int panelTop;             // Frame1's top
    const char* secondAnswer; // Label3, spelt label3 in Form11
    bool plainCountdown;      // Form5 counts down without the leading blank
    bool countdownFromCreation;  // Form7's countdown runs from the window's creation
    bool clearsMessageAtTickOne; // Form4 and Form8 empty the board's message line at tick 1
    const char* background;   // the window's background picture
    const char* iconAsset;
    const char* accessibleName;  // the window as a screen reader names it
    bool titleSizedToText = false;  // Label9 takes the size of its caption
};

inline constexpr forms::Colour kButtonFace = 0x00F0F0F0;

// In category order.
inline const std::array<QuestionWindowDesign, banks::kCategoryCount> kQuestionWindows{{
    {banks::CategoryId::Quran, "Form4", 4, " القـرآن الكريم", 1545, {4440, 240, 2670, 615}, 120, "Picture3",
     {6550, 260, 520, 540}, "Picture1(0)", {120, 960, 1890, 1935}, {120, 960, 1965, 1965}, 3840, 3060, 0x00FFFFFF, -70,
     "Label3", false, false, true, "qbg_quran", "cat_quran",
     "سؤال في القرآن الكريم"},
    {banks::CategoryId::Hadith, "Form5", 5, " الحديث الشريف", 1545, {4005, 240, 3030, 630}, 120, "Picture3",
     {6440, 290, 530, 520}, "Picture1(0)", {120, 960, 1845, 2055}, {120, 960, 1845, 2010}, 3720, 3180, kButtonFace, -70,
     "Label3", true, false, false, "qbg_hadith", "cat_hadith",
     "سؤال في الحديث الشريف", true},
    {banks::CategoryId::FiqhAndCreed, "Form6", 6, " الفقه والعقيدة  ", 1500, {4300, 240, 2820, 615}, 120, "Picture3",
     {6530, 260, 530, 540}, "Picture1(0)", {120, 960, 1770, 1815}, {120, 960, 1725, 1770}, 3720, 3180, kButtonFace, -70,
     "Label3", false, false, false, "qbg_fiqh", "cat_fiqh",
     "سؤال في الفقه والعقيدة"},
    {banks::CategoryId::Sira, "Form7", 7, "السيرة النبوية ", 1545, {4320, 240, 2640, 570}, 240, "Picture3",
     {6390, 260, 495, 540}, "Picture1(0)", {0, 960, 2085, 2055}, {0, 960, 2085, 2010}, 3960, 3060, kButtonFace, -70,
     "Label3", false, true, false, "qbg_sira", "cat_sira",
     "سؤال في السيرة النبوية"},
    {banks::CategoryId::WhoIsHe, "Form10", 10, " من هــــو؟ ", 1545, {4680, 240, 2250, 615}, 240, "Picture3",
     {6360, 250, 495, 540}, "Picture1(0)", {120, 960, 1770, 1815}, {120, 960, 1725, 1770}, 3840, 3180, kButtonFace, -70,
     "Label3", false, false, false, "qbg_whoishe", "cat_whoishe",
     "سؤال: من هو؟"},
    {banks::CategoryId::OurBeautifulLanguage, "Form11", 11, " لغتنا الجميلة        ", 1545, {4320, 240, 2655, 615}, 120,
     "Picture3", {6390, 260, 520, 540}, "Picture1(0)", {120, 960, 1770, 1815}, {120, 960, 1725, 1770}, 3840, 3060,
     kButtonFace, -70, "label3", false, false, false, "qbg_language", "cat_language",
     "سؤال في لغتنا الجميلة"},
    {banks::CategoryId::Miscellany, "Form8", 8, " مـنــوعـــات        ", 1545, {4440, 240, 2565, 570}, 240, "Picture3",
     {6360, 260, 550, 540}, "Picture1", {120, 960, 1695, 1815}, {120, 960, 1725, 1770}, 3840, 3060, kButtonFace, -70,
     "Label3", false, false, true, "qbg_miscellany", "cat_miscellany",
     "سؤال في المنوعات", true},
    {banks::CategoryId::AroundTheWorld, "Form12", 12, " حـول الـعالم      ", 1545, {4560, 240, 2520, 570}, 360,
     "Picture3", {6440, 260, 540, 540}, "Picture1(0)", {120, 960, 1770, 1815}, {120, 960, 1725, 1770}, 3840, 3060,
     0x00FFFF00, 0, "Label3", false, false, false, "qbg_world", "cat_world",
     "سؤال من حول العالم"},
    {banks::CategoryId::History, "Form13", 13, "  تــاريــخ        ", 1545, {4800, 240, 2190, 615}, 360, "Picture3",
     {6390, 260, 530, 540}, "Picture1(0)", {60, 960, 2040, 2295}, {60, 960, 2020, 2295}, 3840, 3060, kButtonFace, -70,
     "Label3", false, false, false, "qbg_history", "cat_history",
     "سؤال في التاريخ"},
    {banks::CategoryId::Science, "Form9", 9, " عُـلُــــــــومٌ", 1545, {4680, 240, 2265, 615}, 360, "Image1",
     {6360, 300, 480, 480}, "Picture1(0)", {120, 960, 1770, 1815}, {120, 960, 1725, 1770}, 3840, 3060, kButtonFace, -70,
     "Label3", false, false, false, "qbg_science", "cat_science",
     "سؤال في العلوم"},
}};

// The back colours of a window's picture boxes, seen only where a picture
// does not fill its box: the background picture, the right picture and the
// wrong picture. White is the system's title-bar text colour.
struct PictureBacks {
    forms::Colour background;
    forms::Colour right;
    forms::Colour wrong;
};

constexpr PictureBacks pictureBacks(int windowNumber)
{
    constexpr forms::Colour white = 0x00FFFFFF, black = 0x00000000, tooltip = 0x00E1FFFF;
    PictureBacks backs{white, black, white};
    if (windowNumber == 7)
        backs.background = tooltip;
    if (windowNumber == 8 || windowNumber == 11 || windowNumber == 12)
        backs.right = white;
    if (windowNumber == 5 || windowNumber == 7)
        backs.wrong = black;
    if (windowNumber == 6)
        backs.wrong = 0x00800000;
    if (windowNumber == 10)
        backs.wrong = 0x0080FF80;
    return backs;
}

inline const QuestionWindowDesign& questionWindowDesign(banks::CategoryId id)
{
    return kQuestionWindows[static_cast<std::size_t>(banks::index(id))];
}

} // namespace game
