#include "app/WindowView.h"

#include "app/Accessibility.h"
#include "app/ControlWidgets.h"
#include "app/Look.h"
#include "forms/Program.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

namespace app {

using forms::ControlKind;

namespace {

// No window has a close box. A tool window with a caption shows it in a
// title bar of its own; every other window is its client area alone.
Qt::WindowFlags flagsOf(const forms::Window& window)
{
    if (window.titled())
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return (window.toolWindow() ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
}

} // namespace

WindowView::WindowView(forms::Window& window, ViewEvents events)
    : QWidget(nullptr, flagsOf(window)),
      window_(window),
      windowId_(window.id()),
      events_(std::move(events))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setWindowTitle(fromUtf8(window.caption()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toColour(window.backColour()));
    setPalette(palette);
    // Right to left is for the texts; the layout is the design's, never mirrored.
    setLayoutDirection(Qt::LeftToRight);
    exposeWindow(*this, window);
    build(window.controls(), this);
    sync();
}

void WindowView::build(const std::vector<std::unique_ptr<forms::Control>>& controls, QWidget* parent)
{
    // Windowless controls first, so that the windowed ones stack above them.
    for (bool windowedLayer : {false, true}) {
        for (const auto& owned : controls) {
            const forms::Control& c = *owned;
            if (c.windowed() != windowedLayer || c.kind() == ControlKind::Flag)
                continue;
            QWidget* w = nullptr;
            switch (c.kind()) {
            case ControlKind::Label: {
                auto* label = new QLabel(parent);
                label->setTextFormat(Qt::PlainText);  // a player's name is never markup
                label->setLayoutDirection(Qt::RightToLeft);
                label->setIndent(0);
                label->setMargin(0);
                label->setContentsMargins(0, 0, 0, 0);
                w = label;
                break;
            }
            case ControlKind::Image:
            case ControlKind::Picture:
                w = new PictureWidget(c, parent);
                break;
            case ControlKind::Frame: {
                auto* frame = new QFrame(parent);
                w = frame;
                break;
            }
            case ControlKind::OptionButton: {
                auto* button = new QRadioButton(parent);
                button->setFocusPolicy(Qt::TabFocus);
                forms::Control* control = const_cast<forms::Control*>(&c);
                // The mouse reaches the option through the hit test; the
                // keyboard (Tab to it, Space or the arrows to choose) selects
                // it here, and the model decides what follows. Qt clears the
                // other options of the group as the model does, and a chosen
                // option of a group stays chosen.
                QObject::connect(button, &QAbstractButton::toggled, button, [this, control](bool checked) {
                    if (!checked || control->selected())
                        return;
                    // A choice by the keyboard is a click on the option where
                    // it shows, so that the model refuses it where it would
                    // refuse the mouse: a hidden or covered option, a
                    // disabled one, a question that has ended meanwhile.
                    input([this, control] {
                        if (const auto at = window_.visiblePoint(*control))
                            window_.program().click(window_, at->x, at->y);
                    });
                });
                w = button;
                break;
            }
            case ControlKind::TextBox: {
                auto* edit = new QLineEdit(parent);
                edit->setLayoutDirection(Qt::RightToLeft);
                edit->setFrame(true);
                const forms::Control* control = &c;
                // Typing and pasting alike go through the model, whose text
                // box keeps its maximum length. The line edit's own limit
                // counts UTF-16 units and may keep the first half of a
                // character outside the basic plane; half a character is none,
                // so it goes, from the line edit as from the name.
                QObject::connect(edit, &QLineEdit::textEdited, edit, [this, control, edit](const QString& text) {
                    QString whole;
                    whole.reserve(text.size());
                    for (qsizetype i = 0; i < text.size(); ++i) {
                        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                            whole += text[i];
                            whole += text[++i];
                        } else if (!text[i].isSurrogate()) {
                            whole += text[i];
                        }
                    }
                    if (whole.size() != text.size()) {
                        const qsizetype cursor = edit->cursorPosition();
                        edit->setText(whole);
                        edit->setCursorPosition(static_cast<int>(cursor < whole.size() ? cursor : whole.size()));
                    }
                    input([this, control, typed = whole.toStdString()] {
                        window_.program().typeText(window_, control->name().c_str(), typed);
                    });
                });
                w = edit;
                break;
            }
            case ControlKind::Flag:
                break;
            }
            if (!w)
                continue;
            if (c.kind() != ControlKind::TextBox)
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
            w->setObjectName(QString::fromStdString(c.name()));
            exposeControl(*w, c);
            widgets_.insert(&c, w);
            if (c.isContainer())
                build(c.children(), w);
        }
    }
}

bool WindowView::noteFrame()
{
    // The window manager's title bar and border are known once the window
    // is shown; the model centres a titled window by its outer size.
    if (!isVisible() || !window_.titled() || !windowHandle())
        return false;
    const QMargins m = windowHandle()->frameMargins();
    // A window just mapped has no frame yet; the size known from an earlier
    // showing stands until the window manager gives it one.
    if (m.isNull())
        return false;
    const int left = window_.left(), top = window_.top();
    window_.program().setTitleFrame({(m.left() + m.right()) * forms::kTwipsPerPixel,
                                     (m.top() + m.bottom()) * forms::kTwipsPerPixel});
    return window_.left() != left || window_.top() != top;
}

void WindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    noteFrame();
    placeAsDesigned();
}

void WindowView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!isVisible() || !window_.titled())
        return;
    if (noteFrame()) {
        placeAsDesigned();
        return;
    }
    // A window with a title bar can be dragged by it: it stays where the
    // player put it.
    if (pos() != QPoint(pxEdge(window_.left()), pxEdge(window_.top())))
        window_.move(pos().x() * forms::kTwipsPerPixel, pos().y() * forms::kTwipsPerPixel);
}

void WindowView::placeAsDesigned()
{
    // The place is the outer top-left corner, as Qt's own is for a window;
    // the size is the client area's.
    const QRect geometry(pxEdge(window_.left()), pxEdge(window_.top()), pxEdge(window_.width()), pxEdge(window_.height()));
    if (pos() != geometry.topLeft())
        move(geometry.topLeft());
    if (size() != geometry.size())
        setFixedSize(geometry.size());
}

void WindowView::sync()
{
    noteFrame();
    placeAsDesigned();
    // What a window shows changes only with the window: a window that has
    // not changed since it was last brought in step is left as it is.
    if (window_.revision() == syncedRevision_)
        return;
    syncedRevision_ = window_.revision();
    syncControls(window_.controls(), false);
}

void WindowView::syncControls(const std::vector<std::unique_ptr<forms::Control>>& controls, bool containerChanged)
{
    for (const auto& owned : controls) {
        const forms::Control& c = *owned;
        QWidget* w = widgets_.value(&c, nullptr);
        if (!w)
            continue;
        // Place and visibility are cheap to compare; the rest of a widget is
        // brought in step only when its control changed, so that a clock tick
        // repaints the clock and nothing else.
        syncCommon(*w, c);
        auto last = synced_.find(&c);
        const bool changed = containerChanged || last == synced_.end() || *last != c.revision();
        const bool reached = c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::TextBox;
        if (changed || reached) {
            synced_.insert(&c, c.revision());
            switch (c.kind()) {
            case ControlKind::Label:
                syncLabel(*static_cast<QLabel*>(w), c);
                break;
            case ControlKind::Image:
            case ControlKind::Picture:
                static_cast<PictureWidget*>(w)->sync();
                break;
            case ControlKind::Frame:
                syncFrame(*static_cast<QFrame*>(w), c);
                break;
            case ControlKind::OptionButton: {
                // Whether the keyboard reaches it depends on the controls
                // above it, and its name on the caption of its label, so it
                // is looked at every time.
                exposeControl(*w, c);
                auto* button = static_cast<QRadioButton*>(w);
                const QSignalBlocker quiet(button);  // bringing it in step is no choice of the player's
                syncOption(*button, c, reachable(c) && c.enabledWithContainers() && window_.enabled());
                break;
            }
            case ControlKind::TextBox:
                syncTextBox(*static_cast<QLineEdit*>(w), c, reachable(c) && c.enabledWithContainers() && window_.enabled());
                break;
            case ControlKind::Flag:
                break;
            }
        }
        if (c.isContainer())
            syncControls(c.children(), changed);
    }
}

bool WindowView::reachable(const forms::Control& c) const
{
    // The keyboard reaches only what the mouse could: nothing under the
    // splash, nothing covered by another control.
    const forms::Point at = window_.placeInWindow(c);
    return window_.hitTest({at.x + c.rect().width / 2, at.y + c.rect().height / 2}) == &c;
}

void WindowView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!window_.backgroundAsset().empty()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture(window_.backgroundAsset()));
    }
}

void WindowView::mousePressEvent(QMouseEvent* event)
{
    events_.pressed(windowId_);
    if (event->button() != Qt::LeftButton)
        return;
    const forms::Point at = twipsAt(event->position().toPoint());
    input([this, at] { window_.program().click(window_, at.x, at.y); });
}

void WindowView::input(std::function<void()> work)
{
    // An input that arrives while the front end brings the views in step
    // (a text box that commits its input method's text as it loses the
    // focus) waits for the next pass of the event loop.
    if (events_.busy()) {
        QTimer::singleShot(0, this, [this, work = std::move(work)] { input(work); });
        return;
    }
    if (events_.beforeInput(windowId_))
        work();
    events_.afterEvent();
}

void WindowView::mouseMoveEvent(QMouseEvent* event) { updateCursor(event->position().toPoint()); }

void WindowView::updateCursor(QPoint p)
{
    const forms::Control* c = window_.hitTest(twipsAt(p));
    // A control without a pointer of its own shows its container's.
    while (c && c->cursor() == forms::Cursor::Default)
        c = c->container();
    const forms::Cursor wanted = c ? c->cursor() : forms::Cursor::Default;
    if (wanted != shownCursor_) {
        shownCursor_ = wanted;
        setCursor(app::cursor(wanted));
    }
}

void WindowView::closeEvent(QCloseEvent* event)
{
    // No window has a close box: the game ends only through its exit entries.
    event->ignore();
}

} // namespace app
