// The alternate timer (rest and count-down), the injury and time-out count-ups, and the edits of
// the two clocks and of the round.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <limits>

#include "frmOSMatch_RunState.h"
#include "platform/Guard.h"
#include "platform/Conversions.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/display/MatchHistoryTable.h"

namespace {

// Removes only space characters from both ends, not tabs, so "  1:30 " becomes "1:30"; an empty or
// all-space answer gives an empty string.
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // The length counts from the first to the last non-space character inclusive: for " ab " first
    // is 1 and last is 2, so substr(1, 2) gives "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* const kTimePrompt = "Enter the total number of seconds or a formatted time in Minutes : Seconds (ie. 1:30)";

// m:ss, minutes unpadded.
std::string CountUpText(std::int64_t elapsedSeconds) {
    // Minutes are not wrapped into hours, so 95 seconds prints "1:35" and 3600 seconds prints
    // "60:00"; 32 bytes hold any two 64-bit values with the colon.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(elapsedSeconds / 60),
                  static_cast<long long>(elapsedSeconds % 60));
    return buf;
}

}  // namespace

// ---- Alternate timer -----------------------------------------------------------------------------

void frmOSMatch::cmdCountDownTimer_Click() {
    // Clearing blnCountUpRunning makes a count-up loop in RunCountUp leave at its next pass. The
    // main clock and the score stop, and the alternate timer is armed at 120 seconds with its
    // Start button shown in red.
    platform::RunGuarded([this] {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;
        objOSScore->StopScore();
        mnuTestRemap->setEnabled(true);
        // The main clock is being stopped, so a main button that reads "Timeout" goes back to
        // "Start / Resume".
        if (Caption(cmdMainTimer) == "Timeout") SetCaption(cmdMainTimer, "Start / Resume");
        objMatchTimer->StopTimer();
        SetCaption(FraAltTimer, "Countdown Timer");
        objAltTimer->StopTimer();
        objAltTimer->ResetTimer(120);
        cmdStartAltTimer->setVisible(true);
        FraAltTimer->setVisible(true);
        SetBackColor(cmdStartAltTimer, RGB(255, 0, 0));
        cmdModifyAltTimer->setVisible(true);
        ShowDisplayAltFrame("Countdown Timer");
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    });
}

void frmOSMatch::cmdStartAltTimer_Click() {
    platform::RunGuarded([this] {
        ClearDisplayCountLabel();
        // A hidden Start (reached through its function key) starts nothing.
        if (!cmdStartAltTimer->isHidden()) {
            cmdStartAltTimer->setVisible(false);
            // Start is hidden before AltTimerRunning is called, so a second press made during the
            // run finds it hidden and starts nothing.
            AltTimerRunning();
        }
        cmdMainTimer->setFocus();
    });
}

void frmOSMatch::cmdEndAltTimer_Click() {
    platform::RunGuarded([this] {
        objAltTimer->EndTimer();
        HideAltTimerFrames();
    });
}

// ---- Injury and time-out count-ups ---------------------------------------------------------------

void frmOSMatch::cmdInjury_Click() { RunCountUp("Injury Timeout"); }
void frmOSMatch::cmdTimeOut_Click() { RunCountUp("Timeout"); }

// The lambda takes strCaption by reference, which holds because RunGuarded runs it before
// RunCountUp returns. The count runs until another handler clears blnCountUpRunning: the countdown
// button, a change of the alternate timer, or a new count-up.
void frmOSMatch::RunCountUp(const std::string& strCaption) {
    platform::RunGuarded([this, &strCaption] {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;  // a count-up already running ends once this one has ended
        HideAltTimerFrames();
        SetCaption(FraAltTimer, strCaption);
        cmdModifyAltTimer->setVisible(false);
        cmdStartAltTimer->setVisible(false);
        blnCountUpRunning = true;
        FraAltTimer->setVisible(true);
        ShowDisplayAltFrame(strCaption);
        if (Caption(cmdMainTimer) == "Timeout") SetCaption(cmdMainTimer, "Start / Resume");
        objMatchTimer->StopTimer();
        objOSScore->StopScore();
        objAltTimer->StopTimer();
        mnuTestRemap->setEnabled(true);
        RefreshMatchDisplay();

        // Elapsed time on the monotonic tick counter: midnight or a change of the system clock
        // cannot make the count jump.
        const std::int64_t start = platform::services().ticks->Ticks();
        while (blnCountUpRunning) {
            // Ticks are milliseconds and the division drops part seconds: 61500 ms gives 61, which
            // prints "1:01".
            const std::int64_t elapsed = (platform::services().ticks->Ticks() - start) / 1000;
            const std::string text = CountUpText(elapsed < 0 ? 0 : elapsed);
            SetCaption(lblAltTimer, text);
            if (display::ScoreWindow* window = Display()) SetCaption(window->lblAltTimer, text);
            // When YieldOnce reports false, the method returns at once and skips the refresh and
            // focus below.
            if (!YieldOnce()) return;
        }
        // This is reached only after another handler has cleared blnCountUpRunning during a yield.
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    });
}

// ---- Clock edits ---------------------------------------------------------------------------------

bool frmOSMatch::ReadTimeAnswer(const std::string& answer, std::int32_t& lngSeconds) {
    // There are two forms. A plain number is rounded half to even, so "90" gives 90 and "2.5"
    // gives 2. In "m:ss", the minutes are multiplied by 60 and the seconds added, so "1:30" gives
    // 90.
    const std::string text = TrimBlanks(answer);
    const std::size_t colon = text.find(':');
    double seconds = 0;
    if (colon == std::string::npos || colon == 0) {
        std::string digits = text;
        // Every colon is removed, not only the leading one, so ":45" reads 45 and ":1:30" reads
        // 130.
        if (colon == 0) std::erase(digits, ':');
        const auto value = platform::ParseNumber(digits);
        // The plain form refuses zero, so "0" fails, while "0:00" in the colon form gives 0 and is
        // accepted.
        if (!value || *value <= 0) return false;
        seconds = platform::RoundHalfEven(*value);
    } else {
        // Both parts are whole numbers: one that is no number, or beyond a whole number's range,
        // is a failure of the edit.
        const std::int16_t minutes = platform::CInt(text.substr(0, colon));
        if (minutes < 0) return false;
        const std::string secondsPart = text.substr(colon + 1);
        // A second colon, as in "1:30:00", is refused.
        if (secondsPart.find(':') != std::string::npos) return false;
        const auto value = platform::ParseNumber(secondsPart);
        if (!value || *value < 0) return false;
        // Seconds are not limited to 59, so "1:75" gives 60 + 75 = 135.
        seconds = minutes * 60.0 + platform::CInt(secondsPart);
    }
    // The clock counts milliseconds in 32 bits and keeps 999 of them beyond the whole seconds; a
    // time it cannot hold is refused like any other invalid answer.
    if (seconds > (static_cast<double>(std::numeric_limits<std::int32_t>::max()) - 999) / 1000) return false;
    // Both paths have already produced a whole number, so the cast drops nothing.
    lngSeconds = static_cast<std::int32_t>(seconds);
    return true;
}

void frmOSMatch::cmdModifyTimer_Click() {
    platform::RunGuarded([this] {
        objOSScore->StopScore();
        objMatchTimer->StopTimer();
        // A "Resume Match" caption, set by ReturnToRegulation, is kept so that the next press of
        // the main button still resumes.
        if (Caption(cmdMainTimer) != "Resume Match") SetCaption(cmdMainTimer, "Start / Resume");
        const std::string answer = platform::services().dialogs->InputBox(kTimePrompt, "Reset Main Timer");
        std::int32_t seconds = 0;
        // A cancelled or invalid answer leaves the clock as it was; only the refresh and the focus
        // below still run.
        if (ReadTimeAnswer(answer, seconds)) {
            objMatchTimer->ResetTimer(seconds);
            RefreshMatchDisplay();
            // Time back on the clock reopens a round or match that had ended.
            if (Caption(lblMainTimer) != "0:00") {
                ReopenRoundAndMatch();
                ClearMatchWinner();
            }
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    });
}

void frmOSMatch::cmdModifyAltTimer_Click() {
    platform::RunGuarded([this] {
        blnCountUpRunning = false;
        objAltTimer->StopTimer();
        const std::string answer = platform::services().dialogs->InputBox(kTimePrompt, "Reset Timer");
        std::int32_t seconds = 0;
        // Start is shown again only for a valid answer; a refused one leaves its visibility
        // unchanged.
        if (ReadTimeAnswer(answer, seconds)) {
            objAltTimer->ResetTimer(seconds);
            RefreshMatchDisplay();
            cmdStartAltTimer->setVisible(true);
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    });
}

// ---- Round edit ----------------------------------------------------------------------------------

void frmOSMatch::cmdModifyRound_Click() {
    platform::RunGuarded([this] {
        objOSScore->StopScore();
        objMatchTimer->StopTimer();
        if (Caption(cmdMainTimer) != "Resume Match") SetCaption(cmdMainTimer, "Start / Resume");
        // The answer is trimmed of spaces before it is read, so " 2 " is taken as round 2.
        ChangeRound(TrimBlanks(platform::services().dialogs->InputBox("Enter the round", "Reset Round")));
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    });
}

// With 3 regulation rounds and the match in round 2, an answer of 4 is refused. With the match in
// round 4, an answer of 2 asks to return to regulation, and Yes calls ReturnToRegulation without
// using the typed round.
void frmOSMatch::ChangeRound(const std::string& strAnswer) {
    const auto value = platform::ParseNumber(strAnswer);
    // An empty answer or a Cancel fails ParseNumber and changes nothing.
    if (!value || *value <= 0) return;  // also an empty answer or Cancel
    const std::int16_t round = platform::CInt(strAnswer);
    const std::int16_t regulation = RegulationRounds();
    platform::Dialogs& dialogs = *platform::services().dialogs;

    if (intCurrentRound <= regulation) {
        if (round > regulation) {
            dialogs.MsgBox("Match is still in regulation.  Enter a regulation round.");
            return;
        }
        // Choosing a regulation round while still in regulation clears blnRegulationOver, so that
        // round can be played again.
        blnRegulationOver = false;
    } else {
        if (round <= regulation) {
            const std::string question = std::string("Match is in overtime.  Would you like to return to regulation time?  ") +
                                         platform::CRLF + " Note:  Overtime data will be lost.";
            // No goes on with the typed round, overtime scoring kept.
            if (dialogs.MsgBox(question, platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes) {
                ReturnToRegulation();
                return;
            }
        }
        // Any round past the last overtime round is refused, whichever way the question above was
        // answered.
        const std::int16_t last = LastOvertimeRound();
        if (round > last) {
            dialogs.MsgBox("Invalid Round.");
            return;
        }
        // Moving to the last overtime round marks the match as in overtime and turns woo-si-girok
        // off, both on the console and in the score object.
        if (round == last) {
            blnInOvertime = true;
            blnWooSiGirokRunning = false;
            objOSScore->SetWooSiGirokActive(false);
        }
    }

    // Outside best of 3, any accepted round is set directly, whether it is forward or back.
    if (!blnBestOf3Mode) {
        intCurrentRound = round;
        objOSScore->SetCurrentRound(round);
        SetCaption(lblRound, std::to_string(round));
        return;
    }
    // Best of 3 only moves back, and only after the warning: the later rounds' scoring goes.
    if (round >= intCurrentRound) return;
    const std::string warning =
        std::string("Moving to a previous round will remove scoring for all rounds greater than the new round.  ") +
        platform::CRLF + "This can not be reversed and all scoring for rounds greter than the new round will be lost.  " +
        "Do you wish to change rounds?  ";
    if (dialogs.MsgBox(warning, platform::MsgButtons::YesNo, platform::MsgIcon::Critical, "Warning") ==
        platform::MsgAnswer::Yes)
        MoveBackBestOf3(round, strAnswer);
}

// The score table is restored from RegulationSnapshot and the regulation rules are read again from
// the setup boxes. The match is set to the last regulation round with one second left, and then
// the main button's handler runs.
void frmOSMatch::ReturnToRegulation() {
    blnRegulationOver = false;
    blnInOvertime = false;
    objOSScore->SetScoringArray(RegulationSnapshot);
    // The table is the regulation one again: the history file starts over from it, and the next
    // overtime start takes a new snapshot.
    m_run->ForMatch(strHistoryFile);
    m_run->historyFile.ForgetWrittenRows();
    m_run->regulationSnapshotTaken = false;
    SetCaption(lblRound, Text(txtRounds));
    intCurrentRound = RegulationRounds();
    objOSScore->SetCurrentRound(intCurrentRound);
    // One second is left rather than zero; cmdModifyTimer_Click likewise treats any clock other
    // than "0:00" as reopening the round. The label is set at once to match.
    objMatchTimer->ResetTimer(1);
    SetCaption(lblMainTimer, "0:01");
    SetCaption(cmdMainTimer, "Resume Match");
    objAltTimer->EndTimer();
    HideAltTimerFrames();
    txtWinningMessage->setVisible(false);
    // These are the same rule settings that Start Match gives the score object, taken again from
    // the regulation boxes.
    objOSScore->SetAllowHighScore(chkSuperiority->isChecked());
    objOSScore->SetAllowPointSpread(chkPointSpread->isChecked());
    objOSScore->SetAllowCeiling(chkPointCeiling->isChecked());
    objOSScore->SetAllowMaxDeductions(chkDeductions->isChecked());
    objOSScore->SetAllowDisqualification(true);
    objOSScore->SetAllowWithdrawal(true);
    objOSScore->SetPointSpread(platform::CDbl(Text(txtPointSpread)));
    objOSScore->SetFirstPointSpreadRound(platform::CInt(Text(txtPointSpreadFirstRound)));
    objOSScore->SetCeiling(platform::CDbl(Text(txtPointCeiling)));
    objOSScore->SetFirstPointCeilingRound(platform::CInt(Text(txtPointCeilingFirstRound)));
    objOSScore->SetMaxDeductions(platform::CDbl(Text(txtDeductions)));
    objOSScore->SetPenaltyMethod(Text(cboHandlePenalties) == "Add Points to Opponent Score" ? "ADD" : "DEDUCT");
    platform::services().dialogs->MsgBox("The match has been reset to the end of regulation time.  "
                                         "Make any necessary changes an continue the match. ");
    ReopenRoundAndMatch();
    ClearMatchWinner();
    RestoreScoreColours();
    cmdMainTimer_Click();  // "Resume Match" at 0:01: withdraws any result, the button reads "Start / Resume"
}

void frmOSMatch::MoveBackBestOf3(std::int16_t intRound, const std::string& strAnswer) {
    intCurrentRound = intRound;
    objOSScore->SetCurrentRound(intRound);
    SetCaption(lblRound, std::to_string(intRound));
    // The best-of-3 reset of the scoring table is given dblScoringGrid and the new round.
    objOSScore->ResetScoringArrayRoundsBestof3(dblScoringGrid, intRound);
    ClearCurrentRoundWinner();
    objOSScore->SetCurrentRoundWinRule("");
    SetstrCurrentRoundWinRule("");
    ClearMatchWinner();
    blnMatchOver = false;
    // Cleared by the typed text itself: "2.0" moves back without clearing a winner.
    const int from = strAnswer == "1" ? 1 : strAnswer == "2" ? 2 : strAnswer == "3" ? 3 : 4;
    for (int n = from; n <= 3; ++n) {
        SetRoundWinner(n, 0);
        SetRoundWinRule(n, "");
    }
    timWinner->stop();
    // If the yield reports false, the score colours and the winning message are left as they are.
    if (!YieldOnce()) return;
    RestoreScoreColours();
    txtWinningMessage->clear();
    txtWinningMessage->setVisible(false);
}
