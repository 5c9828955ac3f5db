#include "Conversions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "RuntimeError.h"

namespace platform {

std::optional<double> ParseNumber(const std::string& text) {
    std::size_t i = 0, n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    if (i == n) return std::nullopt;
    std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exp;
        if (exp == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    const std::string part = text.substr(start, n - start);
    const double value = std::strtod(part.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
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
    const auto v = ParseNumber(text);
    if (!v) throw RuntimeError(errTypeMismatch);
    return *v;
}

std::int16_t CInt(const std::string& text) { return CInt(CDbl(text)); }
std::int32_t CLng(const std::string& text) { return CLng(CDbl(text)); }

std::string NumberText(double value) {
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

}  // namespace platform
