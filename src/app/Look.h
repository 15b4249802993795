#pragma once

#include "forms/Control.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

namespace app {

// How the designs' colours, fonts, pictures and mouse pointers look on this
// desktop. The font map lives here and nowhere else.
QColor toColour(forms::Colour bgr);
QFont toFont(const forms::Font& font);
// Sets up every installed face of the font map ahead of its first use.
void warmFaces();
QString fromUtf8(const std::string& text);

// A picture of the game's assets at a size in pixels; a null size takes the
// picture's own size. Pictures are compiled into the program.
QPixmap picture(const std::string& asset, QSize size = {});
QSize naturalSize(const std::string& asset);
QCursor cursor(forms::Cursor cursor);

constexpr int pxEdge(int twips) { return forms::pixelEdge(twips); }

// The twips of a pixel's centre: a click there reaches what the pixel shows.
inline forms::Point twipsAt(QPoint pixel)
{
    return {pixel.x() * forms::kTwipsPerPixel + forms::kTwipsPerPixel / 2,
            pixel.y() * forms::kTwipsPerPixel + forms::kTwipsPerPixel / 2};
}

// A control's pixel rectangle in its container's widget (or the window's).
QRect pixelRect(const forms::Control& control);

} // namespace app
