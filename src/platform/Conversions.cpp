#include "Conversions.h"

#include <charconv>
#include <cmath>

#include "RuntimeError.h"

// Every conversion here reads and writes a period whatever the user's locale: std::from_chars and
// std::to_chars never look at it (strtod and printf follow LC_NUMERIC, which the toolkit sets from
// the environment at start).

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Parsed { Number, NotNumber, Overflow };

// A number too large or too small for a double: true when it is too large. The decimal position of
// its first significant digit, moved by the exponent, tells which.
bool BeyondLargest(const std::string& mantissa, const std::string& exponent) {
    long long position = 0;  // of the first significant digit: 0 for units, -1 for tenths, ...
    bool found = false;
    long long intDigits = 0;
    for (char c : mantissa) {
        if (c == '.') break;
        if (IsDigit(c)) ++intDigits;
    }
    long long index = 0;  // digits seen so far, before and after the point
    for (char c : mantissa) {
        if (!IsDigit(c)) continue;
        if (c != '0') {
            position = intDigits - 1 - index;
            found = true;
            break;
        }
        ++index;
    }
    if (!found) return false;
    long long exp = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-') negative = true;
        if (IsDigit(c) && exp < 1000000) exp = exp * 10 + (c - '0');
    }
    return position + (negative ? -exp : exp) > 0;
}

Parsed Parse(const std::string& text, double& value) {
    std::size_t i = 0, n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    if (i == n) return Parsed::NotNumber;
    std::size_t start = i;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return Parsed::NotNumber;
    const std::size_t mantissaEnd = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < n && IsDigit(text[i])) ++i, ++exp;
        if (exp == 0) return Parsed::NotNumber;
    }
    if (i != n) return Parsed::NotNumber;
    if (text[start] == '+') ++start;  // from_chars takes no plus sign
    const char* first = text.data() + start;
    const char* last = text.data() + n;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const std::string mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        const std::string exponent = mantissaEnd < n ? text.substr(mantissaEnd + 1, n - mantissaEnd - 1) : "";
        if (BeyondLargest(mantissa, exponent)) return Parsed::Overflow;
        value = negative ? -0.0 : 0.0;  // too small for a double: zero
        return Parsed::Number;
    }
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return Parsed::NotNumber;
    return Parsed::Number;
}

}  // namespace

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    if (Parse(text, value) != Parsed::Number) return std::nullopt;
    return value;
}

bool IsNumeric(const std::string& text) { return ParseNumber(text).has_value(); }

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default rounding mode: to even

std::int16_t CInt(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw RuntimeError(errOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError(errOverflow);
    return static_cast<std::int32_t>(r);
}

double CDbl(const std::string& text) {
    double value = 0;
    switch (Parse(text, value)) {
    case Parsed::Number: return value;
    case Parsed::Overflow: throw RuntimeError(errOverflow);
    default: throw RuntimeError(errTypeMismatch);
    }
}

std::int16_t CInt(const std::string& text) { return CInt(CDbl(text)); }
std::int32_t CLng(const std::string& text) { return CLng(CDbl(text)); }

std::string NumberText(double value) {
    if (value == 0) return "0";
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, result.ptr);
}

std::string FixedText(double value, int decimals) {
    char buf[400];  // the largest double has 309 digits before the point
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return {};
    return std::string(buf, result.ptr);
}

}  // namespace platform
