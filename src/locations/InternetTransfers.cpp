/*
 * Moves a database file between a local path and a server, lists server folders, and keeps a lock
 * file beside the remote file that tells which computer opened it. An address is matched to a
 * stored profile, a session is made for it, and RunTransfer runs the work on a worker thread while
 * the calling thread goes on serving events. Download and upload compare the server's lock with
 * this computer's identity and ask through the IInternetPrompts object in use when it belongs to
 * another. Failing to fetch or store a lock does not make the transfer fail; an answer refusing
 * the upload does.
 */
#include "locations/InternetTransfers.h"

#include <QApplication>
#include <QMessageBox>

#include <atomic>
#include <filesystem>
#include <functional>

#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/ProgressWindow.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/BackgroundWork.h"
#include "platform_desktop/MachineIdentity.h"

namespace nv {

namespace {
// Connection settings of every transfer.
const TTransferOptions InternetTransferOptions{};
}  // namespace

namespace {

const TFormTexts kInternetTransfersTexts("TfrmInternetDlg", {
    {"IDS_20", "Uploading file. Please wait..."},
    {"IDS_21", "Downloading file. Please wait..."},
    {"txtListError", "Error listing directory on server."},
    {"txtHostKeyChanged", "Host fingerprint has changed! Do you still want to connect?"},
    {"txtInternet1",
     "The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by "
     "your computer!"},
    {"txtInternet2",
     "The database on the server was downloaded by IP %s. The log file indicates that it was NOT downloaded by "
     "your computer! Are you sure you want to upload the file?"},
    {"txtInternet3",
     "NOTE: Please make sure NOT to share \"Internet files\" with multiple users. It was not designed as "
     "multi-user environment. If you do share a database with multiple users, your changes may be lost when "
     "another user overwrites the file."},
    {"txtOpenReadOnly", "Open read-only"},
    {"txtTakeOver", "Open and take over"},
});

IInternetPrompts gDefaultPrompts;
IInternetPrompts* gPrompts = nullptr;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool StartsWith(const std::string& lower, const char* prefix) { return lower.rfind(prefix, 0) == 0; }

// Runs the work on a worker thread while this thread serves its events and,
// unless silent, shows the progress window, whose Cancel ends the transfer.
bool RunTransfer(TTransferSession& session, bool silent, bool upload, const std::string& localPath,
                 const std::function<bool()>& work) {
    // Written by the worker and read by the progress display, hence atomic. The session keeps a
    // callback that refers to these locals, so later work on it must go through RunTransfer again,
    // which sets a new one.
    std::atomic<int64_t> done{0}, total{0};
    session.SetProgress([&](int64_t d, int64_t t) {
        done = d;
        total = t;
        return true;
    });
    // Without an application object there is no event loop to serve, so the work runs directly on
    // this thread.
    if (!qApp) return work();
    session.SetHostKeyChanged([&](const std::string& host, const std::string&, const std::string&) {
        bool accept = false;
        // The question has to appear on the thread that owns the windows. The blocking call makes
        // the worker wait for the answer, and it works only while that thread serves events;
        // called from that thread itself it would deadlock.
        QMetaObject::invokeMethod(qApp, [&] { accept = InternetPrompts().HostKeyChanged(host); },
                                  Qt::BlockingQueuedConnection);
        return accept;
    });
    QWidget* main = MainForm();
    // The earlier state is put back afterwards, so a main window that was already disabled is not
    // enabled by the end of a transfer.
    const bool wasEnabled = main && main->isEnabled();
    if (!silent && main) main->setEnabled(false);
    const bool result = RunInBackground(
        work, silent ? QString() : kInternetTransfersTexts(upload ? "IDS_20" : "IDS_21"),
        silent ? QString() : QString::fromStdString(ExtractFileName(localPath)), [&] { session.Cancel(); }, &done,
        &total);
    if (!silent && main) main->setEnabled(wasEnabled);
    session.SetHostKeyChanged({});
    return result;
}

// The lock step applies to the FTP family and SFTP; for HTTP and WebDAV profiles it is left out of
// both download and upload.
bool HasLockFile(const TServerItem& server) { return server.ServerType == stFTP || server.ServerType == stFTPS ||
                                                     server.ServerType == stFTPES || server.ServerType == stSFTP; }

// The lock-file name on the server: the remote name's extension replaced.
std::string RemoteLockName(const std::string& remoteName) { return LockFileName(remoteName); }

}  // namespace

IInternetPrompts::TForeignLock IInternetPrompts::ForeignLockOnOpen(const std::string& ip) {
    // The user decides between read-only and taking the lock over; without
    // an answer the other computer's lock file stays.
    if (!qApp) return flReadOnly;
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = FormatText(kInternetTransfersTexts("txtInternet1"), {QString::fromStdString(ip)});
    ask.Text = kInternetTransfersTexts("txtInternet3");
    ask.MainIcon = TTaskDialog::tdiWarning;
    constexpr int kReadOnly = 100, kTakeOver = 101;
    ask.Buttons = {{kInternetTransfersTexts("txtOpenReadOnly"), kReadOnly}, {kInternetTransfersTexts("txtTakeOver"), kTakeOver}};
    ask.DefaultButton = kReadOnly;
    ask.Execute();
    // Closing the dialog without choosing counts as read-only, so taking over needs an explicit
    // click.
    return ask.ModalResult == kTakeOver ? flTakeOver : flReadOnly;
}

bool IInternetPrompts::ForeignLockOnUpload(const std::string& ip) {
    // With nobody to ask the answer is no, which makes UploadInternetFile stop before it
    // overwrites the remote file.
    if (!qApp) return false;
    return MessageDlg(FormatText(kInternetTransfersTexts("txtInternet2"), {QString::fromStdString(ip)}) + "\n" + kInternetTransfersTexts("txtInternet3"),
                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool IInternetPrompts::HostKeyChanged(const std::string&) {
    if (!qApp) return false;
    return MessageDlg(kInternetTransfersTexts("txtHostKeyChanged"), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

TLockIdentity IInternetPrompts::LocalIdentity() { return {GetLocalIPAddresses(), GetSystemVolumeSerial()}; }

// The object set is not owned here: it must live until it is replaced, and setting nullptr brings
// the default prompts back.
IInternetPrompts& InternetPrompts() { return gPrompts ? *gPrompts : gDefaultPrompts; }
void SetInternetPrompts(IInternetPrompts* prompts) { gPrompts = prompts; }

// The returned profile belongs to the settings' list. remoteName may be null, and it is left
// untouched when no profile matches.
TServerItem* FindServerOfAddress(const std::string& address, std::string* remoteName) {
    if (!SettingsContainer) return nullptr;
    TServerItem* server = SettingsContainer->Servers.FindByURL(address);
    if (server && remoteName) {
        // The address without the profile's own part: the file name in its folder.
        const std::string base = server->CombineURL("");
        const size_t at = Lower(address).find(Lower(base));
        *remoteName = at == std::string::npos ? ExtractFileName(address) : address.substr(at + base.size());
        while (!remoteName->empty() && remoteName->front() == '/') remoteName->erase(0, 1);
    }
    return server;
}

namespace {

// The profile of an ftp://, sftp://, dav:// or davs:// address and the path on
// it. Null for other addresses, and (with error cleared) when no profile has it.
TServerItem* ServerOfTransferAddress(const std::string& address, std::string& remote, std::string& error) {
    const std::string lower = Lower(address);
    if (!StartsWith(lower, "ftp://") && !StartsWith(lower, "sftp://") && !StartsWith(lower, "dav://") &&
        !StartsWith(lower, "davs://"))
        return nullptr;
    TServerItem* server = FindServerOfAddress(address, &remote);
    if (!server) error.clear();
    return server;
}

}  // namespace

// readOnly goes both ways: true on entry skips the lock step, and it is set to true when the user
// opens a file locked elsewhere as read-only. Plain web addresses need no profile and have no lock
// step.
bool DownloadInternetFile(const std::string& address, const std::string& localPath, std::string& error,
                          bool silent, bool& readOnly) {
    const std::string lower = Lower(address);
    if (StartsWith(lower, "http://") || StartsWith(lower, "https://")) {
        // No profile is involved; the session serves only to carry the Cancel button's request to
        // the progress callback, which ends the download by returning false.
        TServerItem none;
        TTransferSession session(none, InternetTransferOptions);
        std::string failure;
        const bool ok = RunTransfer(session, silent, false, localPath, [&] {
            std::atomic<bool> cancel{false};
            return TTransferSession::DownloadURL(address, localPath, failure,
                                                 [&](int64_t, int64_t) { return !session.Cancelled(); },
                                                 InternetTransferOptions, &cancel);
        });
        if (!ok) error = failure;
        return ok;
    }
    std::string remote;
    // The profile is used until the function ends, while RunTransfer serves events in between, so
    // the settings' list must not be refilled during that time.
    TServerItem* server = ServerOfTransferAddress(address, remote, error);
    if (!server) return false;
    TTransferSession session(*server, InternetTransferOptions);
    const std::string localLock = LockFileName(localPath);
    IInternetPrompts& prompts = InternetPrompts();
    const TLockIdentity me = prompts.LocalIdentity();
    bool fetchedLock = false;
    const bool ok = RunTransfer(session, silent, false, localPath, [&] {
        if (!session.ForceFolder() || !session.Download(remote, localPath)) return false;
        if (!readOnly && HasLockFile(*server)) {
            // A lock file from an earlier opening goes first, so that what is found there later
            // comes from this download or from WriteLockFile below. A failed lock download just
            // leaves fetchedLock false and the opening goes on.
            std::filesystem::remove(localLock);
            fetchedLock = session.Download(RemoteLockName(remote), localLock);
        }
        return true;
    });
    if (!ok) {
        error = session.LastError();
        return false;
    }
    if (readOnly || !HasLockFile(*server)) return true;
    // The lock file warns, it never blocks the opening.
    bool write = true;
    if (fetchedLock) {
        try {
            const TLockFileInfo info = ReadLockFile(localLock);
            if (IsOwnLockFile(info, me)) {
                write = false;
            } else if (prompts.ForeignLockOnOpen(info.IP) == IInternetPrompts::flReadOnly) {
                readOnly = true;
                write = false;
            }
        } catch (const std::exception&) {
            LogCurrentException(lcPlatform, "lock file of the remote database not read");
        }
    }
    if (write && WriteLockFile(localLock, me, Now())) {
        TTransferSession lockSession(*server, InternetTransferOptions);
        // The result is not used: the database is already here, so a lock that cannot be stored
        // does not fail the opening.
        RunTransfer(lockSession, true, true, localLock, [&] { return lockSession.Upload(localLock, RemoteLockName(remote)); });
    }
    return true;
}

bool UploadInternetFile(const std::string& address, const std::string& localPath, std::string& error, bool silent,
                        bool withLockFile) {
    std::string remote;
    TServerItem* server = ServerOfTransferAddress(address, remote, error);
    if (!server) return false;
    const bool lockStep = withLockFile && HasLockFile(*server);
    const std::string localLock = LockFileName(localPath);
    IInternetPrompts& prompts = InternetPrompts();
    const TLockIdentity me = prompts.LocalIdentity();
    TTransferSession session(*server, InternetTransferOptions);
    // The lock is checked before the database is sent, because a refusal must come while the
    // remote file is still untouched. The check runs without a progress window, yet a foreign lock
    // is asked about even when silent is true.
    if (lockStep) {
        std::filesystem::remove(localLock);
        bool fetched = false;
        RunTransfer(session, true, false, localLock, [&] {
            fetched = session.ForceFolder() && session.Download(RemoteLockName(remote), localLock);
            return fetched;
        });
        // A lock that could not be fetched is treated as no lock, and the upload goes ahead.
        if (fetched) {
            try {
                const TLockFileInfo info = ReadLockFile(localLock);
                if (!IsOwnLockFile(info, me) && !prompts.ForeignLockOnUpload(info.IP)) {
                    error = session.LastError();
                    return false;
                }
            } catch (const std::exception&) {
                LogCurrentException(lcPlatform, "lock file of the remote database not read before the upload");
            }
        }
    }
    TTransferSession upload(*server, InternetTransferOptions);
    if (!RunTransfer(upload, silent, true, localPath, [&] { return upload.ForceFolder() && upload.Upload(localPath, remote); })) {
        error = upload.LastError();
        return false;
    }
    // Written only after the upload succeeded, with the current time; it replaces the lock of
    // another computer if the user agreed to overwrite.
    if (lockStep && WriteLockFile(localLock, me, Now())) {
        TTransferSession lockSession(*server, InternetTransferOptions);
        RunTransfer(lockSession, true, true, localLock, [&] { return lockSession.Upload(localLock, RemoteLockName(remote)); });
    }
    error.clear();
    return true;
}

// False covers both nothing to do, as with an unknown address or a protocol without locks, and a
// failed deletion.
bool DeleteInternetLockFile(const std::string& address) {
    std::string remote;
    TServerItem* server = FindServerOfAddress(address, &remote);
    if (!server || !HasLockFile(*server)) return false;
    TTransferSession session(*server, InternetTransferOptions);
    return RunTransfer(session, true, false, remote, [&] { return session.Delete(RemoteLockName(remote)); });
}

// silent suppresses only the error message; the transfer itself shows no progress window in either
// case. On failure list stays empty and error holds the session's text.
bool ListDirOnServer(TServerItem& server, TRemoteItems& list, std::string& error, bool silent) {
    list.clear();
    TTransferSession session(server, InternetTransferOptions);
    // The worker fills this local list; the caller's list gets the files alone, in the server's
    // order, after the transfer has succeeded.
    TRemoteItems all;
    const bool ok = RunTransfer(session, true, false, {}, [&] { return session.ForceFolder() && session.List(all); });
    if (!ok) {
        error = session.LastError();
        if (!silent && qApp)
            MessageDlg(kInternetTransfersTexts("txtListError") + "\n" + QString::fromStdString(error), QMessageBox::Warning);
        return false;
    }
    for (TRemoteItem& item : all)
        if (!item.IsFolder) list.push_back(std::move(item));
    return true;
}

}  // namespace nv
