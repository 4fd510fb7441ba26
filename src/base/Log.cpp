/*
 * Decides which records pass and hands them to the current sink. Each category registers with the
 * registry, which works out its threshold from the rules and stores it in the category, so a level
 * check takes no lock. LogWrite then lets one record at a time into the sink, under a lock
 * separate from the registry's.
 */
#include "base/Log.h"

#include "base/Exceptions.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace nv {

namespace {

struct TLogRule {
    std::string Pattern;
    LogLevel Level;
};

bool ParseLevel(std::string_view text, LogLevel& level) {
    static const struct {
        const char* Name;
        LogLevel Level;
    } kLevels[] = {{"debug", LogLevel::Debug},
                   {"info", LogLevel::Info},
                   {"warning", LogLevel::Warning},
                   {"critical", LogLevel::Critical},
                   {"off", LogLevel::Off}};
    for (const auto& l : kLevels)
        if (text == l.Name) {
            level = l.Level;
            return true;
        }
    return false;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Keeps the rules in text order, which Apply relies on. A part without "=", with an empty pattern
// or with an unknown level adds nothing.
std::vector<TLogRule> ParseRules(std::string_view text) {
    std::vector<TLogRule> rules;
    while (!text.empty()) {
        const size_t comma = text.find_first_of(",;");
        const std::string_view part = text.substr(0, comma);
        // Without a further separator, comma + 1 would wrap from npos to 0 and the loop would read
        // the same part forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) continue;
        LogLevel level;
        const std::string_view pattern = TrimBlanks(part.substr(0, eq));
        if (pattern.empty() || !ParseLevel(TrimBlanks(part.substr(eq + 1)), level)) continue;
        rules.push_back({std::string(pattern), level});
    }
    return rules;
}

// "nv.*" compares the first three characters with "nv."; "*" alone compares two empty prefixes and
// fits every name.
bool Matches(const std::string& pattern, std::string_view name) {
    if (!pattern.empty() && pattern.back() == '*')
        return name.substr(0, pattern.size() - 1) == std::string_view(pattern).substr(0, pattern.size() - 1);
    return name == pattern;
}

TStderrLogSink g_StderrSink;
std::atomic<ILogSink*> g_Sink{&g_StderrSink};
std::mutex g_WriteLock;
thread_local bool g_Writing = false;

}  // namespace

class LogRegistry {
public:
    // Built on the first call, so categories in other source files can register whatever the order
    // of static initialization.
    static LogRegistry& Instance() {
        static LogRegistry registry;
        return registry;
    }

    void Add(LogCategory& category) {
        std::lock_guard lock(FLock);
        FCategories.push_back(&category);
        Apply(category);
    }

    void SetRules(std::string_view text) {
        std::lock_guard lock(FLock);
        FRules = ParseRules(text);
        for (LogCategory* c : FCategories) Apply(*c);
    }

private:
    LogRegistry() {
        if (const char* env = std::getenv("NV_LOG")) FRules = ParseRules(env);
    }

    // The loop does not stop at a match: with "nv.*=info,nv.gui=off" lcGui goes from Warning to
    // Info to Off, while lcFormat ends at Info.
    void Apply(LogCategory& category) const {
        LogLevel level = LogLevel::Warning;
        for (const TLogRule& r : FRules)
            if (Matches(r.Pattern, category.Name())) level = r.Level;
        category.FThreshold.store(static_cast<int>(level), std::memory_order_relaxed);
    }

    std::mutex FLock;
    std::vector<LogCategory*> FCategories;
    std::vector<TLogRule> FRules;
};

LogCategory::LogCategory(const char* name) : FName(name), FThreshold(static_cast<int>(LogLevel::Warning)) {
    LogRegistry::Instance().Add(*this);
}

LogCategory lcDatabase("nv.database");
LogCategory lcFormat("nv.format");
LogCategory lcSettings("nv.settings");
LogCategory lcPlatform("nv.platform");
LogCategory lcGui("nv.gui");
LogCategory lcBrowser("nv.browser");

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Critical:
            return "critical";
        case LogLevel::Off:
            break;
    }
    return "off";
}

void TStderrLogSink::Write(const LogRecord& record) {
    std::string line;
    line.reserve(record.Category.size() + record.Message.size() + 16);
    line.append(record.Category).append(": ").append(LogLevelName(record.Level)).append(": ");
    line.append(record.Message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Waits for a running Write, so LogWrite no longer uses the previous sink once this returns.
// Calling it from a sink's Write would lock the same mutex twice.
ILogSink* SetLogSink(ILogSink* sink) {
    std::lock_guard lock(g_WriteLock);
    ILogSink* previous = g_Sink.exchange(sink ? sink : &g_StderrSink);
    return previous == &g_StderrSink ? nullptr : previous;
}

void SetLogRules(std::string_view rules) {
    LogRegistry::Instance().SetRules(rules);
}

void LogWrite(const LogCategory& category, LogLevel level, std::string_view message) {
    // Off, the highest value, would pass IsEnabled even in a category set to off. g_Writing is
    // tested before locking because a sink that logs already holds the non-recursive lock on this
    // thread.
    if (level == LogLevel::Off || !category.IsEnabled(level) || g_Writing) return;
    std::lock_guard lock(g_WriteLock);
    g_Writing = true;
    try {
        g_Sink.load()->Write({level, category.Name(), message});
    } catch (...) {
        // A failing sink has nowhere to report to; the record is lost, the caller goes on.
    }
    // Reached after a throwing sink too; left set, the flag would drop all later records of this
    // thread.
    g_Writing = false;
}

void LogCurrentException(const LogCategory& category, std::string_view context, LogLevel level) noexcept {
    try {
        try {
            // Rethrown to learn its type, so a handler must be active or the program ends. After
            // the inner catch, the caller's exception is current again for CurrentExceptionText.
            throw;
        } catch (const EAbort&) {
            level = LogLevel::Debug;
        } catch (...) {
        }
        if (!category.IsEnabled(level)) return;
        std::string text(context);
        text.append(": ").append(CurrentExceptionText());
        LogWrite(category, level, text);
    } catch (...) {
        // Called from catch blocks that must not throw (destructors among them).
    }
}

}  // namespace nv
