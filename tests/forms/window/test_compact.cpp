// The compact 800 x 440 layout: its question, its refusal on the scoring tab, and its places in twips.
#include <QImage>
#include <QStyle>

#include "FormsWindowFixture.h"

namespace {

constexpr int kTabStrip = 360;

struct Place {
    const char* name;
    int left, top, width, height;  // height -1: follows the font
    bool onTabPage;
};

const char* const kQuestion =
    "Are you sure you want to resize the tech display to 800 x 440?  \r\n\r\n"
    "If you resize the tech display and want to return to normal size, "
    "you must exit the forms program and open it again.";

}  // namespace

class CompactLayout : public FormsWindowTest {
protected:
    void SetUp() override {}  // each test opens the window itself
    // The control's place in twips as the table gives it (within 8 twips: pixels are 15 twips).
    void ExpectPlace(const Place& p) {
        SCOPED_TRACE(p.name);
        QWidget* w = Find<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        const int top = w->y() * 15 + (p.onTabPage ? kTabStrip : 0);
        EXPECT_NEAR(w->x() * 15, p.left, 8);
        EXPECT_NEAR(top, p.top, 8);
        EXPECT_NEAR(w->width() * 15, p.width, 8);
        if (p.height >= 0) {
            EXPECT_NEAR(w->height() * 15, p.height, 8);
        }
    }
};

TEST_F(CompactLayout, AppliedAtLoadAfterYes) {
    modMain::blnFormsTech800x440 = true;
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Open();
    ASSERT_EQ(services.dialogs.Calls().size(), 1u);
    const auto& ask = services.dialogs.Calls()[0];
    EXPECT_EQ(ask.text, kQuestion);
    EXPECT_EQ(ask.title, "Confirm");
    EXPECT_EQ(ask.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ask.icon, platform::MsgIcon::None);
    EXPECT_TRUE(modMain::blnFormsTech800x440);

    EXPECT_NEAR(window->width() * 15, 12045, 8);
    EXPECT_NEAR(window->height() * 15, 6540, 8);
    const Place places[] = {
        {"SSTabMain", 120, 120, 11655, 5535, false},  {"fraFormsRules", 120, 480, 6615, 615, true},
        {"cboSettings", 120, 240, 4800, -1, false},    {"cmdApply", 5000, 240, 735, 255, false},
        {"cmdSaveFormsProfile", 5760, 240, 735, 255, false}, {"fraSettings", 120, 1200, 11415, 1695, true},
        {"txtMinScore", 2760, 600, 615, 195, false},   {"lblSettings_3", 120, 1440, 1815, 135, false},
        {"fraTie", 5760, 240, 5415, 1335, false},      {"cboTB3", 840, 960, 4335, -1, false},
        {"cmdUpdateComp", 4680, 400, 975, 255, false}, {"msfgCompetitors", 5760, 480, 5535, 1695, false},
        {"cmdInitialize", 9960, 5160, 1575, 255, true}, {"fraJudgeScores", 120, 480, 11415, 2175, true},
        {"txtJudge5", 3480, 480, 375, 315, false},     {"lblJudges_5", 3960, 240, 375, 255, false},
        {"fraCurrent", 120, 2640, 9615, 615, true},    {"cmdEndDivision", 9840, 2760, 1695, 495, true},
        {"fraCompetitors", 120, 3360, 11415, 2055, true}, {"msfgResults", 0, 360, 11415, 1695, false},
    };
    for (const Place& p : places) ExpectPlace(p);

    EXPECT_EQ(Str(Button("cmdSaveFormsProfile")->text()), "Save");
    EXPECT_EQ(Find<QLabel>("lblDispScore")->font().families().first(), "Small Fonts");
    EXPECT_DOUBLE_EQ(Find<QLabel>("lblDispScore")->font().pointSizeF(), 6.75);
    EXPECT_TRUE(Find<QLabel>("lblDispScore")->font().bold());
    EXPECT_EQ(Find<QLabel>("lblSettingMsg")->font().families().first(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(Find<QLabel>("lblSettingMsg")->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(Find<QWidget>("msfgResults")->font().pointSizeF(), 6.75);
    EXPECT_EQ(Tabs()->font().families().first(), "MS Sans Serif");
    // The division-file frames have no place in the compact window.
    EXPECT_FALSE(Find<QGroupBox>("fraFile")->isVisibleTo(window));

    // Closing the window clears the flag for the next opening.
    window->close();
    EXPECT_FALSE(modMain::blnFormsTech800x440);
}

// A caption longer than its narrow check box wraps onto a second line instead of being cut off.
TEST_F(CompactLayout, ALongCheckBoxCaptionWrapsWithinItsBox) {
    modMain::blnFormsTech800x440 = true;
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Open();
    QCheckBox* box = Check("chkIncludeDeduction");
    box->show();
    const QImage shot = box->grab().toImage();
    const QColor text = box->palette().color(QPalette::WindowText);
    const auto inked = [&](int x, int y) { return shot.pixelColor(x, y).lightness() < (text.lightness() + 255) / 2; };
    // Rows of ink right of the tick box: two separate bands, one per line of the caption.
    const int from = box->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2;
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool ink = false;
        for (int x = from; x < shot.width() && !ink; ++x) ink = inked(x, y);
        bands += ink && !inBand;
        inBand = ink;
    }
    EXPECT_EQ(bands, 2);
    for (int y = 0; y < shot.height(); ++y) EXPECT_FALSE(inked(shot.width() - 1, y)) << y;
    EXPECT_EQ(Str(box->text()), "Include Restart Deduction");
}

TEST_F(CompactLayout, NoKeepsTheNormalLayout) {
    modMain::blnFormsTech800x440 = true;
    services.dialogs.AnswerNext(platform::MsgAnswer::No);
    Open();
    EXPECT_TRUE(modMain::blnFormsTech800x440);  // unchanged by No
    ExpectPlace({"fraFormsRules", 120, 2040, 10095, 855, true});
    EXPECT_EQ(Str(Button("cmdSaveFormsProfile")->text()), "Save This Profile");
}

TEST_F(CompactLayout, RefusedOnTheScoringTab) {
    Open();
    EXPECT_FALSE(modMain::blnFormsTech800x440);
    window->ShowDivisionTabs(true);
    window->TechTo800x440();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You must be on the Forms Setup tab to resize the tech display."});
    EXPECT_FALSE(modMain::blnFormsTech800x440);
    ExpectPlace({"fraFormsRules", 120, 2040, 10095, 855, true});

    // A second application asks again and sets the same values.
    window->ShowDivisionTabs(false);
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    window->TechTo800x440();
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    window->TechTo800x440();
    EXPECT_EQ(services.dialogs.Calls().size(), 2u);
    ExpectPlace({"fraFormsRules", 120, 480, 6615, 615, true});
}
