/*
 * Keeps files in one folder on any of five cloud drives, with a shared base class for the flow and
 * one subclass per provider for the requests. GetDriveInfo finds or creates the folder (FindRoot),
 * lists it (ListRoot) and puts the result in FItems, where Download, Upload and Delete look names
 * up. The drive requests go through Call, which adds the access token and, after a 401, renews it
 * and tries once more; the token requests themselves bypass it. Answers are read as JSON by
 * helpers that turn a missing field into an empty value, and failures come back as false with the
 * reason in FLastError.
 */
#include "locations/core/CloudDrives.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "base/JsonDepth.h"
#include "locations/core/LoopbackRedirect.h"

namespace nv {

using json = nlohmann::json;

namespace {

// Compares without regard to case, so "norvane" matches "Norvane". The size test comes first
// because std::equal reads as many characters of b as a has. The casts are needed since tolower is
// undefined for negative char values, which the bytes of UTF-8 text can be.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Only '/' separates: "/tmp/a/data.db" gives "data.db", a path without a slash is returned whole,
// and one that ends in a slash gives an empty name.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A JSON object from the answer's body; null when it is none.
json ObjectOf(const std::string& body) {
    // Nested deeper it counts as none: copying and printing recurse a level at a time.
    if (!JsonNestingWithin(body)) return json();
    // With false as the third argument a syntax error throws nothing but gives a discarded value,
    // which is no object and so ends up as null too.
    json j = json::parse(body, nullptr, false);
    return j.is_object() ? j : json();
}

// A missing field and one of another type both read as empty, which callers take as "not there".
// find on a null value gives end(), so the result of ObjectOf can be passed in unchecked.
std::string Text(const json& j, const char* name) {
    const auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes numbers sent as text as well: 2048 and "2048" both give 2048. Text is read up to the first
// character that is no digit, and a missing field, a fraction or another type gives 0.
int64_t Number(const json& j, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) return std::strtoll(it->get<std::string>().c_str(), nullptr, 10);
    return 0;
}

// The provider's reason in an error answer, else the status.
std::string ErrorText(const THttpAnswer& a) {
    const json j = ObjectOf(a.Body);
    if (!j.is_null()) {
        // The order matters: an OAuth error has a short code in "error" and the readable reason in
        // "error_description", so the code is used only when no better text is found. For example,
        // "invalid_grant" with the description "Code expired" gives "Code expired".
        for (const char* key : {"error_description", "error_summary", "message", "msg"})
            if (!Text(j, key).empty()) return Text(j, key);
        if (j.contains("error")) {
            const json& e = j["error"];
            if (e.is_string()) return e.get<std::string>();
            // Here "error" is an object that holds its text in "message".
            if (e.is_object() && !Text(e, "message").empty()) return Text(e, "message");
        }
    }
    // Without a usable body the transport's error is taken, and without that the bare status, such
    // as "HTTP 404".
    return a.Error.empty() ? "HTTP " + std::to_string(a.Status) : a.Error;
}

// Builds a form body or query string and leaves out each field with an empty value: a=1, b empty
// and c=x give "a=1&c=x". Callers count on this to drop an optional field, such as the client
// secret of an application that has none. Only values are encoded, so names must need no encoding.
std::string Form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (value.empty()) continue;
        if (!out.empty()) out += '&';
        out += name;
        out += '=';
        out += FormEncode(value);
    }
    return out;
}

const char* const kFormHeader = "Content-Type: application/x-www-form-urlencoded";
const char* const kJsonHeader = "Content-Type: application/json";
const char* const kOctetHeader = "Content-Type: application/octet-stream";

// Multipart bodies are built around the file, which is streamed from disk
// only for the drives that take a plain body; the multipart ones read it.
std::string ReadWholeFile(const std::string& path, bool& ok) {
    // Returns the whole file in memory. An empty result alone does not mean failure, as an empty
    // file gives the same; ok tells the two apart.
    std::string data;
    ok = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
    // fread returns 0 at the end of the file and on an error alike, so the stream is asked which
    // it was, before it is closed.
    ok = !std::ferror(f);
    std::fclose(f);
    return data;
}

// The text between multipart parts must not occur in the file itself. Characters from a random
// PKCE verifier make that very unlikely, and they need no quoting in the header.
std::string RandomBoundary() { return "nv" + MakePkcePair().Verifier.substr(0, 24); }

}  // namespace

// The strings are, in order, the sign-in page, the token address, the base for API calls, the base
// for file contents and the sign-out page. The two bases end without a slash because the paths
// used with them begin with one. A provider outside the enum gets empty addresses.
TCloudEndpoints DefaultCloudEndpoints(TCloudProvider provider) {
    switch (provider) {
        case cpDropbox:
            return {"https://www.dropbox.com/oauth2/authorize", "https://api.dropboxapi.com/oauth2/token",
                    "https://api.dropboxapi.com/2", "https://content.dropboxapi.com/2",
                    "https://www.dropbox.com/logout"};
        case cpGoogleDrive:
            return {"https://accounts.google.com/o/oauth2/auth", "https://oauth2.googleapis.com/token",
                    "https://www.googleapis.com", "https://www.googleapis.com/upload",
                    "https://accounts.google.com/Logout"};
        case cpOneDrive:
            return {"https://login.microsoftonline.com/common/oauth2/v2.0/authorize",
                    "https://login.microsoftonline.com/common/oauth2/v2.0/token", "https://graph.microsoft.com/v1.0",
                    "https://graph.microsoft.com/v1.0", "https://login.microsoftonline.com/common/oauth2/v2.0/logout"};
        case cpBox:
            return {"https://account.box.com/api/oauth2/authorize", "https://api.box.com/oauth2/token",
                    "https://api.box.com/2.0", "https://upload.box.com/api/2.0", "https://app.box.com/logout"};
        case cpHiDrive:
            return {"https://my.hidrive.com/client/authorize", "https://my.hidrive.com/oauth2/token",
                    "https://api.hidrive.strato.com/2.1", "https://api.hidrive.strato.com/2.1",
                    "https://www.hidrive.strato.com/?logout=1"};
    }
    return {};
}

// The store may be null; the tokens then live in memory only. Nothing is read from it here, so
// LoadTokens has to be called before saved tokens are used.
TCloudDrive::TCloudDrive(TCloudProvider provider, TCloudEndpoints endpoints, TCloudApp app, ICloudTokenStore* store)
    : FProvider(provider), FEndpoints(std::move(endpoints)), FApp(std::move(app)), FStore(store) {}

const char* TCloudDrive::Section() const {
    // Indexed by the provider, so the order must follow the enum. The names are also the keys the
    // tokens are stored under: after a change to one, tokens saved before would no longer be
    // found.
    static const char* const kSections[] = {"Dropbox", "Google Drive", "OneDrive", "Box", "HiDrive"};
    return kSections[FProvider];
}

void TCloudDrive::LoadTokens() {
    if (FStore) Tokens = FStore->Load(Section());
}

void TCloudDrive::SaveTokens() {
    if (FStore) FStore->Save(Section(), Tokens);
}

void TCloudDrive::ClearTokens() {
    Tokens.Access.clear();
    if (FStore) FStore->Erase(Section());
}

std::string TCloudDrive::AuthorizationURL(const std::string& redirectURI, const std::string& state,
                                          const std::string& challenge, int language) const {
    // Indexes 0, 1 and 5 have no code here, and numbers outside the table are treated the same: no
    // language is sent. With 2, Dropbox gets "&locale=de" and Google "&hl=de"; the other drives
    // take no language from here.
    static const char* const kLanguages[] = {"", "", "de", "fr", "es", ""};
    const std::string lang = language >= 0 && language <= 5 ? kLanguages[language] : "";
    // The challenge is the S256 hash of a verifier that the caller must keep, since ExchangeCode
    // has to send that verifier. The state is for the caller to compare when the browser comes
    // back.
    std::string url = FEndpoints.Auth + "?" +
                      Form({{"client_id", FApp.ClientId},
                            {"response_type", "code"},
                            {"redirect_uri", redirectURI},
                            {"state", state},
                            {"code_challenge", challenge},
                            {"code_challenge_method", "S256"}});
    switch (FProvider) {
        case cpDropbox:
            url += "&token_access_type=offline";
            if (!lang.empty()) url += "&locale=" + lang;
            break;
        case cpGoogleDrive:
            // Google gives a refresh token only for offline access, and for a user who agreed
            // before only if consent is asked for again, hence both parameters.
            url += "&" + Form({{"scope", "https://www.googleapis.com/auth/drive https://www.googleapis.com/auth/drive.file"}}) +
                   "&access_type=offline&prompt=consent";
            if (!lang.empty()) url += "&hl=" + lang;
            break;
        // The offline_access scope is what makes Microsoft add a refresh token to the answer.
        case cpOneDrive: url += "&" + Form({{"scope", "Files.ReadWrite offline_access"}}); break;
        case cpBox: break;
        case cpHiDrive: url += "&scope=admin,rw"; break;
    }
    return url;
}

// Trades the one-time code from the browser for tokens. The redirect address must be the one given
// to AuthorizationURL, and the verifier the one its challenge was made from, or the provider
// refuses.
bool TCloudDrive::ExchangeCode(const std::string& code, const std::string& redirectURI, const std::string& verifier) {
    THttpRequest r;
    r.Method = "POST";
    r.URL = FEndpoints.Token;
    r.Headers = {kFormHeader, "Accept: application/json"};
    r.Body = Form({{"grant_type", "authorization_code"},
                   {"code", code},
                   {"redirect_uri", FProvider == cpHiDrive ? std::string() : redirectURI},
                   {"client_id", FApp.ClientId},
                   {"client_secret", FApp.ClientSecret},
                   {"code_verifier", verifier}});
    THttpAnswer a;
    if (!PerformHttp(r, a, Options)) return Fail(ErrorText(a));
    const json j = ObjectOf(a.Body);
    // This also catches a successful answer whose body is not JSON: ObjectOf gives null and Text
    // an empty string. The tokens held so far are untouched at this point.
    if (Text(j, "access_token").empty()) return Fail("Access tokens expired.");
    Tokens.Access = Text(j, "access_token");
    // An answer without a refresh token must not wipe the one already held.
    if (!Text(j, "refresh_token").empty()) Tokens.Refresh = Text(j, "refresh_token");
    SaveTokens();
    return true;
}

// Gets a new access token without the user. It calls PerformHttp directly and not Call, because
// Call itself runs this after a 401 and the two would otherwise call each other in a loop.
bool TCloudDrive::RefreshAccess() {
    if (Tokens.Refresh.empty() || !RefreshesTokens()) return Fail("Access tokens expired.");
    THttpRequest r;
    r.Method = "POST";
    r.URL = FEndpoints.Token;
    r.Headers = {kFormHeader, "Accept: application/json"};
    r.Body = Form({{"grant_type", "refresh_token"},
                   {"refresh_token", Tokens.Refresh},
                   {"client_id", FApp.ClientId},
                   {"client_secret", FApp.ClientSecret}});
    THttpAnswer a;
    if (!PerformHttp(r, a, Options)) return Fail("Access tokens expired.");
    const json j = ObjectOf(a.Body);
    if (Text(j, "access_token").empty()) return Fail("Access tokens expired.");
    Tokens.Access = Text(j, "access_token");
    // A provider may replace the refresh token at each renewal and stop accepting the old one, so
    // a new one is taken over and saved at once.
    if (!Text(j, "refresh_token").empty()) Tokens.Refresh = Text(j, "refresh_token");
    SaveTokens();
    return true;
}

// Always returns false, so that a caller can record the reason and leave in one statement.
bool TCloudDrive::Fail(const std::string& error) {
    FLastError = error;
    return false;
}

// Sends a drive request with the access token. The request is a copy, so the header added here
// never reaches the caller's object, and a caller that loops over pages can reuse its own without
// piling up such headers.
bool TCloudDrive::Call(THttpRequest request, THttpAnswer& answer) {
    FLastError.clear();
    // Remembers where the authorization header goes, so that the second try replaces it and does
    // not add another. With one header already in the list the index is 1.
    const size_t authAt = request.Headers.size();
    request.Headers.push_back(AuthorizationHeader());
    // Progress is reported only when a file is streamed to or from disk; short JSON calls would
    // otherwise disturb the display. An upload that builds its content in Body counts as no
    // transfer here.
    const bool transfer = !request.OutFile.empty() || !request.BodyFile.empty();
    const std::atomic<bool>* cancel = &FCancel;
    bool ok = PerformHttp(request, answer, Options, transfer ? FProgress : TTransferProgress{}, cancel);
    // At most one more try: the second answer stands, even if it is another 401. A cancelled
    // request is not repeated, and a drive that does not renew tokens keeps its first answer.
    if (!ok && answer.Status == 401 && !FCancel && RefreshesTokens() && RefreshAccess()) {
        request.Headers[authAt] = AuthorizationHeader();
        ok = PerformHttp(request, answer, Options, transfer ? FProgress : TTransferProgress{}, cancel);
    }
    FLastStatus = answer.Status;
    // Replaces whatever a failed renewal wrote, so the caller sees the reason from the drive's own
    // 401 answer. After a cancel the transport's text is used, without a look at the body.
    if (!ok) FLastError = FCancel ? answer.Error : ErrorText(answer);
    return ok;
}

// Drops the old state first, so that a failure leaves an empty list and not files from an earlier
// state. FindRoot must run before ListRoot, which needs the folder it finds. The listing goes into
// a local vector, and FItems takes it only when it is complete.
bool TCloudDrive::GetDriveInfo() {
    FItems.clear();
    FRoot = {};
    FHasRoot = false;
    std::vector<TCloudItem> items;
    if (!FindRoot()) return false;
    if (!ListRoot(items)) {
        FItems.clear();
        return false;
    }
    FItems = std::move(items);
    return true;
}

// Looks in the last listing only, without a request. Folders are passed over, and of several files
// with the same name the first wins. The pointer leads into FItems and is valid only until that
// list changes.
const TCloudItem* TCloudDrive::FindFile(const std::string& name) const {
    for (const TCloudItem& item : FItems)
        if (!item.IsFolder && SameName(item.Name, name)) return &item;
    return nullptr;
}

bool TCloudDrive::Download(const std::string& name, const std::string& localPath) {
    // An empty list may mean that nothing was listed yet, so it is fetched before the name is
    // called missing. A folder that really is empty is therefore listed again on each call.
    if (FItems.empty() && !GetDriveInfo()) return false;
    const TCloudItem* item = FindFile(name);
    if (!item) return Fail("The file is not on the drive: " + name);
    return DownloadItem(*item, localPath);
}

bool TCloudDrive::Upload(const std::string& localPath, const std::string& remoteName) {
    // The folder must be known before anything can be put into it; the listing made along with it
    // also tells whether the name is taken.
    if (!FHasRoot && !GetDriveInfo()) return false;
    const std::string name = remoteName.empty() ? FileNameOf(localPath) : remoteName;
    // Points into FItems, so the list may be replaced only after UploadFile is done with it, as
    // happens below.
    const TCloudItem* existing = FindFile(name);
    if (!UploadFile(localPath, name, existing)) return false;
    // The listing shows the new state; its failure does not undo the upload.
    std::vector<TCloudItem> items;
    if (ListRoot(items)) FItems = std::move(items);
    return true;
}

// Works on the last listing and does not fetch one, so GetDriveInfo or an upload has to come
// first.
bool TCloudDrive::Delete(const std::string& name) {
    const TCloudItem* item = FindFile(name);
    if (!item) return Fail("The file is not on the drive: " + name);
    if (!DeleteItem(*item)) return false;
    // The distance from the start of the vector is the index: for the third item it is 2. Removing
    // the entry here saves a new listing, but pointers got from FindFile before are no longer
    // valid.
    FItems.erase(FItems.begin() + (item - FItems.data()));
    return true;
}

// ---- Dropbox: the application folder, API v2 -------------------------------

namespace {

// Files are addressed by name below the application folder, not by id. That folder is the root of
// all paths the token can reach, so it needs neither a search nor creation.
class TDropboxDrive : public TCloudDrive {
public:
    using TCloudDrive::TCloudDrive;
    // An expired token means signing in again.
    bool RefreshesTokens() const override { return false; }
    bool TestTokens() override {
        return Call("POST", ApiURL("/users/get_current_account"));
    }

protected:
    bool FindRoot() override {
        // No request is needed: an empty path stands for the application folder.
        FRoot = {"", "", true, 0, 0, ""};
        FHasRoot = true;
        return true;
    }
    bool ListRoot(std::vector<TCloudItem>& items) override {
        // The same request object serves all pages; after the first only its address and body
        // change.
        THttpRequest r{"POST", ApiURL("/files/list_folder"), {kJsonHeader}, json{{"path", ""}}.dump(), {}, {}};
        for (;;) {
            THttpAnswer a;
            if (!Call(r, a)) return false;
            const json j = ObjectOf(a.Body);
            if (j.is_null() || !j.contains("entries") || !j["entries"].is_array()) return Fail("Invalid answer.");
            for (const json& e : j["entries"]) {
                TCloudItem item;
                item.Id = Text(e, "id");
                item.Name = Text(e, "name");
                item.Path = Text(e, "path_lower");
                item.IsFolder = Text(e, ".tag") == "folder";
                item.Size = Number(e, "size");
                item.Modified = ParseIsoDateTime(Text(e, "server_modified"));
                items.push_back(std::move(item));
            }
            // Dropbox says itself whether more follows. If so, the cursor from this answer goes to
            // the "continue" address, which takes nothing else: the path is part of the cursor.
            if (!j.value("has_more", false)) return true;
            r.URL = ApiURL("/files/list_folder/continue");
            r.Body = json{{"cursor", Text(j, "cursor")}}.dump();
        }
    }
    bool DownloadItem(const TCloudItem& item, const std::string& localPath) override {
        THttpRequest r{"POST", ContentURL("/files/download"),
                       {"Dropbox-API-Arg: " + json{{"path", "/" + item.Name}}.dump()}, {}, {}, localPath};
        r.Headers.push_back("Content-Type:");
        THttpAnswer a;
        return Call(r, a);
    }
    bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem*) override {
        // "overwrite" replaces a file of the same name, so it makes no difference whether one is
        // listed and the last parameter stays unused. "mute" spares the user a notification for
        // each save.
        const json arg = {{"path", "/" + name}, {"mode", "overwrite"}, {"mute", true}};
        THttpRequest r{"POST", ContentURL("/files/upload"), {kOctetHeader, "Dropbox-API-Arg: " + arg.dump()}, {},
                       localPath, {}};
        THttpAnswer a;
        return Call(r, a);
    }
    bool DeleteItem(const TCloudItem& item) override {
        THttpRequest r{"POST", ApiURL("/files/delete_v2"), {kJsonHeader}, json{{"path", "/" + item.Name}}.dump(), {}, {}};
        THttpAnswer a;
        return Call(r, a);
    }
};

// ---- Google Drive: "Norvane" in the drive root ------------------------------

std::string QueryValue(const std::string& text) { return FormEncode(text); }

// Google Drive knows files by id, and one folder may hold several with the same name, so a new
// file and new content for an old one take different requests. Listings use version 2 of the API,
// where the name is "title"; contents use version 3, where it is "name".
class TGoogleDrive : public TCloudDrive {
public:
    using TCloudDrive::TCloudDrive;
    bool TestTokens() override {
        return Call("GET", ApiURL("/drive/v3/about?fields=user"));
    }

protected:
    bool FindRoot() override {
        // Leaves out trashed folders, so that a deleted one is not taken up again; a new one is
        // created in that case.
        const std::string q = "'root' in parents and mimeType = 'application/vnd.google-apps.folder' and trashed = false";
        THttpRequest r{"GET", ApiURL("/drive/v2/files?maxResults=1000&q=" + QueryValue(q)), {}, {}, {}, {}};
        THttpAnswer a;
        if (!Call(r, a)) return false;
        const json j = ObjectOf(a.Body);
        if (j.is_null() || !j.contains("items") || !j["items"].is_array()) return Fail("Invalid answer.");
        for (const json& e : j["items"])
            if (SameName(Text(e, "title"), kCloudFolder)) {
                FRoot = {Text(e, "id"), Text(e, "title"), true, 0, 0, ""};
                FHasRoot = true;
                return true;
            }
        THttpRequest make{"POST", ApiURL("/drive/v2/files"), {kJsonHeader},
                          json{{"title", kCloudFolder},
                               {"mimeType", "application/vnd.google-apps.folder"},
                               {"parents", json::array({json{{"id", "root"}}})}}
                              .dump(),
                          {}, {}};
        THttpAnswer made;
        if (!Call(make, made)) return false;
        const json m = ObjectOf(made.Body);
        // Without an id the folder is of no use, as listing and upload both refer to it by id.
        if (Text(m, "id").empty()) return Fail("The folder could not be created.");
        FRoot = {Text(m, "id"), kCloudFolder, true, 0, 0, ""};
        FHasRoot = true;
        return true;
    }
    bool ListRoot(std::vector<TCloudItem>& items) override {
        const std::string q = "'" + FRoot.Id + "' in parents";
        std::string page;
        for (;;) {
            THttpRequest r{"GET",
                           ApiURL("/drive/v2/files?maxResults=1000&q=" + QueryValue(q) +
                                  (page.empty() ? "" : "&pageToken=" + QueryValue(page))),
                           {}, {}, {}, {}};
            THttpAnswer a;
            if (!Call(r, a)) return false;
            const json j = ObjectOf(a.Body);
            if (j.is_null() || !j.contains("items") || !j["items"].is_array()) return Fail("Invalid answer.");
            for (const json& e : j["items"]) {
                // The query asks for all children, trashed ones too, so they are dropped here.
                // Otherwise FindFile could pick a file from the trash, and an upload would write
                // into it.
                if (e.contains("labels") && e["labels"].is_object() && e["labels"].value("trashed", false)) continue;
                TCloudItem item;
                item.Id = Text(e, "id");
                item.Name = Text(e, "title");
                item.IsFolder = Text(e, "mimeType") == "application/vnd.google-apps.folder";
                // Version 2 sends the size as text, which Number reads; folders have none and get
                // 0.
                item.Size = Number(e, "fileSize");
                item.Modified = ParseIsoDateTime(Text(e, "modifiedDate"));
                items.push_back(std::move(item));
            }
            // The token is empty for the first request, and an answer without one is the last
            // page.
            page = Text(j, "nextPageToken");
            if (page.empty()) return true;
        }
    }
    bool DownloadItem(const TCloudItem& item, const std::string& localPath) override {
        // alt=media asks for the content; without it the answer would be the file's description as
        // JSON.
        THttpRequest r{"GET", ApiURL("/drive/v3/files/" + FormEncode(item.Id) + "?alt=media"), {}, {}, {}, localPath};
        THttpAnswer a;
        return Call(r, a);
    }
    bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem* existing) override {
        // Sends only new content to the listed file, which keeps its id and name. The body is
        // streamed from disk, unlike that of a new file below.
        if (existing) {
            THttpRequest r{"PATCH", ContentURL("/drive/v3/files/" + FormEncode(existing->Id) + "?uploadType=media"),
                           {kOctetHeader}, {}, localPath, {}};
            THttpAnswer a;
            return Call(r, a);
        }
        bool read = false;
        const std::string data = ReadWholeFile(localPath, read);
        if (!read) return Fail("The local file cannot be read: " + localPath);
        const std::string boundary = RandomBoundary();
        // The parent puts the file into the folder; without it Google would place it in the root
        // of the drive.
        const json meta = {{"name", name}, {"parents", json::array({FRoot.Id})}};
        THttpRequest r{"POST", ContentURL("/drive/v3/files?uploadType=multipart"),
                       {"Content-Type: multipart/related; boundary=" + boundary}, {}, {}, {}};
        // Two parts in fixed order: first the description as JSON, then the bytes of the file. The
        // last boundary ends in two more dashes, which closes the body.
        r.Body = "--" + boundary + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n" + meta.dump() +
                 "\r\n--" + boundary + "\r\nContent-Type: application/octet-stream\r\n\r\n" + data + "\r\n--" +
                 boundary + "--\r\n";
        THttpAnswer a;
        return Call(r, a);
    }
    bool DeleteItem(const TCloudItem& item) override {
        // This deletes for good; the file does not go to the trash.
        return Call("DELETE", ApiURL("/drive/v3/files/" + FormEncode(item.Id)));
    }
};

// ---- OneDrive for Business: "Norvane" in Documents, Microsoft Graph --------

bool ReadGraphItems(const json& j, std::vector<TCloudItem>& items) {
    // Adds to the items already there, so that ListAll can gather several pages in one vector.
    // Without a "value" array the answer is no listing and the result is false.
    if (j.is_null() || !j.contains("value") || !j["value"].is_array()) return false;
    for (const json& e : j["value"]) {
        TCloudItem item;
        item.Id = Text(e, "id");
        item.Name = Text(e, "name");
        // Graph has no type field; an entry is a folder if it has a "folder" member, whatever that
        // holds.
        item.IsFolder = e.contains("folder");
        item.Size = Number(e, "size");
        item.Modified = ParseIsoDateTime(Text(e, "lastModifiedDateTime"));
        items.push_back(std::move(item));
    }
    return true;
}

// The folder is looked for by name in Documents and from then on used by its id. Listings of
// either go through ListAll, which follows the pages.
class TOneDrive : public TCloudDrive {
public:
    using TCloudDrive::TCloudDrive;
    bool TestTokens() override {
        return Call("GET", ApiURL("/me/drive"));
    }

protected:
    // Every page of a listing; @odata.nextLink is a full address on the same API.
    bool ListAll(std::string url, std::vector<TCloudItem>& items) {
        for (;;) {
            THttpRequest r{"GET", url, {}, {}, {}, {}};
            THttpAnswer a;
            if (!Call(r, a)) return false;
            const json j = ObjectOf(a.Body);
            if (!ReadGraphItems(j, items)) return Fail("Invalid answer.");
            url = Text(j, "@odata.nextLink");
            if (url.empty()) return true;
            // A test for "starts with". Call sends the access token along with each request, so a
            // next address outside the API's base is not followed; the listing fails instead.
            if (url.rfind(FEndpoints.Api, 0) != 0) return Fail("Invalid answer.");
        }
    }
    bool FindRoot() override {
        std::vector<TCloudItem> docs;
        if (!ListAll(ApiURL("/me/drive/special/documents/children"), docs)) return false;
        for (const TCloudItem& item : docs)
            if (item.IsFolder && SameName(item.Name, kCloudFolder)) {
                FRoot = item;
                FHasRoot = true;
                return true;
            }
        THttpRequest make{"POST", ApiURL("/me/drive/special/documents/children"), {kJsonHeader},
                          json{{"name", kCloudFolder}, {"folder", json::object()},
                               {"@microsoft.graph.conflictBehavior", "fail"}}
                              .dump(),
                          {}, {}};
        THttpAnswer made;
        if (!Call(make, made)) return false;
        const json m = ObjectOf(made.Body);
        if (Text(m, "id").empty()) return Fail("The folder could not be created.");
        FRoot = {Text(m, "id"), kCloudFolder, true, 0, 0, ""};
        FHasRoot = true;
        return true;
    }
    bool ListRoot(std::vector<TCloudItem>& items) override {
        return ListAll(ApiURL("/me/drive/items/" + FormEncode(FRoot.Id) + "/children"), items);
    }
    bool DownloadItem(const TCloudItem& item, const std::string& localPath) override {
        THttpRequest r{"GET", ApiURL("/me/drive/items/" + FormEncode(item.Id) + "/content"), {}, {}, {}, localPath};
        THttpAnswer a;
        return Call(r, a);
    }
    bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem*) override {
        THttpRequest r{"PUT",
                       ContentURL("/me/drive/items/" + FormEncode(FRoot.Id) + ":/" + FormEncode(name) + ":/content"),
                       {kOctetHeader}, {}, localPath, {}};
        THttpAnswer a;
        return Call(r, a);
    }
    bool DeleteItem(const TCloudItem& item) override {
        return Call("DELETE", ApiURL("/me/drive/items/" + FormEncode(item.Id)));
    }
};

// ---- Box: "Norvane" in the root folder (id 0) -------------------------------

class TBoxDrive : public TCloudDrive {
public:
    using TCloudDrive::TCloudDrive;
    bool TestTokens() override {
        return Call("GET", ApiURL("/users/me"));
    }

protected:
    // Every page of a folder; an error ends the listing as a failure, never a partial list.
    bool ListFolder(const std::string& id, std::vector<TCloudItem>& items) {
        constexpr int kLimit = 1000;
        for (int64_t offset = 0;;) {
            THttpRequest r{"GET",
                           ApiURL("/folders/" + FormEncode(id) + "/items?fields=id,type,name,size,modified_at&limit=" +
                                  std::to_string(kLimit) + "&offset=" + std::to_string(offset)),
                           {}, {}, {}, {}};
            THttpAnswer a;
            if (!Call(r, a)) return false;
            const json j = ObjectOf(a.Body);
            if (j.is_null() || !j.contains("entries") || !j["entries"].is_array()) return Fail("Invalid answer.");
            for (const json& e : j["entries"]) {
                TCloudItem item;
                item.Id = Text(e, "id");
                item.Name = Text(e, "name");
                item.IsFolder = Text(e, "type") == "folder";
                item.Size = Number(e, "size");
                item.Modified = ParseIsoDateTime(Text(e, "modified_at"));
                items.push_back(std::move(item));
            }
            // Moves on by the number of entries received, not by the limit, so a page that comes
            // back shorter than asked for skips nothing. With 2300 entries and full pages the
            // offsets are 0, 1000 and 2000, and 2300 ends the loop.
            offset += static_cast<int64_t>(j["entries"].size());
            // The test for an empty page keeps the loop from running forever when total_count is
            // larger than what is delivered. If total_count is missing it reads as 0, and the
            // first page is the last.
            if (j["entries"].empty() || offset >= Number(j, "total_count")) return true;
        }
    }
    bool FindRoot() override {
        std::vector<TCloudItem> top;
        if (!ListFolder("0", top)) return false;
        for (const TCloudItem& item : top)
            if (item.IsFolder && SameName(item.Name, kCloudFolder)) {
                FRoot = item;
                FHasRoot = true;
                return true;
            }
        THttpRequest make{"POST", ApiURL("/folders"), {kJsonHeader},
                          json{{"name", kCloudFolder}, {"parent", {{"id", "0"}}}}.dump(), {}, {}};
        THttpAnswer made;
        if (!Call(make, made)) return false;
        const json m = ObjectOf(made.Body);
        // The id is required, as ListRoot and new uploads name the folder by it.
        if (Text(m, "id").empty()) return Fail("The folder could not be created.");
        FRoot = {Text(m, "id"), kCloudFolder, true, 0, 0, ""};
        FHasRoot = true;
        return true;
    }
    bool ListRoot(std::vector<TCloudItem>& items) override { return ListFolder(FRoot.Id, items); }
    bool DownloadItem(const TCloudItem& item, const std::string& localPath) override {
        THttpRequest r{"GET", ApiURL("/files/" + FormEncode(item.Id) + "/content"), {}, {}, {}, localPath};
        THttpAnswer a;
        return Call(r, a);
    }
    bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem* existing) override {
        bool read = false;
        const std::string data = ReadWholeFile(localPath, read);
        if (!read) return Fail("The local file cannot be read: " + localPath);
        const std::string boundary = RandomBoundary();
        // A new version stays in the folder where the file is, so only a new file names its
        // parent.
        const json attributes = existing ? json{{"name", name}} : json{{"name", name}, {"parent", {{"id", FRoot.Id}}}};
        // A listed name gets a new version of that file, not a second file.
        THttpRequest r{"POST",
                       ContentURL(existing ? "/files/" + FormEncode(existing->Id) + "/content" : "/files/content"),
                       {"Content-Type: multipart/form-data; boundary=" + boundary}, {}, {}, {}};
        // The attributes must come before the file, as Box reads them first. The name is taken
        // from them, so the fixed "upload" in the second part never shows on the drive.
        r.Body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"attributes\"\r\n\r\n" +
                 attributes.dump() + "\r\n--" + boundary +
                 "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"upload\"\r\n"
                 "Content-Type: application/octet-stream\r\n\r\n" +
                 data + "\r\n--" + boundary + "--\r\n";
        THttpAnswer a;
        return Call(r, a);
    }
    bool DeleteItem(const TCloudItem& item) override {
        return Call("DELETE", ApiURL("/files/" + FormEncode(item.Id)));
    }
};

// ---- HiDrive: "Norvane" in the home directory, API 2.1 ----------------------

class THiDrive : public TCloudDrive {
public:
    using TCloudDrive::TCloudDrive;
    bool TestTokens() override {
        return Call("GET", ApiURL("/user/me?fields=account"));
    }

protected:
    // Works in up to three requests: list the home directory, create the folder if it is not among
    // the members, then ask for the folder itself. The last one runs in both cases, so that id and
    // path come from the same kind of answer.
    bool FindRoot() override {
        THttpRequest r{"GET", ApiURL("/dir/home?members=dir&fields=id,path,members.name,members.type"), {}, {}, {}, {}};
        THttpAnswer a;
        if (!Call(r, a)) return false;
        const json j = ObjectOf(a.Body);
        if (j.is_null() || Text(j, "path").empty()) return Fail("Invalid answer.");
        FHome = Text(j, "path");
        const std::string homeId = Text(j, "id");
        bool found = false;
        if (j.contains("members") && j["members"].is_array())
            for (const json& m : j["members"])
                if (SameName(Text(m, "name"), kCloudFolder)) found = true;
        if (!found) {
            // Here the path is relative to the directory given by pid, so the bare folder name is
            // enough.
            THttpRequest make{"POST", ApiURL("/dir?pid=" + FormEncode(homeId) + "&path=" + FormEncode(kCloudFolder)),
                              {}, {}, {}, {}};
            THttpAnswer made;
            if (!Call(make, made)) return false;
        }
        // This lookup has no pid and needs the full path: home "/users/u1" leads to the folder's
        // name below "/users/u1/".
        THttpRequest dir{"GET", ApiURL("/dir?path=" + FormEncode(FHome + "/" + kCloudFolder) + "&fields=id,path"), {},
                         {}, {}, {}};
        THttpAnswer d;
        if (!Call(dir, d)) return false;
        const json root = ObjectOf(d.Body);
        // An answer with "msg" carries an error even if the HTTP status was fine; ErrorText finds
        // the text in that same field.
        if (root.is_null() || root.contains("msg") || Text(root, "id").empty()) return Fail(ErrorText(d));
        FRoot = {Text(root, "id"), kCloudFolder, true, 0, 0, Text(root, "path")};
        FHasRoot = true;
        return true;
    }
    bool ListRoot(std::vector<TCloudItem>& items) override {
        THttpRequest r{"GET",
                       ApiURL("/dir?pid=" + FormEncode(FRoot.Id) +
                              "&members=all&fields=members.id,members.name,members.type,members.size,members.mtime,"
                              "members.path&limit=0,5000"),
                       {}, {}, {}, {}};
        THttpAnswer a;
        if (!Call(r, a)) return false;
        const json j = ObjectOf(a.Body);
        if (j.is_null() || j.contains("msg") || !j.contains("members") || !j["members"].is_array())
            return Fail(ErrorText(a));
        for (const json& m : j["members"]) {
            TCloudItem item;
            item.Id = Text(m, "id");
            item.Name = Text(m, "name");
            item.Path = Text(m, "path");
            item.IsFolder = Text(m, "type") == "dir";
            item.Size = Number(m, "size");
            // The time comes as seconds since 1970 and not as ISO text as on the other drives. A
            // missing or zero value stays 0 and is not turned into a date in 1970.
            item.Modified = Number(m, "mtime") > 0 ? UnixToLocal(Number(m, "mtime")) : 0;
            items.push_back(std::move(item));
        }
        return true;
    }
    bool DownloadItem(const TCloudItem& item, const std::string& localPath) override {
        THttpRequest r{"GET", ApiURL("/file?pid=" + FormEncode(item.Id)), {}, {}, {}, localPath};
        THttpAnswer a;
        return Call(r, a);
    }
    bool UploadFile(const std::string& localPath, const std::string& name, const TCloudItem*) override {
        // The folder's id and the name say where the content goes, so the listed item is not
        // needed.
        THttpRequest r{"PUT", ContentURL("/file?dir_id=" + FormEncode(FRoot.Id) + "&name=" + FormEncode(name)),
                       {kOctetHeader}, {}, localPath, {}};
        THttpAnswer a;
        return Call(r, a);
    }
    bool DeleteItem(const TCloudItem& item) override {
        return Call("DELETE", ApiURL("/file?pid=" + FormEncode(item.Id)));
    }

private:
    // Gives local time. localtime_r fills the caller's own buffer, so other threads do not
    // interfere; if it cannot convert the value, the result is 0.
    static TDateTime UnixToLocal(int64_t seconds) {
        time_t t = static_cast<time_t>(seconds);
        std::tm local{};
        if (!::localtime_r(&t, &local)) return 0;
        // tm counts years from 1900 and months from 0: 124 and 0 stand for January 2024.
        return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                              local.tm_sec);
    }
    // The home directory's path, set by each FindRoot and used there to build the full path of the
    // folder.
    std::string FHome;
};

}  // namespace

// The drive classes are local to this source, so other code gets them only through here and works
// with the base class. A provider outside the enum gives null, which the caller has to check.
std::unique_ptr<TCloudDrive> MakeCloudDrive(TCloudProvider provider, const TCloudEndpoints& endpoints,
                                            const TCloudApp& app, ICloudTokenStore* store) {
    switch (provider) {
        case cpDropbox: return std::make_unique<TDropboxDrive>(provider, endpoints, app, store);
        case cpGoogleDrive: return std::make_unique<TGoogleDrive>(provider, endpoints, app, store);
        case cpOneDrive: return std::make_unique<TOneDrive>(provider, endpoints, app, store);
        case cpBox: return std::make_unique<TBoxDrive>(provider, endpoints, app, store);
        case cpHiDrive: return std::make_unique<THiDrive>(provider, endpoints, app, store);
    }
    return nullptr;
}

}  // namespace nv
