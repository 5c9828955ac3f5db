// The console refresh: clocks, scores, penalties and their bars, round, round winners, judges' grid.
#include "ConsoleFixture.h"

namespace {
// Each test runs inside a started match, with the start-up messages discarded.
class RefreshTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Any wait inside the score object moves the fake clock on.
        services.yield.Step = [this] { services.ticks.Advance(100); };
        StartMatch();
        TakeMessages();
    }
    clsOSScore& Score() { return *console->objOSScore; }
    // Side 1 is Blue and side 2 Red, as the scores below show; the remaining arguments stay fixed
    // for every entry.
    void Entry(double side, double type, double points = 0) { Score().TechModifyScore(side, type, points, 1, 130, false); }
    // The grid has four buttons per row, one per judge, so row r's judge j is cScore_(4r+j), with
    // the newest row at r = 0.
    std::string Caption(int k) { return Str(Button(QString("cScore_%1").arg(k).toLatin1().constData())->text()); }
    QColor Face(int k) { return frmOSMatch::BackColor(Button(QString("cScore_%1").arg(k).toLatin1().constData())); }

    // A judge row: side, points, the four judges' votes and technical votes, the technical bonus.
    static ScoringRow JudgeRow(double side, double points, std::array<double, 4> votes, std::array<double, 4> tech = {},
                               double bonus = 0) {
        // Judge columns and technical columns are filled by offset from colJudge1 and
        // colTechJudge1, so each group must be four consecutive columns; every row has state 1 and
        // round 1.
        ScoringRow r{};
        r[colRowState] = 1;
        r[colPointType] = JudgePoints;
        for (int j = 0; j < 4; ++j) {
            r[static_cast<std::size_t>(colJudge1 + j)] = votes[static_cast<std::size_t>(j)];
            r[static_cast<std::size_t>(colTechJudge1 + j)] = tech[static_cast<std::size_t>(j)];
        }
        r[colPlayer] = side;
        r[colPoints] = points;
        r[colRound] = 1;
        r[colTech] = bonus;
        return r;
    }
    // One default row goes ahead of the given rows and an empty row after them.
    void SetRows(const std::vector<ScoringRow>& rows) {
        ScoringArray table(1);
        table.insert(table.end(), rows.begin(), rows.end());
        table.push_back(ScoringRow{});
        Score().SetScoringArray(table);
    }
};

// The colours of an empty cell, a Blue judge row and a Red judge row.
const QColor kWhite(255, 255, 255), kCyan(0, 255, 255), kMagenta(255, 0, 255);
}  // namespace

TEST_F(RefreshTest, ScoresAndPenaltiesWithTheirBars) {
    Entry(2, AddPoints, 3);
    Entry(1, FullPenalty);
    Entry(1, HalfPenalty);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblRedScore")->text()), "3");
    EXPECT_EQ(Str(Label("lblBluePenalty")->text()), "1.5");
    EXPECT_EQ(Find<QProgressBar>("pbBluePenalty")->value(), 25);  // whole points only, limit 4
    EXPECT_EQ(Str(Label("lblRedPenalty")->text()), "0");
    EXPECT_EQ(Find<QProgressBar>("pbRedPenalty")->value(), 0);

    // With 1 whole point: a limit of 8 gives 12 (12.5 cut down), 3 gives 33, a limit of 0 gives 0
    // instead of dividing, and 1 gives 100.
    struct Case { const char* limit; int bar; };
    const Case cases[] = {{"8", 12}, {"3", 33}, {"0", 0}, {"1", 100}};
    for (const Case& c : cases) {
        Type(Box("txtDeductions"), c.limit);
        console->RefreshMatchDisplay();
        EXPECT_EQ(Find<QProgressBar>("pbBluePenalty")->value(), c.bar) << c.limit;
    }
    Type(Box("txtDeductions"), "4");
    // Five full penalties against a limit of 4: the label shows 5, but the bar stops at 100.
    for (int i = 0; i < 5; ++i) Entry(2, FullPenalty);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblRedPenalty")->text()), "5");
    EXPECT_EQ(Find<QProgressBar>("pbRedPenalty")->value(), 100);

    // In overtime the overtime limit counts.
    console->blnInOvertime = true;
    // The design overtime limit of 0 applies here, so the bar drops to 0, as with the limit of 0
    // above.
    console->RefreshMatchDisplay();
    EXPECT_EQ(Find<QProgressBar>("pbRedPenalty")->value(), 0);
    EXPECT_EQ(Str(Label("lblRound")->text()), "O");
    // The round label shows "O" in overtime and "W" once Woo-Si-Girok is running, which takes
    // precedence.
    console->blnWooSiGirokRunning = true;
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblRound")->text()), "W");
}

TEST_F(RefreshTest, ClocksFollowTheTwoTimers) {
    console->objMatchTimer->StartTimer();
    // Five seconds off the 90-second round gives 1:25; the other timer is reset to 65 seconds,
    // shown as 1:05.
    services.ticks.Advance(5000);
    console->objMatchTimer->SecondsRemaining();
    console->objMatchTimer->TimeRemaining();
    console->objAltTimer->ResetTimer(65);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblMainTimer")->text()), "1:25");
    EXPECT_EQ(Str(Label("lblAltTimer")->text()), "1:05");
}

// Winner 1 is Blue and winner 2 Red; each round won adds "Round n: rule" and a CRLF to that side's
// label and counts towards its total.
TEST_F(RefreshTest, RoundWinnersOneLinePerRoundWon) {
    console->dblRound1Winner = 1;
    console->strRound1WinRule = "Point Spread";
    console->dblRound2Winner = 2;
    console->strRound2WinRule = "Punches";
    console->dblRound3Winner = 1;
    console->strRound3WinRule = "Superiority";
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblBlueRoundWinner")->text()), "Round 1: Point Spread\r\nRound 3: Superiority\r\n");
    EXPECT_EQ(Str(Label("lblRedRoundWinner")->text()), "Round 2: Punches\r\n");
    EXPECT_EQ(console->dblRoundsWonBlue, 2);
    EXPECT_EQ(console->dblRoundsWonRed, 1);
    console->dblRound3Winner = 10;  // a tie wins nothing
    console->RefreshMatchDisplay();
    EXPECT_EQ(Str(Label("lblBlueRoundWinner")->text()), "Round 1: Point Spread\r\n");
    EXPECT_EQ(console->dblRoundsWonBlue, 1);
}

TEST_F(RefreshTest, GridShowsJudgeRowsNewestFirst) {
    console->RefreshMatchDisplay();
    EXPECT_EQ(Face(0), kWhite);
    EXPECT_EQ(Caption(0), "");

    ScoringRow console_entry{};
    console_entry[colRowState] = 2;
    console_entry[colPointType] = AddPoints;
    console_entry[colPlayer] = 2;
    console_entry[colPoints] = 1;
    // Three rows, oldest first: a Red judge row, a console row with state 2 and AddPoints, and the
    // newest, a Blue judge row.
    SetRows({JudgeRow(2, 1, {2, 0, 1, 0}), console_entry, JudgeRow(1, 2, {2, 1, 1, 0}, {0, 1, 0, 0}, 0)});
    console->RefreshMatchDisplay();
    // Newest judge row at the top: Blue 2, judge 2 with a technical vote and no bonus yet.
    EXPECT_EQ(Face(0), kCyan);
    EXPECT_EQ(Caption(0), "2");
    // Judge 2's technical vote with a bonus of 0 gives "2 + " with nothing after the plus; judge 4
    // cast no vote, so cell 3 stays white and empty.
    EXPECT_EQ(Caption(1), "2 + ");
    EXPECT_EQ(Caption(2), "2");
    EXPECT_EQ(Face(3), kWhite);
    EXPECT_EQ(Caption(3), "");
    // The older Red row below it; the console entry takes no place in the grid.
    EXPECT_EQ(Face(4), kMagenta);
    EXPECT_EQ(Caption(4), "1");
    EXPECT_EQ(Face(5), kWhite);
    // The Red row had votes from judges 1 and 3 only, so cells 4 and 6 are magenta and cell 5 is
    // white.
    EXPECT_EQ(Face(6), kMagenta);

    SetRows({JudgeRow(2, 1, {2, 0, 1, 0}), JudgeRow(1, 2, {2, 1, 1, 0}, {0, 1, 0, 0}, 1)});
    console->RefreshMatchDisplay();
    // A bonus of 1 fills the blank after the plus.
    EXPECT_EQ(Caption(1), "2 + 1");

    // Buttons cleared elsewhere (the start of overtime) are drawn again by the next refresh.
    for (QPushButton* b : console->cScore) {
        frmOSMatch::SetBackColor(b, kWhite);
        b->setText("");
    }
    console->RefreshMatchDisplay();
    EXPECT_EQ(Face(0), kCyan);
    EXPECT_EQ(Caption(1), "2 + 1");
    EXPECT_EQ(Face(4), kMagenta);
}

TEST_F(RefreshTest, GridHoldsTheFifteenNewestRows) {
    std::vector<ScoringRow> rows;
    // Seventeen rows alternate Blue (odd i) and Red (even i), with points i % 4 + 1 and judge 1
    // voting alone. Fifteen fit: row 17 lands at 0, row 4 at 13 × 4 = 52 and row 3 at 14 × 4 = 56,
    // while rows 1 and 2 are dropped.
    for (int i = 1; i <= 17; ++i) rows.push_back(JudgeRow(i % 2 ? 1 : 2, i % 4 + 1, {2, 0, 0, 0}));
    SetRows(rows);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Caption(0), std::to_string(17 % 4 + 1));   // row 17
    EXPECT_EQ(Face(0), kCyan);
    EXPECT_EQ(Caption(56), std::to_string(3 % 4 + 1));  // row 3
    EXPECT_EQ(Face(56), kCyan);
    EXPECT_EQ(Caption(52), std::to_string(4 % 4 + 1));  // row 4
    EXPECT_EQ(Face(52), kMagenta);
}

// Start Match empties the grid, puts Blue's score back to 0 and sets the main clock back to the
// 90-second round.
TEST_F(RefreshTest, StartMatchClearsTheGridAndTheLastMatchScores) {
    SetRows({JudgeRow(1, 3, {2, 1, 0, 0})});
    Entry(1, AddPoints, 4);
    console->RefreshMatchDisplay();
    ASSERT_EQ(Face(0), kCyan);
    console->blnNoMatchRunning = true;  // as End Match leaves it
    console->sstOlympicSparring->setTabEnabled(1, true);
    StartMatch();
    EXPECT_EQ(Face(0), kWhite);
    EXPECT_EQ(Caption(0), "");
    EXPECT_EQ(Str(Label("lblBlueScore")->text()), "0");
    EXPECT_EQ(Str(Label("lblMainTimer")->text()), "1:30");
}
