// The application side of the automation object, for tests: state to set,
// and a record of what the object asked for.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "platform_desktop/AutomationServer.h"

namespace nv::test {

// Most methods just return a field that the test has set, or count and record the call. The
// defaults describe an unlocked program with an open database, no matching entries, and callers
// that are refused.
struct TFakeAutomationHost : IAutomationHost {
    int Modal = 0;
    bool Locked = false;
    bool DbOpen = true;
    TAddonSettings Settings;
    // Compared as whole values, not bit by bit: with 1 in the set, a check for 3 still passes.
    std::set<uint32_t> RefusedPolicies;
    std::set<std::string> Ignored;
    int UnlockHints = 0;
    bool Terminate = false;
    // Runs inside each ProcessMessages() call, so a test can change the state while the automation
    // object is waiting.
    std::function<void()> OnProcessMessages;
    int ProcessedMessages = 0;

    std::vector<TWebForm> Forms;
    bool ParseFails = false;
    std::string ParsedXml;
    // Decides the result of StoreCapturedLogin(); when empty, the result is S_OK.
    std::function<HRESULT(const TPostedForm&)> OnStore;
    int Stores = 0;
    std::string StoredURL, StoredTitle, StoredWebForm;
    TCapturedLogin StoredLogin;

    std::string Launched;
    // Neither of the two clearing methods resets this; they empty only Launched.
    uint32_t LaunchTick = 0;
    int ClearedLaunched = 0;
    int ClearedContext = 0;
    std::string Selected;
    int Selections = 0;
    bool TopBar = false;
    std::vector<std::string> Located;
    std::vector<std::string> Used;

    std::set<std::string> MatchingURLs;
    bool CanStore = true;
    int FileStores = 0;
    TFilesPassword StoredFiles;
    std::string EncryptedFileEntry;
    std::map<std::string, std::string> Passwords;
    bool AllowCallers = false;
    std::vector<std::pair<TAutomationCaller, std::string>> AskedCallers;

    int ModalDialogCount() override { return Modal; }
    bool ProgramLocked() override { return Locked; }
    void ShowUnlockHint() override { ++UnlockHints; }
    bool DatabaseOpen() override { return DbOpen; }
    TAddonSettings AddonSettings() override { return Settings; }
    // A refusal is reported by throwing EAbort; returning normally means allowed.
    void CheckPolicy(uint32_t flags) override {
        if (RefusedPolicies.count(flags)) throw EAbort();
    }
    bool IsSiteIgnored(const std::string& url) override { return Ignored.count(url) > 0; }
    void ProcessMessages() override {
        ++ProcessedMessages;
        if (OnProcessMessages) OnProcessMessages();
    }
    bool Terminating() override { return Terminate; }

    // The text is recorded before the failure is thrown, so a test can check it in both cases.
    std::vector<TWebForm> ParseWebForms(const std::string& xml) override {
        ParsedXml = xml;
        if (ParseFails) throw std::runtime_error("not a forms document");
        return Forms;
    }
    // The form is copied before OnStore runs, so the record is there even when the hook returns an
    // error.
    HRESULT StoreCapturedLogin(const TPostedForm& form) override {
        ++Stores;
        StoredURL = form.URL;
        StoredTitle = form.Title;
        StoredWebForm = form.WebFormData;
        StoredLogin = form.Login;
        return OnStore ? OnStore(form) : S_OK;
    }

    std::string LastLaunchedItem() override { return Launched; }
    uint32_t LastLaunchTick() override { return LaunchTick; }
    void ClearLastLaunchedItem() override {
        ++ClearedLaunched;
        Launched.clear();
    }
    // Has the same effect on Launched as ClearLastLaunchedItem(); only the separate counters tell
    // which one was called.
    void ClearLaunchContext() override {
        ++ClearedContext;
        Launched.clear();
    }
    std::string SelectEntryForURL(uint32_t, const std::string&) override {
        ++Selections;
        return Selected;
    }
    bool InTopBarMode() override { return TopBar; }
    void LocateInfoItem(const std::string& entry) override { Located.push_back(entry); }
    // Makes input and entry visible in the result: entry "a" and text "<f/>" give "<f/>|filled by
    // a".
    std::string CompleteWebForm(const std::string& entry, const std::string& xml) override {
        return xml + "|filled by " + entry;
    }
    void UseItem(const std::string& entry) override { Used.push_back(entry); }

    bool HasEntryForURL(const std::string& url) override { return MatchingURLs.count(url) > 0; }
    bool CanStoreNewEntry() override { return CanStore; }
    HRESULT StoreFilesPassword(const TFilesPassword& request) override {
        ++FileStores;
        StoredFiles = request;
        return S_OK;
    }
    std::string SelectEncryptedFileEntry(uint32_t, const std::string&) override { return EncryptedFileEntry; }
    // An unknown entry yields an empty password, and the lookup adds it to the map.
    std::string EntryPassword(const std::string& entry) override { return Passwords[entry]; }
    // Recorded before the answer, so refused callers appear in the list too.
    bool AllowCaller(const TAutomationCaller& caller, const std::string& entry) override {
        AskedCallers.emplace_back(caller, entry);
        return AllowCallers;
    }
};

}  // namespace nv::test
