#pragma once
// The scoring half of the scored-forms window: the results grid, Initialize and End Division, judge
// score entry, Record with its ranking, reruns of ties and the history file (write and reload). It
// works on the window's controls and on the window's forms::FormsDivision, reads the rules through
// the window, and connects its own handlers; the totals, ranking, reruns and file format are the
// widget-free forms library's.
#include <QObject>
#include <string>

class frmForms;

class frmFormsScoring : public QObject {
    Q_OBJECT
public:
    explicit frmFormsScoring(frmForms& form);
    ~frmFormsScoring() override;

    // Rebuilds the results grid from the results table.
    void DisplayResultsList();

    // The stage under way of Initialize, Record and the reload, named in their failure message.
    const std::string& CurrentStep() const { return strCurrentStep; }

    // ---- Handlers (connected by the constructor) ----
    void cmdInitialize_Click();
    void cmdEndDivision_Click();
    void cmdRecord_Click();
    void msfgResults_Click(int intRow);
    void chkRerunTies_Click();
    void cmdRevertPreRerun_Click();
    void cmdBrowsePrevious_Click();
    void cmdLoadPrevious_Click();
    void chkIncludeDeduction_Click();
    void txtJudge_Change(int intJudge);
    void txtJudge_GotFocus(int intJudge);
    void txtJudge_LostFocus(int intJudge);

    // Checks judge n's box against the score range, rewrites it in its canonical form and tells a
    // refusal in the message label; true when the score is in range.
    bool ValidateJudgeScore(int intJudge);

private:
    void ConnectHandlers();
    // The history file of the division, in the program's formshistory folder.
    std::string HistoryPath() const;
    void WriteHistory();
    // After a ranking: the rerun offer shown exactly when places are still shared.
    void LookForTies();
    // Five judge boxes, or boxes 1-3 with 4 and 5 hidden.
    void ShowJudgeBoxes(bool blnFive);
    // The scoring controls as a division starts: the judge boxes of the panel shown and empty, no rerun
    // offer, the deduction unticked and no message.
    void ResetScoringControls(bool blnFive);
    // Runs staged steps; a failure is reported with the step under way.
    template <class Steps>
    void RunStaged(Steps&& steps);

    frmForms& m_form;
    std::string strCurrentStep;
};
