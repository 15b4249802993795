#pragma once

#include "forms/Control.h"
#include "forms/Window.h"

#include <QString>
#include <QWidget>

namespace app {

// What a screen reader learns beyond what Qt's widgets tell of themselves:
// the name of each window, the words painted in pictures, and the names of
// controls whose words stand in another control beside or beneath them.
// Windows are reported as windows and pictures as pictures.
void exposeWindow(QWidget& view, const forms::Window& window);
void exposeControl(QWidget& widget, const forms::Control& control);

// The name a screen reader gives a control: the control that labels it
// names it; otherwise a label's caption or a picture's words; empty for the
// rest.
QString accessibleNameOf(const forms::Control& control);

} // namespace app
