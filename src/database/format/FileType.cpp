#include "database/format/FileType.h"

#include <cctype>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Stream.h"

namespace nv {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Lower-cases the ASCII letters, so that element names match as the readers
// match them.
void AppendLower(std::string& text, const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(bytes[i]))));
}

// Whether a lower-case XML database is the export form: its header is
// followed by a "passwords" element, where the current format has "data".
// Text inside the header is escaped, so the first "</header>" ends it. The
// stream is read from 0 until that is decided; a read error or a document
// without such a header gives false.
bool HeaderFollowedByPasswords(TStream& stream) {
    static constexpr std::string_view kHeaderEnd = "</header>";
    static constexpr std::string_view kPasswords = "<passwords";
    std::string text;
    size_t from = 0;
    size_t after = std::string::npos;  // the first byte after "</header>"
    char chunk[4096];
    try {
        stream.SetPosition(0);
        for (;;) {
            if (after == std::string::npos) {
                const size_t at = text.find(kHeaderEnd, from);
                if (at != std::string::npos) {
                    after = at + kHeaderEnd.size();
                } else if (text.size() > kHeaderEnd.size()) {
                    // Only a tail that could begin the end tag is kept.
                    text.erase(0, text.size() - kHeaderEnd.size());
                }
                from = 0;
            }
            if (after != std::string::npos) {
                size_t p = after;
                while (p < text.size() && IsBlank(text[p])) ++p;
                if (p + kPasswords.size() < text.size()) {
                    const char next = text[p + kPasswords.size()];
                    return text.compare(p, kPasswords.size(), kPasswords) == 0 &&
                           (next == '>' || next == '/' || IsBlank(next));
                }
            }
            const int64_t got = stream.Read(chunk, sizeof chunk);
            if (got <= 0) return false;
            AppendLower(text, chunk, static_cast<size_t>(got));
        }
    } catch (...) {
        LogCurrentException(lcFormat, "file head not read for its type", LogLevel::Debug);
        return false;
    }
}

}  // namespace

TFileType DetectStreamFileType(TStream& stream) {
    unsigned char buf[64] = {};
    if (!ReadStreamHead(stream, buf, sizeof buf)) return ftUnknown;
    if (buf[0] == 'P' && buf[1] == 'K') return ftPSWE;
    if (buf[0] == 0x0E && buf[1] == 'P') return ftPSW;
    // The signatures are ASCII, so the Windows-1252 reading of the bytes
    // contains them exactly where the bytes do.
    const std::string_view head(reinterpret_cast<const char*>(buf), sizeof buf);
    if (head.find("<passwordfile") != std::string_view::npos) {
        // The program's own copies in the export form (saved or backed up as
        // that type) share the root name of the current format.
        const bool exportForm = HeaderFollowedByPasswords(stream);
        try {
            stream.SetPosition(0);
        } catch (...) {
            LogCurrentException(lcFormat, "file not rewound after its type", LogLevel::Debug);
            return ftUnknown;
        }
        return exportForm ? ftPSWX : ftPSWD;
    }
    if (head.find("<PASSWORDFILE") != std::string_view::npos) return ftPSWX;
    return ftUnknown;
}

TFileType DetectFileType(const std::string& fileName) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyNone);
    return DetectStreamFileType(fs);
}


}  // namespace nv
