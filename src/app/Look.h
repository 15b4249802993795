#pragma once

#include "forms/Control.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace app {

// How the designs' colours, fonts, pictures and mouse pointers look on this
// desktop. The font map lives here and nowhere else.
QColor toColour(forms::Colour bgr);
QFont toFont(const forms::Font& font);
QString fromUtf8(const std::string& text);

// A picture of the game's assets at a size in pixels; a null size takes the
// picture's own size. Pictures are compiled into the program.
QPixmap picture(const std::string& asset, QSize size = {});
QSize naturalSize(const std::string& asset);
QCursor cursor(forms::Cursor cursor);

inline int px(int twips) { return twips / forms::kTwipsPerPixel; }

} // namespace app
