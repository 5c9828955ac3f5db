/*
 * Builds one score window from a Layout and exposes setters for the console. The constructor runs
 * Build, then LoadColours, then optionally centres the window. Build lays out the logo and match
 * tabs, the clock row, and the Red panel, judges' grid and Blue panel. Large layouts also get
 * names, rounds won, penalty bars, a message box and the logo; on other layouts those members stay
 * null and the setters pass over them. m_scorePoints holds the present score size: ResetScoreFont
 * and ScoreOver99 switch it, and ShowScore and ScoreFits measure against it. closeEvent emits
 * Unloaded at most once.
 */
#include "ScoreWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "platform/FormLayout.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

namespace display {

namespace {

using namespace platform::layout;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kDarkBlue(0, 0, 127);

// A null widget is ignored, so large-layout members can be passed on any layout.
void Colours(QWidget* w, const QColor& back, const QColor& fore) {
    if (!w) return;
    platform::SetBackColor(w, back);
    platform::SetForeColor(w, fore);
}

// Returns early when the size already matches, so setFont runs only on a real change.
void FontSize(QWidget* w, double points) {
    if (!w) return;
    QFont f = w->font();
    if (f.pointSizeF() == points) return;
    f.setPointSizeF(points);
    w->setFont(f);
}

// Centred text in BigNumberFont at the given points, used for every clock, score and count.
QLabel* BigLabel(QWidget* parent, const char* name, const char* caption, double points, int l, int t, int w, int h) {
    QLabel* label = Label(parent, name, caption, l, t, w, h);
    label->setFont(BigNumberFont(points));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A filled rectangle of the design (a shape).
QLabel* Shape(QWidget* parent, const char* name, int l, int t, int w, int h, const QColor& fill) {
    QLabel* shape = Label(parent, name, "", l, t, w, h);
    platform::SetBackColor(shape, fill);
    return shape;
}

// Every underscore becomes a blank, so "Kim_Lee" shows as "Kim Lee".
std::string Blanks(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

}  // namespace

// m_scorePoints starts at the layout's normal size. WA_DeleteOnClose deletes the window once it
// closes, and Unloaded is its owner's notice.
ScoreWindow::ScoreWindow(const Layout& layout, QWidget* parent)
    : QWidget(parent, Qt::Window), m_layout(layout), m_scorePoints(layout.scorePoints) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(layout.name);
    setWindowTitle(QString::fromUtf8(layout.caption));
    // Build comes before LoadColours because LoadColours colours controls that Build creates.
    // Centring uses rect() after Build has resized the window.
    Build();
    LoadColours();
    if (layout.centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - rect().center());
        }
    }
}

ScoreWindow::~ScoreWindow() = default;

void ScoreWindow::Build() {
    const Layout& L = m_layout;
    setFont(ControlsFont());
    resize(Px(L.width - 240), Px(L.height - 600));
    const int W = L.width - 240;
    const int H = L.height - 600;
    // The margin in twips between controls and frame edges; BuildPanel uses the same value.
    const int m = 120;

    sstMain = Make<QTabWidget>(this, "sstMain", 0, 0, W, H);
    QWidget* logoPage = AddTabPage(sstMain, "Sparring");
    QWidget* scorePage = AddTabPage(sstMain, "Match");
    // The black back frames of both pages are 90 narrower and 450 shorter than the tab widget.
    const int pw = W - 90;
    const int ph = H - 450;
    fraTab0Back = Frame(logoPage, "fraTab0Back", "", 0, 0, pw, ph);
    fraTab1Back = Frame(scorePage, "fraTab1Back", "", 0, 0, pw, ph);
    platform::SetBackColor(fraTab0Back, kBlack);
    platform::SetBackColor(fraTab1Back, kBlack);
    // Only large layouts create the logo label; imgLogo otherwise stays null, so LoadColours shows
    // no logo.
    if (L.large) {
        imgLogo = Label(fraTab0Back, "imgLogo", "", 0, 0, pw, ph);
    }

    // Top row: the match clock, the round, the alternate timer.
    const int th = ph * 24 / 100;
    // The three frames plus four margins fill the page width exactly: 4m + 2tw + rw = pw. With pw
    // 10000: 9520 left after margins, each timer 3617, round 2286.
    const int tw = (pw - 4 * m) * 38 / 100;
    const int rw = pw - 4 * m - 2 * tw;
    fraMainTimer = Frame(fraTab1Back, "fraMainTimer", "Timer ", m, m, tw, th);
    // Each big label is inset m at the sides and 240 from the top, below the group's caption; it
    // is 360 shorter than its frame.
    lblMainTimer = BigLabel(fraMainTimer, "lblMainTimer", "0:00", L.timerPoints, m, 240, tw - 2 * m, th - 360);
    FraRound = Frame(fraTab1Back, "FraRound", "Round", 2 * m + tw, m, rw, th);
    lblRound = BigLabel(FraRound, "lblRound", "0", L.roundPoints, m, 240, rw - 2 * m, th - 360);
    FraAltTimer = Frame(fraTab1Back, "FraAltTimer", "Alternate Timer ", 3 * m + tw + rw, m, tw, th);
    lblAltTimer = BigLabel(FraAltTimer, "lblAltTimer", "0:00", L.timerPoints, m, 240, tw - 2 * m, th - 360);
    FraAltTimer->setVisible(false);
    for (QGroupBox* f : {fraMainTimer, FraRound, FraAltTimer}) Colours(f, kBlack, kWhite);
    platform::SetForeColor(lblMainTimer, kWhite);
    platform::SetForeColor(lblRound, kWhite);
    platform::SetForeColor(lblAltTimer, kYellow);

    // Red panel, judges' grid, Blue panel.
    const int top = th + 2 * m;
    const int panelHeight = ph - top - m;
    // Four buttons per row, so 24 buttons give 6 rows. The 360 extra height is the 240 above the
    // first row plus a margin below.
    const int rows = L.buttons / 4;
    const int gw = 4 * L.buttonWidth + 2 * m;
    const int gh = rows * L.buttonHeight + 360;
    // The two panels split what is left after the grid and four margins: Red at m, grid at 2m +
    // panelWidth, Blue after the grid.
    const int panelWidth = (pw - gw - 4 * m) / 2;
    BuildPanel(false, m, top, panelWidth, panelHeight);
    fraScoringHistory = Frame(fraTab1Back, "fraScoringHistory", "", 2 * m + panelWidth, top, gw, gh);
    platform::SetBackColor(fraScoringHistory, kBlack);
    // Large layouts use a bold 18-point button font; the others use the plain controls font.
    const QFont buttonFont = L.large ? [] {
        QFont f = ControlsFont(18);
        f.setBold(true);
        return f;
    }()
                                     : ControlsFont();
    for (int i = 0; i < L.buttons; ++i) {
        // Buttons go row by row, so cScore_5 sits in column 1 of row 1. The index is also its
        // position in cScore.
        QPushButton* b = Button(fraScoringHistory, QString("cScore_%1").arg(i), "", m + (i % 4) * L.buttonWidth,
                                240 + (i / 4) * L.buttonHeight, L.buttonWidth, L.buttonHeight);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(buttonFont);
        platform::SetBackColor(b, kWhite);
        cScore.push_back(b);
    }
    BuildPanel(true, 3 * m + panelWidth + gw, top, panelWidth, panelHeight);

    // The count-up label fills the middle column below the grid and starts hidden.
    lblFightTimer = BigLabel(fraTab1Back, "lblFightTimer", "0", L.fightPoints, 2 * m + panelWidth, top + gh + m, gw,
                             panelHeight - gh - m);
    lblFightTimer->setVisible(false);

    if (L.large) {
        // On the window itself, over the lower part of the panels.
        txtRoundWinningMessage = TextBox(this, "txtRoundWinningMessage", "", m, H * 3 / 4, W - 2 * m, 900);
        QFont f = ControlsFont(29.25);
        f.setBold(true);
        txtRoundWinningMessage->setFont(f);
        txtRoundWinningMessage->setAlignment(Qt::AlignCenter);
        txtRoundWinningMessage->setReadOnly(true);
        txtRoundWinningMessage->setFocusPolicy(Qt::NoFocus);
        txtRoundWinningMessage->setVisible(false);
        txtRoundWinningMessage->raise();
    }
    StyleFrames(this);
}

// Called once for Red (blue false) and once for Blue. Control names come from patterns, e.g.
// "lbl%1Score" gives lblBlueScore. The conditional assignments store each pointer in the member of
// that side.
void ScoreWindow::BuildPanel(bool blue, int left, int top, int width, int height) {
    const Layout& L = m_layout;
    const int m = 120;
    QGroupBox* panel = Frame(fraTab1Back, blue ? "fraBluePlayer" : "fraRedPlayer", "", left, top, width, height);
    (blue ? fraBluePlayer : fraRedPlayer) = panel;
    const char* side = blue ? "Blue" : "Red";
    const auto name = [side](const char* pattern) { return QString(pattern).arg(side); };

    int scoreTop = 240;
    if (L.large) {
        // The rounds won in the top corner next to the judges' grid, the name across the rest.
        // Kept low enough that the score below it has room for its digits whole at 280 points.
        const int corner = 1200;
        // The Blue panel lies right of the grid and the Red one left of it, so the corner goes on
        // the grid side of each.
        const int cornerLeft = blue ? m : width - m - corner;
        const int nameLeft = blue ? 2 * m + corner : m;
        QLabel* won = BigLabel(panel, name("lbl%1RoundsWon").toUtf8().constData(), "0", 60, cornerLeft, 240, corner,
                               corner);
        QLabel* player = Label(panel, name("lbl%1Name"), "", nameLeft, 240, width - 3 * m - corner, corner);
        player->setWordWrap(true);
        player->setAlignment(Qt::AlignCenter);
        player->setFont(BigNumberFont(24));
        (blue ? lblBlueRoundsWon : lblRedRoundsWon) = won;
        (blue ? lblBlueName : lblRedName) = player;
        // On large layouts the score starts below the 1200-twip corner row.
        scoreTop = 240 + corner;
    }
    // The penalty row takes 16% of the panel height on large layouts and 22% otherwise. The score
    // takes the rest, less two margins.
    const int penaltyHeight = height * (L.large ? 16 : 22) / 100;
    const int scoreHeight = height - scoreTop - penaltyHeight - 2 * m;
    QLabel* score = BigLabel(panel, name("lbl%1Score").toUtf8().constData(), "00", L.scorePoints, m, scoreTop,
                             width - 2 * m, scoreHeight);
    const int penaltyTop = scoreTop + scoreHeight + m;
    QLabel* penalty = BigLabel(panel, name("lbl%1Penalty").toUtf8().constData(), "0", L.penaltyPoints, m,
                               penaltyTop, width * 35 / 100, penaltyHeight);
    // The penalty number takes 35% of the width; the shape fills the rest after a margin.
    const int backLeft = 2 * m + width * 35 / 100;
    const int backWidth = width - backLeft - m;
    QLabel* back = Shape(panel, name("shpPen%1Back").toUtf8().constData(), backLeft, penaltyTop, backWidth,
                         penaltyHeight, L.large ? kWhite : kBlack);
    if (L.large) {
        // The bar is inset a margin at the sides and sits at half the row's height, centred
        // vertically.
        auto* bar = Make<QProgressBar>(panel, name("pb%1Penalty"), backLeft + m, penaltyTop + penaltyHeight / 4,
                                       backWidth - 2 * m, penaltyHeight / 2);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        (blue ? pbBluePenalty : pbRedPenalty) = bar;
    } else {
        // Five penalty markers on the black shape; filled black at load, nothing sets them later.
        const char* markers[5] = {"HalfPen", "OnePen", "TwoPen", "ThreePen", "FourPen"};
        // Each marker takes a fifth of the shape, inset m/2 on both sides. A 2000-wide shape gives
        // 400 steps and 280-wide markers.
        const int step = backWidth / 5;
        for (int i = 0; i < 5; ++i) {
            const QString markerName = QString("shp%1%2").arg(side, markers[i]);
            Shape(panel, markerName.toUtf8().constData(), backLeft + i * step + m / 2, penaltyTop + m,
                  step - m, penaltyHeight - 2 * m, kBlack);
        }
    }
    (blue ? lblBlueScore : lblRedScore) = score;
    (blue ? lblBluePenalty : lblRedPenalty) = penalty;
    (blue ? shpPenBlueBack : shpPenRedBack) = back;
}

void ScoreWindow::LoadColours() {
    // Each statement on its own: a failing one (a picture that cannot be read) is passed over.
    platform::SetBackColor(fraBluePlayer, kBlue);
    platform::SetBackColor(fraRedPlayer, kRed);
    Colours(lblBlueScore, kBlue, kWhite);
    Colours(lblRedScore, kRed, kWhite);
    Colours(lblBluePenalty, kBlue, kWhite);
    Colours(lblRedPenalty, kRed, kWhite);
    // Dark blue fill for Blue's bar and red for Red's; both start at 0. A layout without bars
    // skips them.
    for (QProgressBar* bar : {pbBluePenalty, pbRedPenalty}) {
        if (!bar) continue;
        QPalette p = bar->palette();
        p.setColor(QPalette::Highlight, bar == pbBluePenalty ? kDarkBlue : kRed);
        bar->setPalette(p);
        bar->setValue(0);
    }
    platform::SetForeColor(lblFightTimer, kRed);
    // The logo loads only where Build made imgLogo, i.e. on large layouts.
    if (imgLogo) ShowLogo(imgLogo, "SparringImage.jpg");
}

void ScoreWindow::closeEvent(QCloseEvent* event) {
    // m_unloaded keeps a second close event from emitting Unloaded again.
    if (!m_unloaded) {
        m_unloaded = true;
        emit Unloaded();
    }
    QWidget::closeEvent(event);
}

void ScoreWindow::ResetScoreFont() { SetScorePoints(m_layout.scorePoints); }

void ScoreWindow::ScoreOver99() { SetScorePoints(m_layout.scoreOver99Points); }

// The new size is stored first, so later ShowScore calls use it; both present captions are then
// refitted at that size.
void ScoreWindow::SetScorePoints(double points) {
    m_scorePoints = points;
    for (QLabel* score : {lblBlueScore, lblRedScore}) SetFittedCaption(score, Caption(score), points);
}

void ScoreWindow::ShowScore(QLabel* score, const std::string& text) {
    // Measured only when the text changes: the refresh runs on every pass of the clock loop.
    if (score && Caption(score) != text) SetFittedCaption(score, text, m_scorePoints);
}

bool ScoreWindow::ScoreFits(const QLabel* score, const std::string& text) const {
    // A null label counts as fitting. Otherwise the text fits only if fitting it needs no size
    // below the present one.
    return !score || FittingPoints(score, text, m_scorePoints) == m_scorePoints;
}

void ScoreWindow::PrepareForMatch(const ScoreWindowMatchSetup& setup) {
    Colours(lblRedScore, kRed, kWhite);
    Colours(lblRedName, kRed, kWhite);
    // The name labels return to 24 points before the new names are set.
    FontSize(lblRedName, 24);
    Colours(lblBlueScore, kBlue, kWhite);
    Colours(lblBlueName, kBlue, kWhite);
    FontSize(lblBlueName, 24);
    SetNames(setup.BlueName, setup.RedName);
    FraAltTimer->setVisible(false);
    ShowScoreTab();
    ResetScoreFont();
    fraScoringHistory->setVisible(setup.ShowJudgeScoring);
    SetWindowColour(setup.JuniorSafetyRules ? kYellow : kBlack);
    // Rounds-won labels restart at "0" in side colours and are shown only for best of 3; they are
    // absent on the smaller layouts.
    for (QLabel* won : {lblBlueRoundsWon, lblRedRoundsWon}) {
        if (!won) continue;
        Colours(won, won == lblBlueRoundsWon ? kBlue : kRed, kWhite);
        SetCaption(won, "0");
        won->setVisible(setup.BestOf3);
    }
    // The grid is emptied last, after its frame's visibility is set.
    ClearGrid();
}

void ScoreWindow::SetNames(const std::string& blueName, const std::string& redName) {
    if (lblBlueName) SetCaption(lblBlueName, Blanks(blueName));
    if (lblRedName) SetCaption(lblRedName, Blanks(redName));
}

void ScoreWindow::ShowLogoTab() { ShowOnlyTab(sstMain, 0); }

void ScoreWindow::ShowScoreTab() { ShowOnlyTab(sstMain, 1); }

void ScoreWindow::HideFightTimer() {
    // The caption is reset to "0" before hiding, so the next showing starts from zero.
    SetCaption(lblFightTimer, "0");
    lblFightTimer->setVisible(false);
}

void ScoreWindow::ShowAltTimerFrame(const std::string& caption) {
    SetCaption(FraAltTimer, caption);
    FraAltTimer->setVisible(true);
}

void ScoreWindow::HideAltTimerFrame() { FraAltTimer->setVisible(false); }

void ScoreWindow::RestoreScoreColours() {
    Colours(lblRedScore, kRed, kWhite);
    Colours(lblBlueScore, kBlue, kWhite);
}

void ScoreWindow::ClearRoundWinningMessage() {
    if (!txtRoundWinningMessage) return;
    txtRoundWinningMessage->setVisible(false);
    platform::SetBackColor(txtRoundWinningMessage, kBlack);
    SetCaption(txtRoundWinningMessage, "");
}

void ScoreWindow::ClearGrid() {
    // At most 24 buttons, even on layouts with 48; buttons 24 to 47 keep what they have.
    for (std::size_t i = 0; i < cScore.size() && i < 24; ++i) {
        platform::SetBackColor(cScore[i], kWhite);
        SetCaption(cScore[i], "");
    }
}

void ScoreWindow::SetWindowColour(const QColor& colour) { platform::SetBackColor(this, colour); }

}  // namespace display
