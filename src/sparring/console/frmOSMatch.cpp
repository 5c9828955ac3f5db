// The console window: construction, start-up, public methods, closing and side swap.
#include "frmOSMatch.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "bracket/window/frmBracket.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/WidgetColours.h"
#include "shell/modMain.h"
#include "sparring/display/SecondDisplayRefresh.h"

namespace {
QPointer<frmOSMatch> g_console;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
}  // namespace

frmOSMatch::frmOSMatch(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmOSMatch");
    // One console for the whole run: closing hides it and "Sparring" runs its start-up again, so the
    // console is never freed under one of its own loops or handlers still on the stack.
    setWindowTitle("Tarnivel 2023 - Sparring");
    BuildMenus();
    BuildMainTabs();
    BuildControllerSetupTab();
    BuildMatchSetupTab();
    BuildMatchTab();
    // 14,895 x 11,175 twips of client area below the menu bar.
    resize(993, 745 + menuBar()->sizeHint().height() + sstOlympicSparring->tabBar()->sizeHint().height());
    platform::layout::CentreOnScreen(this);

    ConnectSetupHandlers();
    InitGameControllers();
    InitKeyboardJudges();  // before the start-up, which sets the controller type through it
    Form_Load();
    InitMatchOperation();
    InitDisplays();
    InitOperatorScoring();
    StyleFrames();
}

frmOSMatch::~frmOSMatch() = default;

// ---- Colours and captions ------------------------------------------------------------------------

void frmOSMatch::SetBackColor(QWidget* w, const QColor& c) { platform::SetBackColor(w, c); }
void frmOSMatch::SetForeColor(QWidget* w, const QColor& c) { platform::SetForeColor(w, c); }
QColor frmOSMatch::BackColor(const QWidget* w) { return platform::BackColor(w); }
QColor frmOSMatch::ForeColor(const QWidget* w) { return platform::ForeColor(w); }
void frmOSMatch::SetCaption(QWidget* w, const std::string& text) { platform::layout::SetCaption(w, text); }
std::string frmOSMatch::Caption(const QWidget* w) { return platform::layout::Caption(w); }
std::string frmOSMatch::Text(const QWidget* w) { return platform::layout::Text(w); }

std::string* frmOSMatch::ShortcutBinding(int n) {
    std::string* bindings[12] = {&strShortcutF1, &strShortcutF2, &strShortcutF3,  &strShortcutF4,
                                 &strShortcutF5, &strShortcutF6, &strShortcutF7,  &strShortcutF8,
                                 &strShortcutF9, &strShortcutF10, &strShortcutF11, &strShortcutF12};
    return (n >= 1 && n <= 12) ? bindings[n - 1] : nullptr;
}

// ---- Start-up ---------------------------------------------------------------------------------------

void frmOSMatch::Form_Load() {
    try {
        // New engine objects on every load; earlier ones are released.
        auto& svc = platform::services();
        objMatchTimer = std::make_unique<clsTimer>(*svc.ticks);
        objAltTimer = std::make_unique<clsTimer>(*svc.ticks);
        objOSScore = std::make_unique<clsOSScore>(*svc.ticks, *svc.yield);
        objOSScore->SetQuitCheck([] { return platform::services().quitting; });
        objMatchTimer->ResetTimer(90);
        objAltTimer->ResetTimer(30);
        objOSScore->ResetScore();

        mnuBlueOnLeft->setEnabled(false);
        mnuRedOnLeft->setEnabled(false);

        sstOlympicSparring->setCurrentIndex(0);
        sstOlympicSparring->setTabEnabled(0, true);
        sstOlympicSparring->setTabEnabled(1, true);
        sstOlympicSparring->setTabEnabled(2, false);
        for (int i = 0; i < 3; ++i) sstControlSetup->setTabEnabled(i, false);
        sstControlSetup->setCurrentIndex(0);

        blnNoMatchRunning = true;
        m_blnBracketDisplay = false;

        strJudgeDeviceMode1 = strJudgeDeviceMode2 = strJudgeDeviceMode3 = strJudgeDeviceMode4 = "Testing";
        strDeviceName1 = strDeviceName2 = strDeviceName3 = strDeviceName4 = "Unknown USB";
        strProductGuid1 = strProductGuid2 = strProductGuid3 = strProductGuid4 = "Unknown Product";
        strInstanceGuid1 = strInstanceGuid2 = strInstanceGuid3 = strInstanceGuid4 = "Unknown Instance";
        // No judge has a controller now (closing the console let them go): the boxes describe none.
        objGameControllers->Devices.ClearDeviceBoxes();

        strDefaultKeySet = "Tarnivel";
        {
            const QSignalBlocker quiet(cboASCIIInputDefault);
            cboASCIIInputDefault->setCurrentIndex(0);
        }
        LoadDefaultASCIIKeys();
        // The built-in keys are in force: the keyboard-profile list shows no profile as loaded.
        cboLoadASCIIProfile->setCurrentIndex(-1);

        // Side colours.
        SetBackColor(fraBluePlayer, kBlue);
        SetBackColor(fraRedPlayer, kRed);
        SetForeColor(fraBluePlayer, kWhite);
        SetForeColor(fraRedPlayer, kWhite);
        SetBackColor(lblBlueScore, kBlue);
        SetForeColor(lblBlueScore, kWhite);
        SetBackColor(lblRedScore, kRed);
        SetForeColor(lblRedScore, kWhite);
        for (QGroupBox* f : {fraRedDed, fraRedAdjPts, fraRedAdjPtsTech}) {
            SetBackColor(f, kRed);
            SetForeColor(f, kWhite);
        }
        for (QGroupBox* f : {fraBlueDed, fraBlueAdjPts, fraBlueAdjPtsTech}) {
            SetBackColor(f, kBlue);
            SetForeColor(f, kWhite);
        }
        SetBackColor(lblBluePenalty, kBlue);
        SetForeColor(lblBluePenalty, kWhite);
        SetBackColor(lblRedPenalty, kRed);
        SetForeColor(lblRedPenalty, kWhite);
        SetForeColor(lblBlueRoundWinner, kWhite);
        SetForeColor(lblRedRoundWinner, kWhite);
        SetForeColor(lblMatchSetup[18], kBlue);
        SetForeColor(lblMatchSetup[19], kRed);
        SetForeColor(txtBlueCompetitor, kBlue);
        SetForeColor(txtRedCompetitor, kRed);

        // Penalty bars: the bar colour is the progress bar's highlight.
        for (auto [bar, colour] : {std::pair{pbBluePenalty, QColor(0, 0, 127)}, std::pair{pbRedPenalty, kRed}}) {
            QPalette p = bar->palette();
            p.setColor(QPalette::Highlight, colour);
            bar->setPalette(p);
            bar->setValue(0);
        }

        SetForeColor(lblMatchSetup[77], kRed);
        SetForeColor(lblMatchSetup[76], kRed);

        InitSparringRulesList();

        cboDispResolution->setCurrentIndex(cboDispResolution->findText("1024x768"));
        cboDispJudgeScoring->setCurrentIndex(cboDispJudgeScoring->findText("Display confirmed points only"));
        sstOlympicSparring->setCurrentIndex(0);
        {
            // Showing the design value is no change of the rules: the profile message stays as it is.
            const QSignalBlocker quiet(cboHandlePenalties);
            cboHandlePenalties->setCurrentIndex(0);
        }
        // The keyboard judges score (type 1), and the list shows no type until the official chooses
        // one, as on the first opening: a type chosen before the console closed is no longer in force.
        objControllerType->ShowNoChoice();

        const char* paragraphs[6] = {
            "** Caution:  It is rare that you will need to recalibrate.  Test the Judge Controllers prior to "
            "Recalibrating.",
            "When you Detect Devices the Judge Controllers they may not be detected in the correct order for the "
            "judges.",
            "For example:  The Judge Congtroller detected as Judge 1 may actually be the controller positioned for "
            "Judge 2.",
            "Before you recalibrate a Judge Controller, press a button on the controller and verify which judge the "
            "controller was identified for.",
            "After you Recalibrate one Judge Controller, Detect Devices again.  This will apply the saved profile to "
            "all judge controllers.",
            "If the judge order is important, Reorder the Judges.",
        };
        std::string warning;
        for (int i = 0; i < 6; ++i) {
            if (i > 0) warning += platform::CRLF;
            warning += paragraphs[i];
            warning += platform::CRLF;
        }
        SetCaption(lblRecalcWarning, warning);
        SetForeColor(lblRecalcWarning, kRed);

        m_blnSecondDisplay = false;
    } catch (const platform::RuntimeError& e) {
        platform::ShowStandardFailure(e);
    }
}

// ---- Public methods ---------------------------------------------------------------------------------

void frmOSMatch::SetCurrentMatch(const std::string& strDivision, const std::string& strMatch,
                                 const std::string& strBluePlayer, const std::string& strRedPlayer) {
    const auto trim = [](const std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return std::string();
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    };
    txtDivision->setText(QString::fromStdString(trim(strDivision)));
    txtMatch->setText(QString::fromStdString(trim(strMatch)));
    txtBlueCompetitor->setText(QString::fromStdString(trim(strBluePlayer)));
    txtRedCompetitor->setText(QString::fromStdString(trim(strRedPlayer)));
}

void frmOSMatch::ResetControllerPositions() { objGameControllers->ResetControllerPositions(); }

void frmOSMatch::ReleaseUSBDevices() { objGameControllers->ReleaseUSBDevices(); }

void frmOSMatch::UpdateCurrentMatchFile() {
    // The snapshot for outside tools, written by the match operation; it never reports anything,
    // so the clock loop always goes on.
    WriteCurrentMatchFile();
}

// ---- Keyboard judges' key map -----------------------------------------------------------------------

void frmOSMatch::LoadDefaultASCIIKeys() {
    std::array<std::string, 40> texts;
    for (std::size_t i = 0; i < 40; ++i) texts[i] = KeyBoxes[i]->text().toStdString();
    if (ASCIIKeyMap.LoadBuiltIn(strDefaultKeySet, texts))
        for (std::size_t i = 0; i < 40; ++i) KeyBoxes[i]->setText(QString::fromStdString(texts[i]));
}

void frmOSMatch::BuildASCIIKeyMap() {
    std::array<std::string, 40> texts;
    for (std::size_t i = 0; i < 40; ++i) texts[i] = KeyBoxes[i]->text().toStdString();
    ASCIIKeyMap.Build(texts);
}

std::int16_t frmOSMatch::TranslateASCIIKey(std::int16_t intKeyAscii) const { return ASCIIKeyMap.Translate(intKeyAscii); }

void frmOSMatch::cboASCIIInputDefault_Click() {
    const std::string text = Text(cboASCIIInputDefault);
    for (const judges::KeySetEntry& set : judges::KeySetEntries) {
        if (text == set.entry) {
            strDefaultKeySet = set.name;
            LoadDefaultASCIIKeys();
            return;
        }
    }
}

// ---- View Bracket, Exit, closing, side swap -------------------------------------------------------------

void frmOSMatch::cmdViewBracket_Click() {
    platform::RunReporting(
        [this] {
            if (m_blnBracketDisplay) {
                if (auto* window = qobject_cast<frmBracket*>(frmSparringBracket.data())) {
                    window->ShowNormalForm();
                    return;
                }
            }
            // The console's own bracket is a window of its own: it stays open through a match and when
            // the console closes.
            auto* window = new frmBracket;
            window->setAttribute(Qt::WA_DeleteOnClose);
            frmSparringBracket = window;
            window->setWindowTitle(
                "Tarnivel 3 - Sparring Bracket          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G"
                "          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G");
            window->strBracketType = "Sparring";
            window->OnSparringBracketClosed = [console = QPointer<frmOSMatch>(this), window] {
                // Only the console's current bracket window clears the flag: one left open from before
                // the console was last opened does not orphan the newer one.
                if (console && console->frmSparringBracket == window) console->m_blnBracketDisplay = false;
            };
            window->SetConsoleCurrentMatch = [window = QPointer<frmBracket>(window)](auto&&... match) {
                // A console closed since is loaded again for the match, and takes this bracket back.
                frmOSMatch* console = LoadedConsole();
                if (!console) {
                    console = &ShowConsole();
                    console->frmSparringBracket = window.data();
                    console->m_blnBracketDisplay = true;
                }
                console->SetCurrentMatch(match...);
            };
            window->HideSecondDisplay();
            window->show();
            m_blnBracketDisplay = true;
        },
        [](const platform::RuntimeError& e) {
            platform::services().dialogs->MsgBox(
                platform::SuffixedFailureMessage(e, " occurred while attempting to load Sparring Bracket."));
        });
}

void frmOSMatch::File_Exit_Click() {
    try {
        auto& dialogs = *platform::services().dialogs;
        if (!blnNoMatchRunning) {
            dialogs.MsgBox("You must end the match before exiting.");
            return;
        }
        if (dialogs.MsgBox("Are you sure you want to exit?", platform::MsgButtons::YesNo, platform::MsgIcon::None,
                           "Confirm") == platform::MsgAnswer::Yes)
            close();
    } catch (const platform::RuntimeError& e) {
        platform::ShowStandardFailure(e);
    }
}

void frmOSMatch::closeEvent(QCloseEvent* event) {
    if (!blnNoMatchRunning) {
        platform::services().dialogs->MsgBox("You must end the match before exiting.");
        event->ignore();
        return;
    }
    try {
        if (m_blnSecondDisplay && objDisplayForm) objDisplayForm->close();
    } catch (const platform::RuntimeError& e) {
        platform::ShowStandardFailure(e);
    }
    // The display window is the console's: it goes when the console goes, whatever its own closing did.
    if (objDisplayForm) objDisplayForm->deleteLater();
    m_blnSecondDisplay = false;
    modMain::SparringSmallLayout = false;
    timDeviceDetect->stop();
    timWinner->stop();
    // The judges' controllers are let go with the window: no device event arrives until they are
    // detected again.
    objGameControllers->ReleaseDevices();
    // Whatever loop of the console is still on the stack (an injury or time-out count-up, the
    // alternate timer) ends at its next pass.
    blnCountUpRunning = false;
    objAltTimer->EndTimer();
    objMatchTimer->EndTimer();
    event->accept();
}

void frmOSMatch::mnuBlueOnLeft_Click() {
    fraRedPlayer->move(8280 / 15, fraRedPlayer->y());
    fraBluePlayer->move(120 / 15, fraBluePlayer->y());
}

void frmOSMatch::mnuRedOnLeft_Click() {
    fraRedPlayer->move(120 / 15, fraRedPlayer->y());
    fraBluePlayer->move(8280 / 15, fraBluePlayer->y());
}

// ---- The one console ------------------------------------------------------------------------------------

frmOSMatch* LoadedConsole() { return g_console && !g_console->isHidden() ? g_console.data() : nullptr; }

frmOSMatch& ShowConsole() {
    if (!g_console) {
        g_console = new frmOSMatch;  // its construction runs the start-up
    } else if (g_console->isHidden()) {
        // Closed since: the same console loads again. Start-up sets what its steps name; every other
        // value keeps what the last match left in it.
        g_console->Form_Load();
    }
    g_console->show();
    g_console->raise();
    g_console->activateWindow();
    return *g_console;
}
