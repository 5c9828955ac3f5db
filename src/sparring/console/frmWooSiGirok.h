#pragma once
// The superiority dialog: the official names the winner of a best-of-3 round left level by every
// tie break. It writes its answer into the console that opened it and decides nothing itself.
#include <QDialog>

class frmOSMatch;
class QPushButton;

class frmWooSiGirok : public QDialog {
    Q_OBJECT
public:
    explicit frmWooSiGirok(QWidget* parent = nullptr);

    // The console that opened the dialog; set before the dialog is shown.
    frmOSMatch* frmCaller = nullptr;

private:
    void cmdBlueWins_Click();
    void cmdRedWins_Click();
    void cmdClose_Click();
    // Writes the side and "Woo-Si-Girok" into the opener and closes the dialog. Without an opener
    // the standard failure message is shown and the dialog stays open.
    void PickWinner(double dblSide);

    QPushButton* cmdBlueWins;
    QPushButton* cmdRedWins;
    QPushButton* cmdClose;
};
