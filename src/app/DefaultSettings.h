// The administrator defaults file "DefSettings.ini": presets for the
// settings, read at start before the user's settings file and again by
// "Restore default settings". A key in the user's settings file wins.
#pragma once

#include <string>

namespace nv {

// "DefSettings.ini" beside the program, else in "Norvane" under the first
// system configuration folder that has one (/etc/xdg); empty when none exists.
std::string DefaultSettingsFileName();

// Reads the file's keys into their settings, each with the setting's current
// value as default (and as replacement for a value out of range). Missing
// file: nothing changes except that SignOnMode takes the value of SignIn.
// Stops silently at the first failure.
void LoadDefaultSettings();

// The defaults file turns TLS off for the enterprise server ("SSL" = 0): only
// then may the server's discovery answer or the settings choose a plain connection.
bool AdminAllowsPlainConnections();

}  // namespace nv
