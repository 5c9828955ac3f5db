// Calibrating the keyboard judges' keys: one judge, all judges, the captions as state, the focus
// selecting a box's character, and the key map rebuilt only on Save.
#include "KeyboardSetupFixture.h"

namespace {

class KeyCalibrationTest : public KeyboardSetupTest {
protected:
    void SetUp() override {
        KeyboardSetupTest::SetUp();
        ChooseKeyboard();
    }
    std::string Caption(const char* name) const { return Str(Button(name)->text()); }
    bool Locked(int judge) const {
        for (const char* part : {"B1", "B2", "B3", "B4", "BT", "R1", "R2", "R3", "R4", "RT"})
            if (!Box(("txtJ" + std::to_string(judge) + part).c_str())->isReadOnly()) return false;
        return true;
    }
};

TEST_F(KeyCalibrationTest, CalibratingJudgeThreeRebuildsTheWholeKeyMapOnSave) {
    QPushButton* judge3 = Button("cmdRecalAscC");
    judge3->click();
    EXPECT_EQ(Caption("cmdRecalAscC"), "Save");
    EXPECT_FALSE(Locked(3));
    EXPECT_TRUE(Locked(2));
    EXPECT_EQ(BoxText("txtJ3B1"), "");
    EXPECT_EQ(BoxText("txtJ3RT"), "");
    EXPECT_EQ(BoxText("txtJ2B1"), "g");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtJ3B1"));

    // Judge 3's controller sends capitals; the box for Red 2 is left empty.
    const struct { const char* box; const char* key; } presses[] = {
        {"txtJ3B1", "M"}, {"txtJ3B2", "N"}, {"txtJ3B3", "O"}, {"txtJ3B4", "%"}, {"txtJ3BT", "{"},
        {"txtJ3R1", "P"}, {"txtJ3R3", "R"}, {"txtJ3R4", "^"}, {"txtJ3RT", "}"},
    };
    for (const auto& p : presses) Press(p.box, p.key);
    // Until Save the previous keys stay in force.
    EXPECT_EQ(Code('m'), 'm');
    EXPECT_EQ(Code('M'), 0);

    judge3->click();
    EXPECT_EQ(Caption("cmdRecalAscC"), "Calibrate Judge");
    EXPECT_TRUE(Locked(3));
    const struct { char key; char code; } map[] = {
        {'M', 'm'}, {'N', 'n'}, {'O', 'o'}, {'%', '5'}, {'{', '['}, {'P', 'p'}, {'R', 'r'}, {'^', '6'}, {'}', ']'},
        {'m', 0},   {'q', 0},   {'Q', 0},   {'[', 0},   // judge 3's old keys, and the empty Red 2
        {'a', 'a'}, {'<', 'J'}, {'8', '8'}, {'\\', '\\'},  // the other judges keep theirs
    };
    for (const auto& m : map) {
        SCOPED_TRACE(std::string(1, m.key));
        EXPECT_EQ(Code(m.key), m.code);
    }
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

TEST_F(KeyCalibrationTest, CalibratingAllJudgesTakesOverAJudgesCalibrationAndEndsIt) {
    Button("cmdRecalAscB")->click();  // judge 2 left calibrating
    QPushButton* all = Button("cmdCalibrateAll");
    all->click();
    EXPECT_EQ(Caption("cmdCalibrateAll"), "Save All -->");
    for (const char* name : {"cmdRecalAscA", "cmdRecalAscB", "cmdRecalAscC", "cmdRecalAscD"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_EQ(Caption("cmdRecalAscB"), "Save");
    EXPECT_EQ(Caption("cmdRecalAscA"), "Calibrate Judge");
    for (int judge = 1; judge <= 4; ++judge) EXPECT_FALSE(Locked(judge));
    EXPECT_EQ(BoxText("txtJ4RT"), "");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtJ1B1"));

    // The same key in judge 1's Blue 4 box (row 25) and judge 2's Blue technical box (row 35):
    // the lower row wins.
    Press("txtJ1B1", "k");
    Press("txtJ1B4", "q");
    Press("txtJ2BT", "q");
    Press("txtJ4R1", "a");
    all->click();
    EXPECT_EQ(Caption("cmdCalibrateAll"), "Calibrate All -->");
    for (const char* name : {"cmdRecalAscA", "cmdRecalAscB", "cmdRecalAscC", "cmdRecalAscD"}) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
        EXPECT_EQ(Caption(name), "Calibrate Judge") << name;
    }
    for (int judge = 1; judge <= 4; ++judge) EXPECT_TRUE(Locked(judge));
    EXPECT_EQ(BoxText("txtJ2BT"), "q");
    const struct { char key; char code; } map[] = {{'k', 'a'}, {'q', '1'}, {'a', 'v'}, {'g', 0}, {'b', 0}};
    for (const auto& m : map) {
        SCOPED_TRACE(std::string(1, m.key));
        EXPECT_EQ(Code(m.key), m.code);
    }
}

TEST_F(KeyCalibrationTest, AFocusedBoxSelectsItsCharacterSoTheNextKeyReplacesIt) {
    Button("cmdRecalAscA")->click();
    Press("txtJ1B2", "x");
    Press("txtJ1B3", "y");
    Press("txtJ1B2", "w");  // back to Blue 2: its "x" is selected and replaced
    EXPECT_EQ(BoxText("txtJ1B2"), "w");
    EXPECT_EQ(BoxText("txtJ1B3"), "y");
    Box("txtJ1B3")->setFocus();
    EXPECT_EQ(Str(Box("txtJ1B3")->selectedText()), "y");
}

}  // namespace
