#pragma once
// How the score object and the clock report a failure: the function catches any run-time failure,
// keeps whatever its steps already wrote and returns False. It never shows a message; its callers
// do not look at the result.
#include <exception>
#include <utility>

template <class Steps>
bool FalseOnFailure(Steps&& steps) {
    try {
        return std::forward<Steps>(steps)();
    } catch (const std::exception&) {
        return false;
    }
}
