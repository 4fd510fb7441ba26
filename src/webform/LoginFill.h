// The protected sign-on's fill of a login form from an entry: the user name,
// the password and custom fields go into the inputs the entry names, else in
// the order of its auto-complete sequence; then the form is submitted and
// its inputs masked.
#pragma once

#include <functional>

#include "webform/WebPage.h"

namespace nv {

class TInfo2Item;

// The first form that holds an input of type "password", or null.
IWebForm* FindPasswordForm(IWebDocument& document);

// Fills, submits and masks the document's login form; true when a password
// input was filled. wait(ms) lets the page work for that long (the host
// hands it the changes made so far first). Only inputs that a rule matches
// get a value: an input the entry does not name stays as the page has it.
bool FillLoginForm(IWebDocument& document, const TInfo2Item& item, const std::function<void(int ms)>& wait);

}  // namespace nv
