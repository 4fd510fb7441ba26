// The cloud drives against mock servers of each provider's REST API, written
// from the providers' public documentation and started on 127.0.0.1: the
// product folder, listing, upload, download and delete, expired tokens and
// their refresh, the code exchange, error answers and slow transfers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "LocalServers.h"
#include "MockHttpServer.h"
#include "locations/core/CloudDrives.h"
#include "locations/core/LoopbackRedirect.h"

using namespace nv;
using nlohmann::json;
using nvtest::TMockAnswer;
using nvtest::TMockRequest;

namespace {

// What the mock drive holds; the handler runs on the server's thread.
struct TDriveState {
    std::mutex Lock;
    std::map<std::string, std::string> Files;  // name -> content
    bool HasFolder = false;
    std::string Token = "tok1";
    std::string Refresh = "ref1";
    std::string NextToken = "tok2";  // what a refresh hands out
    int FailStatus = 0;              // the next listing answers this
    bool FailSecondPage = false;
    size_t SlowChunk = 0;  // downloads in pieces with pauses
    int Versions = 0;      // uploads that replaced a file
    int TokenRequests = 0;
    std::string LastVerifier;
};

std::string IdOf(const std::string& name) { return "id-" + name; }

TMockAnswer Json(const json& j, int status = 200) { return {status, j.dump(), {"Content-Type: application/json"}}; }

class TMockProvider {
public:
    TMockProvider(TCloudProvider provider, TDriveState& state)
        : Provider(provider), S(state), Server([this](const TMockRequest& r) { return Answer(r); }) {}

    TCloudEndpoints Endpoints() const {
        const std::string u = Server.URL();
        switch (Provider) {
            case cpDropbox: return {u + "/auth", u + "/token", u + "/2", u + "/content/2", u + "/logout"};
            case cpGoogleDrive: return {u + "/auth", u + "/token", u, u + "/upload", u + "/logout"};
            case cpBox: return {u + "/auth", u + "/token", u + "/2.0", u + "/upload", u + "/logout"};
            default: return {u + "/auth", u + "/token", u, u, u + "/logout"};
        }
    }

    TCloudProvider Provider;
    TDriveState& S;
    nvtest::TMockHttpServer Server;

private:
    // The files (and the folder) as the provider lists them.
    json Listing(const char* kind) {
        json out = json::array();
        for (const auto& [name, content] : S.Files) {
            const std::string size = std::to_string(content.size());
            if (std::string(kind) == "dropbox")
                out.push_back({{".tag", "file"}, {"name", name}, {"id", IdOf(name)}, {"size", content.size()},
                               {"server_modified", "2026-12-01T09:30:00Z"}});
            else if (std::string(kind) == "google")
                out.push_back({{"id", IdOf(name)}, {"title", name}, {"mimeType", "application/octet-stream"},
                               {"fileSize", size}, {"modifiedDate", "2026-12-01T09:30:00.000Z"},
                               {"labels", {{"trashed", false}}}});
            else if (std::string(kind) == "graph")
                out.push_back({{"id", IdOf(name)}, {"name", name}, {"size", content.size()},
                               {"lastModifiedDateTime", "2026-12-01T09:30:00Z"}, {"file", json::object()}});
            else if (std::string(kind) == "box")
                out.push_back({{"type", "file"}, {"id", IdOf(name)}, {"name", name}, {"size", content.size()},
                               {"modified_at", "2026-12-01T10:30:00+01:00"}});
            else
                out.push_back({{"type", "file"}, {"id", IdOf(name)}, {"name", name}, {"size", content.size()},
                               {"mtime", 1764581400}, {"path", "/users/anna/Norvane/" + name}});
        }
        return out;
    }
    std::string NameOfId(const std::string& id) { return id.rfind("id-", 0) == 0 ? id.substr(3) : std::string(); }
    TMockAnswer File(const std::string& name) {
        const auto it = S.Files.find(name);
        if (it == S.Files.end()) return Json({{"error", "not_found"}}, 404);
        return {200, it->second, {"Content-Type: application/octet-stream"}, S.SlowChunk, S.SlowChunk ? 30 : 0};
    }
    bool Failing(TMockAnswer& a) {
        if (!S.FailStatus) return false;
        a = Json({{"error", {{"message", "refused by the mock"}}}}, std::exchange(S.FailStatus, 0));
        return true;
    }
    // The multipart body's part after the headers that name the field.
    static std::string Part(const std::string& body, const std::string& marker) {
        const size_t at = body.find(marker);
        if (at == std::string::npos) return {};
        const size_t start = body.find("\r\n\r\n", at) + 4;
        const size_t end = body.find("\r\n--", start);
        return body.substr(start, end - start);
    }
    void Store(const std::string& name, const std::string& content) {
        if (S.Files.count(name)) ++S.Versions;
        S.Files[name] = content;
    }

    TMockAnswer Answer(const TMockRequest& r) {
        std::lock_guard<std::mutex> lock(S.Lock);
        if (r.Path == "/token") {
            ++S.TokenRequests;
            const auto form = ParseQuery(r.Body);
            const std::string grant = form.count("grant_type") ? form.at("grant_type") : "";
            if (grant == "refresh_token" && form.count("refresh_token") && form.at("refresh_token") == S.Refresh)
                return Json({{"access_token", S.Token = S.NextToken}, {"token_type", "Bearer"}});
            if (grant == "authorization_code" && form.count("code") && form.at("code") == "c0de") {
                S.LastVerifier = form.count("code_verifier") ? form.at("code_verifier") : "";
                return Json({{"access_token", S.Token}, {"refresh_token", S.Refresh}});
            }
            return Json({{"error", "invalid_grant"}}, 400);
        }
        if (r.Path.rfind("/dl/", 0) == 0) return File(NameOfId(r.Path.substr(4)));  // no token: a signed address
        const auto auth = r.Headers.find("authorization");
        if (auth == r.Headers.end() || auth->second != "Bearer " + S.Token)
            return Json({{"error", "invalid_token"}}, 401);
        TMockAnswer a;
        switch (Provider) {
            case cpDropbox: {
                const json arg = r.Headers.count("dropbox-api-arg") ? json::parse(r.Headers.at("dropbox-api-arg")) : json();
                const std::string name = arg.is_object() ? arg.value("path", "/").substr(1) : "";
                if (r.Path == "/2/users/get_current_account") return Json({{"account_id", "a"}});
                if (r.Path == "/2/files/list_folder") {
                    if (Failing(a)) return a;
                    json all = Listing("dropbox");
                    if (all.size() <= 1) return Json({{"entries", all}, {"has_more", false}});
                    json first = json::array({all[0]});
                    return Json({{"entries", first}, {"has_more", true}, {"cursor", "c1"}});
                }
                if (r.Path == "/2/files/list_folder/continue") {
                    if (S.FailSecondPage) return Json({{"error_summary", "other/"}}, 500);
                    json all = Listing("dropbox");
                    all.erase(all.begin());
                    return Json({{"entries", all}, {"has_more", false}});
                }
                if (r.Path == "/content/2/files/download") return File(name);
                if (r.Path == "/content/2/files/upload") {
                    Store(name, r.Body);
                    return Json({{"name", name}});
                }
                if (r.Path == "/2/files/delete_v2") {
                    if (!S.Files.erase(json::parse(r.Body).value("path", "/").substr(1)))
                        return Json({{"error_summary", "path_lookup/not_found/"}}, 409);
                    return Json({{"metadata", json::object()}});
                }
                break;
            }
            case cpGoogleDrive: {
                if (r.Path == "/drive/v3/about") return Json({{"user", json::object()}});
                if (r.Method == "GET" && r.Path == "/drive/v2/files") {
                    const std::string q = r.Query.count("q") ? r.Query.at("q") : "";
                    if (q.find("'root' in parents") != std::string::npos) {
                        json items = json::array({{{"id", "X"}, {"title", "Other"}}});
                        // Another letter case of the folder name is the same folder.
                        if (S.HasFolder) items.push_back({{"id", "F1"}, {"title", "NORVANE"}});
                        return Json({{"items", items}});
                    }
                    if (q.find("'F1' in parents") != std::string::npos) {
                        if (Failing(a)) return a;
                        json items = Listing("google");
                        items.push_back({{"id", "T"}, {"title", "deleted.pswe"}, {"labels", {{"trashed", true}}}});
                        return Json({{"items", items}});
                    }
                    return Json({{"items", json::array()}});
                }
                if (r.Method == "POST" && r.Path == "/drive/v2/files") {
                    S.HasFolder = true;
                    return Json({{"id", "F1"}, {"title", "Norvane"}});
                }
                if (r.Method == "GET" && r.Path.rfind("/drive/v3/files/", 0) == 0)
                    return File(NameOfId(r.Path.substr(16)));
                if (r.Method == "POST" && r.Path == "/upload/drive/v3/files") {
                    const json meta = json::parse(Part(r.Body, "application/json"));
                    Store(meta.value("name", ""), Part(r.Body, "Content-Type: application/octet-stream"));
                    return Json({{"id", IdOf(meta.value("name", ""))}});
                }
                if (r.Method == "PATCH" && r.Path.rfind("/upload/drive/v3/files/", 0) == 0) {
                    Store(NameOfId(r.Path.substr(23)), r.Body);
                    return Json({{"id", r.Path.substr(23)}});
                }
                if (r.Method == "DELETE" && r.Path.rfind("/drive/v3/files/", 0) == 0) {
                    S.Files.erase(NameOfId(r.Path.substr(16)));
                    return {204, {}, {}};
                }
                break;
            }
            case cpOneDrive: {
                if (r.Path == "/me/drive") return Json({{"id", "d"}});
                if (r.Path == "/me/drive/special/documents/children") {
                    if (r.Method == "POST") {
                        S.HasFolder = true;
                        return Json({{"id", "F1"}, {"name", "Norvane"}, {"folder", json::object()}}, 201);
                    }
                    json value = json::array({{{"id", "D"}, {"name", "Norvane.txt"}, {"file", json::object()}}});
                    if (S.HasFolder) value.push_back({{"id", "F1"}, {"name", "Norvane"}, {"folder", json::object()}});
                    return Json({{"value", value}});
                }
                if (r.Path == "/me/drive/items/F1/children") {
                    if (Failing(a)) return a;
                    json all = Listing("graph");
                    const bool second = r.Query.count("page");
                    if (second && S.FailSecondPage) return Json({{"error", {{"message", "throttled"}}}}, 500);
                    if (all.size() <= 1 || second) {
                        if (second) all.erase(all.begin());
                        return Json({{"value", all}});
                    }
                    return Json({{"value", json::array({all[0]})},
                                 {"@odata.nextLink", Server.URL() + "/me/drive/items/F1/children?page=2"}});
                }
                const std::string items = "/me/drive/items/";
                if (r.Method == "PUT" && r.Path.rfind(items + "F1:/", 0) == 0) {
                    const std::string name = r.Path.substr(items.size() + 4, r.Path.size() - items.size() - 4 - 9);
                    Store(name, r.Body);
                    return Json({{"id", IdOf(name)}, {"name", name}}, 201);
                }
                if (r.Method == "GET" && r.Path.rfind(items, 0) == 0 && r.Path.size() > 8 &&
                    r.Path.compare(r.Path.size() - 8, 8, "/content") == 0)
                    return {302, {}, {"Location: " + Server.URL() + "/dl/" +
                                      r.Path.substr(items.size(), r.Path.size() - items.size() - 8)}};
                if (r.Method == "DELETE" && r.Path.rfind(items, 0) == 0) {
                    S.Files.erase(NameOfId(r.Path.substr(items.size())));
                    return {204, {}, {}};
                }
                break;
            }
            case cpBox: {
                if (r.Path == "/2.0/users/me") return Json({{"id", "u"}});
                if (r.Method == "GET" && r.Path == "/2.0/folders/0/items") {
                    // A file named like the folder is no folder.
                    json entries = json::array({{{"type", "file"}, {"id", "N"}, {"name", "Norvane"}}});
                    if (S.HasFolder) entries.push_back({{"type", "folder"}, {"id", "F1"}, {"name", "Norvane"}});
                    return Json({{"entries", entries}, {"total_count", entries.size()}});
                }
                if (r.Method == "POST" && r.Path == "/2.0/folders") {
                    S.HasFolder = true;
                    return Json({{"type", "folder"}, {"id", "F1"}, {"name", "Norvane"}}, 201);
                }
                if (r.Method == "GET" && r.Path == "/2.0/folders/F1/items") {
                    if (Failing(a)) return a;
                    const json all = Listing("box");
                    const size_t offset = std::stoul(r.Query.at("offset"));
                    if (offset > 0 && S.FailSecondPage) return Json({{"message", "Internal Server Error"}}, 500);
                    json page = json::array();
                    // Pages of one entry, so that every listing of two files has two pages.
                    if (offset < all.size()) page.push_back(all[offset]);
                    return Json({{"entries", page}, {"total_count", all.size()}, {"offset", offset}});
                }
                if (r.Method == "GET" && r.Path.rfind("/2.0/files/", 0) == 0)
                    return {302, {}, {"Location: " + Server.URL() + "/dl/" + r.Path.substr(11, r.Path.size() - 19)}};
                if (r.Method == "POST" && r.Path.rfind("/upload/files/", 0) == 0) {
                    const json attributes = json::parse(Part(r.Body, "name=\"attributes\""));
                    const std::string existing = NameOfId(r.Path.substr(14, r.Path.size() - 22));
                    if (r.Path != "/upload/files/content" && !S.Files.count(existing)) return Json({}, 404);
                    if (r.Path == "/upload/files/content" && S.Files.count(attributes.value("name", "")))
                        return Json({{"code", "item_name_in_use"}}, 409);
                    Store(attributes.value("name", ""), Part(r.Body, "name=\"file\""));
                    return Json({{"entries", json::array({{{"id", IdOf(attributes.value("name", ""))}}})}}, 201);
                }
                if (r.Method == "DELETE" && r.Path.rfind("/2.0/files/", 0) == 0) {
                    S.Files.erase(NameOfId(r.Path.substr(11)));
                    return {204, {}, {}};
                }
                break;
            }
            case cpHiDrive: {
                if (r.Path == "/user/me") return Json({{"account", "a"}});
                if (r.Path == "/dir/home") {
                    json members = json::array();
                    if (S.HasFolder) members.push_back({{"name", "Norvane"}, {"type", "dir"}});
                    return Json({{"id", "H0"}, {"path", "/users/anna"}, {"members", members}});
                }
                if (r.Method == "POST" && r.Path == "/dir") {
                    if (r.Query.at("pid") != "H0" || r.Query.at("path") != "Norvane") return Json({{"msg", "bad"}}, 400);
                    S.HasFolder = true;
                    return Json({{"id", "F1"}, {"path", "/users/anna/Norvane"}}, 201);
                }
                if (r.Method == "GET" && r.Path == "/dir" && r.Query.count("path")) {
                    if (!S.HasFolder || r.Query.at("path") != "/users/anna/Norvane")
                        return Json({{"code", "404"}, {"msg", "Not Found"}}, 404);
                    return Json({{"id", "F1"}, {"path", "/users/anna/Norvane"}});
                }
                if (r.Method == "GET" && r.Path == "/dir" && r.Query.count("pid")) {
                    if (Failing(a)) return a;
                    return Json({{"id", "F1"}, {"members", Listing("hidrive")}});
                }
                if (r.Method == "GET" && r.Path == "/file") return File(NameOfId(r.Query.at("pid")));
                if (r.Method == "PUT" && r.Path == "/file") {
                    if (r.Query.at("dir_id") != "F1") return Json({{"msg", "no dir"}}, 404);
                    Store(r.Query.at("name"), r.Body);
                    return Json({{"id", IdOf(r.Query.at("name"))}}, 201);
                }
                if (r.Method == "DELETE" && r.Path == "/file") {
                    S.Files.erase(NameOfId(r.Query.at("pid")));
                    return {204, {}, {}};
                }
                break;
            }
        }
        return Json({{"error", "no such route " + r.Method + " " + r.Path}}, 404);
    }
};

struct TMemoryStore : ICloudTokenStore {
    std::map<std::string, TCloudTokens> Saved;
    TCloudTokens Load(const std::string& section) override { return Saved[section]; }
    void Save(const std::string& section, const TCloudTokens& tokens) override { Saved[section] = tokens; }
    void Erase(const std::string& section) override { Saved.erase(section); }
};

struct TProviderCase {
    const char* Name;
    TCloudProvider Provider;
};
void PrintTo(const TProviderCase& c, std::ostream* os) { *os << c.Name; }

class CloudDrive : public ::testing::TestWithParam<TProviderCase> {
protected:
    void SetUp() override {
        Mock = std::make_unique<TMockProvider>(GetParam().Provider, State);
        Drive = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
        Drive->Tokens = {"tok1", "ref1"};
        Local = Dir / "team.pswe";
    }
    void Write(const std::string& path, const std::string& content) { nvtest::WriteFile(path, content, 0600); }
    bool Refreshes() const { return GetParam().Provider != cpDropbox; }

    TDriveState State;
    std::unique_ptr<TMockProvider> Mock;
    TMemoryStore Store;
    std::unique_ptr<TCloudDrive> Drive;
    nvtest::TTempFolder Dir;
    std::string Local;
};

TEST_P(CloudDrive, TheFirstListingMakesTheFolderAndFilesMakeTheRoundTrip) {
    ASSERT_TRUE(Drive->GetDriveInfo()) << Drive->LastError();
    EXPECT_TRUE(Drive->HasRoot());
    EXPECT_TRUE(Drive->Items().empty());
    if (GetParam().Provider != cpDropbox) {
        EXPECT_TRUE(State.HasFolder) << "the product folder is created";
    }

    Write(Local, "first version");
    ASSERT_TRUE(Drive->Upload(Local)) << Drive->LastError();
    Write(Dir / "other.pswe", "another database");
    ASSERT_TRUE(Drive->Upload(Dir / "other.pswe")) << Drive->LastError();
    Write(Local, "second version");
    ASSERT_TRUE(Drive->Upload(Local)) << Drive->LastError();
    EXPECT_EQ(State.Files.size(), 2u) << "the same name replaces, never a second file";
    EXPECT_EQ(State.Files["team.pswe"], "second version");

    // A fresh drive object finds both through the (paged) listing.
    auto again = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
    again->Tokens = Drive->Tokens;
    ASSERT_TRUE(again->GetDriveInfo()) << again->LastError();
    ASSERT_EQ(again->Items().size(), 2u);
    const TCloudItem* team = again->FindFile("TEAM.pswe");
    ASSERT_TRUE(team);
    EXPECT_EQ(team->Size, 14);
    EXPECT_GT(team->Modified, 0);
    const std::string copy = Dir / "copy.pswe";
    ASSERT_TRUE(again->Download("team.pswe", copy)) << again->LastError();
    EXPECT_EQ(nvtest::ReadFile(copy), "second version");

    ASSERT_TRUE(again->Delete("other.pswe")) << again->LastError();
    EXPECT_EQ(State.Files.count("other.pswe"), 0u);
    EXPECT_FALSE(again->FindFile("other.pswe"));
}

TEST_P(CloudDrive, AnExpiredTokenIsRefreshedOnceWhereTheProviderAllowsIt) {
    State.Token = "tok0";  // tok1 has expired; the refresh hands out tok2
    State.NextToken = "tok2";
    const bool ok = Drive->GetDriveInfo();
    EXPECT_EQ(ok, Refreshes()) << Drive->LastError();
    if (Refreshes()) {
        EXPECT_EQ(Drive->Tokens.Access, "tok2");
        EXPECT_EQ(Store.Saved[Drive->Section()].Access, "tok2") << "the new token is kept";
        EXPECT_EQ(State.TokenRequests, 1);
    } else {
        EXPECT_EQ(State.TokenRequests, 0) << "signs in again instead";
        EXPECT_EQ(Drive->LastStatus(), 401);
    }
    // A refresh token the provider no longer knows fails as expired.
    State.Token = "tok9";
    State.Refresh = "other";
    auto stale = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
    stale->Tokens = {"tok2", "ref1"};
    EXPECT_FALSE(stale->GetDriveInfo());
    EXPECT_FALSE(stale->TestTokens());
}

TEST_P(CloudDrive, ErrorAnswersFailTheListingWithTheirReasonAndNothingPartial) {
    State.HasFolder = true;
    State.Files = {{"a.pswe", "1"}, {"b.pswe", "2"}};
    for (int status : {403, 500}) {
        SCOPED_TRACE(status);
        State.FailStatus = status;
        EXPECT_FALSE(Drive->GetDriveInfo());
        EXPECT_EQ(Drive->LastStatus(), status);
        EXPECT_FALSE(Drive->LastError().empty());
        EXPECT_TRUE(Drive->Items().empty());
    }
    if (GetParam().Provider == cpDropbox || GetParam().Provider == cpOneDrive || GetParam().Provider == cpBox) {
        State.FailSecondPage = true;
        EXPECT_FALSE(Drive->GetDriveInfo()) << "the first page alone is no listing";
        EXPECT_TRUE(Drive->Items().empty());
    }
}

TEST_P(CloudDrive, AFailedOrCancelledDownloadLeavesTheLocalCopy) {
    State.HasFolder = true;
    State.Files = {{"team.pswe", std::string(256 * 1024, 'n')}};
    ASSERT_TRUE(Drive->GetDriveInfo()) << Drive->LastError();
    Write(Local, "local copy");
    EXPECT_FALSE(Drive->Download("missing.pswe", Local));
    State.Files.erase("team.pswe");  // listed, but gone on the server: an error answer
    EXPECT_FALSE(Drive->Download("team.pswe", Local));
    EXPECT_EQ(nvtest::ReadFile(Local), "local copy");

    State.Files = {{"team.pswe", std::string(256 * 1024, 'n')}};
    State.SlowChunk = 4096;
    Drive->SetProgress([&](int64_t done, int64_t) {
        if (done > 0) Drive->Cancel();
        return true;
    });
    EXPECT_FALSE(Drive->Download("team.pswe", Local));
    EXPECT_EQ(nvtest::ReadFile(Local), "local copy");
    for (const auto& e : std::filesystem::directory_iterator(Dir.Path()))
        EXPECT_EQ(e.path().filename().string().find("team.pswe."), std::string::npos) << "no temporary file left";
}

TEST_P(CloudDrive, TheSignInAsksWithStateAndChallengeAndExchangesWithTheVerifier) {
    const TPkcePair pkce = MakePkcePair();
    const std::string url = Drive->AuthorizationURL("http://127.0.0.1:4711/", "st4te", pkce.Challenge, 2);
    EXPECT_EQ(url.rfind(Mock->Endpoints().Auth + "?", 0), 0u);
    for (const std::string& part : {std::string("client_id=client"), std::string("response_type=code"),
                                    "redirect_uri=" + FormEncode("http://127.0.0.1:4711/"), std::string("state=st4te"),
                                    "code_challenge=" + pkce.Challenge, std::string("code_challenge_method=S256")})
        EXPECT_NE(url.find(part), std::string::npos) << part;
    Drive->Tokens = {};
    EXPECT_FALSE(Drive->ExchangeCode("wrong", "http://127.0.0.1:4711/", pkce.Verifier));
    EXPECT_TRUE(Drive->Tokens.Access.empty());
    ASSERT_TRUE(Drive->ExchangeCode("c0de", "http://127.0.0.1:4711/", pkce.Verifier)) << Drive->LastError();
    EXPECT_EQ(State.LastVerifier, pkce.Verifier);
    EXPECT_EQ(Store.Saved[Drive->Section()].Access, "tok1");
    EXPECT_EQ(Store.Saved[Drive->Section()].Refresh, "ref1");
    Drive->ClearTokens();
    EXPECT_TRUE(Drive->Tokens.Access.empty());
    EXPECT_EQ(Drive->Tokens.Refresh, "ref1") << "kept in memory";
    EXPECT_EQ(Store.Saved.count(Drive->Section()), 0u);
}

INSTANTIATE_TEST_SUITE_P(Providers, CloudDrive,
                         ::testing::Values(TProviderCase{"Dropbox", cpDropbox}, TProviderCase{"GoogleDrive", cpGoogleDrive},
                                           TProviderCase{"OneDrive", cpOneDrive}, TProviderCase{"Box", cpBox},
                                           TProviderCase{"HiDrive", cpHiDrive}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CloudDates, IsoTextsReadWithTheirOffset) {
    const TDateTime utc = ParseIsoDateTime("2026-12-01T09:30:00Z");
    EXPECT_GT(utc, 0);
    EXPECT_DOUBLE_EQ(ParseIsoDateTime("2026-12-01T10:30:00+01:00"), utc);
    EXPECT_DOUBLE_EQ(ParseIsoDateTime("2026-12-01T09:30:00.123Z"), utc);
    EXPECT_EQ(ParseIsoDateTime("yesterday"), 0);
}

}  // namespace
