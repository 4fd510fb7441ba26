// The internet server profiles' dialogs, driven by their controls' names:
// the editor's presets and storing rules, the list's add, edit, delete and
// OK, and the advanced settings.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "DialogScript.h"
#include "LocationsTestEnv.h"
#include "database/settings/ProgramSettings.h"
#include "gui/PasswordEditXP.h"
#include "gui/MainWindowServices.h"
#include "locations/InternetProfileDialogs.h"
#include "locations/core/InternetProfiles.h"

using namespace nv;

namespace {

// Tests the profile editor, the profile list and the advanced settings through their controls.
// Forms are either loaded and stored directly, or run modally by ManageInternetServers with the
// answers queued in a TDialogScript. The profiles come from the fixture's Settings, reached
// through the global SettingsContainer. The dialogs work on copies, so the tests compare the
// working copy with the stored profile before and after OK or Cancel.
template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// Looks the button up at once but clicks it later, so that the calling script step can return
// before the dialog closes.
void Click(QWidget* w, const char* name) {
    QPushButton* b = Child<QPushButton>(w, name);
    TDialogScript::Later([b] { b->click(); });
}

class ProfileDialogs : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        SettingsContainer = &Settings;
    }
    void TearDown() override {
        SettingsContainer = nullptr;
        LocationsTest::TearDown();
    }
    // The returned pointer refers to the profile inside Settings.Servers, which owns it.
    TServerItem* AddProfile(TServerType type, const char* host, const char* path) {
        TServerItem* s = Settings.Servers.Add();
        s->ServerType = type;
        s->SetHost(host);
        s->Path = path;
        return s;
    }
    TSettingsContainer Settings;
};

TEST_F(ProfileDialogs, ANewCustomServerStartsAsSftpAndStoresWhatWasTyped) {
    // A number typed by hand is stored as it is. Auto in either spelling and an entry chosen from
    // the list are stored as an empty port, so 990 from the list gives an empty text and 2121
    // typed gives 2121.
    const struct {
        const char* Name;
        int PortIndex;  // chosen from the list, or -1 for typed
        const char* PortText;
        const char* Stored;
    } ports[] = {{"Auto chosen", 0, "", ""},
                 {"990 chosen", 2, "", ""},
                 {"auto typed", -1, "auto", ""},
                 {"number typed", -1, "2121", "2121"}};
    for (const auto& p : ports) {
        SCOPED_TRACE(p.Name);
        TfrmInternetProfile frm;
        TServerItem item;
        frm.LoadProfile(item, true);
        // The combo box lists the protocols in the order of TServerType, so a type serves directly
        // as its index.
        EXPECT_EQ(frm.cbProtocol->currentIndex(), stSFTP);
        EXPECT_EQ(frm.edtHost->text(), QString());
        EXPECT_EQ(frm.cbPort->currentText(), QStringLiteral("Auto"));
        EXPECT_EQ(frm.edtPath->text(), QStringLiteral("/"));
        EXPECT_FALSE(frm.btnOK->isEnabled()) << "no address yet";
        // The spaces and the scheme are there to be removed. The user name below is trimmed as
        // well, but the password keeps its spaces, since they may belong to it.
        frm.edtHost->setText(QStringLiteral("  ftp://files.example.org  "));
        EXPECT_TRUE(frm.btnOK->isEnabled());
        if (p.PortIndex >= 0)
            frm.cbPort->setCurrentIndex(p.PortIndex);
        else
            frm.cbPort->setEditText(QString::fromLatin1(p.PortText));
        frm.edtUserName->setText(QStringLiteral(" anna "));
        frm.edtPassword->SetText(QStringLiteral(" s3cret "));
        // Writes to the form's FTempServer and not to item, so the checks read the working copy.
        frm.StoreControls();
        EXPECT_EQ(frm.FTempServer.Host(), "files.example.org") << "the scheme is dropped";
        EXPECT_EQ(frm.FTempServer.Port, p.Stored);
        EXPECT_EQ(frm.FTempServer.UserName, "anna");
        EXPECT_EQ(frm.FTempServer.Password2(), " s3cret ") << "the password as typed";
    }
}

TEST_F(ProfileDialogs, APresetFillsANewProfileAndEditingKeepsTheUsersValues) {
    TServerItem item;
    {
        TfrmInternetProfile frm;
        frm.LoadProfile(item, true);
        // For a new profile, choosing a service fills in its protocol, host and path.
        frm.cbService->setCurrentIndex(5);  // Strato HiDrive
        EXPECT_EQ(frm.cbProtocol->currentIndex(), stWebDAVs);
        EXPECT_FALSE(frm.edtHost->text().isEmpty());
        EXPECT_EQ(frm.edtPath->text(), QStringLiteral("/users/<%USERNAME%>/Norvane/"));
        frm.edtUserName->setText(QStringLiteral("anna"));
        frm.StoreControls();
        // The working copy reaches the profile through this call.
        frm.FTempServer.AssignTo(item);
    }
    // The placeholder in the preset path has been replaced by the user name:
    // /users/<%USERNAME%>/Norvane/ with anna gives /users/anna/Norvane/.
    EXPECT_EQ(item.Path, "/users/anna/Norvane/");
    EXPECT_EQ(item.ServiceID, 5);
    // Host and port now differ from the preset, though ServiceID still names it. Loading with
    // false must select the service without filling its values in again.
    item.SetHost("dav.mine.example");
    item.Port = "8443";
    TfrmInternetProfile frm;
    frm.LoadProfile(item, false);
    EXPECT_EQ(frm.edtHost->text(), QStringLiteral("dav.mine.example"));
    EXPECT_EQ(frm.cbPort->currentText(), QStringLiteral("8443"));
    EXPECT_EQ(frm.edtPath->text(), QStringLiteral("/users/anna/Norvane/"));
    EXPECT_EQ(frm.cbService->currentIndex(), 5);
}

TEST_F(ProfileDialogs, TheProtocolDecidesAboutPassiveAndTheAdvancedSettings) {
    TfrmInternetProfile frm;
    TServerItem item;
    frm.LoadProfile(item, true);
    // One form goes through the rows in this order, so the order matters. FTP comes first and
    // again last, to show that its settings return after the other protocols.
    const struct {
        TServerType Type;
        bool PassiveEnabled, Advanced;
    } cases[] = {{stFTP, true, false},     {stSFTP, false, true},   {stFTPS, false, true}, {stFTPES, false, true},
                 {stWebDAV, false, false}, {stHTTPS, false, false}, {stFTP, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ServerTypeDisplayName(c.Type));
        frm.cbProtocol->setCurrentIndex(c.Type);
        EXPECT_EQ(frm.chkPassive->isEnabled(), c.PassiveEnabled);
        EXPECT_EQ(frm.btnAdvanced->isEnabled(), c.Advanced);
    }
    EXPECT_TRUE(frm.chkPassive->isChecked()) << "ticked by SFTP, kept when FTP comes back";
}

// The list dialog edits FTmpServers, a copy of the stored profiles. Cancel must leave the stored
// list and the caller's pointer alone, while OK hands back a pointer into the stored list.
TEST_F(ProfileDialogs, TheListEditsACopyAndOkReturnsTheFirstContainingProfile) {
    AddProfile(stFTP, "ftp.example.org", "/");
    TServerItem* sub = AddProfile(stFTP, "ftp.example.org", "/team/");
    AddProfile(stWebDAVs, "dav.example.org", "/db/");

    // Cancel discards a new, an edited and a deleted profile alike.
    {
        TDialogScript script;
        script.Then([](QWidget* w) {
            // Returning false tells the script that this is not the window the step waits for.
            if (w->objectName() != QStringLiteral("frmServersManager")) return false;
            auto* frm = static_cast<TfrmServersManager*>(w);
            // Runs once the list dialog is up. AddServer opens the editor as a further modal
            // dialog and the deletion asks a question, so both need an inner script queued
            // beforehand.
            TDialogScript::Later([frm] {
                TDialogScript inner;
                inner.Then([](QWidget* e) {
                    if (e->objectName() != QStringLiteral("frmInternetProfile")) return false;
                    Child<QLineEdit>(e, "edtHost")->setText(QStringLiteral("new.example.org"));
                    Click(e, "btnOK");
                    return true;
                });
                inner.Then([](QWidget* box) {
                    if (!qobject_cast<QMessageBox*>(box)) return false;
                    TDialogScript::Later([box] { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
                    return true;
                });
                frm->AddServer(0);
                // The three stored profiles and the new one, which the deletion below removes
                // again.
                EXPECT_EQ(frm->FTmpServers.Count(), 4);
                frm->acDeleteExecute();  // the new one, selected
                frm->vtServers->setCurrentItem(frm->vtServers->topLevelItem(0));
                EXPECT_EQ(frm->FTmpServers.Count(), 3);
                // Changes the first profile in the copy. The check of its host after the cancel
                // proves that the stored one is separate.
                frm->FTmpServers.GetItems(0).SetHost("changed.example.org");
                frm->btnCancel->click();
            });
            return true;
        });
        // Goes in as the profile to select and comes back as the chosen one. After a cancel it is
        // unchanged.
        TServerItem* chosen = sub;
        EXPECT_FALSE(ManageInternetServers(chosen));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(chosen, sub);
        EXPECT_EQ(Settings.Servers.Count(), 3);
        EXPECT_EQ(Settings.Servers.GetItems(0).Host(), "ftp.example.org");
    }
    // OK with the subfolder profile selected returns the root profile, listed first.
    TDialogScript script;
    script.Then([](QWidget* w) {
        if (w->objectName() != QStringLiteral("frmServersManager")) return false;
        auto* tree = Child<QTreeWidget>(w, "vtServers");
        EXPECT_EQ(tree->topLevelItem(1)->text(1), QStringLiteral("FTP"));
        EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("Custom Server"));
        EXPECT_TRUE(tree->topLevelItem(1)->isSelected()) << "the profile passed in";
        Click(w, "btnOK");
        return true;
    });
    TServerItem* chosen = sub;
    ASSERT_TRUE(ManageInternetServers(chosen));
    EXPECT_TRUE(script.Done());
    ASSERT_TRUE(chosen);
    // The profile for /team/ went in, but the one for / on the same host comes first in the list
    // and contains that folder, so it is returned. Comparing addresses also shows that the result
    // is not an element of the dialog's copy.
    EXPECT_EQ(chosen, &Settings.Servers.GetItems(0));
}

TEST_F(ProfileDialogs, AdvancedSettingsMapTheMethodAndKeepTheKeyFieldsForPasswordOnly) {
    // Stored values map to 1 for password, 2 for key and 0 for both. An unknown value such as 7 is
    // shown as password only, which disables the key fields.
    const struct {
        uint8_t Stored;
        const char* Radio;
        bool KeyFields;
    } cases[] = {{1, "rbPassword", false}, {2, "rbKey", true}, {0, "rbBoth", true}, {7, "rbPassword", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Radio);
        TServerItem item;
        item.ServerType = stSFTP;
        item.Authentication = c.Stored;
        item.PrivateKey = "/home/anna/.ssh/id_ed25519";
        TfrmAuthentication frm;
        frm.LoadProfile(item);
        EXPECT_TRUE(Child<QRadioButton>(&frm, c.Radio)->isChecked());
        EXPECT_EQ(frm.edtKeyFile->isEnabled(), c.KeyFields);
    }
    TServerItem item;
    item.ServerType = stSFTP;
    item.PrivateKey = "/keep/me";
    TfrmAuthentication frm;
    frm.LoadProfile(item);
    // The key fields are open with both methods, so they are filled here before switching to
    // password only.
    frm.rbBoth->setChecked(true);
    frm.edtKeyFile->setText(QStringLiteral("/home/anna/key"));
    frm.edtKeyPassword->SetText(QStringLiteral("phrase"));
    // The typed key stays in the controls, but StoreProfile does not copy it with this method, so
    // the profile keeps its earlier path.
    frm.rbPassword->setChecked(true);
    frm.StoreProfile(item);
    EXPECT_EQ(item.Authentication, 1);
    EXPECT_EQ(item.PrivateKey, "/keep/me") << "password only leaves the key fields alone";
    // With the key method the same texts are stored without being typed again.
    frm.rbKey->setChecked(true);
    frm.StoreProfile(item);
    EXPECT_EQ(item.Authentication, 2);
    EXPECT_EQ(item.PrivateKey, "/home/anna/key");
    EXPECT_EQ(item.KeyPassword(), "phrase");
}

}  // namespace
