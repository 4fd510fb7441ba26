// The program's own log: named categories ("nv.database", "nv.format", ...),
// four levels, and one sink that receives every record that passes its
// category's level. By default only warnings and above pass, and the default
// sink writes them to stderr; NV_LOG (read at the first use) or SetLogRules()
// changes the levels: "nv.database=debug,nv.*=info,*=warning,nv.gui=off"; the
// last matching rule wins. The program installs a sink of its own (stderr and
// the journal). A message never holds a secret: name the field, not its value.
//
//   nvDebug(lcDatabase) << "loaded " << count << " entries";
//
// A disabled level costs one atomic load: the message is not formatted.
#pragma once

#include <atomic>
#include <sstream>
#include <string>
#include <string_view>

namespace nv {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Critical = 3, Off = 4 };

const char* LogLevelName(LogLevel level);

class LogCategory {
public:
    // Categories are objects with static storage duration; each registers itself.
    explicit LogCategory(const char* name);
    LogCategory(const LogCategory&) = delete;
    LogCategory& operator=(const LogCategory&) = delete;

    const char* Name() const { return FName; }
    bool IsEnabled(LogLevel level) const {
        return static_cast<int>(level) >= FThreshold.load(std::memory_order_relaxed);
    }
    LogLevel Threshold() const { return static_cast<LogLevel>(FThreshold.load(std::memory_order_relaxed)); }

private:
    friend class LogRegistry;
    const char* FName;
    std::atomic<int> FThreshold;
};

extern LogCategory lcDatabase;  // the database object, its lists and entries
extern LogCategory lcFormat;    // readers, writers and containers of the file formats
extern LogCategory lcSettings;  // settings, policy and server-list containers, INI files
extern LogCategory lcPlatform;  // the platform services
extern LogCategory lcGui;       // forms and Qt's own messages
extern LogCategory lcBrowser;   // the browser channel

struct LogRecord {
    LogLevel Level;
    std::string_view Category;
    std::string_view Message;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

// Writes "nv.format: warning: text" lines to stderr.
class TStderrLogSink : public ILogSink {
public:
    void Write(const LogRecord& record) override;
};

// nullptr restores the default stderr sink; the previous sink is returned.
// Records are handed to the sink one at a time; a record that the sink itself
// logs while writing is dropped.
ILogSink* SetLogSink(ILogSink* sink);

// Replaces the rules of NV_LOG (an empty text: warnings and above everywhere).
// A rule is "pattern=level"; the pattern is a category name, a prefix ending in
// '*', or '*'; levels are debug, info, warning, critical, off. Unknown parts are ignored.
void SetLogRules(std::string_view rules);

// Hands a record to the sink when its level is enabled for the category.
void LogWrite(const LogCategory& category, LogLevel level, std::string_view message);

// Inside a catch block: logs "context: text (detail)" of the exception being
// handled at the level; an EAbort (a silent, wanted end) only at debug.
void LogCurrentException(const LogCategory& category, std::string_view context,
                         LogLevel level = LogLevel::Warning) noexcept;

// The record being written by one of the macros below; passed to the sink at its end.
class LogMessage {
public:
    LogMessage(const LogCategory& category, LogLevel level) : FCategory(category), FLevel(level) {}
    LogMessage(const LogMessage&) = delete;
    ~LogMessage() { LogWrite(FCategory, FLevel, FText.str()); }
    template <class T>
    LogMessage& operator<<(const T& value) {
        FText << value;
        return *this;
    }

private:
    const LogCategory& FCategory;
    LogLevel FLevel;
    std::ostringstream FText;
};

}  // namespace nv

#define NV_LOG_AT(category, level) \
    for (bool nv_log_on = (category).IsEnabled(level); nv_log_on; nv_log_on = false) ::nv::LogMessage(category, level)
#define nvDebug(category) NV_LOG_AT(category, ::nv::LogLevel::Debug)
#define nvInfo(category) NV_LOG_AT(category, ::nv::LogLevel::Info)
#define nvWarning(category) NV_LOG_AT(category, ::nv::LogLevel::Warning)
#define nvCritical(category) NV_LOG_AT(category, ::nv::LogLevel::Critical)
