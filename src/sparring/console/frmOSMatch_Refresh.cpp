// The console's score refresh and the second-monitor refresh. Runs on every pass of the clock loops:
// controls are written only when their value changes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "frmOSMatch.h"
#include "platform/Conversions.h"
#include "platform/TextFiles.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kBlack(0, 0, 0);

// Bar value 0 to 100: whole penalty points as a share of the deduction limit.
int PenaltyBarValue(double penalty, double limit) {
    const double n = std::floor(std::fabs(penalty));
    if (limit <= 0 || n == 0) return 0;
    const double v = platform::RoundHalfEven(n / limit * 100.0);
    return v >= 100 ? 100 : static_cast<int>(v);
}

void SetBar(QProgressBar* bar, int value) {
    if (bar && bar->value() != value) bar->setValue(value);
}

// Walks the judge rows (judge events, not the official's entries) of the scoring table, newest
// first, until visit returns false. Only the newest rows are ever shown, so the walk reads the score
// object's table in place instead of copying the whole table on every pass of the clock loop.
template <class Visit>
void NewestJudgeRows(const clsOSScore& score, Visit visit) {
    for (std::int32_t r = score.ScoringRowsUsed(); r >= 1; --r) {
        const ScoringRow& row = score.ScoringTableRow(r);
        if (row[colRowState] == 0 || row[colPointType] != static_cast<double>(JudgePoints)) continue;
        if (!visit(row)) return;
    }
}

// Caption of a grid button whose judge gave a technical vote: the points, the separator and the bonus.
std::string TechCaption(const ScoringRow& row, const char* separator) {
    std::string caption = platform::NumberText(row[colPoints]) + separator;
    if (row[colTech] != 0) caption += platform::NumberText(row[colTech]);
    return caption;
}

// What the console and the second monitor both show of the penalties and the round.
struct PenaltyView {
    double limit;  // full scale of the bars: the deductions of regulation, or of overtime once it began
    double blue;   // in best of 3 the current round's penalties, else the match's
    double red;
};

PenaltyView Penalties(const frmOSMatch& c) {
    const clsOSScore& score = *c.objOSScore;
    const double limit = platform::CDbl(frmOSMatch::Text(c.blnInOvertime ? c.txtOTDeductions : c.txtDeductions));
    if (c.blnBestOf3Mode) return {limit, score.CurrentRoundPenaltyBlue(), score.CurrentRoundPenaltyRed()};
    return {limit, score.BluePenalty(), score.RedPenalty()};
}

std::string RoundCaption(const frmOSMatch& c) {
    if (c.blnWooSiGirokRunning) return "W";
    if (c.blnInOvertime) return "O";
    return std::to_string(c.intCurrentRound);
}

}  // namespace

void frmOSMatch::RefreshMatchDisplay() {
    clsOSScore& score = *objOSScore;

    SetCaption(lblMainTimer, objMatchTimer->DisplayTimeRemaining());
    SetCaption(lblAltTimer, objAltTimer->DisplayTimeRemaining());
    SetCaption(lblBlueScore, platform::NumberText(score.BlueDisplayScore()));
    SetCaption(lblRedScore, platform::NumberText(score.RedDisplayScore()));

    const PenaltyView penalties = Penalties(*this);
    SetCaption(lblBluePenalty, platform::NumberText(std::fabs(penalties.blue)));
    SetBar(pbBluePenalty, PenaltyBarValue(penalties.blue, penalties.limit));
    SetCaption(lblRedPenalty, platform::NumberText(std::fabs(penalties.red)));
    SetBar(pbRedPenalty, PenaltyBarValue(penalties.red, penalties.limit));

    SetCaption(lblRound, RoundCaption(*this));

    // Best-of-3 round winners, one line per round won.
    const double winners[3] = {dblRound1Winner, dblRound2Winner, dblRound3Winner};
    const std::string* rules[3] = {&strRound1WinRule, &strRound2WinRule, &strRound3WinRule};
    std::string blueLines, redLines;
    dblRoundsWonBlue = 0;
    dblRoundsWonRed = 0;
    for (int side = 1; side <= 2; ++side) {
        for (int r = 0; r < 3; ++r) {
            if (winners[r] != side) continue;
            std::string& lines = side == 1 ? blueLines : redLines;
            lines += "Round " + std::to_string(r + 1) + ": " + *rules[r] + platform::CRLF;
            (side == 1 ? dblRoundsWonBlue : dblRoundsWonRed) += 1;
        }
    }
    SetCaption(lblBlueRoundWinner, blueLines);
    SetCaption(lblRedRoundWinner, redLines);

    // Judges' grid: the newest judge row at the top, four buttons (judges 1-4) per row, 15 rows.
    std::size_t k = 0;
    NewestJudgeRows(score, [&](const ScoringRow& row) {
        for (int j = 0; j < 4; ++j, ++k) WriteGridButton(cScore[k], m_consoleGrid[k], row, j, " + ");
        return k < cScore.size();
    });

    if (m_blnSecondDisplay) RefreshSecondDisplay();
}

void frmOSMatch::RefreshSecondDisplay() {
    if (!objDisplayForm) return;
    clsOSScore& score = *objOSScore;
    const auto caption = [this](const char* name, const std::string& text) {
        if (QWidget* w = DisplayMember(name)) SetCaption(w, text);
    };
    caption("lblMainTimer", objMatchTimer->DisplayTimeRemaining());
    caption("lblAltTimer", objAltTimer->DisplayTimeRemaining());

    // The window is told once per match that a score passed 99, so it can shrink its score font.
    if (score.BlueDisplayScore() > 99 && !blnScoreOver99Sent) {
        QMetaObject::invokeMethod(objDisplayForm, "ScoreOver99", Qt::DirectConnection);
        blnScoreOver99Sent = true;
    }
    caption("lblBlueScore", platform::NumberText(score.BlueDisplayScore()));
    if (score.RedDisplayScore() > 99 && !blnScoreOver99Sent) {
        QMetaObject::invokeMethod(objDisplayForm, "ScoreOver99", Qt::DirectConnection);
        blnScoreOver99Sent = true;
    }
    caption("lblRedScore", platform::NumberText(score.RedDisplayScore()));

    const PenaltyView penalties = Penalties(*this);
    const auto bar = [this](const char* name) { return qobject_cast<QProgressBar*>(DisplayMember(name)); };
    caption("lblBluePenalty", platform::NumberText(std::fabs(penalties.blue)));
    SetBar(bar("pbBluePenalty"), PenaltyBarValue(penalties.blue, penalties.limit));
    caption("lblRedPenalty", platform::NumberText(std::fabs(penalties.red)));
    SetBar(bar("pbRedPenalty"), PenaltyBarValue(penalties.red, penalties.limit));

    caption("lblRound", RoundCaption(*this));
    caption("lblBlueRoundsWon", platform::NumberText(dblRoundsWonBlue));
    caption("lblRedRoundsWon", platform::NumberText(dblRoundsWonRed));

    if (QWidget* message = DisplayMember("txtRoundWinningMessage")) {
        SetForeColor(message, kWhite);
        if (m_dblCurrentRoundWinner == 1 || m_dblCurrentRoundWinner == 2) {
            SetBackColor(message, m_dblCurrentRoundWinner == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0));
            message->setVisible(true);
            SetCaption(message, std::string(m_dblCurrentRoundWinner == 1 ? "Blue wins by:  " : "Red wins by:  ") +
                                    m_strCurrentRoundWinRule);
        } else {
            SetBackColor(message, kBlack);
            message->setVisible(false);
            SetCaption(message, "");
        }
    }

    const std::string judging = Text(cboDispJudgeScoring);
    if (judging == "Do not display judge scoring") return;
    const bool confirmedOnly = judging == "Display confirmed points only";
    if (m_displayGridOwner != objDisplayForm) {
        // Another window: find its grid buttons once, by name.
        m_displayGridOwner = objDisplayForm;
        for (std::size_t i = 0; i < m_displayButtons.size(); ++i) {
            const QByteArray name = QByteArray("cScore_") + QByteArray::number(static_cast<int>(i));
            m_displayButtons[i] = DisplayMember(name.constData());
            m_displayGrid[i].valid = false;
        }
    }
    std::size_t k = 0;
    NewestJudgeRows(score, [&](const ScoringRow& row) {
        if (confirmedOnly && row[colAwarded] == 0) return true;
        for (int j = 0; j < 4; ++j, ++k)
            if (QWidget* b = m_displayButtons[k]) WriteGridButton(b, m_displayGrid[k], row, j, " ");
        return k < m_displayButtons.size();
    });
}

void frmOSMatch::WriteGridButton(QWidget* button, GridCell& cell, const ScoringRow& row, int judge,
                                 const char* separator) {
    const std::size_t j = static_cast<std::size_t>(judge);
    const double side = row[colPlayer];
    const bool shown = row[colJudge1 + j] != 0 && (side == 1 || side == 2);
    const bool tech = row[colTechJudge1 + j] != 0;
    const std::array<double, 5> key = {shown ? 1.0 : 0.0, shown ? side : 0.0, shown ? row[colPoints] : 0.0,
                                       shown && tech ? 1.0 : 0.0, shown && tech ? row[colTech] : 0.0};
    if (!cell.valid || cell.key != key) {
        cell.key = key;
        cell.valid = true;
        if (!shown)
            cell.caption.clear();
        else
            cell.caption = QString::fromStdString(tech ? TechCaption(row, separator) : platform::NumberText(row[colPoints]));
    }
    SetBackColor(button, !shown ? kWhite : side == 1 ? kCyan : kMagenta);
    // Compared with what the button shows now, so a button cleared elsewhere is written again.
    if (auto* b = qobject_cast<QAbstractButton*>(button)) {
        if (b->text() != cell.caption) b->setText(cell.caption);
    } else {
        SetCaption(button, cell.caption.toStdString());
    }
}
