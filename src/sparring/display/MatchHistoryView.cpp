/*
 * Turns a scoring table into what the history windows show, and reads a history file back into a
 * table. BuildMatchHistory walks the used rows once, giving each a twelve-text grid line, a side
 * and an awarded flag. It also sums awarded points per side, and per round in best of 3, for the
 * summary. ReadMatchHistoryText fills the table and returns the values BuildMatchHistory needs.
 */
#include "MatchHistoryView.h"

#include <cmath>
#include <cstdlib>

#include "platform/Conversions.h"
#include "platform/TextFiles.h"

namespace display {

namespace {

// Only whole values 0 to 8 have text: 5 and 7 both read "Ded", 6 and 8 read "Ded Rev", and
// anything else, such as 2.5 or 9, is empty.
const char* PointTypeText(double pointType) {
    static const char* const texts[] = {"Judges", "Modify", "Waive", "Bonus", "Bonus Rev",
                                        "Ded",    "Ded Rev", "Ded",  "Ded Rev"};
    for (int t = 0; t <= 8; ++t)
        if (pointType == t) return texts[t];
    return "";
}

std::string VoteText(double vote, double techVote) {
    // Vote 2 gives "Init" and 1 gives "Conf". A technical vote adds " +" only behind a vote, e.g.
    // "Conf +".
    std::string text = vote == 2 ? "Init" : vote == 1 ? "Conf" : "";
    if (!text.empty() && techVote != 0) text += " +";
    return text;
}

std::string ScoreTypeText(const ScoringRow& row, const MatchHistoryValues& v) {
    // Only point types below 3 are named; a NaN type also fails this test.
    if (!(row[colPointType] < 3)) return "";
    const double p = std::fabs(row[colPoints]);
    // The absolute points are matched in this order, so when punch and body kick share a value the
    // row reads "Punch".
    if (v.PunchValue && p == *v.PunchValue) return "Punch";
    if (v.BodyKickValue && p == *v.BodyKickValue) return "Body Kick";
    if (v.HeadKickValue && p == *v.HeadKickValue) return "Head Kick";
    return "";
}

std::string N(double value) { return platform::NumberText(value); }

}  // namespace

const HistoryGridRow& HistoryGridHeader() {
    static const HistoryGridRow header = {"Round",       "Remaining",  "Point Type", "Judge One",
                                          "Judge Two",   "Judge Three", "Judge Four", "Player",
                                          "Score Type",  "Points",     "Tech",       "Awarded"};
    return header;
}

std::string ClockText(double value) {
    // Rounded as a double: a value from a hand-edited file may lie far beyond any whole-number type.
    const double n = std::round(value);
    if (!std::isfinite(n)) return "";
    std::string digits = platform::FixedText(std::fabs(n), 0);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    // The colon goes before the last two digits after padding to three: 125 gives "1:25", 7 gives
    // "007" then "0:07", and -7 gives "-0:07".
    digits.insert(digits.size() - 2, 1, ':');
    return (n < 0 ? "-" : "") + digits;
}

MatchHistoryDisplay BuildMatchHistory(const ScoringArray& table, const MatchHistoryValues& v, bool headerLines) {
    MatchHistoryDisplay d;
    // Entry 0 of the grid, sides and flags is the header, so grid line n shows table row n.
    d.Grid.push_back(HistoryGridHeader());
    d.Sides.push_back(0);
    d.Awarded.push_back(false);

    double score[3][4] = {};    // [side][round], best of 3
    double penalty[3][4] = {};
    double total[3] = {};       // [side], otherwise
    const std::size_t last = std::min<std::size_t>(table.size(), ScoringTableMaxRows + 1);
    for (std::size_t n = 1; n < last && table[n][colRowState] != 0; ++n) {
        const ScoringRow& row = table[n];
        HistoryGridRow cells;
        cells[0] = N(row[colRound]);
        cells[1] = ClockText(row[colRemaining]);
        cells[2] = PointTypeText(row[colPointType]);
        for (int j = 0; j < 4; ++j) cells[3 + j] = VoteText(row[colJudge1 + j], row[colTechJudge1 + j]);
        // Any player value other than 1 is shown as Red and given side 2.
        cells[7] = row[colPlayer] == 1 ? "Blue" : "Red";
        cells[8] = ScoreTypeText(row, v);
        cells[9] = N(row[colPoints]);
        cells[10] = N(row[colTech]);
        cells[11] = N(row[colAwarded]);
        d.Grid.push_back(cells);
        d.Sides.push_back(row[colPlayer] == 1 ? 1 : 2);
        d.Awarded.push_back(row[colAwarded] != 0);

        const double type = row[colPointType];
        if (v.BestOf3) {
            const double round = row[colRound];
            // In best of 3 only rounds 1 to 3 count. Types 0 to 4 add to the score, 5 to 8 add to
            // the penalty, and others add to neither.
            if (round == 1 || round == 2 || round == 3) {
                const int side = row[colPlayer] == 1 ? 1 : 2;
                const int r = static_cast<int>(round);
                if (type >= 0 && type <= 4) score[side][r] += row[colAwarded];
                else if (type >= 5 && type <= 8) penalty[side][r] += row[colAwarded];
            }
        } else if (row[colPlayer] == 1 || row[colPlayer] == 2) {
            // Otherwise penalty types 5 to 8 count toward the total only when penalties are
            // deducted.
            if (v.DeductMethod || !(type >= 5 && type <= 8)) total[static_cast<int>(row[colPlayer])] += row[colAwarded];
        }
    }

    const std::string crlf = platform::CRLF;
    std::string header = "Division:  " + v.Division + crlf + "Match:  " + v.Match + crlf + "Blue:  " + v.BluePlayer +
                         crlf + "Red:  " + v.RedPlayer + crlf + crlf;
    if (v.BestOf3) {
        d.Summary = header;
        for (int r = 1; r <= 3; ++r) {
            d.Summary += "Round " + std::to_string(r) + " Winner: ";
            const double winner = v.RoundWinner[static_cast<std::size_t>(r - 1)];
            // A round without winner 1 or 2 keeps only its label. When penalties are deducted, the
            // shown score adds the round's penalty sum.
            if (winner == 1 || winner == 2) {
                const auto shown = [&](int side) {
                    return v.DeductMethod ? score[side][r] + penalty[side][r] : score[side][r];
                };
                d.Summary += std::string(winner == 1 ? "Blue " : "Red ") + "By " +
                             v.RoundWinRule[static_cast<std::size_t>(r - 1)] + ".  Blue: " + N(shown(1)) +
                             "   Red: " + N(shown(2));
            }
            d.Summary += crlf + crlf;
        }
        d.Summary += "Match Winner: " + v.MatchResult + crlf + crlf;
    } else {
        // The shift moves exact halves off the tie: a total of 2.5 prints 3 when deducting (2.6)
        // and 2 otherwise (2.4).
        const double shift = v.DeductMethod ? 0.1 : -0.1;
        if (headerLines) d.Summary = header;
        d.Summary += "Blue: " + N(platform::RoundHalfEven(total[1] + shift)) + crlf + crlf +
                     "Red: " + N(platform::RoundHalfEven(total[2] + shift)) + crlf + crlf +
                     "Match Winner: " + v.MatchResult;
    }
    return d;
}

MatchHistoryValues ReadMatchHistoryText(const std::string& content, ScoringArray& table) {
    // Row 0 stays empty; rows read from the file start at index 1.
    table.assign(1, ScoringRow{});
    std::string division, match, blue, red, results, method, bestOf3;
    std::array<std::string, 3> winners, rules;
    std::optional<std::string> punch, body, head;
    struct Key {
        const char* name;
        std::string* value;
    };
    std::string unused;
    // Names must match the first item exactly. A repeated key keeps its last value, and some lines
    // are read into a discarded string.
    const Key keys[] = {{"Match:", &match},           {"Division:", &division},     {"Blue Player:", &blue},
                        {"Red Player:", &red},        {"Blue Score:", &unused},     {"Red Score:", &unused},
                        {"Match Results:", &results}, {"Round:", &unused},          {"Time Remaining:", &unused},
                        {"Penalty Method:", &method}, {"BestOf3:", &bestOf3},       {"RoundOneWinner:", &winners[0]},
                        {"RoundOneWinRule:", &rules[0]}, {"RoundTwoWinner:", &winners[1]},
                        {"RoundTwoWinRule:", &rules[1]}, {"RoundThreeWinner:", &winners[2]},
                        {"RoundThreeWinRule:", &rules[2]}};
    std::size_t start = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark is no text
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> items = platform::ParseItemsLine(line);
        if (items.empty() || items[0].empty()) continue;
        const std::string& first = items[0];
        const std::string value = items.size() > 1 ? items[1] : std::string();
        bool isKey = false;
        for (const Key& k : keys) {
            if (first == k.name) {
                *k.value = value;
                isKey = true;
            }
        }
        // A present key whose text ParseNumber rejects gives no technique value, the same as an
        // absent key.
        if (first == "PunchValue:") punch = value, isKey = true;
        if (first == "BodyKickValue:") body = value, isKey = true;
        if (first == "HeadKickValue:") head = value, isKey = true;
        if (isKey || !platform::ParseNumber(first)) continue;
        // Past ScoringTableMaxRows rows, further score lines are dropped, but key lines are still
        // read.
        if (table.size() > static_cast<std::size_t>(ScoringTableMaxRows)) continue;  // beyond the table
        ScoringRow row{};
        // Up to 18 items fill columns 1 to 18; missing or unreadable items stay 0.
        for (std::size_t c = 0; c < 18 && c < items.size(); ++c)
            row[c + 1] = platform::ParseNumber(items[c]).value_or(0);
        if (row[colRowState] == 0) continue;  // a row state of 0 would end the rows read so far
        table.push_back(row);
    }
    table.push_back(ScoringRow{});

    MatchHistoryValues v;
    const auto technique = [](const std::optional<std::string>& text) -> std::optional<double> {
        if (!text) return std::nullopt;
        return platform::ParseNumber(*text);
    };
    v.PunchValue = technique(punch);
    v.BodyKickValue = technique(body);
    v.HeadKickValue = technique(head);
    // These compare with the exact texts MatchKeyLines writes. Anything else means bonus points,
    // not best of 3, and no round winner.
    v.DeductMethod = method == "Penalties deducted from player points";
    v.BestOf3 = bestOf3 == "True";
    for (std::size_t r = 0; r < 3; ++r) {
        v.RoundWinner[r] = winners[r] == "Blue" ? 1 : winners[r] == "Red" ? 2 : 0;
        v.RoundWinRule[r] = rules[r];
    }
    v.Division = division;
    v.Match = match;
    v.BluePlayer = blue;
    v.RedPlayer = red;
    v.MatchResult = results;
    return v;
}

}  // namespace display
