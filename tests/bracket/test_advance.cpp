// Winner advance, readiness and the recording and clearing of results.
#include <gtest/gtest.h>

#include <set>

#include "bracket/BracketModel.h"
#include "bracket/BracketTestUtil.h"

using namespace bracket;
using bracket_test::Begun;
using bracket_test::IdAt;
using bracket_test::NumberedAthletes;

// Matches 5 and 6 both feed match 35. The winner of 5 fills its position 1 and the winner of 6 its
// position 2, and 35 is Ready only once both have arrived. The winning position goes into
// WinnerPos and the other into LoserPos; both 0 and 3 are recorded as position 2.
TEST(Advance, WinnersEnterTheirNextMatch) {
    BracketModel model = Begun(NumberedAthletes(64), kSingleElimination);
    model.AdvanceMatchWinner(5, 1);
    EXPECT_EQ(IdAt(model, 35, 1), model.MatchArray.Get(5, MatchCol::Pos1ID));
    EXPECT_EQ(model.Status(35), "Not Ready");
    model.AdvanceMatchWinner(6, 0);  // any position but 1 is position 2
    EXPECT_EQ(IdAt(model, 35, 2), model.MatchArray.Get(6, MatchCol::Pos2ID));
    EXPECT_EQ(model.Status(35), "Ready");
    EXPECT_EQ(model.MatchArray.Get(6, MatchCol::WinnerPos), "2");
    EXPECT_EQ(model.MatchArray.Get(6, MatchCol::LoserPos), "1");
    model.AdvanceMatchWinner(7, 3);
    EXPECT_EQ(model.MatchArray.Get(7, MatchCol::WinnerPos), "2");
}

// With two athletes the only match is the final, 63. Its result completes the bracket, and under
// single elimination matches 64 to 72 keep an empty status.
TEST(Advance, SingleEliminationFinalEndsTheBracket) {
    BracketModel model = Begun(NumberedAthletes(2), kSingleElimination);
    model.AdvanceMatchWinner(63, 2);
    EXPECT_EQ(model.Status(63), "Complete");
    for (int m = 64; m <= 72; ++m) EXPECT_EQ(model.Status(m), "");
}

// SetReadyMatches judges a match by its two last-name cells. Match 10 lacks position 2 and stays
// Not Ready, 11 counts its bye as an opponent and is marked Ready, and a Complete match is never
// set back.
TEST(Advance, SetReadyMatchesOnlyMarksFullMatches) {
    BracketModel model;
    model.ResetMatchArray();
    model.MatchArray.Set(10, MatchCol::Pos1Last, "A");
    model.MatchArray.Set(10, MatchCol::Status, "Not Ready");
    model.MatchArray.Set(11, MatchCol::Pos1Last, "A");
    model.MatchArray.Set(11, MatchCol::Pos2Last, "BYE");
    model.MatchArray.Set(12, MatchCol::Pos1Last, "A");
    model.MatchArray.Set(12, MatchCol::Pos2Last, "B");
    model.MatchArray.Set(12, MatchCol::Status, "Complete");
    model.SetReadyMatches();
    EXPECT_EQ(model.Status(10), "Not Ready");
    EXPECT_EQ(model.Status(11), "Ready");
    EXPECT_EQ(model.Status(12), "Complete");
}

// Each press first checks that the current match is Ready, so no match at all, or one already
// decided, gets a message and leaves the array untouched.
TEST(RecordWinner, GuardsAndMessages) {
    BracketModel model = Begun(NumberedAthletes(64), kSingleElimination);
    model.intCurrentMatch = 0;  // the last click hit no match
    EXPECT_EQ(model.BlueMatchWinner(), "Match is not Ready.");
    EXPECT_EQ(model.ClearMatchWinner(), "Winner is not identified.");

    model.intCurrentMatch = 5;
    EXPECT_EQ(model.BlueMatchWinner(), "");
    // The whole array is copied so that the comparison after the second press proves the refusal
    // wrote nothing.
    const auto before = model.MatchArray;
    EXPECT_EQ(model.BlueMatchWinner(), "Match is not Ready.");
    EXPECT_TRUE(model.MatchArray == before);

    model.intCurrentMatch = 6;
    EXPECT_EQ(model.RedMatchWinner(), "");
    model.intCurrentMatch = 35;
    EXPECT_EQ(model.BlueMatchWinner(), "");
    // Match 5's next match is complete: neither a new result nor a clear is accepted.
    model.MatchArray.Set(5, MatchCol::Status, "Ready");
    model.intCurrentMatch = 5;
    EXPECT_EQ(model.RedMatchWinner(),
              "One or more subsequent matches are already complete.  You must clear the winner of that match first.");
    model.MatchArray.Set(5, MatchCol::Status, "Complete");
    EXPECT_EQ(model.ClearMatchWinner(),
              "One or more subsequent matches are already complete.  You must clear the winner of that match first.");

    // A winner position of blanks only counts as no winner.
    model.MatchArray.Set(9, MatchCol::WinnerPos, "  ");
    model.intCurrentMatch = 9;
    EXPECT_EQ(model.ClearMatchWinner(), "Winner is not identified.");
}

// Matches 1 and 2 feed 33. Clearing match 1 takes its winner back out of 33 and leaves the winner
// of 2 in place. It returns 33 to Not Ready and 1 to Ready, and empties both result positions of
// match 1.
TEST(RecordWinner, ClearUndoesTheAdvance) {
    BracketModel model = Begun(NumberedAthletes(64), kSingleElimination);
    model.intCurrentMatch = 1;
    ASSERT_EQ(model.BlueMatchWinner(), "");
    model.intCurrentMatch = 2;
    ASSERT_EQ(model.BlueMatchWinner(), "");
    EXPECT_EQ(model.Status(33), "Ready");
    model.intCurrentMatch = 1;
    ASSERT_EQ(model.ClearMatchWinner(), "");
    EXPECT_FALSE(model.PositionFilled(33, 1));
    EXPECT_TRUE(model.PositionFilled(33, 2));
    EXPECT_EQ(model.Status(33), "Not Ready");
    EXPECT_EQ(model.Status(1), "Ready");
    EXPECT_EQ(model.MatchArray.Get(1, MatchCol::WinnerPos), "");
    EXPECT_EQ(model.MatchArray.Get(1, MatchCol::LoserPos), "");
}

// The final, 63, has no next match to check, so both a result and its clear are accepted, and the
// final is Ready again.
TEST(RecordWinner, FinalAndTopMatchesAreNeverRefusedByTheNextMatchGuard) {
    BracketModel model = Begun(NumberedAthletes(2), kSingleElimination);
    model.intCurrentMatch = 63;
    EXPECT_EQ(model.BlueMatchWinner(), "");
    EXPECT_EQ(model.ClearMatchWinner(), "");
    EXPECT_EQ(model.Status(63), "Ready");
}

// Every division size, both elimination types, every bout won by either side: the division plays to
// its end with no refusal, and the places are all athletes of the division.
TEST(RecordWinner, EveryDivisionPlaysToTheEnd) {
    // Two elimination types, two seedings, 63 sizes and two sides make 504 divisions. Each is
    // begun fresh and played until no match is ready.
    for (const char* type : {kSingleElimination, kBrazilianRepechage}) {
        for (const char* seeding : {kSeedingStandard, kSeedingSeparate}) {
            for (int n = 2; n <= 64; ++n) {
                for (int side = 1; side <= 2; ++side) {
                    SCOPED_TRACE(std::string(type) + " " + seeding + " n=" + std::to_string(n) + " side=" + std::to_string(side));
                    BracketModel model = Begun(NumberedAthletes(n), type, seeding);
                    // With side 1, even-numbered matches go to Blue and odd ones to Red; with side
                    // 2 it is the reverse. Across the two runs every match is won once by each
                    // position.
                    bracket_test::PlayAll(model, [side](int m) { return (m % 2 == 0) ? side : 3 - side; });
                    EXPECT_EQ(model.Status(63), "Complete");
                    if (std::string(type) == kBrazilianRepechage) {
                        EXPECT_EQ(model.Status(72), "Complete");
                    }
                    std::set<std::string> ids;
                    // Capping at 8 and then at 3 leaves min(n, 3), so with two athletes only
                    // places 1 and 2 must hold an athlete.
                    const int shown = std::min(n, 8);
                    for (int p = 1; p <= kPlaceRows; ++p) {
                        const std::string& id = model.WinnerArray.Get(p, PlaceCol::ID);
                        EXPECT_NE(model.WinnerArray.Get(p, PlaceCol::LastName), "BYE");
                        // Empty places are skipped, so the test fails only when the same athlete
                        // is named in two places.
                        if (!id.empty()) {
                            EXPECT_TRUE(ids.insert(id).second) << "place " << p << " repeats " << id;
                        }
                    }
                    // Places 1 to 3 are always athletes once three take part.
                    for (int p = 1; p <= std::min(shown, 3); ++p) EXPECT_NE(model.WinnerArray.Get(p, PlaceCol::ID), "") << p;
                }
            }
        }
    }
}
