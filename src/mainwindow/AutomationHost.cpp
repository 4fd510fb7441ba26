/*
 * Answers the automation object's questions from the session and the main window. Entries cross
 * this border as fingerprints and are looked up again on each call, so no pointer into the
 * database is held between calls. Whatever needs the window asks Window() first and falls back to
 * a neutral answer once it is gone. Storing a password for encrypted files is the longest path: it
 * builds the entry, runs a prompt and then checks that the database is still the same.
 */
#include "mainwindow/AutomationHost.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/XmlParser.h"
#include "browser/Permission.h"
#include "browser/SelectPassword.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/SitesToIgnore.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/ServerRequestCalls.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

}  // namespace

TMainAutomationHost::TMainAutomationHost(TSession& session, TfrmPassMain* window) : FSession(session), FWindow(window) {}

TfrmPassMain* TMainAutomationHost::Window() const {
    // The QPointer turns null when the window is destroyed; the comparison with MainForm() also
    // drops a window that still exists but is no longer the program's main one.
    return FWindow && MainForm() == FWindow.data() ? FWindow.data() : nullptr;
}

int TMainAutomationHost::ModalDialogCount() {
    return nv::ModalDialogCount();
}

bool TMainAutomationHost::ProgramLocked() {
    return FSession.Locked();
}

void TMainAutomationHost::ShowUnlockHint() {
    if (TfrmPassMain* w = Window()) w->Lock().ShowUnlockHint();
}

bool TMainAutomationHost::DatabaseOpen() {
    return FSession.IsOpen();
}

TAddonSettings TMainAutomationHost::AddonSettings() {
    return {AddonFill, AddonSuggest, AddonSelectTopbar};
}

void TMainAutomationHost::CheckPolicy(uint32_t flags) {
    PolicyCheck(flags, true);
}

bool TMainAutomationHost::IsSiteIgnored(const std::string& url) {
    return nv::IsSiteIgnored(FSession.WorkingFile(), url);
}

void TMainAutomationHost::ProcessMessages() {
    QCoreApplication::processEvents();
}

bool TMainAutomationHost::Terminating() {
    // A missing main window counts as terminating even while Qt still runs, so a host built
    // without a window reports true from the start.
    return QCoreApplication::closingDown() || !Window();
}

std::vector<TWebForm> TMainAutomationHost::ParseWebForms(const std::string& xml) {
    TXmlParser parser;
    parser.LoadText(xml);
    // A description without a named root raises here, so the caller never mistakes it for a list
    // of no forms.
    if (!parser.Root || parser.Root->NodeName.empty()) throw Exception("The forms description is empty.");
    std::vector<TWebForm> forms;
    for (const TXmlNode* formNode : parser.Root->ChildNodes) {
        TWebForm& form = forms.emplace_back();  // stays empty without inputs, which refuses the description
        const TXmlNode* fields = formNode->GetChildNode("fields");
        if (!fields) continue;
        for (const TXmlNode* input : fields->ChildNodes)
            form.push_back({input->GetAttribute("name"), input->GetAttribute("type"), input->Text.str()});
    }
    return forms;
}

// The prompts that store a posted login (the browser prompts) are not built
// yet, so a login is never stored.
HRESULT TMainAutomationHost::StoreCapturedLogin(const TPostedForm&) {
    // S_FALSE is a success code in COM: SUCCEEDED() holds for it, and only a comparison with S_OK
    // shows that nothing was stored.
    return S_FALSE;
}

std::string TMainAutomationHost::LastLaunchedItem() {
    return FSession.LastLaunch.Item;
}

uint32_t TMainAutomationHost::LastLaunchTick() {
    // Keeps the low 32 bits of the millisecond tick, which wrap after about 49.7 days; ages must
    // be taken by unsigned 32-bit subtraction.
    return static_cast<uint32_t>(FSession.LastLaunch.Tick);
}

void TMainAutomationHost::ClearLastLaunchedItem() {
    // The tick keeps its value; only the item is emptied.
    FSession.LastLaunch.Item.clear();
}

void TMainAutomationHost::ClearLaunchContext() {
    FSession.LastLaunch.Item.clear();
}

std::string TMainAutomationHost::SelectEntryForURL(uint32_t parentWindow, const std::string& url) {
    TInfo2Item* item = ::nv::SelectEntryForURL(FSession.WorkingFile(), parentWindow, url, FSession.LastLaunch.Item);
    // An empty string tells the caller that no entry was chosen.
    return item ? item->FingerPrint() : std::string();
}

bool TMainAutomationHost::InTopBarMode() {
    TfrmPassMain* w = Window();
    return w && w->InTopBarMode();
}

void TMainAutomationHost::LocateInfoItem(const std::string&) {}

TInfo2Item& TMainAutomationHost::Entry(const std::string& fingerPrint) {
    TPassFile* db = FSession.WorkingFile();
    // No open database and an unknown fingerprint both end in the exception below, so callers can
    // use the reference without a test.
    TInfo2Item* item = db ? db->Passwords.FindByFinger(fingerPrint, true) : nullptr;
    if (!item) throw Exception("The entry no longer exists.");
    return *item;
}

std::string TMainAutomationHost::CompleteWebForm(const std::string& entry, const std::string& xml) {
    std::string form = xml;
    // The form is completed in place, hence the copy of the caller's text.
    Entry(entry).CompleteWebForm(form);
    return form;
}

void TMainAutomationHost::UseItem(const std::string&) {}

bool TMainAutomationHost::HasEntryForURL(const std::string& url) {
    // The callback's true ends the walk at the first usable entry. Expired entries count only
    // while HideExpiredSearch is off.
    return FSession.WalkEntries([&](TInfo2Item& item) {
        return !item.DoNotAddon && item.IsURLMatches(url) && item.CanRead(true) &&
               (!item.GetExpired() || !HideExpiredSearch);
    });
}

bool TMainAutomationHost::CanStoreNewEntry() {
    const TPassFile* db = FSession.WorkingFile();
    return db && db->CanModify && db->CanInsert;
}

// Returns S_OK when the entry was stored or the user declined, S_FALSE when nothing could be
// stored here, and E_FAIL when the server refused it.
HRESULT TMainAutomationHost::StoreFilesPassword(const TFilesPassword& request) {
    TfrmPassMain* w = Window();
    if (!w || !FSession.IsOpen()) return S_FALSE;
    auto item = std::make_unique<TInfo2Item>();
    item->SetFingerPrint(NewFingerPrint());
    item->Created = Now();
    item->EDate = GetDefaultExpiryDate();
    item->SetPass(request.Password);
    item->ID = Trim(request.ID);
    item->SetInfoClass(icEncryptedFile);
    SetDefaultEntryImage(*item);
    item->Fields.AddFiles(request.Files);
    // Remembered to be compared after the prompt, which can run long enough for the database to
    // change.
    TPassFile* const file = FSession.WorkingFile();
    TInfo2Items* folder = &file->Passwords;
    // Declined: the entry is dropped, and the call still succeeded.
    if (!w->Browser().StorePasswordForFiles || !w->Browser().StorePasswordForFiles(request.ParentWindow, *item, folder))
        return S_OK;
    // The database closed or another opened while the prompt was up: the folder is gone with it.
    if (FSession.WorkingFile() != file || FSession.Locked()) return S_FALSE;
    // A folder left null by the prompt stands for the root list.
    if (!folder) folder = &file->Passwords;
    // Read before AddEntry, so it tells of changes that were already waiting; with such changes no
    // immediate save is asked for below.
    const bool wasModified = FSession.Modified();
    // The entry's ownership passes into AddEntry; item must not be used after this call.
    switch (FSession.AddEntry(*folder, std::move(item))) {
        case TChangeResult::Done: break;
        case TChangeResult::Refused: return S_FALSE;
        case TChangeResult::ServerRefused:
            MessageDlg(ServerAnswer(*w), QMessageBox::Warning, QMessageBox::Ok, Tr("TfrmPassMain", "IDS_733"));
            return E_FAIL;
    }
    // The list is filled again only when it shows the very folder that got the entry and the
    // window is not in top bar mode.
    if (!w->TopBarActive() && w->Views().GetSelectedCollection() == folder) w->Views().PopulateEntries(folder);
    // Saved at once: the file tools' password must not wait for the next change.
    if (!wasModified) FSession.SetModified(true, true);
    return S_OK;
}

std::string TMainAutomationHost::SelectEncryptedFileEntry(uint32_t parentWindow, const std::string& fileNames) {
    TInfo2Item* item =
        ::nv::SelectEncryptedFileEntry(FSession.WorkingFile(), parentWindow, fileNames, FSession.LastLaunch.Item);
    return item ? item->FingerPrint() : std::string();
}

std::string TMainAutomationHost::EntryPassword(const std::string& entry) {
    return Entry(entry).GetPass();
}

}  // namespace nv

namespace nv {

bool TMainAutomationHost::AllowCaller(const TAutomationCaller& caller, const std::string& entry) {
    // A vanished entry raises before anyone is asked. The name is copied, so nothing refers to the
    // entry while the prompt is up.
    const std::string name = Entry(entry).ID;
    return AskCallerPermission(caller.Executable, caller.Pid, name);
}

}  // namespace nv
