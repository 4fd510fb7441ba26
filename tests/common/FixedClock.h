// Fixes the clock behind Now, Date and NowUTC for the fixture's lifetime.
#pragma once

#include <cstdint>

#include "base/DateTime.h"

class FixedClock {
public:
    // 2024-05-06 07:08:09.123 UTC unless told otherwise.
    explicit FixedClock(int64_t unixMs = 1714979289123) : FMs(unixMs) { nv::SetNowOverride(FMs); }
    ~FixedClock() { nv::SetNowOverride(std::nullopt); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(int64_t unixMs) { nv::SetNowOverride(FMs = unixMs); }
    void Advance(int64_t ms) { Set(FMs + ms); }
    int64_t UnixMs() const { return FMs; }

private:
    int64_t FMs;
};
