// Renders the game's SVG pictures at their own size while the game is
// built, so that the program shows them without drawing or decoding them:
// each becomes OUT_DIR/NAME.argb, the width and the height as 32-bit
// little-endian numbers followed by the premultiplied ARGB32 pixels.
// Usage: render-assets OUT_DIR FILE.svg...
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render-assets OUT_DIR FILE.svg...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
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
        QFile target(out + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".argb"));
        const quint32 size[2] = {qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height()))};
        const bool written = target.open(QIODevice::WriteOnly) &&
                             target.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
                             target.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
                                 image.sizeInBytes();
        if (!written) {
            std::fprintf(stderr, "render-assets: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
