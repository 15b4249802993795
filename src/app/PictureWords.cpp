/*
 * Finds a picture's words by a linear search, by asset name, of a table compiled in and built
 * once, on the first call.
 */
#include "app/PictureWords.h"

#include <QStringList>

namespace app {

const std::vector<PictureWords>& pictureWords()
{
    // Read from the pictures' text elements while building (tools/picture_words.cpp).
    static const std::vector<PictureWords> table{
#include "PictureWords.inc"
    };
    return table;
}

QString wordsOf(const std::string& asset)
{
    for (const PictureWords& p : pictureWords()) {
        // Compares characters, not pointers, since one side is a std::string; the first matching
        // row wins.
        if (asset != p.asset)
            continue;
        QStringList lines;
        for (const char* line : p.lines)
            lines << QString::fromUtf8(line);
        // Newlines stand only between lines: two lines give one newline, a single line none.
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

} // namespace app
