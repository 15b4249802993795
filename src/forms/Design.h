#pragma once

#include "forms/Control.h"

// The words the window designs are written in, shared by every design: the
// kinds of controls and their properties, the fonts by the designs' own
// names and the colours that more than one design uses. A design file says
// `using namespace forms::design;`.
namespace forms::design {

using forms::Alignment;
using forms::Colour;
using forms::ControlDesign;
using forms::ControlKind;
using forms::Cursor;
using forms::Font;

// The fonts of the designs; the front end maps each family to an installed
// face with Arabic glyphs.
namespace fonts {

constexpr Font arial(double points, bool bold = false, bool italic = false, bool underline = false)
{
    return Font{"Arial", points, bold, italic, underline};
}

constexpr Font timesNewRoman(double points, bool bold = false, bool italic = false)
{
    return Font{"Times New Roman", points, bold, italic, false};
}

constexpr Font verdana(double points, bool bold = false) { return Font{"Verdana", points, bold, false, false}; }

constexpr Font named(const char* family, double points, bool bold = false, bool italic = false, bool underline = false)
{
    return Font{family, points, bold, italic, underline};
}

} // namespace fonts

inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kLightYellow = 0x0080FFFF;
inline constexpr Colour kLightCyan = 0x00FFFF80;
inline constexpr Colour kSilver = 0x00C0C0C0;
inline constexpr Colour kButtonFace = 0x00F0F0F0;  // the system's face of buttons and dialogs
inline constexpr Colour kTooltip = 0x00E1FFFF;     // the system's back of tooltips

} // namespace forms::design
