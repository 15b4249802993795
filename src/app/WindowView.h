#pragma once

#include "forms/Window.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace app {

// The top-level widget of one model window: a real Qt widget for every
// visible control, kept in step with the model. Mouse presses become points
// in twips that the model's hit test routes; Qt's own routing decides
// nothing of the game.
class WindowView : public QWidget {
public:
    WindowView(forms::Window& window, std::function<void()> afterEvent);

    forms::Window& window() const { return window_; }
    void sync();
    // The widget that mirrors a control, or null for flags.
    QWidget* widgetOf(const forms::Control& control) const { return widgets_.value(&control, nullptr); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build(const std::vector<std::unique_ptr<forms::Control>>& controls, QWidget* parent);
    void syncControls(const std::vector<std::unique_ptr<forms::Control>>& controls);
    void updateCursor(QPoint pos);
    // Reports the title bar's size to the model; true if that moved the window.
    bool noteFrame();
    void placeAsDesigned();
    bool reachable(const forms::Control& control) const;

    forms::Window& window_;
    std::function<void()> afterEvent_;
    QHash<const forms::Control*, QWidget*> widgets_;
};

} // namespace app
