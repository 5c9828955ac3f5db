// The program as the officials use it, from the launcher: a sparring bracket division whose match is
// handed to the console, run there with a keyboard judge to End Match, and decided back in the bracket.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <gtest/gtest.h>

#include "bracket/BracketTables.h"
#include "bracket/window/frmBracket.h"
#include "bracket/window/frmBracketDisp1024_768.h"
#include "bracket/window/frmBracketMatch.h"
#include "forms/FormsHistoryFile.h"
#include "forms/window/frmForms.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "shell/frmWelcome.h"
#include "sparring/console/frmOSMatch.h"
#include "sparring/display/frmCurrentMatchHistory.h"
#include "sparring/display/frmOSDisp1024_768.h"
#include "WindowTestUtil.h"

namespace {

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The window of a kind that a launcher menu item has just opened (the last one shown).
template <class Window>
QPointer<Window> OpenFromLauncher(frmWelcome& launcher, const char* item) {
    // The menu item is looked up by object name among the launcher's children, and triggering it
    // runs its handler immediately.
    launcher.findChild<QAction*>(item)->trigger();
    // Several windows of the kind may be visible; the last one in the list is taken as the one
    // this trigger opened, and an empty pointer tells the caller that nothing opened.
    const auto open = VisibleWindows<Window>();
    return open.empty() ? QPointer<Window>() : QPointer<Window>(open.back());
}

// Writes a division file and chooses it in the window's file dialog through its browse button.
void BrowseDivisionFile(platform::TestServices& services, QWidget* window, const char* browse,
                        const std::string& file, const std::string& content) {
    // The file is written before the click so that the path the dialog returns names a file that
    // already exists.
    platform::AtomicWriteFile(file, content);
    // The scripted file dialog hands back this path on its next call, so the queueing must come
    // before the browse click.
    services.dialogs.TypeNext(file);
    FindNamed<QPushButton>(window, browse)->click();
}

// Opens match m's one-match dialog with a click on the bracket grid and presses "Start Match" in it.
void StartFromBracket(frmBracket* bracket, int m) {
    auto* grid = FindNamed<platform::FlexGrid>(bracket, "msfgMain");
    // The match's location is given in whole-grid coordinates, fixed header rows and columns
    // included.
    const bracket::MatchCells& c = bracket::MatchGridLocation(m);
    // Subtracting the fixed rows and columns turns those coordinates into the table's item
    // indices.
    QTableWidgetItem* item = grid->item(c.Pos1Row - grid->FixedRows(), c.Pos1Col - grid->FixedCols());
    ASSERT_NE(item, nullptr);
    // Scrolling first keeps visualItemRect inside the viewport, so the click lands on the cell.
    grid->scrollToItem(item);
    bool opened = false;
    // A zero-delay timer can only fire inside an event loop that runs during the click, such as
    // the dialog's own. Finding the dialog then shows it really was opened by the click, and its
    // button is pressed from inside that loop.
    QTimer::singleShot(0, bracket, [bracket, &opened] {
        if (auto* dialog = bracket->findChild<frmBracketMatch*>()) {
            opened = true;
            dialog->findChild<QPushButton*>("cmdStartMatch")->click();
        }
    });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    ASSERT_TRUE(opened);
}

// One key stroke of a keyboard-emulating judge controller, arriving on the console's main clock button.
void JudgeKey(frmOSMatch* console, const char* key) {
    // The event carries only text with Key_unknown, the way a keyboard-emulating controller sends
    // a plain character.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(key));
    // sendEvent delivers the event at once to the focused clock button, so the key counts at the
    // exact point in the timed run where it is sent.
    QApplication::sendEvent(console->cmdMainTimer, &press);
}

int FirstReadyMatch(const frmBracket* bracket) {
    // Returns the lowest Ready match number in the range; 0 means no match is ready.
    for (int m = 1; m <= 72; ++m)
        if (bracket->Bracket().Status(m) == "Ready") return m;
    return 0;
}

TEST(EndToEnd, ASparringBracketMatchIsHandedToTheConsoleRunAndItsWinnerRecordedInTheBracket) {
    platform::TestServices services;
    // The fixed clock gives the history file its stamp, for example 14:07:09 on 5 March 2024
    // becomes OS_2024_03_05_14_07_09 in the name checked after End Match.
    services.dateTime.Value = {2024, 3, 5, 14, 7, 9};
    frmWelcome launcher;
    launcher.findChild<QAction*>("mnuSparring")->trigger();
    QPointer<frmOSMatch> console = LoadedConsole();
    ASSERT_FALSE(console.isNull());

    // "View Bracket", then the division file chosen from the sparring bracket folder.
    console->findChild<QPushButton*>("cmdViewBracket")->click();
    // The console keeps the bracket window it opened in frmSparringBracket.
    QPointer<frmBracket> bracket = qobject_cast<frmBracket*>(console->frmSparringBracket.data());
    ASSERT_FALSE(bracket.isNull());
    BrowseDivisionFile(services, bracket, "cmdDivisionFileBrowse",
                       platform::ProgramPath("BracketedSparring/Juniors.txt"),
                       "DivisionFormatType=\"Tarnivel Athlete List\"\r\n"
                       "DivisionNumber=\"12\"\r\nDivisionName=\"Juniors\"\r\n"
                       "BracketSeedingType=\"Standard BYE System\"\r\n"
                       "BracketEliminationType=\"Single Elimination\"\r\n"
                       "Athlete=\"101|Ann|Lee|||\"\r\nAthlete=\"102|Bo|Ray|||\"\r\n"
                       "Athlete=\"103|Cy|Orr|||\"\r\nAthlete=\"104|Di|Fox|||\"\r\n");
    ASSERT_FALSE(services.dialogs.Calls().empty());
    // The file dialog must have been started in the sparring bracket folder.
    EXPECT_NE(services.dialogs.Calls().front().file.StartFolder.find("BracketedSparring"), std::string::npos);
    EXPECT_EQ(Text(FindNamed<QLineEdit>(bracket, "txtDivisionNumber")), "12");
    FindNamed<QPushButton>(bracket, "cmdBeginDivision")->click();
    const int match = FirstReadyMatch(bracket);
    // If no match is ready, the dialog messages are printed to show why.
    ASSERT_NE(match, 0) << ::testing::PrintToString(services.dialogs.Messages());
    // Position 1 of the match is the athlete the console receives as Blue.
    const std::string blueName = bracket->Bracket().MatchArray.Get(match, bracket::MatchCol::Pos1ID);
    // Cleared so that later checks see only the messages that follow.
    services.dialogs.Clear();

    // The match goes to the console's boxes; the bracket waits minimised on its "Match" tab.
    StartFromBracket(bracket, match);
    EXPECT_EQ(Text(console->txtDivision), "12");
    EXPECT_EQ(Text(console->txtMatch), std::to_string(match));
    const std::string blue = Text(console->txtBlueCompetitor), red = Text(console->txtRedCompetitor);
    // The Blue box starts with the ID and an underscore; for ID "101" the first four characters
    // are "101_".
    EXPECT_EQ(blue.substr(0, 4), blueName + "_");
    EXPECT_TRUE(bracket->isMinimized());

    // The console is closed and opened again from the launcher: the handed-over match is still there.
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    console->File_Exit->trigger();
    // Flushing deferred deletes completes the exit before LoadedConsole is asked again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedConsole(), nullptr);
    launcher.findChild<QAction*>("mnuSparring")->trigger();
    // The QPointer held earlier is still valid and equals the reopened console, so exiting
    // unloaded the window without destroying the object.
    ASSERT_EQ(LoadedConsole(), console.data());
    EXPECT_EQ(Text(console->txtBlueCompetitor), blue);
    EXPECT_EQ(Text(console->txtRedCompetitor), red);

    // The second monitor, then the match: one round of 3 seconds, one judge, who scores Blue 3 to Red 1.
    console->chkDispMonitor->setChecked(true);
    console->cmdDispMonitor->click();
    ASSERT_NE(console->Display(), nullptr);
    console->txtNumberOfJudges->setText("1");
    console->txtJudgesToConfirm->setText("1");
    console->txtRounds->setText("1");
    console->txtRoundDuration->setText("3");
    // With these rules off, the expected totals below come from the four key presses alone.
    for (QCheckBox* box : {console->chkPointSpread, console->chkPointCeiling, console->chkDeductions,
                           console->chkSuperiority, console->chkPlaySounds})
        box->setChecked(false);
    services.dialogs.Clear();
    console->cmdInitiate->click();
    // If Initiate refuses, the last message's text is printed as the reason.
    ASSERT_FALSE(console->blnNoMatchRunning) << (services.dialogs.Calls().empty() ? "" : services.dialogs.Last().text);
    services.dialogs.Clear();
    auto* display = console->Display();
    ASSERT_NE(display, nullptr);
    // The display shows the handed-over name with underscores turned into spaces.
    EXPECT_EQ(frmOSMatch::Caption(display->lblBlueName), QString::fromStdString(blue).replace('_', ' ').toStdString());

    int passes = 0;
    // Every pass of the console's wait loop advances the fake tick count by 100. Passes 5, 8 and
    // 11 (ticks 500, 800 and 1100) press Blue, and pass 14 (tick 1400) presses Red, all inside the
    // 3-second round, so the score becomes Blue 3 to Red 1.
    services.yield.Step = [&] {
        services.ticks.Advance(100);
        ++passes;
        if (passes == 5 || passes == 8 || passes == 11) JudgeKey(console, "a");  // judge 1, Blue 1 point
        if (passes == 14) JudgeKey(console, "d");                                 // judge 1, Red 1 point
    };
    // A do-nothing handler for any dialog shown while the clock runs, so the run is not stopped by
    // an unscripted dialog.
    services.dialogs.WhileOpen = [](const platform::ScriptedDialogs::Call&) {};
    // At most three clicks on the clock button. The loop stops once the button is disabled or no
    // match is running.
    for (int round = 0; round < 3 && console->cmdMainTimer->isEnabled() && !console->blnNoMatchRunning; ++round) {
        // Each click gets a queued Yes for any question it asks.
        services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
        console->cmdMainTimer->click();
        // Once the clock reaches zero, the round is over and no further click is needed.
        if (console->objMatchTimer->TotalMillisecondsRemaining() == 0) break;
    }
    // The hook is removed so later actions neither advance the clock nor send keys.
    services.yield.Step = {};
    EXPECT_EQ(console->objOSScore->BlueDisplayScore(), 3);
    EXPECT_EQ(console->objOSScore->RedDisplayScore(), 1);
    EXPECT_EQ(frmOSMatch::Caption(display->lblBlueScore), "3");
    EXPECT_TRUE(platform::FileExists(platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch.txt")));

    // "Review Score": the four presses of the match, under the names the bracket handed over.
    bool reviewed = false;
    // This fires inside the modal review window's loop, finds that window, checks it, and closes
    // it so the click below returns.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmCurrentMatchHistory*>(QApplication::activeModalWidget());
        if (!w) return;
        reviewed = true;
        EXPECT_EQ(w->strBluePlayer, blue);
        // The four presses give 5 rows, so the grid holds one row besides them.
        EXPECT_EQ(w->msfgMatchHistory->Rows(), 5);
        w->close();
    });
    console->findChild<QPushButton*>("cmdReviewScore")->click();
    EXPECT_TRUE(reviewed);

    // The queued Yes confirms End Match.
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    console->cmdEndMatch->click();
    EXPECT_TRUE(console->blnNoMatchRunning);
    // The name is built from clock, division, match and both boxes:
    // OS_<stamp>_DIV_12_MATCH_<m>_Blue_<blue>_Red_<red>.txt.
    EXPECT_EQ(console->strHistoryFile,
              platform::ProgramPath("matchhistory/OS_2024_03_05_14_07_09_DIV_12_MATCH_" + std::to_string(match) +
                                    "_Blue_" + blue + "_Red_" + red + ".txt"));
    EXPECT_TRUE(platform::FileExists(console->strHistoryFile));

    // Back in the bracket: "View Bracket" cannot reach the window opened before the console was closed,
    // so the official restores it, and presses "Blue Winner" on its "Match" tab.
    bracket->ShowNormalForm();
    EXPECT_FALSE(bracket->isMinimized());
    EXPECT_EQ(TabState(FindNamed<QTabWidget>(bracket, "sstBracket")), "2/2");
    services.dialogs.Clear();
    // Blue Winner records the winner of the match waiting on the "Match" tab.
    FindNamed<QPushButton>(bracket, "cmdBlueWinner")->click();
    EXPECT_TRUE(services.dialogs.Messages().empty());
    EXPECT_EQ(bracket->Bracket().Status(match), "Complete");
    // Blue was taken from position 1, so a Blue win is stored as winner position 1.
    EXPECT_EQ(bracket->Bracket().MatchArray.Get(match, bracket::MatchCol::WinnerPos), "1");
    EXPECT_EQ(TabState(FindNamed<QTabWidget>(bracket, "sstBracket")), "1/1");
    // After the decision the match fields on the tab are emptied.
    EXPECT_TRUE(FindNamed<QPlainTextEdit>(bracket, "txtBluePlayerName")->toPlainText().isEmpty());
    bool progressSaved = false;
    // Every progress file in the folder must mention athlete 101, and at least one such file must
    // exist.
    for (const std::string& f : platform::ListFiles(platform::ProgramPath("BracketedSparring"), "_Progress.imp")) {
        progressSaved = true;
        EXPECT_NE(platform::ReadWholeFile(platform::ProgramPath("BracketedSparring/" + f)).find("101"), std::string::npos);
    }
    EXPECT_TRUE(progressSaved);

    // "View Bracket" on the reopened console opens a bracket window of its own, which reloads the division
    // in progress from its progress file, the winner included.
    console->findChild<QPushButton*>("cmdViewBracket")->click();
    QPointer<frmBracket> second = qobject_cast<frmBracket*>(console->frmSparringBracket.data());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(second.data(), bracket.data());
    // The progress file name is the division number and name, 12 and Juniors, followed by
    // _Progress.imp.
    services.dialogs.TypeNext(platform::ProgramPath("BracketedSparring/12_Juniors_Progress.imp"));
    FindNamed<QAction>(second, "mnuReloadInProcess")->trigger();
    EXPECT_EQ(second->Bracket().Status(match), "Complete");
    EXPECT_EQ(second->Bracket().MatchArray.Get(match, bracket::MatchCol::WinnerPos), "1");
    // With the first match decided, the reloaded bracket still has a match ready.
    EXPECT_NE(FirstReadyMatch(second), 0);

    // Each bracket's division is ended with a confirmed Yes before the window is deleted; the
    // QPointers keep the loop off windows that are already gone.
    for (frmBracket* b : {bracket.data(), second.data()}) {
        services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
        FindNamed<QPushButton>(b, "cmdEndDivision")->click();
        delete b;
    }
    delete console.data();
}

// Opens match m's one-match dialog and records the winner at position p in it.
void DecideInDialog(frmBracket* bracket, int m, int p) {
    auto* grid = FindNamed<platform::FlexGrid>(bracket, "msfgMain");
    const bracket::MatchCells& c = bracket::MatchGridLocation(m);
    QTableWidgetItem* item = grid->item(c.Pos1Row - grid->FixedRows(), c.Pos1Col - grid->FixedCols());
    ASSERT_NE(item, nullptr);
    grid->scrollToItem(item);
    bool opened = false;
    QTimer::singleShot(0, bracket, [bracket, p, &opened] {
        if (auto* dialog = bracket->findChild<frmBracketMatch*>()) {
            opened = true;
            dialog->findChild<QPushButton*>(p == 1 ? "cmdBlueWinner" : "cmdRedWinner")->click();
            dialog->findChild<QPushButton*>("cmdClose")->click();
        }
    });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    ASSERT_TRUE(opened);
}

TEST(EndToEnd, ABracketedFormsDivisionFromTheLauncherToItsPlacesOnTheDisplayAndInPrint) {
    platform::TestServices services;
    frmWelcome launcher;
    QPointer<frmBracket> bracket = OpenFromLauncher<frmBracket>(launcher, "mnuBracketedForms");
    ASSERT_FALSE(bracket.isNull());

    BrowseDivisionFile(services, bracket, "cmdDivisionFileBrowse", platform::ProgramPath("BracketedForms/KataB.txt"),
                       "DivisionFormatType=\"Tarnivel Athlete List\"\r\nDivisionNumber=\"31\"\r\n"
                       "DivisionName=\"Kata B\"\r\nBracketSeedingType=\"Standard BYE System\"\r\n"
                       "BracketEliminationType=\"Single Elimination\"\r\n"
                       "Athlete=\"201|Ann|Lee|||\"\r\nAthlete=\"202|Bo|Ray|||\"\r\nAthlete=\"203|Cy|Orr|||\"\r\n");
    ASSERT_FALSE(services.dialogs.Calls().empty());
    EXPECT_NE(services.dialogs.Calls().front().file.StartFolder.find("BracketedForms"), std::string::npos);
    // The second display is opened before the division begins, so it receives the whole bracket as
    // it fills.
    FindNamed<QPushButton>(bracket, "cmdSecondDisplay")->click();
    frmBracketDisp1024_768* display = LoadedBracketDisplay();
    ASSERT_NE(display, nullptr);
    FindNamed<QPushButton>(bracket, "cmdBeginDivision")->click();
    // TakeMessages returns the messages shown so far and clears them.
    EXPECT_EQ(services.dialogs.TakeMessages(), std::vector<std::string>{"Division Loaded"});

    // Every ready match is decided for its Blue athlete until none is left.
    for (int guard = 0; guard < 10; ++guard) {
        const int m = FirstReadyMatch(bracket);
        if (m == 0) break;
        // Wrapping the call stops the test when the helper's ASSERT fails, since that ASSERT only
        // returns from the helper.
        ASSERT_NO_FATAL_FAILURE(DecideInDialog(bracket, m, 1));
    }
    EXPECT_TRUE(services.dialogs.Messages().empty()) << ::testing::PrintToString(services.dialogs.Messages());
    EXPECT_EQ(bracket->Bracket().Status(63), "Complete");
    const bracket::WinnerTable& places = bracket->Bracket().WinnerArray;
    EXPECT_FALSE(places.Get(1, bracket::PlaceCol::ID).empty());
    EXPECT_FALSE(places.Get(2, bracket::PlaceCol::ID).empty());

    // The display's grid holds what the window's grid holds, places included.
    auto* mine = FindNamed<platform::FlexGrid>(bracket, "msfgMain");
    auto* shown = FindNamed<platform::FlexGrid>(display, "msfgMain");
    ASSERT_EQ(shown->Rows(), mine->Rows());
    int differing = 0;
    for (int r = 0; r < mine->Rows(); ++r)
        for (int c = 0; c < mine->Cols(); ++c) differing += shown->TextMatrix(r, c) != mine->TextMatrix(r, c);
    EXPECT_EQ(differing, 0);
    bool placeShown = false;
    for (int r = 0; r < shown->Rows(); ++r)
        for (int c = 0; c < shown->Cols(); ++c)
            placeShown = placeShown || shown->TextMatrix(r, c).find(places.Get(1, bracket::PlaceCol::LastName)) != std::string::npos;
    EXPECT_TRUE(placeShown);

    // "Print Bracket" into a PDF file.
    const std::string pdfPath = services.ProgramFolder() + "/KataB.pdf";
    {
        platform::QtPrinter pdf(pdfPath);
        // The PDF printer is swapped in only for this click and put back before it goes out of
        // scope, so the services never keep a pointer to a destroyed printer.
        platform::services().printer = &pdf;
        FindNamed<QPushButton>(bracket, "cmdPrintTest")->click();
        platform::services().printer = &services.printer;
    }
    EXPECT_TRUE(services.dialogs.Messages().empty());
    QFile file(QString::fromStdString(pdfPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF".
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    FindNamed<QPushButton>(bracket, "cmdEndDivision")->click();
    delete bracket.data();
    delete LoadedBracketDisplay();
    // Flushing deferred deletes lets windows closed during the test be destroyed before it ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(EndToEnd, AScoredFormsDivisionFromTheLauncherToItsHistoryFile) {
    platform::TestServices services;
    // This stamp becomes FORMS_2024_03_05_14_07_09 in the history file name checked below.
    services.dateTime.Value = {2024, 3, 5, 14, 7, 9};
    frmWelcome launcher;
    QPointer<frmForms> forms = OpenFromLauncher<frmForms>(launcher, "mnuForms");
    ASSERT_FALSE(forms.isNull());

    BrowseDivisionFile(services, forms, "cmdBrowseDivision", platform::ProgramPath("ScoredForms/Breaking.txt"),
                       "DivisionFormatType=\"Tarnivel Athlete List\"\r\nDivisionNumber=\"40\"\r\n"
                       "DivisionName=\"Breaking\"\r\nJudges=\"3\"\r\nThrowOutLowestScore=\"No\"\r\n"
                       "ThrowOutHighestScore=\"No\"\r\n"
                       "Athlete=\"301|Ann|Lee|||\"\r\nAthlete=\"302|Bo|Ray|||\"\r\n");
    EXPECT_EQ(services.dialogs.TakeMessages(), std::vector<std::string>{"Division Loaded"});
    FindNamed<QPushButton>(forms, "cmdInitialize")->click();
    EXPECT_TRUE(services.dialogs.TakeMessages().empty());
    // Initialize makes the first listed athlete the current competitor, shown as "ID - first -
    // last".
    EXPECT_EQ(Text(FindNamed<QLineEdit>(forms, "txtCurrentComp")), "301 - Ann - Lee");

    // One row of three judge scores per competitor. The second competitor's higher scores put 302
    // in first place.
    const char* scores[2][3] = {{"8.5", "8.6", "8.7"}, {"9.0", "9.1", "9.2"}};
    for (const auto& competitor : scores) {
        for (int j = 0; j < 3; ++j)
            FindNamed<QLineEdit>(forms, ("txtJudge" + std::to_string(j + 1)).c_str())->setText(competitor[j]);
        // Skip Display Monitor is set again before each Record.
        FindNamed<QCheckBox>(forms, "chkSkipDisplayMonitor")->setChecked(true);
        FindNamed<QPushButton>(forms, "cmdRecord")->click();
    }
    EXPECT_TRUE(services.dialogs.Messages().empty()) << ::testing::PrintToString(services.dialogs.Messages());
    auto* results = FindNamed<platform::FlexGrid>(forms, "msfgResults");
    // Row 1 of the results grid is first place, and it goes to 302.
    EXPECT_EQ(results->TextMatrix(1, 0), "1");
    EXPECT_EQ(results->TextMatrix(1, 1), "302 - Bo - Ray");
    EXPECT_EQ(results->TextMatrix(2, 0), "2");

    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    FindNamed<QPushButton>(forms, "cmdEndDivision")->click();
    const std::string history = platform::ProgramPath("formshistory/FORMS_2024_03_05_14_07_09.txt");
    ASSERT_TRUE(platform::FileExists(history));
    const forms::HistoryContent saved = forms::ReadHistoryFile(history);
    EXPECT_EQ(saved.intCompetitorCount, 2);
    // Row 1 of the saved results matches row 1 of the grid.
    EXPECT_EQ(saved.results[1][forms::colName], "302 - Bo - Ray");
    EXPECT_EQ(saved.results[1][forms::colPlace], "1");
    forms->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
