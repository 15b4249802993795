/*
 * Checks the setup window from its splash to the board it hands over to. The first choice of
 * players or time creates the board hidden, with its clock already running unless the choice is
 * unlimited; later choices change that same board, and done shows it with the typed names. Because
 * the board exists before done, its round can end while the setup is still open, which the last
 * test covers.
 */
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "round/SetupWindow.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Driver;

TEST(SetupWindow, theSplashCoversEverythingForFifteenSeconds)
{
    Driver d;
    ASSERT_EQ(d.program.windows().size(), 1u);
    EXPECT_EQ(d.window("Form2"), d.program.activeWindow());
    EXPECT_FALSE(d.click("Form2", "Option1"));  // the splash takes the click and does nothing
    EXPECT_FALSE(d.control("Form2", "Option1").selected());
    // Stops one millisecond short of 15 seconds to pin the moment at which the splash goes.
    d.advance(14'999);
    EXPECT_TRUE(d.visible("Form2", "Picture13"));
    d.advance(1);
    EXPECT_FALSE(d.visible("Form2", "Picture13"));
    EXPECT_TRUE(d.click("Form2", "Option1"));
    EXPECT_TRUE(d.control("Form2", "Option1").selected());
}

TEST(SetupWindow, theSetupWindowIsCentredOnTheScreen)
{
    Driver d;
    const forms::Window& w = *d.window("Form2");
    // At 15 units a pixel, the left edge is (15360 - 11880) / 2 = 1740 and the top (11520 - 8880)
    // / 2 = 1320.
    EXPECT_EQ(w.left(), (1024 * 15 - 11880) / 2);
    EXPECT_EQ(w.top(), (768 * 15 - 8880) / 2);
}

TEST(SetupWindow, doneDoesNothingUntilBothGroupsAreChosen)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Label11");
    EXPECT_FALSE(d.game.windows().Form3.isOpen());
    d.click("Form2", "Option2");
    d.click("Form2", "Label11");
    EXPECT_TRUE(d.isOpen("Form2"));
    // The players choice has created the board, but it stays hidden until done finds a time choice
    // as well.
    EXPECT_FALSE(d.board().visible());
    d.click("Form2", "Option4");
    d.click("Form2", "Label11");
    EXPECT_FALSE(d.isOpen("Form2"));
    EXPECT_TRUE(d.board().visible());
    EXPECT_EQ(d.program.activeWindow(), &d.board());
}

TEST(SetupWindow, theFirstChoiceCreatesTheBoardHiddenInItsDesignState)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option6");  // unlimited first
    const game::BoardWindow& b = d.board();
    EXPECT_FALSE(b.visible());
    EXPECT_FALSE(b.timer("Timer3").enabled());
    EXPECT_TRUE(b.control("Label2").visible());
    EXPECT_EQ(b.control("Label36").caption(), "1801");
    // The design state is a two-player board whose turn marker is still hidden; choosing two
    // players is what shows it.
    EXPECT_TRUE(b.twoPlayers());
    EXPECT_FALSE(b.control("Label8").visible());
}

TEST(SetupWindow, onePlayerThenTwoPlayers)
{
    Driver d;
    d.advance(15'000);
    d.type("Form2", "Text2", "Sara");
    d.click("Form2", "Option1");
    auto& setup = d.game.windows().Form2();
    EXPECT_EQ(setup.Text2.text(), "");
    EXPECT_FALSE(setup.Text2.enabled());
    EXPECT_FALSE(setup.Label3.enabled());
    EXPECT_FALSE(d.board().twoPlayers());
    EXPECT_FALSE(d.board().control("Label8").visible());
    // Clicking the caption selects two players like the option itself. The field takes input
    // again, but the name cleared by the one-player choice does not come back.
    d.click("Form2", "Label6");
    EXPECT_TRUE(setup.Option2.selected());
    EXPECT_TRUE(setup.Text2.enabled());
    EXPECT_TRUE(setup.Label3.enabled());
    EXPECT_EQ(setup.Text2.text(), "");
    EXPECT_TRUE(d.board().twoPlayers());
    EXPECT_TRUE(d.board().control("Label8").visible());
}

TEST(SetupWindow, theLastTimeChoiceDecidesTheClock)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option3");
    d.advance(5000);
    d.click("Form2", "Option6");
    d.click("Form2", "Option4");
    // A time choice sets the full time anew: the 5 seconds used under Option3 do not count against
    // the 1800.
    EXPECT_EQ(d.board().control("Label36").caption(), "1800");
    EXPECT_TRUE(d.board().timer("Timer3").enabled());
    EXPECT_FALSE(d.board().control("Label2").visible());
    d.advance(3000);
    d.click("Form2", "Label8");  // the caption of the chosen option performs the choice again
    EXPECT_EQ(d.board().control("Label36").caption(), "1800");
}

TEST(SetupWindow, doneHandsTheNamesOverAsTyped)
{
    Driver d;
    d.startRound(2, "Option5", "", "  ");
    EXPECT_EQ(d.board().player(1).name, "");
    EXPECT_EQ(d.board().player(2).name, "  ");
    d.game.windows().Form3().close();

    Driver e;
    // Names are cut to 2400 units, so 600 of these 3000 characters are dropped.
    const std::string longName(3000, 'x');
    e.startRound(1, "Option3", longName);
    EXPECT_EQ(e.board().player(1).name, std::string(2400, 'x'));
    EXPECT_EQ(e.board().player(2).name, "");

    // A character outside the basic plane as the 2400th unit does not fit
    // whole, and half of it is no character.
    Driver f;
    // Four bytes in UTF-8, but two units against the limit: 2399 + 2 is too long and the character
    // is dropped whole, while 2398 + 2 fits exactly.
    const std::string emoji = "\xF0\x9F\x98\x80";
    f.startRound(2, "Option3", std::string(2399, 'x') + emoji, std::string(2398, 'y') + emoji);
    EXPECT_EQ(f.board().player(1).name, std::string(2399, 'x'));
    EXPECT_EQ(f.board().player(2).name, std::string(2398, 'y') + emoji);
}

TEST(SetupWindow, onePlayerDoneSwitchesOffTheTwoPlayerJewelTimers)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option1");
    // Turns the timers on by hand, so that finding them off at the end shows that the steps in
    // between switched them off.
    for (const game::JewelDesign& j : game::kJewels)
        if (j.twoPlayerJewel)
            d.board().timer(j.timer).setEnabled(true);
    d.click("Form2", "Option3");
    d.click("Form2", "Label11");
    for (const game::JewelDesign& j : game::kJewels) {
        if (j.twoPlayerJewel) {
            EXPECT_FALSE(d.board().timer(j.timer).enabled()) << j.timer;
        }
    }
}

// The setup left open until the round clock runs out: the round ends on the
// hidden board, and the next step plays on a fresh board that starts with
// the choices still selected on the setup window.
TEST(SetupWindow, aTimeOutWhileTheSetupIsOpenLeavesTheSetupUsable)
{
    Driver d;
    d.advance(15'000);
    d.click("Form2", "Option1");  // the board's clock counts from 1801
    d.click("Form2", "Option3");
    d.advance(900'000);
    ASSERT_TRUE(d.game.windows().Form3.isOpen());
    d.advance(1000);  // the 901st tick after the time choice
    ASSERT_FALSE(d.game.windows().Form3.isOpen());
    ASSERT_TRUE(d.isOpen("Form1"));
    // Names reach the board only at done, so the page has none to show.
    EXPECT_EQ(d.results().Label78.caption(), "");
    EXPECT_EQ(d.results().Label122.caption(), "");
    EXPECT_TRUE(d.results().Frame1.visible());

    d.type("Form2", "Text1", "Ahmad");
    d.click("Form2", "Label11");
    EXPECT_FALSE(d.isOpen("Form1"));  // closed first, as a new round closes it
    ASSERT_TRUE(d.game.windows().Form3.isOpen());
    EXPECT_FALSE(d.board().twoPlayers());
    // The new board takes 900 from the still selected Option3, not the 1801 of its design state.
    EXPECT_EQ(d.board().control("Label36").caption(), "900");
    EXPECT_TRUE(d.board().enabled());
    EXPECT_EQ(d.board().player(1).name, "Ahmad");
}

} // namespace
