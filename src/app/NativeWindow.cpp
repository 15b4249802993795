#include "app/NativeWindow.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace app {

namespace {

xcb_connection_t* x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t> known;
    if (auto it = known.find(name); it != known.end())
        return it->second;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    if (a != XCB_ATOM_NONE)
        known[name] = a;  // a failed lookup is tried again
    return a;
}

// Adds a state to those a window asks for when it is mapped. Qt merges its
// own states into what it finds, so it keeps this one.
void addState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state)
{
    const xcb_atom_t property = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    for (xcb_atom_t s : states)
        if (s == state)
            return;
    states.push_back(state);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// A titled window asks for its title bar and a border to size it by, and to
// be moved and sized, nothing more: no menu, no minimise, maximise or close.
void askForTitleAndBorder(xcb_connection_t* c, xcb_window_t window)
{
    enum : std::uint32_t { Functions = 1, Decorations = 2 };
    enum : std::uint32_t { Resize = 2, Move = 4 };
    enum : std::uint32_t { Border = 2, ResizeHandles = 4, Title = 8 };
    const std::array<std::uint32_t, 5> hints{Functions | Decorations, Resize | Move, Border | ResizeHandles | Title, 0, 0};
    const xcb_atom_t property = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, property, 32, hints.size(), hints.data());
}

// Which window a window stands over, as the window manager reads it.
void writeTransientFor(xcb_connection_t* c, QWidget& view, QWidget* over)
{
    const auto window = static_cast<xcb_window_t>(view.winId());
    if (over) {
        const auto parent = static_cast<xcb_window_t>(over->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    } else {
        xcb_delete_property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
}

// The window stands over `over` for Qt, which tells the window manager as
// it maps a tool window; true if that changed.
bool takeTransientParent(QWidget& view, QWidget* over)
{
    QWindow* handle = view.windowHandle();
    QWindow* parent = over ? over->windowHandle() : nullptr;
    if (!handle || handle->transientParent() == parent)
        return false;
    handle->setTransientParent(parent);
    return true;
}

} // namespace

void prepareToShow(QWidget& view, const forms::Window& window, QWidget* over)
{
    view.winId();  // the native window, so that it can be told before it is mapped
    takeTransientParent(view, over);
    xcb_connection_t* c = x11();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(view.winId());
    if (!window.inTaskBar())
        addState(c, id, atom(c, "_NET_WM_STATE_SKIP_TASKBAR"));
    if (window.titled())
        askForTitleAndBorder(c, id);
    xcb_flush(c);
}

void justShown(QWidget& view, const forms::Window& window, QWidget* over)
{
    xcb_connection_t* c = x11();
    if (!c)
        return;
    // Qt writes its own hints as it maps a window; the window manager reads
    // them again when they change.
    if (window.titled())
        askForTitleAndBorder(c, static_cast<xcb_window_t>(view.winId()));
    // Qt names the window a window stands over only for tool windows and
    // dialogs; the others are told here, once mapped, and the window
    // manager takes it from there.
    if (over)
        writeTransientFor(c, view, over);
    xcb_flush(c);
}

void standOver(QWidget& view, QWidget* over)
{
    if (!takeTransientParent(view, over))
        return;
    if (xcb_connection_t* c = x11()) {
        writeTransientFor(c, view, over);
        xcb_flush(c);
    }
}

} // namespace app
