/*
 * Tests the platform layer the windows build on: number conversions and their runtime error
 * numbers, locale-independent number text, failure message formats, item and key-value line
 * formats, file-name sanitizing and length bounding, atomic writes with cleanup of leftover
 * temporary files, and the doubles for dialogs, time, printing and services. ErrorOf turns a
 * thrown RuntimeError into its number, or 0 on success, so most tests are tables of input and
 * expected error. Tests on the Files fixture work inside the temporary program folder that a
 * TestServices lays out and removes again. The Qt dialog tests drive modal boxes from zero-delay
 * timers that run inside the box's own event loop, with a guard timer that closes a stuck box.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <utime.h>

#include <QDir>

#include <QPrinterInfo>

#include "platform/CommaDecimalLocale.h"
#include "platform/Conversions.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/Time.h"

using namespace platform;

namespace {

// Any exception other than RuntimeError is not caught here and so fails the test by itself.
int ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// CInt rounds to nearest with ties to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives
// 0, while 2.51 is past the half and gives 3. Surrounding spaces, a plus sign and exponent form
// are accepted, and the range is -32768 to 32767, which 32767.4 still rounds into.
TEST(Conversions, WholeNumbersRoundHalvesToEven) {
    struct Case { const char* text; int value; };
    const Case cases[] = {{"2", 2},     {" 7 ", 7},   {"2.5", 2},    {"3.5", 4},    {"-2.5", -2}, {"0.5", 0},
                          {"1.5", 2},   {"2.51", 3},  {"+4", 4},     {"1e2", 100},  {"32767", 32767},
                          {"-32768", -32768}, {"32767.4", 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CInt(std::string(c.text)), c.value);
    }
}

// Empty text, letters, a time such as 1:30, two points and a lone sign are all type mismatches;
// values outside -32768 to 32767 overflow, and so does 32767.5, because ties to even round it to
// 32768.
TEST(Conversions, FailuresCarryTheirNumbers) {
    struct Case { const char* text; int error; };
    const Case cases[] = {{"", errTypeMismatch},   {"abc", errTypeMismatch}, {"1:30", errTypeMismatch},
                          {"1.2.3", errTypeMismatch}, {"-", errTypeMismatch}, {"32768", errOverflow},
                          {"-32769", errOverflow},  {"32767.5", errOverflow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf([&] { CInt(std::string(c.text)); }), c.error);
    }
    // CLng takes 100000, which is past the CInt range, but not 3000000000. CDbl of a lone space is
    // a mismatch, like empty text, and NumberText writes whole values with no decimal point.
    EXPECT_EQ(CLng(std::string("100000")), 100000);
    EXPECT_EQ(ErrorOf([] { CLng(std::string("3000000000")); }), errOverflow);
    EXPECT_DOUBLE_EQ(CDbl(std::string("0.25")), 0.25);
    EXPECT_EQ(ErrorOf([] { CDbl(std::string(" ")); }), errTypeMismatch);
    EXPECT_EQ(NumberText(130), "130");
    EXPECT_EQ(NumberText(-0.5), "-0.5");
}

// Under the comma-decimal locale the conversions still read and write only a period: "1,5" is a
// mismatch, "2.6" still parses, so CInt gives 3, and 1e-400, too small for a double, reads as 0
// and does not fail.
TEST(Conversions, APeriodWhateverTheUsersLocale) {
    const CommaDecimalLocale german;
    struct Case { const char* text; double value; };
    const Case cases[] = {{"1.5", 1.5}, {"90.6", 90.6}, {"-0.5", -0.5}, {"2.6", 2.6}, {"1e-400", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(CDbl(std::string(c.text)), c.value);
    }
    EXPECT_EQ(CInt(std::string("2.6")), 3);
    EXPECT_EQ(ErrorOf([] { CDbl(std::string("1,5")); }), errTypeMismatch);
    EXPECT_EQ(NumberText(-0.5), "-0.5");
    EXPECT_EQ(NumberText(1.25), "1.25");
    // FixedText rounds to the given decimals and pads with zeros: 27.4 at 2 gives 27.40, 129.6 at
    // 0 gives 130, 0.00001 gives 0.00, and 1e20 is written out in full with no exponent.
    struct Fixed { double value; int decimals; const char* text; };
    const Fixed fixed[] = {{27.4, 2, "27.40"}, {0.5, 1, "0.5"}, {-1.25, 2, "-1.25"}, {0.00001, 2, "0.00"},
                           {129.6, 0, "130"},  {1e20, 1, "100000000000000000000.0"}};
    for (const auto& f : fixed) EXPECT_EQ(FixedText(f.value, f.decimals), f.text) << f.value;
}

TEST(Conversions, ANumberBeyondTheRangeOfADoubleIsAnOverflow) {
    // An exponent past the range of a double is an overflow for CDbl and CInt alike, and IsNumeric
    // rejects it, whereas a value below the smallest double only becomes 0.
    for (const char* text : {"1e400", "-1e400", "123456789e310"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf([&] { CDbl(std::string(text)); }), errOverflow);
        EXPECT_EQ(ErrorOf([&] { CInt(std::string(text)); }), errOverflow);
        EXPECT_FALSE(IsNumeric(text));
    }
    EXPECT_EQ(CDbl(std::string("0.000001e-400")), 0);
}

TEST(FailureMessages, StandardStagedAndSuffixed) {
    // One error, three shapes: the standard text ends the description with a period, the staged
    // one joins "while attempting to" and the stage, and the suffixed one puts colons after
    // "Error" and the number and then appends the suffix exactly as given.
    const RuntimeError e(errOverflow);
    EXPECT_EQ(StandardFailureMessage(e), "Error 6 : Overflow occurred.");
    EXPECT_EQ(StagedFailureMessage(e, "Reset Scores."), "Error 6 : Overflow occurred while attempting to Reset Scores.");
    EXPECT_EQ(SuffixedFailureMessage(RuntimeError(53), " occurred loading Tarnivel."),
              "Error: 53: File not found occurred loading Tarnivel.");
}

TEST(ItemLines, WriteAndReadBack) {
    // Items lines quote every item; values rows leave items bare and end with a comma.
    EXPECT_EQ(QuotedItemsLine({"Rounds:", "2"}), "\"Rounds:\",\"2\"");
    EXPECT_EQ(ValuesRowLine({"1", "0", "130"}), "1,0,130,");

    struct Case { const char* line; std::vector<std::string> items; };
    // Reading back, quotes keep commas inside an item, bare items are trimmed, a trailing comma
    // adds no empty item, an unclosed quote runs to the line end, and an empty line gives no
    // items.
    const Case cases[] = {
        {"\"Rounds:\",\"2\"", {"Rounds:", "2"}},
        {"\"a, b\",\"c\"", {"a, b", "c"}},
        {"1,0,130,", {"1", "0", "130"}},
        {" 5 , 6", {"5", "6"}},
        {"\"\",\"x\"", {"", "x"}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ParseItemsLine(c.line), c.items);
    }
}

TEST(KeyLines, WriteAndReadBack) {
    // Values are quoted when written; on reading, a bare value is accepted too, the key ends at
    // the first equals sign so the value may hold one, and a line with no equals sign returns
    // false.
    EXPECT_EQ(KeyValueLine("Division", "Boys 8-9"), "Division=\"Boys 8-9\"");
    std::string key, value;
    ASSERT_TRUE(ParseKeyValueLine("Division=\"Boys 8-9\"", key, value));
    EXPECT_EQ(key, "Division");
    EXPECT_EQ(value, "Boys 8-9");
    ASSERT_TRUE(ParseKeyValueLine("Rounds=3", key, value));
    EXPECT_EQ(value, "3");
    ASSERT_TRUE(ParseKeyValueLine("Name=\"a=b\"", key, value));
    EXPECT_EQ(key, "Name");
    EXPECT_EQ(value, "a=b");
    EXPECT_FALSE(ParseKeyValueLine("no key here", key, value));
}

TEST(Sanitizer, KeepsValidNamesAndNeutralisesPaths) {
    // Separators, a drive colon, wildcards, quotes, angle brackets, the pipe and tabs each become
    // one underscore, and so do the dots of "..", so "../../etc/passwd" starts with six
    // underscores; letters, digits, spaces, hyphens and underscores stay.
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"Boys 8-9 Black Belt", "Boys 8-9 Black Belt"}, {"Kim_Lee", "Kim_Lee"},
                          {"../../etc/passwd", "______etc_passwd"}, {"a\\b", "a_b"}, {"C:x", "C_x"},
                          {"what?*\"<>|", "what______"}, {"tab\there", "tab_here"}, {"..", "__"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(SanitizeFileNamePart(c.in), c.out);
    }
}

// ProgramPath resolves a name inside the temporary program folder that services lays out.
struct Files : ::testing::Test {
    TestServices services;
    std::string Path(const char* name) { return ProgramPath(name); }
};

TEST_F(Files, AtomicWriteReplacesWholeAndReadsBack) {
    const std::string path = Path("SparringProfiles/p.txt");
    // The second write replaces the whole longer first content, not just its start.
    AtomicWriteFile(path, "\"Rounds:\",\"2\"\r\nlast");
    AtomicWriteFile(path, "one\r\ntwo\r\n");
    EXPECT_EQ(ReadWholeFile(path), "one\r\ntwo\r\n");
    // ReadLines splits at CRLF and gives no empty line after the final line end; ListFiles returns
    // bare names filtered by extension.
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ListFiles(ProgramPath("SparringProfiles"), ".txt"), std::vector<std::string>{"p.txt"});
}

TEST_F(Files, ALineFileSavedWithAByteOrderMarkReadsWithoutIt) {
    // Division files are prepared outside the program; editors that save UTF-8 often start the file
    // with a byte-order mark, which would otherwise hide the key of the first line.
    const std::string path = Path("ScoredForms/d.txt");
    AtomicWriteFile(path, "\xEF\xBB\xBF" "DivisionFormatType=\"Tarnivel Athlete List\"\r\n\xEF\xBB\xBFx\r\n");
    // Only a mark at the very start of the file is dropped; the same bytes at the start of a later
    // line stay in that line, and a file holding nothing but the mark reads as no lines.
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"DivisionFormatType=\"Tarnivel Athlete List\"", "\xEF\xBB\xBFx"}));
    AtomicWriteFile(path, "\xEF\xBB\xBF");
    EXPECT_TRUE(ReadLines(path).empty());
}

TEST_F(Files, LinesEndInCrLfLfOrALoneCr) {
    // Spreadsheets on some systems save text with a carriage return alone at each line end; read as
    // one line, such a division file would load as an empty division.
    const std::string path = Path("ScoredForms/d.txt");
    struct Case { const char* bytes; std::vector<std::string> lines; };
    // CRLF, LF and a lone CR each end one line, CRLF counting once: "a\r\rb\r\n" gives a, an empty
    // line and b, a last line with no ending is still returned, and a single CR gives one empty
    // line.
    const Case cases[] = {
        {"a\rb\r", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\rb\r\n", {"a", "", "b"}},
        {"\r", {""}},
        {"\xEF\xBB\xBF" "a\rb", {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        AtomicWriteFile(path, c.bytes);
        EXPECT_EQ(ReadLines(path), c.lines);
    }
}

TEST_F(Files, InterruptedWriteLeavesTheOldFileWhole) {
    const std::string path = Path("matchhistory/h.txt");
    AtomicWriteFile(path, "old contents");
    // Let the kernel refuse writes past 64 bytes, as a full disk would, in the middle of the write.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int error = ErrorOf([&] { AtomicWriteFile(path, std::string(4096, 'x')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // The failed write reports errPathFileAccess, the old content is still whole, and the folder
    // lists only h.txt.
    EXPECT_EQ(error, errPathFileAccess);
    EXPECT_EQ(ReadWholeFile(path), "old contents");
    EXPECT_EQ(ListFiles(ProgramPath("matchhistory"), ""), std::vector<std::string>{"h.txt"});
}

TEST(FileNames, LongOutsideTextIsShortenedAndFixedPartsStay) {
    const std::string e = "\xC3\xA9";  // one character, two bytes
    std::string twoByte;
    for (int k = 0; k < 200; ++k) twoByte += e;
    struct Case { const char* name; std::vector<FileNamePart> parts; std::size_t bytes; };
    // The cases show a budget of 248 bytes: 1 + 247 fits exactly and 1 + 248 is cut to 248. With
    // two-byte text, the three fixed bytes leave 245, and cutting only between characters leaves
    // 244 bytes of text, so 247 in all.
    const Case cases[] = {
        {"fits", {{"OS_", false}, {"Ann", true}, {".txt", false}}, 10},
        {"exactly the limit", {{"a", false}, {std::string(247, 'b'), true}}, 248},
        {"one byte over", {{"a", false}, {std::string(248, 'b'), true}}, 248},
        {"two long parts", {{"P_", false}, {std::string(300, 'x'), true}, {"_", false}, {std::string(20, 'y'), true}, {".imp", false}}, 248},
        {"two-byte characters", {{"X_", false}, {twoByte, true}, {"_", false}, {twoByte, true}}, 247},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = BoundedFileName(c.parts);
        EXPECT_EQ(name.size(), c.bytes);
        // The bound leaves room for the bytes the temporary file name adds during a save, and the
        // round trip through QString shows the cut left valid UTF-8.
        EXPECT_LE(name.size() + TempFileExtraBytes, MaxFileNameBytes);
        EXPECT_EQ(QString::fromStdString(name).toStdString(), name);  // no character cut in two
        EXPECT_EQ(name.rfind(c.parts.front().text, 0), 0u);  // the fixed part in front stays
    }
    // The longest part gives way first: the short one is kept whole.
    const std::string mixed = BoundedFileName({{"P_", false}, {std::string(300, 'x'), true}, {"_", false},
                                               {std::string(20, 'y'), true}, {".imp", false}});
    // Worked: P_, _ and .imp take 7 fixed bytes and leave 241; the y part keeps its 20, so the x
    // part is cut from 300 to 221, and 2 + 221 + 1 + 20 + 4 = 248.
    EXPECT_EQ(mixed, "P_" + std::string(221, 'x') + "_" + std::string(20, 'y') + ".imp");
}

TEST(FileNames, TypedProfileNamesBecomeBoundedTextFileNamesOrAreRefused) {
    const std::string e = "\xC3\xA9";  // one character, two bytes
    std::string twoByte;
    for (int k = 0; k < 150; ++k) twoByte += e;
    struct Case { std::string typed; bool sanitize; std::string name; };  // name "": refused with error 52
    // Spaces are trimmed, .txt is added unless the name already ends in lowercase .txt (so
    // Finals.TXT becomes Finals.TXT.txt), and the stem is cut to 244 bytes; a typed .txt is taken
    // off before the cut. Unsanitized colons and backslashes are refused; sanitized, they become
    // underscores.
    const Case cases[] = {
        {"Finals", false, "Finals.txt"},
        {"Finals.txt", false, "Finals.txt"},
        {"Finals.TXT", false, "Finals.TXT.txt"},
        {"v1..2", false, "v1..2.txt"},
        {"v1..2", true, "v1__2.txt"},
        {"Kids: 8", true, "Kids_ 8.txt"},
        {" x ", false, "x.txt"},
        {"a\\b", true, "a_b.txt"},
        {"Kids: 8", false, ""}, {"a\\b", false, ""},
        {std::string(300, 'k'), false, std::string(244, 'k') + ".txt"},
        {std::string(300, 'k') + ".txt", false, std::string(244, 'k') + ".txt"},
        {twoByte, false, twoByte.substr(0, 244) + ".txt"},
        // Trimmed, a name that is empty or starts with a dot would name the folder or a hidden file no
        // list shows; control characters are refused too, and the separators unless made safe.
        {".", false, ""}, {"..", false, ""}, {"..", true, ""}, {". .", true, ""}, {" .", false, ""},
        {"   ", false, ""}, {".txt", false, ""}, {"..txt", false, ""}, {" .x", false, ""}, {".x", true, ""},
        {"a\nb", true, ""}, {"\x7f", false, ""},
        {std::string(260, '.') + "x", false, ""},  // however long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.sanitize ? " (made safe)" : ""));
        std::string name;
        const int error = ErrorOf([&] { name = ProfileFileName(c.typed, c.sanitize); });
        EXPECT_EQ(name, c.name);
        // Every refusal is errBadFileNameOrNumber, and every accepted name fits with the temporary
        // suffix.
        EXPECT_EQ(error, c.name.empty() ? errBadFileNameOrNumber : 0);
        EXPECT_LE(name.size() + TempFileExtraBytes, MaxFileNameBytes);
    }
}

TEST_F(Files, TheLongestBoundedNameCanBeWritten) {
    // Seven fixed bytes leave 241 for the n part, so the name is 248 bytes; writing it shows the
    // file system takes the bounded name and the save's temporary name beside it.
    const std::string name = BoundedFileName({{"OS_", false}, {std::string(400, 'n'), true}, {".txt", false}});
    AtomicWriteFile(Path(("matchhistory/" + name).c_str()), "x");
    EXPECT_EQ(ReadWholeFile(Path(("matchhistory/" + name).c_str())), "x");
}

TEST_F(Files, TemporaryFilesLeftByInterruptedSavesAreRemoved) {
    const std::string folder = ProgramPath("BracketedForms");
    // Each file gets its modification time set ageSeconds in the past.
    auto make = [&](const std::string& name, int ageSeconds) {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << "partial";
        const utimbuf times{time(nullptr) - ageSeconds, time(nullptr) - ageSeconds};
        utime(path.c_str(), &times);
        return path;
    };
    // Going by these files, a save removes hidden files of the form dot, name, tilde and five
    // characters when an hour old, but keeps one just made. Files that are not hidden, have no
    // tilde, a shorter suffix such as ~ab, or a dot suffix all stay.
    const std::string stale = make(".12_Kata_Progress.imp~aB3xZ", 3600);
    const std::string fresh = make(".12_Kata_Progress.imp~Qw9eR", 0);    // a save that may still run
    const std::string other = make(".notes~abcde", 3600);                  // hidden and of the naming: ours
    const std::string mine[] = {make("notes.txt~abcde", 3600), make(".profile", 3600), make(".x~ab", 3600),
                                make("12_Kata_Progress.imp.Ab12Cd", 3600)};
    AtomicWriteFile(folder + "/13_Open_Progress.imp", "saved");
    EXPECT_FALSE(FileExists(stale));
    EXPECT_FALSE(FileExists(other));
    EXPECT_TRUE(FileExists(fresh));
    for (const auto& path : mine) EXPECT_TRUE(FileExists(path)) << path;
    // The saves' own temporary files are hidden and never left behind.
    const QStringList hidden = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
    // The six are the four kept files, the fresh one and the new save, so the save left no
    // temporary file of its own.
    EXPECT_EQ(hidden.size(), 6);
    EXPECT_EQ(ListFiles(folder, ".imp"), std::vector<std::string>{"13_Open_Progress.imp"});
}

TEST_F(Files, MissingFilesAndFolders) {
    // A missing file to read is errFileNotFound and a missing folder to write into is
    // errPathNotFound; matchhistory/CurrentMatch exists because TestServices creates the program
    // subfolders.
    EXPECT_EQ(ErrorOf([&] { ReadLines(Path("nothing.txt")); }), errFileNotFound);
    EXPECT_EQ(ErrorOf([&] { AtomicWriteFile(Path("NoSuchFolder/x.txt"), "x"); }), errPathNotFound);
    EXPECT_FALSE(FileExists(Path("nothing.txt")));
    EXPECT_TRUE(FolderExists(Path("matchhistory/CurrentMatch")));
}

TEST(Doubles, ScriptedDialogsAnswerInOrderAndRecord) {
    // Answers come from queues in order; with a queue empty, a Yes/No box gives No, an OK box OK,
    // and an input box or file dialog empty text. All six calls are recorded, the file dialog too,
    // but Messages holds only the three message box texts.
    ScriptedDialogs d;
    d.AnswerNext(MsgAnswer::Yes);
    d.TypeNext("1:30");
    EXPECT_EQ(d.MsgBox("Go on?", MsgButtons::YesNo, MsgIcon::Critical, "Warning"), MsgAnswer::Yes);
    EXPECT_EQ(d.MsgBox("Again?", MsgButtons::YesNo, MsgIcon::Critical, "Warning"), MsgAnswer::No);
    EXPECT_EQ(d.MsgBox("Done."), MsgAnswer::OK);
    EXPECT_EQ(d.InputBox("Enter the round", "Reset Round"), "1:30");
    EXPECT_EQ(d.InputBox("Enter the round", "Reset Round"), "");
    EXPECT_EQ(d.OpenFile({}), "");
    ASSERT_EQ(d.Calls().size(), 6u);
    EXPECT_EQ(d.Calls()[0].title, "Warning");
    EXPECT_EQ(d.Calls()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(d.Messages(), (std::vector<std::string>{"Go on?", "Again?", "Done."}));
}

TEST(Doubles, FakeTimeAndStamp) {
    // The tick source starts at 5 and counts in 64 bits, so 3000000000 + 5 is kept exactly.
    // FileStamp pads each field to two digits and joins them with underscores, and each Yield runs
    // the action once: two passes add 20 ticks.
    FakeTickSource ticks(5);
    ticks.Advance(3'000'000'000LL);  // well past a 32-bit millisecond count
    EXPECT_EQ(ticks.Ticks(), 3'000'000'005LL);
    EXPECT_EQ(FileStamp({2026, 3, 4, 5, 6, 7}), "2026_03_04_05_06_07");
    ScriptedYield yield([&] { ticks.Advance(10); });
    yield.Yield();
    yield.Yield();
    EXPECT_EQ(yield.Passes, 2);
    EXPECT_EQ(ticks.Ticks(), 3'000'000'025LL);
}

TEST(Doubles, TestServicesLayOutTheProgramFolderAndRestore) {
    std::string folder;
    {
        // Each name in ProgramSubFolders, a list ending in a null pointer, is created as a folder;
        // while s lives, the global services() point at its dialogs, and its destructor removes
        // the folder.
        TestServices s;
        folder = s.ProgramFolder();
        for (const char* const* sub = ProgramSubFolders(); *sub; ++sub) EXPECT_TRUE(FolderExists(folder + "/" + *sub)) << *sub;
        EXPECT_EQ(services().dialogs, &s.dialogs);
    }
    EXPECT_FALSE(FolderExists(folder));
}

}  // namespace

// ---- Printer ------------------------------------------------------------------------------------

TEST(Printer, PdfOutputHoldsTheDocumentAndEndDocFinishesIt) {
    TestServices services;  // a temporary folder to print into
    const std::string path = services.ProgramFolder() + "/printout.pdf";
    // With a path the printer writes a PDF file.
    QtPrinter printer(path);
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    EXPECT_GT(printer.TextWidth("Round |"), printer.TextWidth("Round"));
    EXPECT_GT(printer.TextHeight(), 0);
    // Print moves to a new line after the text unless passed false, so after two lines CurrentX is
    // 0 and CurrentY about twice TextHeight; printing with false leaves CurrentX at the text's
    // end.
    printer.Print("Division:  12\r\nMatch:  3");
    EXPECT_EQ(printer.CurrentX(), 0);
    const double twoLines = printer.CurrentY();
    EXPECT_NEAR(twoLines, 2 * printer.TextHeight(), 1);
    printer.Print(" Round |", false);
    EXPECT_NEAR(printer.CurrentX(), printer.TextWidth(" Round |"), 1);
    printer.SetForeColor({255, 0, 0});
    printer.Line(0, 2000, 1440, 2000);
    // EndDoc finishes the file, so it can be read as a PDF, and puts CurrentY back to 0.
    printer.EndDoc();
    const std::string bytes = ReadWholeFile(path);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_EQ(printer.CurrentY(), 0);

    // Without a default printer the first text fails as a printer error, and nothing is left open.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QtPrinter none;
        EXPECT_EQ(ErrorOf([&] { none.Print("x"); }), errPrinterError);
        EXPECT_NO_THROW(none.EndDoc());
    }
}

TEST(Printer, RecordingDoubleKeepsLinesPositionsAndDocuments) {
    RecordingPrinter printer;
    printer.SetOrientation(PrintOrientation::Landscape);
    // Printing with false joins the next text to the same line, so "bc" and "d" read back as
    // "bcd", while Texts keep four pieces: a, bc, d and e.
    printer.Print("a\r\nbc", false);
    printer.Print("d");
    printer.SetCurrentX(300);
    printer.SetForeColor({0, 0, 255});
    printer.Print("e", false);
    ASSERT_NE(printer.Open(), nullptr);
    printer.EndDoc();
    printer.EndDoc();  // nothing printed since: no second document
    ASSERT_EQ(printer.Documents().size(), 1u);
    const auto& doc = printer.Documents()[0];
    EXPECT_EQ(doc.Orientation, PrintOrientation::Landscape);
    EXPECT_EQ(doc.TextLines, (std::vector<std::string>{"a", "bcd", "e"}));
    ASSERT_EQ(doc.Texts.size(), 4u);
    // "d" starts after the two characters of "bc"; "e" follows the line ended by "d" and so sits
    // on the third line, 200 twips per line.
    EXPECT_EQ(doc.Texts[2].X, 2 * 120.0);  // "d" after "bc": 12 twips a point per character
    EXPECT_EQ(doc.Texts[3].Y, 2 * 200.0);
    EXPECT_EQ(doc.Texts[3].Color, (PrintColor{0, 0, 255}));
    // With Fail set, Print throws errPrinterError.
    printer.Fail = true;
    EXPECT_EQ(ErrorOf([&] { printer.Print("x"); }), errPrinterError);
}

TEST(QtDialogsTest, APromptBoxIsClosedByTheProgramOnce) {
    // PromptBox is modal and returns only once the program closes it; the zero-delay timer fires
    // inside its event loop.
    QtDialogs dialogs;
    // A safety net only: a prompt that would never close ends the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    guard.start(5000);

    int closes = 0;
    // Two closes at the same moment close the one open prompt once.
    QTimer::singleShot(0, [&] {
        ++closes;
        dialogs.ClosePromptBox();
        dialogs.ClosePromptBox();  // a second press of the same moment
    });
    dialogs.PromptBox("Press Blue 1.", MsgIcon::Exclamation, "Calibrate Judge 1");
    EXPECT_EQ(closes, 1);

    // The second close did not carry over to the next prompt: it stays open until closed itself.
    bool open = false;
    // The second prompt is still open 30 ms later, so the extra close was not stored for it; the
    // guard still being active shows it never had to close a box.
    QTimer::singleShot(30, [&] {
        open = QApplication::activeModalWidget() != nullptr;
        dialogs.ClosePromptBox();
    });
    dialogs.PromptBox("Press Blue 2.");
    EXPECT_TRUE(open);
    EXPECT_TRUE(guard.isActive());
    dialogs.ClosePromptBox();  // none open: nothing happens
}

// A Yes/No question has no cancel: Escape and a request to close leave it open; only Yes or No answers.
TEST(QtDialogsTest, EscapeAndClosingDoNotAnswerAYesNoQuestion) {
    QtDialogs dialogs;
    QTimer guard;  // a safety net only: a box that would never close ends the test instead of hanging it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::No)->click();
    });
    guard.start(5000);

    // For each answer, the timer presses Escape and asks the box to close, notes that it is still
    // visible after both and offers no close button, then clicks the wanted button, whose answer
    // MsgBox must return.
    for (const MsgAnswer expected : {MsgAnswer::Yes, MsgAnswer::No}) {
        bool openAfterEscape = false, openAfterClose = false, closeBoxOffered = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            openAfterEscape = box->isVisible();
            box->close();
            openAfterClose = box->isVisible();
            closeBoxOffered = (box->windowFlags() & Qt::WindowCloseButtonHint) != 0;
            box->button(expected == MsgAnswer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(dialogs.MsgBox("Is Blue the winner of the round?", MsgButtons::YesNo), expected);
        EXPECT_TRUE(openAfterEscape);
        EXPECT_TRUE(openAfterClose);
        EXPECT_FALSE(closeBoxOffered);
    }
    // An OK box still closes with Escape.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    // An OK-only box closes on Escape and returns OK; the guard still active shows no box was left
    // for it to close.
    EXPECT_EQ(dialogs.MsgBox("Division Loaded"), MsgAnswer::OK);
    EXPECT_TRUE(guard.isActive());
}

TEST(Doubles, ScriptedPromptBoxesRecordWhetherTheProgramClosedThem) {
    ScriptedDialogs dialogs;
    // WhileOpen runs while a prompt is being recorded; a close from inside it marks that call
    // closedByProgram, whereas the close after the second prompt has returned marks nothing.
    // Prompts count among Messages too.
    dialogs.WhileOpen = [&](const ScriptedDialogs::Call& call) {
        if (call.text == "first") dialogs.ClosePromptBox();
    };
    dialogs.PromptBox("first", MsgIcon::Exclamation, "Title");
    dialogs.PromptBox("second");
    dialogs.ClosePromptBox();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_TRUE(dialogs.Calls()[0].prompt);
    EXPECT_TRUE(dialogs.Calls()[0].closedByProgram);
    EXPECT_EQ(dialogs.Calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(dialogs.Calls()[1].closedByProgram);
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"first", "second"}));
}
