// The forty test lamps: which lamp a judge function code switches, switching on and off, and the
// lamp reset.
#include "sparring/console/ConsoleFixture.h"

#include "platform/WidgetColours.h"

namespace {

// Lamps are the labels shpPresses_0 to shpPresses_39. A lamp counts as lit when its back colour is
// anything but black.
class TestLampsTest : public ConsoleTest {
protected:
    QColor Lamp(int index) const {
        return platform::BackColor(Label(QString("shpPresses_%1").arg(index).toLatin1().constData()));
    }
    int LitCount() const {
        int n = 0;
        for (int i = 0; i < 40; ++i) n += Lamp(i) != QColor(0, 0, 0) ? 1 : 0;
        return n;
    }
};

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

// Each code switches one lamp in its side's colour; for example 'a' lights lamp 0 blue and 'd'
// lights lamp 4 red. A second toggle turns the lamp black again, so exactly one lamp is lit in
// each round.
TEST_F(TestLampsTest, EachJudgeFunctionLightsItsOwnLampInItsSideColour) {
    struct Case { char code; int lamp; QColor colour; };
    const Case cases[] = {
        {'a', 0, kBlue},   {'1', 3, kBlue},   {'y', 33, kBlue}, {'d', 4, kRed},   {'2', 7, kRed},
        {'z', 32, kRed},   {'h', 9, kBlue},   {'J', 35, kBlue}, {'L', 34, kRed},  {'4', 15, kRed},
        {'o', 18, kBlue},  {'[', 37, kBlue},  {']', 36, kRed},  {'6', 23, kRed},  {'s', 24, kBlue},
        {'7', 27, kBlue},  {'/', 39, kBlue},  {'x', 30, kRed},  {'\\', 38, kRed}, {'8', 31, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.code));
        console->ToggleTestIndicator(c.code);
        EXPECT_EQ(Lamp(c.lamp), c.colour);
        EXPECT_EQ(LitCount(), 1);
        console->ToggleTestIndicator(c.code);
        EXPECT_EQ(Lamp(c.lamp), kBlack);
    }
    // Codes that are no judge function: nothing lights.
    for (int code : {0, int{'A'}, int{'Z'}, int{'9'}, int{'<'}, 300}) console->ToggleTestIndicator(static_cast<std::int16_t>(code));
    // The out-of-range codes, including uppercase letters other than J and L and the value 300,
    // leave every lamp dark.
    EXPECT_EQ(LitCount(), 0);
}

// A lamp already showing another colour goes black when toggled rather than lighting. Then
// thirteen codes light thirteen distinct lamps, cmdClearAll darkens them all, and no dialog is
// shown.
TEST_F(TestLampsTest, ALampOfAnotherColourGoesOffAndClearAllDarkensEveryLamp) {
    QLabel* lamp = Label("shpPresses_5");
    platform::SetBackColor(lamp, QColor(0, 255, 0));
    console->ToggleTestIndicator('e');
    EXPECT_EQ(Lamp(5), kBlack);

    for (char code : std::string("abc1yde2zJL/\\")) console->ToggleTestIndicator(code);
    EXPECT_EQ(LitCount(), 13);
    Button("cmdClearAll")->click();
    EXPECT_EQ(LitCount(), 0);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

}  // namespace
