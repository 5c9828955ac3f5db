#pragma once
// The sparring console: the one window in which a sparring match is set up, run and closed.
//
// Layout: one tab control `sstOlympicSparring` ("Controller Setup", "Match Setup", "Match"); every
// control carries its name as object name (an indexed control `name_index`, e.g. `cScore_12`) and
// stands at its twip position (15 twips = 1 pixel). Below the setup the class declares two groups
// of members, running a match (clock loops, round flow) and operator scoring (operator buttons, key
// routing); each group connects its own handlers with the functor form of connect.
//
// Event filters: the console does not override eventFilter(); a group that needs focus or key
// events of a control installs its own small filter object (see platform::layout::FocusWatcher).
#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "sparring/engine/clsOSScore.h"
#include "sparring/engine/clsTimer.h"
#include "sparring/display/JudgeGrid.h"
#include "sparring/display/ScoreWindow.h"
#include "sparring/judges/ControllerType.h"
#include "sparring/judges/GameControllers.h"
#include "sparring/judges/KeyCalibration.h"
#include "sparring/judges/KeyMap.h"
#include "sparring/judges/KeyboardProfiles.h"
#include "sparring/judges/TestLamps.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
namespace display {
class SecondDisplayRefresh;
}

class frmOSMatch : public QMainWindow {
    Q_OBJECT
public:
    explicit frmOSMatch(QWidget* parent = nullptr);
    ~frmOSMatch() override;

    // ---- Public fields (readable and writable by other windows) ----
    bool blnBracketDisplay() const { return m_blnBracketDisplay; }
    void SetblnBracketDisplay(bool value) { m_blnBracketDisplay = value; }
    bool blnSecondDisplay() const { return m_blnSecondDisplay; }
    void SetblnSecondDisplay(bool value) { m_blnSecondDisplay = value; }
    double dblCurrentRoundWinner() const { return m_dblCurrentRoundWinner; }
    void SetdblCurrentRoundWinner(double value) { m_dblCurrentRoundWinner = value; }
    std::string strCurrentRoundWinRule() const { return m_strCurrentRoundWinRule; }
    void SetstrCurrentRoundWinRule(const std::string& value) { m_strCurrentRoundWinRule = value; }

    // ---- Public methods ----
    // A match handed over by the bracket window: fills division, match and the two names (trimmed).
    void SetCurrentMatch(const std::string& strDivision, const std::string& strMatch,
                         const std::string& strBluePlayer, const std::string& strRedPlayer);
    // Refills the sparring profile list from the SparringProfiles folder.
    void LoadCustomSparringSettings(const std::string& strOrganization = {});
    // Loads one profile (a file name inside SparringProfiles) into the rule fields.
    void LoadSparringSetupProfiles(const std::string& strOrganization, const std::string& strFilename);
    // Every button, axis and hat of the judges' game controllers back to "released".
    void ResetControllerPositions();
    // Releases every judge's game controller; they must be detected again afterwards.
    void ReleaseUSBDevices();
    // Switches the test lamp of a judge function code (keyboard test, game controllers' test and
    // mapping); any other code switches nothing.
    void ToggleTestIndicator(std::int16_t intFunctionCode);
    // Rewrites matchhistory/CurrentMatch/CurrentMatch.txt (keeping the previous copy); silent on failure.
    void UpdateCurrentMatchFile();

    // ---- Console services shared by the groups of the console ----
    // Redraws clocks, scores, penalties and bars, round, round winners and the judges' grid from the
    // score object, then the open second-monitor window. No failure handling of its own.
    void RefreshMatchDisplay();
    // Judge function code of a keyboard judge's key (0 when the key is not mapped).
    std::int16_t TranslateASCIIKey(std::int16_t intKeyAscii) const;
    // Loads the built-in key set named by strDefaultKeySet into the key boxes and the key map.
    void LoadDefaultASCIIKeys();
    // Rebuilds the key map from the forty key boxes.
    void BuildASCIIKeyMap();

    // Colours the way the console's controls use them: a control's background and text colour.
    static QColor RGB(int r, int g, int b) { return QColor(r, g, b); }
    static void SetBackColor(QWidget* w, const QColor& c);
    static void SetForeColor(QWidget* w, const QColor& c);
    static QColor BackColor(const QWidget* w);
    static QColor ForeColor(const QWidget* w);
    // Caption of a label, frame, button or text box; only writes when the text changes.
    static void SetCaption(QWidget* w, const std::string& text);
    static std::string Caption(const QWidget* w);
    // Text of a text box or combo box as std::string.
    static std::string Text(const QWidget* w);

    // The open second-monitor score window while blnSecondDisplay is set, else nullptr.
    display::ScoreWindow* Display() const { return m_blnSecondDisplay ? objDisplayForm.data() : nullptr; }

    // ---- Engine objects (new on every load) ----
    std::unique_ptr<clsOSScore> objOSScore;
    std::unique_ptr<clsTimer> objMatchTimer;
    std::unique_ptr<clsTimer> objAltTimer;

    // ---- Windows owned by the console ----
    QPointer<display::ScoreWindow> objDisplayForm;  // the open second-monitor score window
    QPointer<QWidget> frmSparringBracket;  // the console's own bracket window

    // ---- Form-level state of the match ----
    bool blnNoMatchRunning = true;
    std::int16_t intCurrentRound = 0;
    std::int16_t intActionRound = 0;
    bool blnRoundOver = false;
    bool blnRegulationOver = false;
    bool blnMatchOver = false;
    double dblMatchWinnerCode = 0;
    bool blnOvertimeAsked = false;
    bool blnInOvertime = false;
    bool blnWooSiGirokEnabled = false;
    bool blnWooSiGirokRunning = false;
    bool blnEndMatchPressed = false;
    bool blnBestOf3Mode = false;
    double dblRound1Winner = 0;
    double dblRound2Winner = 0;
    double dblRound3Winner = 0;
    std::string strRound1WinRule;
    std::string strRound2WinRule;
    std::string strRound3WinRule;
    bool blnRoundWinnerAsked = false;
    bool blnRoundWinnerAskedTwice = false;
    bool blnTieDialogShown = false;
    bool blnTieDialogShownTwice = false;
    bool blnCyclePending = false;
    bool blnCountUpRunning = false;
    std::int32_t lngWinnerFlashLimit = 0;
    std::int32_t lngWinnerFlashCount = 0;
    std::string strHistoryFile;
    bool blnScoreOver99Sent = false;
    ScoringArray dblScoringGrid;   // the console's copy of the scoring table for the round edit; the
                                   // refresh reads the newest judge rows from the score object itself
    double dblRoundsWonBlue = 0;   // best-of-3 rounds won, recounted by every refresh
    double dblRoundsWonRed = 0;

    // Judges' controllers.
    std::int16_t intControllerType = 1;  // 1 keyboard ("ASCII") controllers, 2 USB game devices
    // The four judges' game controllers (devices, maps, modes, watchdog, reordering, recalibration).
    // The names below reach into its judge records; it is made with the console and never replaced.
    const std::unique_ptr<judges::GameControllers> objGameControllers = std::make_unique<judges::GameControllers>();
    std::string& strJudgeDeviceMode1 = objGameControllers->Judge(1).strJudgeDeviceMode;
    std::string& strJudgeDeviceMode2 = objGameControllers->Judge(2).strJudgeDeviceMode;
    std::string& strJudgeDeviceMode3 = objGameControllers->Judge(3).strJudgeDeviceMode;
    std::string& strJudgeDeviceMode4 = objGameControllers->Judge(4).strJudgeDeviceMode;
    std::string& strDeviceName1 = objGameControllers->Judge(1).strDeviceName;
    std::string& strDeviceName2 = objGameControllers->Judge(2).strDeviceName;
    std::string& strDeviceName3 = objGameControllers->Judge(3).strDeviceName;
    std::string& strDeviceName4 = objGameControllers->Judge(4).strDeviceName;
    std::string& strProductGuid1 = objGameControllers->Judge(1).strProductGuid;
    std::string& strProductGuid2 = objGameControllers->Judge(2).strProductGuid;
    std::string& strProductGuid3 = objGameControllers->Judge(3).strProductGuid;
    std::string& strProductGuid4 = objGameControllers->Judge(4).strProductGuid;
    std::string& strInstanceGuid1 = objGameControllers->Judge(1).strInstanceGuid;
    std::string& strInstanceGuid2 = objGameControllers->Judge(2).strInstanceGuid;
    std::string& strInstanceGuid3 = objGameControllers->Judge(3).strInstanceGuid;
    std::string& strInstanceGuid4 = objGameControllers->Judge(4).strInstanceGuid;
    std::int16_t intDevicesAtStart = 0;

    // Keyboard judges.
    std::string strDefaultKeySet = "Tarnivel";
    judges::KeyMap ASCIIKeyMap;

    // Keyboard judges' set-up and the test lamps: classes of their own, fed by the console's controls.
    std::unique_ptr<judges::TestLamps> objTestLamps;
    std::unique_ptr<judges::KeyCalibration> objKeyCalibration;
    std::unique_ptr<judges::ControllerType> objControllerType;
    std::unique_ptr<judges::KeyboardProfiles> objKeyboardProfiles;

    // Function-key shortcuts F1 to F12 (action texts), loaded by Start Match.
    std::string strShortcutF1, strShortcutF2, strShortcutF3, strShortcutF4, strShortcutF5, strShortcutF6,
        strShortcutF7, strShortcutF8, strShortcutF9, strShortcutF10, strShortcutF11, strShortcutF12;
    std::string* ShortcutBinding(int n);  // strShortcutF<n>, n 1 to 12; nullptr otherwise

    // ---- Menus ----
    QMenu* mnuFile = nullptr;
    QAction* File_Exit = nullptr;
    QMenu* mnuControllers = nullptr;
    QAction* mnuTestRemap = nullptr;
    QMenu* mnuMatchHistory = nullptr;
    QAction* mnuDisplayMatchHistory = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuRedOnLeft = nullptr;
    QAction* mnuBlueOnLeft = nullptr;
    QAction* mnuShortcuts = nullptr;
    QAction* mnu800x440 = nullptr;
    QMenu* mnuSoundBuzzer = nullptr;
    QAction* mnuBUZZ = nullptr;

    // ---- Timers ----
    QTimer* timDeviceDetect = nullptr;  // controller watchdog; off until Start Match
    QTimer* timWinner = nullptr;        // winner blink; off until a winner is announced

    // ---- Tabs ----
    QTabWidget* sstOlympicSparring = nullptr;  // 0 "Controller Setup", 1 "Match Setup", 2 "Match"
    QWidget* tabControllerSetup = nullptr;
    QWidget* tabMatchSetup = nullptr;
    QWidget* tabMatch = nullptr;
    QTabWidget* sstControlSetup = nullptr;  // 0 "Keyboard or ASCII Controllers", 1 "USB Game Devices", 2 "Blue Tooth Device"
    QWidget* tabKeyboard = nullptr;
    QWidget* tabUSB = nullptr;
    QWidget* tabBlueTooth = nullptr;

    // Labels of the setup (indexed array; only the used indexes exist).
    std::array<QLabel*, 80> lblMatchSetup{};

    // ---- "Controller Setup" tab ----
    QComboBox* cboControllerType = nullptr;
    std::array<QGroupBox*, 9> Frame1{};  // 1, 0, 3, 4: key frames of judges 1-4; 5-8: lamp frames of judges 1-4
    std::array<QLabel*, 40> shpPresses{};
    QPushButton* cmdClearAll = nullptr;
    QPushButton* cmdReturnToMatch = nullptr;
    // Keyboard tab.
    QPushButton* cmdCalibrateAll = nullptr;
    QPushButton* cmdRecalAscA = nullptr;
    QPushButton* cmdRecalAscB = nullptr;
    QPushButton* cmdRecalAscC = nullptr;
    QPushButton* cmdRecalAscD = nullptr;
    QLineEdit *txtJ1B1 = nullptr, *txtJ1B2 = nullptr, *txtJ1B3 = nullptr, *txtJ1B4 = nullptr, *txtJ1BT = nullptr;
    QLineEdit *txtJ1R1 = nullptr, *txtJ1R2 = nullptr, *txtJ1R3 = nullptr, *txtJ1R4 = nullptr, *txtJ1RT = nullptr;
    QLineEdit *txtJ2B1 = nullptr, *txtJ2B2 = nullptr, *txtJ2B3 = nullptr, *txtJ2B4 = nullptr, *txtJ2BT = nullptr;
    QLineEdit *txtJ2R1 = nullptr, *txtJ2R2 = nullptr, *txtJ2R3 = nullptr, *txtJ2R4 = nullptr, *txtJ2RT = nullptr;
    QLineEdit *txtJ3B1 = nullptr, *txtJ3B2 = nullptr, *txtJ3B3 = nullptr, *txtJ3B4 = nullptr, *txtJ3BT = nullptr;
    QLineEdit *txtJ3R1 = nullptr, *txtJ3R2 = nullptr, *txtJ3R3 = nullptr, *txtJ3R4 = nullptr, *txtJ3RT = nullptr;
    QLineEdit *txtJ4B1 = nullptr, *txtJ4B2 = nullptr, *txtJ4B3 = nullptr, *txtJ4B4 = nullptr, *txtJ4BT = nullptr;
    QLineEdit *txtJ4R1 = nullptr, *txtJ4R2 = nullptr, *txtJ4R3 = nullptr, *txtJ4R4 = nullptr, *txtJ4RT = nullptr;
    // The forty key boxes in the key map's visiting order (judge by judge: B1 B2 B3 B4 BT R1 R2 R3 R4 RT).
    std::array<QLineEdit*, 40> KeyBoxes{};
    QComboBox* cboASCIIInputDefault = nullptr;  // never visible
    QLabel* lblLoadASCIIProfile = nullptr;
    QComboBox* cboLoadASCIIProfile = nullptr;
    QPushButton* cmdSaveASCIIProfile = nullptr;
    QPushButton* cmdTestASC = nullptr;
    // USB tab.
    QPushButton* cmdUSBDetect = nullptr;
    QPushButton* cmdReorderJudges = nullptr;
    QLabel* lblJudgeNumber = nullptr;
    std::array<QLineEdit*, 4> txtJudgeNumber{};
    QPlainTextEdit *txtC1USB = nullptr, *txtC2USB = nullptr, *txtC3USB = nullptr, *txtC4USB = nullptr;
    QPushButton *cmdDetectDevA = nullptr, *cmdDetectDevB = nullptr, *cmdDetectDevC = nullptr, *cmdDetectDevD = nullptr;
    QPushButton *cmdRecalDevA = nullptr, *cmdRecalDevB = nullptr, *cmdRecalDevC = nullptr, *cmdRecalDevD = nullptr;
    QLabel* lblRecalcWarning = nullptr;

    // ---- "Match Setup" tab ----
    QGroupBox* FrameSparringRules = nullptr;
    QComboBox* cboSparrinigRules = nullptr;
    QPushButton* cmdAppyRules = nullptr;
    QPushButton* cmdSaveSparringProfile = nullptr;
    QLabel* lblSettingMsg = nullptr;
    QGroupBox* frameRounds = nullptr;
    QCheckBox* chkBof3 = nullptr;
    QLineEdit* txtRounds = nullptr;
    QLineEdit* txtRoundDuration = nullptr;
    QLineEdit* txtRest = nullptr;
    QLineEdit* txtInuryTime = nullptr;
    QGroupBox* frameJudges = nullptr;
    QLineEdit* txtNumberOfJudges = nullptr;
    QLineEdit* txtJudgesToConfirm = nullptr;
    QGroupBox* frameScoring = nullptr;
    QLineEdit* txtSecondsToConform = nullptr;
    QCheckBox* chkBoundaryScoring = nullptr;
    QLineEdit* txtMaxOppPts = nullptr;
    QLineEdit* txtPunchValue = nullptr;
    QLineEdit* txtBodyKickValue = nullptr;
    QLineEdit* txtHeadKickValue = nullptr;
    QCheckBox* chkAllowTechPoint = nullptr;
    QLineEdit* txtTechForOne = nullptr;
    QLineEdit* txtTechForTwo = nullptr;
    QLineEdit* txtTechForThree = nullptr;
    QLineEdit* txtTechForFour = nullptr;
    QGroupBox* FrameWinner = nullptr;
    QCheckBox* chkSuperiority = nullptr;
    QCheckBox* chkPointSpread = nullptr;
    QLineEdit* txtPointSpread = nullptr;
    QLineEdit* txtPointSpreadFirstRound = nullptr;
    QCheckBox* chkPointCeiling = nullptr;
    QLineEdit* txtPointCeiling = nullptr;
    QLineEdit* txtPointCeilingFirstRound = nullptr;
    QCheckBox* chkDeductions = nullptr;
    QLineEdit* txtDeductions = nullptr;
    QComboBox* cboHandlePenalties = nullptr;
    QGroupBox* FrameTie = nullptr;
    QLineEdit* txtOTRounds = nullptr;
    QLineEdit* txtOTDuration = nullptr;
    QLineEdit* txtOTRest = nullptr;
    QCheckBox* chkOTZeroScores = nullptr;
    QCheckBox* chkOTResetPenalties = nullptr;
    QCheckBox* chkOTSuperiority = nullptr;
    QCheckBox* chkOTPointSpread = nullptr;
    QLineEdit* txtOTPointSpread = nullptr;
    QCheckBox* chkOTPointCeiling = nullptr;
    QLineEdit* txtOTPointCeiling = nullptr;
    QCheckBox* chkOTDeductions = nullptr;
    QLineEdit* txtOTDeductions = nullptr;
    QCheckBox* chkOTExcludeDed = nullptr;
    QCheckBox* chkWooSiGirok = nullptr;
    QGroupBox* fraDispMon = nullptr;
    QCheckBox* chkDispMonitor = nullptr;
    QComboBox* cboDispJudgeScoring = nullptr;
    QComboBox* cboDispResolution = nullptr;
    QPushButton* cmdDispMonitor = nullptr;
    QGroupBox* fraControlDisp = nullptr;
    QCheckBox* chkJuniorSafetyRules = nullptr;
    QCheckBox* chkPlaySounds = nullptr;
    QLabel* lblPlaySoundsNote = nullptr;
    QGroupBox* frameCompetitors = nullptr;
    QLineEdit* txtDivision = nullptr;
    QLineEdit* txtMatch = nullptr;
    QLineEdit* txtBlueCompetitor = nullptr;
    QLineEdit* txtRedCompetitor = nullptr;
    QPushButton* cmdViewBracket = nullptr;
    QPushButton* cmdInitiate = nullptr;
    // The 26 number boxes of the setup, in the order of the rule tables.
    std::array<QLineEdit*, 26> SetupNumberBoxes{};

    // ---- "Match" tab ----
    std::array<QLabel*, 4> lblControllerStatus{};
    QGroupBox* fraMainTimer = nullptr;
    QLabel* lblMainTimer = nullptr;
    QPushButton* cmdModifyTimer = nullptr;
    QGroupBox* FraRound = nullptr;
    QLabel* lblRound = nullptr;
    QPushButton* cmdModifyRound = nullptr;
    QPushButton* cmdMainTimer = nullptr;
    QPushButton* cmdTimeOut = nullptr;
    QPushButton* cmdInjury = nullptr;
    QPushButton* cmdCountDownTimer = nullptr;
    QPushButton* cmdReviewScore = nullptr;
    QPushButton* cmdEndMatch = nullptr;
    QGroupBox* FraAltTimer = nullptr;
    QLabel* lblAltTimer = nullptr;
    QPushButton* cmdStartAltTimer = nullptr;
    QPushButton* cmdEndAltTimer = nullptr;
    QPushButton* cmdModifyAltTimer = nullptr;
    QGroupBox* fraScoringHistory = nullptr;
    std::array<QPushButton*, 60> cScore{};
    QLineEdit* txtWinningMessage = nullptr;  // hidden until a winner is announced
    QLineEdit* txtASCIIKeys = nullptr;       // hidden press log
    // Blue side.
    QGroupBox* fraBluePlayer = nullptr;
    QGroupBox* fraBlueAdjPts = nullptr;
    QGroupBox* fraBlueAdjPtsTech = nullptr;
    QGroupBox* fraBlueDed = nullptr;
    static constexpr double ScorePoints = 120;  // score labels; a score too wide for them shows smaller
    QLabel* lblBlueScore = nullptr;
    QLabel* lblBluePenalty = nullptr;
    QProgressBar* pbBluePenalty = nullptr;
    QLabel* lblBlueRoundWinner = nullptr;
    QPushButton *cmdAddPointBlue = nullptr, *cmdAddPointBlue2 = nullptr, *cmdAddPointBlue3 = nullptr,
                *cmdAddPointBlue4 = nullptr, *cmdAddBonusBlue = nullptr;
    QPushButton *cmdAddPointBluePlusTech = nullptr, *cmdAddPointBluePlusTech2 = nullptr,
                *cmdAddPointBluePlusTech3 = nullptr, *cmdAddPointBluePlusTech4 = nullptr;
    QPushButton *cmdRemovePointBlue = nullptr, *cmdRemovePointBlue2 = nullptr, *cmdRemovePointBlue3 = nullptr,
                *cmdRemovePointBlue4 = nullptr, *cmdRemoveBonusBlue = nullptr;
    QPushButton *cmdRemovePointBlueWithTech = nullptr, *cmdRemovePointBlueWithTech2 = nullptr,
                *cmdRemovePointBlueWithTech3 = nullptr, *cmdRemovePointBlueWithTech4 = nullptr;
    QPushButton *cmdFullPenaltyBlue = nullptr, *cmdHalfPenaltyBlue = nullptr, *cmdRevFullPenaltyBlue = nullptr,
                *cmdRevHalfPenaltyBlue = nullptr;
    QPushButton *cmdBlueByKO = nullptr, *cmdBlueByRSC = nullptr, *cmdBlueDQ = nullptr, *cmdBlueWD = nullptr;
    // Red side.
    QGroupBox* fraRedPlayer = nullptr;
    QGroupBox* fraRedAdjPts = nullptr;
    QGroupBox* fraRedAdjPtsTech = nullptr;
    QGroupBox* fraRedDed = nullptr;
    QLabel* lblRedScore = nullptr;
    QLabel* lblRedPenalty = nullptr;
    QProgressBar* pbRedPenalty = nullptr;
    QLabel* lblRedRoundWinner = nullptr;
    QPushButton *cmdAddPointRed = nullptr, *cmdAddPointRed2 = nullptr, *cmdAddPointRed3 = nullptr,
                *cmdAddPointRed4 = nullptr, *cmdAddBonusRed = nullptr;
    QPushButton *cmdAddPointRedPlusTech = nullptr, *cmdAddPointRedPlusTech2 = nullptr,
                *cmdAddPointRedPlusTech3 = nullptr, *cmdAddPointRedPlusTech4 = nullptr;
    QPushButton *cmdRemovePointRed = nullptr, *cmdRemovePointRed2 = nullptr, *cmdRemovePointRed3 = nullptr,
                *cmdRemovePointRed4 = nullptr, *Command2 = nullptr;
    QPushButton *cmdRemovePointRedWithTech = nullptr, *cmdRemovePointRedWithTech2 = nullptr,
                *cmdRemovePointRedWithTech3 = nullptr, *cmdRemovePointRedWithTech4 = nullptr;
    QPushButton *cmdFullPenaltyRed = nullptr, *cmdHalfPenaltyRed = nullptr, *cmdRevFullPenaltyRed = nullptr,
                *cmdRevHalfPenaltyRed = nullptr;
    QPushButton *cmdRedByKO = nullptr, *cmdRedByRSC = nullptr, *cmdRedDQ = nullptr, *cmdRedWD = nullptr;
    // The 63 buttons that route judges' keys and function keys (the match-operation buttons).
    std::array<QPushButton*, 63> RoutingButtons{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend frmOSMatch& ShowConsole();  // runs the start-up again when the closed console is opened

    // Construction of the layout (frmOSMatch_Layout.cpp).
    void BuildMenus();
    void BuildMainTabs();
    void BuildControllerSetupTab();
    void BuildMatchSetupTab();
    void BuildMatchTab();
    void StyleFrames();  // every frame draws its caption on its top line
    // Start-up and the handlers of the setup (frmOSMatch.cpp, frmOSMatch_Setup.cpp).
    void Form_Load();
    void ConnectSetupHandlers();
    void InitKeyboardJudges();  // creates the keyboard judges' set-up objects and feeds them the controls' events
    void InitGameControllers();  // wires the game-controller judges to the console's controls
    void InitSparringRulesList();
    void cmdViewBracket_Click();
    void File_Exit_Click();
    void mnuBlueOnLeft_Click();
    void mnuRedOnLeft_Click();
    void cmdInitiate_Click();
    void cmdAppyRules_Click();
    void cmdSaveSparringProfile_Click();
    void cboASCIIInputDefault_Click();
    void ValidateSetupNumber(QLineEdit* box);
    void FilterCompetitorName(QLineEdit* box);
    void HideSettingMsg();
    void chkBof3_Click();
    void OTResetPair_Click(QCheckBox* clicked, QCheckBox* other);
    void Superiority_Click(QCheckBox* box);
    void RefreshSecondDisplay();
    // The second monitor and the match histories (frmOSMatch_Refresh.cpp): classes of their own
    // under sparring/display, reached from here.
    void InitDisplays();
    void chkDispMonitor_Click();
    display::ScoreWindowMatchSetup DisplayMatchSetup() const;  // what Start Match puts on the window
    void mnuDisplayMatchHistory_Click();
public:
    void cmdDispMonitor_Click();  // "Display Now"
    void cmdReviewScore_Click();
private:

    bool m_blnBracketDisplay = false;
    bool m_blnSecondDisplay = false;
    double m_dblCurrentRoundWinner = 0;
    std::string m_strCurrentRoundWinRule;

    // The judges' grid of the console (its 60 buttons), written only where a button changes.
    display::JudgeGridButtons m_consoleGrid{" + "};
    std::unique_ptr<display::SecondDisplayRefresh> m_secondDisplay;

    // ---- Running a match ----
    // Clock loops, round and match flow, overtime, superiority, winner blink and sounds, round and
    // clock edits, alternate timer, End Match.
public:
    void InitMatchOperation();  // connects this group's controls; called at the end of construction
    // Round and match flow: run by the clock loop, the operator score entries and the decisions.
    void CheckMatchWinner();
    void CheckBestOf3RoundWinner();
    // Prepares the superiority period after a match still level when overtime has ended.
    void BeginWooSiGirok();
    // Lets the best-of-3 round check run in full again, as if its question and its superiority
    // dialog had not come yet (a new start of the clock, an operator score entry).
    void ReopenBestOf3RoundCheck();

    // The clock, flow and edit buttons of the running match (also run by the function keys).
    void cmdMainTimer_Click();
    void cmdTimeOut_Click();
    void cmdInjury_Click();
    void cmdCountDownTimer_Click();
    void cmdStartAltTimer_Click();
    void cmdEndAltTimer_Click();
    void cmdModifyTimer_Click();
    void cmdModifyAltTimer_Click();
    void cmdModifyRound_Click();
    void cmdEndMatch_Click();
    void mnuBUZZ_Click();
    void timWinner_Timer();

    // A typed clock time: seconds, or minutes:seconds, rounded to whole seconds. False for an
    // invalid answer (empty, not a number, not above 0, more than one colon, negative minutes or
    // seconds, or a time the clock cannot hold); a minutes or seconds part that is no number throws
    // platform::RuntimeError 13, one beyond a whole number's range 6.
    static bool ReadTimeAnswer(const std::string& answer, std::int32_t& lngSeconds);

private:
    struct RunState;
    std::shared_ptr<RunState> m_run;

    void MatchRunning();
    void AltTimerRunning();
    void AdvanceRound();
    // Plays a wave file of the sounds folder while "Play Sounds" is ticked; silent on any failure.
    void PlaySoundFile(const std::string& name);
    // The rewrite of the current-match file and its previous copy; silent on any failure.
    void WriteCurrentMatchFile();

    bool YieldOnce();                 // one yield to the event queue; false once the program quits
    void ClearDisplayCountLabel();    // the display's count-up label back to "0" and hidden
    void HideAltTimerFrames();        // the alternate timer's frame hidden on the console and the display
    void ShowDisplayAltFrame(const std::string& strCaption);  // the display's frame, captioned and shown
    void ShowRestFrame(const std::string& strRestSeconds);
    void RestoreScoreColours();       // both score labels back to white digits on their side colour
    void RestoreDisplayScoreColours();  // the same on the open second monitor
    std::int16_t RegulationRounds() const;             // txtRounds, read at each use
    std::int16_t LastOvertimeRound() const;            // txtOTRounds + txtRounds (16-bit sum)
    bool MainClockStartTest() const;
    void PrepareClockStart();         // what "Start / Resume" and "Begin Woo-Si-Girok" do before the start test
    void RunMatchClock();             // starts the clock and the score object; returns when the clock stops
    void ReopenRoundAndMatch();       // round-over and match-over cleared, in the console and the score object
    void ClearMatchWinner();          // no match winner, in the console and the score object
    void ClearCurrentRoundWinner();   // the current round's winner 0, in the console and the score object
    // Round n (1 to 3) of the best-of-3 bookkeeping, in the console's copies and the score object.
    void SetRoundWinner(int intRound, double dblWinner);
    void SetRoundWinRule(int intRound, const std::string& strRule);
    void ClearRoundWinnersFrom(std::int16_t intRound);
    void TakeBackRoundWinner();
    void StartOvertime();
    void ChangeRound(const std::string& strAnswer);  // the typed round of the round edit, trimmed
    void ReturnToRegulation();
    void MoveBackBestOf3(std::int16_t intRound, const std::string& strAnswer);
    void RunCountUp(const std::string& strCaption);

    // ---- Operator scoring and key routing ----
    // The official's score buttons, decisions and the routing of judges' keys and function keys.
public:
    void InitOperatorScoring();  // connects this group's controls; called at the end of construction
    // The one entry of a judge press, from a keyboard judge's key or a game controller: the judge
    // function code and the tick count of the press (0 = now). Failures go to the caller.
    void RecordJudgeScore(std::int16_t intCode, double dblMilliseconds);
    // When an add or remove button acts: always; only while the button itself is shown; or only
    // while shown, taking the action round only when it acts.
    enum class ScoreGuard { Always, WhileShown, WhileShownLateActionRound };
private:
    class KeyRouter;  // the event filter of the routing buttons and of the window itself (a child)

    // Every operator score button ends here: one entry to the score object, then the round and
    // match checks. Failures go to the calling button.
    void ApplyOperatorScore(double dblPlayer, double dblPointType, double dblPoints, double dblRound,
                            double dblTime, bool blnAddTechPoint);
    // The main clock's caption without its colons, as a number (1:30 gives 130).
    double OperatorClockValue() const;
    // The Clicks, shared by the buttons of one kind.
    void OperatorScoreButtonClick(QWidget* button, double dblPlayer, double dblPointType,
                                  double dblPoints, bool blnAddTechPoint, ScoreGuard guard);
    // dblAmountBack: what a reversal gives back (refused beyond the side's penalty total); 0 for a
    // penalty.
    void PenaltyButtonClick(double dblPlayer, double dblPointType, double dblAmountBack);
    void DecisionClick(double dblWinner, const std::string& strWinningRule);
    void FocusMainTimer();
    // The pair of key handlers that every routing control shares. Key-down: F1 to F12 run the
    // console button bound to the key, whatever the shift state. Key-press: a keyboard judge's key.
    void HandleShortcutKey(std::int16_t intKeyCode);
    void RoutedKeyPress(std::int16_t intCharCode);
};

// The one console of the run: other windows reach it only through these, never by a kept pointer.
// The console object lives for the whole run once created; closing it only hides it.
frmOSMatch* LoadedConsole();  // nullptr while it is not loaded (never opened, or closed since)
frmOSMatch& ShowConsole();    // loads it (running its start-up) when needed, shows it and brings it to the front
