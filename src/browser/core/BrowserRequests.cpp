/*
 * Answers JSON commands that a browser extension sends over its connections. HandleMessage queues
 * or passes on each message, and Process checks the extension password and runs the command,
 * mostly by editing the request object and sending it back as the reply. Wrong passwords cause
 * growing delays: Hold blocks the connection through the host's timer, and Resume sends the
 * withheld reply and works off the queue in order. A form load with no single clear entry is
 * parked as the one pending choice until AnswerChoice completes it.
 */
#include "browser/core/BrowserRequests.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "base/Exceptions.h"
#include "base/JsonDepth.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

using json = nlohmann::ordered_json;

namespace {

constexpr uint32_t PolicyFillForms = 0x40;

// The commands that read or change entries or the database wait for the extension password.
bool IsGated(const std::string& cmd) {
    // The names are in lower case, so the caller must lower the command first. Commands not
    // listed, such as checkstate, are answered without a password.
    static constexpr const char* gated[] = {"queryurl",    "isignoredurl",  "ignore",   "postwebform",
                                            "loadwebform", "searchentries", "editentry"};
    return std::any_of(std::begin(gated), std::end(gated), [&](const char* c) { return cmd == c; });
}

// Wipes the text when it goes out of scope.
struct TWiped {
    std::string Text;
    ~TWiped() { SecureZero(Text); }
};

// A field that the program reads: strings only.
std::optional<std::string> Field(const json& obj, const char* name) {
    auto it = obj.find(name);
    // A field holding a number or null is treated just like a missing one.
    if (it == obj.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Replaces a field of that name by one at the end.
void SetField(json& obj, const char* name, json value) {
    // Assigning to an existing key would keep its old position: setting a to 3 in {"a":1,"b":2}
    // gives {"b":2,"a":3} only because of the erase. The value is a parameter of its own, so it
    // survives even if it was built from the erased field.
    obj.erase(name);
    obj[name] = std::move(value);
}

std::string Dump(const json& obj) {
    // Writes one line and keeps UTF-8 as it is. Invalid bytes, which an entry's text might
    // contain, are replaced instead of making the dump throw.
    return obj.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Reply(IBrowserClient& client, const json& obj) {
    TWiped text{Dump(obj)};
    client.Send(text.Text);
}

// Base64 of a forms description in a request; a text that does not decode stays as it is.
std::string DecodeXml(const std::string& value) {
    try {
        return Base64DecodeString(value);
    } catch (const std::exception&) {
        return value;
    }
}

}  // namespace

bool IsExtensionOrigin(const std::string& origin) {
    static constexpr const char* schemes[] = {"chrome-extension://", "moz-extension://", "safari-web-extension://",
                                              "ms-browser-extension://"};
    for (const char* scheme : schemes) {
        const std::string_view s(scheme);
        if (origin.size() > s.size() && LowerCase(origin.substr(0, s.size())) == s) return true;
    }
    return false;
}

namespace {

// Holds only references and serves a single message, so it must not outlive the Process call that
// creates it. The methods add their results to Obj, which also carries the request's own fields
// back to the extension.
class TDispatch {
public:
    TDispatch(IBrowserHost& host, IBrowserClient& client, json& obj) : Host(host), Client(client), Obj(obj) {}

    IBrowserHost& Host;
    IBrowserClient& Client;
    json& Obj;

    bool Open() { return Host.DatabaseOpen() && !Host.ProgramLocked(); }

    // Replies on every path: a refused request comes back without a "matches" field, and an
    // address with no entries comes back with "matches" set to "0".
    void QueryURL() {
        try {
            const std::optional<std::string> url = Field(Obj, "url");
            const TBrowserSettings settings = Host.Settings();
            if (!url || !Open() || (!settings.AddonFill && !settings.AddonSelectTopbar) ||
                !Host.PolicyAllows(PolicyFillForms) || Trim(*url).empty() || Host.IsSiteIgnored(*url))
                return Reply(Client, Obj);
            std::vector<TBrowserEntry> matches = Host.MatchingEntries(*url);
            std::optional<size_t> preferred;
            const std::string launched = Host.LastLaunchedItem();
            // A recently launched entry takes precedence over one with the same URL. While the
            // launch is recent the URL comparison is not made at all, even if the launched entry
            // is not among the matches.
            if (!launched.empty() && Host.Tick() - Host.LastLaunchTick() < TBrowserRequests::kQueryPreferenceMs) {
                for (size_t i = 0; i < matches.size(); ++i)
                    if (matches[i].FingerPrint == launched) preferred = i;
            } else {
                for (size_t i = 0; i < matches.size(); ++i)
                    if (SameURL(matches[i].URL, *url)) preferred = i;
            }
            SetField(Obj, "matches", std::to_string(matches.size()));
            if (matches.empty()) return Reply(Client, Obj);
            // Only two places are exchanged: with A, B, C and a preferred index of 2 the order
            // becomes C, B, A. This must precede the loop that fills the arrays.
            if (matches.size() > 1 && preferred && *preferred > 0) std::swap(matches[0], matches[*preferred]);
            // Three parallel arrays: the same index in each describes the same entry.
            json entries = json::array(), users = json::array(), descrs = json::array();
            for (const TBrowserEntry& e : matches) {
                entries.push_back(e.FingerPrint);
                users.push_back(EscapeBackslashes(Trim(e.User)));
                descrs.push_back(EscapeBackslashes(Trim(e.Name)));
            }
            SetField(Obj, "entries", std::move(entries));
            SetField(Obj, "users", std::move(users));
            SetField(Obj, "descrs", std::move(descrs));
        } catch (...) {
            LogCurrentException(lcBrowser, "queryURL");
        }
        Reply(Client, Obj);
    }

    // An answer goes out even on failure: a missing url, a closed or locked database or an
    // exception sends an empty text.
    void IsIgnoredURL() {
        std::string reply;
        try {
            const std::optional<std::string> url = Field(Obj, "url");
            if (url && Open()) {
                SetField(Obj, "result", Host.IsSiteIgnored(*url) ? "1" : "0");
                reply = Dump(Obj);
            }
        } catch (...) {
            LogCurrentException(lcBrowser, "isIgnoredURL");
        }
        Client.Send(reply);
    }

    // Sends no reply. Exceptions are left to the handler in Process. The stars on both sides make
    // the pattern match the address anywhere within a longer one.
    void IgnoreURL() {
        const std::optional<std::string> url = Field(Obj, "url");
        if (url && Open()) Host.IgnoreSite("*" + NormalizeURL(*url) + "*");
    }

    void CheckState() {
        try {
            const bool locked = Host.ProgramLocked();
            const bool ready = !locked && Host.DatabaseOpen();
            // Locked takes precedence over an open database, and "running" means unlocked with no
            // database open. The database name is sent for "ready" and "locked" only.
            SetField(Obj, "state", ready ? "ready" : locked ? "locked" : "running");
            SetField(Obj, "clientAlive", "1");
            SetField(Obj, "dbName", ready || locked ? Host.DatabaseName() : std::string());
            // Widened before multiplying, so a large setting cannot overflow an int; a setting of
            // 30 is sent as "30000".
            SetField(Obj, "dialogTimeout", std::to_string(int64_t{Host.Settings().AutoClosePasswordSelect} * 1000));
            Reply(Client, Obj);
        } catch (...) {
            LogCurrentException(lcBrowser, "checkState");
        }
    }

    void SearchEntries() {
        std::string reply;
        try {
            const std::optional<std::string> term = Field(Obj, "term");
            if (term && Open()) {
                const std::vector<TBrowserEntry> found = Host.SearchEntries(*term, TBrowserRequests::kSearchLimit);
                json entries = json::array();
                for (const TBrowserEntry& e : found)
                    entries.push_back({{"name", e.Name}, {"uuid", e.FingerPrint}, {"url", e.URL}, {"user", e.User}});
                SetField(Obj, "matches", std::to_string(found.size()));
                SetField(Obj, "entries", std::move(entries));
                reply = Dump(Obj);
            }
        } catch (...) {
            LogCurrentException(lcBrowser, "searchEntries");
        }
        // As in IsIgnoredURL, a failed request is answered with an empty text.
        Client.Send(reply);
        SecureZero(reply);
    }

    void EditEntry() {
        try {
            // Always throws, so the code after each check may rely on it; the dereference of uuid
            // below depends on this. The handlers turn the exception into the "error" field, and
            // the reply is sent either way.
            const auto fail = [](int code) { throw Exception(SysErrorMessage(code)); };
            if (!Host.DatabaseOpen() || Host.ProgramLocked()) fail(ENOENT);
            // Editing is refused while a modal dialog is open.
            if (Host.ModalDialogCount() > 0) fail(EBUSY);
            const std::optional<std::string> uuid = Field(Obj, "uuid");
            if (!uuid) fail(EINVAL);
            if (!Host.FindEntry(*uuid)) fail(ENOENT);
            Host.EditEntry(*uuid);
        } catch (const std::exception& e) {
            SetField(Obj, "error", e.what());
        } catch (...) {
            SetField(Obj, "error", "Operation aborted");
        }
        Reply(Client, Obj);
    }
};

}  // namespace

// A choice whose connection has closed counts as absent, so a later form load may replace it. The
// pointer is valid only until the choice is answered or replaced.
const TBrowserRequests::TPendingChoice* TBrowserRequests::PendingChoice() const {
    if (!FPending || FActiveContext.expired()) return nullptr;
    return &*FPending;
}

// Completes the parked request with the chosen entry. An empty fingerprint, a closed or locked
// database or an unknown entry leaves the reply empty, but the waiting connection still gets its
// line end and the slot is freed.
void TBrowserRequests::AnswerChoice(const std::string& fingerPrint) {
    TWiped reply;
    try {
        if (FPending && !fingerPrint.empty() && FHost.DatabaseOpen() && !FHost.ProgramLocked()) {
            json obj = json::parse(FPending->Message);
            std::optional<TBrowserEntry> entry = FHost.FindEntry(fingerPrint);
            if (obj.is_object() && entry) {
                if (std::optional<std::string> xml = Field(obj, "xml")) {
                    // Removed and added again, so that the completed form ends up behind the
                    // fields already there.
                    obj.erase("xml");
                    TWiped form{DecodeXml(*xml)};
                    TWiped filled{FHost.CompleteWebForm(fingerPrint, form.Text)};
                    obj["xml"] = Base64EncodeString(filled.Text);
                }
                SetField(obj, "uuid", entry->FingerPrint);
                SetField(obj, "url", entry->URL);
                reply.Text = Dump(obj);
                FHost.FormFilled(fingerPrint);
            }
        }
    } catch (...) {
        LogCurrentException(lcBrowser, "loadWebForm choice");
        // A reply that failed half way is discarded, so the extension gets either a whole answer
        // or a bare line end.
        SecureZero(reply.Text);
        reply.Text.clear();
    }
    // The connection may have closed while the user was choosing; then nothing is sent, and only
    // the cleanup below remains.
    if (std::shared_ptr<IBrowserClient> client = FActiveContext.lock()) {
        try {
            client->Send(reply.Text + "\r\n");
        } catch (...) {
            LogCurrentException(lcBrowser, "loadWebForm choice");
        }
    }
    if (FPending) SecureZero(FPending->Message);
    FPending.reset();
    FActiveContext.reset();
}

TBrowserRequests::TBrowserRequests(IBrowserHost& host)
    : FHost(host), FSelf(std::make_shared<TBrowserRequests*>(this)) {}

// Clearing the shared pointer turns timer callbacks that still reach it into no-ops. Held replies
// and queued requests are wiped because they can contain passwords.
TBrowserRequests::~TBrowserRequests() {
    *FSelf = nullptr;
    for (auto& [client, conn] : FConnections) {
        SecureZero(conn.HeldReply);
        for (std::string& text : conn.Queue) SecureZero(text);
    }
}

// Doubles with each failure: with firstMs 1000, failures 1, 2, 3 and 4 give 1000, 2000, 4000 and
// 8000, or kMaxDelayMs where that is smaller. Limiting the shift to 20 keeps a long run of
// failures from overflowing. No failures means no delay.
int64_t TBrowserRequests::Backoff(int failures, int64_t firstMs) {
    if (failures <= 0) return 0;
    return std::min(firstMs << std::min(failures - 1, 20), kMaxDelayMs);
}

void TBrowserRequests::HandleMessage(const std::shared_ptr<IBrowserClient>& client, std::string text) {
    struct TWipe {
        std::string& Text;
        ~TWipe() { SecureZero(Text); }
    } wipe{text};
    if (text.empty() || !client) return;
    try {
        // Closed connections go; their state never passes to a new one.
        std::erase_if(FConnections, [](const auto& item) { return item.first.expired(); });
        TConnection& conn = FConnections[client];
        // A message also waits when the queue is not empty though the hold is over, so one that
        // arrives while Resume is at work cannot overtake earlier ones.
        if (conn.Held || !conn.Queue.empty()) {
            // A full queue drops the new message with a log entry and no reply, which bounds the
            // memory a blocked connection can use.
            if (conn.Queue.size() < kMaxQueued)
                conn.Queue.push_back(std::move(text));
            else
                nvWarning(lcBrowser) << "message dropped: the connection waits";
            return;
        }
        Process(client, conn, text);
    } catch (...) {
        LogCurrentException(lcBrowser, "browser message");
    }
}

// The callback holds weak references only, so a pending delay keeps neither the connection nor
// this object alive. From here until Resume, new messages on the connection are queued.
void TBrowserRequests::Hold(const std::shared_ptr<IBrowserClient>& client, TConnection& conn, int64_t ms) {
    conn.Held = true;
    std::weak_ptr<IBrowserClient> weak = client;
    std::weak_ptr<TBrowserRequests*> self = FSelf;
    FHost.Later(ms, [self, weak] {
        if (const std::shared_ptr<TBrowserRequests*> alive = self.lock(); alive && *alive) (*alive)->Resume(weak);
    });
}

void TBrowserRequests::Resume(const std::weak_ptr<IBrowserClient>& weak) {
    try {
        // Holding the client here also protects conn: HandleMessage removes only the state of
        // expired connections.
        const std::shared_ptr<IBrowserClient> client = weak.lock();
        auto it = FConnections.find(weak);
        if (it == FConnections.end()) return;
        TConnection& conn = it->second;
        // The state is looked up before this test because a closed connection's texts still have
        // to be found and wiped.
        if (!client) {
            SecureZero(conn.HeldReply);
            for (std::string& text : conn.Queue) SecureZero(text);
            FConnections.erase(it);
            return;
        }
        conn.Held = false;
        // The delayed refusal goes out before any queued message is processed, so replies keep the
        // order of the requests.
        if (!conn.HeldReply.empty()) {
            TWiped reply{std::move(conn.HeldReply)};
            // A moved-from string has unspecified content; without this the refusal might be sent
            // again on the next Resume.
            conn.HeldReply.clear();
            client->Send(reply.Text);
        }
        while (!conn.Held && !conn.Queue.empty()) {
            std::string text = std::move(conn.Queue.front());
            // Removed before processing, because Process may put the same message back at the
            // front and hold the connection again, which ends this loop.
            conn.Queue.pop_front();
            Process(client, conn, text);
            SecureZero(text);
        }
    } catch (...) {
        LogCurrentException(lcBrowser, "browser message");
    }
}

// The text is not const because a message that comes too early is moved back into the queue.
// Exceptions are logged here and do not reach the caller.
void TBrowserRequests::Process(const std::shared_ptr<IBrowserClient>& client, TConnection& conn, std::string& text) {
    try {
        const TBrowserSettings settings = FHost.Settings();
        if (!settings.IsValidAddOnPassword) {
            // The host is told of the refusal, and the extension gets no reply.
            FHost.ConnectionRefused(client->Origin());
            return;
        }
        // Printing and copying a parsed value recurse once a level.
        if (!JsonNestingWithin(text)) {
            nvWarning(lcBrowser) << "message refused: nested too deeply";
            client->Send(kTooDeepReply);
            return;
        }
        // Parsed without exceptions: text that is not a JSON object, or has no "cmd" string, is
        // ignored in silence.
        json obj = json::parse(text, nullptr, false);
        if (obj.is_discarded() || !obj.is_object()) return;
        const std::optional<std::string> cmdField = Field(obj, "cmd");
        if (!cmdField) return;
        const std::string cmd = LowerCase(*cmdField);
        TDispatch d(FHost, *client, obj);

        // The extension password, proved once on this connection.
        if (settings.HasAddOnPassword && !conn.Proven) {
            // Removed so that a refusal below carries only the error set here, not one sent along
            // with the request.
            obj.erase("error");
            if (IsGated(cmd)) {
                std::optional<std::string> password = Field(obj, "password");
                const bool given = password && !password->empty();
                bool right = false;
                int64_t now = 0;
                if (given) {
                    now = FHost.Tick();
                    // The channel's count covers all connections, so reconnecting does not reset
                    // it; it lapses only after a quiet period.
                    if (FChannelFailures > 0 && now - FChannelLastFailure > kForgetFailuresMs) FChannelFailures = 0;
                    // Both delays must be over: with 5000 for the connection, 8000 for the channel
                    // and a time of 6000, the message waits another 2000 ms. A right password
                    // waits too, as it has not been looked at yet.
                    const int64_t ready = std::max(conn.ReadyAt, FChannelReadyAt);
                    if (now < ready) {
                        // Checked when the delay is over, in its turn.
                        SecureZero(*password);
                        // Back to the front to keep its turn. Process then starts again from the
                        // raw text, so nothing before this point may have lasting effects that a
                        // second run would spoil.
                        conn.Queue.push_front(std::move(text));
                        Hold(client, conn, ready - now);
                        return;
                    }
                    right = FHost.CheckAddOnPassword(*password);
                    SecureZero(*password);
                }
                // A password never goes back to the connection.
                if (obj.contains("password")) {
                    if (obj["password"].is_string()) SecureZero(obj["password"].get_ref<std::string&>());
                    obj.erase("password");
                }
                if (!right) {
                    SetField(obj, "error", "passwordRequired");
                    // A missing or empty password is no guess: it is answered at once and counts
                    // as no failure.
                    if (!given) return Reply(*client, obj);
                    const int64_t delay = Backoff(++conn.Failures, kConnectionDelayMs);
                    conn.ReadyAt = now + delay;
                    ++FChannelFailures;
                    FChannelLastFailure = now;
                    // The maximum ensures that a failure never shortens a channel delay that is
                    // already running.
                    FChannelReadyAt = std::max(FChannelReadyAt, now + Backoff(FChannelFailures, kChannelDelayMs));
                    nvWarning(lcBrowser) << "wrong extension password from " << client->Origin();
                    // The refusal comes when the delay is over.
                    conn.HeldReply = Dump(obj);
                    Hold(client, conn, delay);
                    return;
                }
                // Holds for the rest of this connection. The channel's failure count is left
                // alone, so one success does not cancel the delays that other connections caused.
                conn.Proven = true;
                conn.Failures = 0;
            }
        }
        // Added after the password stage, so the refusals above do not contain the program's
        // version.
        SetField(obj, "clientVersion", FHost.ClientVersion());
        SetField(obj, "encoding", "base64");

        if (cmd == "queryurl") return d.QueryURL();
        if (cmd == "isignoredurl") return d.IsIgnoredURL();
        if (cmd == "ignore") return d.IgnoreURL();
        if (cmd == "shownv") return FHost.ShowWindow();
        if (cmd == "unlocknv") {
            FHost.TrayClick();
            // The state is read after the click returns, so the reply reflects what the click has
            // changed by then.
            return d.CheckState();
        }
        if (cmd == "checkstate") return d.CheckState();
        // The form goes to the host with the two fields added above, and no reply is sent.
        if (cmd == "postwebform") return FHost.FormPosted(Dump(obj));
        if (cmd == "searchentries") return d.SearchEntries();
        if (cmd == "editentry") return d.EditEntry();
        if (cmd != "loadwebform") return;

        // loadWebForm: silent on every failure; the time stamp is renewed on every way out.
        struct TStamp {
            TBrowserRequests& Self;
            ~TStamp() {
                // An exception leaving a destructor would end the program, so a failing clock is
                // only logged.
                try {
                    Self.FLastLoadTick = Self.FHost.Tick();
                } catch (...) {
                    LogCurrentException(lcBrowser, "time of the form load not stamped");
                }
                // FAddonURL changes only when a request has a url, so a request without one renews
                // the time for the previous address.
                Self.FLastLoadURL = Self.FAddonURL;
            }
        } stamp{*this};
        try {
            const std::optional<std::string> url = Field(obj, "url");
            if (!url) return;
            FAddonURL = *url;
            if (!d.Open() || Trim(*url).empty() || FHost.IsSiteIgnored(*url)) return;
            // A refused repeat renews the stamp as well, so a page that keeps asking at short
            // intervals stays refused until it pauses for kRepeatedLoadMs.
            if (*url == FLastLoadURL && FHost.Tick() - FLastLoadTick < kRepeatedLoadMs) return;
            std::vector<TBrowserEntry> candidates;
            if (const std::optional<std::string> uuid = Field(obj, "uuid")) {
                // An extension names an entry only among the address's own matches.
                std::optional<TBrowserEntry> named = FHost.FindEntry(*uuid);
                FHost.SetLastLaunched(named ? named->FingerPrint : std::string());
                if (named && FHost.EntryMatches(named->FingerPrint, *url)) candidates.push_back(*named);
            } else {
                const std::string launched = FHost.LastLaunchedItem();
                // Without a uuid, a recently launched entry is used alone, provided that it
                // matches the address.
                if (!launched.empty() && FHost.Tick() - FHost.LastLaunchTick() < kLoadPreferenceMs &&
                    FHost.EntryMatches(launched, *url))
                    if (std::optional<TBrowserEntry> last = FHost.FindEntry(launched)) candidates.push_back(*last);
            }
            // Reached with nothing picked so far, including when the named entry does not match
            // the address; then all matches compete.
            if (candidates.empty()) candidates = FHost.MatchingEntries(*url);
            if (candidates.empty()) return;
            // A single candidate is filled in without asking, unless the host wants the address
            // scheme confirmed; then even one candidate becomes a choice.
            if (candidates.size() == 1 && !FHost.NeedsSchemeConfirmation(candidates.front().FingerPrint, *url)) {
                const TBrowserEntry& e = candidates.front();
                SetField(obj, "matches", "1");
                if (std::optional<std::string> xml = Field(obj, "xml")) {
                    TWiped form{DecodeXml(*xml)};
                    TWiped filled{FHost.CompleteWebForm(e.FingerPrint, form.Text)};
                    SetField(obj, "xml", Base64EncodeString(filled.Text));
                }
                SetField(obj, "uuid", e.FingerPrint);
                SetField(obj, "url", e.URL);
                Reply(*client, obj);
                // Reported only after the reply has been sent, so a failed send does not count as
                // a filled form.
                FHost.FormFilled(e.FingerPrint);
                return;
            }
            // One choice at a time: a second one while the first waits gets an empty answer.
            if (PendingChoice()) {
                client->Send(std::string());
                return;
            }
            // The request is kept as text, which AnswerChoice parses again. Choice and connection
            // must both be stored before the host is told, since it may ask for PendingChoice
            // straight away.
            FPending = TPendingChoice{FAddonURL, Dump(obj), std::move(candidates)};
            FActiveContext = client;
            FHost.ChoiceWaiting();
        } catch (...) {
            LogCurrentException(lcBrowser, "loadWebForm");
        }
    } catch (...) {
        LogCurrentException(lcBrowser, "browser message");
    }
}

}  // namespace nv
