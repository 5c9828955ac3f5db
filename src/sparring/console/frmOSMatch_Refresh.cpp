// The console's score refresh, and the console's side of the second monitor and the match
// histories: the windows themselves are classes of sparring/display, reached from here.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "frmOSMatch.h"
#include "platform/Conversions.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/TextFiles.h"
#include "sparring/display/MatchHistoryTable.h"
#include "sparring/display/SecondDisplayRefresh.h"
#include "sparring/display/frmCurrentMatchHistory.h"
#include "sparring/display/frmPriorMatchHistory.h"
#include "sparring/display/frmOSDisp1024_768.h"
#include "sparring/display/frmOSDisp640_480.h"
#include "sparring/display/frmOSDisp800_600.h"

namespace {

// Skips setValue when the bar already shows the value, so the repeated refresh only touches bars
// whose value changed; a null bar is ignored.
void SetBar(QProgressBar* bar, int value) {
    if (bar && bar->value() != value) bar->setValue(value);
}

// What the console and the second monitor both show of the penalties and the round.
struct PenaltyView {
    double limit;  // full scale of the bars: the deductions of regulation, or of overtime once it began
    double blue;   // in best of 3 the current round's penalties, else the match's
    double red;
};

// The limit is read from the overtime deductions box once overtime has begun, otherwise from the
// regulation one. Best of 3 switches the counts to the current round's penalties, so the bars
// start over each round.
PenaltyView Penalties(const frmOSMatch& c) {
    const clsOSScore& score = *c.objOSScore;
    const double limit = platform::CDbl(frmOSMatch::Text(c.blnInOvertime ? c.txtOTDeductions : c.txtDeductions));
    if (c.blnBestOf3Mode) return {limit, score.CurrentRoundPenaltyBlue(), score.CurrentRoundPenaltyRed()};
    return {limit, score.BluePenalty(), score.RedPenalty()};
}

// The checks run in order, so a running woo-si-girok shows "W" even during overtime, and overtime
// in round 3 shows "O" rather than "3".
std::string RoundCaption(const frmOSMatch& c) {
    if (c.blnWooSiGirokRunning) return "W";
    if (c.blnInOvertime) return "O";
    return std::to_string(c.intCurrentRound);
}

}  // namespace

// Updates the console's timers, scores, penalties, round and judges' grid from the score object.
// It then feeds the second monitor last, because that pass reads the rounds-won counts rebuilt
// here.
void frmOSMatch::RefreshMatchDisplay() {
    clsOSScore& score = *objOSScore;

    SetCaption(lblMainTimer, objMatchTimer->DisplayTimeRemaining());
    SetCaption(lblAltTimer, objAltTimer->DisplayTimeRemaining());
    // Measured only when the text changes: the refresh runs on every pass of the clock loop.
    for (const auto& [label, value] : {std::pair{lblBlueScore, score.BlueDisplayScore()},
                                       std::pair{lblRedScore, score.RedDisplayScore()}}) {
        // Scores go through the fitted-caption call, which sizes the text to the label; the plain
        // SetCaption used elsewhere does not.
        const std::string text = platform::NumberText(value);
        if (Caption(label) != text) platform::layout::SetFittedCaption(label, text, ScorePoints);
    }

    const PenaltyView penalties = Penalties(*this);
    // The caption shows the penalty's magnitude, while the bar gets the signed value and the limit
    // to turn into its position.
    SetCaption(lblBluePenalty, platform::NumberText(std::fabs(penalties.blue)));
    SetBar(pbBluePenalty, display::PenaltyBarValue(penalties.blue, penalties.limit));
    SetCaption(lblRedPenalty, platform::NumberText(std::fabs(penalties.red)));
    SetBar(pbRedPenalty, display::PenaltyBarValue(penalties.red, penalties.limit));

    SetCaption(lblRound, RoundCaption(*this));

    // Best-of-3 round winners, one line per round won.
    const double winners[3] = {dblRound1Winner, dblRound2Winner, dblRound3Winner};
    const std::string* rules[3] = {&strRound1WinRule, &strRound2WinRule, &strRound3WinRule};
    std::string blueLines, redLines;
    // Both counts restart at zero on every pass and are rebuilt from the three winner codes. They
    // are never added to across passes.
    dblRoundsWonBlue = 0;
    dblRoundsWonRed = 0;
    for (int side = 1; side <= 2; ++side) {
        for (int r = 0; r < 3; ++r) {
            // Code 1 is blue and 2 is red, so any other code adds to neither side. For example,
            // winners {2, 1, 2} give blue "Round 2: …" with one round won, and red rounds 1 and 3
            // with two rounds won.
            if (winners[r] != side) continue;
            std::string& lines = side == 1 ? blueLines : redLines;
            lines += "Round " + std::to_string(r + 1) + ": " + *rules[r] + platform::CRLF;
            (side == 1 ? dblRoundsWonBlue : dblRoundsWonRed) += 1;
        }
    }
    SetCaption(lblBlueRoundWinner, blueLines);
    SetCaption(lblRedRoundWinner, redLines);

    // Judges' grid: the newest judge row at the top, four buttons (judges 1-4) per row, 15 rows;
    // buttons below the last row shown are cleared, so a press taken back never stays.
    std::size_t k = 0;
    // The callback gets rows newest first and writes judges 0–3 of each row to consecutive
    // buttons. Returning false once k reaches the grid's button count stops the walk.
    display::NewestJudgeRows(score, [&](const ScoringRow& row) {
        for (int j = 0; j < 4; ++j, ++k) m_consoleGrid.Write(k, row, j);
        return k < m_consoleGrid.Count();
    });
    // Every button from k onward is blanked, including the whole grid when there are no rows (k =
    // 0).
    m_consoleGrid.ClearFrom(k);

    // The flag is cleared when the window unloads, so a closed window is not refreshed.
    if (m_blnSecondDisplay) RefreshSecondDisplay();
}

// Sends the second monitor the same values the console shows. A null window from Display() skips
// the pass.
void frmOSMatch::RefreshSecondDisplay() {
    display::ScoreWindow* window = Display();
    if (!window) return;
    const PenaltyView penalties = Penalties(*this);
    display::SecondDisplayValues values;
    values.MainTimer = objMatchTimer->DisplayTimeRemaining();
    values.AltTimer = objAltTimer->DisplayTimeRemaining();
    values.BlueScore = objOSScore->BlueDisplayScore();
    values.RedScore = objOSScore->RedDisplayScore();
    values.BluePenalty = penalties.blue;
    values.RedPenalty = penalties.red;
    values.PenaltyLimit = penalties.limit;
    values.Round = RoundCaption(*this);
    values.RoundsWonBlue = dblRoundsWonBlue;
    values.RoundsWonRed = dblRoundsWonRed;
    values.CurrentRoundWinner = m_dblCurrentRoundWinner;
    values.CurrentRoundWinRule = m_strCurrentRoundWinRule;
    values.JudgeScoring = Text(cboDispJudgeScoring);
    m_secondDisplay->Run(*window, values, *objOSScore, blnScoreOver99Sent);
}

// ---- Second monitor ----------------------------------------------------------------------------

void frmOSMatch::InitDisplays() {
    // The grid must have its buttons before the first RefreshMatchDisplay writes to it.
    m_consoleGrid.SetButtons(std::vector<QWidget*>(cScore.begin(), cScore.end()));
    // RefreshSecondDisplay dereferences this object, so InitDisplays has to run before any refresh
    // with the second monitor on.
    m_secondDisplay = std::make_unique<display::SecondDisplayRefresh>();
    chkDispMonitor_Click();  // the display settings stay off until the box is ticked
    // Handlers are wrapped in RunGuarded here. cmdReviewScore_Click is not, because it guards its
    // own body.
    connect(chkDispMonitor, &QCheckBox::toggled, this, [this] { platform::RunGuarded([this] { chkDispMonitor_Click(); }); });
    connect(cmdReviewScore, &QPushButton::clicked, this, [this] { cmdReviewScore_Click(); });
    connect(mnuDisplayMatchHistory, &QAction::triggered, this,
            [this] { platform::RunGuarded([this] { mnuDisplayMatchHistory_Click(); }); });
    connect(cmdDispMonitor, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { cmdDispMonitor_Click(); }); });
}

// Judge scoring is hidden only when the combo text equals that exact phrase; any other entry shows
// it.
display::ScoreWindowMatchSetup frmOSMatch::DisplayMatchSetup() const {
    display::ScoreWindowMatchSetup setup;
    setup.BlueName = Text(txtBlueCompetitor);
    setup.RedName = Text(txtRedCompetitor);
    setup.JuniorSafetyRules = chkJuniorSafetyRules->isChecked();
    setup.BestOf3 = chkBof3->isChecked();
    setup.ShowJudgeScoring = Text(cboDispJudgeScoring) != "Do not display judge scoring";
    return setup;
}

void frmOSMatch::chkDispMonitor_Click() {
    const bool ticked = chkDispMonitor->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cboDispResolution, cmdDispMonitor, cboDispJudgeScoring})
        w->setEnabled(ticked);
}

// Replaces any open score window with a new one sized by the resolution combo. Text matching none
// of the three sizes leaves no window and the flag false.
void frmOSMatch::cmdDispMonitor_Click() {
    if (m_blnSecondDisplay && objDisplayForm) objDisplayForm->close();  // its closing clears the flag
    // The flag is cleared even when no window was open. Refreshes then skip the second monitor
    // until a new window is shown.
    m_blnSecondDisplay = false;
    const std::string resolution = Text(cboDispResolution);
    display::ScoreWindow* window = nullptr;
    if (resolution == "640x480") window = new frmOSDisp640_480;
    else if (resolution == "800x600") window = new frmOSDisp800_600;
    else if (resolution == "1024x768") window = new frmOSDisp1024_768;
    if (!window) return;
    // Closing the window from its own side also stops refreshes from reaching it.
    connect(window, &display::ScoreWindow::Unloaded, this, [this] { m_blnSecondDisplay = false; });
    objDisplayForm = window;
    m_blnSecondDisplay = true;
    window->show();
    window->ShowLogoTab();
    // With no match running, the window stays on its logo tab.
    if (blnNoMatchRunning) return;
    // During a match the fresh window shows the match at once, not the logo until the next Start Match.
    window->PrepareForMatch(DisplayMatchSetup());
    // The over-99 state and the alt-timer frame are copied over because the new window missed
    // those earlier events.
    if (blnScoreOver99Sent) window->ScoreOver99();
    if (!FraAltTimer->isHidden()) window->ShowAltTimerFrame(Caption(FraAltTimer));
    RefreshMatchDisplay();
}

// ---- Match histories ---------------------------------------------------------------------------

void frmOSMatch::cmdReviewScore_Click() {
    // Halts the match (the count-up, alt timer, score and main timer) before opening the history,
    // so nothing advances while the modal window is up.
    platform::RunGuarded([this] {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;  // ends an injury or time-out count-up
        mnuTestRemap->setEnabled(true);
        objAltTimer->EndTimer();
        HideAltTimerFrames();
        objOSScore->StopScore();
        objMatchTimer->StopTimer();
        // A "Resume Match" caption is kept as is; any other caption becomes "Start / Resume".
        if (Caption(cmdMainTimer) != "Resume Match") SetCaption(cmdMainTimer, "Start / Resume");
        // Refreshing first puts the stopped state on screen before the modal window blocks the
        // loop.
        RefreshMatchDisplay();
        // The table is reset to one default row before the score appends its history.
        MatchHistoryTable.assign(1, ScoringRow{});
        objOSScore->GetCurrentHistoryArray(MatchHistoryTable);

        frmCurrentMatchHistory history(this);
        history.blnBestOf3 = blnBestOf3Mode;
        history.dblRoundOneWinner = dblRound1Winner;
        history.dblRoundTwoWinner = dblRound2Winner;
        history.dblRoundThreeWinner = dblRound3Winner;
        history.strRoundOneWinRule = strRound1WinRule;
        history.strRoundTwoWinRule = strRound2WinRule;
        history.strRoundThreeWinRule = strRound3WinRule;
        history.strDivision = Text(txtDivision);
        history.strMatch = Text(txtMatch);
        history.strBluePlayer = Text(txtBlueCompetitor);
        history.strRedPlayer = Text(txtRedCompetitor);
        history.dblMatchWinner = dblMatchWinnerCode;
        // The win rule is passed only once a winner code is set, otherwise an empty string.
        history.strMatchWinRule = dblMatchWinnerCode != 0 ? Text(txtWinningMessage) : std::string();
        history.strPunchValue = Text(txtPunchValue);
        history.strBodyKickValue = Text(txtBodyKickValue);
        history.strHeadKickValue = Text(txtHeadKickValue);
        history.strHandlePenalties = Text(cboHandlePenalties);
        // Blocks until the history window closes, then focus returns to the main timer button.
        history.ShowModal();
        cmdMainTimer->setFocus();
    });
}

// Opens the prior match history modally with only this form as parent.
void frmOSMatch::mnuDisplayMatchHistory_Click() {
    frmPriorMatchHistory history(this);
    history.ShowModal();
}
