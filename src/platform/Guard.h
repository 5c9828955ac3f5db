#pragma once
// Guarded handlers: a failure abandons the handler's remaining steps and is reported in one OK-only
// box without a title; nothing is rolled back, the window stays open and the program keeps running.
#include <exception>

#include "RuntimeError.h"

namespace platform {

// Runs the steps and hands a failure to report. Any other exception is reported as failure 5
// rather than ending the program.
template <class Steps, class Report>
void RunReporting(Steps&& steps, Report&& report) {
    try {
        steps();
    } catch (const RuntimeError& e) {
        report(e);
    } catch (const std::exception& e) {
        report(RuntimeError(errInvalidCall, e.what()));
    }
}

// "Error " & number & " : " & description & " occurred."
void ShowStandardFailure(const RuntimeError& e);

template <class Steps>
void RunGuarded(Steps&& steps) {
    RunReporting(steps, ShowStandardFailure);
}

// One step of code that passes over its failures without a word (the game controllers' set-up,
// release and callback): true when the step ran through.
template <class Step>
bool SkipOnFailure(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace platform
