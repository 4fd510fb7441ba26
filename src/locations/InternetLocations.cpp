/*
 * Connects database file locations to remote storage. Server profiles go by their index in
 * SettingsContainer->Servers; cloud locations go through ProviderOf to a slot in FDrives and
 * FSignedIn, where Drive makes the drive object on first use. CloudDownload and CloudUpload sign
 * in when needed and then run through Transfer, while CloudList and CloudDelete use the drive as
 * it stands and do not sign in themselves. ResolveInternetRecord stands apart: it fills a file
 * record with the address that the transfers use.
 */
#include "locations/InternetLocations.h"

#include <QApplication>
#include <QMessageBox>

#include <atomic>

#include "app/Locations.h"
#include "base/StrUtils.h"
#include "database/settings/ProgramSettings.h"
#include "base/Log.h"
#include "gui/MainWindowServices.h"
#include "gui/ProgressWindow.h"
#include "gui/ShellExecute.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/BackgroundWork.h"
#include "locations/CloudTokenStore.h"
#include "locations/InternetProfileDialogs.h"
#include "locations/core/LoopbackRedirect.h"
#include "locations/InternetTransfers.h"
#include "locations/core/InternetProfiles.h"

namespace nv {

namespace {

// The Database Manager's texts of the cloud sign-in.
const TFormTexts kCloudTexts("TfrmOpenPasswordFile", {
    {"IDS_46", "Norvane has been successfully authorized!"},
    {"IDS_49", "You can close this browser window and return to %s."},
    {"IDS_52", "Failed to get access to the cloud storage."},
    {"IDS_23", "Please check your credentials and try again."},
    {"IDS_109", "Please use your default browser in order to authorize access of Norvane to the cloud storage."},
    {"txtCloudDownload", "Downloading file. Please wait..."},
    {"txtCloudUpload", "Uploading file. Please wait..."},
    {"txtNoApplication", "No application registration is set for this cloud storage."},
});

// The slot of a cloud location is its distance from flDropbox: flDropbox gives 0, and a location
// before it or past the last provider gives -1. Drive casts the slot to TCloudProvider, so both
// enums must list the providers in the same order.
int ProviderOf(TFileLocation location) {
    const int i = static_cast<int>(location) - static_cast<int>(flDropbox);
    return i >= 0 && i < kCloudProviderCount ? i : -1;
}

// The page the browser shows after the redirect.
std::string AnswerPage(bool success) {
    const QString title = kCloudTexts(success ? "IDS_46" : "IDS_52");
    const QString text = success ? FormatText(kCloudTexts("IDS_49"), {ApplicationTitle()}) : kCloudTexts("IDS_23");
    return RedirectAnswerPage(title, text);
}

// The pointer leads into the settings' own list, so it must not be kept once profiles may have
// been removed. It is null without settings or for an index out of range.
TServerItem* ServerAt(int index) {
    if (!SettingsContainer || index < 0 || index >= SettingsContainer->Servers.Count()) return nullptr;
    return &SettingsContainer->Servers.GetItems(index);
}

bool IsHttp(TServerType type) { return type == stHTTP || type == stHTTPS; }

bool StartsWithText(const std::string& text, const char* prefix) {
    const std::string lower = LowerCase(text);
    return lower.rfind(prefix, 0) == 0;
}

}  // namespace

// Title and text are escaped, so characters such as < or & in a translation show as text. Both go
// in with one arg call, so a "%2" inside the title is not replaced by the text.
std::string RedirectAnswerPage(const QString& title, const QString& text) {
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
               "<body style=\"font-family:sans-serif\"><div style=\"margin:10%% auto;width:40%%;padding:1em;"
               "border:5px solid #1f6fb5;text-align:center\"><h1>%1</h1><p>%2</p></div></body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped())
        .toStdString();
}

// The position in the result is the index that the other server methods take, so no profile may be
// skipped or reordered here. HTTP profiles are marked read-only and without folder listing, and
// ListServerFolder refuses them too.
std::vector<TInternetServerInfo> TTransferInternetLocations::Servers() {
    std::vector<TInternetServerInfo> out;
    if (!SettingsContainer) return out;
    for (int i = 0; i < SettingsContainer->Servers.Count(); ++i) {
        const TServerItem& s = SettingsContainer->Servers.GetItems(i);
        TInternetServerInfo info;
        info.DisplayName = s.GetDisplayName();
        info.ListsFolders = !IsHttp(s.ServerType);
        info.ReadOnly = IsHttp(s.ServerType);
        out.push_back(std::move(info));
    }
    return out;
}

std::string TTransferInternetLocations::CombineURL(int index, const std::string& fileName) {
    const TServerItem* server = ServerAt(index);
    return server ? server->CombineURL(fileName) : fileName;
}

// The list is emptied first, so false always comes with no files: for a bad index, an HTTP profile
// or a failed listing.
bool TTransferInternetLocations::ListServerFolder(int index, std::vector<TRemoteFileInfo>& files) {
    files.clear();
    TServerItem* server = ServerAt(index);
    if (!server || IsHttp(server->ServerType)) return false;
    TRemoteItems items;
    std::string error;
    if (!ListDirOnServer(*server, items, error)) return false;
    for (const TRemoteItem& item : items) files.push_back({item.Name, item.Modified, item.Size});
    return true;
}

bool TTransferInternetLocations::ManageServers(int& index) {
    TServerItem* chosen = ServerAt(index);
    if (!ManageInternetServers(chosen)) return false;
    // Managing profiles can shift their positions, so the index is looked up again from the chosen
    // profile. It becomes -1 when none is chosen; when the call above returns false, the caller's
    // index stays as it was.
    index = chosen && SettingsContainer ? SettingsContainer->Servers.IndexOf(chosen) : -1;
    return true;
}

// ---- cloud drives ------------------------------------------------------------

TTransferInternetLocations::TTransferInternetLocations() = default;
TTransferInternetLocations::~TTransferInternetLocations() = default;

void TTransferInternetLocations::SetTokenStore(std::unique_ptr<ICloudTokenStore> store) {
    FStore = std::move(store);
    // The drives were handed a plain pointer to the earlier store, so they are dropped and made
    // again by Drive with the new one. The sign-in flags belong to those drives and go with them.
    for (auto& d : FDrives) d.reset();
    FSignedIn = {};
}

TCloudDrive* TTransferInternetLocations::Drive(TFileLocation location) {
    const int i = ProviderOf(location);
    if (i < 0) return nullptr;
    auto& drive = FDrives[static_cast<size_t>(i)];
    if (!drive) {
        if (!FStore) FStore = std::make_unique<TCloudTokenStore>(CloudTokenFileName(), !PortableMode);
        const auto provider = static_cast<TCloudProvider>(i);
        drive = MakeCloudDrive(provider, CloudEndpointsOf(provider), CloudAppOf(provider), FStore.get());
        // The options are handed over once, when the drive is made. A later change of HttpOptions
        // does not reach a drive that already exists.
        drive->Options = HttpOptions;
    }
    return drive.get();
}

bool TTransferInternetLocations::CloudSignedIn(TFileLocation drive) {
    const int i = ProviderOf(drive);
    return i >= 0 && FSignedIn[static_cast<size_t>(i)];
}

bool TTransferInternetLocations::CloudSignIn(TFileLocation location) {
    TCloudDrive* drive = Drive(location);
    if (!drive) return false;
    // Drive returned non-null, so ProviderOf gives a valid slot here. The reference lets the
    // returns below set the flag in place, and a set flag skips the token test on later calls.
    bool& signedIn = FSignedIn[static_cast<size_t>(ProviderOf(location))];
    if (signedIn) return true;
    // The stored tokens first; a refused access token is refreshed where the provider allows it.
    drive->LoadTokens();
    drive->ResetCancel();
    // A refresh token alone is worth a test, since the access token may be missing or expired.
    if ((!drive->Tokens.Access.empty() || !drive->Tokens.Refresh.empty()) &&
        RunInBackground([drive] { return drive->TestTokens(); }, {}, {}, {}))
        return signedIn = true;
    // With OpenBrowser set, the sign-in goes on even without a registered application.
    if (CloudAppOf(drive->Provider()).ClientId.empty() && OpenBrowser == nullptr) {
        MessageDlg(kCloudTexts("txtNoApplication"), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
        return false;
    }
    // Ends a wait that an earlier sign-in may still have running before a new listener is made.
    StopRedirectServer();
    TLoopbackRedirect redirect(0, "/");
    redirect.Page = AnswerPage;
    // The code is exchanged with the same redirect address that the authorization page got, and
    // with the verifier belonging to the challenge sent there. A provider refuses the exchange if
    // either differs.
    redirect.OnCode = [&](const std::string& code) {
        return drive->ExchangeCode(code, redirect.RedirectURI(), redirect.Pkce().Verifier);
    };
    // The listener must be up before the browser opens, or the redirect could arrive with nothing
    // to answer it.
    if (!redirect.Listen()) {
        MessageDlg(QString::fromStdString(redirect.LastError()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
        return false;
    }
    const std::string url = drive->AuthorizationURL(redirect.RedirectURI(), redirect.State(), redirect.Pkce().Challenge,
                                                    TLanguageDispatcher::Instance().ActiveLanguage());
    QString error;
    if (!(OpenBrowser ? OpenBrowser(url) : ShellExecute().OpenWithDesktop(QString::fromStdString(url), error))) {
        MessageDlg(error, QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
        return false;
    }
    // Points to a local object, so it is set just for the wait and cleared right after.
    // StopRedirectServer can then reach only a live listener.
    FRedirect = &redirect;
    TRedirectResult result;
    // The outcome is kept in result, as the later checks need the exact kind and not just true or
    // false.
    RunInBackground([&] { return (result = redirect.Wait(SignInTimeoutMs)).Kind == TRedirectResult::rkCode; },
                    kCloudTexts("IDS_109"), {}, [&] { redirect.Cancel(); });
    FRedirect = nullptr;
    // A code alone is not enough; an access token must be there as well. These failures show no
    // message box, and only a state mismatch is logged.
    if (result.Kind != TRedirectResult::rkCode || drive->Tokens.Access.empty()) {
        if (result.Kind == TRedirectResult::rkStateMismatch) LogWrite(lcGui, LogLevel::Warning, "cloud sign-in: the redirect's state did not match");
        return false;
    }
    return signedIn = true;
}

void TTransferInternetLocations::StopRedirectServer() {
    if (FRedirect) FRedirect->Cancel();
}

void TTransferInternetLocations::CloudSignOut(TFileLocation location) {
    TCloudDrive* drive = Drive(location);
    if (!drive) return;
    // The flag and the tokens go first, so the program is signed out locally even if the logout
    // page does not open.
    FSignedIn[static_cast<size_t>(ProviderOf(location))] = false;
    drive->ClearTokens();
    const std::string logout = drive->Endpoints().Logout;
    QString error;
    if (OpenBrowser)
        OpenBrowser(logout);
    else
        ShellExecute().OpenWithDesktop(QString::fromStdString(logout), error);
}

bool TTransferInternetLocations::CloudList(TFileLocation location, std::vector<TRemoteFileInfo>& files) {
    files.clear();
    TCloudDrive* drive = Drive(location);
    if (!drive) return false;
    drive->ResetCancel();
    if (!RunInBackground([drive] { return drive->GetDriveInfo(); }, {}, {}, {})) {
        // A listing error is reported, never shown as a shorter list.
        MessageDlg(QString::fromStdString(drive->LastError()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
        return false;
    }
    // Folders are left out; only files can be picked as databases.
    for (const TCloudItem& item : drive->Items())
        if (!item.IsFolder) files.push_back({item.Name, item.Modified, item.Size});
    return true;
}

bool TTransferInternetLocations::CloudDelete(TFileLocation location, const std::string& name) {
    TCloudDrive* drive = Drive(location);
    if (!drive) return false;
    drive->ResetCancel();
    if (RunInBackground([&] { return drive->Delete(name); }, {}, {}, {})) return true;
    MessageDlg(QString::fromStdString(drive->LastError()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
    return false;
}

// Runs one upload or download with a progress window. The drive's callback writes done and total,
// which RunInBackground gets as pointers; they are atomic because the work runs in the background.
// The callback always returns true, as cancelling goes through drive.Cancel.
bool TTransferInternetLocations::Transfer(TCloudDrive& drive, bool upload, const std::string& file,
                                          const std::function<bool()>& work) {
    std::atomic<int64_t> done{0}, total{0};
    drive.ResetCancel();
    drive.SetProgress([&](int64_t d, int64_t t) {
        done = d;
        total = t;
        return true;
    });
    // Shows the part after the last slash: "/tmp/a.db" gives "a.db". Without a slash, npos + 1
    // wraps to 0 and the whole name is kept.
    const QString name = QString::fromStdString(file.substr(file.find_last_of('/') + 1));
    const bool ok = RunInBackground(work, kCloudTexts(upload ? "txtCloudUpload" : "txtCloudDownload"), name,
                                    [&drive] { drive.Cancel(); }, &done, &total);
    // The callback holds references to the local counters, so it must be removed before they go
    // out of scope.
    drive.SetProgress({});
    return ok;
}

// Signs in first, which may open the browser. A failed sign-in gives the fixed text below; a
// failed transfer gives the drive's own error.
bool TTransferInternetLocations::CloudDownload(TFileLocation location, const std::string& name,
                                               const std::string& localPath, std::string& error) {
    TCloudDrive* drive = Drive(location);
    if (!drive || !CloudSignIn(location)) {
        error = "Access tokens expired.";
        return false;
    }
    if (Transfer(*drive, false, localPath, [&] { return drive->Download(name, localPath); })) return true;
    error = drive->LastError();
    return false;
}

bool TTransferInternetLocations::CloudUpload(TFileLocation location, const std::string& localPath,
                                             const std::string& name, std::string& error) {
    TCloudDrive* drive = Drive(location);
    if (!drive || !CloudSignIn(location)) {
        error = "Access tokens expired.";
        return false;
    }
    // Upload takes the local path first, Download the remote name first.
    if (Transfer(*drive, true, localPath, [&] { return drive->Upload(localPath, name); })) return true;
    error = drive->LastError();
    return false;
}

// Tries three ways in order: an http(s) address serves as its own remote address and is read-only,
// a known combined address is kept, and otherwise the profile is found by display name. A local
// cache path already set is kept.
bool ResolveInternetRecord(TCurFile& file) {
    if (StartsWithText(file.DisplayFileName, "http://") || StartsWithText(file.DisplayFileName, "https://")) {
        file.RemoteFileName = file.DisplayFileName;
        file.IsReadOnly = true;
        if (file.LocalFileName.empty()) file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        return true;
    }
    // The combined address (with the port) names the profile exactly; a
    // recent-files entry carries only the display address.
    if (!file.RemoteFileName.empty() && FindServerOfAddress(file.RemoteFileName)) return true;
    if (!SettingsContainer) return false;
    const TServerItem* server = SettingsContainer->Servers.FindByDisplayName(file.DisplayFileName);
    if (!server) return false;
    const size_t slash = file.DisplayFileName.rfind('/');
    // The profile adds the rest of the address, so only the file name is passed: "server/dir/a.db"
    // gives "a.db", and a text without a slash is used whole.
    file.RemoteFileName = server->CombineURL(file.DisplayFileName.substr(slash == std::string::npos ? 0 : slash + 1));
    if (file.LocalFileName.empty()) file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
    // The new address must lead back to a profile. When it does not, the result is false although
    // the record has already been filled in.
    return FindServerOfAddress(file.RemoteFileName) != nullptr;
}

}  // namespace nv
