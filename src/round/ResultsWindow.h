#pragma once

#include "banks/CategoryId.h"
#include "forms/Window.h"

#include <string>

namespace game {

struct RoundWindows;

// One player's counts of one category on the statistics page.
struct CategoryStats {
    double questions;
    double correct;
    double wrong;
    double percent;
};

enum class StatsField { Questions, Correct, Wrong };

// What a win hands to the results window.
struct Certificate {
    std::string winner;
    double balance;
    bool twoPlayers;     // which of the two certificate pictures shows
    std::string rival;   // the beaten player, in two-player rounds
    std::string player1; // the statistics page's headings
    std::string player2;
};

// The results window Form1: the certificate page that a win fills, the
// statistics page, the end-of-round page that every round ends on, and the
// help pages. From its creation in a round it also holds the round's
// statistics in the captions of its statistics page.
class ResultsWindow : public forms::Window {
    bool designed_;  // first of all members: the controls exist before the names below bind to them

public:
    explicit ResultsWindow(RoundWindows& windows);

    CategoryStats stats(int player, banks::CategoryId category) const;
    // A statistics increment: the cell read as a number, plus one, written back plain.
    void increment(int player, banks::CategoryId category, StatsField field);

    // The pages that the board opens: the certificate after a win, the
    // end-of-round page when the time runs out, the help pages.
    void presentCertificate(const Certificate& certificate);
    void presentEndOfRound(const std::string& player1, const std::string& player2, bool twoPlayers);
    void presentHelp();

    // A winner was declared: the certificate page is filled.
    bool certificateIssued() const { return Frame4.visible(); }
    // The help strip's place: 240 shows page 1, -9120 page 2, -18720 page 3.
    int helpPage() const;

    forms::Control& Frame5;    // statistics page
    forms::Control& Frame1;    // end-of-round page
    forms::Control& Frame4;    // certificate page
    forms::Control& Frame2;    // help pages
    forms::Control& Frame3;    // the help pages' strip
    forms::Control& Frame6;    // the statistics table, player 2's grid
    forms::Control& Frame7;    // player 1's grid
    forms::Control& Label7;    // winner's name
    forms::Control& Label11;   // winner's balance
    forms::Control& Label15;   // beaten rival's name
    forms::Control& Image7;    // two-player certificate
    forms::Control& Image8;    // one-player certificate
    forms::Control& Label78;   // player 1's heading
    forms::Control& Label122;  // player 2's heading
    forms::Control& Label119;  // first player's level
    forms::Control& Label120;  // second player's level
    forms::Control& Label121;  // finished
    forms::Control& Label123;  // the overall level of this round
    forms::Control& Picture6;  // well done
    forms::Control& Picture7;  // time over

protected:
    void load() override;

private:
    void writeHeadings(const std::string& player1, const std::string& player2);
    void endComputation(bool bothPlayers);
    void Image7_Click();
    void Image8_Click();
    void Label123_Click();
    void Label119_Click();
    void Label120_Click();
    void Label121_Click();
    void Label4_Click();
    void Label9_Click();
    void showHelpPage(int stripLeft);

    RoundWindows& windows_;
};

} // namespace game
