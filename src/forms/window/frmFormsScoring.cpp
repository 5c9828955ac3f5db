/*
 * Drives the scoring side of the forms window. It connects its handlers to the window's controls,
 * rebuilds the results grid from the division's result table, starts and ends a division, checks
 * judges' entries, records scores and ranks the division once no unscored competitor remains. It
 * also reruns ties and reloads a division from its history file. Every handler works on the
 * window's shared forms::FormsDivision, chiefly strResults, intCurrentCompetitor and blnRerunMode.
 * Staged handlers set strCurrentStep before each step so a failure report can name that step.
 * Initialize or Load Previous must come before Record, and End Division saves the history once
 * more and lets the window close.
 */
#include "frmFormsScoring.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "forms/FormsHistoryFile.h"
#include "forms/FormsRanking.h"
#include "forms/FormsReruns.h"
#include "forms/FormsScoring.h"
#include "forms/FormsStartChecks.h"
#include "frmForms.h"
#include "platform/Conversions.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/QtEventYield.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/WidgetColours.h"

using forms::colName;
using forms::colPlace;
using forms::colRerunPlace;
using forms::kMaxCompetitors;
using platform::TrimBlanks;

namespace {

// The refusal shown when a row without a rerun place is clicked in rerun mode.
constexpr const char* kMsgRerunModeRow =
    "Division is in rerun mode.  You may only select a competitor that was involved in a tie.";
constexpr const char* kMsgDisplayingScores = "Displaying Scores...Please Wait!";
constexpr const char* kMsgDivisionComplete = "Division is complete.";

// Grid columns of the results grid: header text, width segment, and the table column shown.
struct ResultsGridColumn {
    const char* header;
    const char* segment;
    int tableColumn;
};
constexpr ResultsGridColumn kResultsGrid[12] = {
    {" Place ", " Place ", forms::colPlace},
    {" Competitor ", "Competitor Name xxxxxxxxxxxxxxxxxxxxxxxxxxxxx", forms::colName},
    {"  Judge 1  ", "xxJudge 0xx", forms::colJudge1},
    {"  Judge 2  ", "xxJudge 0xx", forms::colJudge1 + 1},
    {"  Judge 3  ", "xxJudge 0xx", forms::colJudge1 + 2},
    {"  Judge 4  ", "xxJudge 0xx", forms::colJudge1 + 3},
    {"  Judge 5  ", "xxJudge 0xx", forms::colJudge5},
    {"  Total  ", "xxTotalxx", forms::colTotal},
    {"  Tie Breaker 1  ", "xTie Breaker 0x", forms::colTieBreaker1},
    {"  Tie Breaker 2  ", "xTie Breaker 0x", forms::colTieBreaker2},
    {"  Ded ", "xxDedxx", forms::colDeduction},
    {"  Rerun   ", "xxxxRerunxxxx", forms::colRerunPlace},
};
// Grid positions of special columns in kResultsGrid; they must stay in step with its order.
constexpr int kGridTieBreaker1 = 8;
constexpr int kGridDeduction = 10;
constexpr int kGridRerun = 11;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Reports text through the dialogs service. Because it returns void, return Say(...) inside a
// stage ends that handler right after the message.
void Say(const std::string& text) { platform::services().dialogs->MsgBox(text); }

}  // namespace

// Parented to the window and connected at once, so the window's controls must already exist when
// this object is made.
frmFormsScoring::frmFormsScoring(frmForms& form) : QObject(&form), m_form(form) { ConnectHandlers(); }

frmFormsScoring::~frmFormsScoring() = default;

// Runs the steps and turns a platform::RuntimeError into a message naming strCurrentStep, the step
// last announced. An early return inside the steps ends the handler without any report.
template <class Steps>
void frmFormsScoring::RunStaged(Steps&& steps) {
    platform::RunReporting(steps, [this](const platform::RuntimeError& e) {
        Say(platform::StagedFailureMessage(e, strCurrentStep));
    });
}

void frmFormsScoring::ConnectHandlers() {
    frmForms& f = m_form;
    connect(f.cmdInitialize, &QPushButton::clicked, this, [this] { cmdInitialize_Click(); });
    connect(f.cmdEndDivision, &QPushButton::clicked, this, [this] { cmdEndDivision_Click(); });
    // Among these handlers only Record holds the close guard, because it waits through the display
    // show while the event queue is served.
    connect(f.cmdRecord, &QPushButton::clicked, this, [this] {
        const platform::CloseGuard::Running running(m_form.HandlerCloseGuard());
        cmdRecord_Click();
    });
    connect(f.msfgResults, &platform::FlexGrid::Click, this, [this](int row, int) { msfgResults_Click(row); });
    // A check box's handling runs whenever its value changes, also when the program sets it.
    connect(f.chkRerunTies, &QCheckBox::toggled, this, [this] { chkRerunTies_Click(); });
    connect(f.cmdRevertPreRerun, &QPushButton::clicked, this, [this] { cmdRevertPreRerun_Click(); });
    connect(f.cmdBrowsePrevious, &QPushButton::clicked, this, [this] { cmdBrowsePrevious_Click(); });
    connect(f.cmdLoadPrevious, &QPushButton::clicked, this, [this] { cmdLoadPrevious_Click(); });
    connect(f.chkIncludeDeduction, &QCheckBox::toggled, this, [this] { chkIncludeDeduction_Click(); });
    // One watcher serves all five boxes and finds the judge number by comparing the widget with
    // JudgeBox(k).
    auto* watcher = new platform::layout::FocusWatcher(this, [this](QWidget* w, QEvent::Type type) {
        for (int k = 1; k <= 5; ++k) {
            if (m_form.JudgeBox(k) != w) continue;
            if (type == QEvent::FocusIn) txtJudge_GotFocus(k);
            else txtJudge_LostFocus(k);
        }
    });
    for (int k = 1; k <= 5; ++k) {
        QLineEdit* box = f.JudgeBox(k);
        box->installEventFilter(watcher);
        // textChanged fires for program writes too, so clearing or rewriting a box runs
        // txtJudge_Change just as typing would.
        connect(box, &QLineEdit::textChanged, this, [this, k] { txtJudge_Change(k); });
    }
}

// The file name is chosen anew by Initialize and by Load Previous, so the path changes whenever a
// division is started or reloaded.
std::string frmFormsScoring::HistoryPath() const {
    return platform::ProgramPath(std::string(forms::kHistoryFolder) + "/" + m_form.Division().strFormsHistoryFile);
}

void frmFormsScoring::WriteHistory() {
    const forms::FormsDivision& d = m_form.Division();
    forms::WriteHistoryFile(HistoryPath(), d.strCompetitorList, d.strResults);
}

// Shows five boxes when blnFive is set, otherwise only judges 1 to 3; with blnFive false, box 4 is
// hidden.
void frmFormsScoring::ShowJudgeBoxes(bool blnFive) {
    for (int k = 1; k <= 5; ++k) m_form.JudgeBox(k)->setVisible(blnFive || k <= 3);
}

// Puts the Forms tab into its starting state. Both Initialize and Load Previous call it before
// filling their tables, so no entry, tie control or rerun mode carries over from the previous
// division.
void frmFormsScoring::ResetScoringControls(bool blnFive) {
    frmForms& f = m_form;
    ShowJudgeBoxes(blnFive);
    for (int k = 1; k <= 5; ++k) f.JudgeBox(k)->setText("");
    f.chkRerunTies->setVisible(false);
    f.chkRerunTies->setEnabled(true);
    f.chkRerunTies->setChecked(false);
    f.lblTiesMessage->setVisible(false);
    f.cmdRevertPreRerun->setVisible(false);
    f.Division().blnRerunMode = false;
    f.chkIncludeDeduction->setChecked(false);
    f.lblMessage->setText("");
}

// ---------------------------------------------------------------------------------------------
// The results grid

void frmFormsScoring::DisplayResultsList() {
    platform::FlexGrid* grid = m_form.msfgResults;
    const forms::FormsDivision& d = m_form.Division();
    const bool closestToMean = m_form.Rules().strTB1 == forms::kTBClosestToMean;
    grid->SetRedraw(false);
    grid->SetDimensions(0, 0);
    grid->SetDimensions(2, 12);
    const QFontMetrics metrics(grid->font());
    for (int c = 0; c < 12; ++c) {
        grid->SetColWidth(c, platform::layout::Twips(metrics.horizontalAdvance(kResultsGrid[c].segment) + 8));
        grid->SetTextMatrix(0, c, kResultsGrid[c].header);
        grid->SetTextMatrix(1, c, "");
        for (int r = 0; r <= 1; ++r) {
            grid->SetCellBackColor(r, c, QColor(255, 255, 255));
            grid->SetCellForeColor(r, c, QColor(0, 0, 0));
        }
    }
    // The rows up to the first without a name, the grid sized for them once.
    int rows = 0;
    while (rows < kMaxCompetitors && !TrimBlanks(d.strResults[rows + 1][colName]).empty()) ++rows;
    // Rows are counted from 1 up to the first blank name. The two-row grid already fits zero or
    // one competitor, so it grows only beyond that: three names give 4 rows.
    if (rows > 1) grid->SetDimensions(rows + 1, 12);
    for (int i = 1; i <= rows; ++i) {
        for (int c = 0; c < 12; ++c) {
            const std::string& cell = d.strResults[i][kResultsGrid[c].tableColumn];
            std::string text = TrimBlanks(cell);
            // With closest-to-mean as the first tie-breaker, the shown text is converted for
            // display only; the table keeps its own value.
            if (c == kGridTieBreaker1 && closestToMean) text = forms::ClosestToMeanSpreadText(text);
            grid->SetTextMatrix(i, c, text);
            // Names are left-aligned, the score columns are centred, and the place column keeps
            // the grid's default.
            if (c == 1) grid->SetCellAlignment(i, c, Qt::AlignLeft | Qt::AlignBottom);
            else if (c > 1) grid->SetCellAlignment(i, c, Qt::AlignCenter);
        }
    }
    grid->SetRedraw(true);
}

// A click on the header acts on row 1. Selecting a row makes it the current competitor and copies
// its name and judge scores from the grid into the boxes, which also runs their change handling.
// The total is cleared, the deduction box follows the row's Ded column, and the focus ends on
// judge 1. Example: clicking row 3 outside rerun mode makes competitor 3 current.
void frmFormsScoring::msfgResults_Click(int intRow) {
    platform::RunGuarded([&] {
        frmForms& f = m_form;
        forms::FormsDivision& d = f.Division();
        platform::FlexGrid* grid = f.msfgResults;
        const int r = intRow == 0 ? 1 : intRow;
        if (r >= grid->Rows()) return;  // a grid of two rows holds no competitor in row 1 before a division
        if (d.blnRerunMode) {
            if (TrimBlanks(grid->TextMatrix(r, kGridRerun)).empty()) {
                Say(kMsgRerunModeRow);
                return;
            }
            // Every row being rerun gets back the tied place it held when the rerun started.
            for (int i = 1; i <= kMaxCompetitors; ++i) {
                // The scan stops at the first row without a place, and the grid is written only
                // for rows it actually has.
                if (TrimBlanks(d.strResults[i][colPlace]).empty()) break;
                if (TrimBlanks(d.strResults[i][colRerunPlace]).empty()) continue;
                d.strResults[i][colPlace] = d.strResults[i][colRerunPlace];
                if (i < grid->Rows()) grid->SetTextMatrix(i, 0, TrimBlanks(d.strResults[i][colRerunPlace]));
            }
        }
        d.intCurrentCompetitor = static_cast<std::int16_t>(r);
        f.txtCurrentComp->setText(Q(grid->TextMatrix(r, 1)));
        for (int k = 1; k <= 5; ++k) f.JudgeBox(k)->setText(Q(grid->TextMatrix(r, 1 + k)));
        f.txtTotalScore->setText("");
        f.chkIncludeDeduction->setChecked(!TrimBlanks(grid->TextMatrix(r, kGridDeduction)).empty());
        f.txtJudge1->setFocus();
    });
}

// ---------------------------------------------------------------------------------------------
// Division start and end

void frmFormsScoring::cmdInitialize_Click() {
    frmForms& f = m_form;
    forms::FormsDivision& d = f.Division();
    const forms::FormsRules& rules = f.Rules();
    const std::string folder = platform::ProgramPath(forms::kHistoryFolder);
    RunStaged([&] {
        d.strFormsHistoryFile = forms::NewHistoryFileName(platform::services().dateTime->Now(), folder);

        strCurrentStep = "Validate Settings.";
        std::string refusal = forms::TieBreakerRefusal(rules.strTB1, rules.strTB2, rules.blnRemoveHigh);
        if (refusal.empty()) refusal = forms::ScoreRangeRefusal(rules.strMinScore, rules.strMaxScore);
        if (!refusal.empty()) return Say(refusal);
        // Copied into the division so that entries are checked in the format the division started
        // with, whatever the rules say later.
        d.blnTenths = rules.blnTenths;
        if (forms::IsBlank(d.strCompetitorList[1][1])) return Say(forms::kMsgNoCompetitor);

        strCurrentStep = "Initialize the interface.";
        if (!forms::JudgesTextAccepted(rules.strJudges)) return Say(forms::kMsgJudgesAtStart);
        // Without the folder no score could be saved and the division could never be ended.
        if (!platform::FolderExists(folder)) return Say(forms::kMsgNoHistoryFolder);
        // Five boxes appear only when the judges text is exactly "5"; any other text shows three.
        ResetScoringControls(rules.strJudges == "5");
        f.chkSkipDisplayMonitor->setChecked(false);

        strCurrentStep = "Create the competitor list.";
        d.ClearResultsList();
        d.ClearPreRerunList();
        // Names are copied until the first blank entry, and the count follows the last row copied:
        // four names give intCompetitorCount 4.
        for (int i = 1; i <= kMaxCompetitors; ++i) {
            if (forms::IsBlank(d.strCompetitorList[i][1])) break;
            d.strResults[i][colName] = d.strCompetitorList[i][1];
            d.intCompetitorCount = static_cast<std::int16_t>(i);
        }

        strCurrentStep = "Display the Division.";
        DisplayResultsList();
        d.intCurrentCompetitor = 1;
        f.txtCurrentComp->setText(Q(d.strCompetitorList[1][1]));
        f.ShowDisplayCurrentAthlete(S(f.txtCurrentComp->text()));
        f.cmdRecord->setEnabled(true);
        f.lblDispScore->setVisible(false);
        f.ShowDivisionTabs(true);
        // From here on, closeEvent refuses to close the window until End Division.
        d.blnDivisionEnded = false;
        f.txtJudge1->setFocus();
    });
}

// Only a Yes to the confirmation ends the division. The history is written before the display and
// the setup are reset; then blnDivisionEnded lets the window close again, and the Setup tab
// returns.
void frmFormsScoring::cmdEndDivision_Click() {
    platform::RunGuarded([&] {
        frmForms& f = m_form;
        if (platform::services().dialogs->MsgBox(forms::kMsgEndDivision, platform::MsgButtons::YesNo,
                                                 platform::MsgIcon::None, "Confirm") != platform::MsgAnswer::Yes)
            return;
        WriteHistory();
        f.ResetDisplayAfterDivision();
        f.txtDivision->setText("");
        f.Division().blnDivisionEnded = true;
        f.ShowDivisionTabs(false);
    });
}

// ---------------------------------------------------------------------------------------------
// Judge score entry

bool frmFormsScoring::ValidateJudgeScore(int intJudge) {
    frmForms& f = m_form;
    QLineEdit* box = f.JudgeBox(intJudge);
    f.lblMessage->setText("");
    const forms::ScoreCheck check = forms::ValidateJudgeScore(intJudge, S(box->text()), f.Division().blnTenths,
                                                              f.Rules().strMinScore, f.Rules().strMaxScore);
    // The box's own change handling runs for the rewritten text, as for typed text.
    box->setText(Q(check.strBoxText));
    f.lblMessage->setText(Q(check.strMessage));
    return check.blnValid;
}

// Moves on only once the entry is complete: to the next judge box if it is shown, otherwise to
// Record. With three judges, a complete score in box 3 finds box 4 hidden, so the focus goes to
// Record; box 5 always leads to Record.
void frmFormsScoring::txtJudge_Change(int intJudge) {
    platform::RunGuarded([&] {
        frmForms& f = m_form;
        if (!forms::IsCompleteScoreEntry(S(f.JudgeBox(intJudge)->text()), f.Division().blnTenths,
                                         f.Rules().strMinScore, f.Rules().strMaxScore))
            return;
        if (intJudge < 5 && !f.JudgeBox(intJudge + 1)->isHidden()) f.JudgeBox(intJudge + 1)->setFocus();
        else f.cmdRecord->setFocus();
    });
}

void frmFormsScoring::txtJudge_GotFocus(int intJudge) {
    // Also after a mouse click, so that typing replaces the previous score.
    platform::RunGuarded([&] { platform::layout::SelectAllSoon(m_form.JudgeBox(intJudge)); });
}

// Losing the focus checks the entry, which may rewrite the box and show a message; the result is
// not used here.
void frmFormsScoring::txtJudge_LostFocus(int intJudge) {
    platform::RunGuarded([&] { ValidateJudgeScore(intJudge); });
}

// Every toggle, including one the program makes, sends the focus back to judge 1.
void frmFormsScoring::chkIncludeDeduction_Click() {
    platform::RunGuarded([&] { m_form.txtJudge1->setFocus(); });
}

// ---------------------------------------------------------------------------------------------
// Recording a score

void frmFormsScoring::cmdRecord_Click() {
    frmForms& f = m_form;
    forms::FormsDivision& d = f.Division();
    const forms::FormsRules& rules = f.Rules();
    bool cleanUp = false;
    RunStaged([&] {
        strCurrentStep = "Gather Judge Information.";
        // Only the first `judges` boxes are checked and used; with "3" judges, boxes 4 and 5 are
        // ignored.
        const int judges = platform::CInt(TrimBlanks(rules.strJudges));
        if (d.intCurrentCompetitor > d.intCompetitorCount || d.intCurrentCompetitor < 1) return;
        f.cmdRecord->setEnabled(false);
        platform::SetForeColor(f.lblDispScore, QColor(255, 0, 0));
        f.lblDispScore->setText(kMsgDisplayingScores);
        f.lblDispScore->setVisible(true);
        cleanUp = true;

        strCurrentStep = "Validate Judge Scores.";
        if (!forms::JudgesTextAccepted(rules.strJudges)) return Say(forms::kMsgJudgesAtRecord);
        for (int k = 1; k <= judges; ++k)
            if (!ValidateJudgeScore(k)) return Say(forms::kMsgCorrectScore);

        // Everything is worked out before the row is touched, so a failing stage leaves it whole.
        forms::ScoreInputs in;
        for (int k = 1; k <= judges; ++k) in.vecJudgeTexts.push_back(S(f.JudgeBox(k)->text()));
        in.blnIncludeDeduction = f.chkIncludeDeduction->isChecked();
        in.strDeduction = rules.strDeduction;
        in.blnRemoveHigh = rules.blnRemoveHigh;
        in.blnRemoveLow = rules.blnRemoveLow;
        in.strTieBreaker1 = rules.strTB1;
        in.strTieBreaker2 = rules.strTB2;
        const forms::ScoreResult result = forms::ComputeScore(in, strCurrentStep);
        forms::WriteScoreRow(d.strResults[d.intCurrentCompetitor], result);

        strCurrentStep = "Display the Total Score.";
        f.txtTotalScore->setText(Q(forms::CanonicalScoreText(platform::CDbl(result.TotalText()), d.blnTenths)));
        // Lets the total repaint before the display show starts.
        platform::services().yield->Yield();

        strCurrentStep = "Display the Total Score on the Display Monitor.";
        f.DisplayJudgeScores(S(f.txtJudge1->text()), S(f.txtJudge2->text()), S(f.txtJudge3->text()),
                             S(f.txtJudge4->text()), S(f.txtJudge5->text()), result.TotalText());

        strCurrentStep = "Update the Results.";
        DisplayResultsList();

        strCurrentStep = "Determine the Next Competitor.";
        // Derived afresh from the table: a row picked during the show is not kept.
        d.intCurrentCompetitor = static_cast<std::int16_t>(forms::FirstUnscoredRow(d.strResults));

        strCurrentStep = "Reset the Screen.";
        const int next = d.intCurrentCompetitor;
        // When the next row lies beyond the table, the box is emptied.
        f.txtCurrentComp->setText(next <= kMaxCompetitors ? Q(d.strResults[next][colName]) : QString());
        for (int k = 1; k <= 5; ++k) f.JudgeBox(k)->setText("");
        f.txtTotalScore->setText("");
        f.chkIncludeDeduction->setChecked(false);
        f.txtJudge1->setFocus();

        // Ranking runs only when the next unscored row lies beyond the last competitor.
        if (d.intCurrentCompetitor > d.intCompetitorCount) {
            forms::RankDivision(d.strResults, d.intCompetitorCount, d.blnRerunMode, rules.strTB1, rules.strTB2,
                                strCurrentStep);
            strCurrentStep = "Update Results After Tie Breakers.";
            DisplayResultsList();
            strCurrentStep = "Look for Ties.";
            LookForTies();
        }

        strCurrentStep = "Save the Scores.";
        // The history is saved after every recorded score, whether or not the division was ranked.
        WriteHistory();
    });
    if (cleanUp) {
        // A press of Record (or Enter) made while this recording ran may still be waiting in the
        // queue, above all during the show; it is delivered while Record is still disabled, so it
        // cannot start another recording of the next, still empty, judge boxes.
        const QPointer<QPushButton> record = f.cmdRecord;
        platform::DeliverPendingEvents();
        // Delivering events can destroy the window's controls; a null QPointer means nothing more
        // is touched.
        if (!record) return;
        f.cmdRecord->setEnabled(true);
        f.lblDispScore->setVisible(false);
    }
}

// Hides the rerun controls and shows them again, enabled, only if the results hold ties. Unticking
// Rerun Ties first runs its toggled handler if the box was ticked.
void frmFormsScoring::LookForTies() {
    frmForms& f = m_form;
    f.chkRerunTies->setChecked(false);
    f.chkRerunTies->setVisible(false);
    platform::SetForeColor(f.lblTiesMessage, QColor(255, 0, 0));
    f.lblTiesMessage->setVisible(false);
    if (forms::HasTies(f.Division().strResults)) {
        f.chkRerunTies->setVisible(true);
        f.chkRerunTies->setEnabled(true);
        f.lblTiesMessage->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Reruns of ties

void frmFormsScoring::chkRerunTies_Click() {
    platform::RunGuarded([&] {
        frmForms& f = m_form;
        forms::FormsDivision& d = f.Division();
        if (f.chkRerunTies->isChecked() && !forms::HasTies(d.strResults)) {
            // Nothing to rerun: the box goes back as it was and nothing else changes.
            const QSignalBlocker quiet(f.chkRerunTies);
            f.chkRerunTies->setChecked(false);
            return;
        }
        forms::KeepPreRerunBackup(d.strResults, d.strPreRerunResults);
        if (!f.chkRerunTies->isChecked()) return;
        forms::ClearTiedRows(d.strResults);
        DisplayResultsList();
        d.intCurrentCompetitor = static_cast<std::int16_t>(forms::FirstUnscoredRow(d.strResults));
        f.cmdRevertPreRerun->setVisible(true);
        f.txtCurrentComp->setText(Q(d.strResults[d.intCurrentCompetitor][colName]));
        for (int k = 1; k <= 5; ++k) f.JudgeBox(k)->setText("");
        f.txtTotalScore->setText("");
        f.chkIncludeDeduction->setChecked(false);
        f.txtJudge1->setFocus();
        f.chkRerunTies->setEnabled(false);
        d.blnRerunMode = true;
    });
}

// Puts the pre-rerun table back and leaves rerun mode. With the ties back, the tie message and the
// Rerun Ties box are shown again, unticked and enabled; unticking a ticked box runs its handler,
// which returns after its backup step.
void frmFormsScoring::cmdRevertPreRerun_Click() {
    platform::RunGuarded([&] {
        frmForms& f = m_form;
        forms::FormsDivision& d = f.Division();
        forms::RevertToPreRerun(d.strResults, d.strPreRerunResults);
        d.blnRerunMode = false;
        f.chkRerunTies->setVisible(true);
        f.lblTiesMessage->setVisible(true);
        f.chkRerunTies->setChecked(false);
        f.chkRerunTies->setEnabled(true);
        DisplayResultsList();
    });
}

// ---------------------------------------------------------------------------------------------
// Reloading a division from its history file

void frmFormsScoring::cmdBrowsePrevious_Click() {
    platform::RunGuarded([&] {
        platform::FileDialogRequest& dialog = m_form.FileDialog();
        dialog.StartFolder = platform::ProgramPath(forms::kHistoryFolder);
        const std::string chosen = platform::services().dialogs->OpenFile(dialog);
        if (!TrimBlanks(chosen).empty()) {
            dialog.FileName = chosen;
            m_form.txtDivision->setText(Q(chosen));
        }
    });
}

// Reloads a division from the history file named in txtDivision and does nothing for a blank path.
// Only the score range is refused here; the current competitor and the count are taken from the
// file.
void frmFormsScoring::cmdLoadPrevious_Click() {
    frmForms& f = m_form;
    forms::FormsDivision& d = f.Division();
    const forms::FormsRules& rules = f.Rules();
    const std::string path = TrimBlanks(S(f.txtDivision->text()));
    if (path.empty()) return;
    const std::string folder = platform::ProgramPath(forms::kHistoryFolder);
    RunStaged([&] {
        strCurrentStep = "Validate Settings.";
        // The reloaded division goes on in a new file; the file read is never written again.
        d.strFormsHistoryFile = forms::NewHistoryFileName(platform::services().dateTime->Now(), folder);
        const std::string refusal = forms::ScoreRangeRefusal(rules.strMinScore, rules.strMaxScore);
        if (!refusal.empty()) return Say(refusal);
        d.blnTenths = rules.blnTenths;

        strCurrentStep = "Initialize the interface.";
        if (!forms::JudgesTextAccepted(rules.strJudges)) return Say(forms::kMsgJudgesAtStart);
        if (!platform::FolderExists(folder)) return Say(forms::kMsgNoHistoryFolder);
        ResetScoringControls(rules.strJudges == "5");

        strCurrentStep = "Create the competitor list.";
        // The whole file is read and checked before the tables change: a broken file loses nothing.
        const forms::HistoryContent content = forms::ReadHistoryFile(path);
        if (content.blnTooManyRecords) return Say(forms::kMsgTooManyHistoryRecords);
        d.ClearCompetitorList();
        d.ClearResultsList();
        d.ClearPreRerunList();
        d.strCompetitorList = content.competitors;
        d.strResults = content.results;
        d.intCurrentCompetitor = static_cast<std::int16_t>(content.intCurrentCompetitor);
        d.intCompetitorCount = static_cast<std::int16_t>(content.intCompetitorCount);
        if (forms::IsBlank(d.strCompetitorList[1][1])) return Say(forms::kMsgNoCompetitor);

        strCurrentStep = "Display the Division.";
        DisplayResultsList();
        // A current competitor of 1000 shows kMsgDivisionComplete instead of a name.
        f.txtCurrentComp->setText(d.intCurrentCompetitor == 1000 ? QString(kMsgDivisionComplete)
                                                                 : Q(d.strResults[d.intCurrentCompetitor][colName]));
        // Walks the places from row 1 to the first empty one; any place equal to the one above it
        // shows the tie controls and turns rerun mode on. With places 1, 2, 2 and then an empty
        // one, row 3 matches row 2, and the scan ends at row 4 with passedAll false.
        bool passedAll = true;
        std::string previous;
        for (int r = 1; r <= kMaxCompetitors; ++r) {
            const std::string& place = d.strResults[r][colPlace];
            if (place.empty()) {
                passedAll = false;
                break;
            }
            if (r > 1 && place == previous) {
                f.chkRerunTies->setVisible(true);
                platform::SetForeColor(f.lblTiesMessage, QColor(255, 0, 0));
                f.lblTiesMessage->setVisible(true);
                f.cmdRevertPreRerun->setVisible(true);
                d.blnRerunMode = true;
            }
            previous = place;
        }
        // passedAll stays true only when every one of the kMaxCompetitors rows holds a place.
        if (passedAll) f.chkSkipDisplayMonitor->setChecked(false);
        f.ShowDivisionTabs(true);
        // A reloaded division is a running one: the window will not close until it is ended.
        d.blnDivisionEnded = false;
        f.txtJudge1->setFocus();
    });
}
