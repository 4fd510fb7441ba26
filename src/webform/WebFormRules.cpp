/*
 * Matches the inputs of a page's forms with the entry's rows and decides whether a page's origin
 * belongs to the entry. Filling and reading back run in opposite directions: one goes from rows to
 * a list of writes, the other from what the inputs hold to the rows' names. Both change the
 * caller's rows in place, so a name learned in one call steers the next. The origin checks are
 * separate, and their results do not reach the fill by themselves; a caller passes them on as its
 * two flags.
 */
#include "webform/WebFormRules.h"

#include <algorithm>
#include <cctype>

#include "base/StrUtils.h"

namespace nv {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool TextLike(std::string_view type) {
    return SameText(type, "text") || SameText(type, "email") || SameText(type, "number");
}

// Gives the first row of the kind, or null when the list has none; the pointer aims into the
// vector and holds until that is resized.
TWebFormRow* RowOf(std::vector<TWebFormRow>& rows, TWebFormRow::TKind kind) {
    for (TWebFormRow& r : rows)
        if (r.Kind == kind) return &r;
    return nullptr;
}

TWebFormRow* FieldRowByName(std::vector<TWebFormRow>& rows, std::string_view name) {
    for (TWebFormRow& r : rows)
        if (r.Kind == TWebFormRow::rkField && SameText(r.Name, name)) return &r;
    return nullptr;
}

// Deletes the first occurrence of the token (letter case ignored); false without one.
bool TakeToken(std::string& sequence, std::string_view token) {
    // Lowering works byte by byte and keeps the length, so a position found in the copy is valid
    // in the original.
    const std::string lower = Lower(sequence);
    const size_t at = lower.find(Lower(token));
    if (at == std::string::npos) return false;
    sequence.erase(at, token.size());
    return true;
}

// Only the name and type are learned; the row's value and token stay as they are.
void Take(TWebFormRow& row, const TWebInput& input) {
    row.Name = input.Name;
    row.Type = input.Type;
}

}  // namespace

bool IsFillableInputType(std::string_view type) {
    return TextLike(type) || SameText(type, "password");
}

// An input is matched by the stored name of its user or password row first, then by a custom
// field's name, and last by position while the token is left. With the default sequence and no
// stored names, a text input "login" uses up <USER> and a password input "pw" uses up <PASS>; a
// further text input "code" then stays unfilled unless a custom field has that name.
std::vector<TWebFill> FillWebForm(std::vector<TWebFormRow>& rows, const std::vector<TWebForm>& forms,
                                  std::string sequence, bool withUser, bool withPass) {
    if (sequence.empty()) sequence = "<USER><TAB><PASS><ENTER>";
    std::vector<TWebFill> fills;
    for (size_t f = 0; f < forms.size(); ++f) {
        const TWebForm& form = forms[f];
        const bool login = std::any_of(form.Inputs.begin(), form.Inputs.end(),
                                       [](const TWebInput& i) { return SameText(i.Type, "password"); });
        if (!login) continue;
        for (const TWebInput& input : form.Inputs) {
            if (!IsFillableInputType(input.Type)) continue;
            const bool password = SameText(input.Type, "password");
            TWebFormRow* own = RowOf(rows, password ? TWebFormRow::rkPass : TWebFormRow::rkUser);
            const bool allowed = password ? withPass : withUser;
            // Clearing the pointer rules out both the match by stored name and the one by
            // position, and leaves the token unspent.
            if (own && !allowed) own = nullptr;
            const char* token = password ? "<PASS>" : "<USER>";
            TWebFormRow* row = nullptr;
            if (own && SameText(own->Name, input.Name)) {
                row = own;
                // A match by name spends the token too, so a later input of another name cannot
                // take the same value by position.
                TakeToken(sequence, token);
            } else if (TWebFormRow* field = FieldRowByName(rows, input.Name)) {
                row = field;
            } else if (own && TakeToken(sequence, token)) {
                row = own;
            }
            if (!row) continue;
            fills.push_back({int(f), input.Element, row->Value});
            // Later inputs are compared with the name just learned, so a second login form using
            // the same names is filled as well.
            Take(*row, input);
        }
    }
    return fills;
}

// A later matching input overwrites what an earlier one taught the row, so the last match in
// document order stays.
void UpdateFromWebForm(std::vector<TWebFormRow>& rows, const std::vector<TWebForm>& forms) {
    for (const TWebForm& form : forms) {
        for (const TWebInput& input : form.Inputs) {
            if (!IsFillableInputType(input.Type)) continue;
            TWebFormRow* user = RowOf(rows, TWebFormRow::rkUser);
            TWebFormRow* pass = RowOf(rows, TWebFormRow::rkPass);
            // A missing row's value counts as empty.
            const std::string noValue;
            const std::string& userValue = user ? user->Value : noValue;
            const std::string& passValue = pass ? pass->Value : noValue;
            if (SameText(input.Value, "<USER>") || input.Value == userValue) {
                if (user) Take(*user, input);
                // The input is settled even without a user row; a blank one then stops here and
                // reaches neither the password nor the fields.
                continue;
            }
            if (SameText(input.Value, "<PASS>") || input.Value == passValue) {
                if (pass) Take(*pass, input);
                continue;
            }
            for (TWebFormRow& r : rows)
                if (r.Kind == TWebFormRow::rkField && (SameText(input.Value, r.Token) || input.Value == r.Value)) {
                    Take(r, input);
                    // When several fields share a value, the first of them in the list takes the
                    // input.
                    break;
                }
        }
    }
}

namespace {

struct TOrigin {
    std::string Scheme;
    std::string Host;  // with the port when it is not the scheme's default
};

TOrigin OriginOf(std::string_view url) {
    const size_t sep = url.find("://");
    // Without a scheme the origin stays empty, which the callers read as no match.
    if (sep == std::string_view::npos || sep == 0) return {};
    TOrigin o{Lower(url.substr(0, sep)), {}};
    std::string_view rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // User information is cut only after the path is gone, so an "@" in the path or query does not
    // count: "u:p@host:81" leaves "host:81".
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    o.Host = Lower(rest);
    // "host:443" under https becomes "host" and so equals an address without a port; under http
    // the port stays.
    if ((o.Scheme == "https" && o.Host.ends_with(":443")) || (o.Scheme == "http" && o.Host.ends_with(":80")))
        o.Host.erase(o.Host.rfind(':'));
    return o;
}

// The same host and port; an entry stored with http also matches its https page.
bool SameSite(std::string_view page, std::string_view entry) {
    const TOrigin p = OriginOf(page), e = OriginOf(entry);
    // Two addresses without a host would compare equal, so an empty one is turned down first.
    if (p.Host.empty() || p.Host != e.Host) return false;
    return p.Scheme == e.Scheme || (e.Scheme == "http" && p.Scheme == "https");
}

}  // namespace

std::string WebOrigin(std::string_view url) {
    const TOrigin o = OriginOf(url);
    return o.Host.empty() ? std::string() : o.Scheme + "://" + o.Host;
}

bool PageMayGetUser(std::string_view pageUrl, const std::vector<std::string>& entryUrls) {
    return std::any_of(entryUrls.begin(), entryUrls.end(),
                       [&](const std::string& u) { return SameSite(pageUrl, u); });
}

bool PageMayGetPassword(std::string_view pageUrl, const std::vector<std::string>& entryUrls) {
    // The prefix test works on the lowered origin, so the letter case of the page's scheme does
    // not matter.
    return WebOrigin(pageUrl).rfind("https://", 0) == 0 && PageMayGetUser(pageUrl, entryUrls);
}

}  // namespace nv
