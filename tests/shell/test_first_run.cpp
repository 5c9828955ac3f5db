// What a newcomer meets first: the program folder as the build lays it out (Start Match and the
// shortcut window quiet on it, an official's own shortcuts kept by every rebuild) and the example
// division files of the repository, read by the bracket window and the scored-forms window.
#include <QDir>
#include <QProcess>

#include <array>
#include <map>

#include "bracket/window/BracketWindowFixture.h"
#include "forms/window/FormsWindowFixture.h"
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

std::string Example(const char* name) { return std::string(TARNIVEL_SOURCE_DIR "/examples/") + name; }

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

using ExampleBracket = BracketWindowTest;

TEST_F(ExampleBracket, EightAthletesLoadAndBeginWithTheSameSchoolAndStateInOppositeHalves) {
    services.dialogs.TypeNext(Example("bracket-division.txt"));
    Button("cmdDivisionFileBrowse")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Division Loaded"});
    EXPECT_EQ(Str(Combo("cboBracketSeedingType")->currentText()), "Separate By State and School");
    Button("cmdBeginDivision")->click();
    EXPECT_TRUE(TakeMessages().empty());

    const bracket::BracketModel& b = window->Bracket();
    ASSERT_EQ(b.intMainPlayers, 8);
    // Four first-round matches (57 to 60), each between two athletes.
    for (int m = 57; m <= 60; ++m) {
        EXPECT_EQ(b.Status(m), "Ready") << m;
        EXPECT_NE(b.MatchArray.Get(m, bracket::MatchCol::Pos2Last), "BYE") << m;
    }
    // Athletes of one location and school: the first-round half (57-58 or 59-60) of each.
    std::map<std::string, std::vector<int>> halves;
    for (int r = 1; r <= 8; ++r) {
        const std::string group = b.AthleteArray.Get(r, bracket::AthleteCol::Location) + "|" +
                                  b.AthleteArray.Get(r, bracket::AthleteCol::School);
        halves[group].push_back((std::stoi(b.AthleteArray.Get(r, bracket::AthleteCol::FirstMatch)) - 57) / 2);
    }
    int pairs = 0;
    for (const auto& [group, in] : halves) {
        if (in.size() < 2) continue;
        ++pairs;
        EXPECT_EQ(in.size(), 2u) << group;
        EXPECT_NE(in[0], in[1]) << group;
    }
    EXPECT_EQ(pairs, 1);
}

using ExampleScoredForms = FormsWindowTest;

TEST_F(ExampleScoredForms, TenCompetitorsAndTheRulesLoadAndTheDivisionStarts) {
    services.dialogs.TypeNext(Example("scored-forms-division.txt"));
    Button("cmdBrowseDivision")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Division Loaded"});
    EXPECT_EQ(division.ListedCompetitors(), 10);
    EXPECT_EQ(Text("txtJudges"), "5");
    EXPECT_TRUE(Check("chkRemoveLow")->isChecked());
    EXPECT_TRUE(Check("chkHundredths")->isChecked());
    EXPECT_EQ(Entry("cboTB1"), "Add Lowest Score");
    EXPECT_EQ(Entry("cboTB2"), "Add Highest Score");

    Button("cmdInitialize")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Text("txtCurrentComp"), "2001 - Grace - Nakamura");
}

}  // namespace
