// The web browsers installed on the machine: the desktop's default browser
// first, then every browser the desktop's application entries (.desktop
// files) describe, then the user's own browsers of the settings container.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/StringList.h"

namespace nv {

// One line per browser, name=program path; the first line is always
// "<System Default>" with the default browser's path (possibly empty). The
// main window fills it at start.
extern TStringList BrowserList;
inline constexpr const char* kSystemDefaultBrowser = "<System Default>";

// Where the browsers are looked for.
struct TBrowserSources {
    // Folders of application entries, the one that wins first ($XDG_DATA_HOME, then $XDG_DATA_DIRS).
    std::vector<std::string> ApplicationFolders;
    // The desktop entry of the default browser ("firefox-esr.desktop"); empty when unknown.
    std::function<std::string()> DefaultBrowserEntry;
};
// The desktop's own: the XDG data folders, and xdg-settings (else mimeapps.list) for the default.
TBrowserSources DesktopBrowserSources();
// Replaces the sources (tests); nullptr puts the desktop's back. The caller keeps ownership.
void SetBrowserSources(const TBrowserSources* sources);

// Clears the list and fills it; a browser whose name (letter case ignored) is
// already there is left out, so earlier sources win. True when the list holds any line.
bool GetInstalledBrowsers(TStringList& list);

// The program an application entry's Exec line runs, found on PATH; empty when none.
std::string DesktopEntryProgram(const std::string& exec);

}  // namespace nv
