/*
 * Finds a text in chosen fields of entries, replaces it, and converts an entry to another type.
 * FindForReplace walks a folder and collects pointers to the matching entries, and ReplaceInEntry
 * then changes one entry. Both trim the search text and ask FieldsSearched, so they look at the
 * same custom fields. Web-form data goes through an XML parser, so that only input values are
 * compared or changed. BuildConvertedEntry leaves its source as it is and fills a second entry,
 * first by fixed moves for the type, then by the caller's associations.
 */
#include "entries/core/EntryBulkEdit.h"

#include <cmath>

#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/XmlParser.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"

namespace nv {

namespace {

// A plain text that is overwritten when it goes out of scope.
struct TPlain {
    std::string s;
    explicit TPlain(std::string value) : s(std::move(value)) {}
    TPlain(const TPlain&) = delete;
    TPlain& operator=(const TPlain&) = delete;
    // Runs on early returns and exceptions too, so the users of TPlain need no wiping code of
    // their own.
    ~TPlain() { WipeBytes(s); }
};

// The code points of a UTF-8 text as byte ranges, each with its upper case.
struct TChars {
    // Spans[i] and Upper[i] belong to the same code point: its offset and byte length in the
    // source, and the form used for comparing. For "aé" the spans are (0,1) and (1,2).
    std::vector<std::pair<size_t, size_t>> Spans;
    std::vector<std::string> Upper;
    TChars(std::string_view s, bool fold) {
        for (size_t pos = 0; pos < s.size();) {
            size_t len = 1;
            const auto b = static_cast<unsigned char>(s[pos]);
            if (b >= 0xF0) len = 4;
            else if (b >= 0xE0) len = 3;
            else if (b >= 0xC0) len = 2;
            // A lead byte near the end may announce more bytes than are left; the cut keeps the
            // span inside the text. A stray continuation byte counts as one character, so pos
            // moves on with any input.
            len = std::min(len, s.size() - pos);
            const std::string_view ch = s.substr(pos, len);
            Spans.emplace_back(pos, len);
            Upper.push_back(fold ? AnsiUpperCase(ch) : std::string(ch));
            pos += len;
        }
    }
};

bool ContainsCase(std::string_view value, std::string_view text, bool matchCase) {
    // find would report an empty text at position 0 of any value.
    if (text.empty()) return false;
    if (matchCase) return value.find(text) != std::string_view::npos;
    return AnsiUpperCase(value).find(AnsiUpperCase(text)) != std::string::npos;
}

// Visits the value of every input of every form of a web-form description;
// the visitor may change it. False when the text is no description.
template <class TVisit>
bool ForEachFormValue(TXmlParser& parser, TVisit visit) {
    if (!parser.Root) return false;
    for (TXmlNode* form : parser.Root->ChildNodes) {
        TXmlNode* fields = form->GetChildNode("fields");
        if (!fields) continue;
        for (TXmlNode* input : fields->ChildNodes) visit(*input);
    }
    return true;
}

// Calls SecureClear whenever the parser goes out of scope, also when LoadText throws and the stack
// unwinds.
struct TWipingParser : TXmlParser {
    ~TWipingParser() override { SecureClear(); }
};

bool WebFormContains(const TInfo2Item& item, std::string_view text, bool matchCase) {
    TPlain form(item.GetWebForm());
    if (form.s.empty()) return false;
    try {
        TWipingParser parser;
        parser.LoadText(form.s);
        bool found = false;
        ForEachFormValue(parser, [&](TXmlNode& input) {
            // The visitor cannot stop the walk, so after the first hit the short circuit skips the
            // remaining comparisons.
            found = found || ContainsCase(input.Text.view(), text, matchCase);
        });
        return found;
    } catch (const std::exception&) {
        LogCurrentException(lcDatabase, "form description not read", LogLevel::Debug);
        return false;  // not a description: nothing to find in it
    }
}

bool FieldsSearched(const TInfo2Item& item, const TReplaceOptions& options) {
    // Search and replace share this test, so an entry found through a custom field also has that
    // field replaced.
    return options.Fields[rfCustomFields] || item.InfoClass() != icPassword;
}

void WalkReplace(TInfo2Items& items, std::string_view text, const TReplaceOptions& options, bool hideExpired,
                 std::vector<TInfo2Item*>& found, const TPollFunction& poll) {
    for (int i = 0; i < items.Count(); ++i) {
        if (poll) poll();
        TInfo2Item& item = items[i];
        // A folder is entered without asking CanRead, which is tested only for items that may
        // become results themselves.
        if (item.IsGroup() && options.SubFolders) {
            WalkReplace(item.SubItems, text, options, hideExpired, found, poll);
            continue;
        }
        if (!item.CanRead(true)) continue;
        if (hideExpired && !item.IsGroup() && item.GetExpired()) continue;
        // The results point into the tree, so the items must stay alive while found is in use.
        if (ContainsSearchText(item, text, options)) found.push_back(&item);
    }
}

}  // namespace

// Returns at the first hit, so the later getters and the parsing of the web form run only when the
// fields before them gave nothing.
bool ContainsSearchText(const TInfo2Item& item, std::string_view text, const TReplaceOptions& o) {
    if (text.empty()) return false;
    const bool mc = o.MatchCase;
    auto has = [&](const std::string& plain) {
        TPlain p(plain);
        return ContainsCase(p.s, text, mc);
    };
    if (o.Fields[rfDescription] && ContainsCase(item.ID, text, mc)) return true;
    if (o.Fields[rfUserName] && has(item.GetLogin())) return true;
    if (o.Fields[rfPassword] && has(item.GetPass())) return true;
    if (o.Fields[rfURL] && has(item.GetURL())) return true;
    if (o.Fields[rfComments] && has(item.GetComment())) return true;
    if (o.Fields[rfWebForm] && WebFormContains(item, text, mc)) return true;
    if (FieldsSearched(item, o))
        for (int i = 0; i < item.Fields.Count(); ++i)
            if (has(item.Fields[i].GetValue())) return true;
    return false;
}

// With matchCase the text is searched as bytes, otherwise both texts are split into TChars and
// compared character by character. Either way the scan resumes behind the replaced part, so the
// replacement is not searched again and hits do not overlap: in "aaa", replacing "aa" by "b" gives
// "ba".
std::string ReplaceText(std::string_view value, std::string_view text, std::string_view replacement, bool matchCase) {
    // An empty text would be found again at the same position, and the loop below would not end.
    if (text.empty()) return std::string(value);
    std::string out;
    if (matchCase) {
        size_t from = 0;
        for (size_t at; (at = value.find(text, from)) != std::string_view::npos; from = at + text.size()) {
            out.append(value.substr(from, at - from));
            out.append(replacement);
        }
        out.append(value.substr(from));
        return out;
    }
    const TChars v(value, true), t(text, true);
    // The length counts characters, because upper-casing may change the number of bytes. The spans
    // lead back to the original bytes.
    const size_t n = t.Upper.size();
    size_t i = 0;
    while (i < v.Upper.size()) {
        // Keeps v.Upper[i + k] in range: with fewer than n characters left there can be no hit.
        bool hit = i + n <= v.Upper.size();
        for (size_t k = 0; hit && k < n; ++k) hit = v.Upper[i + k] == t.Upper[k];
        if (hit) {
            out.append(replacement);
            i += n;
        } else {
            // Copied from value and not from Upper, so text outside a hit keeps its case: "Abc Xy"
            // with "ABC" replaced by "q" gives "q Xy".
            out.append(value.substr(v.Spans[i].first, v.Spans[i].second));
            ++i;
        }
    }
    return out;
}

void FindForReplace(TInfo2Items& folder, std::string_view text, const TReplaceOptions& options, bool hideExpired,
                    std::vector<TInfo2Item*>& found, const TPollFunction& poll) {
    // A blank text finds nothing. Hits are appended, so whatever found already holds stays in it.
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return;
    WalkReplace(folder, trimmed, options, hideExpired, found, poll);
}

// Once the search text is not blank, the history step and the new change time apply whether or not
// a text matches; only the result tells if one changed. A blank replacement deletes the hits.
bool ReplaceInEntry(TInfo2Item& item, std::string_view text, std::string_view replacement,
                    const TReplaceOptions& o, bool databaseKeepsHistory) {
    const std::string search = Trim(text), with = Trim(replacement);
    if (search.empty()) return false;
    const bool mc = o.MatchCase;
    // 1 keeps history whatever the database says, 0 keeps none, and any other value follows
    // databaseKeepsHistory. The copy has to precede the setters below, or it would record the new
    // texts.
    if (item.KeepHistory() == 1 || (databaseKeepsHistory && item.KeepHistory() != 0))
        item.AddToHistory(item.EditHistoryItems());
    bool changed = false;
    // Each setter only runs when its text changes, so untouched values keep their stored form.
    auto apply = [&](const std::string& plain, auto set) {
        TPlain before(plain);
        TPlain after(ReplaceText(before.s, search, with, mc));
        if (after.s == before.s) return;
        set(after.s);
        changed = true;
    };
    if (o.Fields[rfDescription]) apply(item.ID, [&](const std::string& v) { item.ID = v; });
    if (o.Fields[rfUserName]) apply(item.GetLogin(), [&](const std::string& v) { item.SetLogin(v); });
    if (o.Fields[rfPassword]) apply(item.GetPass(), [&](const std::string& v) { item.SetPass(v); });
    if (o.Fields[rfURL]) apply(item.GetURL(), [&](const std::string& v) { item.SetURL(v); });
    if (o.Fields[rfComments]) apply(item.GetComment(), [&](const std::string& v) { item.SetComment(v); });
    if (o.Fields[rfWebForm]) {
        TPlain form(item.GetWebForm());
        if (!form.s.empty()) {
            try {
                TWipingParser parser;
                parser.LoadText(form.s);
                bool inValues = false;
                ForEachFormValue(parser, [&](TXmlNode& input) {
                    TPlain before(input.Text.str());
                    TPlain after(ReplaceText(before.s, search, with, mc));
                    if (after.s == before.s) return;
                    input.Text = after.s;
                    inValues = true;
                });
                // The form is written back only after a change in an input value, so an untouched
                // form is not exchanged for the parser's own rewriting of it.
                if (inValues) {
                    TPlain written(parser.GetText());
                    // Storing an empty result would erase the form data.
                    if (!written.s.empty()) {
                        item.SetWebForm(written.s);
                        changed = true;
                    }
                }
            } catch (const std::exception&) {
                LogCurrentException(lcDatabase, "form description not read, left as it is", LogLevel::Debug);
                // not a description: left as it is
            }
        }
    }
    if (FieldsSearched(item, o))
        for (int i = 0; i < item.Fields.Count(); ++i) {
            TPswField& f = item.Fields[i];
            apply(f.GetValue(), [&](const std::string& v) { f.SetValue(v); });
        }
    item.SetCDate(Now());
    return changed;
}

// ---------------------------------------------------------------- type change

namespace {

TPswField* FindField(TInfo2Item& e, std::string_view name) { return e.Fields.Find(name); }

// A name the entry does not have is skipped silently, so the fixed moves fill existing fields and
// add none.
void SetFieldValue(TInfo2Item& copy, std::string_view name, const std::string& value) {
    if (TPswField* f = FindField(copy, name)) f->SetValue(value);
}

// An association with an empty target moves nothing, so its field counts as not associated, in
// line with BuildConvertedEntry, which skips it.
bool IsAssociated(const std::vector<TFieldAssociation>& associations, std::string_view name) {
    for (const TFieldAssociation& a : associations)
        if (!a.To.empty() && SameText(a.From, name)) return true;
    return false;
}

}  // namespace

std::vector<std::string> FieldsLeftBehind(const TInfo2Item& item, int newType,
                                          const std::vector<TFieldAssociation>& associations) {
    std::vector<std::string> names;
    // A password entry receives each custom field in BuildConvertedEntry, so nothing is left
    // behind. An unchanged type reports no names either.
    if (newType == icPassword || newType == item.InfoClass()) return names;
    for (int i = 0; i < item.Fields.Count(); ++i) {
        const TPswField& f = item.Fields[i];
        if (!IsAssociated(associations, f.name)) names.push_back(f.name);
    }
    return names;
}

// The values are read from item and written to copy, which must be a different object: its fields
// are cleared while the old ones are still needed.
void BuildConvertedEntry(const TInfo2Item& item, int newType, const std::vector<TFieldAssociation>& associations,
                         const TFieldNameText& nameText, const std::string& author,
                         const std::function<void(TInfo2Item&)>& setImage, TInfo2Item& copy) {
    const auto T = static_cast<TInfoClass>(newType);
    item.AssignTo(copy);
    // The old state stays one step back in the history.
    item.AddToHistory(copy.EditHistoryItems());
    // The old fields must be gone before ApplyTypeFields supplies those of the new type, and these
    // must exist before SetFieldValue and the associations look them up by name.
    copy.Fields.Clear();
    copy.SetInfoClass(T);
    copy.ApplyTypeFields(T);
    copy.SetCDate(Now());
    copy.LastAccessed = Now();
    if (setImage) setImage(copy);
    copy.Author = author;

    const TPlain user(item.GetLogin()), pass(item.GetPass()), url(item.GetURL()), comment(item.GetComment());
    switch (T) {
        case icPassword:
            for (int i = 0; i < item.Fields.Count(); ++i) {
                const TPswField& from = item.Fields[i];
                TPswField& to = copy.Fields.Add();
                // Password and encrypted-file entries keep their field names; names from other
                // types pass through nameText. Without that function, or when it returns an empty
                // text, the stored name stays.
                const bool freeName = item.InfoClass() == icPassword || item.InfoClass() == icEncryptedFile;
                to.name = freeName || !nameText ? from.name : nameText(from.name);
                if (to.name.empty()) to.name = from.name;
                const TPlain value(from.GetValue());
                to.SetValue(value.s);
                to.Visible = from.Visible;
                to.InputId = from.InputId;
            }
            break;
        case icCreditCard: {
            SetFieldValue(copy, "IDS_CardType", "0");
            SetFieldValue(copy, "IDS_CardHolder", user.s);
            SetFieldValue(copy, "IDS_CardNumber", pass.s);
            SetFieldValue(copy, "IDS_CardURL", url.s);
            // An entry without a usable expiry gets one twelve months from today: converted in May
            // 2030, the field reads 05/2031. The next line reads copy.EDate so that it sees this
            // new date.
            if (item.EDate < 1 || item.EDate == kNeverExpires) copy.EDate = IncMonth(Date(), 12);
            SetFieldValue(copy, "IDS_CardExpires", FormatDateTime("mm'/'yyyy", copy.EDate));
            break;
        }
        case icLicense:
            SetFieldValue(copy, "IDS_LicenseUserName", user.s);
            SetFieldValue(copy, "IDS_LicensePassword", pass.s);
            SetFieldValue(copy, "IDS_LicenseURL", url.s);
            break;
        case icIdentity:
            SetFieldValue(copy, "IDS_IdentityName", user.s);
            SetFieldValue(copy, "IDS_IdentityWebsite", url.s);
            break;
        case icInformation: SetFieldValue(copy, "IDS_InformationText", comment.s); break;
        case icECCard: SetFieldValue(copy, "IDS_ECHolder", user.s); break;
        case icRDP:
        case icPuTTy:
        case icTeamViewer: {
            const size_t at = url.s.find("://");
            if (at != std::string::npos) copy.SetURL(url.s.substr(at + 3));
            break;
        }
        default: break;
    }

    // These run after the fixed moves, so an association wins when both fill the same field.
    for (const TFieldAssociation& a : associations) {
        if (a.To.empty()) continue;
        const TPswField* from = item.Fields.Find(a.From);
        if (!from) continue;
        TPswField* to = FindField(copy, a.To);
        if (!to) {
            // A target that is not there is added for password entries and skipped for other
            // types. from points into item, so adding a field to copy does not disturb it.
            if (T != icPassword) continue;
            to = &copy.Fields.Add();
            to->name = a.To;
        }
        const TPlain value(from->GetValue());
        to->SetValue(value.s);
        to->Visible = from->Visible;
        to->InputId = from->InputId;
    }
}

}  // namespace nv
