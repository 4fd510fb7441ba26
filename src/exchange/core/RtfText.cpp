/*
 * Turns RTF into plain UTF-8 text in one pass, without building a document tree. Run takes the
 * input byte by byte and hands each backslash to ControlSymbolOrWord, while a stack of group
 * states decides whether text is shown. Two kinds of output are held back before they reach FOut:
 * ANSI bytes, so that a run is converted in one go, and a high surrogate, which waits for its
 * other half. Whatever writes to FOut must flush both first, or the text comes out in the wrong
 * order. A reader serves for one document.
 */
#include "exchange/core/RtfText.h"

#include <array>
#include <cstdint>
#include <vector>

#include "base/CodePage.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

// Groups whose text is not part of the document's visible text.
constexpr std::array<std::string_view, 24> kSkippedDestinations = {
    "fonttbl",  "colortbl",   "stylesheet", "info",          "pict",       "object",
    "header",   "footer",     "headerl",    "headerr",       "footerl",    "footerr",
    "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
    "colorschememapping", "latentstyles", "datastore", "filetbl", "revtbl", "fldinst"};

bool IsSkippedDestination(std::string_view word) {
    for (std::string_view d : kSkippedDestinations)
        if (d == word) return true;
    return false;
}

// What a brace group inherits and restores. Skip hides the text of the group and of the groups
// nested in it.
struct TGroupState {
    bool Skip = false;
    int UnicodeSkip = 1;  // characters that stand in for each \u escape
};

bool RtfIsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int RtfHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class TRtfReader {
public:
    explicit TRtfReader(std::string_view rtf) : FRtf(rtf) {}

    std::string Run() {
        FStack.push_back({});
        while (FPos < FRtf.size()) {
            const char c = FRtf[FPos++];
            switch (c) {
                case '{':
                    FStack.push_back(FStack.back());
                    // The continue below keeps this flag set for exactly one more token; whatever
                    // follows clears it at the end of the loop.
                    FGroupStart = true;
                    continue;
                case '}':
                    // A surplus closing brace leaves the bottom state in place, because State()
                    // needs a non-empty stack.
                    if (FStack.size() > 1) FStack.pop_back();
                    break;
                case '\\':
                    ControlSymbolOrWord();
                    break;
                case '\r':
                case '\n':
                    break;
                default:
                    if (FPendingSkip > 0) {
                        --FPendingSkip;
                    } else if (static_cast<uint8_t>(c) >= 0x80) {
                        EmitAnsiByte(static_cast<uint8_t>(c));
                    } else {
                        Emit(std::string_view(&c, 1));
                    }
                    break;
            }
            FGroupStart = false;
        }
        // Bytes or a surrogate still held when the input ends would otherwise be lost.
        FlushAnsi();
        FlushSurrogate();
        // Just one break is removed, so empty lines before the last paragraph mark survive.
        if (EndsText("\r\n", FOut)) FOut.resize(FOut.size() - 2);
        return std::move(FOut);
    }

private:
    TGroupState& State() { return FStack.back(); }

    void Emit(std::string_view text) {
        if (State().Skip) return;
        FlushAnsi();
        FlushSurrogate();
        FOut.append(text);
    }

    void EmitAnsiByte(uint8_t b) {
        if (State().Skip) return;
        FAnsi.push_back(static_cast<char>(b));
    }

    // A held surrogate is older than the buffered bytes, since EmitUnit flushes the bytes before
    // it stores one; it therefore goes out first.
    void FlushAnsi() {
        if (FAnsi.empty()) return;
        FlushSurrogate();
        FOut.append(AnsiToUtf8(FAnsi));
        FAnsi.clear();
    }

    void EmitUnit(char16_t unit) {
        if (State().Skip) return;
        FlushAnsi();
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            FlushSurrogate();
            FHighSurrogate = unit;
            return;
        }
        std::u16string units;
        if (FHighSurrogate) units.push_back(FHighSurrogate);
        FHighSurrogate = 0;
        units.push_back(unit);
        FOut.append(Utf16ToUtf8(units));
    }

    void FlushSurrogate() {
        if (!FHighSurrogate) return;
        const char16_t lone[1] = {FHighSurrogate};
        FHighSurrogate = 0;
        FOut.append(Utf16ToUtf8(std::u16string_view(lone, 1)));
    }

    void ControlSymbolOrWord() {
        if (FPos >= FRtf.size()) return;
        const char c = FRtf[FPos];
        if (!RtfIsLetter(c)) {
            ++FPos;
            ControlSymbol(c);
            return;
        }
        const size_t start = FPos;
        while (FPos < FRtf.size() && RtfIsLetter(FRtf[FPos])) ++FPos;
        const std::string_view word = FRtf.substr(start, FPos - start);
        bool hasParam = false;
        int64_t param = 0;
        bool negative = false;
        if (FPos < FRtf.size() && FRtf[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        while (FPos < FRtf.size() && FRtf[FPos] >= '0' && FRtf[FPos] <= '9') {
            // Checking before multiplying caps the value at 999999999; further digits are consumed
            // but not counted, so a long number can't overflow.
            if (param < 100000000) param = param * 10 + (FRtf[FPos] - '0');
            hasParam = true;
            ++FPos;
        }
        if (negative) param = -param;
        // One space after a control word ends the word and is not text; a second space would be.
        if (FPos < FRtf.size() && FRtf[FPos] == ' ') ++FPos;
        ControlWord(word, hasParam, param);
    }

    void ControlSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                TextChar(std::string_view(&c, 1));
                break;
            case '~':
                TextChar("\xC2\xA0");
                break;
            case '_':
                TextChar("\xE2\x80\x91");
                break;
            case '*':
                // Only a mark right after the opening brace hides the group.
                if (FGroupStart) State().Skip = true;
                break;
            case '\'': {
                if (FPos + 2 > FRtf.size()) {
                    FPos = FRtf.size();
                    return;
                }
                // Two hex digits make one byte: \'e9 is 14 * 16 + 9 = 233. With a bad digit both
                // characters are consumed and nothing is shown.
                const int hi = RtfHexValue(FRtf[FPos]), lo = RtfHexValue(FRtf[FPos + 1]);
                FPos += 2;
                if (hi < 0 || lo < 0) return;
                // A whole hex escape counts as one fallback character.
                if (FPendingSkip > 0) {
                    --FPendingSkip;
                    return;
                }
                EmitAnsiByte(static_cast<uint8_t>(hi * 16 + lo));
                break;
            }
            case '\r':
            case '\n':
                TextChar("\r\n");
                break;
            default:
                break;  // \- optional hyphen, \| and others show nothing
        }
    }

    void TextChar(std::string_view text) {
        if (FPendingSkip > 0) {
            --FPendingSkip;
            return;
        }
        FlushAnsi();
        Emit(text);
    }

    void ControlWord(std::string_view word, bool hasParam, int64_t param) {
        // These words hide a group only when they open it; elsewhere they fall through and have no
        // effect.
        if (FGroupStart && IsSkippedDestination(word)) {
            State().Skip = true;
            return;
        }
        // A control word ends the fallback text, even if fewer characters than announced have
        // come.
        FPendingSkip = 0;
        if (word == "par" || word == "line" || word == "sect" || word == "page") {
            FlushAnsi();
            Emit("\r\n");
        } else if (word == "tab") {
            FlushAnsi();
            Emit("\t");
        } else if (word == "uc") {
            // A value outside 0 to 16 leaves the current count as it is; 0 means that no fallback
            // follows.
            if (hasParam && param >= 0 && param <= 16) State().UnicodeSkip = static_cast<int>(param);
        } else if (word == "u") {
            if (!hasParam) return;
            // Values above 32767 are written as negative numbers.
            const auto unit = static_cast<char16_t>(static_cast<uint16_t>(param < 0 ? param + 65536 : param));
            EmitUnit(unit);
            FPendingSkip = State().UnicodeSkip;
        } else if (word == "lquote") {
            Emit("\xE2\x80\x98");
        } else if (word == "rquote") {
            Emit("\xE2\x80\x99");
        } else if (word == "ldblquote") {
            Emit("\xE2\x80\x9C");
        } else if (word == "rdblquote") {
            Emit("\xE2\x80\x9D");
        } else if (word == "bullet") {
            Emit("\xE2\x80\xA2");
        } else if (word == "endash") {
            Emit("\xE2\x80\x93");
        } else if (word == "emdash") {
            Emit("\xE2\x80\x94");
        }
    }

    std::string_view FRtf;
    size_t FPos = 0;
    std::vector<TGroupState> FStack;
    bool FGroupStart = false;
    int FPendingSkip = 0;
    std::string FAnsi;
    char16_t FHighSurrogate = 0;
    std::string FOut;
};

}  // namespace

std::string RtfToPlainText(std::string_view rtf) {
    // White space around the text is ignored for this test only; text that fails it is returned
    // with its white space.
    if (!StartsText("{\\rtf", TrimView(rtf))) return std::string(rtf);
    return TRtfReader(rtf).Run();
}

}  // namespace nv
