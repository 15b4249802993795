#include "forms/Window.h"

#include "forms/Program.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace forms {

namespace {

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
// give left 20, right 10 and width 0.
Rect intersection(const Rect& a, const Rect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool isEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// A rectangle with its edges moved to the pixel edges nearest to them.
Rect onPixels(const Rect& r)
{
    auto edge = [](int twips) { return pixelEdge(twips) * kTwipsPerPixel; };
    const int left = edge(r.left), top = edge(r.top);
    return {left, top, edge(r.left + r.width) - left, edge(r.top + r.height) - top};
}

// Takes a rectangle away from a set of disjoint rectangles, which stay
// disjoint: what is left of each is cut into the strips above and below the
// cut and the pieces left and right of it.
void subtract(std::vector<Rect>& parts, const Rect& r)
{
    if (std::none_of(parts.begin(), parts.end(), [&](const Rect& p) { return !isEmpty(intersection(p, r)); }))
        return;
    std::vector<Rect> rest;
    for (const Rect& p : parts) {
        const Rect cut = intersection(p, r);
        if (isEmpty(cut)) {
            rest.push_back(p);
            continue;
        }
        const int pRight = p.left + p.width, pBottom = p.top + p.height;
        const int cutRight = cut.left + cut.width, cutBottom = cut.top + cut.height;
        if (cut.top > p.top)
            rest.push_back({p.left, p.top, p.width, cut.top - p.top});
        if (cutBottom < pBottom)
            rest.push_back({p.left, cutBottom, p.width, pBottom - cutBottom});
        if (cut.left > p.left)
            rest.push_back({p.left, cut.top, cut.left - p.left, cut.height});
        if (cutRight < pRight)
            rest.push_back({cutRight, cut.top, pRight - cutRight, cut.height});
    }
    parts = std::move(rest);
}

// What hides whatever lies beneath it. Flags are state and are never drawn;
// a transparent label and an image let what is beneath show through.
bool opaque(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::Flag:
    case ControlKind::Image:
        return false;
    case ControlKind::Label:
        return !c.transparent();
    case ControlKind::Picture:
    case ControlKind::Frame:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
        break;
    }
    return true;
}

// Whether a control lies inside a container, at any depth.
bool holds(const Control& container, const Control& c)
{
    for (const Control* in = c.container(); in; in = in->container())
        if (in == &container)
            return true;
    return false;
}

// Walks a window's controls in the order they are drawn, bottom to top and
// each container before what it holds, and hands each to the visitor with
// its place in the window, the part of it that its containers and the
// client area leave in sight (whole pixels, as the screen rounds its
// edges), and whether it is shown with its containers.
template <class Visit>
void walkInDrawOrder(const std::vector<std::unique_ptr<Control>>& controls, Point origin, const Rect& clip, bool shown,
                     Visit& visit)
{
    for (bool windowedLayer : {false, true}) {
        for (const auto& owned : controls) {
            const Control& c = *owned;
            if (c.windowed() != windowedLayer)
                continue;
            const Rect place{origin.x + c.left(), origin.y + c.top(), c.rect().width, c.rect().height};
            const Rect seen = intersection(onPixels(place), clip);
            const bool cShown = shown && c.visible();
            visit(c, place, seen, cShown);
            if (c.isContainer())
                walkInDrawOrder(c.children(), {place.left, place.top}, seen, cShown, visit);
        }
    }
}

// Which controls of a window no part of can be seen: each shown opaque
// control takes what it covers from the parts of the controls drawn before
// it, other than its own containers.
std::unordered_set<const Control*> outOfSightIn(const Window& window)
{
    struct Entry {
        const Control* control;
        std::vector<Rect> parts;
    };
    std::vector<Entry> entries;
    auto visit = [&](const Control& c, const Rect&, const Rect& seen, bool shown) {
        if (shown && opaque(c) && !isEmpty(seen))
            for (Entry& e : entries)
                if (!e.parts.empty() && !holds(*e.control, c))
                    subtract(e.parts, seen);
        entries.push_back({&c, isEmpty(seen) ? std::vector<Rect>{} : std::vector<Rect>{seen}});
    };
    walkInDrawOrder(window.controls(), {0, 0}, {0, 0, window.width(), window.height()}, true, visit);
    std::unordered_set<const Control*> hidden;
    for (const Entry& e : entries)
        if (e.parts.empty())
            hidden.insert(e.control);
    return hidden;
}

} // namespace

Window::Window(Program& program, WindowDesign d)
    : program_(program),
      id_(program.nextWindowId()),
      name_(d.name),
      left_(d.left),
      top_(d.top),
      width_(d.clientWidth),
      height_(d.clientHeight),
      backColour_(d.backColour),
      caption_(std::move(d.caption)),
      accessibleName_(d.accessibleName),
      backgroundAsset_(d.backgroundAsset),
      toolWindow_(d.toolWindow),
      shownOver_(d.shownOver),
      inTaskBar_(d.inTaskBar)
{
}

Window::~Window() = default;

Control& Window::add(ControlDesign design)
{
    Control* container = design.parent[0] ? &control(design.parent) : nullptr;
    auto owned = std::make_unique<Control>(*this, container, std::move(design));
    Control& c = container ? container->adopt(std::move(owned)) : *controls_.emplace_back(std::move(owned));
    index(c);
    noteChange();
    return c;
}

void Window::index(Control& c)
{
    if (!byName_.emplace(c.name(), &c).second)
        throw std::logic_error("two controls named " + c.name() + " on " + name_);
}

const Control& Window::control(const std::string& name) const
{
    if (const Control* c = find(name))
        return *c;
    throw std::logic_error("no control " + name + " on " + name_);
}

Control& Window::control(const std::string& name)
{
    // Shares the const lookup; taking the const off again is allowed because this window is not
    // const here.
    return const_cast<Control&>(static_cast<const Window&>(*this).control(name));
}

const Control* Window::find(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control* Window::find(const std::string& name)
{
    return const_cast<Control*>(static_cast<const Window&>(*this).find(name));
}

Timer& Window::addTimer(const std::string& name, int intervalMs, bool enabled)
{
    return *timers_.emplace_back(std::make_unique<Timer>(*this, name, intervalMs, enabled && !closed_));
}

const Timer& Window::timer(const std::string& name) const
{
    for (const auto& t : timers_)
        if (t->name() == name)
            return *t;
    throw std::logic_error("no timer " + name + " on " + name_);
}

Timer& Window::timer(const std::string& name)
{
    return const_cast<Timer&>(static_cast<const Window&>(*this).timer(name));
}

// The point is relative to whatever holds these controls: the window's client area, or the
// container in a nested call.
Control* Window::hitIn(const std::vector<std::unique_ptr<Control>>& controls, Point p) const
{
    // Windowed controls first, then the windowless ones beneath them; within
    // each layer the later control of the design lies on top.
    for (bool windowedLayer : {true, false}) {
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            Control& c = **it;
            // Enabled is not asked: a disabled control still takes the hit, and clickAt() then
            // drops the click instead of passing it to what lies beneath.
            if (c.windowed() != windowedLayer || !c.visible() || !c.rect().contains(p))
                continue;
            if (c.isContainer() && !c.children().empty()) {
                // A point at (500, 600) in a container at (300, 450) is (200, 150) to its
                // children. If none of them is hit, the container itself is the answer.
                if (Control* inner = hitIn(c.children(), {p.x - c.left(), p.y - c.top()}))
                    return inner;
            }
            return &c;
        }
    }
    return nullptr;
}

const Control* Window::hitTest(Point p) const
{
    // Controls may reach past the client area, but those parts cannot be hit.
    if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_)
        return nullptr;
    return hitIn(controls_, p);
}

Control* Window::hitTest(Point p) { return const_cast<Control*>(static_cast<const Window&>(*this).hitTest(p)); }

void Window::clickAt(Point p)
{
    // A closed window can live on until the outermost event ends, so it can still be asked.
    if (closed_ || !visible_ || !enabled_)
        return;
    Control* target = hitTest(p);
    if (!target || !target->enabledWithContainers())
        return;
    // Clicking an option button selects it, which raises its click; an
    // option that is selected already changes nothing.
    if (target->kind() == ControlKind::OptionButton)
        target->setSelected(true);
    else
        target->click();
}

std::optional<Point> Window::visiblePoint(const Control& target) const
{
    const Point origin = placeInWindow(target);
    const Rect& r = target.rect();
    const Point centre{origin.x + r.width / 2, origin.y + r.height / 2};
    if (hitTest(centre) == &target)
        return centre;
    // The centre may be covered, by a container's own child for instance, so 49 points at the
    // eighths of each side are tried next. A control that shows only between those points yields
    // nothing.
    for (int gy = 1; gy < 8; ++gy)
        for (int gx = 1; gx < 8; ++gx) {
            // Multiplying first keeps the rounding small: 100 * 3 / 8 is 37, while 100 / 8 * 3
            // would be 36.
            const Point p{origin.x + r.width * gx / 8, origin.y + r.height * gy / 8};
            if (hitTest(p) == &target)
                return p;
        }
    return std::nullopt;
}

// Adds up the offsets outwards: a control at (100, 50) in a frame at (300, 450) lies at (400,
// 500).
Point Window::placeInWindow(const Control& control) const
{
    Point p{control.left(), control.top()};
    for (const Control* c = control.container(); c; c = c->container()) {
        p.x += c->left();
        p.y += c->top();
    }
    return p;
}

bool Window::outOfSight(const Control& control) const
{
    // Reckoned for all controls at once, again only once the window changed.
    if (sightRevision_ != revision_) {
        outOfSight_ = outOfSightIn(*this);
        sightRevision_ = revision_;
    }
    return outOfSight_.contains(&control);
}

std::vector<Window::Span> Window::coveredColumns(const Control& control) const
{
    // Where the control lies, and what is drawn over any part of it, shown
    // or not, whether it hides what is beneath or not; what it holds never
    // covers it.
    bool found = false;
    Rect box{};
    std::vector<std::pair<const Control*, Rect>> over;
    auto visit = [&](const Control& c, const Rect& place, const Rect&, bool) {
        if (&c == &control) {
            found = true;
            box = place;
        } else if (found && c.kind() != ControlKind::Flag && !holds(control, c) && !isEmpty(intersection(place, box))) {
            over.push_back({&c, place});
        }
    };
    walkInDrawOrder(controls_, {0, 0}, {0, 0, width_, height_}, true, visit);
    // A cover counts where it shows whenever the control does: it and its
    // containers up to one that holds the control too are visible.
    auto showsWith = [&](const Control& cover) {
        for (const Control* c = &cover; c && !holds(*c, control); c = c->container())
            if (!c->visible())
                return false;
        return true;
    };
    const int middle = box.top + box.height / 2;
    std::vector<Span> covered;
    for (const auto& [cover, r] : over) {
        // A cover of the whole middle hides the control there: nothing of a
        // line shows, and nothing is kept clear.
        if (!showsWith(*cover) || middle < r.top || middle >= r.top + r.height ||
            (r.left <= box.left && r.left + r.width >= box.left + box.width))
            continue;
        covered.push_back({std::max(0, r.left - box.left), std::min(box.width, r.left + r.width - box.left)});
    }
    return covered;
}

void Window::noteChange() { revision_ = program_.noteChange(); }

void Window::move(int left, int top)
{
    centred_ = false;
    if (left_ == left && top_ == top)
        return;
    left_ = left;
    top_ = top;
    noteChange();
}

int Window::outerWidth() const { return width_ + (titled() ? program_.titleFrame().width : 0); }

int Window::outerHeight() const { return height_ + (titled() ? program_.titleFrame().height : 0); }

void Window::centreOnScreen()
{
    const Program::ScreenSize screen = program_.screen();
    // On a screen 15360 wide, an outer width of 9120 gives left 3120; a window wider than the
    // screen gets a negative left.
    move((screen.width - outerWidth()) / 2, (screen.height - outerHeight()) / 2);
    // Must follow move(), which clears it.
    centred_ = true;
}

void Window::setEnabled(bool enabled)
{
    if (closed_ || enabled_ == enabled)
        return;
    enabled_ = enabled;
    noteChange();
}

void Window::show()
{
    if (!closed_)
        program_.show(*this);
}

void Window::hide()
{
    if (!closed_)
        program_.hide(*this);
}

void Window::close()
{
    if (!closed_)
        program_.close(*this);
}

} // namespace forms
