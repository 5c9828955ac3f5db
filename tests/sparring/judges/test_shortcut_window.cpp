// The shortcut setup window: its lists, loading shortcuts.ini (trimmed items, skipped keys, the
// failures), the saved bytes, and its opening from the console's menu.
#include <QDir>
#include <QMenuBar>
#include <QTimer>

#include "sparring/console/ConsoleFixture.h"
#include "sparring/judges/ShortcutActions.h"
#include "sparring/judges/frmOSShortCuts.h"

namespace {

// The fixture reaches the twelve lists by their object names cboF1 to cboF12. It relies on
// ConsoleTest helpers such as TakeMessages and WriteShortcuts.
class ShortcutWindowTest : public ConsoleTest {
protected:
    // The window reads and writes this file, so tests seed it and inspect it through this path.
    static std::string IniPath() { return platform::ProgramPath("shortcuts.ini"); }
    static QComboBox* List(frmOSShortCuts& window, int n) {
        return window.findChild<QComboBox*>(QString("cboF%1").arg(n));
    }
    // If the action is missing, ASSERT_GE returns from this helper alone. The caller's later
    // checks then run and fail where the binding is missing.
    static void Choose(frmOSShortCuts& window, int n, const char* action) {
        QComboBox* list = List(window, n);
        const int index = list->findText(action);
        ASSERT_GE(index, 0) << action;
        list->setCurrentIndex(index);
    }
    // The twelve keys' shown actions, "" for an unbound key.
    static std::vector<std::string> Shown(frmOSShortCuts& window) {
        std::vector<std::string> shown;
        for (int n = 1; n <= 12; ++n) shown.push_back(Str(List(window, n)->currentText()));
        return shown;
    }
    // Fills a vector of twelve empty strings at the given 1-based keys; for example {{2, "End
    // Match"}} puts "End Match" at index 1.
    static std::vector<std::string> Bound(std::initializer_list<std::pair<int, const char*>> keys) {
        std::vector<std::string> shown(12);
        for (const auto& [n, action] : keys) shown[static_cast<std::size_t>(n - 1)] = action;
        return shown;
    }
    // Builds the window's load-failure text, with the error number and description spliced in.
    static std::string LoadFailure(const std::string& error) {
        return "Error: " + error +
               " occurred loading Shortcuts. The file may be corrupt or missing. Please save shortcuts again.";
    }
};

// With no shortcuts.ini, building the window reports error 53 and leaves every list blank. Saving
// with all keys unbound still creates the file, empty.
TEST_F(ShortcutWindowTest, FirstUseReportsTheMissingFileAndSaveCreatesIt) {
    frmOSShortCuts window;
    EXPECT_EQ(Str(window.windowTitle()), "Tarnivel - Olympic Sparring - Shortcut Key Setup");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{LoadFailure("53: File not found")});
    for (int n = 1; n <= 12; ++n) {
        QComboBox* list = List(window, n);
        // The 33 items are a leading blank for an unbound key followed by the action table, which
        // starts and ends as in the table test.
        ASSERT_EQ(list->count(), 33);
        EXPECT_EQ(Str(list->itemText(0)), "");
        EXPECT_EQ(Str(list->itemText(1)), "Start / Resume - Stop - Resume Match");
        EXPECT_EQ(Str(list->itemText(32)), "Red 3 Pt Rev");
        EXPECT_FALSE(list->isEditable());
    }
    EXPECT_EQ(Shown(window), Bound({}));

    window.findChild<QPushButton*>("cmdSaveShortcuts")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Shortcuts Saved."});
    EXPECT_EQ(platform::ReadWholeFile(IniPath()), "");
}

// Keys are chosen out of order, and two keys share one action. The file still lists records by key
// number, each with quoted key and action and a CRLF ending. Unbound keys get no line.
TEST_F(ShortcutWindowTest, SavedBindingsAreWrittenInKeyOrderAndReadBackExactly) {
    WriteShortcuts("");
    {
        frmOSShortCuts window;
        Choose(window, 9, "Blue 1 Pt");
        Choose(window, 2, "Blue 1 Pt");
        Choose(window, 12, "End Match");
        Choose(window, 1, "Red .5 Pt Deduction");
        Choose(window, 5, "Start Alt Timer (For Rest and Countdown)");
        window.cmdSaveShortcuts_Click();
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Shortcuts Saved."});
        EXPECT_EQ(Str(List(window, 9)->currentText()), "Blue 1 Pt");  // the window stays as it was
    }
    EXPECT_EQ(platform::ReadWholeFile(IniPath()),
              "\"F1\",\"Red .5 Pt Deduction\"\r\n\"F2\",\"Blue 1 Pt\"\r\n"
              "\"F5\",\"Start Alt Timer (For Rest and Countdown)\"\r\n\"F9\",\"Blue 1 Pt\"\r\n"
              "\"F12\",\"End Match\"\r\n");
    // A second window reading that file reports nothing and shows the same five bindings.
    frmOSShortCuts again;
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Shown(again), Bound({{1, "Red .5 Pt Deduction"}, {2, "Blue 1 Pt"},
                                   {5, "Start Alt Timer (For Rest and Countdown)"}, {9, "Blue 1 Pt"}, {12, "End Match"}}));

    // Closing without Save leaves the file as it was.
    Choose(again, 3, "Timeout");
    // Exiting without saving means F3's choice never reaches the file.
    again.mnuExit_Click();
    EXPECT_EQ(platform::ReadWholeFile(IniPath()).find("F3"), std::string::npos);
}

// Each case rewrites the file and opens a fresh window, so no binding carries from one case into
// the next.
TEST_F(ShortcutWindowTest, LoadingTrimsItemsSkipsOtherKeysAndStopsAtABrokenRecord) {
    struct Case {
        const char* file;
        std::vector<std::string> shown;
        std::vector<std::string> messages;
    };
    // In the first case, lowercase f4 and F13 are skipped, and F2 ends as End Match because its
    // later record replaces Timeout. In the second case, F7, which comes after the failed record,
    // stays unbound.
    const Case cases[] = {
        // Padded items bind as Start Match binds them; other key names are skipped with their
        // action; a later record for a key wins.
        {"\" F3 \",\" Timeout \"\r\n\"f4\",\"End Match\"\r\n\"F13\",\"Timeout\"\r\n\"F2\",\"Timeout\"\r\n"
         "\"F2\",\"End Match\"\r\n",
         Bound({{2, "End Match"}, {3, "Timeout"}}), {}},
        // An action that is no entry stops the load at that record.
        {"\"F1\",\"Timeout\"\r\n\"F6\",\"Blue 9 Pt\"\r\n\"F7\",\"End Match\"\r\n", Bound({{1, "Timeout"}}),
         {LoadFailure("380: Invalid property value")}},
        // A record cut short at the end of the file.
        {"\"F1\",\"Modify Round\"\r\n\"F4\"\r\n", Bound({{1, "Modify Round"}}),
         {LoadFailure("62: Input past end of file")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteShortcuts(c.file);
        frmOSShortCuts window;
        EXPECT_EQ(Shown(window), c.shown);
        EXPECT_EQ(TakeMessages(), c.messages);
    }
}

// Putting a folder where the ini file belongs makes the write fail. The window reports error 75
// and stays visible after the failure.
TEST_F(ShortcutWindowTest, AFailedSaveIsReportedAndTheWindowStaysOpen) {
    WriteShortcuts("\"F1\",\"Timeout\"\r\n");
    frmOSShortCuts window;
    // The window is shown first so that isVisible can reveal whether the failed save closed it.
    window.show();
    Choose(window, 2, "End Match");
    // The file is deleted first, since mkdir cannot create a folder at a path a file already
    // holds.
    platform::DeleteFileIfExists(IniPath());
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(IniPath())));  // a folder in the file's place
    window.cmdSaveShortcuts_Click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: 75: Path/File access error occurred saving Shortcuts. "
                                                       "Please try saving shortcuts again."});
    EXPECT_TRUE(window.isVisible());
}

// The menu opens the window modally, so trigger() blocks until it closes. The queued single-shot
// runs inside that modal loop: it finds the window as the active modal widget, binds F5, saves and
// exits so that trigger() can return.
TEST_F(ShortcutWindowTest, TheConsoleMenuOpensTheWindowModallyAndStartMatchTakesItsBindings) {
    WriteShortcuts("");
    QAction* menu = Action("mnuShortcuts");
    ASSERT_TRUE(menu->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, console, [&] {
        auto* window = qobject_cast<frmOSShortCuts*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        opened = true;
        Choose(*window, 5, "Blue 1 Pt");
        window->cmdSaveShortcuts_Click();
        window->mnuExit_Click();
    });
    menu->trigger();
    // opened shows that the lambda really ran while the window was up.
    EXPECT_TRUE(opened);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Shortcuts Saved."});

    Box("txtDivision")->setText("1");
    Box("txtMatch")->setText("1");
    Box("txtBlueCompetitor")->setText("A");
    Box("txtRedCompetitor")->setText("B");
    StartMatch();
    // Starting the match gives the console F5's saved binding in strShortcutF5, and the Shortcuts
    // menu is then disabled.
    EXPECT_EQ(console->strShortcutF5, "Blue 1 Pt");
    EXPECT_FALSE(menu->isEnabled());
}

}  // namespace
