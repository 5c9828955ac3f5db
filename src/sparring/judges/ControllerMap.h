#pragma once
// A judge's game-controller button map and the controller profiles it is saved in. Plain C++.
//
// The map has rows 1 to 100 of (controller input code with its controller prefix, "C1B7"; the judge
// function code as the decimal text of its character code, "97"). Readers stop at the first row with
// an empty input code, and of two rows with one input code the first counts.
//
// A profile belongs to a controller model: Controller_Profiles/<product identifier without braces>.txt,
// one unquoted line per row, "Blue 1,B7" (the label of the function, a comma, the input code without
// its controller prefix), each ended by CR LF.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace judges {

// The ten labels of a profile in prompt order ("Blue 1" ... "Blue 4", "Blue T", "Red 1" ... "Red T").
const std::array<const char*, 10>& ProfileLabels();
// Judge n's function code for a label (0 for a label that is not one of the ten, or a judge not 1-4).
std::int16_t LabelFunctionCode(const std::string& label, int judge);
// The label whose judge-n function code is this one; empty when none is.
std::string FunctionCodeLabel(std::int16_t functionCode, int judge);

class ControllerMap {
public:
    static constexpr int Rows = 100;

    const std::string& InputCode(int row) const { return m_rows.at(static_cast<std::size_t>(row))[0]; }
    const std::string& FunctionCode(int row) const { return m_rows.at(static_cast<std::size_t>(row))[1]; }
    void SetRow(int row, const std::string& inputCode, const std::string& functionCode);
    // Both columns of rows 1 to 100 emptied.
    void Clear();
    // True while row 1 has no input code: nothing can be found.
    bool Empty() const { return InputCode(1).empty(); }
    // The first row with an empty input code; 0 when all 100 are used.
    int FirstEmptyRow() const;
    // The function code of the first row with this input code, searching up to the first empty row;
    // nothing when no row has it. Throws platform::RuntimeError 13 when that row's function code is no
    // whole number.
    std::optional<std::int16_t> Lookup(const std::string& inputCode) const;

    // Rows 1 to 11 with judge n's built-in map (for a controller model without a profile); other
    // rows untouched. A judge outside 1 to 4 fills nothing.
    void LoadBuiltIn(int judge);
    // Fills judge n's rows from the model's profile file, or with the built-in map when the model
    // has none. Rows are not emptied first. A failure while the file is read keeps the rows read so
    // far; lines with a label that is not one of the ten are passed over without taking a row.
    void LoadControllerProfile(int judge, const std::string& productGuid);
    // The profile text of judge n's rows (rows after the first empty one, rows whose function code is
    // not one of judge n's, and rows with nothing after the controller prefix are left out). A code
    // holding a comma or a line end, or beginning with a double quote, is written in double quotes,
    // a double quote in it as "'", so every written row reads back.
    std::string ProfileText(int judge) const;
    // Writes the profile of the model through the atomic writer. Throws platform::RuntimeError 52 for
    // an identifier that is not hexadecimal, 76 when the profile folder is missing, 75 on a failed write.
    void SaveControllerProfile(int judge, const std::string& productGuid) const;

    // The profile file of a product identifier: the braces removed, and only hexadecimal digits and
    // "-" allowed, so no outside text can choose where a profile is read or written. Empty otherwise.
    static std::string ProfilePath(const std::string& productGuid);

private:
    std::array<std::array<std::string, 2>, Rows + 1> m_rows{};
};

}  // namespace judges
