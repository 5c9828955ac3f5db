// The keyboard judges' key map: the built-in key set, lookups and rebuilding from the key boxes.
#include <gtest/gtest.h>

#include "sparring/judges/KeyMap.h"

using judges::KeyMap;

namespace {
std::array<std::string, 40> BoxTexts() { return {}; }
int Index(const char* name) {
    for (std::size_t i = 0; i < judges::KeyBoxes().size(); ++i)
        if (std::string(judges::KeyBoxes()[i].name) == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST(KeyMap, BuiltInSetMapsEveryKeyToItsOwnCodeExceptJudgeTwoTechnical) {
    KeyMap map;
    auto texts = BoxTexts();
    ASSERT_TRUE(map.LoadBuiltIn("Tarnivel", texts));
    EXPECT_EQ(texts[static_cast<std::size_t>(Index("txtJ1B1"))], "a");
    EXPECT_EQ(texts[static_cast<std::size_t>(Index("txtJ2BT"))], "<");
    EXPECT_EQ(texts[static_cast<std::size_t>(Index("txtJ4RT"))], "\\");
    struct Case { char key; char code; };
    const Case cases[] = {{'a', 'a'}, {'x', 'x'}, {'1', '1'}, {'8', '8'}, {'y', 'y'}, {'<', 'J'}, {'>', 'L'},
                          {'J', 0},   {'L', 0},   {'A', 0},   {'[', '['}, {'\\', '\\'}, {'9', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        EXPECT_EQ(map.Translate(c.key), c.code);
    }
    // Rows follow the search order: points 1-3, then 4 points, then technical.
    EXPECT_EQ(map.Key(1), 'a');
    EXPECT_EQ(map.Key(25), '1');
    EXPECT_EQ(map.Code(35), 'J');
    EXPECT_EQ(map.Key(41), 0);
}

TEST(KeyMap, OtherKeySetsEmptyTheMapAndKeepTheBoxes) {
    KeyMap map;
    auto texts = BoxTexts();
    map.LoadBuiltIn("Tarnivel", texts);
    for (const char* set : {"RingMaster", "MatchTool", "tarnivel"}) {
        auto kept = texts;
        EXPECT_FALSE(map.LoadBuiltIn(set, kept));
        EXPECT_EQ(kept, texts);
        EXPECT_EQ(map.Translate('a'), 0);
    }
}

TEST(KeyMap, BuildTakesTheFirstCharacterAndTheLowerRowWins) {
    KeyMap map;
    auto texts = BoxTexts();
    texts[static_cast<std::size_t>(Index("txtJ1B4"))] = 'q';   // row 25
    texts[static_cast<std::size_t>(Index("txtJ2BT"))] = 'q';   // row 35
    texts[static_cast<std::size_t>(Index("txtJ1B1"))] = "zw";  // longer text: its first character
    texts[static_cast<std::size_t>(Index("txtJ1B2"))] = " k";  // a blank first: the blank is the key
    texts[static_cast<std::size_t>(Index("txtJ1B3"))] = "  ";  // blanks only: the row stays empty
    map.Build(texts);
    EXPECT_EQ(map.Translate('q'), '1');
    EXPECT_EQ(map.Translate('z'), 'a');
    EXPECT_EQ(map.Translate(' '), 'b');
    EXPECT_EQ(map.Key(3), 0);
    EXPECT_EQ(map.Translate('c'), 0);
}
