// Placement of athletes into the first round: standard byes in bit-reversal order, and separation by
// location and school (sort by group, then deal over halves and quarters).
#include <algorithm>
#include <cstdio>
#include <set>

#include "BracketModel.h"

namespace bracket {

namespace {
// The number of first-round matches of a bracket size (2 to 64, a power of two); 0 for any other size.
int FirstRoundMatches(int size) {
    if (size < 2 || size > 64 || (size & (size - 1)) != 0) return 0;
    return size / 2;
}
int FirstRoundStart(int size) { return 65 - size; }
}  // namespace

std::vector<int> BitReversalOrder(int size) {
    const int m = FirstRoundMatches(size);
    int bits = 0;
    while ((1 << bits) < m) ++bits;
    std::vector<int> order;
    for (int j = 0; j < m; ++j) {
        int reversed = 0;
        for (int b = 0; b < bits; ++b)
            if (j & (1 << b)) reversed |= 1 << (bits - 1 - b);
        order.push_back(FirstRoundStart(size) + reversed);
    }
    return order;
}

std::vector<int> DealingOrder(int size) {
    const int m = FirstRoundMatches(size);
    const int f = FirstRoundStart(size);
    if (m <= 2) return BitReversalOrder(size);  // one or two matches: 63, or 61 and 62
    std::vector<int> order;
    for (int i = 0; i < m / 4; ++i) {
        order.push_back(f + i);
        order.push_back(f + m - 1 - i);
        order.push_back(f + m / 2 - 1 - i);
        order.push_back(f + m / 2 + i);
    }
    return order;
}

std::vector<Placement> StandardPlacements(int n) {
    const int size = BracketSizeFor(n);
    const std::vector<int> order = BitReversalOrder(size);
    const int m = static_cast<int>(order.size());
    // The first n - m matches of the bit-reversal order receive a second athlete; the athletes then
    // fill the places in match order, position 1 before position 2.
    const std::set<int> doubles(order.begin(), order.begin() + std::clamp(n - m, 0, m));
    std::vector<Placement> placements;
    for (int match = FirstRoundStart(size); match < FirstRoundStart(size) + m; ++match) {
        placements.push_back({match, 1});
        if (doubles.count(match)) placements.push_back({match, 2});
    }
    return placements;
}

std::vector<Placement> SeparationPlacements(int n) {
    const std::vector<int> order = DealingOrder(BracketSizeFor(n));
    const int m = static_cast<int>(order.size());
    // Dealt like cards: position 1 of every match in the dealing order, then position 2 in the same order.
    std::vector<Placement> placements;
    for (int k = 0; m > 0 && k < n; ++k) placements.push_back({order[static_cast<std::size_t>(k % m)], k < m ? 1 : 2});
    return placements;
}

void BracketModel::ApplyPlacements(const std::vector<Placement>& placements) {
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        AthleteArray.Set(row, AthleteCol::FirstMatch, std::to_string(placements[k].intMatch));
        AthleteArray.Set(row, AthleteCol::Position, std::to_string(placements[k].intPosition));
    }
    intVisibleCols = VisibleColsForSize(BracketSizeFor(static_cast<int>(placements.size())));
}

std::string BracketModel::BracketStandardBYESystem() {
    if (intMainPlayers < 1 || intMainPlayers > 64) return kMsgTooManyAthletes;
    ApplyPlacements(StandardPlacements(intMainPlayers));
    return {};
}

std::string BracketModel::BracketSeparateAthletes() {
    if (intMainPlayers < 1 || intMainPlayers > 64) return kMsgTooManyAthletes;
    ApplyPlacements(SeparationPlacements(intMainPlayers));
    return {};
}

void BracketModel::SortAthleteArray02() {
    // Keys: location followed by school, exactly as they stand.
    for (int r = 1; r <= kAthleteRows; ++r)
        AthleteArray.Set(r, AthleteCol::SortKey,
                         AthleteArray.Get(r, AthleteCol::Location) + AthleteArray.Get(r, AthleteCol::School));

    // Group sizes, in the order the groups first appear.
    std::vector<std::pair<std::string, int>> groups;
    auto findGroup = [&groups](const std::string& key) {
        return std::find_if(groups.begin(), groups.end(), [&key](const auto& g) { return g.first == key; });
    };
    for (int r = 1; r <= kAthleteRows; ++r) {
        const std::string& key = AthleteArray.Get(r, AthleteCol::SortKey);
        if (key.empty()) continue;
        const auto it = findGroup(key);
        if (it == groups.end()) groups.emplace_back(key, 1);
        else ++it->second;
    }

    // Four-digit size in front, so that text order is size order.
    for (int r = 1; r <= kAthleteRows; ++r) {
        const std::string key = AthleteArray.Get(r, AthleteCol::SortKey);
        if (key.empty()) continue;
        char size[8];
        std::snprintf(size, sizeof size, "%04d", findGroup(key)->second);
        AthleteArray.Set(r, AthleteCol::SortKey, size + key);
    }

    // Selection sort, greatest key first. Rows without a key stay where they are; the exchanges may
    // reorder the athletes of one group among themselves.
    for (int j = 1; j <= kAthleteRows - 1; ++j) {
        if (AthleteArray.Get(j, AthleteCol::SortKey).empty()) continue;
        int best = j;
        for (int k = j + 1; k <= kAthleteRows; ++k) {
            const std::string& key = AthleteArray.Get(k, AthleteCol::SortKey);
            if (key.empty()) continue;
            if (key > AthleteArray.Get(best, AthleteCol::SortKey)) best = k;
        }
        if (best != j) AthleteArray.SwapRows(j, best);
    }
}

}  // namespace bracket
