#pragma once
// Text-to-number conversions of the setup boxes and files, always with a period whatever the user's
// locale. Failures throw platform::RuntimeError: 13 "Type mismatch" for a text that is no number (the
// empty text included), 6 "Overflow" out of range (also a number beyond the range of a double).
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Parses a decimal number the way the setup boxes accept it: optional blanks around, optional sign,
// digits with an optional decimal point and exponent. Returns nothing for any other text and for a
// number beyond the range of a double.
std::optional<double> ParseNumber(const std::string& text);
bool IsNumeric(const std::string& text);

// Rounds to the nearest whole number, halves to the even neighbour (banker's rounding).
double RoundHalfEven(double value);

std::int16_t CInt(const std::string& text);  // whole number, 16-bit
std::int32_t CLng(const std::string& text);  // long number, 32-bit
double CDbl(const std::string& text);        // decimal

std::int16_t CInt(double value);  // throws 6 Overflow out of range
std::int32_t CLng(double value);

// The shortest text of a number as the classic Str/CStr writes it ("2", "0.5", "-1.5").
std::string NumberText(double value);

// A number with a fixed count of decimals, rounded to nearest ("27.40", "0.5", "130" with none).
std::string FixedText(double value, int decimals);

}  // namespace platform
