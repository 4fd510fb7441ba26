// A database, the settings and a fake window service for the browser prompts'
// tests, with a helper that answers the next prompt as a user would. Every
// global the prompts read is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include "app/SettingsKeys.h"
#include "browser/BrowserPrompts.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "platform_desktop/fake/FakeWindowService.h"

// Gives each prompt test its own database, settings and window service and hooks them into the
// globals the prompts read. The service callbacks capture the fixture and look at Server, TopBar
// and Selected when called, so a test may change these between prompts. A prompt blocks the
// routine that opens it, so WhenShown comes first: its timer fires inside the prompt's event loop
// and plays the user. TearDown unhooks the globals before the members they point to are destroyed.
class PromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        nv::SettingsContainer = &Settings;
        nv::TBrowserPromptServices& s = nv::BrowserPromptServices();
        s = {};
        s.Windows = [this] { return &Windows; };
        s.SetModified = [this] { ++Modified; };
        s.ServerDatabase = [this] { return Server; };
        s.InTopBarMode = [this] { return TopBar; };
        s.SelectedCollection = [this] { return Selected; };
        Windows.Windows[kBrowser] = {100, "/usr/lib/firefox/firefox", {200, 100, 1000, 700}};
        Windows.Windows[kExplorer] = {101, "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE", {0, 0, 400, 300}};
        Windows.Foreground = kBrowser;
    }
    void TearDown() override {
        nv::SettingsContainer = nullptr;
        nv::BrowserPromptServices() = {};
        nv::SetMainForm(nullptr);
        // A test that changes another global needs a line for it here, or the value carries over
        // into the next test.
        nv::AddonFill = true;
        nv::AddonSelectTopbar = false;
        nv::AutoClosePasswordSelect = 10;
        nv::HideExpiredSearch = true;
        nv::WarnSimilarPasswords = false;
    }

    nv::TInfo2Item& Add(nv::TInfo2Items& list, const char* name, const char* user, const char* pass, const char* url) {
        // Callers keep the returned address while adding more entries, so the list must not move
        // its items.
        nv::TInfo2Item& e = list.Add();
        e.SetFingerPrint(std::string(name) + "-fp");
        e.ID = name;
        e.SetLogin(user);
        e.SetPass(pass);
        e.SetURL(url);
        return e;
    }
    nv::TInfo2Item& Folder(nv::TInfo2Items& list, const char* name) {
        nv::TInfo2Item& f = list.Add();
        f.SetIsGroup(true);
        f.ID = name;
        return f;
    }

    // Runs act once on the first visible top-level window that accepts it
    // (objectName, or "QMessageBox" for a message box).
    static void WhenShown(const QString& name, std::function<void(QWidget*)> act) {
        // Polls until a window matches, so each call needs a prompt that opens; what act captures
        // by reference must live until then.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const bool match = name == QLatin1String("QMessageBox") ? qobject_cast<QMessageBox*>(w) != nullptr
                                                                         : w->objectName() == name;
                if (match && w->isVisible()) {
                    // Stopped before act runs, since act may turn the event loop (QTest::qWait
                    // does) and a second tick would run it again. Deletion is deferred because
                    // this code runs inside the timer's own signal.
                    timer->stop();
                    timer->deleteLater();
                    act(w);
                    return;
                }
            }
        });
        timer->start();
    }
    template <class T>
    static T* Find(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static constexpr nv::TWindowId kBrowser = 0x1000;
    static constexpr nv::TWindowId kExplorer = 0x2000;
    nv::TPassFile Db;
    nv::TSettingsContainer Settings;
    nv::TFakeWindowService Windows;
    nv::TInfo2Items* Selected = nullptr;
    int Modified = 0;
    bool Server = false;
    bool TopBar = false;
};
