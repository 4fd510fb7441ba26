// A program side for the browser commands: entries in walk order, a clock the
// test moves, and a record of what the commands asked for.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/StrUtils.h"
#include "browser/core/BrowserRequests.h"

namespace nv {

// Stands in for the program behind the browser commands, without a real database, window or clock.
// A test fills the public fields, lets commands call the host through IBrowserHost, then reads the
// vectors and counters the calls left behind. Address questions are answered by prefix comparison
// over Entries. Calls queued through Later wait until RunDue or Advance runs them on the test's
// own clock, so timing is repeatable. TRecordingClient does the same for the other end, keeping
// sent texts in order.
struct TFakeEntry {
    TBrowserEntry Entry;
    std::vector<std::string> Sites;  // the addresses it matches (prefixes)
    // False hides the entry from address matching and from SearchEntries, while FindEntry still
    // returns it.
    bool Readable = true;
};

class TFakeBrowserHost : public IBrowserHost {
public:
    bool Open = true;
    bool Locked = false;
    int Modal = 0;
    TBrowserSettings Options{true, false, 10, false, true};
    // The extension password; empty: none.
    std::string Password;
    int PasswordChecks = 0;
    // Later calls by due time on the test's clock; RunDue runs those due.
    std::multimap<int64_t, std::function<void()>> Scheduled;
    bool Policy = true;
    std::vector<std::string> Ignored;  // prefixes
    std::vector<TFakeEntry> Entries;
    std::string Launched;
    int64_t LaunchTick = 0;
    int64_t Now = 100000;
    std::string DbName = "Passwords.pswd";
    bool RefuseRead = false;

    // What the commands did.
    std::vector<std::string> IgnoredMasks, Posted, Refused, Edited, Filled;
    int Shown = 0, TrayClicks = 0, Choices = 0;

    void Add(std::string fp, std::string name, std::string user, std::string url, bool readable = true) {
        // It matches every address of its site.
        const size_t path = url.find('/', url.find("://") + 3);
        Entries.push_back({{fp, name, user, url}, {url.substr(0, path)}, readable});
    }

    bool DatabaseOpen() override { return Open; }
    bool ProgramLocked() override { return Locked; }
    int ModalDialogCount() override { return Modal; }
    TBrowserSettings Settings() override {
        TBrowserSettings s = Options;
        // Setting Password alone is enough to report one. The flag in Options can also claim one
        // without it, and then CheckAddOnPassword refuses every input.
        s.HasAddOnPassword = s.HasAddOnPassword || !Password.empty();
        return s;
    }
    bool CheckAddOnPassword(const std::string& password) override {
        ++PasswordChecks;
        return !Password.empty() && password == Password;
    }
    void Later(int64_t ms, std::function<void()> call) override { Scheduled.emplace(Now + ms, std::move(call)); }
    void RunDue() {
        while (!Scheduled.empty() && Scheduled.begin()->first <= Now) {
            // Taken out of the map before it runs, because the call may itself use Later. What it
            // adds with no delay is due at once and runs in this same loop; calls with equal due
            // times run in the order they were added.
            std::function<void()> call = std::move(Scheduled.begin()->second);
            Scheduled.erase(Scheduled.begin());
            call();
        }
    }
    // Moves the clock on and runs what came due.
    void Advance(int64_t ms) {
        // The clock jumps in one step, so a call sees the end time, not its due time:
        // Advance(1000) from 100000 runs a call due at 100500 with Now at 101000, and a further
        // delay counts from there.
        Now += ms;
        RunDue();
    }
    bool PolicyAllows(uint32_t) override { return Policy; }
    bool IsSiteIgnored(const std::string& url) override {
        return std::any_of(Ignored.begin(), Ignored.end(), [&](const std::string& s) { return url.rfind(s, 0) == 0; });
    }
    // rfind from position 0 is a prefix test. An empty site is passed over, as it would be a
    // prefix of every address; an entry added with an empty address thus matches nothing.
    static bool Matches(const TFakeEntry& e, const std::string& url) {
        return e.Readable && std::any_of(e.Sites.begin(), e.Sites.end(), [&](const std::string& s) {
                   return !s.empty() && url.rfind(s, 0) == 0;
               });
    }
    std::vector<TBrowserEntry> MatchingEntries(const std::string& url) override {
        std::vector<TBrowserEntry> out;
        for (const TFakeEntry& e : Entries)
            if (Matches(e, url)) out.push_back(e.Entry);
        return out;
    }
    bool EntryMatches(const std::string& fp, const std::string& url) override {
        for (const TFakeEntry& e : Entries)
            if (e.Entry.FingerPrint == fp) return Matches(e, url);
        return false;
    }
    // The entries that fill a page only after the user's confirmation.
    std::set<std::string> Confirming;
    bool NeedsSchemeConfirmation(const std::string& fp, const std::string&) override { return Confirming.count(fp) > 0; }
    std::optional<TBrowserEntry> FindEntry(const std::string& fp) override {
        for (const TFakeEntry& e : Entries)
            if (e.Entry.FingerPrint == fp) return e.Entry;
        return std::nullopt;
    }
    std::vector<TBrowserEntry> SearchEntries(const std::string& term, int limit) override {
        std::vector<TBrowserEntry> out;
        // The size is cast to int so that a negative limit finds nothing instead of turning into a
        // huge unsigned number.
        for (const TFakeEntry& e : Entries)
            if (e.Readable && ContainsText(e.Entry.Name, term) && static_cast<int>(out.size()) < limit)
                out.push_back(e.Entry);
        return out;
    }
    std::string CompleteWebForm(const std::string& fp, const std::string& xml) override {
        if (RefuseRead) throw std::runtime_error("Operation aborted");
        return xml + "|filled:" + fp;
    }
    void FormFilled(const std::string& fp) override { Filled.push_back(fp); }
    // Only records the mask: IsSiteIgnored reads Ignored, which the test fills itself.
    void IgnoreSite(const std::string& mask) override { IgnoredMasks.push_back(mask); }
    std::string LastLaunchedItem() override { return Launched; }
    int64_t LastLaunchTick() override { return LaunchTick; }
    void SetLastLaunched(const std::string& fp) override {
        Launched = fp;
        LaunchTick = Now;
    }
    std::string DatabaseName() override { return DbName; }
    std::string ClientVersion() override { return "16.1.0"; }
    int64_t Tick() override { return Now; }
    void ShowWindow() override { ++Shown; }
    void TrayClick() override { ++TrayClicks; }
    void EditEntry(const std::string& fp) override {
        if (RefuseRead) throw std::runtime_error("Operation aborted");
        Edited.push_back(fp);
    }
    void FormPosted(const std::string& message) override { Posted.push_back(message); }
    void ChoiceWaiting() override { ++Choices; }
    void ConnectionRefused(const std::string& origin) override { Refused.push_back(origin); }
};

// A connection that keeps what it was sent.
class TRecordingClient : public IBrowserClient {
public:
    explicit TRecordingClient(std::string key = "key-1") : FKey(std::move(key)) {}
    std::string Key() const override { return FKey; }
    std::string Origin() const override { return "chrome-extension://abc"; }
    void Send(const std::string& text) override { Sent.push_back(text); }
    std::vector<std::string> Sent;

private:
    std::string FKey;
};

}  // namespace nv
