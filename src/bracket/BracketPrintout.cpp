#include "BracketPrintout.h"

#include "platform/TextFiles.h"

namespace bracket {

namespace {

constexpr double kFontPoints = 6;
const std::string kBlankCell(50, ' ');
const std::string kTenBlanks(10, ' ');

const platform::PrintColor kBlack{0, 0, 0};
const platform::PrintColor kRed{255, 0, 0};
const platform::PrintColor kBlue{0, 0, 255};
const platform::PrintColor kGreen{0, 255, 0};
const platform::PrintColor kYellow{255, 255, 0};

// Drops the last character (a whole UTF-8 sequence).
void DropLast(std::string& text) {
    while (!text.empty()) {
        const char c = text.back();
        text.pop_back();
        if (!platform::IsUtf8Continuation(c)) return;
    }
}

// Drops the first character (a whole UTF-8 sequence).
void DropFirst(std::string& text) {
    std::size_t n = text.empty() ? 0 : 1;
    while (n < text.size() && platform::IsUtf8Continuation(text[n])) ++n;
    text.erase(0, n);
}

// Vertical step around each printed row, by the number of columns of the view.
double RowStep(std::int16_t visibleCols) {
    switch (visibleCols) {
        case 7:
        case 9:
        case 11: return 100;
        case 13: return 50;
        default: return 2;
    }
}

// Ink and emphasis by the cell's background: the sides' colours print in their colour, emphasised;
// the ready highlights print black and leave the emphasis as the cell before them left it.
void SetInk(platform::Printer& printer, const std::optional<platform::PrintColor>& back) {
    if (back == kRed || back == kBlue) {
        printer.SetForeColor(*back);
        printer.SetFontBold(true);
    } else if (back == kGreen || back == kYellow) {
        printer.SetForeColor(kBlack);
    } else {
        printer.SetForeColor(kBlack);
        printer.SetFontBold(false);
    }
}

}  // namespace

void PrintGrid::Resize(int rows, int cols) {
    intRows = rows;
    intCols = cols;
    rowHeights.assign(static_cast<std::size_t>(rows), 0);
    colWidths.assign(static_cast<std::size_t>(cols), 0);
    cells.assign(static_cast<std::size_t>(rows * cols), Cell{});
}

std::string FitTextToWidth(platform::Printer& printer, std::string text, float width, std::int16_t col) {
    while (!text.empty() && printer.TextWidth(text) > width) DropLast(text);
    if (col >= 0 && col <= 6 && text == "|") {
        std::string bar = kBlankCell + "|";
        while (!bar.empty() && printer.TextWidth(bar) > width) DropFirst(bar);
        text = bar;
    }
    return text;
}

namespace {

void PrintDocument(platform::Printer& printer, const PrintGrid& grid, std::int16_t visibleCols,
                   const PrintHeader& header) {
    printer.SetOrientation(platform::PrintOrientation::Landscape);

    // The printed width at full size: each column at its place plus 4 twips, from 2 twips in.
    double fullWidth = 2;
    for (int c = 0; c < grid.intCols; ++c) fullWidth += grid.colWidths[static_cast<std::size_t>(c)] + 4;
    const double page = printer.ScaleWidth();
    const double k = (page > 0 && fullWidth > page) ? page / fullWidth : 1.0;

    printer.SetFontName(grid.strFontName);
    printer.SetFontSize(kFontPoints * k);
    printer.SetFontBold(false);
    printer.SetForeColor(kBlack);
    const double s = RowStep(visibleCols) * k;

    printer.SetCurrentX(0);
    printer.SetCurrentY(s);
    printer.Print("Division:  " + platform::TrimBlanks(header.strDivisionNumber) + kTenBlanks +
                  "Division Name:  " + platform::TrimBlanks(header.strDivisionName) + kTenBlanks +
                  "Bracket Seeding Type:  " + header.strSeedingType + kTenBlanks +
                  "Bracket Elimination Type:  " + header.strEliminationType + kTenBlanks);
    printer.Print("");
    printer.SetCurrentY(printer.CurrentY() + 4 * s);

    for (int r = 0; r < grid.intRows; ++r) {
        if (grid.rowHeights[static_cast<std::size_t>(r)] <= 0) continue;  // hidden by the round view
        printer.SetCurrentY(printer.CurrentY() + s);
        double x = 2 * k;
        for (int c = 0; c < grid.intCols; ++c) {
            const double width = grid.colWidths[static_cast<std::size_t>(c)] * k;
            const PrintGrid::Cell& cell = grid.At(r, c);
            printer.SetCurrentX(x);
            SetInk(printer, cell.back);
            const std::string& text = cell.strText.empty() ? kBlankCell : cell.strText;
            printer.Print(FitTextToWidth(printer, text, static_cast<float>(width), static_cast<std::int16_t>(c)), false);
            x += width + 4 * k;
        }
        printer.SetCurrentY(printer.CurrentY() + s);
        printer.Print("");
    }
    printer.EndDoc();
}

}  // namespace

void PrintBracket(platform::Printer& printer, const PrintGrid& grid, std::int16_t visibleCols,
                  const PrintHeader& header) {
    try {
        PrintDocument(printer, grid, visibleCols, header);
    } catch (...) {
        // A half-printed bracket never goes out with the next printout.
        printer.KillDoc();
        throw;
    }
}

}  // namespace bracket
