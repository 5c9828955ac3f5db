#pragma once
// The athlete dialog: adds, changes or removes one athlete of a bracket window's athlete list. It
// checks a saved athlete and writes the answer straight into its opener's grid "msfgAthleteList".
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}

class frmAthleteDetails : public QDialog {
    Q_OBJECT
public:
    explicit frmAthleteDetails(QWidget* parent = nullptr);

    // The bracket window whose athlete list is edited; set before the dialog is shown.
    QWidget* frmCaller = nullptr;

    // Fills the six boxes with the texts of a row of the list, as they stand, and remembers the row.
    void LoadAthlete(const platform::FlexGrid& grid, int intRow);

private:
    void cmdSaveAthlete_Click();
    void cmdClearAthlete_Click();
    void cmdRemoveAthlete_Click();
    void cmdCloseAthleteDetails_Click();
    // The opener's athlete grid; a run-time failure 91 when there is no opener.
    platform::FlexGrid& OpenerGrid() const;
    int EditedRow() const;

    QLineEdit* txtAthleteID;
    QLineEdit* txtFirstName;
    QLineEdit* txtLastName;
    QLineEdit* txtRank;
    QLineEdit* txtSchool;
    QLineEdit* txtLocation;
    QLineEdit* txtAthleteRow;
    QPushButton* cmdSaveAthlete;
    QPushButton* cmdClearAthlete;
    QPushButton* cmdRemoveAthlete;
    QPushButton* cmdCloseAthleteDetails;
};
