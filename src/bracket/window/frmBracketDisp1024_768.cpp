// The bracket display: construction from its design values, load, resizing with the coalesced request
// for a fresh copy, the grid copy and the pages the bracket window drives.
#include "frmBracketDisp1024_768.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "SideBoxes.h"
#include "frmBracket.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

namespace {

// Places on a tab page are given from the tab control's top; the tab strip takes this much of it.
constexpr int kTabStrip = 360;
// The design size of the tab control, and the smallest the window keeps it.
constexpr int kTabWidth = 15045;
constexpr int kTabHeight = 10815;
constexpr int kTabTop = 120;
// The grid's margins on its tab page: 120 left and top, the rest right and below.
constexpr int kGridLeft = 120;
constexpr int kGridTop = 480 - kTabStrip;
constexpr int kGridWidth = 14775;
constexpr int kGridHeight = 10095;
constexpr int kFrameLeft = 240;
constexpr int kFrameWidth = 14655;
// How long resizing must settle before one fresh copy is asked for.
constexpr int kResizeSettleMs = 200;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

QPointer<frmBracketDisp1024_768> g_display;

// Display steps pass over their own failures and go on with the next one.
template <class Step>
void Skip(Step&& step) {
    platform::SkipOnFailure(std::forward<Step>(step));
}

}  // namespace

frmBracketDisp1024_768::frmBracketDisp1024_768(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmBracketDisp1024_768");
    setWindowTitle("Tarnivel 2023 - Bracketed Forms");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ControlsFont());

    sstMain = Make<QTabWidget>(this, "sstMain", 0, kTabTop, kTabWidth, kTabHeight);
    auto [logoTab, gridTab, matchTab] = AddTabPages(sstMain, {"Bracketed Forms", "Division Bracket", "Current match"});
    imgLogo = Make<QLabel>(logoTab, "imgLogo", 240, 840 - kTabStrip, 14535, 9735);
    msfgMain = Make<platform::FlexGrid>(gridTab, "msfgMain", kGridLeft, kGridTop, kGridWidth, kGridHeight);
    msfgMain->SetDimensions(77, 15);
    msfgMain->setFont(ControlsFont());
    frameCurrentMatch =
        Frame(matchTab, "frameCurrentMatch", "Current Match ", kFrameLeft, 480 - kTabStrip, kFrameWidth, 10095);
    // Red stands on the left, Blue on the right: the mirror of the operator's "Match" tab.
    frameRed = Frame(frameCurrentMatch, "frameRed", "Red", 120, 360, 7215, 9615);
    txtRedPlayerName = bracket_window::NameBox(frameRed, "txtRedPlayerName");
    frameBlue = Frame(frameCurrentMatch, "frameBlue", "Blue ", 7320, 360, 7215, 9615);
    txtBluePlayerName = bracket_window::NameBox(frameBlue, "txtBluePlayerName");
    StyleFrames(this);

    timResizePush = new QTimer(this);
    timResizePush->setObjectName("timResizePush");
    timResizePush->setSingleShot(true);
    timResizePush->setInterval(kResizeSettleMs);
    connect(timResizePush, &QTimer::timeout, this, [this] {
        const platform::CloseGuard::Running running(m_closeGuard);
        if (frmCaller) frmCaller->ForceBracketUpdate();
    });

    setMinimumSize(Px(kTabWidth), Px(kTabTop + kTabHeight));
    resize(minimumSize());
    Form_Load();
}

frmBracketDisp1024_768::~frmBracketDisp1024_768() = default;

void frmBracketDisp1024_768::Form_Load() {
    blnLoading = true;
    Skip([this] { bracket_window::PaintSide(frameBlue, txtBluePlayerName, kBlue, kWhite); });
    Skip([this] { bracket_window::PaintSide(frameRed, txtRedPlayerName, kRed, kWhite); });
    Skip([this] { ShowLogo(imgLogo, "BracketedFormsImage.jpg"); });
    ShowOnlyTab(0);
}

// ---- Resizing -----------------------------------------------------------------------------------------

void frmBracketDisp1024_768::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBracketDisp1024_768::ForceResize() { Form_Resize(); }

void frmBracketDisp1024_768::Form_Resize() {
    if (blnLoading) {
        blnLoading = false;
        return;
    }
    if (!isMinimized()) {
        // The window never gets smaller than its minimum size; the tab control fills it and the grid
        // grows with the tab control.
        Skip([this] { sstMain->setGeometry(0, Px(kTabTop), width(), height() - Px(kTabTop)); });
        Skip([this] {
            const int tabW = Twips(sstMain->width());
            const int tabH = Twips(sstMain->height());
            msfgMain->resize(Px(tabW - (kTabWidth - kGridWidth)), Px(tabH - (kTabHeight - kGridHeight)));
        });
    }
    RequestPush();  // also while minimised
    Skip([this] {
        const int tabW = Twips(sstMain->width());
        frameCurrentMatch->move(Px(kFrameLeft + (tabW - kTabWidth) / 2), frameCurrentMatch->y());
    });
}

void frmBracketDisp1024_768::RequestPush() {
    // Every resize restarts the wait: dragging a border asks for one copy, after it has settled.
    timResizePush->start();
}

// ---- The grid copy --------------------------------------------------------------------------------------

void frmBracketDisp1024_768::UpdateBracketGrid(platform::FlexGrid& msfgMainBracket) {
    m_pendingSource = &msfgMainBracket;
    if (m_blnCopying) return;  // the copy under way starts again from this grid when it ends
    const platform::CloseGuard::Running running(m_closeGuard);
    m_blnCopying = true;
    while (!m_closeGuard.ClosedWhileRunning() && m_pendingSource) {
        const QPointer<platform::FlexGrid> source = m_pendingSource;
        m_pendingSource = nullptr;
        CopyGrid(source);
    }
    m_blnCopying = false;
}

void frmBracketDisp1024_768::CopyGrid(const QPointer<platform::FlexGrid>& source) {
    Skip([this] { msfgMain->setVisible(false); });
    platform::services().yield->Yield();
    // Handlers that ran meanwhile may have closed the display or the window whose grid this is, or
    // pushed again (then the newer grid is copied next).
    if (m_closeGuard.ClosedWhileRunning()) return;
    if (!source || m_pendingSource) {
        Skip([this] { msfgMain->setVisible(true); });
        return;
    }
    const platform::FlexGrid& from = *source;
    const int rows = from.Rows();
    const int cols = from.Cols();
    // The cells are kept and every one is rewritten below, so a push rebuilds no items; the copy starts
    // at the top left, as a fresh grid would.
    Skip([this] {
        msfgMain->verticalScrollBar()->setValue(0);
        msfgMain->horizontalScrollBar()->setValue(0);
    });
    Skip([this, rows, cols] { msfgMain->SetDimensions(rows, cols); });
    Skip([this] { msfgMain->SetForeColor(kWhite); });
    for (int r = 0; r < rows; ++r) {
        Skip([this, &from, r] { msfgMain->SetRowHeight(r, from.RowHeight(r)); });
        for (int c = 0; c < cols; ++c) {
            Skip([this, &from, r, c] {
                msfgMain->SetCellBackColor(r, c, from.CellBackColor(r, c));
                msfgMain->SetCellForeColor(r, c, from.CellForeColor(r, c));
                msfgMain->SetCellFontBold(r, c, from.CellFontBold(r, c));
                msfgMain->SetCellAlignment(r, c, from.CellAlignment(r, c));
                msfgMain->SetTextMatrix(r, c, from.TextMatrix(r, c));
            });
        }
    }
    for (int c = 0; c < cols; ++c) Skip([this, &from, c] { msfgMain->SetColWidth(c, from.ColWidth(c)); });
    Skip([this] { msfgMain->setVisible(true); });
    platform::services().yield->Yield();
}

void frmBracketDisp1024_768::SetTopRow(std::int16_t intRow) {
    Skip([this, intRow] { msfgMain->SetTopRow(intRow); });
}

void frmBracketDisp1024_768::ResetMainBracket() {
    for (int c = 0; c <= 14; ++c) msfgMain->SetColWidth(c, 2145);
    for (int r = 0; r <= 76; ++r) msfgMain->SetRowHeight(r, 240);
}

// ---- Pages driven by the bracket window ------------------------------------------------------------------

void frmBracketDisp1024_768::ShowOnlyTab(int tab) { platform::layout::ShowOnlyTab(sstMain, tab); }

void frmBracketDisp1024_768::ShowCurrentMatch(const QString& blue, const QString& red) {
    txtBluePlayerName->setPlainText(blue);
    bracket_window::PaintSide(frameBlue, txtBluePlayerName, kBlue, kWhite);
    txtRedPlayerName->setPlainText(red);
    bracket_window::PaintSide(frameRed, txtRedPlayerName, kRed, kWhite);
}

QGroupBox* frmBracketDisp1024_768::SideFrame(int position) const { return position == 1 ? frameBlue : frameRed; }

QPlainTextEdit* frmBracketDisp1024_768::SideNameBox(int position) const {
    return position == 1 ? txtBluePlayerName : txtRedPlayerName;
}

// ---- Closing ----------------------------------------------------------------------------------------------

void frmBracketDisp1024_768::closeEvent(QCloseEvent* event) {
    timResizePush->stop();
    if (g_display == this) g_display = nullptr;  // the next use loads a new display
    m_closeGuard.Accept(event);
    emit Closed();
}

frmBracketDisp1024_768& BracketDisplay() {
    if (!g_display) g_display = new frmBracketDisp1024_768;
    return *g_display;
}

frmBracketDisp1024_768* LoadedBracketDisplay() { return g_display.data(); }
