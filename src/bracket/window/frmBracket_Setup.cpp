// The "Division Setup" tab: the athlete list and its dialog, the division file, Begin Division, and
// the reload of a bracket in progress.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "AthleteGrid.h"
#include "bracket/DivisionFile.h"
#include "bracket/ProgressFile.h"
#include "frmAthleteDetails.h"
#include "frmBracket.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

namespace {

void Message(const std::string& text) { platform::services().dialogs->MsgBox(text); }

// Selects the entry with this text; the empty text (or an unknown one) leaves no selection.
void SelectEntry(QComboBox* list, const std::string& text) {
    list->setCurrentIndex(text.empty() ? -1 : list->findText(QString::fromStdString(text)));
}

}  // namespace

// ---- The athlete list ----------------------------------------------------------------------------------

bracket::AthleteList frmBracket::AthleteListFromGrid() const { return bracket_window::ReadAthleteGrid(*msfgAthleteList); }

void frmBracket::ShowAthleteList(const bracket::AthleteList& list) {
    for (int r = 1; r <= bracket::kListRows; ++r) bracket_window::WriteAthleteRow(*msfgAthleteList, r, list.Row(r));
}

void frmBracket::AddToAthleteGrid(const std::string& id, const std::string& first, const std::string& last,
                                  const std::string& rank, const std::string& school, const std::string& location) {
    bracket::AthleteList list = AthleteListFromGrid();
    if (list.AddToAthleteGrid(id, first, last, rank, school, location)) ShowAthleteList(list);
}

void frmBracket::RemoveBlankAthleteRows() {
    bracket::AthleteList list = AthleteListFromGrid();
    list.RemoveBlankAthleteRows();
    ShowAthleteList(list);
}

void frmBracket::ResetAthleteList() {
    for (int r = 1; r <= bracket::kListRows; ++r) {
        for (int c = 1; c <= bracket::kListCols; ++c) {
            msfgAthleteList->SetTextMatrix(r, c, "");
            msfgAthleteList->SetCellAlignment(r, c, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void frmBracket::ResetBrackSetupTab() {
    txtDivisionFile->clear();
    txtDivisionFileFormat->clear();
    txtDivisionNumber->clear();
    txtDivisionName->clear();
    cboBracketSeedingType->setCurrentIndex(-1);
    cboBracketEliminationType->setCurrentIndex(-1);
    ResetAthleteList();
}

void frmBracket::cmdClearAthleteList_Click() {
    platform::RunGuarded([this] { ResetAthleteList(); });
}

void frmBracket::msfgAthleteList_Click(int row, int col) {
    (void)col;
    const platform::CloseGuard::Running running(m_closeGuard);
    platform::RunGuarded([this, row] {
        // Only an athlete row opens the dialog; the header row never does.
        if (row < 1 || row > bracket::kListRows) return;
        frmAthleteDetails dialog(this);
        dialog.LoadAthlete(*msfgAthleteList, row);
        dialog.frmCaller = this;
        dialog.exec();
        // Whatever closed the dialog, the list keeps its athletes together.
        RemoveBlankAthleteRows();
    });
}

// ---- Division file -------------------------------------------------------------------------------------

void frmBracket::cmdDivisionFileBrowse_Click() {
    const platform::CloseGuard::Running running(m_closeGuard);
    platform::RunGuarded([this] {
        platform::FileDialogRequest request;
        request.StartFolder = ModeFolder();
        request.Filter = "Division Files (*.txt)|*.txt";
        const std::string path = platform::services().dialogs->OpenFile(request);
        // A cancelled dialog changes nothing; a file that cannot be read is reported before the setup
        // tab is touched, so the list typed so far is never lost.
        if (bracket::TrimBlanks(path).empty()) return;
        const bracket::DivisionFileContent content = bracket::ReadDivisionFile(path);

        ResetBrackSetupTab();
        SelectRoundView("Round of 64");
        const bracket::DivisionDetails& d = content.details;
        SetCaption(txtDivisionFile, path);
        SetCaption(txtDivisionFileFormat, d.strDivisionFileFormat);
        SetCaption(txtDivisionNumber, d.strDivisionNumber);
        SetCaption(txtDivisionName, d.strDivisionName);
        SelectEntry(cboBracketSeedingType, d.strBracketSeedingType);
        SelectEntry(cboBracketEliminationType, d.strBracketEliminationType);
        ShowAthleteList(content.athleteList);
        if (!content.LimitMessage().empty()) Message(content.LimitMessage());
        Message(bracket::kMsgDivisionLoaded);
    });
}

// ---- Begin Division ------------------------------------------------------------------------------------

void frmBracket::cmdBeginDivision_Click() {
    // A second press while the division is being generated (the round views yield to the event queue)
    // is ignored: the button stays disabled until the first press has finished.
    if (m_blnBeginning) return;
    const platform::CloseGuard::Running running(m_closeGuard);
    m_blnBeginning = true;
    cmdBeginDivision->setEnabled(false);
    platform::RunGuarded([this] { BeginDivision(); });
    cmdBeginDivision->setEnabled(true);
    m_blnBeginning = false;
}

void frmBracket::BeginDivision() {
    SyncDetails();
    const std::string refusal = m_model.BeginDivision(AthleteListFromGrid(), platform::services().dateTime->Now(),
                                                      [this](std::int32_t n) { SetMainVisibility(n); });
    // A blank division number has received its time stamp, whatever follows.
    SetCaption(txtDivisionNumber, m_model.Details.strDivisionNumber);
    if (!refusal.empty()) {
        Message(refusal);
        return;
    }
    m_model.intCurrentMatch = 0;

    SelectRoundView(bracket::RoundViewForVisibleCols(m_model.intVisibleCols));
    FillMainBracket();
    ResetNextMatch();
    SetNextMatch();
    cboRoundView_Click();
    UpdateSavedBracketInfo();

    ShowDivisionCaption();
    mnuBracket->menuAction()->setEnabled(false);
    m_blnDivisionEnded = false;
    ShowStage(1);
}

// ---- Reloading a bracket in progress ------------------------------------------------------------------

void frmBracket::mnuReloadInProcess_Click() {
    const platform::CloseGuard::Running running(m_closeGuard);
    platform::RunGuarded([this] { ReloadBracketInProcess(); });
}

void frmBracket::ReloadBracketInProcess() {
    platform::FileDialogRequest request;
    request.StartFolder = ModeFolder();
    request.Filter = "Improcess Files (*.imp)|*.imp";
    const std::string path = platform::services().dialogs->OpenFile(request);
    // A cancelled dialog changes nothing. The whole file is read and checked before anything of the
    // window changes, so a broken file leaves the window as it was.
    if (bracket::TrimBlanks(path).empty()) return;
    bracket::ReloadedBracket reloaded = bracket::ReloadBracketInProcess(path);
    ApplyReloadedBracket(std::move(reloaded.athleteList), std::move(reloaded.model));
}

void frmBracket::ApplyReloadedBracket(bracket::AthleteList athletes, bracket::BracketModel model) {
    m_model = std::move(model);
    m_model.intCurrentMatch = 0;
    ResetBrackSetupTab();
    const bracket::DivisionDetails d = m_model.Details;
    SetCaption(txtDivisionFile, d.strDivisionFile);
    SetCaption(txtDivisionFileFormat, d.strDivisionFileFormat);
    SetCaption(txtDivisionNumber, d.strDivisionNumber);
    SetCaption(txtDivisionName, d.strDivisionName);
    SelectEntry(cboBracketSeedingType, d.strBracketSeedingType);
    SelectEntry(cboBracketEliminationType, d.strBracketEliminationType);
    ShowAthleteList(athletes);

    SetMainVisibility(m_model.intMainPlayers);
    SelectRoundView(bracket::RoundViewForVisibleCols(m_model.intVisibleCols));
    FillMainBracket();
    ResetNextMatch();
    SetNextMatch();
    cboRoundView_Click();
    // The reloaded division names itself on the "Bracket" tab as a begun one does.
    ShowDivisionCaption();
    mnuBracket->menuAction()->setEnabled(false);
    ShowStage(1);
}

void frmBracket::ShowDivisionCaption() {
    SetCaption(lblDivisionInfo, "Division:  " + bracket::TrimBlanks(Text(txtDivisionNumber)) +
                                    "          Division Name:  " + bracket::TrimBlanks(Text(txtDivisionName)));
    platform::SetForeColor(lblDivisionInfo, QColor(255, 0, 0));
}
