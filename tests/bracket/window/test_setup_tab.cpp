// The "Division Setup" tab: athletes typed through the athlete dialog, the list kept together, and a
// division file read with "Browse...".
#include "BracketWindowFixture.h"

namespace {

std::vector<std::string> ListRow(platform::FlexGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int c = 1; c <= 6; ++c) cells.push_back(grid->TextMatrix(row, c));
    return cells;
}

TEST_F(BracketWindowTest, AthletesTypedByHandStayTogetherInTheList) {
    // Saved into a blank row far below the list, an athlete moves up under the last one; the texts
    // are stored without surrounding blanks.
    TypeAthlete({"101", "  Ann ", "Lee", "1st Dan", "Acme", "TX"}, 10);
    TypeAthlete({"", "Bo", "", "", "", ""}, 20);
    TypeAthlete({"103", "Cy", "Day", "", "Zen", "OK"}, 3);
    EXPECT_EQ(ListRow(Athletes(), 1), (std::vector<std::string>{"101", "Ann", "Lee", "1st Dan", "Acme", "TX"}));
    EXPECT_EQ(ListRow(Athletes(), 2), (std::vector<std::string>{"", "Bo", "", "", "", ""}));
    EXPECT_EQ(Athletes()->TextMatrix(3, 1), "103");
    EXPECT_TRUE(TakeMessages().empty());

    // The dialog opens on the clicked row with its texts and refuses what the rules refuse.
    WithDialog<frmAthleteDetails>(
        [](frmAthleteDetails& d) {
            EXPECT_EQ(DialogText(d, "txtLastName"), "Day");
            // The note under the boxes stands inside its frame, clear of the frame's bottom line.
            const QWidget* note = d.findChild<QLabel*>("lblRequiredNotice");
            EXPECT_LT(note->geometry().bottom(), note->parentWidget()->height() - 2);
            EXPECT_EQ(DialogText(d, "txtAthleteRow"), "3");
            Press(d, "cmdClearAthlete");
            EXPECT_EQ(DialogText(d, "txtAthleteID"), "");
            Press(d, "cmdSaveAthlete");
            EXPECT_TRUE(d.isVisible());
            d.findChild<QLineEdit*>("txtAthleteID")->setText("101");
            d.findChild<QLineEdit*>("txtFirstName")->setText("Ann");
            d.findChild<QLineEdit*>("txtLastName")->setText("Lee");
            Press(d, "cmdSaveAthlete");
            EXPECT_TRUE(d.isVisible());
            // No key is bound to Cancel: Escape leaves the dialog open with what was typed.
            QTest::keyClick(d.findChild<QLineEdit*>("txtLastName"), Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(DialogText(d, "txtLastName"), "Lee");
            Press(d, "cmdCloseAthleteDetails");
        },
        [this] { ClickCell(Athletes(), 3, 2); });
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Athlete ID, First Name, or Last Namme is requied!",
                                                        "Duplicate:  Athlete Already Exists in Position 1. "}));
    EXPECT_EQ(Athletes()->TextMatrix(3, 2), "Cy");  // Cancel wrote nothing

    // Remove in the middle: the athletes below move up one row each.
    WithDialog<frmAthleteDetails>([](frmAthleteDetails& d) { Press(d, "cmdRemoveAthlete"); },
                                  [this] { ClickCell(Athletes(), 1, 1); });
    EXPECT_EQ(Athletes()->TextMatrix(1, 2), "Bo");
    EXPECT_EQ(Athletes()->TextMatrix(2, 1), "103");
    EXPECT_EQ(ListRow(Athletes(), 3), std::vector<std::string>(6));

    // The header row never opens the dialog.
    bool opened = false;
    QTimer::singleShot(0, window, [this, &opened] {
        if (auto* d = window->findChild<frmAthleteDetails*>()) {
            opened = true;
            d->reject();
        }
    });
    QHeaderView* header = Athletes()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(opened);

    // "Clear Athlete List" empties the list only.
    Box("txtDivisionName")->setText("Open");
    Button("cmdClearAthleteList")->click();
    EXPECT_EQ(ListRow(Athletes(), 1), std::vector<std::string>(6));
    EXPECT_EQ(Str(Box("txtDivisionName")->text()), "Open");
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Standard BYE System");
}

class DivisionFileTest : public BracketWindowTest {
protected:
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = services.ProgramFolder() + "/BracketedForms/" + name;
        platform::AtomicWriteFile(path, content);
        return path;
    }
};

TEST_F(DivisionFileTest, BrowseFillsTheSetupTabFromTheFile) {
    std::string content =
        "Athlete=\"0|Early|Bird|||\"\r\n"
        "DivisionFormatType=\"Tarnivel Athlete List\"\r\n"
        "DivisionNumber=\"12\"\r\n"
        "DivisionName=\"Open Kata\"\r\n"
        "BracketSeedingType=\"Separate By State and School\"\r\n"
        "BracketEliminationType=\"Brazilian Repechage\"\r\n"
        "Judges=\"5\"\r\n"
        "Athlete=\"101|Ann|Lee|1st Dan|Acme|TX\"\r\n"
        "Athlete=\"102|Bo|Ray|| Zen |OK|extra\r\n";
    const std::string path = Write("kata.txt", content);
    services.dialogs.TypeNext(path);
    Button("cmdDivisionFileBrowse")->click();

    ASSERT_EQ(services.dialogs.Calls().size(), 2u);
    const auto& request = services.dialogs.Calls()[0].file;
    EXPECT_EQ(request.StartFolder, services.ProgramFolder() + "/BracketedForms");
    EXPECT_EQ(request.Filter, "Division Files (*.txt)|*.txt");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Division Loaded"});
    EXPECT_EQ(Str(Box("txtDivisionFile")->text()), path);
    EXPECT_EQ(Str(Box("txtDivisionFileFormat")->text()), "Tarnivel Athlete List");
    EXPECT_EQ(Str(Box("txtDivisionNumber")->text()), "12");
    EXPECT_EQ(Str(Box("txtDivisionName")->text()), "Open Kata");
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Separate By State and School");
    EXPECT_EQ(Str(Combo("cboBracketEliminationType")->currentText()), "Brazilian Repechage");
    EXPECT_EQ(ListRow(Athletes(), 1), (std::vector<std::string>{"101", "Ann", "Lee", "1st Dan", "Acme", "TX"}));
    EXPECT_EQ(ListRow(Athletes(), 2), (std::vector<std::string>{"102", "Bo", "Ray", "", " Zen ", "OK|extra"}));
    EXPECT_EQ(Athletes()->TextMatrix(3, 1), "");

    // A file without the list keys empties the lists' selection; the athletes of the first file go.
    services.dialogs.TypeNext(Write("bare.txt", "DivisionNumber=\"7\"\r\n"));
    Button("cmdDivisionFileBrowse")->click();
    EXPECT_EQ(Combo("cboBracketSeedingType")->currentIndex(), -1);
    EXPECT_EQ(Combo("cboBracketEliminationType")->currentIndex(), -1);
    EXPECT_EQ(Athletes()->TextMatrix(1, 1), "");
    EXPECT_EQ(Str(Combo("cboRoundView")->currentText()), "Round of 64");
}

TEST_F(DivisionFileTest, ACancelledOrFailedReadLeavesTheTypedListAsItWas) {
    TypeAthlete({"1", "Ann", "Lee", "", "", ""}, 1);
    Box("txtDivisionNumber")->setText("9");

    Button("cmdDivisionFileBrowse")->click();  // cancelled: the dialog answers nothing
    EXPECT_TRUE(TakeMessages().empty());

    services.dialogs.TypeNext(services.ProgramFolder() + "/BracketedForms/missing.txt");
    Button("cmdDivisionFileBrowse")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 53 : File not found occurred."});

    EXPECT_EQ(Athletes()->TextMatrix(1, 3), "Lee");
    EXPECT_EQ(Str(Box("txtDivisionNumber")->text()), "9");
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Standard BYE System");
}

TEST_F(DivisionFileTest, MoreAthletesThanTheListHoldsAreReported) {
    std::string content = "DivisionFormatType=\"Tarnivel Athlete List\"\r\n";
    for (int k = 1; k <= 70; ++k) content += "Athlete=\"" + std::to_string(k) + "|F|L|||\"\r\n";
    services.dialogs.TypeNext(Write("big.txt", content));
    Button("cmdDivisionFileBrowse")->click();
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Bracketing only supports up to 64 athletes.", "Division Loaded"}));
    EXPECT_EQ(Athletes()->TextMatrix(64, 1), "64");
}

}  // namespace
