// "Print Bracket": the bracket grid as the official sees it, through the recording printer and once
// into a PDF file; a printer that fails is reported and the division goes on.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>

#include "BracketWindowFixture.h"
#include "PdfText.h"

namespace {

const platform::PrintColor kBlue{0, 0, 255}, kRed{255, 0, 0};

// Presses the print button with a real printer that writes a PDF file at path, then puts the
// recording printer back.
void PrintThroughPdf(QPushButton* print, platform::RecordingPrinter& recording, const std::string& path) {
    platform::QtPrinter pdf(path);
    platform::services().printer = &pdf;
    print->click();
    platform::services().printer = &recording;
}

const platform::RecordingPrinter::PlacedText* Printed(const platform::RecordingPrinter::Document& doc,
                                                      const std::string& text) {
    for (const auto& t : doc.Texts)
        if (t.Text == text) return &t;
    return nullptr;
}

TEST_F(BracketWindowTest, PrintBracketPrintsTheCurrentViewInLandscape) {
    NumberedAthletes(2);
    FillSetup("5", "Pair", "Standard BYE System", "Single Elimination");
    Begin();
    Button("cmdPrintTest")->click();
    EXPECT_TRUE(TakeMessages().empty());

    ASSERT_EQ(services.printer.Documents().size(), 1u);
    const auto& doc = services.printer.Documents()[0];
    EXPECT_EQ(doc.Orientation, platform::PrintOrientation::Landscape);
    const std::string ten(10, ' ');
    EXPECT_EQ(doc.TextLines[0], "Division:  5" + ten + "Division Name:  Pair" + ten +
                                    "Bracket Seeding Type:  Standard BYE System" + ten +
                                    "Bracket Elimination Type:  Single Elimination" + ten);
    EXPECT_EQ(doc.Texts[0].FontName, Main()->font().family().toStdString());

    // The final's two athletes in their side's ink, emphasised; the round view's rows only.
    const auto* blue = Printed(doc, "1 - F1 L1");
    const auto* red = Printed(doc, "2 - F2 L2");
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(blue->Color, kBlue);
    EXPECT_TRUE(blue->Bold);
    EXPECT_EQ(red->Color, kRed);
    EXPECT_EQ(blue->Y, red->Y);
    EXPECT_LT(blue->X, red->X);
    int shownRows = 0;
    for (int r = 0; r < Main()->Rows(); ++r) shownRows += Main()->RowHeight(r) > 0;
    EXPECT_EQ(static_cast<int>(doc.TextLines.size()), 2 + shownRows);  // the header and a blank line first
}

TEST_F(BracketWindowTest, AWideBracketIsScaledToThePage) {
    window->resize(3000, 900);  // a grid far wider than a landscape page
    QApplication::processEvents();
    NumberedAthletes(40);
    Begin();
    Button("cmdPrintTest")->click();
    ASSERT_EQ(services.printer.Documents().size(), 1u);
    const auto& doc = services.printer.Documents()[0];
    double right = 0;
    for (std::size_t i = 2; i < doc.Texts.size(); ++i) right = std::max(right, doc.Texts[i].X);
    EXPECT_LT(doc.Texts[2].FontSize, 6);
    EXPECT_LE(right, services.printer.ScaleWidth());
}

TEST_F(BracketWindowTest, APrinterFailureIsReportedAndTheDivisionGoesOn) {
    NumberedAthletes(2);
    Begin();
    services.printer.Fail = true;
    Button("cmdPrintTest")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 482 : Printer error occurred."});
    EXPECT_TRUE(services.printer.Documents().empty());
    EXPECT_EQ(TabState(Tabs()), "1/1");
}

TEST_F(BracketWindowTest, PrintBracketWritesAPdfThroughTheRealPrinter) {
    NumberedAthletes(8);
    Begin();
    const std::string path = services.ProgramFolder() + "/bracket.pdf";
    PrintThroughPdf(Button("cmdPrintTest"), services.printer, path);
    EXPECT_TRUE(TakeMessages().empty());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 1000);
}

// A printed 33-athlete bracket (the 64-athlete view) shows an athlete's "ID - First Last" whole
// wherever the face the screen shows the grid's font in fits that text into its column: the printer
// prints the grid's font in that same face, not in a wider stand-in of the system's choosing.
TEST_F(BracketWindowTest, PrintedAthletesKeepTheTextsTheScreensFaceFits) {
    const char* const lastNames[] = {"Le", "Lee", "Leeds", "Leeward", "Leatherby", "Leatherwood", "Leatherwoodson"};
    for (int k = 1; k <= 33; ++k)
        window->AddToAthleteGrid(std::to_string(100 + k), "Ann" + std::to_string(k), lastNames[k % 7], "", "", "");
    Begin();
    ASSERT_EQ(window->Bracket().intVisibleCols, 15);

    // The screen's face at the printout's 6 points, emphasised as the athletes' cells print, with 5%
    // to spare for the printer's finer measure.
    QFont face = Main()->font();
    face.setPointSizeF(6);
    face.setBold(true);
    const QFontMetricsF screen(face);
    std::vector<std::string> fitting;
    for (int r = 0; r < Main()->Rows(); ++r) {
        if (Main()->RowHeight(r) <= 0) continue;
        for (int c = 0; c < Main()->Cols(); ++c) {
            const std::string text = Cell(r, c);
            if (text.find(" - ") == std::string::npos) continue;
            if (screen.horizontalAdvance(QString::fromStdString(text)) * 15 * 1.05 <= Main()->ColWidth(c))
                fitting.push_back(text);
        }
    }
    ASSERT_GE(fitting.size(), 10u);  // the shorter names; the longest are cut on any face

    const std::string path = services.ProgramFolder() + "/bracket33.pdf";
    PrintThroughPdf(Button("cmdPrintTest"), services.printer, path);
    EXPECT_TRUE(TakeMessages().empty());
    const std::string onPaper = OneBlankBetweenWords(PdfText(path)) + " ";
    ASSERT_NE(onPaper, " ");
    for (const std::string& text : fitting) EXPECT_NE(onPaper.find(text + " "), std::string::npos) << text;
}

}  // namespace
