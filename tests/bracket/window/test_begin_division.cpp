// Begin Division from the window: the bracket drawn for its size and seeding, the view of its first
// round, the places, the ready matches, the saved progress file and the refusals.
#include "BracketWindowFixture.h"

namespace {

// Joins the indices of the columns that have a positive width with commas, so a grid showing only
// columns 4 to 10 gives "4,5,6,7,8,9,10" and a grid with every column hidden gives an empty
// string.
std::string VisibleColumns(platform::FlexGrid* grid) {
    std::string cols;
    for (int c = 0; c < grid->Cols(); ++c) {
        // A width of zero or less counts as a hidden column.
        if (grid->ColWidth(c) <= 0) continue;
        if (!cols.empty()) cols += ',';
        cols += std::to_string(c);
    }
    return cols;
}

// Three athletes under single elimination fill two semi-finals, so the fourth slot becomes a bye
// and its athlete moves on to the final without a match being played.
TEST_F(BracketWindowTest, ThreeAthletesTypedByHandOpenInTheSemiFinals) {
    TypeAthlete({"1", "Ann", "Lee", "", "", ""}, 1);
    TypeAthlete({"2", "Bo", "Ray", "", "", ""}, 2);
    TypeAthlete({"3", "Cy", "Day", "", "", ""}, 3);
    // The division number is padded with spaces on purpose: the box and the progress file keep the
    // padding, while the file name drops it.
    FillSetup(" 12 ", "Open Kata", "Standard BYE System", "Single Elimination");
    Begin();
    // TakeMessages empties the recorded message log, so an empty result means Begin showed no
    // message box at all.
    EXPECT_TRUE(TakeMessages().empty());

    EXPECT_EQ(Str(Combo("cboRoundView")->currentText()), "Semi Finals");
    EXPECT_EQ(VisibleColumns(Main()), "4,5,6,7,8,9,10");
    EXPECT_EQ(Main()->RowHeight(31), 240);
    EXPECT_EQ(Main()->RowHeight(70), 0);  // no repechage under single elimination
    EXPECT_EQ(PositionCell(61, 1), "1 - Ann Lee");
    EXPECT_EQ(PositionCell(61, 2), "2 - Bo Ray");
    EXPECT_EQ(PositionCell(62, 1), "3 - Cy Day");
    EXPECT_EQ(PositionCell(62, 2), "BYE");
    EXPECT_EQ(PositionCell(63, 2), "3 - Cy Day");  // advanced past the bye at once
    EXPECT_EQ(Status(62), "Complete");
    EXPECT_EQ(Status(63), "Not Ready");
    // Match 61 is green as the one match ready to run; match 62 is white because the bye has
    // already completed it.
    EXPECT_EQ(MiddleColour(61), QColor(0, 255, 0));
    EXPECT_EQ(MiddleColour(62), QColor(255, 255, 255));

    // The places: labels from the final's row down the rows the view shows, the bye's 4th not shown.
    EXPECT_EQ(Cell(31, 6), "1st Place:");
    EXPECT_EQ(Cell(39, 6), "2nd Place:");
    EXPECT_EQ(Cell(47, 6), "3rd Place:");
    EXPECT_EQ(Cell(55, 6), "");
    EXPECT_EQ(Main()->CellForeColor(31, 6), QColor(1, 1, 1));
    EXPECT_TRUE(Main()->CellFontBold(39, 7));

    EXPECT_EQ(Str(Find<QLabel>("lblDivisionInfo")->text()), "Division:  12          Division Name:  Open Kata");
    EXPECT_EQ(Str(Box("txtDivisionNumber")->text()), " 12 ");
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_FALSE(Find<QAction>("mnuBracket")->isEnabled());
    EXPECT_FALSE(window->blnDivisionEnded());
    // The expected file name is built from " 12 " and "Open Kata" with their spaces removed.
    const std::vector<std::string> lines = platform::ReadLines(ProgressPath("12_OpenKata_Progress.imp"));
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[2], "\"DivisionNumber= 12 \"");
    EXPECT_EQ(lines[6], "\"MainPlayers=3\"");
}

// Four cases, one per new window, cover a full 64-athlete draw and part-filled draws under
// different seedings and elimination types.
TEST_F(BracketWindowTest, FullAndPartBracketsUnderBothSeedings) {
    struct Case {
        int athletes;
        const char* seeding;
        const char* elimination;
        const char* view;
        const char* columns;
        int rowHeight;
        // Texts of a few positions: match, position, text.
        std::vector<std::tuple<int, int, std::string>> cells;
        int green;
    };
    const Case cases[] = {
        {64, "Separate By State and School", "Brazilian Repechage", "Round of 64", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14",
         600, {{1, 1, "1 - F1 L1"}, {1, 2, "33 - F33 L33"}, {32, 1, "2 - F2 L2"}, {24, 2, "64 - F64 L64"}}, 1},
        {6, "Bracketed - BYEs Inserted", "Brazilian Repechage", "Quarter Finals", "3,4,5,6,7,8,9,10,11", 480,
         {{57, 1, "1 - F1 L1"}, {57, 2, "2 - F2 L2"}, {58, 2, "BYE"}, {59, 2, "5 - F5 L5"}, {61, 2, "3 - F3 L3"}}, 57},
        {6, "Separate By State and School", "Single Elimination", "Quarter Finals", "3,4,5,6,7,8,9,10,11", 480,
         {{57, 1, "1 - F1 L1"}, {57, 2, "5 - F5 L5"}, {60, 1, "2 - F2 L2"}, {58, 2, "BYE"}, {61, 2, "3 - F3 L3"}}, 57},
        {20, "Standard BYE System", "Single Elimination", "Round of 32", "1,2,3,4,5,6,7,8,9,10,11,12,13", 600,
         {{33, 1, "1 - F1 L1"}, {33, 2, "2 - F2 L2"}, {34, 2, "BYE"}, {49, 2, "3 - F3 L3"}}, 33},
    };
    for (const Case& c : cases) {
        // Labels any failure inside the loop with the athlete count and the seeding of its case.
        SCOPED_TRACE(std::to_string(c.athletes) + " " + c.seeding);
        // Reassigning window points the fixture helpers (Main, Combo, Box) at the new window; the
        // fixture still deletes every window it opened in TearDown.
        frmBracket* w = OpenWindow();
        window = w;
        NumberedAthletes(c.athletes);
        FillSetup("1", "D", c.seeding, c.elimination);
        Begin();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(Str(Combo("cboRoundView")->currentText()), c.view);
        EXPECT_EQ(VisibleColumns(Main()), c.columns);
        EXPECT_EQ(Main()->RowHeight(31), c.rowHeight);
        // Row 64 is 240 high in every case, whatever round the view opens on.
        EXPECT_EQ(Main()->RowHeight(64), 240);
        // The repechage rows have height only when the case uses Brazilian Repechage.
        EXPECT_EQ(Main()->RowHeight(70) > 0, std::string(c.elimination) == "Brazilian Repechage");
        for (const auto& [m, p, text] : c.cells) EXPECT_EQ(PositionCell(m, p), text) << m << "/" << p;
        EXPECT_EQ(MiddleColour(c.green), QColor(0, 255, 0));
        EXPECT_EQ(Main()->TextMatrix(31, 6), "1st Place:");
        // The refused close may raise a message, so it is drained here and the next case starts
        // with an empty log.
        w->close();  // refused: the division runs
        TakeMessages();
    }
}

// All three cases reuse one window: each refused Begin must leave the division ended and the menu
// enabled, ready for the next attempt.
TEST_F(BracketWindowTest, RefusalsLeaveTheSetupTabForCorrection) {
    const std::vector<Athlete> five = {{"1", "A", "B", "", "", ""},
                                       {"2", "C", "D", "", "", ""},
                                       {"3", "E", "F", "", "", ""},
                                       {"4", "G", "H", "", "", ""},
                                       {"5", "I", "J", "", "", ""}};
    struct Case {
        const char* what;
        std::vector<Athlete> athletes;
        const char* seeding;
        std::string message;
        // The grid as the refusal leaves it: its visible columns and whether the repechage rows show.
        const char* columns;
        bool repechageShown;
    };
    const Case cases[] = {
        {"only ranks and schools", {{"", "", "", "1st Dan", "Acme", "TX"}}, "Standard BYE System", "No athletes!",
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", true},
        {"rows 2 and 3 alike",
         {{"1", "A", "B", "", "", ""}, {"2", "C", "D", "", "", ""}, {"2", "C", "D", "", "Other", ""}, {"2", "C", "D", "", "", ""}},
         "Standard BYE System",
         "There are duplicate athletes.  Please ensure that each athlete is uniguely identified.  \r\n\r\n"
         "Athletes 2 and 3 are the same. ",
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", true},
        // Refused only after the grid has been laid out for the five athletes under single elimination.
        {"no seeding type", five, "", "Please select a Bracket Seeding Type", "3,4,5,6,7,8,9,10,11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the athlete list and setup left by the previous case before this case's athletes
        // are added.
        window->ResetBrackSetupTab();
        for (const Athlete& a : c.athletes) window->AddToAthleteGrid(a.id, a.first, a.last, a.rank, a.school, a.location);
        Combo("cboBracketSeedingType")->setCurrentText(c.seeding);
        // setCurrentText leaves the selection unchanged when no item matches, so an index of -1 is
        // set to leave no seeding type chosen.
        if (!*c.seeding) Combo("cboBracketSeedingType")->setCurrentIndex(-1);
        Combo("cboBracketEliminationType")->setCurrentText("Single Elimination");
        Begin();
        // Each refusal must produce exactly one message, and it must be that case's text.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(VisibleColumns(Main()), c.columns);
        EXPECT_EQ(Main()->RowHeight(70) > 0, c.repechageShown);
        EXPECT_EQ(TabState(Tabs()), "0/0");
        EXPECT_TRUE(window->blnDivisionEnded());
        EXPECT_TRUE(Find<QAction>("mnuBracket")->isEnabled());
        // The blank division number has its time stamp all the same.
        EXPECT_EQ(Str(Box("txtDivisionNumber")->text()), "2026_03_14_09_26_53");
    }
}

// The yield step runs inside Begin Division's own yields and tries to re-enter it twice per pass:
// once through a normal click and once by emitting the clicked signal directly.
TEST_F(BracketWindowTest, ASecondPressWhileTheBracketIsDrawnIsIgnored) {
    NumberedAthletes(8);
    int passes = 0;
    bool enabledDuringRun = true;
    services.yield.Step = [this, &passes, &enabledDuringRun] {
        ++passes;
        // The flag stays true only if the button was enabled at every pass, so false proves it was
        // disabled at least once while the bracket was drawn.
        enabledDuringRun = enabledDuringRun && Button("cmdBeginDivision")->isEnabled();
        Button("cmdBeginDivision")->click();
        // Emitting clicked() ignores the button's disabled state, so only a guard inside the
        // handler can stop this second entry.
        Button("cmdBeginDivision")->clicked();  // even a click delivered straight to the handler
    };
    Begin();
    // Clearing the step keeps later yields from clicking again.
    services.yield.Step = nullptr;
    EXPECT_GT(passes, 0);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(TabState(Tabs()), "1/1");
    // Two passes in total show that neither re-entry started another run, which would have added
    // passes of its own.
    EXPECT_EQ(passes, 2);  // the two round-view passes of one Begin Division, nothing nested
}

// Switching the round view after Begin changes only which columns and rows are shown and where the
// place labels sit; the match texts stay as they were.
TEST_F(BracketWindowTest, TheOfficialChangesTheRoundView) {
    NumberedAthletes(8);
    FillSetup("1", "D", "Standard BYE System", "Single Elimination");
    Begin();
    Combo("cboRoundView")->setCurrentText("Round of 64");
    EXPECT_EQ(VisibleColumns(Main()), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(Main()->RowHeight(0), 600);
    EXPECT_EQ(PositionCell(57, 1), "1 - F1 L1");  // the division's cells keep their texts
    EXPECT_EQ(Cell(32, 6), "2nd Place:");            // the places follow the rows now shown
    // Returning to Finals restores the narrow column set, and the 2nd place label goes back to row
    // 39.
    Combo("cboRoundView")->setCurrentText("Finals");
    EXPECT_EQ(VisibleColumns(Main()), "4,5,6,7,8,9,10");
    EXPECT_EQ(Main()->RowHeight(31), 240);
    EXPECT_EQ(Cell(39, 6), "2nd Place:");
}

}  // namespace
