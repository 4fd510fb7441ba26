// The main window in the test process: fakes for the session and the
// drives, no browsers, the main window's unit, and the window after its
// deferred start.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "QtWait.h"
#include "StorageTestEnv.h"
#include "app/SettingsKeys.h"
#include "database/settings/ProgramSettings.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
#include "gui/PasswordEditXP.h"
#include "gui/InstalledBrowsers.h"
#include "locations/PasswordPrompt.h"
#include "gui/ApplicationContext.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPlatform.h"
#include "platform_desktop/DriveEvents.h"
#include "platform_desktop/SessionMonitor.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

using namespace nv;

class MainWindowTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        SetBrowserSources(&FNoBrowsers);
        SetMainWindowPlatform({[this] { return std::make_unique<TSessionProxy>(Session); },
                               [this] { return std::make_unique<TDriveProxy>(Drive); },
                               [this] { return IdleSource ? IdleSource() : IdleMs; }, nullptr,
                               [this] { return TrayHost; }});
        Context = std::make_unique<TApplicationContext>(TApplicationContext::TLog::None);
        Context->Open();
        Start();
        WebSocketPort = 0;  // the browser channel on a free port
        // No backup after every opening; the tests of the backups ask for theirs.
        BackuponOpen = false;
    }
    void TearDown() override {
        Window.reset();
        Context.reset();
        SetMainWindowPlatform({});
        SetBrowserSources(nullptr);
        SetDatabaseManagerPrompt({});
        while (ModalDialogCount() > 0) LeaveModalDialog();
        SetClosingModalDialogs(false);  // a session end in one test must not close the next one's prompts
        StorageTest::TearDown();
    }
    // The window with the command line, after its deferred start.
    TfrmPassMain& Open(std::vector<std::string> args = {}) {
        Window = std::make_unique<TfrmPassMain>(std::move(args));
        EXPECT_TRUE(Window->StartingUp());
        EXPECT_TRUE(nv::test::WaitUntil([this] { return !Window->StartingUp(); }));
        nv::test::RunQueued();  // what the start queued at its end
        return *Window;
    }
    std::string ProgramFolderFile(const char* name) { return Dir / (std::string("app/") + name); }
    // A small database with the entries, opened by the password (a quick key derivation).
    std::string WriteDatabase(const std::string& name, const std::string& password, int entries = 1) {
        TPassFile db;
        db.Loaded();
        db.KDFType = kdfPBKDF2;
        db.KDFIterations = 1000;
        db.EncType = etAES_CBC;
        for (int i = 0; i < entries; ++i) db.Passwords.Add().ID = "Entry " + std::to_string(i);
        TCurFile f;
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        const std::string path = Dir / name;
        SavePassFileToFile(path, f.KeyFromPassword(password, nullptr), db);
        return path;
    }
    // Opens the database file through the Open command and the prompt; true when it is open.
    bool OpenDatabase(TfrmPassMain& w, const std::string& path, const QString& password) {
        w.Opener().ChooseDatabase = [path](TCurFile& file) {
            file = TCurFile{};
            file.DisplayFileName = file.LocalFileName = path;
            return true;
        };
        TDialogScript script;
        script.Then(Enter(password));
        w.Opener().acOpenListExecute();
        return script.Done() && w.WorkingFile();
    }
    // Answers the master-password prompt with the password.
    static TDialogScript::TStep Enter(const QString& password) {
        return [password](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
            w->findChild<TPasswordEditXP*>(QStringLiteral("edtPassword"))->SetText(password);
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"));
            TDialogScript::Later([ok] { ok->click(); });
            return true;
        };
    }
    // Fills the new-database dialog with the name and the password typed twice, and confirms.
    static TDialogScript::TStep FillNewDatabase(const QString& name, const QString& password) {
        return [name, password](QWidget* form) {
            if (form->objectName() != QStringLiteral("frmNewFile")) return false;
            form->findChild<QLineEdit*>(QStringLiteral("edbListName"))->setText(name);
            form->findChild<TPasswordEditXP*>(QStringLiteral("edbEnterPassword"))->SetText(password);
            form->findChild<TPasswordEditXP*>(QStringLiteral("edbRetypePassword"))->SetText(password);
            auto* ok = form->findChild<QPushButton*>(QStringLiteral("bbnOk"));
            TDialogScript::Later([ok] { ok->click(); });
            return true;
        };
    }
    static TDialogScript::TStep CancelPrompt() {
        return [](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return false;
            auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            TDialogScript::Later([cancel] { cancel->click(); });
            return true;
        };
    }
    // Clicks the message box's button with the caption (mnemonics ignored); keeps the box's text.
    static TDialogScript::TStep Click(const QString& caption, QString* text = nullptr) {
        return [caption, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text().remove(QLatin1Char('&')) != caption) continue;
                if (text) *text = box->text();
                TDialogScript::Later([b] { b->click(); });
                return true;
            }
            return false;
        };
    }

    std::unique_ptr<TApplicationContext> Context;
    std::unique_ptr<TfrmPassMain> Window;
    // The computer's idle time the window reads (unknown until a test sets it).
    int64_t IdleMs = -1;
    // Whether the desktop shows tray icons.
    bool TrayHost = true;
    // Where set, the idle time comes from here instead.
    std::function<int64_t()> IdleSource;
    TFakeSessionMonitor Session;
    TFakeDriveEvents Drive;

private:
    // The window owns what the factory makes; the fakes stay with the test.
    struct TSessionProxy : ISessionMonitor {
        explicit TSessionProxy(TFakeSessionMonitor& f) : Fake(f) {}
        bool RegisterSessionNotification(std::function<void(TSessionEvent)> h) override {
            return Fake.RegisterSessionNotification(std::move(h));
        }
        void UnregisterSessionNotification() override { Fake.UnregisterSessionNotification(); }
        TFakeSessionMonitor& Fake;
    };
    struct TDriveProxy : IDriveEvents {
        explicit TDriveProxy(TFakeDriveEvents& f) : Fake(f) {}
        bool Start(std::function<void(TDriveEvent)> h) override { return Fake.Start(std::move(h)); }
        void Stop() override { Fake.Stop(); }
        TFakeDriveEvents& Fake;
    };
    TBrowserSources FNoBrowsers{{}, [] { return std::string(); }};
};
