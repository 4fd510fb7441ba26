// Screens of the browser prompts: entry selection, add entry, update password,
// update address (its three pages), the extension password, the permission prompt, the store-password
// prompt of the file tools, the custom browsers, and the top bar with its drop-downs.
#include <QCommandLinkButton>
#include <QListWidget>
#include <QMenu>
#include <QTreeView>
#include <QTreeWidget>

#include "Screens.h"
#include "browser/AddPassword.h"
#include "browser/CustomBrowser.h"
#include "browser/CustomBrowsers.h"
#include "browser/CustomizeTopBar.h"
#include "browser/ExternalPassword.h"
#include "browser/Permission.h"
#include "browser/SelectPassword.h"
#include "browser/StorePassword.h"
#include "browser/TopBar.h"
#include "browser/TopBarPopupForm.h"
#include "browser/TopBarToolbar.h"
#include "browser/UpdatePassword.h"
#include "browser/UpdateURL.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "gui/InstalledBrowsers.h"
#include "gui/Commands.h"
#include "gui/MainWindowServices.h"
#include "session/Session.h"

namespace nv::screens {

namespace {

// A small database: a folder and three logins of the same person.
TPassFile& PromptsSampleDatabase() {
    // Both statics are initialized on the first call only, so the lambda fills the database once
    // and later calls return the same entries. A change that one screen makes to them is still
    // there for the next.
    static TPassFile db;
    static bool filled = [] {
        TInfo2Item& work = db.Passwords.Add();
        work.SetIsGroup(true);
        work.ID = "Work";
        // The list is a parameter so that the same helper fills the top level and the Work folder.
        auto add = [](TInfo2Items& list, const char* name, const char* user, const char* url, const char* comment) {
            TInfo2Item& e = list.Add();
            e.ID = name;
            e.SetLogin(user);
            e.SetPass("Tr0ub4dor&3");
            e.SetURL(url);
            e.SetComment(comment);
            e.SetCDate(46000.4);
        };
        // The order of these calls fixes the positions that SampleEntries uses. The reference work
        // is still needed after Webmail has joined the same list, so this relies on Add leaving
        // earlier items in place.
        add(db.Passwords, "Webmail", "anna.berg", "https://mail.example.com/", "Personal mailbox");
        add(work.SubItems, "Webmail (work)", "a.berg", "https://mail.example.com/corp", "Company account");
        add(db.Passwords, "Mail forum", "anna.berg", "https://forum.example.org/", "");
        return true;
    }();
    (void)filled;
    return db;
}

// Picks the logins by position: Passwords[1] is Webmail, Passwords[0] is the Work folder whose
// SubItems[0] is Webmail (work), and Passwords[2] is Mail forum. The pointers lead into the static
// database, which keeps owning the entries.
std::vector<TInfo2Item*> SampleEntries() {
    TPassFile& db = PromptsSampleDatabase();
    return {&db.Passwords[1], &db.Passwords[0].SubItems[0], &db.Passwords[2]};
}

// Hands out one static item and writes these four fields again on each call, so a value edited
// through an earlier reference is back to the sample before the next screen uses it. The address
// carries a path and a query, as one taken from a login page would.
TInfo2Item& CapturedLogin() {
    static TInfo2Item item;
    item.ID = "Example shop";
    item.SetLogin("anna.berg");
    item.SetPass("Tr0ub4dor&3");
    item.SetURL("https://www.shop.example.com/account/login?next=%2Forders");
    return item;
}

// The form is built on the sample database, so that its folder box is filled.
template <class TForm>
TForm* PromptsWithDatabase() {
    return new TForm(PromptsSampleDatabase());
}

// Brings the form to one of its three pages by pressing its own buttons: 0 stays on the choice, 1
// presses btnAssociate and 2 presses btnCreate. The login and the entries are set before the
// press, so the page that follows has its data. The buttons are looked up by object name, which
// must stay in step with the form.
QWidget* OpenUpdateURL(int page) {
    auto* w = new TfrmUpdateURL(PromptsSampleDatabase());
    w->SetLogin(CapturedLogin(), CapturedLogin().GetURL());
    w->SetEntries(SampleEntries());
    w->show();
    // click() runs the directly connected slots before it returns, so no wait for events is needed
    // here.
    if (page == 1) w->findChild<QCommandLinkButton*>(QStringLiteral("btnAssociate"))->click();
    if (page == 2) w->findChild<QCommandLinkButton*>(QStringLiteral("btnCreate"))->click();
    return w;
}

// Objects at namespace scope are built before main, when there is no QApplication and no widget
// may be created. The form is therefore made inside the lambda, which runs later. The last value
// is the function that closes the screen, left empty here.
const TScreenRegistration kSelect({"TfrmSelectPassword",
                                   [] {
                                       auto* w = new TfrmSelectPassword;
                                       w->SetEntries(SampleEntries());
                                       w->show();
                                       return w;
                                   },
                                   {}});
// This form takes the database in its constructor, hence the helper. The login is passed by
// address, which stays valid after the lambda because the item is static.
const TScreenRegistration kAdd({"TfrmAddPassword",
                                [] {
                                    auto* w = PromptsWithDatabase<TfrmAddPassword>();
                                    w->SetInfoItem(&CapturedLogin());
                                    w->show();
                                    return w;
                                },
                                {}});
// Entry 1 is Webmail (work), the one inside the Work folder. The vector is a temporary and is gone
// after this statement, but the pointer taken from it leads into the static database and stays
// good.
const TScreenRegistration kUpdate({"TfrmUpdatePassword",
                                   [] {
                                       auto* w = new TfrmUpdatePassword;
                                       w->SetInfoItem(SampleEntries()[1]);
                                       w->show();
                                       return w;
                                   },
                                   {}});
// The caller is described by fixed values, so the prompt looks the same whatever runs on the
// machine.
const TScreenRegistration kPermission({"TfrmPermission",
                                       [] {
                                           auto* w = new TfrmPermission;
                                           w->PrepareCaller(QStringLiteral("/usr/bin/python3.11"), 4242,
                                                            QStringLiteral("Mail"), true);
                                           w->show();
                                           return w;
                                       },
                                       {}});
// The three screens share one form class, so the part after the hyphen is what tells their names
// apart.
const TScreenRegistration kUpdateURL0({"TfrmUpdateURL-choice", [] { return OpenUpdateURL(0); }, {}});
const TScreenRegistration kUpdateURL1({"TfrmUpdateURL-associate", [] { return OpenUpdateURL(1); }, {}});
const TScreenRegistration kUpdateURL2({"TfrmUpdateURL-new", [] { return OpenUpdateURL(2); }, {}});
// The same form serves two purposes: PrepareSet takes the message to show, while PrepareClear in
// the next screen takes none. One of them is called before show(), so the window appears in its
// final state.
const TScreenRegistration kExternalSet(
    {"TfrmExternalPassword-set",
     [] {
         auto* w = new TfrmExternalPassword;
         w->PrepareSet(QStringLiteral("An incoming connection from chrome-extension://abcdefghijklmnop was blocked."));
         w->show();
         return w;
     },
     {}});
const TScreenRegistration kExternalClear({"TfrmExternalPassword-clear",
                                          [] {
                                              auto* w = new TfrmExternalPassword;
                                              w->PrepareClear();
                                              w->show();
                                              return w;
                                          },
                                          {}});

// An entry of class icEncryptedFile that stands for two files and is named after the first of
// them. It belongs to no database; being static, it outlives the form that gets its address.
TInfo2Item& FilesEntry() {
    static TInfo2Item item;
    item.ID = "Tax return 2025.pdf.pwde";
    item.SetInfoClass(icEncryptedFile);
    item.SetPass("Tr0ub4dor&3");
    // Both paths travel in one string, each ended by a newline; the compiler joins the two
    // literals.
    item.Fields.AddFiles(
        "/home/anna/Documents/Tax/Tax return 2025.pdf.pwde\n"
        "/home/anna/Documents/Tax/Receipts 2025.zip.pwde\n");
    return item;
}

const TScreenRegistration kStore({"TfrmStorePassword",
                                  [] {
                                      auto* w = new TfrmStorePassword(PromptsSampleDatabase());
                                      w->SetInfoItem(&FilesEntry());
                                      w->show();
                                      return w;
                                  },
                                  {}});
// Each line of the list has the form name=value. The first value is a bare program path, the
// second is put together by CustomBrowserValue from a path and a parameter.
const TScreenRegistration kCustomBrowsers({"TfrmCustomBrowsers",
                                           [] {
                                               TStringList browsers;
                                               browsers.Add("Firefox Developer Edition=/opt/firefox-dev/firefox");
                                               browsers.Add(
                                                   "Chromium (work profile)=" +
                                                   CustomBrowserValue("/usr/bin/chromium", "--profile-directory=Work"));
                                               auto* w = new TfrmCustomBrowsers;
                                               w->SetBrowsers(browsers);
                                               // Index 1 is the Chromium line. Its name and value
                                               // are read back from the list, so they match what
                                               // SetBrowsers was given without being spelled out
                                               // twice.
                                               w->SelectBrowser(browsers.Names(1), browsers.ValueFromIndex(1));
                                               w->show();
                                               return w;
                                           },
                                           {}});
// Shows the Chromium browser of the list above in the form for a single browser, with the value
// built by the same CustomBrowserValue call.
const TScreenRegistration kCustomBrowser({"TfrmCustomBrowser",
                                          [] {
                                              auto* w = new TfrmCustomBrowser;
                                              w->SetBrowser(
                                                  "Chromium (work profile)",
                                                  CustomBrowserValue("/usr/bin/chromium", "--profile-directory=Work"));
                                              w->show();
                                              return w;
                                          },
                                          {}});
const TScreenRegistration kCustomizeTopBar({"TfrmCustomizeTopBar",
                                            [] {
                                                // Static, so that the toolbar outlives the lambda
                                                // while the form loaded from it stays open. Order is
                                                // set anew on each opening, which undoes changes
                                                // from an earlier one.
                                                static TTopBarToolbarEdit toolbar;
                                                toolbar.Order = ToolbarFromTable(DefaultTopBarSlots, false);
                                                auto* w = new TfrmCustomizeTopBar;
                                                w->LoadButtons(toolbar);
                                                // Rows count from zero, so this selects the second
                                                // button. It has to follow LoadButtons, since there
                                                // is no row to select before the list is filled.
                                                w->lbCurrent->setCurrentRow(1);
                                                w->show();
                                                return w;
                                            },
                                            {}});

// The main window the top bar stands in for: its commands and its database.
class TScreenTopBarHost final : public ITopBarHost {
public:
    // Registers ten commands that do nothing when run, then builds a database with the folders
    // Work and Home at the top, and Mail and the folder Bank inside Work. The database is complete
    // before the session gets it.
    TScreenTopBarHost() : Set(&Owner, "TfrmPassMain") {
        for (const char* name : {"acOptions", "acOpenList", "acSaveList", "acAddPassword", "acModify", "acPartialPassword",
                                 "acOpenURL", "acProtectedLogin", "acLock", "acSearch"})
            Set.Add({name}, [] {});
        auto db = std::make_unique<TPassFile>();
        TInfo2Item& work = db->Passwords.Add();
        work.SetIsGroup(true);
        work.ID = "Work";
        // Fixed fingerprints on this folder and on Mail let the screens name both in
        // SelectItem("screen-work", "screen-mail").
        work.SetFingerPrint("screen-work");
        TInfo2Item& mail = work.SubItems.Add();
        mail.ID = "Mail";
        mail.SetLogin("alice@example.com");
        mail.SetPass("Tr0ub4dor&3");
        mail.SetURL("https://mail.example.com");
        mail.SetFingerPrint("screen-mail");
        mail.Category = "Office";
        // Numbers the TANs 1 to 45 and marks those with i % 7 == 3 as used: 3, 10, 17, 24, 31, 38
        // and 45. That leaves 38 unused, with the used ones spread through the list.
        for (int i = 1; i <= 45; ++i) {
            TTANItem& tan = mail.EditTANs().Add();
            tan.sNumber = std::to_string(i);
            if (i % 7 == 3) tan.Used = 46000;
        }
        TInfo2Item& bank = work.SubItems.Add();
        bank.SetIsGroup(true);
        bank.ID = "Bank";
        TInfo2Item& home = db->Passwords.Add();
        home.SetIsGroup(true);
        home.ID = "Home";
        // The category that Mail carries is entered in the database's own list as well.
        db->Categories.Add("Office");
        // Ownership moves to the session and db is null afterwards, so all filling has to be done
        // above this line.
        S.Open(std::move(db));
    }
    TSession& Session() override { return S; }
    TCommandSet& Commands() override { return Set; }
    void SelectionChanged() override {}
    void Restore() override {}
    void RecreateForDisplay() override {}
    bool AccessAllowed(TInfo2Item*) override { return true; }
    bool SaveModified() override { return true; }
    bool CanContinueOnSave() override { return true; }
    void CloseProgram() override {}
    void MinimizeProgram() override {}
    void CopyItemField(TInfo2Item*, int, std::string&) override {}
    void ShowNotification(const QString&, int, int, int) override {}
    TInfo2Item* ShowSearchDialog() override { return nullptr; }
    bool GeneratePassword(QString&) override { return false; }
    void OpenItemURL(TInfo2Item*, int) override {}
    void TypeTextAtPoint(TInfo2Item*, TScreenPoint, std::string_view) override {}
    void RunAutoCompleteSequence(TInfo2Item*, TScreenPoint) override {}
    void InsertDataAt(TScreenPoint, TWindowId) override {}
    TInfo2Item* ShowSuggestPasswords(const std::string&) override { return nullptr; }
    IPointerCapture* PointerCapture() override { return nullptr; }
    IWindowService* Windows() override { return nullptr; }
    IInputService* Input() override { return nullptr; }
    IClipboardService* Clipboard() override { return nullptr; }
    std::vector<std::string> ServerFiles() override { return {}; }
    bool OpenServerFile(const std::string&) override { return false; }

private:
    // Set receives the address of Owner in the constructor. Members are built in the order of
    // declaration and destroyed in reverse, so Owner has to stay above Set.
    QWidget Owner;
    TSession S;
    TCommandSet Set;
};

const TScreenRegistration kTopBar({"TfrmTopBar",
                                   [] {
                                       // Kept to the end of the program: its widget must not outlive the application.
                                       static auto* host = new TScreenTopBarHost;
                                       auto* w = new TfrmTopBar(*host, nullptr, false);
                                       // The trees are set up before SelectItem is given the
                                       // fingerprints of the folder and the entry;
                                       // OpenTopBarDropDown keeps the same order.
                                       w->InitTrees();
                                       w->SelectItem("screen-work", "screen-mail");
                                       w->show();
                                       return w;
                                   },
                                   {}});

// The bar with one of its drop-downs open; the drop-down is captured, the bar closed with it.
QWidget* OpenTopBarDropDown(const std::function<QWidget*(TfrmTopBar&)>& open) {
    // A host of its own, separate from the one in kTopBar. It is made on the first call, shared by
    // the drop-down screens below and kept.
    static auto* host = new TScreenTopBarHost;
    auto* bar = new TfrmTopBar(*host, nullptr, false);
    bar->InitTrees();
    bar->SelectItem("screen-work", "screen-mail");
    bar->show();
    // Puts the bar in the corner of the screen, so that a drop-down placed in screen coordinates,
    // like the TAN menu at (0, 40), lies next to it.
    bar->move(0, 0);
    QWidget* w = open(*bar);
    // The caller gets only the drop-down, so the bar travels along in a dynamic property of that
    // widget. It is stored as QObject*, the same type CloseTopBarDropDown reads back.
    w->setProperty("nvScreenBar", QVariant::fromValue(static_cast<QObject*>(bar)));
    return w;
}
// Fetches the bar from the property and deletes it through QObject's virtual destructor. The
// drop-down itself gets no delete of its own: the TAN menu, for one, is a child of the bar and
// goes with it. For that reason w must not be used after the last line.
void CloseTopBarDropDown(QWidget* w) {
    w->hide();
    delete w->property("nvScreenBar").value<QObject*>();
}

// Opens the list through the combo box's showPopup, then expands the nodes of the kinds vkTypes
// and vkCategories so that their children show. What is returned for capture is the form with the
// tree, not the combo box.
const TScreenRegistration kTopBarFolders({"TTopBarPopupForm_Folders",
                                          [] {
                                              return OpenTopBarDropDown([](TfrmTopBar& bar) -> QWidget* {
                                                  bar.cbFolder->showPopup();
                                                  for (int kind : {vkTypes, vkCategories})
                                                      bar.vtFolders->expand(bar.FFolderModel->FindFolderNodeByKind(kind));
                                                  return bar.FFolderForm;
                                              });
                                          },
                                          CloseTopBarDropDown});

const TScreenRegistration kTopBarSearch({"TTopBarPopupForm_Search",
                                         [] {
                                             return OpenTopBarDropDown([](TfrmTopBar& bar) -> QWidget* {
                                                 // setText emits textChanged but not textEdited.
                                                 // Calling the handler directly starts the search
                                                 // whichever of the two it listens to. The text
                                                 // "mail" fits the sample entry Mail.
                                                 bar.edtSearch->setText(QStringLiteral("mail"));
                                                 bar.edtSearchChange();
                                                 return bar.FSearchForm;
                                             });
                                         },
                                         CloseTopBarDropDown});

const TScreenRegistration kTopBarTANs({"TfrmTopBar_ActiveTAN",
                                       [] {
                                           return OpenTopBarDropDown([](TfrmTopBar& bar) -> QWidget* {
                                               // Emitting the signal by hand runs the slots that
                                               // prepare pmTANs without opening that menu. The
                                               // submenu is looked up afterwards and opened alone.
                                               emit bar.pmTANs->aboutToShow();
                                               auto* menu = bar.findChild<QMenu*>(QStringLiteral("miActiveTAN"));
                                               // popup() returns at once, where exec() would wait
                                               // for the user and never reach the capture.
                                               menu->popup(QPoint(0, 40));
                                               return menu;
                                           });
                                       },
                                       CloseTopBarDropDown});

}  // namespace

}  // namespace nv::screens
