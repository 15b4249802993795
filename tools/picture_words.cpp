// Reads the words the game's SVG pictures paint while the game is built, so
// that a screen reader reads a picture as it is painted and nobody copies
// its words by hand: writes OUT_FILE, one C++ row { "NAME", { "line", ... } },
// for each picture with text elements, its lines in the order its text
// elements stand, each line once (an outline and its fill are two elements
// of one line). The pictures named with --ornament are letters as ornaments
// and carry no words.
// Usage: picture-words [--ornament NAME]... OUT_FILE FILE.svg...
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstring>

namespace {

// A C++ string literal of a UTF-8 text: its letters as they are, quotes,
// backslashes and control characters escaped.
QByteArray literal(const QString& text)
{
    QByteArray out("\"");
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char* argv[])
{
    QSet<QString> ornaments;
    int first = 1;
    while (first + 1 < argc && std::strcmp(argv[first], "--ornament") == 0) {
        ornaments.insert(QString::fromLocal8Bit(argv[first + 1]));
        first += 2;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: picture-words [--ornament NAME]... OUT_FILE FILE.svg...\n");
        return 2;
    }
    QByteArray rows("// Made while building by tools/picture_words.cpp from the pictures' text elements.\n");
    for (int i = first + 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "picture-words: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QFileInfo(file).completeBaseName();
        if (ornaments.contains(name))
            continue;
        QStringList lines;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
                const QString line = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (lines.isEmpty() || lines.last() != line)
                    lines << line;
            }
        if (xml.hasError()) {
            std::fprintf(stderr, "picture-words: %s: %s\n", argv[i], xml.errorString().toLocal8Bit().constData());
            return 1;
        }
        if (lines.isEmpty())
            continue;
        rows += "{" + literal(name) + ",\n {";
        for (qsizetype l = 0; l < lines.size(); ++l)
            rows += (l ? ",\n  " : "") + literal(lines[l]);
        rows += "}},\n";
    }
    QFile out(QString::fromLocal8Bit(argv[first]));
    if (!out.open(QIODevice::WriteOnly) || out.write(rows) != rows.size()) {
        std::fprintf(stderr, "picture-words: cannot write %s\n", argv[first]);
        return 1;
    }
    return 0;
}
