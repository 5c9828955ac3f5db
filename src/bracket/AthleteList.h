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

    // The athlete dialog's Save for one row: the typed texts trimmed; refused with its message when
    // ID, first and last name are all empty, or when another row holds the same ID, first and last
    // name (the row's texts as they stand; never tested when one of the three is "BYE"). Returns the
    // refusal, or an empty text once the six trimmed texts are in the row.
    std::string SaveAthlete(int intRow, const AthleteRecord& typed);
    // The first row other than intSkipRow whose ID, first and last name equal these; 0 when none.
    int DuplicateRow(const std::string& strID, const std::string& strFirst, const std::string& strLast,
                     int intSkipRow) const;

    bool operator==(const AthleteList&) const = default;

private:
    std::array<AthleteRecord, kListRows> m_rows{};
};

}  // namespace bracket
