// The bracket grid of the "Bracket" tab: its views by bracket size and round, its fixed picture, the
// athletes' texts, the places and the highlight of the matches ready to be called.
#include <QComboBox>

#include "bracket/BracketPrintout.h"
#include "bracket/GridLayout.h"
#include "frmBracket.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
// Green and yellow mark a match's middle cell in SetNextMatch. The model decides which match gets
// which colour.
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
// The places are written in near-black, bold.
const QColor kPlaceText(1, 1, 1);
}  // namespace

// Restores every column and row to its standard size, which also shows any cell hidden by a zero
// size. SetMainVisibility relies on this to start from a fully shown grid.
void frmBracket::ResetMainBracket() {
    for (int c = 0; c < bracket::kGridCols; ++c) msfgMain->SetColWidth(c, bracket::kMainColWidth);
    for (int r = 0; r < bracket::kGridRows; ++r) msfgMain->SetRowHeight(r, bracket::kMainRowHeight);
}

void frmBracket::SetMainVisibility(std::int32_t lngAthletes) {
    // Only the elimination type is read, as it stands now: the other setup boxes may lag behind the
    // model while Begin Division runs (the time stamp of a blank division number).
    const bracket::MainGridView view =
        bracket::MainVisibility(lngAthletes, platform::layout::Text(cboBracketEliminationType));
    // The count of visible columns is kept in the model, because the printout and the round view
    // chosen in BeginDivision read it from there.
    m_model.intVisibleCols = view.intVisibleCols;
    // Cells are hidden by a width or height of zero. Without this reset, cells hidden by an
    // earlier, larger view would stay hidden.
    ResetMainBracket();
    for (int c = 0; c < bracket::kGridCols; ++c)
        if (!view.colVisible[static_cast<std::size_t>(c)]) msfgMain->SetColWidth(c, 0);
    for (int r = 0; r < bracket::kGridRows; ++r)
        if (!view.rowVisible[static_cast<std::size_t>(r)]) msfgMain->SetRowHeight(r, 0);
    SizeMainColumns();
}

void frmBracket::SetRowHeightMain(std::int16_t intRoundOf) {
    const int h = bracket::RowHeightForRound(intRoundOf);
    for (int r = 0; r < bracket::kGridRows; ++r) {
        // Rows hidden by the current view keep height zero; giving them a height would show them
        // again.
        if (msfgMain->RowHeight(r) == 0) continue;
        // Rows marked standard keep kMainRowHeight, and the rest take the height for the round, so
        // the same grid fits round views of different sizes.
        msfgMain->SetRowHeight(r, bracket::RowKeepsStandardHeight(r) ? bracket::kMainRowHeight : h);
    }
}

void frmBracket::DrawMainBracket() {
    // White is the grid's default text colour, and cells flagged grey override it one by one.
    msfgMain->SetForeColor(kWhite);
    // The picture only ever adds. A cell with no text, no blue or red back, or no alignment keeps
    // what it already had.
    for (const bracket::PictureCell& cell : bracket::MainBracketPicture()) {
        if (cell.back == bracket::PictureBack::Blue) msfgMain->SetCellBackColor(cell.intRow, cell.intCol, kBlue);
        if (cell.back == bracket::PictureBack::Red) msfgMain->SetCellBackColor(cell.intRow, cell.intCol, kRed);
        if (!cell.strText.empty()) msfgMain->SetTextMatrix(cell.intRow, cell.intCol, cell.strText);
        if (cell.blnGreyText) msfgMain->SetCellForeColor(cell.intRow, cell.intCol, kGrey);
        if (cell.align == bracket::PictureAlign::Right)
            msfgMain->SetCellAlignment(cell.intRow, cell.intCol, Qt::AlignRight | Qt::AlignVCenter);
        if (cell.align == bracket::PictureAlign::Left)
            msfgMain->SetCellAlignment(cell.intRow, cell.intCol, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmBracket::FillMainBracket() {
    SyncDetails();
    for (const bracket::GridText& cell : m_model.MainBracketCells())
        msfgMain->SetTextMatrix(cell.intRow, cell.intCol, cell.strText);
    // Winners are identified after the athlete texts are written, and that step rewrites the place
    // columns 6 and 7.
    IdentifyWinners();
}

void frmBracket::IdentifyWinners() {
    SyncDetails();
    m_model.IdentifyWinners();
    DisplayWinnersInMain();
}

void frmBracket::DisplayWinnersInMain() {
    SyncDetails();
    // Columns 6 and 7 of rows 31 to 65 are emptied first, so places from an earlier result or a
    // larger view do not linger. Only the places returned below are written back.
    for (int r = 31; r <= 65; ++r) {
        msfgMain->SetTextMatrix(r, 6, "");
        msfgMain->SetTextMatrix(r, 7, "");
    }
    // The model is told which rows are visible (height above zero), so it reports places only for
    // rows the current view shows.
    const auto places = m_model.DisplayWinnersInMain([this](int row) { return msfgMain->RowHeight(row) > 0; });
    for (const bracket::PlaceCell& place : places) {
        msfgMain->SetTextMatrix(place.intRow, 6, place.strLabel);
        // The label in column 6 and the text in column 7 get the same near-black bold style, and
        // the text is also left-aligned.
        msfgMain->SetCellForeColor(place.intRow, 6, kPlaceText);
        msfgMain->SetCellFontBold(place.intRow, 6, true);
        msfgMain->SetTextMatrix(place.intRow, 7, place.strText);
        msfgMain->SetCellForeColor(place.intRow, 7, kPlaceText);
        msfgMain->SetCellFontBold(place.intRow, 7, true);
        msfgMain->SetCellAlignment(place.intRow, 7, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Only the model changes here. The grid colours follow when SetNextMatch runs.
void frmBracket::SetReadyMatches() { m_model.SetReadyMatches(); }

void frmBracket::ResetNextMatch() {
    for (int m = 1; m <= bracket::kMatchRows; ++m) {
        const bracket::MatchCells& cells = bracket::MatchGridLocation(m);
        // Every match's middle cell turns white, clearing any green or yellow so SetNextMatch
        // starts from a clean grid.
        msfgMain->SetCellBackColor(cells.MidRow, cells.MidCol, kWhite);
    }
}

void frmBracket::SetNextMatch() {
    const auto highlights = m_model.NextMatchHighlights();
    for (int m = 1; m <= bracket::kMatchRows; ++m) {
        // The highlights are indexed by match number from 1, and entry 0 is never read.
        const bracket::MatchHighlight h = highlights[static_cast<std::size_t>(m)];
        // White matches are skipped because ResetNextMatch has already whitened them. Without that
        // reset first, a match that has become white would keep its old colour.
        if (h == bracket::MatchHighlight::White) continue;
        const bracket::MatchCells& cells = bracket::MatchGridLocation(m);
        msfgMain->SetCellBackColor(cells.MidRow, cells.MidCol, h == bracket::MatchHighlight::Green ? kGreen : kYellow);
    }
}

void frmBracket::SelectRoundView(const std::string& view) {
    // A change of the selection runs the round-view handling at once.
    cboRoundView->setCurrentIndex(cboRoundView->findText(QString::fromStdString(view)));
}

void frmBracket::cboRoundView_Click() {
    const int n = bracket::AthletesForRoundView(platform::layout::Text(cboRoundView));
    // A view text the round-view table does not know gives 0. Visibility and row heights then stay
    // as they are, but the places and display are still refreshed.
    if (n != 0) {
        SetMainVisibility(n);
        SetRowHeightMain(static_cast<std::int16_t>(n));
    }
    DisplayWinnersInMain();
    platform::services().yield->Yield();
    UpdateBracketDisplay();
}

// ---- "Print Bracket" ------------------------------------------------------------------------------------

void frmBracket::cmdPrintTest_Click() {
    // A printer that is missing or refuses the job stops the printout with the standard message.
    platform::RunGuarded([this] {
        bracket::PrintGrid grid;
        // The print grid takes the main grid's size, row heights and column widths, so hidden rows
        // and columns reach the printer with size zero.
        grid.Resize(msfgMain->Rows(), msfgMain->Cols());
        grid.strFontName = msfgMain->font().family().toStdString();
        for (int r = 0; r < grid.intRows; ++r) grid.rowHeights[static_cast<std::size_t>(r)] = msfgMain->RowHeight(r);
        for (int c = 0; c < grid.intCols; ++c) grid.colWidths[static_cast<std::size_t>(c)] = msfgMain->ColWidth(c);
        for (int r = 0; r < grid.intRows; ++r) {
            for (int c = 0; c < grid.intCols; ++c) {
                bracket::PrintGrid::Cell& cell = grid.At(r, c);
                cell.strText = msfgMain->TextMatrix(r, c);
                const QColor back = msfgMain->CellBackColor(r, c);
                // Only a valid back colour is copied; other cells keep the print grid's default
                // background.
                if (back.isValid()) cell.back = platform::PrintColor{back.red(), back.green(), back.blue()};
            }
        }
        SyncDetails();
        const bracket::DivisionDetails& d = m_model.Details;
        // Along with the cells go the count of visible columns and the division's number, name,
        // seeding type and elimination type.
        bracket::PrintBracket(*platform::services().printer, grid, m_model.intVisibleCols,
                              {d.strDivisionNumber, d.strDivisionName, d.strBracketSeedingType,
                               d.strBracketEliminationType});
    });
}
