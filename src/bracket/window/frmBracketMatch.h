#pragma once
// The one-match dialog: the status, both athletes and the winner of the match the official clicked in
// the bracket grid, with "Start Match", "Blue Winner", "Red Winner", "Clear Winner" and "Close". It
// keeps no bracket data: its fields are a copy of the match, and every action calls its opener.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class frmBracket;

class frmBracketMatch : public QDialog {
    Q_OBJECT
public:
    explicit frmBracketMatch(QWidget* parent = nullptr);

    // Set by the opener before the dialog is shown, and again after each change of the match.
    frmBracket* frmCaller = nullptr;
    std::string strMatchStatus;
    std::string strPos1Number;
    std::string strPos1Firstname;
    std::string strPos1LastName;
    std::string strPos2Number;
    std::string strPos2FirstName;
    std::string strPos2LastName;
    std::string strMatchWinner;

    // Shows the fields.
    void LoadMatchToPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdStartMatch_Click();
    void WinnerAction(void (frmBracket::*action)());
    frmBracket& Opener() const;

    QLineEdit* txtMatchStatus;
    QLineEdit* txtBluePlayer;
    QLineEdit* txtRedPlayer;
    QLineEdit* txtWinner;
    QPushButton* cmdStartMatch;
    QPushButton* cmdBlueWinner;
    QPushButton* cmdRedWinner;
    QPushButton* cmdClearWinner;
    QPushButton* cmdClose;
};
