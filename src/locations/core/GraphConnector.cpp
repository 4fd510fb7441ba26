/*
 * Signs a user in to Microsoft's identity service and reads users, groups and the organization
 * from Microsoft Graph. LoginAsUser tries the refresh token first and otherwise runs the browser
 * sign-in, whose code GetToken exchanges; both ways end in PostToken, which stores the tokens. The
 * queries send access_token with each request, and ReadUser and ReadGroup copy the JSON answers
 * into the connector's fields and lists. A query refused for an expired token is not repeated
 * here: the caller has to call RefreshToken and ask again. Error texts go to LastError.
 */
#include "locations/core/GraphConnector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/JsonDepth.h"
#include "base/Log.h"
#include "locations/core/LoopbackRedirect.h"

namespace nv {

using json = nlohmann::json;

namespace {

// A text nested deeper counts as no JSON: printing and copying recurse a level at a time.
json ParseJson(const std::string& text) {
    // The last argument turns exceptions off, so malformed text also comes back as a discarded
    // value. is_object() is false for it, which lets callers cover both cases with one check.
    return JsonNestingWithin(text) ? json::parse(text, nullptr, false) : json(json::value_t::discarded);
}

// Graph returns only the members named here, so a new field in ReadUser has to be added here as
// well. givenName and surname are not asked for, and users read with this selection keep them as
// they were; TestToken asks without a selection.
const char* const kUserSelect =
    "$select=accountEnabled,displayName,id,department,mail,mobilePhone,userPrincipalName,userType,"
    "onPremisesSamAccountName,onPremisesSecurityIdentifier";
const char* const kGroupSelect =
    "$select=description,displayName,id,groupTypes,onPremisesSamAccountName,onPremisesSecurityIdentifier,"
    "securityEnabled,securityIdentifier";

// Used for ids and for scope names. The casts matter because tolower is undefined for negative
// char values.
bool SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Members missing from the answer leave the field as it was.
void Take(const json& j, const char* name, std::string& field) {
    // Graph sends null for a property that is not set. That is no string, so the type check leaves
    // the field alone where get would throw.
    const auto it = j.find(name);
    if (it != j.end() && it->is_string()) field = it->get<std::string>();
}
void Take(const json& j, const char* name, bool& field) {
    const auto it = j.find(name);
    if (it != j.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadUser(const json& j, TAzureUser& u) {
    Take(j, "accountEnabled", u.accountEnabled);
    const std::pair<const char*, std::string*> fields[] = {
        {"department", &u.department},
        {"displayName", &u.displayName},
        {"givenName", &u.givenName},
        {"id", &u.id},
        {"mail", &u.mail},
        {"mobilePhone", &u.mobilePhone},
        {"surname", &u.surname},
        {"userPrincipalName", &u.userPrincipalName},
        {"userType", &u.userType},
        {"onPremisesSamAccountName", &u.onPremisesSamAccountName},
        {"onPremisesSecurityIdentifier", &u.onPremisesSecurityIdentifier}};
    for (const auto& [name, field] : fields) Take(j, name, *field);
}

void ReadGroup(const json& j, TAzureGroup& g) {
    Take(j, "securityEnabled", g.securityEnabled);
    const std::pair<const char*, std::string*> fields[] = {
        {"description", &g.description},
        {"displayName", &g.displayName},
        {"id", &g.id},
        {"mail", &g.mail},
        {"onPremisesSamAccountName", &g.onPremisesSamAccountName},
        {"onPremisesSecurityIdentifier", &g.onPremisesSecurityIdentifier}};
    for (const auto& [name, field] : fields) Take(j, name, *field);
}

// The status text for an empty body, else the body's JSON text.
std::string FailureText(const THttpAnswer& a) {
    // A body that is no JSON, such as the HTML page of a proxy, is passed over in favour of the
    // status text.
    if (!a.Body.empty()) {
        const json j = ParseJson(a.Body);
        if (!j.is_discarded()) return j.dump();
    }
    return a.Error.empty() ? "HTTP " + std::to_string(a.Status) : a.Error;
}

}  // namespace

// The pointer leads into the caller's vector and is good only until that vector changes; nullptr
// when no id matches.
const TAzureUser* FindByAzureId(const std::vector<TAzureUser>& users, const std::string& azureId) {
    for (const TAzureUser& u : users)
        if (SameId(u.id, azureId)) return &u;
    return nullptr;
}

const TAzureGroup* FindByAzureId(const std::vector<TAzureGroup>& groups, const std::string& azureId) {
    for (const TAzureGroup& g : groups)
        if (SameId(g.id, azureId)) return &g;
    return nullptr;
}

// TestToken needs User.Read for the user's own profile. offline_access makes the service issue a
// refresh token, without which each LoginAsUser would need the browser.
TNVGraphConnector::TNVGraphConnector() {
    AddScope("User.Read");
    AddScope("offline_access");
}

void TNVGraphConnector::AddScope(const std::string& scope) {
    // Sorted ignoring case, as the list the tokens were first asked with.
    const auto less = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    };
    // The binary search relies on Scopes being sorted, so scopes should be added only through this
    // method. Adding "Group.Read.All" to the two standard ones gives "Group.Read.All
    // offline_access User.Read"; adding "user.read" then changes nothing, and the first spelling
    // stays.
    const auto at = std::lower_bound(Scopes.begin(), Scopes.end(), scope, less);
    if (at != Scopes.end() && SameId(*at, scope)) return;
    Scopes.insert(at, scope);
}

std::string TNVGraphConnector::ScopeText() const {
    std::string text;
    for (const std::string& s : Scopes) text += (text.empty() ? "" : " ") + s;
    return text;
}

// Only sets a flag, which LoginAsUser checks after its refresh attempt and hands to the redirect
// listener. LoginAsUser clears it at its start, so a cancel made before the sign-in has no effect.
void TNVGraphConnector::Cancel() {
    FCancelled = true;
}

// The tokens are replaced only when the answer is a JSON object without an error description. On
// the earlier returns they stay as they were and LastError holds the reason.
bool TNVGraphConnector::PostToken(const std::string& form) {
    THttpRequest r{"POST", LoginBase + "/common/oauth2/v2.0/token", {"Content-Type: application/x-www-form-urlencoded"},
                   form, {}, {}};
    THttpAnswer a;
    // A refused code comes back as an error answer whose body says why: the body decides.
    if (!PerformHttp(r, a, Options)) nvDebug(lcPlatform) << "token request answered " << a.Status << ": " << a.Error;
    const json j = ParseJson(a.Body);
    if (!j.is_object()) {
        LastError = FailureText(a);
        return false;
    }
    if (j.contains("error_description") && j["error_description"].is_string()) {
        LastError = j["error_description"].get<std::string>();
        return false;
    }
    refresh_token = j.value("refresh_token", "");
    access_token = j.value("access_token", "");
    // Not the answer's text: it may hold a refresh token.
    if (access_token.empty()) LastError = "The sign-in answer holds no access token.";
    return !access_token.empty();
}

// Redeems the code that LoginAsUser has put into code. redirectURI must equal the one sent to the
// authorisation page, and verifier must belong to the challenge sent there, or the service refuses
// the exchange.
bool TNVGraphConnector::GetToken(const std::string& redirectURI, const std::string& verifier) {
    return PostToken("client_id=" + FormEncode(client_id) + "&code=" + FormEncode(code) + "&redirect_uri=" +
                     FormEncode(redirectURI) + "&grant_type=authorization_code&code_verifier=" + FormEncode(verifier) +
                     "&scope=" + FormEncode(ScopeText()));
}

// Without a refresh token this fails without a request and leaves LastError untouched.
bool TNVGraphConnector::RefreshToken() {
    if (refresh_token.empty()) return false;
    return PostToken("client_id=" + FormEncode(client_id) + "&refresh_token=" + FormEncode(refresh_token) +
                     "&grant_type=refresh_token&scope=" + FormEncode(ScopeText()));
}

// consistency adds the header that Graph demands for advanced queries such as searches and counts.
// body is written only on success, so after false it still holds what the caller had in it.
bool TNVGraphConnector::Get(const std::string& url, std::string& body, bool consistency) {
    THttpRequest r{"GET", url, {"Accept: application/json", "Authorization: Bearer " + access_token}, {}, {}, {}};
    if (consistency) r.Headers.push_back("ConsistencyLevel: eventual");
    THttpAnswer a;
    if (!PerformHttp(r, a, Options)) {
        LastError = FailureText(a);
        return false;
    }
    body = std::move(a.Body);
    return true;
}

// Reading the user's own profile shows whether the service accepts the token and fills Me on the
// way. An empty token fails without a request.
bool TNVGraphConnector::TestToken() {
    if (access_token.empty()) return false;
    std::string body;
    if (!Get(GraphBase + "/v1.0/me", body, false)) return false;
    const json j = ParseJson(body);
    if (!j.is_object()) {
        LastError = body;
        return false;
    }
    ReadUser(j, Me);
    return true;
}

bool TNVGraphConnector::LoginAsUser(const std::string& tenant) {
    FCancelled = false;
    if (RefreshToken()) return true;
    // A cancel that came during the refresh must not open the browser any more.
    if (FCancelled) return false;
    // The listener has to exist before the address is built, because the redirect address, the
    // state and the PKCE challenge all come from it. It watches FCancelled through the pointer, so
    // Cancel can end the wait.
    TLoopbackRedirect redirect(0, "/");
    redirect.CancelFlag = &FCancelled;
    redirect.Page = RedirectPage;
    if (!redirect.Listen()) {
        LastError = redirect.LastError();
        return false;
    }
    const std::string url = LoginBase + "/" + FormEncode(tenant) + "/oauth2/v2.0/authorize?client_id=" +
                            FormEncode(client_id) + "&response_type=code&response_mode=query&redirect_uri=" +
                            FormEncode(redirect.RedirectURI()) + "&scope=" + FormEncode(ScopeText()) +
                            "&state=" + redirect.State() + "&code_challenge=" + redirect.Pkce().Challenge +
                            "&code_challenge_method=S256";
    // Set before the browser opens, so that it is in place when the answer arrives. The lambda
    // refers to redirect and to this object, which both outlive the Wait call below.
    redirect.OnCode = [&](const std::string& received) {
        code = received;
        return GetToken(redirect.RedirectURI(), redirect.Pkce().Verifier);
    };
    if (!OpenBrowser || !OpenBrowser(url)) {
        LastError = "The browser could not be opened.";
        return false;
    }
    const TRedirectResult result = redirect.Wait(SignInTimeoutMs);
    // A kind that none of these three lines names leaves LastError as it was.
    if (result.Kind == TRedirectResult::rkError || result.Kind == TRedirectResult::rkFailed) LastError = result.Error;
    if (result.Kind == TRedirectResult::rkStateMismatch) LastError = "The sign-in answer was not for this request.";
    if (result.Kind == TRedirectResult::rkTimeout) LastError = "The sign-in in the browser did not finish in time.";
    return result.Kind == TRedirectResult::rkCode && !access_token.empty();
}

// The sign-out page ends the session in the browser, which dropping the tokens alone would not do.
// The tokens are cleared even when no browser opens.
void TNVGraphConnector::Logout(const std::string& tenant) {
    if (OpenBrowser) OpenBrowser(LoginBase + "/" + FormEncode(tenant) + "/oauth2/v2.0/logout");
    access_token.clear();
    refresh_token.clear();
}

// Calls read for each element of "value", one page after the other. The pointer leads to a json
// that lives only as long as its page, so a reader must cast it back to json and copy what it
// needs. When a later page fails, the entries already read stay, so false can go with a partly
// filled list.
bool TNVGraphConnector::ReadPages(std::string url, bool allPages, const std::function<void(const void*)>& read) {
    while (!url.empty()) {
        std::string body;
        if (!Get(url, body)) return false;
        const json j = ParseJson(body);
        // operator[] on a const json must not be given a missing key, so contains has to come
        // first.
        if (!j.is_object() || !j.contains("value") || !j["value"].is_array()) {
            LastError = j.is_discarded() ? body : j.dump();
            return false;
        }
        for (const json& e : j["value"]) read(&e);
        if (OnProgress) OnProgress();
        // The service's address for the next page is complete with its query and is used
        // unchanged. Without one, or when allPages is false, the empty string ends the loop.
        url = allPages ? j.value("@odata.nextLink", "") : std::string();
        // The next page lies on the same service, never elsewhere.
        if (!url.empty() && url.rfind(GraphBase + "/", 0) != 0) {
            // Get would send the access token to this address. The "/" in the comparison matters:
            // without it a longer host name that merely begins like GraphBase would pass.
            LastError = "Invalid next page address.";
            return false;
        }
    }
    return true;
}

// params is joined on with "&" as it stands, so it must already be encoded and must not begin with
// "&": "$top=50" adds "&$top=50" after the selection.
bool TNVGraphConnector::GetUsers(const std::string& params) {
    Users.clear();
    return ReadPages(GraphBase + "/v1.0/users?" + kUserSelect + (params.empty() ? "" : "&" + params), true,
                     [this](const void* e) { ReadUser(*static_cast<const json*>(e), Users.emplace_back()); });
}

bool TNVGraphConnector::GetGroups(const std::string& params) {
    Groups.clear();
    return ReadPages(GraphBase + "/v1.0/groups?" + kGroupSelect + (params.empty() ? "" : "&" + params), true,
                     [this](const void* e) { ReadGroup(*static_cast<const json*>(e), Groups.emplace_back()); });
}

// The result goes into Me, which TestToken fills as well, so a caller that still needs the
// signed-in user must copy it first. Me is emptied before the request, so a failed lookup does not
// leave the previous user behind.
bool TNVGraphConnector::GetUser(const std::string& azureId) {
    Me = TAzureUser{};
    std::string body;
    if (!Get(GraphBase + "/v1.0/users/" + FormEncode(azureId) + "?" + kUserSelect, body)) return false;
    const json j = ParseJson(body);
    if (!j.is_object()) return false;
    ReadUser(j, Me);
    return true;
}

// Works like GetUser, with Group as the target; after a failure Group is empty rather than the
// previous group.
bool TNVGraphConnector::GetGroup(const std::string& azureId) {
    Group = TAzureGroup{};
    std::string body;
    if (!Get(GraphBase + "/v1.0/groups/" + FormEncode(azureId) + "?" + kGroupSelect, body)) return false;
    const json j = ParseJson(body);
    if (!j.is_object()) return false;
    ReadGroup(j, Group);
    return true;
}

// The type at the end of the path makes Graph return only those direct members that are users;
// groups inside the group are neither listed nor resolved. group.id must be filled.
bool TNVGraphConnector::GetMemberUsers(TAzureGroup& group) {
    group.Members.clear();
    return ReadPages(GraphBase + "/v1.0/groups/" + FormEncode(group.id) + "/members/microsoft.graph.user?" + kUserSelect,
                     true, [&group](const void* e) { ReadUser(*static_cast<const json*>(e), group.Members.emplace_back()); });
}

// Graph answers this call with bare ids, nested memberships included, and securityEnabledOnly
// limits them to security groups. FindByAzureId can turn an id into its entry once GetGroups has
// loaded the groups. Get cannot be used because the call is a POST with a JSON body.
bool TNVGraphConnector::GetMemberGroups(TAzureUser& user) {
    user.MemberGroups.clear();
    THttpRequest r{"POST", GraphBase + "/v1.0/users/" + FormEncode(user.id) + "/getMemberGroups",
                   {"Accept: application/json", "Authorization: Bearer " + access_token, "ConsistencyLevel: eventual",
                    "Content-Type: application/json"},
                   json{{"securityEnabledOnly", true}}.dump(), {}, {}};
    THttpAnswer a;
    if (!PerformHttp(r, a, Options)) {
        LastError = FailureText(a);
        return false;
    }
    const json j = ParseJson(a.Body);
    if (!j.is_object() || !j.contains("value") || !j["value"].is_array()) {
        LastError = a.Body;
        return false;
    }
    for (const json& v : j["value"])
        if (v.is_string()) user.MemberGroups.push_back(v.get<std::string>());
    return true;
}

// Passes false for allPages, so only the first page is read even when the answer names another.
bool TNVGraphConnector::GetDeletedUsers() {
    DeletedUsers.clear();
    return ReadPages(GraphBase + "/v1.0/directory/deletedItems/microsoft.graph.user?", false,
                     [this](const void* e) { ReadUser(*static_cast<const json*>(e), DeletedUsers.emplace_back()); });
}

// Reads the first page only, as GetDeletedUsers does.
bool TNVGraphConnector::GetDeletedGroups() {
    DeletedGroups.clear();
    return ReadPages(GraphBase + "/v1.0/directory/deletedItems/microsoft.graph.group?", false,
                     [this](const void* e) { ReadGroup(*static_cast<const json*>(e), DeletedGroups.emplace_back()); });
}

bool TNVGraphConnector::GetOrganization() {
    std::string body;
    if (!Get(GraphBase + "/v1.0/organization", body, false)) return false;
    const json j = ParseJson(body);
    // The answer is a list, of which the first entry is used. The test for an empty list protects
    // the index [0] below, which is undefined on an empty array.
    if (!j.is_object() || !j.contains("value") || !j["value"].is_array() || j["value"].empty()) {
        LastError = body;
        return false;
    }
    Organization.id = j["value"][0].value("id", "");
    Organization.displayName = j["value"][0].value("displayName", "");
    return true;
}

}  // namespace nv
