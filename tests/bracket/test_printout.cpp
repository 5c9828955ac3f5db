// The printed bracket through the recording printer: its metrics are fixed (a 6-point character is
// 72 twips wide, a line 120 twips high), so every position can be worked out by hand.
#include <gtest/gtest.h>

#include "bracket/BracketPrintout.h"
#include "platform/RuntimeError.h"

namespace {

using platform::PrintColor;
using platform::RecordingPrinter;

const PrintColor kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kYellow{255, 255, 0},
    kGrey{128, 128, 128};
const std::string kBar12 = std::string(12, ' ') + "|";  // a bar at the right edge of a 1000-twip column

TEST(BracketPrintout, TextsAreCutToTheirColumnAndLeftHalfBarsMoveToTheRightEdge) {
    RecordingPrinter printer;
    printer.SetFontSize(6);
    struct Case {
        const char* text;
        float width;
        int col;
        const char* printed;
    };
    const Case cases[] = {
        {"1 - Ann Lee", 1000, 3, "1 - Ann Lee"},  // 792 twips: fits
        {"1 - Ann Lee", 500, 3, "1 - An"},        // 6 characters are 432 twips, 7 would be 504
        {"|", 250, 2, "  |"},                     // left half: the bar at the column's right edge
        {"|", 250, 6, "  |"},
        {"|", 250, 7, "|"},                       // right half: the bar stays at the left edge
        {"|", 0, 2, ""},                          // a hidden column prints nothing
        {"Winner", 0, 9, ""},
        {"Zoë Ångström", 360, 9, "Zoë Å"},        // characters, not bytes, are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(bracket::FitTextToWidth(printer, c.text, c.width, static_cast<std::int16_t>(c.col)), c.printed);
    }
}

// Three rows (the middle one hidden by the view) and three columns (the middle one hidden).
bracket::PrintGrid SmallGrid(int width0, int width2) {
    bracket::PrintGrid g;
    g.Resize(3, 3);
    g.strFontName = "MS Sans Serif";
    g.rowHeights = {240, 0, 240};
    g.colWidths = {width0, 0, width2};
    g.At(0, 0) = {"1 - Ann Lee", kBlue};
    g.At(0, 1) = {"", kGreen};
    g.At(0, 2) = {"|", std::nullopt};
    g.At(1, 0) = {"hidden row", kRed};
    g.At(2, 0) = {"|", kYellow};
    g.At(2, 1) = {"x", kRed};
    g.At(2, 2) = {"2 - Bo Ray", kGrey};
    return g;
}

struct Placed {
    double x, y;
    std::string text;
    PrintColor ink;
    bool bold;
};

TEST(BracketPrintout, EachShownRowPrintsAtItsColumnsInInksByBackground) {
    RecordingPrinter printer;
    printer.SetForeColor(kRed);  // left over from another printout
    bracket::PrintBracket(printer, SmallGrid(1000, 1000), 13, {" ", "Kids", "Standard BYE System", "Single Elimination"});

    ASSERT_EQ(printer.Documents().size(), 1u);
    const auto& doc = printer.Documents()[0];
    EXPECT_EQ(doc.Orientation, platform::PrintOrientation::Landscape);
    const std::string ten(10, ' ');
    const std::string header = "Division:  " + ten + "Division Name:  Kids" + ten +
                               "Bracket Seeding Type:  Standard BYE System" + ten +
                               "Bracket Elimination Type:  Single Elimination" + ten;
    // A 32-athlete view steps 50 twips: the header one step down, a blank line, four steps, then each
    // shown row takes a step, a line and a step; every row ends its line after its last cell.
    const Placed expected[] = {
        {0, 50, header, kBlack, false},
        {0, 170, "", kBlack, false},
        {2, 540, "1 - Ann Lee", kBlue, true},
        {1006, 540, "", kBlack, true},  // hidden column; green keeps the emphasis of the cell before it
        {1010, 540, kBar12, kBlack, false},
        {1010 + 13 * 72, 590, "", kBlack, false},
        {2, 760, kBar12, kBlack, false},  // yellow keeps the emphasis the row above left
        {1006, 760, "", kRed, true},
        {1010, 760, "2 - Bo Ray", kBlack, false},  // any other colour: black, plain
        {1010 + 10 * 72, 810, "", kBlack, false},
    };
    ASSERT_EQ(doc.Texts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& t = doc.Texts[i];
        EXPECT_EQ(t.X, expected[i].x);
        EXPECT_EQ(t.Y, expected[i].y);
        EXPECT_EQ(t.Text, expected[i].text);
        EXPECT_EQ(t.Color, expected[i].ink);
        EXPECT_EQ(t.Bold, expected[i].bold);
        EXPECT_EQ(t.FontName, "MS Sans Serif");
        EXPECT_EQ(t.FontSize, 6);
    }
}

TEST(BracketPrintout, RowsLieALineAndTwoStepsApartByTheView) {
    const std::pair<std::int16_t, double> views[] = {{7, 320}, {9, 320}, {11, 320}, {13, 220}, {15, 124}};
    for (const auto& [cols, apart] : views) {
        SCOPED_TRACE(cols);
        RecordingPrinter printer;
        bracket::PrintBracket(printer, SmallGrid(1000, 1000), cols, {});
        const auto& texts = printer.Documents()[0].Texts;
        EXPECT_EQ(texts[6].Y - texts[2].Y, apart);
    }
}

TEST(BracketPrintout, AGridWiderThanThePageIsScaledToThePrintableWidth) {
    RecordingPrinter printer;
    // 2 + 10004 + 4 + 10004 twips at full size against a landscape page of 15,120.
    bracket::PrintBracket(printer, SmallGrid(10000, 10000), 13, {});
    const double k = 15120.0 / 20014.0;
    const auto& texts = printer.Documents()[0].Texts;
    EXPECT_DOUBLE_EQ(texts[2].FontSize, 6 * k);
    EXPECT_DOUBLE_EQ(texts[2].X, 2 * k);
    EXPECT_DOUBLE_EQ(texts[4].X, 10010 * k);
    EXPECT_LE(texts[4].X + 10000 * k, 15120.0);  // the last column ends within the page
    EXPECT_DOUBLE_EQ(texts[6].Y - texts[2].Y, 220 * k);
    // The texts are cut to the scaled columns in the scaled font: the same characters as at full size.
    EXPECT_EQ(texts[2].Text, "1 - Ann Lee");
    EXPECT_EQ(texts[4].Text, std::string(50, ' ') + "|");  // the whole bar fits
}

// The recording printer, refusing the job from the n-th text on (as a printer that runs out of paper).
class FailingMidway final : public platform::Printer {
public:
    explicit FailingMidway(int n) : Left(n) {}
    RecordingPrinter Recorder;
    int Left;  // texts still accepted
    void SetFontName(const std::string& n) override { Recorder.SetFontName(n); }
    void SetFontSize(double p) override { Recorder.SetFontSize(p); }
    void SetFontBold(bool b) override { Recorder.SetFontBold(b); }
    void SetOrientation(platform::PrintOrientation o) override { Recorder.SetOrientation(o); }
    void SetForeColor(PrintColor c) override { Recorder.SetForeColor(c); }
    double CurrentX() const override { return Recorder.CurrentX(); }
    double CurrentY() const override { return Recorder.CurrentY(); }
    void SetCurrentX(double t) override { Recorder.SetCurrentX(t); }
    void SetCurrentY(double t) override { Recorder.SetCurrentY(t); }
    void Print(const std::string& text, bool endLine) override {
        Recorder.Fail = --Left < 0;
        Recorder.Print(text, endLine);
    }
    double TextWidth(const std::string& t) override { return Recorder.TextWidth(t); }
    double TextHeight() override { return Recorder.TextHeight(); }
    void Line(double x1, double y1, double x2, double y2) override { Recorder.Line(x1, y1, x2, y2); }
    double ScaleWidth() override { return Recorder.ScaleWidth(); }
    void EndDoc() override { Recorder.EndDoc(); }
    void KillDoc() override { Recorder.KillDoc(); }
};

TEST(BracketPrintout, AJobRefusedHalfwayIsAbandonedAndTheNextPrintoutStartsClean) {
    FailingMidway printer(4);
    EXPECT_THROW(bracket::PrintBracket(printer, SmallGrid(1000, 1000), 13, {}), platform::RuntimeError);
    EXPECT_EQ(printer.Recorder.Open(), nullptr);
    EXPECT_TRUE(printer.Recorder.Documents().empty());

    printer.Left = 1000;
    bracket::PrintBracket(printer, SmallGrid(1000, 1000), 13, {});
    ASSERT_EQ(printer.Recorder.Documents().size(), 1u);
    EXPECT_EQ(printer.Recorder.Documents()[0].Texts.size(), 10u);  // the whole bracket, nothing before it
}

}  // namespace
