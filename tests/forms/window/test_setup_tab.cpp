// The "Rules Setup" tab through its controls: rule couplings and value checks, the competitor list,
// profiles and the division file.
#include "FormsWindowFixture.h"

#include <QDir>
#include "forms/FormsTestUtil.h"
#include "TypedProfileNames.h"

namespace {
const char* const kStandardReadFailure = "Error 53 : File not found occurred.";
}

// Tests of the setup tab. The window is made the active one first: the checks made when a box is
// left, and the focus assertions, depend on focus really moving, and Qt moves keyboard focus only
// within the active window.
class SetupTab : public FormsWindowTest {
protected:
    void SetUp() override {
        FormsWindowTest::SetUp();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Packs the rules the window has stored into one pipe-separated string: judges|min|max|drop
    // flags L/H|deduction|precision flags T/U|TB1|TB2|TB3. The opening rules give
    // "5|7|10|LH|.2|T-|None|None|", with an empty third tie breaker. Controls() builds the same
    // layout from the widgets, so one expected string checks both.
    std::string Rules() const {
        const auto& r = window->Rules();
        return r.strJudges + "|" + r.strMinScore + "|" + r.strMaxScore + "|" + (r.blnRemoveLow ? "L" : "-") +
               (r.blnRemoveHigh ? "H" : "-") + "|" + r.strDeduction + "|" + (r.blnTenths ? "T" : "-") +
               (r.blnHundredths ? "U" : "-") + "|" + r.strTB1 + "|" + r.strTB2 + "|" + r.strTB3;
    }
    // What the controls show, in the same form.
    std::string Controls() const {
        return Text("txtJudges") + "|" + Text("txtMinScore") + "|" + Text("txtMaxScore") + "|" +
               (Check("chkRemoveLow")->isChecked() ? "L" : "-") + (Check("chkRemoveHigh")->isChecked() ? "H" : "-") +
               "|" + Text("txtDeduction") + "|" + (Check("chkTenths")->isChecked() ? "T" : "-") +
               (Check("chkHundredths")->isChecked() ? "U" : "-") + "|" + Entry("cboTB1") + "|" + Entry("cboTB2") +
               "|" + Entry("cboTB3");
    }
    // isVisibleTo(window) reads the label's own visibility up to the window, so the answer does
    // not hang on whether the window is on screen.
    bool SettingMsgShown() const { return Find<QLabel>("lblSettingMsg")->isVisibleTo(window); }
    // Forced visible before each case, so a case can show that its change hides the message again.
    void ShowSettingMsg() { Find<QLabel>("lblSettingMsg")->setVisible(true); }
};

// The cases run in order on one window, each starting from the state the previous one left. For
// example, "a new step 1 resets step 2" only means something because the case before it set Tie
// Breaker 2.
TEST_F(SetupTab, OpeningValuesAndCouplingsThroughTheControls) {
    // Opening state: 5 judges, scores 7 to 10, lowest and highest both dropped, deduction .2,
    // tenths ticked, tie breakers None, None and empty.
    EXPECT_EQ(Controls(), "5|7|10|LH|.2|T-|None|None|");
    EXPECT_EQ(Rules(), Controls());
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* shown;
        std::vector<std::string> messages;
    };
    // Tenths and hundredths act as a pair: unticking one ticks the other ("T-" becomes "-U" and
    // back again). The two drop boxes are coupled as well: unticking high also clears low ("--"),
    // and ticking low sets both again. That coupling also returns the tie breakers to None.
    const Case cases[] = {
        {"untick tenths", [&] { Check("chkTenths")->click(); }, "5|7|10|LH|.2|-U|None|None|", {}},
        {"untick hundredths", [&] { Check("chkHundredths")->click(); }, "5|7|10|LH|.2|T-|None|None|", {}},
        {"step 1 then a fitting step 2",
         [&] {
             Combo("cboTB1")->setCurrentText("Add Lowest Score");
             Combo("cboTB2")->setCurrentText("Add Highest Score");
         },
         "5|7|10|LH|.2|T-|Add Lowest Score|Add Highest Score|", {}},
        {"a new step 1 resets step 2", [&] { Combo("cboTB1")->setCurrentText("Add Highest Score"); },
         "5|7|10|LH|.2|T-|Add Highest Score|None|", {}},
        {"a misfit step 2", [&] { Combo("cboTB2")->setCurrentText("Add Highest Score"); },
         "5|7|10|LH|.2|T-|Add Highest Score|None|",
         {"This option is only valid when Tie Breaker 1 is Add Lowest Score."}},
        {"untick high", [&] { Check("chkRemoveHigh")->click(); }, "5|7|10|--|.2|T-|None|None|", {}},
        {"tick low", [&] { Check("chkRemoveLow")->click(); }, "5|7|10|LH|.2|T-|None|None|", {}},
        {"typing", [&] { Box("txtDeduction")->setText("0.3"); }, "5|7|10|LH|0.3|T-|None|None|", {}},
    };
    // For each case, the stored rules must match the controls exactly, only the listed messages
    // may appear, and the setting message must be hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSettingMsg();
        c.act();
        EXPECT_EQ(Controls(), c.shown);
        EXPECT_EQ(Rules(), c.shown);
        EXPECT_EQ(TakeMessages(), c.messages);
        EXPECT_FALSE(SettingMsgShown());
    }
}

// Only numbers are checked here, not their sense. "0" and "4.5" pass as judge counts. An empty or
// non-numeric box becomes "0" and says "Value must be numeric."; a negative value becomes "0" and
// says "Value must be positive.".
TEST_F(SetupTab, NumberBoxesAreCheckedWhenLeft) {
    struct Case {
        const char* box;
        const char* typed;
        const char* after;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{"txtJudges", "", "0", {"Value must be numeric."}},
                          {"txtJudges", "0", "0", {}},
                          {"txtJudges", "4.5", "4.5", {}},
                          {"txtDeduction", "-0.5", "0", {"Value must be positive."}},
                          {"txtMinScore", "seven", "0", {"Value must be numeric."}},
                          {"txtMaxScore", "10", "10", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        TypeAndLeave(c.box, c.typed);
        EXPECT_EQ(Text(c.box), c.after);
        EXPECT_EQ(TakeMessages(), c.messages);
        if (!c.messages.empty()) {
            // On a failed check the focus is put back into the offending box.
            EXPECT_EQ(QApplication::focusWidget(), Box(c.box));  // back into the box
        }
    }
    // The corrected deduction ("-0.5" turned into "0") reached the stored rules, not just the box.
    EXPECT_EQ(window->Rules().strDeduction, "0");
}

TEST_F(SetupTab, CompetitorListAddUpdateClearAndChoose) {
    auto add = [&](const char* name) {
        Box("txtNewCompetitor")->setText(name);
        Button("cmdAddComp")->click();
    };
    // Blanks around a name are trimmed. The grid keeps at least two rows, so a single name shows
    // with an empty row after it.
    add("  Ann Lee ");
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Ann Lee", ""}));
    EXPECT_EQ(Text("txtNewCompetitor"), "");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtNewCompetitor"));
    add("   ");  // nothing added, the box still emptied
    add("Bo");
    // A duplicate name is accepted; it gets its own slot.
    add("Bo");
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Ann Lee", "Bo", "Bo"}));

    // Choosing a row puts its text in the box, selected; Update rewrites that slot.
    QTest::mouseClick(Competitors()->viewport(), Qt::LeftButton, {},
                      Competitors()->visualItemRect(Competitors()->item(1, 0)).center());
    EXPECT_EQ(Text("txtNewCompetitor"), "Bo");
    // Slots count from 1, so clicking grid row 1 chooses slot 2.
    EXPECT_EQ(division.intEditCompetitorRow, 2);
    // The selection is checked only after the pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(Str(Box("txtNewCompetitor")->selectedText()), "Bo");
    Box("txtNewCompetitor")->setText("Cy");
    Button("cmdUpdateComp")->click();
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Ann Lee", "Cy", "Bo"}));
    // After an Update the chosen slot goes back to 0, which means no slot is chosen.
    EXPECT_EQ(division.intEditCompetitorRow, 0);
    // Update without a chosen slot throws the name away.
    Box("txtNewCompetitor")->setText("Di");
    Button("cmdUpdateComp")->click();
    // With slot 0 the typed "Di" goes nowhere: the list stays at 3 and the box is emptied.
    EXPECT_EQ(division.ListedCompetitors(), 3);
    EXPECT_EQ(Text("txtNewCompetitor"), "");

    // Enter in the box adds.
    Box("txtNewCompetitor")->setFocus();
    Box("txtNewCompetitor")->setText("Ed");
    QTest::keyClick(Box("txtNewCompetitor"), Qt::Key_Return);
    // Enter appended "Ed" as slot 4. Column 1 of a slot holds the name.
    EXPECT_EQ(division.strCompetitorList[4][1], "Ed");

    Button("cmdClearCompList")->click();
    // A cleared list shows a "0" row above an empty row, and no message is given.
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"0", ""}));
    EXPECT_TRUE(TakeMessages().empty());

    // After a clear: the "0" row chooses slot 1; the empty row slot 2, which Update fills behind a blank
    // slot 1, so the name is not listed until "Add New" fills slot 1.
    auto clickRow = [&](int row) {
        QTest::mouseClick(Competitors()->viewport(), Qt::LeftButton, {},
                          Competitors()->visualItemRect(Competitors()->item(row, 0)).center());
    };
    clickRow(0);
    EXPECT_EQ(Text("txtNewCompetitor"), "0");
    EXPECT_EQ(division.intEditCompetitorRow, 1);
    clickRow(1);
    EXPECT_EQ(division.intEditCompetitorRow, 2);
    Box("txtNewCompetitor")->setText("Fay");
    Button("cmdUpdateComp")->click();
    EXPECT_EQ(division.strCompetitorList[2][1], "Fay");
    // Fay sits in slot 2 but is not shown, because slot 1 is still blank.
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"0", ""}));
    add("Gus");
    // Adding Gus fills slot 1, after which both Gus and Fay are listed.
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"Gus", "Fay"}));
}

TEST_F(SetupTab, ProfileSaveWritesTheBytesInsideItsFolder) {
    services.dialogs.TypeNext(services.ProgramFolder() + "/FormsProfiles/Kata");
    Button("cmdSaveFormsProfile")->click();
    const std::string path = services.ProgramFolder() + "/FormsProfiles/Kata.txt";
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + path});
    // The file holds exactly the opening profile's text.
    EXPECT_EQ(ReadFile("FormsProfiles/Kata.txt"), formstest::kOpeningProfileText);
    EXPECT_EQ(Entry("cboSettings"), "Kata.txt");
    // After TakeMessages no dialog call is left recorded.
    EXPECT_EQ(services.dialogs.Calls().size(), 0u);

    // A name ending ".TXT" gets ".txt"; a folder outside the profiles is not written to.
    services.dialogs.TypeNext(services.ProgramFolder() + "/Logo/Forms.TXT");
    Button("cmdSaveFormsProfile")->click();
    // The folder part of the typed path is ignored: the file always lands in FormsProfiles. ".TXT"
    // is not taken as the extension, so ".txt" is appended, giving "Forms.TXT.txt".
    EXPECT_TRUE(platform::FileExists(services.ProgramFolder() + "/FormsProfiles/Forms.TXT.txt"));
    EXPECT_FALSE(platform::FileExists(services.ProgramFolder() + "/Logo/Forms.TXT.txt"));
    EXPECT_EQ(services.dialogs.Calls().back().text,
              "Profile saved as " + services.ProgramFolder() + "/FormsProfiles/Forms.TXT.txt");
    // The first recorded call is the save dialog's request: it opens in the profiles folder with
    // no name filled in.
    const auto& request = services.dialogs.Calls().front().file;
    EXPECT_EQ(request.StartFolder, services.ProgramFolder() + "/FormsProfiles");
    EXPECT_EQ(request.FileName, "");
    TakeMessages();

    // A cancelled dialog writes nothing.
    Button("cmdSaveFormsProfile")->click();
    EXPECT_TRUE(TakeMessages().empty());
    // No answer was queued, so the dialog counts as cancelled. The list keeps its two files:
    // Kata.txt and Forms.TXT.txt.
    EXPECT_EQ(Combo("cboSettings")->count(), 2);
}

TEST_F(SetupTab, ProfileSaveShortensALongNameAndRefusesANameOfDotsAndBlanks) {
    const std::string folder = services.ProgramFolder() + "/FormsProfiles/";
    // A name too long for the file system (with the save's temporary file) loses its end.
    services.dialogs.TypeNext(folder + std::string(300, 'f'));
    Button("cmdSaveFormsProfile")->click();
    // 300 typed characters are cut to 244, and ".txt" brings the name to 248.
    const std::string name = std::string(244, 'f') + ".txt";
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + folder + name});
    EXPECT_EQ(Entry("cboSettings"), name);

    // A name of nothing but dots and blanks would be a hidden file no list shows: refused, nothing written.
    for (const char* typed : {".", "..", ". .", " .", "..txt"}) {
        SCOPED_TRACE(typed);
        services.dialogs.TypeNext(folder + typed);
        Button("cmdSaveFormsProfile")->click();
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 52 : Bad file name or number occurred."});
    }
    // Only the shortened file is in the folder, hidden files included, so none of the refused
    // names left a dot file behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(Combo("cboSettings")->count(), 1);
}

TEST_F(SetupTab, ATypedProfileNameIsSavedListedAndAppliedBackOrRefused) {
    const std::string folder = services.ProgramFolder() + "/FormsProfiles/";
    int minimum = 0;
    // Each save stores a different minimum score (1, 2, 3 and so on). Reading that value back
    // after Apply proves the file listed under the saved name is the one that was written.
    for (const TypedProfileName& n : TypedProfileNames()) {
        SCOPED_TRACE(n.typed);
        const QStringList before = AllFilesIn(folder);
        Box("txtMinScore")->setText(QString::number(++minimum));
        services.dialogs.TypeNext(folder + n.typed);
        Button("cmdSaveFormsProfile")->click();
        // An empty savedMadeSafe marks a name that must be refused, with the folder left
        // unchanged.
        if (n.savedMadeSafe.empty()) {
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{kBadFileName});
            EXPECT_EQ(AllFilesIn(folder), before);
            continue;
        }
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + folder + n.savedMadeSafe});
        EXPECT_EQ(Entry("cboSettings"), n.savedMadeSafe);
        // The minimum is reset to 7 before Apply, so the expected value can only come from the
        // file.
        Box("txtMinScore")->setText("7");
        Button("cmdApply")->click();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(Text("txtMinScore"), std::to_string(minimum));
        EXPECT_EQ(Str(Find<QLabel>("lblSettingMsg")->text()), "Options are set to profile " + n.savedMadeSafe);
    }
}

TEST_F(SetupTab, ApplyingAProfile) {
    WriteFile("FormsProfiles/Breaking.txt",
              "\"Judges:\",\"3\"\r\n\"RemoveLow:\",\"Unchecked\"\r\n\"ScoreHundredths:\",\"Checked\"\r\n"
              "\"TieBreaker1:\",\"Add Lowest Score\"\r\n\"TieBreaker2:\",\"Add Lowest Score\"\r\n");
    WriteFile("FormsProfiles/Broken.txt", "\"Judges:\",\"4\"\r\n\"TieBreaker1:\",\"Fastest\"\r\n");
    // The window is rebuilt so that its profile list is read with both files already present.
    delete window.data();
    Open();
    EXPECT_EQ(Combo("cboSettings")->count(), 2);
    // Index -1: no profile is chosen when the window opens.
    EXPECT_EQ(Combo("cboSettings")->currentIndex(), -1);
    Button("cmdApply")->click();  // nothing chosen: nothing happens
    EXPECT_TRUE(TakeMessages().empty());

    Combo("cboSettings")->setCurrentText("Breaking.txt");
    Button("cmdApply")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"This option is only valid when Tie Breaker 1 is Add Highest Score."});
    // Keys the profile lacks come out blank (min, max, deduction) rather than keeping their
    // earlier values. Judges 3 is taken and hundredths replaces tenths. Tie Breaker 2 "Add Lowest
    // Score" is refused with a message and falls back to None.
    EXPECT_EQ(Controls(), "3|||--||-U|Add Lowest Score|None|None");
    EXPECT_EQ(Rules(), Controls());
    EXPECT_TRUE(SettingMsgShown());
    EXPECT_EQ(Str(Find<QLabel>("lblSettingMsg")->text()), "Options are set to profile Breaking.txt");
    EXPECT_EQ(platform::ForeColor(Find<QLabel>("lblSettingMsg")), QColor(255, 0, 0));

    // A broken profile is reported and changes nothing; choosing an entry hides the message.
    Combo("cboSettings")->setCurrentText("Broken.txt");
    EXPECT_FALSE(SettingMsgShown());
    Button("cmdApply")->click();
    // "Judges 4" and "Fastest" make the whole profile fail: the controls stay exactly as the
    // previous profile set them.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 380 : Invalid property value occurred."});
    EXPECT_EQ(Controls(), "3|||--||-U|Add Lowest Score|None|None");
    EXPECT_FALSE(SettingMsgShown());

    // A profile that has gone is reported the same way.
    platform::DeleteFileIfExists(services.ProgramFolder() + "/FormsProfiles/Broken.txt");
    Button("cmdApply")->click();
    // A chosen profile whose file has been deleted gives the standard read failure.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStandardReadFailure});
}

TEST_F(SetupTab, EveryListedProfileCanBeApplied) {
    // Names put into the folder by hand may hold characters a saved name never gets.
    for (const char* name : {"Kids: 8-10.txt", "U12..Open.txt"}) {
        SCOPED_TRACE(name);
        WriteFile(std::string("FormsProfiles/") + name, "\"Judges:\",\"3\"\r\n");
        // The list is refreshed after writing, so the hand-made file can be chosen.
        window->ShowFormsProfiles();
        Combo("cboSettings")->setCurrentText(name);
        ASSERT_EQ(Entry("cboSettings"), name);
        // Judges is set to 5 before Apply, so the "3" afterwards must come from the file.
        Box("txtJudges")->setText("5");
        Button("cmdApply")->click();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(Text("txtJudges"), "3");
        EXPECT_EQ(Str(Find<QLabel>("lblSettingMsg")->text()), std::string("Options are set to profile ") + name);
    }
}

TEST_F(SetupTab, DivisionFileFillsTheTab) {
    WriteFile("ScoredForms/Kata.txt",
              "DivisionFormatType=\"Tarnivel Athlete List\"\r\nDivisionNumber=\"12\"\r\nDivisionName=\"Kata A\"\r\n"
              "Judges=\"3\"\r\nThrowOutLowestScore=\"No\"\r\nDisplayScoreIn=\"Hundredths\"\r\n"
              "Athlete=\"17|Ann|Lee|Black|Dojo|Town\"\r\nAthlete=\"18|Bo\r\n");
    // This name must be gone once the division file's athletes replace the list.
    Box("txtNewCompetitor")->setText("Left over");
    Button("cmdAddComp")->click();
    const std::string path = services.ProgramFolder() + "/ScoredForms/Kata.txt";
    services.dialogs.TypeNext(path);
    Button("cmdBrowseDivision")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Division Loaded"});
    // "Division Loaded" was the only dialog call.
    EXPECT_EQ(services.dialogs.Calls().size(), 0u);
    EXPECT_EQ(Text("txtDivisionFile"), path);
    EXPECT_EQ(Text("txtDivisionFileFormat"), "Tarnivel Athlete List");
    EXPECT_EQ(Text("txtDivisionNumber"), "12");
    EXPECT_EQ(Text("txtDivisionName"), "Kata A");
    // 3 judges comes from the file. "No" to dropping the lowest clears both drop flags, and
    // Hundredths gives "-U". Min, max and deduction, which the file does not set, keep 7, 10 and
    // .2.
    EXPECT_EQ(Controls(), "3|7|10|--|.2|-U|None|None|");
    // Athlete fields show as "number - first - last". The two-field record "18|Bo" still ends with
    // the separator: "18 - Bo -".
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"17 - Ann - Lee", "18 - Bo -"}));

    // A file that cannot be read is reported; nothing changes and the program goes on.
    services.dialogs.TypeNext(services.ProgramFolder() + "/ScoredForms/Gone.txt");
    Button("cmdBrowseDivision")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kStandardReadFailure});
    EXPECT_EQ(Text("txtDivisionFile"), path);
    // The failed read left the two loaded athletes in place.
    EXPECT_EQ(division.ListedCompetitors(), 2);

    // Cancelled: nothing.
    Button("cmdBrowseDivision")->click();
    // No file was queued for the dialog, so it counts as cancelled and no message is given.
    EXPECT_TRUE(TakeMessages().empty());
}
