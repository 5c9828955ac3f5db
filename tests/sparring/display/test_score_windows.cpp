// The second-monitor score windows: their layouts, "Display Now", the refresh and its grid modes.
#include <QFontMetricsF>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Conversions.h"
#include "sparring/console/ConsoleFixture.h"
#include "sparring/console/RunFixture.h"
#include "sparring/display/SecondDisplayRefresh.h"
#include "sparring/display/frmOSDisp1024_768.h"
#include "sparring/display/frmOSDisp640_480.h"
#include "sparring/display/frmOSDisp800_600.h"

namespace {

struct LayoutCase {
    std::function<display::ScoreWindow*()> make;
    const char* name;
    const char* caption;
    double score, over99, timer, penalty;
    std::size_t buttons;
    bool large;
};

class ScoreWindows : public ConsoleTest {
protected:
    display::ScoreWindow* Shown() const { return console->Display(); }
    static std::string Cap(QWidget* w) { return frmOSMatch::Caption(w); }
    void AddJudgeRows(int count, double awarded = 1) {
        ScoringArray table(1);
        for (int i = 1; i <= count; ++i) {
            ScoringRow row{};
            row[colRowState] = 1;
            row[colJudge1] = 2;
            row[colJudge3] = 1;
            row[colPlayer] = i % 2 ? 1 : 2;
            row[colPoints] = i;  // the row's number shows on its buttons
            row[colAwarded] = awarded;
            row[colRound] = 1;
            table.push_back(row);
        }
        table.push_back(ScoringRow{});
        console->objOSScore->SetScoringArray(table);
    }
    void DisplayNow() {
        Check("chkDispMonitor")->setChecked(true);
        Button("cmdDispMonitor")->click();
    }
    // Refreshes the window with these scores and no judge scoring; true when the refresh sent the
    // smaller score font.
    bool RefreshScores(display::ScoreWindow& w, double blue, double red) const {
        display::SecondDisplayRefresh refresh;
        display::SecondDisplayValues v;
        v.BlueScore = blue;
        v.RedScore = red;
        v.JudgeScoring = "Do not display judge scoring";
        bool sent = false;
        refresh.Run(w, v, *console->objOSScore, sent);
        return sent;
    }
    // Every display layout, made anew.
    static std::vector<std::function<display::ScoreWindow*()>> Layouts() {
        return {[] { return new frmOSDisp1024_768; }, [] { return new frmOSDisp800_600; },
                [] { return new frmOSDisp640_480; }};
    }
};

}  // namespace

TEST_F(ScoreWindows, EachLayoutHasItsMembersFontsAndMethods) {
    const LayoutCase cases[] = {
        {[] { return new frmOSDisp1024_768; }, "frmOSDisp1024_768", "Tarnivel 2023 - Sparring", 280, 200, 99.75, 48, 24, true},
        {[] { return new frmOSDisp800_600; }, "frmOSDisp800_600", "Tarnivel - Olympic Sparring - 800x600", 200, 150, 90, 48, 48, false},
        {[] { return new frmOSDisp640_480; }, "frmOSDisp640_480", "Tarnivel - Olympic Sparring - 640x480", 160, 120, 72, 27.75, 48, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<display::ScoreWindow> w(c.make());
        EXPECT_EQ(w->objectName().toStdString(), c.name);
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(w->cScore.size(), c.buttons);
        EXPECT_EQ(w->findChild<QPushButton*>(QString("cScore_%1").arg(c.buttons - 1)), w->cScore.back());
        EXPECT_EQ(w->lblMainTimer->font().pointSizeF(), c.timer);
        EXPECT_EQ(w->lblBluePenalty->font().pointSizeF(), c.penalty);
        EXPECT_EQ(w->lblRedScore->font().pointSizeF(), c.score);
        w->ScoreOver99();
        EXPECT_EQ(w->lblBlueScore->font().pointSizeF(), c.over99);
        EXPECT_EQ(w->lblRedScore->font().pointSizeF(), c.over99);
        w->ResetScoreFont();
        EXPECT_EQ(w->lblBlueScore->font().pointSizeF(), c.score);
        EXPECT_EQ(w->lblBlueName != nullptr, c.large);
        EXPECT_EQ(w->pbRedPenalty != nullptr, c.large);
        EXPECT_EQ(w->txtRoundWinningMessage != nullptr, c.large);
        EXPECT_EQ(w->findChild<QLabel*>("shpBlueFourPen") != nullptr, !c.large);
        EXPECT_TRUE(w->FraAltTimer->isHidden());
        EXPECT_TRUE(w->lblFightTimer->isHidden());
        EXPECT_EQ(frmOSMatch::BackColor(w->lblBlueScore), QColor(0, 0, 255));
        EXPECT_EQ(frmOSMatch::BackColor(w->lblRedPenalty), QColor(255, 0, 0));
        EXPECT_EQ(frmOSMatch::ForeColor(w->lblFightTimer), QColor(255, 0, 0));
    }
}

TEST_F(ScoreWindows, NamesShowBlanksForUnderscoresAsPlainText) {
    frmOSDisp1024_768 w;
    w.SetNames("Ann_Lee", "<b>Bo</b>_Ray");
    EXPECT_EQ(Cap(w.lblBlueName), "Ann Lee");
    EXPECT_EQ(Cap(w.lblRedName), "<b>Bo</b> Ray");
    EXPECT_EQ(w.lblRedName->textFormat(), Qt::PlainText);
    // The console turns a typed blank into "_"; the window shows a blank again.
    console->SetCurrentMatch("1", "2", "Ann Lee", "Bo");
    DisplayNow();
    StartMatch();
    EXPECT_EQ(Cap(Shown()->lblBlueName), "Ann Lee");
}

TEST_F(ScoreWindows, TheLogoIsShownWhenPresentAndSkippedWhenMissing) {
    {
        frmOSDisp1024_768 w;
        EXPECT_TRUE(w.imgLogo->pixmap().isNull());
    }
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(QString::fromStdString(platform::ProgramPath("Logo/SparringImage.jpg")), "JPG"));
    frmOSDisp1024_768 w;
    EXPECT_FALSE(w.imgLogo->pixmap().isNull());
}

TEST_F(ScoreWindows, TheCheckBoxEnablesTheDisplaySettings) {
    EXPECT_FALSE(Button("cmdDispMonitor")->isEnabled());
    Check("chkDispMonitor")->setChecked(true);
    EXPECT_TRUE(Button("cmdDispMonitor")->isEnabled());
    EXPECT_TRUE(Combo("cboDispResolution")->isEnabled());
    EXPECT_TRUE(Combo("cboDispJudgeScoring")->isEnabled());
    DisplayNow();
    Check("chkDispMonitor")->setChecked(false);
    EXPECT_FALSE(Combo("cboDispJudgeScoring")->isEnabled());
    EXPECT_TRUE(console->blnSecondDisplay());  // the window stays open
}

TEST_F(ScoreWindows, DisplayNowReplacesTheWindowAndClosingClearsTheFlag) {
    DisplayNow();
    QPointer<display::ScoreWindow> first = Shown();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "frmOSDisp1024_768");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->sstMain->currentIndex(), 0);
    EXPECT_FALSE(first->sstMain->isTabEnabled(1));

    DisplayNow();
    QPointer<display::ScoreWindow> second = Shown();
    EXPECT_NE(second.data(), first.data());
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_TRUE(console->blnSecondDisplay());

    // Closed with its close box during a match: the refreshes go on without it.
    StartMatch();
    second->close();
    EXPECT_FALSE(console->blnSecondDisplay());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(console->objDisplayForm.isNull());  // the console's pointer never dangles
    console->RefreshMatchDisplay();
}

TEST_F(ScoreWindows, DisplayNowDuringAMatchShowsTheMatchAtOnce) {
    console->SetCurrentMatch("1", "2", "Ann", "Bo");
    StartMatch();
    console->objOSScore->SetBlueDisplayScore(120);
    console->RefreshMatchDisplay();
    console->cmdDispMonitor_Click();  // the setup tab is off during a match; its handler still serves
    display::ScoreWindow* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sstMain->currentIndex(), 1);
    EXPECT_EQ(Cap(w->lblBlueName), "Ann");
    EXPECT_EQ(Cap(w->lblRedName), "Bo");
    EXPECT_EQ(Cap(w->lblBlueScore), "120");
    EXPECT_EQ(Cap(w->lblMainTimer), "1:30");
    // A score already past 99 is shown in the smaller font on the new window.
    EXPECT_EQ(w->lblBlueScore->font().pointSizeF(), 200);
}

TEST_F(ScoreWindows, AllJudgeScoringShowsTheNewestSixRowsAndClearsTheRest) {
    Combo("cboDispJudgeScoring")->setCurrentText("Display all judge scoring");
    DisplayNow();
    StartMatch();
    AddJudgeRows(10);
    console->RefreshMatchDisplay();
    display::ScoreWindow* w = Shown();
    EXPECT_EQ(Cap(w->cScore[0]), "10");
    EXPECT_EQ(frmOSMatch::BackColor(w->cScore[0]), QColor(255, 0, 255));
    EXPECT_EQ(Cap(w->cScore[1]), "");  // judge 2 did not vote
    EXPECT_EQ(Cap(w->cScore[2]), "10");
    EXPECT_EQ(Cap(w->cScore[20]), "5");
    EXPECT_EQ(frmOSMatch::BackColor(w->cScore[20]), QColor(0, 255, 255));

    // Rows taken back: the buttons below the rows still there are cleared, here and on the console.
    AddJudgeRows(2);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Cap(w->cScore[0]), "2");
    EXPECT_EQ(Cap(w->cScore[4]), "1");
    for (std::size_t i = 8; i < 24; ++i) {
        EXPECT_EQ(Cap(w->cScore[i]), "") << i;
        EXPECT_EQ(frmOSMatch::BackColor(w->cScore[i]), QColor(255, 255, 255)) << i;
    }
    EXPECT_EQ(Str(console->cScore[8]->text()), "");
    EXPECT_EQ(Str(console->cScore[4]->text()), "1");
}

// The console's default mode: a row not yet awarded takes no buttons until it is; technical votes
// show the points, a blank and the technical bonus.
TEST_F(ScoreWindows, ConfirmedPointsOnlySkipRowsNotYetAwarded) {
    ScoringArray table(1);
    for (int i = 1; i <= 3; ++i) {
        ScoringRow row{};
        row[colRowState] = 1;
        row[colJudge1] = 2;
        row[colJudge2] = 1;
        row[colTechJudge2] = 1;
        row[colPlayer] = 1;
        row[colPoints] = 3;
        row[colTech] = i == 2 ? 1 : 0;
        row[colAwarded] = i == 3 ? 0 : 3;
        row[colRound] = 1;
        table.push_back(row);
    }
    table.push_back(ScoringRow{});
    console->objOSScore->SetScoringArray(table);
    frmOSDisp1024_768 w;
    display::SecondDisplayRefresh refresh;
    display::SecondDisplayValues v;
    v.JudgeScoring = "Display confirmed points only";
    bool sent = false;
    refresh.Run(w, v, *console->objOSScore, sent);
    const std::vector<std::string> shown = {"3", "3 1", "", "", "3", "3 ", "", "", ""};
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Cap(w.cScore[i]), shown[i]) << i;

    table[3][colAwarded] = 3;  // the newest row is awarded: it comes in at the top
    console->objOSScore->SetScoringArray(table);
    refresh.Run(w, v, *console->objOSScore, sent);
    EXPECT_EQ(Cap(w.cScore[1]), "3 ");
    EXPECT_EQ(Cap(w.cScore[5]), "3 1");
    EXPECT_EQ(Cap(w.cScore[9]), "3 ");
}

TEST_F(ScoreWindows, NoJudgeScoringLeavesTheGridAlone) {
    Combo("cboDispJudgeScoring")->setCurrentText("Do not display judge scoring");
    DisplayNow();
    StartMatch();
    EXPECT_TRUE(Shown()->fraScoringHistory->isHidden());
    AddJudgeRows(3);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Cap(Shown()->cScore[0]), "");
}

TEST_F(ScoreWindows, TheSmallLayoutGetsWhatItHasAndTheFirst24Buttons) {
    Combo("cboDispResolution")->addItem("800x600");
    Combo("cboDispResolution")->setCurrentText("800x600");
    Combo("cboDispJudgeScoring")->setCurrentText("Display all judge scoring");
    DisplayNow();
    display::ScoreWindow* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmOSDisp800_600");
    StartMatch();
    for (QPushButton* b : w->cScore) b->setText("x");
    AddJudgeRows(8);
    console->objOSScore->SetRedDisplayScore(100);
    console->RefreshMatchDisplay();
    EXPECT_EQ(Cap(w->lblRedScore), "100");
    EXPECT_EQ(w->lblRedScore->font().pointSizeF(), 150);
    EXPECT_EQ(Cap(w->lblRound), "1");
    EXPECT_EQ(Cap(w->lblBluePenalty), "0");
    EXPECT_EQ(Cap(w->cScore[0]), "8");
    EXPECT_EQ(Cap(w->cScore[23]), "");  // cleared: the sixth row's judge 4 did not vote
    EXPECT_EQ(Cap(w->cScore[24]), "x");  // beyond what the console writes
}

TEST_F(ScoreWindows, TheRefreshAloneCallsScoreOver99OncePerMatchFlag) {
    struct Counting : frmOSDisp640_480 {
        int calls = 0;
        void ScoreOver99() override {
            ++calls;
            frmOSDisp640_480::ScoreOver99();
        }
    } w;
    display::SecondDisplayRefresh refresh;
    display::SecondDisplayValues v;
    v.BlueScore = 99;
    v.RedScore = 100;
    v.BluePenalty = -1.5;
    v.PenaltyLimit = 4;
    v.Round = "O";
    v.JudgeScoring = "Display confirmed points only";
    bool sent = false;
    refresh.Run(w, v, *console->objOSScore, sent);
    EXPECT_TRUE(sent);
    EXPECT_EQ(w.lblRedScore->font().pointSizeF(), 120);
    EXPECT_EQ(Cap(w.lblBluePenalty), "1.5");
    EXPECT_EQ(Cap(w.lblRound), "O");
    w.ResetScoreFont();
    refresh.Run(w, v, *console->objOSScore, sent);  // already sent in this match
    EXPECT_EQ(w.calls, 1);
    EXPECT_EQ(w.lblBlueScore->font().pointSizeF(), 160);
    EXPECT_LT(w.lblRedScore->font().pointSizeF(), 160);  // "100" is too wide for 160 points: shown smaller
}

// While the match clock runs, the prior-match history cannot be opened: its modal window would hold
// up the clock loop.
TEST_F(RunConsole, ThePriorHistoryMenuIsOffWhileTheClockRuns) {
    StartMatch();
    bool enabledWhileRunning = true;
    After(500, [&] { enabledWhileRunning = console->mnuDisplayMatchHistory->isEnabled(); });
    console->cmdMainTimer->click();
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_TRUE(console->mnuDisplayMatchHistory->isEnabled());
}

TEST_F(ScoreWindows, TheLargeLayoutShowsBarsRoundsWonAndTheRoundWinner) {
    frmOSDisp1024_768 w;
    display::SecondDisplayRefresh refresh;
    display::SecondDisplayValues v;
    v.MainTimer = "1:05";
    v.AltTimer = "0:30";
    v.BluePenalty = -1.5;
    v.RedPenalty = -6;
    v.PenaltyLimit = 4;
    v.Round = "W";
    v.RoundsWonBlue = 2;
    v.RoundsWonRed = 1;
    v.CurrentRoundWinner = 1;
    v.CurrentRoundWinRule = "Point Spread";
    v.JudgeScoring = "Display all judge scoring";
    bool sent = false;
    refresh.Run(w, v, *console->objOSScore, sent);
    EXPECT_FALSE(sent);
    EXPECT_EQ(Cap(w.lblMainTimer), "1:05");
    EXPECT_EQ(Cap(w.lblAltTimer), "0:30");
    EXPECT_EQ(Cap(w.lblBluePenalty), "1.5");
    EXPECT_EQ(w.pbBluePenalty->value(), 25);
    EXPECT_EQ(Cap(w.lblRedPenalty), "6");
    EXPECT_EQ(w.pbRedPenalty->value(), 100);
    EXPECT_EQ(Cap(w.lblRound), "W");
    EXPECT_EQ(Cap(w.lblBlueRoundsWon), "2");
    EXPECT_EQ(Cap(w.lblRedRoundsWon), "1");
    EXPECT_FALSE(w.txtRoundWinningMessage->isHidden());
    EXPECT_EQ(Str(w.txtRoundWinningMessage->text()), "Blue wins by:  Point Spread");
    EXPECT_EQ(frmOSMatch::BackColor(w.txtRoundWinningMessage), QColor(0, 0, 255));
    EXPECT_EQ(frmOSMatch::ForeColor(w.txtRoundWinningMessage), QColor(255, 255, 255));
    v.PenaltyLimit = 0;
    refresh.Run(w, v, *console->objOSScore, sent);
    EXPECT_EQ(w.pbRedPenalty->value(), 0);
}

// The audience reads the scores from across the hall: no digit of a score may be cut off at the
// label's edges, at the normal size or at the smaller size taken once a score passes 99.
TEST_F(ScoreWindows, EveryScoreFitsItsLabelWhole) {
    for (const auto& make : Layouts()) {
        std::unique_ptr<display::ScoreWindow> w(make());
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        for (QLabel* score : {w->lblBlueScore, w->lblRedScore}) {
            w->ResetScoreFont();
            for (const char* text : {"00", "88", "99"}) {
                score->setText(text);
                EXPECT_FALSE(TouchesEdge(score)) << text;
            }
            w->ScoreOver99();
            for (const char* text : {"100", "188"}) {
                score->setText(text);
                EXPECT_FALSE(TouchesEdge(score)) << text;
            }
        }
    }
}

// A score whose text is wider than its label at the normal size (a negative score) takes the smaller
// size, as a score above 99 does, so the audience sees it whole.
TEST_F(ScoreWindows, AScoreTooWideForItsLabelTakesTheSmallerFont) {
    struct Case {
        double blue, red;
        bool smaller;
    } cases[] = {{99, 88, false}, {-10, 0, true}, {0, -10, true}, {100, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.blue) + " to " + std::to_string(c.red));
        frmOSDisp1024_768 w;
        w.show();
        EXPECT_EQ(RefreshScores(w, c.blue, c.red), c.smaller);
        for (QLabel* score : {w.lblBlueScore, w.lblRedScore}) {
            EXPECT_EQ(score->font().pointSizeF(), c.smaller ? 200 : 280);
            EXPECT_FALSE(TouchesEdge(score)) << Cap(score);
        }
    }
}

// A score reads "-100" after 100 one-point removals, and up to "199" past 99: even the smaller score
// font is too wide for those, so they are shown smaller still, whole. A score that fits keeps its size.
TEST_F(ScoreWindows, ScoresTooWideForTheSmallerFontShowWholeOnEveryLayout) {
    struct Case {
        double score;
        bool large;  // keeps the layout's normal size
    } cases[] = {{99, true}, {-100, false}, {199, false}};
    for (const auto& make : Layouts()) {
        for (const Case& c : cases) {
            std::unique_ptr<display::ScoreWindow> w(make());
            SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(c.score));
            w->show();
            EXPECT_EQ(RefreshScores(*w, c.score, c.score), !c.large);
            for (QLabel* score : {w->lblBlueScore, w->lblRedScore}) {
                const double size = score->font().pointSizeF();
                if (c.large) {
                    EXPECT_EQ(size, w->ScorePoints());
                } else {
                    EXPECT_LE(size, w->ScoreOver99Points());
                }
                EXPECT_LE(QFontMetricsF(score->font(), score).tightBoundingRect(score->text()).width(), score->width());
                EXPECT_FALSE(TouchesEdge(score)) << Cap(score);
            }
        }
    }
}

// The console's own score labels show every score whole too, a half point past -100 included.
TEST_F(ScoreWindows, TheConsoleShowsWideScoresWhole) {
    console->show();
    for (const double score : {99.0, -100.0, 199.0, -100.5}) {
        SCOPED_TRACE(score);
        console->objOSScore->SetBlueDisplayScore(score);
        console->objOSScore->SetRedDisplayScore(score);
        console->RefreshMatchDisplay();
        for (QLabel* label : {console->lblBlueScore, console->lblRedScore}) {
            EXPECT_EQ(Cap(label), platform::NumberText(score));
            if (score == 99) {
                EXPECT_EQ(label->font().pointSizeF(), 120);
            }
            EXPECT_FALSE(TouchesEdge(label)) << Cap(label);
        }
    }
}
