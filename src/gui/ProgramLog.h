// The program's log for its lifetime: records go to stderr and, where the
// systemd journal runs, to the journal too; Qt's own messages join the log
// under nv.gui. The levels come from NV_LOG (see base/Log.h).
#pragma once

#include <QtGlobal>

#include <memory>
#include <string>

#include "base/Log.h"

namespace nv {

class TJournalLogSink;

class TProgramLog : public ILogSink {
public:
    explicit TProgramLog(const std::string& journalSocket = "/run/systemd/journal/socket");
    ~TProgramLog() override;
    TProgramLog(const TProgramLog&) = delete;
    TProgramLog& operator=(const TProgramLog&) = delete;

    void Write(const LogRecord& record) override;

private:
    TStderrLogSink FStderr;
    std::unique_ptr<TJournalLogSink> FJournal;
    ILogSink* FPrevious;
    QtMessageHandler FPreviousQt;
};

}  // namespace nv
