// Reader of the current database format. A document is read completely into
// a fresh database object first; only then does the target take it over, so
// a failed load never leaves a partly filled database behind.
#include <sys/mman.h>
#include <unistd.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/AddressSanitizer.h"
#include "base/CodePage.h"
#include "base/Log.h"
#include "base/SlabPool.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
#include "database/crypto/KeyDerivation.h"
#include "database/crypto/StringCrypt.h"
#include "base/XmlParser.h"

namespace nv {

namespace {

// A read-only stream over bytes owned elsewhere.
class TViewStream : public TStream {
public:
    explicit TViewStream(std::string_view bytes) : FBytes(bytes) {}
    int64_t Read(void* buffer, int64_t count) override {
        const int64_t n = std::min<int64_t>(std::max<int64_t>(count, 0), Size() - FPos);
        if (n <= 0) return 0;
        std::memcpy(buffer, FBytes.data() + FPos, static_cast<size_t>(n));
        FPos += n;
        return n;
    }
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override {
        const int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? FPos : Size();
        FPos = std::clamp<int64_t>(base + offset, 0, Size());
        return FPos;
    }
    void SetSize(int64_t) override { throw EWriteError(); }
    int64_t Size() override { return static_cast<int64_t>(FBytes.size()); }

private:
    std::string_view FBytes;
    int64_t FPos = 0;
};

// ---------------------------------------------------------------- values

std::string_view TextOf(const TXmlNode* n) {
    return n ? n->Text.view() : std::string_view();
}
std::string_view AttrOf(const TXmlNode* n, std::string_view name) {
    const TXmlAttribute* a = n ? n->Attributes.Find(name) : nullptr;
    return a ? a->Value.view() : std::string_view();
}

int64_t Int64Of(std::string_view text, int64_t def) {
    int64_t v;
    return ParseFileInteger(text, v) ? v : def;
}
int32_t Int32Of(std::string_view text, int32_t def) {
    int64_t v;
    if (!ParseFileInteger(text, v) || v < INT32_MIN || v > INT32_MAX) return def;
    return static_cast<int32_t>(v);
}
// A 32-bit bit set, written signed or unsigned.
uint32_t BitsOf(std::string_view text, uint32_t def) {
    int64_t v;
    if (!ParseFileInteger(text, v) || v < INT32_MIN || v > int64_t{UINT32_MAX}) return def;
    return static_cast<uint32_t>(v);
}
uint8_t ByteOf(std::string_view text, uint8_t def) {
    int64_t v;
    if (!ParseFileInteger(text, v)) return def;
    return static_cast<uint8_t>(v);
}
bool BoolOf(std::string_view text, bool def) {
    bool v;
    return ParseFileBoolean(text, v) ? v : def;
}
TDateTime DateOf(std::string_view text, TDateTime def) {
    TDateTime v;
    return ParseDayNumber(text, v) ? v : def;
}

// element: the element that holds the text, for the detail.
std::string Base64Value(std::string_view text, const char* element) {
    try {
        return Base64Decode(text);
    } catch (ENVException& e) {
        e.AddDetail(std::string("Base64 text of element ") + element);
        throw;
    } catch (const Exception& e) {
        throw WithDetail(EInvalidFileFormat(), std::string("Base64 text of element ") + element + ": " + e.Message());
    }
}

void FillStream(TMemoryStream& stream, std::string_view bytes) {
    stream.Clear();
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
}

// ---------------------------------------------------------------- entries

enum TEntryElement : int {
    eDescription,
    eType,
    ePassword,
    eUsername,
    eUrl,
    eComment,
    eLastModified,
    eExpiryDate,
    eImportance,
    eFingerPrint,
    eSecondEye,
    eIntEncMode,
    eTemplate,
    eImageIndex,
    eImageCustom,
    eParamStr,
    eCategory,
    eCustomBrowser,
    eAutoCompleteMethod,
    eLoginId,
    ePassId,
    eCreated,
    eLastAccessed,
    eDoNotAddon,
    eMarkAsSafe,
    eSafeMode,
    eRndType,
    eRndCustom,
    eUsageCount,
    eKeepHistory,
    eSourceId,
    eDeletedBy,
    eTags,
    eAuthor,
    eOwnerId,
    eWarnMsg,
    eWarnLvl,
    eWarnVerify,
    eServerRqrd,
    eSecret,
    eUrls,
    eCustomFields,
    eTans,
    eAttachments,
    eHItems,
    eEntryElementCount
};

constexpr std::string_view kEntryElementNames[eEntryElementCount] = {
    "description",
    "type",
    "password",
    "username",
    "url",
    "comment",
    "lastmodified",
    "expirydate",
    "importance",
    "fingerprint",
    "secondeye",
    "intencmode",
    "template",
    "imageindex",
    "imagecustom",
    "paramstr",
    "category",
    "custombrowser",
    "autocompletemethod",
    "loginid",
    "passid",
    "created",
    "lastaccessed",
    "donotaddon",
    "markassafe",
    "safemode",
    "rndtype",
    "rndcustom",
    "usagecount",
    "keephistory",
    "sourceid",
    "deletedby",
    "tags",
    "author",
    "ownerid",
    "warnmsg",
    "warnlvl",
    "warnverify",
    "serverrqrd",
    "secret",
    "urls",
    "customfields",
    "tans",
    "attachments",
    "hitems",
};

bool SameAsciiName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] + 32) : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// Element names are matched without regard to ASCII case, through a small
// table by length and three of their letters.
int EntryElementId(std::string_view name) {
    struct TTable {
        static size_t Slot(std::string_view n) noexcept {
            const auto lower = [](char c) { return static_cast<size_t>(static_cast<unsigned char>(c) | 0x20); };
            return (n.size() * 131 + lower(n[0]) * 31 + lower(n[n.size() / 2]) * 7 + lower(n.back())) & 255;
        }
        uint8_t Ids[256] = {};  // id + 1; 0 is free
        TTable() {
            for (int i = 0; i < eEntryElementCount; ++i) {
                size_t at = Slot(kEntryElementNames[i]);
                while (Ids[at]) at = (at + 1) & 255;
                Ids[at] = static_cast<uint8_t>(i + 1);
            }
        }
    };
    static const TTable table;
    if (name.empty()) return -1;
    for (size_t at = TTable::Slot(name); table.Ids[at]; at = (at + 1) & 255) {
        const int id = table.Ids[at] - 1;
        if (SameAsciiName(name, kEntryElementNames[id])) return id;
    }
    return -1;
}

// Wipes all of a text's buffer: what earlier pieces left beyond its size too.
void WipeCapacity(std::string& text) noexcept {
    text.resize(text.capacity());  // within the capacity: no new buffer
    SecureZero(text);
}

// The inner document's text as it arrives: Fill appends a further piece and
// tells whether more may follow.
class TTextSource {
public:
    virtual ~TTextSource() = default;
    virtual bool Fill(std::string& text) = 0;
    // About how many bytes of text are still to come.
    virtual size_t Left() const { return 0; }
    // A source that holds the whole text gives it here instead of through
    // Fill, and is told how much of it has been read and may go.
    virtual std::string_view Whole() const { return {}; }
    virtual void Consumed(size_t) noexcept {}
    // The whole text has arrived and is UTF-8: what it came from may go.
    virtual void Finished() {}
};

// srIncomplete: the text ended inside the document element.
enum TStreamResult { srRead, srNoPasswords, srNotUtf8, srIncomplete };

// An entry's elements by id, the first of each name: its text, and for the
// tree reader (and the stream reader's nested lists) its element.
struct TFieldParts {
    std::string Name, Value, Visible, InputId;
    bool Has[4] = {};
};
struct TEntryParts {
    std::string_view Text[eEntryElementCount];
    const TXmlNode* Node[eEntryElementCount] = {};
    // The stream reader's custom fields, read without a tree: the first
    // FieldCount of Fields, when there is a "customfields" element.
    const std::vector<TFieldParts>* Fields = nullptr;
    size_t FieldCount = 0;
};

bool IsNestedElement(int id) {
    return id == eUrls || id == eCustomFields || id == eTans || id == eAttachments || id == eHItems;
}


class TInnerReader {
public:
    TInnerReader(TPassFile& db, bool encrypted) : FDb(db), FEncrypted(encrypted), FNow(Now()) {}

    // The entries' elements are freed as they are read.
    void Read(TXmlNode& node) {
        ReadValues(node);
        ReadList(*node.GetChildNode("passwords"), FDb.Passwords);
        if (TXmlNode* trash = node.GetChildNode("recyclebin")) ReadList(*trash, FDb.TrashCan);
        ReadLists(node);
    }

    // The same straight from the text's tags: entries are made as their
    // elements close, so no tree of the document is built; the other
    // elements of the top level are small and read as a tree. False when
    // there is no "passwords" element. The text is read piece by piece; a
    // text that turns out not to be UTF-8 stops the reading (srNotUtf8) and
    // leaves the entries read so far in the lists.
    TStreamResult ReadStream(TTextSource& source, size_t sizeHint);

private:
    void ReadValues(TXmlNode& node) {
        auto child = [&](std::string_view name) { return node.GetChildNode(name); };
        FDb.IntEncSalt = std::string(TextOf(child("intencsalt")));
        const int mode = Int32Of(TextOf(child("intencmode")), 0);
        FDb.IntEncMode = mode == 0 ? 1 : static_cast<uint8_t>(mode);
    }

    void ReadLists(TXmlNode& node) {
        auto child = [&](std::string_view name) { return node.GetChildNode(name); };
        FDb.Favorites.SetText(TextOf(child("favorites")));
        FDb.SitesToIgnore.SetText(TextOf(child("sitestoignore")));
        FDb.Categories.SetText(TextOf(child("categories")));
        if (const TXmlNode* n = child("mphistoryitems")) {
            for (const TXmlNode* item : n->ChildNodes) {
                TMPHistoryItem& h = FDb.MPHistoryItems.Add();
                h.Hash = std::string(AttrOf(item, "hash"));
                h.Created = DateOf(AttrOf(item, "created"), 0);
            }
        }
        if (const TXmlNode* n = child("globalfields")) {
            for (const TXmlNode* item : n->ChildNodes) {
                TPswField& f = FDb.GlobalFields.Add();
                f.name = std::string(AttrOf(item, "name"));
                f.Visible = BoolOf(AttrOf(item, "visible"), true);
                if (FEncrypted)
                    f.SetStoredValue(std::string(AttrOf(item, "value")));
                else
                    f.SetValue(AttrOf(item, "value"));
            }
        }
        if (const TXmlNode* n = child("accesspermissions"))
            for (const TXmlNode* item : n->ChildNodes) ReadGrant(*item, FDb.AccessPermissions.AddEmpty());
        FDb.AccessAllow.SetText(TextOf(child("accessallow")));
        FDb.AccessDeny.SetText(TextOf(child("accessdeny")));
        if (const TXmlNode* n = child("accesspolicy")) {
            FDb.AccessPolicy = BoolOf(AttrOf(n, "active"), FDb.AccessPolicy);
            FDb.AccessRights = BitsOf(AttrOf(n, "rights"), FDb.AccessRights);
            FDb.AccessLimitDate = static_cast<TDateTime>(Int32Of(AttrOf(n, "limitdate"), 0));
        }
        if (const TXmlNode* n = child("logaccess")) FDb.LogAcess = Int64Of(TextOf(n), FDb.LogAcess ? 1 : 0) != 0;
        if (const TXmlNode* n = child("reasondelete"))
            FDb.ReasonDelete = Int64Of(TextOf(n), FDb.ReasonDelete ? 1 : 0) != 0;
        FDb.OwnerID = std::string(TextOf(child("ownerid")));
        FDb.UserID = std::string(TextOf(child("userid")));
        if (const TXmlNode* n = child("policyforce")) {
            FDb.PolicyForce = BoolOf(AttrOf(n, "active"), FDb.PolicyForce);
            FDb.DictionaryCheck = BoolOf(AttrOf(n, "dictionary"), FDb.DictionaryCheck);
            FDb.PolicyMinLength = Int32Of(AttrOf(n, "minlength"), FDb.PolicyMinLength);
            FDb.PolicyIncludeAtLeast = BoolOf(AttrOf(n, "includeatleast"), FDb.PolicyIncludeAtLeast);
            FDb.PolicyMinGroups = Int32Of(AttrOf(n, "mingroups"), FDb.PolicyMinGroups);
            FDb.PolicySelectedGroups = Int32Of(AttrOf(n, "selectedgroups"), FDb.PolicySelectedGroups);
        }
        if (const TXmlNode* n = child("iconitems"))
            for (const TXmlNode* item : n->ChildNodes) ReadIcon(*item, FDb.IconItems.Add());
        if (const TXmlNode* n = child("gentemplates"))
            for (const TXmlNode* item : n->ChildNodes) ReadGenTemplate(*item, FDb.GenTemplates.Add());
        if (const TXmlNode* n = child("infoclasses")) FDb.InfoClasses = BitsOf(TextOf(n), 0x7FFFFFFFu);
    }

    // A folder from its attributes (first of each name); false when it has no "name".
    struct TFolderAttrs {
        std::string_view Name, FingerPrint, ImageIndex, ImageCustom, Category, Comments, LastMod;
        bool HasName = false;
    };
    void FillFolder(TInfo2Item& folder, const TFolderAttrs& a) {
        folder.SetIsGroup(true);
        folder.ID = std::string(a.Name);
        folder.SetFingerPrint(std::string(a.FingerPrint));
        folder.ImageIndex = Int32Of(a.ImageIndex, -1);
        folder.ImageCustom = BoolOf(a.ImageCustom, false);
        folder.Category = std::string(a.Category);
        folder.SetStoredComment(a.Comments, &FTexts);
        folder.SetCDate(DateOf(a.LastMod, 0));
    }
    void ReadHistory(const TXmlNode* history, TInfo2Item& entry) {
        if (history)
            for (const TXmlNode* h : history->ChildNodes) ReadEntry(*h, NewItem(entry.EditHistoryItems()));
    }

    static TInfo2Item& NewItem(TInfo2Items& list) { return list.AddUnnamed(); }

    // The list content: folders carry a "name" attribute, everything else is
    // an entry. Walked with an explicit stack and a depth limit.
    // The number of entries and folders of a list content, at every depth.
    static int CountItems(const TXmlNode& top) {
        int count = 0;
        std::vector<const TXmlNode*> work{&top};
        while (!work.empty()) {
            const TXmlNode* n = work.back();
            work.pop_back();
            for (const TXmlNode* c : n->ChildNodes) {
                ++count;
                if (c->HasAttribute("name")) work.push_back(c);
            }
        }
        return count;
    }

    void ReadList(TXmlNode& top, TInfo2Items& list) {
        list.ReserveIndex(CountItems(top));
        struct TFrame {
            TXmlNode* Node;
            size_t Next;
            TInfo2Items* List;
        };
        std::vector<TFrame> stack{{&top, 0, &list}};
        while (!stack.empty()) {
            TFrame& f = stack.back();
            if (f.Next >= f.Node->ChildNodes.Count()) {
                stack.pop_back();
                continue;
            }
            TXmlNode* node = f.Node->ChildNodes[f.Next++];
            TInfo2Items& into = *f.List;
            if (node->HasAttribute("name")) {
                TInfo2Item& folder = NewItem(into);
                FillFolder(folder, {AttrOf(node, "name"), AttrOf(node, "fingerprint"), AttrOf(node, "imageindex"),
                                    AttrOf(node, "imagecustom"), AttrOf(node, "category"), AttrOf(node, "comments"),
                                    AttrOf(node, "lastmod"), true});
                if (node->HasChildNodes()) {
                    if (stack.size() >= static_cast<size_t>(kMaxFolderDepth))
                        throw WithDetail(EInvalidFileFormat(),
                                         Format("folders nested deeper than %d", kMaxFolderDepth));
                    stack.push_back({node, 0, &folder.SubItems});
                }
                continue;
            }
            TInfo2Item& entry = NewItem(into);
            ReadHistory(ReadEntry(*node, entry), entry);
            // Done with its elements: freeing them now lets the next entries reuse the memory.
            node->ChildNodes.Clear();
        }
    }

    // Returns the entry's "hitems" element, when there is one.
    const TXmlNode* ReadEntry(const TXmlNode& node, TInfo2Item& e) {
        TEntryParts parts;
        for (const TXmlNode* c : node.ChildNodes) {
            const int id = EntryElementId(c->NodeName);
            if (id >= 0 && !parts.Node[id]) {
                parts.Node[id] = c;
                parts.Text[id] = c->Text.view();
            }
        }
        return ReadEntry(parts, e);
    }

    const TXmlNode* ReadEntry(const TEntryParts& parts, TInfo2Item& e) {
        const TXmlNode* const* el = parts.Node;
        auto text = [&](int id) { return parts.Text[id]; };
        auto str = [&](int id) { return std::string(parts.Text[id]); };

        e.ID = str(eDescription);
        const int type = Int32Of(text(eType), 0);
        e.SetStoredPass(text(ePassword), &FTexts);
        e.SetStoredLogin(text(eUsername), &FTexts);
        e.SetStoredURL(text(eUrl), &FTexts);
        e.SetStoredComment(text(eComment), &FTexts);
        TDateTime cdate = DateOf(text(eLastModified), FNow);
        e.EDate = DateOf(text(eExpiryDate), kNeverExpires);
        e.Importance = Int32Of(text(eImportance), 1);
        std::string fingerPrint = str(eFingerPrint);
        e.SetFingerPrint(fingerPrint.empty() ? NewFingerPrint() : std::move(fingerPrint));
        e.SecondEye = BoolOf(text(eSecondEye), false);
        if (e.SecondEye) e.IntEncMode = 3;
        e.IntEncMode = ByteOf(text(eIntEncMode), e.IntEncMode);
        e.Template = str(eTemplate);
        e.ImageIndex = Int32Of(text(eImageIndex), -1);
        e.ImageCustom = BoolOf(text(eImageCustom), false);
        e.SetParamStr(str(eParamStr));
        e.Category = str(eCategory);
        e.SetCustomBrowser(str(eCustomBrowser));
        e.ACM = static_cast<TAutoCompleteMethod>(Int32Of(text(eAutoCompleteMethod), 0));
        e.SetLoginId(str(eLoginId));
        e.SetPassId(str(ePassId));
        e.Created = DateOf(text(eCreated), FNow);
        e.LastAccessed = DateOf(text(eLastAccessed), FNow);
        e.DoNotAddon = BoolOf(text(eDoNotAddon), false);
        e.MarkAsSafe = BoolOf(text(eMarkAsSafe), false);
        e.SafeMode = BoolOf(text(eSafeMode), false);
        e.RndType = Int32Of(text(eRndType), 1);
        e.SetRndCustom(str(eRndCustom));
        e.UsageCount = Int32Of(text(eUsageCount), 0);
        e.SetKeepHistory(Int32Of(text(eKeepHistory), e.KeepHistory()));
        e.SetSourceID(str(eSourceId));
        e.SetDeletedBy(str(eDeletedBy));
        e.SetTags(str(eTags));
        e.Author = str(eAuthor);
        e.SetOwnerID(str(eOwnerId));
        e.SetWarnMsg(str(eWarnMsg));
        e.WarnLvl = ByteOf(text(eWarnLvl), 0);
        e.SetWarnVerify(str(eWarnVerify));
        e.ServerRqrd = BoolOf(text(eServerRqrd), false);
        e.SetSecret(str(eSecret));
        if (cdate < 1) cdate = FNow;
        e.SetCDate(cdate);
        if (e.EDate < 1) e.EDate = kNeverExpires;

        if (const TXmlNode* urls = el[eUrls])
            for (const TXmlNode* u : urls->ChildNodes) e.EditURLs().Add(std::string(TextOf(u)));
        if (parts.Fields) {
            e.Fields.Reserve(static_cast<int>(parts.FieldCount));
            for (size_t i = 0; i < parts.FieldCount; ++i) {
                const TFieldParts& c = (*parts.Fields)[i];
                TPswField& f = e.Fields.Add();
                f.name = c.Name;
                f.SetStoredValue(c.Value, &FTexts);
                f.Visible = BoolOf(c.Visible, true);
                f.InputId = c.InputId;
            }
        } else if (const TXmlNode* fields = el[eCustomFields]) {
            for (const TXmlNode* c : fields->ChildNodes) {
                TPswField& f = e.Fields.Add();
                f.name = std::string(AttrOf(c, "name"));
                f.SetStoredValue(AttrOf(c, "value"), &FTexts);
                f.Visible = BoolOf(AttrOf(c, "visible"), true);
                f.InputId = std::string(AttrOf(c, "inputid"));
            }
        }
        // The type's standard layout names and orders the fields just read.
        e.SetInfoClass(static_cast<TInfoClass>(type));
        if (const TXmlNode* tans = el[eTans]) {
            for (const TXmlNode* c : tans->ChildNodes) {
                TTANItem& t = e.EditTANs().Add();
                t.sNumber = std::string(TextOf(c->GetChildNode("number")));
                t.SetStoredValue(std::string(TextOf(c->GetChildNode("value"))));
                t.Used = DateOf(TextOf(c->GetChildNode("used")), 0);
                const double amount = DateOf(TextOf(c->GetChildNode("amount")), 0);
                t.Amount = std::fabs(amount) < 9e14 ? std::llround(amount * 10000.0) : 0;
                t.Comment = std::string(TextOf(c->GetChildNode("comment")));
                t.CCode = std::string(TextOf(c->GetChildNode("ccode")));
            }
        }
        if (const TXmlNode* attachments = el[eAttachments]) {
            for (const TXmlNode* c : attachments->ChildNodes) {
                TAttachment& a = e.EditAttachments().Add();
                a.FileName = std::string(TextOf(c->GetChildNode("filename")));
                a.OriginalPath = std::string(TextOf(c->GetChildNode("originalpath")));
                a.LastModified = DateOf(TextOf(c->GetChildNode("lastmodified")), 0);
                std::string data = Base64Value(TextOf(c->GetChildNode("data")), "attachment/data");
                FillStream(a.Data(), data);
                WipeString(data);
            }
        }
        return el[eHItems];
    }

    void ReadGrant(const TXmlNode& n, TPWDAccessRights& g) {
        g.ID = std::string(AttrOf(&n, "id"));
        g.UserID = std::string(AttrOf(&n, "userid"));
        g.Attr = BitsOf(AttrOf(&n, "attr"), 0);
        g.AttrDeny = BitsOf(AttrOf(&n, "attrdeny"), 0);
        g.Issuer = std::string(AttrOf(&n, "issuer"));
        g.SealStatus = BitsOf(AttrOf(&n, "sealstatus"), 0);
        g.ValidFrom = DateOf(TextOf(n.GetChildNode("validfrom")), 0);
        g.ExpiryDate = DateOf(TextOf(n.GetChildNode("expirydate")), 0);
        g.ItemAllowRights.SetText(TextOf(n.GetChildNode("iar")));
        g.ItemDenyRights.SetText(TextOf(n.GetChildNode("idr")));
        g.Approvers.SetText(TextOf(n.GetChildNode("approvers")));
    }

    void ReadIcon(const TXmlNode& n, TIconItem& icon) {
        icon.CRC = BitsOf(AttrOf(&n, "crc"), 0);
        icon.Hidden = BoolOf(AttrOf(&n, "hidden"), false);
        if (const TXmlNode* s = n.GetChildNode("small"))
            FillStream(icon.SmallData(), Base64Value(TextOf(s), "icon/small"));
        if (const TXmlNode* l = n.GetChildNode("large"))
            FillStream(icon.LargeData(), Base64Value(TextOf(l), "icon/large"));
    }

    void ReadGenTemplate(const TXmlNode& n, TGenTemplate& t) {
        t.TemplateName = std::string(AttrOf(&n, "name"));
        auto flag = [&](const char* name, bool& value) {
            if (const TXmlNode* c = n.GetChildNode(name)) value = BoolOf(TextOf(c), value);
        };
        auto number = [&](const char* name, int& value) {
            if (const TXmlNode* c = n.GetChildNode(name)) value = Int32Of(TextOf(c), value);
        };
        auto text = [&](const char* name, std::string& value) {
            if (const TXmlNode* c = n.GetChildNode(name)) value = std::string(TextOf(c));
        };
        flag("useonlychars", t.UseOnlyChars);
        text("useonlytext", t.UseOnlyText);
        flag("lower", t.Lower);
        number("lowerpos", t.LowerPos);
        flag("upper", t.Upper);
        number("upperpos", t.UpperPos);
        flag("numbers", t.Numbers);
        number("numberspos", t.NumbersPos);
        flag("special", t.Special);
        number("specialpos", t.SpecialPos);
        flag("additional", t.Additional);
        number("additionalpos", t.AdditionalPos);
        text("additionaltext", t.AdditionalText);
        flag("forcepwd", t.ForcePwd);
        flag("exclude2", t.Exclude2);
        text("excludechars", t.ExcludeChars);
        flag("noconsecutive", t.NoConsecutive);
        number("maxlength", t.MaxLength);
        number("rounds", t.Rounds);
        flag("checkdictionary", t.CheckDictionary);
    }

    TPassFile& FDb;
    bool FEncrypted;
    TDateTime FNow;
    // The entries' stored texts, packed together.
    TTextArena FTexts;
};

TStreamResult TInnerReader::ReadStream(TTextSource& source, size_t sizeHint) {
    enum TKind { kSkip, kTree, kRoot, kList, kEntry, kValue, kFields };
    struct TFrame {
        TKind Kind;
        TXmlNode* Node;       // kTree: the element being built
        TInfo2Items* List;    // kList: where its items go
        int Depth;            // kList: 1 at the top, one more per folder
        int Slot;             // kValue: the entry element it is
    };
    std::string win;
    struct TWipeWindow {
        std::string& Text;
        ~TWipeWindow() { WipeCapacity(Text); }
    } wipeWindow{win};
    // The text read: the whole of it, or a window refilled piece by piece.
    const std::string_view whole = source.Whole();
    bool more = false;
    if (whole.empty()) {
        more = source.Fill(win);
        while (more && win.empty()) more = source.Fill(win);
    }
    std::string_view text = whole.empty() ? std::string_view(win) : whole;
    // Up to here the window is known to be UTF-8; pieces are checked up to
    // their last "<", which no UTF-8 sequence can contain.
    size_t checked = 0;
    auto checkUtf8 = [&]() {
        size_t upto = text.size();
        if (more) {
            const size_t lt = text.rfind('<');
            upto = lt == std::string::npos || lt < checked ? checked : lt;
        }
        if (upto > checked && !IsValidUtf8(text.substr(checked, upto - checked))) return false;
        checked = upto;
        if (!more) source.Finished();
        return true;
    };
    if (!checkUtf8()) return srNotUtf8;
    TXmlTagReader r(text, !more);
    std::vector<TFrame> stack;
    stack.reserve(64);
    TXmlNode rest;  // the top level's other elements
    bool rootTaken = false, rootClosed = false, sawPasswords = false, sawTrash = false;
    // An entry takes a kilobyte of text or so: a table too small grows, one too large stays.
    FDb.Passwords.ReserveIndex(static_cast<int>(std::min<size_t>(sizeHint / 1024, 1 << 24)));
    // The entries' blocks are sized by how much of the text is still to come.
    std::optional<TLoadOutlook> own;
    TLoadOutlook& outlook = TLoadOutlook::Current() ? *TLoadOutlook::Current() : own.emplace();
    size_t dropped = 0;  // text bytes read and gone from the window
    auto updateOutlook = [&]() {
        const size_t at = r.Resume();
        outlook.Update(dropped + at, text.size() - std::min(at, text.size()) + source.Left());
        // What lies before the next tag has been taken into the entries.
        if (!whole.empty()) source.Consumed(at);
    };
    int untilUpdate = 0;

    // The entry being read: its elements' texts, nested lists as trees, and
    // the decoded texts of elements that held entities.
    TEntryParts parts;
    TXmlNode nested;
    std::vector<TFieldParts> fields;
    struct TWipeFields {
        std::vector<TFieldParts>& Fields;
        ~TWipeFields() {
            for (TFieldParts& f : Fields)
                for (std::string* t : {&f.Name, &f.Value, &f.Visible, &f.InputId}) SecureZero(*t);
        }
    } wipeFields{fields};
    bool seen[eEntryElementCount] = {};
    std::string scratch[eEntryElementCount];
    std::string nameScratch, valueScratch;
    struct TWipe {
        std::string* Texts;
        size_t Count;
        ~TWipe() {
            for (size_t i = 0; i < Count; ++i) SecureZero(Texts[i]);
        }
    } wipeScratch{scratch, eEntryElementCount}, wipeName{&nameScratch, 1}, wipeValue{&valueScratch, 1};
    auto finishEntry = [&](TInfo2Items& list) {
        TInfo2Item& entry = NewItem(list);
        ReadHistory(ReadEntry(parts, entry), entry);
        for (size_t i = 0; i < parts.FieldCount; ++i) {
            TFieldParts& f = fields[i];
            for (std::string* t : {&f.Name, &f.Value, &f.Visible, &f.InputId}) {
                SecureZero(*t);
                t->clear();
            }
            std::fill(std::begin(f.Has), std::end(f.Has), false);
        }
        parts = TEntryParts();
        std::fill(std::begin(seen), std::end(seen), false);
        nested.ChildNodes.Clear();
        for (std::string& s : scratch)
            if (!s.empty()) {
                SecureZero(s);
                s.clear();
            }
        if (--untilUpdate < 0) {
            untilUpdate = 64;
            updateOutlook();
        }
    };
    auto close = [&]() {
        const TFrame f = stack.back();
        stack.pop_back();
        if (f.Kind == kEntry) finishEntry(*stack.back().List);
    };
    // A tree element with its decoded attributes, like the tree parser builds it.
    auto addTreeChild = [&](TXmlNode& parent) {
        TXmlNode* child = parent.AddChild(r.Name());
        std::string_view name, value;
        while (r.NextAttribute(name, value))
            child->Attributes.Add(XmlDecodeText(name, nameScratch), XmlDecodeText(value, valueScratch));
        return child;
    };

    for (;;) {
        const TXmlTagReader::TKind kind = r.Next();
        if (kind == TXmlTagReader::xtEnd) break;
        if (kind == TXmlTagReader::xtMore) {
            // The open entry's texts move out of the window before it is refilled.
            const char* const from = win.data();
            for (int id = 0; id < eEntryElementCount; ++id) {
                const std::string_view t = parts.Text[id];
                if (t.data() >= from && t.data() < from + win.size()) {
                    scratch[id].assign(t);
                    parts.Text[id] = scratch[id];
                }
            }
            const size_t keep = r.Resume();
            SecureZero(win.data(), keep);
            win.erase(0, keep);
            dropped += keep;
            checked -= std::min(checked, keep);
            more = source.Fill(win);
            text = win;
            if (!checkUtf8()) return srNotUtf8;
            r = TXmlTagReader(text, !more);
            continue;
        }
        if (kind == TXmlTagReader::xtClose) {
            // A closing tag ends the open element whatever its name.
            if (!stack.empty()) {
                close();
                rootClosed = stack.empty();
            }
            continue;
        }
        if (kind == TXmlTagReader::xtDeclaration) {
            // Its text still goes to the open element.
        } else if (stack.empty()) {
            // Anything after the document element is ignored.
            if (rootTaken) break;
            rootTaken = true;
            if (!r.SelfClosing()) stack.push_back({kRoot, nullptr, nullptr, 0, -1});
        } else {
            TFrame& top = stack.back();
            const bool open = !r.SelfClosing();
            switch (top.Kind) {
                case kSkip:
                case kValue:
                    if (open) stack.push_back({kSkip, nullptr, nullptr, 0, -1});
                    break;
                case kFields: {
                    // Each child is a field; the first attribute of a name counts.
                    if (parts.FieldCount == fields.size()) fields.emplace_back();
                    TFieldParts& f = fields[parts.FieldCount++];
                    std::string* const into[4] = {&f.Name, &f.Value, &f.Visible, &f.InputId};
                    static constexpr const char* kFieldAttrs[4] = {"name", "value", "visible", "inputid"};
                    std::string_view name, value;
                    while (r.NextAttribute(name, value)) {
                        const std::string_view n = XmlDecodeText(name, nameScratch);
                        for (int i = 0; i < 4; ++i)
                            if (!f.Has[i] && SameAsciiName(n, kFieldAttrs[i])) {
                                f.Has[i] = true;
                                into[i]->assign(XmlDecodeText(value, valueScratch));
                                break;
                            }
                    }
                    if (open) stack.push_back({kSkip, nullptr, nullptr, 0, -1});
                    break;
                }
                case kTree: {
                    TXmlNode* child = addTreeChild(*top.Node);
                    if (open) stack.push_back({kTree, child, nullptr, 0, -1});
                    break;
                }
                case kRoot: {
                    const std::string_view name = r.Name();
                    TInfo2Items* list = nullptr;
                    if (!sawPasswords && SameAsciiName(name, "passwords")) {
                        sawPasswords = true;
                        list = &FDb.Passwords;
                    } else if (!sawTrash && SameAsciiName(name, "recyclebin")) {
                        sawTrash = true;
                        list = &FDb.TrashCan;
                    } else if (SameAsciiName(name, "passwords") || SameAsciiName(name, "recyclebin")) {
                        if (open) stack.push_back({kSkip, nullptr, nullptr, 0, -1});
                        break;
                    }
                    if (list) {
                        if (open) stack.push_back({kList, nullptr, list, 1, -1});
                    } else {
                        TXmlNode* child = addTreeChild(rest);
                        if (open) stack.push_back({kTree, child, nullptr, 0, -1});
                    }
                    break;
                }
                case kList: {
                    // Folders carry a "name" attribute; the first attribute of a name counts.
                    static constexpr const char* kFolderAttrs[7] = {
                        "name", "fingerprint", "imageindex", "imagecustom", "category", "comments", "lastmod"};
                    std::string values[7];
                    bool has[7] = {};
                    std::string_view name, value;
                    while (r.NextAttribute(name, value)) {
                        const std::string_view n = XmlDecodeText(name, nameScratch);
                        for (int i = 0; i < 7; ++i)
                            if (!has[i] && SameAsciiName(n, kFolderAttrs[i])) {
                                has[i] = true;
                                values[i] = XmlDecodeText(value, valueScratch);
                                break;
                            }
                    }
                    if (!has[0]) {
                        if (open)
                            stack.push_back({kEntry, nullptr, nullptr, 0, -1});
                        else
                            finishEntry(*top.List);
                        break;
                    }
                    if (top.Depth > kMaxFolderDepth)
                        throw WithDetail(EInvalidFileFormat(), Format("folders nested deeper than %d", kMaxFolderDepth));
                    TInfo2Item& folder = NewItem(*top.List);
                    FillFolder(folder, {values[0], values[1], values[2], values[3], values[4], values[5], values[6]});
                    for (std::string& v : values) SecureZero(v);
                    if (open) stack.push_back({kList, nullptr, &folder.SubItems, top.Depth + 1, -1});
                    break;
                }
                case kEntry: {
                    const int id = EntryElementId(r.Name());
                    if (id < 0 || seen[id]) {
                        if (open) stack.push_back({kSkip, nullptr, nullptr, 0, -1});
                    } else if (id == eCustomFields) {
                        seen[id] = true;
                        parts.Fields = &fields;
                        if (open) stack.push_back({kFields, nullptr, nullptr, 0, -1});
                    } else if (IsNestedElement(id)) {
                        seen[id] = true;
                        TXmlNode* child = addTreeChild(nested);
                        parts.Node[id] = child;
                        if (open) stack.push_back({kTree, child, nullptr, 0, -1});
                    } else {
                        seen[id] = true;
                        if (open) stack.push_back({kValue, nullptr, nullptr, 0, id});
                    }
                    break;
                }
            }
        }
        if (!r.HasText()) break;
        // The text after a tag belongs to the element open then.
        if (stack.empty()) continue;
        const TFrame& f = stack.back();
        if (f.Kind == kValue) parts.Text[f.Slot] = XmlDecodeText(r.Text(), scratch[f.Slot]);
        if (f.Kind == kTree) {
            std::string t;
            f.Node->Text = XmlDecodeText(r.Text(), t);
            if (!t.empty()) SecureZero(t);
        }
    }
    // Keep what was read: the open elements end here.
    while (!stack.empty()) close();
    if (!sawPasswords) return srNoPasswords;
    if (!rootClosed) return srIncomplete;
    ReadValues(rest);
    ReadLists(rest);
    return srRead;
}

// ---------------------------------------------------------------- data block

// Bytes not zero-filled first, wiped before they are given back. Large
// buffers are mapped with their pages made at once, which costs far less
// than faulting them in one by one.
class TByteBuffer {
public:
    explicit TByteBuffer(size_t n) : FSize(n), FKeepTo(n) {
        if (n >= kMapMin) {
            void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p != MAP_FAILED) {
                FData = static_cast<uint8_t*>(p);
                FMapped = true;
                return;
            }
        }
        FData = static_cast<uint8_t*>(std::malloc(std::max<size_t>(n, 1)));
        if (!FData) throw std::bad_alloc();
    }
    // Room for up to n bytes, its pages made only where written; the first
    // hugeBytes (whole 2 MiB pieces) are asked for as huge pages. Written
    // tells how many bytes came.
    struct TLazy {};
    TByteBuffer(size_t n, size_t hugeBytes, TLazy) : FSize(n), FKeepTo(n) {
        if (!kAddressSanitizer && n >= kMapMin) {
            // Twice the alignment more, then trimmed to a 2 MiB aligned start.
            const size_t span = n + kHugePage;
            void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (raw != MAP_FAILED) {
                const auto start = reinterpret_cast<uintptr_t>(raw);
                const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
                if (aligned > start) munmap(raw, aligned - start);
                if (start + span > aligned + n) munmap(reinterpret_cast<void*>(aligned + n), start + span - aligned - n);
                FData = reinterpret_cast<uint8_t*>(aligned);
                FMapped = FLazy = true;
                hugeBytes = std::min(hugeBytes, n) & ~(kHugePage - 1);
                if (hugeBytes) madvise(FData, hugeBytes, MADV_HUGEPAGE);
                return;
            }
        }
        FData = static_cast<uint8_t*>(std::malloc(std::max<size_t>(n, 1)));
        if (!FData) throw std::bad_alloc();
    }
    // Only the first n bytes were meant: the rest needs no wiping, but for the
    // few bytes past them that a word-wise writer may have touched.
    void Written(size_t n) noexcept {
        constexpr size_t kWriteSlack = 64;
        FKeepTo = std::clamp(std::min(FSize, n + kWriteSlack), FKeepFrom, FKeepTo);
    }
    // Nothing of it is kept: a lazily mapped buffer wipes only the pages that
    // were written (the others were never made), any other buffer all of it.
    void Discard() noexcept {
        if (FLazy) {
            const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
            const size_t pages = (FSize + page - 1) / page;
            std::vector<unsigned char> resident;
            try {
                resident.resize(pages);
            } catch (...) {
                return Free();
            }
            if (mincore(FData, FSize, resident.data()) == 0) {
                for (size_t i = 0; i < pages; ++i)
                    if (resident[i] & 1) SecureZero(FData + i * page, std::min(page, FSize - i * page));
                FKeepTo = FKeepFrom;
            }
        }
        Free();
    }
    ~TByteBuffer() { Free(); }
    TByteBuffer(const TByteBuffer&) = delete;
    TByteBuffer& operator=(const TByteBuffer&) = delete;

    uint8_t* Data() const noexcept { return FData; }
    size_t Size() const noexcept { return FSize; }
    std::string_view View() const noexcept { return {reinterpret_cast<const char*>(FData), FSize}; }

    // Wipes the bytes outside [from, to) and gives their whole pages back;
    // those bytes read as zeros afterwards. The kept part only ever shrinks.
    void KeepOnly(size_t from, size_t to) noexcept {
        from = std::clamp(from, FKeepFrom, FKeepTo);
        to = std::clamp(to, from, FKeepTo);
        SecureZero(FData + FKeepFrom, from - FKeepFrom);
        SecureZero(FData + to, FKeepTo - to);
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t base = reinterpret_cast<uintptr_t>(FData);
        // Pages wholly inside the buffer and wholly dropped, not given back before.
        auto release = [&](uintptr_t a, uintptr_t b) {
            a = std::max((base + page - 1) & ~(page - 1), a & ~(page - 1));
            b &= ~(page - 1);
            if (a < b) madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
        };
        bool donating = false;
        if (from > FKeepFrom && FLazy) {
            // Whole blocks read already go to the load's pools, which need
            // no new pages for them then; the rest waits for its block.
            constexpr size_t kBlock = TLoadOutlook::kDonatedBlock;
            const size_t upto = from & ~(kBlock - 1);
            donating = upto <= FDonatedTo || TLoadOutlook::Donate(FData + FDonatedTo, upto - FDonatedTo);
            if (donating) FDonatedTo = std::max(FDonatedTo, upto);
        }
        if (from > FKeepFrom && !donating) release(base + std::max(FKeepFrom, FDonatedTo), base + from);
        if (to < FKeepTo) release(base + to + page - 1, base + FSize);
        FKeepFrom = from;
        FKeepTo = to;
    }
    // Like Free, but the whole blocks of the kept bytes, wiped, go to the
    // load on this thread (TLoadOutlook), whose pools need no new pages then.
    void GiveToLoad() noexcept {
        if (!FData || !FMapped) return Free();
        SecureZero(FData + FKeepFrom, FKeepTo - FKeepFrom);
        constexpr uintptr_t kBlock = TLoadOutlook::kDonatedBlock;
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t base = reinterpret_cast<uintptr_t>(FData);
        const uintptr_t end = (base + FSize + page - 1) & ~(page - 1);
        const uintptr_t a = (base + FKeepFrom + kBlock - 1) & ~(kBlock - 1), b = (base + FKeepTo) & ~(kBlock - 1);
        if (a < b && TLoadOutlook::Donate(reinterpret_cast<void*>(a), b - a)) {
            if (a > base) munmap(FData, a - base);
            if (end > b) munmap(reinterpret_cast<void*>(b), end - b);
        } else {
            munmap(FData, FSize);
        }
        FData = nullptr;
        FSize = FKeepFrom = FKeepTo = 0;
    }
    void Free() noexcept {
        if (!FData) return;
        SecureZero(FData + FKeepFrom, FKeepTo - FKeepFrom);
        if (!FMapped)
            std::free(FData);
        else if (FSize > FDonatedTo)  // the rest is the load's
            munmap(FData + FDonatedTo, FSize - FDonatedTo);
        FData = nullptr;
        FSize = FKeepFrom = FKeepTo = 0;
    }

private:
    // Under the address sanitizer the bytes stay on its heap, where it sees
    // each read past their end.
    static constexpr size_t kMapMin = kAddressSanitizer ? SIZE_MAX : size_t{256} << 10;
    static constexpr size_t kHugePage = size_t{2} << 20;
    uint8_t* FData = nullptr;
    size_t FSize, FKeepFrom = 0, FKeepTo;
    bool FMapped = false, FLazy = false;
    size_t FDonatedTo = 0;  // bytes from the start given to the load
};

// The rest of a stream, read straight into a buffer of its size.
std::unique_ptr<TByteBuffer> ReadRest(TStream& stream) {
    const int64_t count = std::max<int64_t>(0, stream.Size() - stream.Position());
    auto bytes = std::make_unique<TByteBuffer>(static_cast<size_t>(count));
    stream.ReadBuffer(bytes->Data(), count);
    return bytes;
}

// Whether the text is UTF-8, all but a part of it that is Base64: its
// decoder refuses every byte above 0x7F, so a file whose Base64 holds one
// is refused whichever encoding it is read in. The part starts and ends at
// ASCII characters, so no sequence crosses its ends.
bool IsUtf8AroundBase64(std::string_view text, std::string_view base64) {
    if (base64.empty() || base64.data() < text.data() || base64.data() + base64.size() > text.data() + text.size())
        return IsValidUtf8(text);
    const size_t from = static_cast<size_t>(base64.data() - text.data());
    return IsValidUtf8(text.substr(0, from)) && IsValidUtf8(text.substr(from + base64.size()));
}

// Inflates into a text whose buffer is reserved up front and wiped whenever
// it has to move.
std::string InflateText(std::string_view packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw WithDetail(EInvalidPassword(), "zlib initialisation failed");
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* s) { inflateEnd(s); });
    std::string out;
    out.reserve(std::min<size_t>(packed.size() * 8, size_t{1} << 30) + 4096);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    size_t left = packed.size();
    constexpr size_t kPiece = 1 << 20;
    for (;;) {
        if (z.avail_in == 0) {
            const size_t n = std::min<size_t>(left, UINT32_MAX);
            z.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        // Grown only when full: a small block costs no megabyte of zeroes.
        if (out.capacity() - out.size() < 4096) {
            std::string bigger;
            bigger.reserve(out.capacity() * 2);
            bigger.append(out);
            SecureZero(out);
            out.swap(bigger);
        }
        const size_t at = out.size();
        const size_t room = std::min<size_t>(out.capacity() - at, kPiece);
        out.resize(at + room);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&z, Z_NO_FLUSH);
        out.resize(at + (room - z.avail_out));
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            SecureZero(out);
            throw WithDetail(EInvalidPassword(), Format("decrypted data block does not inflate (zlib %d)", rc));
        }
        if (rc == Z_BUF_ERROR && z.avail_in == 0 && left == 0) {
            SecureZero(out);
            throw WithDetail(EInvalidPassword(), "decrypted data block ends before its compressed stream");
        }
    }
    return out;
}

// The data block's bytes, decoded and decrypted where its Base64 text lies,
// at offset in bytes: the inner document, compressed or not, as a part of bytes.
std::string_view OpenDataBlock(TByteBuffer& bytes, size_t offset, size_t length, int encType, const TKey256& key) {
    uint8_t* at = bytes.Data() + offset;
    size_t n = 0;
    try {
        n = Base64DecodeInPlace(at, length);
    } catch (const Exception& e) {
        throw WithDetail(EInvalidFileFormat(), "Base64 text of element data: " + e.Message());
    }
    if (encType != etAES_ECB && encType != etAES_CBC) return {};
    const std::span<uint8_t> plain =
        AESDecryptInPlace(at, n, key.data(), key.size(), static_cast<TEncryptionType>(encType));
    // The rest of the file's text goes before the inner document is read.
    const size_t from = static_cast<size_t>(plain.data() - bytes.Data());
    bytes.KeepOnly(from, from + plain.size());
    return {reinterpret_cast<const char*>(plain.data()), plain.size()};
}

// A text handed over whole.
class TWholeText : public TTextSource {
public:
    explicit TWholeText(std::string text) : FText(std::move(text)) {}
    ~TWholeText() override { SecureZero(FText); }
    bool Fill(std::string& text) override {
        text.swap(FText);
        return false;
    }

private:
    std::string FText;
};

// Inflates piece by piece: at least 256 KB, or as much as the text already
// holds, so that a long element costs no quadratic rescanning.
class TInflatedText : public TTextSource {
public:
    // packed is a part of bytes, which the source owns from here: what
    // inflate has taken is wiped and given back piece by piece, the rest
    // once the whole text has arrived.
    TInflatedText(std::unique_ptr<TByteBuffer> bytes, std::string_view packed)
        : FBytes(std::move(bytes)), FLeft(packed.size()) {
        if (inflateInit(&FZ) != Z_OK) throw WithDetail(EInvalidPassword(), "zlib initialisation failed");
        FZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    }
    ~TInflatedText() override { inflateEnd(&FZ); }
    TInflatedText(const TInflatedText&) = delete;
    TInflatedText& operator=(const TInflatedText&) = delete;

    void Finished() override { FBytes->Free(); }
    size_t Left() const override {
        // The packed bytes left, at the rate inflated so far.
        const double rate = FZ.total_in ? static_cast<double>(FZ.total_out) / static_cast<double>(FZ.total_in) : 0;
        return static_cast<size_t>(static_cast<double>(FLeft + FZ.avail_in) * rate);
    }

    bool Fill(std::string& text) override {
        const size_t want = std::max<size_t>(size_t{1} << 18, text.size());
        size_t got = 0;
        bool ended = false;
        while (got == 0 || got < want) {
            if (FZ.avail_in == 0) {
                const size_t n = std::min<size_t>(FLeft, UINT32_MAX);
                FZ.avail_in = static_cast<uInt>(n);
                FLeft -= n;
            }
            const size_t at = text.size();
            // Deflate rarely packs text better than 1:8: a small block gets a
            // small window (the loop goes on when it holds more).
            const size_t likely = std::max<size_t>(size_t{16} << 10, (size_t{FZ.avail_in} + FLeft) * 8);
            const size_t room = std::min<size_t>(std::min(want - std::min(want, got), likely) + 4096, UINT32_MAX);
            if (text.capacity() < at + room) {
                // Grown by hand, so that the old buffer is wiped.
                std::string bigger;
                bigger.reserve(std::max(text.capacity() * 2, at + room));
                bigger.append(text);
                WipeCapacity(text);
                text.swap(bigger);
            }
            text.resize(at + room);
            FZ.next_out = reinterpret_cast<Bytef*>(text.data() + at);
            FZ.avail_out = static_cast<uInt>(room);
            const int rc = inflate(&FZ, Z_NO_FLUSH);
            const size_t n = room - FZ.avail_out;
            text.resize(at + n);
            got += n;
            if (rc == Z_STREAM_END) {
                ended = true;
                break;
            }
            if (rc != Z_OK && rc != Z_BUF_ERROR)
                throw WithDetail(EInvalidPassword(), Format("decrypted data block does not inflate (zlib %d)", rc));
            if (rc == Z_BUF_ERROR && FZ.avail_in == 0 && FLeft == 0)
                throw WithDetail(EInvalidPassword(), "decrypted data block ends before its compressed stream");
        }
        // What inflate has taken goes at once: it never looks back at it.
        const size_t taken = static_cast<size_t>(FZ.next_in - FBytes->Data());
        if (taken - FReleased >= kReleaseStep) {
            FBytes->KeepOnly(taken, FBytes->Size());
            FReleased = taken;
        }
        return !ended;
    }

private:
    // Given back in steps of at least this: each step costs a flush of the address translations.
    static constexpr size_t kReleaseStep = size_t{512} << 10;
    std::unique_ptr<TByteBuffer> FBytes;
    size_t FReleased = 0;
    z_stream FZ{};
    size_t FLeft;
};

// The whole block inflated at once by libdeflate, twice as quick as zlib's
// stream, and read in place; what has been read is wiped and given back as
// it goes. Used up to kWholeMax packed bytes
// (larger blocks keep the stream's small window) and only when the text fits
// kRatio times the packed size: Inflate returns null for a block that does
// not fit or does not inflate, which the stream then reads as before.
class TWholeInflatedText : public TTextSource {
public:
    static constexpr size_t kWholeMax = size_t{32} << 20;

    static std::unique_ptr<TWholeInflatedText> Inflate(std::string_view packed) {
        if (packed.size() > kWholeMax) return nullptr;
        constexpr size_t kRatio = 16;
        // Deflate packs this text about 1:3; the pages up to there come as huge pages.
        // Without the room or the decompressor the stream reads the block.
        std::unique_ptr<TByteBuffer> out;
        try {
            out = std::make_unique<TByteBuffer>(packed.size() * kRatio + (size_t{64} << 10), packed.size() * 3,
                                                TByteBuffer::TLazy{});
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        libdeflate_decompressor* d = libdeflate_alloc_decompressor();
        if (!d) return nullptr;
        size_t in = 0, got = 0;
        const libdeflate_result rc =
            libdeflate_zlib_decompress_ex(d, packed.data(), packed.size(), out->Data(), out->Size(), &in, &got);
        libdeflate_free_decompressor(d);
        if (rc != LIBDEFLATE_SUCCESS) {
            out->Discard();
            return nullptr;
        }
        out->Written(got);
        return std::unique_ptr<TWholeInflatedText>(new TWholeInflatedText(std::move(out), got));
    }

    std::string_view Whole() const override { return FText->View().substr(0, FSize); }
    bool Fill(std::string&) override { return false; }  // read through Whole
    void Consumed(size_t upto) noexcept override {
        if (upto > FReleased && upto - FReleased >= kReleaseStep) {
            FText->KeepOnly(upto, FSize);
            FReleased = upto;
        }
    }

private:
    // Whole blocks at a time, for the load's pools.
    static constexpr size_t kReleaseStep = TLoadOutlook::kDonatedBlock;
    TWholeInflatedText(std::unique_ptr<TByteBuffer> text, size_t size) : FText(std::move(text)), FSize(size) {}
    std::unique_ptr<TByteBuffer> FText;
    size_t FSize, FReleased = 0;
};

// Whether a text begins as the inner document of an encrypted block does:
// with its element "encrypted", after blanks and a declaration. Decrypted
// under a wrong key the bytes are random, so this tells a wrong key from a
// block that is damaged further on. A text that ends before it can tell
// agrees as far as it goes.
bool StartsAsInnerDocument(std::string_view text) {
    size_t i = 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto blanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    blanks();
    if (text.substr(i, 2) == "<?") {
        const size_t end = text.find("?>", i + 2);
        if (end == std::string_view::npos) return text.size() - i < 256;  // a longer one is no declaration
        i = end + 2;
        blanks();
    }
    constexpr std::string_view kRoot = "<encrypted";
    const std::string_view have = text.substr(i, kRoot.size() + 1);
    if (have.size() <= kRoot.size()) return SameAsciiName(have, kRoot.substr(0, have.size()));
    const char after = have.back();
    return SameAsciiName(have.substr(0, kRoot.size()), kRoot) && (after == '>' || after == '/' || isBlank(after));
}

// The same for a compressed block: its first bytes inflated. A zlib error
// there says the key was wrong.
bool InflatesAsInnerDocument(std::string_view packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    unsigned char out[256];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(std::min<size_t>(packed.size(), size_t{1} << 16));
    z.next_out = out;
    z.avail_out = sizeof out;
    int rc = Z_OK;
    while (rc == Z_OK && z.avail_out > 0 && z.avail_in > 0) rc = inflate(&z, Z_SYNC_FLUSH);
    const size_t got = sizeof out - z.avail_out;
    inflateEnd(&z);
    const bool inflates = rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR;
    const bool result = inflates && StartsAsInnerDocument({reinterpret_cast<const char*>(out), got});
    SecureZero(out, sizeof out);
    return result;
}

// ---------------------------------------------------------------- header

void ReadHeader(const TXmlNode& h, TPassFile& db, bool& encrypted) {
    auto text = [&](std::string_view name) { return TextOf(h.GetChildNode(name)); };
    auto str = [&](std::string_view name) { return std::string(text(name)); };
    encrypted = BoolOf(text("encrypted"), true);
    db.Compressed = BoolOf(text("compressed"), false);
    db.NVServer = str("nvserver");
    db.ServerTime = DateOf(text("servertime"), 0);
    db.ServerPort = Int32Of(text("serverport"), 0);
    db.ServerUser = str("serveruser");
    db.SetOffline(BoolOf(text("offline"), false));
    db.AuthType = static_cast<TAuthenticationType>(Int32Of(text("authtype"), 0));
    db.EncType = static_cast<TEncryptionType>(Int32Of(text("enctype"), 0));
    // An unencrypted file's type was never used: an unknown one becomes the default.
    if (!encrypted && db.EncType != etAES_ECB && db.EncType != etAES_CBC) db.EncType = etAES_ECB;
    db.KDFType = static_cast<TKDFType>(Int32Of(text("kdftype"), 0));
    db.KDFIterations = KDFIterationsOf(text("kdfiterations"));
    db.Comments = str("comments");
    db.DataFormat = Int32Of(text("dataformat"), 0);
    db.LastSyncTime = DateOf(text("lastsynctime"), Now());
    db.LastBackup = DateOf(text("lastbackup"), 0);
    db.LastExpiryCheck = DateOf(text("lastexpirycheck"), 0);
    db.LastModified = DateOf(text("lastmodified"), 0);
    db.Hint = str("hint");
    db.FingerPrint = str("fingerprint");
    if (db.FingerPrint.empty()) db.FingerPrint = NewFingerPrint();
    db.BackupInterval = Int32Of(text("backupinterval"), 0);
    db.BackupPath = str("backuppath");
    db.BackupDisplayName = DecryptString(text("backupserver"));
    db.BackupLocation = static_cast<TFileLocation>(Int32Of(text("backuplocation"), 0));
    db.LastShowEditPass = BoolOf(text("lastshoweditpass"), db.LastShowEditPass);
    db.KeepHistory = BoolOf(text("keephistory"), db.KeepHistory);
    db.MaxHistory = Int32Of(text("maxhistory"), db.MaxHistory);
    db.RecycleKeepNumber = Int32Of(text("recyclekeepnumber"), db.RecycleKeepNumber);
    db.ImageIndex = Int32Of(text("imageindex"), -1);
    db.ImageCustom = BoolOf(text("imagecustom"), false);
}

// Reads a whole document into a new, empty database object. ansiInner:
// the inner document is known to hold Windows-1252, not UTF-8.
void ReadDocument(TStream& stream, const TKey256& key, TPassFile& db, bool ansiInner = false) {
    const int64_t start = stream.Position();
    // The data block's Base64 text is decoded straight from the file's bytes,
    // which are wiped when the parser goes.
    struct TWipingDelete {
        void operator()(TXmlParser* p) const {
            p->SecureClear();
            delete p;
        }
    };
    std::unique_ptr<TXmlParser, TWipingDelete> outer(new TXmlParser());
    outer->LongTextMin = 1 << 16;
    std::unique_ptr<TByteBuffer> bytes = ReadRest(stream);
    // The markup is ASCII: the file is parsed before its encoding is known.
    outer->LoadView(bytes->View());
    TXmlNode* root = outer->Root.get();
    TXmlNode* data = root ? root->GetChildNode("data") : nullptr;
    std::string_view dataText = outer->LongText(data);
    if (!IsUtf8AroundBase64(bytes->View(), dataText)) {
        outer->LoadText(AnsiToUtf8(bytes->View()));
        bytes->Free();
        root = outer->Root.get();
        data = root ? root->GetChildNode("data") : nullptr;
        dataText = outer->LongText(data);
    }
    // A cut file still parses; what it holds is marked, not taken for the whole.
    db.Damaged = !outer->RootClosed();
    if (db.Damaged) nvWarning(lcFormat) << "database document ends before its root element closes";
    outer->CopyLongTexts(data);
    if (dataText.empty()) {
        // The nodes hold their own texts.
        outer->SecureClear();
        bytes->Free();
    }
    if (!root || root->ChildNodes.empty()) throw WithDetail(EInvalidFileFormat(), "no root element with children");
    const TXmlNode* header = root->GetChildNode("header");
    if (!header) throw WithDetail(EInvalidFileFormat(), "no element header in " + root->NodeName.str());
    bool encrypted = true;
    ReadHeader(*header, db, encrypted);
    if (!data) throw WithDetail(EInvalidFileFormat(), "no element data in " + root->NodeName.str());

    if (!encrypted) {
        outer->SecureClear();
        if (!data->GetChildNode("passwords")) throw WithDetail(EInvalidFileFormat(), "no element passwords in data");
        TInnerReader(db, false).Read(*data);
        return;
    }
    // The Base64 text is decoded, then decrypted, where it lies: in the
    // file's bytes when the parser left it there, else in a copy.
    size_t offset = 0, length = dataText.size();
    if (!dataText.empty() && bytes->Size() && dataText.data() >= bytes->View().data() &&
        dataText.data() < bytes->View().data() + bytes->Size()) {
        offset = static_cast<size_t>(dataText.data() - bytes->View().data());
    } else {
        const std::string_view text = dataText.empty() ? data->Text.view() : dataText;
        auto copy = std::make_unique<TByteBuffer>(text.size());
        std::memcpy(copy->Data(), text.data(), text.size());
        length = text.size();
        bytes = std::move(copy);
    }
    outer.reset();
    const std::string_view plain = OpenDataBlock(*bytes, offset, length, static_cast<int>(db.EncType), key);
    // Opened by the right key, the block begins as the inner document: what
    // fails after that is damage (a cut or corrupted file), not the password.
    const bool keyRight = !plain.empty() && (db.Compressed ? InflatesAsInnerDocument(plain)
                                                           : StartsAsInnerDocument(plain.substr(0, 256)));
    const auto fail = [keyRight](std::string_view detail) {
        if (keyRight) throw WithDetail(EInvalidFileFormat(), std::string("damaged after the key check: ") += detail);
        throw WithDetail(EInvalidPassword(), detail);
    };
    TStreamResult read = srNoPasswords;
    try {
        const size_t sizeHint = plain.size() * (db.Compressed ? 4 : 1);
        if (db.Compressed && ansiInner) {
            std::string text = InflateText(plain);
            bytes->Free();
            TWholeText converted(AnsiToUtf8(text));
            SecureZero(text);
            read = TInnerReader(db, true).ReadStream(converted, sizeHint);
        } else if (db.Compressed) {
            // The pages done with go to the entries' pools.
            TLoadOutlook outlook;
            // A wrong key needs no attempt: the stream says so at once.
            std::unique_ptr<TWholeInflatedText> whole = keyRight ? TWholeInflatedText::Inflate(plain) : nullptr;
            if (whole) {
                bytes->GiveToLoad();
                read = TInnerReader(db, true).ReadStream(*whole, sizeHint);
            } else {
                TInflatedText source(std::move(bytes), plain);
                read = TInnerReader(db, true).ReadStream(source, sizeHint);
            }
            if (read == srNotUtf8) {
                // Older files hold Windows-1252. What was inflated has gone
                // already, so the file is read again, its text converted.
                db.Passwords.Clear();
                db.TrashCan.Clear();
                whole.reset();
                stream.SetPosition(start);
                ReadDocument(stream, key, db, true);
                return;
            }
        } else {
            std::string text(plain);
            bytes->Free();
            if (!IsValidUtf8(text)) {
                std::string utf8 = AnsiToUtf8(text);
                SecureZero(text);
                text.swap(utf8);
            }
            TWholeText source(std::move(text));
            read = TInnerReader(db, true).ReadStream(source, sizeHint);
        }
    } catch (const EInvalidPassword& e) {
        if (!keyRight) throw;
        fail(e.Detail());
    } catch (const ENVException&) {
        throw;
    } catch (const std::length_error& e) {
        fail(std::string("decrypted data block not read: ") + e.what());
    } catch (const EEncodingError&) {
        fail("decrypted data block is no text");
    }
    if (read == srIncomplete) fail("decrypted data block ends inside its document");
    if (read != srRead) fail("no element passwords in the decrypted data block");
}

}  // namespace

void TPassFile::LoadFromStream(TStream& stream, const TKey256& key) {
    TPassFile fresh;
    // The new trees belong to this database from the start.
    fresh.Passwords.SetPassFile(this);
    fresh.TrashCan.SetPassFile(this);
    ReadDocument(stream, key, fresh);
    TakeLoaded(fresh);
}

void TPassFile::LoadFromFile(const std::string& fileName, const TKey256& key) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file, key);
}

void TPassFile::TakeLoaded(TPassFile& s) {
    // The copies that allocate come first; the rest cannot fail.
    MPHistoryItems.Assign(s.MPHistoryItems);
    GlobalFields.Assign(s.GlobalFields);
    AccessPermissions.Assign(s.AccessPermissions);
    IconItems.Assign(s.IconItems);
    GenTemplates.Assign(s.GenTemplates);

    // The old trees go with the source; nothing of them may stay referenced.
    FWithheld.clear();
    FIndex.clear();
    Passwords.SwapItems(s.Passwords);
    TrashCan.SwapItems(s.TrashCan);

    // Header values.
    Compressed = s.Compressed;
    Damaged = s.Damaged;
    NVServer = std::move(s.NVServer);
    ServerTime = s.ServerTime;
    ServerPort = s.ServerPort;
    ServerUser = std::move(s.ServerUser);
    FOffline = s.FOffline;
    AuthType = s.AuthType;
    EncType = s.EncType;
    KDFType = s.KDFType;
    KDFIterations = s.KDFIterations;
    Comments = std::move(s.Comments);
    DataFormat = s.DataFormat;
    LastSyncTime = s.LastSyncTime;
    LastExpiryCheck = s.LastExpiryCheck;
    LastModified = s.LastModified;
    LastBackup = s.LastBackup;
    Hint = std::move(s.Hint);
    FingerPrint = std::move(s.FingerPrint);
    BackupInterval = s.BackupInterval;
    BackupPath = std::move(s.BackupPath);
    BackupDisplayName = std::move(s.BackupDisplayName);
    BackupLocation = s.BackupLocation;
    LastShowEditPass = s.LastShowEditPass;
    KeepHistory = s.KeepHistory;
    MaxHistory = s.MaxHistory;
    RecycleKeepNumber = s.RecycleKeepNumber;
    ImageIndex = s.ImageIndex;
    ImageCustom = s.ImageCustom;

    // Values and lists of the inner document.
    IntEncSalt = std::move(s.IntEncSalt);
    IntEncMode = s.IntEncMode;
    Favorites = std::move(s.Favorites);
    SitesToIgnore = std::move(s.SitesToIgnore);
    Categories = std::move(s.Categories);
    AccessAllow = std::move(s.AccessAllow);
    AccessDeny = std::move(s.AccessDeny);
    AccessPolicy = s.AccessPolicy;
    AccessRights = s.AccessRights;
    AccessLimitDate = s.AccessLimitDate;
    LogAcess = s.LogAcess;
    ReasonDelete = s.ReasonDelete;
    OwnerID = std::move(s.OwnerID);
    UserID = std::move(s.UserID);
    PolicyForce = s.PolicyForce;
    DictionaryCheck = s.DictionaryCheck;
    PolicyMinLength = s.PolicyMinLength;
    PolicyIncludeAtLeast = s.PolicyIncludeAtLeast;
    PolicyMinGroups = s.PolicyMinGroups;
    PolicySelectedGroups = s.PolicySelectedGroups;
    InfoClasses = s.InfoClasses;
}

}  // namespace nv
