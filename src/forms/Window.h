#pragma once

#include "forms/Control.h"
#include "forms/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace forms {

class Program;

struct WindowDesign {
    const char* name = "";
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    int left = 0;          // the design's place, for windows that keep it
    int top = 0;
    Colour backColour = 0x00FFFFFF;
    std::string caption{};
    const char* accessibleName = "";  // what the window is in the game, as a screen reader names it
    const char* backgroundAsset = "";  // drawn from the top-left corner, unscaled
    bool toolWindow = false;
    // The window that this one is shown over, while that window is open: the
    // desktop keeps this one above it, and minimises and restores the two
    // together.
    const char* shownOver = "";
    bool inTaskBar = true;
};

// A window of the game: it owns its controls and its timers. A window lives
// from its creation, which runs its load handler, to its close, which runs
// its unload handler; it is neither copied nor moved, and a closed window is
// never touched again.
class Window {
public:
    Window(Program& program, WindowDesign design);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Program& program() const { return program_; }
    const std::string& name() const { return name_; }
    // Unique over the program's life, unlike the object's address.
    std::uint64_t id() const { return id_; }

    // The controls that lie directly on the window, in design order
    // (later ones above earlier ones of the same layer).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control& add(ControlDesign design);
    // A control or timer of a name; only a window that may be changed hands
    // out one that may be changed.
    Control& control(const std::string& name);
    const Control& control(const std::string& name) const;
    Control* find(const std::string& name);
    const Control* find(const std::string& name) const;
    Timer& addTimer(const std::string& name, int intervalMs, bool enabled);
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    Timer& timer(const std::string& name);
    const Timer& timer(const std::string& name) const;

    // The topmost shown control under a point of the client area, or null.
    const Control* hitTest(Point p) const;
    Control* hitTest(Point p);
    // A click at a point of the client area, as the player makes it: it
    // reaches the control under the point if that control, its containers
    // and the window are enabled.
    void clickAt(Point p);
    // A point of the client area where the control shows on top, if any:
    // its centre where that is free, else a point of a grid over it.
    std::optional<Point> visiblePoint(const Control& control) const;
    // The window-relative place of a control, through its containers.
    Point placeInWindow(const Control& control) const;
    // No part of the control can be seen, however it is shown itself: it
    // lies wholly outside its containers or the client area, or wholly
    // beneath shown opaque controls stacked above it (windowed controls and
    // labels with a back of their own). What a control holds never covers it.
    bool outOfSight(const Control& control) const;
    // The columns of a control's box, from its left edge in twips, that
    // shown controls drawn over part of it cover across the middle of its
    // height: a caption shows whole beside them.
    struct Span {
        int left = 0;
        int right = 0;
    };
    std::vector<Span> coveredColumns(const Control& control) const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The place is that of the outer top-left corner, title bar included.
    void move(int left, int top);
    // Centres the window on the screen by its outer size.
    void centreOnScreen();
    // A tool window with a caption has a title bar (without a close box);
    // every other window is its client area alone.
    bool titled() const { return toolWindow_ && !caption_.empty(); }
    // The client area with the title bar and border around it, in twips.
    int outerWidth() const;
    int outerHeight() const;

    Colour backColour() const { return backColour_; }
    const std::string& caption() const { return caption_; }
    const std::string& accessibleName() const { return accessibleName_; }
    const std::string& backgroundAsset() const { return backgroundAsset_; }
    bool toolWindow() const { return toolWindow_; }
    const std::string& shownOver() const { return shownOver_; }
    bool inTaskBar() const { return inTaskBar_; }

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    // The program's revision at the window's last change, or at a change of
    // any of its controls: a window whose revision stands needs no repaint.
    std::uint64_t revision() const { return revision_; }
    void noteChange();
    void setEnabled(bool enabled);
    bool closed() const { return closed_; }

    // Shows the window modeless; an enabled window becomes the active one
    // and raises its activation.
    void show();
    void hide();
    // Closes the window: its unload handler runs, its timers stop for good
    // and the window beneath becomes active. Safe inside the window's own
    // handlers: the object lives until the outermost event is handled.
    void close();

protected:
    virtual void load() {}
    virtual void unload() {}
    virtual void activate() {}

private:
    friend class Program;
    Control* hitIn(const std::vector<std::unique_ptr<Control>>& controls, Point p) const;
    void index(Control& control);

    Program& program_;
    std::uint64_t id_;
    std::string name_;
    int left_;
    int top_;
    int width_;
    int height_;
    Colour backColour_;
    std::string caption_;
    std::string accessibleName_;
    std::string backgroundAsset_;
    bool toolWindow_;
    std::string shownOver_;
    bool inTaskBar_;
    bool visible_ = false;
    bool enabled_ = true;
    bool closed_ = false;
    std::uint64_t revision_ = 0;
    mutable std::uint64_t sightRevision_ = ~0ull;
    mutable std::unordered_set<const Control*> outOfSight_;
    bool centred_ = false;  // placed by centreOnScreen and not moved since
    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byName_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

} // namespace forms
