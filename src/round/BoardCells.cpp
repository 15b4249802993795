#include "round/BoardCells.h"

namespace game {

namespace {

BoardCell makeCell(int number)
{
    const int column = (number - 1) / 7;
    const int i = (number - 1) % 7;
    const int row = column % 2 == 0 ? i : 6 - i;
    // Two cells break the naming rule: cell 3 is Picture109 with the flag
    // Check109, and cell 10 is spelt with a lower-case p.
    std::string control = number == 3 ? "Picture109" : number == 10 ? "picture10" : "Picture" + std::to_string(number);
    std::string flag = number == 3 ? "Check109" : "Check" + std::to_string(number);
    return {number, column, row, 9360 - 600 * column, 1500 + 600 * row, std::move(control), std::move(flag)};
}

} // namespace

const std::array<BoardCell, kCellCount>& boardCells()
{
    static const std::array<BoardCell, kCellCount> cells = [] {
        std::array<BoardCell, kCellCount> all{};
        for (int n = 1; n <= kCellCount; ++n)
            all[static_cast<std::size_t>(n - 1)] = makeCell(n);
        return all;
    }();
    return cells;
}

} // namespace game
