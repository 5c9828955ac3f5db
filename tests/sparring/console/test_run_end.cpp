// End Match with its history file, and the current-match file rewritten by the clock loop.
#include <QDir>
#include <QTabWidget>

#include "RunFixture.h"
#include "platform/RuntimeError.h"
#include "sparring/display/MatchHistoryTable.h"

using platform::MsgAnswer;

namespace {

// Builds the key-line tail that the history and current-match files end with. Each line is a
// quoted "Key:","value" pair closed by CRLF. Division 12, match 3, Ann and Bo are fixed to the
// defaults the other tests expect from StartMatch(). Only the two scores, the result text, the
// round and the time left vary. The three point-value lines are appended only when withPointValues
// is set: the End Match file has them, the current-match file does not.
std::string KeyLines(const std::string& blue, const std::string& red, const std::string& results,
                     const std::string& round, const std::string& time, bool withPointValues) {
    std::string s = "\"Division:\",\"12\"\r\n\"Match:\",\"3\"\r\n\"Blue Player:\",\"Ann\"\r\n\"Red Player:\",\"Bo\"\r\n"
                    "\"Blue Score:\",\"" + blue + "\"\r\n\"Red Score:\",\"" + red + "\"\r\n"
                    "\"Match Results:\",\"" + results + "\"\r\n\"Round:\",\"" + round + "\"\r\n"
                    "\"Time Remaining:\",\"" + time + "\"\r\n"
                    "\"Penalty Method:\",\"Penalties deducted from player points\"\r\n\"BestOf3:\",\"False\"\r\n"
                    "\"RoundOneWinner:\",\"\"\r\n\"RoundOneWinRule:\",\"\"\r\n\"RoundTwoWinner:\",\"\"\r\n"
                    "\"RoundTwoWinRule:\",\"\"\r\n\"RoundThreeWinner:\",\"\"\r\n\"RoundThreeWinRule:\",\"\"\r\n";
    if (withPointValues) s += "\"PunchValue:\",\"1\"\r\n\"BodyKickValue:\",\"2\"\r\n\"HeadKickValue:\",\"3\"\r\n";
    return s;
}

// One scoring row per AddPoints call in round 1: AddPoints(1, 2) gives Blue's row and AddPoints(2,
// 1) gives Red's. They differ only in the player field (1 or 2) and the two point fields (2 or 1).
// The field after the 0 holds the round, which the overtime tests expect as 3 or 4 instead of 1.
const std::string kBlue2Round1 = "2,0,1,0,0,0,0,1,2,2,0,1,100,0,0,0,0,0,\r\n";
const std::string kRed1Round1 = "2,0,1,0,0,0,0,2,1,1,0,1,100,0,0,0,0,0,\r\n";

}  // namespace

// Answering No to the End Match confirmation must leave every flag as it was and write no history
// file.
TEST_F(RunConsole, EndMatchAnsweredNoChangesNothing) {
    StartMatch();
    // The scripted dialogs hand out queued answers in order, one per question asked.
    services.dialogs.AnswerNext(MsgAnswer::No);
    console->cmdEndMatch->click();
    EXPECT_EQ(services.dialogs.Last().text, "Are you sure you want to exit the match?");
    EXPECT_EQ(services.dialogs.Last().title, "Confirm");
    EXPECT_EQ(services.dialogs.Last().buttons, platform::MsgButtons::YesNo);
    EXPECT_FALSE(console->blnNoMatchRunning);
    EXPECT_FALSE(console->blnEndMatchPressed);
    EXPECT_FALSE(platform::FileExists(console->strHistoryFile));
}

// End Match with Yes after one entry per side writes both rows and the key lines, then puts the
// console back into its setup state.
TEST_F(RunConsole, EndMatchInRegulationWritesTheWholeFileAndReturnsToSetup) {
    StartMatch();
    AddPoints(1, 2);
    AddPoints(2, 1);
    // The history file's name is checked before End Match. It joins the fake clock's timestamp
    // with division, match and both player names.
    console->RefreshMatchDisplay();
    EXPECT_EQ(console->strHistoryFile,
              platform::ProgramPath("matchhistory/OS_2026_03_14_09_26_53_DIV_12_MATCH_3_Blue_Ann_Red_Bo.txt"));
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();

    // Rows come in entry order, followed by the key lines. The clock never ran, so the round is
    // still "1" and the time left is "0:03".
    EXPECT_EQ(platform::ReadWholeFile(console->strHistoryFile),
              kBlue2Round1 + kRed1Round1 + KeyLines("2", "1", "Match Results not displayed", "1", "0:03", true));
    // Only the confirmation question was shown, with no error or announcement.
    EXPECT_TRUE(services.dialogs.Messages().size() == 1u) << Messages();
    EXPECT_TRUE(console->blnNoMatchRunning);
    EXPECT_TRUE(console->blnEndMatchPressed);
    // Once the match is over, the judge devices are back in "Testing", the clock is zeroed, device
    // detection is stopped, and the menus and tabs are in their setup state with tab 1 in front.
    EXPECT_EQ(console->strJudgeDeviceMode1, "Testing");
    EXPECT_EQ(console->strJudgeDeviceMode4, "Testing");
    EXPECT_EQ(console->objMatchTimer->TotalMillisecondsRemaining(), 0);
    EXPECT_FALSE(console->timDeviceDetect->isActive());
    EXPECT_FALSE(console->mnuBlueOnLeft->isEnabled());
    EXPECT_TRUE(console->mnuShortcuts->isEnabled());
    EXPECT_FALSE(console->mnuTestRemap->isEnabled());
    EXPECT_TRUE(console->sstOlympicSparring->isTabEnabled(0));
    EXPECT_TRUE(console->sstOlympicSparring->isTabEnabled(1));
    EXPECT_FALSE(console->sstOlympicSparring->isTabEnabled(2));
    EXPECT_EQ(console->sstOlympicSparring->currentIndex(), 1);
    // Row 0 of the table is not used for entries, so row 2 is the second entry made, Red's.
    ASSERT_GE(MatchHistoryTable.size(), 3u);
    EXPECT_EQ(MatchHistoryTable[2][colPlayer], 2);

    // Reached again through its function key: no match, nothing happens.
    services.dialogs.Clear();
    // The direct handler call stands for the function key. With no match running, it returns
    // before asking anything.
    console->cmdEndMatch_Click();
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

// End Match pressed while the clock is running stops the loop, yet the round is neither marked
// over nor advanced.
TEST_F(RunConsole, EndMatchDuringTheRunningClockEndsTheLoopWithoutEndingTheRound) {
    StartMatch();
    // A 90-second round keeps the clock running well past the one-second mark where End Match is
    // clicked.
    Type(console->txtRoundDuration, "90");
    console->objMatchTimer->ResetTimer(90);
    // After runs its action at that many milliseconds on the fake clock while PressMain's loop is
    // running.
    After(1000, [&] {
        AddPoints(1, 2);
        services.dialogs.AnswerNext(MsgAnswer::Yes);
        console->cmdEndMatch->click();
    });
    PressMain();
    EXPECT_FALSE(console->blnRoundOver);
    EXPECT_EQ(console->intCurrentRound, 1);
    EXPECT_TRUE(console->blnNoMatchRunning);
    EXPECT_EQ(Caption(console->lblMainTimer), "0:00");
    const std::string file = platform::ReadWholeFile(console->strHistoryFile);
    // rfind(x, 0) == 0 is a starts-with test: Blue's single row is followed directly by the key
    // lines.
    EXPECT_EQ(file.rfind(kBlue2Round1 + "\"Division:\"", 0), 0u) << file;
    // The loop's last pass still rewrote the current-match file after End Match.
    const std::string current = platform::ReadWholeFile(platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch.txt"));
    // The file shows the cleared clock as "0:00" and carries no point-value lines, unlike the
    // history file.
    EXPECT_EQ(current, kBlue2Round1 + KeyLines("2", "0", "Match Results not displayed", "1", "0:00", false));
}

// End Match can land in any yield of a pass of the running clock; the rest of that pass neither asks
// nor announces anything, and the history file keeps its key lines.
TEST_F(RunConsole, EndMatchDuringAPassOfTheLastRoundAsksNothingAndLeavesTheFileWhole) {
    // With a single round, that round is also the last, so its run-out would otherwise announce a
    // winner or ask about overtime.
    MatchSetup setup;
    setup.rounds = "1";
    // Covers a level score and a Blue lead, with End Match landing at ten moments 100 ms apart
    // from one second on.
    for (const bool level : {true, false}) {
        for (int yield = 0; yield < 10; ++yield) {
            SCOPED_TRACE((level ? "level, yield " : "Blue leads, yield ") + std::to_string(yield));
            StartMatch(setup);
            if (!level) AddPoints(1, 2);
            After(1000 + 100 * yield, [&] {
                services.dialogs.AnswerNext(MsgAnswer::Yes);
                console->cmdEndMatch->click();
            });
            services.dialogs.AnswerNext(MsgAnswer::Yes);  // should any question come, it would be taken
            services.dialogs.AnswerNext(MsgAnswer::Yes);
            PressMain();
            scripted.clear();

            EXPECT_EQ(services.dialogs.Messages(), std::vector<std::string>{"Are you sure you want to exit the match?"});
            EXPECT_TRUE(console->blnNoMatchRunning);
            EXPECT_EQ(console->intCurrentRound, 1);
            EXPECT_FALSE(console->timWinner->isActive());
            EXPECT_TRUE(console->txtWinningMessage->isHidden());
            const std::string file = platform::ReadWholeFile(console->strHistoryFile);
            const std::string tail = "\"HeadKickValue:\",\"3\"\r\n";
            ASSERT_GE(file.size(), tail.size());
            // The file ends with the last point-value line, so the key lines were written in full
            // and nothing was appended after them.
            EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
            EXPECT_NE(file.find("\"Match Results:\",\"Match Results not displayed\""), std::string::npos);
            // A fresh script clears the recorded messages and leftover answers before the next
            // iteration.
            services.dialogs = platform::ScriptedDialogs();
        }
    }
}

// A winner decided in overtime, followed by End Match, appends the overtime row behind the
// regulation rows written at the start of overtime.
TEST_F(RunConsole, EndMatchAfterAWinnerInOvertimeAppendsToTheRegulationRows) {
    StartMatch();
    AddPoints(1, 2);
    AddPoints(2, 2);
    ASSERT_NO_FATAL_FAILURE(RunIntoOvertime());
    AddPoints(2, 1);
    PressMain();  // Red wins the overtime round
    ASSERT_EQ(console->dblMatchWinnerCode, 2) << Messages();
    // The winner blink timer is stopped so that it does not tick while End Match runs.
    console->timWinner->stop();

    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    // Red's second row (2 points) carries round 1, and the overtime row carries round 3. The key
    // scores are Blue 0, Red 1 because overtime restarted the scores, and the round reads "O".
    EXPECT_EQ(platform::ReadWholeFile(console->strHistoryFile),
              kBlue2Round1 + "2,0,1,0,0,0,0,2,2,2,0,1,100,0,0,0,0,0,\r\n" +
                  "2,0,1,0,0,0,0,2,1,1,0,3,100,0,0,0,0,0,\r\n" +
                  KeyLines("0", "1", "Winner is Red by Superiority in Overtime.", "O", "0:00", true));
}

// A write that fails must leave the match running, so that a second End Match writes each row
// exactly once.
TEST_F(RunConsole, AFailedEndMatchCanBeRetriedWithoutDoublingRows) {
    StartMatch();
    AddPoints(1, 2);
    console->RefreshMatchDisplay();
    const std::string folder = platform::ProgramPath("matchhistory");
    const std::string moved = platform::ProgramPath("matchhistory_away");
    // With the history folder renamed away, the write cannot find its path.
    platform::RenameFile(folder, moved);

    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    // The failure is reported, the match keeps running, and the match tab (index 2) stays in
    // front.
    EXPECT_EQ(services.dialogs.Messages().back(), "Error 76 : Path not found occurred.");
    EXPECT_FALSE(console->blnNoMatchRunning);
    EXPECT_EQ(console->sstOlympicSparring->currentIndex(), 2);

    // With the folder back, the second attempt finds Blue's row in the file only once.
    platform::RenameFile(moved, folder);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();
    EXPECT_TRUE(console->blnNoMatchRunning);
    EXPECT_EQ(platform::ReadWholeFile(console->strHistoryFile),
              kBlue2Round1 + KeyLines("2", "0", "Match Results not displayed", "1", "0:03", true));
}

// Names too long for a file name are shortened in the file name but written whole inside the file.
TEST_F(RunConsole, EndMatchWithLongNamesWritesItsFile) {
    MatchSetup setup;
    setup.division = std::string(200, 'D');
    std::string blue;
    // Each pass adds two two-byte UTF-8 characters, so the result is 400 bytes.
    for (int k = 0; k < 100; ++k) blue += "\xC3\xA9\xC3\xB6";  // 200 two-byte characters
    setup.blue = blue;
    setup.red = std::string(200, 'R');
    StartMatch(setup);
    AddPoints(1, 2);
    services.dialogs.AnswerNext(MsgAnswer::Yes);
    console->cmdEndMatch->click();

    EXPECT_TRUE(console->blnNoMatchRunning) << Messages();
    const std::string path = console->strHistoryFile;
    const std::string name = path.substr(path.rfind('/') + 1);
    // The name must leave TempFileExtraBytes of room under MaxFileNameBytes.
    EXPECT_LE(name.size() + platform::TempFileExtraBytes, platform::MaxFileNameBytes);
    // The fixed parts stay; the names are cut on a character boundary.
    EXPECT_EQ(name.rfind("OS_2026_03_14_09_26_53_DIV_DDD", 0), 0u) << name;
    EXPECT_NE(name.find("_MATCH_3_Blue_\xC3\xA9\xC3\xB6"), std::string::npos) << name;
    EXPECT_NE(name.find("_Red_RRR"), std::string::npos) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".txt");
    // A round trip through QString keeps the bytes only when no multi-byte character was split.
    EXPECT_EQ(QString::fromStdString(name).toStdString(), name);  // whole UTF-8 characters
    // The file holds the whole names.
    const std::string file = platform::ReadWholeFile(path);
    EXPECT_NE(file.find("\"Blue Player:\",\"" + blue + "\"\r\n"), std::string::npos);
    EXPECT_NE(file.find("\"Red Player:\",\"" + setup.red + "\"\r\n"), std::string::npos);
}

// The current-match file is rewritten while the clock runs, and the copy written before it is kept
// in the _PREV file.
TEST_F(RunConsole, TheCurrentMatchFileFollowsThePassesWithItsPreviousCopy) {
    StartMatch();
    const std::string current = platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch.txt");
    const std::string previous = platform::ProgramPath("matchhistory/CurrentMatch/CurrentMatch_PREV.txt");
    std::string atOneSecond;
    // The read at 1.5 s comes before the point at 1.6 s, so it sees a file with no rows.
    After(1500, [&] { atOneSecond = platform::ReadWholeFile(current); });
    After(1600, [&] { AddPoints(2, 1); });
    PressMain();

    // No rows yet, 0:03 and round 1, with no point-value lines.
    EXPECT_EQ(atOneSecond, KeyLines("0", "0", "Match Results not displayed", "1", "0:03", false));
    // After the round runs out, the file holds Red's row, which still carries round 1. The key
    // lines show round "2" and the next round's full 0:03.
    EXPECT_EQ(platform::ReadWholeFile(current),
              kRed1Round1 + KeyLines("0", "1", "Match Results not displayed", "2", "0:03", false));
    EXPECT_TRUE(platform::FileExists(previous));
    // The previous copy is the snapshot before the last write, so it is no longer the early one.
    EXPECT_NE(platform::ReadWholeFile(previous), atOneSecond);  // the snapshot just before the last
}

// Removing the CurrentMatch folder makes its rewrites fail. The round still runs out and advances
// to 2, no dialog appears, and the folder is not recreated.
TEST_F(RunConsole, WithoutTheCurrentMatchFolderTheMatchRunsOnSilently) {
    StartMatch();
    const std::string folder = platform::ProgramPath("matchhistory/CurrentMatch");
    ASSERT_TRUE(QDir(QString::fromStdString(folder)).removeRecursively());
    PressMain();
    EXPECT_EQ(console->intCurrentRound, 2);
    EXPECT_TRUE(services.dialogs.Calls().empty()) << Messages();
    EXPECT_FALSE(platform::FolderExists(folder));
}
