#pragma once

#include "forms/Window.h"

#include <QWidget>

namespace app {

// What the window manager is told of a window beyond what Qt tells it:
// which window it stands over, whether it shows in the task bar, and which
// decorations a titled window asks for. On desktops other than X11 only
// what Qt itself carries over (the window it stands over) applies.

// Before the window is mapped: it stands over `over` (null for none).
void prepareToShow(QWidget& view, const forms::Window& window, QWidget* over);
// Once it is mapped: what the window manager reads only from a mapped window.
void justShown(QWidget& view, const forms::Window& window, QWidget* over);
// While it shows: it now stands over `over` (null for none), if that changed.
void standOver(QWidget& view, QWidget* over);

} // namespace app
