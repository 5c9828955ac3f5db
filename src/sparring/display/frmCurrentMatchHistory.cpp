/*
 * Modal dialog showing the current match's scoring history. The constructor lays out the summary
 * box, the Print and Close buttons and the grid. ShowModal fills the dialog through Form_Load,
 * then runs it. Form_Load turns the dialog's match members into MatchHistoryValues and builds the
 * display from MatchHistoryTable. A runtime error while building is shown in a message box instead
 * of being thrown.
 */
#include "frmCurrentMatchHistory.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "HistoryGrid.h"
#include "MatchHistoryTable.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

using namespace platform::layout;

frmCurrentMatchHistory::frmCurrentMatchHistory(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCurrentMatchHistory");
    setWindowTitle("Current Match History");
    setModal(true);
    setFont(ControlsFont());
    // Closed by "Close" or its close box: Escape does nothing.
    platform::IgnoreEscape(*this);
    resize(Px(11700), Px(8400));
    txtScoreSummary = Make<QPlainTextEdit>(this, "txtScoreSummary", 120, 120, 9000, 2280);
    cmdPrint = Button(this, "cmdPrint", "Print", 9960, 120, 1455, 375);
    cmdClose = Button(this, "cmdClose", "Close", 9960, 600, 1455, 375);
    msfgMatchHistory = Make<platform::FlexGrid>(this, "msfgMatchHistory", 120, 2520, 11460, 5760);
    // The history grid gets its columns sized before any rows are shown.
    display::SizeHistoryGrid(*msfgMatchHistory);
    CentreOnScreen(this);  // on the screen, not over the console that opens it
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
}

void frmCurrentMatchHistory::Form_Load() {
    platform::RunReporting(
        [this] {
            // The console's technique values with "0" in front, so an empty box counts 0.
            const auto value = [](const std::string& text) {
                // The prefix turns a blank box into "0" and " 2 " into "02", i.e. 2. These three
                // values are therefore never missing here.
                std::string number = "0";
                number += platform::TrimBlanks(text);
                return platform::CDbl(number);
            };
            display::MatchHistoryValues v;
            v.PunchValue = value(strPunchValue);
            v.BodyKickValue = value(strBodyKickValue);
            v.HeadKickValue = value(strHeadKickValue);
            // Only this exact list text selects deducting penalties from the offender's points.
            v.DeductMethod = strHandlePenalties == "Deduct Points from Player Score";
            v.BestOf3 = blnBestOf3;
            v.RoundWinner = {dblRoundOneWinner, dblRoundTwoWinner, dblRoundThreeWinner};
            v.RoundWinRule = {strRoundOneWinRule, strRoundTwoWinRule, strRoundThreeWinRule};
            v.Division = strDivision;
            v.Match = strMatch;
            v.BluePlayer = strBluePlayer;
            v.RedPlayer = strRedPlayer;
            v.MatchResult = strMatchWinRule;
            // headerLines false: no "Division:", "Match:", "Blue:" or "Red:" lines unless the
            // match is best of 3.
            const display::MatchHistoryDisplay shown = display::BuildMatchHistory(MatchHistoryTable, v, false);
            display::ShowHistory(*msfgMatchHistory, *txtScoreSummary, shown);
        },
        [](const platform::RuntimeError& e) {
            platform::services().dialogs->MsgBox("Error: " + std::to_string(e.Number()) + ": " + e.Description() +
                                                 " occurred displaying match history.");
        });
}

void frmCurrentMatchHistory::ShowModal() {
    // Form_Load runs before exec, so the dialog shows the members as they are when it opens.
    Form_Load();
    exec();
}

void frmCurrentMatchHistory::cmdPrint_Click() {
    display::PrintShownHistory(*txtScoreSummary, *msfgMatchHistory);
}
