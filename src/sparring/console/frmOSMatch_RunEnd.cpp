// End Match with the match-history file, and the current-match file of the running match.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "frmOSMatch_RunState.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "sparring/display/MatchHistoryTable.h"

namespace runhelpers {

MatchKeySources KeySources(const frmOSMatch& c) {
    MatchKeySources s;
    s.Division = frmOSMatch::Text(c.txtDivision);
    s.Match = frmOSMatch::Text(c.txtMatch);
    s.BluePlayer = frmOSMatch::Text(c.txtBlueCompetitor);
    s.RedPlayer = frmOSMatch::Text(c.txtRedCompetitor);
    s.BlueScore = frmOSMatch::Caption(c.lblBlueScore);
    s.RedScore = frmOSMatch::Caption(c.lblRedScore);
    // Shown by the winner check and hidden by the flow; judged by the box's own visibility, so a
    // console on another tab or minimised writes the same file.
    s.WinningMessageVisible = !c.txtWinningMessage->isHidden();
    s.WinningMessage = frmOSMatch::Text(c.txtWinningMessage);
    s.Round = frmOSMatch::Caption(c.lblRound);
    s.TimeRemaining = frmOSMatch::Caption(c.lblMainTimer);
    s.HandlePenalties = frmOSMatch::Text(c.cboHandlePenalties);
    s.BestOf3 = c.chkBof3->isChecked();
    s.Round1Winner = c.dblRound1Winner;
    s.Round2Winner = c.dblRound2Winner;
    s.Round3Winner = c.dblRound3Winner;
    s.Round1WinRule = c.strRound1WinRule;
    s.Round2WinRule = c.strRound2WinRule;
    s.Round3WinRule = c.strRound3WinRule;
    s.PunchValue = frmOSMatch::Text(c.txtPunchValue);
    s.BodyKickValue = frmOSMatch::Text(c.txtBodyKickValue);
    s.HeadKickValue = frmOSMatch::Text(c.txtHeadKickValue);
    return s;
}

}  // namespace runhelpers

void frmOSMatch::cmdEndMatch_Click() {
    platform::RunGuarded([this] {
        // Reachable through its function key after the match has ended: nothing to end then.
        if (blnNoMatchRunning) return;
        if (platform::services().dialogs->MsgBox("Are you sure you want to exit the match?", platform::MsgButtons::YesNo,
                                                 platform::MsgIcon::None, "Confirm") != platform::MsgAnswer::Yes)
            return;
        if (display::ScoreWindow* window = Display()) {
            window->HideFightTimer();
            window->ClearRoundWinningMessage();
        }
        blnEndMatchPressed = true;
        objMatchTimer->EndTimer();
        objAltTimer->EndTimer();
        blnCountUpRunning = false;
        objOSScore->StopScore();
        strJudgeDeviceMode1 = strJudgeDeviceMode2 = strJudgeDeviceMode3 = strJudgeDeviceMode4 = "Testing";
        if (display::ScoreWindow* window = Display()) {
            window->ShowLogoTab();
            window->SetWindowColour(RGB(0, 0, 0));
        }
        objOSScore->GetCurrentHistoryArray(MatchHistoryTable);

        // The whole file is written each time, after the rows already put into it when overtime
        // started: a retry after a failure writes the same bytes again.
        m_run->ForMatch(strHistoryFile);
        m_run->historyFile.WriteFinal(MatchHistoryTable, runhelpers::KeySources(*this));

        txtWinningMessage->setVisible(false);
        timDeviceDetect->stop();
        mnuBlueOnLeft->setEnabled(false);
        mnuRedOnLeft->setEnabled(false);
        blnNoMatchRunning = true;
        mnuShortcuts->setEnabled(true);
        mnuTestRemap->setEnabled(false);
        sstOlympicSparring->setTabEnabled(0, true);
        sstOlympicSparring->setTabEnabled(1, true);
        sstOlympicSparring->setTabEnabled(2, false);
        sstOlympicSparring->setCurrentIndex(1);
        // The match is closed: nothing of its file is kept for the next one.
        m_run->historyFile.Reset();
        m_run->regulationSnapshotTaken = false;
    });
}

void frmOSMatch::WriteCurrentMatchFile() {
    try {
        objOSScore->GetCurrentHistoryArray(m_run->workingTable);
        m_run->currentFile.Write(platform::ProgramPath("matchhistory/CurrentMatch"),
                                 CurrentMatchText(m_run->workingRows, m_run->workingTable, runhelpers::KeySources(*this)));
    } catch (...) {
        // For outside tools only: a failed rewrite costs this pass, never the match.
    }
}
