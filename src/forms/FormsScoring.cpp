/*
 * Turns typed judge scores into numbers and canonical box texts, checks them against the
 * division's range, and works out one competitor's total and tie-breaker keys. A typed text goes
 * through ScoreDigitText and ReadTypedScore into ValidateJudgeScore, which gets its canonical box
 * text from FixedDecimals. ComputeScore then reads the validated texts, and WriteScoreRow copies
 * its ScoreResult into a results row. ComputeScore reports its stage through strStep, so a caller
 * that catches a conversion failure can name the stage it reached. No state is kept between calls.
 */
#include "FormsScoring.h"

#include <cmath>

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace forms {

using platform::CDbl;
using platform::TrimBlanks;

std::string GeneralNumberText(double value) { return platform::NumberText(value); }

std::string FixedDecimals(double value, int decimals) {
    std::string text = GeneralNumberText(value);
    if (text.find_first_of("eE") != std::string::npos) {
        // Beyond the plain form: the value is far outside any score, so the binary rounding will do.
        return platform::FixedText(value, decimals);
    }
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    bool roundUp = false;
    // Worked example, 8.85 to one decimal: whole is "8" and fraction is "85". The digit after the
    // kept one is '5', so roundUp is set and fraction is cut to "8".
    if (static_cast<int>(fraction.size()) > decimals) {
        roundUp = fraction[decimals] >= '5';
        fraction.resize(decimals);
    }
    // Pads a short fraction: 27 to two decimals has the digits "2700" and reads 27.00.
    fraction.append(decimals - fraction.size(), '0');
    std::string digits = whole + fraction;
    // Whole and fraction are one digit string, so the carry runs across the point. For 9.96 to one
    // decimal the digits "99" both turn to zero and a 1 is put in front, giving "100" and so 10.0.
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) ++digits[i];
        else digits.insert(digits.begin(), '1');
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        out += '.';
        out += digits.substr(digits.size() - decimals);
    }
    // A value that rounds to all zeros drops its sign: -0.04 to one decimal reads 0.0.
    if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

std::string CanonicalScoreText(double score, bool tenths) { return FixedDecimals(score, tenths ? 1 : 2); }

std::string ClosestToMeanSpreadText(const std::string& strStoredKey) {
    if (strStoredKey.empty()) return "";
    const double spread = 10 - platform::CDbl(strStoredKey);
    // Whole hundredths first: the scores have at most two decimals, so this is the spread exactly.
    const double hundredths = std::round(spread * 100);
    // A half of a tenth is exactly n.5 here, so the even rounding sees it as the tie it is.
    const double tenths = platform::RoundHalfEven(hundredths / 10);
    // A zero result of either sign is written from a positive 0.0.
    return GeneralNumberText(tenths == 0 ? 0.0 : tenths / 10);
}

std::string ScoreDigitText(const std::string& typed) {
    std::string digits;
    for (char c : TrimBlanks(typed))
        if (c != '.') digits += c;
    return digits;
}

namespace {
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

bool IsTypedScoreNumeric(const std::string& typed) {
    // The text may hold only digits and points, and at least one digit: "8.5" passes, while "."
    // and "8a" fail.
    const std::string text = TrimBlanks(typed);
    for (char c : text)
        if (c != '.' && (c < '0' || c > '9')) return false;
    return AllDigits(ScoreDigitText(text));
}

double ReadTypedScore(const std::string& typed, bool tenths) {
    const std::string digits = ScoreDigitText(typed);
    if (!AllDigits(digits)) throw platform::RuntimeError(platform::errTypeMismatch);
    // The point plays no part in the value. In tenths "8.5" and "85" both read 8.5, while "9.75"
    // reads 97.5 and is left for the range check to refuse.
    const double score = CDbl(digits) / (tenths ? 10.0 : 100.0);
    // Reading the general text back yields the double that its 15-digit decimal stands for, so the
    // stored score matches the text later written for it.
    return CDbl(GeneralNumberText(score));
}

bool ScoreInRange(double score, const std::string& minText, const std::string& maxText) {
    const double minimum = CDbl(TrimBlanks(minText));
    const double maximum = CDbl(TrimBlanks(maxText));
    return minimum <= score && score <= maximum;
}

bool IsCompleteScoreEntry(const std::string& typed, bool tenths, const std::string& minText,
                          const std::string& maxText) {
    const std::string text = TrimBlanks(typed);
    if (!IsTypedScoreNumeric(text)) return false;
    // The length counts the point. In tenths "85" and "8.5" are complete and "8" is not;
    // hundredths need three characters, such as "885".
    if (text.size() < (tenths ? 2u : 3u)) return false;
    return ScoreInRange(ReadTypedScore(text, tenths), minText, maxText);
}

ScoreCheck ValidateJudgeScore(int intJudge, const std::string& typed, bool tenths, const std::string& minText,
                              const std::string& maxText) {
    const std::string prefix = "Judge " + std::to_string(intJudge);
    ScoreCheck check;
    check.strBoxText = typed;
    const std::string digits = ScoreDigitText(typed);
    // A box holding only blanks, only points or nothing at all lands here.
    if (digits.empty()) {
        check.strBoxText.clear();
        check.strMessage = prefix + " : " + "Please enter score...";
        return check;
    }
    if (!AllDigits(digits)) {
        check.strMessage = prefix + " : " + "Score must be numeric...";
        return check;
    }
    const double score = ReadTypedScore(digits, tenths);
    // An out-of-range score is rewritten too: with range 7 to 10 in tenths, "65" from judge 2
    // becomes "6.5" and the message reads "Judge 2 : Score must be between 7 and 10 !".
    check.strBoxText = CanonicalScoreText(score, tenths);
    if (ScoreInRange(score, minText, maxText)) {
        check.blnValid = true;
        return check;
    }
    check.strMessage = prefix + " : " + "Score must be between " + TrimBlanks(minText) + " and " +
                       TrimBlanks(maxText) + " !";
    return check;
}

// Worked example: judges 8.5, 9.0, 8.8, 9.2 and 8.6 with both throw-outs give a total of about
// 26.4, lowest 8.5 and highest 9.2. Add Lowest then gives about 34.9, and Closest to the Mean
// gives about 9.3, which the grid shows as a spread of 0.7. Any rule text other than these four
// constants gives 0.
double TieBreaker1Value(const std::string& strRule, double dblTotal, double dblLowest, double dblHighest) {
    if (strRule == kTBAddLowest) return dblLowest + dblTotal;
    if (strRule == kTBAddHighest) return dblHighest + dblTotal;
    if (strRule == kTBAddLowestAndHighest) return dblLowest + dblTotal + dblHighest;
    // The constant stays 10 whatever the maximum points: the key only has to order the spreads.
    if (strRule == kTBClosestToMean) return 10 - (dblHighest - dblLowest);
    return 0;
}

double TieBreaker2Value(const std::string& strRule, double dblTieBreaker1, double dblLowest, double dblHighest) {
    // Step 2 builds on step 1's value, so in the example above Add Highest after Add Lowest gives
    // about 34.9 + 9.2 = 44.1. Any other rule text gives 0.
    if (strRule == kTBAddLowest) return dblTieBreaker1 + dblLowest;
    if (strRule == kTBAddHighest) return dblTieBreaker1 + dblHighest;
    return 0;
}

ScoreResult ComputeScore(const ScoreInputs& in, std::string& strStep) {
    ScoreResult r;
    strStep = "Record Judge Scores.";
    for (std::size_t k = 0; k < in.vecJudgeTexts.size(); ++k) {
        const std::string text = TrimBlanks(in.vecJudgeTexts[k]);
        r.vecJudgeTexts.push_back(text);
        const double v = CDbl(text);
        // The first judge sets total, lowest and highest; with no judge texts all three stay 0.
        if (k == 0) {
            r.dblTotal = r.dblLowest = r.dblHighest = v;
        } else {
            r.dblTotal += v;
            if (v < r.dblLowest) r.dblLowest = v;
            if (v > r.dblHighest) r.dblHighest = v;
        }
    }
    strStep = "Apply the Deduction.";
    // The deduction comes off before the throw-outs, and those use the extremes of the raw judge
    // scores, so the deduction never changes which score is dropped.
    if (in.blnIncludeDeduction) {
        r.dblTotal -= CDbl(in.strDeduction);
        r.strDeduction = in.strDeduction;
    }
    strStep = "Remove the High Score.";
    if (in.blnRemoveHigh) r.dblTotal -= r.dblHighest;
    strStep = "Remove the Low Score.";
    if (in.blnRemoveLow) r.dblTotal -= r.dblLowest;
    strStep = "Calculate Tie Breaker 1 Score.";
    r.dblTieBreaker1 = TieBreaker1Value(in.strTieBreaker1, r.dblTotal, r.dblLowest, r.dblHighest);
    strStep = "Calculate Tie Breaker 2 Score.";
    r.dblTieBreaker2 = TieBreaker2Value(in.strTieBreaker2, r.dblTieBreaker1, r.dblLowest, r.dblHighest);
    strStep = "Calcute the Total Score.";
    return r;
}

void WriteScoreRow(ResultRow& row, const ScoreResult& result) {
    // Judge scores have only columns 3 to 7, so any text beyond the fifth is not written.
    for (std::size_t k = 0; k < result.vecJudgeTexts.size() && k < 5; ++k) row[colJudge1 + k] = result.vecJudgeTexts[k];
    row[colTotal] = result.TotalText();
    // Both keys are rewritten on every recording: a key left from an earlier score of this row would
    // otherwise decide a tie the new scores do not support.
    row[colTieBreaker1] = result.dblTieBreaker1 != 0 ? GeneralNumberText(result.dblTieBreaker1) : "";
    row[colTieBreaker2] = result.dblTieBreaker2 != 0 ? GeneralNumberText(result.dblTieBreaker2) : "";
    // When the deduction is not taken an empty text is written, which clears a deduction left by
    // an earlier recording of this row.
    row[colDeduction] = result.strDeduction;
}

}  // namespace forms
