// The bracket display on the second monitor: its load, the grid pushes and scrolling, the current-match
// page and the blink, resizing, closing, and two bracket windows sharing the one display.
#include <QImage>
#include <QScrollBar>

#include <algorithm>

#include "BracketWindowFixture.h"
#include "bracket/window/frmBracketDisp1024_768.h"

namespace {

class BracketDisplayTest : public BracketWindowTest {
protected:
    void TearDown() override {
        BracketWindowTest::TearDown();
        delete LoadedBracketDisplay();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmBracketDisp1024_768* ShowDisplay(frmBracket* from = nullptr) {
        (from ? from : window.data())->findChild<QPushButton*>("cmdSecondDisplay")->click();
        return LoadedBracketDisplay();
    }
    static platform::FlexGrid* DisplayGrid(frmBracketDisp1024_768* d) {
        return d->findChild<platform::FlexGrid*>("msfgMain");
    }
    static QTabWidget* DisplayTabs(frmBracketDisp1024_768* d) { return d->findChild<QTabWidget*>("sstMain"); }

    // Every cell, row and column of the display grid as the operator grid has it.
    static void ExpectSameGrid(const platform::FlexGrid* from, const platform::FlexGrid* to) {
        ASSERT_EQ(to->Rows(), from->Rows());
        ASSERT_EQ(to->Cols(), from->Cols());
        int differences = 0;
        for (int r = 0; r < from->Rows(); ++r) {
            differences += to->RowHeight(r) != from->RowHeight(r);
            for (int c = 0; c < from->Cols(); ++c) {
                const bool same = to->TextMatrix(r, c) == from->TextMatrix(r, c) &&
                                  to->CellBackColor(r, c) == from->CellBackColor(r, c) &&
                                  to->CellForeColor(r, c) == from->CellForeColor(r, c) &&
                                  to->CellFontBold(r, c) == from->CellFontBold(r, c) &&
                                  to->CellAlignment(r, c) == from->CellAlignment(r, c);
                if (!same) ADD_FAILURE() << "cell " << r << "," << c << " " << to->TextMatrix(r, c);
                differences += !same;
                if (differences > 5) return;
            }
        }
        for (int c = 0; c < from->Cols(); ++c) EXPECT_EQ(to->ColWidth(c), from->ColWidth(c)) << c;
        EXPECT_EQ(differences, 0);
        EXPECT_EQ(to->ForeColor(), QColor(255, 255, 255));
    }
    static bool GridIsEmpty(const platform::FlexGrid* g) {
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (!g->TextMatrix(r, c).empty()) return false;
        return true;
    }
};

TEST_F(BracketDisplayTest, TheDisplayOpensOnItsLogoAndFollowsEveryChangeOfTheBracket) {
    frmBracketDisp1024_768* display = ShowDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(Str(display->windowTitle()), "Tarnivel 2023 - Bracketed Forms");
    EXPECT_TRUE(window->blnDisplayShown);
    EXPECT_EQ(window->objDisplayForm, display);
    EXPECT_EQ(display->frmCaller, window);
    EXPECT_EQ(TabState(DisplayTabs(display)), "0/0");
    EXPECT_EQ(Str(DisplayTabs(display)->tabText(2)), "Current match");
    EXPECT_EQ(DisplayGrid(display)->Rows(), 77);
    EXPECT_TRUE(GridIsEmpty(DisplayGrid(display)));
    // No logo in the program folder: the logo page stays blank, without a word.
    EXPECT_TRUE(display->findChild<QLabel*>("imgLogo")->pixmap().isNull());
    EXPECT_TRUE(TakeMessages().empty());

    NumberedAthletes(6);
    FillSetup("8", "Teens", "Standard BYE System", "Single Elimination");
    Begin();
    EXPECT_EQ(TabState(DisplayTabs(display)), "1/1");
    ExpectSameGrid(Main(), DisplayGrid(display));

    // A recorded winner moves the highlights and the texts on the display as in the window.
    const QColor greenBefore = MiddleColour(57);
    Decide(57, 1);
    EXPECT_NE(MiddleColour(57), greenBefore);
    ExpectSameGrid(Main(), DisplayGrid(display));

    // A round view that hides columns hides them on the display too.
    Combo("cboRoundView")->setCurrentText("Semi Finals");
    ExpectSameGrid(Main(), DisplayGrid(display));

    Button("cmdEndDivision")->click();
    EXPECT_EQ(TabState(DisplayTabs(display)), "0/0");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(BracketDisplayTest, ScrollingTheBracketScrollsTheDisplaysCopy) {
    frmBracketDisp1024_768* display = ShowDisplay();
    NumberedAthletes(40);
    Begin();
    Main()->SetTopRow(30);
    ASSERT_GT(Main()->TopRow(), 0);
    EXPECT_EQ(DisplayGrid(display)->TopRow(), Main()->TopRow());
    Main()->SetTopRow(0);
    EXPECT_EQ(DisplayGrid(display)->TopRow(), 0);
    // A row the display refuses leaves it as it was.
    display->SetTopRow(500);
    EXPECT_EQ(DisplayGrid(display)->TopRow(), 0);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(BracketDisplayTest, AStartedMatchShowsOnTheCurrentMatchPageAndItsWinnerBlinksThere) {
    frmBracketDisp1024_768* display = ShowDisplay();
    window->AddToAthleteGrid("101", "Ann", "Lee", "", "", "");
    window->AddToAthleteGrid("102", "Bo", "", "", "", "");
    Begin();
    WithMatch(63, [](frmBracketMatch& d) { Press(d, "cmdStartMatch"); });
    EXPECT_EQ(TabState(DisplayTabs(display)), "2/2");
    auto* blueBox = display->findChild<QPlainTextEdit*>("txtBluePlayerName");
    auto* redBox = display->findChild<QPlainTextEdit*>("txtRedPlayerName");
    EXPECT_EQ(Str(blueBox->toPlainText()), "101\nAnn\nLee");
    EXPECT_EQ(Str(redBox->toPlainText()), "102\nBo\n");
    const QColor blue(0, 0, 255), red(255, 0, 0), white(255, 255, 255);
    EXPECT_EQ(platform::BackColor(blueBox), blue);
    EXPECT_EQ(platform::ForeColor(redBox), white);
    EXPECT_EQ(platform::BackColor(display->findChild<QGroupBox*>("frameRed")), red);
    // The text areas themselves are painted in the side colours, on the display and in the window.
    for (QPlainTextEdit* box : {blueBox, Find<QPlainTextEdit>("txtBluePlayerName")}) {
        const QImage shot = box->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() - 4, shot.height() - 4), blue);
    }
    // Red stands on the left of the display.
    EXPECT_LT(display->findChild<QGroupBox*>("frameRed")->x(), display->findChild<QGroupBox*>("frameBlue")->x());

    Find<QPushButton>("cmdRedWinner", Find<QGroupBox>("frameRed"))->click();
    QMetaObject::invokeMethod(Find<QTimer>("timWinnerRed"), "timeout");
    EXPECT_EQ(platform::BackColor(display->findChild<QGroupBox*>("frameRed")), white);
    EXPECT_EQ(platform::ForeColor(redBox), red);
    QMetaObject::invokeMethod(Find<QTimer>("timWinnerRed"), "timeout");
    EXPECT_EQ(platform::BackColor(redBox), red);

    Button("cmdCancelMatch")->click();
    EXPECT_EQ(TabState(DisplayTabs(display)), "1/1");
    EXPECT_EQ(Str(blueBox->toPlainText()), "101\nAnn\nLee");  // ending the match leaves the names
}

TEST_F(BracketDisplayTest, AClosedDisplayClearsItsOpenersFlagAndIsNeverPushedTo) {
    QPointer<frmBracketDisp1024_768> display = ShowDisplay();
    NumberedAthletes(4);
    Begin();
    EXPECT_TRUE(display->close());
    EXPECT_FALSE(window->blnDisplayShown);
    EXPECT_EQ(window->objDisplayForm, nullptr);
    EXPECT_EQ(LoadedBracketDisplay(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(display.isNull());

    // Pushes, tab switches and scrolling pass over the closed display.
    Decide(61, 1);
    Main()->SetTopRow(10);
    WithMatch(62, [](frmBracketMatch& d) { Press(d, "cmdStartMatch"); });
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(LoadedBracketDisplay(), nullptr);

    // Showing it again loads a new display on its logo page with an empty grid.
    Button("cmdCancelMatch")->click();
    Button("cmdEndDivision")->click();
    frmBracketDisp1024_768* fresh = ShowDisplay();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(TabState(DisplayTabs(fresh)), "0/0");
    EXPECT_TRUE(GridIsEmpty(DisplayGrid(fresh)));
}

TEST_F(BracketDisplayTest, ADisplayClosedDuringACopyStopsItAndGoesAfterIt) {
    QPointer<frmBracketDisp1024_768> display = ShowDisplay();
    NumberedAthletes(4);
    Begin();
    const long yields = services.yield.Passes;
    EXPECT_TRUE(CloseDuringFirstYield(services.yield, display, [this] { window->ForceBracketUpdate(); }))
        << "deleted while it copied";
    EXPECT_EQ(services.yield.Passes - yields, 1);  // the copy stopped at the close
    EXPECT_FALSE(window->blnDisplayShown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(display.isNull());
}

TEST_F(BracketDisplayTest, PressingDisplayJudgeMonitorAgainReopensTheDisplayEmpty) {
    NumberedAthletes(4);
    Begin();
    Button("cmdEndDivision")->click();
    QPointer<frmBracketDisp1024_768> first = ShowDisplay();
    window->ForceBracketUpdate();
    EXPECT_FALSE(GridIsEmpty(DisplayGrid(first)));
    frmBracketDisp1024_768* second = ShowDisplay();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(window->blnDisplayShown);
    EXPECT_EQ(window->objDisplayForm, second);
    EXPECT_TRUE(GridIsEmpty(DisplayGrid(second)));
    EXPECT_EQ(TabState(DisplayTabs(second)), "0/0");
}

TEST_F(BracketDisplayTest, TwoBracketWindowsShareTheOneDisplayAndClosingTheOtherLeavesIt) {
    frmBracket* other = OpenWindow();
    frmBracketDisp1024_768* display = ShowDisplay();
    EXPECT_EQ(ShowDisplay(other), display);
    EXPECT_EQ(display->frmCaller, other);
    EXPECT_TRUE(window->blnDisplayShown);

    // The first window's own pushes still reach the display.
    NumberedAthletes(2);
    Begin();
    ExpectSameGrid(Main(), DisplayGrid(display));

    // Closing the first window leaves the display with the window that now drives it.
    Button("cmdEndDivision")->click();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(LoadedBracketDisplay(), display);
    EXPECT_TRUE(display->isVisible());
    EXPECT_TRUE(other->blnDisplayShown);

    // Closing the window that drives it closes it.
    EXPECT_TRUE(other->close());
    EXPECT_EQ(LoadedBracketDisplay(), nullptr);
    EXPECT_FALSE(other->blnDisplayShown);
}

TEST_F(BracketDisplayTest, ResizingAsksForOneCopyAfterItSettles) {
    frmBracketDisp1024_768* display = ShowDisplay();
    QApplication::processEvents();
    NumberedAthletes(4);
    Begin();
    DisplayGrid(display)->SetDimensions(0, 0);  // as a fresh display would be before the next push
    const long yields = services.yield.Passes;

    display->resize(display->width() + 100, display->height() + 50);
    display->ForceResize();
    display->ForceResize();
    auto* settle = display->findChild<QTimer*>("timResizePush");
    ASSERT_NE(settle, nullptr);
    EXPECT_TRUE(settle->isActive());
    EXPECT_EQ(DisplayGrid(display)->Rows(), 0);  // nothing copied while the resizing goes on
    QTRY_VERIFY_WITH_TIMEOUT(!settle->isActive(), 2000);
    QApplication::processEvents();
    ExpectSameGrid(Main(), DisplayGrid(display));
    EXPECT_EQ(services.yield.Passes - yields, 2);  // one copy: it yields once hidden, once shown

    // The grid grows with the window; the window never gets smaller than its design size.
    const int gridWidth = DisplayGrid(display)->width();
    display->resize(display->width() + 200, display->height());
    QApplication::processEvents();
    display->ForceResize();
    EXPECT_EQ(DisplayGrid(display)->width(), gridWidth + 200);
    display->resize(300, 200);
    EXPECT_GE(display->width(), 1003);
    EXPECT_GE(display->height(), 729);
}

TEST_F(BracketDisplayTest, APushThatArrivesDuringACopyRunsAfterItNotInsideIt) {
    frmBracketDisp1024_768* display = ShowDisplay();
    NumberedAthletes(4);
    Begin();
    int depth = 0, deepest = 0, pushes = 0;
    const long yields = services.yield.Passes;
    services.yield.Step = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (pushes++ == 0) window->ForceBracketUpdate();  // another push while the grid is hidden
        --depth;
    };
    window->ForceBracketUpdate();
    services.yield.Step = {};
    EXPECT_EQ(deepest, 1);
    // The first copy gives way to the newer push at once; the second runs whole.
    EXPECT_EQ(services.yield.Passes - yields, 3);
    ExpectSameGrid(Main(), DisplayGrid(display));
}

TEST_F(BracketDisplayTest, TheLogoIsShownWhenTheProgramFolderHasIt) {
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(QString::fromStdString(services.ProgramFolder() + "/Logo/BracketedFormsImage.jpg"), "JPG"));
    frmBracketDisp1024_768* display = ShowDisplay();
    auto* img = display->findChild<QLabel*>("imgLogo");
    EXPECT_FALSE(img->pixmap().isNull());
    EXPECT_TRUE(img->hasScaledContents());
}

}  // namespace
