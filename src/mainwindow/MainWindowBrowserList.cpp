// Protected Sign-On of the selected entry, and the survey or rating prompt at start.
#include "base/Log.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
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

const TFormTexts kBrowserListTexts("TfrmPassMain", {
    {"IDS_56", "We need your help:"},
    {"IDS_57", "Please take 5 minutes to complete our survey."},
    {"IDS_58", "Take survey"},
    {"IDS_59", "Remind me later"},
    {"IDS_60", "Do not ask again"},
});

constexpr const char* kSurveyPage = "https://www.orlimet.com/norvane/survey";

// The survey prompt's buttons, and the status that asks no more.
enum : int { mrTakeSurvey = 100, mrRemindLater, mrNeverAsk };
constexpr int kStatusDone = 65535;

}  // namespace

void TfrmPassMain::acProtectedLoginExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->IsGroup()) return;
    ItemPolicyCheck(item, arUse);
    UseItem(item);
    const TInfoClass type = item->InfoClass();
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
    std::unique_ptr<IProcessLauncher> launcher = RemoteLauncher ? RemoteLauncher() : CreateProcessLauncher();
    bool started = false;
    if (type == icRDP) {
        started = LaunchRDPSession(session, *launcher);
    } else if (type == icTeamViewer) {
        started = LaunchTeamViewerSession(session, *launcher);
    } else {
        // Without an X11 session the services answer nothing, and PuTTY gets no typed password.
        MakeTypingPlatform();
        started = FTyping->WindowService() && FTyping->InputService() &&
                  LaunchPuTTYSession(session, *launcher, *FTyping->WindowService(), *FTyping->InputService());
    }
    if (!started) nvWarning(lcGui) << "the remote client did not start";
}

void TfrmPassMain::ShowSurveyOrRatingPrompt() {
    const auto write = [](const char* name, int value) {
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
        const bool followed = Tools().ToolDialogs.RatingPrompt && Tools().ToolDialogs.RatingPrompt();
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
    write("SurveyStatus", FRunCounters.SurveyStatus);
}

}  // namespace nv
