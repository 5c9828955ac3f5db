#pragma once
// Forms profiles: a named copy of the rule fields, one text file per profile in FormsProfiles, one
// setting per line as two quoted items ("Judges:","5") ending in CR LF.
#include <string>
#include <utility>
#include <vector>

#include "FormsRules.h"

namespace forms {

using ProfileItems = std::vector<std::pair<std::string, std::string>>;

// The file's bytes for the rules: the lines in their fixed order; a blank text field writes no line. A
// double quote in a value is written as an apostrophe, so every line reads back.
std::string FormsProfileText(const FormsRules& rules);

// Reads the items of a profile in pairs, key then value (line breaks do not matter), values trimmed.
// Everything is checked before anything is applied: a key without a value at the end, or a
// tie-breaker value that its list does not hold, is a run-time failure here.
ProfileItems ParseFormsProfile(const std::string& content);

// Clears the rule fields (number boxes empty, throw-out boxes unticked, the three steps "None";
// precision kept), then applies the items in order through the fields' couplings. Unknown keys are
// skipped; a key given twice is applied twice.
void ApplyFormsProfile(const ProfileItems& items, FormsRules& rules);

// The entry of a list whose text matches (case ignored), in the list's own spelling; "" for none.
std::string ListEntry(const std::vector<std::string>& list, const std::string& text);

}  // namespace forms
