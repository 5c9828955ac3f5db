/*
 * Keeps a division's competitor list and results in string tables indexed from 1, and turns the
 * results into standings text. The list is read as filled from row 1 without gaps: adding takes
 * the first blank row, counting stops at the first blank, and the standings stop at the first
 * result with no name. StandingsTotal formats each total to one or two decimals for that text.
 */
#include "FormsDivision.h"

#include <cmath>

#include "platform/Conversions.h"
#include "platform/TextFiles.h"

namespace forms {

bool IsBlank(const std::string& text) { return platform::TrimBlanks(text).empty(); }

void FormsDivision::ClearCompetitorList() {
    // Only column 1 is cleared; other columns keep their text.
    for (int i = 1; i <= kMaxCompetitors; ++i) strCompetitorList[i][1].clear();
}

bool FormsDivision::AddCompetitorToList(const std::string& strCompetitor) {
    for (int i = 1; i <= kMaxCompetitors; ++i) {
        // A blank slot is one that trims to empty. The first one found takes the trimmed text, and
        // false means all kMaxCompetitors rows are used.
        if (IsBlank(strCompetitorList[i][1])) {
            strCompetitorList[i][1] = platform::TrimBlanks(strCompetitor);
            return true;
        }
    }
    return false;
}

bool FormsDivision::UpdateCompetitorList(const std::string& strCompetitor) {
    // The edit row must lie in 1..kMaxCompetitors. Otherwise nothing changes and false is
    // returned.
    if (intEditCompetitorRow < 1 || intEditCompetitorRow > kMaxCompetitors) return false;
    strCompetitorList[intEditCompetitorRow][1] = platform::TrimBlanks(strCompetitor);
    return true;
}

int FormsDivision::ListedCompetitors() const {
    // Counting stops at the first blank row: names in rows 1, 2 and 4 count as 2.
    int n = 0;
    while (n < kMaxCompetitors && !IsBlank(strCompetitorList[n + 1][1])) ++n;
    return n;
}

void FormsDivision::ClearResultsList() {
    // Columns 1 to kResultColumns-1 of every row are cleared.
    for (int r = 1; r <= kMaxCompetitors; ++r)
        for (int c = 1; c < kResultColumns; ++c) strResults[r][c].clear();
}

void FormsDivision::ClearPreRerunList() {
    for (int r = 1; r <= kMaxCompetitors; ++r)
        for (int c = 1; c < kResultColumns; ++c) strPreRerunResults[r][c].clear();
}

std::string FormsDivision::ResultName(int row) const {
    if (row < 1 || row > kMaxCompetitors) return {};
    return platform::TrimBlanks(strResults[row][colName]);
}

std::string FormsDivision::StandingsText(bool tenths) const {
    std::string text;
    for (int r = 1; r <= kMaxCompetitors; ++r) {
        const std::string name = ResultName(r);
        if (name.empty()) break;
        // Example: place "1", total "27.25" with tenths, and name "A" give "1. 27.3 - A" followed
        // by CRLF.
        text += platform::TrimBlanks(strResults[r][colPlace]) + ". " +
                StandingsTotal(platform::TrimBlanks(strResults[r][colTotal]), tenths) + " - " + name + "\r\n";
    }
    return text;
}

std::string StandingsTotal(const std::string& strTotal, bool tenths) {
    if (strTotal.empty()) return {};
    const auto value = platform::ParseNumber(strTotal);
    // Text that does not parse as a number is returned as written.
    if (!value) return strTotal;
    const int decimals = tenths ? 1 : 2;
    const double scale = tenths ? 10.0 : 100.0;
    // Halves away from zero on the decimal value as written (27.25 -> 27.3), not on its binary image.
    const double scaled = std::round(std::fabs(*value) * scale * (1.0 + 1e-12));
    std::string s = platform::FixedText(scaled / scale, decimals);
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);  // "##" prints no leading zero
    // The minus sign is restored only when the rounded value is not zero, so -0.004 at two
    // decimals gives ".00", not "-.00".
    if (*value < 0 && scaled != 0) s.insert(0, 1, '-');
    return s;
}

}  // namespace forms
