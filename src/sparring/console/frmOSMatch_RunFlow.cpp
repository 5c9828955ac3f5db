// Round and match flow: match winner, best-of-3 round winner, the next round, overtime, the
// superiority period, the winner blink and the round-end sound.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>

#include "frmOSMatch_RunState.h"
#include "frmWooSiGirok.h"
#include "platform/Conversions.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/display/MatchHistoryTable.h"

namespace {

const std::string kCRLF = platform::CRLF;
// Ends each confirmation, so that 'No' hands the match back to the official for corrections.
const std::string kAdjustments = "If adjustments need to be made to the score, select "
                                 "'No', make the adjustments and continue the match?";

// Callers compare the answer only with Yes, so any other answer counts as No.
platform::MsgAnswer AskCritical(const std::string& text, const std::string& title) {
    return platform::services().dialogs->MsgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Critical, title);
}

}  // namespace

// ---- Match winner ------------------------------------------------------------------------------

void frmOSMatch::CheckMatchWinner() {
    // The winner code comes from the score object: 0 none, 1 Blue, 10 a level score, and any other
    // code is announced as Red.
    dblMatchWinnerCode = objOSScore->Winner();
    if (dblMatchWinnerCode == 0) return;

    if (dblMatchWinnerCode == 10) {
        RefreshMatchDisplay();
        // A tie at the end of regulation is the overtime question's, asked by AdvanceRound.
        if (!blnMatchOver) return;
        // Reached only for a tie once the match is over, that is after the last overtime round.
        PlaySoundFile("end_of_round.wav");
        // Yes begins the superiority period; No sets Resume Match so the scores can be corrected.
        if (blnWooSiGirokEnabled) {
            const std::string text = "The match, including overtime, has ended with a tie.  " + kCRLF + kCRLF +
                                     "Do you want to continue to Woo-Si-Girok?" + kCRLF + kCRLF + kAdjustments + kCRLF;
            if (AskCritical(text, "Confirm Overtime") == platform::MsgAnswer::Yes) BeginWooSiGirok();
            else SetCaption(cmdMainTimer, "Resume Match");
        } else {
            platform::services().dialogs->MsgBox("The match, including overtime, has ended with a tie.");
        }
        return;
    }

    // Resume Match lets a correction reopen the match; the clock and scoring stop and both over
    // flags are set.
    SetCaption(cmdMainTimer, "Resume Match");
    RefreshMatchDisplay();
    blnMatchOver = true;
    objMatchTimer->StopTimer();
    objOSScore->StopScore();
    blnRegulationOver = true;
    PlaySoundFile("end_of_round.wav");
    // The blink toggles on ticks with counts 0 to 6, which gives seven swaps one second apart, and
    // the next tick stops the timer.
    lngWinnerFlashCount = 0;
    lngWinnerFlashLimit = 6;
    const bool blue = dblMatchWinnerCode == 1;
    std::string announcement = blue ? "Winner is Blue by " : "Winner is Red by ";
    announcement += objOSScore->WinningRule();
    // Example: with 3 regulation rounds, a win in round 3 ends with ". " and a win in round 4 ends
    // with " in Overtime. ".
    announcement += RegulationRounds() >= intCurrentRound ? ". " : " in Overtime. ";
    txtASCIIKeys->setText(QString::fromStdString(announcement));
    timWinner->setInterval(1000);
    timWinner->start();
    SetForeColor(txtWinningMessage, blue ? RGB(0, 0, 255) : RGB(255, 0, 0));
    // The shown winning message is what KeySources reports to the current-match file.
    txtWinningMessage->setText(QString::fromStdString(announcement));
    txtWinningMessage->setVisible(true);
}

// ---- Best-of-3 round winner --------------------------------------------------------------------

void frmOSMatch::CheckBestOf3RoundWinner() {
    if (!blnBestOf3Mode) return;
    // Once this round's winner has been asked about, later passes just clear the round end and
    // leave.
    if (blnRoundWinnerAsked) {
        blnRoundOver = false;
        return;
    }
    // The form copies every round winner and rule from the score object on each pass, so the form
    // follows the score object's judgment.
    SetdblCurrentRoundWinner(objOSScore->CurrentRoundWinner());
    dblRound1Winner = objOSScore->RoundOneWinner();
    dblRound2Winner = objOSScore->RoundTwoWinner();
    dblRound3Winner = objOSScore->RoundThreeWinner();
    SetstrCurrentRoundWinRule(objOSScore->CurrentRoundWinRule());
    strRound1WinRule = objOSScore->RoundOneWinRule();
    strRound2WinRule = objOSScore->RoundTwoWinRule();
    strRound3WinRule = objOSScore->RoundThreeWinRule();

    // A level round: the superiority dialog names its winner, which is then recorded as the round's.
    if (dblCurrentRoundWinner() == 0 && blnRoundOver) {
        // A second level round end after the dialog has been shown marks it, and that flag keeps
        // AdvanceRound from moving on.
        if (blnTieDialogShown) {
            blnTieDialogShownTwice = true;
            blnRoundOver = false;
        } else {
            blnTieDialogShown = true;
            // The dialog is modal and sets this form's current round winner through frmCaller; if
            // it closes with none, the round goes back.
            frmWooSiGirok dialog(this);
            dialog.frmCaller = this;
            dialog.exec();
            if (dblCurrentRoundWinner() == 0) {
                TakeBackRoundWinner();
                return;
            }
        }
        // Recorded as round n's; a round beyond the three records nothing.
        const std::string rule = strCurrentRoundWinRule();
        SetRoundWinner(intCurrentRound, dblCurrentRoundWinner());
        SetRoundWinRule(intCurrentRound, rule);
        // The rule is mirrored into the score object only for rounds 1 to 3, matching
        // SetRoundWinRule.
        if (intCurrentRound >= 1 && intCurrentRound <= 3) objOSScore->SetCurrentRoundWinRule(rule);
    }
    // With no round winner yet, the round goes on.
    if (dblCurrentRoundWinner() == 0) return;

    SetCaption(cmdMainTimer, "Start / Resume");
    RefreshMatchDisplay();
    // The flag is set before StopScore; a handler run meanwhile may clear it, and the next check
    // then leaves without asking.
    blnRoundOver = true;
    objMatchTimer->StopTimer();
    objOSScore->StopScore();  // may wait for late presses; other handlers run meanwhile
    if (!blnRoundOver) return;

    const std::string text = "The round has ended?" + kCRLF + kCRLF +
                             (dblCurrentRoundWinner() == 1 ? "Blue wins by: " : "Red wins by: ") +
                             strCurrentRoundWinRule() + kCRLF + kCRLF + kAdjustments + kCRLF + kCRLF;
    // Reached only when a handler run during the stop has already asked, which marks the second
    // arrival and keeps AdvanceRound from moving on.
    if (blnRoundWinnerAsked) {
        blnRoundWinnerAskedTwice = true;
        return;
    }
    blnRoundWinnerAsked = true;
    if (AskCritical(text, "Confirm Round Winner") == platform::MsgAnswer::Yes) {
        // On Yes the next round is armed at once, then the match winner is checked, so a deciding
        // round ends the match here.
        AdvanceRound();
        if (!YieldOnce()) return;
        CheckMatchWinner();
        if (!YieldOnce()) return;
        PlaySoundFile("end_of_round.wav");
        lngWinnerFlashCount = 0;
        lngWinnerFlashLimit = 6;
        SetstrCurrentRoundWinRule(objOSScore->CurrentRoundWinRule());
    } else {
        TakeBackRoundWinner();
    }
}

// A level round closed without a winner, or a round winner refused: the round goes back to the
// official for corrections.
void frmOSMatch::TakeBackRoundWinner() {
    SetCaption(cmdMainTimer, "Start / Resume");
    blnRoundOver = false;
    objOSScore->SetCurrentRoundWinRule("");
    SetstrCurrentRoundWinRule("");
    ClearCurrentRoundWinner();
    ClearMatchWinner();
    objOSScore->SetMatchOver(false);
    blnMatchOver = false;
    txtWinningMessage->setVisible(false);
    txtWinningMessage->clear();
    // Clears the winners from the current round on, as Resume Match does.
    ClearRoundWinnersFrom(intCurrentRound);
}

// ---- Next round, overtime ----------------------------------------------------------------------

void frmOSMatch::AdvanceRound() {
    // Three paths: the match is over; regulation is over and only a tie may go to overtime; or a
    // regulation round advances.
    if (blnMatchOver) {
        txtASCIIKeys->setText("Match is over.");
        return;
    }
    if (blnRegulationOver) {
        // Example: with 3 regulation rounds and 1 overtime round, a tie in round 3 asks the
        // question, but a tie in round 4 does not. It is asked once per clock start.
        if (dblMatchWinnerCode != 10) return;
        if (intCurrentRound >= LastOvertimeRound() || blnOvertimeAsked) return;
        blnOvertimeAsked = true;
        PlaySoundFile("end_of_round.wav");
        const std::string text = "Do you want to continue to overtime?" + kCRLF + kCRLF + kAdjustments + kCRLF;
        if (AskCritical(text, "Confirm Overtime") != platform::MsgAnswer::Yes) {
            SetCaption(cmdMainTimer, "Resume Match");
            return;
        }
        StartOvertime();
        return;
    }

    // Needs a round end not flagged twice, a round before the last regulation round, and the same
    // round the clock started in. Example: with 3 rounds, the end of round 3 never advances here.
    if (!blnRoundOver || blnRoundWinnerAskedTwice || blnTieDialogShownTwice) return;
    if (!(intCurrentRound < RegulationRounds() && intCurrentRound == intActionRound)) return;
    // After the increment the round differs from intActionRound, so a second call in the same pass
    // does not advance again.
    intCurrentRound = static_cast<std::int16_t>(intCurrentRound + 1);
    ClearCurrentRoundWinner();
    SetstrCurrentRoundWinRule("");
    objOSScore->SetCurrentRoundWinRule("");
    // The next round's length comes from the duration box and the rest's length from the rest box.
    objMatchTimer->ResetTimer(platform::CLng(Text(txtRoundDuration)));
    objOSScore->SetRoundOver(false);
    objOSScore->SetCurrentRound(intCurrentRound);
    PlaySoundFile("end_of_round.wav");
    ShowRestFrame(Text(txtRest));
    // In best-of-3 every round starts from a zero display score and no round penalties.
    if (blnBestOf3Mode) {
        objOSScore->SetBlueDisplayScore(0);
        objOSScore->SetRedDisplayScore(0);
        objOSScore->SetCurrentRoundPenaltyBlue(0);
        objOSScore->SetCurrentRoundPenaltyRed(0);
        blnRoundOver = false;
    }
    ShowDisplayAltFrame("Rest");
}

// The rest before the next round, armed: the official starts it with the alternate timer's Start.
void frmOSMatch::ShowRestFrame(const std::string& strRestSeconds) {
    // The Start button is shown in red, and the rest begins only when the official presses it.
    SetCaption(FraAltTimer, "Rest");
    cmdStartAltTimer->setVisible(true);
    SetBackColor(cmdStartAltTimer, RGB(255, 0, 0));
    objAltTimer->ResetTimer(platform::CLng(strRestSeconds));
    FraAltTimer->setVisible(true);
}

void frmOSMatch::StartOvertime() {
    // Overtime reopens the match in the form and the score object, with the clock reset to the
    // overtime length.
    intCurrentRound = static_cast<std::int16_t>(intCurrentRound + 1);
    objMatchTimer->ResetTimer(platform::CLng(Text(txtOTDuration)));
    objOSScore->SetRoundOver(false);
    blnMatchOver = false;
    objOSScore->SetMatchOver(false);
    blnInOvertime = true;
    objOSScore->SetCurrentRound(intCurrentRound);

    // The history file is bound to this match's file name before any rows are added.
    m_run->ForMatch(strHistoryFile);
    objOSScore->GetCurrentHistoryArray(MatchHistoryTable);
    // Only the first overtime start holds the regulation table; a later one holds an overtime
    // round, which must not replace what a return to regulation restores.
    if (!m_run->regulationSnapshotTaken) {
        objOSScore->GetCurrentHistoryArray(RegulationSnapshot);
        m_run->regulationSnapshotTaken = true;
    }
    // The box is read once, so the file write and the reset below follow the same choice.
    const bool zeroScores = chkOTZeroScores->isChecked();
    // With zeroed scores the rows leave the score object now, so they go into the history file
    // first: the regulation rows at the first start, the finished overtime round at a later one.
    if (zeroScores) m_run->historyFile.AppendRowsAndWrite(MatchHistoryTable);

    ClearMatchWinner();
    if (zeroScores) {
        objOSScore->SetBlueScore(0);
        objOSScore->SetRedScore(0);
        objOSScore->SetBlueDisplayScore(0);
        objOSScore->SetRedDisplayScore(0);
        objOSScore->ResetScoringArrays();
    }
    if (chkOTResetPenalties->isChecked()) {
        objOSScore->SetBluePenalty(0);
        objOSScore->SetRedPenalty(0);
    }
    // The overtime rules replace the regulation ones in the score object, and the point spread
    // counts from round 1.
    objOSScore->SetAllowHighScore(chkOTSuperiority->isChecked());
    objOSScore->SetAllowPointSpread(chkOTPointSpread->isChecked());
    objOSScore->SetAllowCeiling(chkOTPointCeiling->isChecked());
    objOSScore->SetAllowMaxDeductions(chkOTDeductions->isChecked());
    objOSScore->SetPointSpread(platform::CDbl(Text(txtOTPointSpread)));
    objOSScore->SetFirstPointSpreadRound(1);
    objOSScore->SetCeiling(platform::CDbl(Text(txtOTPointCeiling)));
    objOSScore->SetMaxDeductions(platform::CDbl(Text(txtOTDeductions)));

    // Every console grid cell is blanked to white; null cells are skipped.
    for (QPushButton* cell : cScore) {
        if (!cell) continue;
        SetBackColor(cell, RGB(255, 255, 255));
        SetCaption(cell, "");
    }
    ShowRestFrame(Text(txtOTRest));

    // The score window, when open, gets restored colours, the rest frame and an empty grid, like
    // the console.
    if (display::ScoreWindow* window = Display()) {
        RestoreDisplayScoreColours();
        ShowDisplayAltFrame("Rest");
        window->ClearGrid();
    }
}

// ---- Superiority period ------------------------------------------------------------------------

void frmOSMatch::BeginWooSiGirok() {
    // Each step on its own: a failing one (a setup box that is no number) is skipped.
    const auto step = [](auto&& action) {
        // Only RuntimeError is swallowed; any other exception leaves the method and stops the
        // remaining steps.
        try {
            action();
        } catch (const platform::RuntimeError&) {
        }
    };
    step([&] { objMatchTimer->ResetTimer(platform::CLng(Text(txtOTDuration))); });
    step([&] { objOSScore->SetRoundOver(false); });
    step([&] { blnMatchOver = false; });
    step([&] { objOSScore->SetMatchOver(false); });
    step([&] { objOSScore->SetCurrentRound(intCurrentRound); });
    step([&] { dblMatchWinnerCode = 0; });
    step([&] { objOSScore->SetWinner(0); });
    // The next main-button click takes the Begin Woo-Si-Girok branch, which starts the reset
    // clock.
    step([&] { SetCaption(cmdMainTimer, "Begin Woo-Si-Girok"); });
    step([&] { blnWooSiGirokRunning = true; });
    step([&] { objOSScore->SetWooSiGirokActive(true); });
    // "W" stands in the round label while the superiority period is armed or running.
    step([&] { SetCaption(lblRound, "W"); });
}

// ---- Winner blink and sounds -------------------------------------------------------------------

void frmOSMatch::timWinner_Timer() {
    try {
        // Once the count passes the limit the timer stops, but the count still rises on that tick.
        if (lngWinnerFlashCount > lngWinnerFlashLimit) {
            timWinner->stop();
        } else if (dblMatchWinnerCode == 1 || dblMatchWinnerCode == 2) {
            const QColor side = dblMatchWinnerCode == 1 ? RGB(0, 0, 255) : RGB(255, 0, 0);
            const QColor white = RGB(255, 255, 255);
            QLabel* label = dblMatchWinnerCode == 1 ? lblBlueScore : lblRedScore;
            // The label's current background picks the next swap, so console and score window
            // alternate in step whichever colour they show.
            const bool showingSide = BackColor(label) == side;
            const QColor back = showingSide ? white : side;
            const QColor fore = showingSide ? side : white;
            SetBackColor(label, back);
            SetForeColor(label, fore);
            if (display::ScoreWindow* window = Display()) {
                QLabel* shown = dblMatchWinnerCode == 1 ? window->lblBlueScore : window->lblRedScore;
                SetBackColor(shown, back);
                SetForeColor(shown, fore);
            }
        }
        // Long arithmetic: a count that cannot go on is an overflow failure.
        if (lngWinnerFlashCount == std::numeric_limits<std::int32_t>::max())
            throw platform::RuntimeError(platform::errOverflow);
        // The count rises on every tick, including ticks for a code with no blink.
        ++lngWinnerFlashCount;
    } catch (const platform::RuntimeError& e) {
        // One failure, one message: the blink stops before it reports.
        timWinner->stop();
        platform::services().dialogs->MsgBox("Error " + std::to_string(e.Number()) + " : " + e.Description() +
                                             " occurred displaying the winner.");
    }
}

void frmOSMatch::PlaySoundFile(const std::string& name) {
    try {
        // Skipped when the sound box is absent or unchecked.
        if (!chkPlaySounds || !chkPlaySounds->isChecked()) return;
        platform::services().sound->Play(platform::ProgramPath("sounds/" + name));
    } catch (...) {
        // The sound never interrupts the match.
    }
}

// The buzz menu item plays the same round-end sound, and only when sounds are enabled.
void frmOSMatch::mnuBUZZ_Click() { PlaySoundFile("end_of_round.wav"); }
