// The bracket progress file: name, lines, atomic save, round trip and the reload of broken files.
#include <gtest/gtest.h>

#include <QDir>

#include "bracket/BracketTestUtil.h"
#include "bracket/ProgressFile.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

using namespace bracket;
using bracket_test::Begun;
using bracket_test::NumberedAthletes;

namespace {

// Splits on CRLF; a text ending in CRLF gives no empty final entry, since the loop stops once
// start reaches the size.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Everything before the last '/', the folder a saved file sits in.
std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/')); }

// A begun two-athlete division whose first athlete's names and division name are given, saved; the
// saved file's lines.
struct SavedDivision {
    std::string path;
    std::vector<std::string> lines;
};
// Saved with an empty sport name, which ProgressFilePath maps to the BracketedForms folder;
// callers set up TestServices first.
SavedDivision SaveTwoAthletes(const std::string& first, const std::string& last, const std::string& division) {
    AthleteList list;
    list.AddToAthleteGrid("1", first, last, "Black", "Acme", "TX");
    list.AddToAthleteGrid("2", "Cy", "Do", "Red", "Zen", "OK");
    BracketModel model = Begun(list, kSingleElimination);
    model.Details.strDivisionName = division;
    SavedDivision saved;
    saved.path = UpdateSavedBracketInfo(model, "");
    saved.lines = SplitLines(platform::ReadWholeFile(saved.path));
    return saved;
}

}  // namespace

TEST(ProgressFile, FileNames) {
    struct Case { const char* number; const char* name; const char* file; };
    // Blanks, dots, slashes, characters such as * : ? < > | and quotes, and control codes are
    // dropped. Here NoNumber and NoName appear only for blank input, while ".." cleans to an empty
    // number, so that file name begins with the underscore.
    const Case cases[] = {
        {"12", "Open Kata / Adults", "12_OpenKataAdults_Progress.imp"},
        {" 12 ", "   ", "12_NoName_Progress.imp"},
        {"", "", "NoNumber_NoName_Progress.imp"},
        {"1.5", "A*B\\C", "15_ABC_Progress.imp"},
        {"a:b?c", "<x>|\"y\"\t", "abc_xy_Progress.imp"},
        {"..", "../../etc", "_etc_Progress.imp"},
        {"7", "Jr\x01\x7f", "7_Jr_Progress.imp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ProgressFileName(c.number, c.name), c.file);
    }
    DivisionDetails d;
    d.strDivisionNumber = "../..";
    d.strDivisionName = "/etc/passwd";
    // Exactly "Sparring" selects BracketedSparring, while "sparring" and "" fall to
    // BracketedForms, so the match is case-sensitive; the dotted number and slashed name still
    // leave the file directly in that folder.
    EXPECT_EQ(Parent(ProgressFilePath("/prog", "Sparring", d)), "/prog/BracketedSparring");
    EXPECT_EQ(Parent(ProgressFilePath("/prog", "sparring", d)), "/prog/BracketedForms");
    EXPECT_EQ(Parent(ProgressFilePath("/prog", "", d)), "/prog/BracketedForms");
}

TEST(ProgressFile, ALongDivisionNumberAndNameStillSave) {
    platform::TestServices services;
    BracketModel model = Begun(NumberedAthletes(4), kSingleElimination);
    model.Details.strDivisionNumber = std::string(40, '7');
    model.Details.strDivisionName = std::string(300, 'K');
    const std::string path = UpdateSavedBracketInfo(model, "Sparring");
    const std::string name = path.substr(path.rfind('/') + 1);
    // The expected name is 248 characters: 40 digits, an underscore, the name cut to 194 letters
    // (255 - 7 - 14 - 40) and the 13-character "_Progress.imp"; the division name inside the file
    // keeps all 300.
    EXPECT_EQ(name, std::string(40, '7') + "_" + std::string(255 - 7 - 14 - 40, 'K') + "_Progress.imp");
    EXPECT_EQ(ReloadBracketInProcess(path).model.Details.strDivisionName, std::string(300, 'K'));
    // Names that fit are unchanged.
    EXPECT_EQ(ProgressFileName("12", std::string(200, 'k')), "12_" + std::string(200, 'k') + "_Progress.imp");
}

TEST(ProgressFile, LinesOfAFourAthleteDivision) {
    BracketModel model = Begun(NumberedAthletes(4), kSingleElimination);
    model.Details.strDivisionFile = "";
    const auto lines = SplitLines(ProgressFileText(model));
    // 151 lines: 7 header lines (0 to 6), 64 athlete rows (7 to 70), 72 match rows (71 to 142) and
    // 8 place rows (143 to 150).
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[0], "\"DivisionFilename=\"");
    EXPECT_EQ(lines[2], "\"DivisionNumber=12\"");
    EXPECT_EQ(lines[4], "\"BracketSeedingType=Standard BYE System\"");
    EXPECT_EQ(lines[5], "\"BracketEliminationType=Single Elimination\"");
    EXPECT_EQ(lines[6], "\"MainPlayers=4\"");
    // With four athletes, athlete 1 starts in match 61 at position 1; rows past the division, such
    // as 40, keep their number and empty columns.
    EXPECT_EQ(lines[7], "\"Athlete=1|61|1|1|F1|L1|||||\"");
    EXPECT_EQ(lines[46], "\"Athlete=40||||||||||\"");
    // Match 1 is empty but still names next match 33 and position 1; match 61 is Ready with both
    // athletes; match 72 points nowhere with 0|0.
    EXPECT_EQ(lines[71], "\"Match=1|||||||||||||33|1\"");
    EXPECT_EQ(lines[71 + 60], "\"Match=61|Ready|1|F1|L1|2|F2|L2||||||63|1\"");
    EXPECT_EQ(lines[71 + 71], "\"Match=72|||||||||||||0|0\"");
    EXPECT_EQ(lines[143], "\"Winner=1||||\"");
    EXPECT_EQ(lines[150], "\"Winner=8||||\"");
}

// Save, reload into a fresh model, save again: the same bytes.
TEST(ProgressFile, RoundTripIsByteExact) {
    platform::TestServices services;
    for (const char* type : {kSingleElimination, kBrazilianRepechage}) {
        SCOPED_TRACE(type);
        BracketModel model = Begun(NumberedAthletes(11), type, kSeedingSeparate);
        model.Details.strDivisionFileFormat = kAthleteListFormat;
        // Leading and trailing blanks and a slash in the name must survive inside the file, while
        // the file name itself is cleaned.
        model.Details.strDivisionName = " Open Kata / Adults ";
        // Setting the division file to the path the save will choose lets the save's returned path
        // be compared with it below.
        model.Details.strDivisionFile = ProgressFilePath(services.ProgramFolder(), "Sparring", model.Details);
        bracket_test::PlayAll(model);
        // Undo the final so the saved division is still in progress.
        model.intCurrentMatch = 63;
        // ClearMatchWinner works on the match set in intCurrentMatch; the test requires an empty
        // message from it.
        ASSERT_EQ(model.ClearMatchWinner(), "");
        const std::string path = UpdateSavedBracketInfo(model, "Sparring");
        EXPECT_EQ(path, model.Details.strDivisionFile);
        const std::string first = platform::ReadWholeFile(path);

        ReloadedBracket reloaded = ReloadBracketInProcess(path);
        EXPECT_TRUE(reloaded.model.MatchArray == model.MatchArray);
        EXPECT_TRUE(reloaded.model.AthleteArray == model.AthleteArray);
        EXPECT_TRUE(reloaded.model.WinnerArray == model.WinnerArray);
        EXPECT_TRUE(reloaded.model.Details == model.Details);
        EXPECT_EQ(reloaded.model.intMainPlayers, 11);
        // Eleven athletes give the round-of-16 view after the reload.
        EXPECT_EQ(RoundViewForVisibleCols(reloaded.model.intVisibleCols), "Round of 16");
        // Saving the reloaded model must reproduce the first file byte for byte.
        UpdateSavedBracketInfo(reloaded.model, "Sparring");
        EXPECT_EQ(platform::ReadWholeFile(path), first);
        // The list comes back in the athlete table's (sorted) order.
        for (int r = 1; r <= 11; ++r) EXPECT_EQ(reloaded.athleteList.Cell(r, 1), model.AthleteArray.Get(r, AthleteCol::ID));
        // Row 12 is free, so the list holds exactly the 11 athletes.
        EXPECT_TRUE(reloaded.athleteList.IsFree(12));
    }
}

// "|" and double quotes inside values are written as "/" and "'", so every record keeps its columns.
TEST(ProgressFile, SeparatorAndQuoteCharactersKeepTheColumns) {
    platform::TestServices services;
    // Bars and double quotes appear in the first name, the last name and the division name.
    const auto [path, lines] = SaveTwoAthletes("Ann \"Bo\"", "Lee|Ray", "Kata \"A\"|B");
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[3], "\"DivisionName=Kata 'A'/B\"");
    // With two athletes, athlete 1 sits in match 63 at position 1; Rank, School and Location stay
    // in their own columns once the bar becomes a slash.
    EXPECT_EQ(lines[7], "\"Athlete=1|63|1|1|Ann 'Bo'|Lee/Ray|Black|Acme|TX||\"");
    ReloadedBracket reloaded = ReloadBracketInProcess(path);
    // The replaced characters are not restored on reload: the last name comes back as Lee/Ray.
    EXPECT_EQ(reloaded.model.AthleteArray.Get(1, AthleteCol::LastName), "Lee/Ray");
    EXPECT_EQ(reloaded.model.AthleteArray.Get(1, AthleteCol::Rank), "Black");
    EXPECT_EQ(reloaded.model.AthleteArray.Get(1, AthleteCol::Location), "TX");
    EXPECT_EQ(reloaded.model.MatchArray.Get(63, MatchCol::Pos1Last), "Lee/Ray");
    EXPECT_EQ(reloaded.model.MatchArray.Get(63, MatchCol::Pos2ID), "2");
    EXPECT_EQ(reloaded.model.Details.strDivisionName, "Kata 'A'/B");
}

TEST(ProgressFile, SaveIsAtomicAndReportsAMissingFolder) {
    platform::TestServices services;
    BracketModel model = Begun(NumberedAthletes(4), kSingleElimination);
    const std::string path = UpdateSavedBracketInfo(model, "");
    const std::string before = platform::ReadWholeFile(path);
    // No temporary file is left beside the saved one.
    EXPECT_EQ(platform::ListFiles(Parent(path), "").size(), 1u);
    // Removing the BracketedSparring folder makes the next save to Sparring fail with error 76;
    // the file saved earlier with an empty sport must stay byte-identical.
    QDir(QString::fromStdString(services.ProgramFolder() + "/BracketedSparring")).removeRecursively();
    try {
        UpdateSavedBracketInfo(model, "Sparring");
        FAIL() << "saved into a missing folder";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(platform::StandardFailureMessage(e), "Error 76 : Path not found occurred.");
    }
    EXPECT_EQ(platform::ReadWholeFile(path), before);
}

TEST(ProgressFile, ReloadRestoresTheFixedNumberingAndRecomputesPlaces) {
    BracketModel model = Begun(NumberedAthletes(2), kSingleElimination);
    // With two athletes the final, match 63, can be decided at once; BlueMatchWinner gives it to
    // position 1 and must return an empty string.
    model.intCurrentMatch = 63;
    ASSERT_EQ(model.BlueMatchWinner(), "");
    auto lines = SplitLines(ProgressFileText(model));
    lines[71 + 4] = "\"Match=5|||||||||||||99|7\"";        // next match outside the table
    lines[143] = "\"Winner=1|x|y|z|x - y z\"";           // places that say otherwise
    lines[71 + 40] = "\"Match=41|Ready|||||||||||||\"";    // a status the file holds is kept
    const ReloadedBracket reloaded = ParseProgressFile(lines, "p.imp");
    // Next match and position come from the fixed numbering, not from the file: match 5 feeds
    // match 35 at position 1, and match 41 feeds 53.
    EXPECT_EQ(reloaded.model.MatchArray.Get(5, MatchCol::NextMatch), "35");
    EXPECT_EQ(reloaded.model.MatchArray.Get(5, MatchCol::NextPosition), "1");
    EXPECT_EQ(reloaded.model.MatchArray.Get(41, MatchCol::NextMatch), "53");
    // Places are recomputed from the final's result, so place 1 is athlete 1 despite the edited
    // Winner line.
    EXPECT_EQ(reloaded.model.WinnerArray.Get(1, PlaceCol::ID), "1");
    EXPECT_EQ(reloaded.model.Status(41), "Ready");
    EXPECT_EQ(reloaded.model.Details.strDivisionFile, "p.imp");
}

TEST(ProgressFile, BrokenFilesFailWithTheStandardMessage) {
    // Each case edits one line of a valid six-athlete file; here non-numeric values give 13,
    // out-of-range rows and wrong column counts give 9, and a missing, zero or too large athlete
    // count gives 5.
    const auto good = SplitLines(ProgressFileText(Begun(NumberedAthletes(6), kSingleElimination)));
    struct Case { const char* name; int line; const char* text; int number; };
    const Case cases[] = {
        {"row no number", 7, "\"Athlete=x||||||||||\"", 13},
        {"athlete row 65", 7, "\"Athlete=65||||||||||\"", 9},
        {"match row 0", 71, "\"Match=0|||||||||||||0|0\"", 9},
        {"place row 9", 143, "\"Winner=9||||\"", 9},
        {"too few columns", 72, "\"Match=2|Ready|a|b\"", 9},
        {"too many columns", 7, "\"Athlete=1|57|1|1|F1|L1|||||x|extra\"", 9},
        {"count no number", 6, "\"MainPlayers=six\"", 13},
        {"count zero", 6, "\"MainPlayers=0\"", 5},
        {"count 65", 6, "\"MainPlayers=65\"", 5},
        {"count missing", 6, "\"Nothing=here\"", 5},
        {"a division file", 7, "Athlete=\"1|Ann|Lee|Black|Acme|TX\"", 9},
        {"a division file with letters in IDs", 7, "Athlete=\"A1|Ann|Lee|Black|Acme|TX\"", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = good;
        lines[static_cast<std::size_t>(c.line)] = c.text;
        // The parse result is assigned only after ParseProgressFile returns, so after a throw the
        // current model must still equal its copy.
        BracketModel current = Begun(NumberedAthletes(3), kBrazilianRepechage);
        const BracketModel before = current;
        try {
            current = ParseProgressFile(lines, "x.imp").model;
            FAIL() << "accepted";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(platform::StandardFailureMessage(e),
                      "Error " + std::to_string(c.number) + " : " + platform::StandardErrorText(c.number) + " occurred.");
        }
        EXPECT_TRUE(current.MatchArray == before.MatchArray);
        EXPECT_TRUE(current.Details == before.Details);
    }
    try {
        // A file in a folder that does not exist fails with 53, not with one of the parse errors.
        ReloadBracketInProcess("/nonexistent/folder/x_Progress.imp");
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

// A file cut short by a crash or a full disk is refused, never reloaded as a valid but wrong division.
TEST(ProgressFile, ACutShortFileIsRefused) {
    platform::TestServices services;
    BracketModel model = Begun(NumberedAthletes(16), kSingleElimination);
    // Deciding match 49 first puts a result into the saved file.
    model.intCurrentMatch = 49;
    ASSERT_EQ(model.BlueMatchWinner(), "");
    const std::string path = UpdateSavedBracketInfo(model, "");
    const std::string whole = platform::ReadWholeFile(path);
    // Returns the text up to and including the count-th CRLF, that is, the file cut after that
    // many lines.
    auto cutAfterLines = [&](int count) {
        std::size_t end = 0;
        for (int k = 0; k < count; ++k) end = whole.find("\r\n", end) + 2;
        return whole.substr(0, end);
    };
    const std::size_t line7 = cutAfterLines(6).size();
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"after 128 lines", cutAfterLines(128)},
        {"after 150 lines", cutAfterLines(150)},
        {"inside line 7", whole.substr(0, line7 + std::string("\"MainPlayers=1").size())},
        {"inside the last line", whole.substr(0, whole.size() - 3)},
        {"empty", ""},
    };
    // Each cut overwrites the saved file through AtomicWriteFile, and every one must fail with
    // error 62.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AtomicWriteFile(path, c.bytes);
        try {
            ReloadBracketInProcess(path);
            FAIL() << "accepted";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(platform::StandardFailureMessage(e), "Error 62 : Input past end of file occurred.");
        }
    }
    // The whole file, and one without the last line end, reload.
    for (const std::string& bytes : {whole, whole.substr(0, whole.size() - 2)}) {
        platform::AtomicWriteFile(path, bytes);
        EXPECT_TRUE(ReloadBracketInProcess(path).model.MatchArray == model.MatchArray);
    }
}

// A line break inside a name is written as a blank: the record keeps its line.
TEST(ProgressFile, ALineBreakInsideANameIsWrittenAsABlank) {
    platform::TestServices services;
    // Each CR and each LF becomes one blank: "Ann\r\nMarie" gets two blanks, "Lee\n" a trailing
    // one, and the division name reads "Kata A".
    const auto [path, lines] = SaveTwoAthletes("Ann\r\nMarie", "Lee\n", "Kata\nA");
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[3], "\"DivisionName=Kata A\"");
    EXPECT_EQ(lines[7], "\"Athlete=1|63|1|1|Ann  Marie|Lee |Black|Acme|TX||\"");
    const ReloadedBracket reloaded = ReloadBracketInProcess(path);
    EXPECT_EQ(reloaded.model.AthleteArray.Get(1, AthleteCol::FirstName), "Ann  Marie");
    // Location still reads TX, so no column shifted.
    EXPECT_EQ(reloaded.model.AthleteArray.Get(1, AthleteCol::Location), "TX");
}

TEST(ProgressFile, ReadingRulesOfTheReload) {
    auto lines = SplitLines(ProgressFileText(Begun(NumberedAthletes(6), kSingleElimination)));
    lines[0] = "\"DivisionFilename=/elsewhere/div.txt\"";  // never read back
    lines[4] = "\"BracketSeedingType=standard bye system\"";
    lines[5] = "\"BracketEliminationType=\"";
    lines.push_back("\"divisionname=ignored\"");
    lines.push_back("\"DivisionName=Later wins\"");
    const ReloadedBracket r = ParseProgressFile(lines, "chosen.imp");
    // The file name comes from the argument, not from the DivisionFilename line.
    EXPECT_EQ(r.model.Details.strDivisionFile, "chosen.imp");
    // The seeding type matches regardless of case and is stored in its standard spelling; an empty
    // elimination type reads as Single Elimination.
    EXPECT_EQ(r.model.Details.strBracketSeedingType, "Standard BYE System");
    EXPECT_EQ(r.model.Details.strBracketEliminationType, "Single Elimination");
    // Keys match case-sensitively, so the lower-case key is skipped, and of two DivisionName lines
    // the later one wins.
    EXPECT_EQ(r.model.Details.strDivisionName, "Later wins");
    // Six athletes give the Quarter Finals view.
    EXPECT_EQ(RoundViewForVisibleCols(r.model.intVisibleCols), "Quarter Finals");
}
