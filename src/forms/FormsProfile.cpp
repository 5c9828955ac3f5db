/*
 * Writes the rule fields as profile text, reads profile text back into key and value pairs, and
 * applies those pairs to the rules. Parsing checks each tie-breaker value against its list and
 * replaces it with the list's own spelling, so the setters, which throw on an entry they do not
 * hold, receive only entries they accept. ParseFormsProfile is meant to run to completion before
 * ApplyFormsProfile, so a bad file changes nothing.
 */
#include "FormsProfile.h"

#include <QString>

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace forms {

namespace {

const char* Ticked(bool on) { return on ? "Checked" : "Unchecked"; }

// Only the three tie-breaker keys get a list; any other key gives null and its value passes
// unchecked.
const std::vector<std::string>* StepList(const std::string& key) {
    if (key == "TieBreaker1:") return &TieBreaker1Entries();
    if (key == "TieBreaker2:") return &TieBreaker2Entries();
    if (key == "TieBreaker3:") return &TieBreaker3Entries();
    return nullptr;
}

}  // namespace

std::string ListEntry(const std::vector<std::string>& list, const std::string& text) {
    // The first entry equal when case is ignored wins, so a value typed in another case comes back
    // in the list's spelling.
    const QString wanted = QString::fromStdString(text);
    for (const std::string& entry : list)
        if (QString::fromStdString(entry).compare(wanted, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

std::string FormsProfileText(const FormsRules& r) {
    std::string text;
    // Trims the value and writes no line when nothing is left, so blank number boxes and steps are
    // absent from the file.
    auto optional = [&text](const char* key, const std::string& value) {
        const std::string v = platform::TrimBlanks(value);
        if (!v.empty()) text += platform::QuotedKeyLine(key, v);
    };
    optional("Judges:", r.strJudges);
    optional("MinimumPoints:", r.strMinScore);
    optional("MaximumPoints:", r.strMaxScore);
    // The tick lines are always written, as "Checked" or "Unchecked".
    text += platform::QuotedKeyLine("RemoveLow:", Ticked(r.blnRemoveLow));
    text += platform::QuotedKeyLine("RemoveHigh:", Ticked(r.blnRemoveHigh));
    optional("RestartDeduction:", r.strDeduction);
    text += platform::QuotedKeyLine("ScoreTenths:", Ticked(r.blnTenths));
    text += platform::QuotedKeyLine("ScoreHundredths:", Ticked(r.blnHundredths));
    optional("TieBreaker1:", r.strTB1);
    optional("TieBreaker2:", r.strTB2);
    optional("TieBreaker3:", r.strTB3);
    return text;
}

ProfileItems ParseFormsProfile(const std::string& content) {
    ProfileItems items;
    platform::SequentialItemReader reader(content);
    while (!reader.AtEnd()) {
        std::string key = reader.Next();
        std::string value = platform::TrimBlanks(reader.Next());  // throws "Input past end" without one
        if (const auto* list = StepList(key)) {
            std::string entry = ListEntry(*list, value);
            // An unknown step fails here with the setters' own error, before any rule field is
            // touched.
            if (entry.empty()) throw platform::RuntimeError(380, "Invalid property value");
            value = entry;
        }
        items.emplace_back(std::move(key), std::move(value));
    }
    return items;
}

void ApplyFormsProfile(const ProfileItems& items, FormsRules& r) {
    // Precision is not cleared; unticking the throw-out boxes also resets steps 1 and 2 through
    // their couplings.
    r.strJudges.clear();
    r.strMinScore.clear();
    r.strMaxScore.clear();
    r.SetRemoveLow(false);
    r.SetRemoveHigh(false);
    r.strDeduction.clear();
    r.SetTB1(kTBNone);
    r.SetTB2(kTBNone);
    r.SetTB3(kTBNone);
    for (const auto& [key, value] : items) {
        // Any value other than "Checked" unticks. Order matters: a "TieBreaker1:" line resets step
        // 2, so step 2 holds only when its line comes later, as the writer's order gives.
        const bool checked = value == "Checked";
        if (key == "Judges:") r.strJudges = value;
        else if (key == "MinimumPoints:") r.strMinScore = value;
        else if (key == "MaximumPoints:") r.strMaxScore = value;
        else if (key == "RemoveLow:") r.SetRemoveLow(checked);
        else if (key == "RemoveHigh:") r.SetRemoveHigh(checked);
        else if (key == "RestartDeduction:") r.strDeduction = value;
        else if (key == "ScoreTenths:") r.SetTenths(checked);
        else if (key == "ScoreHundredths:") r.SetHundredths(checked);
        else if (key == "TieBreaker1:") r.SetTB1(value);
        else if (key == "TieBreaker2:") r.SetTB2(value);
        else if (key == "TieBreaker3:") r.SetTB3(value);
    }
}

}  // namespace forms
