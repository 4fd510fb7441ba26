// Writer of the current database format: the outer document with its header
// and the inner document with the entry tree and the database-wide lists.
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {

// Text is appended to a memory stream, which wipes its old buffer whenever
// it grows and its buffer when it is released.
class TXmlWriter {
public:
    explicit TXmlWriter(TMemoryStream& out) : FOut(out) {}

    // Adds the bytes of s at the end of FOut. An empty view is skipped because its data pointer
    // may be null, which memcpy must not be given even for a length of zero.
    void Put(std::string_view s) {
        if (!s.empty()) std::memcpy(FOut.WritePointer(static_cast<int64_t>(s.size())), s.data(), s.size());
    }
    void Put(char c) { *FOut.WritePointer(1) = static_cast<uint8_t>(c); }

    // A text value: trimmed, the five special characters as entities.
    void Text(std::string_view s) { Escaped(TrimmedView(s)); }
    // A value stored as it is. The special characters still become entities,
    // so that no value can break the document; values of the proper form
    // have none.
    void Raw(std::string_view s) { Escaped(s); }

    // to_chars writes no terminating zero, so the length comes from r.ptr. The 24 bytes are enough
    // for the longest value, the 20 characters of -9223372036854775808.
    void Int(int64_t v) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        Put(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    }
    // Goes to Put without escaping, so it relies on DayNumberText giving no markup characters.
    void Date(TDateTime v) { Put(DayNumberText(v)); }

    void Open(std::string_view name) {
        Put('<');
        Put(name);
        Put('>');
    }
    // Open and Close keep no record of the names in use. The caller has to close the elements in
    // reverse order and with the same name, or the document is malformed.
    void Close(std::string_view name) {
        Put("</");
        Put(name);
        Put('>');
    }
    void TextElem(std::string_view name, std::string_view value) {
        Open(name);
        Text(value);
        Close(name);
    }
    void RawElem(std::string_view name, std::string_view value) {
        Open(name);
        Raw(value);
        Close(name);
    }
    void IntElem(std::string_view name, int64_t value) {
        Open(name);
        Int(value);
        Close(name);
    }
    void DateElem(std::string_view name, TDateTime value) {
        Open(name);
        Date(value);
        Close(name);
    }
    // Writes 0 as well as 1, so the element is there in both cases; optional flags use OptFlag of
    // the inner writer instead.
    void BoolElem(std::string_view name, bool value) { IntElem(name, value ? 1 : 0); }
    // name="value" with the value escaped (text or raw) and no trailing space.
    void Attr(std::string_view name, std::string_view value, bool text) {
        Put(name);
        Put("=\"");
        if (text)
            Text(value);
        else
            Raw(value);
        Put('"');
    }
    void IntAttr(std::string_view name, int64_t value) {
        Put(name);
        Put("=\"");
        Int(value);
        Put('"');
    }

    // A string list as lines, each followed by CR LF.
    void Lines(const TStringList& list, bool trimmed) {
        // Text() joins the lines into one new string, which is wiped once written. Trimming works
        // on the joined text and not on each line: "a" and "b" go to the escaper as a, CR LF, b,
        // without the last CR LF, while the raw form keeps it.
        std::string text = list.Text();
        if (trimmed)
            Text(text);
        else
            Raw(text);
        WipeString(text);
    }

private:
    // Cuts spaces and control characters, that is bytes up to 32, from both ends. The cast to
    // unsigned keeps UTF-8 bytes from 0x80 up from counting as negative and being cut. The result
    // points into s, so no second copy of the text arises; a text of blanks alone gives an empty
    // view.
    static std::string_view TrimmedView(std::string_view s) {
        size_t b = 0, e = s.size();
        while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
        while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
        return s.substr(b, e - b);
    }
    // The pieces go straight to the output as EscapeXMLTo delivers them, so this class holds no
    // escaped copy that would need wiping.
    void Escaped(std::string_view s) {
        EscapeXMLTo(s, [this](std::string_view piece) { Put(piece); });
    }

    TMemoryStream& FOut;
};

// The amount of a TAN as "%8.2f" with a comma: right-aligned in eight characters.
std::string AmountText(int64_t amount) {
    // The amount counts ten-thousandths: 12500 is 1.25 and becomes "    1,25", four spaces and
    // four characters. Digits beyond the second decimal are rounded away. to_chars is used because
    // it ignores the locale, so the separator to replace is known to be a point.
    char buf[48];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(amount) / 10000.0, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = ',';
    // The test comes first because 8 - s.size() is unsigned and would wrap for a longer text.
    // Longer amounts are not cut.
    if (s.size() < 8) s.insert(0, 8 - s.size(), ' ');
    return s;
}

// Walks the database and puts its content out through the given writer. It keeps references only,
// so both must outlive it. Many values are left out when they equal a fixed default; the reader
// has to assume the same default, so changing one here changes the meaning of existing files.
class TInnerWriter {
public:
    TInnerWriter(TPassFile& db, TXmlWriter& w, bool encrypted) : FDb(db), W(w), FEncrypted(encrypted) {}

    // The element "passwords" is written even for an empty database, whereas the recycle bin and
    // the lists appear only when they have content. The two policy elements are always written,
    // with their values as attributes.
    void Write() {
        W.RawElem("intencsalt", FDb.IntEncSalt);
        W.IntElem("intencmode", FDb.IntEncMode);
        W.Open("passwords");
        WriteList(FDb.Passwords, false);
        W.Close("passwords");
        if (!FDb.TrashCan.Empty()) {
            W.Open("recyclebin");
            WriteList(FDb.TrashCan, true);
            W.Close("recyclebin");
        }
        LinesElem("favorites", FDb.Favorites, false);
        LinesElem("sitestoignore", FDb.SitesToIgnore, true);
        LinesElem("categories", FDb.Categories, true);
        if (!FDb.MPHistoryItems.Empty()) {
            W.Open("mphistoryitems");
            for (const TMPHistoryItem& h : FDb.MPHistoryItems) {
                W.Put("<item ");
                W.Attr("hash", h.Hash, false);
                W.Put(' ');
                W.Put("created=\"");
                W.Date(h.Created);
                W.Put("\" />");
            }
            W.Close("mphistoryitems");
        }
        if (!FDb.GlobalFields.Empty()) {
            W.Open("globalfields");
            for (const TPswField& f : FDb.GlobalFields) {
                W.Put("<field ");
                W.Attr("name", f.name, true);
                W.Put(' ');
                // The reader takes the values of an unencrypted document as
                // plain text, so they are written plain there.
                if (FEncrypted) {
                    W.Attr("value", f.Value(), true);
                } else {
                    // GetValue hands out the plain text as a string of its own; it is kept in a
                    // variable so that it can be wiped after writing.
                    std::string plain = f.GetValue();
                    W.Attr("value", plain, true);
                    WipeString(plain);
                }
                W.Put(' ');
                W.IntAttr("visible", f.Visible ? 1 : 0);
                W.Put(" />");
            }
            W.Close("globalfields");
        }
        if (FDb.AccessPermissions.Count() > 0) {
            W.Open("accesspermissions");
            for (const auto& grant : FDb.AccessPermissions) WriteGrant(*grant);
            W.Close("accesspermissions");
        }
        LinesElem("accessallow", FDb.AccessAllow, false);
        LinesElem("accessdeny", FDb.AccessDeny, false);
        W.Put("<accesspolicy ");
        W.IntAttr("active", FDb.AccessPolicy ? 1 : 0);
        W.Put(' ');
        // Written as a signed 32-bit number: a mask with only the top bit set, 0x80000000, appears
        // as -2147483648. The reader has to turn it back through 32 bits to get the same mask.
        W.IntAttr("rights", static_cast<int32_t>(FDb.AccessRights));
        W.Put(' ');
        // Only the whole day is kept: 45000.75 is written as 45000.
        W.IntAttr("limitdate", static_cast<int64_t>(std::trunc(FDb.AccessLimitDate)));
        W.Put("/>");
        if (FDb.LogAcess) W.IntElem("logaccess", 1);
        if (FDb.ReasonDelete) W.IntElem("reasondelete", 1);
        if (!FDb.OwnerID.empty()) W.RawElem("ownerid", FDb.OwnerID);
        if (!FDb.UserID.empty()) W.RawElem("userid", FDb.UserID);
        W.Put("<policyforce ");
        W.IntAttr("active", FDb.PolicyForce ? 1 : 0);
        W.Put(' ');
        W.IntAttr("dictionary", FDb.DictionaryCheck ? 1 : 0);
        W.Put(' ');
        W.IntAttr("minlength", FDb.PolicyMinLength);
        W.Put(' ');
        W.IntAttr("includeatleast", FDb.PolicyIncludeAtLeast ? 1 : 0);
        W.Put(' ');
        W.IntAttr("mingroups", FDb.PolicyMinGroups);
        W.Put(' ');
        W.IntAttr("selectedgroups", FDb.PolicySelectedGroups);
        W.Put("/>");
        if (!FDb.IconItems.Empty()) {
            W.Open("iconitems");
            for (const TIconItem& icon : FDb.IconItems) WriteIcon(icon);
            W.Close("iconitems");
        }
        if (!FDb.GenTemplates.Empty()) {
            W.Open("gentemplates");
            for (int i = 0; i < FDb.GenTemplates.Count(); ++i) WriteGenTemplate(FDb.GenTemplates[i]);
            W.Close("gentemplates");
        }
        // The mask with all 31 low bits set is the default and is left out; 0x7FFFFFFE, for
        // example, is written as 2147483646.
        if (FDb.InfoClasses != 0x7FFFFFFFu) W.IntElem("infoclasses", FDb.InfoClasses);
    }

private:
    void LinesElem(std::string_view name, const TStringList& list, bool trimmed) {
        // An empty list leaves no element, so a reader cannot tell it from a list that was never
        // set.
        if (list.Empty()) return;
        W.Open(name);
        W.Lines(list, trimmed);
        W.Close(name);
    }

    // Whether the export filter lets the item (and everything below it) through.
    bool Passes(TInfo2Item& item, bool trash) {
        // Without a handler everything is written, the whole recycle bin included.
        if (!FDb.OnExportItemEvent) return true;
        if (trash) {
            // In the recycle bin the handler is not asked. Only the top level is tested, by who
            // deleted the item; what lies inside a folder that passed has another collection and
            // goes with it.
            if (item.Collection() != &FDb.TrashCan) return true;
            return SameText(item.DeletedBy(), FDb.UserID);
        }
        // Starts as true, so a handler that does not touch it lets the item through.
        bool allow = true;
        FDb.OnExportItemEvent(FDb, item, allow);
        return allow;
    }

    // The list content, folders as nested "group" elements; walked with an
    // explicit stack so that deep trees need no deep recursion.
    void WriteList(TInfo2Items& top, bool trash) {
        // One frame for each list being walked: the list and the index of the item to take next.
        // The depth of the stack is the depth of the open folders.
        struct TFrame {
            TInfo2Items* List;
            int Next;
        };
        std::vector<TFrame> stack{{&top, 0}};
        // BeginUpdate on a list is matched by the EndUpdate made when its frame runs out of items.
        top.BeginUpdate();
        try {
            while (!stack.empty()) {
                // This reference points into the vector, so it must not be used after the
                // push_back below, which may move the frames. That is why Next is advanced before
                // the item is handled.
                TFrame& f = stack.back();
                if (f.Next >= f.List->Count()) {
                    f.List->EndUpdate();
                    // A list with an owner is the content of a folder, whose start tag OpenGroup
                    // left open. The top lists must have no owner, or a stray end tag would follow
                    // them.
                    if (f.List->GetOwner()) W.Close("group");
                    stack.pop_back();
                    continue;
                }
                TInfo2Item& item = (*f.List)[f.Next++];
                // A refused folder is never pushed, so its whole content is left out too.
                if (!Passes(item, trash)) continue;
                if (item.IsGroup()) {
                    // For a folder A holding x, followed by an entry y, the order is: start tag of
                    // A, x, end tag of A when the inner frame is exhausted, then y from the outer
                    // frame, whose index already stands behind A.
                    OpenGroup(item);
                    item.SubItems.BeginUpdate();
                    stack.push_back({&item.SubItems, 0});
                    continue;
                }
                W.Open("item");
                WriteEntry(item);
                // The earlier states use the same layout as the entry. They are not put to the
                // export filter, and a history of their own would not be followed.
                if (!item.HistoryItems().Empty()) {
                    W.Open("hitems");
                    for (TInfo2Item& h : item.HistoryItems()) {
                        W.Open("hitem");
                        WriteEntry(h);
                        W.Close("hitem");
                    }
                    W.Close("hitems");
                }
                W.Close("item");
            }
        } catch (...) {
            for (TFrame& f : stack) f.List->EndUpdate();
            throw;
        }
    }

    // Writes the start tag only; WriteList adds the end tag when the folder's list is finished.
    // All attributes are written, even with empty values.
    void OpenGroup(const TInfo2Item& g) {
        W.Put("<group ");
        W.Attr("name", g.ID, true);
        W.Put(' ');
        W.Attr("fingerprint", g.FingerPrint(), false);
        W.Put(' ');
        W.IntAttr("imageindex", g.ImageIndex);
        W.Put(' ');
        W.IntAttr("imagecustom", g.ImageCustom ? 1 : 0);
        W.Put(" lastmod=\"");
        W.Date(g.CDate());
        W.Put("\" ");
        W.Attr("category", g.Category, true);
        W.Put(' ');
        W.Attr("comments", g.Comment(), true);
        W.Put('>');
    }

    // The test is made before trimming: a value of blanks alone still gives an element, with empty
    // content.
    void OptText(std::string_view name, std::string_view value) {
        if (!value.empty()) W.TextElem(name, value);
    }
    void OptRaw(std::string_view name, std::string_view value) {
        if (!value.empty()) W.RawElem(name, value);
    }
    // Values up to and including 1 count as no date, so neither 0 nor 1 is written.
    void OptDate(std::string_view name, TDateTime value) {
        if (value > 1) W.DateElem(name, value);
    }
    // A missing element stands for false; there is no written 0.
    void OptFlag(std::string_view name, bool value) {
        if (value) W.IntElem(name, 1);
    }

    // Serves both current entries and their history. Only the description and the fingerprint are
    // written in every case; each other element depends on its value. A new field should follow
    // this pattern, with the value to assume when its element is missing.
    void WriteEntry(const TInfo2Item& e) {
        W.TextElem("description", e.ID);
        // The number of the enumerator is stored, so the order of the enumeration is part of the
        // file format.
        if (e.InfoClass() != icPassword) W.IntElem("type", static_cast<int>(e.InfoClass()));
        OptText("password", e.Pass());
        OptText("username", e.Login());
        OptText("url", e.URL());
        OptText("comment", e.Comment());
        OptDate("lastmodified", e.CDate());
        // Both ends of the range mean that there is no expiry: values up to 1 and those from
        // kNeverExpires on are left out.
        if (e.EDate > 1 && e.EDate < kNeverExpires) W.DateElem("expirydate", e.EDate);
        if (e.Importance != 1) W.IntElem("importance", e.Importance);
        W.RawElem("fingerprint", e.FingerPrint());
        OptFlag("secondeye", e.SecondEye);
        if (e.IntEncMode != 0) W.IntElem("intencmode", e.IntEncMode);
        OptText("template", e.Template);
        // The value for no image is -1; index 0 is a real image and is written.
        if (e.ImageIndex != -1) W.IntElem("imageindex", e.ImageIndex);
        OptFlag("imagecustom", e.ImageCustom);
        OptText("paramstr", e.ParamStr());
        OptText("category", e.Category);
        OptText("custombrowser", e.CustomBrowser());
        if (e.ACM != acDefault) W.IntElem("autocompletemethod", static_cast<int>(e.ACM));
        OptText("loginid", e.LoginId());
        OptText("passid", e.PassId());
        OptDate("created", e.Created);
        OptDate("lastaccessed", e.LastAccessed);
        OptFlag("donotaddon", e.DoNotAddon);
        OptFlag("markassafe", e.MarkAsSafe);
        OptFlag("safemode", e.SafeMode);
        if (e.RndType != 1) W.IntElem("rndtype", e.RndType);
        OptText("rndcustom", e.RndCustom());
        if (e.UsageCount > 0) W.IntElem("usagecount", e.UsageCount);
        // 2 is the default here, the same one that the component streams declare for KeepHistory.
        if (e.KeepHistory() != 2) W.IntElem("keephistory", e.KeepHistory());
        // An entry that belongs to no collection counts as outside the recycle bin. The two
        // elements below are written for entries in the bin only, even if others hold such values.
        const bool inTrash = e.Collection() && e.Collection()->IsTrash();
        if (inTrash) {
            OptRaw("sourceid", e.SourceID());
            OptRaw("deletedby", e.DeletedBy());
        }
        OptText("tags", e.Tags());
        OptText("author", e.Author);
        OptRaw("ownerid", e.OwnerID());
        OptText("warnmsg", e.WarnMsg());
        if (e.WarnLvl != 0) W.IntElem("warnlvl", e.WarnLvl);
        OptText("warnverify", e.WarnVerify());
        OptFlag("serverrqrd", e.ServerRqrd);
        OptText("secret", e.Secret());
        if (!e.URLs().Empty()) {
            W.Open("urls");
            for (const std::string& url : e.URLs()) W.TextElem("url", url);
            W.Close("urls");
        }
        if (!e.Fields.Empty()) {
            W.Open("customfields");
            for (const TPswField& f : e.Fields) {
                W.Put("<field ");
                W.Attr("name", f.name, true);
                W.Put(' ');
                // Each optional attribute brings its own trailing space, so any combination of
                // them still gives a well-formed tag.
                if (!f.Value().empty()) {
                    W.Attr("value", f.Value(), true);
                    W.Put(' ');
                }
                if (!f.InputId.empty()) {
                    W.Attr("inputid", f.InputId, true);
                    W.Put(' ');
                }
                // Visible is the default and only its opposite is written, unlike the global
                // fields, which always carry the attribute.
                if (!f.Visible) W.Put("visible=\"0\" ");
                W.Put("/>");
            }
            W.Close("customfields");
        }
        if (!e.TANs().Empty()) {
            W.Open("tans");
            for (const TTANItem& t : e.TANs()) {
                W.Open("tan");
                // Number and value are written even when empty, so a TAN keeps its place in the
                // list.
                W.TextElem("number", t.sNumber);
                W.TextElem("value", t.Value());
                OptDate("used", t.Used);
                // Written raw because the text form would trim the leading spaces that align the
                // amount.
                if (t.Amount > 0) W.RawElem("amount", AmountText(t.Amount));
                OptText("comment", t.Comment);
                OptText("ccode", t.CCode);
                W.Close("tan");
            }
            W.Close("tans");
        }
        if (!e.Attachments().Empty()) {
            W.Open("attachments");
            for (const TAttachment& a : e.Attachments()) {
                W.Open("attachment");
                W.TextElem("filename", a.FileName);
                OptText("originalpath", a.OriginalPath);
                OptDate("lastmodified", a.LastModified);
                W.Open("data");
                // Base64 uses none of the five special characters, so the text can skip the
                // escaper. It can be turned back into the attachment and is therefore wiped like
                // plain text.
                std::string data = Base64Encode(a.Data().View());
                W.Put(data);
                WipeString(data);
                W.Close("data");
                W.Close("attachment");
            }
            W.Close("attachments");
        }
    }

    // The rights and the status are cast to signed 32-bit numbers, as in the access policy. The
    // element has an end tag even when no date or list follows.
    void WriteGrant(const TPWDAccessRights& g) {
        W.Put("<permission ");
        W.Attr("id", g.ID, false);
        W.Put(' ');
        W.Attr("userid", g.UserID, false);
        W.Put(' ');
        W.IntAttr("attr", static_cast<int32_t>(g.Attr));
        W.Put(' ');
        W.IntAttr("attrdeny", static_cast<int32_t>(g.AttrDeny));
        W.Put(' ');
        W.Attr("issuer", g.Issuer, false);
        W.Put(' ');
        W.IntAttr("sealstatus", static_cast<int32_t>(g.SealStatus));
        W.Put(" >");
        OptDate("validfrom", g.ValidFrom);
        OptDate("expirydate", g.ExpiryDate);
        LinesElem("iar", g.ItemAllowRights, false);
        LinesElem("idr", g.ItemDenyRights, false);
        LinesElem("approvers", g.Approvers, false);
        W.Close("permission");
    }

    void WriteIcon(const TIconItem& icon) {
        W.Put("<icon ");
        // The checksum is written signed: 0xFFFFFFFF appears as -1, and comparing it needs the
        // conversion back to 32 unsigned bits.
        W.IntAttr("crc", static_cast<int32_t>(icon.CRC));
        W.Put(' ');
        W.IntAttr("hidden", icon.Hidden ? 1 : 0);
        W.Put('>');
        W.Open("small");
        W.Put(Base64Encode(icon.SmallData().View()));
        W.Close("small");
        W.Open("large");
        W.Put(Base64Encode(icon.LargeData().View()));
        W.Close("large");
        W.Close("icon");
    }

    void WriteGenTemplate(const TGenTemplate& t) {
        W.Put("<gentemplate ");
        W.Attr("name", t.TemplateName, true);
        W.Put('>');
        // Writes a flag only when it has the value given as written, which is the opposite of its
        // default. With written false, lower = true leaves no element and lower = false gives an
        // element holding 0.
        auto flagIf = [&](std::string_view name, bool value, bool written) {
            if (value == written) W.IntElem(name, value ? 1 : 0);
        };
        // 20 is the default of every position and is left out.
        auto posIf = [&](std::string_view name, int value) {
            if (value != 20) W.IntElem(name, value);
        };
        flagIf("useonlychars", t.UseOnlyChars, true);
        OptText("useonlytext", t.UseOnlyText);
        flagIf("lower", t.Lower, false);
        posIf("lowerpos", t.LowerPos);
        flagIf("upper", t.Upper, false);
        posIf("upperpos", t.UpperPos);
        flagIf("numbers", t.Numbers, false);
        posIf("numberspos", t.NumbersPos);
        flagIf("special", t.Special, false);
        posIf("specialpos", t.SpecialPos);
        flagIf("additional", t.Additional, true);
        posIf("additionalpos", t.AdditionalPos);
        OptText("additionaltext", t.AdditionalText);
        flagIf("forcepwd", t.ForcePwd, true);
        flagIf("exclude2", t.Exclude2, true);
        OptText("excludechars", t.ExcludeChars);
        flagIf("noconsecutive", t.NoConsecutive, true);
        if (t.MaxLength > 0) W.IntElem("maxlength", t.MaxLength);
        if (t.Rounds != 10) W.IntElem("rounds", t.Rounds);
        flagIf("checkdictionary", t.CheckDictionary, false);
        W.Close("gentemplate");
    }

    TPassFile& FDb;
    TXmlWriter& W;
    // Decides only how the values of the global fields are written; the encryption itself is done
    // afterwards by SaveToStream.
    bool FEncrypted;
};

}  // namespace

// Writes the readable header first, then builds the inner document in memory, compresses and
// encrypts it if asked, and ends with the closing tags. The key is used only when encrypt is set.
// An error after the header leaves a partial document in the stream, so a caller that replaces a
// file needs a step like the one in SaveToFile.
void TPassFile::SaveToStream(TStream& stream, bool encrypt, const TKey256& key) {
    // Refused before a byte is written: an unknown cipher would leave the data out.
    if (encrypt && EncType != etAES_ECB && EncType != etAES_CBC)
        throw ECipherException(Format("Unknown encryption type %d.", static_cast<int>(EncType)));
    TFullTreeScope fullTree(*this);

    TMemoryStream head;
    {
        TXmlWriter w(head);
        w.Put("<?xml version=\"1.0\" encoding=\"utf-8\"?><passwordfile xmlns=\"");
        // Put in unescaped, so the constant must hold no quote or other markup character.
        w.Put(kDatabaseNamespace);
        w.Put("\"><header>");
        w.RawElem("application", kDatabaseApplication);
        w.BoolElem("encrypted", encrypt);
        // A plain document is never compressed, whatever the setting says, and the header has to
        // state what was really done.
        w.BoolElem("compressed", encrypt && Compressed);
        if (!NVServer.empty()) w.TextElem("nvserver", NVServer);
        if (ServerTime > 1) w.DateElem("servertime", ServerTime);
        if (ServerPort > 0) w.IntElem("serverport", ServerPort);
        if (!ServerUser.empty()) w.TextElem("serveruser", ServerUser);
        if (FOffline) w.IntElem("offline", 1);
        // The header stays readable without the key. The cipher and the key derivation have to
        // stand here because a reader needs them before it can decrypt the data.
        w.IntElem("authtype", static_cast<int>(AuthType));
        w.IntElem("enctype", static_cast<int>(EncType));
        w.IntElem("kdftype", static_cast<int>(KDFType));
        if (KDFIterations != 4096) w.IntElem("kdfiterations", KDFIterations);
        if (!Comments.empty()) w.TextElem("comments", Comments);
        w.IntElem("dataformat", kDatabaseDataFormat);
        w.DateElem("lastsynctime", LastSyncTime);
        if (LastExpiryCheck > 1) w.DateElem("lastexpirycheck", LastExpiryCheck);
        if (LastModified > 1) w.DateElem("lastmodified", LastModified);
        if (LastBackup > 1) w.DateElem("lastbackup", LastBackup);
        w.DateElem("datetime", Now());
        if (!Hint.empty()) w.TextElem("hint", Hint);
        w.TextElem("fingerprint", FingerPrint);
        if (BackupInterval > 0) w.IntElem("backupinterval", BackupInterval);
        if (!BackupPath.empty()) w.TextElem("backuppath", BackupPath);
        // The header itself is not encrypted, so this name goes through EncryptString on its own.
        if (!BackupDisplayName.empty()) w.TextElem("backupserver", EncryptString(BackupDisplayName));
        if (BackupLocation != flLocal) w.IntElem("backuplocation", static_cast<int>(BackupLocation));
        if (LastShowEditPass) w.IntElem("lastshoweditpass", 1);
        // Keeping a history is the default, so only the switched-off state is written.
        if (!KeepHistory) w.IntElem("keephistory", 0);
        if (MaxHistory != 7) w.IntElem("maxhistory", MaxHistory);
        if (RecycleKeepNumber != 1000) w.IntElem("recyclekeepnumber", RecycleKeepNumber);
        if (ImageIndex != -1) w.IntElem("imageindex", ImageIndex);
        if (ImageCustom) w.IntElem("imagecustom", 1);
        w.Put("</header><data>");
    }
    stream.WriteBuffer(head.Memory(), head.Size());

    TMemoryStream inner;
    // Reserves 4096 bytes for each entry and at least one such block: 250 entries give 1024000
    // bytes. This saves growth steps, each of which copies and wipes the buffer. The 64-bit factor
    // keeps the product from overflowing an int.
    inner.Reserve(int64_t{4096} * std::max(1, PasswordsCount()));
    {
        TXmlWriter w(inner);
        // Gives the decrypted text a single root element, so it can be parsed as a document of its
        // own. In a plain file the content stands directly inside the data element.
        if (encrypt) w.Put("<encrypted>");
        TInnerWriter(*this, w, encrypt).Write();
        if (encrypt) w.Put("</encrypted>");
    }
    if (encrypt) {
        inner.SetPosition(0);
        TMemoryStream cipher;
        // Compression has to come before encryption, since encrypted bytes hardly compress.
        if (Compressed) {
            TMemoryStream packed;
            CompressStream(inner, packed, {}, TCompressionLevel::clFastest);
            packed.SetPosition(0);
            // Exactly one of the two calls runs, because other cipher types were refused at the
            // top.
            if (EncType == etAES_ECB) AESCryptStreamECB(packed, cipher, key.data(), key.size(), true);
            if (EncType == etAES_CBC) AESCryptStreamCBC(packed, cipher, key.data(), key.size(), true);
        } else {
            if (EncType == etAES_ECB) AESCryptStreamECB(inner, cipher, key.data(), key.size(), true);
            if (EncType == etAES_CBC) AESCryptStreamCBC(inner, cipher, key.data(), key.size(), true);
        }
        // The plain text is wiped before the stream is emptied and used again for the Base64 text.
        // From here on inner holds what belongs in the data element, encrypted or not, so one copy
        // step serves both cases.
        WipeStream(inner);
        inner.Clear();
        cipher.SetPosition(0);
        Base64EncodeStream(cipher, inner);
    }
    inner.SetPosition(0);
    CopyStreamSecure(stream, inner, inner.Size());
    stream.WriteBytes("</data></passwordfile>");
}

// Commit is reached only when the whole document was written. If SaveToStream throws, the writer
// is destroyed without it, the old file stays, and the exception reaches the caller.
void TPassFile::SaveToFile(const std::string& fileName, bool encrypt, const TKey256& key) {
    TAtomicFileWriter writer(fileName);
    SaveToStream(writer.Stream(), encrypt, key);
    writer.Commit();
}

}  // namespace nv
