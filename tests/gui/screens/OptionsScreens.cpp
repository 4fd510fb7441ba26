// Screens of the Options dialog (every page and the beginner mode), the list
// editor and the folder properties.
#include <QListWidget>

#include <memory>

#include "Screens.h"
#include "app/SettingsKeys.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/GroupProperties.h"
#include "gui/InstalledBrowsers.h"
#include "gui/ListEditor.h"
#include "gui/OptionsDialog.h"

namespace nv::screens {

namespace {

// The position in this list is the page number handed to SetActivePage. A missing name would leave
// a null pointer at the end, and building the screen's name from it would fail, so a new page
// needs its name here.
const char* const kOptionsPageNames[kOptionsPageCount] = {"general", "actions",   "hotkeys", "topbar",   "passwords", "save",
                                                   "clipboard", "layout", "network", "browsers", "warnings"};

std::vector<TEntryColumnOption> SampleColumns() {
    const char* const names[] = {"",         "!",        "Description", "#",        "URL",
                                 "Username", "Password", "Type",        "Modified", "Expiry date",
                                 "Category", "Comments", "Last accessed", "Location"};
    std::vector<TEntryColumnOption> columns;
    // The second value is false for column 6, Password, and column 11, Comments, and true for the
    // others. The bound 14 is the number of names above and has to change with them.
    for (int c = 0; c < 14; ++c) columns.push_back({QString::fromLatin1(names[c]), c != 6 && c != 11});
    return columns;
}

// Opens the dialog with global settings that are changed only for the time of this call. The order
// matters: the sample settings must be in place while the dialog is constructed and loaded, and
// the old ones return before it is shown.
QWidget* OpenOptions(int page, int mode) {
    // The browsers page lists the settings' browsers while the dialog fills its controls.
    static TSettingsContainer settings;
    // The container is static and this function runs once for each screen, so the check keeps the
    // browsers from being added again.
    if (settings.Browsers.Count() == 0) {
        // Each line has the form name=path, with the displayed name before the equals sign.
        settings.Browsers.Add("<System Default>=/usr/bin/firefox");
        settings.Browsers.Add("Mozilla Firefox=/usr/bin/firefox");
        settings.Browsers.Add("Chromium=/usr/bin/chromium");
    }
    // Kept so that the global pointer can be put back after loading. It may be null, as it is only
    // stored and restored.
    TSettingsContainer* const before = SettingsContainer;
    SettingsContainer = &settings;
    // Unlike the settings pointer and the mode, the hooks stay installed after the call.
    OptionsDialogHooks().EntryColumns = SampleColumns;
    // The custom browser dialog exists (its own screens show it).
    OptionsDialogHooks().SelectCustomBrowser = [](std::string&, const std::string&) { return false; };
    // The requested mode applies while the dialog is constructed and again while it is shown. In
    // between, the page is chosen and the controls are filled in mode 0. For a call with mode 0
    // these switches change nothing.
    Mode = mode;
    auto* w = new TfrmOptions;
    Mode = 0;
    w->SetActivePage(page);
    w->LoadIntoControls();
    SettingsContainer = before;
    Mode = mode;
    w->show();
    // Leaves mode 0 behind, so a beginner screen does not affect the screens opened after it.
    Mode = 0;
    return w;
}

struct TOptionsScreens {
    TOptionsScreens() {
        for (int page = 0; page < kOptionsPageCount; ++page) {
            // The screen list gets only a pointer to the characters. Each string has its own
            // allocation, so it stays in place when the vector grows.
            Names.push_back(std::make_unique<std::string>(std::string("TfrmOptions-") + kOptionsPageNames[page]));
            Screens().push_back({Names.back()->c_str(), [page] { return OpenOptions(page, 0); }, {}});
        }
        // The beginner screen shows page 0, the same page as TfrmOptions-general, but with mode 1.
        Screens().push_back({"TfrmOptions-beginner", [] { return OpenOptions(0, 1); }, {}});
    }
    std::vector<std::unique_ptr<std::string>> Names;
};
// The object has to last as long as the screen list, because it owns the names used there.
const TOptionsScreens kOptions;

const TScreenRegistration kListEditor({"TfrmIgnoreSites",
                                       [] {
                                           auto* w = new TfrmIgnoreSites;
                                           w->SetTexts(QStringLiteral("Ignored Websites"),
                                                       QStringLiteral("The browser add-ons are not used with the "
                                                                      "following sites:\n(Hint: You may use the "
                                                                      "wildcard * in the URLs.)"));
                                           w->SetLines({QStringLiteral("*.bank.example.com*"),
                                                        QStringLiteral("intranet.local"),
                                                        QStringLiteral("*login.example.org*")});
                                           w->show();
                                           return static_cast<QWidget*>(w);
                                       },
                                       {}});

// Folder points into Db of the same object, so a copy of this structure would still refer to the
// original's folder.
struct TSampleFolder {
    TSampleFolder() {
        Db.Categories.Add("Finance");
        Db.Categories.Add("Work");
        TInfo2Item& folder = Db.Passwords.Add();
        folder.SetIsGroup(true);
        folder.ID = "Banking";
        folder.Category = "Finance";
        folder.SetComment("Online banking and credit cards of the family.");
        // The folder ends up with three entries and one subfolder, so it has contents of both
        // kinds.
        for (const char* id : {"Checking account", "Savings", "Credit card"}) folder.SubItems.Add().ID = id;
        TInfo2Item& cards = folder.SubItems.Add();
        cards.SetIsGroup(true);
        cards.ID = "Cards";
        Folder = &folder;
    }
    TPassFile Db;
    TInfo2Item* Folder;
};

const TScreenRegistration kGroupProps({"TfrmGroupProps",
                                       [] {
                                           // Created at the first opening and never deleted. The
                                           // dialog works on a reference to the folder and a
                                           // pointer to the database, and both stay valid until
                                           // the program ends.
                                           static TSampleFolder* sample = new TSampleFolder;
                                           auto* w = new TfrmGroupProps(*sample->Folder, &sample->Db);
                                           w->show();
                                           return static_cast<QWidget*>(w);
                                       },
                                       {}});

}  // namespace

}  // namespace nv::screens
