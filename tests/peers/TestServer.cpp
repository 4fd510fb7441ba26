// A loopback enterprise server for the client's tests. It answers the
// discovery datagram, accepts one connection after another (TLS or plain),
// agrees the transport key and signs users in, with switches that make it
// refuse, delay, drop or send garbage. Prints "READY <port>" once it listens.
//
//   nv_test_server [--port N] [--ipv6] [--cert F --key F] [--discovery JSON|none]
//                  [--user U --password P] [--code C] [--activate]
//                  [--no-trust] [--force-change] [--curve NID]
//                  [--hostile oversize|garbage|stall|undecodable|silent|refuse-key
//                   [--hostile-after-sign-in]]
//                  [--script JSON]
//                  [--log FILE] [--gss-keytab F [--gss-user U] [--gss-continue]]
//                  [--azure-key PEM [--azure-audience A] [--azure-answer 91684]]
//                  and the database switches of TestServerDatabases.h
//                  [--databases DIR [--db-password P] [--alias NAME=FILE] [--metadata JSON]]
//
// --script makes the server answer as a test needs: a JSON array of rules
//   {"on": TYPE, "before": [ITEM...], "answer": ITEM or "none", "after": [ITEM...], "times": N}
// A request of type TYPE (without the offline mark) first gets the items of
// "before"; then "answer" in place of the server's own answer (its own one
// when the rule has none); then the items of "after". A rule serves its first
// N such requests (every one without "times"). An ITEM is a packet
//   {"type": N, "result": N, "text": "...", "data": "...", "data2": "...",
//    "text_size": N, "key": "wrong"}
// (type: the request's when absent; text_size: a text of that many "x";
// key "wrong": encrypted with a key the client does not hold), or raw bytes
// {"raw": "HEX"} written as they are. Rules are logged as "script TYPE".
//
// Connections are served at the same time. SIGUSR1 takes the server offline
// (every connection closes, new ones are closed at once), SIGUSR2 brings it back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "base/Random.h"
#include "base/StrUtils.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/model/PassFile.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/StringCrypt.h"
#include "server/core/DataPacket.h"
#include "server/core/KeyAgreement.h"
#include "server/core/ServerProtocol.h"
#include "TestJwt.h"
#include "TestServerDatabases.h"
#include "TestServerGss.h"

using namespace nv;

namespace {

std::map<std::string, std::string> gArgs;
std::map<std::string, std::vector<std::string>> gMultiArgs;
nvtest::TTestDatabases gDatabases;
std::atomic<bool> gOffline{false};
// How long a hostile connection stays open after its bytes: longer than any
// deadline of the client, so that the client's own deadline ends it.
constexpr auto kHostileHold = std::chrono::seconds(60);
std::mutex gLogMutex;
std::string Arg(const std::string& name, const std::string& def = {}) {
    auto it = gArgs.find(name);
    return it == gArgs.end() ? def : it->second;
}
bool Has(const std::string& name) {
    return gArgs.count(name) > 0;
}

void Log(const std::string& line) {
    if (!Has("log")) return;
    std::lock_guard lock(gLogMutex);
    std::ofstream out(Arg("log"), std::ios::app);
    out << line << '\n';
}

struct Peer {
    int fd = -1;
    SSL* ssl = nullptr;
    bool Read(void* buf, size_t n) {
        auto* p = static_cast<uint8_t*>(buf);
        while (n) {
            const ssize_t r = ssl ? SSL_read(ssl, p, static_cast<int>(n)) : ::recv(fd, p, n, 0);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
    bool Write(const void* buf, size_t n) {
        auto* p = static_cast<const uint8_t*>(buf);
        while (n) {
            const ssize_t r = ssl ? SSL_write(ssl, p, static_cast<int>(n)) : ::send(fd, p, n, MSG_NOSIGNAL);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
};

bool SendPacket(Peer& peer, TCSDataPacket& packet, const TKey256& key) {
    TMemoryStream frame;
    packet.SaveToStream(frame, key, pmEncryptCBC);
    packet.Finalize();
    return peer.Write(frame.Memory(), static_cast<size_t>(frame.Size()));
}

void Answer(Peer& peer, const TKey256& key, uint32_t type, uint32_t result, const std::string& text = {},
            const std::string& data = {}, const std::string& data2 = {}) {
    TCSDataPacket p;
    p.dwRequestType = type;
    p.dwResult = result;
    SetPacketText(p, text);
    SetPacketData(p, data);
    SetPacketData2(p, data2);
    SendPacket(peer, p, key);
}

bool ReadPacket(Peer& peer, const TKey256& key, TCSDataPacket& packet) {
    uint8_t head[8];
    if (!peer.Read(head, 8)) return false;
    uint32_t magic, size;
    std::memcpy(&magic, head, 4);
    std::memcpy(&size, head + 4, 4);
    if (magic != kFrameMagic || size < 12 || size > kMaxFrameSize) return false;
    TMemoryStream body;
    body.SetSize(size - 8);
    if (!peer.Read(body.Memory(), size - 8)) return false;
    body.Seek(0, TSeekOrigin::soBeginning);
    packet.LoadFromStream(body, key);
    return true;
}

// ---------------------------------------------------------------- --script

struct ScriptRule {
    uint32_t On = 0;
    nlohmann::json Before, Answer, After;
    int Times = -1;  // requests left; -1 every one
};
std::mutex gScriptMutex;
std::vector<ScriptRule> gScript;

void LoadScript() {
    if (!Has("script")) return;
    for (const nlohmann::json& r : nlohmann::json::parse(Arg("script"))) {
        ScriptRule rule;
        rule.On = r.at("on").get<uint32_t>();
        rule.Before = r.value("before", nlohmann::json::array());
        rule.Answer = r.value("answer", nlohmann::json());
        rule.After = r.value("after", nlohmann::json::array());
        rule.Times = r.value("times", -1);
        gScript.push_back(std::move(rule));
    }
}

// The first rule for that request type that has turns left, as a copy.
bool TakeRule(uint32_t type, ScriptRule& out) {
    std::lock_guard lock(gScriptMutex);
    for (ScriptRule& rule : gScript) {
        if (rule.On != type || rule.Times == 0) continue;
        if (rule.Times > 0) --rule.Times;
        out = rule;
        return true;
    }
    return false;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

void SendScripted(Peer& peer, const TKey256& key, const nlohmann::json& item, uint32_t requestType) {
    if (item.contains("raw")) {
        const std::string bytes = Unhex(item["raw"].get<std::string>());
        peer.Write(bytes.data(), bytes.size());
        return;
    }
    TCSDataPacket p;
    p.dwRequestType = item.value("type", requestType);
    p.dwResult = item.value("result", 0u);
    SetPacketText(p, item.contains("text_size") ? std::string(item["text_size"].get<size_t>(), 'x')
                                                : item.value("text", std::string()));
    SetPacketData(p, item.value("data", std::string()));
    SetPacketData2(p, item.value("data2", std::string()));
    TKey256 wrong;
    wrong.fill(0x5A);
    SendPacket(peer, p, item.value("key", std::string()) == "wrong" ? wrong : key);
}

// The sign-in answer with the two-factor and password-change rules; a
// success carries okText (the Azure AD tenant), a refusal the reason.
void AnswerSignIn(Peer& peer, const TKey256& key, uint32_t type, const std::string& json, bool identityOk,
                  bool& signedIn, const std::string& okText = {},
                  const std::string& refusal = "Invalid user name or password.") {
    Log(std::to_string(type) + " " + json);
    if (!identityOk) return Answer(peer, key, type, 4, refusal);
    if (Has("code")) {
        const std::string want = "\"code\":\"" + Arg("code") + "\"";
        if (json.find(want) == std::string::npos) {
            if (Has("activate"))
                return Answer(peer, key, type, srTwoFactorActivate, {}, Arg("png", "PNGDATA"), "JBSWY3DPEHPK3PXP");
            return Answer(peer, key, type, srTwoFactorCode, "Enter the code from your app.",
                          Has("no-trust") ? "false" : "true");
        }
    }
    signedIn = true;
    Answer(peer, key, type, Has("force-change") ? uint32_t(srPasswordChange) : 0u, okText);
}

// An Azure AD sign-in (91682) as a server checks it: the access token must be
// signed by the identity platform's key (--azure-key), unexpired, meant for
// --azure-audience when given, and issued to the user id the client names.
// The tenant comes from the token. The token itself is never logged.
bool CheckAzureToken(const std::string& userId, const std::string& token, std::string& tenant, std::string& reason) {
    static EVP_PKEY* const trusted = Has("azure-key") ? nvtest::ReadPublicKeyPem(Arg("azure-key")) : nullptr;
    nlohmann::json claims;
    if (!trusted)
        reason = "Azure AD sign-in is not configured on this server.";
    else if (!nvtest::VerifyJwt(token, trusted, claims))
        reason = "The Azure AD token is not valid.";
    else if (!claims.contains("exp") || !claims["exp"].is_number() || claims["exp"].get<int64_t>() <= std::time(nullptr))
        reason = "The Azure AD token has expired.";
    else if (Has("azure-audience") && claims.value("aud", "") != Arg("azure-audience"))
        reason = "The Azure AD token is not meant for this server.";
    else if (userId.empty() || claims.value("oid", "") != userId)
        reason = "The Azure AD token belongs to another user.";
    else
        tenant = claims.value("tid", "");
    return reason.empty();
}

// ---------------------------------------------------------------- server databases
// With --databases DIR the server keeps the databases as files in DIR
// (plain databases, key from --db-password) and applies the entry requests
// to them, with or without the offline mark, so that a test can read back
// what a post-back changed: 91396 lists them, 90115 sends one.
// --alias NAME=FILE announces FILE under another name; --server-data JSON
// replaces the answer 91396.

std::string DatabaseFileOf(const std::string& name) {
    const std::string alias = Arg("alias");
    const size_t eq = alias.find('=');
    if (eq != std::string::npos && alias.substr(0, eq) == name) return Arg("databases") + "/" + alias.substr(eq + 1);
    for (const auto& e : std::filesystem::directory_iterator(Arg("databases")))
        if (e.path().filename().string() == name) return e.path().string();
    return {};
}

struct StoredDatabase {
    std::string File;
    TCurFile Info;
    std::unique_ptr<TPassFile> Db;
    explicit StoredDatabase(const std::string& file) : File(file) {
        Info.FileType = DetectFileType(file);
        Info.GetInfoFromFile(file);
        Info.Key = Info.KeyFromPassword(Arg("db-password", Arg("password", "secret")), nullptr);
        Db = LoadPassFileFromFile(file, Info.Key);
    }
    void Save() { SavePassFileToFile(File, Info.Key, *Db); }
};

std::unique_ptr<TPassFile> ReceivedEntries(const std::string& data) {
    TMemoryStream stream(data);
    return LoadPassFileWithPassword(stream, "", nullptr);
}

// The list of the folder with that fingerprint, the top level for none.
TInfo2Items* TargetList(TPassFile& db, const std::string& fp) {
    if (fp.empty()) return &db.Passwords;
    TInfo2Item* folder = db.FindItem(fp);
    return folder ? &folder->SubItems : nullptr;
}

uint32_t ApplyChange(uint32_t type, TCSDataPacket& p, std::string& fp) {
    const std::string file = DatabaseFileOf(GetPacketText(p));
    if (file.empty()) return 2;
    StoredDatabase store(file);
    TPassFile& db = *store.Db;
    const std::string data = GetPacketData(p), data2 = GetPacketData2(p);
    fp = data2;
    switch (type) {
        case 90369:
        case 90380: {
            TInfo2Item* item = db.FindItem(data2);
            auto received = ReceivedEntries(data);
            if (!item || received->Passwords.Empty()) return 2;
            if (type == 90369)
                received->Passwords[0].AssignTo(*item);
            else
                received->Passwords[0].CopyPropsTo(*item);
            break;
        }
        case 90370:
        case 90375: {
            TInfo2Items* target = TargetList(db, data2);
            auto received = ReceivedEntries(data);
            if (!target || received->Passwords.Empty()) return 2;
            fp = received->Passwords[0].FingerPrint();
            if (db.FindItem(fp)) return 7;
            received->Passwords[0].AssignTo(target->Add());
            break;
        }
        case 90377: {
            TInfo2Item* item = db.FindItem(data2);
            TInfo2Items* target = TargetList(db, data);
            if (!item || !target) return 2;
            item->SetCollection(target);
            break;
        }
        case 90389: {
            for (std::string line : SplitString(data2, '\n')) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                TInfo2Item* item = db.FindItem(line);
                if (item && item->Collection()) item->Collection()->Extract(*item);
            }
            break;
        }
        case 91136:
            return db.FindItem(data2) ? 0 : 2;
        default:
            return 9;
    }
    store.Save();
    return 0;
}

// True when the request was one of the database requests.
bool ServeDatabases(Peer& peer, const TKey256& key, TCSDataPacket& p, bool signedIn) {
    if (!Has("databases")) return false;
    const uint32_t raw = p.dwRequestType, type = raw & ~kOfflineRequestBit;
    const std::string mark = (raw & kOfflineRequestBit) ? " offline" : "";
    if (type == rtServerFiles) {
        nlohmann::json files = nlohmann::json::array();
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Arg("databases"))) names.push_back(e.path().filename().string());
        const std::string alias = Arg("alias");
        if (alias.find('=') != std::string::npos) names.push_back(alias.substr(0, alias.find('=')));
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) files.push_back({{"name", n}, {"id", n}, {"rights", "rw"}, {"comments", ""}});
        Log("91396");
        const std::string data = Has("server-data") ? Arg("server-data") : nlohmann::json{{"files", files}}.dump();
        Answer(peer, key, raw, signedIn ? 0 : 1, {}, data);
        return true;
    }
    if (type == rtGetFile) {
        const std::string name = GetPacketText(p), file = DatabaseFileOf(name);
        Log("90115 " + name);
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (!signedIn || file.empty() || !in) return Answer(peer, key, raw, 2, name), true;
        Answer(peer, key, raw, 0, name, bytes.str(), Arg("metadata", "{}"));
        return true;
    }
    if (type == 90164) {
        Log("90164 " + GetPacketText(p));
        Answer(peer, key, raw, 0, GetPacketText(p));
        return true;
    }
    if (type < 90369 || (type > 90389 && type != 91136)) return false;
    std::string fp;
    uint32_t result = 1;
    try {
        if (signedIn) result = ApplyChange(type, p, fp);
    } catch (const std::exception& e) {
        Log(std::string("apply error ") + e.what());
        result = 6;
    }
    Log("apply " + std::to_string(type) + mark + " " + fp + " " + std::to_string(result));
    // The change goes back as the server pushes it: the entry and its parts.
    const bool echoData = type != 90389 && type != 91136;
    Answer(peer, key, raw, result, GetPacketText(p), echoData ? GetPacketData(p) : std::string(), GetPacketData2(p));
    return true;
}

void Serve(Peer& peer, nvtest::TTestConnection& conn) {
    TKey256 key = BuiltinTransportKey();
    TECDH ecdh;
    std::string password = Arg("password", "secret");
    bool signedIn = false;
    const std::string hostile = Arg("hostile");
    TestGssAcceptor gss(Arg("gss-keytab"));
    bool continued = false;
    // Sends what waits in the outbox until a frame arrives; false when the connection is to close.
    const auto waitReadable = [&] {
        while (!gOffline) {
            std::deque<nvtest::TPush> out;
            {
                std::lock_guard lock(conn.M);
                conn.SignedIn = signedIn;
                out.swap(conn.Outbox);
            }
            for (const nvtest::TPush& push : out) Answer(peer, key, push.Type, push.Result, push.Text, push.Data, push.Data2);
            std::deque<std::string> scripted;
            {
                std::lock_guard lock(conn.M);
                scripted.swap(conn.Script);
            }
            for (const std::string& item : scripted) SendScripted(peer, key, nlohmann::json::parse(item), 0);
            if (peer.ssl && SSL_pending(peer.ssl) > 0) return true;
            pollfd pfd{peer.fd, POLLIN, 0};
            const int r = ::poll(&pfd, 1, 20);
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
        return false;
    };
    while (true) {
        TCSDataPacket p;
        try {
            if (!waitReadable() || !ReadPacket(peer, key, p)) return;
        } catch (const std::exception& e) {
            Log(std::string("bad frame ") + e.what());
            return;
        }
        const uint32_t type = p.dwRequestType;
        if (ScriptRule rule; TakeRule(type & ~kOfflineRequestBit, rule)) {
            Log("script " + std::to_string(type & ~kOfflineRequestBit));
            for (const nlohmann::json& item : rule.Before) SendScripted(peer, key, item, type);
            {
                // Sent after the answer: the outbox goes out before the next request is read.
                std::lock_guard lock(conn.M);
                for (nlohmann::json item : rule.After) {
                    if (!item.contains("raw") && !item.contains("type")) item["type"] = type;
                    conn.Script.push_back(item.dump());
                }
            }
            if (!rule.Answer.is_null()) {
                if (rule.Answer != "none") SendScripted(peer, key, rule.Answer, type);
                continue;
            }
        }
        const bool signInPacket = type == rtLogin || type == rtWindowsLogin || type == rtWindowsLoginNext;
        // --hostile-after-sign-in: the behaviour waits for the first request after the sign-in.
        const bool hostileTurn = Has("hostile-after-sign-in") ? signedIn && !signInPacket : signInPacket;
        if (hostileTurn && !hostile.empty() && hostile != "refuse-key") {
            if (hostile == "silent") continue;
            if (hostile == "oversize") {
                const uint32_t head[3] = {kFrameMagic, 0x7FFFFFF0u, pmEncryptCBC};
                peer.Write(head, sizeof head);
                std::this_thread::sleep_for(kHostileHold);
                return;
            }
            if (hostile == "stall") {
                const uint32_t head[3] = {kFrameMagic, 4096, pmEncryptCBC};
                peer.Write(head, sizeof head);
                std::this_thread::sleep_for(kHostileHold);
                return;
            }
            if (hostile == "garbage") {
                uint8_t junk[4096];
                for (int i = 0; i < 64; ++i) {
                    SecureRandomBytes(junk, sizeof junk);
                    if (!peer.Write(junk, sizeof junk)) return;
                }
                std::this_thread::sleep_for(kHostileHold);
                return;
            }
            if (hostile == "undecodable") {
                uint32_t frame[3 + 16] = {kFrameMagic, 76, pmEncryptCBC};
                SecureRandomBytes(frame + 3, 64);
                peer.Write(frame, sizeof frame);
                std::this_thread::sleep_for(kHostileHold);
                return;
            }
        }
        if (type == rtKeyExchangeInit) {
            Log("91649");
            if (hostile == "refuse-key") {
                Answer(peer, key, type, 9, "Key exchange refused.");
                continue;
            }
            ecdh.FNID = std::stoi(Arg("curve", "415"));
            ecdh.Initialize();
            Answer(peer, key, type, 0, std::to_string(ecdh.FNID), ecdh.GetPublicKey());
        } else if (type == rtKeyExchange) {
            Log("91650");
            ecdh.SetPeerKey(GetPacketData(p));
            Answer(peer, key, type, 0);  // still under the initial key
            key = TransportKeyFromSecret(ecdh.GetCommonSecret());
        } else if (type == rtLogin || type == rtWindowsLogin || type == rtWindowsLoginNext) {
            if (type == rtLogin) {
                const bool ok = (GetPacketData(p) == Arg("user", "alice") && GetPacketData2(p) == password) ||
                                gDatabases.Knows(GetPacketData(p), GetPacketData2(p));
                if (ok) conn.User = GetPacketData(p);
                AnswerSignIn(peer, key, type, GetPacketText(p), ok, signedIn);
                if (nvtest::TPush list; signedIn && gDatabases.AllowedFilesPush(list))
                    Answer(peer, key, list.Type, list.Result, list.Text, list.Data, list.Data2);
            } else if (type == rtWindowsLogin) {
                std::string out;
                const bool ok = gss.Step(GetPacketData(p), out);
                Log("91665 " + GetPacketData2(p) + " " + (ok ? gss.ClientName() : std::string("-")));
                Answer(peer, key, type, ok ? 0 : 4, ok ? std::string() : "Windows sign-in refused.", out);
            } else {
                std::string out;
                const bool ok = gss.Established() || gss.Step(GetPacketData(p), out);
                // --gss-continue: one more round (91667) before the answer.
                if (ok && Has("gss-continue") && !continued) {
                    continued = true;
                    Log("91667");
                    Answer(peer, key, rtWindowsLoginContinue, 0, {}, out);
                    continue;
                }
                AnswerSignIn(peer, key, type, GetPacketText(p), ok && gss.ClientName() == Arg("gss-user"), signedIn);
            }
        } else if (type == rtAzureLogin) {
            std::string tenant, reason;
            const bool ok = CheckAzureToken(GetPacketData(p), GetPacketData2(p), tenant, reason);
            Log("azure " + GetPacketData(p) + " " + (ok ? "valid " + tenant : reason));
            if (ok) conn.User = GetPacketData(p);
            const uint32_t answer = Arg("azure-answer") == "91684" ? uint32_t(rtAzureLoginResult) : type;
            AnswerSignIn(peer, key, answer, GetPacketText(p), ok, signedIn, tenant, reason);
        } else if (type == rtChangePassword) {
            const std::string text = GetPacketText(p);
            const size_t lf = text.find('\n');
            const std::string oldPw = DecryptString(text.substr(0, lf));
            const std::string newPw = lf == std::string::npos ? std::string() : DecryptString(text.substr(lf + 1));
            Log("24601 " + std::string(oldPw == password ? "ok" : "wrong"));
            if (signedIn && oldPw == password && !newPw.empty()) {
                password = newPw;
                Answer(peer, key, type, 0);
            } else {
                Answer(peer, key, type, 4, "The old password is wrong.");
            }
        } else if (ServeDatabases(peer, key, p, signedIn)) {
        } else if (std::vector<nvtest::TPush> answers; signedIn && gDatabases.Handle(conn, p, answers)) {
            Log("request " + std::to_string(type) + " " + GetPacketText(p) + " " + GetPacketData2(p));
            for (const nvtest::TPush& a : answers) Answer(peer, key, a.Type, a.Result, a.Text, a.Data, a.Data2);
        } else {
            // Later requests: echoed back as a success with their parts (a large
            // data part only by its size).
            Log("request " + std::to_string(type) + " " + std::to_string(p.PayloadSize()));
            const bool large = p.PayloadSize() > kCompressAbove;
            Answer(peer, key, type, signedIn ? 0 : 1, GetPacketText(p),
                   large ? std::to_string(p.dwDataSize()) : GetPacketData(p), GetPacketData2(p));
        }
    }
}

void Discovery(int udp) {
    const std::string answer = Arg("discovery", R"({"server_version":"16.2.0","use_ssl":true})");
    while (true) {
        char buf[64];
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        const ssize_t n = recvfrom(udp, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n == 3 && std::memcmp(buf, "HLO", 3) == 0) Log("HLO");
        if (n == 3 && std::memcmp(buf, "HLO", 3) == 0 && answer != "none")
            sendto(udp, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0) continue;
        a = a.substr(2);
        const bool flag = i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0;
        gArgs[a] = flag ? "1" : argv[++i];
        gMultiArgs[a].push_back(gArgs[a]);
    }
    gDatabases.Configure(gMultiArgs);
    LoadScript();
    signal(SIGUSR1, [](int) { gOffline = true; });
    signal(SIGUSR2, [](int) { gOffline = false; });
    if (Has("transport-key")) SetBuiltinKey("TransportKey", std::string(32, Arg("transport-key")[0]));
    // --ipv6: both sockets on ::1 only.
    const int family = Has("ipv6") ? AF_INET6 : AF_INET;
    const int tcp = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(tcp, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    const uint16_t wanted = htons(static_cast<uint16_t>(std::stoi(Arg("port", "0"))));
    sockaddr_storage addr{};
    socklen_t len = 0;
    if (family == AF_INET6) {
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
        a6->sin6_family = AF_INET6;
        a6->sin6_addr = in6addr_loopback;
        a6->sin6_port = wanted;
        len = sizeof *a6;
        setsockopt(tcp, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
        a4->sin_family = AF_INET;
        a4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a4->sin_port = wanted;
        len = sizeof *a4;
    }
    if (::bind(tcp, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(tcp, 8) != 0) {
        std::perror("bind");
        return 1;
    }
    getsockname(tcp, reinterpret_cast<sockaddr*>(&addr), &len);
    const uint16_t port = family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&addr)->sin_port;
    const int udp = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (family == AF_INET6) setsockopt(udp, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    if (::bind(udp, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        std::perror("bind udp");
        return 1;
    }
    std::thread(Discovery, udp).detach();

    SSL_CTX* ctx = nullptr;
    if (Has("cert")) {
        ctx = SSL_CTX_new(TLS_server_method());
        const int version = Has("tls12") ? TLS1_2_VERSION : TLS1_3_VERSION;
        SSL_CTX_set_min_proto_version(ctx, version);
        SSL_CTX_set_max_proto_version(ctx, version);
        if (SSL_CTX_use_certificate_chain_file(ctx, Arg("cert").c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, Arg("key").c_str(), SSL_FILETYPE_PEM) != 1) {
            ERR_print_errors_fp(stderr);
            return 1;
        }
    }
    std::printf("READY %d\n", ntohs(port));
    std::fflush(stdout);
    int nextId = 0;
    bool wasOffline = false;
    while (true) {
        pollfd pfd{tcp, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 20);
        if (gOffline != wasOffline) {
            wasOffline = gOffline;
            Log(wasOffline ? "offline" : "online");
            if (wasOffline) gDatabases.ShutdownAll();
        }
        if (ready <= 0) continue;
        const int fd = ::accept4(tcp, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        if (gOffline) {
            ::close(fd);
            continue;
        }
        auto conn = std::make_shared<nvtest::TTestConnection>();
        conn->Id = ++nextId;
        conn->Fd = fd;
        std::thread([fd, ctx, conn] {
            Peer peer;
            peer.fd = fd;
            if (ctx) {
                peer.ssl = SSL_new(ctx);
                SSL_set_fd(peer.ssl, fd);
                if (SSL_accept(peer.ssl) != 1) {
                    Log("tls refused");
                    SSL_free(peer.ssl);
                    ::close(fd);
                    return;
                }
            }
            gDatabases.Register(conn);
            try {
                Serve(peer, *conn);
            } catch (const std::exception& e) {
                Log(std::string("error ") + e.what());
            }
            gDatabases.Unregister(conn->Id);
            if (peer.ssl) {
                SSL_shutdown(peer.ssl);
                SSL_free(peer.ssl);
            }
            ::close(fd);
        }).detach();
    }
}
