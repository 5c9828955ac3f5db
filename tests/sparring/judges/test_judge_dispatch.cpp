// What a controller press does in each judge mode.
#include "ControllerFixture.h"

namespace {

class Dispatch : public ControllerTest {
protected:
    int closes = 0;
    void SetUp() override {
        ControllerTest::SetUp();
        controllers.Dispatch.CloseMappingPrompt = [this] { ++closes; };
        devices.Judge(1).Map.LoadBuiltIn(1);
        devices.Judge(2).Map.LoadBuiltIn(2);
    }
    void Handle(int judge, const char* code, double ms = 5000) { controllers.Dispatch.HandleDeviceButton(judge, code, ms); }
};

TEST_F(Dispatch, EachModeActsOnMappedInputsOnly) {
    struct Case {
        const char* mode;
        const char* code;
        std::vector<JudgePress> recorded;
        std::vector<std::int16_t> toggled;
    };
    const Case cases[] = {
        {"Active", "C1B7", {{97, 5000}}, {}},
        {"Active", "C1A1G", {{50, 5000}}, {}},
        {"Active", "C1B9", {}, {}},   // not in the map
        {"Testing", "C1H018000", {}, {101}},
        {"Testing", "C1B9", {}, {}},
        {"active", "C1B7", {}, {}},   // modes are compared exactly
        {"", "C1B7", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.code);
        recorded.clear();
        toggled.clear();
        devices.Judge(1).strJudgeDeviceMode = c.mode;
        Handle(1, c.code);
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(toggled, c.toggled);
        EXPECT_EQ(closes, 0);
    }
}

TEST_F(Dispatch, MappingStoresEveryPressInTheNextRowAndClosesThePrompt) {
    judges::JudgeDevice& judge = devices.Judge(1);
    judge.Map.Clear();
    judge.strJudgeDeviceMode = "Mapping";
    controllers.Dispatch.intMappingCode = 100;  // Red 1
    Handle(1, "C1B4");
    Handle(1, "C1B4");  // the map is not searched first
    EXPECT_EQ(judge.Map.InputCode(1), "C1B4");
    EXPECT_EQ(judge.Map.FunctionCode(2), "100");
    EXPECT_EQ(toggled, (std::vector<std::int16_t>{100, 100}));
    EXPECT_EQ(closes, 2);
    // Judge 2 follows its own mode meanwhile and never reaches judge 1's map.
    devices.Judge(2).strJudgeDeviceMode = "Active";
    Handle(2, "C2B7");
    EXPECT_EQ(recorded, (std::vector<JudgePress>{{103, 5000}}));
    EXPECT_EQ(judge.Map.FirstEmptyRow(), 3);

    // A full map stores nothing, switches no lamp and leaves the prompt open.
    for (int row = 1; row <= judges::ControllerMap::Rows; ++row) judge.Map.SetRow(row, "C1B0", "97");
    toggled.clear();
    Handle(1, "C1B5");
    EXPECT_EQ(judge.Map.InputCode(100), "C1B0");
    EXPECT_TRUE(toggled.empty());
    EXPECT_EQ(closes, 2);
}

TEST_F(Dispatch, ABrokenMapRowDropsThePressToTheCaller) {
    devices.Judge(1).Map.SetRow(1, "C1B7", "x");
    devices.Judge(1).strJudgeDeviceMode = "Active";
    EXPECT_THROW(Handle(1, "C1B7"), platform::RuntimeError);
    EXPECT_TRUE(recorded.empty());
}

}  // namespace
