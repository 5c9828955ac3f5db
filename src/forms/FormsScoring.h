#pragma once
// Judges' scores of a forms division: reading a typed score, the range check that rewrites a box in
// its canonical form, and one competitor's total with dropped high and low scores, the restart
// deduction and the two tie-breaker values.
#include <string>
#include <vector>

#include "FormsDivision.h"
#include "FormsRules.h"

namespace forms {

// A number as text without a named format: at most 15 significant digits, "." as the point, a
// leading zero, no trailing zeros or point (27, 27.2, 0.9, 8.85).
std::string GeneralNumberText(double value);
// The value with exactly one ("0.0") or two ("0.00") decimals; halves round away from zero on the
// number's general text, so 8.85 with one decimal reads 8.9.
std::string FixedDecimals(double value, int decimals);
// "0.0" when tenths, "0.00" when hundredths.
std::string CanonicalScoreText(double score, bool tenths);

// A typed score: the text without surrounding spaces and without any point.
std::string ScoreDigitText(const std::string& typed);
// A judge box's text counts as a number while typing: digits and points only, at least one digit.
bool IsTypedScoreNumeric(const std::string& typed);
// The score a typed text stands for: the digit text divided by 10 (tenths) or 100 (hundredths),
// passed through its general number text. Throws RuntimeError 13 for a text that is no score, 6 for
// a digit text beyond a double's range.
double ReadTypedScore(const std::string& typed, bool tenths);
// minimum <= score <= maximum, with the two rule texts read as numbers (surrounding spaces removed).
bool ScoreInRange(double score, const std::string& minText, const std::string& maxText);

// What a change of a judge box's text decides: true when the entry is complete (two characters in
// tenths, three in hundredths, the point included), numeric and in range, so the focus moves on.
bool IsCompleteScoreEntry(const std::string& typed, bool tenths, const std::string& minText,
                          const std::string& maxText);

// The check of one judge box.
struct ScoreCheck {
    bool blnValid = false;
    std::string strBoxText;  // the box's text afterwards
    std::string strMessage;  // the message label's text afterwards; empty when valid
};
// Judge n's box: an empty digit text empties the box ("Please enter score..."), letters leave it as
// typed ("Score must be numeric..."), a score in range takes its canonical form, and one out of range
// also takes its canonical form, so that it can never read back as a different, valid score.
ScoreCheck ValidateJudgeScore(int intJudge, const std::string& typed, bool tenths, const std::string& minText,
                              const std::string& maxText);

// The results grid's tie-breaker 1 cell under "Closest to the Mean Number": the stored key is 10
// less the spread between the highest and the lowest judge; the cell shows the spread itself, to one
// decimal. The spread is taken as the decimal it is (to hundredths, so 10 - 9.65 is 0.35 and not the
// double just below it) and its halves go to the even digit: 0.35 -> 0.4, 2.65 -> 2.6, 0.05 -> 0.
// An empty key stays empty; a key that is no number throws RuntimeError 13.
std::string ClosestToMeanSpreadText(const std::string& strStoredKey);

// One recording's rules and boxes, as the window holds them when Record runs.
struct ScoreInputs {
    std::vector<std::string> vecJudgeTexts;  // one per judge, as validated
    bool blnIncludeDeduction = false;
    std::string strDeduction;  // text of the deduction box
    bool blnRemoveHigh = false;
    bool blnRemoveLow = false;
    std::string strTieBreaker1;
    std::string strTieBreaker2;
};

struct ScoreResult {
    std::vector<std::string> vecJudgeTexts;  // trimmed, one per judge
    double dblTotal = 0, dblLowest = 0, dblHighest = 0;
    double dblTieBreaker1 = 0, dblTieBreaker2 = 0;
    std::string strDeduction;  // column 12: the deduction text when taken, else empty
    std::string TotalText() const { return GeneralNumberText(dblTotal); }
};

// The value of tie-breaker step 1 for the total (after deduction and dropped scores).
double TieBreaker1Value(const std::string& strRule, double dblTotal, double dblLowest, double dblHighest);
double TieBreaker2Value(const std::string& strRule, double dblTieBreaker1, double dblLowest, double dblHighest);

// Works out one competitor's scores without touching the table. Sets strStep to the stage under way
// before each stage ("Record Judge Scores." to "Calcute the Total Score."), so a failure names it.
ScoreResult ComputeScore(const ScoreInputs& in, std::string& strStep);

// Writes a recording into its row in one go: the judges' columns it has (three judges leave columns
// 6 and 7 as they were), the total, both tie-breaker columns (empty when the value is 0) and the
// deduction. Place, name and rerun place are not touched.
void WriteScoreRow(ResultRow& row, const ScoreResult& result);

}  // namespace forms
