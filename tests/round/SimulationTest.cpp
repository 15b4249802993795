#include "banks/Banks.h"
#include "forms/NumberText.h"
#include "jewels/Jewels.h"
#include "question/QuestionWindow.h"
#include "round/BoardCells.h"
#include "round/BoardWindow.h"
#include "round/ChooserEntries.h"
#include "round/ExitConfirmWindow.h"
#include "round/ResultsWindow.h"
#include "round/StatisticsTable.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Whole rounds played by simulated players. Each seed plays round after
// round, each by the next of the plans below. One plan clicks and waits at
// random anywhere a player could; the others answer right or wrong on
// purpose, open the books that hide jewels on a chosen player's turn and
// take the jewels, so that rounds come near the thresholds and reach their
// ends by play: a win by either of two players, a one-player win, the
// hand-over at five jewels, a used-up category, a time-out over an open
// question, the certificate clicks. The game's invariants are checked after
// every click and every timer tick; every scored question, every jewel
// taken and every end-of-round check against the rules that decide them.

namespace {

using banks::CategoryId;
using game::BoardWindow;
using game::QuestionWindow;
using game::ResultsWindow;
using testing_support::Driver;

// What a batch of seeds must reach.
enum Reach {
    TwoPlayerWinByPlayer1,
    TwoPlayerWinByPlayer2,
    OnePlayerWin,
    HandOver,
    UsedUpCategory,
    TimeOutOverAnOpenQuestion,
    TwoPlayerCertificateClick,
    OnePlayerCertificateClick,
    WinInAJewelClick,
    WinAtAQuestionsClose,
    kReachCount,
};

const char* const kReachNames[kReachCount] = {
    "a two-player win by player 1",
    "a two-player win by player 2",
    "a one-player win",
    "a hand-over at five jewels",
    "a used-up category",
    "a time-out over an open question",
    "the two-player certificate click",
    "the one-player certificate click",
    "a win in a jewel click",
    "a win at a question's close",
};

using Reached = std::array<bool, kReachCount>;

enum class Answer { Right, Wrong, None, Any };
enum class JewelBooks { Never, OnFindersTurn, AtRandom };

// How the players of one round play.
struct Plan {
    const char* name;
    int players;             // 0: one or two at random
    const char* timeOption;  // Option3 to Option6; null: any
    JewelBooks jewelBooks;
    int finder;              // whose turn opens the jewel books, for OnFindersTurn
    bool findPastFive;       // the finder goes on finding jewels once he holds five
    std::array<Answer, 2> answers;           // each player's ordinary answers
    std::array<Answer, 2> jewelAnswers;      // each player's jewel answers
    std::array<Answer, 2> answersOnceFive;   // ordinary answers once the finder holds five jewels
    bool quick;              // answers come in the first ten seconds
    bool oneCategory;        // Around the world until its bank is used up, on books without jewels
    bool hasty;              // a setup without pauses, and a book opened at once
    int chaosPercent;        // the share of random actions
};

using enum Answer;

const Plan kPlans[] = {
    {"random", 0, nullptr, JewelBooks::AtRandom, 0, true, {Any, Any}, {Any, Any}, {Any, Any}, false, false, false, 100},
    {"player 1 leads", 2, nullptr, JewelBooks::OnFindersTurn, 1, false, {Right, Wrong}, {Right, Any}, {Right, Wrong},
     true, false, false, 2},
    {"player 2 leads", 2, nullptr, JewelBooks::OnFindersTurn, 2, false, {Wrong, Right}, {Any, Right}, {Wrong, Right},
     true, false, false, 2},
    // Player 1 collects five jewels behind in points; every jewel he finds
    // after that goes to player 2, whose fifth wins the round in the click.
    {"player 1 hands over", 2, nullptr, JewelBooks::OnFindersTurn, 1, true, {Wrong, Right}, {Wrong, Any},
     {Wrong, Right}, true, false, false, 2},
    // Player 2 holds five jewels behind in points and overtakes player 1 in
    // a round without a clock: the win comes at a question's close.
    {"player 2 overtakes", 2, "Option6", JewelBooks::OnFindersTurn, 2, false, {Right, Wrong}, {Any, Wrong},
     {Wrong, Right}, true, false, false, 2},
    {"alone, every jewel answered", 1, nullptr, JewelBooks::OnFindersTurn, 1, true, {Right, Right}, {Right, Right},
     {Right, Right}, true, false, false, 2},
    // Five jewels without their thousands, then the balance fills up to
    // 5000 in a round without a clock: the win comes at a question's close.
    {"alone, five jewels first", 1, "Option6", JewelBooks::OnFindersTurn, 1, true, {Right, Right}, {Wrong, Wrong},
     {Right, Right}, true, false, false, 2},
    {"one category", 0, "Option5", JewelBooks::OnFindersTurn, 1, false, {Right, Any}, {Right, Any}, {Right, Any},
     true, true, false, 2},
    {"slow players", 0, "Option3", JewelBooks::Never, 0, false, {None, Any}, {Any, Any}, {None, Any}, false, false,
     false, 2},
    {"hasty start", 0, nullptr, JewelBooks::AtRandom, 0, true, {Any, Any}, {Any, Any}, {Any, Any}, false, false, true,
     20},
};
constexpr int kPlanCount = static_cast<int>(std::size(kPlans));

const char* const kTimeOptions[] = {"Option3", "Option4", "Option5", "Option6"};
const std::pair<const char*, const char*> kNames[] = {
    {"Ahmad", "Sara"}, {"أحمد", "سارة"}, {"", "Sara"}, {"<b>x</b>", "&amp;"},
    {"\xF0\x9F\x98\x80", "Ahmad Sara"},
};

// The cells of the statistics page, as StatsField order reads them.
const char* statsCell(int player, CategoryId id, int field)
{
    const game::StatsRow& row = banks::rowOf(game::kStatsRows, id);
    const game::StatsCells& c = player == 1 ? row.player1 : row.player2;
    return field == 0 ? c.questions : field == 1 ? c.correct : field == 2 ? c.wrong : c.percent;
}

int fieldOf(game::StatsField f)
{
    return f == game::StatsField::Questions ? 0 : f == game::StatsField::Correct ? 1 : 2;
}

// Visits every shown control of every window, so that random clicks can
// land anywhere a player could click.
void shownControls(const std::vector<std::unique_ptr<forms::Control>>& controls, std::vector<forms::Control*>& out)
{
    for (const auto& c : controls) {
        if (!c->visible())
            continue;
        out.push_back(c.get());
        shownControls(c->children(), out);
    }
}

// The board as a scoring or a jewel click finds it.
struct BoardState {
    bool two = false;
    bool pending = false;
    bool answeredRight = false;
    int turn = 0;
    std::array<double, 3> balance{};
    std::array<double, 3> jewels{};

    static BoardState of(const BoardWindow& b)
    {
        BoardState s;
        s.two = b.twoPlayers();
        s.pending = b.jewelPending();
        s.answeredRight = b.control("Check100").visible();
        s.turn = b.control("Label8").left();
        for (int p : {1, 2}) {
            s.balance[static_cast<std::size_t>(p)] = b.player(p).balance;
            s.jewels[static_cast<std::size_t>(p)] = b.player(p).jewels;
        }
        return s;
    }
    int onTurn() const { return turn == BoardWindow::kPlayer1Turn ? 1 : turn == BoardWindow::kPlayer2Turn ? 2 : 0; }

    // Whom the end-of-round check names: player 1 or 2 of a two-player
    // round, the single player (3), or no one (0).
    int winner(bool pendingJewelTest) const
    {
        if (pendingJewelTest && pending)
            return 0;
        if (two && jewels[1] == 5 && balance[2] < balance[1])
            return 1;
        if (two && jewels[2] == 5 && balance[1] < balance[2])
            return 2;
        if (!two && jewels[1] >= 5 && balance[1] >= 5000)
            return 3;
        return 0;
    }
};

class Session {
public:
    Session(int seed, int planOffset, Reached& reached)
        : random_(static_cast<unsigned>(seed)), planOffset_(planOffset), reached_(reached)
    {
        start(seed * 7919);
    }

    // Plays round after round, each by the next plan, until the given
    // number of rounds has begun and ended. Players who leave the program
    // start it again.
    void play(int rounds)
    {
        for (int actions = 0; rounds_ <= rounds && !::testing::Test::HasFailure(); ++actions) {
            if (actions == 20'000) {
                ADD_FAILURE() << "round " << rounds_ << " did not end";
                return;
            }
            if (d().program.ended())
                start(d().program.scheduler().now() + 1000);
            act();
        }
    }

private:
    Driver& d() const { return *driver_; }

    // A fresh program, with nothing of the last one watched or counted.
    void start(std::int64_t time)
    {
        driver_ = std::make_unique<Driver>(time);
        watched_.clear();
        progress_.clear();
        board_ = {};
        resultsId_ = statsCellsOf_ = checkedRevision_ = setupId_ = 0;
        counts_ = {};
        computed_ = false;
        todo_.clear();
        answered_ = {};
        instrument();
    }

    // ---- watching the game --------------------------------------------

    // Wraps the handlers whose work is checked as it happens: the
    // evaluation clock of every question window, the round clock and the
    // jewel clicks of every board. Windows are created only inside clicks,
    // so wrapping after every event comes before their first tick.
    void instrument()
    {
        for (CategoryId id : banks::kAllCategories)
            if (QuestionWindow* w = d().game.questionWindow(id).ifOpen(); w && watched_.insert(w->id()).second) {
                auto original = w->Timer2.onTick;
                w->Timer2.onTick = [this, w, original] { evaluationTick(*w, original); };
            }
        if (BoardWindow* b = d().game.windows().Form3.ifOpen(); b && watched_.insert(b->id()).second) {
            auto clock = b->timer("Timer3").onTick;
            b->timer("Timer3").onTick = [this, b, clock] { clockTick(*b, clock); };
            for (const game::JewelDesign& j : game::kJewels) {
                forms::Control& jewel = b->control(j.picture);
                auto original = jewel.onClick;
                jewel.onClick = [this, b, original] { jewelClick(*b, original); };
            }
        }
    }

    // The round ends in an end-of-round check exactly when one of its tests
    // passes on the board that the check reads, and the certificate names
    // the player whom the test names. The names are read before the board
    // closes; a closed board is not touched.
    void expectEnd(const BoardState& checked, bool pendingJewelTest, const std::string& name1,
                   const std::string& name2, const char* where)
    {
        const int winner = checked.winner(pendingJewelTest);
        const bool ended = !d().game.windows().Form3.isOpen();
        const ResultsWindow* r = d().game.windows().Form1.ifOpen();
        const bool certificate = ended && r && r->Frame4.visible();
        if (!winner) {
            if (certificate)
                ADD_FAILURE() << where << ": a winner declared that no test names";
            return;
        }
        if (!certificate) {
            ADD_FAILURE() << where << ": no certificate for the winner, player " << winner;
            return;
        }
        const int player = winner == 2 ? 2 : 1;
        if (r->Image8.visible() != (winner == 3) || r->Image7.visible() == (winner == 3) ||
            r->Label7.caption() != (player == 1 ? name1 : name2) ||
            r->Label11.caption() != forms::formatPlain(checked.balance[static_cast<std::size_t>(player)]))
            ADD_FAILURE() << where << ": the certificate does not name player " << winner << " as the winner";
        reached_[winner == 1 ? TwoPlayerWinByPlayer1 : winner == 2 ? TwoPlayerWinByPlayer2 : OnePlayerWin] = true;
    }

    void evaluationTick(QuestionWindow& w, const std::function<void()>& original)
    {
        BoardWindow* b = d().game.windows().Form3.ifOpen();
        const BoardState before = b ? BoardState::of(*b) : BoardState{};
        const std::string name1 = b ? b->player(1).name : "", name2 = b ? b->player(2).name : "";
        const double speed = forms::readNumber(w.Label7.caption());
        const bool closing = forms::readNumber(w.Label8.caption()) + 1 == 35;
        original();
        // The close shows the board, whose activation runs the check with
        // the pending-jewel test on; the close moves nothing that it reads.
        if (b && closing)
            expectEnd(before, true, name1, name2, "the board's activation at a question's close");
        if (w.closed()) {
            // Only a win found by the board's activation at the close ends
            // the round inside the evaluation clock.
            if (b && !d().game.windows().Form3.isOpen() && d().game.windows().Form1.isOpen() && d().results().Frame4.visible())
                reached_[WinAtAQuestionsClose] = true;
            return;
        }
        if (!b || d().game.windows().Form3.ifOpen() != b)
            return;
        const BoardState after = BoardState::of(*b);
        const int tick = w.tickCount();
        auto& progress = progress_[{w.id(), w.drawnSlot()}];
        if (progress.lastTick >= 31 && tick != progress.lastTick + 1)
            ADD_FAILURE() << w.name() << ": tick " << tick << " after tick " << progress.lastTick;
        progress.lastTick = tick;

        // Which answer, if any, this tick scores.
        std::optional<Answer> scored;
        if (tick == 31 && w.Picture1.visible())
            scored = Right;
        else if (tick == 31 && w.Picture2.visible())
            scored = Wrong;
        else if (tick == 32 && w.Label5.visible() && !w.Picture1.visible() && !w.Picture2.visible())
            scored = None;
        std::array<double, 3> change{};
        if (scored) {
            if (progress.scored)
                ADD_FAILURE() << w.name() << ": a question scored twice, at tick " << tick;
            progress.scored = true;
            const int player = before.two || before.pending ? before.onTurn() : 1;
            double amount = 0;
            std::optional<game::StatsField> counted;
            if (before.pending) {
                counted = *scored == Right ? game::StatsField::Correct
                          : *scored == Wrong ? game::StatsField::Wrong
                                             : game::StatsField::Questions;
                if (after.answeredRight != (*scored == Right))
                    ADD_FAILURE() << w.name() << ": the jewel answer's mark is " << after.answeredRight;
            } else if (*scored == Right) {
                amount = speed >= 20 ? 200 : speed >= 10 ? 100 : speed >= 1 ? 50 : 0;
                if (amount > 0)
                    counted = game::StatsField::Correct;
            } else {
                amount = -100;
                counted = *scored == Wrong ? game::StatsField::Wrong : game::StatsField::Questions;
            }
            change[static_cast<std::size_t>(player)] = amount;
            if (counted)
                countScored(player, w.category(), *counted);
        }
        for (int p : {1, 2}) {
            const auto i = static_cast<std::size_t>(p);
            if (after.balance[i] != before.balance[i] + change[i])
                ADD_FAILURE() << w.name() << " tick " << tick << ": player " << p << "'s balance went from "
                              << before.balance[i] << " to " << after.balance[i] << ", not by " << change[i];
            if (after.jewels[i] != before.jewels[i])
                ADD_FAILURE() << w.name() << ": a jewel count changed at tick " << tick;
        }
        if (!before.pending && !scored && after.answeredRight != before.answeredRight)
            ADD_FAILURE() << w.name() << ": the jewel answer's mark changed at tick " << tick;
        if (tick == 35) {
            // The question has closed and counts once for its category.
            int asked = 0;
            for (int slot = 1; slot <= banks::figuresOf(w.category()).bankSize; ++slot)
                asked += w.asked(slot);
            if (w.questionsClosed() != asked)
                ADD_FAILURE() << w.name() << ": " << w.questionsClosed() << " questions closed, " << asked << " asked";
        }
    }

    void clockTick(BoardWindow& b, const std::function<void()>& original)
    {
        bool questionOpen = false;
        for (CategoryId id : banks::kAllCategories)
            if (const QuestionWindow* w = d().game.questionWindow(id).ifOpen())
                questionOpen = questionOpen || w->Timer2.enabled();
        const BoardState before = BoardState::of(b);
        const std::string name1 = b.player(1).name, name2 = b.player(2).name;
        const bool timeOut = b.remainingSeconds() == 0;
        original();
        expectEnd(before, false, name1, name2, "the round clock");
        if (d().game.windows().Form3.ifOpen() == &b) {
            const BoardState after = BoardState::of(b);
            if (after.balance != before.balance || after.jewels != before.jewels)
                ADD_FAILURE() << "the round clock changed a balance or a jewel count";
            if (timeOut)
                ADD_FAILURE() << "no time-out at zero seconds";
            return;
        }
        const ResultsWindow& r = d().results();
        if (!r.Frame4.visible() && r.Frame1.visible() && questionOpen)
            reached_[TimeOutOverAnOpenQuestion] = true;
    }

    // The jewel rules: the finder is the player on turn, or the single
    // player; a finder of a two-player round who holds exactly five hands
    // the jewel over; a right jewel answer earns the finder a thousand.
    void jewelClick(BoardWindow& b, const std::function<void()>& original)
    {
        const BoardState before = BoardState::of(b);
        const std::string name1 = b.player(1).name, name2 = b.player(2).name;
        const int finder = before.two ? before.onTurn() : 1;
        const bool handOver = before.pending && before.two && before.jewels[static_cast<std::size_t>(finder)] == 5;
        BoardState expected = before;
        if (before.pending) {
            const int receiver = handOver ? 3 - finder : finder;
            expected.jewels[static_cast<std::size_t>(receiver)] += 1;
            if (before.answeredRight)
                expected.balance[static_cast<std::size_t>(finder)] += 1000;
            if (before.two)
                expected.turn = finder == 1 ? BoardWindow::kPlayer2Turn : BoardWindow::kPlayer1Turn;
            expected.pending = false;
        }
        original();
        if (handOver)
            reached_[HandOver] = true;
        // The check after a jewel reads the board as the jewel rules left it.
        expectEnd(expected, false, name1, name2, "the check after a jewel");
        if (d().game.windows().Form3.ifOpen() != &b) {
            reached_[WinInAJewelClick] = true;
            return;
        }
        const BoardState after = BoardState::of(b);
        if (after.balance != expected.balance || after.jewels != expected.jewels || after.turn != expected.turn ||
            after.pending != expected.pending)
            ADD_FAILURE() << "a jewel click settled the jewel against its rules";
    }

    // ---- the statistics, as scored -----------------------------------

    void countScored(int player, CategoryId id, game::StatsField field)
    {
        statisticsMayHaveChanged_ = true;
        adoptResultsWindow();
        ++counts_[static_cast<std::size_t>(player)][static_cast<std::size_t>(banks::index(id))]
                 [static_cast<std::size_t>(fieldOf(field))];
    }

    // The counts belong to one results window; a new one starts from zero.
    void adoptResultsWindow()
    {
        const ResultsWindow* r = d().game.windows().Form1.ifOpen();
        if (!r || r->id() == resultsId_)
            return;
        resultsId_ = r->id();
        counts_ = {};
        computed_ = false;
    }

    // Every count of the statistics page equals the questions scored for
    // it; after the end computation the questions cell holds the total and
    // the percent cell its floor, for the records that it computed.
    void checkStatistics(const ResultsWindow& r)
    {
        adoptResultsWindow();
        if (statsCellsOf_ != r.id()) {
            statsCellsOf_ = r.id();
            for (int player : {1, 2})
                for (CategoryId id : banks::kAllCategories)
                    for (int field = 0; field < 4; ++field)
                        statsCells_[static_cast<std::size_t>(player)][static_cast<std::size_t>(banks::index(id))]
                                   [static_cast<std::size_t>(field)] = &r.control(statsCell(player, id, field));
        }
        if (r.Frame5.visible() && !computed_) {
            computed_ = true;
            computedBoth_ = !r.Image8.visible();
        }
        for (int player : {1, 2})
            for (CategoryId id : banks::kAllCategories) {
                const auto p = static_cast<std::size_t>(player);
                const auto c = static_cast<std::size_t>(banks::index(id));
                const auto& n = counts_[p][c];
                std::array<double, 4> expected{n[0], n[1], n[2], 0};
                if (computed_ && (player == 1 || computedBoth_)) {
                    expected[0] = n[0] + n[1] + n[2];
                    expected[3] = expected[0] > 0 ? std::floor(n[1] * 100 / expected[0]) : 0;
                }
                for (std::size_t field = 0; field < 4; ++field) {
                    const std::string& text = statsCells_[p][c][field]->caption();
                    if (text != forms::formatPlain(expected[field])) {
                        ADD_FAILURE() << "player " << player << ", " << banks::categoryName(id) << ": cell "
                                      << statsCells_[p][c][field]->name() << " reads \"" << text << "\", not "
                                      << expected[field];
                        return;
                    }
                }
            }
    }

    // The cell whose place is this one, or 0: columns from the right, the
    // numbers running down the even columns and up the odd ones.
    static int cellAt(int left, int top)
    {
        if ((9360 - left) % 600 || (top - 1500) % 600)
            return 0;
        const int column = (9360 - left) / 600, row = (top - 1500) / 600;
        if (column < 0 || column > 12 || row < 0 || row > 6)
            return 0;
        return column * 7 + (column % 2 ? 6 - row : row) + 1;
    }

    // The board's controls that the invariants read, found once per board.
    struct BoardControls {
        std::uint64_t id = 0;
        std::array<const forms::Control*, game::kCellCount + 1> cell{};
        std::array<const forms::Control*, game::kCellCount + 1> flag{};
        std::array<const forms::Control*, game::kJewels.size()> jewel{};
        std::array<const forms::Control*, banks::kCategoryCount> chooser{};
        forms::Point panel{};  // the board panel's place: a placed jewel lies at its cell's place less this
    };

    const BoardControls& controlsOf(const BoardWindow& b)
    {
        if (board_.id == b.id())
            return board_;
        board_.id = b.id();
        board_.panel = {b.control("Frame4").left(), b.control("Frame4").top()};
        for (const game::BoardCell& c : game::boardCells()) {
            board_.cell[static_cast<std::size_t>(c.number)] = &b.cell(c.number);
            board_.flag[static_cast<std::size_t>(c.number)] = &b.cellFlag(c.number);
        }
        for (std::size_t j = 0; j < game::kJewels.size(); ++j)
            board_.jewel[j] = &b.control(game::kJewels[j].picture);
        for (CategoryId id : banks::kAllCategories)
            board_.chooser[static_cast<std::size_t>(banks::index(id))] = &b.chooserLabel(id);
        return board_;
    }

    // ---- invariants after every event ------------------------------------

    void checkInvariants()
    {
        // Nothing that a player could see has changed: nothing to check.
        if (d().program.revision() == checkedRevision_)
            return;
        checkedRevision_ = d().program.revision();
        int boards = 0, setups = 0, confirmations = 0, questionsShown = 0;
        for (const forms::Window* w : d().program.windows()) {
            if (w->closed())
                ADD_FAILURE() << "a closed window in the stack";
            boards += w->name() == "Form3";
            setups += w->name() == "Form2";
            confirmations += w->name() == "Form15";
        }
        for (CategoryId id : banks::kAllCategories)
            if (const QuestionWindow* w = d().game.questionWindow(id).ifOpen()) {
                questionsShown += w->visible();
                if (w->questionsClosed() > banks::figuresOf(id).bankSize)
                    ADD_FAILURE() << w->name() << " closed more questions than its bank holds";
            }
        if (boards > 1 || setups > 1 || confirmations > 1 || questionsShown > 1)
            ADD_FAILURE() << "windows open twice, or two questions at once";
        if (const BoardWindow* b = d().game.windows().Form3.ifOpen()) {
            const BoardControls& c = controlsOf(*b);
            if (questionsShown == 1 && b->enabled())
                ADD_FAILURE() << "the board takes clicks under a question";
            if (b->control("Label8").left() != BoardWindow::kPlayer1Turn && b->control("Label8").left() != BoardWindow::kPlayer2Turn)
                ADD_FAILURE() << "the turn marker stands at " << b->control("Label8").left();
            if (b->remainingSeconds() < 0 || b->remainingSeconds() > 2700)
                ADD_FAILURE() << "remaining seconds " << b->remainingSeconds();
            // Every placed jewel lies under a cell of its own, and those
            // cells are exactly the flagged ones; a jewel in sight is the
            // one pending.
            std::array<bool, game::kCellCount + 1> holdsJewel{};
            int flagged = 0, placed = 0, inSight = 0;
            for (int n = 1; n <= game::kCellCount; ++n)
                flagged += c.flag[static_cast<std::size_t>(n)]->visible();
            for (std::size_t j = 0; j < game::kJewels.size(); ++j) {
                const forms::Control& jewel = *c.jewel[j];
                const int number = cellAt(jewel.left() + c.panel.x, jewel.top() + c.panel.y);
                if (!number)
                    continue;
                const auto cell = static_cast<std::size_t>(number);
                ++placed;
                if (holdsJewel[cell] || !c.flag[cell]->visible())
                    ADD_FAILURE() << jewel.name() << " shares cell " << cell << " or lies under a cell without a flag";
                holdsJewel[cell] = true;
                if (b->visible() && !b->twoPlayers() && game::kJewels[j].twoPlayerJewel)
                    ADD_FAILURE() << "a one-player round hides " << jewel.name();
                inSight += jewel.visible() && !c.cell[cell]->visible();
            }
            if (flagged != placed)
                ADD_FAILURE() << flagged << " flagged cells for " << placed << " placed jewels";
            if (inSight != (b->jewelPending() ? 1 : 0))
                ADD_FAILURE() << inSight << " jewels in sight, " << (b->jewelPending() ? "one" : "none") << " pending";
            if (b->visible() && !b->twoPlayers() && b->player(1).jewels > 5)
                ADD_FAILURE() << "a single player with " << b->player(1).jewels << " jewels";
            if (b->visible() && b->control("Label8").visible() != b->twoPlayers())
                ADD_FAILURE() << "the turn marker shows in a one-player round, or hides in a two-player one";
            if (b->visible() && d().game.windows().Form15.isOpen() && d().game.windows().Form15.ifOpen()->visible() && b->enabled())
                ADD_FAILURE() << "the board takes clicks under the exit confirmation";
            for (CategoryId id : banks::kAllCategories)
                if (!c.chooser[static_cast<std::size_t>(banks::index(id))]->enabled()) {
                    reached_[UsedUpCategory] = true;
                    const QuestionWindow* w = d().game.questionWindow(id).ifOpen();
                    if (!w || w->questionsClosed() < banks::categoryLimit(id))
                        ADD_FAILURE() << banks::categoryName(id) << " closed before its bank was used up";
                }
        }
        if (const ResultsWindow* r = d().game.windows().Form1.ifOpen()) {
            if (r->Frame1.visible() && r->Picture6.visible() == r->Picture7.visible())
                ADD_FAILURE() << "the end-of-round page shows both of its pictures, or neither";
            // The cells change only by a scored question or on the results
            // window: after a tick that scored, and after every click.
            if (statisticsMayHaveChanged_ || r->id() != statsCellsOf_)
                checkStatistics(*r);
        }
        statisticsMayHaveChanged_ = false;
    }

    // ---- time and clicks ---------------------------------------------

    void afterEvent()
    {
        instrument();
        checkInvariants();
    }

    // Lets time pass up to a moment, a timer tick at a time, checking after
    // each.
    void waitUntil(std::int64_t time)
    {
        while (d().program.scheduler().now() < time && !d().program.ended() && !::testing::Test::HasFailure()) {
            const auto due = d().program.scheduler().nextDue();
            d().program.advanceTo(due && *due < time ? *due : time);
            afterEvent();
        }
    }
    void wait(std::int64_t ms) { waitUntil(d().program.scheduler().now() + ms); }
    void waitForNextTick()
    {
        const auto due = d().program.scheduler().nextDue();
        waitUntil(due ? *due : d().program.scheduler().now() + 1000);
    }

    bool click(const std::string& window, const std::string& control)
    {
        const bool reached = d().click(window, control);
        statisticsMayHaveChanged_ = true;
        afterEvent();
        return reached;
    }

    int randomBelow(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return randomBelow(100) < percent; }

    // ---- the players ---------------------------------------------------

    void act()
    {
        // Each setup window begins a round, played by the next plan.
        if (const forms::Window* setup = d().window("Form2"); setup && setup->id() != setupId_) {
            setupId_ = setup->id();
            plan_ = (planOffset_ + rounds_++) % kPlanCount;
        }
        if (!todo_.empty()) {
            auto step = std::move(todo_.front());
            todo_.pop_front();
            step();
            return;
        }
        if (chance(plan().chaosPercent)) {
            randomAction();
            return;
        }
        auto shown = [&](const char* name) {
            const forms::Window* w = d().window(name);
            return w && w->visible();
        };
        if (shown("Form15")) {
            click("Form15", "Label1");
        } else if (QuestionWindow* w = shownQuestion()) {
            answer(*w);
        } else if (shown("Form1")) {
            leaveResults();
        } else if (shown("Form2")) {
            setUp();
        } else if (d().game.windows().Form3.isOpen() && d().board().visible()) {
            playBoard();
        } else {
            waitForNextTick();
        }
    }

    const Plan& plan() const { return kPlans[plan_]; }

    QuestionWindow* shownQuestion()
    {
        for (CategoryId id : banks::kAllCategories)
            if (QuestionWindow* w = d().game.questionWindow(id).ifOpen(); w && w->visible())
                return w;
        return nullptr;
    }

    void randomAction()
    {
        const int action = randomBelow(10);
        if (action < 2) {
            // Long waits only for the random players: in a planned round
            // they would end it before the plan has played out.
            const std::int64_t waits[] = {1, 999, 1000, 15'000, 60'000, 901'000, 1'802'000};
            d().advance(waits[randomBelow(plan().chaosPercent == 100 ? 7 : 3)]);
            afterEvent();
            return;
        }
        if (action == 2) {
            const std::string name(static_cast<std::size_t>(randomBelow(3000)), 'n');
            d().type("Form2", chance(50) ? "Text1" : "Text2", name);
            afterEvent();
            return;
        }
        std::vector<forms::Window*> windows;
        for (forms::Window* w : d().program.windows())
            if (w->visible())
                windows.push_back(w);
        if (windows.empty()) {
            waitForNextTick();
            return;
        }
        forms::Window* w = windows[static_cast<std::size_t>(randomBelow(static_cast<int>(windows.size())))];
        std::vector<forms::Control*> controls;
        shownControls(w->controls(), controls);
        if (controls.empty())
            return;
        forms::Control* target = controls[static_cast<std::size_t>(randomBelow(static_cast<int>(controls.size())))];
        // Exits end the run early; take them rarely.
        const bool exit = (w->name() == "Form15" && target->name() == "Label3") ||
                          (w->name() == "Form1" && target->name() == "Label5");
        if (exit && !chance(5))
            return;
        click(w->name(), target->name());
    }

    // A new round's setup: the next plan, its choices, names and done.
    void setUp()
    {
        if (d().visible("Form2", "Picture13")) {
            wait(15'000);
            return;
        }
        const Plan& p = plan();
        players_ = p.players ? p.players : 1 + randomBelow(2);
        const char* time = p.timeOption ? p.timeOption : kTimeOptions[randomBelow(4)];
        const auto& names = kNames[randomBelow(static_cast<int>(std::size(kNames)))];
        const bool hasty = p.hasty;
        todo_.push_back([this] { click("Form2", players_ == 1 ? "Option1" : "Option2"); });
        if (!hasty)
            todo_.push_back([this] { wait(1000 + randomBelow(3000)); });
        todo_.push_back([this, names] {
            d().type("Form2", "Text1", names.first);
            if (players_ == 2)
                d().type("Form2", "Text2", names.second);
            afterEvent();
        });
        todo_.push_back([this, time] { click("Form2", time); });
        todo_.push_back([this] { click("Form2", "Label11"); });
        if (hasty)
            todo_.push_back([this] { openBook(); });
    }

    // The player whose turn opens the jewel books, if the plan names one.
    int finder() const { return players_ == 1 ? 1 : plan().finder; }

    bool finderHoldsFive() const
    {
        return finder() && d().game.windows().Form3.isOpen() && d().board().player(finder()).jewels >= 5;
    }

    void playBoard()
    {
        BoardWindow& b = d().board();
        if (!b.enabled()) {
            waitForNextTick();
            return;
        }
        if (d().takeJewel()) {
            afterEvent();
            return;
        }
        if (b.chooserOpen()) {
            chooseCategory();
            return;
        }
        if (chance(3)) {
            visitHelpOrExit();
            return;
        }
        openBook();
    }

    void visitHelpOrExit()
    {
        const bool help = chance(50);
        if (!click("Form3", help ? "Image3" : "Image2"))
            return;
        todo_.push_back([this] { wait(randomBelow(5000)); });
        if (help)
            todo_.push_back([this] { click("Form1", "Label9"); });
        else
            todo_.push_back([this] { click("Form15", "Label1"); });
    }

    void openBook()
    {
        if (!d().game.windows().Form3.isOpen())
            return;
        const BoardWindow& b = d().board();
        const Plan& p = plan();
        const bool categoryLeft = !p.oneCategory || b.chooserLabel(CategoryId::AroundTheWorld).enabled();
        bool jewel = false;
        switch (p.jewelBooks) {
        case JewelBooks::Never:
            break;
        case JewelBooks::AtRandom:
            jewel = chance(30);
            break;
        case JewelBooks::OnFindersTurn:
            jewel = (!p.oneCategory || !categoryLeft) && b.turn() == finder() && (p.findPastFive || !finderHoldsFive());
            break;
        }
        std::vector<const game::BoardCell*> wanted, any;
        for (const game::BoardCell& cell : game::boardCells())
            if (b.cell(cell.number).visible()) {
                any.push_back(&cell);
                if (b.cellFlag(cell.number).visible() == jewel)
                    wanted.push_back(&cell);
            }
        if (any.empty()) {
            // Every book is open: a round with a clock runs out; one without
            // a clock has nothing left, and the players leave.
            if (b.timer("Timer3").enabled())
                wait(60'000);
            else if (click("Form3", "Image2"))
                click("Form15", "Label3");
            return;
        }
        const auto& from = wanted.empty() ? any : wanted;
        click("Form3", from[static_cast<std::size_t>(randomBelow(static_cast<int>(from.size())))]->control);
    }

    void chooseCategory()
    {
        const BoardWindow& b = d().board();
        std::vector<CategoryId> open;
        for (CategoryId id : banks::kAllCategories)
            if (b.chooserLabel(id).enabled())
                open.push_back(id);
        if (open.empty()) {
            waitForNextTick();
            return;
        }
        CategoryId id = open[static_cast<std::size_t>(randomBelow(static_cast<int>(open.size())))];
        if (plan().oneCategory && b.chooserLabel(CategoryId::AroundTheWorld).enabled())
            id = CategoryId::AroundTheWorld;
        const game::ChooserEntry& e = game::chooserEntry(id);
        click("Form3", chance(50) ? e.label : e.picture);
    }

    // A question on display: the player on turn answers as the plan says,
    // once the question is placed; then the clock runs to the close.
    void answer(QuestionWindow& w)
    {
        if (!w.Frame1.visible() && w.Timer3.enabled()) {
            waitForNextTick();  // the draw
            return;
        }
        if (!w.Frame1.visible() || answered_ == key(w) || !d().game.windows().Form3.isOpen()) {
            // Answered, or left unanswered: the clock runs to the close,
            // which comes 35 seconds after the question was placed.
            const std::int64_t deadline = d().program.scheduler().now() + 40'000;
            while (w.visible() && !w.closed() && !d().program.ended() && !::testing::Test::HasFailure()) {
                if (d().program.scheduler().now() >= deadline) {
                    ADD_FAILURE() << w.name() << " has not closed 40 seconds on, at tick "
                                  << w.tickCount() << (d().game.windows().Form3.isOpen() ? "" : ", its round over");
                    return;
                }
                wait(1000);
            }
            return;
        }
        answered_ = key(w);
        const BoardWindow& b = d().board();
        const int player = b.twoPlayers() ? b.turn() : 1;
        const Plan& p = plan();
        const auto i = static_cast<std::size_t>(player - 1);
        Answer a = b.jewelPending() ? p.jewelAnswers[i] : finderHoldsFive() ? p.answersOnceFive[i] : p.answers[i];
        if (a == Any)
            a = static_cast<Answer>(randomBelow(3));
        if (a == None)
            return;
        // A wrong line: one of the two that are not the right one.
        const int other = 2 + randomBelow(2);
        const int line = a == Right ? w.rightAnswer() : other >= w.rightAnswer() ? other + 1 : other;
        // Quick players answer in the first ten seconds; the others at any
        // moment, the last second and after the reveal included.
        const std::int64_t delay = p.quick ? randomBelow(10'000) : randomBelow(34'000);
        const std::int64_t at = d().program.scheduler().now() + delay;
        // Now and then another line first, less than a second before the
        // last click, so that the reveal comes after the last one.
        if (chance(15))
            todo_.push_back([this, &w, at] {
                waitUntil(std::max(d().program.scheduler().now(), at - 1 - randomBelow(900)));
                clickLine(w, 2 + randomBelow(3));
            });
        todo_.push_back([this, &w, at, line] {
            waitUntil(at);
            clickLine(w, line);
        });
    }

    std::pair<std::uint64_t, int> key(const QuestionWindow& w) const { return {w.id(), w.drawnSlot()}; }

    void clickLine(QuestionWindow& w, int line)
    {
        if (w.closed() || !w.visible() || !w.Frame1.visible())
            return;
        const forms::Control& target = chance(70) ? w.answerLine(line) : w.answerOption(line);
        click(w.name(), target.name());
    }

    // The end of a round: the certificate, the statistics and a new round.
    void leaveResults()
    {
        const ResultsWindow& r = d().results();
        if (d().game.windows().Form3.isOpen() && r.Frame2.visible() && !r.Frame4.visible() && !r.Frame1.visible()) {
            click("Form1", "Label9");  // back from the help pages
            return;
        }
        if (r.Frame5.visible()) {
            if (r.Label120.visible() && chance(30))
                click("Form1", r.Label120.enabled() ? "Label120" : "Label119");
            else
                click("Form1", "Label121");
            return;
        }
        if (r.Frame4.visible() && !r.Frame1.visible()) {
            const bool two = r.Image7.visible();
            if (click("Form1", two ? "Image7" : "Image8") && r.Frame5.visible())
                reached_[two ? TwoPlayerCertificateClick : OnePlayerCertificateClick] = true;
            return;
        }
        if (r.Frame1.visible() && r.Label123.visible() && chance(50)) {
            click("Form1", "Label123");
            return;
        }
        click("Form1", "Label4");  // a new round; leaving is for the random players
    }

    std::unique_ptr<Driver> driver_;
    std::mt19937 random_;
    int planOffset_;
    Reached& reached_;
    int plan_ = 0;
    int rounds_ = 0;
    std::uint64_t setupId_ = 0;
    int players_ = 2;
    std::deque<std::function<void()>> todo_;
    std::pair<std::uint64_t, int> answered_{};
    std::unordered_set<std::uint64_t> watched_;
    struct Progress {
        int lastTick = 0;
        bool scored = false;
    };
    std::map<std::pair<std::uint64_t, int>, Progress> progress_;
    std::uint64_t resultsId_ = 0;
    std::uint64_t statsCellsOf_ = 0;
    std::array<std::array<std::array<const forms::Control*, 4>, banks::kCategoryCount>, 3> statsCells_{};
    BoardControls board_;
    std::uint64_t checkedRevision_ = 0;
    bool statisticsMayHaveChanged_ = true;
    std::array<std::array<std::array<double, 3>, banks::kCategoryCount>, 3> counts_{};
    bool computed_ = false;
    bool computedBoth_ = true;
};

// Each seed of a batch plays every plan once, from a plan of its own on;
// together they must reach every end of a round.
TEST(Simulation, roundsPlayedAtRandomAndByPlanReachEveryEndAndKeepTheRules)
{
    constexpr int kBatches = 3;
    constexpr int kSeedsPerBatch = 3;
    for (int batch = 0; batch < kBatches; ++batch) {
        Reached reached{};
        for (int i = 0; i < kSeedsPerBatch; ++i) {
            const int seed = 1 + batch * kSeedsPerBatch + i;
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            Session session(seed, i * kPlanCount / kSeedsPerBatch, reached);
            session.play(kPlanCount);
            if (HasFailure())
                return;
        }
        for (int r = 0; r < kReachCount; ++r)
            EXPECT_TRUE(reached[static_cast<std::size_t>(r)])
                << "batch " << batch << " never reached " << kReachNames[r];
    }
}

} // namespace
