#include "app/WindowView.h"

#include "app/ControlWidgets.h"
#include "app/Look.h"
#include "forms/Program.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace app {

using forms::ControlKind;

WindowView::WindowView(forms::Window& window, std::function<void()> afterEvent)
    : QWidget(nullptr,
              (window.toolWindow() ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint | Qt::CustomizeWindowHint),
      window_(window),
      afterEvent_(std::move(afterEvent))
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
                button->setAutoExclusive(false);
                button->setFocusPolicy(Qt::TabFocus);
                forms::Control* control = const_cast<forms::Control*>(&c);
                // The mouse reaches the option through the hit test; the
                // keyboard (Tab to it, Space to choose) selects it here, and
                // the model decides what follows.
                QObject::connect(button, &QAbstractButton::toggled, button, [this, button, control](bool checked) {
                    if (checked && !control->selected())
                        window_.program().run([control] { control->setSelected(true); });
                    else if (!checked && control->selected() && !window_.closed()) {
                        const QSignalBlocker quiet(button);  // Space on a chosen option leaves it chosen
                        button->setChecked(true);
                    }
                    afterEvent_();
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
                    window_.program().typeText(window_, control->name().c_str(), whole.toStdString());
                    afterEvent_();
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
            widgets_.insert(&c, w);
            if (c.isContainer())
                build(c.children(), w);
        }
    }
}

void WindowView::sync()
{
    const QRect geometry(px(window_.left()), px(window_.top()), px(window_.width()), px(window_.height()));
    if (pos() != geometry.topLeft())
        move(geometry.topLeft());
    if (size() != geometry.size())
        setFixedSize(geometry.size());
    syncControls(window_.controls());
    update();
}

void WindowView::syncControls(const std::vector<std::unique_ptr<forms::Control>>& controls)
{
    for (const auto& owned : controls) {
        const forms::Control& c = *owned;
        QWidget* w = widgets_.value(&c, nullptr);
        if (!w)
            continue;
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
            auto* button = static_cast<QRadioButton*>(w);
            const QSignalBlocker quiet(button);  // bringing it in step is no choice of the player's
            syncOption(*button, c, reachable(c) && c.enabledWithContainers() && window_.enabled());
            break;
        }
        case ControlKind::TextBox: {
            syncTextBox(*static_cast<QLineEdit*>(w), c, reachable(c) && c.enabledWithContainers() && window_.enabled());
            break;
        }
        case ControlKind::Flag:
            break;
        }
        if (c.isContainer())
            syncControls(c.children());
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
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    window_.program().click(window_, p.x() * forms::kTwipsPerPixel, p.y() * forms::kTwipsPerPixel);
    afterEvent_();
}

void WindowView::mouseMoveEvent(QMouseEvent* event) { updateCursor(event->position().toPoint()); }

void WindowView::updateCursor(QPoint p)
{
    const forms::Control* c = window_.hitTest({p.x() * forms::kTwipsPerPixel, p.y() * forms::kTwipsPerPixel});
    // A control without a pointer of its own shows its container's.
    while (c && c->cursor() == forms::Cursor::Default)
        c = c->container();
    setCursor(app::cursor(c ? c->cursor() : forms::Cursor::Default));
}

void WindowView::closeEvent(QCloseEvent* event)
{
    // No window has a close box: the game ends only through its exit entries.
    event->ignore();
}

} // namespace app
