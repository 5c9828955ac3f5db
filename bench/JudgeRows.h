#pragma once
// A scoring table of `rows` judge rows, every one awarded (one point to three), the sides taking turns
// and every third row with a technical mark: what a long match leaves in the table.
#include "sparring/engine/clsOSScore.h"

inline ScoringArray AwardedJudgeRows(int rows) {
    ScoringArray table(1);
    for (int i = 1; i <= rows; ++i) {
        ScoringRow r{};
        r[colRowState] = 1;
        r[colJudge1] = 2;
        r[colJudge2] = 1;
        r[colTechJudge2] = i % 3 == 0 ? 1 : 0;
        r[colPlayer] = i % 2 ? 1 : 2;
        r[colPoints] = i % 3 + 1;
        r[colAwarded] = r[colPoints];
        r[colRound] = 1;
        table.push_back(r);
    }
    table.push_back(ScoringRow{});
    return table;
}
