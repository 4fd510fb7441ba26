// Captures the log for the lifetime of the object: every record of the given
// rules goes to Text(); the previous sink and the default rules come back at the end.
#pragma once

#include <string>

#include "base/Log.h"

class CaptureLog : public nv::ILogSink {
public:
    explicit CaptureLog(const char* rules = "*=debug") : FPrevious(nv::SetLogSink(this)) { nv::SetLogRules(rules); }
    ~CaptureLog() override {
        nv::SetLogRules("");
        nv::SetLogSink(FPrevious);
    }
    void Write(const nv::LogRecord& r) override {
        FText.append(r.Category).append(": ").append(nv::LogLevelName(r.Level)).append(": ").append(r.Message);
        FText.push_back('\n');
    }
    const std::string& Text() const { return FText; }

private:
    nv::ILogSink* FPrevious;
    std::string FText;
};
