/*
 * Builds the two second-monitor display windows on a shared frame. BuildFrame makes the menu, the
 * three-tab control and its pages, and each size's constructor then places its frames and big-type
 * controls on those pages. The text boxes are read-only and take no focus, so they only show what
 * the opener writes into them. Every close, from the menu or otherwise, passes through closeEvent,
 * which then runs OnClosed. The 800 x 600 window leaves imgLogo and txtCurrentAthlete null.
 */
#include "FormsDisplayWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

namespace {
constexpr int kTabStrip = 360;
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);

// A text box paints its text area from the palette's Base and Text roles. Its scroll bars keep the
// standard look: they would take the box's colours and vanish into a blue box.
void PaintTextBox(QPlainTextEdit* box, const QColor& fore, const QColor& back) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::WindowText, fore);
    box->setPalette(p);
    // The viewport draws the text area, so it gets the same palette as the box.
    box->viewport()->setPalette(p);
    for (QScrollBar* bar : {box->horizontalScrollBar(), box->verticalScrollBar()}) {
        // Each bar starts again from the application's own palette for a scroll bar.
        QPalette standard = QApplication::palette(bar);
        standard.setResolveMask(~QPalette::ResolveMask(0));  // every role its own, none from the box
        bar->setPalette(standard);
    }
}

QPlainTextEdit* BigTextBox(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* box = Make<QPlainTextEdit>(parent, name, l, t, w, h);
    // Read-only and without focus, the box only displays: it cannot be edited and never takes the
    // focus by key or click.
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFont(BigNumberFont(39.75));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The competitor's score, centred in large figures.
QLabel* ScoreLabel(QWidget* parent, int l, int t, int w, int h, double points) {
    auto* label = Make<QLabel>(parent, "lblScoreDisplay", l, t, w, h);
    label->setAlignment(Qt::AlignCenter);
    // Plain text, so a score is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(BigNumberFont(points));
    return label;
}

// The standings, scrolled both ways rather than wrapped.
QPlainTextEdit* StandingsBox(QWidget* parent, int l, int t, int w, int h) {
    QPlainTextEdit* box = BigTextBox(parent, "txtFinalResults", l, t, w, h);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}
}  // namespace

FormsDisplayWindow::FormsDisplayWindow(QWidget* parent) : QMainWindow(parent) {}

void FormsDisplayWindow::BuildFrame(const char* objectName, const char* caption, int width, int height,
                                    int tabWidth, int tabHeight) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(ControlsFont());
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuExit = file->addAction("E&xit");
    mnuExit->setObjectName("mnuExit");
    // close() passes through closeEvent, so leaving by the menu also runs OnClosed.
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });

    QWidget* client = MainClient(this, width - 60);
    sstMain = Make<QTabWidget>(client, "sstMain", 120, 240, tabWidth, tabHeight);
    const char* captions[3] = {"Forms", "Competitor Results", "Standings"};
    // The pages are filled here, so each constructor must call BuildFrame before placing any
    // control on page.
    for (int i = 0; i < 3; ++i) page[i] = AddTabPage(sstMain, captions[i]);
    resize(Px(width), Px(height));
}

void FormsDisplayWindow::ShowOnlyTab(int intTab) { platform::layout::ShowOnlyTab(sstMain, intTab); }

void FormsDisplayWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; OnClosed runs only when it is set.
    event->accept();
    if (OnClosed) OnClosed();
}

frmFormsDisp1024_768::frmFormsDisp1024_768(QWidget* parent) : FormsDisplayWindow(parent) {
    BuildFrame("frmFormsDisp1024_768", "Tarnivel 2023 - Scored Forms", 15060, 10710, 14775, 10215);
    fraAd = Frame(page[0], "fraAd", "", 120, 600 - kTabStrip, 14535, 9495);
    imgLogo = Make<QLabel>(fraAd, "imgLogo", 120, 240, 14295, 9135);
    // The competitor box lies inside the logo's area in fraAd and starts hidden, so the logo shows
    // until the box is made visible over it.
    txtCurrentAthlete = BigTextBox(fraAd, "txtCurrentAthlete", 240, 360, 14055, 8895);
    txtCurrentAthlete->setVisible(false);
    // Several lines without scroll bars: a long name wraps.
    txtCurrentAthlete->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtCurrentAthlete->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtCurrentAthlete->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    PaintTextBox(txtCurrentAthlete, kWhite, kBlue);
    fraComp = Frame(page[1], "fraComp", "Competitor Results ", 120, 600 - kTabStrip, 14535, 9495);
    lblScoreDisplay = ScoreLabel(fraComp, 240, 960, 14055, 8415, 350.25);
    fraStandings = Frame(page[2], "fraStandings", "Standings ", 120, 600 - kTabStrip, 14535, 9495);
    txtFinalResults = StandingsBox(fraStandings, 240, 240, 14055, 9135);
    StyleFrames(this);
    CentreOnScreen(this);

    // A failing statement of the load is skipped; a missing picture leaves the logo empty.
    platform::SkipOnFailure([this] { PaintTextBox(txtFinalResults, kWhite, kBlue); });
    platform::SkipOnFailure([this] { ShowLogo(imgLogo, "FormsImage.jpg"); });
    // The logo page opens as the only enabled and selected tab.
    platform::SkipOnFailure([this] { ShowOnlyTab(0); });
}

frmFormsDisp800_600::frmFormsDisp800_600(QWidget* parent) : FormsDisplayWindow(parent) {
    BuildFrame("frmFormsDisp800_600", "Tarnivel - Forms - 800x600", 11925, 8280, 11685, 7815);
    fraAd = Frame(page[0], "fraAd", "", 120, 600 - kTabStrip, 11415, 7095);
    fraComp = Frame(page[1], "fraComp", "Competitor Results ", 120, 600 - kTabStrip, 11415, 7095);
    lblScoreDisplay = ScoreLabel(fraComp, 240, 360, 11055, 6495, 300);
    fraStandings = Frame(page[2], "fraStandings", "Standings ", 120, 600 - kTabStrip, 11415, 7095);
    txtFinalResults = StandingsBox(fraStandings, 240, 240, 10935, 6615);
    StyleFrames(this);
    // Unlike in the larger window, these steps run directly, so a failing statement is not
    // skipped.
    PaintTextBox(txtFinalResults, kWhite, kBlue);
    ShowOnlyTab(0);
}
