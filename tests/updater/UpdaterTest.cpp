// The updater's window, its settings dialog and its background run, driven
// through their controls against a local HTTPS server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "HttpsTestServer.h"
#include "QtWait.h"
#include "TempFolder.h"
#include "TestSigner.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "platform/KeyStore.h"
#include "platform/fake/MemoryKeyStore.h"
#include "updater/UpdateSettings.h"
#include "updater/Updater.h"

using namespace nv;
using nvtest::THttpsAnswer;
using nvtest::THttpsTestServer;
using nvtest::TTestSigner;

namespace {

// Shows nothing on the desktop and records the text instead. It never emits a signal by itself:
// the tests emit Clicked and Closed on it to play the user's part.
class TFakeNotifier : public IUpdateNotifier {
public:
    explicit TFakeNotifier(std::vector<QString>& shown) : FShown(shown) {}
    void Show(const QString&, const QString& text, int) override { FShown.push_back(text); }

private:
    // A reference to a list of the fixture, so the texts can still be read after the window has
    // dropped its notifier.
    std::vector<QString>& FShown;
};

// Reports a missing control by its name. EXPECT is used because the ASSERT macros need a function
// that returns void.
template <class T>
T* Find(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Holds the server, the signer, the key store and the lists that the window's callbacks write to.
// The callbacks made in Setup capture this object, so the window must never outlive it.
class UpdaterTest : public ::testing::Test {
protected:
    THttpsTestServer Server;
    TTestSigner Signer;
    TempFolder Dir;
    TMemoryKeyStore Keys;
    std::vector<QString> Warnings, Questions, Notes, Opened, Notices;
    // What the Ask callback returns. It is read at the moment of the question, so a test can
    // change it while the window is open.
    bool AnswerYes = true;
    std::unique_ptr<TfrmUpdater> Form;
    // Not owned here: it points to the notifier most recently handed out through CreateNotifier
    // and is valid only as long as its owner keeps it.
    TFakeNotifier* LastNotifier = nullptr;

    // Mode, interval and last check are globals that survive from test to test, so each test
    // starts by setting them again. The empty file takes the place of the main program, whose
    // absence would end a search with an error.
    void SetUp() override {
        SetKeyStore(&Keys);
        UpdateMode = umAutoDownload;
        UpdateInterval = 1;
        g_LastCheck = 0;
        Dir.Put("bin/Norvane", "");
    }
    // The window goes first, while the key store is still set. The global pointer is then cleared
    // because Keys dies with the fixture.
    void TearDown() override {
        Form.reset();
        SetKeyStore(nullptr);
    }
    // The updater asks for the signature at the same path with ".sig" added, and the signature
    // covers exactly the bytes of the body. The -1 and false stand for a normal Content-Length.
    void PutSigned(const std::string& path, const std::string& body) {
        Server.Set(path, THttpsAnswer{200, "OK", body, {}, -1, false});
        Server.Set(path + ".sig", THttpsAnswer{200, "OK", Signer.Sign(body), {}, -1, false});
    }
    // Offers 16.0.6 (and 17.0.0, another major version) with a setup of 3000 bytes.
    void PutOffers() {
        // With 16.0.5 installed, 17.0.0 must be passed over and 16.0.6 listed. The setupfile is
        // relative to the information file, so "v16/setup.deb" becomes /download/v16/setup.deb.
        PutSigned("/download/norvane16.info",
                  "<updates><s edition='STANDARD' number='17.0.0' setupfile='v17.deb'>Norvane 17</s>"
                  "<s edition='STANDARD' number='16.0.6' importance='3' setupfile='v16/setup.deb' "
                  "date='2026-12-01'>Norvane 16</s></updates>");
        PutSigned("/download/v16/setup.deb", std::string(3000, 'p'));
    }
    // Every question, message and package start goes to a callback that records it, so a test can
    // run without a dialog or an installer getting in its way.
    TUpdaterSetup Setup(bool background) {
        TUpdaterSetup s;
        s.Background = background;
        s.Server = Server.Root();
        s.MainProgram = Dir / "bin/Norvane";
        s.InstalledVersion = "16.0.5";
        s.PublicKey = Signer.Public();
        // The server's own certificate is passed as the authority; without it the connection would
        // be refused.
        s.Transfer = TUpdateTransferOptions{Server.CAFile(), 5, 5, 5};
        s.DownloadParent = Dir.Path();
        s.Warn = [this](const QString& t) { Warnings.push_back(t); };
        s.Ask = [this](const QString& t) {
            Questions.push_back(t);
            return AnswerYes;
        };
        s.Inform = [this](const QString& t) { Notes.push_back(t); };
        s.OpenPackage = [this](const QString& f) {
            Opened.push_back(f);
            return true;
        };
        s.CreateNotifier = [this] {
            // The plain pointer is taken before the move, since the unique_ptr is empty
            // afterwards.
            auto notifier = std::make_unique<TFakeNotifier>(Notices);
            LastNotifier = notifier.get();
            return std::unique_ptr<IUpdateNotifier>(std::move(notifier));
        };
        return s;
    }
    // The new window is built before the assignment destroys the old one. References from an
    // earlier Open are dead after this call, and Status, Button and List look into the new window.
    TfrmUpdater& Open(TUpdaterSetup setup) {
        Form = std::make_unique<TfrmUpdater>(std::move(setup));
        return *Form;
    }
    QString Status() { return Find<QLabel>(Form.get(), "lblStatus")->text(); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(Form.get(), name); }
    QTreeWidget* List() { return Find<QTreeWidget>(Form.get(), "lvUpdates"); }
};

}  // namespace

TEST_F(UpdaterTest, SearchesDownloadsAndHandsThePackageToTheInstallerOnConsent) {
    PutOffers();
    TfrmUpdater& frm = Open(Setup(false));
    QSignalSpy finished(&frm, &TfrmUpdater::Finished);
    frm.Start();
    // The list need not be filled when Start returns, so the test waits for the row. Exactly one
    // row also shows that 17.0.0 was left out.
    ASSERT_TRUE(test::WaitUntil([&] { return List()->topLevelItemCount() == 1; }));
    const QTreeWidgetItem* row = List()->topLevelItem(0);
    EXPECT_EQ(row->text(0), "Norvane 16 16.0.6");
    EXPECT_EQ(row->text(1), "Critical");
    EXPECT_EQ(row->text(3), "3000");
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_EQ(Status(), "Status: Updates available for download.");
    EXPECT_TRUE(Find<QLabel>(&frm, "lblWhatsNew")->isVisibleTo(&frm));
    EXPECT_TRUE(Button("btnDownload")->isEnabled());
    EXPECT_FALSE(Button("btnInstall")->isEnabled());
    // A successful read is the last check, shared with the main program.
    EXPECT_EQ(Keys.ReadInteger("Settings", "g_LastCheck", 0), static_cast<int>(Date()));

    // The click returns once the download is over, so the status can be read on the next line
    // without waiting.
    Button("btnDownload")->click();
    EXPECT_EQ(Status(), "Status: Updates downloaded and ready for installation.");
    ASSERT_EQ(frm.Rows().size(), 1u);
    const std::string file = frm.Rows()[0].LocalFile;
    EXPECT_EQ(file, frm.DownloadFolder() + "/norvane-update-1.deb");
    EXPECT_FALSE(Button("btnDownload")->isEnabled());
    EXPECT_TRUE(Button("btnInstall")->isEnabled());

    // One click leads through the question, the opening of the package and the Finished signal,
    // each of them once.
    Button("btnInstall")->click();
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_TRUE(Questions[0].contains("Norvane 16 16.0.6"));
    EXPECT_EQ(Opened, std::vector<QString>{QString::fromStdString(file)});
    EXPECT_EQ(finished.count(), 1);
    // The installer reads the package after the updater has ended.
    Form.reset();
    // The download folder normally goes with its object, so a package that was handed over has to
    // be exempt from that removal.
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(UpdaterTest, DecliningNamesTheAptCommandAndAChangedFileIsNotOpened) {
    PutOffers();
    TfrmUpdater& frm = Open(Setup(false));
    frm.Start();
    ASSERT_TRUE(test::WaitUntil([&] { return Button("btnDownload")->isEnabled(); }));
    Button("btnDownload")->click();
    const std::string file = frm.Rows()[0].LocalFile;
    AnswerYes = false;
    // With the answer No, the user gets the command with the full path of the package, and
    // OpenPackage is not called.
    frm.InstallUpdates();
    ASSERT_EQ(Notes.size(), 1u);
    EXPECT_EQ(Notes[0], "To install the update, run:\nsudo apt install " + QString::fromStdString(file));
    EXPECT_TRUE(Opened.empty());
    // A file changed after its check is refused.
    Notes.clear();
    // Append mode keeps the signed content and adds one byte. The temporary stream closes at the
    // end of the statement, so the byte is in the file before the next check reads it.
    std::ofstream(file, std::ios::app) << "x";
    // Consent is given this time, so the refusal can only come from the changed file.
    AnswerYes = true;
    frm.InstallUpdates();
    ASSERT_EQ(Notes.size(), 1u);
    EXPECT_TRUE(Notes[0].startsWith("The downloaded file no longer carries a valid signature"));
    EXPECT_TRUE(Opened.empty());
}

// Each step opens a new window in the same fixture, so the request list and the stored settings
// carry over from one step to the next.
TEST_F(UpdaterTest, FailuresShowInTheStatusLine) {
    // No update server set: said so, nothing asked.
    TUpdaterSetup none = Setup(false);
    none.Server.clear();
    Open(std::move(none)).SearchForUpdates();
    EXPECT_EQ(Status(), "No update server is set.");
    // The main program missing beside the updater.
    TUpdaterSetup lonely = Setup(false);
    lonely.MainProgram = Dir / "bin/missing";
    Open(std::move(lonely)).SearchForUpdates();
    EXPECT_EQ(Status(), "No such file or directory");
    // Covers both steps above: without a server and without the main program the search ends
    // before it sends a request.
    EXPECT_TRUE(Server.Requests().empty());
    // The information file missing.
    Open(Setup(false)).SearchForUpdates();
    EXPECT_EQ(Status(), "Could not access information file. Error: 404 Not Found");
    // The default of -1 comes back because a failed read must not be stored as the last check;
    // otherwise the next automatic check would be put off.
    EXPECT_EQ(Keys.ReadInteger("Settings", "g_LastCheck", -1), -1);
    // A setup that cannot be fetched, and a download that the user cancels.
    PutOffers();
    // The setup itself is still served and only its signature is missing. That is enough to fail
    // the download, and no file may remain in the folder.
    Server.Set("/download/v16/setup.deb.sig", THttpsAnswer{404, "Not Found", "", {}, -1, false});
    TfrmUpdater& frm = Open(Setup(false));
    frm.SearchForUpdates();
    Button("btnDownload")->click();
    EXPECT_EQ(Status(), "Could not download setup file.\nError: 404 Not Found");
    EXPECT_TRUE(Button("btnDownload")->isEnabled());
    EXPECT_TRUE(std::filesystem::is_empty(frm.DownloadFolder()));
    // Restores the signature. The same window can try again because its download button was
    // enabled after the failure.
    PutOffers();
    // Must be queued before the click on the download button: that click blocks until the download
    // ends, and the timer fires in the event loop that runs meanwhile.
    QTimer::singleShot(0, Button("btnCancel"), &QPushButton::click);
    Button("btnDownload")->click();
    EXPECT_EQ(Status(), "Could not download setup file.\nError: The download was cancelled.");
    EXPECT_TRUE(std::filesystem::is_empty(frm.DownloadFolder()));
    // Once no download is running, the same button closes the window instead of cancelling.
    EXPECT_EQ(Button("btnCancel")->text(), "Close");
}

TEST_F(UpdaterTest, BackgroundRunNotifiesAndEndsByItself) {
    PutOffers();
    // Mode 1: only the notice, nothing downloaded; when it goes, the run ends.
    UpdateMode = umNotify;
    TfrmUpdater& notify = Open(Setup(true));
    QSignalSpy ended(&notify, &TfrmUpdater::Finished);
    // A background Start has finished its search when it returns, so the notice is checked without
    // waiting.
    notify.Start();
    EXPECT_FALSE(notify.isVisible());
    EXPECT_EQ(Notices, std::vector<QString>{"New updates available. Click here to download them."});
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(notify.DownloadsAvailable());
    ASSERT_NE(LastNotifier, nullptr);
    // The notice going away unclicked is what ends the run; until then Finished must not have been
    // emitted.
    emit LastNotifier->Closed();
    EXPECT_EQ(ended.count(), 1);

    // A click on the notice opens the window with the offers checked; it stays.
    TfrmUpdater& clicked = Open(Setup(true));
    QSignalSpy clickedEnded(&clicked, &TfrmUpdater::Finished);
    clicked.Start();
    emit LastNotifier->Clicked();
    // A notice also closes after a click. That second signal must not end the run, because the
    // user now works in the window.
    emit LastNotifier->Closed();
    EXPECT_TRUE(clicked.isVisible());
    EXPECT_EQ(List()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(Button("btnDownload")->isEnabled());
    EXPECT_EQ(clickedEnded.count(), 0);

    // Mode 0: downloaded first; a click on the notice then asks to install.
    Notices.clear();
    UpdateMode = umAutoDownload;
    TfrmUpdater& download = Open(Setup(true));
    QSignalSpy downloadEnded(&download, &TfrmUpdater::Finished);
    download.Start();
    // In this mode the setup has already been fetched when the notice appears, while in the notify
    // mode above nothing had been.
    EXPECT_TRUE(download.DownloadsAvailable());
    EXPECT_EQ(Notices, std::vector<QString>{"Update available. Click here to install them."});
    EXPECT_EQ(downloadEnded.count(), 0);
    emit LastNotifier->Clicked();
    // This is the first question of the whole test. The answer is Yes, so the package is opened
    // and the run ends.
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Opened.size(), 1u);
    EXPECT_EQ(downloadEnded.count(), 1);

    // A failed search ends the run at once, without a notice.
    Notices.clear();
    // Only the information file is replaced. The run must end inside Start and stay silent, with
    // neither a notice nor a warning.
    Server.Set("/download/norvane16.info", THttpsAnswer{404, "Not Found", "", {}, -1, false});
    TfrmUpdater& failed = Open(Setup(true));
    QSignalSpy failedEnded(&failed, &TfrmUpdater::Finished);
    failed.Start();
    EXPECT_EQ(failedEnded.count(), 1);
    EXPECT_TRUE(Notices.empty());
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(UpdaterTest, SettingsDialogSharesTheModeAndInterval) {
    TfrmUpdateSettings frm;
    frm.LoadIntoControls(umNotify, 7);
    auto* none = Find<QRadioButton>(&frm, "rbNoAutoUpdates");
    auto* download = Find<QRadioButton>(&frm, "rbAutoDownload");
    auto* interval = Find<QSpinBox>(&frm, "seInterval");
    EXPECT_TRUE(Find<QRadioButton>(&frm, "rbAutoPrompt")->isChecked());
    EXPECT_EQ(interval->value(), 7);
    none->click();
    // Without automatic checks the interval has no meaning, so the box and its label are both
    // disabled until another mode is chosen.
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_FALSE(Find<QLabel>(&frm, "lblInterval")->isEnabled());
    EXPECT_EQ(frm.CheckedMode(), umNoAutoUpdates);
    download->click();
    EXPECT_TRUE(interval->isEnabled());
    // The spin box stops at its maximum, so 400 becomes 365.
    interval->setValue(400);
    EXPECT_EQ(frm.Interval(), 365);

    // The routine takes the values on OK only; the updater then writes them
    // where the main program reads them.
    UpdateMode = umAutoDownload;
    UpdateInterval = 3;
    // ShowUpdateSettings blocks while its dialog is open, so the reaction is queued beforehand and
    // runs in the dialog's own event loop. The inner lambda copies its captures because it runs
    // after this one has returned.
    const auto answer = [](const char* button, std::function<void(QWidget*)> change) {
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            change(dialog);
            dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };
    // The mode is changed in the dialog before Cancel, so the unchanged global shows that the
    // choice was dropped.
    answer("btnCancel", [](QWidget* d) { d->findChild<QRadioButton*>("rbAutoPrompt")->click(); });
    EXPECT_FALSE(ShowUpdateSettings());
    EXPECT_EQ(UpdateMode, umAutoDownload);
    answer("btnOK", [](QWidget* d) {
        d->findChild<QRadioButton*>("rbAutoPrompt")->click();
        d->findChild<QSpinBox*>("seInterval")->setValue(14);
    });
    EXPECT_TRUE(ShowUpdateSettings());
    EXPECT_EQ(UpdateMode, umNotify);
    EXPECT_EQ(UpdateInterval, 14);
    g_LastCheck = 46000;
    SaveUpdaterSettings();
    EXPECT_EQ(Keys.ReadString("Settings", "g_UpdateMode", ""), "1");
    EXPECT_EQ(Keys.ReadString("Settings", "g_UpdateInterval", ""), "14");
    // Clears the globals so that the values checked below can only come from the store.
    UpdateMode = UpdateInterval = g_LastCheck = 0;
    LoadUpdaterSettings();
    EXPECT_EQ(UpdateMode, umNotify);
    EXPECT_EQ(UpdateInterval, 14);
    EXPECT_EQ(g_LastCheck, 46000);
}

// The program itself: "/bg" ends by itself (here: no update server is set);
// "/BG" is no background switch and opens the window, which stays.
TEST(UpdaterProgram, BackgroundStartEndsByItself) {
    TempFolder home;
    // This list is the child's whole environment. Home and configuration lie in the temporary
    // folder, so the user's own settings are neither read nor changed.
    const std::vector<std::string> env = {"HOME=" + home.Path(), "XDG_CONFIG_HOME=" + (home / ".config"),
                                          "QT_QPA_PLATFORM=offscreen", "LC_ALL=C"};
    const auto run = [&](const char* argument) {
        // Made before the fork: the child only calls exec.
        std::vector<char*> envp;
        // The pointers refer to the strings in env, which outlive the call. The list must end with
        // a null pointer for execve.
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(NV_UPDATER_EXE), const_cast<char*>(argument), nullptr};
        const pid_t pid = ::fork();
        // If execve returns, it has failed. The child then leaves through _exit, which skips the
        // exit handlers of the test program, and 127 fails the comparison with 0.
        if (pid == 0) {
            ::execve(NV_UPDATER_EXE, argv, envp.data());
            ::_exit(127);
        }
        return pid;
    };
    // Asks every 20 ms instead of blocking. Returns the exit code, -2 if a signal ended the
    // program, or -1 if it still runs after the given time; 1500 ms makes 75 tries.
    const auto waitFor = [](pid_t pid, int ms) {
        int status = 0;
        for (int waited = 0; waited < ms; waited += 20) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    };
    EXPECT_EQ(waitFor(run("/bg"), test::kWaitMs), 0);
    const pid_t interactive = run("/BG");
    // Here -1 is the wanted result: the window is still open. The process then has to be ended and
    // collected by the test itself.
    EXPECT_EQ(waitFor(interactive, 1500), -1);
    ::kill(interactive, SIGTERM);
    ::waitpid(interactive, nullptr, 0);
}
