// The browsers found on the computer as "Open URL with" commands for the
// selected entry, and the Add-Ons menu that opens the extensions' pages in
// the browsers' add-on stores.
#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/Utilities.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "gui/InstalledBrowsers.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "mainwindow/BrowserMenus.h"
#include "mainwindow/MainViews.h"

namespace nv {

namespace {

// Builds two sets of commands from the browsers in BrowserList(). UpdateBrowsers makes one action
// per line and stores the line's index in it; aclBrowsersExecute turns that index back into a
// program path and hands it over with the selected entry. The store commands carry their page in
// the action's status tip, which OpenStorePage reads back before it looks for a matching browser.
// RetranslateBrowserCommands refreshes the texts of both sets, pairing actions and list lines by
// position, so UpdateBrowsers has to run again whenever the list changes.
const TFormTexts kBrowserMenusTexts("TfrmPassMain", {
    {"IDS_OpenWith", "Open URL with %s"},
    {"AddOns1", "Add-Ons"},
    {"miFirefox", "Mozilla Firefox"},
    {"miChrome", "Google Chrome"},
    {"miEdge", "Microsoft Edge"},
});

// The extensions' pages in the add-on stores.
constexpr const char* kFirefoxStorePage = "https://addons.mozilla.org/firefox/search/?q=Norvane";
constexpr const char* kChromeStorePage = "https://chromewebstore.google.com/search/Norvane";
constexpr const char* kEdgeStorePage = "https://microsoftedge.microsoft.com/addons/search/Norvane";

}  // namespace

// Makes no commands yet: CreateAddOnsMenu and UpdateBrowsers each have to be called for their own
// set.
TBrowserMenus::TBrowserMenus(IBrowserMenusHost& host, const TMainViews& views, QWidget* window)
    : FHost(host), FViews(views), FWindow(window) {}

void TBrowserMenus::CreateAddOnsMenu(QMenuBar* MainMenu) {
    AddOns1 = new QMenu(MainMenu);
    AddOns1->setObjectName(QStringLiteral("AddOns1"));
    const auto item = [this](QAction*& member, const char* name, const char* page, void (TBrowserMenus::*handler)()) {
        FHost.NewAction(member, name, [this, handler] { (this->*handler)(); });
        // The status tip is also the storage of the address that OpenStorePage opens, so changing
        // it to a friendlier text would break the command.
        member->setStatusTip(QString::fromLatin1(page));
        member->setToolTip(QString::fromLatin1(page));
        AddOns1->addAction(member);
    };
    item(miFirefox, "miFirefox", kFirefoxStorePage, &TBrowserMenus::miFirefoxClick);
    item(miChrome, "miChrome", kChromeStorePage, &TBrowserMenus::miChromeClick);
    item(miEdge, "miEdge", kEdgeStorePage, &TBrowserMenus::miEdgeClick);
    MainMenu->addMenu(AddOns1);
    // The menu and its actions have no text until this call.
    RetranslateBrowserCommands();
}

void TBrowserMenus::RetranslateBrowserCommands() {
    // The store actions are made together with AddOns1, so this one test covers all four pointers
    // when the menu does not exist yet.
    if (AddOns1) {
        AddOns1->setTitle(kBrowserMenusTexts("AddOns1"));
        miFirefox->setText(kBrowserMenusTexts("miFirefox"));
        miChrome->setText(kBrowserMenusTexts("miChrome"));
        miEdge->setText(kBrowserMenusTexts("miEdge"));
    }
    for (size_t i = 0; i < aclBrowsers.size(); ++i)
        aclBrowsers[i]->setText(FormatText(kBrowserMenusTexts("IDS_OpenWith"),
                                           {QString::fromStdString(BrowserList().Names(static_cast<int>(i)))}));
}

void TBrowserMenus::UpdateBrowsers() {
    // Deleting an action also takes it out of the menus and widgets that show it, so whoever fills
    // a menu from aclBrowsers has to add the new actions after each call.
    for (auto it = aclBrowsers.rbegin(); it != aclBrowsers.rend(); ++it) delete *it;
    aclBrowsers.clear();
    for (int i = 0; i < BrowserList().Count(); ++i) {
        auto* a = new QAction(FWindow);
        a->setObjectName(QStringLiteral("acBrowser%1").arg(i));
        const QString name = QString::fromStdString(BrowserList().Names(i));
        a->setText(FormatText(kBrowserMenusTexts("IDS_OpenWith"), {name}));
        a->setToolTip(name);
        a->setData(i);
        a->setIcon(BrowserProgramIcon(BrowserList().ValueFromIndex(i)));
        QObject::connect(a, &QAction::triggered, FWindow, [this, a] { aclBrowsersExecute(a); });
        aclBrowsers.push_back(a);
    }
}

void TBrowserMenus::aclBrowsersExecute(QAction* action) {
    TInfo2Item* item = FViews.GetSelectedItem();
    // Groups and entries without an address end here, before a use is recorded.
    if (!action || !item || item->IsGroup() || item->GetURL().empty()) return;
    // The use is recorded before the browser starts, so it counts even when the start then fails.
    FHost.UseItem(item);
    // The index is checked against the list as it is now. With two lines left, an action holding 3
    // gives an empty path instead of reading past the end.
    const int line = action->data().toInt();
    const std::string path =
        line >= 0 && line < BrowserList().Count() ? BrowserList().ValueFromIndex(line) : std::string();
    QString error;
    if (dmStorage && !dmStorage->OpenURLInBrowser(*item, path, error) && !error.isEmpty())
        QMessageBox::warning(FWindow, action->text(), error);
}

void TBrowserMenus::OpenStorePage(QAction* item, const char* browserName, const char* keyword) {
    const QString page = item->statusTip();
    // The line of that name, else the first whose name holds the browser's word
    // (the desktop's entries name them "Firefox ESR", "Chromium", ...).
    std::string path;
    int line = BrowserList().IndexOfName(browserName);
    for (int i = 1; line < 0 && i < BrowserList().Count(); ++i)
        if (ContainsText(BrowserList().Names(i), keyword)) line = i;
    if (line >= 0) path = ExpandEnvVars(BrowserList().ValueFromIndex(line));
    QString error;
    const QFileInfo program(QString::fromStdString(path));
    // The desktop's handler steps in when no line matched or the path is not a file. A program
    // that exists but fails to start is not retried that way; its error is shown.
    const bool started = !path.empty() && program.isFile()
                             ? ShellExecute().StartProgram(program.filePath(), {page}, error)
                             : ShellExecute().OpenWithDesktop(page, error);
    if (!started && !error.isEmpty()) QMessageBox::warning(FWindow, item->text(), error);
}

void TBrowserMenus::miFirefoxClick() {
    OpenStorePage(miFirefox, "Mozilla Firefox", "Firefox");
}

void TBrowserMenus::miChromeClick() {
    // "Chrom" is cut short on purpose: "Chromium" does not contain "Chrome".
    OpenStorePage(miChrome, "Google Chrome", "Chrom");
}

void TBrowserMenus::miEdgeClick() {
    OpenStorePage(miEdge, "Microsoft Edge", "Edge");
}

}  // namespace nv
