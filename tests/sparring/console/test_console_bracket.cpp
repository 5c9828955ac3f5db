// "View Bracket": the console's own bracket window in sparring mode, created once and restored after.
#include <QApplication>

#include "ConsoleFixture.h"
#include "bracket/window/frmBracket.h"

namespace {

// This returns null when the console has no bracket or holds a window of another type, because
// qobject_cast of null is null.
frmBracket* OpenSparringBracket(frmOSMatch* console) { return qobject_cast<frmBracket*>(console->frmSparringBracket.data()); }

TEST_F(ConsoleTest, ViewBracketOpensTheConsolesSparringBracketOnceAndRestoresIt) {
    EXPECT_FALSE(console->blnBracketDisplay());
    Button("cmdViewBracket")->click();
    frmBracket* bracket = OpenSparringBracket(console);
    ASSERT_NE(bracket, nullptr);
    EXPECT_TRUE(console->blnBracketDisplay());
    EXPECT_EQ(bracket->strBracketType, "Sparring");
    EXPECT_EQ(Str(bracket->windowTitle()),
              "Tarnivel 3 - Sparring Bracket          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G"
              "          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G");
    // In sparring mode the bracket hides its second-display button.
    EXPECT_FALSE(bracket->findChild<QPushButton*>("cmdSecondDisplay")->isVisible());
    EXPECT_TRUE(bracket->isVisible());

    // A second "View Bracket" on a minimised bracket brings back the same window instead of
    // creating one.
    bracket->showMinimized();
    Button("cmdViewBracket")->click();
    EXPECT_EQ(OpenSparringBracket(console), bracket);
    EXPECT_FALSE(bracket->isMinimized());

    // Closing it clears the flag: the next "View Bracket" creates a fresh window.
    EXPECT_TRUE(bracket->close());
    // Any deletion posted by the close has to run before the flag is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(console->blnBracketDisplay());
    Button("cmdViewBracket")->click();
    frmBracket* fresh = OpenSparringBracket(console);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(console->blnBracketDisplay());
    EXPECT_TRUE(TakeMessages().empty());
    delete fresh;
}

}  // namespace

// ---- The hand-off of a sparring bracket's started match -------------------------------------------------

#include <QTableWidget>
#include <QTest>

#include "bracket/BracketTables.h"
#include "bracket/window/frmBracketMatch.h"
#include "platform/FlexGrid.h"

namespace {

// Starts match m of the bracket window through its one-match dialog, as the official does.
void StartMatchFromGrid(frmBracket* bracket, int m) {
    // The cell for match m is scrolled into view so its rectangle lies inside the viewport and the
    // click lands on it.
    auto* grid = bracket->findChild<platform::FlexGrid*>("msfgMain");
    const bracket::MatchCells& c = bracket::MatchGridLocation(m);
    QTableWidgetItem* item = grid->item(c.Pos1Row, c.Pos1Col);
    grid->scrollToItem(item);
    // The zero-delay timer is queued before the click and fires once events are processed. If the
    // click opens the one-match dialog with its own event loop, the timer runs inside that loop
    // and presses Start Match. If no dialog is found, nothing is clicked.
    QTimer::singleShot(0, bracket, [bracket] {
        if (auto* dialog = bracket->findChild<frmBracketMatch*>())
            dialog->findChild<QPushButton*>("cmdStartMatch")->click();
    });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
}

// This assumes the named box exists; a wrong name gives a null pointer.
std::string BoxText(frmOSMatch& console, const char* name) {
    return console.findChild<QLineEdit*>(name)->text().toStdString();
}

// Two athletes are entered and division 12 is begun, so match 63 has a Blue and a Red competitor
// to hand to the console.
TEST(SparringHandOff, AStartedMatchFillsTheConsolesFourBoxesAndTheBracketMinimisesUntilViewBracket) {
    platform::TestServices services;
    frmOSMatch& console = ShowConsole();
    console.findChild<QPushButton*>("cmdViewBracket")->click();
    QPointer<frmBracket> bracket = qobject_cast<frmBracket*>(console.frmSparringBracket.data());
    ASSERT_NE(bracket, nullptr);
    bracket->AddToAthleteGrid("101", "Ann", "Lee", "", "", "");
    bracket->AddToAthleteGrid("102", "Bo", "Ray", "", "", "");
    bracket->findChild<QLineEdit*>("txtDivisionNumber")->setText("12");
    bracket->findChild<QPushButton*>("cmdBeginDivision")->click();

    StartMatchFromGrid(bracket, 63);
    EXPECT_EQ(BoxText(console, "txtDivision"), "12");
    EXPECT_EQ(BoxText(console, "txtMatch"), "63");
    // Each competitor arrives as number, first name and last name joined by underscores.
    EXPECT_EQ(BoxText(console, "txtBlueCompetitor"), "101_Ann_Lee");
    EXPECT_EQ(BoxText(console, "txtRedCompetitor"), "102_Bo_Ray");
    EXPECT_TRUE(bracket->isMinimized());
    // The bracket is minimised with its tab set to index 2 when the match is handed off.
    EXPECT_EQ(bracket->findChild<QTabWidget*>("sstBracket")->currentIndex(), 2);
    console.findChild<QPushButton*>("cmdViewBracket")->click();
    EXPECT_FALSE(bracket->isMinimized());
    EXPECT_EQ(console.frmSparringBracket, bracket);

    // A console closed in the meantime is opened again for the match, and keeps this bracket as its own.
    bracket->findChild<QPushButton*>("cmdCancelMatch")->click();
    // close() only hides the console: LoadedConsole() is null, yet the same object is shown again
    // for the next match.
    ASSERT_TRUE(console.close());
    ASSERT_EQ(LoadedConsole(), nullptr);
    StartMatchFromGrid(bracket, 63);
    EXPECT_EQ(LoadedConsole(), &console);
    EXPECT_TRUE(console.isVisible());
    EXPECT_EQ(BoxText(console, "txtBlueCompetitor"), "101_Ann_Lee");
    // The reopened console still treats this bracket as its own, so "View Bracket" restores it
    // instead of creating a new one.
    EXPECT_TRUE(console.blnBracketDisplay());
    console.findChild<QPushButton*>("cmdViewBracket")->click();
    EXPECT_EQ(console.frmSparringBracket, bracket);
    EXPECT_FALSE(bracket->isMinimized());
    EXPECT_TRUE(services.dialogs.Messages().empty());

    // The match and division are ended before deletion, with the bracket deleted first and then
    // the console.
    bracket->findChild<QPushButton*>("cmdCancelMatch")->click();
    bracket->findChild<QPushButton*>("cmdEndDivision")->click();
    delete bracket.data();
    delete &console;
}

}  // namespace
