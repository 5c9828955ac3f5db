// The console's controls: names, captions, design values and positions (twips, 15 to a pixel).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "frmOSMatch.h"
#include "platform/FormLayout.h"

using namespace platform::layout;

// Creates the console's whole widget tree in code: the menu bar and two timers, the three main
// tabs, and the contents of the Controller Setup, Match Setup and Match pages. Each control is
// placed through the platform::layout helpers, which take left, top, width and height in twips.
// Besides setting member pointers, the builders fill the arrays the rest of the form indexes by
// number: KeyBoxes and shpPresses for the judge key boxes and test lamps, plus Frame1,
// lblMatchSetup, txtJudgeNumber, lblControllerStatus and cScore, and also the SetupNumberBoxes and
// RoutingButtons lists. BuildMainTabs must run before the three tab builders, which use its pages
// and the form font it sets, and BuildMenus must run before InitGameControllers connects
// timDeviceDetect.
void frmOSMatch::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");
    // Adds one action to a menu with its caption, object name and starting enabled state; an
    // ampersand in a caption marks the Alt-key mnemonic.
    auto item = [](QMenu* menu, const char* name, const char* caption, bool enabled) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setEnabled(enabled);
        return a;
    };
    mnuFile = bar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    File_Exit = item(mnuFile, "File_Exit", "E&xit", true);
    mnuControllers = bar->addMenu("&Controllers");
    mnuControllers->setObjectName("mnuControllers");
    // Test / Remap, both side options and the 800 x 440 option start disabled; Exit, the match
    // history viewer, Shortcuts and BUZZ start enabled.
    mnuTestRemap = item(mnuControllers, "mnuTestRemap", "&Test / Remap", false);
    mnuMatchHistory = bar->addMenu("&Match History");
    mnuMatchHistory->setObjectName("mnuMatchHistory");
    mnuDisplayMatchHistory = item(mnuMatchHistory, "mnuDisplayMatchHistory", "&Display a Prior Match History", true);
    mnuOptions = bar->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuRedOnLeft = item(mnuOptions, "mnuRedOnLeft", "&Red on Left", false);
    mnuBlueOnLeft = item(mnuOptions, "mnuBlueOnLeft", "&Blue on Left", false);
    mnuShortcuts = item(mnuOptions, "mnuShortcuts", "&Shortcuts", true);
    mnu800x440 = item(mnuOptions, "mnu800x440", "Set Tech Display to 800 x 440", false);
    mnuSoundBuzzer = bar->addMenu("Sound Buzzer");
    mnuSoundBuzzer->setObjectName("mnuSoundBuzzer");
    mnuBUZZ = item(mnuSoundBuzzer, "mnuBUZZ", "BUZZ", true);

    // The timers are parented to the window, so Qt deletes them with it, and they are not started
    // here. InitGameControllers connects timDeviceDetect's timeout, so this method must run before
    // it.
    timDeviceDetect = new QTimer(this);
    timDeviceDetect->setObjectName("timDeviceDetect");
    timWinner = new QTimer(this);
    timWinner->setObjectName("timWinner");
}

void frmOSMatch::StyleFrames() { platform::layout::StyleFrames(this); }

void frmOSMatch::BuildMainTabs() {
    // The font is set on the window before the tabs are built, so their controls inherit it unless
    // they are given their own. Later builders copy font() to make their larger or bold variants.
    setFont(ControlsFont());
    sstOlympicSparring = new QTabWidget(this);
    sstOlympicSparring->setObjectName("sstOlympicSparring");
    setCentralWidget(sstOlympicSparring);
    // AddTabPages returns the new pages in caption order. They are unpacked into the three tab
    // members that the later builders use as parents.
    std::tie(tabControllerSetup, tabMatchSetup, tabMatch) =
        AddTabPages(sstOlympicSparring, {"Controller Setup", "Match Setup", "Match"});
}

void frmOSMatch::BuildControllerSetupTab() {
    QWidget* tab = tabControllerSetup;
    // Indexes 77 and 76 of lblMatchSetup are filled here, which is why the numbering in
    // BuildMatchSetupTab skips them.
    lblMatchSetup[77] = Label(tab, "lblMatchSetup_77", "Select an input controller type:", 120, 150, 2775, 255);
    cboControllerType = ComboList(tab, "cboControllerType", {"Keyboard or ASCII Controllers", "USB Game Devices"},
                                  2940, 120, 3255, 315);
    lblMatchSetup[76] = Label(tab, "lblMatchSetup_76", "** Select and Test", 6360, 150, 2175, 255);

    // The inner tab widget's three pages hold keyboard, USB and Blue Tooth setup. ControllerType
    // is given this widget together with cboControllerType.
    sstControlSetup = Make<QTabWidget>(tab, "sstControlSetup", 120, 600, 8535, 6855);
    std::tie(tabKeyboard, tabUSB, tabBlueTooth) =
        AddTabPages(sstControlSetup, {"Keyboard or ASCII Controllers", "USB Game Devices", "Blue Tooth Device"});

    // Keyboard tab: calibrate-all at the left, then the four judges' key frames.
    cmdCalibrateAll = Button(tabKeyboard, "cmdCalibrateAll", "Calibrate All -->", 120, 240, 1335, 495);
    const int keyFrameIndex[4] = {1, 0, 3, 4};  // the frame array's items for judges 1 to 4
    // Rows run top to bottom as Tech, Four, Three, Two, One. The values array gives the character
    // each row puts in a box name, and that character is turned into the box's slot.
    const char* rowCaptions[5] = {"Tech", "Four", "Three", "Two", "One"};
    const char values[5] = {'T', '4', '3', '2', '1'};
    // These are pointers to the four Calibrate Judge members with their object names, so the loop
    // can create and store each judge's button.
    QPushButton** calibrate[4] = {&cmdRecalAscA, &cmdRecalAscB, &cmdRecalAscC, &cmdRecalAscD};
    const char* calibrateNames[4] = {"cmdRecalAscA", "cmdRecalAscB", "cmdRecalAscC", "cmdRecalAscD"};
    // The forty named key-box members are in slot order: judges 1 to 4, Blue then Red, values 1 to
    // 4 then Tech. The slot computed below indexes this list.
    QLineEdit** named[40] = {&txtJ1B1, &txtJ1B2, &txtJ1B3, &txtJ1B4, &txtJ1BT, &txtJ1R1, &txtJ1R2, &txtJ1R3,
                             &txtJ1R4, &txtJ1RT, &txtJ2B1, &txtJ2B2, &txtJ2B3, &txtJ2B4, &txtJ2BT, &txtJ2R1,
                             &txtJ2R2, &txtJ2R3, &txtJ2R4, &txtJ2RT, &txtJ3B1, &txtJ3B2, &txtJ3B3, &txtJ3B4,
                             &txtJ3BT, &txtJ3R1, &txtJ3R2, &txtJ3R3, &txtJ3R4, &txtJ3RT, &txtJ4B1, &txtJ4B2,
                             &txtJ4B3, &txtJ4B4, &txtJ4BT, &txtJ4R1, &txtJ4R2, &txtJ4R3, &txtJ4R4, &txtJ4RT};
    for (int j = 0; j < 4; ++j) {
        const QString caption = QString("Judge %1 ").arg(j + 1);
        // Key frames sit 1695 twips apart starting at 1560, so judge 4's frame starts at 6645. All
        // four frames start disabled, and so do their Calibrate Judge buttons.
        QGroupBox* f = Frame(tabKeyboard, QString("Frame1_%1").arg(keyFrameIndex[j]), "", 1560 + j * 1695, 120,
                             1575, 4455);
        f->setTitle(caption);
        f->setEnabled(false);
        // This loop fills Frame1 items 1, 0, 3 and 4; the lamp frames further down fill items 5 to
        // 8.
        Frame1[static_cast<std::size_t>(keyFrameIndex[j])] = f;
        for (int r = 0; r < 5; ++r) {
            // Rows are 480 twips apart starting at 360, so Tech is at 360 and One is at 2280.
            const int top = 360 + r * 480;
            Label(f, QString("lblKeyRow_%1_%2").arg(j + 1).arg(r), rowCaptions[r], 60, top + 60, 495, 255);
            // s 0 is the Blue column at left 600, and s 1 is the Red column at left 1080.
            for (int s = 0; s < 2; ++s) {
                const char side = s == 0 ? 'B' : 'R';
                // Example: judge 2 (j 1), Red (s 1), Tech row gives the name txtJ2RT.
                const QString name = QString("txtJ%1%2%3").arg(j + 1).arg(side).arg(values[r]);
                auto* box = TextBox(f, name, "", 600 + s * 480, top, 375, 375);
                box->setAlignment(Qt::AlignCenter);
                // The boxes are read-only, so the user cannot type into them directly.
                box->setReadOnly(true);
                // The box's slot in the visiting order B1 B2 B3 B4 BT R1 R2 R3 R4 RT.
                const int valueSlot = values[r] == 'T' ? 4 : values[r] - '1';
                // Example: for txtJ2RT, j 1, s 1 and valueSlot 4 give 10 + 5 + 4 = 19, which is
                // txtJ2RT's place in named. Judge 1's Blue Four box gets slot 0 + 0 + 3 = 3.
                const int slot = j * 10 + s * 5 + valueSlot;
                *named[slot] = box;
                // KeyBoxes keeps the same slot order, and this array is what KeyCalibration and
                // KeyboardProfiles receive.
                KeyBoxes[static_cast<std::size_t>(slot)] = box;
            }
        }
        // The Blue and Red captions are centred over the two box columns at 600 and 1080.
        Label(f, QString("lblKeyBlue_%1").arg(j + 1), "Blue", 570, 2790, 435, 255)->setAlignment(Qt::AlignCenter);
        Label(f, QString("lblKeyRed_%1").arg(j + 1), "Red", 1050, 2790, 435, 255)->setAlignment(Qt::AlignCenter);
        *calibrate[j] = Button(f, calibrateNames[j], "Calibrate Judge", 60, 3240, 1455, 375);
        (*calibrate[j])->setEnabled(false);
    }
    cmdCalibrateAll->setEnabled(false);
    // The default key-set list gets one item for each judges::KeySetEntries entry, but it starts
    // with no selection and is hidden and disabled.
    cboASCIIInputDefault = ComboList(tabKeyboard, "cboASCIIInputDefault", {}, 120, 4800, 2295, 315);
    for (const judges::KeySetEntry& set : judges::KeySetEntries) cboASCIIInputDefault->addItem(set.entry);
    cboASCIIInputDefault->setCurrentIndex(-1);
    cboASCIIInputDefault->setVisible(false);
    cboASCIIInputDefault->setEnabled(false);
    lblLoadASCIIProfile = Label(tabKeyboard, "lblLoadASCIIProfile", "Load a Profile:", 1560, 4830, 1200, 255);
    cboLoadASCIIProfile = ComboList(tabKeyboard, "cboLoadASCIIProfile", {}, 2760, 4800, 2895, 315);
    // The profile list, Save Profile and Click to Test also start disabled, like the key frames
    // and Calibrate All.
    cboLoadASCIIProfile->setEnabled(false);
    cmdSaveASCIIProfile = Button(tabKeyboard, "cmdSaveASCIIProfile", "Save Profile", 5760, 4770, 1215, 375);
    cmdSaveASCIIProfile->setEnabled(false);
    cmdTestASC = Button(tabKeyboard, "cmdTestASC", "Click to Test", 1560, 5280, 5415, 495);
    cmdTestASC->setEnabled(false);

    // USB tab: detection, the four judges' devices, recalibration and reordering.
    cmdUSBDetect = Button(tabUSB, "cmdUSBDetect", "Detect Devices", 120, 240, 1695, 375);
    // Detect Devices and Reorder Judges are routed by InitGameControllers to the game controllers'
    // Devices and Reorder parts.
    cmdReorderJudges = Button(tabUSB, "cmdReorderJudges", "Reorder Judges", 1920, 240, 1695, 375);
    lblJudgeNumber = Label(tabUSB, "lblJudgeNumber", "Judge Number", 120, 720, 1455, 255);
    QPlainTextEdit** devices[4] = {&txtC1USB, &txtC2USB, &txtC3USB, &txtC4USB};
    QPushButton** redetect[4] = {&cmdDetectDevA, &cmdDetectDevB, &cmdDetectDevC, &cmdDetectDevD};
    QPushButton** recal[4] = {&cmdRecalDevA, &cmdRecalDevB, &cmdRecalDevC, &cmdRecalDevD};
    const char letters[4] = {'A', 'B', 'C', 'D'};
    for (int i = 0; i < 4; ++i) {
        // Each judge's row holds a number box, a device description, a Redetect button and, 480
        // twips below it, Recalibrate Judge n. Rows are 1080 twips apart starting at 1020, and
        // index i belongs to judge i + 1.
        const int top = 1020 + i * 1080;
        txtJudgeNumber[static_cast<std::size_t>(i)] =
            TextBox(tabUSB, QString("txtJudgeNumber_%1").arg(i), "", 120, top, 495, 375);
        txtJudgeNumber[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        // This is a copy of the form font, enlarged to 13.5 points for the judge number boxes
        // only.
        QFont numberFont = font();
        numberFont.setPointSizeF(13.5);
        txtJudgeNumber[static_cast<std::size_t>(i)]->setFont(numberFont);
        *devices[i] = Make<QPlainTextEdit>(tabUSB, QString("txtC%1USB").arg(i + 1), 720, top, 2895, 975);
        (*devices[i])->setReadOnly(true);
        *redetect[i] = Button(tabUSB, QString("cmdDetectDev%1").arg(letters[i]), "Redetect", 3720, top, 975, 375);
        *recal[i] = Button(tabUSB, QString("cmdRecalDev%1").arg(letters[i]),
                           QString("Recalibrate Judge %1").arg(i + 1), 3720, top + 480, 1695,
                           375);
    }
    // A tall, empty, word-wrapped label beside the device rows, with its text aligned top-left.
    lblRecalcWarning = Label(tabUSB, "lblRecalcWarning", "", 5520, 240, 2895, 5775);
    lblRecalcWarning->setWordWrap(true);
    lblRecalcWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Lamp reset and the four judges' test-lamp frames.
    cmdClearAll = Button(tab, "cmdClearAll", "Clear All   --->", 8760, 600, 1215, 495);
    // The lamp rows use the same order as the key frames, with Tech at the top.
    const char* lampRows[5] = {"Tech", "Four", "Three", "Two", "One"};
    for (int j = 0; j < 4; ++j) {
        // Lamp frames sit 1185 twips apart starting at 10080, and they fill Frame1 items 5 to 8
        // for judges 1 to 4.
        QGroupBox* f = Frame(tab, QString("Frame1_%1").arg(5 + j), "", 10080 + j * 1185, 600, 1170, 3495);
        f->setTitle(QString("Judge %1 ").arg(j + 1));
        Frame1[static_cast<std::size_t>(5 + j)] = f;
        for (int r = 0; r < 5; ++r) {
            const int top = 360 + r * 480;
            Label(f, QString("lblLampRow_%1_%2").arg(j + 1).arg(r), lampRows[r], 30, top, 495, 255);
            // Lamps: Blue 1-4 at 8(j-1)+0..3, Red 1-4 at 8(j-1)+4..7; technical Red 32+2(j-1), Blue the next.
            for (int s = 0; s < 2; ++s) {
                int index;
                if (r == 0) {
                    // Example, Tech row: judge 2 (j 1) puts Blue at 32 + 2 + 1 = 35 and Red at 34.
                    index = 32 + 2 * j + (s == 0 ? 1 : 0);
                } else {
                    const int value = 5 - r;  // rows Four, Three, Two, One
                    // Example: judge 2's Red Three lamp is 8 + 4 + 2 = 14. Across all four judges,
                    // each index from 0 to 39 is used exactly once.
                    index = 8 * j + (s == 0 ? 0 : 4) + (value - 1);
                }
                // The lamp's object name carries its index, for example shpPresses_14.
                auto* lamp = Label(f, QString("shpPresses_%1").arg(index), "", 570 + s * 300, top, 255, 255);
                lamp->setAutoFillBackground(true);
                // The mask is built from the label's rect at this moment, so it keeps that shape
                // even if the label is resized later.
                lamp->setMask(QRegion(lamp->rect(), QRegion::Ellipse));  // a round lamp
                // Every lamp starts black.
                SetBackColor(lamp, RGB(0, 0, 0));
                shpPresses[static_cast<std::size_t>(index)] = lamp;
            }
        }
        // The Blue and Red captions sit under the two lamp columns at 570 and 870.
        Label(f, QString("lblLampBlue_%1").arg(j + 1), "Blue", 375, 2880, 450, 255)->setAlignment(Qt::AlignRight);
        Label(f, QString("lblLampRed_%1").arg(j + 1), "Red", 855, 2880, 315, 255);
    }
    cmdReturnToMatch = Button(tab, "cmdReturnToMatch", "Return to Match", 8760, 5760, 1695, 495);
    // The button is hidden at start; it is one of the controls handed to GameControllers::Attach.
    cmdReturnToMatch->setVisible(false);
}

void frmOSMatch::BuildMatchSetupTab() {
    QWidget* tab = tabMatchSetup;
    int labelIndex = 0;
    // Gives each label created through it the next free lblMatchSetup index. It skips 18 and 19,
    // the Blue and Red competitor labels set directly below, and 76 and 77, which are set on the
    // Controller Setup tab. Example: the first 18 labels take 0 to 17, so txtPointSpread's Points
    // label arrives with labelIndex 18 and gets 20.
    auto nextLabel = [&](QWidget* parent, const char* caption, int l, int t, int w, int h) {
        while (labelIndex == 18 || labelIndex == 19 || labelIndex == 76 || labelIndex == 77) ++labelIndex;
        QLabel* lbl = Label(parent, QString("lblMatchSetup_%1").arg(labelIndex), caption, l, t, w, h);
        lblMatchSetup[static_cast<std::size_t>(labelIndex)] = lbl;
        ++labelIndex;
        return lbl;
    };
    // A number box with its label (and an optional unit label after it).
    auto numberRow = [&](QWidget* parent, const char* name, const char* caption, const char* value, int labelLeft,
                         int boxLeft, int top, int labelWidth, const char* unit = nullptr) {
        // The label ends where its box begins.
        nextLabel(parent, caption, labelLeft, top + 30, std::min(labelWidth, boxLeft - labelLeft), 255);
        // Every number box is 615 by 315 twips, and its label sits 30 twips lower. Example of the
        // width rule: txtDeductions' label starts at 360 with width 1095 and its box at 1440, so
        // the label width is min(1095, 1080) = 1080.
        QLineEdit* box = TextBox(parent, name, value, boxLeft, top, 615, 315);
        // The unit label starts 720 twips after the box, which is 105 twips past the box's right
        // edge.
        if (unit) nextLabel(parent, unit, boxLeft + 720, top + 30, 735, 255);
        return box;
    };

    // Sparring profiles.
    FrameSparringRules = Frame(tab, "FrameSparringRules", "Base Sparring Rules: ", 120, 120, 5535, 1215);
    // The rules list starts with only Custom, and Custom is selected.
    cboSparrinigRules = ComboList(FrameSparringRules, "cboSparrinigRules", {"Custom"}, 120, 300, 2895, 315);
    cboSparrinigRules->setCurrentIndex(0);
    cmdAppyRules = Button(FrameSparringRules, "cmdAppyRules", "Apply", 3120, 270, 735, 375);
    cmdSaveSparringProfile =
        Button(FrameSparringRules, "cmdSaveSparringProfile", "Save This Profile", 3960, 270, 1455, 375);
    lblSettingMsg = Label(FrameSparringRules, "lblSettingMsg", "", 120, 780, 5295, 255);
    lblSettingMsg->setVisible(false);

    // Rounds.
    frameRounds = Frame(tab, "frameRounds", "Round Information ", 120, 1440, 5535, 2055);
    chkBof3 = CheckBox(frameRounds, "chkBof3", "Best of 3 Scoring", false, 120, 240, 2295, 255);
    // The default strings give two rounds of 90 seconds, with 30 seconds of rest and 60 seconds of
    // injury time.
    txtRounds = numberRow(frameRounds, "txtRounds", "Rounds:", "2", 120, 1560, 600, 1335);
    txtRoundDuration = numberRow(frameRounds, "txtRoundDuration", "Duration:", "90", 120, 1560, 960, 1335, "Seconds");
    txtRest = numberRow(frameRounds, "txtRest", "Rest:", "30", 120, 1560, 1320, 1335, "Seconds");
    txtInuryTime = numberRow(frameRounds, "txtInuryTime", "Injury TO:", "60", 120, 1560, 1680, 1335, "Seconds");

    // Judges.
    frameJudges = Frame(tab, "frameJudges", "Judges", 120, 3600, 5535, 1095);
    // The defaults are three judges, with two needed to confirm.
    txtNumberOfJudges = numberRow(frameJudges, "txtNumberOfJudges", "Number of Judges:", "3", 120, 2040, 300, 1815);
    txtJudgesToConfirm =
        numberRow(frameJudges, "txtJudgesToConfirm", "Judges to Confirm:", "2", 120, 2040, 660, 1815);

    // Scoring.
    frameScoring = Frame(tab, "frameScoring", "Scoring ", 120, 4800, 5535, 4335);
    // Seconds to Confirm is the one box here with a decimal default, 1.5.
    txtSecondsToConform =
        numberRow(frameScoring, "txtSecondsToConform", "Seconds to Confirm:", "1.5", 120, 2640, 300, 2415);
    chkBoundaryScoring =
        CheckBox(frameScoring, "chkBoundaryScoring", "Allow Boundary Scoring:", true, 120, 660, 2775, 255, true);
    txtMaxOppPts = numberRow(frameScoring, "txtMaxOppPts", "Max Opportunity Points:", "3", 120, 2640, 1020, 2415);
    txtPunchValue = numberRow(frameScoring, "txtPunchValue", "Punch Value:", "1", 120, 2640, 1380, 2415);
    txtBodyKickValue = numberRow(frameScoring, "txtBodyKickValue", "Body Kick Value:", "2", 120, 2640, 1740, 2415);
    txtHeadKickValue = numberRow(frameScoring, "txtHeadKickValue", "Head Kick Value:", "3", 120, 2640, 2100, 2415);
    chkAllowTechPoint =
        CheckBox(frameScoring, "chkAllowTechPoint", "Allow Technical Point:", true, 120, 2460, 2775, 255, true);
    txtTechForOne =
        numberRow(frameScoring, "txtTechForOne", "Original Point 1; Tech Point:", "0", 120, 2640, 2820, 2415);
    txtTechForTwo =
        numberRow(frameScoring, "txtTechForTwo", "Original Point 2; Tech Point:", "1", 120, 2640, 3180, 2415);
    txtTechForThree =
        numberRow(frameScoring, "txtTechForThree", "Original Point 3; Tech Point:", "1", 120, 2640, 3540, 2415);
    txtTechForFour =
        numberRow(frameScoring, "txtTechForFour", "Original Point 4; Tech Point:", "0", 120, 2640, 3900, 2415);

    // Regulation winning possibilities.
    FrameWinner = Frame(tab, "FrameWinner", "Regulation Winning Possibilities", 5760, 120, 4455, 3495);
    chkSuperiority =
        CheckBox(FrameWinner, "chkSuperiority", "Points - Superiority (Required)", true, 120, 240, 3495, 255);
    chkPointSpread = CheckBox(FrameWinner, "chkPointSpread", "Point Spread", false, 120, 600, 2295, 255);
    txtPointSpread = numberRow(FrameWinner, "txtPointSpread", "Points:", "0", 360, 1080, 900, 735);
    txtPointSpreadFirstRound =
        numberRow(FrameWinner, "txtPointSpreadFirstRound", "Earliest Round:", "0", 1800, 3360, 900, 1455);
    chkPointCeiling = CheckBox(FrameWinner, "chkPointCeiling", "Point Ceiling", false, 120, 1320, 2295, 255);
    txtPointCeiling = numberRow(FrameWinner, "txtPointCeiling", "Points:", "0", 360, 1080, 1620, 735);
    txtPointCeilingFirstRound =
        numberRow(FrameWinner, "txtPointCeilingFirstRound", "Earliest Round:", "0", 1800, 3360, 1620, 1455);
    chkDeductions = CheckBox(FrameWinner, "chkDeductions", "Deductions", true, 120, 2040, 2295, 255);
    txtDeductions = numberRow(FrameWinner, "txtDeductions", "Deductions:", "4", 360, 1440, 2340, 1095);
    cboHandlePenalties = ComboList(FrameWinner, "cboHandlePenalties",
                                   {"Deduct Points from Player Score", "Add Points to Opponent Score"}, 120, 2880,
                                   4215, 315);

    // Overtime.
    FrameTie = Frame(tab, "FrameTie", "Overtime ", 5760, 3720, 4455, 4455);
    txtOTRounds = numberRow(FrameTie, "txtOTRounds", "Rounds:", "1", 120, 1200, 240, 1095);
    txtOTDuration = numberRow(FrameTie, "txtOTDuration", "Duration:", "90", 120, 1200, 600, 1095, "Seconds");
    txtOTRest = numberRow(FrameTie, "txtOTRest", "Rest:", "30", 120, 1200, 960, 1095, "Seconds");
    chkOTZeroScores = CheckBox(FrameTie, "chkOTZeroScores", "Reset score to Zero:", true, 120, 1320, 2175, 255, true);
    chkOTResetPenalties =
        CheckBox(FrameTie, "chkOTResetPenalties", "Reset Penalties:", true, 120, 1620, 2175, 255, true);
    // Plain labels also go through nextLabel, so the lblMatchSetup numbering follows creation
    // order.
    nextLabel(FrameTie, "Must Agree", 2400, 1470, 1215, 255);
    nextLabel(FrameTie, "Overtime Winning Possibilities:", 120, 1980, 3015, 255);
    chkOTSuperiority =
        CheckBox(FrameTie, "chkOTSuperiority", "Points - Superiority (Required)", true, 120, 2280, 3495, 255);
    chkOTPointSpread = CheckBox(FrameTie, "chkOTPointSpread", "Point Spread", true, 120, 2610, 1665, 255);
    txtOTPointSpread = numberRow(FrameTie, "txtOTPointSpread", "Points:", "1", 1800, 2940, 2580, 1095);
    chkOTPointCeiling = CheckBox(FrameTie, "chkOTPointCeiling", "Point Ceiling", false, 120, 2970, 1665, 255);
    txtOTPointCeiling = numberRow(FrameTie, "txtOTPointCeiling", "Points:", "0", 1800, 2940, 2940, 1095);
    chkOTDeductions = CheckBox(FrameTie, "chkOTDeductions", "Deductions", false, 120, 3330, 1665, 255);
    txtOTDeductions = numberRow(FrameTie, "txtOTDeductions", "Deductions:", "0", 1800, 2940, 3300, 1095);
    chkOTExcludeDed =
        CheckBox(FrameTie, "chkOTExcludeDed", "Exclude Deductions from Score", false, 120, 3690, 3495, 255);
    chkWooSiGirok = CheckBox(FrameTie, "chkWooSiGirok", "Woo-Si-Girok", false, 120, 4020, 2295, 255);

    // Second monitor.
    fraDispMon = Frame(tab, "fraDispMon", "Second Monitor Display Settings ", 10320, 120, 4455, 1935);
    chkDispMonitor =
        CheckBox(fraDispMon, "chkDispMonitor", "Use a separate display monitor", false, 120, 240, 3495, 255);
    cboDispJudgeScoring = ComboList(
        fraDispMon, "cboDispJudgeScoring",
        {"Do not display judge scoring", "Display confirmed points only", "Display all judge scoring"}, 120, 600,
        4215, 315);
    cboDispResolution = ComboList(fraDispMon, "cboDispResolution", {"1024x768"}, 120, 1080, 1815, 315);
    cmdDispMonitor = Button(fraDispMon, "cmdDispMonitor", "Display Now", 2160, 1050, 1335, 375);

    // Interface settings.
    fraControlDisp = Frame(tab, "fraControlDisp", "Interface Display Settings", 10320, 2160, 4455, 1455);
    chkJuniorSafetyRules =
        CheckBox(fraControlDisp, "chkJuniorSafetyRules", "Junior Safety Rules Apply", false, 120, 240, 3495, 255);
    chkPlaySounds = CheckBox(fraControlDisp, "chkPlaySounds", "Play Sounds", false, 120, 540, 3495, 255);
    lblPlaySoundsNote = Label(fraControlDisp, "lblPlaySoundsNote",
                              "If Tarnivel locks up at the end of a round, uncheck Play Sounds", 120, 840, 4215, 495);
    lblPlaySoundsNote->setWordWrap(true);

    // Competitors.
    frameCompetitors = Frame(tab, "frameCompetitors", "Competitors ", 10320, 3720, 4455, 2295);
    nextLabel(frameCompetitors, "Division:", 120, 270, 855, 255);
    txtDivision = TextBox(frameCompetitors, "txtDivision", "", 1080, 240, 3255, 315);
    nextLabel(frameCompetitors, "Match:", 120, 630, 855, 255);
    txtMatch = TextBox(frameCompetitors, "txtMatch", "", 1080, 600, 3255, 315);
    // Indexes 18 and 19 are set directly here; nextLabel never hands them out.
    lblMatchSetup[18] = Label(frameCompetitors, "lblMatchSetup_18", "Blue:", 120, 990, 855, 255);
    txtBlueCompetitor = TextBox(frameCompetitors, "txtBlueCompetitor", "", 1080, 960, 3255, 315);
    lblMatchSetup[19] = Label(frameCompetitors, "lblMatchSetup_19", "Red:", 120, 1350, 855, 255);
    txtRedCompetitor = TextBox(frameCompetitors, "txtRedCompetitor", "", 1080, 1320, 3255, 315);
    cmdViewBracket = Button(frameCompetitors, "cmdViewBracket", "View Bracket", 1080, 1800, 1695, 375);

    cmdInitiate = Button(tab, "cmdInitiate", "Start Match", 10320, 6240, 4455, 735);

    // Holds one entry for each of the 26 boxes numberRow creates on this tab, in creation order,
    // and nothing else.
    SetupNumberBoxes = {txtRounds,       txtRoundDuration,         txtRest,          txtInuryTime,
                        txtNumberOfJudges, txtJudgesToConfirm,     txtSecondsToConform, txtMaxOppPts,
                        txtPunchValue,   txtBodyKickValue,         txtHeadKickValue, txtTechForOne,
                        txtTechForTwo,   txtTechForThree,          txtTechForFour,   txtPointSpread,
                        txtPointSpreadFirstRound, txtPointCeiling, txtPointCeilingFirstRound, txtDeductions,
                        txtOTRounds,     txtOTDuration,            txtOTRest,        txtOTPointSpread,
                        txtOTPointCeiling, txtOTDeductions};
}

void frmOSMatch::BuildMatchTab() {
    QWidget* tab = tabMatch;
    // Controller lamps of judges 1 to 4.
    for (int i = 0; i < 4; ++i) {
        // Four numbered status lamps sit 420 twips apart starting at 6600. They fill their
        // backgrounds so the red or green set by the Watchdog.SetLamp callback shows, and lamp
        // index i belongs to judge i + 1.
        QLabel* lamp = Label(tab, QString("lblControllerStatus_%1").arg(i), "", 6600 + i * 420, 60, 255, 255);
        lamp->setText(QString::number(i + 1));
        lamp->setAlignment(Qt::AlignCenter);
        QFont f = font();
        f.setPointSizeF(9.75);
        f.setBold(true);
        lamp->setFont(f);
        lamp->setAutoFillBackground(true);
        lblControllerStatus[static_cast<std::size_t>(i)] = lamp;
    }

    // Match clock and round.
    fraMainTimer = Frame(tab, "fraMainTimer", "Timer ", 120, 360, 5775, 1935);
    // The digits label is as tall as its frame and starts 120 twips above it, which lifts the
    // large clock digits inside the frame.
    lblMainTimer = Label(fraMainTimer, "lblMainTimer", "00:00", 120, -120, 5535, 1935);
    lblMainTimer->setAlignment(Qt::AlignCenter);
    lblMainTimer->setFont(BigNumberFont(99.75));
    cmdModifyTimer = Button(fraMainTimer, "cmdModifyTimer", "Edit....", 4920, 1680, 855, 255);
    // The round frame sits at 6240, the same column that the clock buttons, Review Score, the
    // score history and End Match use.
    FraRound = Frame(tab, "FraRound", "Round", 6240, 360, 2295, 1335);
    lblRound = Label(FraRound, "lblRound", "0", 120, 180, 1320, 1095);
    lblRound->setAlignment(Qt::AlignCenter);
    lblRound->setFont(BigNumberFont(48));
    cmdModifyRound = Button(FraRound, "cmdModifyRound", "Edit....", 1440, 1020, 855, 255);

    // Centre column: clock buttons, review, scoring grid, End Match.
    cmdMainTimer = Button(tab, "cmdMainTimer", "Start / Resume", 6240, 1800, 2295, 735);
    cmdTimeOut = Button(tab, "cmdTimeOut", "Timeout", 6240, 2640, 2295, 375);
    cmdInjury = Button(tab, "cmdInjury", "Injury Timeout", 6240, 3000, 2295, 375);
    cmdCountDownTimer = Button(tab, "cmdCountDownTimer", "Countdown Timer", 6240, 3360, 2295, 375);
    cmdReviewScore = Button(tab, "cmdReviewScore", "Review Score", 6720, 4200, 1335, 255);
    fraScoringHistory = Frame(tab, "fraScoringHistory", "", 6240, 4560, 2295, 4635);
    // Sixty history cells are laid out in four columns of 540 twips and fifteen rows of 285 twips.
    // Example: i 9 is row 2, column 1, at left 600 and top 810. The last row ends at 4515, inside
    // the 4635-twip frame.
    for (int i = 0; i < 60; ++i) {
        const int row = i / 4;
        const int col = i % 4;
        QPushButton* b = Button(fraScoringHistory, QString("cScore_%1").arg(i), "", 60 + col * 540, 240 + row * 285,
                                540, 285);
        // The buttons are raised and fill their backgrounds, so a colour set on a cell can show.
        b->setFlat(false);
        b->setAutoFillBackground(true);
        cScore[static_cast<std::size_t>(i)] = b;
    }
    // End Match sits below the history frame, which ends at 9195.
    cmdEndMatch = Button(tab, "cmdEndMatch", "End Match", 6240, 9360, 2295, 495);

    // Alternate timer.
    FraAltTimer = Frame(tab, "FraAltTimer", "Alternate Timer ", 8880, 360, 5775, 1935);
    // The alternate timer frame starts hidden, and so does its Start button.
    FraAltTimer->setVisible(false);
    lblAltTimer = Label(FraAltTimer, "lblAltTimer", "00:00", 120, -120, 5535, 1935);
    lblAltTimer->setAlignment(Qt::AlignCenter);
    lblAltTimer->setFont(BigNumberFont(99.75));
    cmdStartAltTimer = Button(FraAltTimer, "cmdStartAltTimer", "Start", 0, 240, 1095, 375);
    cmdStartAltTimer->setVisible(false);
    cmdEndAltTimer = Button(FraAltTimer, "cmdEndAltTimer", "Close", 0, 1560, 735, 375);
    cmdModifyAltTimer = Button(FraAltTimer, "cmdModifyAltTimer", "Edit....", 4920, 1680, 855, 255);

    // A bold copy of the form font, used for the inner frame captions.
    QFont frameFont = font();
    frameFont.setBold(true);

    // The point buttons of one side, 1 to 4 points: the add row (top 240) with the matching removal
    // row below it (top 720), in "Adjust Points" and in "Adjust Points With Technical". Blue runs from
    // 4 points at the left to 1 point at the right, Red from 1 point to 4 points; the 1-point
    // captions differ by side ("+1 pt" on Blue, "+ 1 pt" on Red).
    struct PointButtons {
        const char* side;
        QGroupBox* adjust;
        QGroupBox* technical;
        // Each array holds the addresses of four member pointers, for values 1 to 4, so the
        // builder can assign the form's own members.
        std::array<QPushButton**, 4> add, remove, addTech, removeTech;
        int pointLeft, techLeft, step;  // left of the 1-point buttons and the step to the next value
        const char *addOne, *removeOne;
    };
    const auto pointButtons = [](const PointButtons& p) {
        for (int v = 1; v <= 4; ++v) {
            // The technical buttons use "+1 pt" and "-1 pt" for their 1-point captions on both
            // sides; only the plain adjust row uses addOne and removeOne.
            const std::size_t i = static_cast<std::size_t>(v - 1);
            // The 1-point buttons have no number in their names, for example cmdAddPointBlue,
            // followed by cmdAddPointBlue2 to cmdAddPointBlue4.
            const QString suffix = v == 1 ? QString() : QString::number(v);
            const QString pts = QString("%1 pts").arg(v);
            // step is -1 for Blue and 1 for Red. Example: Blue's 4-point buttons land at 2280 -
            // 720 * 3 = 120 and its technical ones at 4440 - 1440 * 3 = 120; Red's land at 1200 +
            // 2160 = 3360 and 240 + 4320 = 4560.
            const int left = p.pointLeft + p.step * 720 * (v - 1);
            const int techLeft = p.techLeft + p.step * 1440 * (v - 1);
            *p.add[i] = Button(p.adjust, QString("cmdAddPoint%1%2").arg(p.side, suffix),
                               v == 1 ? QString(p.addOne) : "+ " + pts, left, 240, 615, 375);
            *p.remove[i] = Button(p.adjust, QString("cmdRemovePoint%1%2").arg(p.side, suffix),
                                  v == 1 ? QString(p.removeOne) : "- " + pts, left, 720, 615, 375);
            *p.addTech[i] = Button(p.technical, QString("cmdAddPoint%1PlusTech%2").arg(p.side, suffix),
                                   (v == 1 ? QString("+1 pt") : "+ " + pts) + " + Tech", techLeft, 240, 1215, 375);
            *p.removeTech[i] = Button(p.technical, QString("cmdRemovePoint%1WithTech%2").arg(p.side, suffix),
                                      (v == 1 ? QString("-1 pt") : "- " + pts) + " + Tech", techLeft, 720, 1215, 375);
        }
    };

    // Blue side: adjust points top left, deductions to its right, technical below, decisions, score.
    fraBluePlayer = Frame(tab, "fraBluePlayer", "Blue ", 120, 2520, 5895, 7575);
    fraBlueAdjPts = Frame(fraBluePlayer, "fraBlueAdjPts", "Adjust Points", 0, 120, 4095, 1215);
    fraBlueDed = Frame(fraBluePlayer, "fraBlueDed", "Deductions", 4080, 120, 1815, 1215);
    fraBlueAdjPtsTech = Frame(fraBluePlayer, "fraBlueAdjPtsTech", "Adjust Points With Technical", 0, 1320, 5895, 1215);
    pointButtons({"Blue", fraBlueAdjPts, fraBlueAdjPtsTech,
                  {&cmdAddPointBlue, &cmdAddPointBlue2, &cmdAddPointBlue3, &cmdAddPointBlue4},
                  {&cmdRemovePointBlue, &cmdRemovePointBlue2, &cmdRemovePointBlue3, &cmdRemovePointBlue4},
                  {&cmdAddPointBluePlusTech, &cmdAddPointBluePlusTech2, &cmdAddPointBluePlusTech3,
                   &cmdAddPointBluePlusTech4},
                  {&cmdRemovePointBlueWithTech, &cmdRemovePointBlueWithTech2, &cmdRemovePointBlueWithTech3,
                   &cmdRemovePointBlueWithTech4},
                  2280, 4440, -1, "+1 pt", "-1 pt"});
    // The bonus pair sits at 3000, just right of Blue's 1-point column, which ends at 2895.
    cmdAddBonusBlue = Button(fraBlueAdjPts, "cmdAddBonusBlue", "1 pt Bonus", 3000, 240, 975, 375);
    cmdRemoveBonusBlue = Button(fraBlueAdjPts, "cmdRemoveBonusBlue", "Rev Bonus", 3000, 720, 975, 375);
    cmdFullPenaltyBlue = Button(fraBlueDed, "cmdFullPenaltyBlue", "-1", 120, 240, 735, 375);
    cmdHalfPenaltyBlue = Button(fraBlueDed, "cmdHalfPenaltyBlue", "-.5", 960, 240, 735, 375);
    cmdRevFullPenaltyBlue = Button(fraBlueDed, "cmdRevFullPenaltyBlue", "Rev -1", 120, 720, 735, 375);
    cmdRevHalfPenaltyBlue = Button(fraBlueDed, "cmdRevHalfPenaltyBlue", "Rev -.5", 960, 720, 735, 375);
    // Blue's decision buttons run D.Q., W/D, R.S.C., K.O. from left to right; Red's run in the
    // reverse order.
    cmdBlueDQ = Button(fraBluePlayer, "cmdBlueDQ", "D.Q. Blue", 0, 2640, 975, 375);
    cmdBlueWD = Button(fraBluePlayer, "cmdBlueWD", "W/D Blue", 1080, 2640, 975, 375);
    cmdBlueByRSC = Button(fraBluePlayer, "cmdBlueByRSC", "Blue Wins by R.S.C.", 2280, 2640, 1695, 375);
    cmdBlueByKO = Button(fraBluePlayer, "cmdBlueByKO", "Blue Wins by K.O.", 4080, 2640, 1695, 375);
    lblBlueScore = Label(fraBluePlayer, "lblBlueScore", "00", 120, 3120, 5655, 2895);
    lblBluePenalty = Label(fraBluePlayer, "lblBluePenalty", "0", 120, 6120, 1095, 495);
    pbBluePenalty = Make<QProgressBar>(fraBluePlayer, "pbBluePenalty", 1320, 6180, 4455, 375);
    lblBlueRoundWinner = Label(fraBluePlayer, "lblBlueRoundWinner", "", 120, 6660, 5655, 855);

    // Red side mirrors it: deductions top left, adjust points to its right, technical below.
    fraRedPlayer = Frame(tab, "fraRedPlayer", "", 8760, 2520, 5895, 7575);
    fraRedDed = Frame(fraRedPlayer, "fraRedDed", "Deductions", 0, 240, 1815, 1215);
    fraRedAdjPts = Frame(fraRedPlayer, "fraRedAdjPts", "Adjust Points", 1800, 240, 4095, 1215);
    fraRedAdjPtsTech = Frame(fraRedPlayer, "fraRedAdjPtsTech", "Adjust Points With Technical", 0, 1440, 5895, 1215);
    pointButtons({"Red", fraRedAdjPts, fraRedAdjPtsTech,
                  {&cmdAddPointRed, &cmdAddPointRed2, &cmdAddPointRed3, &cmdAddPointRed4},
                  {&cmdRemovePointRed, &cmdRemovePointRed2, &cmdRemovePointRed3, &cmdRemovePointRed4},
                  {&cmdAddPointRedPlusTech, &cmdAddPointRedPlusTech2, &cmdAddPointRedPlusTech3,
                   &cmdAddPointRedPlusTech4},
                  {&cmdRemovePointRedWithTech, &cmdRemovePointRedWithTech2, &cmdRemovePointRedWithTech3,
                   &cmdRemovePointRedWithTech4},
                  1200, 240, 1, "+ 1 pt", "- 1 pt"});
    cmdAddBonusRed = Button(fraRedAdjPts, "cmdAddBonusRed", "1 pt Bonus", 120, 240, 975, 375);
    // Command2 is Red's Rev Bonus button. It appears in RoutingButtons in the place
    // cmdRemoveBonusBlue takes for Blue.
    Command2 = Button(fraRedAdjPts, "Command2", "Rev Bonus", 120, 720, 975, 375);
    // Red's deduction buttons are mirrored: -.5 on the left and -1 on the right.
    cmdHalfPenaltyRed = Button(fraRedDed, "cmdHalfPenaltyRed", "-.5", 120, 240, 735, 375);
    cmdFullPenaltyRed = Button(fraRedDed, "cmdFullPenaltyRed", "-1", 960, 240, 735, 375);
    cmdRevHalfPenaltyRed = Button(fraRedDed, "cmdRevHalfPenaltyRed", "Rev -.5", 120, 720, 735, 375);
    cmdRevFullPenaltyRed = Button(fraRedDed, "cmdRevFullPenaltyRed", "Rev -1", 960, 720, 735, 375);
    cmdRedByKO = Button(fraRedPlayer, "cmdRedByKO", "Red Wins by K.O.", 120, 2760, 1695, 375);
    cmdRedByRSC = Button(fraRedPlayer, "cmdRedByRSC", "Red Wins by R.S.C", 1920, 2760, 1695, 375);
    cmdRedWD = Button(fraRedPlayer, "cmdRedWD", "W/D Red", 3840, 2760, 975, 375);
    cmdRedDQ = Button(fraRedPlayer, "cmdRedDQ", "D.Q. Red", 4920, 2760, 975, 375);
    // Red's score, penalty and winner labels sit 120 twips lower than Blue's, following Red's
    // frames, which start at 240 instead of 120.
    lblRedScore = Label(fraRedPlayer, "lblRedScore", "00", 120, 3240, 5655, 2895);
    lblRedPenalty = Label(fraRedPlayer, "lblRedPenalty", "0", 120, 6240, 1095, 495);
    pbRedPenalty = Make<QProgressBar>(fraRedPlayer, "pbRedPenalty", 1320, 6300, 4455, 375);
    lblRedRoundWinner = Label(fraRedPlayer, "lblRedRoundWinner", "", 120, 6780, 5655, 735);

    // Only the captions of the side's inner frames are bold; the buttons in them keep the plain font.
    QFont buttonFont = font();
    // Qt passes a widget's font to children that set none, so each button is given the plain font
    // explicitly; otherwise the bold frame font would reach them as well.
    buttonFont.setBold(false);
    for (QGroupBox* f : {fraBlueAdjPts, fraBlueDed, fraBlueAdjPtsTech, fraRedAdjPts, fraRedDed, fraRedAdjPtsTech}) {
        f->setFont(frameFont);
        // Resetting only direct children is enough, because every button in these six frames was
        // created with the frame as its parent.
        for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setFont(buttonFont);
    }
    // Both score labels use the big number font at ScorePoints and fill their backgrounds, so a
    // colour set on them shows.
    for (QLabel* score : {lblBlueScore, lblRedScore}) {
        score->setAlignment(Qt::AlignCenter);
        score->setFont(BigNumberFont(ScorePoints));
        score->setAutoFillBackground(true);
    }
    for (QLabel* pen : {lblBluePenalty, lblRedPenalty}) {
        pen->setAlignment(Qt::AlignCenter);
        pen->setFont(BigNumberFont(18));
        pen->setAutoFillBackground(true);
    }
    for (QLabel* w : {lblBlueRoundWinner, lblRedRoundWinner}) w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QProgressBar* pb : {pbBluePenalty, pbRedPenalty}) {
        // The penalty bars run from 0 to 100, start empty and show no percentage text.
        pb->setRange(0, 100);
        pb->setValue(0);
        pb->setTextVisible(false);
    }

    // The winning message and the ASCII key box share the same left and top positions, and both
    // start hidden.
    txtWinningMessage = TextBox(tab, "txtWinningMessage", "", 120, 10200, 14535, 615);
    txtWinningMessage->setReadOnly(true);
    txtWinningMessage->setAlignment(Qt::AlignCenter);
    txtWinningMessage->setVisible(false);
    txtASCIIKeys = TextBox(tab, "txtASCIIKeys", "", 120, 10200, 2295, 315);
    txtASCIIKeys->setReadOnly(true);
    txtASCIIKeys->setVisible(false);

    // Lists every button on the match tab except the 60 score-history cells, 63 buttons in all.
    RoutingButtons = {
        cmdMainTimer, cmdModifyRound,
        cmdAddPointBlue, cmdAddPointBlue2, cmdAddPointBlue3, cmdAddPointBlue4, cmdAddPointBluePlusTech,
        cmdAddPointBluePlusTech2, cmdAddPointBluePlusTech3, cmdAddPointBluePlusTech4, cmdAddBonusBlue,
        cmdAddPointRed, cmdAddPointRed2, cmdAddPointRed3, cmdAddPointRed4, cmdAddPointRedPlusTech,
        cmdAddPointRedPlusTech2, cmdAddPointRedPlusTech3, cmdAddPointRedPlusTech4, cmdAddBonusRed,
        cmdFullPenaltyBlue, cmdHalfPenaltyBlue, cmdRevFullPenaltyBlue, cmdRevHalfPenaltyBlue,
        cmdFullPenaltyRed, cmdHalfPenaltyRed, cmdRevFullPenaltyRed, cmdRevHalfPenaltyRed,
        cmdRemovePointBlue, cmdRemovePointBlue2, cmdRemovePointBlue3, cmdRemovePointBlue4,
        cmdRemovePointBlueWithTech, cmdRemovePointBlueWithTech2, cmdRemovePointBlueWithTech3,
        cmdRemovePointBlueWithTech4, cmdRemoveBonusBlue,
        cmdRemovePointRed, cmdRemovePointRed2, cmdRemovePointRed3, cmdRemovePointRed4,
        cmdRemovePointRedWithTech, cmdRemovePointRedWithTech2, cmdRemovePointRedWithTech3,
        cmdRemovePointRedWithTech4, Command2,
        cmdBlueByKO, cmdBlueByRSC, cmdBlueDQ, cmdBlueWD, cmdRedByKO, cmdRedByRSC, cmdRedDQ, cmdRedWD,
        cmdStartAltTimer, cmdEndAltTimer, cmdCountDownTimer, cmdInjury, cmdTimeOut,
        cmdModifyTimer, cmdModifyAltTimer, cmdReviewScore, cmdEndMatch};
}
