// The browser channel: the program side of the commands (the open database,
// the settings, the window) and the requests that end later on the main
// thread: the choice among several entries for a form, a posted login to
// store, and a connection refused before the user decided about the
// extension password.
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "browser/BrowserChannel.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/UrlScheme.h"
#include "database/model/SearchEntryEngine.h"
#include "database/settings/ProgramSettings.h"
#include "entries/EntryEditorServices.h"
#include "entries/EntryEditor.h"
#include "gui/EntryTexts.h"
#include "gui/SitesToIgnore.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/BrowserLink.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/ServerLink.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// IDS_43 and IDS_277 pass through FormatText, so a changed text must keep its %d or %s for the
// argument given there. The other three serve as captions of ServerRefused.
const TFormTexts kBrowserTexts("TfrmPassMain", {
    {"IDS_43", "WebSocket server on port %d could not start. Error:"},
    {"IDS_277", "An incoming connection from %s was blocked."},
    {"IDS_733", "Error creating item on server."},
    {"IDS_166", "Error locking item on server."},
    {"IDS_167", "Error updating item on server."},
});

// The server's answer in a warning box titled with the failed step.
void ServerRefused(const TServerLink& server, const char* captionId) {
    MessageDlg(server.ServerAnswerText(), QMessageBox::Warning, QMessageBox::Ok, kBrowserTexts(captionId));
}

constexpr int kErrorBalloon = 3;
// Counted from the end of the last offer: the same address posted again 1999 ms later is dropped,
// at 2000 ms it is offered.
constexpr int64_t kRepeatedSubmitMs = 2000;
// How long the entry last used to fill a form is taken as the likely owner of a posted login.
constexpr int64_t kFilledEntryMs = 20000;

// Shared by MatchingEntries and EntryMatches, so an entry offered for an address is judged by the
// same rule when it is checked again. Expired entries drop out only while HideExpiredSearch is on.
bool IsFormMatch(const TInfo2Item& item, const std::string& url) {
    return !item.IsGroup() && !item.DoNotAddon && item.IsURLMatches(url) && item.CanRead(true) &&
           (!item.GetExpired() || !HideExpiredSearch);
}

TBrowserEntry ToBrowserEntry(const TInfo2Item& item) {
    return {item.FingerPrint(), item.ID, item.GetLogin(), item.GetURL()};
}

// Null stands alike for no database, an empty or unknown fingerprint and a folder. Callers look
// the entry up on each request instead of keeping the pointer, because it may be deleted in
// between.
TInfo2Item* FindFormEntry(const TPassFile* db, const std::string& fingerPrint) {
    if (!db || fingerPrint.empty()) return nullptr;
    TInfo2Item* item = db->Passwords.FindByFinger(fingerPrint, true);
    return item && !item->IsGroup() ? item : nullptr;
}

// A value that cannot be decoded is taken as the form's plain text, so both ways of sending it
// work.
std::string DecodeWebForm(const std::string& value) {
    try {
        return Base64DecodeString(value);
    } catch (const std::exception&) {
        return value;
    }
}

}  // namespace

// Queued even when called on the window's own thread, so the current browser request returns
// before any prompt opens. Qt drops the call if the window is destroyed first; the callers capture
// the link as a bare pointer, so it must live until such calls have run or been dropped.
template <class F>
void TBrowserLink::PostCall(F&& call) {
    QMetaObject::invokeMethod(FWindow, std::forward<F>(call), Qt::QueuedConnection);
}

// Answers the request handler from the link's session, settings and window. Entries are named by
// fingerprint and looked up for each command. Work that opens a prompt is posted to the event
// loop, so the browser gets its reply without waiting for the user.
class TMainBrowserHost : public IBrowserHost {
public:
    explicit TMainBrowserHost(TBrowserLink& link) : W(link) {}

    bool DatabaseOpen() override { return W.WorkingFile() != nullptr; }
    bool ProgramLocked() override { return W.ProgramLocked(); }
    int ModalDialogCount() override { return nv::ModalDialogCount(); }
    TBrowserSettings Settings() override {
        TBrowserSettings s;
        s.AddonFill = AddonFill;
        s.AddonSelectTopbar = AddonSelectTopbar;
        s.AutoClosePasswordSelect = AutoClosePasswordSelect;
        // Without a settings container the two password fields keep the defaults of
        // TBrowserSettings.
        if (SettingsContainer) {
            s.HasAddOnPassword = SettingsContainer->HasAddOnPassword();
            s.IsValidAddOnPassword = SettingsContainer->IsValidAddOnPassword;
        }
        return s;
    }
    bool CheckAddOnPassword(const std::string& password) override {
        bool upgraded = false;
        const bool right = SettingsContainer && SettingsContainer->CheckAddOnPassword(password, &upgraded);
        // The older digest is gone from the file at once.
        if (upgraded) W.FHost.SaveSettingsContainer();
        return right;
    }
    void Later(int64_t ms, std::function<void()> call) override {
        QTimer::singleShot(std::chrono::milliseconds(ms), W.FWindow, std::move(call));
    }
    // A refusal may arrive as EAbort; it becomes a plain false here, so the request handler needs
    // no exception path for it.
    bool PolicyAllows(uint32_t feature) override {
        try {
            return PolicyCheck(feature, true);
        } catch (const EAbort&) {
            return false;
        }
    }
    bool IsSiteIgnored(const std::string& url) override { return nv::IsSiteIgnored(W.WorkingFile(), url); }
    std::vector<TBrowserEntry> MatchingEntries(const std::string& url) override {
        std::vector<TBrowserEntry> out;
        if (W.WorkingFile())
            W.DatabaseSession().WalkEntries([&](TInfo2Item& item) {
                if (IsFormMatch(item, url)) out.push_back(ToBrowserEntry(item));
                // False keeps the walk going, since all matches are wanted and not just the first.
                return false;
            });
        return out;
    }
    bool EntryMatches(const std::string& fingerPrint, const std::string& url) override {
        const TInfo2Item* item = FindFormEntry(W.WorkingFile(), fingerPrint);
        return item && IsFormMatch(*item, url);
    }
    bool NeedsSchemeConfirmation(const std::string& fingerPrint, const std::string& url) override {
        const TInfo2Item* item = FindFormEntry(W.WorkingFile(), fingerPrint);
        // A missing entry asks for the confirmation too, so a failed lookup never skips the
        // question.
        return !item || URLNeedsSchemeConfirmation(*item, url);
    }
    std::optional<TBrowserEntry> FindEntry(const std::string& fingerPrint) override {
        if (const TInfo2Item* item = FindFormEntry(W.WorkingFile(), fingerPrint)) return ToBrowserEntry(*item);
        return std::nullopt;
    }
    std::vector<TBrowserEntry> SearchEntries(const std::string& term, int limit) override {
        std::vector<TBrowserEntry> out;
        if (!W.WorkingFile()) return out;
        const TSearchEntryEngine engine(term);
        // A folder's entries first, then the folder itself.
        std::function<bool(TInfo2Items&)> walk = [&](TInfo2Items& items) {
            items.BeginUpdate();
            // The walk returns from inside its loop when the limit is reached or an inner folder
            // reports it; the destructor pairs each BeginUpdate with its EndUpdate on those paths
            // as well.
            struct TEnd {
                TInfo2Items& Items;
                ~TEnd() { Items.EndUpdate(); }
            } end{items};
            for (int i = 0; i < items.Count(); ++i) {
                TInfo2Item& item = items[i];
                // True means the limit is reached and is handed up through every level, so the
                // outer folders stop too.
                if (item.IsGroup() && walk(item.SubItems)) return true;
                if (item.CanRead(true) && engine.IsMatch(item)) {
                    out.push_back(ToBrowserEntry(item));
                    // Tested right after adding: with a limit of 3 the walk ends on the third
                    // match without looking at further entries.
                    if (static_cast<int>(out.size()) >= limit) return true;
                }
            }
            return false;
        };
        walk(W.WorkingFile()->Passwords);
        return out;
    }
    std::string CompleteWebForm(const std::string& fingerPrint, const std::string& xml) override {
        TInfo2Item* item = FindFormEntry(W.WorkingFile(), fingerPrint);
        if (!item) throw EAbort();
        ItemPolicyCheck(item, arRead, 0, true);
        std::string form = xml;
        item->CompleteWebForm(form);
        return form;
    }
    void FormFilled(const std::string& fingerPrint) override {
        // AddNewBrowserPassword compares a login posted soon after with this entry, to update it
        // instead of adding a second one.
        W.FAddonInfoItem = fingerPrint;
        W.FAddonTick = Tick();
    }
    void IgnoreSite(const std::string& mask) override {
        if (!W.WorkingFile()) return;
        // A server database keeps its ignored sites in the settings container, a local one in the
        // database file itself, which then counts as modified. Both lists take a mask only once.
        if (IsServerPath(W.CurrentFile().DisplayFileName)) {
            if (SettingsContainer && SettingsContainer->SitesToIgnoreStatic.IndexOf(mask) < 0)
                SettingsContainer->SitesToIgnoreStatic.Add(mask);
        } else if (W.WorkingFile()->SitesToIgnore.IndexOf(mask) < 0) {
            W.WorkingFile()->SitesToIgnore.Add(mask);
            W.SetModified(true);
        }
    }
    std::string LastLaunchedItem() override { return W.FSession.LastLaunch.Item; }
    int64_t LastLaunchTick() override { return W.FSession.LastLaunch.Tick; }
    // Stamped with the same clock that Tick() reports, so the age of a launch can be had by
    // subtraction.
    void SetLastLaunched(const std::string& fingerPrint) override { W.FSession.LastLaunch.Launched(fingerPrint, Tick()); }
    std::string DatabaseName() override {
        // While the program is locked the name comes from the record kept for unlocking, not from
        // the current file.
        return ExtractFileName(W.ProgramLocked() ? W.DatabaseSession().KeptRecord().LocalFileName : W.CurrentFile().LocalFileName);
    }
    std::string ClientVersion() override { return W.FHost.ClientVersion().toStdString(); }
    int64_t Tick() override { return LaunchTickCount(); }
    void ShowWindow() override {
        // raise() and activateWindow() do not bring back a minimized window, so it is restored
        // first, except in top bar mode.
        if (W.FWindow->isMinimized() && !W.FHost.TopBarActive()) W.FHost.acRestoreExecute();
        W.FWindow->raise();
        W.FWindow->activateWindow();
    }
    void TrayClick() override { W.FHost.TrayIconClick(); }
    void EditEntry(const std::string& fingerPrint) override {
        TInfo2Item* item = FindFormEntry(W.WorkingFile(), fingerPrint);
        // Raised while the request is still being answered, so the browser learns that the entry
        // is gone; a loss after this point ends silently in the timer call.
        if (!item) throw EAbort();
        ItemPolicyCheck(item, arRead);
        W.FWindow->raise();
        W.FWindow->activateWindow();
        // After the reply: the entry is looked up again, it may have gone meanwhile.
        QPointer<QWidget> window(W.FWindow);
        // The window pointer is tested before link is used: a null window means the link must not
        // be touched.
        QTimer::singleShot(0, W.FWindow, [window, link = &W, fingerPrint] {
            TInfo2Item* entry = window ? FindFormEntry(link->WorkingFile(), fingerPrint) : nullptr;
            if (!entry) return;
            try {
                // A cancelled edit leaves the view and the modified state as they were.
                if (!link->FHost.EditInfoItem(entry)) return;
                if (entry->CanModify()) link->FViews.RefreshCurrentView();
                link->SetModified(true);
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                TfrmPassMain::AppExceptionHandler(e);
            }
        });
    }
    void FormPosted(const std::string& message) override {
        // The login travels with its call and is wiped once it is handled.
        auto text = std::shared_ptr<std::string>(new std::string(message), [](std::string* t) {
            // The deleter also runs when the queued call is dropped without being executed, so the
            // login is overwritten in that case too.
            SecureZero(*t);
            delete t;
        });
        // Moves the text into the by-value parameter, which makes WMWebFormPosted the owner that
        // overwrites it.
        W.PostCall([w = &W, text] { w->WMWebFormPosted(std::move(*text)); });
    }
    void ChoiceWaiting() override {
        // Only the wake-up is posted; the choice itself stays with the request handler, where
        // WMSelectWebFormEntry fetches it.
        W.PostCall([w = &W] { w->WMSelectWebFormEntry(); });
    }
    void ConnectionRefused(const std::string& origin) override {
        W.PostCall([w = &W, origin] { w->WMBlockedConnection(origin); });
    }

private:
    TBrowserLink& W;
};

TBrowserLink::TBrowserLink(IBrowserLinkHost& host, TSession& session, TMainViews& views, TLockController& lock,
                           TServerLink& server, QWidget* window)
    : FHost(host), FSession(session), FViews(views), FLock(lock), FServer(server), FWindow(window) {}

TBrowserLink::~TBrowserLink() = default;

TPassFile* TBrowserLink::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TBrowserLink::CurrentFile() {
    return FSession.CurrentFile();
}

bool TBrowserLink::ProgramLocked() const {
    return FSession.Locked();
}

void TBrowserLink::SetModified(bool value) {
    FSession.SetModified(value);
}

void TBrowserLink::StartWebSocketServer() {
    // Built once and kept over restarts of the channel, so a changed port does not lose the
    // requests' state.
    if (!FBrowserRequests) {
        FBrowserHost = std::make_unique<TMainBrowserHost>(*this);
        FBrowserRequests = std::make_unique<TBrowserRequests>(*FBrowserHost);
    }
    // The old channel goes before the new one is created, so two channels never share the request
    // object and the port is free for Start.
    FWebSocketServer.reset();
    FWebSocketServer = std::make_unique<TBrowserChannel>(*FBrowserRequests);
    QString error;
    // After a failure the channel object stays but does not listen, so a later UpdateWebSocketPort
    // with the same port tries again.
    if (!FWebSocketServer->Start(WebSocketPort, error))
        FHost.ShowNotification(FormatText(kBrowserTexts("IDS_43"), {WebSocketPort}) + QLatin1Char(' ') + error,
                               kErrorBalloon, -1, 5000);
}

void TBrowserLink::UpdateWebSocketPort(int port) {
    // Restarting would cut the present connections, so an unchanged port is left alone as long as
    // the channel is listening.
    if (FWebSocketServer && FWebSocketServer->IsListening() && FWebSocketServer->Port() == port) return;
    WebSocketPort = port;
    StartWebSocketServer();
}

void TBrowserLink::ApplyAddonPort(int port) {
    // Ports below 1024 and numbers that are no port are refused: 443 or 70000 leaves the current
    // port in use.
    if (port < 1024 || port > 65535) {
        nvWarning(lcBrowser) << "browser channel port from the server ignored: " << port;
        return;
    }
    UpdateWebSocketPort(port);
}

// Once the request handler exists, a cancelled prompt, an error and a missing prompt all reach
// AnswerChoice with an empty string, so the waiting request is answered rather than left open.
void TBrowserLink::WMSelectWebFormEntry() {
    if (!FBrowserRequests) return;
    std::string chosen;
    try {
        const TBrowserRequests::TPendingChoice* pending = FBrowserRequests->PendingChoice();
        // The choice may have gone, the database closed or a dialog opened since the call was
        // posted, so all of it is tested here again.
        if (pending && WorkingFile() && ModalDialogCount() == 0 && SelectEntryForWebForm) {
            TModalDialogScope modal;
            chosen = SelectEntryForWebForm(pending->URL, pending->Matches);
        }
        // An empty choice clears the remembered entry, so a later login is not credited to an
        // older one.
        FAddonInfoItem = chosen;
    } catch (const EAbort&) {
        chosen.clear();
    } catch (const std::exception&) {
        chosen.clear();
        LogCurrentException(lcBrowser, "choosing an entry for a form");
    }
    FBrowserRequests->AnswerChoice(chosen);
}

void TBrowserLink::WMWebFormPosted(std::string message) {
    FPostedForms.push_back(message);
    SecureZero(message);
    // The offer under way (its prompt runs the event loop) takes this one next.
    if (FOfferingForm) return;
    FOfferingForm = true;
    // Resets the flag however the loop is left; if it stayed set, every later login would be
    // queued and none offered.
    struct TDone {
        TBrowserLink& W;
        ~TDone() {
            for (std::string& t : W.FPostedForms) SecureZero(t);
            W.FPostedForms.clear();
            W.FOfferingForm = false;
        }
    } done{*this};
    while (!FPostedForms.empty()) {
        // Taken off the queue before the prompt opens, so logins arriving meanwhile are simply
        // appended and the loop finds them on its next turn.
        std::string posted = std::move(FPostedForms.front());
        FPostedForms.pop_front();
        OfferPostedForm(posted);
        SecureZero(posted);
    }
}

void TBrowserLink::OfferPostedForm(const std::string& message) {
    // A login that arrives while another dialog is open is dropped, not kept for later.
    if (!WorkingFile() || ModalDialogCount() > 0 || !AddonSuggest) return;
    TModalDialogScope modal;
    try {
        if (!PolicyCheck(drSaveForms, true)) return;
        if (!(WorkingFile()->InfoClasses & 1)) return;
        if (ProgramLocked()) return FLock.ShowUnlockHint();
        QByteArray text = QByteArray::fromStdString(message);
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        // The parsed document holds its own data, so the bytes can be overwritten before the first
        // check that may return.
        text.fill('\0');
        if (!doc.isObject()) return;
        const QJsonObject obj = doc.object();
        const std::string url = obj.value(QStringLiteral("url")).toString().toStdString();
        if (Trim(url).empty() || IsSiteIgnored(WorkingFile(), url)) return;
        const int64_t now = LaunchTickCount();
        // If the last offer for this address ended at tick 10000, a post at 11500 is dropped and
        // one at 12000 goes on. Another address is not held back.
        if (FLastSubmitValid && url == FLastSubmitURL && now - FLastSubmitTick < kRepeatedSubmitMs) return;
        // Stamps on leaving the scope, so the time counts from the end of the prompt and a
        // declined offer counts as well. It refers to url, which is declared earlier and so still
        // exists when the destructor runs.
        struct TStamp {
            TBrowserLink& W;
            const std::string& URL;
            ~TStamp() {
                W.FLastSubmitTick = LaunchTickCount();
                W.FLastSubmitURL = URL;
                W.FLastSubmitValid = true;
            }
        } stamp{*this, url};

        auto item = std::make_unique<TInfo2Item>();
        item->SetFingerPrint(NewFingerPrint());
        item->Created = Now();
        item->ID = obj.value(QStringLiteral("title")).toString().toStdString();
        item->SetURL(StripURLParameters(url));
        item->EditURLs().Add(MakeURLMask(url));
        SetItemAuthor(WorkingFile(), *item);
        if (obj.value(QStringLiteral("xml")).isString()) {
            std::string form = DecodeWebForm(obj.value(QStringLiteral("xml")).toString().toStdString());
            item->LoadFromWebForm(form);
            SecureZero(form);
        }
        // Passed by reference: the entry is moved out only when it is added, otherwise it is freed
        // here with item.
        AddNewBrowserPassword(url, item);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TfrmPassMain::AppExceptionHandler(e);
    }
}

// Looks for an entry the login belongs to, first the one that just filled the form, then by prompt
// or search. Without one the new entry is added; otherwise the found entry is updated from it.
// True means that a new entry was added; the update path returns false, also after a successful
// change.
bool TBrowserLink::AddNewBrowserPassword(const std::string& aurl, std::unique_ptr<TInfo2Item>& ANewItem) {
    if (!WorkingFile() || !ANewItem) return false;
    TInfo2Item* candidate = nullptr;
    try {
        // Login and address must fit as well as the time: filled at tick 5000, the entry counts
        // until 24999. On a match the prompt below is skipped.
        if (TInfo2Item* filled = FindFormEntry(WorkingFile(), FAddonInfoItem);
            filled && LaunchTickCount() - FAddonTick < kFilledEntryMs &&
            AnsiSameText(ANewItem->GetLogin(), filled->GetLogin()) && filled->IsURLMatches(aurl))
            candidate = filled;
    } catch (const std::exception&) {
        LogCurrentException(lcBrowser, "entry that filled the form not matched", LogLevel::Debug);
        candidate = nullptr;
    }
    // Set by the prompt: 2 gives up, 6 adds without a further confirmation, 1 updates the chosen
    // entry even if nothing differs. It stays 0 when no prompt ran.
    int code = 0;
    TInfo2Items* folder = &WorkingFile()->Passwords;
    if (!candidate) {
        if (AssociateURLWithEntry) {
            candidate = AssociateURLWithEntry(aurl, *ANewItem, code, folder);
        } else {
            // Without the prompt only the entry that already holds this login is found.
            DatabaseSession().WalkEntries([&](TInfo2Item& item) {
                if (item.CanRead(true) && SameURL(item.GetURL(), ANewItem->GetURL()) &&
                    AnsiSameText(item.GetLogin(), ANewItem->GetLogin()))
                    candidate = &item;
                // Ends the walk at the first entry with the same address and login.
                return candidate != nullptr;
            });
        }
        if (code == 2) return false;
    }
    if (!candidate) {
        if (LoadNewEntryFavicon) LoadNewEntryFavicon(*ANewItem);
        // Without a confirmation prompt nothing is added, unless code 6 has already settled it.
        if (code != 6 && !(ConfirmAddPassword && ConfirmAddPassword(*ANewItem, folder))) return false;
        if (!folder) folder = &WorkingFile()->Passwords;
        // The new entry's ownership passes into AddEntry; ANewItem must not be used below.
        switch (FSession.AddEntry(*folder, std::move(ANewItem), nullptr, true)) {
            case TChangeResult::Refused: return false;
            case TChangeResult::ServerRefused:
                // The entry stays in the local folder.
                ServerRefused(FServer, "IDS_733");
                return true;
            case TChangeResult::Done: break;
        }
        if (!FHost.TopBarActive() && FViews.GetSelectedCollection() == folder) FViews.PopulateEntries(folder);
        return true;
    }
    if (!candidate->CanRead(true) || !candidate->CanModify()) return false;
    bool update = false;
    std::string newPass = ANewItem->GetPass();
    std::string oldPass = candidate->GetPass();
    // Copied as strings before anything changes, because the roll-back after a server refusal
    // needs the old values.
    const std::string oldLoginId(candidate->LoginId()), oldPassId(candidate->PassId());
    bool passChanged = false;
    // An empty posted password never replaces a stored one, and a different one needs the same
    // address and the user's consent.
    if (!newPass.empty() && newPass != oldPass && SameURL(candidate->GetURL(), ANewItem->GetURL())) {
        update = ConfirmUpdatePassword && ConfirmUpdatePassword(*ANewItem);
        if (update) {
            candidate->SetPass(newPass);
            passChanged = true;
        }
    }
    SecureZero(newPass);
    // Different ids are taken over without asking, even when the user declined the new password;
    // that password is then left as it was.
    if (candidate->LoginId() != ANewItem->LoginId() || candidate->PassId() != ANewItem->PassId() || code == 1) update = true;
    if (update) {
        // Empty ids are skipped, so a form that names none does not erase the stored ones.
        if (!ANewItem->LoginId().empty()) candidate->SetLoginId(ANewItem->LoginId());
        if (!ANewItem->PassId().empty()) candidate->SetPassId(ANewItem->PassId());
        // The local entry is changed before this point because it is what UpdateServerItem sends;
        // a refusal therefore has to be undone below.
        if (CurrentFile().Location == flPWDServer) {
            const char* refused = nullptr;
            {
                // Lives only in this inner block, so it is gone before the warning box waits for
                // the user.
                TServerLocks locks(FSession.Server());
                if (!locks.Lock(*candidate))
                    refused = "IDS_166";
                else if (!FServer.UpdateServerItem(*candidate))
                    refused = "IDS_167";
            }
            if (refused) {
                // The server keeps the old state; so does the local entry.
                if (passChanged) candidate->SetPass(oldPass);
                candidate->SetLoginId(oldLoginId);
                candidate->SetPassId(oldPassId);
                SecureZero(oldPass);
                ServerRefused(FServer, refused);
                return false;
            }
        }
        // Reached only after the server, if there is one, has accepted the change.
        SetModified(true);
        FViews.RefreshCurrentView();
    }
    SecureZero(oldPass);
    return false;
}

void TBrowserLink::WMBlockedConnection(const std::string& origin) {
    try {
        if (ProgramLocked() || ModalDialogCount() > 0 || !SetAddOnPassword) return;
        // The prompt is told the origin that was refused, so the user can see who tried to
        // connect.
        SetAddOnPassword(FormatText(kBrowserTexts("IDS_277"), {QString::fromStdString(origin)}));
    } catch (...) {
        // This runs straight from the event loop, through which exceptions must not pass in Qt, so
        // everything is caught and logged.
        LogCurrentException(lcBrowser, "extension password");
    }
}

}  // namespace nv
