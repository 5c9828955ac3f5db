// The scored-forms window as a whole: its design, start-up, closing and the launcher's entry.
#include "FormsWindowFixture.h"

// The fixture opens the window before each test; these checks pin the designed start state: first
// tab, division marked ended and not in rerun mode, tie-breaks at None with the third unset and
// hidden, a single display resolution, and no dialog during start-up.
TEST_F(FormsWindowTest, OpensOnTheSetupTabWithItsDesign) {
    EXPECT_EQ(Str(window->windowTitle()), "Tarnivel 2023 - Scored Forms - Breaking - Wespons ");
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_EQ(Str(Tabs()->tabText(0)), "Rules Setup");
    EXPECT_EQ(Str(Tabs()->tabText(1)), "Forms");
    EXPECT_TRUE(division.blnDivisionEnded);
    EXPECT_FALSE(division.blnRerunMode);
    EXPECT_FALSE(Find<QLabel>("lblSettingMsg")->isVisibleTo(window));
    EXPECT_EQ(Entry("cboTB1"), "None");
    EXPECT_EQ(Entry("cboTB2"), "None");
    EXPECT_EQ(Combo("cboTB3")->currentIndex(), -1);
    EXPECT_FALSE(Combo("cboTB3")->isVisibleTo(window));
    EXPECT_EQ(Entry("cboDispResolution"), "1024 x 768");
    EXPECT_EQ(Combo("cboDispResolution")->count(), 1);
    // rfind with position 0 only matches at the start, so the label must begin with this sentence
    // and may carry more text after it.
    EXPECT_EQ(Str(Find<QLabel>("lblTiesMessage")->text()).rfind("The division is complete, but there are ties. ", 0), 0u);
    EXPECT_FALSE(Find<QAction>("mnuDisp800x440")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>("fraPreviousDivision")->isVisibleTo(window));
    EXPECT_TRUE(services.dialogs.Calls().empty());

    // Every control of the design, by name.
    const char* names[] = {"fraFile", "txtDivisionFile", "cmdBrowseDivision", "txtDivisionFileFormat", "fraDiv",
                           "txtDivisionNumber", "txtDivisionName", "fraFormsRules", "cboSettings", "cmdApply",
                           "cmdSaveFormsProfile", "fraDispMonitor", "cboDispResolution", "cmdDisplay", "fraSettings",
                           "txtJudges", "txtMinScore", "txtMaxScore", "chkRemoveLow", "chkRemoveHigh", "txtDeduction",
                           "chkTenths", "chkHundredths", "fraTie", "cboTB1", "cboTB2", "cboTB3", "fraCompSetup",
                           "cmdClearCompList", "txtNewCompetitor", "cmdUpdateComp", "cmdAddComp", "msfgCompetitors",
                           "fraPreviousDivision", "txtDivision", "cmdBrowsePrevious", "cmdLoadPrevious",
                           "cmdInitialize", "fraJudgeScores", "chkIncludeDeduction", "txtJudge1", "txtJudge2",
                           "txtJudge3", "txtJudge4", "txtJudge5", "txtTotalScore", "cmdRecord",
                           "chkSkipDisplayMonitor", "cmdDispFinal", "lblMessage", "lblDispScore", "lblTiesMessage",
                           "cmdRevertPreRerun", "chkRerunTies", "fraCurrent", "txtCurrentComp", "fraCompetitors",
                           "msfgResults", "cmdEndDivision", "lblSettings_0", "lblSettings_10", "lblJudges_5"};
    // Each name is looked up as a QWidget, so a name that exists only as an action would fail
    // here; streaming the name shows which control is missing.
    for (const char* name : names) EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(FormsWindowTest, RefusesToCloseWhileADivisionRuns) {
    // With the division running, the close event is refused with one message and no dialog call is
    // recorded; once it has ended, the exit menu entry hides the window without any message.
    division.blnDivisionEnded = false;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You must end the division before exiting."});
    EXPECT_EQ(services.dialogs.Calls().size(), 0u);

    division.blnDivisionEnded = true;
    Find<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FormsWindowTest, SoundBuzzerDoesNothing) {
    // The buzzer entry stays in the menu but plays nothing and opens no dialog.
    Find<QAction>("mnuSoundBuzzer")->trigger();
    EXPECT_TRUE(services.sound.Played.empty());
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(FormsWindowTest, ReopeningKeepsTheResultsButClearsTheList) {
    Box("txtNewCompetitor")->setText("Ann");
    Button("cmdAddComp")->click();
    // Written straight into strResults to see that the results array, unlike the competitor list,
    // outlives the window.
    division.strResults[1][forms::colName] = "Ann";
    Box("txtJudges")->setText("3");
    window->close();
    // Deleting the window makes Open build fresh controls; division is not deleted with it, so its
    // results stay while the list comes back empty and txtJudges returns to 5 rather than the
    // typed 3.
    delete window.data();
    Open();
    EXPECT_EQ(division.ListedCompetitors(), 0);
    EXPECT_EQ(division.strResults[1][forms::colName], "Ann");
    EXPECT_EQ(Text("txtJudges"), "5");  // the controls come back with their designed values
    EXPECT_EQ(TabState(Tabs()), "0/0");
}

