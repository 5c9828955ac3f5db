// The "Match Setup" tab: field checks and couplings, the name filter, sparring profiles, Start Match.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>

#include "frmOSMatch.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/Shortcuts.h"

namespace {

// These colours are used for the score labels, the round-winner labels and the controller lamps.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

using platform::layout::FocusWatcher;

platform::Dialogs& Dialogs() { return *platform::services().dialogs; }

// This delegates to judges::TrimBlanks, the same trim that the judges' key handling uses.
std::string Trim(const std::string& s) { return judges::TrimBlanks(s); }

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

const char* const kProfileMessage = "Options are set to profile ";
// This must match the penalty list's item exactly; any other text gives the "DEDUCT" method.
const char* const kPenaltyAdd = "Add Points to Opponent Score";

// One line of a sparring profile: its key and the setup field it belongs to.
struct ProfileField {
    // The key is written and matched with its trailing colon, for example "Rounds:".
    const char* key;
    QWidget* field;                   // a number box, a check box or the penalty list
    // Loading a check box also sets this box to the same value.
    QCheckBox* pairedBox = nullptr;   // the overtime reset pair: set to the same value right after
    // When this is set, saving writes this widget's value under the line's key instead of the
    // field's own value.
    const QWidget* savedFrom = nullptr;  // the field whose value the line carries, when not its own
};

// The 44 lines of a profile in the order of the file. Both overtime reset lines carry the state of
// "Reset score to Zero:" (the pair always agrees); loading either sets both, its own box first.
std::array<ProfileField, 44> SparringProfileFields(const frmOSMatch& c) {
    // Saving writes all 44 lines in this order. Loading looks each key up, so a file's lines may
    // come in any order, an unknown key is skipped, and a key that appears twice takes its later
    // value.
    return {{
        {"Rounds:", c.txtRounds},
        {"Duration:", c.txtRoundDuration},
        {"Rest:", c.txtRest},
        {"InjuryTimeout:", c.txtInuryTime},
        {"NumberOfJudges:", c.txtNumberOfJudges},
        {"JudgesToConfirm:", c.txtJudgesToConfirm},
        {"SecondsToConfirm:", c.txtSecondsToConform},
        {"BoundaryScoring:", c.chkBoundaryScoring},
        {"MaxOppPoints:", c.txtMaxOppPts},
        {"TechnicalPoint:", c.chkAllowTechPoint},
        {"TechPointsForOne:", c.txtTechForOne},
        {"TechPointsForTwo:", c.txtTechForTwo},
        {"TechPointsForThree:", c.txtTechForThree},
        {"TechPointsForFour:", c.txtTechForFour},
        {"Superiority:", c.chkSuperiority},
        {"PointSpread:", c.chkPointSpread},
        {"PointSpreadPoints:", c.txtPointSpread},
        {"PointSpreadEarliestRound:", c.txtPointSpreadFirstRound},
        {"PointCeiling:", c.chkPointCeiling},
        {"PointCeilingPoints:", c.txtPointCeiling},
        {"PointCeilingEarliestRound:", c.txtPointCeilingFirstRound},
        {"Deductions:", c.chkDeductions},
        {"DeductionPoints:", c.txtDeductions},
        {"PenaltyMethod:", c.cboHandlePenalties},
        {"JuniorSafetyRules:", c.chkJuniorSafetyRules},
        {"PlaySounds:", c.chkPlaySounds},
        {"OTRounds:", c.txtOTRounds},
        {"OTDuration:", c.txtOTDuration},
        {"OTRest:", c.txtOTRest},
        {"OTResetScores:", c.chkOTZeroScores, c.chkOTResetPenalties},
        {"OTResetPenalties:", c.chkOTResetPenalties, c.chkOTZeroScores, c.chkOTZeroScores},
        {"OTSuperiority:", c.chkOTSuperiority},
        {"OTPointSpread:", c.chkOTPointSpread},
        {"OTPointSpreadPoints:", c.txtOTPointSpread},
        {"OTPointCeiling:", c.chkOTPointCeiling},
        {"OTPointCeilingPoints:", c.txtOTPointCeiling},
        {"OTDeductions:", c.chkOTDeductions},
        {"OTDeductionPoints:", c.txtOTDeductions},
        {"OTExcludeDeductions:", c.chkOTExcludeDed},
        {"OTWooSiGirok:", c.chkWooSiGirok},
        {"BestOf3Scoring:", c.chkBof3},
        {"PunchValue:", c.txtPunchValue},
        {"BodyKickValue:", c.txtBodyKickValue},
        {"HeadKickValue:", c.txtHeadKickValue},
    }};
}

// The value a profile line carries: a number box's text trimmed, "Checked" or "Unchecked", the
// penalty method's text.
std::string ProfileValue(const ProfileField& f) {
    // The source is the savedFrom widget when one is set, otherwise the field itself.
    const QWidget* source = f.savedFrom ? f.savedFrom : f.field;
    if (auto* check = qobject_cast<const QCheckBox*>(source)) return check->isChecked() ? "Checked" : "Unchecked";
    if (auto* box = qobject_cast<const QLineEdit*>(source)) return Trim(BoxText(box));
    // Only the penalty list falls through to here; its current text is saved.
    return frmOSMatch::Text(source);
}

// A handler that reports its own run-time failures with the standard failure message.
template <class Handler>
auto Guarded(Handler handler) {
    // The handler is copied into the returned lambda, and any run-time failure it raises is
    // reported by RunGuarded.
    return [handler] { platform::RunGuarded(handler); };
}

}  // namespace

// ---- Handlers of the setup -----------------------------------------------------------------------------

void frmOSMatch::ConnectSetupHandlers() {
    // Of the menus and buttons here, only the two side menus and the input-default list are
    // wrapped in Guarded; cmdInitiate_Click, cmdAppyRules_Click and cmdSaveSparringProfile_Click
    // catch their own failures.
    connect(File_Exit, &QAction::triggered, this, [this] { File_Exit_Click(); });
    connect(mnuBlueOnLeft, &QAction::triggered, this, Guarded([this] { mnuBlueOnLeft_Click(); }));
    connect(mnuRedOnLeft, &QAction::triggered, this, Guarded([this] { mnuRedOnLeft_Click(); }));
    connect(cmdViewBracket, &QPushButton::clicked, this, [this] { cmdViewBracket_Click(); });
    connect(cmdInitiate, &QPushButton::clicked, this, [this] { cmdInitiate_Click(); });
    connect(cmdAppyRules, &QPushButton::clicked, this, [this] { cmdAppyRules_Click(); });
    connect(cmdSaveSparringProfile, &QPushButton::clicked, this, [this] { cmdSaveSparringProfile_Click(); });
    // A new selection only hides the profile message; the profile is applied only by the apply
    // button.
    connect(cboSparrinigRules, &QComboBox::currentIndexChanged, this, [this](int) { HideSettingMsg(); });
    connect(cboASCIIInputDefault, &QComboBox::activated, this, Guarded([this] { cboASCIIInputDefault_Click(); }));

    // Number boxes: every change hides the profile message; leaving the box checks it.
    for (QLineEdit* box : SetupNumberBoxes) connect(box, &QLineEdit::textChanged, this, [this] { HideSettingMsg(); });
    // On entry, a box has its whole text selected. On leaving, a competitor box has its name
    // filtered and any other number box is checked, with failures reported in the standard
    // message.
    auto* watcher = new FocusWatcher(this, [this](QWidget* w, QEvent::Type type) {
        try {
            // The penalties list only hides the message when it loses focus; it is not a QLineEdit
            // and takes no selection or check.
            if (w == cboHandlePenalties) {
                if (type == QEvent::FocusOut) HideSettingMsg();
                return;
            }
            auto* box = qobject_cast<QLineEdit*>(w);
            if (!box) return;
            if (type == QEvent::FocusIn) {
                // The whole text is selected so that typing replaces the old value.
                box->setSelection(0, static_cast<int>(box->text().size()));
            } else if (box == txtBlueCompetitor || box == txtRedCompetitor) {
                FilterCompetitorName(box);
            } else {
                ValidateSetupNumber(box);
            }
        } catch (const platform::RuntimeError& e) {
            Dialogs().MsgBox(platform::StandardFailureMessage(e));
        }
    });
    // The competitor boxes get the watcher but not the textChanged handler above, so editing a
    // name leaves the profile message as it is.
    for (QLineEdit* box : SetupNumberBoxes) box->installEventFilter(watcher);
    txtBlueCompetitor->installEventFilter(watcher);
    txtRedCompetitor->installEventFilter(watcher);
    cboHandlePenalties->installEventFilter(watcher);
    connect(cboHandlePenalties, &QComboBox::currentIndexChanged, this, [this](int) { HideSettingMsg(); });

    // Check boxes: a click runs whenever the value changes, by hand or by the program.
    for (QCheckBox* chk : {chkBoundaryScoring, chkAllowTechPoint, chkPointSpread, chkPointCeiling, chkDeductions,
                           chkOTPointSpread, chkOTPointCeiling, chkOTDeductions, chkOTExcludeDed, chkWooSiGirok,
                           chkJuniorSafetyRules, chkPlaySounds})
        connect(chk, &QCheckBox::toggled, this, [this] { HideSettingMsg(); });
    connect(chkBof3, &QCheckBox::toggled, this, Guarded([this] { chkBof3_Click(); }));
    connect(chkOTZeroScores, &QCheckBox::toggled, this, [this] { OTResetPair_Click(chkOTZeroScores, chkOTResetPenalties); });
    connect(chkOTResetPenalties, &QCheckBox::toggled, this,
            [this] { OTResetPair_Click(chkOTResetPenalties, chkOTZeroScores); });
    connect(chkSuperiority, &QCheckBox::toggled, this, [this] { Superiority_Click(chkSuperiority); });
    connect(chkOTSuperiority, &QCheckBox::toggled, this, [this] { Superiority_Click(chkOTSuperiority); });
    // The score object reads "Exclude Deductions from Score" at every recalculation in overtime.
    connect(chkOTExcludeDed, &QCheckBox::toggled, this, [this](bool ticked) {
        // The null check covers a toggle that arrives before the score object exists, for example
        // while a profile is loaded.
        if (objOSScore) objOSScore->SetOTExcludeDeductions(ticked);
    });
}

void frmOSMatch::HideSettingMsg() { lblSettingMsg->setVisible(false); }

// Text that is not numeric, such as "abc", becomes "0" with a message, and the second check then
// finds 0 and says nothing more. A numeric "-5" passes the first check and becomes "0" in the
// second.
void frmOSMatch::ValidateSetupNumber(QLineEdit* box) {
    if (!platform::IsNumeric(BoxText(box))) {
        box->setText("0");
        Dialogs().MsgBox("Value must be numeric.");
        // The focus is sent back to the box with its text selected, so the user retypes the value
        // in place.
        box->setFocus();
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
    if (platform::CDbl(BoxText(box)) < 0) {
        box->setText("0");
        Dialogs().MsgBox("Value must be positive.");
        box->setFocus();
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
}

// Each UTF-16 unit outside A–Z, a–z and 0–9 becomes one underscore, so the length is kept: "Kim
// Lee" gives "Kim_Lee", "José" gives "Jos_", and a character outside the basic plane gives two
// underscores.
void frmOSMatch::FilterCompetitorName(QLineEdit* box) {
    // Names go into the match-history file name: only letters and digits of the basic Latin set stay.
    const QString text = box->text();
    QString filtered = text;
    bool replaced = false;
    for (qsizetype i = 0; i < filtered.size(); ++i) {
        const char16_t c = filtered[i].unicode();
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
        if (!ok) {
            filtered[i] = u'_';
            replaced = true;
        }
    }
    // setText runs only when a character was replaced, so a clean name keeps its cursor and undo
    // history.
    if (replaced) box->setText(filtered);
}

// Ticking best of 3 forces 3 rounds and disables FrameTie. Unticking enables FrameTie again but
// leaves the rounds at 3.
void frmOSMatch::chkBof3_Click() {
    HideSettingMsg();
    if (chkBof3->isChecked()) {
        txtRounds->setText("3");
        FrameTie->setEnabled(false);
    } else {
        FrameTie->setEnabled(true);
    }
}

void frmOSMatch::OTResetPair_Click(QCheckBox* clicked, QCheckBox* other) {
    try {
        // The two boxes must agree; the other box's own handling then finds them equal and stops.
        other->setChecked(clicked->isChecked());
    } catch (const platform::RuntimeError& e) {
        Dialogs().MsgBox(platform::StandardFailureMessage(e));
    }
    // The message is hidden even after a failure has been reported.
    HideSettingMsg();
}

void frmOSMatch::Superiority_Click(QCheckBox* box) {
    // Superiority is required: the box cannot be cleared.
    if (!box->isChecked()) box->setChecked(true);
}

// ---- Sparring profiles ------------------------------------------------------------------------------------

void frmOSMatch::InitSparringRulesList() {
    // All setup groups are enabled again, the hidden message is emptied, and the profile list is
    // refilled. The first entry is then selected, which only hides the message and applies no
    // profile.
    try {
        cboSparrinigRules->clear();
        for (QGroupBox* f : {frameRounds, frameJudges, FrameWinner, fraControlDisp, FrameTie}) f->setEnabled(true);
        lblSettingMsg->setText("");
        SetForeColor(lblSettingMsg, kRed);
        lblSettingMsg->setVisible(false);
        txtMaxOppPts->setEnabled(true);
        LoadCustomSparringSettings("");
        if (cboSparrinigRules->count() > 0) cboSparrinigRules->setCurrentIndex(0);
    } catch (const platform::RuntimeError& e) {
        Dialogs().MsgBox(platform::StandardFailureMessage(e));
    }
}

void frmOSMatch::LoadCustomSparringSettings(const std::string& /*strOrganization*/) {
    // Without the blocker, clearing and adding items would emit index changes, each running
    // HideSettingMsg.
    const QSignalBlocker quiet(cboSparrinigRules);  // refilling is no new selection
    cboSparrinigRules->clear();
    for (const std::string& name : platform::ListFiles(platform::ProgramPath("SparringProfiles"), ".txt"))
        cboSparrinigRules->addItem(QString::fromStdString(name));
    // Nothing is left selected; callers choose the entry they want.
    cboSparrinigRules->setCurrentIndex(-1);
}

void frmOSMatch::LoadSparringSetupProfiles(const std::string& /*strOrganization*/, const std::string& strFilename) {
    // The file is read as alternating items, a key followed by its value.
    judges::SequentialItemReader reader(platform::ReadWholeFile(
        platform::ListedProfilePath(platform::ProgramPath("SparringProfiles"), strFilename)));
    const auto fields = SparringProfileFields(*this);
    while (!reader.AtEnd()) {
        const std::string key = reader.Next();
        // Only the value is trimmed; the key must match a field's key exactly, colon included.
        const std::string value = Trim(reader.Next());
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&key](const ProfileField& f) { return key == f.key; });
        if (field == fields.end()) continue;  // not a key of the profile: skipped with its value
        if (auto* box = qobject_cast<QLineEdit*>(field->field)) {
            box->setText(QString::fromStdString(value));
        } else if (auto* list = qobject_cast<QComboBox*>(field->field)) {
            const int index = list->findText(QString::fromStdString(value), Qt::MatchExactly);
            // A penalty method not in the list throws error 380. Fields loaded before it keep
            // their new values, and cmdAppyRules_Click reports the failure.
            if (index < 0) throw platform::RuntimeError(380, "Invalid property value");
            list->setCurrentIndex(index);
        } else if (auto* check = qobject_cast<QCheckBox*>(field->field)) {
            // Any value other than "Checked", including an empty one, clears the box.
            check->setChecked(value == "Checked");
            // Setting the paired box also runs OTResetPair_Click, which keeps the pair in
            // agreement.
            if (field->pairedBox) field->pairedBox->setChecked(value == "Checked");
        }
    }
}

void frmOSMatch::cmdAppyRules_Click() {
    try {
        const std::string entry = Trim(Text(cboSparrinigRules));
        // An empty or all-blank selection applies nothing and shows no message.
        if (entry.empty()) return;
        LoadSparringSetupProfiles("", entry);
        // The message naming the profile is shown only after the whole file has loaded without a
        // failure.
        lblSettingMsg->setText(QString::fromStdString(kProfileMessage + entry));
        SetForeColor(lblSettingMsg, kRed);
        lblSettingMsg->setVisible(true);
    } catch (const platform::RuntimeError& e) {
        Dialogs().MsgBox(platform::StandardFailureMessage(e));
    }
}

void frmOSMatch::cmdSaveSparringProfile_Click() {
    try {
        platform::FileDialogRequest request;
        request.StartFolder = platform::ProgramPath("SparringProfiles");
        const std::string chosen = Dialogs().SaveFile(request);
        if (chosen.empty()) return;  // cancelled
        // Only '/' is taken as the folder separator; a path without one is treated as a bare file
        // name.
        const auto slash = chosen.rfind('/');
        const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        // The chosen file name is passed through ProfileFileName and rejoined to the chosen
        // folder, so the saved path can differ from the one picked in the dialog.
        const std::string name = platform::ProfileFileName(chosen.substr(nameStart));
        const std::string path = chosen.substr(0, nameStart) + name;

        std::string bytes;
        for (const ProfileField& f : SparringProfileFields(*this)) {
            // Each line is the quoted key and value, for example the key "Rounds:" with the text
            // of the rounds box, ended with CRLF.
            bytes += platform::QuotedItemsLine({f.key, ProfileValue(f)});
            bytes += platform::CRLF;
        }
        platform::AtomicWriteFile(path, bytes);

        // The list is refilled and the saved name selected. A file saved outside the profile
        // folder is not found, so findText gives -1 and nothing stays selected.
        LoadCustomSparringSettings("");
        const int index = cboSparrinigRules->findText(QString::fromStdString(name), Qt::MatchExactly);
        cboSparrinigRules->setCurrentIndex(index);
        HideSettingMsg();
        Dialogs().MsgBox("Sparring profile saved as " + path);
    } catch (const platform::RuntimeError& e) {
        Dialogs().MsgBox(platform::StandardFailureMessage(e));
    }
}

// ---- Start Match ------------------------------------------------------------------------------------------

namespace {

// Every box that Start Match reads, converted before anything changes, so that a bad box leaves the
// console exactly as it was.
struct MatchSetup {
    // These fields are filled in the first try block and read in the second, so every conversion
    // has already succeeded before the console is changed.
    std::int16_t Rounds = 0;
    std::int32_t RoundDuration = 0;
    double SecondsToConfirm = 0, JudgesToConfirm = 0, NumberOfJudges = 0, MaxOppPts = 0;
    double TechForOne = 0, TechForTwo = 0, TechForThree = 0, TechForFour = 0;
    double PointSpread = 0, PointCeiling = 0, Deductions = 0;
    std::int16_t PointSpreadFirstRound = 0, PointCeilingFirstRound = 0;
};

// These texts name the stage in StagedFailureMessage when a step fails.
const char* const kStepValidate = "Validate Match Setup Information.";
const char* const kStepResetScores = "Reset Scores.";
const char* const kStepInterface = "Update Interface Display.";
const char* const kStepSecondDisplay = "Update Second Display Monitor.";
const char* const kStepRefresh = "Update the interface.";
const char* const kStepDevices = "Initializing USB Devices.";
const char* const kStepShortcuts = "Loading Shortcuts. Your shortcuts.ini file may be missing or corrupt.";
const char* const kStepFinalize = "Finalizing Match Information.";

}  // namespace

// First the setup is checked and every needed box converted, and any refusal or failure returns
// with the score and console untouched. Then the score object, panels, display, devices, shortcuts
// and history file name are set. A failure in that second part restores only the flags in its
// catch.
void frmOSMatch::cmdInitiate_Click() {
    std::string strCurrentStep;

    // Preparation: the first press after Start Match counts as a new press.
    ResetControllerPositions();
    intActionRound = 1;
    blnRoundOver = false;

    // Checks, then the conversion of every other box the later stages read, each reported with the
    // step text of the stage that reads it.
    MatchSetup s;
    try {
        strCurrentStep = kStepValidate;
        // This shows the message and returns false, so a refused field ends run() at the first
        // check that fails.
        const auto fail = [](const char* message) {
            Dialogs().MsgBox(message);
            return false;
        };
        // Each box is read as a whole number through CInt. A box CInt cannot convert is reported
        // through the catch below, with the validation step text.
        const auto whole = [](const QLineEdit* box) { return platform::CInt(BoxText(box)); };
        const auto run = [&]() -> bool {
            std::int16_t v = whole(txtRounds);
            if (v < 1 || v > 5) return fail("Rounds must be from 1 to 5.");
            if (whole(txtRoundDuration) < 1) return fail("Rounds duration must be 1 second or greater.");
            if (whole(txtRest) < 0) return fail("Rest between rounds must be 0 second or greater.");
            v = whole(txtNumberOfJudges);
            if (v < 1 || v > 4) return fail("Judges must be from 1 to 4.");
            v = whole(txtJudgesToConfirm);
            // The number of judges is the upper bound, so with 3 judges any value from 1 to 3
            // passes.
            if (v < 1 || v > whole(txtNumberOfJudges))
                return fail("Judges to confirm must be greater than 0 and less than the number of judges.");
            if (whole(txtInuryTime) < 1) return fail("Injury timeout period must be greater than 0.");
            if (chkPointSpread->isChecked()) {
                if (whole(txtPointSpread) < 1) return fail("Point spread must be greater than 0.");
                if (whole(txtPointSpreadFirstRound) < 1) return fail("Point spread first round must be greater than 0.");
            }
            if (chkPointCeiling->isChecked()) {
                if (whole(txtPointCeiling) < 1) return fail("Point ceiling must be greater than 0.");
                if (whole(txtPointCeilingFirstRound) < 1)
                    return fail("Point ceiling first round must be greater than 0.");
            }
            if (chkDeductions->isChecked() && whole(txtDeductions) < 1) return fail("Deductions must be greater than 0.");
            v = whole(txtOTRounds);
            if (v < 1 || v > 5) return fail("Overtime Rounds must be from 1 to 5.");
            if (whole(txtOTDuration) < 1) return fail("Overtime Rounds duration must be 1 second or greater.");
            if (whole(txtOTRest) < 0) return fail("Ovetime Rest between rounds must be 0 second or greater.");
            if (chkOTPointSpread->isChecked() && whole(txtOTPointSpread) < 1)
                return fail("Overtime point spread must be greater than 0.");
            if (chkOTPointCeiling->isChecked() && whole(txtOTPointCeiling) < 1)
                return fail("Overtime point ceiling must be greater than 0.");
            if (chkOTDeductions->isChecked() && whole(txtOTDeductions) < 1)
                return fail("Overtime deductions must be greater than 0.");
            v = whole(txtSecondsToConform);
            // CInt rounds the text first, so "3.4" passes here as 3; the text comparison below
            // then catches it.
            if (v < 1 || v > 3) return fail("Seconds to confirm must be between 1 and 3 seconds.");
            v = whole(txtMaxOppPts);
            if (v < 1 || v > 4) return fail("Max point opps must be 1, 2, 3 or 4");
            // Together with the rounded check above this bounds a decimal number of seconds.
            const std::string seconds = BoxText(txtSecondsToConform);
            // This compares strings character by character: "1.5" and "2" pass, "0.9" sorts before
            // "1", and "3.4" and "3.0" sort after "3", so those three are refused.
            if (seconds < "1" || seconds > "3") return fail("Seconds to confirm must be between 1 and 3 seconds.");
            return true;
        };
        if (!run()) return;

        // From here, the conversions carry the text of the stage that applies their values.
        strCurrentStep = kStepResetScores;
        s.SecondsToConfirm = platform::CDbl(BoxText(txtSecondsToConform));
        s.JudgesToConfirm = platform::CDbl(BoxText(txtJudgesToConfirm));
        s.NumberOfJudges = platform::CDbl(BoxText(txtNumberOfJudges));
        s.MaxOppPts = platform::CDbl(BoxText(txtMaxOppPts));
        s.TechForOne = platform::CDbl(BoxText(txtTechForOne));
        s.TechForTwo = platform::CDbl(BoxText(txtTechForTwo));
        s.TechForThree = platform::CDbl(BoxText(txtTechForThree));
        s.TechForFour = platform::CDbl(BoxText(txtTechForFour));
        s.Rounds = platform::CInt(BoxText(txtRounds));
        s.RoundDuration = platform::CLng(BoxText(txtRoundDuration));
        // The score object keeps the technique values as whole numbers.
        platform::CInt(BoxText(txtPunchValue));
        platform::CInt(BoxText(txtBodyKickValue));
        platform::CInt(BoxText(txtHeadKickValue));
        s.PointSpread = platform::CDbl(BoxText(txtPointSpread));
        s.PointSpreadFirstRound = platform::CInt(BoxText(txtPointSpreadFirstRound));
        s.PointCeiling = platform::CDbl(BoxText(txtPointCeiling));
        s.PointCeilingFirstRound = platform::CInt(BoxText(txtPointCeilingFirstRound));
        s.Deductions = platform::CDbl(BoxText(txtDeductions));
    } catch (const platform::RuntimeError& e) {
        Dialogs().MsgBox(platform::StagedFailureMessage(e, strCurrentStep));
        return;
    }

    try {
        // Score object and match clock.
        strCurrentStep = kStepResetScores;
        clsOSScore& score = *objOSScore;
        score.ResetScore();
        blnNoMatchRunning = false;
        cmdMainTimer->setText("Start / Resume");
        mnuTestRemap->setEnabled(true);
        // The score object stays uninitialised while it is reconfigured and becomes initialised
        // again only after the panels are set up.
        score.SetInitialized(false);
        score.SetBlueScore(0);
        score.SetRedScore(0);
        score.SetBluePenalty(0);
        score.SetRedPenalty(0);
        score.SetCurrentRoundPenaltyBlue(0);
        score.SetCurrentRoundPenaltyRed(0);
        score.SetBlueDisplayScore(0);
        score.SetRedDisplayScore(0);
        score.SetSecondsToConfirm(s.SecondsToConfirm);
        score.SetJudgesToConfirm(s.JudgesToConfirm);
        score.SetNumberOfJudges(s.NumberOfJudges);
        score.SetAllowBoundaryScoring(chkBoundaryScoring->isChecked());
        score.SetMaxOpportunityPoints(s.MaxOppPts);
        score.SetAllowTechnicalPoint(chkAllowTechPoint->isChecked());
        for (QLabel* w : {lblRedRoundWinner, lblBlueRoundWinner}) {
            SetForeColor(w, kWhite);
            w->setText("");
        }
        score.SetTechPointsForOne(s.TechForOne);
        score.SetTechPointsForTwo(s.TechForTwo);
        score.SetTechPointsForThree(s.TechForThree);
        score.SetTechPointsForFour(s.TechForFour);
        blnScoreOver99Sent = false;
        dblScoringGrid.clear();
        intCurrentRound = 1;
        score.SetCurrentRound(1);
        lblRound->setText("1");
        score.SetMaxRounds(s.Rounds);
        blnRegulationOver = false;
        blnMatchOver = false;
        // The round duration is in seconds, as checked above to be at least 1.
        objMatchTimer->ResetTimer(s.RoundDuration);
        score.SetMatchOver(false);
        score.SetRoundOver(false);
        blnWooSiGirokRunning = false;
        blnInOvertime = false;
        score.SetWooSiGirokActive(false);
        blnEndMatchPressed = false;
        blnBestOf3Mode = chkBof3->isChecked();
        score.SetBestOf3(blnBestOf3Mode);
        m_dblCurrentRoundWinner = 0;
        dblRound1Winner = dblRound2Winner = dblRound3Winner = 0;
        m_strCurrentRoundWinRule.clear();
        strRound1WinRule.clear();
        strRound2WinRule.clear();
        strRound3WinRule.clear();
        // A new match never inherits the last match's round-winner questions.
        blnRoundWinnerAsked = false;
        blnRoundWinnerAskedTwice = false;
        blnTieDialogShown = false;
        blnTieDialogShownTwice = false;
        score.SetRoundOneWinner(0);
        score.SetRoundTwoWinner(0);
        score.SetRoundThreeWinner(0);
        score.SetRoundOneWinRule("");
        score.SetRoundTwoWinRule("");
        score.SetRoundThreeWinRule("");
        score.SetPunchValue(BoxText(txtPunchValue));
        score.SetBodyKickValue(BoxText(txtBodyKickValue));
        score.SetHeadKickValue(BoxText(txtHeadKickValue));
        dblMatchWinnerCode = 0;
        score.SetWinner(0);
        score.SetAllowHighScore(chkSuperiority->isChecked());
        score.SetAllowPointSpread(chkPointSpread->isChecked());
        score.SetAllowCeiling(chkPointCeiling->isChecked());
        score.SetAllowMaxDeductions(chkDeductions->isChecked());
        score.SetAllowDisqualification(true);
        score.SetAllowWithdrawal(true);
        score.SetPointSpread(s.PointSpread);
        score.SetFirstPointSpreadRound(s.PointSpreadFirstRound);
        score.SetCeiling(s.PointCeiling);
        score.SetFirstPointCeilingRound(s.PointCeilingFirstRound);
        score.SetMaxDeductions(s.Deductions);
        blnWooSiGirokEnabled = chkWooSiGirok->isChecked();
        score.SetPenaltyMethod(Text(cboHandlePenalties) == kPenaltyAdd ? "ADD" : "DEDUCT");
        score.SetOTExcludeDeductions(chkOTExcludeDed->isChecked());

        // Console panels.
        strCurrentStep = kStepInterface;
        // The rows hold the 2-, 3- and 4-point add and remove buttons of both sides, plain and
        // technical.
        QPushButton* const pointGroups[3][8] = {
            {cmdAddPointRed2, cmdAddPointBlue2, cmdRemovePointRed2, cmdRemovePointBlue2, cmdAddPointBluePlusTech2,
             cmdAddPointRedPlusTech2, cmdRemovePointBlueWithTech2, cmdRemovePointRedWithTech2},
            {cmdAddPointRed3, cmdAddPointBlue3, cmdRemovePointRed3, cmdRemovePointBlue3, cmdAddPointBluePlusTech3,
             cmdAddPointRedPlusTech3, cmdRemovePointBlueWithTech3, cmdRemovePointRedWithTech3},
            {cmdAddPointRed4, cmdAddPointBlue4, cmdRemovePointRed4, cmdRemovePointBlue4, cmdAddPointBluePlusTech4,
             cmdAddPointRedPlusTech4, cmdRemovePointBlueWithTech4, cmdRemovePointRedWithTech4}};
        // Row g is shown when MaxOppPts is at least g + 2: with MaxOppPts at 3, the 2- and 3-point
        // rows show and the 4-point row is hidden.
        for (int g = 0; g < 3; ++g)
            for (QPushButton* b : pointGroups[g]) b->setVisible(s.MaxOppPts >= g + 2);
        SetBackColor(lblRedScore, kRed);
        SetForeColor(lblRedScore, kWhite);
        SetBackColor(lblBlueScore, kBlue);
        SetForeColor(lblBlueScore, kWhite);
        txtWinningMessage->setVisible(false);
        FraAltTimer->setVisible(false);
        score.SetInitialized(true);
        // The judge devices are set to "Active" here; a failure later in this block sets them back
        // to "Testing".
        strJudgeDeviceMode1 = strJudgeDeviceMode2 = strJudgeDeviceMode3 = strJudgeDeviceMode4 = "Active";
        for (QPushButton* b : cScore) {
            SetBackColor(b, kWhite);
            b->setText("");
        }

        // The open second-monitor window.
        if (display::ScoreWindow* window = Display()) {
            strCurrentStep = kStepSecondDisplay;
            window->PrepareForMatch(DisplayMatchSetup());
        }

        strCurrentStep = kStepRefresh;
        RefreshMatchDisplay();

        // Judges' game controllers present now.
        strCurrentStep = kStepDevices;
        // Only a slot whose device name is not "Unknown USB" is counted and lights its lamp green;
        // the other lamps are hidden.
        intDevicesAtStart = 0;
        const std::string* names[4] = {&strDeviceName1, &strDeviceName2, &strDeviceName3, &strDeviceName4};
        for (std::size_t i = 0; i < 4; ++i) {
            QLabel* lamp = lblControllerStatus[i];
            if (*names[i] != "Unknown USB") {
                ++intDevicesAtStart;
                lamp->setVisible(true);
                SetForeColor(lamp, kWhite);
                SetBackColor(lamp, kGreen);
            } else {
                lamp->setVisible(false);
            }
        }

        // Function-key shortcuts: a missing or broken file is reported and the match still gets ready
        // with the keys read before the failure.
        strCurrentStep = kStepShortcuts;
        std::array<std::string, 12> bindings{};
        try {
            judges::ReadShortcutFile(platform::ProgramPath("shortcuts.ini"), bindings);
        } catch (const platform::RuntimeError& e) {
            Dialogs().MsgBox(platform::StagedFailureMessage(e, strCurrentStep) +
                             "  Skipping shortcuts.  Shortcuts may not be available.");
        }
        // All 12 function-key bindings are replaced, so any key the file did not supply ends up
        // empty.
        for (int n = 1; n <= 12; ++n) *ShortcutBinding(n) = bindings[static_cast<std::size_t>(n - 1)];

        strCurrentStep = kStepFinalize;
        const auto& now = platform::services().dateTime->Now();
        // Outside text becomes part of a file name: it may never leave matchhistory or break the name,
        // and long texts are shortened so that End Match can always write the file.
        const auto part = [](const QLineEdit* box) {
            return platform::FileNamePart{platform::SanitizeFileNamePart(Trim(BoxText(box))), true};
        };
        // The file goes under matchhistory and is named from the time stamp, division, match and
        // both competitor names, for example
        // OS_<stamp>_DIV_<division>_MATCH_<match>_Blue_<blue>_Red_<red>.txt.
        strHistoryFile = platform::ProgramPath(
            "matchhistory/" + platform::BoundedFileName({{"OS_" + platform::FileStamp(now) + "_DIV_"}, part(txtDivision),
                                                         {"_MATCH_"}, part(txtMatch), {"_Blue_"}, part(txtBlueCompetitor),
                                                         {"_Red_"}, part(txtRedCompetitor), {".txt"}}));
        // Device detection runs every 5000 ms for the rest of the match.
        timDeviceDetect->setInterval(5000);
        timDeviceDetect->start();
        mnuBlueOnLeft->setEnabled(true);
        mnuRedOnLeft->setEnabled(true);
        mnuShortcuts->setEnabled(false);
        // The match tab is enabled and made current before the two setup tabs are disabled, which
        // locks the setup for the duration of the match.
        sstOlympicSparring->setTabEnabled(2, true);
        sstOlympicSparring->setCurrentIndex(2);
        sstOlympicSparring->setTabEnabled(0, false);
        sstOlympicSparring->setTabEnabled(1, false);
        cmdMainTimer->setFocus();
    } catch (const platform::RuntimeError& e) {
        // Changes made before the failing step, such as the score reset, stay in place; only the
        // flags and device modes below are restored.
        Dialogs().MsgBox(platform::StagedFailureMessage(e, strCurrentStep));
        // The match never became ready: the console stays closable and Start Match can be pressed again.
        blnNoMatchRunning = true;
        mnuTestRemap->setEnabled(false);
        objOSScore->SetInitialized(false);
        strJudgeDeviceMode1 = strJudgeDeviceMode2 = strJudgeDeviceMode3 = strJudgeDeviceMode4 = "Testing";
    }
}
