// Places 1 to 8 under both elimination types, bye places removed, and their cells in the grid.
#include <gtest/gtest.h>

#include "bracket/BracketModel.h"
#include "bracket/BracketTestUtil.h"

using namespace bracket;
using bracket_test::Begun;
using bracket_test::NumberedAthletes;
using bracket_test::Record;

namespace {

std::string Places(const BracketModel& model) {
    std::string text;
    for (int p = 1; p <= kPlaceRows; ++p) text += model.WinnerArray.Get(p, PlaceCol::LastName) + (p < kPlaceRows ? "," : "");
    return text;
}

AthleteList Lettered(const std::string& letters, const std::vector<std::string>& schools = {}) {
    AthleteList list;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string name(1, letters[i]);
        list.AddToAthleteGrid(name, name, name, "", i < schools.size() ? schools[i] : "", "");
    }
    return list;
}

const auto kAllVisible = [](int) { return true; };

}  // namespace

TEST(Places, SingleEliminationEightAthletes) {
    BracketModel model = Begun(Lettered("ABCDEFGH"), kSingleElimination);
    EXPECT_EQ(Places(model), ",,,,,,,");
    // With no result the labels show with empty athlete cells.
    const auto empty = model.DisplayWinnersInMain(kAllVisible);
    ASSERT_EQ(empty.size(), 8u);
    EXPECT_EQ(empty[0].strLabel, "1st Place:");
    EXPECT_EQ(empty[0].intRow, 31);
    EXPECT_EQ(empty[7].strLabel, "8th Place:");
    EXPECT_EQ(empty[7].intRow, 38);
    EXPECT_EQ(empty[7].strText, "");

    for (int m : {57, 58, 59, 60}) Record(model, m, 1);
    EXPECT_EQ(Places(model), ",,,,B,D,F,H");
    Record(model, 61, 2);
    Record(model, 62, 1);
    Record(model, 63, 1);
    EXPECT_EQ(Places(model), "C,E,A,G,B,D,F,H");
}

// Six athletes under each seeding: every place that a bye would take goes, and the later places move
// up, so no athlete is hidden behind a bye.
TEST(Places, ByePlacesAreRemoved) {
    struct Case { const char* seeding; const char* places; const char* shown; };
    const Case cases[] = {
        // Standard: byes in 58 and 60 (5th..8th were loser of 57, bye, loser of 59, bye).
        {kSeedingStandard, "B,F,C,E,A,D,,", "B|F|C|E|A|D"},
        // Separation: byes in 58 and 59 (5th..8th were loser of 57, bye, bye, loser of 60): the loser
        // of 60 must reach 6th place, not stay behind the second bye.
        {kSeedingSeparate, "E,F,C,D,A,B,,", "E|F|C|D|A|B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seeding);
        BracketModel model = Begun(Lettered("ABCDEF"), kSingleElimination, c.seeding);
        bracket_test::PlayAll(model, [](int m) { return m == 61 || m == 63 ? 1 : 2; });
        EXPECT_EQ(Places(model), c.places);
        std::string shown;
        for (const auto& cell : model.DisplayWinnersInMain(kAllVisible))
            shown += (shown.empty() ? "" : "|") + model.WinnerArray.Get(cell.intPlace, PlaceCol::LastName);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(Places, ThreeAthletesSingleElimination) {
    BracketModel model = Begun(Lettered("ABC"), kSingleElimination);
    auto cells = model.DisplayWinnersInMain(kAllVisible);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].strLabel, "3rd Place:");
    Record(model, 61, 1);
    Record(model, 63, 2);
    EXPECT_EQ(Places(model), "C,A,B,,,,,");
}

// A beats B (57) and C (61, C beat D in 58); E beats F (59) and G (62, G beat H in 60). Either finalist
// wins; G beats F in pool B, B beats C in pool A, and position 1 or 2 takes match 72.
TEST(Places, BrazilianEightAthletes) {
    struct Case { int finalWinner; int winner72; const char* afterPoolB; const char* places; };
    const Case cases[] = {
        // A wins: 72 is E against pool A's B; 4th is pool B's winner.
        {1, 2, "A,,,G,F,,,", "A,B,E,G,F,C,D,H"},
        // E wins: 72 is A against pool B's G; 4th is pool A's winner.
        {2, 1, "E,,,,F,,,", "E,A,G,B,F,C,D,H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalWinner);
        BracketModel model = Begun(Lettered("ABCDEFGH"), kBrazilianRepechage);
        for (int m : {57, 58, 59, 60, 61, 62}) Record(model, m, 1);
        Record(model, 63, c.finalWinner);
        Record(model, 71, 2);
        EXPECT_EQ(Places(model), c.afterPoolB);
        Record(model, 70, 1);
        model.SetReadyMatches();
        Record(model, 72, c.winner72);
        EXPECT_EQ(Places(model), c.places);
    }
}

TEST(Places, BrazilianFullBracketAndTwoAthletes) {
    BracketModel full = Begun(NumberedAthletes(64), kBrazilianRepechage);
    bracket_test::PlayAll(full);
    for (int p = 1; p <= 8; ++p) EXPECT_NE(full.WinnerArray.Get(p, PlaceCol::ID), "") << p;
    EXPECT_EQ(full.WinnerArray.Get(1, PlaceCol::ID), "1");

    BracketModel two = Begun(NumberedAthletes(2), kBrazilianRepechage);
    bracket_test::PlayAll(two);
    EXPECT_EQ(Places(two), "L1,L2,,,,,,");  // the bye of match 72 takes no place
}

TEST(Places, SingleEliminationFullBracket) {
    BracketModel full = Begun(NumberedAthletes(64), kSingleElimination);
    bracket_test::PlayAll(full, [](int) { return 2; });
    for (int p = 1; p <= 8; ++p) EXPECT_NE(full.WinnerArray.Get(p, PlaceCol::ID), "") << p;
    EXPECT_EQ(full.WinnerArray.Get(1, PlaceCol::ID), full.MatchArray.Get(63, MatchCol::Pos2ID));
}

TEST(Places, GridRowsFollowTheLayout) {
    BracketModel model = Begun(NumberedAthletes(8), kSingleElimination);
    const auto everyOther = model.DisplayWinnersInMain([](int row) { return row % 2 == 1; });
    ASSERT_EQ(everyOther.size(), 8u);
    for (std::size_t i = 0; i < everyOther.size(); ++i) EXPECT_EQ(everyOther[i].intRow, 31 + 2 * static_cast<int>(i));
    // Too few visible rows: the later places are not shown.
    const auto fewRows = model.DisplayWinnersInMain([](int row) { return row <= 33; });
    EXPECT_EQ(fewRows.size(), 3u);
    model.Details.strBracketEliminationType = "";
    EXPECT_TRUE(model.DisplayWinnersInMain(kAllVisible).empty());
    model.IdentifyWinners();
    EXPECT_EQ(Places(model), ",,,,,,,");
}

TEST(Places, DisplayTextWithoutLastNameEndsWithABlank) {
    AthleteList list;
    list.AddToAthleteGrid("12", "Ann", "", "", "", "");
    list.AddToAthleteGrid("13", "Bo", "Ray", "", "", "");
    BracketModel model = Begun(list, kSingleElimination);
    Record(model, 63, 1);
    EXPECT_EQ(model.WinnerArray.Get(1, PlaceCol::Display), "12 - Ann ");
}
