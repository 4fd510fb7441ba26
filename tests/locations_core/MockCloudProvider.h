// Mock servers of the five cloud drives' REST APIs on 127.0.0.1, written
// from the providers' public documentation: the product folder, listings
// with pages, transfers, deletion, the token endpoint (refresh and code
// exchange), error answers and slow downloads, all over one in-memory drive.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "MockHttpServer.h"
#include "locations/core/CloudDrives.h"
#include "locations/core/LoopbackRedirect.h"

namespace nvtest {

using nlohmann::json;
using nv::TCloudEndpoints;
using nv::TCloudProvider;
using nv::cpBox;
using nv::cpDropbox;
using nv::cpGoogleDrive;
using nv::cpHiDrive;
using nv::cpOneDrive;
using nv::ParseQuery;

// What the mock drive holds; the handler runs on the server's thread.
struct TDriveState {
    // Answer holds this for the whole of a request; a test that touches the state while requests
    // may be running needs it too.
    std::mutex Lock;
    // Sorted by name, so the listings keep the same order between requests, which the split into
    // pages depends on.
    std::map<std::string, std::string> Files;  // name -> content
    std::map<std::string, std::string> Folders;  // name -> the folder id a new Google file went into
    // Set by the routes that create the folder. The Dropbox routes never look at it.
    bool HasFolder = false;
    // The one access token accepted at the moment. Changing it makes the token a client holds
    // stale, and its next call gets a 401.
    std::string Token = "tok1";
    std::string Refresh = "ref1";
    std::string NextToken = "tok2";  // what a refresh hands out
    // Works once: Failing sets it back to 0, so a repeated listing succeeds. 0 means no failure.
    int FailStatus = 0;              // the next listing answers this
    // Stays on until the test clears it. It matters for Dropbox, OneDrive and Box; the Google and
    // HiDrive listings come in a single page.
    bool FailSecondPage = false;
    size_t SlowChunk = 0;  // downloads in pieces with pauses
    int Versions = 0;      // uploads that replaced a file
    int TokenRequests = 0;
    // The code_verifier of the last accepted code exchange, or empty if the form had none, so that
    // a test can compare it with its PKCE pair.
    std::string LastVerifier;
};

// The ids are derived from the names, so no table is needed; NameOfId turns them back. Nothing is
// escaped here, which leaves that to whoever puts the id into an address.
inline std::string IdOf(const std::string& name) { return "id-" + name; }

inline TMockAnswer Json(const json& j, int status = 200) { return {status, j.dump(), {"Content-Type: application/json"}}; }

// One handler plays the provider chosen in the constructor. The state belongs to the caller and
// must outlive this object. Server is the last member, so it is built after the fields its handler
// reads and destroyed before them. The handler keeps this, so the object must stay where it was
// built.
class TMockProvider {
public:
    TMockProvider(TCloudProvider provider, TDriveState& state)
        : Provider(provider), S(state), Server([this](const TMockRequest& r) { return Answer(r); }) {}

    // The bases must fit the paths that Answer compares. Dropbox, for example, gets u + "/2", so a
    // call to "/files/list_folder" arrives as "/2/files/list_folder". OneDrive and HiDrive take
    // the default without a prefix.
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
        // Each kind gives the same files in the field names and types of its API: Google's size is
        // a string and the others' a number, and Box states its time with an offset, 10:30+01:00
        // being 09:30 UTC. The caller holds the lock.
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
    // The name an id of a request's path stands for, its escapes undone.
    static std::string NameOfId(const std::string& id) {
        // An id without the prefix gives an empty name, which the callers then look up like
        // another name and normally do not find.
        if (id.rfind("id-", 0) != 0) return {};
        std::string name;
        for (size_t i = 3; i < id.size(); ++i) {
            // "id-a%20b" gives "a b": at the "%" the digits "20" are read as hexadecimal, and i
            // skips them. A "%" with fewer than two characters after it is copied as it stands.
            if (id[i] == '%' && i + 2 < id.size()) {
                name += static_cast<char>(std::stoi(id.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                name += id[i];
            }
        }
        return name;
    }
    TMockAnswer File(const std::string& name) {
        const auto it = S.Files.find(name);
        if (it == S.Files.end()) return Json({{"error", "not_found"}}, 404);
        // With SlowChunk at 0 the content goes out without pieces or pauses.
        return {200, it->second, {"Content-Type: application/octet-stream"}, S.SlowChunk, S.SlowChunk ? 30 : 0};
    }
    // Called by the routes that list the product folder, after the token check, so a request
    // refused with 401 does not use up the failure. When it returns true, the caller must send the
    // answer it filled in.
    bool Failing(TMockAnswer& a) {
        if (!S.FailStatus) return false;
        a = Json({{"error", {{"message", "refused by the mock"}}}}, std::exchange(S.FailStatus, 0));
        return true;
    }
    // The multipart body's part after the headers that name the field.
    static std::string Part(const std::string& body, const std::string& marker) {
        // The marker may stand anywhere in the part's headers. The content starts after the next
        // blank line, whose four bytes are skipped, and ends before the line break that leads the
        // next boundary. A missing marker gives an empty string.
        const size_t at = body.find(marker);
        if (at == std::string::npos) return {};
        const size_t start = body.find("\r\n\r\n", at) + 4;
        const size_t end = body.find("\r\n--", start);
        return body.substr(start, end - start);
    }
    void Store(const std::string& name, const std::string& content) {
        // Must come before the assignment, which creates the entry and would make every upload
        // look like a replacement.
        if (S.Files.count(name)) ++S.Versions;
        S.Files[name] = content;
    }

    TMockAnswer Answer(const TMockRequest& r) {
        // Held to the end of the request, so the helpers work on the state without locking. They
        // must not lock it themselves, as std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(S.Lock);
        // Comes before the token check, since a client asks here just when it has no valid access
        // token.
        if (r.Path == "/token") {
            // Counts refused requests as well.
            ++S.TokenRequests;
            const auto form = ParseQuery(r.Body);
            const std::string grant = form.count("grant_type") ? form.at("grant_type") : "";
            // A refresh also replaces the accepted token: with the defaults "tok1" stops working
            // and "tok2" takes over. The answer has no new refresh token, so the client has to
            // keep its old one.
            if (grant == "refresh_token" && form.count("refresh_token") && form.at("refresh_token") == S.Refresh)
                return Json({{"access_token", S.Token = S.NextToken}, {"token_type", "Bearer"}});
            // The only code accepted is "c0de". Unlike a refresh, this hands out the current token
            // unchanged.
            if (grant == "authorization_code" && form.count("code") && form.at("code") == "c0de") {
                S.LastVerifier = form.count("code_verifier") ? form.at("code_verifier") : "";
                return Json({{"access_token", S.Token}, {"refresh_token", S.Refresh}});
            }
            return Json({{"error", "invalid_grant"}}, 400);
        }
        // The OneDrive and Box downloads redirect here. It has to stand before the token check, as
        // a client need not send its token to the redirect's target.
        if (r.Path.rfind("/dl/", 0) == 0) return File(NameOfId(r.Path.substr(4)));  // no token: a signed address
        // The header names are looked up in lower case, while the value must match exactly,
        // "Bearer " included.
        const auto auth = r.Headers.find("authorization");
        if (auth == r.Headers.end() || auth->second != "Bearer " + S.Token)
            return Json({{"error", "invalid_token"}}, 401);
        TMockAnswer a;
        switch (Provider) {
            case cpDropbox: {
                // Dropbox's content calls carry their arguments as JSON in a header, because the
                // body is the file itself. Calls without the header leave arg null and name empty.
                const json arg = r.Headers.count("dropbox-api-arg") ? json::parse(r.Headers.at("dropbox-api-arg")) : json();
                // Drops the leading slash: "/a.txt" becomes "a.txt", and the default "/" becomes
                // an empty name.
                const std::string name = arg.is_object() ? arg.value("path", "/").substr(1) : "";
                if (r.Path == "/2/users/get_current_account") return Json({{"account_id", "a"}});
                if (r.Path == "/2/files/list_folder") {
                    if (Failing(a)) return a;
                    json all = Listing("dropbox");
                    // Up to one file fits a single page. With more, the first page holds one file
                    // and the cursor announces the rest: a, b, c come as a, then b and c.
                    if (all.size() <= 1) return Json({{"entries", all}, {"has_more", false}});
                    json first = json::array({all[0]});
                    return Json({{"entries", first}, {"has_more", true}, {"cursor", "c1"}});
                }
                if (r.Path == "/2/files/list_folder/continue") {
                    if (S.FailSecondPage) return Json({{"error_summary", "other/"}}, 500);
                    json all = Listing("dropbox");
                    // Leaves out the file the first page already gave. The cursor itself is not
                    // compared.
                    all.erase(all.begin());
                    return Json({{"entries", all}, {"has_more", false}});
                }
                if (r.Path == "/content/2/files/download") return File(name);
                if (r.Path == "/content/2/files/upload") {
                    Store(name, r.Body);
                    return Json({{"name", name}});
                }
                if (r.Path == "/2/files/delete_v2") {
                    // erase returns how many entries it removed; 0 means the file was unknown,
                    // which Dropbox reports as a 409 and not as a 404.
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
                    // The client's search for the product folder. "Other" is always there, so
                    // taking the first item would pick the wrong folder.
                    if (q.find("'root' in parents") != std::string::npos) {
                        json items = json::array({{{"id", "X"}, {"title", "Other"}}});
                        // Another letter case of the folder name is the same folder.
                        if (S.HasFolder) items.push_back({{"id", "F1"}, {"title", "NORVANE"}});
                        return Json({{"items", items}});
                    }
                    if (q.find("'F1' in parents") != std::string::npos) {
                        if (Failing(a)) return a;
                        json items = Listing("google");
                        // A trashed file is listed along with the others, so the client has to
                        // filter by the label.
                        items.push_back({{"id", "T"}, {"title", "deleted.pswe"}, {"labels", {{"trashed", true}}}});
                        return Json({{"items", items}});
                    }
                    return Json({{"items", json::array()}});
                }
                if (r.Method == "POST" && r.Path == "/drive/v2/files") {
                    // The request's body is not looked at: the folder gets the fixed id "F1",
                    // which the listing route above expects in its query.
                    S.HasFolder = true;
                    return Json({{"id", "F1"}, {"title", "Norvane"}});
                }
                // 16 is the length of "/drive/v3/files/"; what follows is the id.
                if (r.Method == "GET" && r.Path.rfind("/drive/v3/files/", 0) == 0)
                    return File(NameOfId(r.Path.substr(16)));
                if (r.Method == "POST" && r.Path == "/upload/drive/v3/files") {
                    // The multipart body has a JSON part with name and parents, and a part with
                    // the content. Each is found by its content type.
                    const json meta = json::parse(Part(r.Body, "application/json"));
                    Store(meta.value("name", ""), Part(r.Body, "Content-Type: application/octet-stream"));
                    const json parents = meta.value("parents", json::array());
                    // Records the target folder, so that a test can tell an upload into "F1" from
                    // one that named no parent and so went to "root".
                    S.Folders[meta.value("name", "")] =
                        parents.is_array() && !parents.empty() && parents[0].is_string() ? parents[0].get<std::string>()
                                                                                          : "root";
                    return Json({{"id", IdOf(meta.value("name", ""))}});
                }
                if (r.Method == "PATCH" && r.Path.rfind("/upload/drive/v3/files/", 0) == 0) {
                    // Replacing a file sends the bare content as the body, and the name comes from
                    // the id after the 23 characters of the prefix.
                    Store(NameOfId(r.Path.substr(23)), r.Body);
                    return Json({{"id", r.Path.substr(23)}});
                }
                if (r.Method == "DELETE" && r.Path.rfind("/drive/v3/files/", 0) == 0) {
                    // Answers 204 whether or not the file existed.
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
                    // "Norvane.txt" is a file that only begins like the folder's name, so the
                    // client must compare the whole name. The real folder appears once HasFolder
                    // is set.
                    json value = json::array({{{"id", "D"}, {"name", "Norvane.txt"}, {"file", json::object()}}});
                    if (S.HasFolder) value.push_back({{"id", "F1"}, {"name", "Norvane"}, {"folder", json::object()}});
                    return Json({{"value", value}});
                }
                if (r.Path == "/me/drive/items/F1/children") {
                    if (Failing(a)) return a;
                    json all = Listing("graph");
                    // The presence of "page" alone marks the second request; its number is not
                    // read.
                    const bool second = r.Query.count("page");
                    if (second && S.FailSecondPage) return Json({{"error", {{"message", "throttled"}}}}, 500);
                    // Zero or one file comes whole and without a next link. The second page is
                    // everything but the first file, which page one gave.
                    if (all.size() <= 1 || second) {
                        if (second) all.erase(all.begin());
                        return Json({{"value", all}});
                    }
                    // The next link is a full address on this server, to be followed as it is.
                    return Json({{"value", json::array({all[0]})},
                                 {"@odata.nextLink", Server.URL() + "/me/drive/items/F1/children?page=2"}});
                }
                const std::string items = "/me/drive/items/";
                if (r.Method == "PUT" && r.Path.rfind(items + "F1:/", 0) == 0) {
                    // Cuts the name out of "F1:/name:/content": 4 characters stand before it and 9
                    // after. For "/me/drive/items/F1:/a.txt:/content" that is 34 - 16 - 4 - 9 = 5
                    // characters, "a.txt".
                    const std::string name = r.Path.substr(items.size() + 4, r.Path.size() - items.size() - 4 - 9);
                    Store(name, r.Body);
                    return Json({{"id", IdOf(name)}, {"name", name}}, 201);
                }
                // Sends the client on to the address without a token:
                // "/me/drive/items/id-a/content" leads to "/dl/id-a". The size test keeps the
                // subtraction in the comparison from going below zero.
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
                    // Only this entry has the type "folder", so a client has to check the type
                    // along with the name.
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
                    // The client must send an offset even for the first page, as at() throws
                    // without one.
                    const size_t offset = std::stoul(r.Query.at("offset"));
                    if (offset > 0 && S.FailSecondPage) return Json({{"message", "Internal Server Error"}}, 500);
                    json page = json::array();
                    // Pages of one entry, so that every listing of two files has two pages.
                    if (offset < all.size()) page.push_back(all[offset]);
                    return Json({{"entries", page}, {"total_count", all.size()}, {"offset", offset}});
                }
                // 11 characters of prefix and 8 of "/content" make the 19 taken off, which leaves
                // the id between them.
                if (r.Method == "GET" && r.Path.rfind("/2.0/files/", 0) == 0)
                    return {302, {}, {"Location: " + Server.URL() + "/dl/" + r.Path.substr(11, r.Path.size() - 19)}};
                if (r.Method == "POST" && r.Path.rfind("/upload/files/", 0) == 0) {
                    const json attributes = json::parse(Part(r.Body, "name=\"attributes\""));
                    // A new version goes to "/upload/files/<id>/content", a new file to
                    // "/upload/files/content". For the latter, 21 - 22 wraps around to npos, so
                    // substr gives "content", which is no id and becomes an empty name; both
                    // checks below look at the path first.
                    const std::string existing = NameOfId(r.Path.substr(14, r.Path.size() - 22));
                    if (r.Path != "/upload/files/content" && !S.Files.count(existing)) return Json({}, 404);
                    // A new file may not take a name in use: the client has to upload a version of
                    // the existing file instead.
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
                    // The members hold the product folder only after it was created, so a first
                    // sign-in finds it missing.
                    json members = json::array();
                    if (S.HasFolder) members.push_back({{"name", "Norvane"}, {"type", "dir"}});
                    return Json({{"id", "H0"}, {"path", "/users/anna"}, {"members", members}});
                }
                if (r.Method == "POST" && r.Path == "/dir") {
                    // The new folder must be asked for relative to the home folder, by the id "H0"
                    // that "/dir/home" gave.
                    if (r.Query.at("pid") != "H0" || r.Query.at("path") != "Norvane") return Json({{"msg", "bad"}}, 400);
                    S.HasFolder = true;
                    return Json({{"id", "F1"}, {"path", "/users/anna/Norvane"}}, 201);
                }
                // The same address serves two requests: with "path" it looks up the folder, and
                // with "pid" alone it lists the files. This test comes first, so a request with
                // both is a lookup.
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
                    // An upload has to name the product folder by its id, otherwise nothing is
                    // stored.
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
        // Requests that match no route of their provider end up here. The method and path in the
        // answer show a failing test what the client really asked for.
        return Json({{"error", "no such route " + r.Method + " " + r.Path}}, 404);
    }
};

}  // namespace nvtest
