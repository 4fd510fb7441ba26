/*
 * Turns an auto-complete sequence into a list of steps in one pass. The raw sequence is cut into
 * lines first, each line is classified as delay, clear, key or text, and placeholders are replaced
 * only in text lines. The steps may therefore carry a plain password, and WipeSequence is the
 * counterpart that overwrites them after use.
 */
#include "mainwindow/AutoCompleteSequence.h"

#include <charconv>

#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "platform_desktop/VirtualKeys.h"

namespace nv {

namespace {

constexpr int kMaxDelayMs = 30000;

// pos must not lie beyond the end of text, or the unsigned subtraction wraps to a huge length.
bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view word) {
    return text.size() - pos >= word.size() && SameText(text.substr(pos, word.size()), word);
}

size_t FindNoCase(std::string_view text, std::string_view word) {
    // Adding on the left keeps a word longer than the text from wrapping; the loop then simply
    // never starts.
    for (size_t i = 0; i + word.size() <= text.size(); ++i)
        if (StartsWithNoCase(text, i, word)) return i;
    return std::string_view::npos;
}

// The lines of the sequence: split where ">" meets "<" and at CR or LF.
std::vector<std::string_view> SequenceLines(std::string_view s) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // CR LF leaves an empty line between its two characters, which ParseSequence drops.
            lines.push_back(s.substr(start, i - start));
            start = i + 1;
        } else if (s[i] == '>' && i + 1 < s.size() && s[i + 1] == '<') {
            // The ">" stays with the line it ends: "<USER><TAB>" gives "<USER>" and "<TAB>", while
            // "abc<TAB>" stays one line.
            lines.push_back(s.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    lines.push_back(s.substr(start));
    return lines;
}

// The whole number between the line's first "=" and its first ">"; 0 outside 1..30000.
int DelayOf(std::string_view line) {
    const size_t eq = line.find('=');
    const size_t gt = line.find('>');
    if (eq == std::string_view::npos || gt == std::string_view::npos || gt <= eq + 1) return 0;
    std::string_view digits = line.substr(eq + 1, gt - eq - 1);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Every character must belong to the number: "<DELAY=500>" gives 500, "<DELAY=5s>" and an
    // overflowing number give 0.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return n > 0 && n <= kMaxDelayMs ? n : 0;
}

// The value a placeholder at pos stands for, and its length; false for plain text.
bool PlaceholderAt(std::string_view line, size_t pos, const TSequenceValues& values, std::string_view& value,
                   size_t& length) {
    if (line[pos] != '<') return false;
    const size_t close = line.find('>', pos + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view name = line.substr(pos + 1, close - pos - 1);
    length = close - pos + 1;
    if (SameText(name, "USER")) {
        value = values.User;
        return true;
    }
    if (SameText(name, "PASS")) {
        value = values.Pass;
        return true;
    }
    // USER and PASS were tested before, so a custom field of that name is not reached; of two
    // equal field names the first wins.
    for (const auto& [field, fieldValue] : values.Fields)
        if (!field.empty() && SameText(name, field)) {
            value = fieldValue;
            return true;
        }
    return false;
}

std::string FillLine(std::string_view line, const TSequenceValues& values) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        std::string_view value;
        size_t length = 0;
        if (PlaceholderAt(line, i, values, value, length)) {
            out.append(value);
            // Goes on behind the placeholder in the source line, so an inserted value is not
            // scanned: a password "<USER>" is typed literally.
            i += length;
        } else {
            if (line[i] == '\x03')
                out += "\r\n";
            else
                out += line[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

std::vector<TSequenceStep> ParseSequence(std::string_view sequence, const TSequenceValues& values) {
    std::vector<TSequenceStep> steps;
    for (std::string_view line : SequenceLines(sequence)) {
        if (Trim(line).empty()) continue;
        TSequenceStep step;
        // Tested first, so "abc<DELAY=500>" waits 500 ms and its "abc" is dropped.
        if (FindNoCase(line, "<DELAY=") != std::string_view::npos) {
            step.Kind = TSequenceStep::skDelay;
            step.DelayMs = DelayOf(line);
        } else if (SameText(line, "<CLEAR>")) {
            step.Kind = TSequenceStep::skClear;
        } else if (const TVirtualKeyRec* key = FindVirtualKeyToken(line)) {
            step.Kind = TSequenceStep::skKey;
            step.Key = key->bVk;
            step.Extended = key->dwFlags & 1;
        } else {
            step.Text = FillLine(line, values);
            // A line can become blank by filling, such as "<PASS>" with an empty password; it then
            // adds no step.
            if (Trim(step.Text).empty()) {
                WipeString(step.Text);
                continue;
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void WipeSequence(std::vector<TSequenceStep>& steps) {
    for (TSequenceStep& s : steps) WipeString(s.Text);
    steps.clear();
}

}  // namespace nv
