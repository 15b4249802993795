// Whole rounds played on the virtual clock as players would play them, each
// to its end: books opened, categories chosen, questions drawn and answered
// right, wrong or not at all, jewels taken, until a player wins or the time
// runs out; then the results window starts the next round. The game is
// driven as the tests drive it, by clicks through the hit test and the
// passage of time. The same rounds are played several times over; the figure
// is the median of the repetitions, with their extremes.
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ResultsWindow.h"
#include "support/Driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using testing_support::Driver;

constexpr int kRounds = 300;  // fifty of each player count and time limit
constexpr int kRepetitions = 7;

struct Tally {
    int won = 0;
    int timedOut = 0;
    long questions = 0;
    long right = 0;
    long wrong = 0;
    long unanswered = 0;
    long jewels = 0;

    bool operator==(const Tally&) const = default;
};

[[noreturn]] void fail(int round, const char* what)
{
    std::fprintf(stderr, "bench_rounds: round %d %s\n", round, what);
    std::exit(1);
}

// Takes a jewel that its answered question has uncovered; returns whether there was one.
bool takeJewel(Driver& d)
{
    game::BoardWindow& b = d.board();
    if (!b.jewelPending())
        return false;
    for (const game::JewelDesign& j : game::kJewels) {
        const int cell = b.jewelCell(j);
        if (cell && !b.cell(cell).visible() && b.control(j.picture).visible())
            return d.click("Form3", j.picture);
    }
    return false;
}

// Opens a closed book, any one: the players do not know where the jewels lie.
bool openBook(Driver& d, std::mt19937& random)
{
    std::vector<const game::BoardCell*> books;
    for (const game::BoardCell& cell : game::boardCells())
        if (d.board().cell(cell.number).visible())
            books.push_back(&cell);
    if (books.empty())
        return false;
    return d.click("Form3", books[random() % books.size()]->control) && d.board().chooserOpen();
}

// Chooses a category that the chooser still offers, and waits for its question.
game::QuestionWindow* chooseCategory(Driver& d, std::mt19937& random)
{
    std::vector<banks::CategoryId> offered;
    for (banks::CategoryId id : banks::kAllCategories)
        if (d.board().chooserLabel(id).enabled())
            offered.push_back(id);
    if (offered.empty())
        return nullptr;
    return d.chooseCategory(offered[random() % offered.size()]);
}

// Answers after a moment's thought, mostly right, and waits until the
// question has closed or the round has ended.
void answer(Driver& d, std::mt19937& random, banks::CategoryId id, Tally& tally)
{
    ++tally.questions;
    d.advance(500 + static_cast<std::int64_t>(random() % 12'000));
    game::QuestionWindow* w = d.game.questionWindow(id).ifOpen();
    if (!w || !w->visible() || !d.game.windows().Form3.isOpen())
        return;
    const unsigned choice = random() % 100;
    if (choice < 70) {
        ++tally.right;
        d.click(w->name(), w->answerLine(w->rightAnswer()).name());
    } else if (choice < 92) {
        ++tally.wrong;
        const int wrongLine = w->rightAnswer() == 4 ? 2 + static_cast<int>(random() % 2) : 4;
        d.click(w->name(), w->answerLine(wrongLine).name());
    } else {
        ++tally.unanswered;
    }
    for (int s = 0; s < 40; ++s) {
        w = d.game.questionWindow(id).ifOpen();
        if (!w || !w->visible() || !d.game.windows().Form3.isOpen())
            return;
        d.advance(1000);
    }
}

void playRound(Driver& d, int round, std::mt19937& random, Tally& tally)
{
    const char* timeOptions[] = {"Option3", "Option4", "Option5"};
    const int minutes[] = {15, 30, 45};
    const int players = 1 + round % 2;
    const int limit = (round / 2) % 3;
    d.startRound(players, timeOptions[limit]);
    if (!d.game.windows().Form3.isOpen() || !d.board().visible())
        fail(round, "did not start");
    const std::int64_t deadline = d.program.scheduler().now() + minutes[limit] * 60'000 + 60'000;
    while (d.game.windows().Form3.isOpen()) {
        if (d.program.scheduler().now() > deadline)
            fail(round, "did not end");
        if (takeJewel(d)) {
            ++tally.jewels;
            continue;
        }
        game::QuestionWindow* w = nullptr;
        if (!d.board().jewelPending() && openBook(d, random))
            w = chooseCategory(d, random);
        if (w)
            answer(d, random, w->category(), tally);
        else if (d.game.windows().Form3.isOpen())
            d.advance(1000);  // nothing to do but wait for the time to run out
    }
    game::ResultsWindow* results = d.game.windows().Form1.ifOpen();
    if (!results || !results->visible())
        fail(round, "ended without its results");
    if (results->certificateIssued()) {
        ++tally.won;
        if (!d.click("Form1", results->Image8.visible() ? "Image8" : "Image7") || !d.click("Form1", "Label121"))
            fail(round, "left no way from its certificate to the end-of-round page");
    } else if (results->Frame1.visible() && results->Picture7.visible()) {
        ++tally.timedOut;
    } else {
        fail(round, "ended neither in a win nor in the time-out");
    }
    if (!d.click("Form1", "Label4") || !d.isOpen("Form2"))
        fail(round, "left no way to a new round");
}

} // namespace

int main()
{
    std::vector<double> perSecond;
    Tally first;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        Driver d(1'000'000);
        std::mt19937 random(20240501);
        Tally tally;
        const auto begin = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round)
            playRound(d, round, random, tally);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        perSecond.push_back(kRounds / seconds);
        if (repetition == 0)
            first = tally;
        else if (!(tally == first))
            fail(kRounds, "of a repetition: the repetitions played different rounds");
    }
    std::sort(perSecond.begin(), perSecond.end());
    std::printf("rounds_per_second: %.0f (min %.0f, max %.0f)\n", perSecond[perSecond.size() / 2], perSecond.front(),
                perSecond.back());
    std::printf("rounds_ended: %d (won %d, timed out %d; %ld questions: %ld right, %ld wrong, %ld unanswered; "
                "%ld jewels taken)\n",
                first.won + first.timedOut, first.won, first.timedOut, first.questions, first.right, first.wrong,
                first.unanswered, first.jewels);
}
