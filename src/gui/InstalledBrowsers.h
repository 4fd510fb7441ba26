// The web browsers installed on the machine: the desktop's default browser
// first, then every browser the desktop's application entries (.desktop
// files) describe, then the user's own browsers of the settings container.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/StringList.h"

class QIcon;

namespace nv {

// The program's browsers, the settings container's Browsers: one line per
// browser, name=program path; the first line is always "<System Default>"
// with the default browser's path (possibly empty). The main window fills it
// once the program's first window is painted (GetInstalledBrowsers). Empty
// without a settings container.
const TStringList& BrowserList();
inline constexpr const char* kSystemDefaultBrowser = "<System Default>";

// Where the browsers are looked for.
struct TBrowserSources {
    // Folders of application entries, the one that wins first ($XDG_DATA_HOME, then $XDG_DATA_DIRS).
    std::vector<std::string> ApplicationFolders;
    // The desktop entry of the default browser ("firefox-esr.desktop"); empty when unknown.
    std::function<std::string()> DefaultBrowserEntry;
};
// The desktop's own: the XDG data folders, and the mimeapps.list files for the default.
TBrowserSources DesktopBrowserSources();
// Replaces the sources (tests); nullptr puts the desktop's back. The caller keeps ownership.
void SetBrowserSources(const TBrowserSources* sources);

// Clears the list and fills it; a browser whose name (letter case ignored) is
// already there is left out, so earlier sources win. True when the list holds any line.
bool GetInstalledBrowsers(TStringList& list);

// The program an application entry's Exec line runs, found on PATH; empty when none.
std::string DesktopEntryProgram(const std::string& exec);

// A browser's value in BrowserList and in the user's own list (CustomBrowsers):
// the program, or the program, U+0001 and its command-line parameters.
inline constexpr char kBrowserParameterSeparator = '\x01';
// The trimmed program and parameters, the separator only with parameters.
std::string CustomBrowserValue(const std::string& path, const std::string& parameters);
// The reverse, both trimmed; a value without the separator is all program.
void SplitCustomBrowserValue(const std::string& value, std::string& path, std::string& parameters);

// The file a browser's value names (environment variables expanded, a bare
// name looked up on PATH); empty when there is no such file.
std::string BrowserProgramFile(const std::string& value);
// The icon of that file; null when there is none.
QIcon BrowserProgramIcon(const std::string& value);

}  // namespace nv
