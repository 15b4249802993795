#pragma once

#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "forms/Window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// What the front-end tests share: the view of an open window, and a real
// mouse click where a control shows.
namespace views {

inline app::WindowView& named(app::FrontEnd& frontEnd, const std::string& name)
{
    for (forms::Window* w : frontEnd.program().windows())
        if (w->name() == name)
            return *frontEnd.viewOf(*w);
    throw std::logic_error("no window " + name);
}

inline void clickWhereShown(app::WindowView& view, const std::string& control)
{
    const auto p = view.window().visiblePoint(view.window().control(control));
    ASSERT_TRUE(p.has_value()) << control << " does not show";
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(p->x / 15, p->y / 15));
}

} // namespace views
