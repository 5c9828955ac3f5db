// The main clock button and the two clock loops of the running match.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "frmOSMatch_RunState.h"
#include "platform/Guard.h"
#include "platform/Conversions.h"
#include "platform/Services.h"

// Creates a fresh run state and wires each button, the buzz menu item and the winner timer to its
// handler. A null widget pointer is skipped, so the form still starts with any of them absent. A
// second call would replace m_run and connect every signal again, so each click would then run its
// handler twice.
void frmOSMatch::InitMatchOperation() {
    m_run = std::make_shared<RunState>();
    // The handler is a member-function pointer captured by value, and the inner lambda calls it on
    // this. Passing this as the context object ends the connection when the form is destroyed.
    const auto onClick = [this](QPushButton* button, void (frmOSMatch::*handler)()) {
        if (button) connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(cmdMainTimer, &frmOSMatch::cmdMainTimer_Click);
    onClick(cmdTimeOut, &frmOSMatch::cmdTimeOut_Click);
    onClick(cmdInjury, &frmOSMatch::cmdInjury_Click);
    onClick(cmdCountDownTimer, &frmOSMatch::cmdCountDownTimer_Click);
    onClick(cmdStartAltTimer, &frmOSMatch::cmdStartAltTimer_Click);
    onClick(cmdEndAltTimer, &frmOSMatch::cmdEndAltTimer_Click);
    onClick(cmdModifyTimer, &frmOSMatch::cmdModifyTimer_Click);
    onClick(cmdModifyAltTimer, &frmOSMatch::cmdModifyAltTimer_Click);
    onClick(cmdModifyRound, &frmOSMatch::cmdModifyRound_Click);
    onClick(cmdEndMatch, &frmOSMatch::cmdEndMatch_Click);
    if (mnuBUZZ) connect(mnuBUZZ, &QAction::triggered, this, [this] { mnuBUZZ_Click(); });
    if (timWinner) connect(timWinner, &QTimer::timeout, this, [this] { timWinner_Timer(); });
}

// ---- Small helpers ------------------------------------------------------------------------------

bool frmOSMatch::YieldOnce() {
    // Lets queued events run, such as other clicks, timers or End Match, and then reports false
    // once the program is quitting. Every caller in these files returns at once on false, so no
    // loop or dialog flow goes on during shutdown.
    platform::services().yield->Yield();
    return !platform::services().quitting;
}

void frmOSMatch::ClearDisplayCountLabel() {
    // Each display helper checks Display() for null first, so the console works with no score
    // window open.
    if (display::ScoreWindow* window = Display()) window->HideFightTimer();
}

void frmOSMatch::HideAltTimerFrames() {
    // The console frame is hidden even when no score window exists.
    FraAltTimer->setVisible(false);
    if (display::ScoreWindow* window = Display()) window->HideAltTimerFrame();
}

void frmOSMatch::ShowDisplayAltFrame(const std::string& strCaption) {
    if (display::ScoreWindow* window = Display()) window->ShowAltTimerFrame(strCaption);
}

void frmOSMatch::RestoreScoreColours() {
    // Puts back the fixed red and blue backgrounds with white text that timWinner_Timer swaps
    // while it blinks. The score window's labels are restored by the call at the end.
    const QColor white = RGB(255, 255, 255);
    SetBackColor(lblRedScore, RGB(255, 0, 0));
    SetForeColor(lblRedScore, white);
    SetBackColor(lblBlueScore, RGB(0, 0, 255));
    SetForeColor(lblBlueScore, white);
    RestoreDisplayScoreColours();
}

void frmOSMatch::RestoreDisplayScoreColours() {
    if (display::ScoreWindow* window = Display()) window->RestoreScoreColours();
}

// The box text is converted on every call, so an edit of the rounds box counts at the next check.
std::int16_t frmOSMatch::RegulationRounds() const { return platform::CInt(Text(txtRounds)); }

std::int16_t frmOSMatch::LastOvertimeRound() const {
    // Two 16-bit whole numbers added as 16-bit: a sum out of range is an overflow failure.
    const std::int32_t sum = static_cast<std::int32_t>(platform::CInt(Text(txtOTRounds))) + RegulationRounds();
    // The sum is taken in 32 bits so that the range test sees the true value. Example: 3
    // regulation rounds plus 2 overtime rounds gives 5. A sum of 30000 and 5000 gives 35000, which
    // is above 32767, so errOverflow is thrown instead of wrapping to a negative round.
    if (sum < -32768 || sum > 32767) throw platform::RuntimeError(platform::errOverflow);
    return static_cast<std::int16_t>(sum);
}

bool frmOSMatch::MainClockStartTest() const {
    // The clock may start if the display shows time left, a cycle is pending, or the timer still
    // holds milliseconds. "0:00" with zero milliseconds and no pending cycle fails the test, so
    // Start then does nothing at the end of a round.
    return Caption(lblMainTimer) != "0:00" || blnCyclePending || objMatchTimer->TotalMillisecondsRemaining() > 0;
}

// ---- The main clock button -----------------------------------------------------------------------

void frmOSMatch::ReopenBestOf3RoundCheck() {
    // Clears every best-of-3 question flag so the round-winner check and the tie dialog can ask
    // again for the resumed round. If blnRoundWinnerAsked stayed set, the check would return early
    // and the round would never be judged.
    blnRegulationOver = false;
    objOSScore->SetMatchOver(false);
    blnRoundWinnerAsked = false;
    blnRoundWinnerAskedTwice = false;
    blnTieDialogShown = false;
    blnTieDialogShownTwice = false;
}

void frmOSMatch::ReopenRoundAndMatch() {
    // The form flags and the score object are reopened together so both agree that round and match
    // are open.
    objOSScore->SetMatchOver(false);
    blnMatchOver = false;
    objOSScore->SetRoundOver(false);
    blnRoundOver = false;
}

void frmOSMatch::ClearMatchWinner() {
    // Code 0 means no winner. CheckMatchWinner reads 1 as Blue, 10 as a tie and any other code as
    // Red.
    objOSScore->SetWinner(0);
    dblMatchWinnerCode = 0;
}

void frmOSMatch::ClearCurrentRoundWinner() {
    SetdblCurrentRoundWinner(0);
    objOSScore->SetCurrentRoundWinner(0);
}

void frmOSMatch::PrepareClockStart() {
    // Records the round in which the clock started. AdvanceRound moves on only while the current
    // round still equals it, so one run of the clock advances at most one round.
    intActionRound = intCurrentRound;
    // Lets AdvanceRound ask the overtime question again after this start.
    blnOvertimeAsked = false;
    mnuTestRemap->setEnabled(false);
    ClearCurrentRoundWinner();
    objAltTimer->EndTimer();  // a rest or count-down ends when the match goes on
    HideAltTimerFrames();
}

void frmOSMatch::RunMatchClock() {
    // This start consumes the pending cycle.
    blnCyclePending = false;
    SetCaption(cmdMainTimer, "Timeout");
    objMatchTimer->StartTimer();
    objOSScore->StartScore();
    // A prior match history is a modal window: while the clock runs it would hold up the clock loop.
    mnuDisplayMatchHistory->setEnabled(false);
    // A scope guard re-enables the history menu however MatchRunning returns: at the loop's end,
    // on quitting, or by an exception that leaves it. QPointer skips the call if the action has
    // been destroyed meanwhile.
    const struct Reenable {
        QPointer<QAction> menu;
        ~Reenable() {
            if (menu) menu->setEnabled(true);
        }
    } reenable{mnuDisplayMatchHistory};
    // Blocks here until the match clock stops, while events keep running inside the loop's yields.
    MatchRunning();
}

void frmOSMatch::cmdMainTimer_Click() {
    platform::RunGuarded([this] {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;  // ends an injury or time-out count-up
        // The button caption is the state: it picks the branch below, and most branches set the
        // caption the next click will see.
        const std::string caption = Caption(cmdMainTimer);

        if (caption == "Start / Resume") {
            PrepareClockStart();
            // In best-of-3 the round is reopened before the start test, so the resumed time is
            // judged as part of the same round.
            if (blnBestOf3Mode) {
                blnRoundOver = false;
                objOSScore->SetRoundOver(false);
                ReopenBestOf3RoundCheck();
            }
            if (MainClockStartTest()) {
                // A pending cycle lets the clock start once with nothing left, so the end of the
                // round is evaluated again on the corrected scores.
                if (blnCyclePending && blnBestOf3Mode) objMatchTimer->SetCycleOnce(true);
                RunMatchClock();
            }
            RefreshMatchDisplay();

        } else if (caption == "Timeout") {
            // The caption changes first, so a click during the time-out count-up resumes the
            // match.
            SetCaption(cmdMainTimer, "Start / Resume");
            mnuTestRemap->setEnabled(true);
            objMatchTimer->StopTimer();
            objOSScore->StopScore();
            RefreshMatchDisplay();
            // Quitting during this yield skips the count-up.
            if (!YieldOnce()) return;
            cmdTimeOut_Click();  // returns when the time-out count-up ends
            RefreshMatchDisplay();

        } else if (caption == "Resume Match") {
            // Clears the current round's winner and every later best-of-3 winner so they are
            // judged again. Example: in round 2, rounds 2 and 3 are cleared and round 1 stays.
            ClearCurrentRoundWinner();
            ClearRoundWinnersFrom(intCurrentRound);
            // With time left the round simply reopens. With no time left the round stays over, and
            // the pending cycle plus CycleOnce let the clock run once at zero, so MatchRunning
            // judges the round end again. The match counts as over only from the last overtime
            // round on.
            if (Caption(lblMainTimer) != "0:00") {
                ReopenRoundAndMatch();
            } else {
                blnCyclePending = true;
                blnMatchOver = intCurrentRound >= LastOvertimeRound();
                objOSScore->SetMatchOver(blnMatchOver);
                objOSScore->SetRoundOver(true);
                blnRoundOver = true;
                objMatchTimer->SetCycleOnce(true);
            }
            ClearMatchWinner();
            // Example: with 3 regulation rounds, round 4 is overtime, so both flags become true
            // and AdvanceRound takes its overtime path.
            blnInOvertime = intCurrentRound > RegulationRounds();
            blnRegulationOver = blnInOvertime;
            // Stops the winner blink and restores the colours it may have left swapped.
            timWinner->stop();
            RestoreScoreColours();
            txtWinningMessage->setVisible(false);
            // Resuming also leaves the superiority period, in the form and in the score object.
            blnWooSiGirokRunning = false;
            objOSScore->SetWooSiGirokActive(false);
            SetCaption(cmdMainTimer, "Start / Resume");
            RefreshMatchDisplay();

        } else if (caption == "Begin Woo-Si-Girok") {
            // Unlike Start / Resume, this branch leaves the best-of-3 flags as they are.
            SetCaption(cmdMainTimer, "End Woo-Si-Girok");
            PrepareClockStart();
            if (MainClockStartTest()) RunMatchClock();
            RefreshMatchDisplay();

        } else if (caption == "End Woo-Si-Girok") {
            // Resume Match is next, so the official can correct or resume after the superiority
            // period.
            SetCaption(cmdMainTimer, "Resume Match");
            mnuTestRemap->setEnabled(true);
            ClearCurrentRoundWinner();
            objMatchTimer->StopTimer();
            objOSScore->StopScore();
            RefreshMatchDisplay();
            if (!YieldOnce()) return;
            RefreshMatchDisplay();

        } else {
            // Any other caption only refreshes the display.
            RefreshMatchDisplay();
        }
    });
}

// Only rounds 1 to 3 are stored, in the form field and the score object together. Any other round
// number, such as an overtime round, records nothing.
void frmOSMatch::SetRoundWinner(int intRound, double dblWinner) {
    switch (intRound) {
    case 1: dblRound1Winner = dblWinner; objOSScore->SetRoundOneWinner(dblWinner); break;
    case 2: dblRound2Winner = dblWinner; objOSScore->SetRoundTwoWinner(dblWinner); break;
    case 3: dblRound3Winner = dblWinner; objOSScore->SetRoundThreeWinner(dblWinner); break;
    default: break;
    }
}

// Uses the same 1-to-3 mapping as SetRoundWinner, so winner and rule stay paired by round.
void frmOSMatch::SetRoundWinRule(int intRound, const std::string& strRule) {
    switch (intRound) {
    case 1: strRound1WinRule = strRule; objOSScore->SetRoundOneWinRule(strRule); break;
    case 2: strRound2WinRule = strRule; objOSScore->SetRoundTwoWinRule(strRule); break;
    case 3: strRound3WinRule = strRule; objOSScore->SetRoundThreeWinRule(strRule); break;
    default: break;
    }
}

// The winners of the given round and the later ones of the three best-of-3 rounds cleared; a
// round beyond them clears none. Win-rule texts stay.
void frmOSMatch::ClearRoundWinnersFrom(std::int16_t intRound) {
    // Example: from 2, rounds 2 and 3 are cleared; from 4 the loop never runs; zero or a negative
    // value returns at once.
    if (intRound < 1) return;
    for (int n = intRound; n <= 3; ++n) SetRoundWinner(n, 0);
}

// ---- Match clock loop ----------------------------------------------------------------------------

void frmOSMatch::MatchRunning() {
    // Each pass lets events run and handles a stop of the clock. It then runs, in fixed order, the
    // match winner check, the round winner check, the round advance and the file write, with a
    // yield between steps.
    try {
        while (objMatchTimer->Running()) {
            // Reset at the top of every pass, so any round end the later checks see comes from
            // this pass.
            blnRoundOver = false;
            objMatchTimer->SecondsRemaining();
            objMatchTimer->TimeRemaining();
            if (!YieldOnce()) return;

            // The clock stopped during the yield: its time ran out, End Match ended it, or a
            // Timeout click stopped it.
            if (!objMatchTimer->Running()) {
                // A stop with time left, as from Timeout, skips the end-of-round flags.
                if (objMatchTimer->TotalMillisecondsRemaining() == 0) {
                    // Time ran out, or End Match ended the clock.
                    ClearDisplayCountLabel();
                    // End Match also leaves zero time, but it does not count as a round end.
                    if (!blnEndMatchPressed) blnRoundOver = true;
                    // Example: with 3 regulation and 2 overtime rounds, round 3 ends regulation
                    // and round 5 ends the match.
                    if (intCurrentRound >= RegulationRounds()) blnRegulationOver = true;
                    if (intCurrentRound >= LastOvertimeRound()) blnMatchOver = true;
                    RefreshMatchDisplay();
                    if (!YieldOnce()) return;
                    // The score object's match-over flag follows regulation: from then on it applies
                    // its end-of-match rules, and a level score comes back as a tie.
                    objOSScore->SetRoundOver(blnRoundOver);
                    objOSScore->SetMatchOver(blnRegulationOver);
                }
                // Scoring stops on any stop of the clock. The loop condition then fails, so this
                // is the last pass.
                objOSScore->StopScore();
                SetCaption(cmdMainTimer, "Start / Resume");
            }

            if (!YieldOnce()) return;
            RefreshMatchDisplay();
            // End Match may have run inside any yield of this pass: the match is then over and its file
            // written, so the rest of the pass only refreshes and writes the current-match file.
            if (!YieldOnce()) return;
            // The match check comes first: a winner sets blnMatchOver, and AdvanceRound then only
            // reports that the match is over.
            if (!blnEndMatchPressed) CheckMatchWinner();
            if (!YieldOnce()) return;
            if (!blnEndMatchPressed) CheckBestOf3RoundWinner();
            if (!YieldOnce()) return;
            if (!blnEndMatchPressed) AdvanceRound();
            if (!YieldOnce()) return;
            RefreshMatchDisplay();
            if (!YieldOnce()) return;
            if (!YieldOnce()) return;
            // The current-match file is written on every pass, including one after End Match.
            UpdateCurrentMatchFile();
        }
    } catch (const platform::RuntimeError&) {
        platform::services().dialogs->MsgBox("Error in MatchRunning");
    }
}

// ---- Alternate timer loop ------------------------------------------------------------------------

void frmOSMatch::AltTimerRunning() {
    // Starts the alternate timer itself, then loops with the same yield pattern until the timer
    // stops or the program quits.
    try {
        objAltTimer->StartTimer();
        while (objAltTimer->Running()) {
            blnRoundOver = false;
            objAltTimer->SecondsRemaining();
            objAltTimer->TimeRemaining();
            if (!YieldOnce()) return;
            // Leaving here skips the in-loop refresh; the caption and refresh after the loop cover
            // it.
            if (!objAltTimer->Running()) break;
            if (!YieldOnce()) return;
            RefreshMatchDisplay();
        }
        // Not reached when a yield reports quitting, because that returns before this line.
        SetCaption(lblAltTimer, objAltTimer->DisplayTimeRemaining());
        RefreshMatchDisplay();
    } catch (const platform::RuntimeError&) {
        platform::services().dialogs->MsgBox("Error in AltTimerRunning");
    }
}
