// Brazilian repechage: the two ladders of each finalist's victims and the second-and-third match.
#include <gtest/gtest.h>

#include "bracket/BracketModel.h"
#include "bracket/BracketTestUtil.h"

using namespace bracket;
using bracket_test::Begun;
using bracket_test::IdAt;
using bracket_test::LastAt;
using bracket_test::NumberedAthletes;
using bracket_test::Record;

namespace {

// Eight athletes A..H: A beats B (57) and C (61, C beat D in 58); E beats F (59) and G (62, G beat H in 60).
BracketModel EightAthletes() {
    AthleteList list;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) list.AddToAthleteGrid(name, name, name, "", "", "");
    // Standard seeding of 8 puts athletes 2j - 1 and 2j into the j-th match.
    BracketModel model = Begun(list, kBrazilianRepechage);
    Record(model, 57, 1);
    Record(model, 58, 1);
    Record(model, 59, 1);
    Record(model, 60, 1);
    Record(model, 61, 1);
    Record(model, 62, 1);
    return model;
}

}  // namespace

TEST(Repechage, EightAthletesLadders) {
    BracketModel model = EightAthletes();
    // Pool A: C entered 70/2, B entered 68/2 against an opening bye and went up at once.
    EXPECT_EQ(IdAt(model, 70, 2), "C");
    EXPECT_EQ(IdAt(model, 70, 1), "B");
    EXPECT_EQ(model.Status(70), "Ready");
    EXPECT_EQ(model.Status(68), "Complete");
    EXPECT_EQ(LastAt(model, 68, 1), "BYE");
    EXPECT_EQ(IdAt(model, 71, 1), "F");
    EXPECT_EQ(IdAt(model, 71, 2), "G");
    EXPECT_EQ(model.Status(64), "");
    EXPECT_EQ(model.Status(66), "");

    // A wins the final: match 72 is E against the winner of 70, whichever ends last.
    Record(model, 63, 1);
    EXPECT_EQ(IdAt(model, 72, 1), "E");
    EXPECT_EQ(model.Status(72), "Not Ready");
    Record(model, 70, 1);  // B
    model.SetReadyMatches();
    EXPECT_EQ(IdAt(model, 72, 2), "B");
    EXPECT_EQ(model.Status(72), "Ready");
}

TEST(Repechage, FinalEndingAfterThePoolTop) {
    BracketModel model = EightAthletes();
    Record(model, 71, 2);  // G wins pool B
    Record(model, 63, 2);  // E wins the final: A meets the winner of pool B
    EXPECT_EQ(IdAt(model, 72, 1), "A");
    EXPECT_EQ(IdAt(model, 72, 2), "G");
    EXPECT_EQ(model.Status(72), "Ready");
}

TEST(Repechage, SemiFinalsResetAndFillThePools) {
    BracketModel model = Begun(NumberedAthletes(8), kBrazilianRepechage);
    for (int m = 57; m <= 60; ++m) Record(model, m, 1);
    Record(model, 61, 1);
    for (int m = 64; m <= 72; ++m) EXPECT_EQ(model.Status(m), "");
    Record(model, 62, 2);
    EXPECT_EQ(model.Status(70), "Ready");
    EXPECT_EQ(model.Status(71), "Ready");
    // Clearing a semi-final empties the pools and match 72, winner columns included.
    model.intCurrentMatch = 62;
    ASSERT_EQ(model.ClearMatchWinner(), "");
    for (int m = 64; m <= 72; ++m) {
        EXPECT_EQ(model.Status(m), "");
        EXPECT_FALSE(model.PositionFilled(m, 1));
        EXPECT_FALSE(model.PositionFilled(m, 2));
        EXPECT_EQ(model.MatchArray.Get(m, MatchCol::WinnerPos), "");
    }
    EXPECT_EQ(model.MatchArray.Get(68, MatchCol::NextMatch), "70");
}

// The pool's shape for every bracket size, for finalists from both halves.
TEST(Repechage, LadderShapeBySize) {
    struct Case { int n; int firstBoutA; int firstBoutB; };
    const Case cases[] = {{4, 0, 0}, {8, 70, 71}, {16, 68, 69}, {32, 66, 67}, {64, 64, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        BracketModel model = Begun(NumberedAthletes(c.n), kBrazilianRepechage);
        for (int m = 65 - c.n; m <= 62; ++m) Record(model, m, m % 2 == 0 ? 2 : 1);
        // Ladders hold exactly the finalists' victims: one per earlier round.
        for (const auto& [semi, pool] : {std::pair{61, std::vector<int>{64, 66, 68, 70}}, std::pair{62, std::vector<int>{65, 67, 69, 71}}}) {
            int ready = 0;
            for (int m : pool)
                if (model.Status(m) == "Ready") {
                    ++ready;
                    EXPECT_EQ(m, semi == 61 ? c.firstBoutA : c.firstBoutB);
                }
            EXPECT_EQ(ready, c.n == 4 ? 0 : 1);
        }
        if (c.n == 64) {
            EXPECT_TRUE(model.PositionHoldsCompleteAthlete(64, 1));
            EXPECT_FALSE(model.PositionHoldsBye(64, 1));
        }
        if (c.n == 4) {
            // The semi-final loser wins the pool at once.
            EXPECT_EQ(model.Status(70), "Complete");
            EXPECT_EQ(model.Status(71), "Complete");
            Record(model, 63, 1);
            EXPECT_EQ(model.Status(72), "Ready");
        }
    }
}

// Match 72 in the smallest brackets: with three athletes pool B is a bye against a bye, with two the
// final's loser meets a bye, with one the final's "loser" is the bye itself and 72 waits.
TEST(Repechage, SmallBracketsSettleMatch72) {
    struct Case { int n; int finalWinner; const char* pos1Last; const char* pos2Last; const char* status; const char* winner; };
    const Case cases[] = {
        {3, 2, "L1", "BYE", "Complete", "1"},  // athlete 3 (winner of 62) wins the final
        {2, 1, "L2", "BYE", "Complete", "1"},
        {1, 1, "BYE", "", "Not Ready", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        BracketModel model = Begun(NumberedAthletes(c.n), kBrazilianRepechage);
        if (c.n == 3) {
            Record(model, 61, 1);
            EXPECT_EQ(model.Status(71), "Complete");
            EXPECT_EQ(LastAt(model, 71, 1), "BYE");
            EXPECT_EQ(LastAt(model, 71, 2), "BYE");
        }
        Record(model, 63, c.finalWinner);
        EXPECT_EQ(LastAt(model, 72, 1), c.pos1Last);
        EXPECT_EQ(LastAt(model, 72, 2), c.pos2Last);
        EXPECT_EQ(model.Status(72), c.status);
        EXPECT_EQ(model.MatchArray.Get(72, MatchCol::WinnerPos), c.winner);
    }
}

// Two athletes with identical texts in opposite halves are two athletes: each finalist's pool holds
// only the athletes that finalist beat.
TEST(Repechage, IdenticalTextsAreNotMerged) {
    AthleteList list;
    // Standard seeding of 8: (1,2) in 57, (3,4) in 58, (5,6) in 59, (7,8) in 60. Athletes 1 and 5 look alike.
    list.AddToAthleteGrid("", "Sam", "Twin", "", "", "");
    list.AddToAthleteGrid("2", "B", "B", "", "", "");
    list.AddToAthleteGrid("3", "C", "C", "", "", "");
    list.AddToAthleteGrid("4", "D", "D", "", "", "");
    list.AddToAthleteGrid("", "Sam", "Twin", "", "", "");
    list.AddToAthleteGrid("6", "F", "F", "", "", "");
    list.AddToAthleteGrid("7", "G", "G", "", "", "");
    list.AddToAthleteGrid("8", "H", "H", "", "", "");
    BracketModel model = Begun(list, kBrazilianRepechage);
    for (int m = 57; m <= 62; ++m) Record(model, m, 1);
    // Pool A: C (semi) and B (first round); pool B: G and F. No athlete of the other half.
    EXPECT_EQ(IdAt(model, 70, 2), "3");
    EXPECT_EQ(IdAt(model, 70, 1), "2");
    EXPECT_EQ(IdAt(model, 71, 2), "7");
    EXPECT_EQ(IdAt(model, 71, 1), "6");
    for (int m : {64, 65, 66, 67}) EXPECT_FALSE(model.PositionFilled(m, 2)) << m;
}

TEST(Repechage, ClearingTheFinalAndTheTopMatches) {
    BracketModel model = EightAthletes();
    Record(model, 63, 1);
    Record(model, 70, 2);
    model.SetReadyMatches();
    EXPECT_EQ(model.Status(72), "Ready");
    // Top of pool B while the final's winner is position 1: match 72 stays.
    Record(model, 71, 1);
    model.intCurrentMatch = 71;
    ASSERT_EQ(model.ClearMatchWinner(), "");
    EXPECT_EQ(model.Status(72), "Ready");
    model.intCurrentMatch = 70;
    ASSERT_EQ(model.ClearMatchWinner(), "");
    EXPECT_EQ(model.Status(72), "Not Ready");
    EXPECT_FALSE(model.PositionFilled(72, 2));
    model.intCurrentMatch = 63;
    ASSERT_EQ(model.ClearMatchWinner(), "");
    EXPECT_EQ(model.Status(72), "");
    EXPECT_FALSE(model.PositionFilled(72, 1));
}
