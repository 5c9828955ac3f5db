// The match opened from the bracket grid: the one-match dialog, recording and clearing its winner, the
// "Match" tab with its winner buttons and blink, and starting and ending a match.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "SideBoxes.h"
#include "frmBracket.h"
#include "frmBracketDisp1024_768.h"
#include "frmBracketMatch.h"
#include "platform/FlexGrid.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// The athlete of a position on up to three lines, as the name boxes show it.
QString NameLines(const bracket::BracketModel& model, int match, int position) {
    // A position's athlete takes three consecutive columns from PositionStart, passed in order to
    // AthleteLinesText.
    const int c = bracket::MatchCol::PositionStart(position);
    const auto& t = model.MatchArray;
    // CRLF becomes LF so the plain-text name boxes show separate lines.
    return QString::fromStdString(bracket::AthleteLinesText(t.Get(match, c), t.Get(match, c + 1), t.Get(match, c + 2)))
        .replace("\r\n", "\n");
}

}  // namespace

// ---- Opening a match from the grid ----------------------------------------------------------------------

void frmBracket::msfgMain_Click(int row, int col) {
    // The close-guard marker is held for the whole click, including the modal exec.
    const platform::CloseGuard::Running running(m_closeGuard);
    platform::RunGuarded([this, row, col] {
        // The current match is reset before the lookup, so a click outside every match leaves none
        // current.
        m_model.intCurrentMatch = 0;
        const int m = bracket::FindMatchAtCell(row, col);
        if (m == 0) return;
        m_model.intCurrentMatch = static_cast<std::int16_t>(m);
        frmBracketMatch dialog(this);
        dialog.frmCaller = this;
        // The pointer is set before CopyMatchToDialog, which writes nothing without it.
        m_openMatchDialog = &dialog;
        CopyMatchToDialog();
        // The fields are copied before exec, so the dialog's showEvent finds them filled.
        dialog.exec();
        // Ready matches are recomputed whichever way the dialog closed.
        SetReadyMatches();
    });
}

void frmBracket::CopyMatchToDialog() {
    // With no dialog open there is nothing to refresh, so AfterResultChanged can call this in
    // every case.
    if (!m_openMatchDialog) return;
    const int m = m_model.intCurrentMatch;
    const auto& t = m_model.MatchArray;
    frmBracketMatch& d = *m_openMatchDialog;
    d.strMatchStatus = t.Get(m, bracket::MatchCol::Status);
    d.strPos1Number = t.Get(m, bracket::MatchCol::Pos1ID);
    d.strPos1Firstname = t.Get(m, bracket::MatchCol::Pos1First);
    d.strPos1LastName = t.Get(m, bracket::MatchCol::Pos1Last);
    d.strPos2Number = t.Get(m, bracket::MatchCol::Pos2ID);
    d.strPos2FirstName = t.Get(m, bracket::MatchCol::Pos2First);
    d.strPos2LastName = t.Get(m, bracket::MatchCol::Pos2Last);
    d.strMatchWinner = t.Get(m, bracket::MatchCol::WinnerPos);
}

// ---- Recording and clearing a winner ------------------------------------------------------------------

void frmBracket::BlueMatchWinner() { RecordWinner(1); }
void frmBracket::RedMatchWinner() { RecordWinner(2); }

void frmBracket::RecordWinner(int position) {
    SyncDetails();
    // Position 1 takes the blue model call and every other value takes the red one.
    ApplyResultChange(position == 1 ? m_model.BlueMatchWinner() : m_model.RedMatchWinner());
}

void frmBracket::ClearMatchWinner() {
    SyncDetails();
    ApplyResultChange(m_model.ClearMatchWinner());
}

void frmBracket::ApplyResultChange(const std::string& refusal) {
    // An empty string means the model made the change. Any other text is its refusal, which is
    // shown while nothing is redrawn.
    if (!refusal.empty()) {
        platform::services().dialogs->MsgBox(refusal);
        return;
    }
    AfterResultChanged();
}

void frmBracket::AfterResultChanged() {
    // Order matters: grid texts and places are redrawn, highlights are cleared before ready
    // matches are recomputed and recoloured, then the dialog copy, the saved info and the display
    // are refreshed.
    FillMainBracket();
    ResetNextMatch();
    SetReadyMatches();
    SetNextMatch();
    CopyMatchToDialog();
    UpdateSavedBracketInfo();
    platform::services().yield->Yield();
    UpdateBracketDisplay();
}

void frmBracket::cmdAdvance_Click() {
    platform::RunGuarded([this] {
        SyncDetails();
        // Each match from 1 to 62 whose status is ready gets AdvanceMatchWinner with 1. The grid
        // is then redrawn as after a result, but the dialog and saved info are left alone.
        for (std::int16_t m = 1; m <= 62; ++m)
            if (m_model.Status(m) == bracket::kStatusReady) m_model.AdvanceMatchWinner(m, 1);
        FillMainBracket();
        ResetNextMatch();
        SetReadyMatches();
        SetNextMatch();
    });
}

// ---- The "Match" tab ------------------------------------------------------------------------------------

void frmBracket::StartTheMatch() {
    const int m = m_model.intCurrentMatch;
    // The names come from the model's match row, not from the dialog's copy.
    const QString blue = NameLines(m_model, m, 1);
    const QString red = NameLines(m_model, m, 2);
    txtBluePlayerName->setPlainText(blue);
    txtRedPlayerName->setPlainText(red);

    if (frmBracketDisp1024_768* display = ShownDisplay()) {
        display->ShowCurrentMatch(blue, red);
        ShowDisplayTab(2);
        platform::services().yield->Yield();
    }
    if (IsSparring()) HandOffToConsole(m);
    SelectWindowTab(2);
}

void frmBracket::HandOffToConsole(int intMatch) {
    // Division number as typed, the match number, and both athletes with their lines joined by "_".
    const auto& t = m_model.MatchArray;
    const auto side = [&t, intMatch](int position) {
        const int c = bracket::MatchCol::PositionStart(position);
        return bracket::AthleteConsoleText(t.Get(intMatch, c), t.Get(intMatch, c + 1), t.Get(intMatch, c + 2));
    };
    // The console call happens only when SetConsoleCurrentMatch is set, and the window minimizes
    // either way.
    if (SetConsoleCurrentMatch)
        SetConsoleCurrentMatch(txtDivisionNumber->text().toStdString(), std::to_string(intMatch), side(1), side(2));
    showMinimized();
}

void frmBracket::EndCurrentMatch() {
    txtBluePlayerName->clear();
    txtRedPlayerName->clear();
    ShowStage(1);
}

void frmBracket::cmdBlueWinner_Click() { WinnerButton(1); }
void frmBracket::cmdRedWinner_Click() { WinnerButton(2); }

void frmBracket::WinnerButton(int position) {
    const platform::CloseGuard::Running running(m_closeGuard);
    platform::RunGuarded([this, position] {
        RecordWinner(position);  // a refusal does not stop the steps below
        QTimer* timer = position == 1 ? timWinnerBlue : timWinnerRed;
        // The count restarts at 0 so each winner gets the full blink.
        m_intWinnerFlashCount = 0;
        timer->setInterval(1000);
        // A sparring match ends at once, and its timer is never started.
        if (IsSparring()) {
            EndCurrentMatch();
        } else {
            // The winner's side blinks on its timer; the button returns at once and the "Match" tab
            // stays until "End Match".
            timer->start();
        }
    });
}

void frmBracket::timWinnerBlue_Timer() { WinnerBlinkTick(1); }
void frmBracket::timWinnerRed_Timer() { WinnerBlinkTick(2); }

void frmBracket::WinnerBlinkTick(int position) {
    QTimer* timer = position == 1 ? timWinnerBlue : timWinnerRed;
    const QColor side = position == 1 ? kBlue : kRed;
    // Ticks at counts 0 through 6 each swap, making seven swaps, an odd number, so each side ends
    // opposite to how it began. At one tick per 1000 ms, the eighth tick stops the timer.
    if (m_intWinnerFlashCount > 6) {
        timer->stop();
        return;
    }
    // Each swap stands alone: one that fails is skipped and the tick goes on.
    auto swap = [&side](QWidget* frame, QWidget* box) {
        if (!frame || !box) return;
        // The frame's current back colour picks the direction, so frame and box alternate between
        // the side colour and white.
        if (platform::BackColor(frame) == side) bracket_window::PaintSide(frame, box, kWhite, side);
        else bracket_window::PaintSide(frame, box, side, kWhite);
    };
    if (position == 1) swap(frameBlue, txtBluePlayerName);
    else swap(frameRed, txtRedPlayerName);
    // The shown display's side swaps on the same tick and stays in step with the window.
    if (frmBracketDisp1024_768* display = ShownDisplay()) swap(display->SideFrame(position), display->SideNameBox(position));
    ++m_intWinnerFlashCount;
}
