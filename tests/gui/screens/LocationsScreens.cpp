// Screens of the master-password prompt, the key file generator and the new-database dialog.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <string>

#include "Screens.h"
#include "app/SettingsKeys.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
#include "gui/PasswordEditXP.h"
#include "locations/ExtKeyGenerator.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/NewFile.h"
#include "locations/PasswordPrompt.h"

namespace nv::screens {

namespace {

// A small database with comments and the given authentication, written once per run.
std::string LocationsSampleDatabase(TAuthenticationType auth) {
    // The static directory lives until the program ends, when QTemporaryDir removes it with its
    // files. The number of the authentication type is part of the file name, so each type gets a
    // database of its own, and a second prompt with the same type finds the file and skips the
    // writing.
    static QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("Family-%1.pswd").arg(auth)).toStdString();
    if (!QFile::exists(QString::fromStdString(path))) {
        TPassFile db;
        db.Loaded();
        db.AuthType = auth;
        db.Comments = "Logins of the whole family: bank, mail, school and the holiday flat.";
        db.Hint = "The name of our first dog";
        db.NVServer = "vault.example.org";
        db.ServerUser = "anna";
        TCurFile f;
        // The salt goes into the same TCurFile that is asked for the key in the next line, so it
        // has to be set first.
        f.KDFSalt = db.FingerPrint;
        SavePassFileToFile(path, f.KeyFromPassword("sample", nullptr), db);
    }
    return path;
}

QWidget* OpenPrompt(TAuthenticationType auth, bool details, bool offline) {
    // This is a global setting, made before the prompt is constructed. ClosePrompt puts it back to
    // false.
    CommentsVisible = details;
    TCurFile file;
    file.LocalFileName = LocationsSampleDatabase(auth);
    // The prompt is given a fixed path to show. The real file lies in a temporary directory whose
    // name changes with each run, which would make the screens differ.
    file.DisplayFileName = "/home/anna/Documents/Norvane/Family.pswd";
    file.Location = offline ? flPWDServer : flLocal;
    file.Offline = offline;
    // The DB Manager button shows where the main window offers its Database Manager.
    SetDatabaseManagerPrompt([] { return false; });
    auto* w = new TfrmPasswordFilePrompt;
    QString error;
    // A failed load only writes a warning. The prompt is shown all the same, so the message in the
    // log is the sign that its content is missing.
    if (!w->LoadFile(file, error)) qWarning("prompt not loaded: %s", qPrintable(error));
    w->show();
    return w;
}

// Undoes what OpenPrompt changed globally. The Database Manager callback is taken away last, when
// the prompt no longer exists.
void ClosePrompt(QWidget* w) {
    CommentsVisible = false;
    delete w;
    SetDatabaseManagerPrompt({});
}

const TScreenRegistration kPrompt({"TfrmPasswordFilePrompt", [] { return OpenPrompt(atPasswordOnly, false, false); },
                                   ClosePrompt});

// The details variant also uses the second authentication type, so it works on a different sample
// file from the other two prompts.
const TScreenRegistration kPromptDetails({"TfrmPasswordFilePrompt-details",
                                          [] { return OpenPrompt(atPasswordAndExtKey, true, false); }, ClosePrompt});

const TScreenRegistration kPromptOffline({"TfrmPasswordFilePrompt-offline",
                                          [] { return OpenPrompt(atPasswordOnly, true, true); }, ClosePrompt});

const TScreenRegistration kKeyGenerator({"TfrmExtKeyGenerator",
                                         [] {
                                             auto* w = new TfrmExtKeyGenerator;
                                             w->edtSaveFile->setText(QStringLiteral("family.nvk"));
                                             w->show();
                                             return static_cast<QWidget*>(w);
                                         },
                                         {}});

// The authentication type is used unchanged as the index in the combo box, so the order of the
// box's items has to agree with the values of the enumeration.
QWidget* OpenNewFile(int auth) {
    // The memorable-password button shows where a generator is installed.
    DatabaseDialogHooks().EasyPasswordGenerator = [](QString&) { return false; };
    auto* w = new TfrmNewFile;
    TCurFile file;
    // This is a folder without a file name. The name of the list is typed into its own field
    // below.
    file.LocalFileName = "/home/anna/Documents/Norvane";
    w->LoadFile(file, {});
    w->show();
    // findChild gives null when the object name or the class does not match. A control renamed in
    // the dialog has to be renamed here too.
    w->findChild<QLineEdit*>(QStringLiteral("edbListName"))->setText(QStringLiteral("Family"));
    w->findChild<QComboBox*>(QStringLiteral("cbAuthenticationType"))->setCurrentIndex(auth);
    w->findChild<TPasswordEditXP*>(QStringLiteral("edbEnterPassword"))->SetText(QStringLiteral("sample"));
    w->findChild<QComboBox*>(QStringLiteral("cbExtKeyFile"))->setEditText(QStringLiteral("keys/family.nvk"));
    w->findChild<QPlainTextEdit*>(QStringLiteral("memComments"))->setPlainText(QStringLiteral("Logins of the whole family"));
    return w;
}

const TScreenRegistration kNewFile({"TfrmNewFile", [] { return OpenNewFile(atPasswordOnly); }, {}});

const TScreenRegistration kNewFileKey({"TfrmNewFile-keyfile", [] { return OpenNewFile(atPasswordAndExtKey); }, {}});

}  // namespace

}  // namespace nv::screens
