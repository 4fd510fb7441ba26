// Browser channel messages arrive from extensions: run any text through the
// commands against a small program side, on one connection that also has a
// choice waiting, with and without the extension password.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "browser/core/BrowserRequests.h"

namespace {

using namespace nv;

// Drives the request handler with a host whose replies are fixed or follow from simple tests on
// the arguments, so what happens depends on the input bytes alone. Delayed calls go into a list,
// and the entry point runs them after the messages have been handled. Host, handler and client are
// made anew for each input, so no state passes from one run to the next.
class TFuzzHost : public IBrowserHost {
public:
    bool Gate = false;
    int64_t Now = 0;
    // Both entries have the same address, so a URL containing "mail" gives two matches. The
    // fingerprints "A" and "B" are also spelled out in EntryMatches, NeedsSchemeConfirmation,
    // LastLaunchedItem and the answer at the end, so change them together.
    std::vector<TBrowserEntry> Entries{{"A", "Mail", "ann\\x", "https://mail.example.com/"},
                                       {"B", "Mail 2", "bob", "https://mail.example.com/"}};
    bool DatabaseOpen() override { return true; }
    bool ProgramLocked() override { return false; }
    int ModalDialogCount() override { return 0; }
    TBrowserSettings Settings() override { return {true, true, 10, Gate, true}; }
    bool CheckAddOnPassword(const std::string& password) override { return password == "pw"; }
    std::vector<std::function<void()>> Calls;
    // Drops the delay and keeps the calls in the order they came; none runs inside the message
    // that asked for it.
    void Later(int64_t, std::function<void()> call) override { Calls.push_back(std::move(call)); }
    bool PolicyAllows(uint32_t) override { return true; }
    bool IsSiteIgnored(const std::string& url) override { return url.find("ignored") != std::string::npos; }
    std::vector<TBrowserEntry> MatchingEntries(const std::string& url) override {
        return url.find("mail") != std::string::npos ? Entries : std::vector<TBrowserEntry>{};
    }
    bool EntryMatches(const std::string& fp, const std::string& url) override {
        return (fp == "A" || fp == "B") && url.find("mail") != std::string::npos;
    }
    bool NeedsSchemeConfirmation(const std::string& fp, const std::string& url) override {
        return fp == "B" && url.rfind("https://", 0) != 0;
    }
    std::optional<TBrowserEntry> FindEntry(const std::string& fp) override {
        for (const TBrowserEntry& e : Entries)
            if (e.FingerPrint == fp) return e;
        return std::nullopt;
    }
    std::vector<TBrowserEntry> SearchEntries(const std::string&, int limit) override {
        return limit > 0 ? Entries : std::vector<TBrowserEntry>{};
    }
    std::string CompleteWebForm(const std::string&, const std::string& xml) override { return xml; }
    void FormFilled(const std::string&) override {}
    void IgnoreSite(const std::string&) override {}
    std::string LastLaunchedItem() override { return "A"; }
    int64_t LastLaunchTick() override { return 0; }
    void SetLastLaunched(const std::string&) override {}
    std::string DatabaseName() override { return "db.pswd"; }
    std::string ClientVersion() override { return "16.0.0"; }
    // Time moves by 700 at each question, giving 700, 1400, 2100, so waits measured in ticks pass
    // without real waiting and a run can be repeated exactly.
    int64_t Tick() override { return Now += 700; }
    void ShowWindow() override {}
    void TrayClick() override {}
    void EditEntry(const std::string&) override {}
    void FormPosted(const std::string&) override {}
    void ChoiceWaiting() override {}
    void ConnectionRefused(const std::string&) override {}
};

class TSink : public IBrowserClient {
public:
    std::string Key() const override { return "k"; }
    std::string Origin() const override { return "chrome-extension://x"; }
    void Send(const std::string& text) override { Bytes += text.size(); }
    size_t Bytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TFuzzHost host;
    // The size test comes first because empty input has no first byte. A message opening with "{"
    // (0x7B, odd) turns the gate on; one opening with a space (0x20, even) leaves it off.
    host.Gate = size > 0 && (data[0] & 1);
    nv::TBrowserRequests requests(host);
    auto client = std::make_shared<TSink>();
    requests.HandleMessage(client, input);
    // The same text again on the same connection meets whatever state the first one left.
    requests.HandleMessage(client, input);
    // Held messages go on after their delay.
    for (size_t i = 0; i < host.Calls.size() && i < 8; ++i) {
        // Moved out before it runs, because a call may queue another through Later and the growing
        // vector may move its elements. Calls queued that way run too, and the limit of 8 ends a
        // chain that keeps queuing itself.
        std::function<void()> call = std::move(host.Calls[i]);
        call();
    }
    // An odd size answers with "A", an even one with an empty text, so both answers get tried.
    if (requests.PendingChoice()) requests.AnswerChoice(size % 2 ? "A" : "");
    return 0;
}
