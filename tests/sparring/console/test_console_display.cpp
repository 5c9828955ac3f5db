// The open second-monitor window as Start Match and the refresh drive it, by member name.
#include "ConsoleFixture.h"

#include <QMetaObject>

#include "sparring/display/frmOSDisp1024_768.h"

namespace {

// The 1024 x 768 score window, counting the console's calls of its two methods.
class FakeScoreWindow : public frmOSDisp1024_768 {
public:
    // Every score button starts with the caption "x", so an empty caption later, as on cScore_23
    // after Start Match, shows that the console cleared it rather than that the button was blank
    // from the start.
    FakeScoreWindow() {
        for (QPushButton* b : cScore) b->setText("x");
    }
    // Counts the call and then runs the base method, so the window still resets its own font; one
    // Start Match gives one call.
    void ResetScoreFont() override {
        ++resetScoreFontCalls;
        frmOSDisp1024_768::ResetScoreFont();
    }
    // Counts the call and runs the base method; the refresh test expects one call per match,
    // however many scores pass 99.
    void ScoreOver99() override {
        ++scoreOver99Calls;
        frmOSDisp1024_768::ScoreOver99();
    }
    int resetScoreFontCalls = 0;
    int scoreOver99Calls = 0;

    // Looks a child up by its object name; findChild gives null when no child of that name and
    // type exists, and the tests use the result without checking.
    template <class T>
    T* Member(const char* name) {
        return findChild<T*>(QString::fromLatin1(name));
    }
    // Reads the caption through frmOSMatch::Caption, so the same call serves a label or a button.
    std::string Text(const char* name) {
        QWidget* w = Member<QWidget>(name);
        return frmOSMatch::Caption(w);
    }
};

class DisplayTest : public ConsoleTest {
protected:
    // A QPointer turns null if the window is destroyed elsewhere, so TearDown then deletes a null
    // pointer, which does nothing.
    QPointer<FakeScoreWindow> window;
    void SetUp() override {
        ConsoleTest::SetUp();
        window = new FakeScoreWindow;
        // The console only gets the pointer; the fixture keeps the window and deletes it in
        // TearDown.
        console->objDisplayForm = window.data();
        console->SetblnSecondDisplay(true);
    }
    void TearDown() override {
        delete window.data();
        ConsoleTest::TearDown();
    }
};

}  // namespace

// With "Ann" and "Bo" passed third and fourth, Start Match shows Ann as Blue and Bo as Red; with
// junior safety rules ticked the checks below expect a yellow window with rounds won shown, unlike
// the next test.
TEST_F(DisplayTest, StartMatchPutsTheWindowOnItsScoreTab) {
    console->SetCurrentMatch("1", "2", "Ann", "Bo");
    Check("chkJuniorSafetyRules")->setChecked(true);
    Check("chkBof3")->setChecked(true);
    Combo("cboDispJudgeScoring")->setCurrentIndex(0);  // "Do not display judge scoring"
    // Shown first so that the later isHidden check proves Start Match hides the alternate timer.
    window->Member<QGroupBox>("FraAltTimer")->setVisible(true);
    StartMatch();

    EXPECT_EQ(window->Text("lblRedName"), "Bo");
    EXPECT_EQ(window->Text("lblBlueName"), "Ann");
    EXPECT_EQ(window->Member<QLabel>("lblBlueName")->font().pointSizeF(), 24);
    EXPECT_EQ(frmOSMatch::BackColor(window->Member<QLabel>("lblRedName")), QColor(255, 0, 0));
    EXPECT_EQ(frmOSMatch::BackColor(window->Member<QLabel>("lblBlueScore")), QColor(0, 0, 255));
    EXPECT_EQ(frmOSMatch::ForeColor(window->Member<QLabel>("lblBlueScore")), QColor(255, 255, 255));
    EXPECT_TRUE(window->Member<QGroupBox>("FraAltTimer")->isHidden());
    auto* tabs = window->Member<QTabWidget>("sstMain");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_EQ(window->resetScoreFontCalls, 1);
    EXPECT_TRUE(window->Member<QGroupBox>("fraScoringHistory")->isHidden());
    EXPECT_EQ(frmOSMatch::BackColor(window), QColor(255, 255, 0));
    EXPECT_FALSE(window->Member<QLabel>("lblBlueRoundsWon")->isHidden());
    EXPECT_EQ(window->Text("lblRedRoundsWon"), "0");
    EXPECT_EQ(window->Text("cScore_23"), "");
    EXPECT_EQ(frmOSMatch::BackColor(window->Member<QPushButton>("cScore_0")), QColor(255, 255, 255));
    // The refresh of Start Match reached the window too.
    EXPECT_EQ(window->Text("lblMainTimer"), "1:30");
    EXPECT_EQ(window->Text("lblRound"), "1");
}

// With the fixture's defaults and no junior rules: a black window, rounds won hidden and the
// scoring history shown.
TEST_F(DisplayTest, WithoutJuniorRulesTheWindowIsBlackAndRoundsWonHidden) {
    StartMatch();
    EXPECT_EQ(frmOSMatch::BackColor(window), QColor(0, 0, 0));
    EXPECT_TRUE(window->Member<QLabel>("lblBlueRoundsWon")->isHidden());
    EXPECT_FALSE(window->Member<QGroupBox>("fraScoringHistory")->isHidden());
}

// A score of 99 calls nothing; Blue at 100 calls ScoreOver99 once, and Red at 101 in the same
// match adds no call, so the count stays at 1.
TEST_F(DisplayTest, RefreshWritesScoresOnceOver99AndTheRoundMessage) {
    StartMatch();
    clsOSScore& score = *console->objOSScore;
    score.SetBlueDisplayScore(99);
    console->RefreshMatchDisplay();
    EXPECT_EQ(window->scoreOver99Calls, 0);
    score.SetBlueDisplayScore(100);
    console->RefreshMatchDisplay();
    score.SetRedDisplayScore(101);
    console->RefreshMatchDisplay();
    EXPECT_EQ(window->scoreOver99Calls, 1);
    EXPECT_EQ(window->Text("lblBlueScore"), "100");
    EXPECT_EQ(window->Text("lblRedScore"), "101");

    // Winner 2 is Red: the message reads "Red wins by:" and two blanks before the rule, on a red
    // background; winner 0 hides and empties it.
    console->SetdblCurrentRoundWinner(2);
    console->SetstrCurrentRoundWinRule("Head Kicks");
    console->RefreshMatchDisplay();
    auto* message = window->Member<QLineEdit>("txtRoundWinningMessage");
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text().toStdString(), "Red wins by:  Head Kicks");
    EXPECT_EQ(frmOSMatch::BackColor(message), QColor(255, 0, 0));
    console->SetdblCurrentRoundWinner(0);
    console->RefreshMatchDisplay();
    EXPECT_TRUE(message->isHidden());
    EXPECT_EQ(message->text().toStdString(), "");

    // A new match tells the window about a score over 99 again.
    console->blnNoMatchRunning = true;  // as End Match leaves it
    console->sstOlympicSparring->setTabEnabled(1, true);
    // A second Start Match arms the over-99 call again: Red at 150 makes the count 2, and
    // ResetScoreFont has run once per Start Match.
    StartMatch();
    score.SetRedDisplayScore(150);
    console->RefreshMatchDisplay();
    EXPECT_EQ(window->scoreOver99Calls, 2);
    EXPECT_EQ(window->resetScoreFontCalls, 2);
}

// The window shows only awarded rows, the console every row. The older row is Blue (player 1,
// awarded 4), the newer one Red (player 2, awarded 0), so the window's top row is the older Blue
// one in cyan while the console's top row is the newer Red one in magenta.
TEST_F(DisplayTest, ConfirmedOnlyGridSkipsUnawardedRows) {
    StartMatch();
    // One default row goes ahead of the entries and an empty row after them, the layout
    // RefreshTest::SetRows also builds.
    ScoringArray table(1);
    ScoringRow older{};
    older[colRowState] = 1;
    older[colJudge1] = 2;
    older[colJudge2] = 1;
    older[colTechJudge2] = 1;
    older[colPlayer] = 1;
    older[colPoints] = 3;
    older[colAwarded] = 4;
    older[colTech] = 1;
    older[colRound] = 1;
    ScoringRow newer = older;
    newer[colAwarded] = 0;
    newer[colPlayer] = 2;
    table.push_back(older);
    table.push_back(newer);
    table.push_back(ScoringRow{});
    // Each yield moves the fake clock on by 100 ms, so waits inside the score code can elapse.
    services.yield.Step = [this] { services.ticks.Advance(100); };
    console->objOSScore->SetScoringArray(table);
    console->RefreshMatchDisplay();
    // Judge 1's cell shows the points; judge 2, who also cast a technical vote, shows points and
    // bonus, written "3 1" on the window but "3 + 1" on the console.
    EXPECT_EQ(window->Text("cScore_0"), "3");
    EXPECT_EQ(window->Text("cScore_1"), "3 1");
    EXPECT_EQ(frmOSMatch::BackColor(window->Member<QPushButton>("cScore_0")), QColor(0, 255, 255));
    EXPECT_EQ(Str(Button("cScore_1")->text()), "3 + 1");  // the console shows every row
    EXPECT_EQ(frmOSMatch::BackColor(Button("cScore_0")), QColor(255, 0, 255));
}

TEST_F(DisplayTest, ClosingTheConsoleClosesTheWindow) {
    window->show();
    console->show();
    EXPECT_TRUE(console->close());
    EXPECT_FALSE(window->isVisible());
}

