// Screens of the maintenance dialogs: advanced search, clean-up, duplicates,
// search and replace, several entries, type change and the comparison.
#include <QCheckBox>
#include <QLineEdit>

#include "HeldDatabase.h"
#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/ChangeType.h"
#include "entries/CompareDetails.h"
#include "entries/MultipleObjects.h"
#include "entries/OldPasswords.h"
#include "entries/SearchAndReplace.h"
#include "entries/SearchDuplicates.h"
#include "entries/SearchPass.h"
#include "gui/MainWindowServices.h"

namespace nv::screens {

namespace {

// The one database behind the screens of these dialogs. The session is declared before Db because
// members are initialised in that order, and OpenNewDatabase needs a finished session to return
// the database from. The constructor body then fills it with one folder of four entries.
struct TMaintenanceSample {
    TSession Session;
    TPassFile& Db = OpenNewDatabase(Session);
    TMaintenanceSample() {
        Db.Loaded();
        struct TDef {
            const char* Id;
            const char* User;
            const char* Pass;
            const char* Url;
        } defs[] = {
            {"Online banking", "alice", "Kq7#vT2m", "https://bank.example.com/"},
            {"Web shop", "alice", "Kq7#vT2m", "https://shop.example.com/"},
            {"Mail", "alice@example.com", "x9!Lm2pQ", "https://mail.example.com/"},
            {"Forum", "alice", "hunter2", "https://forum.example.com/"},
        };
        // This stays the only item on the top level, as Entry() looks for the entries in
        // Passwords[0].
        TInfo2Item& folder = Db.Passwords.Add();
        folder.SetIsGroup(true);
        folder.ID = "Private";
        for (const TDef& d : defs) {
            // The data overlap on purpose of the searches: Online banking and Web shop share a
            // password, and three of the four logins are "alice".
            TInfo2Item& e = folder.SubItems.Add();
            e.ID = d.Id;
            e.SetLogin(d.User);
            e.SetPass(d.Pass);
            e.SetURL(d.Url);
            e.SetComment("Opened in 2019");
            e.Category = "Finance";
            e.SetCDate(45300.5);
        }
        folder.SubItems[0].Importance = 0;
        Db.Categories.Add("Finance");
    }
};

// Built when the first screen asks for it and then shared. A change made by one screen therefore
// shows in those opened after it.
TMaintenanceSample& Sample() {
    static TMaintenanceSample sample;
    return sample;
}

// The index follows the order of the definitions: 0 is Online banking, 1 Web shop, 2 Mail and 3
// Forum. Other values are out of range.
TInfo2Item& Entry(int i) { return Sample().Db.Passwords[0].SubItems[i]; }

// Opens the form on the sample database; it is released on close.
TScreen WithDatabase(const char* name, std::function<QWidget*()> open) {
    // The opener prepares the form and returns it unshown, since show() is called here. Whatever
    // it runs, such as a search, is therefore done before the form appears.
    return {name,
            [open] {
                QWidget* w = open();
                w->show();
                return w;
            },
            [](QWidget* w) { delete w; }};
}

const TScreenRegistration kSearch(WithDatabase("TfrmSearchPass", [] {
    auto* w = new TfrmSearchPass(nullptr, &Sample().Db);
    w->edtUserName->setText(QStringLiteral("alice"));
    w->bbnSearchClick();
    return w;
}));

const TScreenRegistration kOldPasswords(WithDatabase("TfrmOldPasswords", [] {
    auto* w = new TfrmOldPasswords(nullptr, Sample().Session, false);
    w->chkShowNeverUsed->setChecked(true);
    return w;
}));

const TScreenRegistration kDuplicates(WithDatabase("TfrmSearhDuplicates", [] {
    auto* w = new TfrmSearhDuplicates(nullptr, Sample().Session);
    w->chkUserName->setChecked(true);
    w->acFindExecute();
    return w;
}));

const TScreenRegistration kReplace(WithDatabase("TfrmSearchAndReplace", [] {
    auto* w = new TfrmSearchAndReplace(nullptr, &Sample().Db);
    // The text occurs in the address of each of the four entries and in the login of Mail. Only
    // the search is started, not the replacement.
    w->edtSearchFor->setText(QStringLiteral("example.com"));
    w->edtReplaceWith->setText(QStringLiteral("example.org"));
    w->btnSearchClick();
    return w;
}));

const TScreenRegistration kMultiple(WithDatabase("TfrmMultipleObjects", [] {
    // Gives the middle one of the three chosen entries a different comment, while their category
    // stays equal. The change remains in the shared sample.
    Entry(1).SetComment("Changed in 2023");
    return new TfrmMultipleObjects(nullptr, Sample().Db, {&Entry(0), &Entry(1), &Entry(2)});
}));

const TScreenRegistration kChangeType(WithDatabase("TfrmChangeType", [] {
    return new TfrmChangeType(nullptr, Sample().Db, {&Entry(0), &Entry(3)});
}));

const TScreenRegistration kCompare(WithDatabase("TfrmCompareDetails", [] {
    // These two agree in login, password and category but differ in name and address, so the
    // comparison has both equal and unequal fields.
    return new TfrmCompareDetails(nullptr, &Sample().Db, Entry(0), Entry(1));
}));

}  // namespace

}  // namespace nv::screens
