#pragma once

#include "forms/Control.h"

// The fonts of the window designs, by the design's own names; the front end
// maps each family to an installed face with Arabic glyphs.
namespace game::fonts {

using forms::Font;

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

} // namespace game::fonts
