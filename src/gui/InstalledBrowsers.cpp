/*
 * Builds the list of browsers the user can pick from, as name=path rows, and converts the stored
 * form of a custom browser to and from its path and parameters. The list starts with the system
 * default, goes on with the desktop entries that qualify as browsers and ends with the custom ones
 * from the settings. Folders and the default's lookup come from a TBrowserSources, either the one
 * set through SetBrowserSources or one built from the desktop. Folder order matters throughout:
 * the first match wins.
 */
#include "gui/InstalledBrowsers.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <cstdlib>
#include <map>
#include <set>

#include "app/Utilities.h"
#include "base/DesktopEntry.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "platform/KnownFolders.h"

namespace nv {

const TStringList& BrowserList() {
    static const TStringList none;
    // Without settings the caller gets a reference to a static empty list, so it needs no null
    // check.
    return SettingsContainer ? SettingsContainer->Browsers : none;
}

namespace {

// Not owned: what it points to must outlive its use by GetInstalledBrowsers. Null selects the
// desktop's own sources.
const TBrowserSources* g_Sources = nullptr;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The keys of an entry's [Desktop Entry] group (not the localised ones).
std::map<std::string, std::string> ReadDesktopEntry(const QString& path) {
    std::map<std::string, std::string> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!f.atEnd()) {
        const std::string line = Trim(f.readLine().toStdString());
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Any other group header switches reading off, so the Exec of a "[Desktop Action ...]"
            // group is not taken for the entry's own.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inEntry || eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        // A localised key such as Name[de] contains a bracket and is passed over. emplace leaves
        // an existing key alone, so the first of two equal keys counts.
        if (key.find('[') == std::string::npos) keys.emplace(key, Trim(line.substr(eq + 1)));
    }
    return keys;
}

// Compares whole items, not substrings; otherwise "x-scheme-handler/https" would also count as
// "x-scheme-handler/http".
bool ListHas(const std::string& list, const char* item) {
    for (const std::string& part : SplitString(list, ';'))
        if (SameText(Trim(part), item)) return true;
    return false;
}

bool IsBrowser(const std::map<std::string, std::string>& e) {
    // A missing key reads as empty, so an entry without Hidden or NoDisplay passes the test below.
    auto value = [&](const char* k) {
        auto it = e.find(k);
        return it == e.end() ? std::string() : it->second;
    };
    if (value("Type") != "Application" || SameText(value("Hidden"), "true") || SameText(value("NoDisplay"), "true"))
        return false;
    const std::string mime = value("MimeType");
    // The category alone is enough; without it the entry must handle both http and https.
    return ListHas(value("Categories"), "WebBrowser") ||
           (ListHas(mime, "x-scheme-handler/http") && ListHas(mime, "x-scheme-handler/https"));
}

std::string ProgramOf(const std::map<std::string, std::string>& e) {
    // Flatpak entries run "flatpak run ..."; the exported launcher opens addresses itself.
    if (auto it = e.find("X-Flatpak"); it != e.end() && !it->second.empty())
        for (const std::string& folder :
             {GetUserDataFolder() + "/flatpak/exports/bin", std::string("/var/lib/flatpak/exports/bin")}) {
            const std::string launcher = folder + "/" + it->second;
            if (QFileInfo(QString::fromStdString(launcher)).isExecutable()) return launcher;
        }
    // Also reached when a Flatpak entry has no executable launcher in either folder.
    auto it = e.find("Exec");
    return it == e.end() ? std::string() : DesktopEntryProgram(it->second);
}

// The desktop entry in the first folder that has it; a "-" in the id may stand for a subfolder.
QString FindDesktopEntry(const std::vector<std::string>& folders, const std::string& id) {
    for (const std::string& folder : folders) {
        const QString direct = QString::fromStdString(folder + "/" + id);
        if (QFileInfo::exists(direct)) return direct;
        // With the id "a-b.desktop" this looks for "a/b.desktop". Both spellings are tried in one
        // folder before the next, so folder order outranks spelling.
        const QString nested = QString::fromStdString(folder + "/" + StringReplace(id, "-", "/", false));
        if (QFileInfo::exists(nested)) return nested;
    }
    return {};
}

// The default handler of https (else http) in one mimeapps.list; empty when it names none.
std::string DefaultInMimeApps(const std::string& fileName) {
    QFile f(QString::fromStdString(fileName));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inDefaults = false;
    std::string http;
    while (!f.atEnd()) {
        const std::string line = Trim(f.readLine().toStdString());
        if (!line.empty() && line[0] == '[') {
            inDefaults = line == "[Default Applications]";
            continue;
        }
        if (!inDefaults) continue;
        // The "=" belongs to the key, so the http key cannot match an https line.
        for (const char* key : {"x-scheme-handler/https=", "x-scheme-handler/http="})
            if (StartsText(key, line)) {
                // A line may name several handlers in order of preference: "a.desktop;b.desktop"
                // yields "a.desktop".
                const std::string first = Trim(SplitString(line.substr(std::string_view(key).size()), ';').front());
                // An https handler ends the search at once. An http one is only remembered, since
                // an https line may still follow.
                if (std::string_view(key).find("https") != std::string_view::npos && !first.empty()) return first;
                if (http.empty()) http = first;
            }
    }
    return http;
}

// The desktop's default browser as the desktops record it, read without
// running a program: the mimeapps.list files in the order the freedesktop
// rules give (configuration before data folders, the current desktop's own
// list before the common one); the first that names one wins.
std::string DefaultFromMimeApps() {
    std::vector<std::string> folders{GetUserConfigFolder()};
    for (const std::string& d : GetSystemConfigFolders()) folders.push_back(d);
    folders.push_back(GetUserDataFolder() + "/applications");
    for (const std::string& d : GetSystemDataFolders()) folders.push_back(d + "/applications");
    std::vector<std::string> desktops;
    // The variable can name several desktops, separated by colons. They are lower-cased for the
    // file name: "KDE" leads to "kde-mimeapps.list".
    for (const std::string& d : SplitString(Env("XDG_CURRENT_DESKTOP"), ':'))
        if (!Trim(d).empty()) desktops.push_back(LowerCase(Trim(d)));
    for (const std::string& folder : folders) {
        for (const std::string& desktop : desktops)
            if (std::string id = DefaultInMimeApps(folder + "/" + desktop + "-mimeapps.list"); !id.empty()) return id;
        if (std::string id = DefaultInMimeApps(folder + "/mimeapps.list"); !id.empty()) return id;
    }
    return {};
}

}  // namespace

std::string DesktopEntryProgram(const std::string& exec) {
    std::vector<std::string> args = DesktopExecArguments(exec);
    size_t i = 0;
    if (i < args.size() && (args[i] == "env" || args[i] == "/usr/bin/env")) {
        // Steps over env and its assignments: "env A=1 prog" gives "prog". An argument starting
        // with "/" is taken as the program even if its path contains "=".
        ++i;
        while (i < args.size() && args[i].find('=') != std::string::npos && args[i][0] != '/') ++i;
    }
    if (i >= args.size()) return {};
    const QString program = QString::fromStdString(args[i]);
    // A path must itself be executable; a bare name is searched in PATH, and one not found there
    // gives an empty string.
    if (program.contains(u'/')) return QFileInfo(program).isExecutable() ? args[i] : std::string();
    return QStandardPaths::findExecutable(program).toStdString();
}

std::string CustomBrowserValue(const std::string& path, const std::string& parameters) {
    // Trimming also drops the separator when no parameters follow it.
    return Trim(Trim(path) + kBrowserParameterSeparator + Trim(parameters));
}

void SplitCustomBrowserValue(const std::string& value, std::string& path, std::string& parameters) {
    // Splits at the first separator, so later ones stay part of the parameters. Without any, the
    // whole value is the path and the parameters come back empty.
    const size_t sep = value.find(kBrowserParameterSeparator);
    path = Trim(value.substr(0, sep));
    parameters = sep == std::string::npos ? std::string() : Trim(value.substr(sep + 1));
}

std::string BrowserProgramFile(const std::string& value) {
    std::string path, parameters;
    SplitCustomBrowserValue(value, path, parameters);
    // Variables are expanded before the test for a slash, because the expansion may be what brings
    // the slash in.
    const QString expanded = QString::fromStdString(ExpandEnvVars(path));
    if (expanded.isEmpty()) return {};
    const QString file = expanded.contains(u'/') ? expanded : QStandardPaths::findExecutable(expanded);
    return !file.isEmpty() && QFileInfo(file).isFile() ? file.toStdString() : std::string();
}

QIcon BrowserProgramIcon(const std::string& value) {
    const std::string file = BrowserProgramFile(value);
    // The null icon tells the caller that no program file was found for the value.
    return file.empty() ? QIcon() : QFileIconProvider().icon(QFileInfo(QString::fromStdString(file)));
}

TBrowserSources DesktopBrowserSources() {
    TBrowserSources s;
    // The user's folder goes first, so that a user's own entry takes precedence over a system one
    // with the same id.
    s.ApplicationFolders.push_back(GetUserDataFolder() + "/applications");
    for (const std::string& d : GetSystemDataFolders())
        s.ApplicationFolders.push_back(d + "/applications");
    s.DefaultBrowserEntry = DefaultFromMimeApps;
    return s;
}

void SetBrowserSources(const TBrowserSources* sources) {
    g_Sources = sources;
}

bool GetInstalledBrowsers(TStringList& list) {
    list.Clear();
    // The desktop's sources are built only when none were set. The local keeps them alive for the
    // reference below.
    const TBrowserSources desktop = g_Sources ? TBrowserSources() : DesktopBrowserSources();
    const TBrowserSources& src = g_Sources ? *g_Sources : desktop;
    auto add = [&list](const std::string& name, const std::string& path) {
        // The first row of a name stays and later ones are dropped, so a custom browser cannot
        // replace an installed one of the same name.
        if (name.empty() || list.IndexOfName(name) >= 0) return;
        list.Add(name + "=" + path);
    };

    std::string defaultPath;
    if (src.DefaultBrowserEntry) {
        const std::string id = src.DefaultBrowserEntry();
        if (!id.empty()) {
            const QString file = FindDesktopEntry(src.ApplicationFolders, id);
            if (!file.isEmpty()) defaultPath = ProgramOf(ReadDesktopEntry(file));
        }
    }
    // Added even when no default was found; its path is then empty. As the first row it also
    // reserves its name against the entries below.
    list.Add(std::string(kSystemDefaultBrowser).append("=").append(defaultPath));

    // An entry id seen in an earlier folder hides the same id in later ones.
    std::set<std::string> seen;
    for (const std::string& folder : src.ApplicationFolders) {
        QDir dir(QString::fromStdString(folder));
        // Sorting by file name keeps the order of rows stable, and within a folder it decides
        // which of two entries with the same Name is kept.
        const QStringList files = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            // The id is recorded before the entry is judged. A user's copy with NoDisplay=true
            // therefore also hides the system's visible entry of that id.
            if (!seen.insert(f.toStdString()).second) continue;
            const auto entry = ReadDesktopEntry(dir.filePath(f));
            if (!IsBrowser(entry)) continue;
            auto name = entry.find("Name");
            const std::string path = ProgramOf(entry);
            if (name != entry.end() && !path.empty()) add(name->second, path);
        }
    }

    // Custom values are added as stored, parameters included, without checking that the program
    // exists.
    if (SettingsContainer)
        for (int i = 0; i < SettingsContainer->CustomBrowsers.Count(); ++i)
            add(SettingsContainer->CustomBrowsers.Names(i), SettingsContainer->CustomBrowsers.ValueFromIndex(i));
    return list.Count() > 0;
}

}  // namespace nv
