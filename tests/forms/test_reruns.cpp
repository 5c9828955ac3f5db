// Reruns of ties: clearing the tied rows, the backup and the revert.
#include <gtest/gtest.h>

#include "forms/FormsRanking.h"
#include "forms/FormsReruns.h"
#include "FormsTestUtil.h"

using namespace forms;
using formstest::Row;
using formstest::Table;

namespace {
// Builds a string of the 1-based row numbers whose rerun-place cell is filled, so rows 2 and 3
// marked give "23". The scan stops at the first row with an empty name, or after kMaxCompetitors
// rows.
std::string Cleared(const ResultsTable& t) {
    std::string out;
    for (int r = 1; r <= kMaxCompetitors && !t[r][colName].empty(); ++r)
        if (!t[r][colRerunPlace].empty()) out += std::to_string(r);
    return out;
}
}  // namespace

// Each table holds one or two groups of tied places. Clearing must report true, mark every row of
// every group and point FirstUnscoredRow at the first tied row. It must also copy that row's place
// into its rerun place, empty its judge, total and tie-breaker columns, and drop row 2's deduction
// while keeping its name.
TEST(FormsReruns, ClearsEveryRowOfEveryTieGroup) {
    struct Case {
        ResultsTable table;
        const char* cleared;
        int first;
    };
    // Worked cases. B and C tie at 2, giving rows "23" and first row 2. A, B and C tie at 1,
    // giving "123" and first row 1. Two groups at 2 and 4 give "2345", and the first row is still
    // 2.
    const Case cases[] = {
        {Table({{"1", "A", "27"}, {"2", "B", "26"}, {"2", "C", "26"}, {"4", "D", "25"}}), "23", 2},
        {Table({{"1", "A", "27"}, {"1", "B", "27"}, {"1", "C", "27"}, {"4", "D", "25"}}), "123", 1},
        {Table({{"1", "A", "27"}, {"2", "B", "26"}, {"2", "C", "26"}, {"4", "D", "25"}, {"4", "E", "25"}}), "2345",
         2},
    };
    // Taken by copy because the case array is const and each table is changed below.
    for (auto c : cases) {
        SCOPED_TRACE(c.cleared);
        // Row 2 belongs to a tie group in every case, so its deduction must be emptied.
        c.table[2][colDeduction] = ".2";
        EXPECT_TRUE(ClearTiedRows(c.table));
        EXPECT_EQ(Cleared(c.table), c.cleared);
        EXPECT_EQ(FirstUnscoredRow(c.table), c.first);
        const ResultRow& row = c.table[c.first];
        EXPECT_EQ(row[colRerunPlace], row[colPlace]);
        // Walks every column from colJudge1 to colTieBreaker2 inclusive.
        for (int col = colJudge1; col <= colTieBreaker2; ++col) EXPECT_EQ(row[col], "") << col;
        EXPECT_EQ(c.table[2][colDeduction], "");
        EXPECT_FALSE(c.table[2][colName].empty());
    }
}

// With no tied places, nothing is marked, the call returns false and the first unscored row is one
// past the last named row.
TEST(FormsReruns, NoTiesChangesNothing) {
    ResultsTable t = Table({{"1", "A", "27"}, {"2", "B", "26"}, {"3", "C", "25"}});
    const ResultsTable before = t;
    EXPECT_FALSE(ClearTiedRows(t));
    EXPECT_EQ(t, before);
    EXPECT_EQ(FirstUnscoredRow(t), 4);
}

// KeepPreRerunBackup runs before both reruns. The table must still revert to its state before the
// first rerun, so the second call must leave the existing backup in place.
TEST(FormsReruns, BackupIsTakenOnceAndRevertRestoresIt) {
    ResultsTable results = Table({{"1", "A", "27"}, {"2", "B", "26"}, {"2", "C", "26"}, {"4", "D", "25"}});
    const ResultsTable original = results;
    ResultsTable backup{};
    KeepPreRerunBackup(results, backup);
    ClearTiedRows(results);
    // First rerun: still tied at 2.
    results[2][colJudge1] = "8.0";
    results[2][colTotal] = "24";
    results[3][colJudge1] = "8.0";
    results[3][colTotal] = "24";
    std::string step;
    RankDivision(results, 4, true, "None", "None", step);
    // The first rerun gave B and C equal totals of 24, so ranking leaves them tied and a second
    // rerun follows.
    ASSERT_TRUE(HasTies(results));
    // Second rerun: the backup keeps the table from before the first.
    KeepPreRerunBackup(results, backup);
    ClearTiedRows(results);
    RevertToPreRerun(results, backup);
    EXPECT_EQ(results, original);
    // Reverting does not use up the backup.
    RevertToPreRerun(results, backup);  // again: the same backup
    EXPECT_EQ(results, original);
}

// With an empty backup, each row carrying a rerun place gets that place back. Its total, judge
// scores and deduction are emptied, and untouched rows keep theirs.
TEST(FormsReruns, RevertWithoutBackupGivesTheTiedPlacesBack) {
    // As after a reload: no backup, rows 2 and 3 rerun and placed 2 and 3.
    ResultsTable results = Table({{"1", "A", "27"}, {"2", "B", "26.8"}, {"3", "C", "26.5"}, {"4", "D", "25"}});
    // Row 3 had been placed 3 by the rerun, and its rerun place of "2" restores the shared second
    // place.
    results[2][colRerunPlace] = results[3][colRerunPlace] = "2";
    results[2][colDeduction] = ".2";
    ResultsTable backup{};
    RevertToPreRerun(results, backup);
    EXPECT_EQ(formstest::Standings(results), "A:1 B:2 C:2 D:4");
    EXPECT_EQ(results[2][colTotal], "");
    EXPECT_EQ(results[3][colJudge1], "");
    EXPECT_EQ(results[2][colDeduction], "");
    EXPECT_EQ(results[1][colTotal], "27");
    EXPECT_EQ(FirstUnscoredRow(results), 2);
}

// When all kMaxCompetitors rows are named and scored, the result is one past the last row.
// Emptying only row 100's first judge score makes that row the first unscored one.
TEST(FormsReruns, AFullDivisionHasNoUnscoredRow) {
    ResultsTable t{};
    for (int r = 1; r <= kMaxCompetitors; ++r) {
        t[r][colName] = 'N';
        t[r][colJudge1] = "9.0";
    }
    EXPECT_EQ(FirstUnscoredRow(t), 101);
    t[100][colJudge1] = "";
    EXPECT_EQ(FirstUnscoredRow(t), 100);
}

// Rows 4 and 5 already carry a rerun place, but their places differ, so only the rows still
// sharing a place (2 and 3) are cleared. Row 2's rerun place stays "2", and row 4's total stays.
TEST(FormsReruns, AFurtherRerunMarksOnlyItsOwnRows) {
    // After a first rerun of 1, 2, 2, 4, 4: rows 2 and 3 still tied, rows 4 and 5 settled on 4 and 5.
    ResultsTable results =
        Table({{"1", "A", "27"}, {"2", "B", "24"}, {"2", "C", "24"}, {"4", "D", "22.5"}, {"5", "E", "21"}});
    // Rows 2 and 3 get rerun place '2', and rows 4 and 5 get '4'.
    for (int r = 2; r <= 5; ++r) results[r][colRerunPlace] = r < 4 ? '2' : '4';
    ASSERT_TRUE(ClearTiedRows(results));
    EXPECT_EQ(Cleared(results), "23");
    EXPECT_EQ(results[2][colRerunPlace], "2");
    EXPECT_EQ(results[4][colTotal], "22.5");
    // Without a backup (as after a reload) a revert gives back only this rerun's tied places.
    RevertToPreRerun(results, ResultsTable{});
    EXPECT_EQ(formstest::Standings(results), "A:1 B:2 C:2 D:4 E:5");
    EXPECT_EQ(results[5][colTotal], "21");
}
