#pragma once
// The second-monitor refresh: copies what the console shows of the running match into the open
// score window, at the end of every console refresh while a window is open.
#include <QPointer>
#include <string>

#include "JudgeGrid.h"
#include "ScoreWindow.h"

namespace display {

// The console's values of one refresh, as it has just shown them.
struct SecondDisplayValues {
    std::string MainTimer;  // m:ss of the match clock and of the alternate timer
    std::string AltTimer;
    double BlueScore = 0;   // display scores
    double RedScore = 0;
    double BluePenalty = 0;  // in best of 3 the current round's penalties, else the match's
    double RedPenalty = 0;
    double PenaltyLimit = 0;  // deductions of regulation, or of overtime once it began
    std::string Round;        // round number, "W" or "O"
    double RoundsWonBlue = 0;
    double RoundsWonRed = 0;
    double CurrentRoundWinner = 0;  // best-of-3 winner of the current round: 1 Blue, 2 Red
    std::string CurrentRoundWinRule;
    std::string JudgeScoring;  // the console's judge-scoring list text
};

class SecondDisplayRefresh {
public:
    // Writes every member the window has; blnScoreOver99Sent is the console's flag of the match:
    // the window's ScoreOver99() is called once when a score first passes 99 or first shows a text
    // wider than its label.
    void Run(ScoreWindow& window, const SecondDisplayValues& values, const clsOSScore& score,
             bool& blnScoreOver99Sent);

    // Buttons the refresh writes, at most 24 on any window.
    static constexpr std::size_t GridButtons = 24;

private:
    QPointer<ScoreWindow> m_window;  // the window m_grid belongs to
    JudgeGridButtons m_grid{" "};
};

}  // namespace display
