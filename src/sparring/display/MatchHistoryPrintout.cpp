#include "MatchHistoryPrintout.h"

#include <algorithm>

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
// shrinks, never grows, until the widest table line fits the printable width, so no cell is lost at the
// right edge and every line keeps its text and its columns. The summary does not count: whatever the
// official typed into it is wrapped to the page instead (WrapToPage), so it cannot shrink the table.
void FitFontToPage(platform::Printer& printer, const std::vector<std::string>& table) {
    const double page = printer.ScaleWidth();
    if (page <= 0) return;
    std::string widestLine;
    double widest = 0;
    for (const std::string& line : table) {
        const double width = printer.TextWidth(line);
        if (width > widest) {
            widest = width;
            widestLine = line;
        }
    }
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

// Where a character starts: not inside a UTF-8 sequence, so a line is never broken within one.
bool CharacterStart(const std::string& text, std::size_t i) {
    return i >= text.size() || !platform::IsUtf8Continuation(text[i]);
}

// The text's lines in the printer's present font, each one that is wider than the printable width
// broken into lines that fit: at the last blank that leaves the most on the line (the blank itself is
// dropped), or, in a word wider than the page, after the last character that fits.
std::string WrapToPage(platform::Printer& printer, const std::string& text) {
    const double page = printer.ScaleWidth();
    if (page <= 0) return text;
    std::string wrapped;
    bool first = true;
    const auto emit = [&](const std::string& line) {
        if (!first) wrapped += platform::CRLF;
        first = false;
        wrapped += line;
    };
    for (std::string rest : platform::PrintedLines(text)) {
        while (printer.TextWidth(rest) > page) {
            // Where a start of the line may end (after each character), and the longest start that
            // fits, at least one character: widths grow with every character.
            std::vector<std::size_t> ends;
            for (std::size_t i = 1; i <= rest.size(); ++i)
                if (CharacterStart(rest, i)) ends.push_back(i);
            const auto over = std::partition_point(ends.begin(), ends.end(), [&](std::size_t n) {
                return printer.TextWidth(rest.substr(0, n)) <= page;
            });
            const std::size_t fits = over == ends.begin() ? ends.front() : *(over - 1);
            const std::size_t blank = rest.rfind(' ', fits);
            if (blank != std::string::npos && blank > 0) {
                emit(rest.substr(0, blank));
                rest.erase(0, blank + 1);
            } else {
                emit(rest.substr(0, fits));
                rest.erase(0, fits);
            }
        }
        emit(rest);
    }
    return wrapped;
}

}  // namespace

void PrintMatchHistory(platform::Printer& printer, const std::string& summary,
                       const std::vector<HistoryGridRow>& grid) {
    const std::vector<std::string> table = HistoryPrintLines(grid);
    std::string printedSummary = summary;
    platform::SkipOnFailure([&] { printer.SetFontName("Courier New"); });
    platform::SkipOnFailure([&] { printer.SetFontSize(kFontPoints); });
    platform::SkipOnFailure([&] { FitFontToPage(printer, table); });
    platform::SkipOnFailure([&] { printedSummary = WrapToPage(printer, summary); });
    platform::SkipOnFailure([&] { printer.Print(printedSummary, true); });
    for (const std::string& line : table) platform::SkipOnFailure([&] { printer.Print(line, true); });
    platform::SkipOnFailure([&] { printer.EndDoc(); });
}

}  // namespace display
