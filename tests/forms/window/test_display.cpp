// The second-monitor display: opening, following the current competitor, the score show with its
// timed pauses on the fake tick counter, and the standings.
#include <QScrollBar>

#include "forms/window/FormsDisplayWindow.h"
#include "FormsWindowFixture.h"

namespace {

struct Frame {
    int tab;
    std::string text;
    QColor back;
    double size;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << "{" << f.tab << "," << f.text << "," << f.back.name().toStdString() << "," << f.size << "}";
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

}  // namespace

class DisplayTest : public FormsWindowTest {
protected:
    FormsDisplayWindow* Display() const { return window->objDisplayForm.data(); }
    void OpenDisplay() {
        Button("cmdDisplay")->click();
        ASSERT_TRUE(window->blnSecondDisplay);
        ASSERT_NE(Display(), nullptr);
    }
    QLabel* Score() const { return Display()->lblScoreDisplay; }
    Frame Now() const {
        return {Display()->sstMain->currentIndex(), Str(Score()->text()), platform::BackColor(Score()),
                Score()->font().pointSizeF()};
    }
    // Each yield of the show records what the display shows (once per change) and lets 100 ms pass.
    std::vector<Frame> frames;
    std::int64_t started = 0;
    std::function<void()> duringShow;
    void RecordShow() {
        started = services.ticks.Ticks();
        services.yield.Step = [this] {
            if (duringShow) duringShow();
            if (Display() && window->blnSecondDisplay) {
                const Frame f = Now();
                if (frames.empty() || !(frames.back() == f)) frames.push_back(f);
            }
            services.ticks.Advance(100);
        };
    }
};

TEST_F(DisplayTest, DisplayNowOpensTheLargeDisplayOnItsLogo) {
    OpenDisplay();
    auto* display = qobject_cast<frmFormsDisp1024_768*>(Display());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(Str(display->windowTitle()), "Tarnivel 2023 - Scored Forms");
    EXPECT_EQ(TabState(display->sstMain), "0/0");
    EXPECT_FALSE(display->txtCurrentAthlete->isVisibleTo(display));
    EXPECT_EQ(display->txtFinalResults->viewport()->palette().color(QPalette::Base), kBlue);
    EXPECT_EQ(display->txtFinalResults->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(display->txtCurrentAthlete->viewport()->palette().color(QPalette::Base), kBlue);
    // The standings' scroll bars keep the standard look on the blue box.
    for (QScrollBar* bar : {display->txtFinalResults->horizontalScrollBar(), display->txtFinalResults->verticalScrollBar()}) {
        const QPalette standard = QApplication::palette(bar);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::WindowText,
                              QPalette::ButtonText, QPalette::Mid, QPalette::Dark, QPalette::Light})
                EXPECT_EQ(bar->palette().color(group, role), standard.color(group, role)) << group << "/" << role;
    }

    // The current competitor follows onto the display.
    Box("txtCurrentComp")->setText("17 - Ann - Lee");
    EXPECT_EQ(Str(display->txtCurrentAthlete->toPlainText()), "17 - Ann - Lee");
    EXPECT_TRUE(display->txtCurrentAthlete->isVisibleTo(display));
    // A plain box on the audience's screen: a long name wraps, and no scroll bar shows beside it.
    Box("txtCurrentComp")->setText("1234 - Alexandra-Maria Josephine - Konstantinopoulou-Smithsonian-Wetherby");
    EXPECT_FALSE(display->txtCurrentAthlete->horizontalScrollBar()->isVisibleTo(display));
    EXPECT_FALSE(display->txtCurrentAthlete->verticalScrollBar()->isVisibleTo(display));

    // Pressed again: closed and opened afresh, on the logo.
    QPointer<FormsDisplayWindow> first = display;
    Button("cmdDisplay")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(Display(), nullptr);
    EXPECT_FALSE(Display()->txtCurrentAthlete->isVisibleTo(Display()));

    // Closed by its own "E&xit": the flag clears and nothing more is driven.
    Display()->mnuExit->trigger();
    EXPECT_FALSE(window->blnSecondDisplay);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Display(), nullptr);
    Box("txtCurrentComp")->setText("Bo");
    window->DisplayFinalResults();
    window->DisplayJudgeScores("8.5", "", "", "", "", "8.5");
    EXPECT_EQ(services.yield.Passes, 0);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DisplayTest, ScoreShowPausesOnTheTickCounter) {
    division.blnTenths = true;
    OpenDisplay();
    const double size = Score()->font().pointSizeF();
    RecordShow();
    bool lockedDuringShow = false;
    duringShow = [&] {
        lockedDuringShow = !Button("cmdDisplay")->isEnabled() && !Button("cmdInitialize")->isEnabled() &&
                           !Button("cmdEndDivision")->isEnabled() && window->DisplayShowRunning();
    };
    window->DisplayJudgeScores("8.5", "8.6", "8.7", "", "", "25.8");
    EXPECT_EQ(frames, (std::vector<Frame>{{1, "8.5", kRed, size},
                                          {1, "8.6", kBlue, size},
                                          {1, "8.7", kRed, size},
                                          {1, "25.8", kBlue, size},
                                          }));
    // 2 s per judge and 3 s for the total, served by the event queue (one extra yield after judge 1).
    EXPECT_EQ(services.ticks.Ticks() - started, 9000 + 100);
    EXPECT_TRUE(lockedDuringShow);
    EXPECT_EQ(Now(), (Frame{0, "25.8", kBlack, size}));
    EXPECT_EQ(platform::ForeColor(Score()), QColor(255, 255, 255));
    EXPECT_EQ(TabState(Display()->sstMain), "0/0");
    EXPECT_TRUE(Button("cmdDisplay")->isEnabled());
    EXPECT_TRUE(Button("cmdInitialize")->isEnabled());
    EXPECT_FALSE(window->DisplayShowRunning());
}

TEST_F(DisplayTest, HundredthsShowTheTotalSmallerAndSkipShowsNothing) {
    division.blnTenths = false;
    OpenDisplay();
    const double size = Score()->font().pointSizeF();
    RecordShow();
    window->DisplayJudgeScores("", "", "", "", "", "26.85");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_DOUBLE_EQ(frames[0].size, size * 0.8);
    EXPECT_DOUBLE_EQ(Score()->font().pointSizeF(), size);

    frames.clear();
    Check("chkSkipDisplayMonitor")->setChecked(true);
    const long passes = services.yield.Passes;
    window->DisplayJudgeScores("8.5", "", "", "", "", "8.5");
    EXPECT_EQ(services.yield.Passes, passes);
    EXPECT_TRUE(frames.empty());
}

// A perfect "10.00" in hundredths is wider than the label at the show's size: it is shown smaller,
// whole. Every text that fits keeps its size: the show's size, and 0.8 of it for a hundredths total.
TEST_F(DisplayTest, EveryScoreOfTheShowFitsTheLabel) {
    struct Case {
        bool tenths;
        const char* judge1;
        const char* judge2;
        const char* total;
        bool judge1Smaller;
    } cases[] = {{false, "10.00", "9.85", "29.75", true}, {true, "10.0", "9.8", "29.7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judge1);
        division.blnTenths = c.tenths;
        OpenDisplay();
        const double size = Score()->font().pointSizeF();
        frames.clear();
        RecordShow();
        std::vector<std::string> cut;
        duringShow = [&] {
            if (Display()->sstMain->currentIndex() == 1 && TouchesEdge(Score())) cut.push_back(Str(Score()->text()));
        };
        window->DisplayJudgeScores(c.judge1, c.judge2, "", "", "", c.total);
        EXPECT_TRUE(cut.empty()) << cut.front();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0].text, c.judge1);
        if (c.judge1Smaller) {
            EXPECT_LT(frames[0].size, size);
        } else {
            EXPECT_EQ(frames[0].size, size);
        }
        EXPECT_EQ(frames[1], (Frame{1, c.judge2, kBlue, size}));
        EXPECT_EQ(frames[2], (Frame{1, c.total, kBlue, c.tenths ? size : size * 0.8}));
        EXPECT_EQ(Score()->font().pointSizeF(), size);  // put back after the show
    }
}

TEST_F(DisplayTest, DuringTheShowTheWindowStaysButTheDisplayMayClose) {
    OpenDisplay();
    RecordShow();
    int pass = 0;
    duringShow = [&] {
        if (++pass == 3) {
            // The official tries to close the window, then closes the display.
            window->close();
            Display()->close();
        }
    };
    window->DisplayJudgeScores("8.5", "8.6", "8.7", "", "", "25.8");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Please wait until the scores have been displayed."});
    EXPECT_FALSE(window->blnSecondDisplay);
    EXPECT_LT(services.yield.Passes, 10);  // the show ended with its display
    EXPECT_TRUE(Button("cmdDisplay")->isEnabled());
    EXPECT_FALSE(window->DisplayShowRunning());
}

TEST_F(DisplayTest, StandingsAndClosingWithTheWindow) {
    division.blnTenths = true;
    division.strResults[1][forms::colPlace] = "1";
    division.strResults[1][forms::colName] = "X";
    division.strResults[1][forms::colTotal] = "27.4";
    division.strResults[2][forms::colName] = "Y";
    OpenDisplay();
    window->ShowDivisionTabs(true);  // the button stands on the scoring tab
    Button("cmdDispFinal")->click();
    EXPECT_EQ(TabState(Display()->sstMain), "2/2");
    EXPECT_EQ(Str(Display()->txtFinalResults->toPlainText()), "1. 27.4 - X\n.  - Y\n");

    window->ResetDisplayAfterDivision();
    EXPECT_EQ(TabState(Display()->sstMain), "0/0");

    QPointer<FormsDisplayWindow> display = Display();
    window->ShowDivisionTabs(false);
    window->close();
    EXPECT_FALSE(window->blnSecondDisplay);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(display.isNull());
}

TEST(FormsSmallDisplay, HasNoLogoNorCompetitorBox) {
    platform::TestServices services;
    frmFormsDisp800_600 display;
    EXPECT_EQ(display.windowTitle().toStdString(), "Tarnivel - Forms - 800x600");
    EXPECT_EQ(display.txtCurrentAthlete, nullptr);
    EXPECT_EQ(display.imgLogo, nullptr);
    EXPECT_EQ(display.sstMain->currentIndex(), 0);
    EXPECT_FALSE(display.sstMain->isTabEnabled(1));
}
