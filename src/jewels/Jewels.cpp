#include "jewels/Jewels.h"

#include "banks/Draw.h"
#include "forms/Program.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"

namespace game {

void placementTick(BoardWindow& board, const JewelDesign& jewel)
{
    const banks::Drawn drawn = banks::drawOneOf(board.program().reseededUniform(), kJewelDrawMultiplier, kCellCount);
    if (!drawn.named)
        return;
    const int k = drawn.number;
    // A cell that holds a jewel already, or one that a player has opened,
    // takes none: the next tick draws again.
    if (board.cellFlag(k).visible() || !board.cell(k).visible())
        return;
    board.hideJewel(jewel, k);
    board.switchOffJewelTimer(jewel);
}

void collect(BoardWindow& board, const JewelDesign& jewel)
{
    board.takeJewel(jewel);
    if (board.jewelPending()) {
        const bool right = board.jewelAnsweredRight();
        const int finder = board.jewelFinder();
        // Of two, a finder who holds exactly five hands the new jewel over.
        const bool handOver = board.twoPlayers() && board.player(finder).jewels == 5;
        if (right)
            board.addToBalance(finder, 1000);
        board.addJewel(handOver ? 3 - finder : finder);
        board.setMessage(handOver ? (right ? BoardMessage::HandOverAfterRight : BoardMessage::HandOverAfterWrong)
                                  : (right ? BoardMessage::Skill : BoardMessage::LuckAlone));
        if (board.twoPlayers())
            board.passTurn();
        board.settleJewel();
    }
    board.endOfRoundCheck(false, BoardMessage::WinWithAJewel);
}

void withdrawTwoPlayerJewels(BoardWindow& board)
{
    for (const JewelDesign& j : kJewels)
        if (j.twoPlayerJewel)
            board.switchOffJewelTimer(j);
    for (const JewelDesign& j : kJewels)
        if (j.twoPlayerJewel && board.control(j.picture).visible())
            board.withdrawJewel(j);
}

} // namespace game
