// Deciding matches: the one-match dialog opened from the grid, the "Match" tab with its winner buttons
// and blink, the guards' messages, sparring mode, and a whole Brazilian-repechage division.
#include "BracketWindowFixture.h"

namespace {

void Tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

TEST_F(BracketWindowTest, AFormsMatchIsStartedDecidedOnTheMatchTabAndBlinks) {
    NumberedAthletes(2);
    FillSetup("5", "Pair", "Standard BYE System", "Single Elimination");
    Begin();

    WithMatch(63, [](frmBracketMatch& d) {
        EXPECT_EQ(DialogText(d, "txtMatchStatus"), "Ready");
        EXPECT_EQ(DialogText(d, "txtBluePlayer"), "1 - F1 L1");
        EXPECT_EQ(DialogText(d, "txtRedPlayer"), "2 - F2 L2");
        EXPECT_EQ(DialogText(d, "txtWinner"), "");
        Press(d, "cmdStartMatch");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(TabState(Tabs()), "2/2");
    EXPECT_EQ(Name("txtBluePlayerName"), "1\nF1\nL1");
    EXPECT_EQ(Name("txtRedPlayerName"), "2\nF2\nL2");

    // "Blue Winner" records at once and returns; the blue side then blinks on its timer.
    auto* frame = Find<QGroupBox>("frameBlue");
    auto* box = Find<QPlainTextEdit>("txtBluePlayerName");
    auto* timer = Find<QTimer>("timWinnerBlue");
    Find<QPushButton>("cmdBlueWinner", Find<QGroupBox>("frameBlue"))->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Status(63), "Complete");
    EXPECT_EQ(Cell(31, 7), "1 - F1 L1");  // 1st place
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(TabState(Tabs()), "2/2");
    std::vector<QColor> frames;
    for (int tick = 1; tick <= 8; ++tick) {
        Tick(timer);
        frames.push_back(platform::BackColor(frame));
    }
    const QColor blue(0, 0, 255), white(255, 255, 255);
    EXPECT_EQ(frames, (std::vector<QColor>{white, blue, white, blue, white, blue, white, white}));
    EXPECT_FALSE(timer->isActive());  // the eighth tick stops it after seven swaps
    EXPECT_EQ(platform::ForeColor(box), blue);
    EXPECT_EQ(platform::BackColor(box), white);

    // A second decision is refused, and the pressed side blinks all the same.
    Find<QPushButton>("cmdRedWinner", Find<QGroupBox>("frameRed"))->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Match is not Ready."});
    EXPECT_TRUE(Find<QTimer>("timWinnerRed")->isActive());
    EXPECT_EQ(window->intWinnerFlashCount(), 0);

    Button("cmdCancelMatch")->click();
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_EQ(Name("txtBluePlayerName"), "");
    // The saved file holds the result.
    const auto lines = platform::ReadLines(ProgressPath("5_Pair_Progress.imp"));
    EXPECT_EQ(lines[71 + 62], "\"Match=63|Complete|1|F1|L1|2|F2|L2|1|2||||0|0\"");
}

TEST_F(BracketWindowTest, TheOneMatchDialogRecordsAndClearsUnderTheGuards) {
    NumberedAthletes(4);
    FillSetup("6", "Four", "Standard BYE System", "Single Elimination");
    Begin();
    EXPECT_EQ(PositionCell(61, 1), "1 - F1 L1");

    // The final is not ready yet: it cannot be started.
    WithMatch(63, [](frmBracketMatch& d) {
        EXPECT_EQ(DialogText(d, "txtMatchStatus"), "Not Ready");
        Press(d, "cmdStartMatch");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Match Status is not Ready."});

    WithMatch(61, [](frmBracketMatch& d) {
        Press(d, "cmdBlueWinner");
        EXPECT_EQ(DialogText(d, "txtMatchStatus"), "Complete");
        EXPECT_EQ(DialogText(d, "txtWinner"), "1 - F1 L1");
        Press(d, "cmdBlueWinner");  // refused: the page stays as it was
        EXPECT_EQ(DialogText(d, "txtWinner"), "1 - F1 L1");
        Press(d, "cmdClearWinner");
        EXPECT_EQ(DialogText(d, "txtMatchStatus"), "Ready");
        EXPECT_EQ(DialogText(d, "txtWinner"), "");
        Press(d, "cmdRedWinner");
        EXPECT_EQ(DialogText(d, "txtWinner"), "2 - F2 L2");
        Press(d, "cmdClose");
    });
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Match is not Ready."});
    EXPECT_EQ(PositionCell(63, 1), "2 - F2 L2");
    EXPECT_EQ(Cell(47, 7), "1 - F1 L1");  // 3rd place: the loser of semi-final 61
    EXPECT_EQ(MiddleColour(62), QColor(0, 255, 0));
    EXPECT_EQ(MiddleColour(61), QColor(255, 255, 255));

    Decide(62, 1);
    Decide(63, 2);
    EXPECT_EQ(Cell(31, 7), "3 - F3 L3");
    // A result that a later match built on cannot be cleared; the final's can, once.
    WithMatch(61, [](frmBracketMatch& d) { Press(d, "cmdClearWinner"); });
    WithMatch(63, [](frmBracketMatch& d) {
        Press(d, "cmdClearWinner");
        Press(d, "cmdClearWinner");
    });
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{
                  "One or more subsequent matches are already complete.  You must clear the winner of that match first.",
                  "Winner is not identified."}));
    EXPECT_EQ(Status(63), "Ready");
    EXPECT_EQ(Cell(31, 7), "");

    // A click on a cell that belongs to no match (the places' column) opens nothing.
    bool opened = false;
    QTimer::singleShot(0, window, [this, &opened] {
        if (auto* d = window->findChild<frmBracketMatch*>()) {
            opened = true;
            d->reject();
        }
    });
    ClickCell(Main(), 39, 8);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(window->intCurrentMatch(), 0);
}

TEST_F(BracketWindowTest, ASparringWinnerReturnsToTheBracketWithoutABlink) {
    window->strBracketType = "Sparring";
    NumberedAthletes(2);
    FillSetup("7", "Sp", "Standard BYE System", "Single Elimination");
    Begin();
    EXPECT_TRUE(platform::FileExists(ProgressPath("7_Sp_Progress.imp", "BracketedSparring")));
    WithMatch(63, [](frmBracketMatch& d) { Press(d, "cmdStartMatch"); });
    EXPECT_EQ(TabState(Tabs()), "2/2");
    Find<QPushButton>("cmdRedWinner", Find<QGroupBox>("frameRed"))->click();
    EXPECT_EQ(Status(63), "Complete");
    EXPECT_EQ(Cell(31, 7), "2 - F2 L2");
    EXPECT_FALSE(Find<QTimer>("timWinnerRed")->isActive());
    EXPECT_EQ(Name("txtRedPlayerName"), "");
    EXPECT_EQ(TabState(Tabs()), "1/1");
}

TEST_F(BracketWindowTest, AWholeBrazilianRepechageDivisionReachesItsPlaces) {
    const std::string path = services.ProgramFolder() + "/BracketedForms/open.txt";
    std::string file = "DivisionFormatType=\"Tarnivel Athlete List\"\r\nDivisionNumber=\"21\"\r\n"
                       "DivisionName=\"Open\"\r\nBracketSeedingType=\"Standard BYE System\"\r\n"
                       "BracketEliminationType=\"Brazilian Repechage\"\r\n";
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int k = 0; k < 8; ++k)
        file += "Athlete=\"" + std::to_string(k + 1) + "|" + names[k] + "|" + names[k] + "x|||\"\r\n";
    platform::AtomicWriteFile(path, file);
    services.dialogs.TypeNext(path);
    Button("cmdDivisionFileBrowse")->click();
    Begin();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Division Loaded"});

    // A beats B and C, E beats F and G; C beat D, G beat H; A wins the final.
    for (auto [m, p] : {std::pair{57, 1}, {58, 1}, {59, 1}, {60, 1}, {61, 1}, {62, 1}}) Decide(m, p);
    EXPECT_EQ(PositionCell(70, 1), "2 - B Bx");  // B climbed past the pool's opening bye
    EXPECT_EQ(PositionCell(70, 2), "3 - C Cx");
    EXPECT_EQ(PositionCell(71, 1), "6 - F Fx");
    EXPECT_EQ(PositionCell(71, 2), "7 - G Gx");
    Decide(63, 1);
    EXPECT_EQ(PositionCell(72, 1), "5 - E Ex");
    EXPECT_EQ(Status(72), "Not Ready");
    Decide(70, 2);  // C
    EXPECT_EQ(PositionCell(72, 2), "3 - C Cx");
    Decide(71, 2);  // G
    Decide(72, 1);  // E
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Cell(74, 4), "3 - C Cx");
    EXPECT_EQ(Cell(74, 10), "7 - G Gx");
    EXPECT_EQ(Cell(68, 6), "5 - E Ex");

    const std::vector<std::pair<int, std::string>> places = {
        {31, "1 - A Ax"}, {39, "5 - E Ex"}, {47, "3 - C Cx"}, {55, "7 - G Gx"},
        {59, "6 - F Fx"}, {63, "2 - B Bx"}, {64, "4 - D Dx"}, {65, "8 - H Hx"}};
    const char* labels[] = {"1st Place:", "2nd Place:", "3rd Place:", "4th Place:",
                            "5th Place:", "6th Place:", "7th Place:", "8th Place:"};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(Cell(places[i].first, 6), labels[i]);
        EXPECT_EQ(Cell(places[i].first, 7), places[i].second);
    }
    EXPECT_EQ(window->Bracket().NextMatchToCall(), 0);
    for (int m = 1; m <= 72; ++m) EXPECT_NE(MiddleColour(m), QColor(0, 255, 0)) << m;

    const auto lines = platform::ReadLines(ProgressPath("21_Open_Progress.imp"));
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[143], "\"Winner=1|1|A|Ax|1 - A Ax\"");
    EXPECT_EQ(lines[150], "\"Winner=8|8|H|Hx|8 - H Hx\"");
}

}  // namespace
