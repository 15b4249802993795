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

#include <cmath>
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

QFont toFont(const forms::Font& f)
{
    // The design's faces, mapped to free faces that carry Arabic glyphs.
    static const QHash<QString, QString> faces{
        {"Arial", "Noto Sans Arabic"},
        {"Times New Roman", "Noto Naskh Arabic"},
        {"Traditional Arabic", "Amiri"},
        {"Andalus", "Amiri"},
        {"Mamloky", "Amiri"},
        {"Verdana", "DejaVu Sans"},
    };
    // The Arabic faces stand much taller than the design's faces for the
    // same size, so each is scaled until its line is as high as an Arial
    // line of the design's size: the texts then fit the design's boxes.
    static QHash<QString, double> lineRatio;
    const QString family = QString::fromLatin1(f.family);
    QFont font(faces.value(family, family));
    auto ratio = lineRatio.find(font.family());
    if (ratio == lineRatio.end()) {
        QFont probe = font;
        probe.setPixelSize(100);
        ratio = lineRatio.insert(font.family(), QFontMetricsF(probe).height() / 100.0);
    }
    constexpr double kArialLine = 1.6;
    const double nominal = f.points * 96.0 / 72.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(nominal * std::min(1.0, kArialLine / ratio.value())))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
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

QCursor drawnCursor(const char* asset, QPoint fallbackHotSpot)
{
    QPoint hot = fallbackHotSpot;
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
        return drawnCursor("cursor_hourglass", {16, 16});
    case forms::Cursor::PointingHand:
        return drawnCursor("cursor_pointing_hand", {8, 2});
    case forms::Cursor::HandLeft:
        return drawnCursor("cursor_hand_left", {2, 12});
    case forms::Cursor::HandRight:
        return drawnCursor("cursor_hand_right", {29, 12});
    case forms::Cursor::PointerStick:
        return drawnCursor("cursor_pointer_stick", {2, 2});
    case forms::Cursor::Pencil:
        return drawnCursor("cursor_pencil", {2, 29});
    case forms::Cursor::Answer:
        return drawnCursor("cursor_answer", {12, 2});
    case forms::Cursor::Question:
        return drawnCursor("cursor_question", {12, 12});
    case forms::Cursor::Jewel:
        return drawnCursor("cursor_jewel", {16, 16});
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
