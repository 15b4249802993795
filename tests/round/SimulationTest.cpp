#include "forms/NumberText.h"
#include "jewels/Jewels.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

using testing_support::Driver;

// Visits every shown control of every window, so that random clicks can
// land anywhere a player could click.
void collect(const std::vector<std::unique_ptr<forms::Control>>& controls, std::vector<forms::Control*>& out)
{
    for (const auto& c : controls) {
        if (!c->visible())
            continue;
        out.push_back(c.get());
        collect(c->children(), out);
    }
}

void checkInvariants(const Driver& d)
{
    int boards = 0, setups = 0, confirmations = 0;
    for (const forms::Window* w : d.program.windows()) {
        ASSERT_FALSE(w->closed());
        boards += w->name() == "Form3";
        setups += w->name() == "Form2";
        confirmations += w->name() == "Form15";
    }
    ASSERT_LE(boards, 1);
    ASSERT_LE(setups, 1);
    ASSERT_LE(confirmations, 1);
    int questionsShown = 0;
    for (const forms::Window* w : d.program.windows())
        questionsShown += w->visible() && w->name().rfind("Form", 0) == 0 && std::stoi(w->name().substr(4)) >= 4 &&
                          std::stoi(w->name().substr(4)) <= 13;
    ASSERT_LE(questionsShown, 1);
    if (questionsShown == 1 && d.game.Form3.isOpen()) {
        ASSERT_FALSE(d.game.Form3.ifOpen()->enabled());
    }
    if (const game::BoardWindow* b = d.game.Form3.ifOpen()) {
        ASSERT_TRUE(b->Label8.left() == game::BoardWindow::kPlayer1Turn || b->Label8.left() == game::BoardWindow::kPlayer2Turn);
        ASSERT_GE(b->remainingSeconds(), 0);
        ASSERT_LE(b->remainingSeconds(), 2700);
        // Questions score in steps of 50, jewels in thousands.
        for (int player : {1, 2})
            ASSERT_EQ(std::fmod(b->balance(player), 50), 0) << b->balance(player);
        // Every placed jewel lies under a cell of its own, and those cells
        // are exactly the flagged ones.
        std::set<int> jewelCells;
        int flagged = 0;
        for (int n = 1; n <= game::kCellCount; ++n)
            flagged += b->cellFlag(n).visible();
        for (const game::JewelDesign& j : game::kJewels)
            if (const int cell = game::cellOf(*b, j)) {
                ASSERT_TRUE(jewelCells.insert(cell).second);
                ASSERT_TRUE(b->cellFlag(cell).visible());
                if (b->visible() && !b->twoPlayers()) {
                    ASSERT_FALSE(j.twoPlayerJewel);  // a one-player round hides the every-game jewels only
                }
            }
        ASSERT_EQ(flagged, static_cast<int>(jewelCells.size()));
        if (b->visible() && !b->twoPlayers()) {
            ASSERT_LE(b->jewelCount(1), 5);
        }
        if (b->visible()) {
            ASSERT_EQ(b->Label8.visible(), b->twoPlayers());
        }
        if (b->visible() && d.game.Form15.isOpen() && d.game.Form15.ifOpen()->visible()) {
            ASSERT_FALSE(b->enabled());
        }
    }
    if (const game::ResultsWindow* r = d.game.Form1.ifOpen()) {
        // The end-of-round page always shows exactly one of its pictures once shown.
        if (r->Frame1.visible()) {
            ASSERT_NE(r->Picture6.visible(), r->Picture7.visible());
        }
    }
}

TEST(Simulation, randomClicksAndWaitsKeepTheRoundSound)
{
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(static_cast<unsigned>(seed));
        Driver d(seed * 7919);
        for (int step = 0; step < 400 && !d.program.ended(); ++step) {
            const int action = static_cast<int>(random() % 10);
            if (action < 2) {
                const std::int64_t waits[] = {1, 999, 1000, 15'000, 60'000, 901'000, 1'802'000};
                d.advance(waits[random() % 7]);
            } else if (action == 2) {
                d.type("Form2", random() % 2 ? "Text1" : "Text2", std::string(random() % 3000, 'n'));
            } else {
                std::vector<forms::Window*> shown;
                for (forms::Window* w : d.program.windows())
                    if (w->visible())
                        shown.push_back(w);
                if (shown.empty())
                    continue;
                forms::Window* w = shown[random() % shown.size()];
                std::vector<forms::Control*> controls;
                collect(w->controls(), controls);
                // Exits end the run early; take them rarely.
                if (controls.empty())
                    continue;
                forms::Control* target = controls[random() % controls.size()];
                const bool exit = (w->name() == "Form15" && target->name() == "Label3") ||
                                  (w->name() == "Form1" && target->name() == "Label5");
                if (exit && random() % 20)
                    continue;
                d.click(w->name(), target->name());
            }
            checkInvariants(d);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
