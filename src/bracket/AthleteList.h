#pragma once
// The athlete list of the setup tab as data: 64 rows of six texts (ID, first name, last name, rank,
// school, location), rows and columns from 1. The window's grid mirrors it cell by cell.
#include <array>
#include <string>

namespace bracket {

inline constexpr int kListRows = 64;
inline constexpr int kListCols = 6;

using AthleteRecord = std::array<std::string, kListCols>;  // ID, first, last, rank, school, location

class AthleteList {
public:
    // Row 0 and column 0 read as empty; other indexes outside the list are a run-time failure 9.
    const std::string& Cell(int row, int col) const;
    void SetCell(int row, int col, std::string text);
    AthleteRecord Row(int row) const;

    // Free for adding: ID, first and last name exactly empty.
    bool IsFree(int row) const;
    // Blank (closing gaps, counting athletes): ID, first and last name empty once blanks are trimmed.
    bool IsBlank(int row) const;
    // The number of rows that are not blank.
    int AthleteCount() const;

    // Writes the six texts unchanged into the first free row; false (nothing written) when none is free.
    bool AddToAthleteGrid(const std::string& strAthleteID, const std::string& strFirstName,
                          const std::string& strLastName, const std::string& strRank, const std::string& strSchool,
                          const std::string& strLocation);
    bool AddToAthleteGrid(const AthleteRecord& record);
    // Closes the gaps: athletes move up in their order, the moved ones trimmed.
    void RemoveBlankAthleteRows();
    // Empties every cell of rows 1 to 64.
    void ResetAthleteList();

    bool operator==(const AthleteList&) const = default;

private:
    std::array<AthleteRecord, kListRows> m_rows{};
};

}  // namespace bracket
