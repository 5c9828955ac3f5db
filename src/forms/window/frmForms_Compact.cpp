// The compact 800 x 440 layout: fixed places and sizes for an operator's screen of about 800 x 440
// pixels, the small font, and no way back while the window is open.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frmForms.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Services.h"
#include "shell/modMain.h"

using namespace platform::layout;

namespace {

// Subtracted from the top of every row marked onTabPage, so those tops are counted from the tab
// control's top; for example, fraFormsRules at 480 is placed at 480 - 360 = 120.
constexpr int kTabStrip = 360;
// Apply sets the font before reading the size hint, so a row with this height gets the height of
// the compact font, converted by Twips into the table's units.
constexpr int kFromFont = -1;  // a combo box's height follows its font

// Small sets both the family and 6.75 points, TabControl changes only the family and keeps the
// size, and Message sets the family and 8.25 points.
enum class Font { Small, TabControl, Message };

// One row of the compact layout: a control, its place and size in the same units as its height,
// and its font, which most rows leave at Small.
struct CompactPlace {
    QWidget* control;
    int left, top, width, height;
    bool onTabPage;  // a direct child of a tab page: placed from the tab control's top
    Font font = Font::Small;
};

// The order is font, then height, then place: a kFromFont height is read from the size hint, which
// follows the font just set.
void Apply(const CompactPlace& p) {
    QWidget* w = p.control;
    QFont f = w->font();  // bold and the other attributes stay as designed
    switch (p.font) {
        case Font::Small:
            // Only the family is taken from SmallFont; the size is set on the next line so the
            // control's other attributes are kept.
            f.setFamilies(SmallFont(6.75).families());
            f.setPointSizeF(6.75);
            break;
        case Font::TabControl:
            f.setFamilies(ControlsFont().families());
            break;
        case Font::Message:
            f.setFamilies(ControlsFont().families());
            f.setPointSizeF(8.25);
            break;
    }
    w->setFont(f);
    const int top = p.onTabPage ? p.top - kTabStrip : p.top;
    // Any height other than -1 is used as given in the table.
    const int height = p.height == kFromFont ? Twips(w->sizeHint().height()) : p.height;
    Place(w, p.left, top, p.width, height);
}

}  // namespace

// Leaves the layout unchanged unless the first tab is showing and the official answers Yes;
// otherwise it places every listed control, hides three controls, resizes the window and sets the
// compact flag.
void frmForms::TechTo800x440() {
    auto& dialogs = *platform::services().dialogs;
    // Index 0 is the Forms Setup tab named in the message.
    if (SSTabMain->currentIndex() != 0) {
        dialogs.MsgBox("You must be on the Forms Setup tab to resize the tech display.");
        return;
    }
    const std::string question = std::string("Are you sure you want to resize the tech display to 800 x 440?  ") +
                                 "\r\n\r\n" + "If you resize the tech display and want to return to normal size, " +
                                 "you must exit the forms program and open it again.";
    // Any answer other than Yes, including closing the box, returns before anything is moved.
    if (dialogs.MsgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::None, "Confirm") !=
        platform::MsgAnswer::Yes)
        return;

    // Each frame's row comes before the rows of the controls inside it. Only rows whose control
    // sits directly on a tab page are marked true and lose kTabStrip from their top; rows inside a
    // frame keep their tops unchanged.
    const CompactPlace table[] = {
        {fraFormsRules, 120, 480, 6615, 615, true},
        {cboSettings, 120, 240, 4800, kFromFont, false},
        {cmdApply, 5000, 240, 735, 255, false},
        {cmdSaveFormsProfile, 5760, 240, 735, 255, false},
        {fraDispMonitor, 6840, 480, 4695, 615, true},
        {cboDispResolution, 120, 240, 2775, kFromFont, false},
        {cmdDisplay, 3120, 240, 1455, 255, false},
        {fraSettings, 120, 1200, 11415, 1695, true},
        {lblSettingMsg, 120, 240, 7815, 255, false, Font::Message},
        {lblSettings[0], 120, 600, 735, 255, false},
        {txtJudges, 720, 600, 615, 255, false},
        {lblSettings[1], 1560, 600, 1335, 255, false},
        {txtMinScore, 2760, 600, 615, 195, false},
        {lblSettings[2], 3600, 600, 1335, 255, false},
        {txtMaxScore, 4800, 600, 615, 195, false},
        {chkRemoveLow, 120, 840, 2655, 255, false},
        {lblSettings[9], 3000, 960, 735, 255, false},
        {chkRemoveHigh, 120, 1080, 2655, 255, false},
        {lblSettings[3], 120, 1440, 1815, 135, false},
        {txtDeduction, 2520, 1440, 615, 195, false},
        {fraTie, 5760, 240, 5415, 1335, false},
        {lblSettings[5], 120, 240, 615, 255, false},
        {cboTB1, 840, 240, 4335, kFromFont, false},
        {lblSettings[6], 120, 600, 615, 255, false},
        {cboTB2, 840, 600, 4335, kFromFont, false},
        {lblSettings[7], 120, 960, 1335, 255, false},
        {cboTB3, 840, 960, 4335, kFromFont, false},
        {fraCompSetup, 120, 2880, 11415, 2295, true},
        {cmdClearCompList, 1560, 240, 1575, 255, false},
        {cmdUpdateComp, 4680, 400, 975, 255, false},
        {lblSettings[4], 120, 480, 1335, 255, false},
        {txtNewCompetitor, 120, 720, 4455, 255, false},
        {cmdAddComp, 4680, 720, 975, 255, false},
        {fraPreviousDivision, 120, 1080, 5535, 975, false},
        {txtDivision, 120, 240, 4215, 285, false},
        {cmdBrowsePrevious, 4440, 240, 975, 255, false},
        {cmdLoadPrevious, 960, 600, 3255, 255, false},
        {lblSettings[8], 7200, 240, 3015, 255, false},
        {msfgCompetitors, 5760, 480, 5535, 1695, false},
        {cmdInitialize, 9960, 5160, 1575, 255, true},
        {fraJudgeScores, 120, 480, 11415, 2175, true},
        {chkIncludeDeduction, 120, 240, 1335, 495, false},
        {lblJudges[0], 1560, 240, 255, 255, false},
        {lblJudges[1], 2040, 240, 255, 255, false},
        {lblJudges[2], 2520, 240, 255, 255, false},
        {lblJudges[3], 3000, 240, 255, 255, false},
        {lblJudges[4], 3480, 240, 255, 255, false},
        {lblJudges[5], 3960, 240, 375, 255, false},
        {txtJudge1, 1560, 480, 375, 315, false},
        {txtJudge2, 2040, 480, 375, 315, false},
        {txtJudge3, 2520, 480, 375, 315, false},
        {txtJudge4, 3000, 480, 375, 315, false},
        {txtJudge5, 3480, 480, 375, 315, false},
        {txtTotalScore, 3960, 480, 375, 315, false},
        {cmdRecord, 4560, 480, 735, 375, false},
        {chkSkipDisplayMonitor, 4560, 120, 2175, 375, false},
        {cmdDispFinal, 6960, 360, 1935, 375, false},
        {lblMessage, 240, 840, 8655, 255, false},
        {lblDispScore, 4560, 960, 2175, 255, false},
        {lblTiesMessage, 120, 1200, 9255, 495, false},
        {cmdRevertPreRerun, 9480, 1080, 1815, 735, false},
        {chkRerunTies, 240, 1800, 2175, 255, false},
        {fraCurrent, 120, 2640, 9615, 615, true},
        {txtCurrentComp, 120, 240, 9375, 315, false},
        {cmdEndDivision, 9840, 2760, 1695, 495, true},
        {fraCompetitors, 120, 3360, 11415, 2055, true},
        {msfgResults, 0, 360, 11415, 1695, false},
        // Not in the fixed table: the two precision boxes move up beside the deduction, inside their frame
        // (their label has no room there and is hidden below).
        {chkTenths, 3360, 1440, 900, 195, false},
        {chkHundredths, 4320, 1440, 1335, 195, false},
    };
    // The tab control: its height first, then its font (name only), then its place.
    SSTabMain->resize(SSTabMain->width(), Px(5535));
    // Not on a tab page, so its top stays 120. Its font keeps its size and changes only its
    // family, and its height of 5535 matches the resize just before.
    Apply({SSTabMain, 120, 120, 11655, 5535, false, Font::TabControl});
    // The rows are applied in table order, so each frame is placed before the controls inside it.
    for (const CompactPlace& p : table) Apply(p);
    // The division-file frames have no room in the compact window; the division file is read in the
    // normal layout.
    fraFile->setVisible(false);
    fraDiv->setVisible(false);
    // This is the precision boxes' label, which has no room beside the deduction where those boxes
    // now sit.
    lblSettings[10]->setVisible(false);

    // The full caption would not fit the 735-wide button in the small font.
    cmdSaveFormsProfile->setText("Save");
    // The window's size, given in the table's units, is converted to pixels.
    resize(Px(12045), Px(6540));
    // Set only after every control has been placed, so the flag is raised only once the whole
    // compact layout is in effect.
    modMain::blnFormsTech800x440 = true;
}
