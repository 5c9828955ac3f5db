// The console as it opens, its public methods, closing and side swap.
#include "ConsoleFixture.h"

#include <functional>
#include <set>

#include "shell/modMain.h"

// The console opens on Controller Setup with the Match tab and all three inner controller tabs
// disabled. Menus that need a running match are off, the shortcuts menu is on, and neither timer
// runs.
TEST_F(ConsoleTest, OpensOnControllerSetupWithTheMatchTabClosed) {
    EXPECT_EQ(Str(console->windowTitle()), "Tarnivel 2023 - Sparring");
    QTabWidget* tabs = Tabs();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Str(tabs->tabText(0)), "Controller Setup");
    EXPECT_EQ(Str(tabs->tabText(1)), "Match Setup");
    EXPECT_EQ(Str(tabs->tabText(2)), "Match");
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_FALSE(tabs->isTabEnabled(2));
    auto* inner = Find<QTabWidget>("sstControlSetup");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(inner->isTabEnabled(i)) << i;

    EXPECT_FALSE(Action("mnuBlueOnLeft")->isEnabled());
    EXPECT_FALSE(Action("mnuRedOnLeft")->isEnabled());
    EXPECT_FALSE(Action("mnuTestRemap")->isEnabled());
    EXPECT_FALSE(Action("mnu800x440")->isEnabled());
    EXPECT_TRUE(Action("mnuShortcuts")->isEnabled());
    EXPECT_FALSE(Find<QTimer>("timDeviceDetect")->isActive());
    EXPECT_FALSE(Find<QTimer>("timWinner")->isActive());

    // The combo starts with no selection (-1), while the controller type field already holds 1.
    EXPECT_EQ(Combo("cboControllerType")->currentIndex(), -1);
    EXPECT_EQ(console->intControllerType, 1);
    EXPECT_TRUE(console->blnNoMatchRunning);
    EXPECT_FALSE(console->blnSecondDisplay());
    EXPECT_FALSE(console->blnBracketDisplay());
    // Device fields start with placeholder texts, and each judge mode reads "Testing" until a good
    // Start Match sets it to "Active".
    EXPECT_EQ(console->strJudgeDeviceMode3, "Testing");
    EXPECT_EQ(console->strDeviceName4, "Unknown USB");
    EXPECT_EQ(console->strProductGuid1, "Unknown Product");
    EXPECT_EQ(console->strInstanceGuid2, "Unknown Instance");

    // No refresh at start-up: the clock labels keep their design text.
    EXPECT_EQ(Str(Label("lblMainTimer")->text()), "00:00");
    EXPECT_EQ(Str(Label("lblRound")->text()), "0");
    EXPECT_EQ(Str(Label("lblBlueScore")->text()), "00");

    EXPECT_EQ(Str(Combo("cboDispResolution")->currentText()), "1024x768");
    EXPECT_EQ(Str(Combo("cboDispJudgeScoring")->currentText()), "Display confirmed points only");
    EXPECT_EQ(Str(Combo("cboHandlePenalties")->currentText()), "Deduct Points from Player Score");
    EXPECT_TRUE(Label("lblSettingMsg")->isHidden());
    EXPECT_EQ(Combo("cboSparrinigRules")->count(), 0);
    // rfind at position 0 only checks that the warning starts with this text, so the rest of the
    // caption can change without failing the test.
    EXPECT_TRUE(Str(Label("lblRecalcWarning")->text()).rfind("** Caution:  It is rare", 0) == 0);
    EXPECT_TRUE(Find<QGroupBox>("FraAltTimer")->isHidden());
    EXPECT_TRUE(Box("txtWinningMessage")->isHidden());
    EXPECT_TRUE(Button("cmdReturnToMatch")->isHidden());
}

// Blue controls use pure blue and red ones pure red, with white text on the score labels. The blue
// penalty bar alone highlights in the darker (0, 0, 127).
TEST_F(ConsoleTest, SideColoursAndPenaltyBars) {
    const QColor blue(0, 0, 255), red(255, 0, 0), white(255, 255, 255);
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblBlueScore")), blue);
    EXPECT_EQ(frmOSMatch::ForeColor(Label("lblBlueScore")), white);
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblRedScore")), red);
    EXPECT_EQ(frmOSMatch::BackColor(Find<QGroupBox>("fraBlueDed")), blue);
    EXPECT_EQ(frmOSMatch::BackColor(Find<QGroupBox>("fraRedAdjPtsTech")), red);
    EXPECT_EQ(frmOSMatch::ForeColor(Label("lblMatchSetup_18")), blue);
    EXPECT_EQ(frmOSMatch::ForeColor(Label("lblMatchSetup_19")), red);
    EXPECT_EQ(frmOSMatch::ForeColor(Box("txtRedCompetitor")), red);
    EXPECT_EQ(frmOSMatch::ForeColor(Label("lblMatchSetup_77")), red);
    EXPECT_EQ(Find<QProgressBar>("pbBluePenalty")->palette().color(QPalette::Highlight), QColor(0, 0, 127));
    EXPECT_EQ(Find<QProgressBar>("pbRedPenalty")->palette().color(QPalette::Highlight), red);
    EXPECT_EQ(Find<QProgressBar>("pbRedPenalty")->value(), 0);
}

// The default key set is loaded at start-up: the key boxes show its keys, and TranslateASCIIKey
// maps '<' to 'J'. A character the set does not map, such as 'J', gives 0.
TEST_F(ConsoleTest, BuiltInKeysAreLoadedAtStartUp) {
    EXPECT_EQ(Str(Box("txtJ1B1")->text()), "a");
    EXPECT_EQ(Str(Box("txtJ2BT")->text()), "<");
    EXPECT_EQ(Str(Box("txtJ4RT")->text()), "\\");
    EXPECT_EQ(console->TranslateASCIIKey('<'), 'J');
    EXPECT_EQ(console->TranslateASCIIKey('J'), 0);
    EXPECT_EQ(console->strDefaultKeySet, "Tarnivel");
    EXPECT_EQ(Str(Combo("cboASCIIInputDefault")->currentText()), "Tarnivel");
}

// Indexed controls are found by name: 60 score buttons, 40 test lamps, 4 controller lamps
// captioned 1 to 4, and the listed Frame1 groups, where index 2 is not among those checked.
TEST_F(ConsoleTest, EveryIndexedControlIsThere) {
    for (int i = 0; i < 60; ++i) EXPECT_NE(console->findChild<QPushButton*>(QString("cScore_%1").arg(i)), nullptr) << i;
    for (int i = 0; i < 40; ++i) {
        auto* lamp = console->findChild<QLabel*>(QString("shpPresses_%1").arg(i));
        ASSERT_NE(lamp, nullptr) << i;
        // The test lamps are round: the corners of their square stay outside the lamp.
        EXPECT_TRUE(lamp->mask().contains(lamp->rect().center())) << i;
        EXPECT_FALSE(lamp->mask().contains(QPoint(0, 0))) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Str(Label(QString("lblControllerStatus_%1").arg(i).toLatin1().constData())->text()),
                  std::to_string(i + 1));
    }
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8})
        EXPECT_NE(console->findChild<QGroupBox*>(QString("Frame1_%1").arg(i)), nullptr) << i;
    // The Frame1 captions do not follow the index order: Frame1_1 is Judge 1 and Frame1_0 is Judge
    // 2.
    EXPECT_EQ(Str(Find<QGroupBox>("Frame1_1")->title()), "Judge 1 ");
    EXPECT_EQ(Str(Find<QGroupBox>("Frame1_0")->title()), "Judge 2 ");
    EXPECT_EQ(Str(Find<QGroupBox>("Frame1_8")->title()), "Judge 4 ");
    // Every entry of RoutingButtons must point to a widget.
    for (QPushButton* b : console->RoutingButtons) EXPECT_NE(b, nullptr);
    EXPECT_EQ(Str(Button("Command2")->text()), "Rev Bonus");
    EXPECT_EQ(Str(Button("cmdRedByRSC")->text()), "Red Wins by R.S.C");
    EXPECT_EQ(Str(Button("cmdClearAll")->text()), "Clear All   --->");
}

// Surrounding spaces are trimmed from each value, inner characters such as the underscore are
// kept, and the current tab does not change.
TEST_F(ConsoleTest, SetCurrentMatchFillsTheBoxesTrimmed) {
    console->SetCurrentMatch("  12 ", " 3  ", "Ann_Lee", " Bo ");
    EXPECT_EQ(Str(Box("txtDivision")->text()), "12");
    EXPECT_EQ(Str(Box("txtMatch")->text()), "3");
    EXPECT_EQ(Str(Box("txtBlueCompetitor")->text()), "Ann_Lee");
    EXPECT_EQ(Str(Box("txtRedCompetitor")->text()), "Bo");
    EXPECT_EQ(Tabs()->currentIndex(), 0);
}

// The exit menu asks once through the fixture's dialog service, with Yes and No buttons. No leaves
// the window open, while Yes hides the console and resets the small-layout flag in modMain.
TEST_F(ConsoleTest, ExitAsksAndNoKeepsTheConsoleOpen) {
    console->show();
    services.dialogs.AnswerNext(platform::MsgAnswer::No);
    Action("File_Exit")->trigger();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u);
    EXPECT_EQ(services.dialogs.Last().text, "Are you sure you want to exit?");
    EXPECT_EQ(services.dialogs.Last().title, "Confirm");
    EXPECT_EQ(services.dialogs.Last().buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(console->isVisible());

    modMain::SparringSmallLayout = true;
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Action("File_Exit")->trigger();
    // Flushing deferred deletes would free the console if closing had scheduled its deletion, so
    // the null check that follows proves it was kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(console.isNull());  // closed: hidden, kept for the next opening
    EXPECT_TRUE(console->isHidden());
    EXPECT_FALSE(modMain::SparringSmallLayout);
}

TEST_F(ConsoleTest, TheConsoleRefusesToCloseDuringAMatch) {
    console->show();
    StartMatch();
    // Drops the missing-shortcuts message from Start Match.
    TakeMessages();
    // During a match, both close() and the exit menu are refused with the same message. The
    // console then survives a deferred-delete flush and stays visible.
    EXPECT_FALSE(console->close());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You must end the match before exiting."});
    Action("File_Exit")->trigger();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You must end the match before exiting."});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(console.isNull());
    EXPECT_TRUE(console->isVisible());
}

// Expected positions are written as design values divided by 15, using integer division; for
// example 8760 / 15 is 584.
TEST_F(ConsoleTest, SideSwapMovesOnlyTheTwoFramesAndOnlyDuringAMatch) {
    auto* blue = Find<QGroupBox>("fraBluePlayer");
    auto* red = Find<QGroupBox>("fraRedPlayer");
    EXPECT_EQ(blue->x(), 120 / 15);
    EXPECT_EQ(red->x(), 8760 / 15);
    EXPECT_EQ(blue->y(), 2520 / 15);
    Action("mnuRedOnLeft")->trigger();  // disabled before Start Match
    EXPECT_EQ(red->x(), 8760 / 15);

    // After Start Match, two Red-on-left triggers still leave red on the left, so the action sets
    // the positions rather than toggling them. Red moves to 8 and blue to 552 (8280 / 15), not to
    // red's old 584, and Blue-on-left mirrors this while y stays unchanged.
    StartMatch();
    Action("mnuRedOnLeft")->trigger();
    Action("mnuRedOnLeft")->trigger();
    EXPECT_EQ(red->x(), 120 / 15);
    EXPECT_EQ(blue->x(), 8280 / 15);
    Action("mnuBlueOnLeft")->trigger();
    EXPECT_EQ(blue->x(), 120 / 15);
    EXPECT_EQ(red->x(), 8280 / 15);
    EXPECT_EQ(red->y(), 2520 / 15);
}

// This test builds its own services instead of the fixture. ShowConsole must return the same
// single console each time, and LoadedConsole reports it only while it is open.
TEST(ConsoleAccess, OneConsoleForTheRunAndAFreshStartUpAfterClosing) {
    platform::TestServices services;
    EXPECT_EQ(LoadedConsole(), nullptr);
    frmOSMatch& first = ShowConsole();
    EXPECT_EQ(&ShowConsole(), &first);
    EXPECT_EQ(LoadedConsole(), &first);
    first.intCurrentRound = 7;
    first.strShortcutF2 = "End Match";
    first.SetblnBracketDisplay(true);
    first.strJudgeDeviceMode3 = "Active";
    // The second ShowConsole splits these changes: values that start-up sets are reset, and all
    // the others keep what was set here.
    first.sstOlympicSparring->setCurrentIndex(1);
    QPointer<frmOSMatch> kept(&first);
    EXPECT_TRUE(first.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(kept.isNull());  // closing hides the console; it is never freed
    EXPECT_EQ(LoadedConsole(), nullptr);

    frmOSMatch& second = ShowConsole();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(LoadedConsole(), &second);
    // Start-up ran again and set what its steps name ...
    EXPECT_FALSE(second.blnBracketDisplay());
    EXPECT_TRUE(second.blnNoMatchRunning);
    EXPECT_EQ(second.strJudgeDeviceMode3, "Testing");
    EXPECT_EQ(second.sstOlympicSparring->currentIndex(), 0);
    // Start-up resets the match timer to show the 90-second round duration again.
    EXPECT_EQ(second.objMatchTimer->DisplayTimeRemaining(), "1:30");
    // ... and every other value kept what the last match left.
    EXPECT_EQ(second.intCurrentRound, 7);
    EXPECT_EQ(second.strShortcutF2, "End Match");
    second.close();
    EXPECT_EQ(LoadedConsole(), nullptr);
    // The console is never freed by closing, so the test deletes it itself through the kept
    // pointer.
    delete kept.data();
}

// activated is emitted by hand because setCurrentIndex alone does not emit it. Choosing another
// built-in set empties the key map, so 'a' translates to 0, while the key boxes keep their text.
// Returning to index 0 restores the default set, where 'a' maps to itself.
TEST_F(ConsoleTest, ChoosingAnotherBuiltInKeySetEmptiesTheKeyMap) {
    QComboBox* sets = Combo("cboASCIIInputDefault");
    sets->setCurrentIndex(2);
    emit sets->activated(2);
    EXPECT_EQ(console->strDefaultKeySet, "MatchTool");
    EXPECT_EQ(console->TranslateASCIIKey('a'), 0);
    EXPECT_EQ(Str(Box("txtJ1B1")->text()), "a");  // the boxes keep their keys
    sets->setCurrentIndex(1);
    emit sets->activated(1);
    EXPECT_EQ(console->strDefaultKeySet, "RingMaster");
    // A key set rebuilt from the boxes (after a calibration or a profile) maps them again.
    console->BuildASCIIKeyMap();
    EXPECT_EQ(console->TranslateASCIIKey('<'), 'J');
    sets->setCurrentIndex(0);
    emit sets->activated(0);
    EXPECT_EQ(console->strDefaultKeySet, "Tarnivel");
    EXPECT_EQ(console->TranslateASCIIKey('a'), 'a');
}

// Walks every named widget on the six tab pages and tests each pair of siblings for intersecting
// rectangles. The pairs found must equal the designed list exactly, so both a new overlap and a
// lost one fail.
TEST_F(ConsoleTest, ControlsOverlapOnlyWhereTheDesignHasThem) {
    // Pairs of sibling controls whose rectangles meet: the clock labels under their frames' buttons,
    // the side frames' shared edges, the stacked clock buttons' shared edges and the two hidden boxes.
    const std::set<std::string> designed = {
        "lblAltTimer x cmdEndAltTimer",     "lblAltTimer x cmdModifyAltTimer", "lblAltTimer x cmdStartAltTimer",
        "lblMainTimer x cmdModifyTimer",    "fraBlueAdjPts x fraBlueAdjPtsTech", "fraBlueAdjPts x fraBlueDed",
        "fraBlueDed x fraBlueAdjPtsTech",   "fraRedAdjPts x fraRedAdjPtsTech", "fraRedDed x fraRedAdjPts",
        "fraRedDed x fraRedAdjPtsTech",     "cmdTimeOut x cmdInjury",          "cmdInjury x cmdCountDownTimer",
        "txtWinningMessage x txtASCIIKeys", "cboASCIIInputDefault x lblLoadASCIIProfile"};
    std::set<std::string> found;
    // std::function lets the lambda call itself for nested children. Unnamed widgets and Qt's
    // internal "qt_" children are skipped.
    const std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        std::vector<QWidget*> controls;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) controls.push_back(w);
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Pair names follow the parent's child order, i before j, so each designed string must
            // list its two names in that order.
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    found.insert(Str(controls[i]->objectName() + " x " + controls[j]->objectName()));
            walk(controls[i]);
        }
    };
    for (const char* page : {"sstOlympicSparring_0", "sstOlympicSparring_1", "sstOlympicSparring_2",
                             "sstControlSetup_0", "sstControlSetup_1", "sstControlSetup_2"})
        walk(Find<QWidget>(page));
    EXPECT_EQ(found, designed);
}

// Button text must leave two pixels of slack, and check boxes and non-wrapping labels must fit
// their size hint. Word-wrapping labels are skipped.
TEST_F(ConsoleTest, CaptionsFitTheirControls) {
    for (QPushButton* b : console->findChildren<QPushButton*>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2) << Str(b->objectName());
    for (QCheckBox* c : console->findChildren<QCheckBox*>())
        EXPECT_LE(c->sizeHint().width(), c->width()) << Str(c->objectName());
    for (QLabel* l : console->findChildren<QLabel*>())
        if (!l->wordWrap()) {
            EXPECT_LE(l->sizeHint().width(), l->width()) << Str(l->objectName());
        }
}
