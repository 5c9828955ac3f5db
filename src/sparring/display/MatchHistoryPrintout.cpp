#include "MatchHistoryPrintout.h"

#include "platform/Conversions.h"
#include "platform/Guard.h"
#include "platform/TextFiles.h"

namespace display {

void CenterPad(std::string& text, int width) {
    const double n = platform::RoundHalfEven((width - static_cast<double>(text.size())) / 2.0);
    if (n > 0) text.insert(0, static_cast<std::size_t>(n), ' ');
    const long long m = width - static_cast<long long>(text.size());
    if (m > 0) text.append(static_cast<std::size_t>(m), ' ');
    text += "|";
}

std::vector<std::string> HistoryPrintLines(const std::vector<HistoryGridRow>& grid) {
    static const char* const judges[4] = {"J1", "J2", "J3", "J4"};
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string line;
        for (int c = 0; c < HistoryGridColumns; ++c) {
            std::string cell = grid[r][static_cast<std::size_t>(c)];
            if (c > 0) cell = platform::TrimBlanks(cell);
            if (r == 0 && c >= 3 && c <= 6) cell = judges[c - 3];
            CenterPad(cell, HistoryPrintWidths[c]);
            line += cell;
        }
        lines.push_back(line);
    }
    return lines;
}

void PrintMatchHistory(platform::Printer& printer, const std::string& summary,
                       const std::vector<HistoryGridRow>& grid) {
    platform::SkipOnFailure([&] { printer.SetFontName("Courier New"); });
    platform::SkipOnFailure([&] { printer.SetFontSize(10); });
    platform::SkipOnFailure([&] { printer.Print(summary, true); });
    for (const std::string& line : HistoryPrintLines(grid)) platform::SkipOnFailure([&] { printer.Print(line, true); });
    platform::SkipOnFailure([&] { printer.EndDoc(); });
}

}  // namespace display
