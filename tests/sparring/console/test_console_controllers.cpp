// The console's game-controller judges, driven by its controls: detection, a match scored from
// controllers, Test / Remap, the watchdog's lamps, reordering and recalibration.
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include "ConsoleFixture.h"
#include "sparring/judges/FakeGameDevices.h"

namespace {

class ConsoleControllers : public ConsoleTest {
protected:
    judges::FakeGameDevices pads;  // made before the console, gone after it
    int pad1 = -1, pad2 = -1;

    void SetUp() override {
        ConsoleTest::SetUp();
        pad1 = pads.Attach("Pad One", 0x0079, 0x0011, "usb-1");
        pad2 = pads.Attach("Pad Two", 0x0079, 0x0011, "usb-2");
        WriteShortcuts("");
        // The official chooses game controllers for the judges: the "USB Game Devices" tab opens.
        QComboBox* type = Combo("cboControllerType");
        const int usb = type->findText("USB Game Devices");
        type->setCurrentIndex(usb);
        emit type->activated(usb);
        ASSERT_EQ(console->intControllerType, 2);
        ASSERT_TRUE(console->sstControlSetup->isTabEnabled(1));
    }
    void Press(int pad, int button) {
        pads.SetButton(pad, button, true);
        pads.Pump();
        pads.SetButton(pad, button, false);
        pads.Pump();
    }
    std::string Log() const { return Str(console->txtASCIIKeys->text()); }
    QColor Lamp(int index) const {
        return frmOSMatch::BackColor(Label(("shpPresses_" + std::to_string(index)).c_str()));
    }
    std::string Description(const char* name) const { return Str(Find<QPlainTextEdit>(name)->toPlainText()); }
    void Tick() { QMetaObject::invokeMethod(console->timDeviceDetect, "timeout"); }
};

TEST_F(ConsoleControllers, DetectDevicesDescribesAndNumbersTheControllers) {
    Button("cmdUSBDetect")->click();
    EXPECT_EQ(Description("txtC1USB").substr(0, 23), "Controller 1:   Pad One");
    EXPECT_EQ(Description("txtC2USB").substr(0, 23), "Controller 2:   Pad Two");
    EXPECT_EQ(Description("txtC3USB"), "");
    EXPECT_EQ(Str(Box("txtJudgeNumber_1")->text()), "2");
    EXPECT_EQ(Str(Box("txtJudgeNumber_2")->text()), "");
    EXPECT_EQ(console->strDeviceName2, "Pad Two");

    pads.Detach(pad1);
    pads.Detach(pad2);
    Button("cmdUSBDetect")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"No devices found."});
    EXPECT_EQ(Description("txtC1USB"), "");
    EXPECT_EQ(console->strDeviceName1, "Unknown USB");
}

TEST_F(ConsoleControllers, ControllersScoreFromStartMatchAndNotDuringTestRemap) {
    Button("cmdUSBDetect")->click();
    Press(pad1, 7);  // "Testing" until Start Match: judge 1's Blue 1 lamp
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(Lamp(0), QColor(0, 0, 255));
    Press(pad2, 6);  // judge 2's Red 1
    EXPECT_EQ(Lamp(12), QColor(255, 0, 0));
    Press(pad1, 7);
    EXPECT_EQ(Lamp(0), QColor(0, 0, 0));
    StartMatch();
    EXPECT_EQ(console->intDevicesAtStart, 2);
    Press(pad1, 7);  // judge 1 Blue 1
    Press(pad2, 3);  // judge 2 Blue 4
    EXPECT_EQ(Log(), "a3");

    console->mnuTestRemap->trigger();
    EXPECT_FALSE(Button("cmdReturnToMatch")->isHidden());
    EXPECT_FALSE(console->timDeviceDetect->isActive());
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_FALSE(Tabs()->isTabEnabled(2));
    Press(pad1, 7);
    EXPECT_EQ(Log(), "a3");
    EXPECT_EQ(Lamp(0), QColor(0, 0, 255));

    Button("cmdReturnToMatch")->click();
    EXPECT_TRUE(Button("cmdReturnToMatch")->isHidden());
    EXPECT_TRUE(console->timDeviceDetect->isActive());
    EXPECT_EQ(console->timDeviceDetect->interval(), 5000);
    EXPECT_EQ(Tabs()->currentIndex(), 2);
    EXPECT_FALSE(Tabs()->isTabEnabled(0));
    Press(pad1, 6);  // judge 1 Red 1
    EXPECT_EQ(Log(), "a3d");
}

TEST_F(ConsoleControllers, TheWatchdogRecoloursTheStatusLampsOnlyForGameControllers) {
    Button("cmdUSBDetect")->click();
    StartMatch();
    pads.Detach(pad2);
    console->intControllerType = 1;
    Tick();
    Tick();
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblControllerStatus_1")), QColor(0, 255, 0));  // keyboard judges
    console->intControllerType = 2;
    Tick();
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblControllerStatus_1")), QColor(0, 255, 0));  // one failed attempt
    Tick();
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblControllerStatus_1")), QColor(255, 0, 0));
    pads.Reattach(pad2);
    Tick();
    EXPECT_EQ(frmOSMatch::BackColor(Label("lblControllerStatus_1")), QColor(0, 255, 0));
    Press(pad2, 1);
    EXPECT_EQ(Log(), "h");
}

TEST_F(ConsoleControllers, ReorderJudgesSwapsControllersAndTellsMistakes) {
    Button("cmdUSBDetect")->click();
    Box("txtJudgeNumber_0")->setText("2");
    Box("txtJudgeNumber_1")->setText("1");
    Button("cmdReorderJudges")->click();
    EXPECT_EQ(console->strDeviceName1, "Pad Two");
    EXPECT_EQ(Description("txtC1USB").substr(0, 23), "Controller 2:   Pad Two");
    EXPECT_EQ(Str(Box("txtJudgeNumber_0")->text()), "1");
    StartMatch();
    Press(pad2, 7);
    EXPECT_EQ(Log(), "a");

    console->mnuTestRemap->trigger();  // reordering in the middle of the match
    QLineEdit* box = Box("txtJudgeNumber_1");
    box->setText("3");
    Enter(box);
    QCoreApplication::processEvents();
    EXPECT_EQ(Str(box->selectedText()), "3");
    Button("cmdReorderJudges")->click();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"Invalid value in the Judge two position.  Restart by clicking 'Detect' again."});
}

TEST_F(ConsoleControllers, RecalibrateJudgePromptsForTenPressesAndSavesTheProfile) {
    Button("cmdUSBDetect")->click();
    Press(pad1, 7);  // judge 1's lamp stays lit
    Press(pad2, 7);  // judge 2's Blue 1 lamp goes dark before the prompts
    int button = 0;
    services.dialogs.WhileOpen = [&](const platform::ScriptedDialogs::Call& call) {
        if (call.prompt) Press(pad2, button++);
    };
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Button("cmdRecalDevB")->click();
    EXPECT_EQ(TakeMessages().size(), 11u);
    EXPECT_EQ(console->strJudgeDeviceMode2, "Testing");
    for (int lamp : {8, 9, 10, 11, 35, 12, 13, 14, 15, 34}) EXPECT_NE(Lamp(lamp), QColor(0, 0, 0)) << lamp;  // each lit once
    EXPECT_EQ(Lamp(0), QColor(0, 0, 255));
    EXPECT_EQ(platform::ReadWholeFile(platform::ProgramPath("Controller_Profiles/00110079-0000-0000-0000-504944564944.txt"))
                  .substr(0, 22),
              "Blue 1,B0\r\nBlue 2,B1\r\n");
    StartMatch();
    Press(pad2, 4);  // Blue T of judge 2
    EXPECT_EQ(Log(), "J");
}

TEST_F(ConsoleControllers, ReleasingTheControllersSilencesThem) {
    Button("cmdUSBDetect")->click();
    StartMatch();
    console->ReleaseUSBDevices();
    EXPECT_EQ(pads.OpenDevices(), 0);
    EXPECT_EQ(console->strDeviceName1, "Unknown USB");
    Press(pad1, 7);
    EXPECT_EQ(Log(), "");

    // Closing the console lets the controllers go too, after the match has ended.
    TakeMessages();
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Button("cmdEndMatch")->click();
    console->sstOlympicSparring->setTabEnabled(0, true);
    Button("cmdUSBDetect")->click();
    ASSERT_EQ(pads.OpenDevices(), 2);
    // Choosing the controller type again lets go of them too; a new detection takes them back.
    QComboBox* type = Combo("cboControllerType");
    emit type->activated(type->currentIndex());
    EXPECT_EQ(pads.OpenDevices(), 0);
    EXPECT_EQ(console->strDeviceName1, "Unknown USB");
    Button("cmdUSBDetect")->click();
    ASSERT_EQ(pads.OpenDevices(), 2);
    console->close();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Are you sure you want to exit the match?"});
    EXPECT_EQ(pads.OpenDevices(), 0);
}

// Closed and opened again from the launcher, the console shows the controller set-up that its start-up
// puts in force: no controller type chosen while the keyboard judges score, the set-up tabs disabled,
// no controller described and no keyboard profile shown as loaded. Choosing "USB Game Devices" again
// is needed, and detects the controllers.
TEST(ConsoleReopened, ShowsTheControllerSetupInForce) {
    platform::TestServices services;
    judges::FakeGameDevices pads;  // made before the console, gone after it
    pads.Attach("Pad One", 0x0079, 0x0011, "usb-1");
    platform::AtomicWriteFile(platform::ProgramPath("ASCII_Profiles/Ring 2.txt"), "\"J1B1:\",\"q\"\r\n");
    QPointer<frmOSMatch> console = &ShowConsole();
    const auto find = [&](const char* name) { return FindNamed<QWidget>(console.data(), name); };
    const auto text = [&](const char* name) {
        QWidget* w = find(name);
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText().toStdString();
    };
    const auto choose = [](QComboBox* list, const char* entry) {
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry;
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    QComboBox* type = console->findChild<QComboBox*>("cboControllerType");
    QComboBox* profiles = console->findChild<QComboBox*>("cboLoadASCIIProfile");

    choose(type, "Keyboard or ASCII Controllers");
    choose(profiles, "Ring 2.txt");
    ASSERT_EQ(text("txtJ1B1"), "q");
    choose(type, "USB Game Devices");
    qobject_cast<QPushButton*>(find("cmdUSBDetect"))->click();
    ASSERT_EQ(console->intControllerType, 2);
    ASSERT_NE(text("txtC1USB"), "");
    ASSERT_TRUE(console->close());
    ASSERT_EQ(pads.OpenDevices(), 0);

    ASSERT_EQ(&ShowConsole(), console.data());
    EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_EQ(console->intControllerType, 1);
    for (int tab = 0; tab < 3; ++tab) EXPECT_FALSE(console->sstControlSetup->isTabEnabled(tab)) << tab;
    for (const char* name : {"cmdTestASC", "cmdCalibrateAll", "cmdSaveASCIIProfile", "cboLoadASCIIProfile"}) {
        QWidget* w = find(name);
        EXPECT_FALSE(w->isEnabledTo(w->parentWidget())) << name;
    }
    EXPECT_EQ(text("txtC1USB"), "");
    EXPECT_EQ(text("txtJudgeNumber_0"), "");
    EXPECT_EQ(profiles->currentIndex(), -1);
    EXPECT_EQ(text("txtJ1B1"), "a");  // the built-in keys, in force again
    EXPECT_EQ(console->TranslateASCIIKey('a'), 'a');

    choose(type, "USB Game Devices");
    EXPECT_EQ(console->intControllerType, 2);
    EXPECT_TRUE(console->sstControlSetup->isTabEnabled(1));
    qobject_cast<QPushButton*>(find("cmdUSBDetect"))->click();
    EXPECT_EQ(pads.OpenDevices(), 1);
    EXPECT_EQ(text("txtC1USB").substr(0, 23), "Controller 1:   Pad One");
    EXPECT_EQ(text("txtJudgeNumber_0"), "1");
    console->close();
    delete console.data();
}

}  // namespace
