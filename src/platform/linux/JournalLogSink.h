// A log sink that sends each record to the systemd journal through its native
// socket: one datagram of KEY=value fields (MESSAGE, PRIORITY, SYSLOG_IDENTIFIER,
// NV_CATEGORY). Without a journal the datagrams are dropped. The socket path is
// a parameter so that tests can listen on a socket of their own.
#pragma once

#include <string>

#include "base/Log.h"

namespace nv {

class TJournalLogSink : public ILogSink {
public:
    explicit TJournalLogSink(std::string identifier, std::string socketPath = "/run/systemd/journal/socket");
    ~TJournalLogSink() override;
    TJournalLogSink(const TJournalLogSink&) = delete;
    TJournalLogSink& operator=(const TJournalLogSink&) = delete;

    // The journal's socket exists: the program then logs to it.
    static bool Present(const std::string& socketPath = "/run/systemd/journal/socket");

    void Write(const LogRecord& record) override;

    // The datagram for a record; a value with a line break is sent in the
    // journal's binary form (name, newline, 64-bit little-endian length, data).
    static std::string Datagram(const LogRecord& record, const std::string& identifier);

private:
    std::string FIdentifier;
    std::string FSocketPath;
    int FSocket = -1;
};

}  // namespace nv
