// Division files: key lines, athlete records, short lines, blank names and more than 64 athletes.
#include <gtest/gtest.h>

#include "bracket/DivisionFile.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

using namespace bracket;

namespace {
// Joins a record's fields with commas so a whole record is compared as one string: the fields 1
// and Ann followed by four empty ones give "1,Ann,,,,".
std::string Fields(const AthleteRecord& r) {
    std::string text;
    for (std::size_t i = 0; i < r.size(); ++i) text += (i ? "," : "") + r[i];
    return text;
}
}  // namespace

TEST(DivisionFile, KeysAndValues) {
    // Keys count only when they are spelled with these capitals and start the line, so the
    // lower-case and indented lines are passed over. Lines with no known key, such as the comment
    // and Judges, change none of the details checked.
    const std::vector<std::string> lines = {
        "; a comment line",
        "DivisionNumber=\"12\"",
        "divisionnumber=\"lower case is ignored\"",
        " DivisionName=\"blank before the key is ignored\"",
        "DivisionName=\"Open Kata\"",
        "BracketSeedingType=\"separate by state and school\"",
        "BracketEliminationType=\"Brazilian Repechage\"",
        "Judges=\"3\"",
    };
    const DivisionFileContent c = ParseDivisionFile(lines, "/x/div.txt");
    EXPECT_EQ(c.details.strDivisionFile, "/x/div.txt");
    EXPECT_EQ(c.details.strDivisionNumber, "12");
    EXPECT_EQ(c.details.strDivisionName, "Open Kata");
    EXPECT_EQ(c.details.strBracketSeedingType, "Standard BYE System");  // differs in capitals
    EXPECT_EQ(c.details.strBracketEliminationType, "Brazilian Repechage");
    // There is no DivisionFormatType line, so no record is collected and no limit message arises.
    EXPECT_EQ(c.details.strDivisionFileFormat, "");
    EXPECT_TRUE(c.vecAthleteRecords.empty());
    EXPECT_EQ(c.LimitMessage(), "");

    // The value is what follows the equals sign with its first and last character removed,
    // whatever they are; fewer than two characters leave an empty value.
    struct Case { const char* line; const char* value; };
    const Case values[] = {
        {"DivisionName= \"Kata\"", "\"Kata"},  // a blank takes the opening quote's place
        {"DivisionName=Kata", "at"},           // no quotes: first and last character go
        {"DivisionName=\"Kata\" ", "Kata\""},  // a trailing blank takes the closing quote's place
        {"DivisionName=\"\"", ""},
        {"DivisionName=", ""},                 // short lines give an empty value
        {"DivisionName=\"", ""},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.line);
        EXPECT_EQ(ParseDivisionFile({v.line}, "").details.strDivisionName, v.value);
    }
    // An accepted seeding text is kept exactly as written, while an elimination type the parser
    // does not know becomes Single Elimination.
    EXPECT_EQ(ParseDivisionFile({"BracketSeedingType=\"Bracketed - BYEs Inserted\""}, "").details.strBracketSeedingType,
              "Bracketed - BYEs Inserted");
    EXPECT_EQ(ParseDivisionFile({"BracketEliminationType=\"x\""}, "").details.strBracketEliminationType,
              "Single Elimination");
}

TEST(DivisionFile, AthleteRecords) {
    struct Case { const char* line; const char* fields; };
    // The character after "Athlete=" is dropped whatever it is, and no double quote is left in any
    // field. The rest is split at bars into six fields: the sixth keeps any further bars, missing
    // fields are empty, and blanks around fields are kept.
    const Case cases[] = {
        {"Athlete=\"1|Ann|Lee|Black|Acme|TX\"", "1,Ann,Lee,Black,Acme,TX"},
        {"Athlete=\"1|Ann|Lee|Black|Acme|TX", "1,Ann,Lee,Black,Acme,TX"},            // closing quote missing
        {"Athlete=1|Ann|Lee|Black|Acme|TX\"", ",Ann,Lee,Black,Acme,TX"},             // opening quote missing
        {"Athlete=\"1|A\"n\"n|Lee|Black|Acme|TX\"", "1,Ann,Lee,Black,Acme,TX"},     // quotes inside go
        {"Athlete=\"1|Ann|Lee|Black|Acme|TX|extra\"", "1,Ann,Lee,Black,Acme,TX|extra"},
        {"Athlete=\"1|Ann\"", "1,Ann,,,,"},                                         // short records never fail
        {"Athlete=\"\"", ",,,,,"},
        {"Athlete=", ",,,,,"},
        {"Athlete=\" 1 | Ann |||| \"", " 1 , Ann ,,,, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Fields(SplitAthleteRecord(c.line)), c.fields);
    }
}

TEST(DivisionFile, AFileSavedWithAByteOrderMarkLoadsItsAthletes) {
    platform::TestServices services;
    const std::string path = platform::ProgramPath("BracketedForms/bom.txt");
    // The three leading bytes are the UTF-8 byte order mark. The format key right after them must
    // still be recognised, or the athlete line would not be collected.
    platform::AtomicWriteFile(path, "\xEF\xBB\xBF" "DivisionFormatType=\"Tarnivel Athlete List\"\r\nAthlete=\"1|Ann|Lee|||\"\r\n");
    const DivisionFileContent c = ReadDivisionFile(path);
    EXPECT_EQ(c.details.strDivisionFileFormat, "Tarnivel Athlete List");
    EXPECT_EQ(c.athleteList.AthleteCount(), 1);
}

TEST(DivisionFile, RecordsCountOnlyAfterTheAthleteListFormat) {
    // Records are collected only while the format is exactly "Tarnivel Athlete List". The first
    // record comes before that line, and the last comes after a lower-case format line that
    // replaces it, which leaves four. Of those four, the two with no ID and names of blanks or
    // nothing add no row, so athlete 3 takes row 2.
    const std::vector<std::string> lines = {
        "Athlete=\"0|Early|Bird|||\"",
        "DivisionFormatType=\"Tarnivel Athlete List\"",
        "Athlete=\"1|Ann|Lee|||\"",
        "Athlete=\"   |  | |Black|Acme|TX\"",  // no ID and names of blanks: no athlete, takes no row
        "Athlete=\"||||Gone|XX\"",            // nor does one with everything empty
        "Athlete=\"3|Cy|Do\"",
        "DivisionFormatType=\"tarnivel athlete list\"",
        "Athlete=\"4|Late|Comer|||\"",
    };
    const DivisionFileContent c = ParseDivisionFile(lines, "");
    EXPECT_EQ(c.details.strDivisionFileFormat, "tarnivel athlete list");
    EXPECT_EQ(c.vecAthleteRecords.size(), 4u);
    EXPECT_EQ(c.athleteList.Cell(1, 1), "1");
    EXPECT_EQ(c.athleteList.Cell(2, 1), "3");
    EXPECT_EQ(c.athleteList.Cell(2, 5), "");   // nothing of the skipped records is left
    EXPECT_TRUE(c.athleteList.IsFree(3));
    EXPECT_EQ(c.athleteList.AthleteCount(), 2);
}

TEST(DivisionFile, SeventyAthletesAreReportedNotDroppedSilently) {
    // With one format line and 70 athletes, 64 fill the list and the other 6 are counted as
    // dropped, while all 70 records are kept.
    std::vector<std::string> lines = {"DivisionFormatType=\"Tarnivel Athlete List\""};
    for (int k = 1; k <= 70; ++k) lines.push_back("Athlete=\"" + std::to_string(k) + "|F|L|||\"");
    const DivisionFileContent c = ParseDivisionFile(lines, "");
    EXPECT_EQ(c.intAthletesDropped, 6);
    EXPECT_EQ(c.LimitMessage(), "Bracketing only supports up to 64 athletes.");
    EXPECT_EQ(c.vecAthleteRecords.size(), 70u);
    EXPECT_EQ(c.athleteList.Cell(64, 1), "64");
    // Cutting back to the format line and 64 athletes reaches the limit exactly, which is not
    // reported.
    lines.resize(65);
    EXPECT_EQ(ParseDivisionFile(lines, "").LimitMessage(), "");
    // 64 athletes and records without ID and names among them: nobody is lost, nothing is reported.
    for (const char* blank : {"Athlete=\" | |  |Black||\"", "Athlete=\"|||||\""}) lines.insert(lines.begin() + 3, blank);
    const DivisionFileContent withBlanks = ParseDivisionFile(lines, "");
    EXPECT_EQ(withBlanks.intAthletesDropped, 0);
    EXPECT_EQ(withBlanks.LimitMessage(), "");
    EXPECT_EQ(withBlanks.athleteList.AthleteCount(), 64);
    EXPECT_EQ(withBlanks.athleteList.Cell(64, 1), "64");
}

TEST(DivisionFile, ReadsAFileAndReportsAMissingOne) {
    platform::TestServices services;
    const std::string path = platform::ProgramPath("BracketedForms/div.txt");
    // The lines end in CR LF, and the second record is short and lacks its closing quote; it still
    // yields the first name Bo.
    platform::AtomicWriteFile(path, "DivisionFormatType=\"Tarnivel Athlete List\"\r\nDivisionNumber=\"7\"\r\n"
                                    "Athlete=\"1|Ann|Lee|Black|Acme|TX\"\r\nAthlete=\"2|Bo\r\n");
    const DivisionFileContent c = ReadDivisionFile(path);
    EXPECT_EQ(c.details.strDivisionNumber, "7");
    EXPECT_EQ(c.athleteList.Cell(1, 6), "TX");
    EXPECT_EQ(c.athleteList.Cell(2, 2), "Bo");
    // The file is closed again: it can be replaced at once.
    platform::AtomicWriteFile(path, "DivisionNumber=\"8\"\r\n");
    EXPECT_EQ(ReadDivisionFile(path).details.strDivisionNumber, "8");
    // Reading a missing file throws; FAIL fails the test if the read returns instead.
    try {
        ReadDivisionFile(platform::ProgramPath("BracketedForms/missing.txt"));
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(platform::StandardFailureMessage(e), "Error 53 : File not found occurred.");
    }
}

// AddToAthleteGrid reports through its result whether a free row took the athlete. The 65th is
// refused, and row 64 keeps its athlete.
TEST(AthleteListModel, AddAndCloseGaps) {
    AthleteList list;
    for (int k = 1; k <= 64; ++k) ASSERT_TRUE(list.AddToAthleteGrid(std::to_string(k), "", "", "", "", ""));
    EXPECT_FALSE(list.AddToAthleteGrid("65", "", "", "", "", ""));
    EXPECT_EQ(list.Cell(64, 1), "64");

    AthleteList gaps;
    gaps.SetCell(1, 1, "a");
    gaps.SetCell(3, 2, "  b  ");
    gaps.SetCell(5, 3, "c");
    gaps.SetCell(6, 4, "rank only");
    // Rows holding an ID, a first name or a last name move up, in order, into the first rows
    // without their surrounding blanks. Row 4 is left free, and the row holding only a rank stays
    // where it was.
    gaps.RemoveBlankAthleteRows();
    EXPECT_EQ(gaps.Cell(1, 1), "a");
    EXPECT_EQ(gaps.Cell(2, 2), "b");
    EXPECT_EQ(gaps.Cell(3, 3), "c");
    EXPECT_TRUE(gaps.IsFree(4));
    EXPECT_EQ(gaps.Cell(6, 4), "rank only");
    // Reading row 0 gives an empty text, while a row past 64 throws.
    EXPECT_EQ(gaps.Cell(0, 1), "");
    EXPECT_THROW(gaps.Cell(65, 1), platform::RuntimeError);
}

TEST(AthleteListModel, SaveChecksRequiredNamesAndDuplicates) {
    AthleteList list;
    // Rows 1 and 4 are the same athlete, and row 2's ID keeps its leading blank, as rows loaded
    // from a file can.
    list.AddToAthleteGrid("7", "Ann", "Lee", "", "Acme", "");
    list.AddToAthleteGrid(" 8", "Bo", "Ray", "", "", "");  // from a file: a leading blank stays
    list.AddToAthleteGrid("", "", "BYE", "", "", "");
    list.AddToAthleteGrid("7", "Ann", "Lee", "", "Zen", "");  // a duplicate a file brought in

    struct Case {
        const char* what;
        int row;
        AthleteRecord typed;
        const char* refusal;
    };
    // The cases run in order on the same list, so each sees what the earlier ones saved: row 10 is
    // saved twice, and row 12's "bye" is the duplicate that row 13 meets. The typed fields are
    // trimmed before the comparison but the stored ones are not, capitals count, the school is not
    // compared, and BYE in capitals is never checked.
    const Case cases[] = {
        {"no name", 9, {"  ", "", " ", "1st Dan", "", ""}, "Athlete ID, First Name, or Last Namme is requied!"},
        {"same athlete, other school", 9, {"7", " Ann ", "Lee", "", "Other", ""},
         "Duplicate:  Athlete Already Exists in Position 1. "},
        {"capitals differ", 9, {"7", "ann", "Lee", "", "", ""}, ""},
        {"typed against a file's leading blank", 10, {"8", "Bo", "Ray", "", "", ""}, ""},
        {"the edited row is left out of the test", 10, {"8", "Bo", "Ray", "", "Acme", ""}, ""},
        {"BYE is never tested", 11, {"", "", "BYE", "", "", ""}, ""},
        {"bye in lower case is a name", 12, {"", "", "bye", "", "", ""}, ""},
        {"...and then a duplicate", 13, {"", "", "bye", "", "", ""},
         "Duplicate:  Athlete Already Exists in Position 12. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AthleteRecord before = list.Row(c.row);
        EXPECT_EQ(list.SaveAthlete(c.row, c.typed), c.refusal);
        // An accepted save stores each typed field trimmed; a refused one leaves the row as it
        // was.
        if (std::string(c.refusal).empty()) {
            for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(list.Row(c.row)[i], TrimBlanks(c.typed[i]));
        } else {
            EXPECT_EQ(list.Row(c.row), before);
        }
    }
    // The first of several duplicates is named.
    EXPECT_EQ(list.SaveAthlete(20, {"7", "Ann", "Lee", "", "", ""}),
              "Duplicate:  Athlete Already Exists in Position 1. ");
}
