// The match-history windows: grid texts, sums and summaries, reading a history file back, the
// printout, "Review Score" and the prior-match window.
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "PdfText.h"
#include "platform/CommaDecimalLocale.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "sparring/console/ConsoleFixture.h"
#include "sparring/display/MatchHistoryFile.h"
#include "sparring/display/MatchHistoryPrintout.h"
#include "sparring/display/MatchHistoryTable.h"
#include "sparring/display/MatchHistoryView.h"
#include "sparring/display/frmCurrentMatchHistory.h"
#include "sparring/display/frmPriorMatchHistory.h"

using namespace display;

namespace {

const std::string CRLF = "\r\n";

ScoringRow Row(double type, double side, double points, double awarded, double round = 1, double clock = 130) {
    ScoringRow r{};
    r[colRowState] = type == 0 ? 1 : 2;
    r[colPointType] = type;
    r[colPlayer] = side;
    r[colPoints] = points;
    r[colAwarded] = awarded;
    r[colRound] = round;
    r[colRemaining] = clock;
    return r;
}

ScoringArray Table(std::initializer_list<ScoringRow> rows) {
    ScoringArray t(1);
    t.insert(t.end(), rows);
    t.push_back(ScoringRow{});
    return t;
}

MatchHistoryValues Values() {
    MatchHistoryValues v;
    v.PunchValue = 1;
    v.BodyKickValue = 2;
    v.HeadKickValue = 3;
    v.Division = "12";
    v.Match = "3";
    v.BluePlayer = "Ann";
    v.RedPlayer = "Bo";
    return v;
}

}  // namespace

TEST(MatchHistoryView, AnEmptyTableShowsTheHeaderAndZeroTotals) {
    const MatchHistoryDisplay d = BuildMatchHistory(Table({}), Values(), false);
    ASSERT_EQ(d.Grid.size(), 1u);
    EXPECT_EQ(d.Grid[0][3], "Judge One");
    EXPECT_EQ(d.Summary, "Blue: 0" + CRLF + CRLF + "Red: 0" + CRLF + CRLF + "Match Winner: ");
    // The prior window puts the header lines in front.
    EXPECT_EQ(BuildMatchHistory(Table({}), Values(), true).Summary.substr(0, 38),
              "Division:  12" + CRLF + "Match:  3" + CRLF + "Blue:  Ann" + CRLF);
}

TEST(MatchHistoryView, HalfPointTotalsRoundByThePenaltyMethod) {
    // Blue 5 points, then a half-point deduction (deduct) or a half-point bonus on 4 (add).
    const ScoringArray deduct = Table({Row(1, 1, 5, 5), Row(5, 1, -0.5, -0.5)});
    const ScoringArray add = Table({Row(1, 1, 4, 4), Row(3, 1, 0.5, 0.5), Row(5, 2, -0.5, -0.5)});
    MatchHistoryValues v = Values();
    v.DeductMethod = true;
    EXPECT_EQ(BuildMatchHistory(deduct, v, false).Summary.substr(0, 7), "Blue: 5");
    v.DeductMethod = false;
    const std::string s = BuildMatchHistory(add, v, false).Summary;
    EXPECT_EQ(s.substr(0, 7), "Blue: 4");
    EXPECT_NE(s.find("Red: 0"), std::string::npos);  // the penalty row counts nowhere under "add"
}

TEST(MatchHistoryView, GridTextsFollowTheRowKinds) {
    ScoringRow judges = Row(0, 2, 2, 3, 2, 5);
    judges[colJudge2] = 2;
    judges[colTechJudge2] = 1;
    judges[colJudge3] = 1;
    judges[colTech] = 1;
    const ScoringArray t = Table({judges, Row(3, 1, 1, 1), Row(2, 2, -2, -2), Row(9, 1, 4, 0)});
    MatchHistoryValues v = Values();
    const MatchHistoryDisplay d = BuildMatchHistory(t, v, false);
    ASSERT_EQ(d.Grid.size(), 5u);
    const HistoryGridRow expected = {"2", "0:05", "Judges", "", "Init +", "Conf", "", "Red", "Body Kick", "2", "1", "3"};
    EXPECT_EQ(d.Grid[1], expected);
    EXPECT_EQ(d.Sides[1], 2);
    EXPECT_TRUE(d.Awarded[1]);
    EXPECT_EQ(d.Grid[2][1], "1:30");
    EXPECT_EQ(d.Grid[2][2], "Bonus");
    EXPECT_EQ(d.Grid[2][8], "");  // a bonus names no technique
    EXPECT_EQ(d.Grid[3][2], "Waive");
    EXPECT_EQ(d.Grid[3][8], "Body Kick");
    EXPECT_EQ(d.Grid[4][2], "");  // an unknown point type
    EXPECT_FALSE(d.Awarded[4]);
    v.PunchValue = 2;  // equal technique values: the first wins
    EXPECT_EQ(BuildMatchHistory(t, v, false).Grid[1][8], "Punch");
    v.PunchValue.reset();
    v.BodyKickValue.reset();
    EXPECT_EQ(BuildMatchHistory(t, v, false).Grid[1][8], "");  // no values known: no score type
}

// Clock values in the format "0:00", also values far out of range in a hand-edited history file.
TEST(MatchHistoryView, ClockValuesShowMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {
        {130, "1:30"}, {5, "0:05"}, {0, "0:00"}, {1000, "10:00"}, {129.6, "1:30"}, {-5, "-0:05"},
        {1e20, "1000000000000000000:00"}, {-1e19, "-100000000000000000:00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ClockText(value), text) << value;
    SCOPED_TRACE("under a comma-decimal locale");
    const CommaDecimalLocale german;
    for (const auto& [value, text] : cases) EXPECT_EQ(ClockText(value), text) << value;
}

TEST(MatchHistoryView, BestOf3SummarySumsRoundsOneToThree) {
    const ScoringArray t = Table({Row(0, 1, 9, 9, 1), Row(0, 2, 2, 2, 1), Row(7, 1, -1, -1, 2), Row(1, 2, 3, 3, 2),
                                  Row(1, 1, 5, 5, 4)});
    MatchHistoryValues v = Values();
    v.BestOf3 = true;
    v.DeductMethod = true;
    v.RoundWinner = {1, 2, 0};
    v.RoundWinRule = {"Point Spread", "Punches", ""};
    v.MatchResult = "Winner is Red by Best Of 3. ";
    const MatchHistoryDisplay d = BuildMatchHistory(t, v, false);
    EXPECT_EQ(d.Grid.size(), 6u);  // overtime rows are shown
    const std::string expected = "Division:  12" + CRLF + "Match:  3" + CRLF + "Blue:  Ann" + CRLF + "Red:  Bo" +
                                 CRLF + CRLF + "Round 1 Winner: Blue By Point Spread.  Blue: 9   Red: 2" + CRLF +
                                 CRLF + "Round 2 Winner: Red By Punches.  Blue: -1   Red: 3" + CRLF + CRLF +
                                 "Round 3 Winner: " + CRLF + CRLF + "Match Winner: Winner is Red by Best Of 3. " +
                                 CRLF + CRLF;
    EXPECT_EQ(d.Summary, expected);
}

TEST(MatchHistoryView, AHistoryFileReadsBackWithItsValues) {
    MatchKeySources k;
    k.Division = "12";
    k.Match = "3";
    k.BluePlayer = "Ann, Lee";
    k.RedPlayer = "Bo";
    k.HandlePenalties = "Deduct Points from Player Score";
    k.BestOf3 = true;
    k.Round1Winner = 2;
    k.Round1WinRule = "Head Kicks";
    k.PunchValue = "1";
    k.BodyKickValue = "2";
    k.HeadKickValue = "3";
    ScoringRow half = Row(5, 1, -0.5, -0.5, 1, 1);
    half[colFirstPressMs] = 1234567;
    const ScoringArray written = Table({Row(0, 2, 3, 3), half});
    MatchHistoryFile file;
    ScoringArray read;
    const MatchHistoryValues v = ReadMatchHistoryText(file.FinalText(written, k), read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[1], written[1]);
    EXPECT_EQ(read[2], written[2]);
    EXPECT_EQ(read[3][colRowState], 0);
    EXPECT_EQ(v.BluePlayer, "Ann, Lee");
    EXPECT_TRUE(v.DeductMethod);
    EXPECT_TRUE(v.BestOf3);
    EXPECT_EQ(v.RoundWinner[0], 2);
    EXPECT_EQ(v.RoundWinner[1], 0);  // "RoundTwoWinner:","" reads as no winner
    EXPECT_EQ(v.RoundWinRule[0], "Head Kicks");
    EXPECT_EQ(v.HeadKickValue, 3);
    EXPECT_EQ(v.MatchResult, "Match Results not displayed");

    // A second file replaces the first one's rows completely.
    ReadMatchHistoryText(file.FinalText(Table({Row(1, 1, 1, 1)}), k), read);
    EXPECT_EQ(read.size(), 3u);
}

TEST(MatchHistoryView, OddFilesShowWhatCanBeShown) {
    // The program's own current-match file: no technique values; a short row and stray lines.
    MatchKeySources k;
    k.Division = "7";
    const std::string current = CurrentMatchText(Table({Row(0, 1, 2, 2)}), k);
    ScoringArray read;
    MatchHistoryValues v = ReadMatchHistoryText(current + "2,0,1,0,\r\n\"Unknown:\",\"x\"\r\nabc,1,2,\r\n,,\r\n", read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2][colPointType], 1);
    EXPECT_EQ(read[2][colPoints], 0);  // missing values count 0
    EXPECT_EQ(v.Division, "7");
    EXPECT_FALSE(v.PunchValue.has_value());
    const MatchHistoryDisplay d = BuildMatchHistory(read, v, true);
    EXPECT_EQ(d.Grid.size(), 3u);
    EXPECT_EQ(d.Grid[1][8], "");
    // A byte-order mark at the start does not hide the first key line.
    EXPECT_EQ(ReadMatchHistoryText("\xEF\xBB\xBF" + current, read).Division, "7");

    // More rows than the table holds: the rest is left out.
    std::string many;
    for (int i = 0; i < ScoringTableMaxRows + 3; ++i) many += "1,0,0,1,0,0,0,1,1,1,0,1,100,0,0,0,0,0,\r\n";
    ReadMatchHistoryText(many, read);
    EXPECT_EQ(read.size(), static_cast<std::size_t>(ScoringTableMaxRows) + 2);
    EXPECT_EQ(read.back()[colRowState], 0);
}

TEST(MatchHistoryPrintout, CenterPadCentresWithHalvesToEven) {
    struct Case {
        const char* text;
        int width;
        const char* padded;
    } cases[] = {
        {"Round", 7, " Round |"},       {"Score Type", 11, "Score Type |"}, {"Ded", 12, "    Ded     |"},
        {"", 4, "    |"},               {"Init +", 4, "Init +|"},           {"J1", 4, " J1 |"},
        {"Awarded", 9, " Awarded |"},   {"12", 7, "  12   |"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CenterPad(text, c.width);
        EXPECT_EQ(text, c.padded) << c.text;
    }
}

TEST(MatchHistoryPrintout, PrintsTheSummaryAndThePaddedTable) {
    ScoringRow judges = Row(0, 1, 2, 2);
    judges[colJudge1] = 2;
    judges[colTechJudge1] = 1;
    MatchHistoryDisplay d = BuildMatchHistory(Table({judges}), Values(), false);
    d.Grid[1][9] = "  2 ";  // cells are printed without surrounding blanks
    platform::RecordingPrinter printer;
    PrintMatchHistory(printer, "Blue: 2\r\n\r\nRed: 0", d.Grid);
    ASSERT_EQ(printer.Documents().size(), 1u);
    const auto& lines = printer.Documents()[0].TextLines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Blue: 2");
    EXPECT_EQ(lines[2], "Red: 0");
    EXPECT_EQ(lines[3], " Round | Remaining | Point Type | J1 | J2 | J3 | J4 | Player |Score Type | Points | Tech | Awarded |");
    EXPECT_EQ(lines[3].size(), 100u);
    EXPECT_EQ(lines[4], "   1   |    1:30   |   Judges   |Init +|    |    |    |  Blue  | Body Kick |    2   |  0   |    2    |");
    EXPECT_EQ(printer.FontName(), "Courier New");
    EXPECT_LT(printer.FontSize(), 10);  // shrunk to the page: see the next test

    PrintMatchHistory(printer, "", {HistoryGridHeader()});
    EXPECT_EQ(printer.Documents().size(), 2u);
    EXPECT_EQ(printer.Documents()[1].TextLines.size(), 2u);

    platform::RecordingPrinter broken;
    broken.Fail = true;
    PrintMatchHistory(broken, "x", d.Grid);  // nothing printed, nothing reported
    EXPECT_TRUE(broken.Documents().empty());
}

// A table whose rows carry two technical votes: the widest lines of the printout (104 characters).
MatchHistoryDisplay TechnicalVotes() {
    ScoringArray table(1);
    for (int i = 0; i < 6; ++i) {
        ScoringRow r = Row(0, 1 + i % 2, 1, 31 + i);  // every row awards its own points: 31 to 36
        r[colJudge1] = 2;
        r[colJudge2] = 1;
        r[colTechJudge1] = 1;
        r[colTechJudge2] = 1;
        table.push_back(r);
    }
    table.push_back(ScoringRow{});
    return BuildMatchHistory(table, Values(), false);
}

// The printout is as wide as its widest line: the font shrinks from 10 points until that line fits the
// page's printable width, and no further; the lines keep their text.
TEST(MatchHistoryPrintout, TheWidestLineFitsThePrintableWidth) {
    const MatchHistoryDisplay d = TechnicalVotes();
    const std::vector<std::string> lines = HistoryPrintLines(d.Grid);
    ASSERT_EQ(lines[1].size(), 104u);
    ASSERT_NE(lines[1].find("|Init +|Conf +|"), std::string::npos);
    struct Case {
        platform::PrintOrientation orientation;
        bool shrinks;  // upright 11,520 twips hold 96 characters of 10 points; across, 15,120 hold 126
    } cases[] = {{platform::PrintOrientation::Portrait, true}, {platform::PrintOrientation::Landscape, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shrinks ? "portrait" : "landscape");
        platform::RecordingPrinter printer;
        printer.SetOrientation(c.orientation);  // left by an earlier printout: this one sets none
        PrintMatchHistory(printer, d.Summary, d.Grid);
        ASSERT_EQ(printer.Documents().size(), 1u);
        const auto& doc = printer.Documents()[0];
        const auto summaryLines = static_cast<std::size_t>(std::count(d.Summary.begin(), d.Summary.end(), '\n') + 1);
        ASSERT_EQ(doc.TextLines.size(), summaryLines + lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(doc.TextLines[summaryLines + i], lines[i]);
        const double size = doc.Texts.front().FontSize;
        if (c.shrinks) {
            EXPECT_LT(size, 10);
            EXPECT_GT(104 * 12 * size, printer.ScaleWidth() * 0.98);  // no smaller than it needs
        } else {
            EXPECT_EQ(size, 10);
        }
        for (const auto& t : doc.Texts) {
            EXPECT_EQ(t.FontSize, size);  // one font for the whole printout: the columns stay aligned
            EXPECT_LE(t.X + printer.TextWidth(t.Text), printer.ScaleWidth()) << t.Text;
        }
    }
}

// On paper: every line, the "Awarded" cell of each row and the header's closing "|" included.
TEST(MatchHistoryPrintout, APdfShowsEveryAwardedValue) {
    const MatchHistoryDisplay d = TechnicalVotes();
    platform::TestServices services;
    const std::string path = services.ProgramFolder() + "/history.pdf";
    {
        platform::QtPrinter pdf(path);
        PrintMatchHistory(pdf, d.Summary, d.Grid);
    }
    const std::string onPaper = OneBlankBetweenWords(PdfText(path));
    ASSERT_FALSE(onPaper.empty());
    for (const std::string& line : HistoryPrintLines(d.Grid))
        EXPECT_NE(onPaper.find(OneBlankBetweenWords(line)), std::string::npos) << line;
    for (int awarded = 31; awarded <= 36; ++awarded)
        EXPECT_NE(onPaper.find("| " + std::to_string(awarded) + " |"), std::string::npos) << awarded;
}

// A summary line of numbered words ("w1 w2 w3 ..."), cut to the length given.
std::string SummaryWords(std::size_t length) {
    std::string line;
    for (int i = 1; line.size() < length; ++i) line += (line.empty() ? "w" : " w") + std::to_string(i);
    line.resize(length);
    return line;
}

// The words of a text, split at blanks and line breaks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c != ' ' && c != '\r' && c != '\n') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Whatever the official types into the summary, the table prints at the size it has alone: a summary
// line wider than the page is wrapped, at blanks where it has any, and every word of it is printed.
TEST(MatchHistoryPrintout, ALongSummaryLineIsWrappedAndTheTableKeepsItsSize) {
    const MatchHistoryDisplay d = TechnicalVotes();
    const std::vector<std::string> table = HistoryPrintLines(d.Grid);
    platform::RecordingPrinter alone;
    PrintMatchHistory(alone, d.Summary, d.Grid);
    const double tableSize = alone.Documents().at(0).Texts.back().FontSize;
    const std::string lines[] = {SummaryWords(0),    SummaryWords(99),   SummaryWords(120), SummaryWords(300),
                                 SummaryWords(1000), SummaryWords(3000), std::string(3000, 'x')};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.size());
        const std::string summary = d.Summary + CRLF + line + CRLF + "Checked by the table official.";
        platform::RecordingPrinter printer;
        PrintMatchHistory(printer, summary, d.Grid);
        ASSERT_EQ(printer.Documents().size(), 1u);
        const auto& doc = printer.Documents()[0];
        ASSERT_GT(doc.TextLines.size(), table.size());
        const auto tableStart = doc.TextLines.end() - static_cast<std::ptrdiff_t>(table.size());
        EXPECT_EQ(std::vector<std::string>(tableStart, doc.TextLines.end()), table);
        for (const auto& t : doc.Texts) {
            EXPECT_EQ(t.FontSize, tableSize);
            EXPECT_LE(t.X + printer.TextWidth(t.Text), printer.ScaleWidth()) << t.Text;
        }
        std::string printedSummary;
        for (auto l = doc.TextLines.begin(); l != tableStart; ++l) printedSummary += *l + "\n";
        if (line.find(' ') != std::string::npos) {
            EXPECT_EQ(Words(printedSummary), Words(summary));
        } else {
            // A word wider than the page is broken, and none of its characters lost.
            std::string joined;
            for (const std::string& word : Words(printedSummary)) joined += word;
            std::string expected;
            for (const std::string& word : Words(summary)) expected += word;
            EXPECT_EQ(joined, expected);
        }
    }
}

// On paper: a long summary line wraps onto the page, every word of it readable, beside the whole table.
TEST(MatchHistoryPrintout, APdfShowsEveryWordOfALongSummaryLine) {
    const MatchHistoryDisplay d = TechnicalVotes();
    const std::string line = SummaryWords(1000);
    platform::TestServices services;
    const std::string path = services.ProgramFolder() + "/summary.pdf";
    {
        platform::QtPrinter pdf(path);
        PrintMatchHistory(pdf, d.Summary + CRLF + line, d.Grid);
    }
    const std::string onPaper = OneBlankBetweenWords(PdfText(path));
    ASSERT_FALSE(onPaper.empty());
    const std::vector<std::string> printed = Words(onPaper);
    for (const std::string& word : Words(line))
        EXPECT_NE(std::find(printed.begin(), printed.end(), word), printed.end()) << word;
    for (const std::string& tableLine : HistoryPrintLines(d.Grid))
        EXPECT_NE(onPaper.find(OneBlankBetweenWords(tableLine)), std::string::npos) << tableLine;
}

// ---- The windows ---------------------------------------------------------------------------------

class HistoryWindows : public ConsoleTest {
protected:
    // Runs inspect on the modal window once it is open, then closes it.
    template <class Window>
    void WhenOpen(std::function<void(Window&)> inspect, bool* seen) {
        QTimer::singleShot(0, [inspect, seen] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (auto* window = dynamic_cast<Window*>(w)) {
                *seen = true;
                inspect(*window);
            }
            if (w) w->close();
        });
    }
    static std::string Summary(QPlainTextEdit* box) { return box->toPlainText().toStdString(); }
};

TEST_F(HistoryWindows, ReviewScorePausesTheMatchAndShowsItsHistory) {
    console->SetCurrentMatch("12", "3", "Ann", "Bo");
    StartMatch();
    TakeMessages();  // no shortcuts file
    Button("cmdAddPointBlue2")->click();
    Button("cmdHalfPenaltyRed")->click();
    bool seen = false;
    WhenOpen<frmCurrentMatchHistory>(
        [](frmCurrentMatchHistory& w) {
            EXPECT_EQ(w.windowTitle(), "Current Match History");
            EXPECT_EQ(w.strBluePlayer, "Ann");
            EXPECT_EQ(w.msfgMatchHistory->Rows(), 3);
            EXPECT_EQ(w.msfgMatchHistory->TextMatrix(1, 2), "Modify");
            EXPECT_EQ(w.msfgMatchHistory->TextMatrix(1, 8), "Body Kick");
            EXPECT_EQ(w.msfgMatchHistory->CellForeColor(1, 0), QColor(0, 0, 255));
            EXPECT_EQ(w.msfgMatchHistory->CellBackColor(1, 11), QColor(0, 0, 255));
            EXPECT_EQ(w.msfgMatchHistory->TextMatrix(2, 2), "Ded");
            EXPECT_EQ(w.txtScoreSummary->toPlainText().toStdString(), "Blue: 2\n\nRed: 0\n\nMatch Winner: ");
            w.cmdPrint->click();
        },
        &seen);
    Button("cmdReviewScore")->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    EXPECT_EQ(MatchHistoryTable[1][colPoints], 2);
    EXPECT_EQ(Str(Button("cmdMainTimer")->text()), "Start / Resume");
    EXPECT_TRUE(Action("mnuTestRemap")->isEnabled());
    ASSERT_EQ(services.printer.Documents().size(), 1u);
    EXPECT_EQ(services.printer.Documents()[0].TextLines[0], "Blue: 2");
}

TEST_F(HistoryWindows, ABadTechniqueValueIsReportedAndTheWindowStillOpens) {
    frmCurrentMatchHistory w;
    w.strPunchValue = "x";
    w.Form_Load();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: 13: Type mismatch occurred displaying match history."});
    EXPECT_EQ(w.msfgMatchHistory->Rows(), 1);
}

TEST_F(HistoryWindows, ThePriorWindowReadsAChosenFileAndKeepsItsDisplayOnCancel) {
    MatchKeySources k;
    k.Division = "12";
    k.PunchValue = "1";
    MatchHistoryFile file;
    const std::string path = platform::ProgramPath("matchhistory/OS_x.txt");
    platform::AtomicWriteFile(path, file.FinalText(Table({Row(1, 2, 1, 1)}), k));

    frmPriorMatchHistory w;
    EXPECT_EQ(w.msfgMatchHistory->Rows(), 1);
    for (int c = 0; c < 12; ++c) EXPECT_EQ(w.msfgMatchHistory->TextMatrix(0, c), "") << c;  // opens empty
    EXPECT_FALSE(w.mnuLoadMatch->isEnabled());
    services.dialogs.TypeNext(path);
    w.mnuDisplayMatch->trigger();
    EXPECT_EQ(services.dialogs.Last().file.StartFolder, platform::ProgramPath("matchhistory"));
    EXPECT_EQ(w.msfgMatchHistory->Rows(), 2);
    EXPECT_EQ(w.msfgMatchHistory->TextMatrix(0, 8), "Score Type");
    EXPECT_EQ(w.msfgMatchHistory->TextMatrix(1, 8), "Punch");
    EXPECT_EQ(Summary(w.txtMessage).substr(0, 14), "Division:  12\n");

    w.mnuDisplayMatch->trigger();  // cancelled: the display stays, the table is cleared
    EXPECT_EQ(services.dialogs.Last().file.FileName, path);
    EXPECT_EQ(w.msfgMatchHistory->Rows(), 2);
    EXPECT_EQ(MatchHistoryTable.size(), 1u);

    services.dialogs.TypeNext(platform::ProgramPath("matchhistory/missing.txt"));
    w.mnuDisplayMatch->trigger();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"Error: 53: File not found occurred while attempting to display match history."});
}

TEST_F(HistoryWindows, TheConsoleMenuOpensThePriorWindow) {
    bool seen = false;
    WhenOpen<frmPriorMatchHistory>([](frmPriorMatchHistory& w) { EXPECT_EQ(w.windowTitle(), "Prior Match History"); },
                                   &seen);
    Action("mnuDisplayMatchHistory")->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(HistoryWindows, ReviewAfterADecisionCarriesTheWinningMessage) {
    StartMatch();
    TakeMessages();
    Button("cmdBlueByKO")->click();
    std::string result;
    double winner = 0;
    bool seen = false;
    WhenOpen<frmCurrentMatchHistory>(
        [&](frmCurrentMatchHistory& w) {
            result = w.strMatchWinRule;
            winner = w.dblMatchWinner;
        },
        &seen);
    Button("cmdReviewScore")->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(winner, 1);
    EXPECT_EQ(result, "Winner is Blue by K.O. ");
    EXPECT_EQ(Str(Button("cmdMainTimer")->text()), "Resume Match");
}

// Both history windows open in the middle of the screen, wherever the console stands.
TEST_F(HistoryWindows, BothWindowsOpenCentredOnTheScreen) {
    console->show();
    console->move(-300, -200);  // the console's own centre far from the screen's
    StartMatch();
    TakeMessages();
    const auto centred = [](QDialog& w) {
        // Within the frame's margins, which a window learns only once it is shown.
        const QPoint off = w.frameGeometry().center() - w.screen()->availableGeometry().center();
        EXPECT_LE(std::abs(off.x()), 4) << w.objectName().toStdString();
        EXPECT_LE(std::abs(off.y()), 4) << w.objectName().toStdString();
    };
    bool seen = false;
    WhenOpen<frmCurrentMatchHistory>(centred, &seen);
    Button("cmdReviewScore")->click();
    EXPECT_TRUE(seen);
    seen = false;
    WhenOpen<frmPriorMatchHistory>(centred, &seen);
    Action("mnuDisplayMatchHistory")->trigger();
    EXPECT_TRUE(seen);
}
