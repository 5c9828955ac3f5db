// The official's score, penalty, removal and decision buttons of the sparring console, the judge
// press entry, and the routing of judges' keys and function keys from the match buttons.
#include "frmOSMatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "platform/Guard.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "sparring/judges/KeyMap.h"
#include "sparring/judges/ShortcutActions.h"

namespace {

using ScoreGuard = frmOSMatch::ScoreGuard;

// The add and remove buttons, one row per kind with the Blue and the Red button of that kind: point
// type, points (negative for a removal), technical flag, and each side's guard.
struct ScoreButtonPair {
    const char* BlueName;
    const char* RedName;
    double PointType;
    double Points;
    bool Technical;
    ScoreGuard BlueGuard;
    ScoreGuard RedGuard;
};

constexpr ScoreGuard Always = ScoreGuard::Always;
constexpr ScoreGuard Shown = ScoreGuard::WhileShown;
// Blue's 2- and 3-point removals keep the round of the last action when their hidden button
// refuses a shortcut.
constexpr ScoreGuard ShownLate = ScoreGuard::WhileShownLateActionRound;

const ScoreButtonPair kScoreButtons[] = {
    {"cmdAddPointBlue", "cmdAddPointRed", AddPoints, 1, false, Always, Always},
    {"cmdAddPointBlue2", "cmdAddPointRed2", AddPoints, 2, false, Shown, Shown},
    {"cmdAddPointBlue3", "cmdAddPointRed3", AddPoints, 3, false, Shown, Shown},
    {"cmdAddPointBlue4", "cmdAddPointRed4", AddPoints, 4, false, Shown, Shown},
    {"cmdAddBonusBlue", "cmdAddBonusRed", AddBonus, 0, false, Always, Always},
    {"cmdAddPointBluePlusTech", "cmdAddPointRedPlusTech", AddPoints, 1, true, Always, Always},
    {"cmdAddPointBluePlusTech2", "cmdAddPointRedPlusTech2", AddPoints, 2, true, Always, Always},
    {"cmdAddPointBluePlusTech3", "cmdAddPointRedPlusTech3", AddPoints, 3, true, Always, Always},
    {"cmdAddPointBluePlusTech4", "cmdAddPointRedPlusTech4", AddPoints, 4, true, Always, Always},
    {"cmdRemovePointBlue", "cmdRemovePointRed", RemovePoints, -1, false, Always, Always},
    {"cmdRemovePointBlue2", "cmdRemovePointRed2", RemovePoints, -2, false, ShownLate, Shown},
    {"cmdRemovePointBlue3", "cmdRemovePointRed3", RemovePoints, -3, false, ShownLate, Shown},
    {"cmdRemovePointBlue4", "cmdRemovePointRed4", RemovePoints, -4, false, Shown, Shown},
    {"cmdRemoveBonusBlue", "Command2", RemoveBonus, 0, false, Always, Always},
    {"cmdRemovePointBlueWithTech", "cmdRemovePointRedWithTech", RemovePoints, -1, true, Always, Always},
    {"cmdRemovePointBlueWithTech2", "cmdRemovePointRedWithTech2", RemovePoints, -2, true, Always, Always},
    {"cmdRemovePointBlueWithTech3", "cmdRemovePointRedWithTech3", RemovePoints, -3, true, Always, Always},
    {"cmdRemovePointBlueWithTech4", "cmdRemovePointRedWithTech4", RemovePoints, -4, true, Always, Always},
};

// The penalties and their reversals, likewise by kind; a reversal gives back its amount.
struct PenaltyButtonPair {
    const char* BlueName;
    const char* RedName;
    double PointType;
    double AmountBack;  // 0 for a penalty
};

const PenaltyButtonPair kPenaltyButtons[] = {
    {"cmdHalfPenaltyBlue", "cmdHalfPenaltyRed", HalfPenalty, 0},
    {"cmdFullPenaltyBlue", "cmdFullPenaltyRed", FullPenalty, 0},
    {"cmdRevHalfPenaltyBlue", "cmdRevHalfPenaltyRed", ReverseHalfPenalty, 0.5},
    {"cmdRevFullPenaltyBlue", "cmdRevFullPenaltyRed", ReverseFullPenalty, 1},
};

struct DecisionButton {
    const char* Name;
    double Winner;
    const char* WinningRule;
};

// A D.Q or W/D button names the side that loses.
const DecisionButton kDecisionButtons[] = {
    {"cmdBlueByKO", SideBlue, "K.O"},      {"cmdBlueByRSC", SideBlue, "R.S.C"},
    {"cmdBlueDQ", SideRed, "Blue D.Q"},    {"cmdBlueWD", SideRed, "Blue W/D"},
    {"cmdRedByKO", SideRed, "K.O"},        {"cmdRedByRSC", SideRed, "R.S.C"},
    {"cmdRedDQ", SideBlue, "Red D.Q"},     {"cmdRedWD", SideBlue, "Red W/D"},
};

const char* const kReversalRefused = "You can not remove more penalty points that previously added.";

// A button counts as shown unless it was hidden itself: Start Match hides the point buttons the
// match does not use, while a tab page out of view or a window not yet shown hides nothing here.
bool ShownByOwnFlag(const QWidget* widget) {
    return !(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide));
}


}  // namespace

// One event filter for the routing buttons and the window. It never consumes a key: the focused
// button goes on to handle it (the space bar still presses it).
class frmOSMatch::KeyRouter final : public QObject {
public:
    explicit KeyRouter(frmOSMatch& console) : QObject(&console), m_console(console) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool atWindow = watched == &m_console;
        if (event->type() == QEvent::KeyRelease && !atWindow) {
            m_routed = {};  // the stroke's press has gone its whole way by now
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (atWindow) {
            // A stroke that a button has routed travels on to the window when the button leaves
            // it unhandled: it is taken once only.
            if (m_routed.Matches(*key)) {
                m_routed = {};
                return false;
            }
            // Otherwise the window acts only on strokes it receives itself, with no control
            // holding the focus: a key typed into a setup box or a list is never a judge press.
            const QWidget* focus = QApplication::focusWidget();
            if (focus != nullptr && focus != &m_console) return false;
        }
        const int qtKey = key->key();
        const QString text = key->text();
        QPointer<QObject> alive(watched);
        // Key-down first, then key-press, as the keyboard delivers them; a shortcut that runs the
        // match clock returns only when the clock stops, and later keys are handled nested in it.
        m_console.HandleShortcutKey(KeyCodeFromQtKey(qtKey));  // Shift+F5 runs what F5 runs
        if (!alive) return true;
        // The typed character is read as the key boxes are read, so any key a box holds matches.
        if (!text.isEmpty())
            m_console.RoutedKeyPress(judges::KeyMap::FirstCharacterCode(text.toStdString()));
        if (!alive) return true;
        // Noted after the handling, which may have routed nested strokes meanwhile.
        if (!atWindow) m_routed = RoutedStroke{key, qtKey, key->timestamp()};
        return false;
    }

private:
    // The last stroke a button routed, so that its travel on to the window is recognised.
    struct RoutedStroke {
        const QKeyEvent* Event = nullptr;
        int Key = 0;
        quint64 Timestamp = 0;
        bool Matches(const QKeyEvent& e) const {
            return Event == &e && Key == e.key() && Timestamp == e.timestamp();
        }
    };

    frmOSMatch& m_console;
    RoutedStroke m_routed;
};

void frmOSMatch::InitOperatorScoring() {
    const auto onClick = [this](const char* name, auto click) {
        if (auto* button = findChild<QAbstractButton*>(name))
            connect(button, &QAbstractButton::clicked, this, [button, click] { click(button); });
    };
    for (const double side : {SideBlue, SideRed}) {
        const bool blue = side == SideBlue;
        for (const auto& def : kScoreButtons) {
            const ScoreGuard guard = blue ? def.BlueGuard : def.RedGuard;
            onClick(blue ? def.BlueName : def.RedName, [this, side, def, guard](QWidget* button) {
                OperatorScoreButtonClick(button, side, def.PointType, def.Points, def.Technical, guard);
            });
        }
        for (const auto& def : kPenaltyButtons) {
            onClick(blue ? def.BlueName : def.RedName, [this, side, def](QWidget*) {
                PenaltyButtonClick(side, def.PointType, def.AmountBack);
            });
        }
    }
    for (const auto& def : kDecisionButtons) {
        onClick(def.Name, [this, def](QWidget*) { DecisionClick(def.Winner, def.WinningRule); });
    }

    auto* keyRouter = new KeyRouter(*this);
    installEventFilter(keyRouter);
    // The buttons the official works with during a match pass key-down to the function-key
    // shortcuts and key-press to the keyboard judges. Setup, device and grid buttons, text boxes,
    // lists and check boxes route nothing, so typing into them never scores.
    for (QPushButton* button : RoutingButtons) {
        if (button) button->installEventFilter(keyRouter);
    }
}

// ---- Operator score entries -------------------------------------------------------------------

void frmOSMatch::ApplyOperatorScore(double dblPlayer, double dblPointType, double dblPoints,
                                    double dblRound, double dblTime, bool blnAddTechPoint) {
    // The round can be confirmed again on the corrected score.
    if (blnBestOf3Mode) ReopenBestOf3RoundCheck();
    // The next start of the clock runs once even with no time left, so the end of the round is
    // judged again on the new score.
    blnCyclePending = true;
    objMatchTimer->SetCycleOnce(true);
    objOSScore->TechModifyScore(dblPlayer, dblPointType, dblPoints, dblRound, dblTime, blnAddTechPoint);
    CheckBestOf3RoundWinner();
    CheckMatchWinner();
}

double frmOSMatch::OperatorClockValue() const {
    std::string strClock = lblMainTimer->text().toStdString();
    strClock.erase(std::remove(strClock.begin(), strClock.end(), ':'), strClock.end());
    return platform::CDbl(strClock);
}

void frmOSMatch::OperatorScoreButtonClick(QWidget* button, double dblPlayer, double dblPointType,
                                          double dblPoints, bool blnAddTechPoint, ScoreGuard guard) {
    platform::RunGuarded([&] {
        const bool blnActs = guard == ScoreGuard::Always || ShownByOwnFlag(button);
        const bool blnLateActionRound = guard == ScoreGuard::WhileShownLateActionRound;
        if (!blnLateActionRound) intActionRound = intCurrentRound;
        if (blnActs) {
            if (blnLateActionRound) intActionRound = intCurrentRound;
            const double dblTime = OperatorClockValue();
            ApplyOperatorScore(dblPlayer, dblPointType, dblPoints, intCurrentRound, dblTime,
                               blnAddTechPoint);
        }
        RefreshMatchDisplay();
        FocusMainTimer();
    });
}

void frmOSMatch::PenaltyButtonClick(double dblPlayer, double dblPointType, double dblAmountBack) {
    platform::RunGuarded([&] {
        intActionRound = intCurrentRound;
        // Penalty totals are 0 or negative; a reversal may give back at most what was given. Only
        // a reversal reads the total.
        const auto penaltyTotal = [&] {
            return dblPlayer == SideBlue ? objOSScore->BluePenalty() : objOSScore->RedPenalty();
        };
        if (dblAmountBack > 0 && penaltyTotal() + dblAmountBack > 0) {
            platform::services().dialogs->MsgBox(kReversalRefused);
        } else {
            const double dblTime = OperatorClockValue();
            ApplyOperatorScore(dblPlayer, dblPointType, 0, intCurrentRound, dblTime, false);
        }
        RefreshMatchDisplay();
        FocusMainTimer();
    });
}

void frmOSMatch::DecisionClick(double dblWinner, const std::string& strWinningRule) {
    platform::RunGuarded([&] {
        intActionRound = intCurrentRound;
        objOSScore->SetWinner(dblWinner);
        objOSScore->SetWinningRule(strWinningRule);
        // Announces the winner, stops the clock and the score object.
        CheckMatchWinner();
        FocusMainTimer();
    });
}

void frmOSMatch::FocusMainTimer() {
    if (cmdMainTimer) cmdMainTimer->setFocus();
}

// ---- Judge presses and keys -----------------------------------------------------------------

void frmOSMatch::RecordJudgeScore(std::int16_t intCode, double dblMilliseconds) {
    if (dblMilliseconds == 0) dblMilliseconds = static_cast<double>(platform::services().ticks->Ticks());
    const std::string strClock = lblMainTimer->text().toStdString();
    objOSScore->JudgeScore(intCode, static_cast<double>(intCurrentRound), strClock, dblMilliseconds);
    // The press log keeps the judge function code, not the key that was pressed.
    if (intCode != 0) {
        if (intCode < 0 || intCode > 255) throw platform::RuntimeError(platform::errInvalidCall);
        txtASCIIKeys->setText(txtASCIIKeys->text() + QChar(static_cast<char16_t>(intCode)));
    }
    RefreshMatchDisplay();
}

void frmOSMatch::HandleShortcutKey(std::int16_t intKeyCode) {
    platform::RunGuarded([&] {
        const int intKey = FunctionKeyFromKeyCode(intKeyCode);
        if (intKey == 0) return;
        // A copy: the command it runs may change the bindings.
        const std::string strAction = *ShortcutBinding(intKey);
        const std::string strButton = ShortcutButtonFor(strAction);
        if (strButton.empty()) return;
        auto* button = findChild<QAbstractButton*>(QString::fromStdString(strButton));
        if (!button) throw platform::RuntimeError(platform::errObjectNotSet);
        // Runs the button's Click exactly as a click would, whether the button is shown or enabled
        // or not (after End Match the whole "Match" tab is disabled), so its own guards decide.
        // click() would do nothing on a disabled button, hence the signal itself.
        emit button->clicked(false);
    });
}

void frmOSMatch::RoutedKeyPress(std::int16_t intCharCode) {
    platform::RunGuarded([&] {
        if (intControllerType != 1) return;
        RecordJudgeScore(TranslateASCIIKey(intCharCode), 0);
    });
}
