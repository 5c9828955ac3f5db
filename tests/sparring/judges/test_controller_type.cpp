// The judges' controller type and the keyboard test button.
#include "KeyboardSetupFixture.h"

#include "platform/WidgetColours.h"

namespace {

// Adds helpers over KeyboardSetupTest that look up set-up widgets by object name, check which tabs
// and keyboard controls are enabled, read lamp colours and feed keys to the key-test button.
class ControllerTypeTest : public KeyboardSetupTest {
protected:
    QTabWidget* SetupTabs() const { return Find<QTabWidget>("sstControlSetup"); }
    // The thirteen widgets that the tests expect to be enabled together under the keyboard type
    // and disabled otherwise.
    std::vector<QWidget*> KeyboardControls() const {
        return {Find<QGroupBox>("Frame1_1"),    Find<QGroupBox>("Frame1_0"),    Find<QGroupBox>("Frame1_3"),
                Find<QGroupBox>("Frame1_4"),    Button("cmdRecalAscA"),         Button("cmdRecalAscB"),
                Button("cmdRecalAscC"),         Button("cmdRecalAscD"),         Combo("cboASCIIInputDefault"),
                Combo("cboLoadASCIIProfile"),   Button("cmdCalibrateAll"),      Button("cmdSaveASCIIProfile"),
                Button("cmdTestASC")};
    }
    void ExpectKeyboardControls(bool enabled) const {
        // Streams each widget's object name, so a failure names the control that disagrees.
        for (QWidget* w : KeyboardControls()) EXPECT_EQ(w->isEnabled(), enabled) << Str(w->objectName());
    }
    // Tab 0 is checked against the keyboard type and tab 1 against game devices; tab 2 is expected
    // disabled under either.
    void ExpectTabs(bool keyboard, bool usb) const {
        EXPECT_EQ(SetupTabs()->isTabEnabled(0), keyboard);
        EXPECT_EQ(SetupTabs()->isTabEnabled(1), usb);
        EXPECT_FALSE(SetupTabs()->isTabEnabled(2));
    }
    // Lamps are labels named shpPresses_<index>, and their background colour is the lamp state,
    // black (0, 0, 0) when unlit.
    QColor Lamp(int index) const {
        return platform::BackColor(Label(QString("shpPresses_%1").arg(index).toLatin1().constData()));
    }
    // The event carries Key_unknown as its key code, so only its text identifies the key; no
    // release event follows.
    void TestKey(const QString& key) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(Button("cmdTestASC"), &press);
    }
};

TEST_F(ControllerTypeTest, SwitchingToGameDevicesAndBackOpensTheMatchingTabAndKeepsTheKeys) {
    // Before any choice keyboard judges score with the built-in keys, every set-up tab closed.
    ExpectTabs(false, false);
    ExpectKeyboardControls(false);
    // Type 1 is the keyboard type and 2 is game devices, as the checks below show.
    EXPECT_EQ(console->intControllerType, 1);

    ChooseKeyboard();
    ExpectTabs(true, false);
    EXPECT_EQ(SetupTabs()->currentIndex(), 0);
    ExpectKeyboardControls(true);
    EXPECT_EQ(console->intControllerType, 1);

    // Starts a calibration of key B so the switch can be seen to leave it running: the button
    // still reads Save and txtJ2B1 stays editable.
    Button("cmdRecalAscB")->click();  // a calibration left open by the switch
    ChooseControllerType("USB Game Devices");
    ExpectTabs(false, true);
    EXPECT_EQ(SetupTabs()->currentIndex(), 1);
    ExpectKeyboardControls(false);
    EXPECT_EQ(console->intControllerType, 2);
    EXPECT_EQ(Str(Button("cmdRecalAscB")->text()), "Save");
    EXPECT_FALSE(Box("txtJ2B1")->isReadOnly());
    EXPECT_EQ(console->TranslateASCIIKey('g'), 'g');  // the key map is not touched

    ChooseKeyboard();
    ExpectTabs(true, false);
    ExpectKeyboardControls(true);
    EXPECT_EQ(console->intControllerType, 1);
    EXPECT_EQ(Str(Button("cmdRecalAscB")->text()), "Save");
    // No dialog was raised by any of the switches.
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

// Choosing either type resets a detected device's name to Unknown USB: device 1 under keyboard,
// device 2 under game devices.
TEST_F(ControllerTypeTest, ChoosingATypeReleasesDetectedGameControllers) {
    console->strDeviceName1 = "Pad";
    console->strInstanceGuid1 = "{1}";
    ChooseKeyboard();
    EXPECT_EQ(console->strDeviceName1, "Unknown USB");
    console->strDeviceName2 = "Pad";
    ChooseControllerType("USB Game Devices");
    EXPECT_EQ(console->strDeviceName2, "Unknown USB");
}

TEST_F(ControllerTypeTest, TheKeyTestTogglesLampsWithoutRecordingAndShowsItsInterruption) {
    ChooseKeyboard();
    QPushButton* test = Button("cmdTestASC");
    // After two clicks the button reads Testing..., the state the key checks below depend on.
    test->click();
    test->click();
    EXPECT_EQ(Str(test->text()), "Testing...");
    // Focus must sit on the test button; moving it away later is what shows the interruption.
    test->setFocus();

    TestKey("h");  // judge 2, Blue 2 points: lamp 9
    EXPECT_EQ(Lamp(9), QColor(0, 0, 255));
    TestKey("<");  // judge 2, Blue technical: lamp 35
    EXPECT_EQ(Lamp(35), QColor(0, 0, 255));
    // A second press of the same key turns its lamp off again.
    TestKey("h");
    EXPECT_EQ(Lamp(9), QColor(0, 0, 0));
    TestKey("Q");  // not in the key map: no lamp changes
    int lit = 0;
    // Of all 40 lamps only 35 stays lit: lamp 9 was toggled twice and Q lit none.
    for (int i = 0; i < 40; ++i) lit += Lamp(i) != QColor(0, 0, 0) ? 1 : 0;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(Str(console->txtASCIIKeys->text()), "");  // nothing recorded

    // A function key on the test button runs no shortcut.
    WriteShortcuts("\"F5\",\"Blue 1 Pt\"\r\n");
    console->strShortcutF5 = "Blue 1 Pt";
    // Although F5 is mapped to Blue 1 Pt in both the file and the console field, the blue score
    // stays 0.
    QTest::keyClick(test, Qt::Key_F5);
    EXPECT_EQ(console->objOSScore->BlueDisplayScore(), 0);

    // Under the game-controller type the test lights nothing.
    ChooseControllerType("USB Game Devices");
    TestKey("<");
    // Under the keyboard type a second < would turn lamp 35 off; it stays blue, so the key was
    // ignored.
    EXPECT_EQ(Lamp(35), QColor(0, 0, 255));

    ChooseKeyboard();
    test->setFocus();
    // Moving focus from the test button to the type combo is what relabels the button.
    Combo("cboControllerType")->setFocus();
    EXPECT_EQ(Str(test->text()), "Testing Interrupted!  Click to Test");
    EXPECT_TRUE(services.dialogs.Calls().empty());
}

}  // namespace
