// Renders the game's SVG pictures at their own size while the game is
// built, so that the program shows them without drawing them: each becomes
// OUT_DIR/NAME.argb, three 32-bit little-endian numbers (the width, the
// height and how the pixels are stored) followed by the premultiplied
// ARGB32 pixels. The pictures named with --raw keep their pixels as they are
// (stored as 0), ready to show at once; every other picture is compressed
// with qCompress (stored as 1) and decoded when it is first shown.
// Usage: render-assets [--raw NAME]... OUT_DIR FILE.svg...
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSet<QString> raw;
    int first = 1;
    while (first + 1 < argc && std::strcmp(argv[first], "--raw") == 0) {
        raw.insert(QString::fromLocal8Bit(argv[first + 1]));
        first += 2;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: render-assets [--raw NAME]... OUT_DIR FILE.svg...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[first]);
    for (int i = first + 1; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render-assets: %s is not a picture\n", argv[i]);
            return 1;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString name = QFileInfo(file).completeBaseName();
        const bool keepRaw = raw.contains(name);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        const QByteArray stored = keepRaw ? pixels : qCompress(pixels, 9);
        const quint32 header[3] = {qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height())),
                                   qToLittleEndian(quint32(keepRaw ? 0 : 1))};
        QFile target(out + QLatin1Char('/') + name + QStringLiteral(".argb"));
        const bool written = target.open(QIODevice::WriteOnly) &&
                             target.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header &&
                             target.write(stored) == stored.size();
        if (!written) {
            std::fprintf(stderr, "render-assets: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
