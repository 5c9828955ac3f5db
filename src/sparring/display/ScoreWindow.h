#pragma once
// A score window on the second monitor: what every layout (1024 x 768, 800 x 600, 640 x 480) has
// and what the console writes into it. The window holds no logic about the match: the console
// writes its members through this interface, and a member that a layout lacks is nullptr (the
// console passes it over). The window sets its own colours, logo and score font sizes, shows the
// competitors' names with blanks for underscores, and tells its owner when it closes.
//
// Every control carries its design name as object name (an indexed control `name_index`, e.g.
// `cScore_7`), so tests reach it by name.
#include <QWidget>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace display {

// What Start Match puts on an open window.
struct ScoreWindowMatchSetup {
    std::string BlueName;  // the setup boxes' texts ("_" for each blank)
    std::string RedName;
    bool JuniorSafetyRules = false;  // yellow background, else black
    bool BestOf3 = false;            // rounds-won labels shown
    bool ShowJudgeScoring = true;    // the judges' grid shown
};

class ScoreWindow : public QWidget {
    Q_OBJECT
public:
    ~ScoreWindow() override;

    // ---- Members on every layout ----
    QTabWidget* sstMain = nullptr;  // tab 0 "Sparring" (the logo), tab 1 "Match" (the scores)
    QGroupBox* fraTab0Back = nullptr;
    QGroupBox* fraTab1Back = nullptr;
    QGroupBox* fraMainTimer = nullptr;
    QLabel* lblMainTimer = nullptr;
    QGroupBox* FraRound = nullptr;
    QLabel* lblRound = nullptr;
    QGroupBox* FraAltTimer = nullptr;
    QLabel* lblAltTimer = nullptr;
    QLabel* lblFightTimer = nullptr;
    QGroupBox* fraBluePlayer = nullptr;
    QGroupBox* fraRedPlayer = nullptr;
    QLabel* lblBlueScore = nullptr;
    QLabel* lblRedScore = nullptr;
    QLabel* lblBluePenalty = nullptr;
    QLabel* lblRedPenalty = nullptr;
    QLabel* shpPenBlueBack = nullptr;
    QLabel* shpPenRedBack = nullptr;
    QGroupBox* fraScoringHistory = nullptr;
    std::vector<QPushButton*> cScore;  // 24 on 1024 x 768, 48 on the smaller layouts

    // ---- Members of the 1024 x 768 layout only (nullptr on the others) ----
    QProgressBar* pbBluePenalty = nullptr;
    QProgressBar* pbRedPenalty = nullptr;
    QLabel* lblBlueRoundsWon = nullptr;
    QLabel* lblRedRoundsWon = nullptr;
    QLabel* lblBlueName = nullptr;
    QLabel* lblRedName = nullptr;
    QLineEdit* txtRoundWinningMessage = nullptr;
    QLabel* imgLogo = nullptr;

    // ---- Public methods ----
    // Both score labels to the layout's normal size, and to its smaller size once a score passed 99.
    // A score text that does not show whole at that size is shown smaller still, until it does.
    virtual void ResetScoreFont();
    virtual void ScoreOver99();
    // A score label's caption, at the window's present score size or smaller where it would be cut.
    void ShowScore(QLabel* score, const std::string& text);
    // Whether the text shows whole in the score label at the window's present score size.
    bool ScoreFits(const QLabel* score, const std::string& text) const;

    // ---- What the console's operations do to the window ----
    // Start Match: colours, names, alternate timer hidden, the score tab, the score font, the
    // judges' grid, background, rounds won and an empty grid.
    void PrepareForMatch(const ScoreWindowMatchSetup& setup);
    // The competitors' names (1024 x 768): every "_" shown as a blank.
    void SetNames(const std::string& blueName, const std::string& redName);
    // Tab 0 (the logo) enabled and shown, tab 1 disabled; or the other way round.
    void ShowLogoTab();
    void ShowScoreTab();
    // The count-up label back to "0" and hidden.
    void HideFightTimer();
    // The alternate timer's frame, captioned and shown, or hidden.
    void ShowAltTimerFrame(const std::string& caption);
    void HideAltTimerFrame();
    // Both score labels white on their side colour.
    void RestoreScoreColours();
    // The round-winning message hidden, black and empty (1024 x 768).
    void ClearRoundWinningMessage();
    // Grid buttons 0 to 23, the ones the console writes, white and empty.
    void ClearGrid();
    // The window's own background colour.
    void SetWindowColour(const QColor& colour);

    // Normal and reduced score font sizes of the layout, in points.
    double ScorePoints() const { return m_layout.scorePoints; }
    double ScoreOver99Points() const { return m_layout.scoreOver99Points; }

    // The sizes that set one layout apart from the others (twips, points).
    struct Layout {
        const char* name;     // object name: the window's class name
        const char* caption;
        int width, height;    // outer size in twips
        bool centred;         // first placed in the centre of the screen
        double timerPoints, roundPoints, scorePoints, scoreOver99Points, penaltyPoints, fightPoints;
        int buttons;              // grid buttons, 4 across
        int buttonWidth, buttonHeight;
        bool large;               // the 1024 x 768 extras: names, rounds won, bars, message, logo
    };

signals:
    // The window is closing (its close box, Display Now replacing it, the console closing).
    void Unloaded();

protected:
    explicit ScoreWindow(const Layout& layout, QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    void BuildPanel(bool blue, int left, int top, int width, int height);
    void LoadColours();

    void SetScorePoints(double points);

    Layout m_layout;
    double m_scorePoints;  // the present score size: the layout's normal or its smaller one
    bool m_unloaded = false;
};

}  // namespace display
