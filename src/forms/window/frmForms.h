#pragma once
// The scored-forms window: one forms, breaking or weapons division at a time on two tabs, "Rules
// Setup" (rules, profiles, division file, competitor list, second-monitor display) and "Forms"
// (judges' scores, current competitor, results). The division's tables and state live in a
// forms::FormsDivision that outlives the window (a closed and reopened window keeps the last
// division's results); the rule fields are mirrored by a forms::FormsRules.
//
// Scoring (the results grid, Initialize and End Division, score entry, Record, ranking, reruns and
// the history file) is frmFormsScoring's, which the window owns and which connects its own handlers
// to the controls below.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "forms/FormsDivision.h"
#include "forms/FormsRules.h"
#include "platform/CloseGuard.h"
#include "platform/Dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class frmFormsScoring;
class FormsDisplayWindow;

namespace platform {
class FlexGrid;
}

class frmForms : public QMainWindow {
    Q_OBJECT
public:
    // The division lives as long as the caller keeps it (the launcher keeps one for the whole run).
    explicit frmForms(forms::FormsDivision& division, QWidget* parent = nullptr);
    ~frmForms() override;

    // ---- The division and the rules ----
    forms::FormsDivision& Division() { return m_division; }
    const forms::FormsDivision& Division() const { return m_division; }
    // The rule fields as they stand now (kept in step with the controls).
    const forms::FormsRules& Rules() const { return m_rules; }
    frmFormsScoring& Scoring() { return *m_scoring; }
    // The one file dialog of the window: each use sets its start folder; file name and filter carry
    // over from the previous use unless the use sets them.
    platform::FileDialogRequest& FileDialog() { return m_fileDialog; }

    // ---- Public fields ----
    // A forms display window is open; the display clears it when it closes.
    bool blnSecondDisplay = false;
    // The open display window; a closed display leaves it null and is never driven.
    QPointer<FormsDisplayWindow> objDisplayForm;

    // ---- Rules and profiles ----
    void ApplySettings();
    void ShowFormsProfiles();
    void LoadFormsSetupProfiles(const std::string& strFilename);

    // ---- Competitor list ----
    void ClearCompetitorList();
    void AddCompetitorToList();
    void AddCompetitorToListFromFile(const std::string& strCompetitor);
    void UpdateCompetitorList();
    void DisplayCompetitorList();

    // ---- Results (the scoring's) ----
    void DisplayResultsList();
    void ClearResultsList();
    void ClearPreRerunList();

    // ---- Compact layout ----
    void TechTo800x440();

    // ---- Second-monitor display, for the scoring ----
    // Shows one competitor's judges' scores and then the total on the open display, with its pauses;
    // returns when the show is over (or at once with no display or "Skip Display Monitor" ticked).
    void DisplayJudgeScores(const std::string& strJudge1, const std::string& strJudge2,
                            const std::string& strJudge3, const std::string& strJudge4,
                            const std::string& strJudge5, const std::string& strTotal);
    // The standings on the display's third tab.
    void DisplayFinalResults();
    // The display's current-athlete box shows this text (and is shown); nothing without a display.
    void ShowDisplayCurrentAthlete(const std::string& strText);
    // After End Division: the display back on its first tab, its current-athlete box emptied and hidden.
    void ResetDisplayAfterDivision();
    // True while a score show runs: closing, "Display Now", Initialize and End Division are refused.
    bool DisplayShowRunning() const { return m_intShowDepth > 0; }

    // ---- Tabs ----
    // Division in progress: only "Forms" enabled and selected; otherwise only "Rules Setup".
    void ShowDivisionTabs(bool blnDivisionRunning);

    // Held (as a Running) by every handler that waits in the event queue: a close meanwhile deletes the
    // window only after the handler.
    platform::CloseGuard& HandlerCloseGuard() { return m_closeGuard; }

    // ---- Controls (object names as the design names them) ----
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuDisp800x440 = nullptr;
    QAction* mnuSoundBuzzer = nullptr;
    QTabWidget* SSTabMain = nullptr;

    // Tab 0 "Rules Setup".
    QGroupBox* fraFile = nullptr;
    QLineEdit* txtDivisionFile = nullptr;
    QPushButton* cmdBrowseDivision = nullptr;
    QLineEdit* txtDivisionFileFormat = nullptr;
    QGroupBox* fraDiv = nullptr;
    QLineEdit* txtDivisionNumber = nullptr;
    QLineEdit* txtDivisionName = nullptr;
    QGroupBox* fraFormsRules = nullptr;
    QComboBox* cboSettings = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdSaveFormsProfile = nullptr;
    QGroupBox* fraDispMonitor = nullptr;
    QComboBox* cboDispResolution = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QGroupBox* fraSettings = nullptr;
    QLabel* lblSettingMsg = nullptr;
    std::array<QLabel*, 11> lblSettings{};  // lblSettings_0 .. lblSettings_10
    QLineEdit* txtJudges = nullptr;
    QLineEdit* txtMinScore = nullptr;
    QLineEdit* txtMaxScore = nullptr;
    QCheckBox* chkRemoveLow = nullptr;
    QCheckBox* chkRemoveHigh = nullptr;
    QLineEdit* txtDeduction = nullptr;
    QCheckBox* chkTenths = nullptr;
    QCheckBox* chkHundredths = nullptr;
    QGroupBox* fraTie = nullptr;
    QComboBox* cboTB1 = nullptr;
    QComboBox* cboTB2 = nullptr;
    QComboBox* cboTB3 = nullptr;
    QGroupBox* fraCompSetup = nullptr;
    QPushButton* cmdClearCompList = nullptr;
    QLineEdit* txtNewCompetitor = nullptr;
    QPushButton* cmdUpdateComp = nullptr;
    QPushButton* cmdAddComp = nullptr;
    platform::FlexGrid* msfgCompetitors = nullptr;
    QGroupBox* fraPreviousDivision = nullptr;
    QLineEdit* txtDivision = nullptr;
    QPushButton* cmdBrowsePrevious = nullptr;
    QPushButton* cmdLoadPrevious = nullptr;
    QPushButton* cmdInitialize = nullptr;

    // Tab 1 "Forms".
    QGroupBox* fraJudgeScores = nullptr;
    QCheckBox* chkIncludeDeduction = nullptr;
    std::array<QLabel*, 6> lblJudges{};  // lblJudges_0 .. lblJudges_4 judges, lblJudges_5 total
    QLineEdit* txtJudge1 = nullptr;
    QLineEdit* txtJudge2 = nullptr;
    QLineEdit* txtJudge3 = nullptr;
    QLineEdit* txtJudge4 = nullptr;
    QLineEdit* txtJudge5 = nullptr;
    QLineEdit* txtTotalScore = nullptr;
    QPushButton* cmdRecord = nullptr;
    QCheckBox* chkSkipDisplayMonitor = nullptr;
    QPushButton* cmdDispFinal = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblDispScore = nullptr;
    QLabel* lblTiesMessage = nullptr;
    QPushButton* cmdRevertPreRerun = nullptr;
    QCheckBox* chkRerunTies = nullptr;
    QGroupBox* fraCurrent = nullptr;
    QLineEdit* txtCurrentComp = nullptr;
    QGroupBox* fraCompetitors = nullptr;
    platform::FlexGrid* msfgResults = nullptr;
    QPushButton* cmdEndDivision = nullptr;

    // The judge boxes by judge number 1-5 (index 0 unused).
    QLineEdit* JudgeBox(int intJudge) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction and start-up.
    void BuildMenus();
    void BuildSetupTab(QWidget* tab);
    void BuildScoringTab(QWidget* tab);
    void ConnectHandlers();
    void ConnectRuleHandlers();
    void ConnectDisplayHandlers();
    void Form_Load();

    // Handlers of the window.
    void mnuExit_Click();
    void mnuSoundBuzzer_Click();
    void PlayFormsSound(const std::string& strWave);
    void EnterPressed();

    // Rules setup.
    // The rule model into the controls, running no handler (every coupling has run in the model).
    void ShowRules();
    void RuleChanged(const std::function<void()>& change);
    void NumberBoxLostFocus(QLineEdit* box);
    // Profiles.
    void cmdApply_Click();
    void cmdSaveFormsProfile_Click();
    // Competitor list.
    void cmdAddComp_Click();
    void cmdUpdateComp_Click();
    void cmdClearCompList_Click();
    void msfgCompetitors_Click(int intRow, int intCol);
    // Division file.
    void cmdBrowseDivision_Click();
    // Display.
    void cmdDisplay_Click();
    void cmdDispFinal_Click();
    void txtCurrentComp_Change();
    // Waits the milliseconds on the tick counter, serving the event queue; ends early when the display closes.
    void DisplayPause(int intMilliseconds);
    void SetShowRunning(bool running);

    forms::FormsDivision& m_division;
    forms::FormsRules m_rules;
    // The one file dialog: each use sets its folder; name and filter carry over unless the use sets them.
    platform::FileDialogRequest m_fileDialog;
    bool m_blnShowingRules = false;
    int m_intShowDepth = 0;
    std::array<bool, 3> m_showLocked{};  // cmdDisplay, cmdInitialize, cmdEndDivision before the show
    std::unique_ptr<frmFormsScoring> m_scoring;
    platform::CloseGuard m_closeGuard{*this};
};

// The one scored-forms window of the run: loads it (running its start-up) when it is not open, shows
// it and brings it to the front. Its division outlives the window, so a reopened window still holds
// the last division's results.
frmForms& ShowScoredForms();
// The division that the scored-forms window shows, for the whole run.
forms::FormsDivision& ScoredFormsDivision();
