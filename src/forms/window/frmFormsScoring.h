#pragma once
// The scoring half of the scored-forms window: the results grid, Initialize and End Division, judge
// score entry, Record, ranking and tie breakers, reruns of ties and the history file. It works on
// the window's controls and on the window's forms::FormsDivision, and connects its own handlers.
class frmForms;

class frmFormsScoring {
public:
    explicit frmFormsScoring(frmForms& form);
    ~frmFormsScoring();

    // Rebuilds the results grid from the results table.
    void DisplayResultsList();

private:
    frmForms& m_form;
};
