#pragma once
// The rules of the next scored-forms division as the setup tab's rule fields hold them (texts as
// typed, boxes ticked or not, tie-breaker entries by text), with the rules that tie the fields to each
// other. A change made through a setter runs its coupling as the official's own change would, and
// setting the value a field already holds runs nothing, which ends every cascade.
#include <functional>
#include <string>
#include <vector>

namespace forms {

constexpr const char* kTBNone = "None";
constexpr const char* kTBAddLowest = "Add Lowest Score";
constexpr const char* kTBAddHighest = "Add Highest Score";
constexpr const char* kTBAddLowestAndHighest = "Add Lowest And Highest";  // step 1's spelling
constexpr const char* kTBClosestToMean = "Closest to the Mean Number";
constexpr const char* kTB3AddLowestAndHighest = "Add Lowest and Highest";  // the hidden step 3's spelling

// The entries of the three step lists, in list order.
const std::vector<std::string>& TieBreaker1Entries();
const std::vector<std::string>& TieBreaker2Entries();
const std::vector<std::string>& TieBreaker3Entries();

// Messages of the rule fields.
constexpr const char* kMsgTB2NeedsHighest = "This option is only valid when Tie Breaker 1 is Add Highest Score.";
constexpr const char* kMsgTB2NeedsLowest = "This option is only valid when Tie Breaker 1 is Add Lowest Score.";
constexpr const char* kMsgValueNumeric = "Value must be numeric.";
constexpr const char* kMsgValuePositive = "Value must be positive.";

class FormsRules {
public:
    // Shows an OK-only message without a title (the window's dialogs; tests record them).
    using MessageSink = std::function<void(const std::string&)>;

    // ---- The fields, with the values the window opens with ----
    std::string strJudges = "5";
    std::string strMinScore = "7";
    std::string strMaxScore = "10";
    bool blnRemoveLow = true;
    bool blnRemoveHigh = true;
    std::string strDeduction = ".2";
    bool blnTenths = true;
    bool blnHundredths = false;
    std::string strTB1 = kTBNone;
    std::string strTB2 = kTBNone;
    std::string strTB3;  // empty: the hidden list shows no entry

    // Where the step-2 refusals go; none: they are dropped.
    MessageSink Message;

    bool operator==(const FormsRules& o) const {
        return strJudges == o.strJudges && strMinScore == o.strMinScore && strMaxScore == o.strMaxScore &&
               blnRemoveLow == o.blnRemoveLow && blnRemoveHigh == o.blnRemoveHigh &&
               strDeduction == o.strDeduction && blnTenths == o.blnTenths && blnHundredths == o.blnHundredths &&
               strTB1 == o.strTB1 && strTB2 == o.strTB2 && strTB3 == o.strTB3;
    }

    // ---- Changes with their couplings ----
    // Tenths and hundredths: exactly one is ticked.
    void SetTenths(bool ticked);
    void SetHundredths(bool ticked);
    // The throw-out boxes agree; unticking either sets both steps to "None".
    void SetRemoveLow(bool ticked);
    void SetRemoveHigh(bool ticked);
    // Any step-1 entry sets step 2 to "None".
    void SetTB1(const std::string& entry);
    // "Add Lowest Score" only under step 1 "Add Highest Score" and the reverse; a misfit is refused
    // with its message and step 2 goes back to "None".
    void SetTB2(const std::string& entry);
    void SetTB3(const std::string& entry);
    // Throws RuntimeError 380 when the entry is not in the list (a list refuses a text it lacks).
    static void CheckEntry(const std::vector<std::string>& list, const std::string& entry);


private:
    void Tell(const char* text) const {
        if (Message) Message(text);
    }
};

// The check of a number box when the official leaves it: "" when the text passes; otherwise the
// message to show, and `text` becomes "0" (a text that does not read as a number, the empty text
// included: "Value must be numeric."; a number below 0: "Value must be positive.").
std::string ValidateSettingValue(std::string& text);

}  // namespace forms
