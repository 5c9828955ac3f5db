#pragma once
// "Current Match History": the scoring history of the match on the console, shown modally by
// "Review Score". The opener fills MatchHistoryTable and the public fields, then shows it; the
// window builds its grid and summary once, while it loads.
#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;
namespace platform {
class FlexGrid;
}

class frmCurrentMatchHistory : public QDialog {
public:
    explicit frmCurrentMatchHistory(QWidget* parent = nullptr);

    // ---- Public fields, set by the opener ----
    bool blnBestOf3 = false;
    double dblRoundOneWinner = 0, dblRoundTwoWinner = 0, dblRoundThreeWinner = 0;  // 1 Blue, 2 Red
    std::string strRoundOneWinRule, strRoundTwoWinRule, strRoundThreeWinRule;
    std::string strDivision, strMatch, strBluePlayer, strRedPlayer;
    double dblMatchWinner = 0;
    std::string strMatchWinRule;  // the console's winning message, or empty
    // The console's setup values the window reads at load: the three technique boxes and the
    // penalty method list.
    std::string strPunchValue, strBodyKickValue, strHeadKickValue, strHandlePenalties;

    // Builds the grid and the summary; a failure ends the filling with its message.
    void Form_Load();
    // Loads the window and shows it modally; returns once it is closed.
    void ShowModal();

    QPlainTextEdit* txtScoreSummary = nullptr;
    platform::FlexGrid* msfgMatchHistory = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void cmdPrint_Click();
};
