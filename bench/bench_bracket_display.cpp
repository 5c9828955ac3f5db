// The bracket push: the whole 64-athlete grid (every round, both repechage ladders, names in the
// outer columns) copied to the offscreen bracket display, as the bracket window does after every
// change; and the same grid printed to the recording printer.
#include <benchmark/benchmark.h>

#include "bracket/BracketPrintout.h"
#include "bracket/GridLayout.h"
#include "bracket/window/frmBracketDisp1024_768.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "WidgetBenchMain.h"

namespace {

// Row heights are 600 for rows 0 to 62 and kMainRowHeight below; picture cells get blue or red
// backs, their text and optional grey text.
void FillGrid(platform::FlexGrid& grid) {
    grid.SetDimensions(bracket::kGridRows, bracket::kGridCols);
    for (int c = 0; c < bracket::kGridCols; ++c) grid.SetColWidth(c, bracket::kMainColWidth);
    for (int r = 0; r < bracket::kGridRows; ++r) grid.SetRowHeight(r, r < 63 ? 600 : bracket::kMainRowHeight);
    for (const bracket::PictureCell& p : bracket::MainBracketPicture()) {
        if (p.back == bracket::PictureBack::Blue) grid.SetCellBackColor(p.intRow, p.intCol, QColor(0, 0, 255));
        if (p.back == bracket::PictureBack::Red) grid.SetCellBackColor(p.intRow, p.intCol, QColor(255, 0, 0));
        grid.SetTextMatrix(p.intRow, p.intCol, p.strText);
        if (p.blnGreyText) grid.SetCellForeColor(p.intRow, p.intCol, QColor(128, 128, 128));
    }
    for (int k = 0; k < 32; ++k) {
        // Even rows 0 to 62 take 32 names on the left (0 to 31) and 32 on the right (32 to 63);
        // every other left name is bold.
        grid.SetTextMatrix(2 * k, 0, "First" + std::to_string(k) + " Last" + std::to_string(k));
        grid.SetTextMatrix(2 * k, bracket::kGridCols - 1, "First" + std::to_string(k + 32) + " Last");
        grid.SetCellFontBold(2 * k, 0, k % 2 == 0);
    }
}

}  // namespace

// The display is shown once and closed after the run; every iteration pushes the same filled grid.
static void BM_PushGridToDisplay(benchmark::State& state) {
    platform::TestServices services;
    platform::FlexGrid source;
    FillGrid(source);
    // BracketDisplay() hands back a reference, so the same window serves every call.
    frmBracketDisp1024_768& display = BracketDisplay();
    display.show();
    for (auto _ : state) display.UpdateBracketGrid(source);
    display.close();
}
BENCHMARK(BM_PushGridToDisplay)->Unit(benchmark::kMillisecond);

// The copy from the flex grid into the print grid, with sizes, text and back colours, happens
// before the timed loop, so only printing is measured.
static void BM_PrintBracket(benchmark::State& state) {
    platform::TestServices services;
    platform::FlexGrid source;
    FillGrid(source);
    bracket::PrintGrid grid;
    grid.Resize(source.Rows(), source.Cols());
    grid.strFontName = "Arial";
    for (int r = 0; r < grid.intRows; ++r) grid.rowHeights[static_cast<std::size_t>(r)] = source.RowHeight(r);
    for (int c = 0; c < grid.intCols; ++c) grid.colWidths[static_cast<std::size_t>(c)] = source.ColWidth(c);
    for (int r = 0; r < grid.intRows; ++r)
        for (int c = 0; c < grid.intCols; ++c) {
            grid.At(r, c).strText = source.TextMatrix(r, c);
            const QColor back = source.CellBackColor(r, c);
            // Only cells whose back colour is valid get a print colour; the rest keep the default
            // back.
            if (back.isValid()) grid.At(r, c).back = platform::PrintColor{back.red(), back.green(), back.blue()};
        }
    for (auto _ : state) {
        bracket::PrintBracket(services.printer, grid, 15, {"12", "Bench Division", "Standard", "Single Elimination"});
        // Clearing the recording printer each pass stops recorded output from growing across
        // iterations.
        services.printer.Clear();
    }
}
BENCHMARK(BM_PrintBracket)->Unit(benchmark::kMicrosecond);

// Shares the offscreen QApplication set-up with the other window benchmarks.
int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
