#pragma once

#include <QString>

#include <string>
#include <vector>

namespace app {

// The words painted in one of the game's pictures, line by line in reading
// order: top to bottom, the right-hand column before the left-hand one.
struct PictureWords {
    const char* asset;
    std::vector<const char*> lines;
};

// Every picture that carries words, with its words exactly as it shows them,
// read from its text elements while the game is built.
// Ornaments made of letters (the keyboard behind the exit confirmation, the
// letters behind the language questions) carry no words and are not here.
const std::vector<PictureWords>& pictureWords();

// The words of a picture, one line of the picture to a line; empty for a
// picture without words.
QString wordsOf(const std::string& asset);

} // namespace app
