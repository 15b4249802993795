#include "app/ControlWidgets.h"

#include "app/Look.h"
#include "forms/Window.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QPainterPath>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace app {

namespace {

// Left and right are absolute, never mirrored by the right-to-left text
// direction. A single line stands in the middle of its box: the Arabic
// faces keep room above and below their letters that the design's faces
// do not, so centring shows the letters where the design has them.
Qt::Alignment toAlignment(forms::Alignment a, bool wordWrap)
{
    const Qt::Alignment vertical = wordWrap ? Qt::AlignTop : Qt::AlignVCenter;
    switch (a) {
    case forms::Alignment::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute | vertical;
    case forms::Alignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute | vertical;
    case forms::Alignment::Centre:
        break;
    }
    return Qt::AlignHCenter | vertical;
}

} // namespace

void syncCommon(QWidget& widget, const forms::Control& c)
{
    // A label sized to its text takes its size when its caption is set.
    const QRect rect = pixelRect(c);
    if (!c.autoSize() && widget.geometry() != rect)
        widget.setGeometry(rect);
    // What cannot be seen is not shown at all, so that nothing tells where
    // a covered jewel lies.
    const bool shown = c.visible() && !c.window().outOfSight(c);
    if (widget.isVisibleTo(widget.parentWidget()) != shown)
        widget.setVisible(shown);
}

PictureWidget::PictureWidget(const forms::Control& control, QWidget* parent) : QWidget(parent), control_(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture box paints all of itself, so what lies beneath it need not
    // be painted at all: the splash spares the whole setup window.
    if (control.kind() == forms::ControlKind::Picture)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::sync()
{
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A single-line border is a black line round the box; the back colour
    // and the picture lie inside it, the picture from the inner top-left
    // corner.
    const QRect inner = control_.border() ? rect().adjusted(1, 1, -1, -1) : rect();
    if (control_.border()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setClipRect(inner);
    }
    if (control_.kind() == forms::ControlKind::Picture)
        painter.fillRect(inner, toColour(control_.backColour()));
    if (!control_.asset().empty()) {
        const QPixmap p = control_.stretch() ? picture(control_.asset(), inner.size()) : picture(control_.asset());
        painter.drawPixmap(inner.topLeft(), p);
    }
}

namespace {

// The design lays a line out from the left, so a caption's leading blanks
// stand at its left end and its trailing blanks at its right end, where they
// keep the words clear of what stands beside them (a title's icon). A line
// that reads right to left (a label reads in the direction of its first
// letter) would swap the ends; so it shows its trailing blanks first and its
// leading blanks last, and the words between them read as written.
QString blanksAtTheirDesignedEnds(const QString& caption)
{
    qsizetype lead = 0;
    while (lead < caption.size() && caption[lead] == QLatin1Char(' '))
        ++lead;
    if (lead == caption.size())
        return caption;
    qsizetype trail = 0;
    while (caption[caption.size() - 1 - trail] == QLatin1Char(' '))
        ++trail;
    if (lead == trail)
        return caption;
    return caption.right(trail) + caption.mid(lead, caption.size() - lead - trail) + caption.left(lead);
}

// A label sized to its text keeps the box the design sized to its text, and
// grows where its caption in the font shown needs more: as wide as the
// caption, with room on both sides for letters that lean out of it, and as
// high as a line, keeping the edge its alignment keeps (the left edge, the
// right edge or the centre).
QRect sizedToText(const QLabel& label, const forms::Control& c, const QRect& designed)
{
    QPainterPath letters;  // the outlines, slanted as an italic face draws them
    letters.addText(0, 0, label.font(), label.text());
    const QRectF ink = letters.boundingRect();
    const double advance = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    const int lean = static_cast<int>(std::ceil(std::max({0.0, -ink.left(), ink.right() - advance})));
    const QSize text = (label.sizeHint() + QSize(2 * lean, 0)).expandedTo(designed.size());
    QRect sized(designed.topLeft(), text);
    switch (c.alignment()) {
    case forms::Alignment::Left:
        break;
    case forms::Alignment::Right:
        sized.moveRight(designed.right());
        break;
    case forms::Alignment::Centre:
        sized.moveLeft(designed.left() + (designed.width() - text.width()) / 2);
        break;
    }
    return sized;
}

// How far above its baseline the highest letter or mark of a line reaches
// (a negative height), from the glyphs as shaped, each mark in its place.
double inkTop(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    double top = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            top = std::min(top, positions[i].y() - line.ascent() + raw.boundingRect(glyphs[i]).top());
    }
    return top;
}

// Lines that wrap stand from the top of their box, as the design draws
// them. Where the box has room to spare below them, they stand as much lower
// as the marks over their letters rise above the face's line, so that the
// marks over the first line show whole.
int roomForMarks(const QLabel& label)
{
    const QFontMetricsF metrics(label.font());
    const int frame = label.frameWidth();
    const QRect inner = label.rect().adjusted(frame, frame, -frame, -frame);
    const double lines =
        metrics.boundingRect(QRectF(0, 0, inner.width(), 1e6), Qt::TextWordWrap, label.text()).height();
    const double rise = -inkTop(label.font(), label.text()) - metrics.ascent();
    return std::clamp(static_cast<int>(std::ceil(rise)), 0, std::max(0, static_cast<int>(inner.height() - lines)));
}

// The columns of a label where its letters show, as the label draws them:
// what differs from its back inside its border (above the baseline, where
// the face is underlined). An empty span where it shows none.
std::pair<int, int> letterColumns(QLabel& label)
{
    // Drawn at one pixel a pixel, whatever the screen's scale.
    const QRgb back = label.palette().color(QPalette::Window).rgb();
    QImage drawn(label.size(), QImage::Format_RGB32);
    drawn.fill(back);
    label.render(&drawn);
    QRect inside = label.contentsRect().intersected(drawn.rect());
    // An underline runs under the blanks too: only what stands above the
    // baseline counts.
    if (label.font().underline()) {
        const QFontMetrics metrics(label.font());
        inside.setBottom(std::min(inside.bottom(), inside.top() + (inside.height() - metrics.height()) / 2 + metrics.ascent() - 1));
    }
    int first = drawn.width(), last = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((line[x] & 0xFFFFFF) != (back & 0xFFFFFF)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {first, last};
}

// A one-line caption partly covered by controls drawn over it (a
// category's icon on the statistics page) keeps the design's layout where
// its letters stand clear of the covers and the border. Otherwise it keeps
// to the part left clear where most of its letters stand, a little apart
// from the covers and the border: it moves off the edge of its alignment as
// far as it must, and it is drawn in a narrower face where the face shown
// is wider than the design's. No letter lies under a cover or is cut, and
// the border stays round the whole box.
void keepClearOfCovers(QLabel& label, const forms::Control& c)
{
    constexpr int kClearance = 2;
    if (label.indent() != 0)
        label.setIndent(0);
    const std::vector<forms::Window::Span> covered = c.window().coveredColumns(c);
    if (covered.empty())
        return;
    // The pixel columns where letters may stand: inside the border and
    // beside the covers, a little apart from each.
    const QRect box = pixelRect(c);
    const int frame = label.frameWidth();
    std::vector<std::pair<int, int>> clear{{frame + kClearance, box.width() - frame - 1 - kClearance}};
    for (const forms::Window::Span& s : covered) {
        const int from = pxEdge(s.left) - kClearance, to = pxEdge(s.right) - 1 + kClearance;
        std::vector<std::pair<int, int>> rest;
        for (const auto& [left, right] : clear) {
            if (from > left)
                rest.push_back({left, std::min(right, from - 1)});
            if (to < right)
                rest.push_back({std::max(left, to + 1), right});
        }
        clear = rest;
    }
    std::erase_if(clear, [](const std::pair<int, int>& p) { return p.second < p.first; });
    const auto [first, last] = letterColumns(label);
    for (const auto& [left, right] : clear)
        if (first >= left && last <= right)
            return;  // the design's layout keeps the letters clear
    if (clear.empty())
        return;
    // The part where most of the letters stand already, or the widest.
    auto overlap = [first = first, last = last](const std::pair<int, int>& p) {
        return std::max(0, std::min(last, p.second) - std::max(first, p.first) + 1);
    };
    const auto [clearLeft, clearRight] = *std::max_element(clear.begin(), clear.end(), [&](const auto& a, const auto& b) {
        return std::pair(overlap(a), a.second - a.first) < std::pair(overlap(b), b.second - b.first);
    });
    // Moved off the edge of its alignment where its letters stand too near
    // it, and narrowed a step at a time until they stand in the part clear.
    QFont font = label.font();
    int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    for (;;) {
        auto [from, to] = letterColumns(label);
        const int indent = std::max(0, label.indent());
        if (label.alignment() & Qt::AlignLeft && from < clearLeft) {
            label.setIndent(indent + clearLeft - from);
            std::tie(from, to) = letterColumns(label);
        } else if (label.alignment() & Qt::AlignRight && to > clearRight) {
            label.setIndent(indent + to - clearRight);
            std::tie(from, to) = letterColumns(label);
        }
        if ((from >= clearLeft && to <= clearRight) || stretch <= 50)
            return;
        font.setStretch(--stretch);
        label.setFont(font);
    }
}

} // namespace

void syncLabel(QLabel& label, const forms::Control& c)
{
    const QString caption = fromUtf8(c.caption());
    const QString text = c.wordWrap() || !caption.isRightToLeft() ? caption : blanksAtTheirDesignedEnds(caption);
    if (label.text() != text)
        label.setText(text);
    label.setEnabled(c.enabled());
    label.setAutoFillBackground(!c.transparent());
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toColour(c.foreColour()));
    palette.setColor(QPalette::Window, toColour(c.backColour()));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Window, toColour(c.backColour()));
    label.setPalette(palette);
    label.setFont(toFont(c.font()));
    label.setAlignment(toAlignment(c.alignment(), c.wordWrap()));
    label.setWordWrap(c.wordWrap());
    label.setFrameShape(c.border() ? QFrame::Box : QFrame::NoFrame);
    if (!c.wordWrap() && !c.autoSize() && !text.isEmpty())
        keepClearOfCovers(label, c);
    if (c.wordWrap() && c.shownWithContainers()) {
        const int top = roomForMarks(label);
        if (label.contentsMargins().top() != top)
            label.setContentsMargins(0, top, 0, 0);
    }
    if (c.autoSize()) {
        // Measured only where it shows: showing it, or its container, brings
        // it in step again.
        const QRect sized = c.shownWithContainers() ? sizedToText(label, c, pixelRect(c)) : pixelRect(c);
        if (label.geometry() != sized)
            label.setGeometry(sized);
    }
}

void syncFrame(QFrame& frame, const forms::Control& c)
{
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, toColour(c.backColour()));
    frame.setPalette(palette);
    frame.setFrameShape(c.border() ? QFrame::Box : QFrame::NoFrame);
}

void syncOption(QRadioButton& button, const forms::Control& c, bool usable)
{
    if (button.isChecked() != c.selected()) {
        // The model chooses and clears; Qt's own exclusivity must neither
        // refuse to clear an option nor clear another one meanwhile.
        button.setAutoExclusive(false);
        button.setChecked(c.selected());
        button.setAutoExclusive(true);
    }
    // Drawn greyed only when the design disables it; out of reach, it only
    // takes no keyboard focus.
    button.setEnabled(c.enabled());
    button.setFocusPolicy(usable ? Qt::TabFocus : Qt::NoFocus);
    button.setAutoFillBackground(true);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Window, toColour(c.backColour()));
    button.setPalette(palette);
}

void syncTextBox(QLineEdit& edit, const forms::Control& c, bool usable)
{
    const QString text = fromUtf8(c.text());
    if (edit.text() != text)
        edit.setText(text);
    // Setting the limit lays the whole text out again, as a key does: it is
    // set when it changes only, so that a key costs one layout of the line.
    if (c.maxLength() > 0 && edit.maxLength() != c.maxLength())
        edit.setMaxLength(c.maxLength());
    edit.setEnabled(usable);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, toColour(c.backColour()));
    palette.setColor(QPalette::Text, toColour(c.foreColour()));
    palette.setColor(QPalette::Disabled, QPalette::Base, toColour(c.backColour()));
    palette.setColor(QPalette::Disabled, QPalette::Text, toColour(c.foreColour()).darker(130));
    edit.setPalette(palette);
    edit.setFont(toFont(c.font()));
    if (const Qt::Alignment alignment = toAlignment(c.alignment(), false); edit.alignment() != alignment)
        edit.setAlignment(alignment);
}

} // namespace app
