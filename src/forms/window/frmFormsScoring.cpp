#include "frmFormsScoring.h"

#include "frmForms.h"

frmFormsScoring::frmFormsScoring(frmForms& form) : m_form(form) {}

frmFormsScoring::~frmFormsScoring() = default;

void frmFormsScoring::DisplayResultsList() {}
