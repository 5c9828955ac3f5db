#include "SecondDisplayRefresh.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "platform/Conversions.h"
#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"

namespace display {

namespace {

void Caption(QWidget* w, const std::string& text) {
    if (w) platform::layout::SetCaption(w, text);
}

void Bar(QProgressBar* bar, int value) {
    if (bar && bar->value() != value) bar->setValue(value);
}

}  // namespace

void SecondDisplayRefresh::Run(ScoreWindow& window, const SecondDisplayValues& v, const clsOSScore& score,
                               bool& blnScoreOver99Sent) {
    Caption(window.lblMainTimer, v.MainTimer);
    Caption(window.lblAltTimer, v.AltTimer);

    // The window is told once per match that a score passed 99, or that a score's text (a negative
    // score, a half point) is wider than its label, so it takes its smaller score font; a text too
    // wide even for that (-100) the window shows smaller still.
    for (const auto& [label, value] :
         {std::pair{window.lblBlueScore, v.BlueScore}, std::pair{window.lblRedScore, v.RedScore}}) {
        const std::string text = platform::NumberText(value);
        if (!blnScoreOver99Sent && (value > 99 || !window.ScoreFits(label, text))) {
            window.ScoreOver99();
            blnScoreOver99Sent = true;
        }
        window.ShowScore(label, text);
    }

    Caption(window.lblBluePenalty, platform::NumberText(std::fabs(v.BluePenalty)));
    Bar(window.pbBluePenalty, PenaltyBarValue(v.BluePenalty, v.PenaltyLimit));
    Caption(window.lblRedPenalty, platform::NumberText(std::fabs(v.RedPenalty)));
    Bar(window.pbRedPenalty, PenaltyBarValue(v.RedPenalty, v.PenaltyLimit));

    Caption(window.lblRound, v.Round);
    Caption(window.lblBlueRoundsWon, platform::NumberText(v.RoundsWonBlue));
    Caption(window.lblRedRoundsWon, platform::NumberText(v.RoundsWonRed));

    if (QLineEdit* message = window.txtRoundWinningMessage) {
        platform::SetForeColor(message, QColor(255, 255, 255));
        // The box is black unless a round winner is shown; its colour is set once, to the final one,
        // so a tick that changes nothing repaints nothing.
        if (v.CurrentRoundWinner == 1 || v.CurrentRoundWinner == 2) {
            const bool blue = v.CurrentRoundWinner == 1;
            platform::SetBackColor(message, blue ? QColor(0, 0, 255) : QColor(255, 0, 0));
            message->setVisible(true);
            Caption(message, std::string(blue ? "Blue wins by:  " : "Red wins by:  ") + v.CurrentRoundWinRule);
        } else {
            platform::SetBackColor(message, QColor(0, 0, 0));
            message->setVisible(false);
            Caption(message, "");
        }
    }

    if (v.JudgeScoring == "Do not display judge scoring") return;
    const bool confirmedOnly = v.JudgeScoring == "Display confirmed points only";
    if (m_window != &window) {
        // Another window: its first 24 grid buttons, once.
        m_window = &window;
        std::vector<QWidget*> buttons;
        for (std::size_t i = 0; i < GridButtons && i < window.cScore.size(); ++i) buttons.push_back(window.cScore[i]);
        m_grid.SetButtons(std::move(buttons));
    }
    std::size_t k = 0;
    NewestJudgeRows(score, [&](const ScoringRow& row) {
        if (confirmedOnly && row[colAwarded] == 0) return true;
        for (int j = 0; j < 4; ++j, ++k) m_grid.Write(k, row, j);
        return k < GridButtons;
    });
    // Presses no longer in the table (a round taken back) never stay on the window.
    m_grid.ClearFrom(k);
}

}  // namespace display
