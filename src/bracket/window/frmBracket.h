#pragma once
// The bracket window: one bracket division at a time on three tabs ("Division Setup", "Bracket",
// "Match"). The bracket model (tables, seeding, advance, repechage, places, progress file) is its
// logic; the window holds the setup boxes, the athlete list, the bracket grid and the match in
// progress, and lays the grid out and draws it.
//
// Two modes, told by `strBracketType`: empty for Bracketed Forms (a new window from the launcher on
// every click), "Sparring" for the sparring console's own bracket window.
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "bracket/AthleteList.h"
#include "bracket/BracketModel.h"
#include "platform/CloseGuard.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class frmBracketDisp1024_768;
class frmBracketMatch;

namespace platform {
class FlexGrid;
}

class frmBracket : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBracket(QWidget* parent = nullptr);
    ~frmBracket() override;

    // ---- Public fields ----
    // "Sparring" for the console's own bracket window; empty (forms mode) for every other.
    std::string strBracketType;
    // Set by the sparring console on its own bracket window: run when that window closes, so that the
    // console's next "View Bracket" creates a new one.
    std::function<void()> OnSparringBracketClosed;
    // Set by the sparring console on its own bracket window: the hand-off of a started match to the
    // console's SetCurrentMatch (division, match number, Blue athlete, Red athlete).
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
        SetConsoleCurrentMatch;
    // The bracket display on the second monitor once this window has shown it. The display clears both
    // when it is closed, so a closed display is never pushed to.
    bool blnDisplayShown = false;
    QPointer<frmBracketDisp1024_768> objDisplayForm;

    // ---- Read access to the division ----
    const bracket::BracketModel& Bracket() const { return m_model; }
    bool blnDivisionEnded() const { return m_blnDivisionEnded; }
    std::int16_t intCurrentMatch() const { return m_model.intCurrentMatch; }
    std::int16_t intWinnerFlashCount() const { return m_intWinnerFlashCount; }

    // ---- Athlete list of the setup tab ----
    void AddToAthleteGrid(const std::string& strAthleteID, const std::string& strFirstName,
                          const std::string& strLastName, const std::string& strRank, const std::string& strSchool,
                          const std::string& strLocation);
    void RemoveBlankAthleteRows();
    void ResetAthleteList();
    void ResetBrackSetupTab();

    // ---- Bracket grid: geometry, views, drawing, texts, places, readiness ----
    void ResetMainBracket();
    void SetMainVisibility(std::int32_t lngAthletes);
    void SetRowHeightMain(std::int16_t intRoundOf);
    void DrawMainBracket();
    void FillMainBracket();
    void IdentifyWinners();
    void DisplayWinnersInMain();
    void SetReadyMatches();
    void ResetNextMatch();
    void SetNextMatch();

    // ---- The current match (the one opened from the grid) ----
    void BlueMatchWinner();
    void RedMatchWinner();
    void ClearMatchWinner();
    void StartTheMatch();

    // ---- Saving and the display ----
    void UpdateSavedBracketInfo();
    void ForceBracketUpdate();

    // ---- Used by the sparring console ----
    void HideSecondDisplay();
    void ShowNormalForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction (design values) and start-up.
    void BuildMenus();
    void BuildSetupTab(QWidget* tab);
    void BuildBracketTab(QWidget* tab);
    void BuildMatchTab(QWidget* tab);
    void ConnectHandlers();
    void Form_Load();
    void SizeControls();

    // Handlers.
    void mnuExit_Click();
    void mnuReloadInProcess_Click();
    void cmdDivisionFileBrowse_Click();
    void cmdClearAthleteList_Click();
    void msfgAthleteList_Click(int intRow, int intCol);
    void cmdBeginDivision_Click();
    void cboRoundView_Click();
    void cmdEndDivision_Click();
    void cmdAdvance_Click();
    void msfgMain_Click(int intRow, int intCol);
    void cmdBlueWinner_Click();
    void cmdRedWinner_Click();
    void timWinnerBlue_Timer();
    void timWinnerRed_Timer();
    void cmdSecondDisplay_Click();
    void msfgMain_Scroll();
    void cmdPrintTest_Click();
    void DisplayClosed();

    // Steps of the handlers.
    void BeginDivision();
    void ReloadBracketInProcess();
    void ApplyReloadedBracket(bracket::AthleteList athletes, bracket::BracketModel model);
    void ShowDivisionCaption();
    void EndCurrentMatch();
    void RecordWinner(int intPosition);
    // Shows the model's refusal, or redraws, saves and pushes the changed bracket.
    void ApplyResultChange(const std::string& strRefusal);
    void AfterResultChanged();
    void CopyMatchToDialog();
    void WinnerButton(int intPosition);
    void WinnerBlinkTick(int intPosition);
    // Hands the started match (division, match number, both athletes) to the sparring console.
    void HandOffToConsole(int intMatch);
    void UpdateBracketDisplay();
    void SizeMainColumns();
    void SelectRoundView(const std::string& strView);
    // Only this tab of the window (0 setup, 1 bracket, 2 match) enabled and selected; likewise the
    // display's tab of the same stage when the display is shown.
    void ShowStage(int intTab);
    void SelectWindowTab(int intTab);
    void ShowDisplayTab(int intTab);
    // The display this window has shown, while it is open; nullptr otherwise.
    frmBracketDisp1024_768* ShownDisplay() const;

    bool IsSparring() const;
    // The setup boxes into the model's division details, read each time they matter.
    void SyncDetails();
    bracket::AthleteList AthleteListFromGrid() const;
    void ShowAthleteList(const bracket::AthleteList& list);
    std::string ModeFolder() const;

    bracket::BracketModel m_model;
    // Every handler that waits in the event queue (the round views, the display copy, a reload, the
    // winner buttons, the dialogs whose buttons do so) holds a Running of it: a close meanwhile deletes
    // the window only after the handler.
    platform::CloseGuard m_closeGuard{*this};
    bool m_blnDivisionEnded = true;
    bool m_blnBeginning = false;
    std::int16_t m_intWinnerFlashCount = 0;
    QPointer<frmBracketMatch> m_openMatchDialog;

    // ---- Controls ----
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuBracket = nullptr;
    QAction* mnuReloadInProcess = nullptr;
    QAction* mnuReloadCompleted = nullptr;
    QTabWidget* sstBracket = nullptr;

    QGroupBox* frameDivisionSetup = nullptr;
    QGroupBox* frameDivisionFile = nullptr;
    QLineEdit* txtDivisionFile = nullptr;
    QPushButton* cmdDivisionFileBrowse = nullptr;
    QLineEdit* txtDivisionFileFormat = nullptr;
    QLabel* lblReloadDivision = nullptr;
    QGroupBox* frameDivisionDetails = nullptr;
    QLineEdit* txtDivisionNumber = nullptr;
    QLineEdit* txtDivisionName = nullptr;
    QComboBox* cboBracketSeedingType = nullptr;
    QComboBox* cboBracketEliminationType = nullptr;
    QPushButton* cmdSecondDisplay = nullptr;
    QPushButton* cmdBeginDivision = nullptr;
    QGroupBox* frameAthletes = nullptr;
    QPushButton* cmdClearAthleteList = nullptr;
    QLabel* lblAthleteInst = nullptr;
    platform::FlexGrid* msfgAthleteList = nullptr;

    QComboBox* cboRoundView = nullptr;
    QLabel* lblDivisionInfo = nullptr;
    QPushButton* cmdAdvance = nullptr;
    QPushButton* cmdPrintTest = nullptr;
    QPushButton* cmdEndDivision = nullptr;
    platform::FlexGrid* msfgMain = nullptr;

    QGroupBox* frameCurrentMatch = nullptr;
    QGroupBox* frameBlue = nullptr;
    QPlainTextEdit* txtBluePlayerName = nullptr;
    QPushButton* cmdBlueWinner = nullptr;
    QGroupBox* frameRed = nullptr;
    QPlainTextEdit* txtRedPlayerName = nullptr;
    QPushButton* cmdRedWinner = nullptr;
    QPushButton* cmdCancelMatch = nullptr;
    QTimer* timWinnerBlue = nullptr;
    QTimer* timWinnerRed = nullptr;
};

// The caption the launcher gives every Bracketed Forms window.
extern const char* const kBracketedFormsCaption;
