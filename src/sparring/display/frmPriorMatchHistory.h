#pragma once
// "Prior Match History": a match read back from its history file, chosen through the window's own
// menu. Opens empty; every reading replaces the program-wide MatchHistoryTable and the display.
#include <QDialog>
#include <string>

class QAction;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class FlexGrid;
}

class frmPriorMatchHistory : public QDialog {
public:
    explicit frmPriorMatchHistory(QWidget* parent = nullptr);

    // "&Display a Previous Match": the file-open dialog, then the file's rows and summary.
    void mnuDisplayMatch_Click();
    // Shows the window modally; returns once it is closed.
    void ShowModal() { exec(); }

    QPlainTextEdit* txtMessage = nullptr;
    platform::FlexGrid* msfgMatchHistory = nullptr;
    QPushButton* cmdPrint = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuDisplayMatch = nullptr;
    QAction* mnuLoadMatch = nullptr;  // "&Load Displayed Match to Scoring": always disabled

private:
    void cmdPrint_Click();
    std::string m_fileName;  // the dialog's file name of its previous use
};
