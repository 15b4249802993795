#include "jewels/Jewels.h"

#include "forms/NumberText.h"
#include "forms/Program.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"

#include <cmath>
#include <cstdint>

namespace game {

using forms::formatSigned;
using forms::readNumber;

namespace {

// What the jewel rules write to the board's message line, exactly.
constexpr const char* kHandOverWrong =
    "أجبت إجابة خاطئة و جمعت كفايتك من الجواهر !! ليس لك شيئ و هنيئاً لزميلك تلك الجوهرة";
constexpr const char* kHandOverRight = "لقد جمعت كفايتك من الجواهر  ، لك 1000  نقطة وهنيئاً تلك الجوهرة لزميلك";
constexpr const char* kSkill = "فعلاً، إن مهارتك أكسبتك الألف نقطة";
constexpr const char* kLuckAlone = "الحظ وحده لايكفي،ضاعت الألف نقطة";

constexpr const char* kWinMessage = "إدارة زمرديا تكتب (شـــهادة التقديـــر) الآن";

void addTo(forms::Control& label, double amount) { label.setCaption(formatSigned(readNumber(label.caption()) + amount)); }

} // namespace

void placementTick(BoardWindow& board, const JewelDesign& jewel)
{
    const double r = board.program().reseededUniform();
    board.jewelDraw = static_cast<std::int16_t>(std::floor(r * kJewelDrawMultiplier));
    const int k = board.jewelDraw;
    if (k < 1 || k > kCellCount)
        return;
    // A cell that holds a jewel already, or one that a player has opened,
    // takes none: the next tick draws again.
    forms::Control& flag = board.cellFlag(k);
    if (flag.visible() || !board.cell(k).visible())
        return;
    flag.setVisible(true);
    const forms::Control& cell = board.cell(k);
    board.control(jewel.picture).move(cell.left() - board.Frame4.left(), cell.top() - board.Frame4.top());
    board.control(jewel.picture).setVisible(true);
    board.timer(jewel.timer).setEnabled(false);
}

int cellOf(const BoardWindow& board, const JewelDesign& jewel)
{
    const forms::Control& picture = board.control(jewel.picture);
    for (const BoardCell& c : boardCells())
        if (picture.left() == c.left - board.Frame4.left() && picture.top() == c.top - board.Frame4.top())
            return c.number;
    return 0;
}

void collect(BoardWindow& board, const JewelDesign& jewel)
{
    board.control(jewel.picture).setVisible(false);

    // The finder is the player on turn; in a one-player round the single player.
    auto rule = [&]() {
        if (!board.jewelPending())
            return;
        const bool two = board.twoPlayers();
        const bool right = board.Check100.visible();
        const int turn = board.Label8.left();
        const int finder = turn == BoardWindow::kPlayer1Turn ? 1 : turn == BoardWindow::kPlayer2Turn ? 2 : 0;
        forms::Control& balance1 = board.Label16;
        forms::Control& balance2 = board.Label5;
        forms::Control& jewels1 = board.Label9;
        forms::Control& jewels2 = board.Label6;
        auto balanceOf = [&](int p) -> forms::Control& { return p == 1 ? balance1 : balance2; };
        auto jewelsOf = [&](int p) -> forms::Control& { return p == 1 ? jewels1 : jewels2; };
        auto passTurn = [&](int from) {
            board.Label8.setLeft(from == 1 ? BoardWindow::kPlayer2Turn : BoardWindow::kPlayer1Turn);
        };
        if (two && finder) {
            const int other = finder == 1 ? 2 : 1;
            // A finder who holds exactly five hands the new jewel over.
            if (readNumber(jewelsOf(finder).caption()) == 5) {
                if (right)
                    addTo(balanceOf(finder), 1000);
                addTo(jewelsOf(other), 1);
                board.Label7.setCaption(right ? kHandOverRight : kHandOverWrong);
            } else {
                if (right)
                    addTo(balanceOf(finder), 1000);
                addTo(jewelsOf(finder), 1);
                board.Label7.setCaption(right ? kSkill : kLuckAlone);
            }
            passTurn(finder);
            board.Check99.setVisible(false);
        } else if (!two) {
            if (right)
                addTo(balance1, 1000);
            addTo(jewels1, 1);
            board.Label7.setCaption(right ? kSkill : kLuckAlone);
            board.Check99.setVisible(false);
        }
    };
    rule();
    board.endOfRoundCheck(false, kWinMessage);
}

} // namespace game
