/*
 * Fills a login form from an entry, submits it and then overwrites its inputs. The first form with
 * a password input is chosen, and its text, email and password inputs are walked in page order; a
 * copy of the entry's auto-complete sequence is used up on the way, so the progress of the match
 * lives in that string. The caller's wait function runs between fill and submit and again between
 * submit and masking, and the result tells whether a password went in.
 */
#include "webform/LoginFill.h"

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"

namespace nv {

namespace {

// Removes the first occurrence of the token, ignoring case; whether there was one.
bool TakeLoginToken(std::string& sequence, const std::string& token) {
    // The search runs on lowered copies while the erase works on the original, so the rest of the
    // sequence keeps its case. Taking <USER> from <USER><TAB><PASS><ENTER> leaves
    // <TAB><PASS><ENTER>, so a second text input finds no <USER> token.
    const std::string lower = LowerCase(sequence);
    const size_t at = lower.find(LowerCase(token));
    if (at == std::string::npos) return false;
    sequence.erase(at, token.size());
    return true;
}

bool IsSubmitControl(IWebForm& form, int i) {
    const TElementKind kind = form.Kind(i);
    return (kind == TElementKind::ekInput || kind == TElementKind::ekButton) && SameText(form.ElementType(i), "submit");
}

}  // namespace

IWebForm* FindPasswordForm(IWebDocument& document) {
    const int count = document.FormCount();
    for (int f = 0; f < count; ++f) {
        IWebForm* form = document.Form(f);
        if (!form) continue;
        const int length = form->Length();
        for (int i = 0; i < length; ++i)
            if (form->Kind(i) == TElementKind::ekInput && SameText(form->ElementType(i), "password")) return form;
    }
    return nullptr;
}

bool FillLoginForm(IWebDocument& document, const TInfo2Item& item, const std::function<void(int ms)>& wait) {
    if (document.FormCount() == 0) return false;
    IWebForm* form = FindPasswordForm(document);
    if (!form) return false;
    std::string sequence = item.Template.empty() ? std::string("<USER><TAB><PASS><ENTER>") : item.Template;
    std::string user = item.GetLogin(), pass = item.GetPass();
    bool result = false;
    const int length = form->Length();
    for (int i = 0; i < length; ++i) {
        if (form->Kind(i) != TElementKind::ekInput) continue;
        const std::string type = form->ElementType(i);
        const bool password = SameText(type, "password");
        if (!password && !SameText(type, "text") && !SameText(type, "email")) continue;
        const std::string name = form->ElementName(i);
        const std::string& ownId = password ? item.PassId() : item.LoginId();
        std::string value;
        bool matched = true;
        // An input without a name is never the one an id or a field names.
        if (!name.empty() && !ownId.empty() && SameText(ownId, name)) {
            value = password ? pass : user;
        } else if (const TPswField* byId = name.empty() ? nullptr : item.Fields.FindByInputId(name)) {
            value = byId->GetValue();
        } else if (TakeLoginToken(sequence, password ? "<PASS>" : "<USER>")) {
            value = password ? pass : user;
        } else if (const TPswField* byName = name.empty() ? nullptr : item.Fields.Find(name)) {
            value = byName->GetValue();
            TakeLoginToken(sequence, "<" + (password ? name : byName->name) + ">");
        } else {
            matched = false;
        }
        if (matched) {
            form->SetElementValue(i, value);
            if (password) result = true;
        }
        SecureZero(value);
        // This stands outside the matched branch, so the handler also runs for a text input that
        // got no value.
        if (form->HasHandler(i, "change")) form->FireEvent(i, "change");
    }
    SecureZero(user);
    SecureZero(pass);
    if (result) {
        wait(1000);
        // Stays -1 when the form has no submit control; the form's own submit handler and Submit
        // then take the place of the click.
        int submit = -1;
        for (int i = 0; i < length && submit < 0; ++i)
            if (IsSubmitControl(*form, i)) submit = i;
        if (submit >= 0) {
            // A page may keep its button disabled until it has seen typing, and a disabled button
            // takes no click.
            form->EnableElement(submit);
            if (form->HasHandler(submit, "click")) form->FireEvent(submit, "click");
            form->Click(submit);
        } else {
            if (form->HasHandler(-1, "submit")) form->FireEvent(-1, "submit");
            form->Submit();
        }
        // The submission needs the real values, so the masks wait until it has had time to go out.
        wait(1000);
        for (int i = 0; i < length; ++i) {
            // The page may already be gone after the submit; a failure on one input must neither
            // stop the masking of the next nor lose the result.
            try {
                if (form->Kind(i) == TElementKind::ekInput) form->SetElementValue(i, "******");
            } catch (...) {
            }
        }
    }
    return result;
}

}  // namespace nv
