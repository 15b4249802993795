#pragma once

#include "forms/Control.h"

// The colours that several window designs share, by the names the designs
// give them; a colour of one window alone stands in that window's design.
namespace forms {

inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kLightYellow = 0x0080FFFF;
inline constexpr Colour kLightCyan = 0x00FFFF80;
inline constexpr Colour kButtonFace = 0x00F0F0F0;  // the system's face of buttons and dialogs
inline constexpr Colour kTooltip = 0x00E1FFFF;     // the system's back of tooltips

} // namespace forms
