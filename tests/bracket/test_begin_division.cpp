// Generating a bracket from the athlete list: refusals, byes, statuses and the automatic advance.
#include <gtest/gtest.h>

#include "bracket/BracketModel.h"
#include "bracket/BracketTestUtil.h"

using namespace bracket;
using bracket_test::Begun;
using bracket_test::IdAt;
using bracket_test::LastAt;
using bracket_test::NumberedAthletes;

TEST(BeginDivision, Refusals) {
    BracketModel model;
    model.Details.strBracketSeedingType = kSeedingStandard;
    AthleteList onlySchools;
    onlySchools.SetCell(1, 4, "Black");
    onlySchools.SetCell(1, 5, "Acme");
    onlySchools.SetCell(2, 1, "   ");
    EXPECT_EQ(model.BeginDivision(onlySchools, {}), "No athletes!");
    EXPECT_EQ(model.intMainPlayers, 0);
    EXPECT_EQ(model.MatchArray.Get(1, MatchCol::NextMatch), "33");  // next-match table already in place

    AthleteList dup = NumberedAthletes(9);
    for (int r : {3, 7, 9}) {
        dup.SetCell(r, 1, "X");
        dup.SetCell(r, 2, "Same");
        dup.SetCell(r, 3, "Name");
    }
    EXPECT_EQ(model.BeginDivision(dup, {}),
              "There are duplicate athletes.  Please ensure that each athlete is uniguely identified.  \r\n\r\n"
              "Athletes 3 and 7 are the same. ");
    EXPECT_EQ(model.intMainPlayers, 9);

    AthleteList notDuplicates = NumberedAthletes(2);
    notDuplicates.AddToAthleteGrid("X", "Ann", "Lee", "", "", "");
    notDuplicates.AddToAthleteGrid("X", "ann", "Lee", "", "", "");  // letter case differs
    notDuplicates.AddToAthleteGrid("", "Bo", "Ray", "", "", "");
    notDuplicates.AddToAthleteGrid("", "Bo", "Ray", "", "", "");    // empty ID in both
    notDuplicates.AddToAthleteGrid("", "", "BYE", "", "", "");
    notDuplicates.AddToAthleteGrid("", "", "BYE", "", "", "");
    EXPECT_EQ(model.BeginDivision(notDuplicates, {}), "");

    model.Details.strBracketSeedingType = "";
    EXPECT_EQ(model.BeginDivision(NumberedAthletes(4), {}), "Please select a Bracket Seeding Type");
    EXPECT_EQ(model.intVisibleCols, 15);
}

TEST(BeginDivision, BlankDivisionNumberGetsTheTimeStamp) {
    BracketModel model;
    model.Details.strBracketSeedingType = kSeedingStandard;
    model.Details.strDivisionNumber = "   ";
    ASSERT_EQ(model.BeginDivision(NumberedAthletes(2), platform::DateTimeValue{2024, 3, 9, 14, 5, 7}), "");
    EXPECT_EQ(model.Details.strDivisionNumber, "2024_03_09_14_05_07");
    model.Details.strDivisionNumber = " 12 ";
    ASSERT_EQ(model.BeginDivision(NumberedAthletes(2), {}), "");
    EXPECT_EQ(model.Details.strDivisionNumber, " 12 ");
}

TEST(BeginDivision, SmallBrackets) {
    {
        const BracketModel one = Begun(NumberedAthletes(1), kSingleElimination);
        EXPECT_EQ(IdAt(one, 63, 1), "1");
        EXPECT_EQ(LastAt(one, 63, 2), "BYE");
        EXPECT_EQ(one.Status(63), "Ready");  // the final is never decided automatically
        EXPECT_EQ(RoundViewForVisibleCols(one.intVisibleCols), "Semi Finals");
    }
    {
        const BracketModel two = Begun(NumberedAthletes(2), kSingleElimination);
        EXPECT_EQ(two.Status(63), "Ready");
        for (int m = 1; m <= 72; ++m)
            if (m != 63) {
                EXPECT_EQ(two.Status(m), "") << m;
            }
    }
    {
        const BracketModel three = Begun(NumberedAthletes(3), kSingleElimination);
        EXPECT_EQ(three.Status(61), "Ready");
        EXPECT_EQ(three.Status(62), "Complete");
        EXPECT_EQ(three.MatchArray.Get(62, MatchCol::WinnerPos), "1");
        EXPECT_EQ(IdAt(three, 63, 2), "3");
        EXPECT_EQ(three.Status(63), "Not Ready");
    }
}

TEST(BeginDivision, LargeBracketStatuses) {
    for (int n : {33, 37, 50, 64}) {
        SCOPED_TRACE(n);
        const BracketModel model = Begun(NumberedAthletes(n), kSingleElimination);
        for (int m = 1; m <= 32; ++m) EXPECT_TRUE(model.PositionFilled(m, 1)) << m;
        for (int m = 33; m <= 63; ++m) {
            const bool bothAdvanced = model.PositionFilled(m, 1) && model.PositionFilled(m, 2);
            EXPECT_EQ(model.Status(m), bothAdvanced ? "Ready" : "Not Ready") << m;
        }
        for (int m = 64; m <= 72; ++m) EXPECT_EQ(model.Status(m), "");
        EXPECT_EQ(model.intVisibleCols, 15);
    }
    // 37 athletes: byes everywhere but 1, 17, 9, 25 and 5; matches 2 and 3 both advanced meet in 34.
    const BracketModel model = Begun(NumberedAthletes(37), kSingleElimination);
    EXPECT_EQ(model.Status(2), "Complete");
    EXPECT_EQ(model.Status(34), "Ready");
    EXPECT_EQ(model.Status(33), "Not Ready");  // waits for match 1
    EXPECT_EQ(IdAt(model, 33, 2), "3");
}

TEST(BeginDivision, AthleteWithoutFullNameAgainstByeWaitsForTheOfficial) {
    AthleteList list = NumberedAthletes(3);
    list.SetCell(3, 2, "");  // athlete 3 (alone in 62) has no first name
    const BracketModel model = Begun(list, kSingleElimination);
    EXPECT_EQ(model.Status(62), "Ready");
    EXPECT_FALSE(model.PositionFilled(63, 2));
}

TEST(BeginDivision, ReadinessHighlight) {
    BracketModel model = Begun(NumberedAthletes(37), kSingleElimination);
    const auto colours = model.NextMatchHighlights();
    EXPECT_EQ(colours[1], MatchHighlight::Green);
    EXPECT_EQ(colours[5], MatchHighlight::Yellow);
    EXPECT_EQ(colours[34], MatchHighlight::Yellow);
    EXPECT_EQ(colours[2], MatchHighlight::White);
    model.MatchArray.Set(64, MatchCol::Status, "Ready");
    EXPECT_EQ(model.NextMatchHighlights()[64], MatchHighlight::Yellow);
    BracketModel none;
    for (auto c : none.NextMatchHighlights()) EXPECT_EQ(c, MatchHighlight::White);
}

// Byes carried forward: athletes whose texts read "BYE" are byes wherever they stand.
TEST(BeginDivision, ByesCarriedForward) {
    AthleteList list = NumberedAthletes(6);
    list.AddToAthleteGrid("", "", "BYE", "", "", "");
    list.AddToAthleteGrid("", "", "BYE", "", "", "");
    BracketModel model = Begun(list, kSingleElimination);
    // Match 60 holds two byes: position 1 moves on, and the waiting match is left to the official.
    EXPECT_EQ(model.Status(60), "Complete");
    EXPECT_EQ(model.MatchArray.Get(60, MatchCol::WinnerPos), "1");
    EXPECT_EQ(LastAt(model, 62, 2), "BYE");
    EXPECT_EQ(model.Status(62), "Not Ready");
    model.intCurrentMatch = 59;
    ASSERT_EQ(model.RedMatchWinner(), "");
    EXPECT_EQ(IdAt(model, 62, 1), "6");
    EXPECT_EQ(model.Status(62), "Ready");
}

TEST(BeginDivision, GridTextsOfTheFill) {
    BracketModel model = Begun(NumberedAthletes(3), kBrazilianRepechage);
    auto textAt = [](const std::vector<GridText>& cells, GridCell cell) {
        for (const auto& c : cells)
            if (c.intRow == cell.Row && c.intCol == cell.Col) return c.strText;
        return std::string("?");
    };
    // Every position cell, and under Brazilian repechage the three result cells, empty while undecided.
    const auto cells = model.MainBracketCells();
    ASSERT_EQ(cells.size(), 147u);
    const MatchCells& final = MatchGridLocation(63);
    const MatchCells& semi = MatchGridLocation(62);
    EXPECT_EQ(textAt(cells, {final.Pos2Row, final.Pos2Col}), "3 - F3 L3");
    EXPECT_EQ(textAt(cells, {final.Pos1Row, final.Pos1Col}), "");
    EXPECT_EQ(textAt(cells, {semi.Pos2Row, semi.Pos2Col}), "BYE");
    for (int m : {70, 71, 72}) EXPECT_EQ(textAt(cells, RepechageResultCell(m)), "") << m;
    model.intCurrentMatch = 61;
    ASSERT_EQ(model.BlueMatchWinner(), "");
    // Both pools are decided at once (athlete 2 against the opening bye, a bye against a bye): their
    // winners show in the result cells of 70 and 71.
    const auto after = model.MainBracketCells();
    ASSERT_EQ(after.size(), 147u);
    EXPECT_EQ(textAt(after, RepechageResultCell(70)), "2 - F2 L2");
    EXPECT_EQ(textAt(after, RepechageResultCell(71)), "BYE");
    // A cleared semi-final empties the pools, and with them the result cells.
    ASSERT_EQ(model.ClearMatchWinner(), "");
    EXPECT_EQ(textAt(model.MainBracketCells(), RepechageResultCell(70)), "");
    // Under single elimination the result cells are left alone.
    model.Details.strBracketEliminationType = kSingleElimination;
    EXPECT_EQ(model.MainBracketCells().size(), 144u);
}
