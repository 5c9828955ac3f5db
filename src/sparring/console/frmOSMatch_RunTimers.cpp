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
#include "platform/Conversions.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/display/MatchHistoryTable.h"

namespace {

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* const kTimePrompt = "Enter the total number of seconds or a formatted time in Minutes : Seconds (ie. 1:30)";

// m:ss, minutes unpadded.
std::string CountUpText(std::int64_t elapsedSeconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(elapsedSeconds / 60),
                  static_cast<long long>(elapsedSeconds % 60));
    return buf;
}

}  // namespace

// ---- Alternate timer -----------------------------------------------------------------------------

void frmOSMatch::cmdCountDownTimer_Click() {
    try {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;
        objOSScore->StopScore();
        mnuTestRemap->setEnabled(true);
        if (Caption(cmdMainTimer) == "Timeout") SetCaption(cmdMainTimer, "Start / Resume");
        objMatchTimer->StopTimer();
        SetCaption(FraAltTimer, "Countdown Timer");
        objAltTimer->StopTimer();
        objAltTimer->ResetTimer(120);
        cmdStartAltTimer->setVisible(true);
        FraAltTimer->setVisible(true);
        SetBackColor(cmdStartAltTimer, RGB(255, 0, 0));
        cmdModifyAltTimer->setVisible(true);
        if (blnSecondDisplay()) {
            if (QWidget* frame = DisplayMember("FraAltTimer")) {
                SetCaption(frame, "Countdown Timer");
                frame->setVisible(true);
            }
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

void frmOSMatch::cmdStartAltTimer_Click() {
    try {
        ClearDisplayCountLabel();
        // A hidden Start (reached through its function key) starts nothing.
        if (!cmdStartAltTimer->isHidden()) {
            cmdStartAltTimer->setVisible(false);
            AltTimerRunning();
        }
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

void frmOSMatch::cmdEndAltTimer_Click() {
    try {
        objAltTimer->EndTimer();
        HideAltTimerFrames();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

// ---- Injury and time-out count-ups ---------------------------------------------------------------

void frmOSMatch::cmdInjury_Click() { RunCountUp("Injury Timeout"); }
void frmOSMatch::cmdTimeOut_Click() { RunCountUp("Timeout"); }

void frmOSMatch::RunCountUp(const std::string& strCaption) {
    try {
        ClearDisplayCountLabel();
        blnCountUpRunning = false;  // a count-up already running ends once this one has ended
        HideAltTimerFrames();
        SetCaption(FraAltTimer, strCaption);
        cmdModifyAltTimer->setVisible(false);
        cmdStartAltTimer->setVisible(false);
        blnCountUpRunning = true;
        FraAltTimer->setVisible(true);
        if (blnSecondDisplay()) {
            if (QWidget* frame = DisplayMember("FraAltTimer")) {
                SetCaption(frame, strCaption);
                frame->setVisible(true);
            }
        }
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
            const std::int64_t elapsed = (platform::services().ticks->Ticks() - start) / 1000;
            const std::string text = CountUpText(elapsed < 0 ? 0 : elapsed);
            SetCaption(lblAltTimer, text);
            if (blnSecondDisplay()) {
                if (QWidget* shown = DisplayMember("lblAltTimer")) SetCaption(shown, text);
            }
            if (!YieldOnce()) return;
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

// ---- Clock edits ---------------------------------------------------------------------------------

bool frmOSMatch::ReadTimeAnswer(const std::string& answer, std::int32_t& lngSeconds) {
    const std::string text = TrimBlanks(answer);
    const std::size_t colon = text.find(':');
    double seconds = 0;
    if (colon == std::string::npos || colon == 0) {
        std::string digits = text;
        if (colon == 0) std::erase(digits, ':');
        const auto value = platform::ParseNumber(digits);
        if (!value || *value <= 0) return false;
        seconds = *value;
    } else {
        const double minutes = platform::RoundHalfEven(platform::CDbl(text.substr(0, colon)));  // no number: failure 13
        if (minutes < 0) return false;
        const std::string secondsPart = text.substr(colon + 1);
        if (secondsPart.find(':') != std::string::npos) return false;
        const auto value = platform::ParseNumber(secondsPart);
        if (!value || *value < 0) return false;
        seconds = minutes * 60 + platform::RoundHalfEven(*value);
    }
    const double whole = platform::RoundHalfEven(seconds);
    // The clock counts milliseconds in 32 bits and keeps 999 of them beyond the whole seconds; a
    // time it cannot hold is refused like any other invalid answer.
    if (whole > (static_cast<double>(std::numeric_limits<std::int32_t>::max()) - 999) / 1000) return false;
    lngSeconds = static_cast<std::int32_t>(whole);
    return true;
}

void frmOSMatch::cmdModifyTimer_Click() {
    try {
        objOSScore->StopScore();
        objMatchTimer->StopTimer();
        if (Caption(cmdMainTimer) != "Resume Match") SetCaption(cmdMainTimer, "Start / Resume");
        const std::string answer = platform::services().dialogs->InputBox(kTimePrompt, "Reset Main Timer");
        std::int32_t seconds = 0;
        if (ReadTimeAnswer(answer, seconds)) {
            objMatchTimer->ResetTimer(seconds);
            RefreshMatchDisplay();
            // Time back on the clock reopens a round or match that had ended.
            if (Caption(lblMainTimer) != "0:00") {
                objOSScore->SetMatchOver(false);
                blnMatchOver = false;
                objOSScore->SetRoundOver(false);
                blnRoundOver = false;
                objOSScore->SetWinner(0);
                dblMatchWinnerCode = 0;
            }
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

void frmOSMatch::cmdModifyAltTimer_Click() {
    try {
        blnCountUpRunning = false;
        objAltTimer->StopTimer();
        const std::string answer = platform::services().dialogs->InputBox(kTimePrompt, "Reset Timer");
        std::int32_t seconds = 0;
        if (ReadTimeAnswer(answer, seconds)) {
            objAltTimer->ResetTimer(seconds);
            RefreshMatchDisplay();
            cmdStartAltTimer->setVisible(true);
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

// ---- Round edit ----------------------------------------------------------------------------------

void frmOSMatch::cmdModifyRound_Click() {
    try {
        objOSScore->StopScore();
        objMatchTimer->StopTimer();
        if (Caption(cmdMainTimer) != "Resume Match") SetCaption(cmdMainTimer, "Start / Resume");
        const std::string answer = TrimBlanks(platform::services().dialogs->InputBox("Enter the round", "Reset Round"));
        const auto value = platform::ParseNumber(answer);
        if (value && *value > 0) {
            const std::int16_t round = platform::CInt(answer);
            const std::int16_t regulation = RegulationRounds();
            bool goOn = true;
            if (intCurrentRound <= regulation) {
                if (round > regulation) {
                    platform::services().dialogs->MsgBox("Match is still in regulation.  Enter a regulation round.");
                    goOn = false;
                } else {
                    blnRegulationOver = false;
                }
            } else {
                if (round <= regulation) {
                    const std::string question = std::string("Match is in overtime.  Would you like to return to regulation time?  ") +
                                                 platform::CRLF + " Note:  Overtime data will be lost.";
                    if (platform::services().dialogs->MsgBox(question, platform::MsgButtons::YesNo) ==
                        platform::MsgAnswer::Yes) {
                        ReturnToRegulation();
                        goOn = false;
                    }
                }
                if (goOn) {
                    const std::int16_t last = LastOvertimeRound();
                    if (round > last) {
                        platform::services().dialogs->MsgBox("Invalid Round.");
                        goOn = false;
                    } else if (round == last) {
                        blnInOvertime = true;
                        blnWooSiGirokRunning = false;
                        objOSScore->SetWooSiGirokActive(false);
                    }
                }
            }
            if (goOn) {
                if (blnBestOf3Mode) {
                    if (round < intCurrentRound) {
                        const std::string warning =
                            std::string("Moving to a previous round will remove scoring for all rounds greater than the new round.  ") +
                            platform::CRLF +
                            "This can not be reversed and all scoring for rounds greter than the new round will be lost.  " +
                            "Do you wish to change rounds?  ";
                        if (platform::services().dialogs->MsgBox(warning, platform::MsgButtons::YesNo,
                                                                 platform::MsgIcon::Critical,
                                                                 "Warning") == platform::MsgAnswer::Yes)
                            MoveBackBestOf3(round, answer);
                    }
                } else {
                    intCurrentRound = round;
                    objOSScore->SetCurrentRound(round);
                    SetCaption(lblRound, std::to_string(round));
                }
            }
        }
        RefreshMatchDisplay();
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        runhelpers::ShowStandardFailure(e);
    }
}

void frmOSMatch::ReturnToRegulation() {
    blnRegulationOver = false;
    blnInOvertime = false;
    objOSScore->SetScoringArray(RegulationSnapshot);
    // The table is the regulation one again: the history file starts over from it, and the next
    // overtime start takes a new snapshot.
    m_run->ForMatch(strHistoryFile);
    m_run->historyFile.ForgetWrittenRows();
    m_run->regulationSnapshotTaken = false;
    const std::int16_t regulation = RegulationRounds();
    SetCaption(lblRound, Text(txtRounds));
    intCurrentRound = regulation;
    objOSScore->SetCurrentRound(regulation);
    objMatchTimer->ResetTimer(1);
    SetCaption(lblMainTimer, "0:01");
    SetCaption(cmdMainTimer, "Resume Match");
    objAltTimer->EndTimer();
    HideAltTimerFrames();
    txtWinningMessage->setVisible(false);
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
    objOSScore->SetRoundOver(false);
    blnRoundOver = false;
    objOSScore->SetWinner(0);
    dblMatchWinnerCode = 0;
    objOSScore->SetMatchOver(false);
    blnMatchOver = false;
    RestoreScoreColours();
    cmdMainTimer_Click();  // "Resume Match" at 0:01: withdraws any result, the button reads "Start / Resume"
}

void frmOSMatch::MoveBackBestOf3(std::int16_t intRound, const std::string& strAnswer) {
    intCurrentRound = intRound;
    objOSScore->SetCurrentRound(intRound);
    SetCaption(lblRound, std::to_string(intRound));
    objOSScore->ResetScoringArrayRoundsBestof3(dblScoringGrid, intRound);
    objOSScore->SetCurrentRoundWinner(0);
    SetdblCurrentRoundWinner(0);
    objOSScore->SetCurrentRoundWinRule("");
    SetstrCurrentRoundWinRule("");
    objOSScore->SetWinner(0);
    dblMatchWinnerCode = 0;
    blnMatchOver = false;
    // Cleared by the typed text itself: "2.0" moves back without clearing a winner.
    const auto clear = [this](int n) {
        if (n == 1) {
            objOSScore->SetRoundOneWinner(0);
            objOSScore->SetRoundOneWinRule("");
            dblRound1Winner = 0;
            strRound1WinRule.clear();
        } else if (n == 2) {
            objOSScore->SetRoundTwoWinner(0);
            objOSScore->SetRoundTwoWinRule("");
            dblRound2Winner = 0;
            strRound2WinRule.clear();
        } else {
            objOSScore->SetRoundThreeWinner(0);
            objOSScore->SetRoundThreeWinRule("");
            dblRound3Winner = 0;
            strRound3WinRule.clear();
        }
    };
    const int from = strAnswer == "1" ? 1 : strAnswer == "2" ? 2 : strAnswer == "3" ? 3 : 4;
    for (int n = from; n <= 3; ++n) clear(n);
    timWinner->stop();
    if (!YieldOnce()) return;
    RestoreScoreColours();
    txtWinningMessage->clear();
    txtWinningMessage->setVisible(false);
}
