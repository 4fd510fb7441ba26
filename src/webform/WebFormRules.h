// The rules of the web-form data editor without the browser: which inputs of
// a page's forms the entry fills, which inputs the user's dragged tokens name,
// and whether a page's origin may receive the entry's login.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct TWebInput {
    std::string Name;
    std::string Type;  // as the page reports it, lower case
    std::string Value;
    int Element = 0;   // the index among its form's elements
};

struct TWebForm {
    std::vector<TWebInput> Inputs;
};

// One row of the editor's list: the user name, the password or a custom field.
struct TWebFormRow {
    enum TKind { rkUser, rkPass, rkField };
    TKind Kind = rkField;
    std::string Token;  // "<USER>", "<PASS>", "<name>"
    std::string Name;   // the input's name the row is saved with
    std::string Type;   // the matched input's type, shown only
    std::string Value;  // the entry's value for the row
    int FieldIndex = -1;
};

// One input to write: the form, the input's element index and the value.
struct TWebFill {
    int Form = 0;
    int Element = 0;
    std::string Value;
};

bool IsFillableInputType(std::string_view type);

// Fills the forms that hold a password input, in document order, under the
// sequence's "<USER>" and "<PASS>" (each allows one fill by position) and the
// rows' stored names. withUser / withPass: whether those rows may be written
// at all. Rows that fill take the input's name and type.
std::vector<TWebFill> FillWebForm(std::vector<TWebFormRow>& rows, const std::vector<TWebForm>& forms,
                                  std::string sequence, bool withUser, bool withPass);

// Reads back which inputs hold which row's token or value (every form).
void UpdateFromWebForm(std::vector<TWebFormRow>& rows, const std::vector<TWebForm>& forms);

// The origin (scheme, host, port) of an address; empty when it has none.
std::string WebOrigin(std::string_view url);

// Whether the page may receive the entry's user name: its origin is that of
// the entry's address or of one of the associated addresses. The password
// needs an https page besides.
bool PageMayGetUser(std::string_view pageUrl, const std::vector<std::string>& entryUrls);
bool PageMayGetPassword(std::string_view pageUrl, const std::vector<std::string>& entryUrls);

}  // namespace nv
