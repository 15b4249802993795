#pragma once

#include "forms/Window.h"

#include <QHash>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace app {

// What a view asks of the front end around the player's input.
struct ViewEvents {
    // Brings the game's clock to the input's time; false when what fell due
    // meanwhile closed the window, which then takes no input.
    std::function<bool(std::uint64_t windowId)> beforeInput;
    // Repaints what the input changed.
    std::function<void()> afterEvent;
    // Whether the front end is bringing the views in step right now.
    std::function<bool()> busy;
    // The player pressed a mouse button on the window, which the window
    // manager may have raised for it.
    std::function<void(std::uint64_t windowId)> pressed;
};

// The top-level widget of one model window: a real Qt widget for every
// visible control, kept in step with the model. Mouse presses become points
// in twips that the model's hit test routes; Qt's own routing decides
// nothing of the game.
class WindowView : public QWidget {
public:
    WindowView(forms::Window& window, ViewEvents events);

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
    void syncControls(const std::vector<std::unique_ptr<forms::Control>>& controls, bool containerChanged);
    void updateCursor(QPoint pos);
    // Reports the title bar's size to the model; true if that moved the window.
    bool noteFrame();
    void placeAsDesigned();
    bool reachable(const forms::Control& control) const;
    // Runs one input of the player's, at its real time.
    void input(std::function<void()> work);

    forms::Window& window_;
    std::uint64_t windowId_;
    ViewEvents events_;
    QHash<const forms::Control*, QWidget*> widgets_;
    // The revision of each control when its widget was last brought in step.
    QHash<const forms::Control*, std::uint64_t> synced_;
    forms::Cursor shownCursor_ = forms::Cursor::Default;
    std::uint64_t syncedRevision_ = ~0ull;  // the window's, when it was last brought in step
};

} // namespace app
