// Reading shortcuts.ini: item pairs, trimming, later lines winning, broken files.
#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/Shortcuts.h"

namespace {
// Writes the content to the program folder's shortcuts.ini and fills twelve bindings from it. The
// thrown RuntimeError number goes into error, or 0 on success. Bindings stored before a throw are
// still returned, which the truncation tests rely on.
std::array<std::string, 12> Read(const std::string& content, int* error = nullptr) {
    platform::TestServices services;
    const std::string path = platform::ProgramPath("shortcuts.ini");
    platform::AtomicWriteFile(path, content);
    std::array<std::string, 12> bindings{};
    try {
        judges::ReadShortcutFile(path, bindings);
        if (error) *error = 0;
    } catch (const platform::RuntimeError& e) {
        if (error) *error = e.Number();
    }
    return bindings;
}
}  // namespace

// The F12 item's padding is trimmed, and F2's second record replaces Timeout. F3 has no record and
// stays empty.
TEST(Shortcuts, ReadsPairsTrimsAndLetsTheLaterLineWin) {
    int error = -1;
    const auto b = Read("\"F1\",\"Blue 1 Pt\"\r\n\"F2\",\"Timeout\"\r\n\"F12\",\"  End Match \"\r\n"
                        "\"F2\",\"End Match\"\r\n",
                        &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(b[0], "Blue 1 Pt");
    EXPECT_EQ(b[1], "End Match");
    EXPECT_EQ(b[11], "End Match");
    EXPECT_EQ(b[2], "");
}

TEST(Shortcuts, AFileSavedWithAByteOrderMarkKeepsItsFirstBinding) {
    // Editors that save UTF-8 often start the file with a byte-order mark, which would otherwise
    // become part of the first key and lose its binding without a word.
    struct Case { const char* content; const char* f1; int error; };
    // Quoted and unquoted items both bind after the mark. A file holding only the mark reads as
    // empty without error. A mark followed by a cut-short record still fails. With two marks, the
    // second stays in the first key, so F1 stays unbound.
    const Case cases[] = {
        {"\xEF\xBB\xBF\"F1\",\"Timeout\"\r\n", "Timeout", 0},
        {"\xEF\xBB\xBF" "F1,Timeout\r\n", "Timeout", 0},
        {"\xEF\xBB\xBF", "", 0},
        {"\xEF\xBB\xBF\"F1\"", "", platform::errInputPastEnd},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\"F1\",\"Timeout\"\r\n", "", 0},  // only the first mark is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        int error = -1;
        EXPECT_EQ(Read(c.content, &error)[0], c.f1);
        EXPECT_EQ(error, c.error);
    }
}

// Key names must match exactly. Lowercase f3, F13 and F0 are read and skipped along with their
// actions, so only F5, at index 4, binds.
TEST(Shortcuts, OtherKeysArePassedOver) {
    int error = -1;
    const auto b = Read("\"f3\",\"Timeout\"\r\n\"F13\",\"Timeout\"\r\n\"F0\",\"Timeout\"\r\n\"F5\",\"Review Score\"\r\n",
                        &error);
    EXPECT_EQ(error, 0);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(b[i], i == 4 ? "Review Score" : "") << i;
}

// The F4 record has no action item, so the read throws after F1 has already been stored.
TEST(Shortcuts, ATruncatedFileKeepsTheEarlierBindingsAndFails) {
    int error = -1;
    const auto b = Read("\"F1\",\"Timeout\"\r\n\"F4\"\r\n", &error);
    EXPECT_EQ(error, platform::errInputPastEnd);
    EXPECT_EQ(b[0], "Timeout");
    EXPECT_EQ(b[3], "");
}

TEST(Shortcuts, AMissingFileFailsWithFileNotFound) {
    platform::TestServices services;
    std::array<std::string, 12> bindings{};
    try {
        judges::ReadShortcutFile(platform::ProgramPath("shortcuts.ini"), bindings);
        FAIL() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), platform::errFileNotFound);
    }
}

// Commas and line ends both separate items. A quoted item keeps its inner comma, an unquoted item
// loses its surrounding blanks, and a read past the last item throws.
TEST(Shortcuts, ItemsAreNotTiedToLines) {
    judges::SequentialItemReader reader("\"a,b\",c , \"d\"\r\n\"e\"");
    EXPECT_EQ(reader.Next(), "a,b");
    EXPECT_EQ(reader.Next(), "c");
    EXPECT_EQ(reader.Next(), "d");
    EXPECT_EQ(reader.Next(), "e");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.Next(), platform::RuntimeError);
}

// Only non-blank actions are written, in key order, with double quotes turned into apostrophes.
// Reading the bytes back gives the same quote-free actions.
TEST(Shortcuts, WrittenBytesSkipBlankKeysAndEveryLineReadsBack) {
    std::array<std::string, 12> actions{};
    actions[0] = "Timeout";
    actions[3] = "   ";          // blank: no line
    actions[6] = "Say \"hi\"";   // a double quote would end the item early: written as an apostrophe
    actions[11] = "End Match";
    const std::string bytes = judges::ShortcutFileBytes(actions);
    EXPECT_EQ(bytes, "\"F1\",\"Timeout\"\r\n\"F7\",\"Say 'hi'\"\r\n\"F12\",\"End Match\"\r\n");
    int error = -1;
    const auto b = Read(bytes, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(b[6], "Say 'hi'");
    EXPECT_EQ(b[11], "End Match");
}
