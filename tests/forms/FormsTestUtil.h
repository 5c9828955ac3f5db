#pragma once
// What the forms tests share: results tables written as lists of rows, and the opening rules' profile file.
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/FormsDivision.h"

namespace formstest {

// The profile file of the opening rules, byte for byte.
inline const std::string kOpeningProfileText =
    "\"Judges:\",\"5\"\r\n\"MinimumPoints:\",\"7\"\r\n\"MaximumPoints:\",\"10\"\r\n"
    "\"RemoveLow:\",\"Checked\"\r\n\"RemoveHigh:\",\"Checked\"\r\n\"RestartDeduction:\",\".2\"\r\n"
    "\"ScoreTenths:\",\"Checked\"\r\n\"ScoreHundredths:\",\"Unchecked\"\r\n"
    "\"TieBreaker1:\",\"None\"\r\n\"TieBreaker2:\",\"None\"\r\n";

// One row: place, name, total, tie-breaker 1, tie-breaker 2 (judge 1 gets "9.0" so the row counts as scored).
struct Row {
    std::string place, name, total = {}, tb1 = {}, tb2 = {};
};

inline forms::ResultsTable Table(std::initializer_list<Row> rows) {
    forms::ResultsTable t{};
    int r = 1;
    for (const Row& row : rows) {
        t[r][forms::colPlace] = row.place;
        t[r][forms::colName] = row.name;
        t[r][forms::colJudge1] = "9.0";
        t[r][forms::colTotal] = row.total;
        t[r][forms::colTieBreaker1] = row.tb1;
        t[r][forms::colTieBreaker2] = row.tb2;
        ++r;
    }
    return t;
}

// "name:place" for rows 1 up to the first without a name.
inline std::string Standings(const forms::ResultsTable& t) {
    std::string out;
    for (int r = 1; r <= forms::kMaxCompetitors && !t[r][forms::colName].empty(); ++r) {
        if (!out.empty()) out += " ";
        out += t[r][forms::colName] + ":" + t[r][forms::colPlace];
    }
    return out;
}

}  // namespace formstest
