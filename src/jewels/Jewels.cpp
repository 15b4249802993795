#include "jewels/Jewels.h"

#include "banks/Draw.h"
#include "forms/Program.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"

namespace game {

namespace {

// What the jewel rules write to the board's message line, exactly.
constexpr const char* kHandOverWrong =
    "أجبت إجابة خاطئة و جمعت كفايتك من الجواهر !! ليس لك شيئ و هنيئاً لزميلك تلك الجوهرة";
constexpr const char* kHandOverRight = "لقد جمعت كفايتك من الجواهر  ، لك 1000  نقطة وهنيئاً تلك الجوهرة لزميلك";
constexpr const char* kSkill = "فعلاً، إن مهارتك أكسبتك الألف نقطة";
constexpr const char* kLuckAlone = "الحظ وحده لايكفي،ضاعت الألف نقطة";

constexpr const char* kWinMessage = "إدارة زمرديا تكتب (شـــهادة التقديـــر) الآن";

} // namespace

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
        board.setMessage(handOver ? (right ? kHandOverRight : kHandOverWrong) : (right ? kSkill : kLuckAlone));
        if (board.twoPlayers())
            board.passTurn();
        board.settleJewel();
    }
    board.endOfRoundCheck(false, kWinMessage);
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
