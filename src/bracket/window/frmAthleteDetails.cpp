/*
 * Edits one row of the opener's athlete grid. LoadAthlete copies a row's six cells into the boxes
 * and keeps the row number in a hidden box. Save reads the whole opener grid into an AthleteList,
 * lets SaveAthlete accept or refuse the entry, and on acceptance writes back only that row. Remove
 * blanks the row, and Cancel drops the opener. frmCaller must be set before Save or Remove,
 * because both find the grid "msfgAthleteList" by name among the opener's children and run under
 * RunGuarded.
 */
#include "frmAthleteDetails.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "AthleteGrid.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"

using namespace platform::layout;

frmAthleteDetails::frmAthleteDetails(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAthleteDetails");
    setWindowTitle("Athlete Details");
    setFont(ControlsFont());
    // No key closes the dialog: a stray Escape must not throw away what the official has typed.
    platform::IgnoreEscape(*this);
    setFixedSize(Px(9495), Px(5235 - 360));

    auto* tabs = Make<QTabWidget>(this, "sstAthleteDetails", 120, 120, 9255, 4635);
    QWidget* page = AddTabPage(tabs, "Athlete Details");
    QGroupBox* frame = Frame(page, "frameAthleteDetails", "Athlete Details ", 120, 120, 8895, 3495);

    struct Row {
        const char* label;
        const char* labelName;
        const char* caption;
        QLineEdit** box;
        const char* boxName;
    };
    // The order of this table is the order of the rows from the top; each box member is created
    // through its pointer here.
    const Row rows[] = {
        {"Athlete ID:  *", "lblAthleteID", "", &txtAthleteID, "txtAthleteID"},
        {"First Name:  *", "lblFirstName", "", &txtFirstName, "txtFirstName"},
        {"Last Name:  *", "lblLastName", "", &txtLastName, "txtLastName"},
        {"Rank:", "lblRank", "", &txtRank, "txtRank"},
        {"School:", "lblSchool", "", &txtSchool, "txtSchool"},
        {"Location:", "Label1", "", &txtLocation, "txtLocation"},
    };
    int top = 360;
    for (const Row& r : rows) {
        Label(frame, r.labelName, r.label, 240, top + 60, 1695, 255);
        *r.box = TextBox(frame, r.boxName, r.caption, 2040, top, 6615, 375);
        top += 450;  // six rows and the note below them inside the frame
    }
    // After the loop top is 360 + 6 × 450 = 3060, so the note sits at 3120, just below the sixth
    // box, and the hidden row box shares the note's line.
    Label(frame, "lblRequiredNotice", "*  AthleteID, First Name, or Last Name must be entered.", 240, top + 60, 8415, 255);
    // Holds the edited row number as text; it stays hidden and only EditedRow reads it back.
    txtAthleteRow = TextBox(frame, "txtAthleteRow", "", 2040, top, 615, 375);
    txtAthleteRow->setVisible(false);

    cmdSaveAthlete = Button(page, "cmdSaveAthlete", "Save", 1320, 3720, 1335, 375);
    cmdClearAthlete = Button(page, "cmdClearAthlete", "Clear", 3000, 3720, 1335, 375);
    cmdRemoveAthlete = Button(page, "cmdRemoveAthlete", "Remove", 4680, 3720, 1335, 375);
    cmdCloseAthleteDetails = Button(page, "cmdCloseAthleteDetails", "Cancel", 6360, 3720, 1335, 375);
    // Enter in any box saves.
    cmdSaveAthlete->setDefault(true);
    StyleFrames(this);

    connect(cmdSaveAthlete, &QPushButton::clicked, this, [this] { cmdSaveAthlete_Click(); });
    connect(cmdClearAthlete, &QPushButton::clicked, this, [this] { cmdClearAthlete_Click(); });
    connect(cmdRemoveAthlete, &QPushButton::clicked, this, [this] { cmdRemoveAthlete_Click(); });
    connect(cmdCloseAthleteDetails, &QPushButton::clicked, this, [this] { cmdCloseAthleteDetails_Click(); });
}

void frmAthleteDetails::LoadAthlete(const platform::FlexGrid& grid, int row) {
    QLineEdit* boxes[] = {txtAthleteID, txtFirstName, txtLastName, txtRank, txtSchool, txtLocation};
    // The box order matches grid columns 1 to 6, hence index c - 1.
    for (int c = 1; c <= 6; ++c) SetCaption(boxes[c - 1], grid.TextMatrix(row, c));
    SetCaption(txtAthleteRow, std::to_string(row));
}

platform::FlexGrid& frmAthleteDetails::OpenerGrid() const {
    // A missing opener and an opener without a child of that name both end in error 91.
    auto* grid = frmCaller ? frmCaller->findChild<platform::FlexGrid*>("msfgAthleteList") : nullptr;
    if (!grid) throw platform::RuntimeError(platform::errObjectNotSet);
    return *grid;
}

int frmAthleteDetails::EditedRow() const { return platform::CInt(Text(txtAthleteRow)); }

void frmAthleteDetails::cmdSaveAthlete_Click() {
    platform::RunGuarded([this] {
        platform::FlexGrid& grid = OpenerGrid();
        const int row = EditedRow();
        // The whole list is read so that SaveAthlete sees every row, not just the edited one; only
        // the edited row is written back.
        bracket::AthleteList list = bracket_window::ReadAthleteGrid(grid);
        const std::string refusal =
            list.SaveAthlete(row, {Text(txtAthleteID), Text(txtFirstName), Text(txtLastName), Text(txtRank),
                                   Text(txtSchool), Text(txtLocation)});
        // On a refusal the message is shown and the dialog stays open with the typed texts, so
        // they can be corrected.
        if (!refusal.empty()) {
            platform::services().dialogs->MsgBox(refusal);
            return;
        }
        // The row is written from what the list now holds for it, not from the boxes.
        bracket_window::WriteAthleteRow(grid, row, list.Row(row));
        accept();
    });
}

void frmAthleteDetails::cmdClearAthlete_Click() {
    // Only the six visible boxes are cleared; the hidden row number stays, so a later Save still
    // targets the same row.
    for (QLineEdit* box : {txtAthleteID, txtFirstName, txtLastName, txtRank, txtSchool, txtLocation}) box->clear();
}

void frmAthleteDetails::cmdRemoveAthlete_Click() {
    platform::RunGuarded([this] {
        // Removal writes an empty record into the edited row; the list is not read and nothing is
        // checked.
        bracket_window::WriteAthleteRow(OpenerGrid(), EditedRow(), {});
        accept();
    });
}

void frmAthleteDetails::cmdCloseAthleteDetails_Click() {
    // With the opener dropped, any later Save or Remove fails with error 91 until frmCaller is set
    // again.
    frmCaller = nullptr;
    reject();
}
