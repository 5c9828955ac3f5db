/*
 * Maps classic BASIC error numbers to their standard texts and builds the three failure messages
 * from an error's number and description.
 */
#include "RuntimeError.h"

namespace platform {

std::string StandardErrorText(std::int32_t number) {
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 482: return "Printer error";
    // Any number not listed gets the generic application-defined text.
    default: return "Application-defined or object-defined error";
    }
}

// The description also serves as what(), so a handler catching std::exception sees the same text.
RuntimeError::RuntimeError(std::int32_t number, std::string description)
    : std::runtime_error(description), m_number(number), m_description(std::move(description)) {}

RuntimeError::RuntimeError(std::int32_t number) : RuntimeError(number, StandardErrorText(number)) {}

// Error 482 gives "Error 482 : Printer error occurred."
std::string StandardFailureMessage(const RuntimeError& e) {
    return "Error " + std::to_string(e.Number()) + " : " + e.Description() + " occurred.";
}

// The step is appended as given, with no full stop: "... occurred while attempting to " followed
// by it.
std::string StagedFailureMessage(const RuntimeError& e, const std::string& step) {
    return "Error " + std::to_string(e.Number()) + " : " + e.Description() + " occurred while attempting to " + step;
}

// The suffix follows the description directly, so it brings its own separator.
std::string SuffixedFailureMessage(const RuntimeError& e, const std::string& suffix) {
    return "Error: " + std::to_string(e.Number()) + ": " + e.Description() + suffix;
}

}  // namespace platform
