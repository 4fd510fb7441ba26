// Auto-complete sequences: "<USER><TAB><PASS><ENTER>" cut into steps. The
// sequence is parsed before the entry's values go in, so a value holding
// "<TAB>" or "<DELAY=...>" is typed as text and never runs as a command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nv {

struct TSequenceValues {
    std::string User;
    std::string Pass;
    // Custom fields in the entry's order: name, value.
    std::vector<std::pair<std::string, std::string>> Fields;
};

struct TSequenceStep {
    enum TKind { skText, skKey, skDelay, skClear };
    TKind Kind = skText;
    std::string Text;  // skText: the characters to type (CR LF for each 0x03)
    uint16_t Key = 0;  // skKey: the virtual key
    bool Extended = false;
    int DelayMs = 0;  // skDelay: 1..30000, or 0 for an out-of-range delay
    bool operator==(const TSequenceStep&) const = default;
};

// The steps of a sequence. It is cut into lines where two tokens meet ("><")
// and at line breaks. A line holding "<DELAY=" waits (and types nothing); a
// line that is exactly "<CLEAR>" or a key token presses keys; every other
// line is text in which "<USER>", "<PASS>" and "<field name>" (letter case
// ignored) are put in, in one pass over the line. Lines empty after trimming
// are left out.
std::vector<TSequenceStep> ParseSequence(std::string_view sequence, const TSequenceValues& values);

// Overwrites the texts of the steps and empties the list.
void WipeSequence(std::vector<TSequenceStep>& steps);

}  // namespace nv
