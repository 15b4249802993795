#include "app/Look.h"

#include "forms/Window.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QtEndian>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

namespace app {

QColor toColour(forms::Colour bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QRect pixelRect(const forms::Control& c)
{
    const forms::Point at = c.window().placeInWindow(c);
    const int left = pxEdge(at.x);
    const int top = pxEdge(at.y);
    const int right = pxEdge(at.x + c.rect().width);
    const int bottom = pxEdge(at.y + c.rect().height);
    forms::Point origin{};
    if (const forms::Control* container = c.container()) {
        const forms::Point place = c.window().placeInWindow(*container);
        origin = {pxEdge(place.x), pxEdge(place.y)};
    }
    return QRect(left - origin.x, top - origin.y, right - left, bottom - top);
}

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

namespace {

// The font map: each face of the designs and the installed face that shows
// it. The design lays its texts out in lines as high as its face's ascent
// and descent as Windows measures them (designLine, in ems), and its boxes
// hold so many of these lines. The installed face is set at the largest size
// whose line is no higher, so every box holds as many lines as the design
// gives it. The Arabic "UI" faces keep their lines low for their letters,
// about 1.36 ems against the 2.1 of the plain Noto Sans Arabic, and so lose
// the least size; their letters stand wider than Arial's, and are drawn at
// nine tenths of their width to take the room the design's boxes give.
struct Face {
    const char* design;
    const char* installed;
    double designLine;
    int stretch = 100;  // per cent of the installed face's width
};

constexpr Face kFaces[] = {
    // Ascent and descent over the units of the em, as each face gives them.
    {"Arial", "Noto Sans Arabic UI", (1854.0 + 434.0) / 2048.0, 90},
    {"Times New Roman", "Noto Naskh Arabic UI", (1825.0 + 443.0) / 2048.0},
    {"Verdana", "DejaVu Sans", (2059.0 + 430.0) / 2048.0},
    // The calligraphic faces keep tall lines for their marks; the design's
    // boxes for the statistics title and the players' headings hold one line
    // of about one and a half ems.
    {"Traditional Arabic", "Amiri", 1.5},
    {"Mamloky", "Amiri", 1.5},
    {"Andalus", "Amiri", 1.6},
};

// A face the map does not know shows as Arial does.
const Face& faceOf(const char* family)
{
    for (const Face& face : kFaces)
        if (std::strcmp(face.design, family) == 0)
            return face;
    return kFaces[0];
}

// How high the installed face's line stands for its size, measured once.
double lineForSize(const char* installed)
{
    static QHash<QString, double> ratios;
    const QString family = QString::fromLatin1(installed);
    if (auto found = ratios.find(family); found != ratios.end())
        return found.value();
    QFont probe(family);
    probe.setPixelSize(100);
    return ratios.insert(family, QFontMetricsF(probe).lineSpacing() / 100.0).value();
}

// The largest pixel size, up to the design's own, at which the installed
// face's line is no higher than the design face's line. A face's line grows
// in proportion to its size, to within the rounding of its ascent and
// descent to 1/64 of a pixel each, so the size follows from the proportion
// without setting the face up at the sizes tried: a window under the splash
// sets up none of its faces before it is first painted.
int pixelSize(const Face& face, const forms::Font& f)
{
    constexpr double kRounding = 2.0 / 64.0;
    const double em = f.points * 96.0 / 72.0;
    const double line = std::round(em * face.designLine);
    const int largest = std::max(1, static_cast<int>(std::lround(em)));
    return std::clamp(static_cast<int>((line - kRounding) / lineForSize(face.installed)), 1, largest);
}

} // namespace

void warmFaces()
{
    // Setting up a face the first time reads its files and builds its
    // shaping tables; done while the splash shows, it does not fall on the
    // first question.
    QImage scratch(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const Face& face : kFaces)
        for (bool bold : {false, true})
            for (bool italic : {false, true}) {
                QFont font{QString::fromLatin1(face.installed)};
                font.setBold(bold);
                font.setItalic(italic);
                font.setStretch(face.stretch);
                font.setPixelSize(20);
                painter.setFont(font);
                painter.drawText(QPointF(0, 20), QStringLiteral("أُعلِنت القرآن 30"));
            }
}

QFont toFont(const forms::Font& f)
{
    const Face& face = faceOf(f.family);
    QFont font{QString::fromLatin1(face.installed)};
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStretch(face.stretch);
    font.setPixelSize(pixelSize(face, f));
    return font;
}

namespace {

QSvgRenderer* renderer(const std::string& asset)
{
    static std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers;
    auto& r = renderers[asset];
    if (!r)
        r = std::make_unique<QSvgRenderer>(QStringLiteral(":/assets/%1.svg").arg(QString::fromStdString(asset)));
    return r.get();
}

} // namespace

namespace {

// A picture as the build rendered it: its size, how its pixels are stored
// (see tools/render_assets.cpp) and the stored bytes, in the program's
// resources.
struct Rendered {
    int width = 0;
    int height = 0;
    quint32 storage = 0;  // 0: the pixels as they are; 1: compressed by qCompress
    const uchar* bytes = nullptr;
    qint64 size = 0;
};

constexpr quint32 kRawPixels = 0;
constexpr quint32 kCompressedPixels = 1;

std::optional<Rendered> stored(const std::string& asset)
{
    const QResource resource(QStringLiteral(":/rendered/%1.argb").arg(QString::fromStdString(asset)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < 12)
        return std::nullopt;
    const uchar* data = resource.data();
    Rendered r{static_cast<int>(qFromLittleEndian<quint32>(data)), static_cast<int>(qFromLittleEndian<quint32>(data + 4)),
               qFromLittleEndian<quint32>(data + 8), data + 12, resource.size() - 12};
    if (r.width <= 0 || r.height <= 0 || (r.storage == kRawPixels && r.size != qint64(r.width) * r.height * 4) ||
        (r.storage != kRawPixels && r.storage != kCompressedPixels))
        return std::nullopt;
    return r;
}

} // namespace

// The picture as the build rendered it, at its own size. Raw pixels are
// shown straight from the program's resources; compressed ones are decoded
// here, when the picture is first shown.
QImage rendered(const std::string& asset)
{
    const std::optional<Rendered> r = stored(asset);
    if (!r)
        return {};
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (r->storage == kRawPixels)
        return QImage(r->bytes, r->width, r->height, r->width * 4, format);
    auto pixels = std::make_unique<QByteArray>(qUncompress(r->bytes, r->size));
    if (pixels->size() != qint64(r->width) * r->height * 4)
        return {};
    uchar* bits = reinterpret_cast<uchar*>(pixels->data());
    return QImage(bits, r->width, r->height, r->width * 4, format, [](void* p) { delete static_cast<QByteArray*>(p); },
                  pixels.release());
}

QSize naturalSize(const std::string& asset)
{
    const std::optional<Rendered> r = stored(asset);
    return r ? QSize(r->width, r->height) : QSize();
}

QPixmap picture(const std::string& asset, QSize size)
{
    const QSize natural = naturalSize(asset);
    if (size.isEmpty())
        size = natural;
    const QString key = QStringLiteral("%1@%2x%3").arg(QString::fromStdString(asset)).arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // At its own size a picture comes ready-made from the build; at any
    // other size it is drawn afresh, so that it stays sharp.
    if (size == natural) {
        const QPixmap pixmap = QPixmap::fromImage(rendered(asset));
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    QSvgRenderer* r = renderer(asset);
    if (!r->isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    r->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

// A pointer's hot spot stands in its picture, as a comment "hotspot X Y";
// a picture without one has it in its middle.
QCursor drawnCursor(const char* asset)
{
    QPoint hot(-1, -1);
    QFile file(QStringLiteral(":/assets/%1.svg").arg(QLatin1String(asset)));
    if (file.open(QIODevice::ReadOnly)) {
        const auto match = QRegularExpression(QStringLiteral("hotspot\\s+(\\d+)\\s+(\\d+)")).match(QString::fromUtf8(file.readAll()));
        if (match.hasMatch())
            hot = QPoint(match.captured(1).toInt(), match.captured(2).toInt());
    }
    const QPixmap p = picture(asset, QSize(32, 32));
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, hot.x(), hot.y());
}

} // namespace

namespace {

QCursor makeCursor(forms::Cursor c)
{
    switch (c) {
    case forms::Cursor::Default:
    case forms::Cursor::Arrow:
        return Qt::ArrowCursor;
    case forms::Cursor::IBeam:
        return Qt::IBeamCursor;
    case forms::Cursor::Hourglass:
        return drawnCursor("cursor_hourglass");
    case forms::Cursor::PointingHand:
        return drawnCursor("cursor_pointing_hand");
    case forms::Cursor::HandLeft:
        return drawnCursor("cursor_hand_left");
    case forms::Cursor::HandRight:
        return drawnCursor("cursor_hand_right");
    case forms::Cursor::PointerStick:
        return drawnCursor("cursor_pointer_stick");
    case forms::Cursor::Pencil:
        return drawnCursor("cursor_pencil");
    case forms::Cursor::Answer:
        return drawnCursor("cursor_answer");
    case forms::Cursor::Question:
        return drawnCursor("cursor_question");
    case forms::Cursor::Jewel:
        return drawnCursor("cursor_jewel");
    }
    return Qt::ArrowCursor;
}

} // namespace

QCursor cursor(forms::Cursor c)
{
    // Each pointer is made from its picture once and reused.
    static std::unordered_map<int, QCursor> made;
    auto it = made.find(static_cast<int>(c));
    if (it == made.end())
        it = made.emplace(static_cast<int>(c), makeCursor(c)).first;
    return it->second;
}

} // namespace app
