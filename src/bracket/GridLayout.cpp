#include "GridLayout.h"

#include <cmath>

#include "platform/Conversions.h"

namespace bracket {

MainGridView MainVisibility(std::int32_t n, const std::string& eliminationType) {
    MainGridView view;
    view.colVisible.fill(true);
    view.rowVisible.fill(true);
    auto hideCols = [&view](int a, int b) {
        view.colVisible[static_cast<std::size_t>(a)] = false;
        view.colVisible[static_cast<std::size_t>(b)] = false;
    };
    auto hideRow = [&view](int r) { view.rowVisible[static_cast<std::size_t>(r)] = false; };
    // Each halving of the bracket takes away its outermost round on both sides and the rows that
    // served only that round.
    if (n <= 32) {
        view.intVisibleCols = 13;
        hideCols(0, 14);
        hideRow(0);
        hideRow(62);
        for (int r = 2; r <= 60; r += 2) hideRow(r);
    }
    if (n <= 16) {
        view.intVisibleCols = 11;
        hideCols(1, 13);
        for (int r : {1, 2, 60, 61}) hideRow(r);
        for (int r = 5; r <= 57; r += 4) hideRow(r);
    }
    if (n <= 8) {
        view.intVisibleCols = 9;
        hideCols(2, 12);
        for (int r : {4, 5, 6, 56, 57, 58, 11, 19, 27, 35, 43, 51}) hideRow(r);
    }
    if (n <= 4) {
        view.intVisibleCols = 7;
        hideCols(3, 11);
        for (int r = 8; r <= 14; ++r) hideRow(r);
        for (int r = 48; r <= 54; ++r) hideRow(r);
    }
    if (eliminationType == kSingleElimination)
        for (int r = 66; r <= 75; ++r) hideRow(r);
    return view;
}

int RowHeightForRound(int roundOf) {
    switch (roundOf) {
    case 2: case 4: return 240;
    case 8: case 16: return 480;
    case 32: case 64: return 600;
    default: return 0;
    }
}

bool RowKeepsStandardHeight(int row) { return row >= 63 && row <= 66; }

int MainColumnWidth(int gridWidthTwips, int visibleCols) {
    if (visibleCols <= 0) return 0;
    return static_cast<int>(platform::RoundHalfEven(static_cast<double>(gridWidthTwips) / visibleCols)) - 30;
}

std::vector<PictureCell> MainBracketPicture() {
    std::vector<PictureCell> cells;
    cells.reserve(383);
    auto blue = [&cells](int r, int c) { cells.push_back({r, c, PictureBack::Blue, "", false, PictureAlign::Default}); };
    auto red = [&cells](int r, int c) { cells.push_back({r, c, PictureBack::Red, "", false, PictureAlign::Default}); };
    // Connectors stand on the edge of their cell that faces the centre: right on the left half.
    auto connector = [&cells](int r, int c) {
        cells.push_back({r, c, PictureBack::None, "|", true, c <= 7 ? PictureAlign::Right : PictureAlign::Left});
    };

    // Main bracket: round r in column r (left half) and 14 - r (right half); the k-th match of a half
    // has position 1 in row p, position 2 in row p + 2^(r+1), and from the round of 32 on a connector in
    // every row between them, its middle row (where the winner of the round before arrives) among them.
    for (int r = 0; r <= 4; ++r) {
        const int matchesPerHalf = 1 << (4 - r);
        for (int col : {r, 14 - r}) {
            for (int k = 0; k < matchesPerHalf; ++k) {
                const int p = (1 << (r + 2)) * k + (1 << r) - 1;
                const int q = p + (1 << (r + 1));
                blue(p, col);
                red(q, col);
                if (r >= 1)
                    for (int row = p + 1; row < q; ++row) connector(row, col);
            }
        }
    }
    // The final: both positions in its own row, the places between them.
    blue(31, 5);
    red(31, 9);
    // Repechage ladders, one rung lower and one column further in per rung.
    for (int i = 0; i < 4; ++i) {
        for (int col : {i, 14 - i}) {
            blue(70 + i, col);
            connector(71 + i, col);
            red(72 + i, col);
        }
    }
    // The winners of the two ladders and of the match for second and third place.
    blue(74, 4);
    blue(74, 10);
    blue(68, 6);
    // The match for second and third place and its label.
    blue(67, 5);
    connector(68, 5);
    red(69, 5);
    cells.push_back({70, 5, PictureBack::None, "2nd & 3rd", true, PictureAlign::Default});
    return cells;
}

}  // namespace bracket
