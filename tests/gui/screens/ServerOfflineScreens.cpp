// Screens of the offline copies of server databases: the post-back dialog.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "Screens.h"
#include "gui/TaskDialog.h"
#include "gui/WarningStorage.h"
#include "mainwindow/MainWindow.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "server/ServerSyncDialog.h"

namespace nv::screens {

namespace {

// Builds a server database, an offline copy that differs from it and a journal of the differences,
// and shows them in the post-back dialog; a second screen shows the question asked before opening
// offline. The stub here answers requests with true, so no real sender is needed. Local is not
// handed to the dialog: it is saved to a file, and Copy carries that file's name and key. The
// sample must outlive the window that works on it.
struct NoRequests : IServerSyncRequests {
    bool CreateItem(TInfo2Item*, TInfo2Item&, const std::string&) override { return true; }
    bool CreateFolder(TInfo2Item*, TInfo2Item&, const std::string&) override { return true; }
    bool UpdateItem(TInfo2Item&, const std::string&) override { return true; }
    bool UpdateFolder(TInfo2Item&, const std::string&) override { return true; }
    bool MoveItem(TInfo2Item&, const std::string&, const std::string&) override { return true; }
    bool DeleteItems(const std::vector<std::string>&, const std::string&, const std::string&) override { return true; }
    bool CreateDocument(TInfo2Item&, TStream&, const std::string&) override { return true; }
    void SetSendingOffline(bool) override {}
};

// The server's database and an offline copy with an added, a changed and a deleted entry.
struct SampleSync {
    TPassFile Server, Local;
    TOfflineRecorder Journal;
    TCurFile Copy;
    NoRequests Requests;
    SampleSync() {
        Copy.LocalFileName = QDir::temp().filePath(QStringLiteral("nv-screens-team.pswe")).toStdString();
        Copy.FileType = ftPSWE;
        // The constructor's last line saves the file with this same key, so Copy matches the file
        // it names.
        Copy.Key = Copy.KeyFromPassword("sample", nullptr);
        Copy.ServerTime = Now();
        // Adds one entry to both databases, dated three days back, and returns the server's and
        // the local one. Callers finish with the pointers before the next Add, so nothing depends
        // on them staying valid while the lists grow.
        auto pair = [&](const char* name, const char* login, const char* url) {
            TInfo2Item& s = Server.Passwords.Add();
            s.ID = name;
            s.SetLogin(login);
            s.SetURL(url);
            s.SetCDate(Now() - 3);
            TInfo2Item& l = Local.Passwords.Add();
            s.AssignTo(l);
            return std::make_pair(&s, &l);
        };
        auto [s1, bank] = pair("Online banking", "anna.berger", "https://bank.example.org");
        // The copy's date moves to now while the server's stays three days old, which makes this a
        // change on the local side only.
        bank->SetCDate(Now());
        Journal.RecordUpdate(*bank);
        auto [s2, old] = pair("Old webmail", "anna", "https://mail.example.net");
        // The fingerprint is read before the entry is deleted, as the pointer must not be used
        // afterwards.
        Journal.RecordDelete(old->FingerPrint());
        Local.Passwords.Delete(Local.Passwords.IndexOf(old));
        // Added to Local only, so the server's database has no counterpart.
        TInfo2Item& shop = Local.Passwords.Add();
        shop.ID = "Stationery shop";
        shop.SetLogin("anna@example.org");
        shop.SetURL("https://shop.example.com/account");
        shop.SetCDate(Now());
        Journal.RecordInsert(shop);
        // Saved last, so that the file holds the change, the deletion and the insertion.
        SavePassFileToZip(Copy.LocalFileName, Copy.Key, Local);
    }
};

const TScreenRegistration kServerSync({"TfrmServerSync",
                                       [] {
                                           // Static, because the window is still in use after this
                                           // function returns. Each open replaces the sample, by
                                           // which time the capture loop has closed the previous
                                           // window.
                                           static std::unique_ptr<SampleSync> sample;
                                           sample = std::make_unique<SampleSync>();
                                           auto* w = new TfrmServerSync;
                                           w->Load(sample->Server, sample->Copy, sample->Journal, sample->Requests,
                                                   false);
                                           w->Analyse();
                                           w->show();
                                           return static_cast<QWidget*>(w);
                                       },
                                       {}});

const TScreenRegistration kOfflineOpen({"TaskDialog-OfflineOpen",
                                        [] {
                                            // Created once, on the first open, and owned by the
                                            // application object, so it must not be created before
                                            // QApplication exists.
                                            static TTaskDialog* dialog = new TTaskDialog(QApplication::instance());
                                            static TWarningStorage* warnings = new TWarningStorage(QApplication::instance());
                                            const TWarningEntry& w = warnings->Warnings()[wiOfflineMode];
                                            PrepareOfflineOpenQuestion(*dialog, w.Title, w.Text);
                                            QMessageBox* box = dialog->CreateDialog(nullptr);
                                            // show returns at once, whereas exec would wait for an
                                            // answer and the capture would never be reached.
                                            box->show();
                                            return static_cast<QWidget*>(box);
                                        },
                                        {}});

}  // namespace

}  // namespace nv::screens
