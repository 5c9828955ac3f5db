// The scored-forms window: construction from its design values, start-up, the tabs, closing, the
// File menu and "Sound Buzzer". The setup tab's handling is in frmForms_Setup.cpp, the display's in
// frmForms_Display.cpp, the compact layout in frmForms_Compact.cpp, and scoring in frmFormsScoring.
#include "frmForms.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "FormsDisplayWindow.h"
#include "frmFormsScoring.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "shell/modMain.h"

using namespace platform::layout;

namespace {

// The design places a tab page's controls from the tab control's top, the tab strip included.
constexpr int kTabStrip = 360;

// Put into lblTiesMessage by Form_Load; the label stays hidden until the scoring finds ties, so
// the text is already in place whenever it is shown.
const char* const kTiesMessage =
    "The division is complete, but there are ties. "
    "Select 'Rerun Ties' to schedule ties. "
    "When rerunning ties, only the athletes that are tied will be scheduled and scored. "
    "NOTE:  If you rescore a competitor without clicking 'Rerun Ties Only', "
    "the athlete will be scored normally and reordered based on their score with "
    "all athletes, not just the athletes involved in the tie.";

// Creates a label named after its slot, stores it in that slot of lblSettings and returns it so
// the caller can adjust it further. The index must lie in 0..10, and the slots are filled out of
// order: index 9 gives lblSettings_9 and is placed before index 3.
QLabel* SettingsLabel(std::array<QLabel*, 11>& labels, int index, QWidget* parent, const char* caption, int l, int t,
                      int w, int h) {
    labels[index] = Label(parent, QString("lblSettings_%1").arg(index), caption, l, t, w, h);
    return labels[index];
}

}  // namespace

// The order matters. Controls are built before m_scoring exists, because frmFormsScoring connects
// to them in its own constructor. The window's own handlers are connected after that, so Form_Load
// runs with every handler live.
frmForms::frmForms(forms::FormsDivision& division, QWidget* parent) : QMainWindow(parent), m_division(division) {
    setObjectName("frmForms");
    setWindowTitle("Tarnivel 2023 - Scored Forms - Breaking - Wespons ");
    setFont(ControlsFont());
    BuildMenus();

    // The client area is laid out at the design width of 15000, the same width the resize below
    // converts with Px.
    QWidget* client = MainClient(this, 15000);
    SSTabMain = Make<QTabWidget>(client, "SSTabMain", 120, 240, 14775, 10215);
    // Pages are added in this order so that "Rules Setup" is index 0 and "Forms" is index 1, the
    // indexes that ShowDivisionTabs and Form_Load select by.
    BuildSetupTab(AddTabPage(SSTabMain, "Rules Setup"));
    BuildScoringTab(AddTabPage(SSTabMain, "Forms"));
    StyleFrames(this);

    // The design's 15060 x 10710 twips include the caption and borders: the client area holds the tab
    // control (10215 high from 240) with a margin below.
    resize(Px(15000), Px(10575) + menuBar()->sizeHint().height());
    CentreOnScreen(this);

    // Created only now, once every control it connects to exists; DisplayResultsList forwards to
    // it, so it must be in place before anything calls that.
    m_scoring = std::make_unique<frmFormsScoring>(*this);
    ConnectHandlers();
    // A failing start-up step is reported and skips the rest; the window opens as far as it got.
    platform::RunGuarded([this] { Form_Load(); });
}

// Clearing OnClosed first keeps the display's closing from calling back into this window while the
// window is being destroyed. The QPointer test skips all of this when the display has already been
// deleted.
frmForms::~frmForms() {
    // The display belongs to this window's life: it closes with it.
    if (objDisplayForm) {
        objDisplayForm->OnClosed = nullptr;
        delete objDisplayForm.data();
    }
}

// Each menu and its menu action get the same object name, so either can be looked up by it. Sound
// Buzzer is an action placed straight on the menu bar, so one click triggers it without opening a
// menu.
void frmForms::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");
    mnuFile = bar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuFile->menuAction()->setObjectName("mnuFile");
    mnuExit = mnuFile->addAction("E&xit");
    mnuExit->setObjectName("mnuExit");
    mnuOptions = bar->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuOptions->menuAction()->setObjectName("mnuOptions");
    mnuDisp800x440 = mnuOptions->addAction("Set Tech Display to 800 x 440");
    mnuDisp800x440->setObjectName("mnuDisp800x440");
    mnuDisp800x440->setEnabled(false);
    mnuSoundBuzzer = bar->addAction("Sound Buzzer");
    mnuSoundBuzzer->setObjectName("mnuSoundBuzzer");
}

void frmForms::BuildSetupTab(QWidget* tab) {
    // Design positions count from the top of the tab control, strip included, while a page starts
    // below the strip. Every top on the page is therefore shifted up by 360, so fraFile's design
    // top of 600 lands at 240.
    const int top = -kTabStrip;

    fraFile = Frame(tab, "fraFile", "Division Setup", 120, 600 + top, 7815, 1335);
    Label(fraFile, "lblDivisionFile", "Division File:", 120, 360, 1335, 255);
    txtDivisionFile = TextBox(fraFile, "txtDivisionFile", "", 1560, 240, 4935, 375);
    txtDivisionFile->setReadOnly(true);
    cmdBrowseDivision = Button(fraFile, "cmdBrowseDivision", "Browse...", 6600, 240, 1095, 375);
    Label(fraFile, "lblDivisionFileFormat", "File Format:", 120, 840, 1335, 255);
    txtDivisionFileFormat = TextBox(fraFile, "txtDivisionFileFormat", "", 1560, 720, 6135, 375);
    txtDivisionFileFormat->setReadOnly(true);

    fraDiv = Frame(tab, "fraDiv", "Division Information ", 8040, 600 + top, 6495, 1335);
    Label(fraDiv, "lblDivisionNumber", "Division Number:", 120, 360, 1455, 255);
    txtDivisionNumber = TextBox(fraDiv, "txtDivisionNumber", "", 1680, 240, 4695, 375);
    Label(fraDiv, "lblDivisionName", "Division Name:", 120, 840, 1455, 255);
    txtDivisionName = TextBox(fraDiv, "txtDivisionName", "", 1680, 720, 4695, 375);

    fraFormsRules = Frame(tab, "fraFormsRules", "Base Rules ", 120, 2040 + top, 10095, 855);
    cboSettings = ComboList(fraFormsRules, "cboSettings", {}, 240, 360, 6855, 315);
    cmdApply = Button(fraFormsRules, "cmdApply", "Apply", 7320, 360, 735, 375);
    cmdSaveFormsProfile = Button(fraFormsRules, "cmdSaveFormsProfile", "Save This Profile", 8280, 360, 1695, 375);

    fraDispMonitor = Frame(tab, "fraDispMonitor", "Second Monitor Display Settings ", 10440, 2040 + top, 4095, 855);
    // This is the only resolution offered; Form_Load selects it by its text.
    cboDispResolution = ComboList(fraDispMonitor, "cboDispResolution", {"1024 x 768"}, 240, 360, 2175, 315);
    cmdDisplay = Button(fraDispMonitor, "cmdDisplay", "Display Now", 2520, 360, 1455, 375);

    fraSettings = Frame(tab, "fraSettings", "Settings", 120, 3000 + top, 14415, 2535);
    lblSettingMsg = Label(fraSettings, "lblSettingMsg", "", 240, 240, 7335, 255);
    SettingsLabel(lblSettings, 0, fraSettings, "Judges:", 240, 600, 735, 255);
    txtJudges = TextBox(fraSettings, "txtJudges", "5", 1200, 600, 615, 285);
    SettingsLabel(lblSettings, 1, fraSettings, "Minimum Points:", 2400, 600, 1335, 255);
    txtMinScore = TextBox(fraSettings, "txtMinScore", "7", 3720, 600, 615, 285);
    SettingsLabel(lblSettings, 2, fraSettings, "Maximum Points:", 4680, 600, 1335, 255);
    txtMaxScore = TextBox(fraSettings, "txtMaxScore", "10", 6000, 600, 615, 285);
    chkRemoveLow = CheckBox(fraSettings, "chkRemoveLow", "Thorw out lowest score:", true, 240, 960, 2655, 375, true);
    chkRemoveHigh = CheckBox(fraSettings, "chkRemoveHigh", "Thorw out highest score:", true, 240, 1320, 2655, 375, true);
    // Twice the height of the other labels and word-wrapped, so "Must Agree" can break over two
    // lines beside both throw-out boxes.
    SettingsLabel(lblSettings, 9, fraSettings, "Must Agree", 3120, 960, 735, 495)->setWordWrap(true);
    SettingsLabel(lblSettings, 3, fraSettings, "Deduction for restart:", 240, 1800, 2055, 255);
    txtDeduction = TextBox(fraSettings, "txtDeduction", ".2", 2640, 1680, 615, 285);
    SettingsLabel(lblSettings, 10, fraSettings, "Display Scores in:", 240, 2160, 1695, 255);
    chkTenths = CheckBox(fraSettings, "chkTenths", "Tenths", true, 2640, 2160, 1095, 255);
    chkHundredths = CheckBox(fraSettings, "chkHundredths", "Hundredths", false, 3960, 2160, 2655, 255);
    // Nested in fraSettings, so its position is measured from that frame, not from the tab page.
    fraTie = Frame(fraSettings, "fraTie", "Tie Breaker", 7920, 240, 6375, 1695);
    SettingsLabel(lblSettings, 5, fraTie, "Step 1:", 240, 480, 1335, 255);
    cboTB1 = ComboList(fraTie, "cboTB1", {}, 1680, 360, 4575, 315);
    SettingsLabel(lblSettings, 6, fraTie, "Step 2:", 240, 840, 1335, 255);
    cboTB2 = ComboList(fraTie, "cboTB2", {}, 1680, 720, 4575, 315);
    // The third tie-breaker step is built but hidden, along with its combo box, so only two steps
    // are offered.
    SettingsLabel(lblSettings, 7, fraTie, "Step 3:", 240, 1200, 1335, 255)->setVisible(false);
    cboTB3 = ComboList(fraTie, "cboTB3", {}, 1680, 1080, 4575, 315);
    cboTB3->setVisible(false);
    for (const std::string& e : forms::TieBreaker1Entries()) cboTB1->addItem(QString::fromStdString(e));
    for (const std::string& e : forms::TieBreaker2Entries()) cboTB2->addItem(QString::fromStdString(e));
    for (const std::string& e : forms::TieBreaker3Entries()) cboTB3->addItem(QString::fromStdString(e));
    // Adding the first item to an empty QComboBox makes it current, so each list is reset to no
    // selection after filling.
    cboTB1->setCurrentIndex(-1);
    cboTB2->setCurrentIndex(-1);
    cboTB3->setCurrentIndex(-1);

    fraCompSetup = Frame(tab, "fraCompSetup", "Competitors", 120, 5640 + top, 14415, 3855);
    cmdClearCompList = Button(fraCompSetup, "cmdClearCompList", "Clear Competitor List", 240, 240, 1815, 615);
    SettingsLabel(lblSettings, 4, fraCompSetup, "Competitor:", 240, 1080, 3015, 255);
    txtNewCompetitor = TextBox(fraCompSetup, "txtNewCompetitor", "", 240, 1320, 5055, 375);
    cmdUpdateComp = Button(fraCompSetup, "cmdUpdateComp", "Update", 5520, 840, 975, 375);
    cmdAddComp = Button(fraCompSetup, "cmdAddComp", "Add New", 5520, 1320, 975, 375);
    // Qt's default-button role only takes effect in dialogs, so in this main window Enter reaches
    // Add New through the shortcuts set in ConnectHandlers.
    cmdAddComp->setAutoDefault(false);
    cmdAddComp->setDefault(true);
    SettingsLabel(lblSettings, 8, fraCompSetup, "Competitor List:", 7200, 240, 3015, 255);
    msfgCompetitors = Make<platform::FlexGrid>(fraCompSetup, "msfgCompetitors", 7200, 600, 6615, 3135);
    // The previous-division frame starts hidden; its Browse and Load buttons are connected by the
    // scoring.
    fraPreviousDivision = Frame(fraCompSetup, "fraPreviousDivision", "Load a Previous Division ", 240, 1800, 6255, 1455);
    fraPreviousDivision->setVisible(false);
    txtDivision = TextBox(fraPreviousDivision, "txtDivision", "", 240, 360, 4695, 285);
    cmdBrowsePrevious = Button(fraPreviousDivision, "cmdBrowsePrevious", "Browse...", 5040, 360, 975, 375);
    cmdLoadPrevious = Button(fraPreviousDivision, "cmdLoadPrevious", "Load this Division", 1440, 840, 3255, 375);

    // Placed on the page itself rather than in a frame: 9600 less the 360 strip puts it at 9240.
    cmdInitialize = Button(tab, "cmdInitialize", "Initialize New Division", 11640, 9600 + top, 2775, 375);
}

void frmForms::BuildScoringTab(QWidget* tab) {
    const int top = -kTabStrip;

    fraJudgeScores = Frame(tab, "fraJudgeScores", "Judge's Scores", 240, 480 + top, 13815, 2895);
    chkIncludeDeduction =
        CheckBox(fraJudgeScores, "chkIncludeDeduction", "Include Restart Deduction", false, 240, 480, 2175, 615);
    // Judge headings sit 1080 apart from 2640, so judge 5 starts at 6960 and ends at 7875. The
    // wider Total heading is fixed at 8040, over the total box.
    const char* headings[6] = {"1", "2", "3", "4", "5", "Total"};
    for (int i = 0; i < 6; ++i) {
        const int left = i < 5 ? 2640 + i * 1080 : 8040;
        lblJudges[i] = Label(fraJudgeScores, QString("lblJudges_%1").arg(i), headings[i], left, 360, i < 5 ? 915 : 1215, 255);
        lblJudges[i]->setAlignment(Qt::AlignCenter);
    }
    // Pointers to the five named fields let one loop create the boxes; box i becomes
    // txtJudge(i+1), matching the numbering JudgeBox uses.
    QLineEdit** boxes[5] = {&txtJudge1, &txtJudge2, &txtJudge3, &txtJudge4, &txtJudge5};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = TextBox(fraJudgeScores, QString("txtJudge%1").arg(i + 1), "", 2640 + i * 1080, 600, 915, 615);
        (*boxes[i])->setFont(ControlsFont(24));
        (*boxes[i])->setAlignment(Qt::AlignCenter);
    }
    txtTotalScore = TextBox(fraJudgeScores, "txtTotalScore", "", 8040, 600, 1215, 615);
    txtTotalScore->setFont(ControlsFont(24));
    txtTotalScore->setAlignment(Qt::AlignCenter);
    // Read-only: the total is written by the scoring after Record.
    txtTotalScore->setReadOnly(true);
    cmdRecord = Button(fraJudgeScores, "cmdRecord", "Record", 9480, 600, 1455, 615);
    chkSkipDisplayMonitor =
        CheckBox(fraJudgeScores, "chkSkipDisplayMonitor", "Skip Display Monitor", false, 11400, 360, 2175, 375);
    cmdDispFinal = Button(fraJudgeScores, "cmdDispFinal", "Display Final Results", 11400, 840, 2175, 375);
    lblMessage = Label(fraJudgeScores, "lblMessage", "", 240, 1275, 8895, 255);
    lblDispScore = Label(fraJudgeScores, "lblDispScore", "Displaying Scores...Please Wait!", 9480, 1275, 3615, 255);
    QFont bold = lblDispScore->font();
    bold.setBold(true);
    lblDispScore->setFont(bold);
    // Hidden until Record shows it in red while a score is being displayed.
    lblDispScore->setVisible(false);
    lblTiesMessage = Label(fraJudgeScores, "lblTiesMessage", "", 240, 1560, 10935, 735);
    lblTiesMessage->setWordWrap(true);
    // Word-wrapped and three lines high for the ties text that Form_Load sets; it stays hidden
    // until ties are found.
    lblTiesMessage->setVisible(false);
    cmdRevertPreRerun = Button(fraJudgeScores, "cmdRevertPreRerun", "Revert to Pre-Rerun Scores", 11400, 1680, 2175, 735);
    // The revert button and the Rerun Ties box start hidden; the scoring shows them when ties
    // appear or when a reloaded division has ties.
    cmdRevertPreRerun->setVisible(false);
    chkRerunTies = CheckBox(fraJudgeScores, "chkRerunTies", "Rerun Ties Only.", false, 240, 2400, 2175, 375);
    chkRerunTies->setVisible(false);

    fraCurrent = Frame(tab, "fraCurrent", "Current Competitor", 240, 3480 + top, 11535, 975);
    txtCurrentComp = TextBox(fraCurrent, "txtCurrentComp", "", 120, 360, 11295, 495);
    txtCurrentComp->setReadOnly(true);
    txtCurrentComp->setFont(ControlsFont(14));

    fraCompetitors = Frame(tab, "fraCompetitors", "Competitors", 240, 4560 + top, 14415, 5415);
    msfgResults = Make<platform::FlexGrid>(fraCompetitors, "msfgResults", 120, 360, 14175, 4935);

    cmdEndDivision = Button(tab, "cmdEndDivision", "End Division", 12840, 3720 + top, 1695, 735);
}

// Maps judge numbers 1 to 5 onto the five boxes; any other number gives null, so callers keep to
// 1..5, as the scoring's loops do.
QLineEdit* frmForms::JudgeBox(int intJudge) const {
    switch (intJudge) {
        case 1: return txtJudge1;
        case 2: return txtJudge2;
        case 3: return txtJudge3;
        case 4: return txtJudge4;
        case 5: return txtJudge5;
        default: return nullptr;
    }
}

void frmForms::ConnectHandlers() {
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuSoundBuzzer, &QAction::triggered, this, [this] { mnuSoundBuzzer_Click(); });
    // The compact-layout action runs under RunGuarded, so a failure is reported instead of
    // escaping the signal handler.
    connect(mnuDisp800x440, &QAction::triggered, this, [this] { platform::RunGuarded([this] { TechTo800x440(); }); });
    // "Add New" is the window's default button: Enter runs it unless the focus is on another button.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // One shortcut each for the main Return key and the keypad Enter key, active anywhere in
        // the window and both routed to EnterPressed.
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this, [this] { EnterPressed(); });
    }
    ConnectRuleHandlers();
    ConnectDisplayHandlers();
}

// Enter clicks the focused push button when it is enabled and visible, and then never also runs
// Add New. With the focus elsewhere, for example in txtNewCompetitor, Add New is clicked if it is
// usable. A focused but disabled button takes the Enter, and nothing happens.
void frmForms::EnterPressed() {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        if (button->isEnabled() && button->isVisible()) button->click();
        return;
    }
    if (cmdAddComp->isEnabled() && cmdAddComp->isVisible()) cmdAddComp->click();
}

void frmForms::Form_Load() {
    lblTiesMessage->setText(kTiesMessage);
    // Marked ended before any division exists, so closeEvent lets the window close straight after
    // start-up.
    m_division.blnDivisionEnded = true;
    SSTabMain->setCurrentIndex(0);
    if (modMain::blnFormsTech800x440)
        TechTo800x440();
    else
        modMain::blnFormsTech800x440 = false;
    m_division.blnRerunMode = false;
    // Both tie-breakers are reset to none in the model first; ShowRules then pushes these values
    // into the combo boxes.
    m_rules.SetTB1(forms::kTBNone);
    m_rules.SetTB2(forms::kTBNone);
    ShowRules();
    lblSettingMsg->setVisible(false);
    ShowDivisionTabs(false);
    ShowFormsProfiles();
    cboDispResolution->setCurrentIndex(cboDispResolution->findText("1024 x 768"));
    ApplySettings();
    ClearCompetitorList();
}

void frmForms::ShowDivisionTabs(bool blnDivisionRunning) {
    ShowOnlyTab(SSTabMain, blnDivisionRunning ? 1 : 0);
}

// Closing is refused, with a message, while a division runs or a score show is in progress.
// Otherwise an open display is closed under RunGuarded, so a failure there does not stop the
// close. The compact-layout flag is cleared so the next window starts in the full layout, and
// m_closeGuard decides on the event around any handler still running.
void frmForms::closeEvent(QCloseEvent* event) {
    if (!m_division.blnDivisionEnded) {
        platform::services().dialogs->MsgBox("You must end the division before exiting.");
        event->ignore();
        return;
    }
    if (DisplayShowRunning()) {
        // The show runs inside a handler of this window; it has to end before the window can go.
        platform::services().dialogs->MsgBox("Please wait until the scores have been displayed.");
        event->ignore();
        return;
    }
    platform::RunGuarded([this] {
        if (blnSecondDisplay && objDisplayForm) objDisplayForm->close();
        blnSecondDisplay = false;
    });
    modMain::blnFormsTech800x440 = false;
    m_closeGuard.Accept(event);
}

// close() goes through closeEvent, so the same refusals apply to the menu.
void frmForms::mnuExit_Click() {
    platform::RunGuarded([this] { close(); });
}

void frmForms::mnuSoundBuzzer_Click() { PlayFormsSound("end_round.wav"); }

void frmForms::PlayFormsSound(const std::string& strWave) {
    // The scored-forms window plays no sound.
    (void)strWave;
}

// The grid layout belongs to the scoring; the window only forwards the call.
void frmForms::DisplayResultsList() { m_scoring->DisplayResultsList(); }

void frmForms::ClearResultsList() { m_division.ClearResultsList(); }

void frmForms::ClearPreRerunList() { m_division.ClearPreRerunList(); }

// A function-local static: created on first use and kept for the whole run, so it outlives every
// window built over it.
forms::FormsDivision& ScoredFormsDivision() {
    static forms::FormsDivision division;
    return division;
}

// The QPointer goes null when the window deletes itself on close, so the next call builds a fresh
// window and runs Form_Load again over the same division. A minimized window is restored before it
// is shown, raised and activated.
frmForms& ShowScoredForms() {
    static QPointer<frmForms> window;
    if (!window) {
        window = new frmForms(ScoredFormsDivision());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}
