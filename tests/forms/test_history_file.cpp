// The forms history file: bytes, names, and reading a division back.
#include <gtest/gtest.h>

#include "forms/FormsHistoryFile.h"
#include "FormsTestUtil.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

using namespace forms;

namespace {

struct Division {
    CompetitorTable competitors{};
    ResultsTable results{};
    explicit Division(std::initializer_list<const char*> names) {
        int i = 1;
        for (const char* n : names) {
            competitors[i][1] = n;
            results[i][colName] = n;
            ++i;
        }
    }
};

}  // namespace

TEST(FormsHistoryFile, BytesAfterOneScore) {
    Division d({"Ann Lee", "Bo, Jr.", "Cy \"The Kid\" Ray"});
    ResultRow& r = d.results[1];
    r[colJudge1] = "8.8";
    r[colJudge1 + 1] = "9.1";
    r[colJudge1 + 2] = "9.0";
    r[colTotal] = '9';
    r[colTieBreaker1] = "17.8";
    r[colDeduction] = ".2";
    const std::string expected =
        "\"Competitor\",\"Ann Lee\",\r\n"
        "\"Competitor\",\"Bo, Jr.\",\r\n"
        "\"Competitor\",\"Cy \"\"The Kid\"\" Ray\",\r\n"
        "\"Result\",\"\",\"Ann Lee\",\"8.8\",\"9.1\",\"9.0\",\"\",\"\",\"9\",\"17.8\",\"\",\"\",\".2\",\r\n"
        "\"Result\",\"\",\"Bo, Jr.\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n"
        "\"Result\",\"\",\"Cy \"\"The Kid\"\" Ray\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n";
    EXPECT_EQ(HistoryFileBytes(d.competitors, d.results), expected);

    // Read back whole, the comma and the quotes included; row 2 is the first left to score.
    const HistoryContent back = ParseHistoryFile(expected);
    EXPECT_FALSE(back.blnTooManyRecords);
    EXPECT_EQ(back.intCompetitorCount, 3);
    EXPECT_EQ(back.intCurrentCompetitor, 2);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.competitors[i][1], d.competitors[i][1]);
    EXPECT_EQ(back.results, d.results);
}

TEST(FormsHistoryFile, ListsEndAtTheFirstEmptyNameButSpacesCount) {
    Division d({"A", "  ", "B"});
    d.competitors[2][1] = "  ";
    d.competitors[3][1] = "";  // slot 4 after an empty one is not written
    d.competitors[4][1] = 'D';
    d.results[3][colName] = "";
    const std::string bytes = HistoryFileBytes(d.competitors, d.results);
    EXPECT_EQ(bytes,
              "\"Competitor\",\"A\",\r\n\"Competitor\",\"  \",\r\n"
              "\"Result\",\"\",\"A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n"
              "\"Result\",\"\",\"  \",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n");
}

TEST(FormsHistoryFile, ReadingACompleteDivisionAndStrayItems) {
    const std::string bytes =
        "\"Competitor\",\"A\",\r\n"
        "\"Note\",\"Result\",\"x\",\r\n"  // an unknown tag: each item is tried as a tag in turn
        "\"Competitor\",\"B\",\r\n"
        "\"Result\",\"1\",\"A\",\"9.0\",\"9.0\",\"9.0\",\"\",\"\",\"9\",\"\",\"\",\"\",\"\",\r\n"
        "\"Result\",\"1\",\"B\",\"9.0\",\"9.0\",\"9.0\",\"\",\"\",\"9\",\"\",\"\",\"\",\"\",\r\n";
    // "Result" inside the stray line starts a record that swallows the next line's items.
    const HistoryContent stray = ParseHistoryFile(bytes);
    EXPECT_EQ(stray.results[1][colPlace], "x");
    EXPECT_EQ(stray.intCompetitorCount, 1);

    const std::string clean =
        "\"Competitor\",\"A\",\r\n"
        "\"Junk\",\r\n"
        "\"Competitor\",\"B\",\r\n"
        "\"Result\",\"1\",\"A\",\"9.0\",\"9.0\",\"9.0\",\"\",\"\",\"9\",\"\",\"\",\"\",\"\",\r\n"
        "\"Result\",\"1\",\"B\",\"9.0\",\"9.0\",\"9.0\",\"\",\"\",\"9\",\"\",\"\",\"\",\"\",\r\n";
    const HistoryContent back = ParseHistoryFile(clean);
    EXPECT_EQ(back.intCompetitorCount, 2);
    EXPECT_EQ(back.competitors[2][1], "B");
    EXPECT_EQ(back.intCurrentCompetitor, 1000);  // every row scored
    EXPECT_EQ(back.results[2][colName], "B");
    // Saved again by an editor with a byte-order mark: the first competitor is still read.
    const HistoryContent marked = ParseHistoryFile("\xEF\xBB\xBF" + clean);
    EXPECT_EQ(marked.intCompetitorCount, 2);
    EXPECT_EQ(marked.competitors[1][1], "A");
    EXPECT_EQ(marked.results, back.results);
}

TEST(FormsHistoryFile, BrokenFiles) {
    // A record cut short runs past the end.
    EXPECT_THROW(ParseHistoryFile("\"Result\",\"1\",\"A\",\r\n"), platform::RuntimeError);
    // More than 100 records are refused rather than overrunning the tables.
    std::string big;
    for (int i = 0; i < 101; ++i) big += "\"Competitor\",\"N" + std::to_string(i) + "\",\r\n";
    EXPECT_TRUE(ParseHistoryFile(big).blnTooManyRecords);
    big.clear();
    for (int i = 0; i < 101; ++i) big += "\"Result\",\"\",\"N\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n";
    EXPECT_TRUE(ParseHistoryFile(big).blnTooManyRecords);
    EXPECT_FALSE(ParseHistoryFile("").blnTooManyRecords);
}

TEST(FormsHistoryFile, NamesWithinOneSecondGetASuffixAndWritesAreWhole) {
    platform::TestServices services;
    const std::string folder = platform::ProgramPath(kHistoryFolder);
    const platform::DateTimeValue when{2024, 3, 5, 14, 7, 9};
    const std::string first = NewHistoryFileName(when, folder);
    EXPECT_EQ(first, "FORMS_2024_03_05_14_07_09.txt");
    Division d({"A"});
    WriteHistoryFile(platform::JoinPath(folder, first), d.competitors, d.results);
    const std::string second = NewHistoryFileName(when, folder);
    EXPECT_EQ(second, "FORMS_2024_03_05_14_07_09_2.txt");
    WriteHistoryFile(platform::JoinPath(folder, second), d.competitors, d.results);
    EXPECT_EQ(NewHistoryFileName(when, folder), "FORMS_2024_03_05_14_07_09_3.txt");
    EXPECT_EQ(platform::ListFiles(folder, ".txt").size(), 2u);  // no temporary file left behind
    const HistoryContent back = ReadHistoryFile(platform::JoinPath(folder, first));
    EXPECT_EQ(back.competitors[1][1], "A");

    // A missing folder is a failure, not a silent loss.
    try {
        WriteHistoryFile(platform::ProgramPath("nowhere/FORMS_x.txt"), d.competitors, d.results);
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), platform::errPathNotFound);
    }
}
