#pragma once

namespace forms {

// Places and sizes are in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

// The pixel edge nearest to a place in twips. Every edge of a control is
// rounded once, from its place in the window, so that it lands on the pixel
// its twips give whatever containers it lies in.
constexpr int pixelEdge(int twips)
{
    const int shifted = twips + kTwipsPerPixel / 2;
    return shifted >= 0 ? shifted / kTwipsPerPixel : -((-shifted + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(Point p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
    Point centre() const { return {left + width / 2, top + height / 2}; }
};

// Colours are 0x00BBGGRR, as the window designs give them.
using Colour = unsigned int;

} // namespace forms
