// The match-history and current-match file formats and their writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/CommaDecimalLocale.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/display/MatchHistoryFile.h"

namespace {

// Fills columns 1 to 18 in order, so the first value lands in row[1]; column 0 keeps its zero from
// value-initialisation.
ScoringRow Row(std::initializer_list<double> c1to18) {
    ScoringRow row{};
    int c = 1;
    for (double v : c1to18) row[c++] = v;
    return row;
}

// Builds a table shaped as the writers expect: an empty row at index 0, the given rows from index
// 1, and a trailing empty row that ends the score rows.
ScoringArray Table(std::initializer_list<ScoringRow> rows) {
    ScoringArray table(1, ScoringRow{});
    for (const auto& r : rows) table.push_back(r);
    // The empty row marks the end; ScoreRowLines stops here, as the test after the end marker
    // shows.
    table.push_back(ScoringRow{});
    return table;
}

// Several values carry outer blanks (" 12 ", "Bo_Kim ", the message's trailing space) so the tests
// can check that the writer trims them; kKeyLines holds the trimmed forms.
MatchKeySources Sources() {
    MatchKeySources s;
    s.Division = " 12 ";
    s.Match = "3";
    s.BluePlayer = "Ann_Lee";
    s.RedPlayer = "Bo_Kim ";
    s.BlueScore = "5";
    s.RedScore = "2";
    s.WinningMessageVisible = true;
    s.WinningMessage = "Winner is Blue by Points. ";
    s.Round = "2";
    s.TimeRemaining = "0:00";
    s.HandlePenalties = "Deduct Points from Player Score";
    s.BestOf3 = false;
    s.PunchValue = "1";
    s.BodyKickValue = '2';
    s.HeadKickValue = "3";
    return s;
}

// The 17 key lines that every written file holds: each is a quoted key, a comma and a quoted
// value, ending in CRLF. The round lines stay empty because BestOf3 is false.
const char* const kKeyLines =
    "\"Division:\",\"12\"\r\n"
    "\"Match:\",\"3\"\r\n"
    "\"Blue Player:\",\"Ann_Lee\"\r\n"
    "\"Red Player:\",\"Bo_Kim\"\r\n"
    "\"Blue Score:\",\"5\"\r\n"
    "\"Red Score:\",\"2\"\r\n"
    "\"Match Results:\",\"Winner is Blue by Points.\"\r\n"
    "\"Round:\",\"2\"\r\n"
    "\"Time Remaining:\",\"0:00\"\r\n"
    "\"Penalty Method:\",\"Penalties deducted from player points\"\r\n"
    "\"BestOf3:\",\"False\"\r\n"
    "\"RoundOneWinner:\",\"\"\r\n"
    "\"RoundOneWinRule:\",\"\"\r\n"
    "\"RoundTwoWinner:\",\"\"\r\n"
    "\"RoundTwoWinRule:\",\"\"\r\n"
    "\"RoundThreeWinner:\",\"\"\r\n"
    "\"RoundThreeWinRule:\",\"\"\r\n";
// Only history files add these three lines after the key lines; the current-match text stops
// before them.
const char* const kPointValueLines =
    "\"PunchValue:\",\"1\"\r\n"
    "\"BodyKickValue:\",\"2\"\r\n"
    "\"HeadKickValue:\",\"3\"\r\n";

}  // namespace

TEST(HistoryFileFormat, NumbersAreWrittenInPlainDecimal) {
    struct Case { double value; const char* text; };
    // The -0.0 case must print as "0", with no sign. The 17-digit value is not exactly
    // representable: the nearest double is 98765432109876544, because its spacing at that size is
    // 16. No case may come out in exponent form, 0.00001 included.
    const Case cases[] = {{0, "0"}, {-0.0, "0"}, {2, "2"}, {-0.5, "-0.5"}, {0.5, "0.5"}, {130, "130"},
                          {1234567890123.0, "1234567890123"}, {98765432109876543.0, "98765432109876544"},
                          {1.25, "1.25"}, {0.00001, "0.00001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileNumberText(c.value), c.text);
    }
}

// While german lives, a comma is the decimal separator, yet the file must keep '.' so that commas
// stay item separators.
TEST(HistoryFileFormat, RowsAreWrittenAndReadWithAPeriodUnderACommaLocale) {
    const CommaDecimalLocale german;
    const ScoringArray table = Table({Row({2, 0, 5, 0, 0, 0, 0, 2, -0.5, -0.5, 0, 2, 45, 0, 0, 0, 0, 0.5})});
    const std::string line = ScoreRowLines(table);
    EXPECT_EQ(line, "2,0,5,0,0,0,0,2,-0.5,-0.5,0,2,45,0,0,0,0,0.5,\r\n");
    // Each of the 18 values is followed by a comma, the last one included, so the line holds
    // exactly 18 commas and none of them comes from a decimal.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 18);
    // The substr drops the two CRLF characters. The trailing comma must not yield a 19th empty
    // item.
    const std::vector<std::string> items = platform::ParseItemsLine(line.substr(0, line.size() - 2));
    ASSERT_EQ(items.size(), 18u);
    // table[1] is the first data row, because row 0 is the header-like empty row added by Table.
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(platform::CDbl(items[c - 1]), table[1][c]) << c;
    EXPECT_EQ(FileNumberText(0.00001), "0.00001");
    EXPECT_EQ(FileNumberText(98765432109876543.0), "98765432109876544");
}

TEST(HistoryFileFormat, ScoreRowsStopAtTheFirstEmptyRow) {
    ScoringArray table = Table({Row({1, 4001000, 0, 2, 1, 0, 0, 1, 2, 2, 0, 1, 123, 0, 0, 0, 0, 0}),
                                Row({2, 0, 5, 0, 0, 0, 0, 2, -0.5, -0.5, 0, 2, 45, 0, 0, 0, 0, 0})});
    table.push_back(Row({2, 0, 1, 0, 0, 0, 0, 1, 3, 3, 0, 1, 100, 0, 0, 0, 0, 0}));  // after the end marker
    EXPECT_EQ(ScoreRowLines(table),
              "1,4001000,0,2,1,0,0,1,2,2,0,1,123,0,0,0,0,0,\r\n"
              "2,0,5,0,0,0,0,2,-0.5,-0.5,0,2,45,0,0,0,0,0,\r\n");
    // A table with no rows and a table holding only row 0 both write nothing.
    EXPECT_EQ(ScoreRowLines(ScoringArray{}), "");
    EXPECT_EQ(ScoreRowLines(ScoringArray(1, ScoringRow{})), "");
}

TEST(HistoryFileFormat, KeyLinesFollowTheirValueRules) {
    const MatchKeySources s = Sources();
    // Passing HistoryKeyLineCount writes the 17 key lines plus the 3 point values, 20 in all.
    // CurrentMatchKeyLineCount stops after 17.
    EXPECT_EQ(MatchKeyLines(s, HistoryKeyLineCount), std::string(kKeyLines) + kPointValueLines);
    EXPECT_EQ(MatchKeyLines(s, CurrentMatchKeyLineCount), kKeyLines);

    MatchKeySources b = s;
    // An all-blank message becomes "Match Results not displayed". Any penalty method other than
    // deducting writes the bonus-points text.
    b.WinningMessage = "   ";
    b.HandlePenalties = "";
    b.BestOf3 = true;
    // Winner 2 is written as Red and 1 as Blue. Winner 10 matches neither and is written as an
    // empty value. The win rule keeps its leading blank, unlike the trimmed division.
    b.Round1Winner = 2;
    b.Round1WinRule = " Woo-Si-Girok";
    b.Round2Winner = 1;
    b.Round3Winner = 10;
    const std::string lines = MatchKeyLines(b, HistoryKeyLineCount);
    EXPECT_NE(lines.find("\"Match Results:\",\"Match Results not displayed\"\r\n"), std::string::npos);
    EXPECT_NE(lines.find("\"Penalty Method:\",\"Penalties added to Opponent Score as Bonus Points\"\r\n"),
              std::string::npos);
    EXPECT_NE(lines.find("\"BestOf3:\",\"True\"\r\n\"RoundOneWinner:\",\"Red\"\r\n\"RoundOneWinRule:\",\" Woo-Si-Girok\"\r\n"
                         "\"RoundTwoWinner:\",\"Blue\"\r\n\"RoundTwoWinRule:\",\"\"\r\n\"RoundThreeWinner:\",\"\"\r\n"),
              std::string::npos);

    b.WinningMessage = "Winner is Red by Points. ";
    b.WinningMessageVisible = false;  // hidden: not shown, not written
    // The count 20 equals the history count. A hidden message is reported exactly like a blank
    // one.
    EXPECT_NE(MatchKeyLines(b, 20).find("Match Results not displayed"), std::string::npos);
}

TEST(HistoryFileWriter, RegulationRowsAreKeptAcrossOvertimeStartsAndRetries) {
    platform::TestServices services;
    const std::string path = platform::ProgramPath("matchhistory/OS_x.txt");
    const std::string reg = "1,0,1,0,0,0,0,1,2,2,0,2,5,0,0,0,0,0,\r\n";
    const std::string ot1 = "2,0,1,0,0,0,0,2,1,1,0,3,10,0,0,0,0,0,\r\n";
    const std::string ot2 = "2,0,1,0,0,0,0,1,3,3,0,4,20,0,0,0,0,0,\r\n";
    const auto regTable = Table({Row({1, 0, 1, 0, 0, 0, 0, 1, 2, 2, 0, 2, 5, 0, 0, 0, 0, 0})});
    const auto ot1Table = Table({Row({2, 0, 1, 0, 0, 0, 0, 2, 1, 1, 0, 3, 10, 0, 0, 0, 0, 0})});
    const auto ot2Table = Table({Row({2, 0, 1, 0, 0, 0, 0, 1, 3, 3, 0, 4, 20, 0, 0, 0, 0, 0})});

    MatchHistoryFile file;
    file.SetPath(path);
    EXPECT_FALSE(file.HasWrittenRows());
    // AppendRowsAndWrite remembers the rows it wrote. Each later call writes the remembered rows
    // followed by the new table's rows.
    file.AppendRowsAndWrite(regTable);  // first overtime start: exactly the regulation rows
    EXPECT_EQ(platform::ReadWholeFile(path), reg);
    file.AppendRowsAndWrite(ot1Table);  // second overtime start: the finished overtime round follows
    EXPECT_EQ(platform::ReadWholeFile(path), reg + ot1);

    const std::string whole = reg + ot1 + ot2 + kKeyLines + kPointValueLines;
    // WriteFinal writes the remembered rows, then this table's rows, then all 20 key lines. It
    // does not add the table to the remembered rows, so repeating it gives identical bytes.
    file.WriteFinal(ot2Table, Sources());
    EXPECT_EQ(platform::ReadWholeFile(path), whole);
    file.WriteFinal(ot2Table, Sources());  // a second press or a retry writes the same bytes
    EXPECT_EQ(platform::ReadWholeFile(path), whole);

    // After ForgetWrittenRows, the next final write holds only the given table's rows.
    file.ForgetWrittenRows();  // back in regulation: the file starts over from the table
    file.WriteFinal(regTable, Sources());
    EXPECT_EQ(platform::ReadWholeFile(path), reg + kKeyLines + kPointValueLines);

    file.AppendRowsAndWrite(regTable);
    // Setting the same path keeps the remembered rows; any other path drops them.
    file.SetPath(path);  // same match: rows stay
    EXPECT_TRUE(file.HasWrittenRows());
    file.SetPath(platform::ProgramPath("matchhistory/OS_y.txt"));  // a new match starts afresh
    EXPECT_FALSE(file.HasWrittenRows());
}

TEST(HistoryFileWriter, AFailedWriteKeepsNothingAndLeavesNoFile) {
    platform::TestServices services;
    MatchHistoryFile file;
    file.SetPath(platform::ProgramPath("no_such_folder/OS_x.txt"));
    const auto table = Table({Row({1, 0, 1, 0, 0, 0, 0, 1, 2, 2, 0, 2, 5, 0, 0, 0, 0, 0})});
    // When the write fails, nothing is remembered. Rows are kept only after a successful write.
    EXPECT_THROW(file.AppendRowsAndWrite(table), platform::RuntimeError);
    EXPECT_FALSE(file.HasWrittenRows());
    try {
        file.WriteFinal(table, Sources());
        FAIL();
    } catch (const platform::RuntimeError& e) {
        // The error number carried by the exception is part of what callers see, so the test pins
        // it.
        EXPECT_EQ(e.Number(), 76);
    }
}

TEST(CurrentMatchFileWriter, KeepsThePreviousCopyAndSkipsPassesThatChangeNothing) {
    platform::TestServices services;
    const std::string folder = platform::ProgramPath("matchhistory/CurrentMatch");
    const std::string current = folder + "/CurrentMatch.txt";
    const std::string previous = folder + "/CurrentMatch_PREV.txt";
    platform::AtomicWriteFile(previous, "stale");

    CurrentMatchFile file;
    file.Write(folder, "A");
    EXPECT_EQ(platform::ReadWholeFile(current), "A");
    EXPECT_FALSE(platform::FileExists(previous));  // the first rewrite leaves no previous copy
    file.Write(folder, "B");
    EXPECT_EQ(platform::ReadWholeFile(current), "B");
    EXPECT_EQ(platform::ReadWholeFile(previous), "A");
    // Each write moves the current file to the previous copy first, so rewriting "B" leaves "B" in
    // both.
    file.Write(folder, "B");  // the previous copy becomes the same snapshot
    EXPECT_EQ(platform::ReadWholeFile(previous), "B");
    platform::AtomicWriteFile(previous, "marker");
    // The skip is decided from what this writer last wrote, not from the disk: the hand-written
    // marker survives because current and previous would both stay "B".
    file.Write(folder, "B");  // nothing would change: nothing is written
    EXPECT_EQ(platform::ReadWholeFile(previous), "marker");
    file.Write(folder, "C");
    EXPECT_EQ(platform::ReadWholeFile(current), "C");
    EXPECT_EQ(platform::ReadWholeFile(previous), "B");

    platform::DeleteFileIfExists(current);  // removed outside: written again
    // A current file that has gone missing is written again even though its text is unchanged.
    file.Write(folder, "C");
    EXPECT_EQ(platform::ReadWholeFile(current), "C");

    EXPECT_THROW(file.Write(platform::ProgramPath("matchhistory/Missing"), "D"), platform::RuntimeError);
}

TEST(CurrentMatchFileWriter, AReaderBesideTheWriterNeverFindsTheFileMissingOrPartial) {
    platform::TestServices services;
    const std::string folder = platform::ProgramPath("matchhistory/CurrentMatch");
    const std::string current = folder + "/CurrentMatch.txt";
    // Snapshots of different lengths, as a running match writes them.
    std::vector<std::string> snapshots;
    // The four snapshots have lengths 3000, 6000, 9000 and 12000 and are filled with 'b' to 'e'.
    // Any torn read would therefore match none of them.
    for (int n = 1; n <= 4; ++n) snapshots.push_back(std::string(static_cast<std::size_t>(n) * 3000, char('a' + n)));
    CurrentMatchFile file;
    // This write creates the file before the reader starts, so a missing file can only come from a
    // later rewrite.
    file.Write(folder, snapshots[0]);

    std::atomic<bool> writing{true};
    std::atomic<long> reads{0}, missing{0}, partial{0};
    std::thread reader([&] {
        while (writing) {
            std::ifstream in(current, std::ios::binary);
            if (!in) {
                ++missing;
                continue;
            }
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (std::find(snapshots.begin(), snapshots.end(), text) == snapshots.end()) ++partial;
            ++reads;
        }
    });
    // Pass p writes snapshots[p % 4]. Neighbouring passes always differ, so no pass is skipped.
    // Pass 1000 writes snapshots[0], and pass 999 wrote snapshots[3], which ends up in the
    // previous copy.
    for (int pass = 1; pass <= 1000; ++pass) file.Write(folder, snapshots[static_cast<std::size_t>(pass) % snapshots.size()]);
    writing = false;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(missing.load(), 0);
    EXPECT_EQ(partial.load(), 0);
    // The previous copy is the snapshot before the last one.
    EXPECT_EQ(platform::ReadWholeFile(folder + "/CurrentMatch_PREV.txt"), snapshots[999 % 4]);
    EXPECT_EQ(platform::ReadWholeFile(current), snapshots[1000 % 4]);
}

TEST(CurrentMatchFileWriter, APreviousCopyIsMadeFromAFileLeftByAnEarlierRun) {
    platform::TestServices services;
    const std::string folder = platform::ProgramPath("matchhistory/CurrentMatch");
    // This file stands in for a current file left by an earlier run, which this writer never wrote
    // itself.
    platform::AtomicWriteFile(folder + "/CurrentMatch.txt", "last run");
    CurrentMatchFile file;
    file.Write(folder, "A");
    EXPECT_EQ(platform::ReadWholeFile(folder + "/CurrentMatch_PREV.txt"), "last run");
    EXPECT_EQ(platform::ReadWholeFile(folder + "/CurrentMatch.txt"), "A");
}

TEST(HistoryFileFormat, ADoubleQuoteInAValueIsWrittenAsAnApostrophe) {
    MatchKeySources s = Sources();
    // Quotes inside values would end the quoted field early, so the writer turns each one into an
    // apostrophe.
    s.Division = "Elite \"A\"";
    s.Match = "\"7\"";
    s.BluePlayer = "Ann \"The Wall\" Lee";
    const std::string lines = MatchKeyLines(s, HistoryKeyLineCount);
    EXPECT_NE(lines.find("\"Division:\",\"Elite 'A'\"\r\n\"Match:\",\"'7'\"\r\n\"Blue Player:\",\"Ann 'The Wall' Lee\"\r\n"),
              std::string::npos);
    // Every key line reads back as exactly its key and its value.
    platform::SequentialItemReader reader(CurrentMatchText(ScoringArray{}, s));
    EXPECT_EQ(reader.Next(), "Division:");
    EXPECT_EQ(reader.Next(), "Elite 'A'");
    EXPECT_EQ(reader.Next(), "Match:");
    EXPECT_EQ(reader.Next(), "'7'");
    EXPECT_EQ(reader.Next(), "Blue Player:");
    EXPECT_EQ(reader.Next(), "Ann 'The Wall' Lee");
}

TEST(CurrentMatchFileWriter, TextHoldsRowsAndSeventeenKeyLines) {
    const auto table = Table({Row({2, 0, 3, 0, 0, 0, 0, 2, 0, 1, 0, 1, 130, 0, 0, 0, 0, 0})});
    EXPECT_EQ(CurrentMatchText(table, Sources()), std::string("2,0,3,0,0,0,0,2,0,1,0,1,130,0,0,0,0,0,\r\n") + kKeyLines);
    // With no rows, the text is just the key lines, and no point-value lines follow.
    EXPECT_EQ(CurrentMatchText(ScoringArray{}, Sources()), kKeyLines);
}

TEST(HistoryFileFormat, TheRowCacheWritesWhatTheFullWriterWrites) {
    ScoreRowLinesCache cache;
    ScoringArray table = Table({Row({1, 5000, 0, 2, 0, 0, 0, 1, 1, 0, 0, 1, 130, 0, 0, 0, 0, 0}),
                                Row({2, 0, 1, 0, 0, 0, 0, 2, 3, 3, 0, 1, 120, 0, 0, 0, 0, 0})});
    EXPECT_EQ(cache.Lines(table), ScoreRowLines(table));
    // The row is edited in place with the same row count, so the cache must notice changed values,
    // not just changed sizes.
    table[1][colJudge2] = 1;  // a vote confirms the first event
    table[1][colAwarded] = 1;
    EXPECT_EQ(cache.Lines(table), ScoreRowLines(table));
    // end() - 1 inserts the new row before the trailing empty row, so the new row is still
    // written.
    table.insert(table.end() - 1, Row({2, 0, 7, 0, 0, 0, 0, 1, -1, -1, 0, 2, 45, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cache.Lines(table), ScoreRowLines(table));
    const ScoringArray shorter = Table({Row({2, 0, 1, 0, 0, 0, 0, 2, 1, 1, 0, 3, 10, 0, 0, 0, 0, 0})});
    EXPECT_EQ(cache.Lines(shorter), ScoreRowLines(shorter));
    // The cache must also follow a shorter table and an empty one, giving the same result as the
    // full writer.
    EXPECT_EQ(cache.Lines(ScoringArray{}), "");
}
