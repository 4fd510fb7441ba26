// What the shared services use of the entry editor and the password tools:
// the second-password prompt of protected entries and the strength estimate.
// The entry tools install their implementation at start; until then the
// defaults answer.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TInfo2Item;

// The strength of a password as the estimate rates it.
struct TPasswordQuality {
    int Score = 0;                    // rounded bits, or 10 when the password is a dictionary word
    double CrackTime = 0;             // seconds
    double Entropy = 0;               // bits
    double DictionarySimilarity = 0;  // percent
};

class IEntryTools {
public:
    virtual ~IEntryTools() = default;
    // Asks for the entry's second password when it is protected and not yet
    // unlocked. True when it is not protected, already unlocked or the right
    // password was given; false when the user cancelled. Without the entry
    // tools nobody can ask, so a locked entry stays locked.
    virtual bool PromptSecondPassword(TInfo2Item& item);
    // The longest dictionary word inside the password; false without one (and
    // without the entry tools, which hold the dictionary).
    virtual bool FindDictionaryWord(std::string_view password, std::string& word) {
        (void)password, (void)word;
        return false;
    }
    // Without the entry tools every password rates 0.
    virtual TPasswordQuality EstimatePasswordQuality(std::string_view password) {
        (void)password;
        return {};
    }
};

IEntryTools& EntryTools();
// nullptr puts the default back. The caller keeps ownership.
void SetEntryTools(IEntryTools* tools);

}  // namespace nv
