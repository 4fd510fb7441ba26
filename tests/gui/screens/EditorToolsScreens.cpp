// Screens of the editor's small dialogs: custom field, second password,
// URL template, sequences and the custom mode editor.
#include <QAction>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QObject>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"
#include "entries/CustomFieldEditor.h"
#include "entries/CustomModeEditor.h"
#include "entries/DocumentEditor.h"
#include "entries/SecondPassword.h"
#include "entries/SequenceEditor.h"
#include "entries/UrlTemplate.h"
#include "webform/ProtectedLogin.h"
#include "webform/WebFormEditor.h"

namespace nv::screens {

namespace {

// Defines one screen per small entry dialog: each registration pairs a name with a function that
// builds the dialog on sample data and shows it. The sample entries, fields and actions are
// function-local statics, so they are created when a screen first needs them and then shared by
// later openings; anything a dialog changes in them in place is still there the next time. Simple
// adds the close function, which deletes the window, so each open function must return a widget
// made with new. Shown hands its argument back so that building, showing and returning fit in one
// expression.
QWidget* Shown(QWidget* w) {
    w->show();
    return w;
}

// A screen whose window is deleted on close.
TScreen Simple(const char* name, std::function<QWidget*()> open) {
    // Deleting through QWidget* runs the destructor of the real dialog class, because QObject's
    // destructor is virtual; one close function therefore serves all these dialogs.
    return {name, std::move(open), [](QWidget* w) { delete w; }, true};
}

// The field is owned by the static container, not by this function, so the returned reference
// stays valid after the dialog closes. The container is declared first because the initializer
// below adds to it.
TPswField& SampleField() {
    static TPswFields fields;
    // The lambda runs on the first call only, so reopening the screen does not add a second "Door
    // code". Its explicit reference return type matters: without it the lambda would return a
    // copy, to which this non-const reference could not bind.
    static TPswField& field = []() -> TPswField& {
        TPswField& f = fields.Add();
        f.name = "Door code";
        f.SetValue("4711");
        f.InputId = "door";
        return f;
    }();
    return field;
}

// Unlike SampleDocument and SampleLogin, this sets its value on every call, so the 50-character
// title is restored even if a dialog changed it.
TInfo2Item& SampleEntry() {
    static TInfo2Item item;
    item.ID = "Online banking at the savings bank of the old town";
    return item;
}

const TScreenRegistration kCustomField(Simple("TfrmEditCustomField", [] { return Shown(new TfrmEditCustomField(nullptr, nullptr, SampleField())); }));

const TScreenRegistration kSecondPassword(Simple("TfrmSecondPassword", [] {
                                               // Static because the dialog is given the key's
                                               // address: a local key would be gone when the lambda
                                               // returns, while the window is still open.
                                               static const TKey128 key{};
                                               return Shown(new TfrmSecondPassword(nullptr, &key));
                                           }));

const TScreenRegistration kAskSecondPassword(Simple("TfrmAskSecondPassword", [] { return Shown(new TfrmAskSecondPassword(nullptr, SampleEntry())); }));

const TScreenRegistration kURLTemplate(Simple("TfrmAddURLTemplate", [] {
                                            return Shown(new TfrmAddURLTemplate(
                                                nullptr, QStringLiteral("https://www.example.com/shop/cart.html?id=7")));
                                        }));

const TScreenRegistration kSequenceEditor(Simple("TfrmCreateTemplate", [] {
                                               auto* w = new TfrmCreateTemplate(nullptr);
                                               // The menu and the sequence are both filled before
                                               // the window is shown. The PIN field appears only in
                                               // the menu; the sequence loaded next does not use
                                               // it.
                                               w->BuildCustomFieldMenu({QStringLiteral("PIN")});
                                               w->LoadSequence(QStringLiteral("<USER><TAB><PASS><DELAY=1000><ENTER>"));
                                               return Shown(w);
                                           }));

const TScreenRegistration kSequenceList(Simple("TfrmAddTemplate", [] {
                                             auto* w = new TfrmAddTemplate(nullptr);
                                             w->ListBoxTemplates->addItems(
                                                 {"<USER><TAB><PASS><ENTER>", "<USER><ENTER><DELAY=500><PASS><ENTER>"});
                                             // Rows count from zero, so this selects the second
                                             // sequence, the one with the delay between user name
                                             // and password.
                                             w->ListBoxTemplates->setCurrentRow(1);
                                             // Called after the list is filled and a row selected,
                                             // so that it works from the final state of the list.
                                             w->UpdateActions();
                                             return Shown(w);
                                         }));

const TScreenRegistration kCustomMode(Simple("TfrmCustomMode", [] {
                                           // Parent of the actions below, so it deletes them and
                                           // the dialog does not have to. It is declared before
                                           // the vector and thus destroyed after it; the vector
                                           // holds plain pointers and frees nothing itself.
                                           static QObject owner;
                                           // Built once; each opening passes the same QAction
                                           // objects, so a shortcut changed on one of them would
                                           // still be changed when the screen is opened again.
                                           static std::vector<QAction*> actions = [] {
                                               std::vector<QAction*> list;
                                               const struct {
                                                   const char* Name;
                                                   const char* Caption;
                                                   bool Visible;
                                               } defs[] = {{"acSaveListAs", "Save as", true},
                                                           {"acBackup", "Backup", false},
                                                           {"acCopyTAN", "Copy TAN to Clipboard", true},
                                                           {"acSearchAdvanced", "Advanced Search", true}};
                                               for (const auto& d : defs) {
                                                   auto* a = new QAction(QString::fromLatin1(d.Caption), &owner);
                                                   a->setObjectName(QLatin1String(d.Name));
                                                   // QAction declares no property of this name, so Qt
                                                   // stores it as a dynamic property, to be read back
                                                   // with property("Tag"). All four actions get the
                                                   // same value.
                                                   a->setProperty("Tag", 110);
                                                   // Only acBackup is hidden, so the dialog receives
                                                   // one invisible action among three visible ones.
                                                   a->setVisible(d.Visible);
                                                   list.push_back(a);
                                               }
                                               // These indexes follow the order of defs: 0 is
                                               // acSaveListAs and 1 is the hidden acBackup.
                                               // Reordering the table would move the shortcuts to
                                               // other actions; the last two have none.
                                               list[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
                                               list[1]->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
                                               return list;
                                           }();
                                           return Shown(new TfrmCustomMode(nullptr, actions));
                                       }));

TInfo2Item& SampleDocument() {
    static TInfo2Item item;
    // The flag exists only for its initializer, which fills the entry once, on the first call. The
    // lambda needs no capture because item has static storage.
    static const bool filled = [] {
        TInfo2Item& d = item;
        // Nothing here calls Fields.Add, so the three fields indexed below must already exist once
        // the class is set; keep this call first.
        d.SetInfoClass(icDocument);
        d.ID = "Tax return 2025.pdf";
        d.Fields[0].SetValue("1536");
        d.Fields[1].SetValue("/home/alice/Documents/");
        d.Fields[2].SetValue("/home/alice/Documents/Tax return 2025.pdf");
        d.Category = "Finance";
        d.SetComment("Sent in March");
        d.SetCDate(45300.5);
        return true;
    }();
    (void)filled;
    return item;
}

const TScreenRegistration kDocument(Simple("TfrmDocumentEntry", [] { return Shown(new TfrmDocumentEntry(nullptr, nullptr, SampleDocument(), 2)); }));

TInfo2Item& SampleLogin() {
    static TInfo2Item item;
    static const bool filled = [] {
        TInfo2Item& e = item;
        e.ID = "Web shop";
        e.SetLogin("alice");
        e.SetPass("Kq7#vT2m");
        e.SetLoginId("login");
        // Adding the field inside the one-time initializer keeps the entry at a single PIN; done
        // on each call, every opening would append another.
        TPswField& pin = e.Fields.Add();
        pin.name = "PIN";
        pin.SetValue("1234");
        return true;
    }();
    (void)filled;
    return item;
}

const TScreenRegistration kWebForm(Simple("TfrmEditWebFormData", [] {
                                        // The browser's processes run without their sandbox here.
                                        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
                                        // Both variables are set before the dialog is created,
                                        // because Qt WebEngine reads them when it starts. They
                                        // apply to the whole process and stay set after this
                                        // screen is closed.
                                        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
                                        auto* w = new TfrmEditWebFormData(nullptr, SampleLogin());
                                        w->resize(900, 560);
                                        return Shown(w);
                                    }));

const TScreenRegistration kProtectedLogin(Simple("TfrmProtectedLogin", [] {
    auto* w = new TfrmProtectedLogin(nullptr);
    // Cleared between construction and show(), so the window already has this setting when it
    // receives its show event.
    w->AutoStart = false;
    w->lblStatus->setText(QStringLiteral("Shop sign-in"));
    return Shown(w);
}));

}  // namespace

}  // namespace nv::screens
