// Reloading a bracket in progress into a new window and carrying on, and what a cancelled or broken
// reload leaves.
#include "BracketWindowFixture.h"

namespace {

class ReloadTest : public BracketWindowTest {
protected:
    // A six-athlete single-elimination division with two results, saved by the first window.
    std::string SavedDivision() {
        for (int k = 1; k <= 6; ++k)
            window->AddToAthleteGrid(std::to_string(k), "F" + std::to_string(k), "L" + std::to_string(k), "",
                                     k % 2 ? "Acme" : "Zen", "TX");
        FillSetup("12", "Open Kata", "Separate By State and School", "Single Elimination");
        Begin();
        Decide(57, 2);
        return ProgressPath("12_OpenKata_Progress.imp");
    }

    struct GridSnapshot {
        std::vector<std::string> texts;
        std::vector<QRgb> colours;
        std::vector<int> widths, heights;
        bool operator==(const GridSnapshot&) const = default;
    };
    GridSnapshot Snapshot(platform::FlexGrid* grid) const {
        GridSnapshot s;
        for (int r = 0; r < grid->Rows(); ++r) {
            s.heights.push_back(grid->RowHeight(r));
            for (int c = 0; c < grid->Cols(); ++c) {
                s.texts.push_back(grid->TextMatrix(r, c));
                s.colours.push_back(grid->CellBackColor(r, c).rgb());
            }
        }
        for (int c = 0; c < grid->Cols(); ++c) s.widths.push_back(grid->ColWidth(c));
        return s;
    }
};

TEST_F(ReloadTest, AReloadedDivisionCarriesOnWhereItStopped) {
    const std::string path = SavedDivision();
    const GridSnapshot before = Snapshot(Main());
    std::vector<std::string> seededOrder;
    for (int r = 1; r <= 6; ++r) seededOrder.push_back(window->Bracket().AthleteArray.Get(r, bracket::AthleteCol::ID));
    EXPECT_EQ(seededOrder, (std::vector<std::string>{"2", "4", "6", "1", "5", "3"}));

    window = OpenWindow();
    services.dialogs.Clear();
    services.dialogs.TypeNext(path);
    Find<QAction>("mnuReloadInProcess")->trigger();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u);
    EXPECT_EQ(services.dialogs.Calls()[0].file.Filter, "Improcess Files (*.imp)|*.imp");
    EXPECT_EQ(services.dialogs.Calls()[0].file.StartFolder, services.ProgramFolder() + "/BracketedForms");
    EXPECT_TRUE(TakeMessages().empty());

    EXPECT_EQ(Snapshot(Main()), before);
    EXPECT_EQ(Str(Combo("cboRoundView")->currentText()), "Quarter Finals");
    EXPECT_EQ(Str(Box("txtDivisionFile")->text()), path);
    EXPECT_EQ(Str(Box("txtDivisionName")->text()), "Open Kata");
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Separate By State and School");
    // The list comes back in the order the seeding left the athletes, not the order they were typed in.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Athletes()->TextMatrix(r, 1), seededOrder[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_FALSE(Find<QAction>("mnuBracket")->isEnabled());
    EXPECT_EQ(Str(Find<QLabel>("lblDivisionInfo")->text()), "Division:  12          Division Name:  Open Kata");

    // The next result goes on from the reloaded tables and into the same file.
    const int next = window->Bracket().NextMatchToCall();
    ASSERT_NE(next, 0);
    Decide(next, 1);
    EXPECT_EQ(Status(next), "Complete");
    const auto lines = platform::ReadLines(path);
    EXPECT_EQ(lines[0], "\"DivisionFilename=" + path + "\"");
    EXPECT_NE(lines[71 + next - 1].find("|Complete|"), std::string::npos);

    // A reload leaves the window closable, as a window that never began a division.
    EXPECT_TRUE(window->close());
}

TEST_F(ReloadTest, ACancelledOrBrokenReloadLeavesTheWindowAsItWas) {
    const std::string path = SavedDivision();
    Button("cmdEndDivision")->click();
    window->ResetAthleteList();
    TypeAthlete({"9", "Typed", "ByHand", "", "", ""}, 1);
    const GridSnapshot before = Snapshot(Main());

    Find<QAction>("mnuReloadInProcess")->trigger();  // cancelled
    EXPECT_TRUE(TakeMessages().empty());

    // A file cut short inside a record, and a file that is not there.
    std::vector<std::string> lines = platform::ReadLines(path);
    lines.resize(100);
    lines.back() = "\"Match=29|Ready|1";
    std::string cut;
    for (const auto& l : lines) cut += l + "\r\n";
    const std::string broken = services.ProgramFolder() + "/BracketedForms/broken.imp";
    platform::AtomicWriteFile(broken, cut);
    services.dialogs.TypeNext(broken);
    Find<QAction>("mnuReloadInProcess")->trigger();
    services.dialogs.TypeNext(services.ProgramFolder() + "/BracketedForms/gone.imp");
    Find<QAction>("mnuReloadInProcess")->trigger();
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("Error ", 0), 0u);
    EXPECT_EQ(messages[1], "Error 53 : File not found occurred.");

    EXPECT_EQ(Athletes()->TextMatrix(1, 2), "Typed");
    EXPECT_EQ(Str(Box("txtDivisionName")->text()), "Open Kata");
    EXPECT_EQ(Snapshot(Main()), before);
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_TRUE(Find<QAction>("mnuBracket")->isEnabled());
}

}  // namespace
