/*
 * Tests the launcher window through its menu actions, with platform::TestServices recording
 * dialogs, opened documents, exit requests and yields. Each fixture test builds a fresh
 * TestServices and then a frmWelcome, looks up actions by object name, triggers them and checks
 * what the services recorded. The tests also check the windows the launcher opens, the modMain
 * layout flags it clears, and the two static shell helpers on frmWelcome.
 */
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>

#include "bracket/window/frmBracket.h"
#include "platform/Services.h"
#include "shell/frmWelcome.h"
#include "shell/modMain.h"
#include "sparring/console/frmOSMatch.h"
#include "WindowTestUtil.h"

using platform::MsgIcon;

namespace {

// Members are built in declaration order and destroyed in reverse, so the window exists only while
// the test services do.
struct Launcher : ::testing::Test {
    platform::TestServices services;
    frmWelcome window;

    // EXPECT_NE only records a failure, so a missing name still returns nullptr; callers that go
    // on to use the action check it first with ASSERT_NE, as the caption loop does.
    QAction* Item(const char* name) {
        auto* action = window.findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Writes a small file with a PDF header under the program folder so a document item finds its
    // file present; the stream's success is not checked.
    void Touch(const std::string& relative) {
        std::ofstream(services.ProgramFolder() + "/" + relative) << "%PDF-1.4";
    }
};

// Right after construction the caption joins the product name and the version, strPubVersion holds
// the version alone, and the message label is empty and plain text. Loading shows no dialog.
TEST_F(Launcher, LoadSetsCaptionVersionAndClearsMessage) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Tarnivel 2023 - Scoring Systems - V2.023.0006");
    EXPECT_EQ(window.strPubVersion, "V2.023.0006");
    auto* label = window.findChild<QLabel*>("lblMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

// Lookup is by object name, so two items may share a caption, as mnuForms and
// mnuScoredFormsQuickstart do here.
TEST_F(Launcher, MenusCarryTheirCaptionsAndAccessKeys) {
    struct Case { const char* name; const char* caption; };
    const Case cases[] = {
        {"mnu_File", "&File"}, {"mnuExit", "E&xit"}, {"mnuApplications", "&Applications"},
        {"mnuSparring", "Sparring"}, {"mnuBracketedForms", "Bracketed Forms"},
        {"mnuForms", "Scored Forms - Breaking - Weapons"}, {"mnuDocumentation", "&Documentation"},
        {"mnuQuickstartDocumentation", "Quickstart Documentation"},
        {"mnuSparringQSNew", "Sparring Quickstart - USB Game Controllers"},
        {"mnuSparringASCIISetup", "Sparring Quickstart - ASCII Setup"},
        {"mnuBracketedFormsQS", "Bracketed Forms Quickstart"},
        {"mnuScoredFormsQuickstart", "Scored Forms - Breaking - Weapons"}, {"mnuFlyer", "Tarnivel Flyer"},
        {"mnuTarnivelInfo", "Tarnivel Informatiom"}, {"mnuHelp", "&Help"},
        {"mnuEULA", "&End User License Agreement (EULA)"}, {"mnu_Contact", "&Contact Information"},
        {"mnuAbout", "&About"},
    };
    for (const auto& c : cases) {
        // The trace adds the object name to any failure in this pass of the loop.
        SCOPED_TRACE(c.name);
        QAction* action = Item(c.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), c.caption);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isChecked());
    }
}

// Each trigger adds exactly one box (count 1, then 2); Last() is always the newest box.
TEST_F(Launcher, AboutAndContactBoxes) {
    Item("mnuAbout")->trigger();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u);
    EXPECT_EQ(services.dialogs.Last().text, "Version: V2.023.0006");
    EXPECT_EQ(services.dialogs.Last().title, "About Tarnivel");
    EXPECT_EQ(services.dialogs.Last().icon, MsgIcon::None);

    Item("mnu_Contact")->trigger();
    ASSERT_EQ(services.dialogs.Calls().size(), 2u);
    EXPECT_EQ(services.dialogs.Last().title, "Tarnivel");
    EXPECT_EQ(services.dialogs.Last().icon, MsgIcon::None);
    // The contact text has at least one blank line, written as two CRLF pairs.
    EXPECT_NE(services.dialogs.Last().text.find("\r\n\r\n"), std::string::npos);
}

// The opened path is the program folder joined with "/" and the relative document path, and a
// present file raises no message.
TEST_F(Launcher, PresentDocumentOpensWithoutMessage) {
    Touch("Documents/Tarnivel Scoring System Flyer.pdf");
    Item("mnuFlyer")->trigger();
    ASSERT_EQ(services.shell.Opened.size(), 1u);
    EXPECT_EQ(services.shell.Opened[0], services.ProgramFolder() + "/Documents/Tarnivel Scoring System Flyer.pdf");
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

// Nothing creates this file, so the trigger reports the full path in a message with an empty
// title.
TEST_F(Launcher, MissingDocumentNamesItsFullPath) {
    Item("mnuTarnivelInfo")->trigger();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u);
    const std::string path = services.ProgramFolder() + "/Documents/Tarnivel_Information.pdf";
    EXPECT_EQ(services.dialogs.Last().text,
              path + " could not be opened. \r\n\r\nMake sure the file is present. \r\n\r\nYou may need to download "
                     "the document and save it to the documents folder under the directory where you installed "
                     "Tarnivel.");
    EXPECT_EQ(services.dialogs.Last().title, "");
    // The other items still work.
    Touch("Documents/Tarnivel_End_User_License_Agreement.pdf");
    // The dialog count stays at 1, so an earlier failure does not stop a later item whose file is
    // present.
    Item("mnuEULA")->trigger();
    EXPECT_EQ(services.dialogs.Calls().size(), 1u);
}

// In these cases 0, 2 and 32 are failures and 33 and -1 are successes. For the show command, an
// ".exe" path (matched regardless of case) with parameters gives 0, and so does a path with a
// directory. A path with neither parameters nor directory gives 1. "guide.pdf" with parameters
// gets back the passed value 10.
TEST(ShellRules, AnswerAndShowCommand) {
    struct Answer { int answer; bool success; };
    for (const Answer& a : {Answer{0, false}, Answer{32, false}, Answer{2, false}, Answer{33, true}, Answer{-1, true}}) {
        SCOPED_TRACE(a.answer);
        EXPECT_EQ(frmWelcome::ShellAnswerIsSuccess(a.answer), a.success);
    }
    EXPECT_EQ(frmWelcome::ShellShowCommand("c:\\tools\\setup.Exe", 10, "/q", ""), 0);
    EXPECT_EQ(frmWelcome::ShellShowCommand("c:\\tools\\setup.exe.txt", 10, "", "c:\\"), 0);
    EXPECT_EQ(frmWelcome::ShellShowCommand("c:\\tools\\setup.exe", 10, "", ""), 1);
    EXPECT_EQ(frmWelcome::ShellShowCommand("guide.pdf", 10, "/q", ""), 10);
    EXPECT_EQ(frmWelcome::ShellShowCommand("guide.pdf", 10, "", ""), 1);
}

// Triggering Sparring clears SparringSmallLayout and loads one console. A second trigger reuses
// the same object, and deleting it leaves LoadedConsole() null.
TEST_F(Launcher, SparringShowsTheOneConsole) {
    modMain::SparringSmallLayout = true;
    Item("mnuSparring")->trigger();
    EXPECT_FALSE(modMain::SparringSmallLayout);
    frmOSMatch* first = LoadedConsole();
    ASSERT_NE(first, nullptr);
    Item("mnuSparring")->trigger();
    EXPECT_EQ(LoadedConsole(), first);
    delete first;
    EXPECT_EQ(LoadedConsole(), nullptr);
}

// The fixed values are written before the count-up so the test can tell start-up values, which the
// reopening resets, from leftover values, which it keeps.
TEST_F(Launcher, ClosingTheConsoleDuringACountUpEndsTheLoopAndSparringOpensTheSameConsoleAgain) {
    Item("mnuSparring")->trigger();
    QPointer<frmOSMatch> console = LoadedConsole();
    ASSERT_FALSE(console.isNull());
    // What the last match left behind, and values that start-up sets.
    console->strShortcutF5 = "Injury Timeout";
    console->intCurrentRound = 3;
    console->strJudgeDeviceMode2 = "Active";
    console->SetblnBracketDisplay(true);

    // An injury count-up with no match (reached through its function key): during its third pass
    // the official closes the console with "E&xit" and chooses "Sparring" again.
    long passes = 0;
    // The hook runs on every yield of the count-up loop, so passes counts the loop's iterations.
    services.yield.Step = [&] {
        ++passes;
        if (passes == 3) {
            // The answer is queued before the trigger so the exit confirmation is accepted with
            // Yes.
            services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
            console->File_Exit->trigger();
            EXPECT_EQ(LoadedConsole(), nullptr);
            Item("mnuSparring")->trigger();
        } else if (passes > 100 && console) {
            console->blnCountUpRunning = false;  // a loop that would run on for ever
        }
    };
    console->cmdInjury_Click();
    // Exactly 3 passes means the loop stopped in the pass that closed the console, well before the
    // 100-pass cap in the hook.
    EXPECT_EQ(passes, 3);  // the count-up ended with the pass in which the console was closed
    // This runs any deletion posted by the close before the pointer is checked. The console still
    // existing and being loaded again shows it was reused, not rebuilt.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(console.isNull());
    EXPECT_EQ(LoadedConsole(), console.data());
    EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Are you sure you want to exit?"});
    // Start-up ran again ...
    EXPECT_FALSE(console->blnBracketDisplay());
    EXPECT_EQ(console->strJudgeDeviceMode2, "Testing");
    EXPECT_EQ(console->objAltTimer->DisplayTimeRemaining(), "0:30");
    // ... and the rest is as the last match left it.
    EXPECT_EQ(console->strShortcutF5, "Injury Timeout");
    EXPECT_EQ(console->intCurrentRound, 3);
    delete console.data();
}

// Unlike Sparring, each click creates another frmBracket, and both windows stay visible.
TEST_F(Launcher, BracketedFormsOpensANewFormsWindowOnEveryClick) {
    Item("mnuBracketedForms")->trigger();
    Item("mnuBracketedForms")->trigger();
    const std::vector<frmBracket*> windows = VisibleWindows<frmBracket>();
    ASSERT_EQ(windows.size(), 2u);
    const std::string caption =
        "Tarnivel 2023 - Bracketed Forms          B  r  a  c  k  e  t  e  d    F  o  r  m  s          "
        "B  r  a  c  k  e  t  e  d    F  o  r  m  s";
    // The length check catches any change to the runs of spaces in the literal.
    EXPECT_EQ(caption.size(), 135u);
    for (frmBracket* b : windows) {
        EXPECT_EQ(b->windowTitle().toStdString(), caption);
        EXPECT_TRUE(b->strBracketType.empty());
    }
    // close() returns true when the window accepts the close, and the other window stays shown.
    EXPECT_TRUE(windows[0]->close());
    EXPECT_TRUE(windows[1]->isVisible());
    delete windows[1];
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

// The flag is set first so its clearing by the trigger can be seen.
TEST_F(Launcher, FormsItemClearsCompactFlag) {
    modMain::blnFormsTech800x440 = true;
    Item("mnuForms")->trigger();
    EXPECT_FALSE(modMain::blnFormsTech800x440);
}

// Exit asks no question. It records one exit request and sets quitting, which is read through
// platform::services().
TEST_F(Launcher, ExitEndsTheProgramWithoutAQuestion) {
    Item("mnuExit")->trigger();
    EXPECT_EQ(services.exitRequests, 1);
    EXPECT_TRUE(platform::services().quitting);
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

}  // namespace
