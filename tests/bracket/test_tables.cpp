// Fixed numbering, grid cells, table bounds and athlete texts.
#include <gtest/gtest.h>

#include <set>

#include "bracket/BracketModel.h"
#include "bracket/BracketTables.h"

using namespace bracket;

TEST(BracketTables, ResetMatchArrayFillsTheNextMatchTable) {
    BracketModel model;
    for (int m = 1; m <= kMatchRows; ++m) EXPECT_TRUE(model.Status(m).empty());  // before any division
    // In the first round, odd match m feeds position 1 and even m position 2 of match 32 + (m + 1)
    // / 2, so 1 and 2 both feed 33; 63 and 70 to 72 lead nowhere and carry "0".
    model.ResetMatchArray();
    struct Case { int match; const char* next; const char* position; };
    const Case cases[] = {{1, "33", "1"},  {2, "33", "2"},  {47, "56", "1"}, {62, "63", "2"}, {63, "0", "0"},
                          {64, "66", "1"}, {69, "71", "1"}, {70, "0", "0"},  {71, "0", "0"},  {72, "0", "0"},
                          {57, "61", "1"}, {58, "61", "2"}, {60, "62", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        EXPECT_EQ(model.MatchArray.Get(c.match, MatchCol::NextMatch), c.next);
        EXPECT_EQ(model.MatchArray.Get(c.match, MatchCol::NextPosition), c.position);
        // Columns 1 to 12 stay empty for these rows, so the two link columns lie outside that
        // range.
        for (int col = 1; col <= 12; ++col) EXPECT_TRUE(model.MatchArray.Get(c.match, col).empty());
    }
}

TEST(BracketTables, IndexesOutsideTheTablesFailAndRowZeroReadsEmpty) {
    BracketModel model;
    model.ResetMatchArray();
    // Row 0 reads as empty, while rows 73 and -1, athlete row 65 and winner column 5 throw.
    EXPECT_TRUE(model.MatchArray.Get(0, MatchCol::Status).empty());
    EXPECT_TRUE(model.Status(0).empty());
    EXPECT_THROW(model.MatchArray.Get(73, 1), platform::RuntimeError);
    EXPECT_THROW(model.MatchArray.Get(-1, 1), platform::RuntimeError);
    EXPECT_THROW(model.AthleteArray.Set(65, 1, "x"), platform::RuntimeError);
    EXPECT_THROW(model.WinnerArray.Get(1, 5), platform::RuntimeError);
    EXPECT_THROW(model.AdvanceMatchWinner(73, 1), platform::RuntimeError);
    EXPECT_THROW(model.AdvanceMatchWinner(0, 1), platform::RuntimeError);
    // A next match that is no match of the table is refused, not followed.
    model.MatchArray.Set(5, MatchCol::NextMatch, "99");
    EXPECT_THROW(model.AdvanceMatchWinner(5, 1), platform::RuntimeError);
    // A non-numeric next match also throws, and the test pins the error's number.
    model.MatchArray.Set(5, MatchCol::NextMatch, "x");
    try {
        model.AdvanceMatchWinner(5, 1);
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 13);
    }
}

TEST(BracketTables, GridCellsAreFixedAndAllDifferent) {
    const MatchCells& m1 = MatchGridLocation(1);
    // Match 1 owns the top of column 0: position 1 on row 0, position 2 on row 2, its middle cell
    // between them.
    EXPECT_EQ((std::vector<int>{m1.Pos1Row, m1.Pos1Col, m1.Pos2Row, m1.Pos2Col, m1.MidRow, m1.MidCol}),
              (std::vector<int>{0, 0, 2, 0, 1, 0}));
    const MatchCells& f = MatchGridLocation(63);
    // The final puts both positions on row 31, in columns 5 and 9, with its middle cell in column
    // 7.
    EXPECT_EQ((std::vector<int>{f.Pos1Row, f.Pos1Col, f.Pos2Row, f.Pos2Col, f.MidRow, f.MidCol}),
              (std::vector<int>{31, 5, 31, 9, 31, 7}));
    const MatchCells& t = MatchGridLocation(72);
    EXPECT_EQ((std::vector<int>{t.Pos1Row, t.Pos1Col, t.Pos2Row, t.Pos2Col, t.MidRow, t.MidCol}),
              (std::vector<int>{67, 5, 69, 5, 68, 5}));
    std::set<std::pair<int, int>> cells;
    for (int m = 1; m <= kMatchRows; ++m) {
        const MatchCells& c = MatchGridLocation(m);
        for (auto cell : {std::pair{c.Pos1Row, c.Pos1Col}, std::pair{c.Pos2Row, c.Pos2Col}, std::pair{c.MidRow, c.MidCol}}) {
            EXPECT_GE(cell.first, 0);
            EXPECT_LT(cell.first, kGridRows);
            EXPECT_GE(cell.second, 0);
            EXPECT_LT(cell.second, kGridCols);
            // Places stand in columns 6 and 7 of rows 32 to 65; no match may own one of those cells.
            if (cell.second == 6 || (cell.second == 7 && m != 63)) {
                EXPECT_FALSE(cell.first >= 31 && cell.first <= 65);
            }
            cells.insert(cell);
            // Each cell must map back to its own match, so no two matches share a cell.
            EXPECT_EQ(FindMatchAtCell(cell.first, cell.second), m);
        }
        // Each winner's middle cell is the row of its position in the next match.
        const NextMatchEntry next = NextMatchOf(m);
        if (m <= 62) {
            const MatchCells& n = MatchGridLocation(next.intMatch);
            EXPECT_EQ(c.MidRow, next.intPosition == 1 ? n.Pos1Row : n.Pos2Row) << m;
        }
    }
    // 72 matches with three cells each give 216 distinct cells.
    EXPECT_EQ(cells.size(), 216u);
    for (int m : {70, 71, 72}) {
        const GridCell r = RepechageResultCell(m);
        EXPECT_EQ(FindMatchAtCell(r.Row, r.Col), 0) << m;
        EXPECT_FALSE(r.Col == 6 && r.Row <= 65);
    }
    // The final has no result cell, and asking for one throws.
    EXPECT_THROW(RepechageResultCell(63), platform::RuntimeError);
    EXPECT_EQ(FindMatchAtCell(3, 6), 0);  // a connector cell
    EXPECT_THROW(MatchGridLocation(0), platform::RuntimeError);
}

// The cells the bracket window draws: rounds of the main bracket by their rule, the final, both
// repechage ladders, the second-and-third match and the three result cells.
TEST(BracketTables, GridCellsOfTheBracketWindowLayout) {
    auto cells = [](int m) {
        const MatchCells& c = MatchGridLocation(m);
        return std::vector<int>{c.Pos1Row, c.Pos1Col, c.Pos2Row, c.Pos2Col, c.MidRow, c.MidCol};
    };
    // Round r: the first half of its matches in column r, the second half in column 14 - r; the k-th
    // match of a half has position 1 in row 2^(r+2) k + 2^r - 1, position 2 2^(r+1) rows below it and
    // its middle cell half-way.
    const int roundFirst[] = {1, 33, 49, 57, 61};
    const int roundLast[] = {32, 48, 56, 60, 62};
    for (int r = 0; r < 5; ++r) {
        const int half = (roundLast[r] - roundFirst[r] + 1) / 2;
        for (int m = roundFirst[r]; m <= roundLast[r]; ++m) {
            SCOPED_TRACE(m);
            const bool left = m < roundFirst[r] + half;
            const int k = (m - roundFirst[r]) % half;
            const int col = left ? r : 14 - r;
            // For match 33 (r = 1, k = 0): p = 8 * 0 + 2 - 1 = 1, so rows 1, 5 and middle 3 in
            // column 1; for 62 (r = 4, second half) p = 15, so rows 15, 47 and 31 in column 10.
            const int p = (4 << r) * k + (1 << r) - 1;
            EXPECT_EQ(cells(m), (std::vector<int>{p, col, p + (2 << r), col, p + (1 << r), col}));
        }
    }
    struct Case { int match; std::vector<int> cells; };
    // Ladder steps go one row lower and one column inward: pool A (even matches) from column 0,
    // pool B (odd) from column 14, both starting at row 70; match 72 stands in column 5, rows 67
    // to 69.
    const Case cases[] = {
        {63, {31, 5, 31, 9, 31, 7}},  {64, {70, 0, 72, 0, 71, 0}},    {65, {70, 14, 72, 14, 71, 14}},
        {66, {71, 1, 73, 1, 72, 1}},  {67, {71, 13, 73, 13, 72, 13}}, {68, {72, 2, 74, 2, 73, 2}},
        {69, {72, 12, 74, 12, 73, 12}}, {70, {73, 3, 75, 3, 74, 3}},  {71, {73, 11, 75, 11, 74, 11}},
        {72, {67, 5, 69, 5, 68, 5}},  {33, {1, 1, 5, 1, 3, 1}},       {62, {15, 10, 47, 10, 31, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(cells(c.match), c.cells) << c.match;
    struct Result { int match; int row; int col; };
    // Each result cell sits on its match's middle row, one column inward: (74, 4) for 70, (74, 10)
    // for 71, (68, 6) for 72.
    for (const auto& r : {Result{70, 74, 4}, Result{71, 74, 10}, Result{72, 68, 6}}) {
        const GridCell cell = RepechageResultCell(r.match);
        EXPECT_EQ(cell.Row, r.row) << r.match;
        EXPECT_EQ(cell.Col, r.col) << r.match;
    }
}

TEST(BracketTables, AthleteTexts) {
    struct Case { const char* id; const char* first; const char* last; const char* display; const char* lines; const char* console; };
    const Case cases[] = {
        {"12", "Ann", "Lee", "12 - Ann Lee", "12\r\nAnn\r\nLee", "12_Ann_Lee"},
        {"", "", "BYE", "BYE", "BYE", "BYE"},
        {"12", "Ann", "", "12 - Ann ", "12\r\nAnn\r\n", "12_Ann_"},
        {"", "Ann", "Lee", "Ann Lee", "Ann\r\nLee", "Ann_Lee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        // An empty ID drops the ID and its separator, and an empty first name drops its separator,
        // so a bye reads "BYE"; an empty last name keeps the separator before it, as in "12 - Ann
        // ".
        EXPECT_EQ(AthleteDisplayText(c.id, c.first, c.last), c.display);
        EXPECT_EQ(AthleteLinesText(c.id, c.first, c.last), c.lines);
        EXPECT_EQ(AthleteConsoleText(c.id, c.first, c.last), c.console);
    }
}

TEST(BracketTables, SizesAndRoundViews) {
    struct Case { int n; int size; int cols; const char* view; };
    const Case cases[] = {{1, 2, 7, "Semi Finals"},     {2, 2, 7, "Semi Finals"},   {3, 4, 7, "Semi Finals"},
                          {5, 8, 9, "Quarter Finals"},  {16, 16, 11, "Round of 16"}, {17, 32, 13, "Round of 32"},
                          {33, 64, 15, "Round of 64"},  {64, 64, 15, "Round of 64"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // The size is the smallest power of two holding n, at least 2; visible columns grow by two
        // per doubling from 9 at size 8, with sizes 2 and 4 both at 7.
        EXPECT_EQ(BracketSizeFor(c.n), c.size);
        EXPECT_EQ(VisibleColsForSize(c.size), c.cols);
        EXPECT_EQ(RoundViewForVisibleCols(c.cols), c.view);
    }
    // Counts outside 1 to 64 give size 0, and an unlisted column count falls back to "Round of
    // 64".
    EXPECT_EQ(BracketSizeFor(0), 0);
    EXPECT_EQ(BracketSizeFor(65), 0);
    EXPECT_EQ(RoundViewForVisibleCols(3), "Round of 64");
    EXPECT_EQ(AthletesForRoundView("Finals"), 2);
    EXPECT_EQ(AthletesForRoundView(""), 0);
}
