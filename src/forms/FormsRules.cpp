/*
 * Holds the tie-breaker lists and the coupled setters of the rule fields. Each setter returns when
 * the value is unchanged, which is what ends their mutual calls: tenths and hundredths stay
 * opposite, the two throw-out boxes stay equal, unticking them puts steps 1 and 2 back to "None",
 * and changing step 1 resets step 2.
 */
#include "FormsRules.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace forms {

const std::vector<std::string>& TieBreaker1Entries() {
    static const std::vector<std::string> list{kTBNone, kTBAddLowest, kTBAddHighest, kTBAddLowestAndHighest,
                                               kTBClosestToMean};
    return list;
}

const std::vector<std::string>& TieBreaker2Entries() {
    static const std::vector<std::string> list{kTBNone, kTBAddLowest, kTBAddHighest};
    return list;
}

const std::vector<std::string>& TieBreaker3Entries() {
    static const std::vector<std::string> list{kTBNone, kTBAddLowest, kTBAddHighest, kTB3AddLowestAndHighest};
    return list;
}

// Throws before any field changes, so a rejected entry leaves the rules as they were.
void FormsRules::CheckEntry(const std::vector<std::string>& list, const std::string& entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end())
        throw platform::RuntimeError(380, "Invalid property value");
}

void FormsRules::SetTenths(bool ticked) {
    // Example: SetTenths(true) from false sets tenths, then SetHundredths(false) sets hundredths
    // and calls SetTenths(true), which returns here.
    if (blnTenths == ticked) return;
    blnTenths = ticked;
    SetHundredths(!ticked);
}

void FormsRules::SetHundredths(bool ticked) {
    if (blnHundredths == ticked) return;
    blnHundredths = ticked;
    SetTenths(!ticked);
}

void FormsRules::SetRemoveLow(bool ticked) {
    if (blnRemoveLow == ticked) return;
    blnRemoveLow = ticked;
    SetRemoveHigh(ticked);
    if (!ticked) {
        SetTB1(kTBNone);
        SetTB2(kTBNone);
    }
}

void FormsRules::SetRemoveHigh(bool ticked) {
    if (blnRemoveHigh == ticked) return;
    blnRemoveHigh = ticked;
    SetRemoveLow(ticked);
    if (!ticked) {
        SetTB1(kTBNone);
        SetTB2(kTBNone);
    }
}

void FormsRules::SetTB1(const std::string& entry) {
    CheckEntry(TieBreaker1Entries(), entry);
    if (strTB1 == entry) return;
    strTB1 = entry;
    SetTB2(kTBNone);
}

void FormsRules::SetTB2(const std::string& entry) {
    CheckEntry(TieBreaker2Entries(), entry);
    if (strTB2 == entry) return;
    strTB2 = entry;
    // Step 2 is kept only paired: "Add Lowest" needs step 1 "Add Highest" and the reverse;
    // otherwise the message is shown and the step goes back to "None".
    if (entry == kTBAddLowest && strTB1 != kTBAddHighest) {
        Tell(kMsgTB2NeedsHighest);
        SetTB2(kTBNone);
    } else if (entry == kTBAddHighest && strTB1 != kTBAddLowest) {
        Tell(kMsgTB2NeedsLowest);
        SetTB2(kTBNone);
    }
}

void FormsRules::SetTB3(const std::string& entry) {
    CheckEntry(TieBreaker3Entries(), entry);
    if (strTB3 == entry) return;
    strTB3 = entry;
}

std::string ValidateSettingValue(std::string& text) {
    std::string message;
    // "abc" becomes "0" with the numeric message, and then passes the sign test; "-2" becomes "0"
    // with the positive message. A valid value returns an empty message.
    if (!platform::IsNumeric(text)) {
        text = '0';
        message = kMsgValueNumeric;
    }
    if (platform::CDbl(text) < 0) {
        text = '0';
        message = kMsgValuePositive;
    }
    return message;
}

}  // namespace forms
