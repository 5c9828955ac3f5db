#pragma once
// One scored-forms division without a window: the competitor list being prepared, the results table
// with its pre-rerun copy, and the division's state. The scored-forms window owns one and shows it;
// scoring, ranking, reruns and the history file work on it directly.
#include <array>
#include <cstdint>
#include <string>

namespace forms {

constexpr int kMaxCompetitors = 100;

// Columns of the results table (and of its pre-rerun copy). Row 0 and column 0 are never used.
enum ResultColumn : int {
    colPlace = 1,        // competition place as number text; empty until ranked
    colName = 2,         // competitor's text as taken from the competitor list
    colJudge1 = 3,       // judges 1 to 5 in columns 3 to 7; empty column 3: no score yet
    colJudge5 = 7,
    colTotal = 8,        // general number text
    colTieBreaker1 = 9,  // general number text
    colTieBreaker2 = 10, // empty when zero
    colRerunPlace = 11,  // the place a tied row held when its rerun started
    colDeduction = 12,   // the deduction box's text when the deduction was applied
    kResultColumns = 13, // columns 0-12
};

// Rows 0-100 by columns 0-12 of text.
using ResultsTable = std::array<std::array<std::string, kResultColumns>, kMaxCompetitors + 1>;
using ResultRow = ResultsTable::value_type;
// Rows 0-100 by columns 0-1 of text; slot n is row n, the competitor's text in column 1.
using CompetitorTable = std::array<std::array<std::string, 2>, kMaxCompetitors + 1>;

// Empty after removing leading and trailing blanks.
bool IsBlank(const std::string& text);

class FormsDivision {
public:
    // ---- The competitor list of the setup tab ----
    CompetitorTable strCompetitorList{};
    // The slot that "Update" rewrites (the clicked grid row + 1); 0 = none.
    std::int16_t intEditCompetitorRow = 0;

    // ---- The division in progress ----
    ResultsTable strResults{};
    ResultsTable strPreRerunResults{};
    std::int16_t intCompetitorCount = 0;
    // The row being scored; above intCompetitorCount when every competitor has a score.
    std::int16_t intCurrentCompetitor = 0;
    // True while no division is in progress (closing the window is allowed only then).
    bool blnDivisionEnded = true;
    bool blnRerunMode = false;
    // Scores in tenths ("0.0"); False: hundredths ("0.00").
    bool blnTenths = false;
    // History file name without folder: "FORMS_YYYY_MM_DD_HH_MM_SS.txt".
    std::string strFormsHistoryFile;

    // ---- Competitor list operations ----
    // Column 1 of slots 1-100 := "".
    void ClearCompetitorList();
    // The first blank slot := the trimmed text; false (nothing changes) when every slot is filled.
    bool AddCompetitorToList(const std::string& strCompetitor);
    // Rewrites slot intEditCompetitorRow with the trimmed text; false when no slot is chosen.
    bool UpdateCompetitorList(const std::string& strCompetitor);
    // The listed competitors: the slots before the first blank one.
    int ListedCompetitors() const;

    // ---- Results table ----
    // Rows 1-100, columns 1-12 := "".
    void ClearResultsList();
    void ClearPreRerunList();
    // The trimmed name of results row 1..100, "" beyond.
    std::string ResultName(int row) const;

    // The standings text of the display: for each row up to the first without a name, the trimmed
    // place, ". ", the total as "##.0" (tenths) or "##.00", " - ", the trimmed name, CR LF.
    std::string StandingsText(bool tenths) const;
};

// A total as the standings print it: "##.0" / "##.00" (no leading zero, exactly one or two decimals,
// halves away from zero); an empty text stays empty and a text that is no number is shown as it is.
std::string StandingsTotal(const std::string& strTotal, bool tenths);

}  // namespace forms
