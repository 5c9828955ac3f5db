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

namespace {

constexpr double kFontPoints = 10;

// The table's lines are 100 characters and more, wider than a page holds at 10 points: the font
// shrinks, never grows, until the widest line of the printout fits the printable width, so no cell
// is lost at the right edge and every line keeps its text and its columns.
void FitFontToPage(platform::Printer& printer, const std::string& summary, const std::vector<std::string>& table) {
    const double page = printer.ScaleWidth();
    if (page <= 0) return;
    std::string widestLine;
    double widest = 0;
    const auto measure = [&](const std::string& line) {
        const double width = printer.TextWidth(line);
        if (width > widest) {
            widest = width;
            widestLine = line;
        }
    };
    for (const std::string& line : platform::PrintedLines(summary)) measure(line);
    for (const std::string& line : table) measure(line);
    if (widest <= page) return;
    double points = kFontPoints * page / widest;
    printer.SetFontSize(points);
    // Widths need not shrink exactly with the size (a face's steps at small sizes): shrink on a little
    // while the widest line still overruns.
    while (points > 1 && printer.TextWidth(widestLine) > page) {
        points *= 0.99;
        printer.SetFontSize(points);
    }
}

}  // namespace

void PrintMatchHistory(platform::Printer& printer, const std::string& summary,
                       const std::vector<HistoryGridRow>& grid) {
    const std::vector<std::string> table = HistoryPrintLines(grid);
    platform::SkipOnFailure([&] { printer.SetFontName("Courier New"); });
    platform::SkipOnFailure([&] { printer.SetFontSize(kFontPoints); });
    platform::SkipOnFailure([&] { FitFontToPage(printer, summary, table); });
    platform::SkipOnFailure([&] { printer.Print(summary, true); });
    for (const std::string& line : table) platform::SkipOnFailure([&] { printer.Print(line, true); });
    platform::SkipOnFailure([&] { printer.EndDoc(); });
}

}  // namespace display
