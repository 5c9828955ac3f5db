// Sparring profiles: the list, Save in its exact format, Apply and broken files.
#include "ConsoleFixture.h"

#include <QDir>

#include "TypedProfileNames.h"
#include "platform/RuntimeError.h"

namespace {
// The exact bytes Save writes from the form's design values: 44 lines of quoted key and value,
// each ending in CRLF, ticks written as Checked or Unchecked and the penalty method as its list
// text. Any change of order, quoting or line ends breaks the comparison.
const char* const kDesignProfile =
    "\"Rounds:\",\"2\"\r\n\"Duration:\",\"90\"\r\n\"Rest:\",\"30\"\r\n\"InjuryTimeout:\",\"60\"\r\n"
    "\"NumberOfJudges:\",\"3\"\r\n\"JudgesToConfirm:\",\"2\"\r\n\"SecondsToConfirm:\",\"1.5\"\r\n"
    "\"BoundaryScoring:\",\"Checked\"\r\n\"MaxOppPoints:\",\"3\"\r\n\"TechnicalPoint:\",\"Checked\"\r\n"
    "\"TechPointsForOne:\",\"0\"\r\n\"TechPointsForTwo:\",\"1\"\r\n\"TechPointsForThree:\",\"1\"\r\n"
    "\"TechPointsForFour:\",\"0\"\r\n\"Superiority:\",\"Checked\"\r\n\"PointSpread:\",\"Unchecked\"\r\n"
    "\"PointSpreadPoints:\",\"0\"\r\n\"PointSpreadEarliestRound:\",\"0\"\r\n\"PointCeiling:\",\"Unchecked\"\r\n"
    "\"PointCeilingPoints:\",\"0\"\r\n\"PointCeilingEarliestRound:\",\"0\"\r\n\"Deductions:\",\"Checked\"\r\n"
    "\"DeductionPoints:\",\"4\"\r\n\"PenaltyMethod:\",\"Deduct Points from Player Score\"\r\n"
    "\"JuniorSafetyRules:\",\"Unchecked\"\r\n\"PlaySounds:\",\"Unchecked\"\r\n\"OTRounds:\",\"1\"\r\n"
    "\"OTDuration:\",\"90\"\r\n\"OTRest:\",\"30\"\r\n\"OTResetScores:\",\"Checked\"\r\n"
    "\"OTResetPenalties:\",\"Checked\"\r\n\"OTSuperiority:\",\"Checked\"\r\n\"OTPointSpread:\",\"Checked\"\r\n"
    "\"OTPointSpreadPoints:\",\"1\"\r\n\"OTPointCeiling:\",\"Unchecked\"\r\n\"OTPointCeilingPoints:\",\"0\"\r\n"
    "\"OTDeductions:\",\"Unchecked\"\r\n\"OTDeductionPoints:\",\"0\"\r\n\"OTExcludeDeductions:\",\"Unchecked\"\r\n"
    "\"OTWooSiGirok:\",\"Unchecked\"\r\n\"BestOf3Scoring:\",\"Unchecked\"\r\n\"PunchValue:\",\"1\"\r\n"
    "\"BodyKickValue:\",\"2\"\r\n\"HeadKickValue:\",\"3\"\r\n";

class ProfileTest : public ConsoleTest {
protected:
    // Every profile lives in SparringProfiles under the program path; ProfilePath("") gives the
    // folder itself.
    std::string ProfilePath(const std::string& name) const { return platform::ProgramPath("SparringProfiles/" + name); }
    // Writes the file, rebuilds the list so that it holds the new entry, then selects it;
    // selecting before the reload would find no matching entry.
    void WriteProfile(const std::string& name, const std::string& content) {
        platform::AtomicWriteFile(ProfilePath(name), content);
        console->LoadCustomSparringSettings();
        Combo("cboSparrinigRules")->setCurrentText(QString::fromStdString(name));
    }
    void Apply() { Button("cmdAppyRules")->click(); }
};
}  // namespace

// "Finals", typed without an extension, is saved as Finals.txt; the dialog starts in the profiles
// folder with no file name, the new entry becomes the list's selection, and the settings message,
// shown by hand first, is hidden.
TEST_F(ProfileTest, SavedFromTheDesignValuesItHoldsTheFortyFourLines) {
    Label("lblSettingMsg")->setVisible(true);
    services.dialogs.TypeNext(ProfilePath("Finals"));
    Button("cmdSaveSparringProfile")->click();
    ASSERT_FALSE(services.dialogs.Calls().empty());
    EXPECT_EQ(services.dialogs.Calls()[0].kind, platform::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(services.dialogs.Calls()[0].file.StartFolder, platform::ProgramPath("SparringProfiles"));
    EXPECT_EQ(services.dialogs.Calls()[0].file.FileName, "");
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath("Finals.txt")), kDesignProfile);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Sparring profile saved as " + ProfilePath("Finals.txt")});
    EXPECT_EQ(Str(Combo("cboSparrinigRules")->currentText()), "Finals.txt");
    EXPECT_TRUE(Label("lblSettingMsg")->isHidden());

    // A name typed with another extension keeps it and gets ".txt"; a cancelled dialog does nothing.
    services.dialogs.TypeNext(ProfilePath("Finals.TXT"));
    Button("cmdSaveSparringProfile")->click();
    EXPECT_TRUE(platform::FileExists(ProfilePath("Finals.TXT.txt")));
    TakeMessages();
    // Nothing is queued for the dialog this time, so it acts as cancelled: no message, and the
    // list keeps its two entries, Finals.txt and Finals.TXT.txt.
    Button("cmdSaveSparringProfile")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Combo("cboSparrinigRules")->count(), 2);
}

TEST_F(ProfileTest, ALongNameIsShortenedAndANameOfDotsAndBlanksIsRefused) {
    // A name too long for the file system (with the save's temporary file) loses its end.
    services.dialogs.TypeNext(ProfilePath(std::string(300, 's')));
    Button("cmdSaveSparringProfile")->click();
    // Of 300 typed characters, 244 are kept, plus ".txt": 248 in all.
    const std::string name = std::string(244, 's') + ".txt";
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Sparring profile saved as " + ProfilePath(name)});
    EXPECT_EQ(Str(Combo("cboSparrinigRules")->currentText()), name);

    // A name of nothing but dots and blanks would be a hidden file no list shows: refused, nothing written.
    for (const char* typed : {".", "..", ". .", " .", "..txt"}) {
        SCOPED_TRACE(typed);
        services.dialogs.TypeNext(ProfilePath(typed));
        Button("cmdSaveSparringProfile")->click();
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 52 : Bad file name or number occurred."});
    }
    const QDir folder(QString::fromStdString(ProfilePath("")));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(Combo("cboSparrinigRules")->count(), 1);
}

// Five controls are changed and saved, then a fresh console is built, and applying the profile
// must bring all five back.
TEST_F(ProfileTest, ASavedProfileAppliesBackUnchanged) {
    Type(Box("txtRoundDuration"), "120");
    Check("chkPointSpread")->setChecked(true);
    Combo("cboHandlePenalties")->setCurrentIndex(1);
    Check("chkOTZeroScores")->setChecked(false);
    Check("chkWooSiGirok")->setChecked(true);
    services.dialogs.TypeNext(ProfilePath("Regional.txt"));
    Button("cmdSaveSparringProfile")->click();
    const std::string saved = platform::ReadWholeFile(ProfilePath("Regional.txt"));
    EXPECT_NE(saved.find("\"Duration:\",\"120\"\r\n"), std::string::npos);
    // Penalty list index 1 is saved as its text; unticking chkOTZeroScores alone writes both
    // overtime reset keys as Unchecked.
    EXPECT_NE(saved.find("\"PenaltyMethod:\",\"Add Points to Opponent Score\"\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\"OTResetScores:\",\"Unchecked\"\r\n\"OTResetPenalties:\",\"Unchecked\"\r\n"),
              std::string::npos);

    // TearDown and SetUp build a new console over the same folder, so the saved file survives and
    // the start-up list holds just it, already selected; TakeMessages drops whatever start-up
    // reported.
    TearDown();
    SetUp();
    TakeMessages();
    ASSERT_EQ(Combo("cboSparrinigRules")->count(), 1);
    EXPECT_EQ(Str(Combo("cboSparrinigRules")->currentText()), "Regional.txt");
    Apply();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Str(Box("txtRoundDuration")->text()), "120");
    EXPECT_TRUE(Check("chkPointSpread")->isChecked());
    EXPECT_EQ(Combo("cboHandlePenalties")->currentIndex(), 1);
    EXPECT_FALSE(Check("chkOTZeroScores")->isChecked());
    EXPECT_FALSE(Check("chkOTResetPenalties")->isChecked());
    EXPECT_TRUE(Check("chkWooSiGirok")->isChecked());
    QLabel* msg = Label("lblSettingMsg");
    EXPECT_FALSE(msg->isHidden());
    EXPECT_EQ(Str(msg->text()), "Options are set to profile Regional.txt");
    EXPECT_EQ(frmOSMatch::ForeColor(msg), QColor(255, 0, 0));

    // Applying it again gives the same; choosing another entry hides the message.
    Apply();
    EXPECT_EQ(Str(msg->text()), "Options are set to profile Regional.txt");
    EXPECT_FALSE(msg->isHidden());
    // Index -1, with no entry chosen, is enough to hide the message.
    Combo("cboSparrinigRules")->setCurrentIndex(-1);
    EXPECT_TRUE(msg->isHidden());
}

// The file says 2 rounds and then ticks Best of 3: ticking the unticked box sets the rounds to 3
// and disables FrameTie after the rounds line was read, so 3 wins. A second Apply finds the box
// already ticked, the coupling does not fire, and the file's 2 stays.
TEST_F(ProfileTest, BestOfThreeFromAProfileFollowsTheCoupling) {
    WriteProfile("Bo3.txt", "\"Rounds:\",\"2\"\r\n\"BestOf3Scoring:\",\"Checked\"\r\n");
    Apply();
    EXPECT_EQ(Str(Box("txtRounds")->text()), "3");
    EXPECT_FALSE(Find<QGroupBox>("FrameTie")->isEnabled());
    Apply();  // already ticked: the file's rounds stay
    EXPECT_EQ(Str(Box("txtRounds")->text()), "2");
}

TEST_F(ProfileTest, OnlyTheKeysInTheFileChange) {
    // Values are trimmed ("  90  " gives 90, " 45" gives 45), unknown keys are skipped, the
    // lower-case "rounds:" matches nothing so txtRounds keeps 2, and "yes" leaves Deductions
    // unticked; none of this raises a message.
    WriteProfile("Part.txt", "\"Duration:\",\"  90  \"\r\n\"Unknown:\",\"5\"\r\n\"Rest:\",\" 45\"\r\n"
                             "\"Superiority:\",\"Unchecked\"\r\n\"rounds:\",\"4\"\r\n\"Deductions:\",\"yes\"\r\n"
                             "\"OTResetPenalties:\",\"Unchecked\"\r\n");
    Type(Box("txtRoundDuration"), "60");
    Apply();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Str(Box("txtRoundDuration")->text()), "90");
    EXPECT_EQ(Str(Box("txtRest")->text()), "45");
    EXPECT_EQ(Str(Box("txtRounds")->text()), "2");
    EXPECT_TRUE(Check("chkSuperiority")->isChecked());
    EXPECT_FALSE(Check("chkDeductions")->isChecked());
    // Either overtime reset key sets both boxes of the pair.
    EXPECT_FALSE(Check("chkOTResetPenalties")->isChecked());
    EXPECT_FALSE(Check("chkOTZeroScores")->isChecked());
}

// Each case starts from a fresh console. Lines before the bad one take effect (Rest 40 or 41),
// while the Rounds line at or after it never does; the error number is reported and the settings
// message stays hidden.
TEST_F(ProfileTest, BrokenProfilesAreReportedAndKeepWhatCameBefore) {
    struct Case {
        const char* content;
        const char* message;
        const char* rest;  // txtRest afterwards
    };
    // "Half" is not an entry of the penalty list, giving Error 380; a key with no value field
    // gives Error 62.
    const Case cases[] = {
        {"\"Rest:\",\"40\"\r\n\"PenaltyMethod:\",\"Half\"\r\n\"Rounds:\",\"4\"\r\n",
         "Error 380 : Invalid property value occurred.", "40"},
        {"\"Rest:\",\"41\"\r\n\"Rounds:\"\r\n", "Error 62 : Input past end of file occurred.", "41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        TearDown();
        SetUp();
        WriteProfile("Bad.txt", c.content);
        Apply();
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Str(Box("txtRest")->text()), c.rest);
        EXPECT_EQ(Str(Box("txtRounds")->text()), "2");
        EXPECT_TRUE(Label("lblSettingMsg")->isHidden());
    }
    // The entry's file has gone.
    TearDown();
    SetUp();
    WriteProfile("Gone.txt", "\"Rest:\",\"40\"\r\n");
    // The entry is still listed, but its file is gone: Error 53, and Rest keeps its design value
    // of 30.
    platform::DeleteFileIfExists(ProfilePath("Gone.txt"));
    Apply();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 53 : File not found occurred."});
    EXPECT_EQ(Str(Box("txtRest")->text()), "30");
}

// With no profiles listed, Apply shows nothing and leaves the settings message as it was, here
// shown.
TEST_F(ProfileTest, ApplyWithAnEmptyListDoesNothing) {
    Label("lblSettingMsg")->setVisible(true);
    Apply();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(Label("lblSettingMsg")->isHidden());
}

TEST_F(ProfileTest, AProfileNameCannotLeaveTheProfilesFolder) {
    platform::AtomicWriteFile(platform::ProgramPath("outside.txt"), "\"Rest:\",\"40\"\r\n");
    for (const char* name : {"../outside.txt", "sub/x.txt", "..", ".", ""}) {
        try {
            console->LoadSparringSetupProfiles("", name);
            ADD_FAILURE() << name;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.Number(), platform::errBadFileNameOrNumber) << name;
        }
    }
    EXPECT_EQ(Str(Box("txtRest")->text()), "30");
}

TEST_F(ProfileTest, AListedProfileIsAppliedWhateverItsNameHolds) {
    // Names put into the folder by hand may hold characters that no save writes.
    int rest = 40;
    // Rest rises through 41, 42 and 43, so each case proves its own file was read and not the one
    // before.
    for (const char* name : {"v1..2.txt", "Kids: 8.txt", "a\\b.txt"}) {
        SCOPED_TRACE(name);
        WriteProfile(name, "\"Rest:\",\"" + std::to_string(++rest) + "\"\r\n");
        Apply();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(Str(Box("txtRest")->text()), std::to_string(rest));
    }
}

// TypedProfileNames pairs each typed name with its saved name, or with an empty one for a refusal.
// A refused save reports kBadFileName and leaves the folder's file list exactly as before; an
// accepted one is listed and selected, and after the box is reset to 30 it brings its Rest back.
TEST_F(ProfileTest, ATypedNameIsSavedListedAndAppliedBackOrRefused) {
    int rest = 40;
    for (const TypedProfileName& n : TypedProfileNames()) {
        SCOPED_TRACE(n.typed);
        const QStringList before = AllFilesIn(ProfilePath(""));
        Type(Box("txtRest"), std::to_string(++rest));
        services.dialogs.TypeNext(ProfilePath(n.typed));
        Button("cmdSaveSparringProfile")->click();
        if (n.saved.empty()) {
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{kBadFileName});
            EXPECT_EQ(AllFilesIn(ProfilePath("")), before);
            continue;
        }
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Sparring profile saved as " + ProfilePath(n.saved)});
        EXPECT_EQ(Str(Combo("cboSparrinigRules")->currentText()), n.saved);
        Type(Box("txtRest"), "30");
        Apply();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(Str(Box("txtRest")->text()), std::to_string(rest));
        EXPECT_EQ(Str(Label("lblSettingMsg")->text()), "Options are set to profile " + n.saved);
    }
}

// The list is built at start-up: only .txt files are listed, sorted so that A.txt comes first
// although B.txt was written first; notes.doc is left out, and the first entry is selected.
TEST_F(ProfileTest, TheListHoldsTheTextFilesOfTheProfilesFolder) {
    platform::AtomicWriteFile(ProfilePath("B.txt"), "");
    platform::AtomicWriteFile(ProfilePath("A.txt"), "");
    platform::AtomicWriteFile(ProfilePath("notes.doc"), "");
    TearDown();
    SetUp();
    QComboBox* list = Combo("cboSparrinigRules");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Str(list->itemText(0)) + Str(list->itemText(1)), "A.txtB.txt");
    EXPECT_TRUE(Label("lblSettingMsg")->isHidden());
}

// A save into a folder that does not exist reports Error 76; the list, its selection and the
// settings message stay as they were.
TEST_F(ProfileTest, ASaveThatCannotBeWrittenIsReportedAndChangesNothing) {
    WriteProfile("Kept.txt", "");
    Label("lblSettingMsg")->setVisible(true);
    services.dialogs.TypeNext(platform::ProgramPath("NoSuchFolder/Finals"));
    Button("cmdSaveSparringProfile")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 76 : Path not found occurred."});
    EXPECT_EQ(Combo("cboSparrinigRules")->count(), 1);
    EXPECT_EQ(Str(Combo("cboSparrinigRules")->currentText()), "Kept.txt");
    EXPECT_FALSE(Label("lblSettingMsg")->isHidden());
}
