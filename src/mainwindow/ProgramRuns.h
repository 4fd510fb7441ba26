// What the program keeps of its runs on this computer: the start counters
// of the key store and the token that binds the settings container.
#pragma once

#include <string>

namespace nv {

// The start counters of the key store and the prompts they make due.
struct TRunCounters {
    int RunCounter = 0;
    int SurveyStatus = 0;
    int RatingStatus = 0;
    bool operator==(const TRunCounters&) const = default;
};
// One more start: the survey becomes due at the 100th, 5000th and 50000th
// start, the rating at every 200th, each only while it is 0.
TRunCounters NextRunCounters(TRunCounters counters);

// The token that binds the settings container to this user on this drive:
// lower-case hex SHA-1 of the user's identifier text followed by the volume serial.
std::string SettingsHardwareToken(const std::string& userSid, const std::string& volumeSerial);

}  // namespace nv
