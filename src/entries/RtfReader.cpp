/*
 * Turns RTF into formatted text in a QTextDocument in a single pass. Run walks the bytes and keeps
 * a stack of formatting states, one per open brace, while ControlWord changes the current state or
 * adds characters. Text gathers in FPending and reaches the document through Flush, which must run
 * before the formatting changes or a break is inserted, as it applies one format to the whole run.
 * Text without the RTF signature goes in as plain text.
 */
#include "entries/RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/CodePage.h"

namespace nv {

namespace {

constexpr int kMaxDepth = 64;

// The formatting in force inside one group. An opening brace saves a copy and the closing brace
// brings it back, so a change made in a group ends with it.
struct TState {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Skip = false;  // inside a destination that holds no text
    int UnicodeSkip = 1;
};

bool IsSkippedDestination(std::string_view word) {
    for (std::string_view d : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "footer",
                               "headerl", "headerr", "footerl", "footerr", "listtable", "listoverridetable",
                               "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles",
                               "datastore", "xmlnstbl", "mmathPr", "filetbl", "revtbl", "fldinst", "bkmkstart",
                               "bkmkend", "pgdsctbl", "operator", "author", "title", "company"})
        if (word == d) return true;
    return false;
}

class TRtfReader {
public:
    TRtfReader(std::string_view text, QTextCursor& cursor) : FText(text), FCursor(cursor) {}

    void Run() {
        std::vector<TState> stack;
        TState state;
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (c == '{') {
                ++FPos;
                Flush(state);
                stack.push_back(state);
                // Deeper groups are still pushed, so their closing braces pair up. Skip is copied
                // into inner groups and ends when the group that set it is closed.
                if (stack.size() > kMaxDepth) state.Skip = true;
                continue;
            }
            if (c == '}') {
                ++FPos;
                Flush(state);
                // A closing brace without an open group ends the reading; what follows is ignored.
                if (stack.empty()) break;
                state = stack.back();
                stack.pop_back();
                continue;
            }
            if (c == '\\') {
                ControlWord(state);
                continue;
            }
            ++FPos;
            // Raw line ends only wrap the source; breaks in the text come from control words.
            if (c == '\r' || c == '\n') continue;
            if (!state.Skip) FPending += c;
        }
        Flush(state);
    }

private:
    // Reads one escape starting at the backslash and moves FPos past it. The position advances in
    // skipped groups too, so that their contents are stepped over correctly.
    void ControlWord(TState& state) {
        ++FPos;  // the backslash
        if (FPos >= FText.size()) return;
        const char c = FText[FPos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++FPos;
            if (c == '\'') {
                const std::string hex(FText.substr(FPos, 2));
                FPos += hex.size();
                // An escape cut short by the end of the text adds nothing.
                if (!state.Skip && hex.size() == 2) {
                    const char byte = static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
                    FPending += AnsiToUtf8(std::string_view(&byte, 1));
                }
            } else if (c == '*') {
                // \* marks a destination that readers may ignore, so the rest of the group is
                // dropped whatever word follows.
                state.Skip = true;
            } else if (c == '~') {
                if (!state.Skip) FPending += "\u00A0";
            } else if (c == '\\' || c == '{' || c == '}') {
                if (!state.Skip) FPending += c;
            } else if (c == '\r' || c == '\n') {
                // A backslash before a line end counts as \par. With CR LF the CR is taken here
                // and Run drops the LF, so one paragraph results.
                if (!state.Skip) Break(state, true);
            }
            return;
        }
        const size_t start = FPos;
        while (FPos < FText.size() && std::isalpha(static_cast<unsigned char>(FText[FPos]))) ++FPos;
        const std::string_view word = FText.substr(start, FPos - start);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (FPos < FText.size() && FText[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        const size_t digits = FPos;
        while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])) && FPos - digits < 10)
            param = param * 10 + (FText[FPos++] - '0');
        hasParam = FPos > digits;
        if (negative) param = -param;
        // One space belongs to the control word as its end; a second one is text.
        if (FPos < FText.size() && FText[FPos] == ' ') ++FPos;

        if (IsSkippedDestination(word)) {
            state.Skip = true;
            return;
        }
        if (state.Skip) return;
        // A switch without a number turns on, as does a nonzero one: \b and \b1 start bold, \b0
        // ends it.
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "line") {
            Break(state, word == "par");
        } else if (word == "tab") {
            FPending += '\t';
        } else if (word == "b") {
            Flush(state);
            state.Bold = on;
        } else if (word == "i") {
            Flush(state);
            state.Italic = on;
        } else if (word == "ul") {
            Flush(state);
            state.Underline = on;
        } else if (word == "ulnone") {
            Flush(state);
            state.Underline = false;
        } else if (word == "plain") {
            Flush(state);
            state.Bold = state.Italic = state.Underline = false;
        } else if (word == "uc" && hasParam) {
            state.UnicodeSkip = static_cast<int>(std::max(0L, std::min(param, 8L)));
        } else if (word == "u" && hasParam) {
            const char32_t cp = static_cast<char32_t>(param < 0 ? param + 65536 : param);
            const QString ch = QString::fromUcs4(&cp, 1);
            FPending += ch.toStdString();
            SkipFallback(state.UnicodeSkip);
        } else if (word == "emdash") {
            FPending += "\u2014";
        } else if (word == "endash") {
            FPending += "\u2013";
        } else if (word == "bullet") {
            FPending += "\u2022";
        } else if (word == "lquote") {
            FPending += "\u2018";
        } else if (word == "rquote") {
            FPending += "\u2019";
        } else if (word == "ldblquote") {
            FPending += "\u201C";
        } else if (word == "rdblquote") {
            FPending += "\u201D";
        }
    }

    // The characters that stand in for a \u character in readers without Unicode.
    void SkipFallback(int count) {
        while (count > 0 && FPos < FText.size()) {
            // An escaped byte such as \'3f takes four characters of source but counts as one
            // fallback character.
            if (FText[FPos] == '\\' && FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                FPos += 4;
            } else if (FText[FPos] == '{' || FText[FPos] == '}') {
                // The brace is left for Run, which needs it to keep the group stack in step.
                return;
            } else {
                ++FPos;
            }
            --count;
        }
    }

    void Break(const TState& state, bool paragraph) {
        // The text so far must land before the break.
        Flush(state);
        if (paragraph)
            FCursor.insertBlock();
        else
            FCursor.insertText(QString(QChar::LineSeparator));
    }

    void Flush(const TState& state) {
        if (FPending.empty()) return;
        QTextCharFormat format;
        format.setFontWeight(state.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.Italic);
        format.setFontUnderline(state.Underline);
        FCursor.insertText(QString::fromStdString(FPending), format);
        FPending.clear();
    }

    std::string_view FText;
    QTextCursor& FCursor;
    size_t FPos = 0;
    std::string FPending;
};

}  // namespace

bool IsRichText(std::string_view text) {
    return text.substr(0, 5) == "{\\rtf";
}

void LoadRichText(QTextDocument& document, std::string_view text) {
    document.clear();
    if (!IsRichText(text)) {
        document.setPlainText(QString::fromStdString(std::string(text)));
        return;
    }
    QTextCursor cursor(&document);
    TRtfReader(text, cursor).Run();
}

}  // namespace nv
