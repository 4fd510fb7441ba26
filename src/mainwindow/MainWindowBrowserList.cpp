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
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "gui/InstalledBrowsers.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/ProcessLauncher.h"
#include "platform_desktop/RemoteLaunch.h"
#include "platform_desktop/WindowService.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Builds one command per line of BrowserList that opens the selected entry's URL in that browser,
// opens extension store pages, starts a protected or remote login for the selected entry, and
// shows the survey or rating prompt. The browser commands and BrowserList are tied by line number:
// UpdateBrowsers stores it in each action, aclBrowsersExecute reads it back, and
// RetranslateBrowserCommands relies on the same order. After a change to BrowserList,
// UpdateBrowsers therefore has to run before either of the others. The store items carry their
// page in the status tip, from which OpenStorePage takes it.
const TFormTexts kBrowserListTexts("TfrmPassMain", {
    {"IDS_OpenWith", "Open URL with %s"},
    {"AddOns1", "Add-Ons"},
    {"miFirefox", "Mozilla Firefox"},
    {"miChrome", "Google Chrome"},
    {"miEdge", "Microsoft Edge"},
    {"IDS_56", "We need your help:"},
    {"IDS_57", "Please take 5 minutes to complete our survey."},
    {"IDS_58", "Take survey"},
    {"IDS_59", "Remind me later"},
    {"IDS_60", "Do not ask again"},
});

// The extensions' pages in the add-on stores.
constexpr const char* kFirefoxStorePage = "https://addons.mozilla.org/firefox/search/?q=Norvane";
constexpr const char* kChromeStorePage = "https://chromewebstore.google.com/search/Norvane";
constexpr const char* kEdgeStorePage = "https://microsoftedge.microsoft.com/addons/search/Norvane";
constexpr const char* kSurveyPage = "https://www.orlimet.com/norvane/survey";

// The survey prompt's buttons, and the status that asks no more.
enum : int { mrTakeSurvey = 100, mrRemindLater, mrNeverAsk };
constexpr int kStatusDone = 65535;

}  // namespace

void TfrmPassMain::CreateAddOnsMenu() {
    AddOns1 = new QMenu(MainMenu);
    AddOns1->setObjectName(QStringLiteral("AddOns1"));
    const auto item = [this](QAction*& member, const char* name, const char* page, void (TfrmPassMain::*handler)()) {
        NewAction(member, name, handler);
        // Not only a hint: OpenStorePage reads the address back from the status tip, so changing
        // this text changes the page that opens.
        member->setStatusTip(QString::fromLatin1(page));
        member->setToolTip(QString::fromLatin1(page));
        AddOns1->addAction(member);
    };
    item(miFirefox, "miFirefox", kFirefoxStorePage, &TfrmPassMain::miFirefoxClick);
    item(miChrome, "miChrome", kChromeStorePage, &TfrmPassMain::miChromeClick);
    item(miEdge, "miEdge", kEdgeStorePage, &TfrmPassMain::miEdgeClick);
    MainMenu->addMenu(AddOns1);
    ConnectCommand(acProtectedLogin, [this] { acProtectedLoginExecute(); });
    // Comes last because it sets the texts of the menu and of the three items created above.
    RetranslateBrowserCommands();
}

void TfrmPassMain::RetranslateBrowserCommands() {
    // The three items are created together with the menu, so this one test covers them too.
    if (AddOns1) {
        AddOns1->setTitle(kBrowserListTexts("AddOns1"));
        miFirefox->setText(kBrowserListTexts("miFirefox"));
        miChrome->setText(kBrowserListTexts("miChrome"));
        miEdge->setText(kBrowserListTexts("miEdge"));
    }
    for (size_t i = 0; i < aclBrowsers.size(); ++i)
        aclBrowsers[i]->setText(
            FormatText(kBrowserListTexts("IDS_OpenWith"), {QString::fromStdString(BrowserList.Names(static_cast<int>(i)))}));
}

// Rebuilds the actions from scratch. Deleting a QAction also takes it out of the menus that show
// it, so whoever displays these commands has to add the new ones afterwards. Do not call it from a
// handler of one of these actions, which would still be using the deleted object.
void TfrmPassMain::UpdateBrowsers() {
    for (auto it = aclBrowsers.rbegin(); it != aclBrowsers.rend(); ++it) delete *it;
    aclBrowsers.clear();
    for (int i = 0; i < BrowserList.Count(); ++i) {
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("acBrowser%1").arg(i));
        const QString name = QString::fromStdString(BrowserList.Names(i));
        a->setText(FormatText(kBrowserListTexts("IDS_OpenWith"), {name}));
        a->setToolTip(name);
        a->setData(i);
        a->setIcon(BrowserProgramIcon(BrowserList.ValueFromIndex(i)));
        connect(a, &QAction::triggered, this, [this, a] { aclBrowsersExecute(a); });
        aclBrowsers.push_back(a);
    }
}

void TfrmPassMain::aclBrowsersExecute(QAction* action) {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!action || !item || item->IsGroup() || item->GetURL().empty()) return;
    UseItem(item);
    // A line outside the list gives an empty path, which is passed on to OpenURLInBrowser as it
    // is.
    const int line = action->data().toInt();
    const std::string path = line >= 0 && line < BrowserList.Count() ? BrowserList.ValueFromIndex(line) : std::string();
    QString error;
    if (dmStorage && !dmStorage->OpenURLInBrowser(*item, path, error) && !error.isEmpty())
        QMessageBox::warning(this, action->text(), error);
}

// Finds the browser's program in BrowserList and starts it with the page; when no line matches or
// the path is not an existing file, the desktop opens the page instead.
void TfrmPassMain::OpenStorePage(QAction* item, const char* browserName, const char* keyword) {
    const QString page = item->statusTip();
    // The line of that name, else the first whose name holds the browser's word
    // (the desktop's entries name them "Firefox ESR", "Chromium", ...).
    std::string path;
    int line = BrowserList.IndexOfName(browserName);
    for (int i = 1; line < 0 && i < BrowserList.Count(); ++i)
        if (ContainsText(BrowserList.Names(i), keyword)) line = i;
    if (line >= 0) path = ExpandEnvVars(BrowserList.ValueFromIndex(line));
    QString error;
    const QFileInfo program(QString::fromStdString(path));
    const bool started = !path.empty() && program.isFile()
                             ? ShellExecute().StartProgram(program.filePath(), {page}, error)
                             : ShellExecute().OpenWithDesktop(page, error);
    if (!started && !error.isEmpty()) QMessageBox::warning(this, item->text(), error);
}

void TfrmPassMain::miFirefoxClick() {
    OpenStorePage(miFirefox, "Mozilla Firefox", "Firefox");
}

void TfrmPassMain::miChromeClick() {
    // The shortened keyword fits both "Google Chrome" and "Chromium".
    OpenStorePage(miChrome, "Google Chrome", "Chrom");
}

void TfrmPassMain::miEdgeClick() {
    OpenStorePage(miEdge, "Microsoft Edge", "Edge");
}

void TfrmPassMain::acProtectedLoginExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->IsGroup()) return;
    // Keep this ahead of UseItem and of the reading of the password below.
    ItemPolicyCheck(item, arUse);
    UseItem(item);
    const TInfoClass type = item->InfoClass();
    // Types not marked Remote go to the ShowProtectedLogin hook, and nothing more happens when
    // none is set.
    if (!EntryType(type).Remote) {
        if (ShowProtectedLogin) ShowProtectedLogin(*item);
        return;
    }
    TRemoteSession session;
    session.URL = item->GetURL();
    session.UserName = item->GetLogin();
    session.Password = item->GetPass();
    session.ParamStr = item->ParamStr();
    for (int i = 0; i < item->Fields.Count(); ++i) session.Fields.push_back(item->Fields[i].GetValue());
    // A set RemoteLauncher replaces the platform's launcher. The object lives only until this
    // method returns, and the launch functions merely borrow it.
    std::unique_ptr<IProcessLauncher> launcher = RemoteLauncher ? RemoteLauncher() : CreateProcessLauncher();
    bool started = false;
    if (type == icRDP) {
        started = LaunchRDPSession(session, *launcher);
    } else if (type == icTeamViewer) {
        started = LaunchTeamViewerSession(session, *launcher);
    } else {
        // Without an X11 session the services answer nothing, and PuTTY gets no typed password.
        MakeTypingPlatform();
        // MakeTypingPlatform has to run first, since FTyping is dereferenced here. The order of
        // the tests ensures that both services exist before they are passed by reference. Every
        // remote type other than the two above ends up here.
        started = FTyping->WindowService() && FTyping->InputService() &&
                  LaunchPuTTYSession(session, *launcher, *FTyping->WindowService(), *FTyping->InputService());
    }
    if (!started) nvWarning(lcGui) << "the remote client did not start";
}

// Shows at most one prompt per call. A status of 1 means that a prompt is due, and the survey goes
// first: with both at 1 only the survey appears, and the rating status stays untouched.
void TfrmPassMain::ShowSurveyOrRatingPrompt() {
    const auto write = [](const char* name, int value) {
        // A key store that fails is logged and does not interrupt the caller; FRunCounters keeps
        // the new value all the same.
        try {
            IKeyStore& store = KeyStore();
            store.Open();
            store.WriteValues({{"", name, std::to_string(value)}});
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "start prompt not recorded");
        }
    };
    if (FRunCounters.SurveyStatus != 1) {
        if (FRunCounters.RatingStatus != 1) return;
        const bool followed = ToolDialogs.RatingPrompt && ToolDialogs.RatingPrompt();
        // Without a RatingPrompt hook this counts as not followed, so 0 is stored.
        FRunCounters.RatingStatus = followed ? kStatusDone : 0;
        return write("RatingStatus", FRunCounters.RatingStatus);
    }
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kBrowserListTexts("IDS_56");
    ask.Text = kBrowserListTexts("IDS_57");
    ask.MainIcon = TTaskDialog::tdiInformation;
    ask.Buttons = {{kBrowserListTexts("IDS_58"), mrTakeSurvey},
                   {kBrowserListTexts("IDS_59"), mrRemindLater},
                   {kBrowserListTexts("IDS_60"), mrNeverAsk}};
    ask.DefaultButton = mrTakeSurvey;
    ask.Execute();
    if (ask.ModalResult == mrTakeSurvey) {
        FRunCounters.SurveyStatus = 0;
        QString error;
        ShellExecute().OpenWithDesktop(QString::fromLatin1(kSurveyPage), error);
    } else if (ask.ModalResult == mrNeverAsk) {
        FRunCounters.SurveyStatus = kStatusDone;
    }
    // Taking the survey stores 0 and refusing it stores 65535; any other result writes the 1 back,
    // so the prompt remains due.
    write("SurveyStatus", FRunCounters.SurveyStatus);
}

}  // namespace nv
