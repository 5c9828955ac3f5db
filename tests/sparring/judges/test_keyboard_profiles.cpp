// Keyboard profiles: the saved bytes, loading (exact keys, later pairs win, an empty file, a broken
// one, values of several characters), the list, the save dialog kept inside ASCII_Profiles, the
// typed names every save takes or refuses, and saving in the middle of a calibration.
#include "KeyboardSetupFixture.h"

#include <QDir>

#include "TypedProfileNames.h"

namespace {

class KeyboardProfilesTest : public KeyboardSetupTest {
protected:
    void SetUp() override {
        KeyboardSetupTest::SetUp();
        ChooseKeyboard();
    }
    static std::string ProfilePath(const std::string& name) { return platform::ProgramPath("ASCII_Profiles/" + name); }
    static void WriteProfile(const std::string& name, const std::string& bytes) {
        platform::AtomicWriteFile(ProfilePath(name), bytes);
    }
    void ChooseProfile(const std::string& name) {
        QComboBox* list = Combo("cboLoadASCIIProfile");
        const int index = list->findText(QString::fromStdString(name));
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void SaveAs(const std::string& chosenPath) {
        services.dialogs.TypeNext(chosenPath);
        Button("cmdSaveASCIIProfile")->click();
    }
    std::string AllBoxes() const {
        std::string all;
        for (QLineEdit* box : console->KeyBoxes) all += box->text().isEmpty() ? std::string("_") : Str(box->text());
        return all;
    }
};

TEST_F(KeyboardProfilesTest, SavingWritesTheFilledBoxesInOrderAndLoadsTheFileBack) {
    Box("txtJ1B2")->setText(" ");    // a blank is not saved
    Box("txtJ2R4")->setText(",");    // a comma stays inside its quotes
    Box("txtJ3B1")->setText("\"");   // a double quote is written as an apostrophe
    for (QLineEdit* box : console->KeyBoxes)
        if (box->objectName().startsWith("txtJ4")) box->setText("");
    SaveAs(ProfilePath("Club"));

    const std::string expected =
        "\"J1B1:\",\"a\"\r\n\"J1B3:\",\"c\"\r\n\"J1B4:\",\"1\"\r\n\"J1BT:\",\"y\"\r\n"
        "\"J1R1:\",\"d\"\r\n\"J1R2:\",\"e\"\r\n\"J1R3:\",\"f\"\r\n\"J1R4:\",\"2\"\r\n\"J1RT:\",\"z\"\r\n"
        "\"J2B1:\",\"g\"\r\n\"J2B2:\",\"h\"\r\n\"J2B3:\",\"i\"\r\n\"J2B4:\",\"3\"\r\n\"J2BT:\",\"<\"\r\n"
        "\"J2R1:\",\"j\"\r\n\"J2R2:\",\"k\"\r\n\"J2R3:\",\"l\"\r\n\"J2R4:\",\",\"\r\n\"J2RT:\",\">\"\r\n"
        "\"J3B1:\",\"'\"\r\n\"J3B2:\",\"n\"\r\n\"J3B3:\",\"o\"\r\n\"J3B4:\",\"5\"\r\n\"J3BT:\",\"[\"\r\n"
        "\"J3R1:\",\"p\"\r\n\"J3R2:\",\"q\"\r\n\"J3R3:\",\"r\"\r\n\"J3R4:\",\"6\"\r\n\"J3RT:\",\"]\"\r\n";
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath("Club.txt")), expected);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + ProfilePath("Club.txt")});
    EXPECT_EQ(Str(Combo("cboLoadASCIIProfile")->currentText()), "Club.txt");

    // Loaded back: the blank box is empty now, and every saved line reads back into its box.
    EXPECT_EQ(BoxText("txtJ1B2"), "");
    EXPECT_EQ(BoxText("txtJ3B1"), "'");
    EXPECT_EQ(Code('\''), 'm');
    EXPECT_EQ(Code(','), '4');
    EXPECT_EQ(Code('s'), 0);

    // A name with its extension in capitals gets ".txt" all the same.
    SaveAs(ProfilePath("Spare.TXT"));
    EXPECT_TRUE(platform::FileExists(ProfilePath("Spare.TXT.txt")));
}

TEST_F(KeyboardProfilesTest, LoadingTakesExactKeysOnlyAndTheLaterPairWins) {
    WriteProfile("Mixed.txt",
                 "\"J1B1:\",\"k\"\r\n"
                 "\"J1B2\",\" m \"\r\n"       // no colon: accepted; the value is trimmed
                 "\"j1b3:\",\"x\"\r\n"        // other letter case: passed over
                 "\"J5B1:\",\"x\"\r\n"        // no such box
                 "\"J1R1:\",\"p\",\"J1R1:\",\"ab\"\r\n"  // two pairs on one line: the later wins
                 "\"J2BT:\",\" \"\r\n");       // a blank value empties its box
    WriteProfile("Empty.txt", "");
    // The list shows the folder as it was when the keyboard type was last chosen.
    ChooseKeyboard();
    ChooseProfile("Mixed.txt");
    EXPECT_TRUE(services.dialogs.Calls().empty());
    EXPECT_EQ(AllBoxes(), "km___ab" + std::string(34, '_'));
    const struct { char key; char code; } map[] = {{'k', 'a'}, {'m', 'b'}, {'a', 'd'}, {'b', 0}, {'c', 0}, {'<', 0}, {'g', 0}};
    for (const auto& m : map) {
        SCOPED_TRACE(std::string(1, m.key));
        EXPECT_EQ(Code(m.key), m.code);
    }

    // An empty file keeps the boxes; the key map is rebuilt from them.
    Box("txtJ1B3")->setText("w");
    ChooseProfile("Empty.txt");
    EXPECT_EQ(BoxText("txtJ1B1"), "k");
    EXPECT_EQ(Code('w'), 'c');
}

TEST_F(KeyboardProfilesTest, ALoadedValueStaysWholeWhileTheOfficialTypesOneCharacter) {
    WriteProfile("Long.txt", "\"J1B1:\",\"ab\"\r\n\"J1B2:\",\" xyz \"\r\n");
    ChooseKeyboard();
    ChooseProfile("Long.txt");
    EXPECT_EQ(BoxText("txtJ1B1"), "ab");
    EXPECT_EQ(BoxText("txtJ1B2"), "xyz");
    const struct { char key; char code; } map[] = {{'a', 'a'}, {'x', 'b'}, {'b', 0}, {'y', 0}};
    for (const auto& m : map) {
        SCOPED_TRACE(std::string(1, m.key));
        EXPECT_EQ(Code(m.key), m.code);
    }
    SaveAs(ProfilePath("Again"));
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath("Again.txt")), "\"J1B1:\",\"ab\"\r\n\"J1B2:\",\"xyz\"\r\n");
    EXPECT_EQ(BoxText("txtJ1B1"), "ab");

    // Typed into a box, a second key is refused; the focus selects the character, so a key replaces it.
    Button("cmdRecalAscA")->click();
    Press("txtJ1B1", "Q");
    QKeyEvent second(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "W");
    QApplication::sendEvent(Box("txtJ1B1"), &second);
    EXPECT_EQ(BoxText("txtJ1B1"), "Q");
    Press("txtJ1B2", "S");
    Press("txtJ1B1", "R");
    EXPECT_EQ(BoxText("txtJ1B1") + BoxText("txtJ1B2"), "RS");
}

TEST_F(KeyboardProfilesTest, ABrokenProfileChangesNothingAndChoosingOneEndsACalibration) {
    WriteProfile("Broken.txt", "\"J1B1:\",\"k\"\r\n\"J1B2:\"\r\n");
    WriteProfile("Judge1.txt", "\"J1B1:\",\"K\"\r\n");
    ChooseKeyboard();
    Button("cmdRecalAscB")->click();  // judge 2 calibrating: its boxes empty
    Press("txtJ2B1", "Z");
    const std::string before = AllBoxes();

    ChooseProfile("Broken.txt");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 62 : Input past end of file occurred."});
    EXPECT_EQ(AllBoxes(), before);
    EXPECT_EQ(Code('a'), 'a');
    EXPECT_EQ(Code('g'), 'g');  // the calibration was never saved
    EXPECT_EQ(Str(Button("cmdRecalAscB")->text()), "Calibrate Judge");
    EXPECT_TRUE(Box("txtJ2B1")->isReadOnly());

    // A vanished file is reported the same way.
    platform::DeleteFileIfExists(ProfilePath("Judge1.txt"));
    ChooseProfile("Judge1.txt");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 53 : File not found occurred."});
    EXPECT_EQ(AllBoxes(), before);
}

TEST_F(KeyboardProfilesTest, TheSaveDialogStaysInTheProfilesFolder) {
    const std::string refused = "Error 52 : Bad file name or number occurred.";
    for (const std::string& chosen :
         {platform::ProgramPath("matchhistory/Elsewhere"), ProfilePath("../Up"), std::string("..\\Up")}) {
        SCOPED_TRACE(chosen);
        SaveAs(chosen);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{refused});
    }
    EXPECT_FALSE(platform::FileExists(platform::ProgramPath("matchhistory/Elsewhere.txt")));
    EXPECT_FALSE(platform::FileExists(platform::ProgramPath("Up.txt")));
    EXPECT_TRUE(platform::ListFiles(platform::ProgramPath("ASCII_Profiles"), ".txt").empty());

    Button("cmdSaveASCIIProfile")->click();  // cancelled: nothing written, nothing shown
    EXPECT_EQ(services.dialogs.Last().kind, platform::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(services.dialogs.Last().file.StartFolder, platform::ProgramPath("ASCII_Profiles"));
    EXPECT_TRUE(TakeMessages().empty());
    SaveAs("Bare");  // a bare name lands in the folder
    EXPECT_TRUE(platform::FileExists(ProfilePath("Bare.txt")));
}

TEST_F(KeyboardProfilesTest, ALongNameIsShortenedAndANameOfDotsAndBlanksIsRefused) {
    // A name too long for the file system (with the save's temporary file) loses its end.
    SaveAs(ProfilePath(std::string(300, 'k')));
    const std::string name = std::string(244, 'k') + ".txt";
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + ProfilePath(name)});
    EXPECT_EQ(Str(Combo("cboLoadASCIIProfile")->currentText()), name);
    EXPECT_TRUE(platform::FileExists(ProfilePath(name)));

    // A name of nothing but dots and blanks would be a hidden file no list shows: refused, nothing written.
    for (const char* typed : {".", "..", ". .", " .", "...", "..txt"}) {
        SCOPED_TRACE(typed);
        SaveAs(ProfilePath(typed));
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error 52 : Bad file name or number occurred."});
    }
    const QDir folder(QString::fromStdString(ProfilePath("")));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(KeyboardProfilesTest, ATypedNameIsSavedListedAndLoadedBackOrRefused) {
    char key = 'A';
    for (const TypedProfileName& n : TypedProfileNames()) {
        SCOPED_TRACE(n.typed);
        const QStringList before = AllFilesIn(ProfilePath(""));
        Box("txtJ1B1")->setText(QString(QChar(++key)));
        SaveAs(ProfilePath(n.typed));
        if (n.saved.empty()) {
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{kBadFileName});
            EXPECT_EQ(AllFilesIn(ProfilePath("")), before);
            continue;
        }
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Profile saved as " + ProfilePath(n.saved)});
        EXPECT_EQ(Str(Combo("cboLoadASCIIProfile")->currentText()), n.saved);
        Box("txtJ1B1")->setText("a");
        ChooseProfile(n.saved);
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(BoxText("txtJ1B1"), std::string(1, key));
        EXPECT_EQ(Code(key), 'a');
    }
}

TEST_F(KeyboardProfilesTest, AListedProfileLoadsWhateverDotsItsNameHolds) {
    WriteProfile("v1..2.txt", "\"J1B1:\",\"k\"\r\n");
    WriteProfile("a\\b.txt", "\"J1B1:\",\"m\"\r\n");
    ChooseKeyboard();
    ChooseProfile("v1..2.txt");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(BoxText("txtJ1B1"), "k");
    EXPECT_EQ(Code('k'), 'a');
    ChooseProfile("a\\b.txt");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(BoxText("txtJ1B1"), "m");
}

TEST_F(KeyboardProfilesTest, SavingDuringACalibrationOfAllJudgesWritesTheBoxesAndFinishesIt) {
    Button("cmdCalibrateAll")->click();
    Press("txtJ1B1", "Q");
    Press("txtJ4RT", "W");
    SaveAs(ProfilePath("Two"));
    EXPECT_EQ(platform::ReadWholeFile(ProfilePath("Two.txt")), "\"J1B1:\",\"Q\"\r\n\"J4RT:\",\"W\"\r\n");
    EXPECT_EQ(Str(Button("cmdCalibrateAll")->text()), "Calibrate All -->");
    EXPECT_TRUE(Button("cmdRecalAscA")->isEnabled());
    EXPECT_TRUE(Box("txtJ1B1")->isReadOnly());
    EXPECT_EQ(Code('Q'), 'a');
    EXPECT_EQ(Code('W'), '\\');
    EXPECT_EQ(Code('a'), 0);
}

}  // namespace
