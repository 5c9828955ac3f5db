#include "ControllerMap.h"

#include <algorithm>
#include <cctype>

#include "KeyMap.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

namespace judges {

namespace {

const std::array<const char*, 10> kLabels = {"Blue 1", "Blue 2", "Blue 3", "Blue 4", "Blue T",
                                             "Red 1",  "Red 2",  "Red 3",  "Red 4",  "Red T"};

// The built-in map of a controller model without a profile: input codes without their controller
// prefix, and the label of the function each one gives.
struct BuiltInRow {
    const char* code;
    const char* label;
};
const BuiltInRow kBuiltIn[11] = {
    {"B7", "Blue 1"},      {"B1", "Blue 2"},      {"B2", "Blue 3"}, {"B6", "Red 1"},
    {"H018000", "Red 2"},  // first hat pushed down
    {"H027000", "Red 3"},  // first hat pushed left
    {"A2G", "Red 2"},      // stick down, like the hat
    {"A1L", "Red 3"},      // stick left, like the hat
    {"B3", "Blue 4"},
    {"H09000", "Red 4"},   // first hat pushed right, paired with the stick pushed right below
    {"A1G", "Red 4"},
};

// An input code written so the profile reader reads it back as one item. The codes of presses are
// letters and digits and are written bare; a code taken from a hand-edited profile may hold a comma
// or a line end, or begin with a double quote, any of which would split it: such a code is written in
// double quotes, a double quote inside it as "'".
std::string ProfileCodeItem(std::string code) {
    const std::size_t first = code.find_first_not_of(" \t");
    const bool splits =
        code.find_first_of(",\r\n") != std::string::npos || (first != std::string::npos && code[first] == '"');
    if (!splits) return code;
    std::replace(code.begin(), code.end(), '"', '\'');
    return '"' + code + '"';
}

}  // namespace

const std::array<const char*, 10>& ProfileLabels() { return kLabels; }

std::int16_t LabelFunctionCode(const std::string& label, int judge) {
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        if (label != kLabels[i]) continue;
        const char side = i < 5 ? 'B' : 'R';
        const char value = "1234T"[i % 5];
        for (const KeyBox& box : KeyBoxes())
            if (box.judge == judge && box.side == side && box.value == value)
                return static_cast<std::int16_t>(static_cast<unsigned char>(box.functionCode));
    }
    return 0;
}

std::string FunctionCodeLabel(std::int16_t functionCode, int judge) {
    for (const char* label : kLabels)
        if (functionCode != 0 && LabelFunctionCode(label, judge) == functionCode) return label;
    return {};
}

void ControllerMap::SetRow(int row, const std::string& inputCode, const std::string& functionCode) {
    auto& r = m_rows.at(static_cast<std::size_t>(row));
    r[0] = inputCode;
    r[1] = functionCode;
}

void ControllerMap::Clear() {
    for (auto& row : m_rows) row = {};
}

int ControllerMap::FirstEmptyRow() const {
    for (int row = 1; row <= Rows; ++row)
        if (InputCode(row).empty()) return row;
    return 0;
}

std::optional<std::int16_t> ControllerMap::Lookup(const std::string& inputCode) const {
    for (int row = 1; row <= Rows; ++row) {
        if (InputCode(row).empty()) return std::nullopt;
        if (InputCode(row) == inputCode) return platform::CInt(FunctionCode(row));
    }
    return std::nullopt;
}

void ControllerMap::LoadBuiltIn(int judge) {
    if (judge < 1 || judge > 4) return;
    std::string prefix = "C";
    prefix += std::to_string(judge);
    for (int row = 1; row <= 11; ++row) {
        const BuiltInRow& r = kBuiltIn[row - 1];
        SetRow(row, prefix + r.code, std::to_string(LabelFunctionCode(r.label, judge)));
    }
}

std::string ControllerMap::ProfilePath(const std::string& productGuid) {
    std::string id;
    for (char c : productGuid)
        if (c != '{' && c != '}') id += c;
    if (id.empty()) return {};
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return {};
    return platform::ProgramPath("Controller_Profiles/" + id + ".txt");
}

void ControllerMap::LoadControllerProfile(int judge, const std::string& productGuid) {
    const std::string path = ProfilePath(productGuid);
    if (path.empty() || !platform::FileExists(path)) {
        LoadBuiltIn(judge);
        return;
    }
    platform::SequentialItemReader reader(platform::ReadWholeFile(path));
    std::string prefix = "C";
    prefix += std::to_string(judge);
    int row = 0;
    while (row < Rows && !reader.AtEnd()) {
        const std::string label = reader.Next();
        const std::string code = reader.Next();  // a label without its code ends the loading here
        const std::int16_t function = LabelFunctionCode(label, judge);
        if (function == 0) continue;  // a label we do not know takes no row, so the rows after it still count
        SetRow(++row, prefix + code, std::to_string(function));
    }
}

std::string ControllerMap::ProfileText(int judge) const {
    std::string text;
    for (int row = 1; row <= Rows && !InputCode(row).empty(); ++row) {
        const auto function = platform::ParseNumber(FunctionCode(row));
        if (!function || *function < 1 || *function > 255) continue;
        const std::string label = FunctionCodeLabel(static_cast<std::int16_t>(*function), judge);
        if (label.empty()) continue;
        std::string code = InputCode(row).substr(std::min<std::size_t>(2, InputCode(row).size()));
        // A code with nothing in it (from a hand-edited line such as Blue 1,"") would take the next
        // line's label as its code on loading: such a row is left out.
        if (code.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        text += label + "," + ProfileCodeItem(std::move(code)) + platform::CRLF;
    }
    return text;
}

void ControllerMap::SaveControllerProfile(int judge, const std::string& productGuid) const {
    const std::string path = ProfilePath(productGuid);
    if (path.empty()) throw platform::RuntimeError(platform::errBadFileNameOrNumber);
    platform::AtomicWriteFile(path, ProfileText(judge));
}

}  // namespace judges
