// The process's time zone (TZ) for one scope.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace nvtest {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied, since setenv may overwrite the memory that getenv points to.
        if (const char* old = ::getenv("TZ")) FOld = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (FOld) ::setenv("TZ", FOld->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set, which is not the same as set to an empty string; the destructor
    // then removes the variable.
    std::optional<std::string> FOld;
};

}  // namespace nvtest
