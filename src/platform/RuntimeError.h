#pragma once
// Run-time failures: one exception type carrying the classic BASIC error number and text.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

enum ErrorNumber : std::int32_t {
    errReturnWithoutGosub = 3,
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errBadFileNameOrNumber = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDiskFull = 61,
    errInputPastEnd = 62,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errInvalidUseOfNull = 94,
    errPrinterError = 482,
};

// The standard description of a classic run-time error number ("Overflow", "Type mismatch", ...).
std::string StandardErrorText(std::int32_t number);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, std::string description);
    explicit RuntimeError(std::int32_t number);  // standard description for the number

    std::int32_t Number() const { return m_number; }
    const std::string& Description() const { return m_description; }

private:
    std::int32_t m_number;
    std::string m_description;
};

// "Error " & number & " : " & description & " occurred."
std::string StandardFailureMessage(const RuntimeError& e);
// "Error " & number & " : " & description & " occurred while attempting to " & step
std::string StagedFailureMessage(const RuntimeError& e, const std::string& step);
// "Error: " & number & ": " & description & suffix
std::string SuffixedFailureMessage(const RuntimeError& e, const std::string& suffix);

}  // namespace platform
