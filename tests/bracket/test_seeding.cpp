// Placement of 1 to 64 athletes: standard byes in bit-reversal order, and separation by location and
// school with the groups dealt over halves and quarters.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bracket/BracketModel.h"
#include "bracket/BracketTestUtil.h"

using namespace bracket;
using bracket_test::NumberedAthletes;

namespace {

// Numbers placements from 1 in list order as "k: match position" and joins them with "; ", so a
// whole list compares against one string; {63,1} then {63,2} give "1: 63 1; 2: 63 2".
std::string PlacementText(const std::vector<Placement>& placements) {
    std::string text;
    for (std::size_t k = 0; k < placements.size(); ++k) {
        if (k) text += "; ";
        text += std::to_string(k + 1) + ": " + std::to_string(placements[k].intMatch) + " " +
                std::to_string(placements[k].intPosition);
    }
    return text;
}

// Athletes with location and school, in list order.
AthleteList Schools(const std::vector<std::pair<std::string, std::string>>& rows) {
    AthleteList list;
    int k = 0;
    // IDs run 1, 2, 3 in row order with names F1/L1 and so on; each pair is (location, school) but
    // the call passes school before location.
    for (const auto& [location, school] : rows) {
        const std::string id = std::to_string(++k);
        list.AddToAthleteGrid(id, "F" + id, "L" + id, "", school, location);
    }
    return list;
}

// IDs of the athlete table in row order, rows 1..n.
std::string IdOrder(const BracketModel& model, int n) {
    std::string text;
    // Commas go only between IDs, so this reads like "1,3,2"; after BeginDivision it shows the row
    // order the grouping sort left in the athlete table.
    for (int r = 1; r <= n; ++r) text += model.AthleteArray.Get(r, AthleteCol::ID) + (r < n ? "," : "");
    return text;
}

// The first round of the bracket for n athletes: matches first to first + matches - 1, halves and
// quarters in match order.
struct FirstRound {
    int size, matches, first;
    // For n = 5 the size is 8, giving four matches 57 to 60; for n = 1 the size is 2 and the
    // single match is 63, the final.
    explicit FirstRound(int n) : size(BracketSizeFor(n)), matches(size / 2), first(65 - size) {}
    // The first matches / 2 matches form the first half: 57 and 58 for size 8.
    bool InFirstHalf(int match) const { return match < first + matches / 2; }
    // Quarters 0 to 3 by offset: for size 8 matches 57 to 60 give 0, 1, 2, 3; for size 4 matches
    // 61 and 62 give 0 and 2.
    int Quarter(int match) const { return (match - first) * 4 / matches; }
};

}  // namespace

TEST(Seeding, OrdersOfTheFirstRound) {
    // Offsets 0 to 3 with their two bits reversed give 0, 2, 1, 3, so size 8 lists 57, 59, 58, 60
    // and neighbours in the list lie in opposite halves.
    EXPECT_EQ(BitReversalOrder(8), (std::vector<int>{57, 59, 58, 60}));
    EXPECT_EQ(BitReversalOrder(16), (std::vector<int>{49, 53, 51, 55, 50, 54, 52, 56}));
    EXPECT_EQ(BitReversalOrder(32), (std::vector<int>{33, 41, 37, 45, 35, 43, 39, 47, 34, 42, 38, 46, 36, 44, 40, 48}));
    EXPECT_EQ(BitReversalOrder(64),
              (std::vector<int>{1, 17, 9, 25, 5, 21, 13, 29, 3, 19, 11, 27, 7, 23, 15, 31,
                                2, 18, 10, 26, 6, 22, 14, 30, 4, 20, 12, 28, 8, 24, 16, 32}));
    EXPECT_EQ(DealingOrder(2), (std::vector<int>{63}));
    EXPECT_EQ(DealingOrder(4), (std::vector<int>{61, 62}));
    // Dealing order works in groups of four: the next match from the start of the first half, the
    // end of the second, the end of the first and the start of the second, e.g. 1, 32, 16, 17 then
    // 2, 31, 15, 18 for size 64.
    EXPECT_EQ(DealingOrder(8), (std::vector<int>{57, 60, 58, 59}));
    EXPECT_EQ(DealingOrder(16), (std::vector<int>{49, 56, 52, 53, 50, 55, 51, 54}));
    EXPECT_EQ(DealingOrder(32), (std::vector<int>{33, 48, 40, 41, 34, 47, 39, 42, 35, 46, 38, 43, 36, 45, 37, 44}));
    EXPECT_EQ(DealingOrder(64),
              (std::vector<int>{1, 32, 16, 17, 2, 31, 15, 18, 3, 30, 14, 19, 4, 29, 13, 20,
                                5, 28, 12, 21, 6, 27, 11, 22, 7, 26, 10, 23, 8, 25, 9, 24}));
}

TEST(Seeding, StandardWorkedPlacements) {
    struct Case { int n; const char* placements; };
    const Case cases[] = {
        {1, "1: 63 1"},
        {2, "1: 63 1; 2: 63 2"},
        {3, "1: 61 1; 2: 61 2; 3: 62 1"},
        {5, "1: 57 1; 2: 57 2; 3: 58 1; 4: 59 1; 5: 60 1"},
        {11, "1: 49 1; 2: 49 2; 3: 50 1; 4: 51 1; 5: 51 2; 6: 52 1; 7: 53 1; 8: 53 2; 9: 54 1; 10: 55 1; 11: 56 1"},
        {37, "1: 1 1; 2: 1 2; 3: 2 1; 4: 3 1; 5: 4 1; 6: 5 1; 7: 5 2; 8: 6 1; 9: 7 1; 10: 8 1; 11: 9 1; 12: 9 2; "
             "13: 10 1; 14: 11 1; 15: 12 1; 16: 13 1; 17: 14 1; 18: 15 1; 19: 16 1; 20: 17 1; 21: 17 2; 22: 18 1; "
             "23: 19 1; 24: 20 1; 25: 21 1; 26: 22 1; 27: 23 1; 28: 24 1; 29: 25 1; 30: 25 2; 31: 26 1; 32: 27 1; "
             "33: 28 1; 34: 29 1; 35: 30 1; 36: 31 1; 37: 32 1"},
    };
    // For 5 athletes the size is 8 with four matches, so 5 - 4 = 1 match, 57, the first in
    // bit-reversal order, takes two; for 11 the doubles are 49, 53 and 51, yet athletes still fill
    // matches in ascending order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(PlacementText(StandardPlacements(c.n)), c.placements);
    }
    EXPECT_TRUE(StandardPlacements(0).empty());
    EXPECT_TRUE(StandardPlacements(65).empty());
}

// Every count from 1 to 64: position 1 of every first-round match filled, the matches with two athletes
// exactly the first N - M of the bit-reversal order (so byes spread over halves and quarters), athletes
// in match order.
TEST(Seeding, StandardEveryCountSpreadsTheByes) {
    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        const FirstRound round(n);
        const auto placements = StandardPlacements(n);
        ASSERT_EQ(static_cast<int>(placements.size()), n);
        const auto order = BitReversalOrder(round.size);
        // n - matches runs from 0 (n = 1: size 2, one match, no double) up to matches, so the
        // slice stays inside the order.
        std::set<int> doubles(order.begin(), order.begin() + (n - round.matches));
        std::map<int, int> count;
        for (std::size_t k = 0; k < placements.size(); ++k) {
            ++count[placements[k].intMatch];
            // Placements must climb in match order, the only repeat being position 2 right after
            // position 1 of the same match.
            if (k) {
                EXPECT_TRUE(placements[k].intMatch > placements[k - 1].intMatch ||
                            (placements[k].intMatch == placements[k - 1].intMatch && placements[k].intPosition == 2));
            }
        }
        // Every match holds one or two athletes; byes in the two halves differ by at most one.
        int byesFirstHalf = 0, byesSecondHalf = 0;
        for (int match = round.first; match < round.first + round.matches; ++match) {
            EXPECT_EQ(count[match], doubles.count(match) ? 2 : 1) << match;
            // A match with one athlete carries a bye; the count goes to the half holding that
            // match.
            if (count[match] == 1) (round.InFirstHalf(match) ? byesFirstHalf : byesSecondHalf)++;
        }
        // With one match (n = 1 or 2) there are no halves to balance.
        if (round.matches >= 2) {
            EXPECT_LE(std::abs(byesFirstHalf - byesSecondHalf), 1);
        }
    }
}

TEST(Seeding, SeparationWorkedPlacements) {
    struct Case { int n; const char* placements; };
    const Case cases[] = {
        {1, "1: 63 1"},
        {3, "1: 61 1; 2: 62 1; 3: 61 2"},
        {6, "1: 57 1; 2: 60 1; 3: 58 1; 4: 59 1; 5: 57 2; 6: 60 2"},
        {13, "1: 49 1; 2: 56 1; 3: 52 1; 4: 53 1; 5: 50 1; 6: 55 1; 7: 51 1; 8: 54 1; 9: 49 2; 10: 56 2; 11: 52 2; "
             "12: 53 2; 13: 50 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // Separation fills position 1 along the dealing order, then position 2 along the same
        // order: for 6, athletes 1 to 4 open 57, 60, 58, 59 and athletes 5 and 6 join 57 and 60.
        EXPECT_EQ(PlacementText(SeparationPlacements(c.n)), c.placements);
    }
    // Forty athletes in a bracket of 64: the first 32 take position 1 of each match in dealing
    // order, the other 8 take position 2 of its first 8 matches.
    const auto forty = SeparationPlacements(40);
    const auto order = DealingOrder(64);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(forty[static_cast<std::size_t>(k)], (Placement{order[static_cast<std::size_t>(k)], 1}));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(forty[static_cast<std::size_t>(32 + k)], (Placement{order[static_cast<std::size_t>(k)], 2}));
    // 63 athletes: only match 24, the last of the dealing order, has a bye.
    const auto sixtyThree = SeparationPlacements(63);
    // Athlete 32 ends the first pass at match 24, and only 31 athletes remain for the second pass,
    // so 24 never gets a position 2.
    EXPECT_EQ(sixtyThree[31], (Placement{24, 1}));
    for (const auto& p : sixtyThree) EXPECT_FALSE(p.intMatch == 24 && p.intPosition == 2);
}

// A group of at most half the bracket starts in different first-round matches; neighbours in the
// order start in opposite halves, and athletes two apart in the same half but different quarters.
TEST(Seeding, SeparationDealsGroupsOverHalvesAndQuarters) {
    for (int n = 2; n <= 64; ++n) {
        SCOPED_TRACE(n);
        const FirstRound round(n);
        const auto placements = SeparationPlacements(n);
        ASSERT_EQ(static_cast<int>(placements.size()), n);
        // Only the first min(n, matches) placements are checked: they all come from the first pass
        // over position 1, so each must lie in a different match.
        const int groupSize = std::min(n, round.matches);
        auto matchOf = [&placements](int k) { return placements[static_cast<std::size_t>(k)].intMatch; };
        std::set<int> matches;
        for (int k = 0; k < groupSize; ++k) matches.insert(matchOf(k));
        EXPECT_EQ(static_cast<int>(matches.size()), groupSize);
        // Halves need size 4 and quarters size 8; for size 8 the order 57, 60, 58, 59 alternates
        // halves, and 57 and 58, two apart, share the first half in quarters 0 and 1.
        for (int k = 0; k + 1 < groupSize && round.size >= 4; ++k)
            EXPECT_NE(round.InFirstHalf(matchOf(k)), round.InFirstHalf(matchOf(k + 1))) << k;
        for (int k = 0; k + 2 < groupSize && round.size >= 8; ++k) {
            EXPECT_EQ(round.InFirstHalf(matchOf(k)), round.InFirstHalf(matchOf(k + 2))) << k;
            EXPECT_NE(round.Quarter(matchOf(k)), round.Quarter(matchOf(k + 2))) << k;
        }
    }
}

TEST(Seeding, SortWorkedExampleKeepsTheRowWithoutSchool) {
    BracketModel model;
    model.Details.strBracketSeedingType = kSeedingSeparate;
    model.Details.strBracketEliminationType = kSingleElimination;
    // A (TX, Acme), B (OK, Zen), C (TX, Acme), D (neither), E (TX, Acme), F (OK, Zen)
    AthleteList list = Schools({{"TX", "Acme"}, {"OK", "Zen"}, {"TX", "Acme"}, {"", ""}, {"TX", "Acme"}, {"OK", "Zen"}});
    // The key is a four-digit group count, then location, then school: the three TX Acme rows
    // (0003TXAcme) come first in list order, D with neither text keeps an empty key and stays on
    // row 4, and B and F (0002OKZen) end the table.
    ASSERT_EQ(model.BeginDivision(list, {}), "");
    EXPECT_EQ(IdOrder(model, 6), "1,3,5,4,2,6");
    EXPECT_EQ(model.AthleteArray.Get(1, AthleteCol::SortKey), "0003TXAcme");
    EXPECT_EQ(model.AthleteArray.Get(4, AthleteCol::SortKey), "");
    EXPECT_EQ(model.AthleteArray.Get(5, AthleteCol::SortKey), "0002OKZen");
    struct Expect { int row; const char* match; const char* position; };
    // Row k takes the k-th separation placement for 6, so the TX Acme athletes on rows 1 to 3 open
    // 57, 60 and 58 and never meet in the first round.
    for (const auto& e : {Expect{1, "57", "1"}, Expect{2, "60", "1"}, Expect{3, "58", "1"}, Expect{4, "59", "1"},
                          Expect{5, "57", "2"}, Expect{6, "60", "2"}}) {
        EXPECT_EQ(model.AthleteArray.Get(e.row, AthleteCol::FirstMatch), e.match);
        EXPECT_EQ(model.AthleteArray.Get(e.row, AthleteCol::Position), e.position);
    }
    EXPECT_EQ(model.intVisibleCols, 9);
}

TEST(Seeding, SortOrders) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows;  // location, school
        const char* order;
    };
    std::vector<std::pair<std::string, std::string>> tenAndNine;
    for (int i = 0; i < 9; ++i) tenAndNine.push_back({"AA", "Nine"});
    for (int i = 0; i < 10; ++i) tenAndNine.push_back({"AA", "Ten"});
    // Keys sort descending as text: "0001TXA" before "0001OKB" before "0001ALX" gives 2,3,1; "Acme
    // " outranks "ACME" since 'c' follows 'C' in ASCII; "TXA" + "cme" builds the same key as "TX"
    // + "Acme".
    const Case cases[] = {
        // Not stable: the group of three first in list order, the group of two reversed.
        {"unstable", {{"OK", "Zen"}, {"OK", "Zen"}, {"TX", "Acme"}, {"TX", "Acme"}, {"TX", "Acme"}}, "3,4,5,2,1"},
        {"one group", {{"TX", "A"}, {"TX", "A"}, {"TX", "A"}}, "1,2,3"},
        {"no schools", {{"", ""}, {"", ""}, {"", ""}}, "1,2,3"},
        {"own groups descend", {{"AL", "X"}, {"TX", "A"}, {"OK", "B"}}, "2,3,1"},
        {"case and blanks count", {{"TX", "Acme"}, {"TX", "ACME"}, {"TX", "Acme "}, {"TX", "Acme"}}, "1,4,3,2"},
        {"joined texts form one group", {{"TXA", "cme"}, {"OK", "Z"}, {"TX", "Acme"}}, "1,3,2"},
        {"ten before nine", tenAndNine, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BracketModel model;
        model.Details.strBracketSeedingType = kSeedingSeparate;
        ASSERT_EQ(model.BeginDivision(Schools(c.rows), {}), "");
        if (c.order) {
            EXPECT_EQ(IdOrder(model, static_cast<int>(c.rows.size())), c.order);
        }
    }
    // The count is padded to four digits, so "0010" sorts above "0009" as text, where "10" would
    // sort below "9".
    BracketModel model;
    model.Details.strBracketSeedingType = kSeedingSeparate;
    ASSERT_EQ(model.BeginDivision(Schools(tenAndNine), {}), "");
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(model.AthleteArray.Get(r, AthleteCol::SortKey), "0010AATen");
    for (int r = 11; r <= 19; ++r) EXPECT_EQ(model.AthleteArray.Get(r, AthleteCol::SortKey), "0009AANine");
}

TEST(Seeding, CountOutsideOneToSixtyFourPlacesNothing) {
    for (int n : {0, 65}) {
        BracketModel model;
        model.intMainPlayers = n;
        // Presetting 11 shows that a refused count leaves the width untouched.
        model.intVisibleCols = 11;
        EXPECT_EQ(model.BracketStandardBYESystem(), "Bracketing only supports up to 64 athletes.");
        EXPECT_EQ(model.BracketSeparateAthletes(), "Bracketing only supports up to 64 athletes.");
        EXPECT_EQ(model.intVisibleCols, 11);
        EXPECT_TRUE(model.AthleteArray.Get(1, AthleteCol::FirstMatch).empty());
    }
}

// Rows without an athlete name (only blanks, or only a school) never push an athlete out of the seeding.
TEST(Seeding, RowsWithoutNamesAreNotSeeded) {
    for (const char* seeding : {kSeedingStandard, kSeedingSeparate}) {
        SCOPED_TRACE(seeding);
        AthleteList list;
        list.AddToAthleteGrid("1", "A", "One", "", "Zen", "OK");
        list.AddToAthleteGrid("   ", " ", "", "", "Zulu", "ZZ");  // names all blank, school that sorts first
        list.AddToAthleteGrid("3", "C", "Three", "", "Acme", "TX");
        list.AddToAthleteGrid("4", "D", "Four", "", "Acme", "TX");
        BracketModel model;
        model.Details.strBracketSeedingType = seeding;
        model.Details.strBracketEliminationType = kSingleElimination;
        // The blank-name row is not counted, so three athletes make a bracket of 4 whose first
        // round is matches 61 and 62.
        ASSERT_EQ(model.BeginDivision(list, {}), "");
        EXPECT_EQ(model.intMainPlayers, 3);
        std::set<std::string> seeded;
        // Collects the IDs at all four positions of 61 and 62; one of them holds the bye.
        for (int m = 61; m <= 62; ++m)
            for (int p = 1; p <= 2; ++p) seeded.insert(bracket_test::IdAt(model, m, p));
        EXPECT_TRUE(seeded.count("1") && seeded.count("3") && seeded.count("4"));
        EXPECT_FALSE(seeded.count("   "));
    }
}

// Byes-inserted seeding must give the same tables and width as standard seeding for the same list.
TEST(Seeding, ByesInsertedGivesTheStandardBracket) {
    const AthleteList list = NumberedAthletes(13);
    const BracketModel a = bracket_test::Begun(list, kSingleElimination, kSeedingStandard);
    const BracketModel b = bracket_test::Begun(list, kSingleElimination, kSeedingByesInserted);
    EXPECT_TRUE(a.MatchArray == b.MatchArray);
    EXPECT_TRUE(a.AthleteArray == b.AthleteArray);
    EXPECT_EQ(a.intVisibleCols, b.intVisibleCols);
}
