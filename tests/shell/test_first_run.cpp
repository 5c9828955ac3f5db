// What a newcomer meets first: the program folder as the build lays it out (Start Match and the
// shortcut window quiet on it, an official's own shortcuts kept by every rebuild).
#include <QDir>
#include <QProcess>

#include <array>

#include "sparring/console/ConsoleFixture.h"
#include "sparring/judges/Shortcuts.h"
#include "sparring/judges/frmOSShortCuts.h"

namespace {

// Runs the build's own lay-out of the program folder on `folder`.
void LayOut(const std::string& folder) {
    QProcess cmake;
    cmake.start(QStringLiteral(TARNIVEL_CMAKE_COMMAND),
                {QString::fromStdString("-DPROGRAM_DIR=" + folder), QStringLiteral("-DSOURCE_DIR=" TARNIVEL_SOURCE_DIR),
                 QStringLiteral("-P"), QStringLiteral(TARNIVEL_LAYOUT_SCRIPT)});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
}

using FreshFolder = ConsoleTest;

TEST_F(FreshFolder, StartMatchAndTheShortcutWindowShowNoMessageAndBindNoKey) {
    const std::string folder = services.ProgramFolder();
    QDir(QString::fromStdString(folder)).removeRecursively();
    ASSERT_NO_FATAL_FAILURE(LayOut(folder));
    for (const char* const* sub = platform::ProgramSubFolders(); *sub; ++sub)
        EXPECT_TRUE(platform::FolderExists(folder + "/" + *sub)) << *sub;
    EXPECT_TRUE(platform::FileExists(folder + "/sounds/end_of_round.wav"));

    {
        frmOSShortCuts window;
        EXPECT_TRUE(TakeMessages().empty());
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(Str(window.findChild<QComboBox*>(QString("cboF%1").arg(n))->currentText()), "") << n;
    }

    console->strShortcutF4 = "End Match";
    StartMatch();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(console->blnNoMatchRunning);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(*console->ShortcutBinding(n), "") << n;

    // The file is the one the shortcut window saves when no key is bound.
    ASSERT_TRUE(platform::FileExists(folder + "/shortcuts.ini"));
    EXPECT_EQ(platform::ReadWholeFile(folder + "/shortcuts.ini"), judges::ShortcutFileBytes({}));
    // The build's own program folder is laid out the same way.
    EXPECT_TRUE(platform::FileExists(TARNIVEL_PROGRAM_DIR "/shortcuts.ini"));
}

TEST_F(FreshFolder, ARebuildKeepsAnExistingShortcutFileByteForByteAndReplacesOnlyAMissingOne) {
    const std::string ini = services.ProgramFolder() + "/shortcuts.ini";
    // An official's bindings, with a hand-edited last line that has no line end.
    const std::string own = "\"F3\",\"Blue 1 Pt\"\r\n\"F12\",\"End Match\"\r\n\"F7\",  \"Timeout\"";
    platform::AtomicWriteFile(ini, own);
    for (int build = 0; build < 2; ++build) ASSERT_NO_FATAL_FAILURE(LayOut(services.ProgramFolder()));
    EXPECT_EQ(platform::ReadWholeFile(ini), own);

    platform::DeleteFileIfExists(ini);
    ASSERT_NO_FATAL_FAILURE(LayOut(services.ProgramFolder()));
    ASSERT_TRUE(platform::FileExists(ini));
    EXPECT_EQ(platform::ReadWholeFile(ini), "");
}

}  // namespace
