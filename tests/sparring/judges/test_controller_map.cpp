// Game-controller button maps: the built-in map, lookups, and the controller profile files.
#include <gtest/gtest.h>
#include <QDir>

#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/ControllerMap.h"

using judges::ControllerMap;

namespace {
const char* const kGuid = "{00110079-0000-0000-0000-504944564944}";
std::string ProfilePath() { return platform::ProgramPath("Controller_Profiles/00110079-0000-0000-0000-504944564944.txt"); }
void WriteProfile(const std::string& text) { platform::AtomicWriteFile(ProfilePath(), text); }
}  // namespace

TEST(ControllerMap, BuiltInMapCarriesTheJudgesPrefixAndCodes) {
    struct Row { int row; const char* judge1; const char* code1; const char* judge3; const char* code3; };
    const Row rows[] = {
        {1, "C1B7", "97", "C3B7", "109"},         {2, "C1B1", "98", "C3B1", "110"},
        {3, "C1B2", "99", "C3B2", "111"},         {4, "C1B6", "100", "C3B6", "112"},
        {5, "C1H018000", "101", "C3H018000", "113"}, {6, "C1H027000", "102", "C3H027000", "114"},
        {7, "C1A2G", "101", "C3A2G", "113"},      {8, "C1A1L", "102", "C3A1L", "114"},
        {9, "C1B3", "49", "C3B3", "53"},          {10, "C1H09000", "50", "C3H09000", "54"},
        {11, "C1A1G", "50", "C3A1G", "54"},
    };
    ControllerMap one, three, outside;
    one.LoadBuiltIn(1);
    three.SetRow(12, "C3B9", "93");
    three.LoadBuiltIn(3);
    outside.LoadBuiltIn(5);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(one.InputCode(r.row), r.judge1);
        EXPECT_EQ(one.FunctionCode(r.row), r.code1);
        EXPECT_EQ(three.InputCode(r.row), r.judge3);
        EXPECT_EQ(three.FunctionCode(r.row), r.code3);
    }
    EXPECT_EQ(three.InputCode(12), "C3B9");  // rows beyond the built-in ones keep what they held
    EXPECT_TRUE(one.InputCode(12).empty());
    EXPECT_TRUE(outside.Empty());
    // Hat right and stick right both give Red 4, as hat down and stick down give Red 2.
    EXPECT_EQ(one.Lookup("C1H09000"), one.Lookup("C1A1G"));
}

TEST(ControllerMap, LookupStopsAtTheFirstEmptyRowAndTheFirstMatchWins) {
    ControllerMap map;
    map.SetRow(1, "C1B7", "97");
    map.SetRow(2, "C1B7", "98");
    map.SetRow(3, "C1B5", "x");
    map.SetRow(5, "C1B1", "99");  // after the empty row 4: never reached
    EXPECT_EQ(map.Lookup("C1B7"), std::optional<std::int16_t>(97));
    EXPECT_EQ(map.Lookup("C1B1"), std::nullopt);
    EXPECT_EQ(map.Lookup("c1b7"), std::nullopt);
    try {
        map.Lookup("C1B5");
        ADD_FAILURE() << "a function code that is no number";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), platform::errTypeMismatch);
    }
    EXPECT_EQ(map.FirstEmptyRow(), 4);
    for (int row = 1; row <= ControllerMap::Rows; ++row) map.SetRow(row, "C1B0", "97");
    EXPECT_EQ(map.FirstEmptyRow(), 0);
}

TEST(ControllerProfile, SaveWritesLabelsAndCodesWithoutTheControllerPrefix) {
    platform::TestServices services;
    ControllerMap map;
    map.SetRow(1, "C2B7", "103");       // Blue 1
    map.SetRow(2, "C2H018000", "107");  // Red 2
    map.SetRow(3, "C2B3", "97");        // judge 1's Blue 1: not one of judge 2's functions
    map.SetRow(4, "C2A1G", "74");       // Blue T
    map.SetRow(5, "C2B9", "76");        // Red T
    map.SetRow(7, "C2B1", "104");       // after the empty row 6: not saved
    map.SaveControllerProfile(2, kGuid);
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath()), "Blue 1,B7\r\nRed 2,H018000\r\nBlue T,A1G\r\nRed T,B9\r\n");

    // The profile belongs to the model: judge 4 gets the same inputs as its own functions.
    ControllerMap four;
    four.LoadControllerProfile(4, kGuid);
    EXPECT_EQ(four.InputCode(1), "C4B7");
    EXPECT_EQ(four.FunctionCode(1), "115");
    EXPECT_EQ(four.InputCode(2), "C4H018000");
    EXPECT_EQ(four.FunctionCode(2), "119");
    EXPECT_EQ(four.FunctionCode(3), "47");
    EXPECT_EQ(four.FunctionCode(4), "92");
    EXPECT_TRUE(four.InputCode(5).empty());
}

TEST(ControllerProfile, EverySavedRowReadsBack) {
    platform::TestServices services;
    // A hand-edited profile can give a row an empty code, or one holding a comma or a double quote.
    WriteProfile("Blue 1,\"\"\r\nRed 1,\"B,6\"\r\nBlue 2,B\"4\r\nRed 3,\"H0\r\n9000\"\r\nRed T,B9\r\n");
    ControllerMap map;
    map.LoadControllerProfile(2, kGuid);
    map.SetRow(6, "C2\"B5", "105");  // a code that begins with a double quote
    ASSERT_EQ(map.InputCode(1), "C2");
    map.SaveControllerProfile(2, kGuid);
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath()),
              "Red 1,\"B,6\"\r\nBlue 2,B\"4\r\nRed 3,\"H0\r\n9000\"\r\nRed T,B9\r\nBlue 3,\"'B5\"\r\n");

    // The row without a code is left out; every other row comes back as it was.
    ControllerMap loaded;
    ASSERT_NO_THROW(loaded.LoadControllerProfile(2, kGuid));
    const std::pair<const char*, const char*> rows[] = {
        {"C2B,6", "106"}, {"C2B\"4", "104"}, {"C2H0\r\n9000", "108"}, {"C2B9", "76"}, {"C2'B5", "105"}, {"", ""}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(loaded.InputCode(row), rows[i].first) << "row " << row;
        EXPECT_EQ(loaded.FunctionCode(row), rows[i].second) << "row " << row;
    }
}

TEST(ControllerProfile, LoadingReadsPairsAndPassesOverWhatItCannotUse) {
    platform::TestServices services;
    struct Case {
        const char* name;
        const char* file;  // nullptr: no profile file
        std::vector<std::pair<const char*, const char*>> rows;
        bool fails = false;  // the failure ends the loading; the set-up that called it goes on
    };
    const Case cases[] = {
        {"no profile: the built-in map", nullptr, {{"C2B7", "103"}, {"C2B1", "104"}}},
        {"an empty profile: an empty map", "", {{"", ""}}},
        {"blanks around the fields", "  Red 4 ,  A1G \r\nBlue 2,B4\r\n", {{"C2A1G", "52"}, {"C2B4", "104"}}},
        {"an unknown label takes no row", "Blue 1,B7\r\nBlue Tech,B3\r\nRed 1,B6\r\n",
         {{"C2B7", "103"}, {"C2B6", "106"}, {"C2B9", "76"}}},
        {"a label without its code ends the loading", "Blue 1,B7\r\nRed 1", {{"C2B7", "103"}, {"", ""}, {"C2B9", "76"}}, true},
        {"lines without a final line end", "Blue 3,A2L", {{"C2A2L", "105"}, {"", ""}, {"C2B9", "76"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::DeleteFileIfExists(ProfilePath());
        if (c.file) WriteProfile(c.file);
        ControllerMap map;
        map.SetRow(3, "C2B9", "76");  // loading does not empty the map first
        try {
            map.LoadControllerProfile(2, kGuid);
            EXPECT_FALSE(c.fails);
        } catch (const platform::RuntimeError& e) {
            EXPECT_TRUE(c.fails);
            EXPECT_EQ(e.Number(), platform::errInputPastEnd);
        }
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(map.InputCode(row), c.rows[i].first) << "row " << row;
            EXPECT_EQ(map.FunctionCode(row), c.rows[i].second) << "row " << row;
        }
    }

    std::string many;
    for (int i = 0; i < 120; ++i) many += "Red 3,B" + std::to_string(i) + "\r\n";
    WriteProfile(many);
    ControllerMap map;
    map.LoadControllerProfile(1, kGuid);
    EXPECT_EQ(map.InputCode(100), "C1B99");
    EXPECT_EQ(map.FirstEmptyRow(), 0);
}

TEST(ControllerProfile, OnlyAHexadecimalIdentifierNamesAProfile) {
    platform::TestServices services;
    EXPECT_EQ(ControllerMap::ProfilePath(kGuid), ProfilePath());
    for (const char* bad : {"Unknown Product", "{../../shortcuts}", "{0011/0079}", "{}", "{0011 0079}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ControllerMap::ProfilePath(bad), "");
        ControllerMap map;
        map.LoadControllerProfile(1, bad);  // as a model without a profile
        EXPECT_EQ(map.InputCode(1), "C1B7");
        map.SetRow(1, "C1B3", "97");
        try {
            map.SaveControllerProfile(1, bad);
            ADD_FAILURE() << "saved under a name that is not an identifier";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), platform::errBadFileNameOrNumber);
        }
    }
    EXPECT_EQ(platform::ListFiles(platform::ProgramPath("Controller_Profiles"), ".txt").size(), 0u);

    // A missing profile folder: loading falls back to the built-in map, saving fails.
    platform::DeleteFileIfExists(ProfilePath());
    ASSERT_TRUE(QDir(QString::fromStdString(platform::ProgramPath("Controller_Profiles"))).removeRecursively());
    ControllerMap map;
    map.LoadControllerProfile(1, kGuid);
    EXPECT_EQ(map.InputCode(1), "C1B7");
    try {
        map.SaveControllerProfile(1, kGuid);
        ADD_FAILURE() << "saved without the profile folder";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.Number(), platform::errPathNotFound);
    }
}
