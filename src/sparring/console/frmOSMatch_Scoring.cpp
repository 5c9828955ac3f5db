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

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "sparring/judges/ShortcutActions.h"

namespace {

enum : int { GuardNone = 0, GuardShown = 1, GuardShownLateActionRound = 2 };

// The add and remove buttons: side, point type, points, technical flag and guard.
struct ScoreButton {
    const char* Name;
    double Side;
    double PointType;
    double Points;
    bool Technical;
    int Guard;
};

const ScoreButton kScoreButtons[] = {
    {"cmdAddPointBlue", SideBlue, AddPoints, 1, false, GuardNone},
    {"cmdAddPointBlue2", SideBlue, AddPoints, 2, false, GuardShown},
    {"cmdAddPointBlue3", SideBlue, AddPoints, 3, false, GuardShown},
    {"cmdAddPointBlue4", SideBlue, AddPoints, 4, false, GuardShown},
    {"cmdAddBonusBlue", SideBlue, AddBonus, 0, false, GuardNone},
    {"cmdAddPointBluePlusTech", SideBlue, AddPoints, 1, true, GuardNone},
    {"cmdAddPointBluePlusTech2", SideBlue, AddPoints, 2, true, GuardNone},
    {"cmdAddPointBluePlusTech3", SideBlue, AddPoints, 3, true, GuardNone},
    {"cmdAddPointBluePlusTech4", SideBlue, AddPoints, 4, true, GuardNone},
    {"cmdAddPointRed", SideRed, AddPoints, 1, false, GuardNone},
    {"cmdAddPointRed2", SideRed, AddPoints, 2, false, GuardShown},
    {"cmdAddPointRed3", SideRed, AddPoints, 3, false, GuardShown},
    {"cmdAddPointRed4", SideRed, AddPoints, 4, false, GuardShown},
    {"cmdAddBonusRed", SideRed, AddBonus, 0, false, GuardNone},
    {"cmdAddPointRedPlusTech", SideRed, AddPoints, 1, true, GuardNone},
    {"cmdAddPointRedPlusTech2", SideRed, AddPoints, 2, true, GuardNone},
    {"cmdAddPointRedPlusTech3", SideRed, AddPoints, 3, true, GuardNone},
    {"cmdAddPointRedPlusTech4", SideRed, AddPoints, 4, true, GuardNone},
    {"cmdRemovePointBlue", SideBlue, RemovePoints, -1, false, GuardNone},
    // These two keep the round of the last action when their hidden button refuses a shortcut.
    {"cmdRemovePointBlue2", SideBlue, RemovePoints, -2, false, GuardShownLateActionRound},
    {"cmdRemovePointBlue3", SideBlue, RemovePoints, -3, false, GuardShownLateActionRound},
    {"cmdRemovePointBlue4", SideBlue, RemovePoints, -4, false, GuardShown},
    {"cmdRemoveBonusBlue", SideBlue, RemoveBonus, 0, false, GuardNone},
    {"cmdRemovePointBlueWithTech", SideBlue, RemovePoints, -1, true, GuardNone},
    {"cmdRemovePointBlueWithTech2", SideBlue, RemovePoints, -2, true, GuardNone},
    {"cmdRemovePointBlueWithTech3", SideBlue, RemovePoints, -3, true, GuardNone},
    {"cmdRemovePointBlueWithTech4", SideBlue, RemovePoints, -4, true, GuardNone},
    {"cmdRemovePointRed", SideRed, RemovePoints, -1, false, GuardNone},
    {"cmdRemovePointRed2", SideRed, RemovePoints, -2, false, GuardShown},
    {"cmdRemovePointRed3", SideRed, RemovePoints, -3, false, GuardShown},
    {"cmdRemovePointRed4", SideRed, RemovePoints, -4, false, GuardShown},
    {"Command2", SideRed, RemoveBonus, 0, false, GuardNone},
    {"cmdRemovePointRedWithTech", SideRed, RemovePoints, -1, true, GuardNone},
    {"cmdRemovePointRedWithTech2", SideRed, RemovePoints, -2, true, GuardNone},
    {"cmdRemovePointRedWithTech3", SideRed, RemovePoints, -3, true, GuardNone},
    {"cmdRemovePointRedWithTech4", SideRed, RemovePoints, -4, true, GuardNone},
};

struct PenaltyButton {
    const char* Name;
    double Side;
    double PointType;
};

const PenaltyButton kPenaltyButtons[] = {
    {"cmdHalfPenaltyBlue", SideBlue, HalfPenalty},
    {"cmdFullPenaltyBlue", SideBlue, FullPenalty},
    {"cmdHalfPenaltyRed", SideRed, HalfPenalty},
    {"cmdFullPenaltyRed", SideRed, FullPenalty},
};

struct ReversalButton {
    const char* Name;
    double Side;
    double PointType;
    double Amount;  // what the reversal gives back
};

const ReversalButton kReversalButtons[] = {
    {"cmdRevHalfPenaltyBlue", SideBlue, ReverseHalfPenalty, 0.5},
    {"cmdRevFullPenaltyBlue", SideBlue, ReverseFullPenalty, 1},
    {"cmdRevHalfPenaltyRed", SideRed, ReverseHalfPenalty, 0.5},
    {"cmdRevFullPenaltyRed", SideRed, ReverseFullPenalty, 1},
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

// The character code of a typed key as the judges' key map holds it (0 to 255); a character
// outside that range cannot be in the map and comes as "?".
std::int16_t CharacterCode(const QString& text) {
    const QChar ch = text.front();
    return static_cast<std::int16_t>(ch.unicode() <= 0xFF ? ch.unicode() : u'?');
}

void ShowFailure(const platform::RuntimeError& e) {
    platform::services().dialogs->MsgBox(platform::StandardFailureMessage(e));
}

// Runs one handler step under the console's standard failure message.
template <typename Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const platform::RuntimeError& e) {
        ShowFailure(e);
    } catch (const std::exception& e) {
        ShowFailure(platform::RuntimeError(platform::errInvalidCall, e.what()));
    }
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
        m_console.RoutedKeyDown(KeyCodeFromQtKey(qtKey));
        if (!alive) return true;
        if (!text.isEmpty()) m_console.RoutedKeyPress(CharacterCode(text));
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
    for (const auto& def : kScoreButtons) {
        auto* button = findChild<QAbstractButton*>(def.Name);
        if (!button) continue;
        connect(button, &QAbstractButton::clicked, this, [this, button, def] {
            OperatorScoreButtonClick(button, def.Side, def.PointType, def.Points, def.Technical,
                                     def.Guard);
        });
    }
    for (const auto& def : kPenaltyButtons) {
        if (auto* button = findChild<QAbstractButton*>(def.Name))
            connect(button, &QAbstractButton::clicked, this,
                    [this, def] { PenaltyButtonClick(def.Side, def.PointType); });
    }
    for (const auto& def : kReversalButtons) {
        if (auto* button = findChild<QAbstractButton*>(def.Name))
            connect(button, &QAbstractButton::clicked, this, [this, def] {
                PenaltyReversalClick(def.Side, def.PointType, def.Amount);
            });
    }
    for (const auto& def : kDecisionButtons) {
        if (auto* button = findChild<QAbstractButton*>(def.Name))
            connect(button, &QAbstractButton::clicked, this,
                    [this, def] { DecisionClick(def.Winner, def.WinningRule); });
    }

    m_keyRouter = new KeyRouter(*this);
    installEventFilter(m_keyRouter);
    // The buttons the official works with during a match pass key-down to the function-key
    // shortcuts and key-press to the keyboard judges. Setup, device and grid buttons, text boxes,
    // lists and check boxes route nothing, so typing into them never scores.
    for (QPushButton* button : RoutingButtons) {
        if (button) button->installEventFilter(m_keyRouter);
    }
}

// ---- Operator score entries -------------------------------------------------------------------

void frmOSMatch::ApplyOperatorScore(double dblPlayer, double dblPointType, double dblPoints,
                                    double dblRound, double dblTime, bool blnAddTechPoint) {
    if (blnBestOf3Mode) {
        // Let the round check of this entry run in full, as if its question and dialog had not
        // come yet, so the round can be confirmed again on the corrected score.
        blnRegulationOver = false;
        objOSScore->SetMatchOver(false);
        blnRoundWinnerAsked = false;
        blnRoundWinnerAskedTwice = false;
        blnTieDialogShown = false;
        blnTieDialogShownTwice = false;
    }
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
                                          double dblPoints, bool blnAddTechPoint, int intGuard) {
    Guarded([&] {
        const bool blnActs = intGuard == GuardNone || ShownByOwnFlag(button);
        if (intGuard != GuardShownLateActionRound) intActionRound = intCurrentRound;
        if (blnActs) {
            if (intGuard == GuardShownLateActionRound) intActionRound = intCurrentRound;
            const double dblTime = OperatorClockValue();
            ApplyOperatorScore(dblPlayer, dblPointType, dblPoints, intCurrentRound, dblTime,
                               blnAddTechPoint);
        }
        RefreshMatchDisplay();
        FocusMainTimer();
    });
}

void frmOSMatch::PenaltyButtonClick(double dblPlayer, double dblPointType) {
    Guarded([&] {
        intActionRound = intCurrentRound;
        const double dblTime = OperatorClockValue();
        ApplyOperatorScore(dblPlayer, dblPointType, 0, intCurrentRound, dblTime, false);
        RefreshMatchDisplay();
        FocusMainTimer();
    });
}

void frmOSMatch::PenaltyReversalClick(double dblPlayer, double dblPointType, double dblAmount) {
    Guarded([&] {
        intActionRound = intCurrentRound;
        const double dblPenalty =
            dblPlayer == SideBlue ? objOSScore->BluePenalty() : objOSScore->RedPenalty();
        // Penalty totals are 0 or negative; a reversal may give back at most what was given.
        if (dblPenalty + dblAmount > 0) {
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
    Guarded([&] {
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
    Guarded([&] {
        const int intKey = FunctionKeyFromKeyCode(intKeyCode);
        if (intKey == 0) return;
        // A copy: the command it runs may change the bindings.
        const std::string strAction = *ShortcutBinding(intKey);
        const std::string strButton = ShortcutButtonFor(strAction);
        if (strButton.empty()) return;
        auto* button = findChild<QAbstractButton*>(QString::fromStdString(strButton));
        if (!button) throw platform::RuntimeError(platform::errObjectNotSet);
        // Exactly as a click, whether the button is shown or not, so its own guards decide. A
        // button on a disabled tab ignores click(), so its Click is then raised directly.
        if (button->isEnabled())
            button->click();
        else
            emit button->clicked(false);
    });
}

void frmOSMatch::RoutedKeyDown(std::int16_t intKeyCode) {
    // The shift state plays no part: Shift+F5 runs what F5 runs.
    HandleShortcutKey(intKeyCode);
}

void frmOSMatch::RoutedKeyPress(std::int16_t intCharCode) {
    Guarded([&] {
        if (intControllerType != 1) return;
        RecordJudgeScore(TranslateASCIIKey(intCharCode), 0);
    });
}
