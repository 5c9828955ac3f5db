// The "Rules Setup" tab: the rule fields and their couplings, the forms profiles, the competitor
// list and the division file.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/FormsDivisionFile.h"
#include "forms/FormsProfile.h"
#include "frmForms.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

namespace {

// Every message on this tab goes through the dialogs service's MsgBox with its defaults: one OK
// button, no icon and the default title.
void Message(const std::string& text) { platform::services().dialogs->MsgBox(text); }

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

// Writes only when the text differs, so showing rules that already match leaves the box, its
// cursor and its selection alone and emits nothing from it.
void SetText(QLineEdit* box, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (box->text() != t) box->setText(t);
}

// Ticks only on a real change, so no toggled signal fires when the box already shows the value.
void SetTicked(QCheckBox* box, bool on) {
    if (box->isChecked() != on) box->setChecked(on);
}

// An empty entry clears the selection (index -1). An entry the list does not hold also gives -1
// through findText, so the list then shows nothing chosen.
void SetEntry(QComboBox* list, const std::string& entry) {
    const int index = entry.empty() ? -1 : list->findText(QString::fromStdString(entry));
    if (list->currentIndex() != index) list->setCurrentIndex(index);
}

// The file name part of a path, whichever separator it uses.
std::string NameWithoutFolder(const std::string& path) {
    // Either separator counts: "C:\a/b.txt" gives "b.txt", a path with no separator comes back
    // whole, and one ending in a separator gives "".
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- Rule fields ---------------------------------------------------------------------------------------

void frmForms::ConnectRuleHandlers() {
    // The rule model reports its own problems through the same OK box as this tab.
    m_rules.Message = Message;
    // Typing copies the text straight into the model's string fields with no check; the number
    // check runs only when a box loses focus.
    for (QLineEdit* box : {txtJudges, txtMinScore, txtMaxScore, txtDeduction}) {
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            // While ShowRules writes the boxes, their change signals must not copy the model's
            // values back or hide the profile message.
            if (m_blnShowingRules) return;
            // Only four boxes are connected, so any box that is not one of the first three is the
            // deduction box.
            std::string* field = box == txtJudges     ? &m_rules.strJudges
                                 : box == txtMinScore ? &m_rules.strMinScore
                                 : box == txtMaxScore ? &m_rules.strMaxScore
                                                      : &m_rules.strDeduction;
            *field = text.toStdString();
            // Once the user edits a field, the options no longer match the profile named in the
            // message.
            lblSettingMsg->setVisible(false);
        });
    }
    // On the five boxes below, gaining focus selects all the text. Losing focus checks the number
    // in the four rule boxes but not in the competitor-name box.
    auto* focus = new FocusWatcher(this, [this](QWidget* w, QEvent::Type type) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (!box) return;
        if (type == QEvent::FocusIn)
            SelectAllSoon(box);
        else if (box != txtNewCompetitor)
            NumberBoxLostFocus(box);
    });
    for (QLineEdit* box : {txtJudges, txtMinScore, txtMaxScore, txtDeduction, txtNewCompetitor})
        box->installEventFilter(focus);

    // Each setter runs inside RuleChanged, so whatever coupling the model applies to other fields
    // shows on every control afterwards.
    auto checkBox = [this](QCheckBox* box, void (forms::FormsRules::*set)(bool)) {
        connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
            if (m_blnShowingRules) return;
            platform::RunGuarded([&] { RuleChanged([&] { (m_rules.*set)(on); }); });
        });
    };
    checkBox(chkTenths, &forms::FormsRules::SetTenths);
    checkBox(chkHundredths, &forms::FormsRules::SetHundredths);
    checkBox(chkRemoveLow, &forms::FormsRules::SetRemoveLow);
    checkBox(chkRemoveHigh, &forms::FormsRules::SetRemoveHigh);
    auto stepList = [this](QComboBox* list, void (forms::FormsRules::*set)(const std::string&)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, set](int index) {
            // A negative index means no entry is chosen, for example after SetEntry cleared the
            // list; that state is never passed to the model.
            if (m_blnShowingRules || index < 0) return;
            const std::string entry = list->currentText().toStdString();
            platform::RunGuarded([&] { RuleChanged([&] { (m_rules.*set)(entry); }); });
        });
    };
    stepList(cboTB1, &forms::FormsRules::SetTB1);
    stepList(cboTB2, &forms::FormsRules::SetTB2);
    stepList(cboTB3, &forms::FormsRules::SetTB3);

    // Choosing a profile only selects it; the profile is loaded when Apply is pressed.
    connect(cboSettings, &QComboBox::currentIndexChanged, this, [this] { lblSettingMsg->setVisible(false); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdSaveFormsProfile, &QPushButton::clicked, this, [this] { cmdSaveFormsProfile_Click(); });
    connect(cmdAddComp, &QPushButton::clicked, this, [this] { cmdAddComp_Click(); });
    connect(cmdUpdateComp, &QPushButton::clicked, this, [this] { cmdUpdateComp_Click(); });
    connect(cmdClearCompList, &QPushButton::clicked, this, [this] { cmdClearCompList_Click(); });
    connect(msfgCompetitors, &platform::FlexGrid::Click, this, [this](int r, int c) { msfgCompetitors_Click(r, c); });
    connect(cmdBrowseDivision, &QPushButton::clicked, this, [this] { cmdBrowseDivision_Click(); });
}

void frmForms::RuleChanged(const std::function<void()>& change) {
    // The coupling runs in the rule model; the controls then show its result. Shown even when the
    // change fails half-way, so the controls never disagree with the rules that are in force.
    struct Show {
        frmForms* form;
        ~Show() { form->ShowRules(); }
    } show{this};
    change();
    // Reached only when the change returns normally. Show's destructor still redraws the controls
    // if the change throws on the way out.
    lblSettingMsg->setVisible(false);
}

void frmForms::ShowRules() {
    // The previous value is restored rather than cleared, so a ShowRules reached while another one
    // runs does not end the outer one's guard early.
    const bool was = m_blnShowingRules;
    m_blnShowingRules = true;
    SetText(txtJudges, m_rules.strJudges);
    SetText(txtMinScore, m_rules.strMinScore);
    SetText(txtMaxScore, m_rules.strMaxScore);
    SetTicked(chkRemoveLow, m_rules.blnRemoveLow);
    SetTicked(chkRemoveHigh, m_rules.blnRemoveHigh);
    SetText(txtDeduction, m_rules.strDeduction);
    SetTicked(chkTenths, m_rules.blnTenths);
    SetTicked(chkHundredths, m_rules.blnHundredths);
    SetEntry(cboTB1, m_rules.strTB1);
    SetEntry(cboTB2, m_rules.strTB2);
    SetEntry(cboTB3, m_rules.strTB3);
    m_blnShowingRules = was;
}

void frmForms::NumberBoxLostFocus(QLineEdit* box) {
    platform::RunGuarded([box] {
        std::string text = TextOf(box);
        // Valid text gives an empty message and is left alone. Otherwise, the text the check
        // leaves is written back, the message is shown and focus returns to the box, where it is
        // selected again.
        const std::string message = forms::ValidateSettingValue(text);
        if (message.empty()) return;
        SetText(box, text);
        Message(message);
        box->setFocus();
    });
}

// ---- Profiles -------------------------------------------------------------------------------------------

void frmForms::ShowFormsProfiles() {
    // Lists the .txt files in the profiles folder and skips blank names. It ends with no entry
    // chosen, so no profile appears applied until the user picks one.
    cboSettings->clear();
    for (const std::string& name : platform::ListFiles(platform::ProgramPath("FormsProfiles"), ".txt"))
        if (!platform::TrimBlanks(name).empty()) cboSettings->addItem(QString::fromStdString(name));
    cboSettings->setCurrentIndex(-1);
}

void frmForms::ApplySettings() {
    // The name may be picked or typed; a blank name does nothing and leaves the message as it was.
    const std::string name = platform::TrimBlanks(cboSettings->currentText().toStdString());
    if (name.empty()) return;
    LoadFormsSetupProfiles(name);
    lblSettingMsg->setText(QString::fromStdString("Options are set to profile " + name));
    platform::SetForeColor(lblSettingMsg, QColor(255, 0, 0));
    lblSettingMsg->setVisible(true);
}

void frmForms::LoadFormsSetupProfiles(const std::string& strFilename) {
    // The whole file is read and checked before any field changes: a missing, unreadable or broken
    // profile leaves the rules as they were.
    const std::string path = platform::ListedProfilePath(platform::ProgramPath("FormsProfiles"), strFilename);
    const forms::ProfileItems items = forms::ParseFormsProfile(platform::ReadWholeFile(path));
    RuleChanged([&] { forms::ApplyFormsProfile(items, m_rules); });
}

void frmForms::cmdApply_Click() {
    platform::RunGuarded([this] { ApplySettings(); });
}

void frmForms::cmdSaveFormsProfile_Click() {
    platform::RunGuarded([this] {
        // The shared dialog request is reset so the dialog opens in the profiles folder with no
        // name filled in.
        m_fileDialog.StartFolder = platform::ProgramPath("FormsProfiles");
        m_fileDialog.FileName.clear();
        const std::string chosen = platform::services().dialogs->SaveFile(m_fileDialog);
        if (chosen.empty()) return;
        // Profiles live in their folder: whatever folder the dialog ended in, the profile is saved
        // there under the chosen name, made safe.
        const std::string name = platform::ProfileFileName(NameWithoutFolder(chosen), true);
        const std::string path = platform::ProgramPath("FormsProfiles/" + name);
        // Keeps the saved name in the request after this save.
        m_fileDialog.FileName = name;
        platform::AtomicWriteFile(path, forms::FormsProfileText(m_rules));
        ShowFormsProfiles();
        // Selects the profile just saved; findText gives -1, and so no selection, if the rebuilt
        // list does not show that name.
        cboSettings->setCurrentIndex(cboSettings->findText(QString::fromStdString(name)));
        lblSettingMsg->setVisible(false);
        Message("Profile saved as " + path);
    });
}

// ---- Competitor list ------------------------------------------------------------------------------------

void frmForms::ClearCompetitorList() { m_division.ClearCompetitorList(); }

void frmForms::AddCompetitorToList() { m_division.AddCompetitorToList(TextOf(txtNewCompetitor)); }

void frmForms::AddCompetitorToListFromFile(const std::string& strCompetitor) {
    m_division.AddCompetitorToList(strCompetitor);
}

void frmForms::UpdateCompetitorList() { m_division.UpdateCompetitorList(TextOf(txtNewCompetitor)); }

void frmForms::DisplayCompetitorList() {
    platform::FlexGrid& g = *msfgCompetitors;
    g.SetRedraw(false);
    // The grid is emptied and rebuilt as two rows of one column. Row 0 gets the placeholder "0" in
    // black on white and becomes the current cell, so an empty list shows just "0".
    g.SetDimensions(0, 1);
    g.SetDimensions(2, 1, 0, 0);
    // One column far wider than the grid, as wide as 1,015 "X" in the grid's font.
    g.SetColWidth(0, Twips(g.fontMetrics().horizontalAdvance(QString(1015, QChar('X')))));
    g.SetTextMatrix(0, 0, "0");
    g.SetCellBackColor(0, 0, QColor(255, 255, 255));
    g.SetCellForeColor(0, 0, QColor(0, 0, 0));
    g.setCurrentCell(0, 0);
    g.SetRedraw(true);
    // Competitors are numbered from 1 and the list ends at the first blank name. Competitor i goes
    // in grid row i-1, and rows past the first two are added one at a time. For three names: rows
    // 0 and 1 exist, the third adds row 2.
    for (int i = 1; i <= forms::kMaxCompetitors; ++i) {
        const std::string text = platform::TrimBlanks(m_division.strCompetitorList[i][1]);
        if (text.empty()) break;
        if (i > 2) g.SetDimensions(g.Rows() + 1, 1);
        g.SetCellAlignment(i - 1, 0, Qt::AlignLeft | Qt::AlignBottom);
        g.SetTextMatrix(i - 1, 0, text);
    }
}

void frmForms::cmdAddComp_Click() {
    platform::RunGuarded([this] {
        if (!platform::TrimBlanks(TextOf(txtNewCompetitor)).empty()) {
            AddCompetitorToList();
            DisplayCompetitorList();
        }
    });
    // Runs whether or not the box held a name: it ends any edit of a chosen row and readies the
    // box for the next name.
    platform::RunGuarded([this] {
        m_division.intEditCompetitorRow = 0;
        txtNewCompetitor->clear();
        txtNewCompetitor->setFocus();
    });
}

void frmForms::cmdUpdateComp_Click() {
    platform::RunGuarded([this] {
        // A blank box updates nothing and keeps the chosen row, so the user can retype and press
        // again.
        if (!platform::TrimBlanks(TextOf(txtNewCompetitor)).empty()) {
            UpdateCompetitorList();
            m_division.intEditCompetitorRow = 0;
            DisplayCompetitorList();
        }
    });
    platform::RunGuarded([this] {
        txtNewCompetitor->clear();
        txtNewCompetitor->setFocus();
    });
}

void frmForms::cmdClearCompList_Click() {
    platform::RunGuarded([this] {
        ClearCompetitorList();
        DisplayCompetitorList();
    });
}

// Grid row 0 holds competitor 1, as DisplayCompetitorList lays them out, so the edit row is the
// grid row plus one: clicking row 2 edits competitor 3.
void frmForms::msfgCompetitors_Click(int intRow, int intCol) {
    platform::RunGuarded([this, intRow, intCol] {
        txtNewCompetitor->setText(QString::fromStdString(msfgCompetitors->TextMatrix(intRow, intCol)));
        m_division.intEditCompetitorRow = static_cast<std::int16_t>(intRow + 1);
        txtNewCompetitor->setFocus();
        SelectAllSoon(txtNewCompetitor);
    });
}

// ---- Division file --------------------------------------------------------------------------------------

void frmForms::cmdBrowseDivision_Click() {
    platform::RunGuarded([this] {
        // Opens in the scored-forms folder and offers only .txt files.
        m_fileDialog.StartFolder = platform::ProgramPath("ScoredForms");
        m_fileDialog.FileName.clear();
        m_fileDialog.Filter = "Division Files (*.txt)|*.txt";
        const std::string path = platform::TrimBlanks(platform::services().dialogs->OpenFile(m_fileDialog));
        if (path.empty()) return;
        // The whole file is read (and closed) first; a file that cannot be read changes nothing.
        const std::vector<std::string> lines = platform::ReadLines(path);
        // The division boxes are copied into setup. Applying the file may change them, and they
        // are written back after the rules are shown.
        forms::FormsDivisionSetup setup{TextOf(txtDivisionFile), TextOf(txtDivisionFileFormat),
                                        TextOf(txtDivisionNumber), TextOf(txtDivisionName)};
        RuleChanged([&] { forms::ApplyFormsDivisionLines(lines, path, setup, m_rules, m_division); });
        SetText(txtDivisionFile, setup.strDivisionFile);
        SetText(txtDivisionFileFormat, setup.strDivisionFileFormat);
        SetText(txtDivisionNumber, setup.strDivisionNumber);
        SetText(txtDivisionName, setup.strDivisionName);
        // Redrawn last, after the division file has set the model's competitor list.
        DisplayCompetitorList();
        Message("Division Loaded");
    });
}
