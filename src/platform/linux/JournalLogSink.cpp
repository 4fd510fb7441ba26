/*
 * Turns a log record into one datagram of named fields and sends it through a Unix socket that the
 * constructor opens once. Write gives the path with each datagram instead of connecting, so a
 * journal that restarts is reached again by the next record. If the socket could not be opened or
 * the path is too long, Write drops the record silently.
 */
#include "platform/linux/JournalLogSink.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace nv {

namespace {

// Larger messages are cut: a datagram of the journal's socket has a size limit.
constexpr size_t kMaxMessage = 16 * 1024;

int Priority(LogLevel level) {
    // These are syslog severities, where a lower number is graver; a level without a case of its
    // own goes out as 2, critical.
    switch (level) {
        case LogLevel::Debug:
            return 7;
        case LogLevel::Info:
            return 6;
        case LogLevel::Warning:
            return 4;
        default:
            return 2;
    }
}

void AppendField(std::string& out, const char* name, std::string_view value) {
    out += name;
    // In the short form a line break ends the field, so the rest of such a value would be taken
    // for another field.
    if (value.find('\n') == std::string_view::npos) {
        out += '=';
        out.append(value);
    } else {
        out += '\n';
        uint64_t n = value.size();
        // Lowest byte first whatever the machine's byte order: a length of 300 gives the bytes 2C
        // 01 and then six zeros.
        for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
        out.append(value);
    }
    out += '\n';
}

}  // namespace

TJournalLogSink::TJournalLogSink(std::string identifier, std::string socketPath)
    : FIdentifier(std::move(identifier)), FSocketPath(std::move(socketPath)) {
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
}

TJournalLogSink::~TJournalLogSink() {
    if (FSocket >= 0) ::close(FSocket);
}

bool TJournalLogSink::Present(const std::string& socketPath) {
    struct stat st {};
    return ::stat(socketPath.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::string TJournalLogSink::Datagram(const LogRecord& record, const std::string& identifier) {
    std::string out;
    AppendField(out, "MESSAGE", record.Message.substr(0, kMaxMessage));
    AppendField(out, "PRIORITY", std::to_string(Priority(record.Level)));
    AppendField(out, "SYSLOG_IDENTIFIER", identifier);
    AppendField(out, "NV_CATEGORY", record.Category);
    return out;
}

void TJournalLogSink::Write(const LogRecord& record) {
    if (FSocket < 0) return;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must leave room for its closing zero, which the copy below includes.
    if (FSocketPath.size() >= sizeof addr.sun_path) return;
    std::memcpy(addr.sun_path, FSocketPath.c_str(), FSocketPath.size() + 1);
    const std::string datagram = Datagram(record, FIdentifier);
    // Best effort: a journal that is gone or full loses the record, stderr still has it.
    [[maybe_unused]] ssize_t n = ::sendto(FSocket, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                                          reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
}

}  // namespace nv
