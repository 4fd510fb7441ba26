/*
 * Feeds request texts straight into TBrowserRequests, with no socket between, and compares the
 * replies word for word. A recording client stands for a connection, and a fake host supplies
 * entries, options, the password and a clock that the tests move by hand, and records what the
 * commands did. Replies that come at once are returned by Send; delayed refusals and answers to a
 * form choice are read from the client's Sent list after Advance or AnswerChoice. The tests cover
 * the reply format, the password gate and its growing delays, the nesting limit, the order of
 * matches and form filling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeBrowserHost.h"
#include "browser/core/BrowserRequests.h"
#include "database/crypto/Cipher.h"

using namespace nv;

namespace {

// Client is the fixture's only hold on the default connection, so resetting it counts as that
// connection closing. Requests refers to Host and is therefore declared after it.
class BrowserRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One backslash in a user name; B has the page's own address.
        Host.Add("A", "Mail", "ann\\x", "https://mail.example.com/login");
        // The spaces around the title show where texts are trimmed: queryURL returns "Mail 2",
        // while searchEntries returns the title with its spaces.
        Host.Add("B", " Mail 2 ", "bob", "https://mail.example.com/");
        Host.Add("C", "Bank", "carl", "https://bank.example.org/");
        // S has the same address as B and "mail" in its title, yet with false as its last argument
        // it must stay out of the results. A count of 3 instead of 2 for the mail site would mean
        // it got in.
        Host.Add("S", "Sealed mail", "sam", "https://mail.example.com/", false);
    }
    // The messages the connection got for one request.
    std::vector<std::string> Send(const std::string& text, std::shared_ptr<TRecordingClient> client = nullptr) {
        if (!client) client = Client;
        // Remembers how much the client had already received, so the result holds just the
        // messages this request caused. An empty list means no message at all, while a list with
        // one empty text means an empty message was sent; the tests keep the two apart.
        const size_t before = client->Sent.size();
        Requests.HandleMessage(client, text);
        return {client->Sent.begin() + static_cast<long>(before), client->Sent.end()};
    }
    TFakeBrowserHost Host;
    TBrowserRequests Requests{Host};
    std::shared_ptr<TRecordingClient> Client = std::make_shared<TRecordingClient>();
};

// Follows the echoed request fields in an ordinary reply and is missing from password refusals. It
// has no comma at either end, so each expected text supplies its own.
const std::string kAdded = R"("clientVersion":"16.1.0","encoding":"base64")";

// An empty Replies expects silence, which differs from {""}, one empty message.
struct TCase {
    const char* Name;
    std::string Request;
    std::vector<std::string> Replies;
};

TEST_F(BrowserRequestsTest, EachCommandAnswersWithTheRequestAndItsFields) {
    // The cases share one host and one connection, and the counts after the loop add up over the
    // whole table, so a new case with a side effect changes them. On backslashes: the user name is
    // ann\x, queryURL doubles the backslash and JSON escaping doubles it again, which makes four
    // in the reply; searchEntries leaves out the first doubling and shows two.
    const std::vector<TCase> cases = {
        {"two matches, the page's own address first; backslashes doubled, texts trimmed",
         R"({"cmd":"queryURL","url":"https://mail.example.com/","tab":7})",
         {R"({"cmd":"queryURL","url":"https://mail.example.com/","tab":7,)" + kAdded +
          R"(,"matches":"2","entries":["B","A"],"users":["bob","ann\\\\x"],"descrs":["Mail 2","Mail"]})"}},
        {"no match", R"({"cmd":"queryurl","url":"https://none.example/"})",
         {R"({"cmd":"queryurl","url":"https://none.example/",)" + kAdded + R"(,"matches":"0"})"}},
        {"an ignored site comes back unchanged", R"({"cmd":"queryURL","url":"https://bank.example.org/x"})",
         {R"({"cmd":"queryURL","url":"https://bank.example.org/x",)" + kAdded + "}"}},
        {"queryURL without url", R"({"cmd":"queryURL"})", {R"({"cmd":"queryURL",)" + kAdded + "}"}},
        {"the extension's clientVersion and encoding are replaced at the end",
         R"({"encoding":"utf8","cmd":"checkState","clientVersion":"1"})",
         {R"({"cmd":"checkState",)" + kAdded +
          R"(,"state":"ready","clientAlive":"1","dbName":"Passwords.pswd","dialogTimeout":"10000"})"}},
        {"unlockNV answers as checkState", R"({"cmd":"unlockNV"})",
         {R"({"cmd":"unlockNV",)" + kAdded +
          R"(,"state":"ready","clientAlive":"1","dbName":"Passwords.pswd","dialogTimeout":"10000"})"}},
        {"isIgnoredURL", R"({"cmd":"isIgnoredURL","url":"https://bank.example.org/"})",
         {R"({"cmd":"isIgnoredURL","url":"https://bank.example.org/",)" + kAdded + R"(,"result":"1"})"}},
        {"isIgnoredURL, not ignored", R"({"cmd":"isIgnoredURL","url":"https://mail.example.com/","result":"x"})",
         {R"({"cmd":"isIgnoredURL","url":"https://mail.example.com/",)" + kAdded + R"(,"result":"0"})"}},
        {"isIgnoredURL without url: an empty text", R"({"cmd":"isIgnoredURL"})", {""}},
        {"searchEntries hands user names out as they stand", R"({"cmd":"searchEntries","term":"mail"})",
         {R"({"cmd":"searchEntries","term":"mail",)" + kAdded +
          R"(,"matches":"2","entries":[{"name":"Mail","uuid":"A","url":"https://mail.example.com/login","user":"ann\\x"},)"
          R"({"name":" Mail 2 ","uuid":"B","url":"https://mail.example.com/","user":"bob"}]})"}},
        {"searchEntries without term: an empty text", R"({"cmd":"searchEntries"})", {""}},
        {"editEntry", R"({"cmd":"editEntry","uuid":"C"})", {R"({"cmd":"editEntry","uuid":"C",)" + kAdded + "}"}},
        {"editEntry of no entry", R"({"cmd":"editEntry","uuid":"Z"})",
         {R"({"cmd":"editEntry","uuid":"Z",)" + kAdded + R"(,"error":"No such file or directory"})"}},
        {"editEntry without uuid", R"({"cmd":"editEntry","uuid":5})",
         {R"({"cmd":"editEntry","uuid":5,)" + kAdded + R"(,"error":"Invalid argument"})"}},
        {"ignore, showNV and postWebForm answer nothing", R"({"cmd":"ignore","url":"https://www.shop.example/a/b?q=1"})", {}},
        {"showNV", R"({"cmd":"showNV"})", {}},
        {"postWebForm", R"({"cmd":"postWebForm","url":"https://mail.example.com/","title":"T","xml":"eA=="})", {}},
        {"an unknown command", R"({"cmd":"format","url":"x"})", {}},
        {"malformed JSON", R"({"cmd":"queryURL",)", {}},
        {"not an object", R"(["queryURL"])", {}},
        {"no cmd", R"({"url":"https://mail.example.com/"})", {}},
        {"a cmd that is no string", R"({"cmd":1})", {}},
        {"invalid UTF-8", "{\"cmd\":\"queryURL\",\"url\":\"\xff\"}", {}},
        {"an empty text", "", {}},
    };
    // Set before the loop because the cases on the bank site expect it: queryURL then returns no
    // matches field, and isIgnoredURL answers 1.
    Host.Ignored = {"https://bank.example.org/"};
    for (const TCase& c : cases) EXPECT_EQ(Send(c.Request), c.Replies) << c.Name;

    EXPECT_EQ(Host.IgnoredMasks, std::vector<std::string>{"*shop.example/a*"});
    // The table holds one showNV and one unlockNV; together they show the window once and click
    // the tray once.
    EXPECT_EQ(Host.Shown, 1);
    EXPECT_EQ(Host.TrayClicks, 1);
    // The unknown uuid "Z" and the number 5 got error replies and opened no editor.
    EXPECT_EQ(Host.Edited, std::vector<std::string>{"C"});
    ASSERT_EQ(Host.Posted.size(), 1u);
    // The host receives the whole request with the added fields, although the extension gets no
    // answer.
    EXPECT_EQ(Host.Posted[0], R"({"cmd":"postWebForm","url":"https://mail.example.com/","title":"T","xml":"eA==",)" + kAdded + "}");
}

TEST_F(BrowserRequestsTest, EntryDataOnlyWhileADatabaseIsOpenAndUnlocked) {
    // No database is open in either round; what changes is whether the program counts as locked.
    // Entry data must stay back in both, and checkState alone tells them apart.
    for (bool locked : {false, true}) {
        Host.Open = false;  // a locked program has closed its database
        Host.Locked = locked;
        EXPECT_EQ(Send(R"({"cmd":"queryURL","url":"https://mail.example.com/"})"),
                  std::vector<std::string>{R"({"cmd":"queryURL","url":"https://mail.example.com/",)" + kAdded + "}"});
        EXPECT_EQ(Send(R"({"cmd":"searchEntries","term":"mail"})"), std::vector<std::string>{""});
        EXPECT_EQ(Send(R"({"cmd":"isIgnoredURL","url":"https://mail.example.com/"})"), std::vector<std::string>{""});
        EXPECT_TRUE(Send(R"({"cmd":"loadWebForm","url":"https://bank.example.org/"})").empty());
        // A locked program still names its database, while one that is merely running without a
        // database gives an empty name.
        const std::string state = locked ? R"("state":"locked","clientAlive":"1","dbName":"Passwords.pswd")"
                                         : R"("state":"running","clientAlive":"1","dbName":"")";
        EXPECT_EQ(Send(R"({"cmd":"checkState"})"),
                  std::vector<std::string>{R"({"cmd":"checkState",)" + kAdded + "," + state + R"(,"dialogTimeout":"10000"})"});
        EXPECT_EQ(Send(R"({"cmd":"editEntry","uuid":"C"})"),
                  std::vector<std::string>{R"({"cmd":"editEntry","uuid":"C",)" + kAdded + R"(,"error":"No such file or directory"})"});
    }
    Host.Open = true;
    Host.Locked = false;
    // A modal window blocks the editor. The reply carries the system's text for EBUSY, just as an
    // unknown entry gets the one for ENOENT and a bad uuid the one for EINVAL.
    Host.Modal = 1;
    EXPECT_EQ(Send(R"({"cmd":"editEntry","uuid":"C"})"),
              std::vector<std::string>{R"({"cmd":"editEntry","uuid":"C",)" + kAdded + R"(,"error":"Device or resource busy"})"});
    // Cleared again, so that the next error comes from the refused read right.
    Host.Modal = 0;
    Host.RefuseRead = true;
    EXPECT_EQ(Send(R"({"cmd":"editEntry","uuid":"C"})"),
              std::vector<std::string>{R"({"cmd":"editEntry","uuid":"C",)" + kAdded + R"(,"error":"Operation aborted"})"});
    // With AddonFill off, queryURL still answers but without a matches field. The last check
    // expects the same with AddonSelectTopbar on while Policy is off.
    Host.Options.AddonFill = false;
    EXPECT_EQ(Send(R"({"cmd":"queryURL","url":"https://mail.example.com/"})"),
              std::vector<std::string>{R"({"cmd":"queryURL","url":"https://mail.example.com/",)" + kAdded + "}"});
    Host.Options.AddonSelectTopbar = true;
    Host.Policy = false;
    EXPECT_EQ(Send(R"({"cmd":"queryURL","url":"https://mail.example.com/"})"),
              std::vector<std::string>{R"({"cmd":"queryURL","url":"https://mail.example.com/",)" + kAdded + "}"});
}

TEST_F(BrowserRequestsTest, TheEntryOpenedInTheBrowserStaysFirstForTenSeconds) {
    // Without a launch B comes first, because its address equals the requested one. A in front
    // therefore shows the effect of the launch.
    const std::string request = R"({"cmd":"queryURL","url":"https://mail.example.com/"})";
    Host.Launched = "A";
    Host.LaunchTick = Host.Now - 9000;
    EXPECT_NE(Send(request)[0].find(R"("entries":["A","B"])"), std::string::npos);
    // The window excludes its end: an age of 9,000 ms still counts, and one of exactly 10,000 ms
    // no longer does.
    Host.LaunchTick = Host.Now - 10000;
    EXPECT_NE(Send(request)[0].find(R"("entries":["B","A"])"), std::string::npos);
    // Within the window an entry that is no match prefers nothing: the walk order stays.
    Host.Launched = "C";
    Host.LaunchTick = Host.Now;
    EXPECT_NE(Send(request)[0].find(R"("entries":["A","B"])"), std::string::npos);
}

TEST_F(BrowserRequestsTest, ThePasswordGateTrustsAConnectionOnceItProvedThePassword) {
    Host.Password = "s3cret";
    // Left without its closing brace, so that each check can append more fields before closing it.
    const std::string query = R"({"cmd":"queryURL","url":"https://none.example/")";
    const std::string refused = R"({"cmd":"queryURL","url":"https://none.example/","error":"passwordRequired"})";
    // A missing, empty or non-text password is no guess: the refusal comes at once, without a
    // delay. The request's own "error" field is replaced, not sent back beside the real one.
    EXPECT_EQ(Send(query + R"(,"error":"x"})"), std::vector<std::string>{refused});
    EXPECT_EQ(Send(query + R"(,"password":""})"), std::vector<std::string>{refused});
    EXPECT_EQ(Send(query + R"(,"password":7})"), std::vector<std::string>{refused});
    // A wrong password is not echoed, and its refusal comes after a delay.
    EXPECT_TRUE(Send(query + R"(,"password":"guess"})").empty());
    Host.Advance(TBrowserRequests::kConnectionDelayMs);
    // The refusal arrives after the delay, so it is read from the client's list. It is the same
    // text as the immediate one and does not contain the guessed password.
    EXPECT_EQ(Client->Sent.back(), refused);
    // Commands that hand nothing out pass.
    EXPECT_EQ(Send(R"({"cmd":"checkState","error":"x"})")[0],
              R"({"cmd":"checkState",)" + kAdded + R"(,"state":"ready","clientAlive":"1","dbName":"Passwords.pswd","dialogTimeout":"10000"})");

    // Answered at once, because the delay of the single wrong guess has run out by now. The
    // password field is left out of the reply here too.
    EXPECT_EQ(Send(query + R"(,"password":"s3cret"})"),
              std::vector<std::string>{R"({"cmd":"queryURL","url":"https://none.example/",)" + kAdded + R"(,"matches":"0"})"});
    // From now on this connection needs no password in its requests.
    EXPECT_EQ(Send(query + "}")[0], R"({"cmd":"queryURL","url":"https://none.example/",)" + kAdded + R"(,"matches":"0"})");
    // Another connection is asked again, also one that sends the same Sec-WebSocket-Key.
    for (const std::string key : {"key-2", "key-1"}) {
        // Trust belongs to the connection object. A key is chosen by the client, so an equal key
        // must not pass the trust on.
        auto other = std::make_shared<TRecordingClient>(key);
        EXPECT_EQ(Send(R"({"cmd":"searchEntries","term":"mail"})", other),
                  std::vector<std::string>{R"({"cmd":"searchEntries","term":"mail","error":"passwordRequired"})"})
            << key;
    }
    // A connection that closed leaves nothing behind for one that takes its place.
    Client.reset();
    // The new client may well be placed at the memory address of the one just freed. Trust
    // remembered by bare address would carry over to it, and this check would fail.
    auto next = std::make_shared<TRecordingClient>("key-1");
    EXPECT_EQ(Send(query + "}", next), std::vector<std::string>{refused});
}

TEST_F(BrowserRequestsTest, EveryCommandOnEntriesOrTheDatabaseWaitsForThePassword) {
    Host.Password = "s3cret";
    Host.Launched = "A";
    const std::string form = Base64EncodeString("<form/>");
    const std::vector<std::string> gated = {
        R"({"cmd":"queryURL","url":"https://mail.example.com/"})",
        R"({"cmd":"isIgnoredURL","url":"https://bank.example.org/"})",
        R"({"cmd":"ignore","url":"https://www.mail.example.com/a/b?q=1"})",
        R"({"cmd":"postWebForm","url":"https://mail.example.com/","title":"t","xml":")" + form + R"("})",
        R"({"cmd":"loadWebForm","url":"https://bank.example.org/","xml":")" + form + R"("})",
        R"({"cmd":"searchEntries","term":"mail"})",
        R"({"cmd":"editEntry","uuid":"A"})",
    };
    // One refusal for each, also for ignore and postWebForm, which are silent when they succeed.
    // The missing clientVersion shows that the refusal is not an ordinary reply with an error
    // added.
    for (const std::string& request : gated) {
        const std::vector<std::string> replies = Send(request);
        ASSERT_EQ(replies.size(), 1u) << request;
        EXPECT_NE(replies[0].find(R"("error":"passwordRequired")"), std::string::npos) << request;
        EXPECT_EQ(replies[0].find("clientVersion"), std::string::npos) << request;
    }
    // Nothing ran: no site stored, no login handed over, no form filled, no editor.
    EXPECT_TRUE(Host.IgnoredMasks.empty());
    EXPECT_TRUE(Host.Posted.empty());
    EXPECT_TRUE(Host.Filled.empty());
    EXPECT_TRUE(Host.Edited.empty());
    // None of these requests held a password, so nothing was compared and no delay started.
    EXPECT_EQ(Host.PasswordChecks, 0);
    // With the password the same commands run.
    EXPECT_TRUE(Send(R"({"cmd":"ignore","url":"https://www.mail.example.com/a/b?q=1","password":"s3cret"})").empty());
    EXPECT_EQ(Host.IgnoredMasks, std::vector<std::string>{"*mail.example.com/a*"});
    // The state and the window need none.
    for (const char* request : {R"({"cmd":"checkState"})", R"({"cmd":"unlockNV"})", R"({"cmd":"showNV"})"}) {
        // A new client each time, since the default one has proved the password by now and would
        // hide a wrongly gated command. For showNV the inner loop has no reply to look at.
        auto fresh = std::make_shared<TRecordingClient>("key-9");
        for (const std::string& reply : Send(request, fresh)) EXPECT_EQ(reply.find("passwordRequired"), std::string::npos);
    }
    EXPECT_EQ(Host.Shown, 1);
    EXPECT_EQ(Host.TrayClicks, 1);
}

TEST_F(BrowserRequestsTest, WrongPasswordsWaitLongerEachTimeOnTheConnectionAndTheChannel) {
    Host.Password = "s3cret";
    const std::string guess = R"({"cmd":"queryURL","url":"https://none.example/","password":"guess"})";
    const std::string refused = R"({"cmd":"queryURL","url":"https://none.example/","error":"passwordRequired"})";
    // Each refusal of this connection comes twice as late as the one before.
    int64_t expected = TBrowserRequests::kConnectionDelayMs;
    // The delays are expected to run 1, 2, 4 and 8 times kConnectionDelayMs.
    for (int i = 0; i < 4; ++i, expected *= 2) {
        const int64_t start = Host.Now;
        // Nothing comes at once. The loop then moves the clock in steps of 10 ms until the refusal
        // with this index appears, so the exact comparison after it needs delays that are
        // multiples of 10. The bound of 100,000 ms ends the loop if no refusal comes.
        EXPECT_TRUE(Send(guess).empty());
        while (Client->Sent.size() == static_cast<size_t>(i) && Host.Now - start < 100000) Host.Advance(10);
        EXPECT_EQ(Host.Now - start, expected) << i;
        EXPECT_EQ(Client->Sent.back(), refused);
    }
    EXPECT_EQ(Host.PasswordChecks, 4);
    // The doubling stops at kMaxDelayMs. Unlimited, thirty failures would give about half a
    // billion times the first delay.
    EXPECT_EQ(TBrowserRequests::Backoff(30, TBrowserRequests::kConnectionDelayMs), TBrowserRequests::kMaxDelayMs);

    // A fifth guess. A fresh connection then waits for the channel's delay before its
    // password is looked at, and the messages behind it keep their order.
    EXPECT_TRUE(Send(guess).empty());
    const std::string right = R"({"cmd":"queryURL","url":"https://none.example/","password":"s3cret"})";
    auto other = std::make_shared<TRecordingClient>("key-2");
    // Even the right password has to wait here, because the guesses of the other connection slowed
    // down the whole channel. PasswordChecks staying at 5 shows that it has not been compared yet.
    EXPECT_TRUE(Send(right, other).empty());
    // checkState needs no password, but on a held connection it queues behind the earlier message,
    // so replies keep the order of the requests.
    EXPECT_TRUE(Send(R"({"cmd":"checkState"})", other).empty());
    EXPECT_EQ(Host.PasswordChecks, 5);
    // Five failures count for the channel, and the hold ends exactly at that delay: nothing is
    // sent one millisecond before.
    Host.Advance(TBrowserRequests::Backoff(5, TBrowserRequests::kChannelDelayMs) - 1);
    EXPECT_TRUE(other->Sent.empty());
    Host.Advance(1);
    ASSERT_EQ(other->Sent.size(), 2u);
    EXPECT_NE(other->Sent[0].find(R"("matches":"0")"), std::string::npos);
    EXPECT_NE(other->Sent[1].find(R"("state":"ready")"), std::string::npos);
    EXPECT_EQ(Host.PasswordChecks, 6);

    // The held connection keeps only so many messages.
    for (size_t i = 0; i < TBrowserRequests::kMaxQueued + 5; ++i) EXPECT_TRUE(Send(R"({"cmd":"checkState"})").empty());
    Host.Advance(TBrowserRequests::kMaxDelayMs);
    // Five refusals for the five guesses, plus one answer for each message that found room in the
    // queue.
    EXPECT_EQ(Client->Sent.size(), 5 + TBrowserRequests::kMaxQueued);

    // After a quiet time the channel starts again from its shortest delay.
    Host.Advance(TBrowserRequests::kForgetFailuresMs + 1);
    auto third = std::make_shared<TRecordingClient>("key-3"), fourth = std::make_shared<TRecordingClient>("key-4");
    // This wrong guess makes the channel's failure count 1, which is what holds back the fourth
    // client.
    EXPECT_TRUE(Send(guess, third).empty());
    EXPECT_TRUE(Send(right, fourth).empty());
    Host.Advance(TBrowserRequests::kChannelDelayMs);
    // One shortest channel delay was enough. Had the old failures been remembered, the fourth
    // client would still be waiting.
    EXPECT_EQ(fourth->Sent.size(), 1u);
    EXPECT_TRUE(third->Sent.empty());
    // The guesser itself waits for the connection's delay, which is longer than the channel's;
    // this step covers the rest.
    Host.Advance(TBrowserRequests::kConnectionDelayMs - TBrowserRequests::kChannelDelayMs);
    EXPECT_EQ(third->Sent, std::vector<std::string>{refused});
}

TEST_F(BrowserRequestsTest, AHeldConnectionThatClosesIsForgotten) {
    Host.Password = "s3cret";
    EXPECT_TRUE(Send(R"({"cmd":"queryURL","url":"https://x.example/","password":"guess"})").empty());
    // Queued behind the held guess, so that the connection closes with both a pending refusal and
    // a waiting message.
    Send(R"({"cmd":"checkState"})");
    std::weak_ptr<TRecordingClient> gone = Client;
    Client.reset();
    // Neither the queue nor the scheduled call may keep the client alive; a strong reference in
    // either would hold a closed connection until its delay ran out.
    EXPECT_TRUE(gone.expired());
    // Moves past the longest delay, so the scheduled call would be due. It finds no connection and
    // compares no password.
    Host.Advance(TBrowserRequests::kMaxDelayMs);
    EXPECT_EQ(Host.PasswordChecks, 1);
    // The requests go before their pending calls.
    {
        // Here the order is the other way round: the request object goes away while the host,
        // which lives on, may still have its calls scheduled. Calls that come due afterwards must
        // not touch the destroyed object.
        TBrowserRequests requests{Host};
        auto client = std::make_shared<TRecordingClient>();
        requests.HandleMessage(client, R"({"cmd":"queryURL","url":"https://x.example/","password":"guess"})");
        requests.HandleMessage(client, R"({"cmd":"queryURL","url":"https://x.example/","password":"guess"})");
    }
    Host.Advance(TBrowserRequests::kMaxDelayMs);
    EXPECT_TRUE(Host.Scheduled.empty());
}

TEST_F(BrowserRequestsTest, DeeplyNestedMessagesGetAnErrorAndNoParse) {
    // 100,000 levels, 200 KB: one message like this used to end the program.
    const std::string deep = R"({"cmd":"checkState","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The same with nested objects: 50,000 inside the outer one, hence 50,001 closing braces.
    const std::string deepObjects = [] {
        std::string text = R"({"cmd":"queryURL","url":"https://mail.example.com/","a":)";
        for (int i = 0; i < 50000; ++i) text += R"({"a":)";
        return text + "1" + std::string(50001, '}');
    }();
    // The reply is the same with and without a password set, so the depth is checked before the
    // gate.
    for (bool password : {false, true}) {
        Host.Password = password ? "s3cret" : "";
        // Forty levels are already too many. In the last text the brackets are never closed, and
        // it still gets the nesting error instead of the silence that other malformed JSON meets,
        // so the depth is found without a complete parse.
        for (const std::string& text : {deep, deepObjects, std::string(40, '[') + std::string(40, ']'),
                                        R"({"cmd":"checkState","x":)" + std::string(40, '[')})
            EXPECT_EQ(Send(text), std::vector<std::string>{TBrowserRequests::kTooDeepReply}) << text.substr(0, 60);
    }
    // Brackets inside strings do not count, and a few levels are answered.
    const std::string fine = R"({"cmd":"checkState","x":")" + std::string(1000, '[') + R"(\"[","y":[[[{"z":[]}]]]})";
    // The text holds 1,000 brackets, an escaped quote and one more bracket, all inside a string;
    // taking that quote for the end of the string would miscount what follows. The real nesting is
    // 6 levels: the outer object, three arrays, an object and an array.
    const std::vector<std::string> replies = Send(fine);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0].find(R"("state":"ready")"), std::string::npos);
}

TEST_F(BrowserRequestsTest, BeforeThePasswordDecisionEveryMessageIsRefused) {
    Host.Options.IsValidAddOnPassword = false;
    // Even checkState, which needs no password, gets no reply in this state.
    EXPECT_TRUE(Send(R"({"cmd":"checkState"})").empty());
    // A text that is no JSON is refused the same way, so the refusal comes before parsing.
    EXPECT_TRUE(Send("not json").empty());
    // The host is told the origin once per message; repeats are not merged.
    EXPECT_EQ(Host.Refused, (std::vector<std::string>{"chrome-extension://abc", "chrome-extension://abc"}));
}

TEST_F(BrowserRequestsTest, LoadWebFormFillsTheOneMatchAndHoldsOffRepeats) {
    const std::string xml = Base64EncodeString("<form>\xc3\xa4</form>");
    const std::string request = R"({"cmd":"loadWebForm","url":"https://bank.example.org/","xml":")" + xml + R"("})";
    // Base64 of the UTF-8 bytes; the request's Base64 is read in Windows-1252.
    const std::string filled = Base64EncodeString("<form>\xc3\x83\xc2\xa4</form>|filled:C");
    // The request's url and xml are not echoed in place. The filled form and the entry's own
    // address follow at the end, and the fake host marks which entry it filled in.
    const std::string reply = R"({"cmd":"loadWebForm",)" + kAdded + R"(,"matches":"1","xml":")" + filled +
                              R"(","uuid":"C","url":"https://bank.example.org/"})";
    EXPECT_EQ(Send(request), std::vector<std::string>{reply});
    EXPECT_EQ(Host.Filled, std::vector<std::string>{"C"});
    // A repeat within a second stays unanswered and restarts the wait. With the first fill at 0,
    // the repeats at 999 and 1,998 ms are silent, though the second is nearly two seconds later,
    // and the one at 2,998 ms is answered because a full 1,000 ms have passed since the last.
    Host.Now += 999;
    EXPECT_TRUE(Send(request).empty());
    Host.Now += 999;  // the unanswered one renewed the time stamp
    EXPECT_TRUE(Send(request).empty());
    Host.Now += 1000;
    EXPECT_EQ(Send(request), std::vector<std::string>{reply});

    // Without xml: no xml in the reply; a refused read right: no reply.
    Host.Now += 5000;
    EXPECT_EQ(Send(R"({"cmd":"loadWebForm","url":"https://bank.example.org/"})"),
              std::vector<std::string>{R"({"cmd":"loadWebForm",)" + kAdded + R"(,"matches":"1","uuid":"C","url":"https://bank.example.org/"})"});
    // Well past the hold-off, so the silence that follows comes from the refused read right.
    Host.Now += 5000;
    Host.RefuseRead = true;
    EXPECT_TRUE(Send(request).empty());
}

TEST_F(BrowserRequestsTest, LoadWebFormByUuidOnlyAmongTheAddressMatches) {
    // Ends inside the uuid value; each check appends the id and the closing characters.
    const std::string bank = R"({"cmd":"loadWebForm","url":"https://bank.example.org/","uuid":")";
    EXPECT_NE(Send(bank + R"(C"})")[0].find(R"("uuid":"C")"), std::string::npos);
    // A uuid that belongs to the address makes that entry the launched one.
    EXPECT_EQ(Host.Launched, "C");
    // An entry of another site is not handed out; the address's own match is.
    Host.Now += 2000;
    EXPECT_NE(Send(bank + R"(A"})")[0].find(R"("uuid":"C")"), std::string::npos);
    // Two seconds between requests keep the one-second hold-off out of the way.
    Host.Now += 2000;
    EXPECT_NE(Send(bank + R"(nothing"})")[0].find(R"("uuid":"C")"), std::string::npos);
    // Requests that fell back to the address's own match leave no launched entry behind.
    EXPECT_EQ(Host.Launched, "");

    // The launched entry is the only candidate for 20 s.
    Host.Launched = "A";
    Host.LaunchTick = Host.Now;
    // One millisecond before the window closes. The mail site matches both A and B, which would
    // otherwise call for a choice, so an immediate reply with A shows that the launch decided it.
    Host.Now += 19999;
    EXPECT_NE(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})")[0].find(R"("uuid":"A")"), std::string::npos);
}

TEST_F(BrowserRequestsTest, SeveralMatchesWaitForTheChoiceAndOneChoiceAtATime) {
    auto first = std::make_shared<TRecordingClient>("first");
    const std::string xml = Base64EncodeString("<f/>");
    // No reply yet, as the user has to choose between A and B. The request's own "matches" value
    // is kept to see what becomes of it.
    EXPECT_TRUE(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/","xml":")" + xml + R"(","matches":"9"})", first).empty());
    EXPECT_EQ(Host.Choices, 1);
    // Null when nothing waits, so it is asserted before it is read.
    ASSERT_NE(Requests.PendingChoice(), nullptr);
    EXPECT_EQ(Requests.PendingChoice()->URL, "https://mail.example.com/");
    ASSERT_EQ(Requests.PendingChoice()->Matches.size(), 2u);

    // A second one while the first waits gets an empty answer; the first stays.
    auto second = std::make_shared<TRecordingClient>("second");
    // One empty text instead of silence, so the second extension is not left waiting; the host is
    // not asked for another choice.
    EXPECT_EQ(Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/login"})", second), std::vector<std::string>{""});
    EXPECT_EQ(Host.Choices, 1);

    Requests.AnswerChoice("A");
    // A chosen form is sent with a line break at its end, unlike the direct answer to a single
    // match. The "matches" of 9 comes back as sent, and the url is that of entry A, not of the
    // page.
    EXPECT_EQ(first->Sent, std::vector<std::string>{R"({"cmd":"loadWebForm","matches":"9",)" + kAdded + R"(,"xml":")" +
                                                     Base64EncodeString("<f/>|filled:A") +
                                                     R"(","uuid":"A","url":"https://mail.example.com/login"})"
                                                     "\r\n"});
    EXPECT_EQ(Requests.PendingChoice(), nullptr);

    // Cancelled: only the line break. A closed connection: nothing waits.
    Host.Now += 5000;
    Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})", first);
    Requests.AnswerChoice("");
    EXPECT_EQ(first->Sent.back(), "\r\n");
    Host.Now += 5000;
    auto gone = std::make_shared<TRecordingClient>("gone");
    Send(R"({"cmd":"loadWebForm","url":"https://mail.example.com/"})", gone);
    // The waiting choice does not keep its connection alive, and once that is gone it no longer
    // counts as pending.
    gone.reset();
    EXPECT_EQ(Requests.PendingChoice(), nullptr);
    // An answer that comes too late, with nothing waiting, must be ignored without a crash.
    Requests.AnswerChoice("A");
}

}  // namespace
