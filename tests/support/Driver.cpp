/*
 * Drives the game from a test by finding windows by name among the program's open ones and sending
 * clicks, text and time to the program. A round runs from startRound to openBook, then
 * chooseCategory, and takeJewel once a jewel is uncovered. Lookups that return a reference throw
 * std::logic_error when their window is not open, while click reports false and type does nothing.
 */
#include "support/Driver.h"

#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ResultsWindow.h"

#include <stdexcept>

namespace testing_support {

Driver::Driver(std::int64_t startTime) : game(program)
{
    // The clock moves first, so the game already sees startTime when it starts.
    program.advanceTo(startTime);
    game.start();
}

forms::Window* Driver::window(const std::string& name) const
{
    for (forms::Window* w : program.windows())
        if (w->name() == name)
            return w;
    return nullptr;
}

forms::Control& Driver::control(const std::string& windowName, const std::string& name) const
{
    forms::Window* w = window(windowName);
    if (!w)
        throw std::logic_error(windowName + " is not open");
    return w->control(name);
}

const std::string& Driver::caption(const std::string& w, const std::string& name) const
{
    return control(w, name).caption();
}

bool Driver::visible(const std::string& w, const std::string& name) const { return control(w, name).visible(); }

bool Driver::click(const std::string& windowName, const std::string& name)
{
    forms::Window* w = window(windowName);
    if (!w || !w->visible())
        return false;
    forms::Control& target = w->control(name);
    const std::optional<forms::Point> point = w->visiblePoint(target);
    const forms::Point origin = w->placeInWindow(target);
    // With no visible point the click still goes to the control's centre, so whatever covers it
    // there receives the click: x 40 and width 30 give 55.
    const forms::Point landing =
        point.value_or(forms::Point{origin.x + target.rect().width / 2, origin.y + target.rect().height / 2});
    const bool reached = point.has_value();
    program.click(*w, landing.x, landing.y);
    return reached;
}

void Driver::type(const std::string& windowName, const std::string& textBox, const std::string& text)
{
    if (forms::Window* w = window(windowName))
        program.typeText(*w, textBox.c_str(), text);
}

void Driver::startRound(int players, const char* timeOption, const std::string& name1, const std::string& name2)
{
    // A later round may find the picture gone, and then no time is spent here.
    if (visible("Form2", "Picture13"))
        advance(15000);
    click("Form2", players == 1 ? "Option1" : "Option2");
    advance(1000);  // a player takes a moment over the names; the jewels are hidden meanwhile
    type("Form2", "Text1", name1);
    if (players == 2)
        type("Form2", "Text2", name2);
    click("Form2", timeOption);
    click("Form2", "Label11");
}

void Driver::openBook(bool jewelBook)
{
    // With no matching closed book left, nothing is clicked and the caller is not told.
    for (const game::BoardCell& cell : game::boardCells())
        if (board().cell(cell.number).visible() && board().cellFlag(cell.number).visible() == jewelBook) {
            click("Form3", cell.control);
            return;
        }
}

bool Driver::takeJewel()
{
    for (const game::JewelDesign& j : game::kJewels)
        if (board().control(j.picture).visible())
            if (const int cell = board().jewelCell(j); cell && !board().cell(cell).visible())
                return click("Form3", j.picture);
    return false;
}

game::QuestionWindow* Driver::chooseCategory(banks::CategoryId id)
{
    if (!click("Form3", game::chooserEntry(id).label))
        return nullptr;
    game::QuestionWindow* w = game.questionWindow(id).ifOpen();
    // Steps of 1 ms stop at the first moment the question shows, leaving its time nearly
    // untouched; after 100,000 steps, 100 virtual seconds, the result is null.
    for (int ms = 0; w && ms < 100'000 && !w->Frame1.visible(); ++ms)
        advance(1);
    return w && w->Frame1.visible() ? w : nullptr;
}

game::BoardWindow& Driver::board()
{
    auto* b = game.windows().Form3.ifOpen();
    if (!b)
        throw std::logic_error("no board is open");
    return *b;
}

game::ResultsWindow& Driver::results()
{
    auto* r = game.windows().Form1.ifOpen();
    if (!r)
        throw std::logic_error("no results window is open");
    return *r;
}

} // namespace testing_support
