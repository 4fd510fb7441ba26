// The update check through the separate updater program beside this one
// (interactive from the command, in the background when a check is due), the
// offer of the expert mode at the 30th start in beginner mode, and the survey
// or rating prompt.
#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <filesystem>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "app/WebAddress.h"
#include "base/IniFiles.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/format/EncryptedLists.h"
#include "database/model/GenTemplates.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"
#include "database/settings/XMLCfgFile.h"
#include "gui/WaitScreen.h"
#include "platform/KeyStore.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "platform/KnownFolders.h"
#include "gui/Form.h"
#include "gui/ShellExecute.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/ToolCommands.h"

namespace nv {

namespace {

const TFormTexts kStartTexts("TfrmPassMain", {
    {"ID_BeginnerMode", "Beginner Mode"},
    {"IDS_773", "Preparing for first start. Please wait..."},
    {"txtAutomationTaken", "Another program uses the automation name of Norvane 16. Add-ons and other programs "
                           "cannot reach this instance."},
    {"IDS_286", "You are still running the program in the Beginner Mode. Would you like to switch to the Expert "
                "Mode and get access to additional features?"},
    {"IDS_56", "We need your help:"},
    {"IDS_57", "Please take 5 minutes to complete our survey."},
    {"IDS_58", "Take survey"},
    {"IDS_59", "Remind me later"},
    {"IDS_60", "Do not ask again"},
});

constexpr const char* kSurveyPage = "https://www.orlimet.com/norvane/survey";

// The survey prompt's buttons, and the status that asks no more.
enum : int { mrTakeSurvey = 100, mrRemindLater, mrNeverAsk };
// ShowSurveyOrRatingPrompt shows a prompt only while its status is exactly 1, so this value, like
// 0, keeps the prompt quiet.
constexpr int kStatusDone = 65535;

// Turns off the background check only; acUpdateManagerExecute starts the updater whatever the mode
// is.
constexpr int kUpdateNever = 2;
constexpr int kBeginnerMode = 1;
constexpr int kExpertOfferRun = 30;
// Both bounds are included in the search. The newest one also decides the format: its settings are
// read as an INI file, those of the older versions as XML.
constexpr int kNewestPrevious = 15;
constexpr int kOldestPrevious = 3;

// Copies unless the target exists; false when nothing was copied.
bool CopyNew(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(from, ec) || std::filesystem::exists(to, ec)) return false;
    // With copy_options::none an existing target is an error, so a file that appears after the
    // test above is still not overwritten. Errors land in ec and come back as false, so one file
    // that cannot be copied does not stop the take-over.
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec);
}

// The settings file: SettingsFileName holds its full path once the start has made it.
std::string SettingsFilePath() {
    // A name without a slash is still relative and belongs to ConfigFolder.
    return SettingsFileName.find('/') == std::string::npos ? JoinPath(ConfigFolder, SettingsFileName)
                                                           : SettingsFileName;
}

// "/data/db//" becomes "/data/db", while "/" stays, as the last character is never removed. Both
// folders given to ReplaceFolder are trimmed this way, so the slash before the file name survives
// the replacement.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Replaces every occurrence of the folder (letter case ignored) by the other one.
std::string ReplaceFolder(const std::string& path, const std::string& from, const std::string& to) {
    if (from.empty()) return path;
    return StringReplace(path, from, to, rfReplaceAll | rfIgnoreCase);
}

}  // namespace

// The steps depend on their order. The settings come first because Passwords, LastFile and
// RecentFiles are used further down; the files beside the settings are copied before the lists are
// loaded from those copies; and the target folder is settled and created before databases are
// copied into it.
bool MigratePreviousVersionFrom(const std::string& vendorFolder) {
    int version = 0;
    std::string previous;  // the previous settings file
    // The loop ends with the first hit: if versions 12 and 9 both left a settings file, 15, 14 and
    // 13 are tried in vain, 12 is taken and 9 is not looked at.
    for (int v = kNewestPrevious; v >= kOldestPrevious && !version; --v) {
        const std::string file = JoinPath(JoinPath(vendorFolder, "Norvane " + std::to_string(v)), "norvane.cfg");
        if (FileExists(file)) {
            version = v;
            previous = file;
        }
    }
    // Nothing has been changed up to here, neither a setting nor a file.
    if (!version) return false;
    // The folders as written there: reading a folder setting replaces a missing one at once.
    std::string oldPasswords, oldBackups;
    // Both branches fetch the two folder names as raw text before the import, because the settings
    // themselves may hold a replacement afterwards.
    if (version == kNewestPrevious) {
        TMemIniFile ini(previous);
        oldPasswords = ini.ReadString("Directories", "Passwords", "");
        oldBackups = ini.ReadString("Directories", "Backups", "");
        TIniSettingsSource source(ini);
        ReadSettingsFrom(source);
    } else {
        TXMLCfgFile config(previous);
        oldPasswords = config.ReadString("Directories", "Passwords", "");
        oldBackups = config.ReadString("Directories", "Backups", "");
        ImportLegacySettings(config);
    }
    // Versions 9 to 15 share ".pswd"; before that the number is part of the extension, so version
    // 7 gives ".psw7".
    const std::string mask = version >= 9 ? ".pswd" : ".psw" + std::to_string(version);

    // The copies take the base name of the current settings file, since the lists are looked up
    // under that name below. The results are ignored: a list the previous version never wrote is
    // no error.
    const std::string settings = SettingsFilePath();
    for (const char* ext : {".gen", ".srv", ".prvf", ".ignf", ".igns"})
        CopyNew(ChangeFileExt(previous, ext), ChangeFileExt(settings, ext));
    const std::string previousFolder = ExtractFilePath(previous);
    CopyNew(JoinPath(previousFolder, "browsers.txt"), JoinPath(ConfigFolder, "browsers.txt"));

    const std::string oldDatabases = WithoutTrailingSlash(ExpandPathFromExe(oldPasswords));
    // The previous folder stays in use when it was recorded and still exists; otherwise new
    // databases go to the default folder.
    if (oldPasswords.empty() || !DirectoryExists(oldDatabases)) Passwords = DefaultDatabaseFolder;
    if (oldBackups.empty() || !DirectoryExists(ExpandPathFromExe(oldBackups)))
        Backups = JoinPath(DefaultDatabaseFolder, "Backup");
    // Read only now, after the fallback above has settled Passwords. The folder has to exist
    // before the first copy.
    const std::string databases = WithoutTrailingSlash(ExpandPathFromExe(Passwords));
    ForceDirectories(databases);

    std::error_code ec;
    // An empty path makes the directory iterator fail into ec and equal the end, so the loop does
    // not run when no folder was recorded.
    const std::filesystem::path source =
        oldPasswords.empty() ? std::filesystem::path() : std::filesystem::path(oldDatabases);
    for (const auto& f : std::filesystem::directory_iterator(source, ec)) {
        if (!f.is_regular_file(ec)) continue;
        const std::string name = f.path().filename().string();
        const std::string ext = ExtractFileExt(name);
        // Only the extension of the version found is taken, letter case ignored; subfolders are
        // not searched.
        if (!SameText(ext, mask)) continue;
        const std::string kept = SameText(ext, ".pswx") ? ext : std::string(".pswe");
        // The original stays where it is: "home.pswd" gets a copy "home.pswe" in the database
        // folder, unless one is there already.
        CopyNew(f.path().string(), JoinPath(databases, ChangeFileExt(name, kept)));
        // Lets the wait screen repaint between two copies. Keyboard and mouse events are held
        // back, so that no command starts in the middle of the take-over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // An ".appdata" file beside the settings means that these lists are left as they are.
    // Otherwise they are filled from the files copied above, which is why the copying comes first.
    if (SettingsContainer && !FileExists(ChangeFileExt(settings, ".appdata"))) {
        TServerContainer servers;
        if (servers.LoadFromFile(ChangeFileExt(settings, ".srv")))
            for (int i = 0; i < servers.Servers.Count(); ++i)
                servers.Servers[i]->AssignTo(*SettingsContainer->Servers.Add());
        TGenTemplatesContainer templates;
        if (templates.LoadFromFile(ChangeFileExt(settings, ".gen")))
            SettingsContainer->GenTemplates.Assign(templates.GenTemplates);
        LoadStringsEncrypted(SettingsContainer->SitesToIgnoreStatic, ChangeFileExt(settings, ".igns"));
        // Has its own handler so that an unreadable browser list costs only that list; the
        // exception would otherwise skip the last file and the recent files below.
        try {
            const std::string browsers = JoinPath(ConfigFolder, "browsers.txt");
            if (FileExists(browsers)) SettingsContainer->CustomBrowsers.LoadFromFile(browsers);
        } catch (const std::exception&) {
            LogCurrentException(lcSettings, "custom browsers not read");
        }
    }

    // The last database may lie outside the old database folder, where the loop above did not see
    // it. If it was copied there already, CopyNew leaves that copy alone.
    if (!LastFile.empty()) {
        const std::string last = ExpandPathFromExe(LastFile);
        CopyNew(last, JoinPath(databases, ChangeFileExt(ExtractFileName(last), ".pswe")));
    }
    // Folder and extension change together, so that the list points to the copies: with "/old" and
    // "/new", "/old/a.pswd" becomes "/new/a.pswe".
    for (int i = 0; i < RecentFiles.Count(); ++i)
        RecentFiles.Put(i, ChangeFileExt(ReplaceFolder(RecentFiles[i], oldDatabases, databases), ".pswe"));
    // Says that a previous version was found, not that every copy succeeded.
    return true;
}

// Stores references and the window pointer without owning them; all four objects have to outlive
// this one.
TStartPrompts::TStartPrompts(IStartPromptsHost& host, QWidget* window, TInterfaceModes& modes, TToolCommands& tools)
    : FHost(host), FWindow(window), FModes(modes), FTools(tools) {}

std::string TStartPrompts::UpdaterPath() {
    return JoinPath(GetProgramFolder(), "nvUpdater");
}

// The interval's last day counts: with a last check on day 100 and an interval of 7, day 106 is
// too early and day 107 is due. An interval of 0 is due again on the same day.
bool UpdateCheckDue(int updateMode, bool portable, int today, int lastCheck, int interval) {
    return updateMode != kUpdateNever && !portable && today - lastCheck >= interval;
}

// Without an updater program nothing happens, and a start that fails is only logged, so neither
// the command nor the background check interrupts the user with a message.
void TStartPrompts::StartUpdater(const QStringList& arguments) {
    const std::string updater = UpdaterPath();
    if (!FileExists(updater)) return;
    QString error;
    if (!ShellExecute().StartProgram(QString::fromStdString(updater), arguments, error))
        LogWrite(lcGui, LogLevel::Warning, "updater not started: " + error.toStdString());
}

void TStartPrompts::acUpdateManagerExecute() {
    StartUpdater({});
}

void TStartPrompts::StartBackgroundUpdateCheck() {
    // The cast drops the time of day, as UpdateCheckDue counts in whole days.
    const int today = static_cast<int>(Date());
    if (UpdateCheckDue(UpdateMode, PortableMode, today, g_LastCheck, UpdateInterval))
        StartUpdater({QStringLiteral("/bg")});
}

// Every standard exception ends here in the log, so a failed take-over does not keep the program
// from starting.
void TStartPrompts::MigratePreviousVersion() {
    try {
        if (PortableMode || FileExists(SettingsFilePath())) return;
        IKeyStore& store = KeyStore();
        // The default of 0 makes an absent entry count as "not the first start".
        if (store.ReadInteger("", "FirstRun", 0) == 0) return;
        // Cleared first: a migration that fails is not tried again.
        store.WriteInteger("", "FirstRun", 0);
        ShowWaitMessage(kStartTexts("IDS_773"), false);
        FWindow->setEnabled(false);
        // The destructor enables the window and hides the wait screen on a normal end and on an
        // exception alike; without it a failed migration would leave the main window disabled.
        struct TEnd {
            QWidget* Window;
            ~TEnd() {
                Window->setEnabled(true);
                HideWaitScreen();
            }
        } end{FWindow};
        MigratePreviousVersionFrom(GetVendorAppDataFolder());
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "previous version not taken over");
    }
}

void TStartPrompts::OfferExpertMode() {
    // The counter is compared for equality, so the question comes at that one start and an answer
    // of No needs no record.
    if (Mode != kBeginnerMode || FHost.RunCounters().RunCounter != kExpertOfferRun) return;
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kStartTexts("ID_BeginnerMode");
    ask.Text = kStartTexts("IDS_286");
    ask.MainIcon = TTaskDialog::tdiInformation;
    ask.CommonButtons = TTaskDialog::tcbYes | TTaskDialog::tcbNo;
    ask.DefaultButton = mrYes;
    ask.Execute();
    if (ask.ModalResult != mrYes) return;
    FModes.acExpertModeExecute();
}

// At most one prompt is shown per call: the survey goes first, and the rating gets its turn only
// at a start where the survey's status is not 1.
void TStartPrompts::ShowSurveyOrRatingPrompt() {
    // The counters in memory are changed before this is called, so when the key store fails the
    // answer still holds for this run and only the log tells of it.
    const auto write = [](const char* name, int value) {
        try {
            IKeyStore& store = KeyStore();
            store.Open();
            store.WriteValues({{"", name, std::to_string(value)}});
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "start prompt not recorded");
        }
    };
    TRunCounters& counters = FHost.RunCounters();
    if (counters.SurveyStatus != 1) {
        if (counters.RatingStatus != 1) return;
        // Without an installed rating prompt this counts as not followed, and the status goes to 0
        // as if the user had closed it.
        const bool followed = FTools.ToolDialogs.RatingPrompt && FTools.ToolDialogs.RatingPrompt();
        counters.RatingStatus = followed ? kStatusDone : 0;
        return write("RatingStatus", counters.RatingStatus);
    }
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kStartTexts("IDS_56");
    ask.Text = kStartTexts("IDS_57");
    ask.MainIcon = TTaskDialog::tdiInformation;
    ask.Buttons = {{kStartTexts("IDS_58"), mrTakeSurvey},
                   {kStartTexts("IDS_59"), mrRemindLater},
                   {kStartTexts("IDS_60"), mrNeverAsk}};
    ask.DefaultButton = mrTakeSurvey;
    ask.Execute();
    if (ask.ModalResult == mrTakeSurvey) {
        // Set before the page is opened, so the prompt does not depend on whether the desktop
        // could open it.
        counters.SurveyStatus = 0;
        QString error;
        ShellExecute().OpenWithDesktop(QString::fromLatin1(kSurveyPage), error);
    } else if (ask.ModalResult == mrNeverAsk) {
        counters.SurveyStatus = kStatusDone;
    }
    // "Remind me later" and closing the dialog change nothing above, so 1 is written back and the
    // status still asks for the survey.
    write("SurveyStatus", counters.SurveyStatus);
}

void TStartPrompts::NotifyAutomationUnavailable() {
    // The notification stays for 10000 ms, that is ten seconds.
    FHost.ShowNotification(kStartTexts("txtAutomationTaken"), nfWarning, 0, 10000);
}

}  // namespace nv
