// The commands of the browser channel: one JSON object a message, answered on
// the connection that sent it with the request object itself, changed by the
// command. No Qt: the channel hands messages in, the main window is the host.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/crypto/PasswordHash.h"

namespace nv {

// One connection of an extension, as the commands see it.
class IBrowserClient {
public:
    virtual ~IBrowserClient() = default;
    // Sec-WebSocket-Key and Origin of the handshake. The key proves nothing:
    // any client may send one that an earlier connection used.
    virtual std::string Key() const = 0;
    virtual std::string Origin() const = 0;
    // One text message.
    virtual void Send(const std::string& text) = 0;
};

// What a command hands out of an entry.
struct TBrowserEntry {
    std::string FingerPrint;
    std::string Name;  // the description
    std::string User;
    std::string URL;
};

struct TBrowserSettings {
    bool AddonFill = true;
    bool AddonSelectTopbar = false;
    int AutoClosePasswordSelect = 10;  // seconds, 0: the choice prompt stays
    bool HasAddOnPassword = false;     // an extension password is set
    bool IsValidAddOnPassword = false;
};

// The program side. Entries are named by their fingerprints.
class IBrowserHost {
public:
    virtual ~IBrowserHost() = default;
    virtual bool DatabaseOpen() = 0;
    virtual bool ProgramLocked() = 0;
    virtual int ModalDialogCount() = 0;
    virtual TBrowserSettings Settings() = 0;
    // The extension password is the stored one (slow: a salted digest).
    virtual bool CheckAddOnPassword(const std::string& password) = 0;
    // Runs the call once after the milliseconds, on the thread of the commands.
    virtual void Later(int64_t ms, std::function<void()> call) = 0;
    // The database policy allows the feature (no messages).
    virtual bool PolicyAllows(uint32_t feature) = 0;
    virtual bool IsSiteIgnored(const std::string& url) = 0;
    // The readable entries for the address, in the tree's walk order.
    virtual std::vector<TBrowserEntry> MatchingEntries(const std::string& url) = 0;
    // The entry is one of MatchingEntries(url).
    virtual bool EntryMatches(const std::string& fingerPrint, const std::string& url) = 0;
    // The entry fills the page only with the user's confirmation (an https
    // entry for a page of another scheme): it goes through the choice.
    virtual bool NeedsSchemeConfirmation(const std::string& fingerPrint, const std::string& url) = 0;
    virtual std::optional<TBrowserEntry> FindEntry(const std::string& fingerPrint) = 0;
    // Quick-search matches, readable ones only, at most limit.
    virtual std::vector<TBrowserEntry> SearchEntries(const std::string& term, int limit) = 0;
    // The forms description filled with the entry's values after its read
    // right was checked; raises when refused.
    virtual std::string CompleteWebForm(const std::string& fingerPrint, const std::string& xml) = 0;
    // The entry that filled a form just now.
    virtual void FormFilled(const std::string& fingerPrint) = 0;
    // Adds the mask to the sites to ignore in use (once).
    virtual void IgnoreSite(const std::string& mask) = 0;
    virtual std::string LastLaunchedItem() = 0;
    virtual int64_t LastLaunchTick() = 0;
    virtual void SetLastLaunched(const std::string& fingerPrint) = 0;
    // The file name of the open database, or of the locked one.
    virtual std::string DatabaseName() = 0;
    virtual std::string ClientVersion() = 0;
    // Milliseconds of a monotonic clock.
    virtual int64_t Tick() = 0;
    virtual void ShowWindow() = 0;
    // As a click on the tray icon.
    virtual void TrayClick() = 0;
    // Queues the editor for the entry after its read right was checked; raises when refused.
    virtual void EditEntry(const std::string& fingerPrint) = 0;
    // A posted login, the message text; handled later on the main thread.
    virtual void FormPosted(const std::string& message) = 0;
    // A choice among several entries waits (PendingChoice); handled later.
    virtual void ChoiceWaiting() = 0;
    // A message came before the user decided about the extension password.
    virtual void ConnectionRefused(const std::string& origin) = 0;
};

class TBrowserRequests {
public:
    // The repeated loadWebForm, the queryURL preference and the loadWebForm preference.
    static constexpr int64_t kRepeatedLoadMs = 1000;
    static constexpr int64_t kQueryPreferenceMs = 10000;
    static constexpr int64_t kLoadPreferenceMs = 20000;
    static constexpr int kSearchLimit = 100;
    // A wrong extension password holds its connection back (its refusal and
    // every later message) and every password check of the channel, each
    // time twice as long, up to kMaxDelayMs. The channel forgets its failures
    // after kForgetFailuresMs without one.
    static constexpr int64_t kConnectionDelayMs = 500;
    static constexpr int64_t kChannelDelayMs = 250;
    static constexpr int64_t kMaxDelayMs = 30000;
    static constexpr int64_t kForgetFailuresMs = 15 * 60 * 1000;
    // Messages a held connection may queue; later ones are dropped.
    static constexpr size_t kMaxQueued = 16;
    // The answer to a message that nests too deeply.
    static constexpr const char* kTooDeepReply = R"({"error":"nestingTooDeep"})";

    explicit TBrowserRequests(IBrowserHost& host);
    ~TBrowserRequests();
    TBrowserRequests(const TBrowserRequests&) = delete;
    TBrowserRequests& operator=(const TBrowserRequests&) = delete;

    // One text message of the connection; never raises.
    void HandleMessage(const std::shared_ptr<IBrowserClient>& client, std::string text);

    // The delay after this many wrong passwords in a row.
    static int64_t Backoff(int failures, int64_t firstMs);

    // The loadWebForm that waits for the user's choice.
    struct TPendingChoice {
        std::string URL;
        std::string Message;
        std::vector<TBrowserEntry> Matches;
    };
    // Null when none waits (or its connection has closed).
    const TPendingChoice* PendingChoice() const;
    // Answers the waiting loadWebForm with the chosen entry (empty: none) and
    // a line break, then forgets it. Never raises.
    void AnswerChoice(const std::string& fingerPrint);

private:
    // What the channel knows of one connection; nothing carries over to another.
    struct TConnection {
        bool Proven = false;  // sent the right extension password
        int Failures = 0;
        int64_t ReadyAt = 0;  // no password check before
        bool Held = false;    // waits for a Later call
        std::string HeldReply;
        std::deque<std::string> Queue;
    };
    void Process(const std::shared_ptr<IBrowserClient>& client, TConnection& conn, std::string& text);
    void Hold(const std::shared_ptr<IBrowserClient>& client, TConnection& conn, int64_t ms);
    void Resume(const std::weak_ptr<IBrowserClient>& client);

    IBrowserHost& FHost;
    std::map<std::weak_ptr<IBrowserClient>, TConnection, std::owner_less<>> FConnections;
    int FChannelFailures = 0;
    int64_t FChannelReadyAt = 0;
    int64_t FChannelLastFailure = 0;
    // Later calls that come after the end find it empty.
    std::shared_ptr<TBrowserRequests*> FSelf;
    std::string FAddonURL;
    std::string FLastLoadURL;
    int64_t FLastLoadTick = INT64_MIN / 2;
    std::optional<TPendingChoice> FPending;
    std::weak_ptr<IBrowserClient> FActiveContext;
};

// The origin is a browser extension's (chrome-extension:, moz-extension:, ...).
bool IsExtensionOrigin(const std::string& origin);

}  // namespace nv
