// Screens of the database dialogs: reason prompt, master-password
// confirmation, change of authentication, global fields, properties, and the
// sharing dialogs of the enterprise server.
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <string>

#include "Screens.h"
#include "base/DateTime.h"
#include "database/format/CurFile.h"
#include "database/model/AccessRights.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"
#include "gui/PasswordEditXP.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/ConfirmReason.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/FileProps.h"
#include "locations/GlobalFields.h"
#include "server/GrantAccess.h"
#include "server/Shares.h"

namespace nv::screens {

namespace {

// Registers the screens of the database dialogs, most of them filled from one sample database and
// one sample file record. An opener creates its form, loads it, shows it and returns it; where a
// form has pages, the page number is a parameter. Screens that replace a global, such as the
// settings container or the sharing server, come with a close function that deletes the window and
// then resets the global. The database is built on first use and kept, so what one opener writes
// to it stays for the next.
TPassFile& SampleDatabase() {
    static TPassFile* db = [] {
        auto* d = new TPassFile;
        d->Loaded();
        d->Comments = "Logins of the whole family";
        d->Hint = "The name of our first dog";
        d->UserID = "u-anna";
        TInfo2Item& folder = d->Passwords.Add();
        folder.ID = "Banking";
        folder.SetIsGroup(true);
        TInfo2Item& entry = folder.SubItems.Add();
        entry.ID = "Online banking";
        d->Passwords.Add().ID = "Mail";
        TPswField& pin = d->GlobalFields.Add();
        pin.name = "Company PIN";
        pin.SetValue("4711");
        TPswField& office = d->GlobalFields.Add();
        office.name = "Office address";
        office.SetValue("Main Street 1, Springfield");
        TPWDAccessRights& p = d->AccessPermissions.AddEmpty();
        p.UserID = "u-bob";
        p.Issuer = "u-anna";
        p.Attr = 0x2000;
        p.ValidFrom = EncodeDate(2026, 3, 1);
        p.ExpiryDate = EncodeDate(2026, 4, 1);
        // The right for a single entry is a fingerprint=number line, so this record for u-bob
        // names Online banking. The record for u-cy below has no such line and no dates.
        p.ItemAllowRights.Add(entry.FingerPrint() + "=8201");
        TPWDAccessRights& all = d->AccessPermissions.AddEmpty();
        all.UserID = "u-cy";
        all.Issuer = "u-anna";
        all.Attr = 0x2003;
        return d;
    }();
    return *db;
}

// Only the kind of authentication differs between callers. Display name and local name are the
// same path, as for a file on a local disk, and no file is created there.
TCurFile SampleFile(TAuthenticationType auth) {
    TCurFile f;
    f.DisplayFileName = "/home/anna/Documents/Norvane/Family.pswe";
    f.LocalFileName = f.DisplayFileName;
    f.FileType = ftPSWE;
    f.AuthType = auth;
    return f;
}

// The user IDs are those the sample database uses as UserID and Issuer, so its permissions can be
// matched to people. Cyrus Lee has no mail address, which covers the empty case.
class TSampleServer : public ISharingServer {
public:
    std::vector<TSharingUser> ServerUsers() const override {
        return {{"u-anna", "anna", "Anna Berg", "anna@example.org", 1, false},
                {"u-bob", "bob", "Bob Stone", "bob@example.org", 0, false},
                {"u-cy", "cy", "Cyrus Lee", "", 2, false}};
    }
};
TSampleServer g_Server;

QWidget* OpenReason(int mode, bool required) {
    auto* w = new TfrmConfirmReason;
    w->SetCaption(QStringLiteral("Do you want to delete the selected 3 entries?"));
    w->SetMode(mode, required);
    w->show();
    return w;
}

const TScreenRegistration kReasonDelete({"TfrmConfirmReason", [] { return OpenReason(1, false); }, {}});
const TScreenRegistration kReasonExport({"TfrmConfirmReason-export", [] { return OpenReason(3, true); }, {}});

QWidget* OpenAskPassword(TAuthenticationType auth) {
    auto* w = new TfrmAskPassword;
    w->LoadFile(SampleFile(auth));
    w->show();
    return w;
}

const TScreenRegistration kAskPassword({"TfrmAskPassword", [] { return OpenAskPassword(atPasswordAndExtKey); }, {}});

// The memorable-password buttons show where a generator is installed.
void OfferGenerator() {
    // The hook only has to be present; it returns false and leaves the string alone. It is global
    // and stays set for dialogs opened later.
    DatabaseDialogHooks().EasyPasswordGenerator = [](QString&) { return false; };
}

// The generator hook is set before the form is created. The page is then chosen directly on the
// stacked widget, so nothing has to be entered on the pages before it. Page 1 also gets an
// authentication type and a key file.
QWidget* OpenChangePass(int page) {
    OfferGenerator();
    auto* w = new TfrmChangePass;
    w->Init(SampleDatabase(), SampleFile(atPasswordOnly));
    w->show();
    w->findChild<QStackedWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(page);
    if (page == 1) {
        w->findChild<QComboBox*>(QStringLiteral("cbAuthenticationType"))->setCurrentIndex(1);
        w->findChild<QComboBox*>(QStringLiteral("cbExtKeyFile"))->setEditText(QStringLiteral("keys/family.nvk"));
    }
    return w;
}

const TScreenRegistration kChangePass1({"TfrmChangePass", [] { return OpenChangePass(0); }, {}});
const TScreenRegistration kChangePass2({"TfrmChangePass-new", [] { return OpenChangePass(1); }, {}});
const TScreenRegistration kChangePass3({"TfrmChangePass-finish", [] { return OpenChangePass(2); }, {}});

const TScreenRegistration kGlobalFields({"TfrmGlobalFields",
                                         [] {
                                             auto* w = new TfrmGlobalFields;
                                             w->Load(SampleDatabase());
                                             w->show();
                                             return static_cast<QWidget*>(w);
                                         },
                                         {}});

// The page goes into Load, before the window is shown. Pages 0 to 3 and 5 are registered below;
// page 4, Backup, needs settings of its own and is opened through OpenBackupPage.
QWidget* OpenFileProps(int page) {
    auto* w = new TfrmFileProps;
    w->Load(SampleDatabase(), SampleFile(atPasswordOnly), page);
    w->show();
    return w;
}

const TScreenRegistration kPropsGeneral({"TfrmFileProps", [] { return OpenFileProps(0); }, {}});
const TScreenRegistration kPropsContent({"TfrmFileProps-content", [] { return OpenFileProps(1); }, {}});
const TScreenRegistration kPropsAdvanced({"TfrmFileProps-advanced", [] { return OpenFileProps(2); }, {}});
const TScreenRegistration kPropsNotes({"TfrmFileProps-notes", [] { return OpenFileProps(3); }, {}});
const TScreenRegistration kPropsEntries({"TfrmFileProps-entries", [] { return OpenFileProps(5); }, {}});

// The Backup page with two servers of the program (one of them read-only, so not offered) and a folder.
TSettingsContainer g_BackupSettings;
// Keeps the program's container from OpenBackupPage until CloseBackupPage. There is room for one
// value, so each opening must be closed before the next: a second one would store the sample
// settings here as the ones to restore.
TSettingsContainer* g_SettingsBefore = nullptr;

QWidget* OpenBackupPage() {
    // The settings are a global that outlives the window, so the servers are added on the first
    // opening only and not doubled on the next.
    if (g_BackupSettings.Servers.Count() == 0) {
        for (auto [type, host] : {std::pair{stFTP, "ftp.example.org"}, std::pair{stHTTPS, "www.example.org"},
                                  std::pair{stWebDAVs, "dav.example.org"}}) {
            TServerItem* s = g_BackupSettings.Servers.Add();
            s->ServerType = type;
            s->SetHost(host);
            s->Path = "/backups";
        }
    }
    // The old container is saved before it is replaced, and both happen before OpenFileProps, so
    // the form loads while the sample servers are in force.
    g_SettingsBefore = SettingsContainer;
    SettingsContainer = &g_BackupSettings;
    TPassFile& db = SampleDatabase();
    db.BackupLocation = flUSB;
    db.BackupPath = "/media/anna/STICK/Backups";
    // Servers[2] is dav.example.org, the third pair in the loop above; a change of order there
    // would point the database at another server.
    db.BackupDisplayName = g_BackupSettings.Servers[2]->CombineURL("");
    db.BackupInterval = 14;
    return OpenFileProps(4);
}

// The window is deleted first, while the settings it was opened with are still in place.
void CloseBackupPage(QWidget* w) {
    delete w;
    SettingsContainer = g_SettingsBefore;
}

const TScreenRegistration kPropsBackup({"TfrmFileProps-backup", OpenBackupPage, CloseBackupPage});

// The server is set before the form exists, so it is there from the constructor on. Passwords[1]
// is the entry Mail; Passwords[0] is the Banking folder.
QWidget* OpenGrant(int page) {
    SetSharingServer(&g_Server);
    auto* w = new TfrmGrantAccess;
    w->SetEntry(SampleDatabase().Passwords[1], SampleDatabase());
    w->show();
    w->findChild<QStackedWidget*>(QStringLiteral("CardPanel1"))->setCurrentIndex(page);
    return w;
}

// Shared by the grant and the shares screens, whose openers set the server. The window goes before
// the server is taken away.
void CloseShared(QWidget* w) {
    delete w;
    SetSharingServer(nullptr);
}

const TScreenRegistration kGrant({"TfrmGrantAccess", [] { return OpenGrant(0); }, CloseShared});
const TScreenRegistration kGrantSeal({"TfrmGrantAccess-seal", [] { return OpenGrant(1); }, CloseShared});

const TScreenRegistration kShares({"TfrmShares",
                                   [] {
                                       SetSharingServer(&g_Server);
                                       auto* w = new TfrmShares;
                                       w->Load(SampleDatabase());
                                       w->show();
                                       return static_cast<QWidget*>(w);
                                   },
                                   CloseShared});

}  // namespace

}  // namespace nv::screens
