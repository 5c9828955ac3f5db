// Ranking a scored division: sort, places, tie-breaker passes, the look for ties.
#include <gtest/gtest.h>

#include "forms/FormsRanking.h"
#include "FormsTestUtil.h"

using namespace forms;
using formstest::Row;
using formstest::Standings;
using formstest::Table;

namespace {
std::string Rank(ResultsTable& t, int count, bool rerun = false, const char* tb1 = "None", const char* tb2 = "None") {
    std::string step;
    RankDivision(t, count, rerun, tb1, tb2, step);
    return Standings(t);
}
}  // namespace

TEST(FormsRanking, SortAndPlacesWithoutTieBreakers) {
    struct Case {
        ResultsTable table;
        int count;
        const char* standings;
    };
    const Case cases[] = {
        // 27, 26.5, 26.5, 26 in any order end as 1, 2, 2, 4.
        {Table({{"", "D", "26"}, {"", "C", "26.5"}, {"", "A", "27"}, {"", "B", "26.5"}}), 4, "A:1 C:2 B:2 D:4"},
        {Table({{"", "A", "27"}, {"", "B", "26.5"}, {"", "C", "26.5"}, {"", "D", "26"}}), 4, "A:1 B:2 C:2 D:4"},
        // A (26), B (26), C (27): C is exchanged with A, which puts A behind B.
        {Table({{"", "A", "26"}, {"", "B", "26"}, {"", "C", "27"}}), 3, "C:1 B:2 A:2"},
        {Table({{"", "Solo", "25.1"}}), 1, "Solo:1"},
        // Totals compare as numbers, not as texts.
        {Table({{"", "A", "9.5"}, {"", "B", "10"}, {"", "C", "27"}}), 3, "C:1 B:2 A:3"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.standings);
        EXPECT_EQ(Rank(c.table, c.count), c.standings);
    }
}

TEST(FormsRanking, TieBreakerPasses) {
    struct Case {
        ResultsTable table;
        const char* tb1;
        const char* tb2;
        const char* standings;
    };
    const Case cases[] = {
        // Rows 2 and 3 tied on 2: the larger key moves up, the other takes place 3.
        {Table({{"", "A", "27"}, {"", "B", "26.5", "35.1"}, {"", "C", "26.5", "35.3"}, {"", "D", "26"}}),
         "Add Lowest Score", "None", "A:1 C:2 B:3 D:4"},
        // Three tied on 2 with keys 35.3, 35.1, 35.1: places 2, 3, 3; tie-breaker 2 splits rows 3 and 4.
        {Table({{"", "A", "27"}, {"", "B", "26.5", "35.3", "44"}, {"", "C", "26.5", "35.1", "44.1"},
                {"", "D", "26.5", "35.1", "44.4"}}),
         "Add Lowest Score", "Add Highest Score", "A:1 B:2 D:3 C:4"},
        // The same without a second step: the tie on 3 stays.
        {Table({{"", "A", "27"}, {"", "B", "26.5", "35.3", "44"}, {"", "C", "26.5", "35.1", "44.1"},
                {"", "D", "26.5", "35.1", "44.4"}}),
         "Add Lowest Score", "None", "A:1 B:2 C:3 D:3"},
        // Closest to the Mean: the stored key is 10 less the spread, so the smaller spread ranks first.
        {Table({{"", "A", "26", "9.5"}, {"", "B", "26", "9.8"}}), "Closest to the Mean Number", "None",
         "B:1 A:2"},
        // An empty key (a value of 0 is stored empty) counts as 0 instead of failing.
        {Table({{"", "A", "26", ""}, {"", "B", "26", "0.5"}, {"", "C", "26", ""}}), "Closest to the Mean Number",
         "None", "B:1 A:2 C:2"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.standings);
        EXPECT_EQ(Rank(c.table, CountNamedRows(c.table), false, c.tb1, c.tb2), c.standings);
    }
}

TEST(FormsRanking, RerunRanksOnlyTheTiedGroups) {
    // Places 1, 2, 2, 4 before the rerun; the rows of place 2 rescored 26.8 and 27.1.
    ResultsTable t = Table({{"1", "A", "27.5"}, {"2", "B", "26.8"}, {"2", "C", "27.1"}, {"4", "D", "28"}});
    t[2][colRerunPlace] = t[3][colRerunPlace] = '2';
    EXPECT_EQ(Rank(t, 4, true), "A:1 C:2 B:3 D:4");
    EXPECT_EQ(t[2][colRerunPlace], "2");
    EXPECT_EQ(t[3][colRerunPlace], "2");
}

TEST(FormsRanking, StepTextsOfTheStages) {
    ResultsTable t = Table({{"", "A", "26", "x"}, {"", "B", "26", "35"}});
    std::string step;
    EXPECT_ANY_THROW(RankDivision(t, 2, false, "Add Lowest Score", "None", step));
    EXPECT_EQ(step, "Rank by Tie Breaker 1.");
    t = Table({{"1", "A", "26"}, {"1", "B", "oops"}});
    EXPECT_ANY_THROW(RankDivision(t, 2, true, "None", "None", step));
    EXPECT_EQ(step, "Ranking Rerun Competitors.");
}

TEST(FormsRanking, LookForTies) {
    EXPECT_TRUE(HasTies(Table({{"1", "A"}, {"2", "B"}, {"2", "C"}, {"4", "D"}})));
    EXPECT_FALSE(HasTies(Table({{"1", "A"}, {"2", "B"}, {"3", "C"}})));
    EXPECT_FALSE(HasTies(Table({{"", "A"}, {"", "B"}})));  // not ranked yet
    EXPECT_FALSE(HasTies(Table({{"1", "A"}, {"", "B"}, {"", "C"}})));
}
