// The main window: the start screen without a database, and the views with
// the header of an open database.
#include <QLineEdit>

#include "Screens.h"
#include "app/SettingsKeys.h"
#include "gui/InstalledBrowsers.h"
#include "gui/VisualStyle.h"
#include "database/model/PassFile.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPlatform.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

namespace nv::screens {

namespace {

// Nothing of the user's: no key store, no browsers, no settings file, no
// session or drive services.
TfrmPassMain* NewWindow() {
    // Both objects are static because only their addresses are handed over. They must outlive each
    // window, and windows opened later use the same ones.
    static TMemoryKeyStore store;
    static const TBrowserSources none{{}, [] { return std::string(); }};
    SetKeyStore(&store);
    SetBrowserSources(&none);
    // The first two functions build a new fake service at each call. The key store, the browser
    // sources and the platform are all set before the window is constructed, so that its
    // constructor already meets the substitutes.
    SetMainWindowPlatform({[] { return std::make_unique<TFakeSessionMonitor>(); },
                           [] { return std::make_unique<TFakeDriveEvents>(); }, [] { return int64_t(-1); }, nullptr,
                           [] { return true; }});
    return new TfrmPassMain;
}

const TScreenRegistration kMainWindow({"TfrmPassMain", [] {
                                           auto* w = NewWindow();
                                           w->show();
                                           return w;
                                       },
                                       {}});

// The start screen while locked: the title says so and the first button unlocks.
const TScreenRegistration kMainWindowLocked({"TfrmPassMain_Locked",
                                             [] {
                                                 auto* w = NewWindow();
                                                 // The session is locked before the window is first
                                                 // shown, and the refresh after show() brings the
                                                 // controls in line with that state.
                                                 w->DatabaseSession().SetLocked(true);
                                                 w->show();
                                                 w->WMRefreshState();
                                                 return w;
                                             },
                                             [](QWidget* w) {
                                                 delete w;
                                             }});

// Folders and entries of several types, importances and categories.
void FillSample(TPassFile& db) {
    // Returns the item inside the collection, not a copy, so the caller can go on to fill its
    // SubItems.
    auto folder = [](TInfo2Items& in, const char* name) -> TInfo2Item& {
        TInfo2Item& f = in.Add();
        f.SetIsGroup(true);
        f.ID = name;
        return f;
    };
    // All entries get the same password. What sets them apart in the views is their name, type,
    // login, address and importance, and the caller can add more through the returned reference.
    auto entry = [](TInfo2Items& in, const char* name, TInfoClass type, const char* login, const char* url,
                    int importance) -> TInfo2Item& {
        TInfo2Item& e = in.Add();
        e.ID = name;
        e.SetInfoClass(type);
        e.SetLogin(login);
        e.SetURL(url);
        e.SetPass("sample");
        e.Importance = importance;
        return e;
    };
    // This reference is used again for the VPN entry, after more items were added to db.Passwords.
    // That relies on Add leaving the existing items where they are.
    TInfo2Item& work = folder(db.Passwords, "Work");
    folder(work.SubItems, "Projects");
    folder(db.Passwords, "Private");
    TInfo2Item& bank = entry(db.Passwords, "Bank", icPassword, "alice", "https://bank.example", 0);
    bank.Category = "Finance";
    bank.SetComment("Branch opening hours: 9-17");
    entry(db.Passwords, "Mail", icPassword, "alice@example.org", "https://mail.example", 1);
    // A card has neither login nor address here, so the views also get an entry with empty
    // columns.
    entry(db.Passwords, "Visa card", icCreditCard, "", "", 1).Category = "Finance";
    entry(db.Passwords, "Office server", icRDP, "admin", "rdp://office.example", 2);
    entry(work.SubItems, "VPN", icPassword, "alice.w", "https://vpn.example", 1);
    // The entries carry the category as plain text, so the name is also entered in the database's
    // own list.
    db.Categories.Add("Finance");
}

// An open database (the window frees it when it goes).
TfrmPassMain* OpenSampleDatabase() {
    auto* w = NewWindow();
    // The plain pointer is kept because the session takes over the ownership below, while the loop
    // further down still has to walk through the entries. It must not be deleted here.
    auto* db = new TPassFile;
    db->Loaded();
    FillSample(*db);
    w->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
    w->CurrentFile() = TCurFile{};
    // The database was built in memory, so its file name and location are filled in by hand. This
    // has to come before UpdateDatabaseHeader, which is called to show them.
    w->CurrentFile().DisplayFileName = w->CurrentFile().LocalFileName = "/home/alice/Documents/Norvane/Private.pswd";
    w->CurrentFile().Location = flUSB;
    w->EnableFileConnectedFuncs();
    w->Opener().UpdateDatabaseHeader();
    // The tree is built once the session holds the filled database, and before an item is selected
    // in the views.
    w->Views().BuildTree();
    // The detail pane shows the first entry of the top level.
    for (const TInfo2Item& e : db->Passwords)
        if (!e.IsGroup()) {
            // The empty path stands for the top level. With the sample data the loop passes over
            // the folders Work and Private, selects Bank and stops.
            w->Views().SelectItem("", e.FingerPrint());
            break;
        }
    // Wide enough for the side panels' least widths beside the list and its tool bar row.
    w->resize(1000, 600);
    w->show();
    w->WMRefreshState();
    return w;
}

const TScreenRegistration kMainWindowOpen({"TfrmPassMain_Database", [] { return OpenSampleDatabase(); }, {}});

// The same in each of the visual styles; the default look comes back afterwards.
struct TStyledScreens {
    // Runs while the program's static objects are built and adds one screen for each style. The
    // style Dark, for example, becomes TfrmPassMain_Database_Dark. Nothing is opened yet, as the
    // windows are made only when the stored functions are called.
    TStyledScreens() {
        static const char* const styles[] = {"Dark", "Light", "Sky", "Metropolis", "Longyearbyen", "London", "Glossy"};
        static std::vector<std::string> names;
        // All names are collected before the first c_str() is taken below. A vector that grows can
        // move its strings, which could leave earlier pointers dangling. It is static so that the
        // pointers stay valid after the constructor.
        for (const char* style : styles) names.push_back(std::string("TfrmPassMain_Database_") + style);
        for (size_t i = 0; i < std::size(styles); ++i) {
            const char* style = styles[i];
            // The functions capture the style by value. It points to a string literal, which lasts
            // as long as the program, so it can be used long after this loop.
            Screens().push_back({names[i].c_str(),
                                 [style] {
                                     // The style is set before the window is built, so the window
                                     // is created in it from the start.
                                     Theme = style;
                                     ApplyVisualStyle(QLatin1String(style));
                                     return OpenSampleDatabase();
                                 },
                                 [](QWidget* w) {
                                     // The window goes first, so it is not restyled on its way
                                     // out. Then the default style returns for the screens that
                                     // follow.
                                     delete w;
                                     Theme = "Default";
                                     ApplyVisualStyle(QStringLiteral("Default"));
                                 }});
        }
    }
} kStyledScreens;

// The same database with the results of a quick search.
const TScreenRegistration kMainWindowSearch({"TfrmPassMain_Search", [] {
                                                 auto* w = NewWindow();
                                                 auto* db = new TPassFile;
                                                 db->Loaded();
                                                 FillSample(*db);
                                                 // The steps follow OpenSampleDatabase, but no
                                                 // location is set and no entry is selected, as the
                                                 // search results are what counts here.
                                                 w->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
                                                 w->CurrentFile() = TCurFile{};
                                                 w->CurrentFile().DisplayFileName = w->CurrentFile().LocalFileName =
                                                     "/home/alice/Documents/Norvane/Private.pswd";
                                                 w->EnableFileConnectedFuncs();
                                                 w->Opener().UpdateDatabaseHeader();
                                                 w->Views().BuildTree();
                                                 w->resize(1000, 600);  // room for the tool bar row beside the side panels
                                                 w->show();
                                                 // In the sample data the logins of Bank, Mail and
                                                 // VPN contain this text, while those of Visa card
                                                 // and Office server do not. VPN lies in the folder
                                                 // Work, so a match below the top level is included.
                                                 w->QuickSearch().edtSearch->setText(QStringLiteral("alice"));
                                                 // The handler is called directly, so the search does
                                                 // not depend on a signal from the edit field.
                                                 w->QuickSearch().edtSearchChange(nullptr);
                                                 w->WMRefreshState();
                                                 return w;
                                             },
                                             {}});

// A database of the enterprise server with the server's list below the folder tree.
const TScreenRegistration kMainWindowServer({"TfrmPassMain_Server",
                                             [] {
                                                 // This global switch has to be on before the window
                                                 // is constructed. The closing function turns it off
                                                 // once the window is gone.
                                                 ShowServerFiles = true;
                                                 auto* w = OpenSampleDatabase();
                                                 // OpenSampleDatabase has already drawn the header
                                                 // for a local file on a USB drive. Name and location
                                                 // are replaced here, and the header is then updated
                                                 // a second time.
                                                 w->CurrentFile().DisplayFileName = w->CurrentFile().RemoteFileName =
                                                     "pwds://vault.example.org/Team.pswe";
                                                 w->CurrentFile().Location = flPWDServer;
                                                 w->Opener().UpdateDatabaseHeader();
                                                 w->WMRefreshState();
                                                 // Team.pswe in this list is also the file the window
                                                 // has open, so the list contains the current
                                                 // database beside two others.
                                                 DatabaseManagerForm().BuildNVServerFiles(
                                                     {{"Family.pswe", "XR", ""}, {"Team.pswe", "XRMID", ""},
                                                      {"Projects.pswe", "XR", ""}});
                                                 return w;
                                             },
                                             [](QWidget* w) {
                                                 delete w;
                                                 ShowServerFiles = false;
                                             }});

}  // namespace

}  // namespace nv::screens
