#pragma once

#include <array>
#include <string>

namespace game {

// One of the 91 book cells, numbered 1 to 91 in a serpentine from the
// top-right corner: down the rightmost column, up the next one, and so on.
struct BoardCell {
    int number;   // 1 .. 91
    int column;   // 0 .. 12, counted from the right
    int row;      // 0 .. 6, counted from the top
    int left;     // twips
    int top;      // twips
    std::string control;  // the cell's picture box on the board
    std::string flag;     // the hidden check box that marks a jewel under it
};

inline constexpr int kCellCount = 91;
inline constexpr int kCellSize = 615;

// The table of all 91 cells, cell 1 first.
const std::array<BoardCell, kCellCount>& boardCells();

// The cell of a number, 1 to 91.
inline const BoardCell& boardCell(int number) { return boardCells()[static_cast<std::size_t>(number - 1)]; }

} // namespace game
