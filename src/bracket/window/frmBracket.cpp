// The bracket window: construction from its design values, start-up, sizing, tabs, End Division,
// "E&xit" and closing. Setup, grid and match handling are in the other frmBracket_*.cpp files.
#include "frmBracket.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "bracket/GridLayout.h"
#include "bracket/ProgressFile.h"
#include "SideBoxes.h"
#include "frmBracketDisp1024_768.h"
#include "platform/Conversions.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

// Defined without static, so this caption has external linkage and can be used outside this file.
const char* const kBracketedFormsCaption =
    "Tarnivel 2023 - Bracketed Forms          B  r  a  c  k  e  t  e  d    F  o  r  m  s          "
    "B  r  a  c  k  e  t  e  d    F  o  r  m  s";

namespace {

// The tab strip above a tab page: the design places tab controls' children from the control's top.
constexpr int kTabStrip = 360;
// The smallest window: 15795 x 9500 twips with its caption and borders.
constexpr int kMinWidth = 15795 - 120;
// Both limits leave out the frame's share (120 wide, 360 high), since setMinimumSize and resize
// measure the window without its frame.
constexpr int kMinHeight = 9500 - 360;

// Pure blue, red and white for the two sides and their name text.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

}  // namespace

// The order matters: BuildMenus also creates the two timers that ConnectHandlers wires, and every
// tab must be built before StyleFrames, ConnectHandlers and Form_Load reach its controls.
frmBracket::frmBracket(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmBracket");
    setWindowTitle("Bracket 2023");
    setFont(ControlsFont());
    BuildMenus();

    QWidget* client = MainClient(this, 15720);
    sstBracket = Make<QTabWidget>(client, "sstBracket", 0, 120, 15528, 8535);
    // The three pages become tabs 0, 1 and 2, the indices that ShowStage, SelectWindowTab and
    // ShowDisplayTab use.
    auto [setup, bracketTab, matchTab] = AddTabPages(sstBracket, {"Division Setup", "Bracket", "Match"});
    BuildSetupTab(setup);
    BuildBracketTab(bracketTab);
    BuildMatchTab(matchTab);
    StyleFrames(this);

    setMinimumSize(Px(kMinWidth), Px(kMinHeight));
    // Opening at the minimum size makes that also the start size.
    resize(minimumSize());
    CentreOnScreen(this);

    ConnectHandlers();
    // A failing start-up step is reported and the window opens with the steps done so far.
    platform::RunGuarded([this] { Form_Load(); });
}

frmBracket::~frmBracket() = default;

void frmBracket::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        return a;
    };
    mnuFile = bar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    // The menu and its menu action both carry the name, so a lookup by name finds either.
    mnuFile->menuAction()->setObjectName("mnuFile");
    mnuExit = item(mnuFile, "mnuExit", "E&xit");
    mnuBracket = bar->addMenu("&Bracket");
    mnuBracket->setObjectName("mnuBracket");
    mnuBracket->menuAction()->setObjectName("mnuBracket");
    mnuReloadInProcess = item(mnuBracket, "mnuReloadInProcess", "Reload a &Bracket");
    mnuReloadCompleted = item(mnuBracket, "mnuReloadCompleted", "Reload a &Completed Bracket");
    // The completed-bracket item is hidden and disabled, yet ConnectHandlers still wires it to the
    // in-process reload.
    mnuReloadCompleted->setVisible(false);
    mnuReloadCompleted->setEnabled(false);

    // Parented to the window, the timers go with it; closeEvent stops both. No interval is set
    // here.
    timWinnerBlue = new QTimer(this);
    timWinnerBlue->setObjectName("timWinnerBlue");
    timWinnerRed = new QTimer(this);
    timWinnerRed->setObjectName("timWinnerRed");
}

void frmBracket::BuildSetupTab(QWidget* tab) {
    // Tab pages place children from the page's top, so design tops lose the tab strip: 480 - 360 =
    // 120.
    frameDivisionSetup = Frame(tab, "frameDivisionSetup", "Division Setup ", 120, 480 - kTabStrip, 15255, 7935);

    frameDivisionFile = Frame(frameDivisionSetup, "frameDivisionFile", "Division File", 120, 360, 7335, 1695);
    Label(frameDivisionFile, "lblDivisionFile", "Division File:", 120, 360, 1335, 255);
    txtDivisionFile = TextBox(frameDivisionFile, "txtDivisionFile", "", 2160, 240, 3855, 375);
    // Read-only, so only code changes the division file and format shown here.
    txtDivisionFile->setReadOnly(true);
    cmdDivisionFileBrowse = Button(frameDivisionFile, "cmdDivisionFileBrowse", "Browse...", 6120, 240, 1095, 375);
    Label(frameDivisionFile, "lblDivisionFormat", "Division File Format:", 120, 840, 2055, 255);
    txtDivisionFileFormat = TextBox(frameDivisionFile, "txtDivisionFileFormat", "", 2160, 720, 3855, 375);
    txtDivisionFileFormat->setReadOnly(true);
    lblReloadDivision = Label(frameDivisionFile, "lblReloadDivision",
                              "** To reload a previous division in progress use the 'Bracket' menu above.", 120, 1200,
                              6135, 255);

    frameDivisionDetails = Frame(frameDivisionSetup, "frameDivisionDetails", "Division Details", 7920, 360, 7215, 2295);
    Label(frameDivisionDetails, "lblDivisionNumber", "Division Number:", 120, 360, 1335, 255);
    txtDivisionNumber = TextBox(frameDivisionDetails, "txtDivisionNumber", "", 2160, 240, 4815, 375);
    Label(frameDivisionDetails, "lblDivisionName", "Division Name:", 120, 840, 1335, 255);
    txtDivisionName = TextBox(frameDivisionDetails, "txtDivisionName", "", 2160, 720, 4815, 375);
    Label(frameDivisionDetails, "lblBracketSeedingType", "Bracket Seeding Type:", 120, 1320, 1935, 255);
    // Form_Load selects index 0, the first entry listed here.
    cboBracketSeedingType = ComboList(frameDivisionDetails, "cboBracketSeedingType",
                                      {bracket::kSeedingStandard, bracket::kSeedingByesInserted, bracket::kSeedingSeparate},
                                      2160, 1200, 4815, 315);
    Label(frameDivisionDetails, "lblBracketEliminationType", "Bracket Elimination Type:", 120, 1680, 1935, 255);
    cboBracketEliminationType = ComboList(frameDivisionDetails, "cboBracketEliminationType",
                                          {bracket::kSingleElimination, bracket::kBrazilianRepechage}, 2160, 1680, 4815, 315);

    cmdSecondDisplay = Button(frameDivisionSetup, "cmdSecondDisplay", "Display Judge Monitor", 3480, 2280, 2295, 375);
    cmdBeginDivision = Button(frameDivisionSetup, "cmdBeginDivision", "Begin Division", 6000, 2280, 1815, 375);

    frameAthletes = Frame(frameDivisionSetup, "frameAthletes", "Athletes", 120, 2640, 15015, 5175);
    cmdClearAthleteList = Button(frameAthletes, "cmdClearAthleteList", "Clear Athlete List", 840, 240, 1815, 375);
    lblAthleteInst = Label(frameAthletes, "lblAthleteInst",
                           "** To add an athlete, click on a blank row.  To edit or remove an athlete, click on the "
                           "athlete.",
                           3000, 240, 9135, 255);
    msfgAthleteList = Make<platform::FlexGrid>(frameAthletes, "msfgAthleteList", 120, 720, 14775, 4335);
    // The extra row and column hold the headers and row numbers that Form_Load writes into row 0
    // and column 0.
    msfgAthleteList->SetDimensions(bracket::kListRows + 1, bracket::kListCols + 1, 1, 1);
}

void frmBracket::BuildBracketTab(QWidget* tab) {
    Label(tab, "lblRondView", "View:", 240, 600 - kTabStrip, 855, 255);
    cboRoundView = ComboList(tab, "cboRoundView",
                             {"Round of 64", "Round of 32", "Round of 16", "Quarter Finals", "Semi Finals", "Finals"},
                             840, 480 - kTabStrip, 1815, 315);
    lblDivisionInfo = Label(tab, "lblDivisionInfo", "", 2880, 480 - kTabStrip, 7215, 375);
    cmdAdvance = Button(tab, "cmdAdvance", "Debug - Advance Blue Players", 10200, 480 - kTabStrip, 2535, 375);
    // The debug Advance button is built and connected but stays hidden.
    cmdAdvance->setVisible(false);
    cmdPrintTest = Button(tab, "cmdPrintTest", "Print Bracket", 12720, 480 - kTabStrip, 1335, 375);
    cmdEndDivision = Button(tab, "cmdEndDivision", "End Division", 14040, 480 - kTabStrip, 1335, 375);
    msfgMain = Make<platform::FlexGrid>(tab, "msfgMain", 120, 840 - kTabStrip, 15255, 7335);
    // Sized from kGridRows and kGridCols, the same bounds as the visibility arrays of
    // bracket::MainGridView.
    msfgMain->SetDimensions(bracket::kGridRows, bracket::kGridCols);
    msfgMain->setFont(ControlsFont());
}

void frmBracket::BuildMatchTab(QWidget* tab) {
    frameCurrentMatch = Frame(tab, "frameCurrentMatch", "Current Match ", 120, 480 - kTabStrip, 15255, 7935);
    frameBlue = Frame(frameCurrentMatch, "frameBlue", "Blue ", 120, 360, 7215, 7455);
    // Both name boxes come from NameBox, so they share their place, font and read-only setup.
    txtBluePlayerName = bracket_window::NameBox(frameBlue, "txtBluePlayerName");
    cmdBlueWinner = Button(frameBlue, "cmdBlueWinner", "Blue Winner", 2280, 5760, 2655, 1095);
    frameRed = Frame(frameCurrentMatch, "frameRed", "Red", 7920, 360, 7215, 7455);
    txtRedPlayerName = bracket_window::NameBox(frameRed, "txtRedPlayerName");
    cmdRedWinner = Button(frameRed, "cmdRedWinner", "Red Winner", 2280, 5760, 2655, 1095);
    cmdCancelMatch = Button(frameCurrentMatch, "cmdCancelMatch", "End Match", 6240, 6840, 2655, 975);
}

void frmBracket::ConnectHandlers() {
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuReloadInProcess, &QAction::triggered, this, [this] { mnuReloadInProcess_Click(); });
    // Both reload items run the same handler.
    connect(mnuReloadCompleted, &QAction::triggered, this, [this] { mnuReloadInProcess_Click(); });
    connect(cmdDivisionFileBrowse, &QPushButton::clicked, this, [this] { cmdDivisionFileBrowse_Click(); });
    connect(cmdClearAthleteList, &QPushButton::clicked, this, [this] { cmdClearAthleteList_Click(); });
    connect(msfgAthleteList, &platform::FlexGrid::Click, this, [this](int r, int c) { msfgAthleteList_Click(r, c); });
    connect(cmdBeginDivision, &QPushButton::clicked, this, [this] { cmdBeginDivision_Click(); });
    // A CloseGuard::Running is held for as long as the round-view handler runs; closeEvent finally
    // accepts through the same guard.
    connect(cboRoundView, &QComboBox::currentIndexChanged, this, [this] {
        const platform::CloseGuard::Running running(m_closeGuard);
        platform::RunGuarded([this] { cboRoundView_Click(); });
    });
    connect(cmdEndDivision, &QPushButton::clicked, this, [this] { cmdEndDivision_Click(); });
    connect(cmdAdvance, &QPushButton::clicked, this, [this] { cmdAdvance_Click(); });
    connect(msfgMain, &platform::FlexGrid::Click, this, [this](int r, int c) { msfgMain_Click(r, c); });
    connect(msfgMain, &platform::FlexGrid::Scroll, this, [this] { msfgMain_Scroll(); });
    connect(cmdSecondDisplay, &QPushButton::clicked, this, [this] { cmdSecondDisplay_Click(); });
    connect(cmdPrintTest, &QPushButton::clicked, this, [this] { cmdPrintTest_Click(); });
    connect(cmdBlueWinner, &QPushButton::clicked, this, [this] { cmdBlueWinner_Click(); });
    connect(cmdRedWinner, &QPushButton::clicked, this, [this] { cmdRedWinner_Click(); });
    // End Match has no _Click method: EndCurrentMatch runs directly under RunGuarded.
    connect(cmdCancelMatch, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { EndCurrentMatch(); }); });
    connect(timWinnerBlue, &QTimer::timeout, this, [this] { timWinnerBlue_Timer(); });
    connect(timWinnerRed, &QTimer::timeout, this, [this] { timWinnerRed_Timer(); });
}

// ---- Start-up ---------------------------------------------------------------------------------------

void frmBracket::Form_Load() {
    // The window starts with no display and with the division counted as ended, so it can be
    // closed before any division begins.
    blnDisplayShown = false;
    m_blnDivisionEnded = true;

    // The athlete columns share the grid width in sevenths, rounded half to even: a 14775-twip
    // grid gives 14775 / 7 = 2110.7, so 2111. Columns already at width 0 stay hidden.
    const int w = static_cast<int>(platform::RoundHalfEven(msfgAthleteList->WidthTwips() / 7.0));
    for (int c = 0; c <= bracket::kListCols; ++c)
        if (msfgAthleteList->ColWidth(c) > 0) msfgAthleteList->SetColWidth(c, w);
    // Column 0 is set after the loop, so the row-number column ends at 1000 twips instead of the
    // shared width.
    msfgAthleteList->SetColWidth(0, 1000);

    platform::SetForeColor(lblAthleteInst, kRed);
    platform::SetForeColor(lblReloadDivision, kRed);

    const char* const headers[] = {"Athlete ID", "First Name", "Last Name", "Rank", "School Name", "School Location"};
    for (int c = 1; c <= bracket::kListCols; ++c) msfgAthleteList->SetTextMatrix(0, c, headers[c - 1]);

    bracket_window::PaintSide(frameBlue, txtBluePlayerName, kBlue, kWhite);
    txtBluePlayerName->clear();
    bracket_window::PaintSide(frameRed, txtRedPlayerName, kRed, kWhite);
    txtRedPlayerName->clear();

    for (int r = 1; r <= bracket::kListRows; ++r) msfgAthleteList->SetTextMatrix(r, 0, std::to_string(r));

    // The model is reset before the bracket is drawn, then set to 64 athletes and 15 columns, the
    // largest view and the default of MainGridView.
    m_model.ResetAthleteArray();
    DrawMainBracket();
    m_model.intMainPlayers = 64;
    m_model.intVisibleCols = 15;
    SetMainVisibility(m_model.intMainPlayers);
    // The grid cells of every match are fixed (bracket::MatchGridLocation) and need no filling here.

    cboBracketSeedingType->setCurrentIndex(0);
    cboBracketEliminationType->setCurrentIndex(0);
    // Selects the setup tab; no display has been shown yet, so only the window changes.
    ShowStage(0);
}

// ---- Sizing -----------------------------------------------------------------------------------------

void frmBracket::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Sizing skips a step that fails and goes on.
    try {
        // Only platform::RuntimeError is swallowed here; any other exception leaves the handler.
        SizeControls();
    } catch (const platform::RuntimeError&) {
    }
}

void frmBracket::SizeControls() {
    // Sizing does nothing until both the tab control and the bracket grid exist.
    if (!sstBracket || !msfgMain) return;
    const QWidget* client = centralWidget();
    // The tab control fills the client area below a 120-twip band, its design top.
    sstBracket->setGeometry(0, Px(120), client->width(), client->height() - Px(120));
    // The bracket grid keeps its margins inside the tab control; the athlete grid and the controls of
    // the other tabs keep their places and sizes.
    msfgMain->resize(sstBracket->width() - Px(600), sstBracket->height() - Px(1000));
    // The columns come after the grid, because their width is taken from the grid's new width.
    SizeMainColumns();
}

void frmBracket::SizeMainColumns() {
    // With 15 visible columns on a 15255-twip grid, each column gets roughly 15255 / 15 = 1017,
    // less 30, so about 987 twips.
    const int w = bracket::MainColumnWidth(msfgMain->WidthTwips(), m_model.intVisibleCols);
    // Hidden columns have width 0 and keep it; every visible column gets the same width.
    for (int c = 0; c < bracket::kGridCols; ++c)
        if (msfgMain->ColWidth(c) > 0) msfgMain->SetColWidth(c, w);
}

// ---- Tabs and the display ---------------------------------------------------------------------------

void frmBracket::ShowStage(int tab) {
    // The window and the display always switch to the same tab.
    SelectWindowTab(tab);
    ShowDisplayTab(tab);
}

void frmBracket::SelectWindowTab(int tab) { platform::layout::ShowOnlyTab(sstBracket, tab); }

void frmBracket::ShowDisplayTab(int tab) {
    if (frmBracketDisp1024_768* display = ShownDisplay()) display->ShowOnlyTab(tab);
}

// A display is returned only while this window has one shown; otherwise null.
frmBracketDisp1024_768* frmBracket::ShownDisplay() const { return blnDisplayShown ? objDisplayForm.data() : nullptr; }

void frmBracket::cmdSecondDisplay_Click() {
    platform::RunGuarded([this] {
        // A display that this window already shows is closed first, and the shared display is then
        // reopened for this window.
        if (frmBracketDisp1024_768* shown = ShownDisplay()) shown->close();
        blnDisplayShown = true;
        // The one display of the program, loaded afresh when it is not open; it serves the window that
        // showed it last.
        frmBracketDisp1024_768& display = BracketDisplay();
        objDisplayForm = &display;
        // UniqueConnection keeps repeated clicks from connecting DisplayClosed more than once.
        connect(&display, &frmBracketDisp1024_768::Closed, this, &frmBracket::DisplayClosed, Qt::UniqueConnection);
        // frmCaller marks this window as the display's driver; closeEvent checks it before closing
        // the display.
        display.frmCaller = this;
        display.show();
    });
}

// Clears the flag and the pointer, so ShownDisplay returns null until the display is shown again.
void frmBracket::DisplayClosed() {
    blnDisplayShown = false;
    objDisplayForm = nullptr;
}

void frmBracket::UpdateBracketDisplay() {
    // The display copies the whole bracket grid from msfgMain each time.
    if (frmBracketDisp1024_768* display = ShownDisplay()) display->UpdateBracketGrid(*msfgMain);
}

void frmBracket::msfgMain_Scroll() {
    // The display scrolls with the window's grid; the top row is passed as a 16-bit value.
    if (frmBracketDisp1024_768* display = ShownDisplay())
        display->SetTopRow(static_cast<std::int16_t>(msfgMain->TopRow()));
}

void frmBracket::ForceBracketUpdate() {
    // Holds the close guard for the update, as the round-view handler does.
    const platform::CloseGuard::Running running(m_closeGuard);
    UpdateBracketDisplay();
}

// Only the button is hidden; a display that is already shown stays open.
void frmBracket::HideSecondDisplay() { cmdSecondDisplay->setVisible(false); }

void frmBracket::ShowNormalForm() {
    showNormal();
    raise();
    activateWindow();
}

// Exact comparison: any other mode text counts as not sparring.
bool frmBracket::IsSparring() const { return strBracketType == bracket::kBracketTypeSparring; }

std::string frmBracket::ModeFolder() const {
    // The same folder name that the progress file is saved under, taken under the program path.
    return platform::ProgramPath(bracket::ProgressFolderName(strBracketType));
}

// Copies the six setup texts into the model, so a save carries what the boxes show at that moment.
void frmBracket::SyncDetails() {
    bracket::DivisionDetails& d = m_model.Details;
    d.strDivisionFile = Text(txtDivisionFile);
    d.strDivisionFileFormat = Text(txtDivisionFileFormat);
    d.strDivisionNumber = Text(txtDivisionNumber);
    d.strDivisionName = Text(txtDivisionName);
    d.strBracketSeedingType = Text(cboBracketSeedingType);
    d.strBracketEliminationType = Text(cboBracketEliminationType);
}

void frmBracket::UpdateSavedBracketInfo() {
    // SyncDetails comes first: the file's name is built from the division number and name, so
    // stale details could save to a different file.
    SyncDetails();
    bracket::UpdateSavedBracketInfo(m_model, strBracketType);
}

// ---- End Division, Exit, closing ---------------------------------------------------------------------

void frmBracket::cmdEndDivision_Click() {
    // The save comes first; if it fails, RunGuarded reports it and the remaining steps are
    // skipped, so the division stays open and the window still cannot be closed.
    platform::RunGuarded([this] {
        UpdateSavedBracketInfo();
        ShowDisplayTab(0);
        // Reloading from the Bracket menu becomes possible again once the division has ended.
        mnuBracket->menuAction()->setEnabled(true);
        SelectWindowTab(0);
        m_blnDivisionEnded = true;
    });
}

void frmBracket::mnuExit_Click() {
    platform::RunGuarded([this] {
        const auto answer = platform::services().dialogs->MsgBox("Are you sure you want to exit?",
                                                                 platform::MsgButtons::YesNo, platform::MsgIcon::None,
                                                                 "Confirm");
        // Any answer other than No calls close, which still has to pass the check in closeEvent.
        if (answer != platform::MsgAnswer::No) close();
    });
}

void frmBracket::closeEvent(QCloseEvent* event) {
    // A division in progress refuses the close and leaves the window open.
    if (!m_blnDivisionEnded) {
        platform::services().dialogs->MsgBox("You must end the division before exiting.");
        event->ignore();
        return;
    }
    // A failing clean-up step is reported as "error N : description occurred." and the close is
    // still accepted below.
    platform::RunReporting(
        [this] {
            timWinnerBlue->stop();
            timWinnerRed->stop();
            // The display goes with the window that drives it; one that another bracket window has
            // shown since stays with that window.
            if (frmBracketDisp1024_768* display = ShownDisplay()) {
                // The display closes only if it has no caller or this window is its caller.
                if (!display->frmCaller || display->frmCaller == this) display->close();
            }
            // Cleared in every case, so the closing window keeps no pointer to a display it no
            // longer drives.
            DisplayClosed();
            // The sparring callback runs only in sparring mode and only when it has been set.
            if (IsSparring() && OnSparringBracketClosed) OnSparringBracketClosed();
        },
        [](const platform::RuntimeError& e) {
            platform::services().dialogs->MsgBox("error " + std::to_string(e.Number()) + " : " + e.Description() +
                                                 " occurred.");
        });
    // Reached whether or not the clean-up failed; acceptance goes through m_closeGuard and not
    // straight to the event.
    m_closeGuard.Accept(event);
}
