// The bracket window itself: what start-up leaves, the fixed picture of the grid, sizing, End
// Division and the rules for closing.
#include "BracketWindowFixture.h"

namespace {

TEST_F(BracketWindowTest, StartUpLeavesTheSetupTabReady) {
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_EQ(Str(Tabs()->tabText(0)), "Division Setup");
    EXPECT_EQ(Str(Tabs()->tabText(1)), "Bracket");
    EXPECT_EQ(Str(Tabs()->tabText(2)), "Match");
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Standard BYE System");
    EXPECT_EQ(Str(Combo("cboBracketEliminationType")->currentText()), "Single Elimination");
    EXPECT_EQ(Combo("cboRoundView")->currentIndex(), -1);
    EXPECT_TRUE(window->blnDivisionEnded());
    EXPECT_TRUE(window->strBracketType.empty());

    const char* headers[] = {"Athlete ID", "First Name", "Last Name", "Rank", "School Name", "School Location"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(Athletes()->TextMatrix(0, c), headers[c - 1]);
    for (int r : {1, 9, 64}) EXPECT_EQ(Athletes()->TextMatrix(r, 0), std::to_string(r));
    EXPECT_EQ(Athletes()->ColWidth(0), 1000);
    EXPECT_EQ(platform::ForeColor(Find<QLabel>("lblAthleteInst")), QColor(255, 0, 0));
    EXPECT_EQ(Str(Find<QLabel>("lblReloadDivision")->text()),
              "** To reload a previous division in progress use the 'Bracket' menu above.");

    // The "Match" tab: each side in its colour with white text, both names empty.
    EXPECT_EQ(platform::BackColor(Find<QGroupBox>("frameBlue")), QColor(0, 0, 255));
    EXPECT_EQ(platform::BackColor(Find<QPlainTextEdit>("txtRedPlayerName")), QColor(255, 0, 0));
    EXPECT_EQ(platform::ForeColor(Find<QPlainTextEdit>("txtRedPlayerName")), QColor(255, 255, 255));
    EXPECT_EQ(Name("txtBluePlayerName"), "");

    // Menus: the reload is offered, the completed-bracket reload never shows.
    EXPECT_TRUE(Find<QAction>("mnuBracket")->isEnabled());
    EXPECT_EQ(Str(Find<QAction>("mnuReloadInProcess")->text()), "Reload a &Bracket");
    EXPECT_FALSE(Find<QAction>("mnuReloadCompleted")->isVisible());
    EXPECT_FALSE(Find<QAction>("mnuReloadCompleted")->isEnabled());
    EXPECT_FALSE(Button("cmdAdvance")->isVisible());
}

TEST_F(BracketWindowTest, TheGridShowsTheWholeBracketPictureBeforeAnyDivision) {
    platform::FlexGrid* grid = Main();
    EXPECT_EQ(grid->Rows(), 77);
    EXPECT_EQ(grid->Cols(), 15);
    // Every column and row shows: no elimination type is chosen while the picture is laid out.
    for (int c = 0; c < 15; ++c) EXPECT_GT(grid->ColWidth(c), 0) << c;
    for (int r : {0, 2, 66, 70, 75}) EXPECT_GT(grid->RowHeight(r), 0) << r;
    EXPECT_EQ(grid->CellBackColor(0, 0), QColor(0, 0, 255));    // match 1, position 1
    EXPECT_EQ(grid->CellBackColor(2, 0), QColor(255, 0, 0));    // match 1, position 2
    EXPECT_EQ(grid->TextMatrix(1, 0), "");                      // no connector in the round of 64
    EXPECT_EQ(grid->TextMatrix(3, 1), "|");                     // match 33's middle cell
    EXPECT_EQ(grid->CellForeColor(3, 1), QColor(128, 128, 128));
    EXPECT_EQ(grid->CellAlignment(3, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid->CellAlignment(3, 13), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid->TextMatrix(70, 5), "2nd & 3rd");
    EXPECT_EQ(grid->CellBackColor(68, 6), QColor(0, 0, 255));   // winner of match 72
    EXPECT_EQ(grid->ForeColor(), QColor(255, 255, 255));
}

TEST_F(BracketWindowTest, SizingKeepsTheMinimumAndSharesTheWidthAmongVisibleColumns) {
    window->resize(400, 300);
    EXPECT_GE(window->width(), 1045);
    EXPECT_GE(window->height(), 609);
    window->resize(1400, 900);
    QApplication::processEvents();
    platform::FlexGrid* grid = Main();
    const int expected = static_cast<int>(std::lround(grid->WidthTwips() / 15.0)) - 30;
    for (int c = 0; c < 15; ++c) EXPECT_EQ(grid->ColWidth(c), expected) << c;
    EXPECT_EQ(grid->width(), Tabs()->width() - 40);
}

TEST_F(BracketWindowTest, ARunningDivisionKeepsTheWindowOpenUntilEndDivision) {
    // Never begun: the close box closes at once, without a question.
    frmBracket* other = OpenWindow();
    EXPECT_TRUE(other->close());
    EXPECT_TRUE(TakeMessages().empty());

    NumberedAthletes(2);
    Begin();
    ASSERT_FALSE(window->blnDivisionEnded());
    EXPECT_FALSE(window->close());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You must end the division before exiting."});
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Find<QAction>("mnuExit")->trigger();
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"Are you sure you want to exit?",
                                                        "You must end the division before exiting."}));
    EXPECT_TRUE(window->isVisible());

    // End Division asks nothing, saves, hands the setup tab and the reload back; the list stays.
    const std::string file = ProgressPath("2026_03_14_09_26_53_NoName_Progress.imp");
    platform::DeleteFileIfExists(file);
    Button("cmdEndDivision")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(platform::FileExists(file));
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_TRUE(Find<QAction>("mnuBracket")->isEnabled());
    EXPECT_EQ(Athletes()->TextMatrix(2, 1), "2");

    // "E&xit" asks first; No changes nothing, Yes closes.
    services.dialogs.AnswerNext(platform::MsgAnswer::No);
    Find<QAction>("mnuExit")->trigger();
    EXPECT_TRUE(window->isVisible());
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Find<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BracketWindowTest, ASparringBracketTellsItsConsoleWhenItCloses) {
    int closed = 0;
    window->strBracketType = "Sparring";
    window->OnSparringBracketClosed = [&closed] { ++closed; };
    window->HideSecondDisplay();
    window->showMinimized();
    window->ShowNormalForm();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(Button("cmdSecondDisplay")->isVisible());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed, 1);

    // A forms window has no console to tell.
    frmBracket* forms = OpenWindow();
    forms->OnSparringBracketClosed = [&closed] { ++closed; };
    EXPECT_TRUE(forms->close());
    EXPECT_EQ(closed, 1);
}

// The official closes the window (opened to be deleted on close, as the launcher and the console open
// it) while one of its handlers waits in the event queue, where the window may be closed: during Begin
// Division's round views, and during "Blue Winner" after a reload. The handler finishes on a window
// that is still there, the window goes once it is done, and the progress file it wrote is whole.
TEST_F(BracketWindowTest, AWindowClosedWhileItsHandlerWaitsGoesOnceTheHandlerIsDone) {
    const auto closeWhileWaiting = [this](const std::function<void()>& press) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<frmBracket> closing = window;
        EXPECT_TRUE(CloseDuringFirstYield(services.yield, window, press)) << "deleted while its handler ran";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull()) << "still open once its handler was done";
    };
    const std::string path = ProgressPath("21_Closed_Progress.imp");

    NumberedAthletes(5);
    FillSetup("21", "Closed", "Standard BYE System", "Single Elimination");
    closeWhileWaiting([this] { Begin(); });
    const std::vector<std::string> begun = platform::ReadLines(path);
    ASSERT_EQ(begun.size(), 151u);
    EXPECT_EQ(begun[6], "\"MainPlayers=5\"");

    window = OpenWindow();
    services.dialogs.TypeNext(path);
    Find<QAction>("mnuReloadInProcess")->trigger();
    EXPECT_TRUE(TakeMessages().empty());
    const int m = window->Bracket().NextMatchToCall();
    ASSERT_NE(m, 0);
    WithMatch(m, [](frmBracketMatch& d) { Press(d, "cmdStartMatch"); });
    ASSERT_EQ(TabState(Tabs()), "2/2");
    QPushButton* blue = Find<QPushButton>("cmdBlueWinner", Find<QGroupBox>("frameBlue"));
    closeWhileWaiting([blue] { blue->click(); });
    const std::vector<std::string> decided = platform::ReadLines(path);
    ASSERT_EQ(decided.size(), 151u);
    EXPECT_NE(decided[static_cast<std::size_t>(71 + m - 1)].find("|Complete|"), std::string::npos) << m;
    EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace

namespace {

TEST_F(BracketWindowTest, ASaveThatFailsIsReportedAndTheDivisionCarriesOn) {
    NumberedAthletes(4);
    FillSetup("3", "Kids", "Standard BYE System", "Single Elimination");
    Begin();
    const QString folder = QString::fromStdString(services.ProgramFolder() + "/BracketedForms");
    QDir(folder).removeRecursively();

    Decide(61, 1);  // recorded and drawn; only the file could not be written
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 76 : Path not found occurred."});
    EXPECT_EQ(Status(61), "Complete");
    EXPECT_EQ(PositionCell(63, 1), "1 - F1 L1");

    Button("cmdEndDivision")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 76 : Path not found occurred."});
    EXPECT_FALSE(window->blnDivisionEnded());
    EXPECT_EQ(TabState(Tabs()), "1/1");

    QDir().mkpath(folder);
    Button("cmdEndDivision")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(window->blnDivisionEnded());
    EXPECT_EQ(platform::ReadLines(ProgressPath("3_Kids_Progress.imp"))[71 + 60], "\"Match=61|Complete|1|F1|L1|2|F2|L2|1|2||||63|1\"");
}

}  // namespace
