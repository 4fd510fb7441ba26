// What the rest of the program asks of an entry beyond its properties:
// rights, the second password, web forms, history, address tests and paths.
#include <vector>

#include "base/Log.h"
#include "base/Masks.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/model/AccessRights.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "database/model/UrlScheme.h"
#include "database/crypto/KeyDerivation.h"
#include "base/XmlParser.h"

namespace nv {

namespace {

// Only the statuses 1 to 3 block access. The 0 that GetSealStatus returns for an entry without a
// seal, and any value from 4 up, count as not sealed.
bool IsSealed(uint16_t status) {
    return status >= 1 && status <= 3;
}

// A plain secret that is overwritten when it goes out of scope.
struct TPlainText {
    // Copying is deleted, and with it moving, so the text stays in one object and the destructor's
    // wipe reaches it. Pass it on by reference or as a view.
    std::string s;
    TPlainText() = default;
    explicit TPlainText(std::string value) : s(std::move(value)) {}
    TPlainText(const TPlainText&) = delete;
    TPlainText& operator=(const TPlainText&) = delete;
    ~TPlainText() { WipeBytes(s); }
};

// A parser whose copy of the loaded text is overwritten before it is freed.
struct TSecureParser : TXmlParser {
    ~TSecureParser() override { SecureClear(); }
};

std::string InputType(const TXmlNode& input) {
    return input.GetAttribute("type");
}
bool IsHiddenInput(const TXmlNode& input) {
    return SameText(InputType(input), "hidden");
}
bool IsPasswordInput(const TXmlNode& input) {
    return SameText(InputType(input), "password");
}
// Inputs that take a user name or another plain value.
bool IsUserInput(const TXmlNode& input) {
    const std::string type = InputType(input);
    return SameText(type, "text") || SameText(type, "email") || SameText(type, "number");
}

// Calls visit(input) for every input of every form, in document order.
template <class TVisit>
void ForEachInput(const TXmlParser& parser, TVisit visit) {
    if (!parser.Root) return;
    for (TXmlNode* form : parser.Root->ChildNodes) {
        const TXmlNode* fields = form->GetChildNode("fields");
        if (!fields) continue;
        for (TXmlNode* input : fields->ChildNodes) visit(*input);
    }
}

// The sequence cut between every ">" and a directly following "<", each token trimmed.
std::vector<std::string> SplitSequence(std::string_view sequence) {
    // "<USER><TAB><PASS>" is cut at i = 5 and i = 10 and gives "<USER>", "<TAB>" and "<PASS>".
    // Text outside the brackets stays with its neighbour, so "abc<USER>" is one token. An empty
    // sequence gives one empty token, which callers must tolerate.
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i + 1 < sequence.size(); ++i) {
        if (sequence[i] == '>' && sequence[i + 1] == '<') {
            tokens.push_back(Trim(sequence.substr(start, i + 1 - start)));
            start = i + 1;
        }
    }
    tokens.push_back(Trim(sequence.substr(start)));
    return tokens;
}

// Removes the first occurrence of the token, ignoring ASCII case; whether there was one.
bool DeleteToken(std::string& sequence, std::string_view token) {
    const size_t p = FindText(sequence, token);
    if (p == std::string::npos) return false;
    sequence.erase(p, token.size());
    return true;
}

}  // namespace

// ---------------------------------------------------------------- rights

uint16_t TInfo2Item::GetSealStatus() const {
    // The database is reached through the list that holds the entry, so a free entry reports 0, as
    // does one whose list has no database.
    const IEntryDatabase* db = FCollection ? FCollection->PassFile() : nullptr;
    if (!db) return 0;
    const TPWDAccessRights* seal = db->GetActiveSeal(*this);
    return seal ? static_cast<uint16_t>(seal->SealStatus) : 0;
}

bool TInfo2Item::HasRight(uint32_t bit, bool (IEntryDatabase::*databaseRight)() const, bool checkSeal) const {
    // Climbs from the entry through its folders until one level decides. On one level the seal
    // comes first, then deny, then allow, so deny wins over allow there. Across levels the nearest
    // one wins: an entry that allows arModify inside a folder that denies it returns true. The
    // database is asked only when no level has spoken, and an entry without a list or a database
    // is granted the right.
    for (const TInfo2Item* item = this;;) {
        if (checkSeal && IsSealed(item->GetSealStatus())) return false;
        if (item->AccessDenyFlag & bit) return false;
        if (item->AccessAllowFlag & bit) return true;
        if (!item->FCollection) return true;
        if (const TInfo2Item* folder = item->FCollection->GetOwner()) {
            // The switch stays on for all further folders. CanRead(false) therefore ignores the
            // seal of the entry itself but fails below a sealed folder, unless the entry's own
            // allow bit has already ended the loop.
            item = folder;
            // A folder's read right always honours its seal.
            if (bit == arRead) checkSeal = true;
            continue;
        }
        const IEntryDatabase* db = item->FCollection->PassFile();
        return db ? (db->*databaseRight)() : true;
    }
}

bool TInfo2Item::CanRead(bool checkSeal) const {
    return HasRight(arRead, &IEntryDatabase::GetCanRead, checkSeal);
}
bool TInfo2Item::CanModify() const {
    return HasRight(arModify, &IEntryDatabase::GetCanModify, false);
}
bool TInfo2Item::CanInsert() const {
    return HasRight(arInsert, &IEntryDatabase::GetCanInsert, false);
}
bool TInfo2Item::CanDelete() const {
    return HasRight(arDelete, &IEntryDatabase::GetCanDelete, false);
}
bool TInfo2Item::CanShare() const {
    return HasRight(arShare, &IEntryDatabase::GetCanShare, false);
}
bool TInfo2Item::CanSeal() const {
    return HasRight(arSeal, &IEntryDatabase::GetCanSeal, false);
}

bool TInfo2Item::CanUse() const {
    // Climbs like HasRight but ignores seals and defaults the other way: without a list or a
    // database the answer is false. If no level decides, the database's read right stands in for
    // the use right.
    for (const TInfo2Item* item = this;;) {
        if (item->AccessDenyFlag & arUse) return false;
        if (item->AccessAllowFlag & arUse) return true;
        if (!item->FCollection) return false;
        if (const TInfo2Item* folder = item->FCollection->GetOwner()) {
            item = folder;
            continue;
        }
        const IEntryDatabase* db = item->FCollection->PassFile();
        return db ? db->GetCanRead() : false;
    }
}

bool TInfo2Item::CanAutoComplete() const {
    if (Template.empty()) return false;
    if (!EntryType(FInfoClass).AutoComplete) return false;
    // A template that names a value the entry lacks could not be played in full, so it
    // disqualifies the entry. The tests look at the stored texts and decrypt nothing.
    if (ContainsText(Template, "<USER>") && FLogin.empty()) return false;
    if (ContainsText(Template, "<PASS>") && FPass.empty()) return false;
    // Passing true makes the entry's own seal count as well, unless the cheaper tests above have
    // already said no.
    return CanRead(true);
}

// ---------------------------------------------------------------- second password

bool TInfo2Item::CheckSecondKey(std::string_view currentPassword) {
    if (!SecondEye) return true;
    // The password is tested by trying to open one stored text with the key derived from it. FPass
    // serves first, otherwise the first field with a non-empty value.
    std::string_view reference = FPass.view();
    if (reference.empty()) {
        for (const TPswField& field : Fields) {
            if (!field.Value().empty()) {
                reference = field.Value();
                break;
            }
        }
    }
    // With nothing stored there is nothing to test against: any password is accepted, and no key
    // is set.
    if (reference.empty()) return true;
    TKey128 key;
    LMDHashString(key.data(), key.size(), currentPassword);
    TPlainText plain;
    const bool opened = TryDecryptStringWithKey(reference, &key, plain.s);
    // Only a key that opened the reference is kept on the entry. After a wrong password the
    // earlier key, if any, remains in place.
    if (opened) SetSecondKey(&key);
    // Runs on success and on failure alike, so the local key does not outlive the call. The
    // decrypted reference is wiped by TPlainText.
    ClearKey(key);
    return opened;
}

bool TInfo2Item::ModifySecondKey(std::string_view newPassword) {
    // Works in two phases: all values are first re-encrypted into local variables, and the entry
    // is changed only when each of them succeeded. A failure at the third field therefore leaves
    // the password, the first two fields and the key as they were.
    TKey128 key{};
    const bool hasKey = !newPassword.empty();
    if (hasKey) LMDHashString(key.data(), key.size(), newPassword);
    // An empty new password means no second key. The null pointer then makes the encryption fall
    // back to the built-in key.
    const TKey128* newKey = hasKey ? &key : nullptr;
    const TKey128* oldKey = FSecondKey.get();

    // A stored text under the current key (or, as the getters allow, the
    // built-in key) in the new key's form. A text that opens under neither
    // fails the change instead of turning into an empty text.
    auto reencrypt = [&](std::string_view stored, std::string& result) {
        result.clear();
        if (stored.empty()) return true;
        TPlainText plain;
        if (!(oldKey && TryDecryptStringWithKey(stored, oldKey, plain.s)) &&
            !TryDecryptStringWithKey(stored, nullptr, plain.s))
            return false;
        result = EncryptStringWithKey(plain.s, newKey);
        // An empty result for a non-empty text counts as a failed encryption. Accepting it would
        // overwrite the stored value with nothing.
        return plain.s.empty() || !result.empty();
    };

    bool ok = true;
    std::string pass;
    // Sized up front so that values[i] belongs to Fields[i]. The field list must not change
    // between the two loops.
    std::vector<std::string> values(static_cast<size_t>(Fields.Count()));
    try {
        ok = reencrypt(FPass.view(), pass);
        for (int i = 0; ok && i < Fields.Count(); ++i)
            ok = reencrypt(Fields[i].Value(), values[static_cast<size_t>(i)]);
    } catch (...) {
        // The log names the entry by its fingerprint only; no value goes into the message.
        LogCurrentException(lcDatabase, "entry " + FingerPrint() + ": values not re-encrypted");
        ok = false;
    }
    // The key is replaced last, together with the texts it opens. Changing one without the other
    // would leave values that the entry's key cannot decrypt.
    if (ok) {
        FPass.Assign(pass);
        WipeBytes(pass);
        for (int i = 0; i < Fields.Count(); ++i) Fields[i].SetStoredValue(values[static_cast<size_t>(i)]);
        SetSecondKey(newKey);
    }
    ClearKey(key);
    return ok;
}

// ---------------------------------------------------------------- web forms

void TInfo2Item::CompleteWebForm(std::string& xml) const {
    // Values are placed in two rounds: first by the recorded input names, then, if something
    // important found no input, by the order of the tokens in the sequence. The result replaces
    // xml in place.
    TSecureParser parser;
    parser.LoadText(xml);
    const std::string sequence = Template.empty() ? std::string("<USER><TAB><PASS><ENTER>") : Template;
    const TPlainText user(GetLogin()), pass(GetPass());

    // Fills every visible input of the name; whether one got the value.
    auto place = [&parser](std::string_view name, std::string_view value) {
        bool placed = false;
        ForEachInput(parser, [&](TXmlNode& input) {
            // There is no stop at the first hit, so a name that occurs in several forms is filled
            // in each of them. Hidden inputs keep the value they came with.
            if (IsHiddenInput(input) || !SameText(input.GetAttribute("name"), name)) return;
            input.Text = value;
            placed = true;
        });
        return placed;
    };
    const bool userPlaced = !LoginId().empty() && place(LoginId(), user.s);
    const bool passPlaced = !PassId().empty() && place(PassId(), pass.s);
    bool firstFieldPlaced = false;
    for (int i = 0; i < Fields.Count(); ++i) {
        const TPswField& field = Fields[i];
        bool placed = false;
        if (!field.InputId.empty()) {
            const TPlainText value(field.GetValue());
            placed = place(field.InputId, value.s);
        }
        // Only the first field has a say in whether the second round runs. If the user name, the
        // password and field 0 were placed, a later field without a matching input is left out.
        if (i == 0) firstFieldPlaced = placed;
    }

    if (!userPlaced || !passPlaced || (Fields.Count() > 0 && !firstFieldPlaced)) {
        // Holds pointers into the parser's tree, so the tree must not be rebuilt while the second
        // round runs.
        std::vector<TXmlNode*> candidates;
        ForEachInput(parser, [&](TXmlNode& input) {
            if (IsUserInput(input) || IsPasswordInput(input)) candidates.push_back(&input);
        });
        // For a text input followed by a password input, "<USER><TAB><PASS><ENTER>" puts the user
        // name into input 0, skips "<TAB>" because no field has that name, and puts the password
        // into input 1. With "<PASS><USER>" the password token passes over the text input, and
        // nothing is left for the user name.
        size_t cursor = 0;
        for (const std::string& token : SplitSequence(sequence)) {
            TPlainText value;
            const bool isPass = SameText(token, "<PASS>");
            if (SameText(token, "<USER>") && !userPlaced) {
                value.s = user.s;
            } else if (isPass && !passPlaced) {
                value.s = pass.s;
            } else {
                // Drops the brackets, so "<otp>" looks up the field "otp". Key tokens such as
                // "<TAB>" come through here too and normally find no field. "<USER>" and "<PASS>"
                // also arrive here once their value has been placed by name.
                const std::string name = token.size() >= 2 ? token.substr(1, token.size() - 2) : std::string();
                if (const TPswField* field = Fields.Find(name)) value.s = field->GetValue();
            }
            // A token without a value takes no input, so the cursor stays where it is for the next
            // one.
            if (value.s.empty()) continue;
            // The cursor never moves back: later tokens reach later inputs only.
            while (cursor < candidates.size()) {
                TXmlNode* input = candidates[cursor++];
                // The password goes only into password inputs, and user names and field values
                // only into the others. Inputs of the wrong kind are passed over and used up.
                if (IsPasswordInput(*input) == isPass) {
                    input->Text = value.s;
                    break;
                }
            }
        }
    }

    TPlainText text(parser.GetText());
    // The old text is wiped before the assignment, because a longer text would move to a new
    // buffer and leave the old one behind as it was.
    WipeBytes(xml);
    xml = StringReplace(text.s, "\r\n", " ");
}

void TInfo2Item::LoadFromWebForm(std::string_view xml) {
    TSecureParser parser;
    parser.LoadText(std::string(xml));
    // Builds the template while walking the inputs. A text, a password and a text input named
    // "otp", all filled, give "<USER><TAB><PASS><TAB><otp><TAB>". The last "<TAB>" is then cut off
    // and "<ENTER>" added.
    std::string sequence;
    if (parser.Root) {
        for (const TXmlNode* form : parser.Root->ChildNodes) {
            const TXmlNode* fields = form->GetChildNode("fields");
            // An empty form ends the recording; the sequence stays as it was.
            if (!fields || !fields->HasChildNodes()) return;
            int j = 0;
            for (const TXmlNode* input : fields->ChildNodes) {
                // Counted before any input is skipped, so a made-up name such as "fld_2" gives the
                // input's position in its form. The count restarts with each form.
                const int index = j++;
                TPlainText value(input->Text.str());
                if (value.s.empty()) continue;
                std::string name = input->GetAttribute("name");
                if (name.empty()) name = "fld_" + IntToStr(index);
                const bool isUser = IsUserInput(*input);
                if (!isUser && !IsPasswordInput(*input)) continue;
                const char* token = isUser ? "<USER>" : "<PASS>";
                // The sequence doubles as the memory of what was seen, across all forms. The first
                // filled input of a kind becomes the login or the password, and later ones become
                // extra fields.
                if (sequence.find(token) == std::string::npos) {
                    if (isUser) {
                        SetLogin(value.s);
                        SetLoginId(name);
                    } else {
                        SetPass(value.s);
                        SetPassId(name);
                    }
                    sequence += token;
                } else {
                    TPswField& field = Fields.Add();
                    field.name = name;
                    // The input's name is kept as InputId too, which lets CompleteWebForm find the
                    // same input again by name.
                    field.InputId = name;
                    field.SetValue(value.s);
                    sequence += "<" + name + ">";
                }
                sequence += "<TAB>";
            }
        }
    }
    // "<TAB>" has five characters. When no input was recorded the sequence is empty, nothing is
    // cut, and the template is just "<ENTER>".
    if (sequence.size() >= 5) sequence.erase(sequence.size() - 5);
    Template = sequence + "<ENTER>";
}

void TInfo2Item::UpdateWebForm() {
    try {
        TPlainText plainForm(GetWebForm());
        // Nothing recorded: nothing to refresh (the parser would make an
        // empty document of it).
        if (plainForm.s.empty()) return;
        TSecureParser parser;
        parser.LoadText(std::move(plainForm.s));
        const TPlainText user(GetLogin()), pass(GetPass());
        if (parser.Root) {
            for (const TXmlNode* form : parser.Root->ChildNodes) {
                const TXmlNode* fields = form->GetChildNode("fields");
                if (!fields || !fields->HasChildNodes()) {
                    // A form without inputs makes the whole recording useless, so the stored form
                    // is dropped and no later form is looked at.
                    SetStoredWebFormData({});
                    return;
                }
                // A fresh copy for each form, used as a list of tokens still to be served. The
                // Template itself is not changed.
                std::string sequence = Template;
                for (TXmlNode* input : fields->ChildNodes) {
                    if (IsHiddenInput(*input)) continue;
                    const bool isUser = IsUserInput(*input);
                    if (!isUser && !IsPasswordInput(*input)) continue;
                    // The first text input uses up "<USER>" and the first password input "<PASS>".
                    // Once a token is gone, further inputs of that kind are matched to the fields
                    // by name, and those without a matching field keep their old text.
                    if (DeleteToken(sequence, isUser ? "<USER>" : "<PASS>")) {
                        input->Text = isUser ? user.s : pass.s;
                        continue;
                    }
                    const std::string name = input->GetAttribute("name");
                    if (const TPswField* field = Fields.Find(name)) {
                        const TPlainText value(field->GetValue());
                        input->Text = value.s;
                        DeleteToken(sequence, "<" + name + ">");
                    }
                }
            }
        }
        // Cleared before the new text is stored, so a form of 2048 or more UTF-16 units ends up
        // with no stored form rather than an outdated one.
        SetStoredWebFormData({});
        const TPlainText text(parser.GetText());
        if (Utf16Length(text.s) < 2048) SetWebForm(text.s);
    } catch (...) {
        LogCurrentException(lcDatabase, "entry " + FingerPrint() + ": web form not completed, its stored form dropped");
        // Dropping the form keeps old login values from staying behind in it after a failed
        // refresh.
        SetStoredWebFormData({});
    }
}

// ---------------------------------------------------------------- history, addresses

void TInfo2Item::AddToHistory(TInfo2Items& items) const {
    const TInfo2Items* top = FCollection;
    while (top && top->GetOwner() && top->GetOwner()->FCollection) top = top->GetOwner()->FCollection;
    if (const IEntryDatabase* db = top ? top->PassFile() : nullptr) {
        // Old states sit at the front and are removed until one place is free. With a limit of 10
        // and 10 states, one goes and the new one makes 10 again. With a limit of 0 the list is
        // emptied, yet the new state is still added. Without a database nothing is trimmed.
        const int maxHistory = db->GetMaxHistory();
        while (!items.Empty() && items.Count() >= maxHistory) items.Delete(0);
    }
    CopyPropsTo(items.Add());
}

std::string URLScheme(std::string_view url) {
    while (!url.empty() && static_cast<unsigned char>(url.front()) <= ' ') url.remove_prefix(1);
    const size_t end = url.find("://");
    if (end == std::string_view::npos || end == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < end; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The first character must be a letter. Digits, "+", "-" and "." are accepted only after
        // it.
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

bool URLNeedsSchemeConfirmation(const TInfo2Item& item, std::string_view url) {
    const std::string page = URLScheme(url);
    if (page == "https" || URLScheme(item.GetURL()) != "https") return false;
    for (const std::string& mask : item.URLs())
        if (!page.empty() && URLScheme(mask) == page && MatchesMask(url, mask)) return false;
    return true;
}

bool TInfo2Item::IsURLMatches(std::string_view url) const {
    // An entry without an address skips this comparison and can match through its masks only.
    if (!FURL.empty() && SameURL(url, GetURL())) return true;
    for (const std::string& mask : URLs())
        if (MatchesMask(url, mask)) return true;
    return false;
}

// ---------------------------------------------------------------- paths

std::string TInfo2Item::FullPath() const {
    // Built from the entry upwards, each folder put in front. A folder with an empty ID would
    // leave two backslashes in a row, which the last step reduces to one.
    std::string path = ID;
    for (const TInfo2Item* folder = ParentItem(); folder; folder = folder->ParentItem())
        path = folder->ID + "\\" + path;
    return StringReplace(path, "\\\\", "\\");
}

std::string TInfo2Item::GetLocation() const {
    // Names the folders only and begins and ends with a backslash: "\Work\Mail\" for an entry in
    // Mail inside Work, and "\" for one at the top level.
    std::string path;
    for (const TInfo2Item* folder = ParentItem(); folder; folder = folder->ParentItem())
        path = folder->ID + "\\" + path;
    return StringReplace("\\" + path, "\\\\", "\\");
}

TInfo2Items* TInfo2Item::GetOriginalCollection() const {
    // Null means the entry is not in a trash list or has no database. Otherwise there is always an
    // answer: the folder named by SourceID if it still exists, else the top list.
    if (!FCollection || !FCollection->IsTrash()) return nullptr;
    IEntryDatabase* db = FCollection->PassFile();
    if (!db) return nullptr;
    TInfo2Items& top = db->GetPasswords();
    if (!SourceID().empty())
        if (TInfo2Item* folder = top.FindByFinger(SourceID(), true)) return &folder->SubItems;
    return &top;
}

std::string TInfo2Item::GetOriginalLoocation() const {
    const std::string& cached = RareText(&TRareTexts::OriginalLocation);
    if (!cached.empty()) return cached;
    const TInfo2Items* list = GetOriginalCollection();
    const TInfo2Item* folder = list ? list->GetOwner() : nullptr;
    // No folder means the entry is not in the trash or would return to the top level. The empty
    // answer is not cached, so it is worked out again on each call.
    if (!folder) return {};
    // GetLocation ends with a backslash, so the folder's ID can follow directly. Unlike
    // GetLocation, this result has no backslash at its end.
    std::string location = folder->GetLocation() + folder->ID;
    if (!location.empty()) {
        if (!FRare) FRare = std::make_unique<TRareTexts>();
        FRare->OriginalLocation = location;
    }
    return location;
}

}  // namespace nv
