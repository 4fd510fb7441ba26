// Reader of the current database format. A document is read completely into
// a fresh database object first; only then does the target take it over, so
// a failed load never leaves a partly filled database behind.
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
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

constexpr const char* kEntryElementNames[eEntryElementCount] = {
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

// Element names are matched without regard to ASCII case; the names are
// looked up among those of the same length.
int EntryElementId(std::string_view name) {
    constexpr size_t kMaxName = 24;
    struct TByLength {
        std::vector<std::pair<std::string_view, int>> Names[kMaxName + 1];
        TByLength() {
            for (int i = 0; i < eEntryElementCount; ++i) {
                const std::string_view n = kEntryElementNames[i];
                Names[n.size()].emplace_back(n, i);
            }
        }
    };
    static const TByLength table;
    if (name.size() > kMaxName) return -1;
    char lower[kMaxName];
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
    for (const auto& [candidate, id] : table.Names[name.size()])
        if (std::memcmp(candidate.data(), lower, name.size()) == 0) return id;
    return -1;
}

class TInnerReader {
public:
    TInnerReader(TPassFile& db, bool encrypted) : FDb(db), FEncrypted(encrypted), FNow(Now()) {}

    // The entries' elements are freed as they are read.
    void Read(TXmlNode& node) {
        auto child = [&](std::string_view name) { return node.GetChildNode(name); };
        FDb.IntEncSalt = std::string(TextOf(child("intencsalt")));
        const int mode = Int32Of(TextOf(child("intencmode")), 0);
        FDb.IntEncMode = mode == 0 ? 1 : static_cast<uint8_t>(mode);
        ReadList(*child("passwords"), FDb.Passwords);
        if (TXmlNode* trash = child("recyclebin")) ReadList(*trash, FDb.TrashCan);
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

private:
    static TInfo2Item& NewItem(TInfo2Items& list) { return list.Adopt(std::make_unique<TInfo2Item>()); }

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
                folder.SetIsGroup(true);
                folder.ID = std::string(AttrOf(node, "name"));
                folder.SetFingerPrint(std::string(AttrOf(node, "fingerprint")));
                folder.ImageIndex = Int32Of(AttrOf(node, "imageindex"), -1);
                folder.ImageCustom = BoolOf(AttrOf(node, "imagecustom"), false);
                folder.Category = std::string(AttrOf(node, "category"));
                folder.SetStoredComment(std::string(AttrOf(node, "comments")));
                folder.SetCDate(DateOf(AttrOf(node, "lastmod"), 0));
                if (node->HasChildNodes()) {
                    if (stack.size() >= static_cast<size_t>(kMaxFolderDepth))
                        throw WithDetail(EInvalidFileFormat(),
                                         Format("folders nested deeper than %d", kMaxFolderDepth));
                    stack.push_back({node, 0, &folder.SubItems});
                }
                continue;
            }
            TInfo2Item& entry = NewItem(into);
            const TXmlNode* history = ReadEntry(*node, entry);
            if (history)
                for (const TXmlNode* h : history->ChildNodes) ReadEntry(*h, NewItem(entry.HistoryItems));
            // Done with its elements: freeing them now lets the next entries reuse the memory.
            node->ChildNodes.Clear();
        }
    }

    // Returns the entry's "hitems" element, when there is one.
    const TXmlNode* ReadEntry(const TXmlNode& node, TInfo2Item& e) {
        const TXmlNode* el[eEntryElementCount] = {};
        for (const TXmlNode* c : node.ChildNodes) {
            const int id = EntryElementId(c->NodeName);
            if (id >= 0 && !el[id]) el[id] = c;
        }
        auto text = [&](int id) { return TextOf(el[id]); };
        auto str = [&](int id) { return std::string(TextOf(el[id])); };

        e.ID = str(eDescription);
        const int type = Int32Of(text(eType), 0);
        e.SetStoredPass(str(ePassword));
        e.SetStoredLogin(str(eUsername));
        e.SetStoredURL(str(eUrl));
        e.SetStoredComment(str(eComment));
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
        e.ParamStr = str(eParamStr);
        e.Category = str(eCategory);
        e.CustomBrowser = str(eCustomBrowser);
        e.ACM = static_cast<TAutoCompleteMethod>(Int32Of(text(eAutoCompleteMethod), 0));
        e.LoginId = str(eLoginId);
        e.PassId = str(ePassId);
        e.Created = DateOf(text(eCreated), FNow);
        e.LastAccessed = DateOf(text(eLastAccessed), FNow);
        e.DoNotAddon = BoolOf(text(eDoNotAddon), false);
        e.MarkAsSafe = BoolOf(text(eMarkAsSafe), false);
        e.SafeMode = BoolOf(text(eSafeMode), false);
        e.RndType = Int32Of(text(eRndType), 1);
        e.RndCustom = str(eRndCustom);
        e.UsageCount = Int32Of(text(eUsageCount), 0);
        e.SetKeepHistory(Int32Of(text(eKeepHistory), e.KeepHistory()));
        e.SourceID = str(eSourceId);
        e.DeletedBy = str(eDeletedBy);
        e.Tags = str(eTags);
        e.Author = str(eAuthor);
        e.OwnerID = str(eOwnerId);
        e.WarnMsg = str(eWarnMsg);
        e.WarnLvl = ByteOf(text(eWarnLvl), 0);
        e.WarnVerify = str(eWarnVerify);
        e.ServerRqrd = BoolOf(text(eServerRqrd), false);
        e.Secret = str(eSecret);
        if (cdate < 1) cdate = FNow;
        e.SetCDate(cdate);
        if (e.EDate < 1) e.EDate = kNeverExpires;

        if (const TXmlNode* urls = el[eUrls])
            for (const TXmlNode* u : urls->ChildNodes) e.URLs.Add(std::string(TextOf(u)));
        if (const TXmlNode* fields = el[eCustomFields]) {
            for (const TXmlNode* c : fields->ChildNodes) {
                TPswField& f = e.Fields.Add();
                f.name = std::string(AttrOf(c, "name"));
                f.SetStoredValue(std::string(AttrOf(c, "value")));
                f.Visible = BoolOf(AttrOf(c, "visible"), true);
                f.InputId = std::string(AttrOf(c, "inputid"));
            }
        }
        // The type's standard layout names and orders the fields just read.
        e.SetInfoClass(static_cast<TInfoClass>(type));
        if (const TXmlNode* tans = el[eTans]) {
            for (const TXmlNode* c : tans->ChildNodes) {
                TTANItem& t = e.TANs.Add();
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
                TAttachment& a = e.Attachments.Add();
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
};

// ---------------------------------------------------------------- data block

// Inflates into a text whose buffer is reserved up front and wiped whenever
// it has to move.
std::string InflateText(TMemoryStream& packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw WithDetail(EInvalidPassword(), "zlib initialisation failed");
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* s) { inflateEnd(s); });
    std::string out;
    out.reserve(static_cast<size_t>(std::min<int64_t>(packed.Size() * 8, int64_t{1} << 30)) + 4096);
    z.next_in = const_cast<Bytef*>(packed.Memory());
    size_t left = static_cast<size_t>(packed.Size());
    constexpr size_t kPiece = 1 << 20;
    for (;;) {
        if (z.avail_in == 0) {
            const size_t n = std::min<size_t>(left, UINT32_MAX);
            z.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        if (out.capacity() - out.size() < kPiece) {
            std::string bigger;
            bigger.reserve(out.capacity() * 2 + kPiece);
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

// The inner document's text from the Base64 data block.
std::string DecryptDataBlock(std::string_view base64, bool compressed, int encType, const TKey256& key) {
    TMemoryStream cipher;
    cipher.Reserve(static_cast<int64_t>(base64.size() / 4 * 3));
    try {
        TViewStream in(base64);
        Base64DecodeStream(in, cipher);
    } catch (const Exception& e) {
        throw WithDetail(EInvalidFileFormat(), "Base64 text of element data: " + e.Message());
    }
    cipher.SetPosition(0);
    TMemoryStream plain;
    if (encType == etAES_ECB) AESCryptStreamECB(cipher, plain, key.data(), key.size(), false);
    if (encType == etAES_CBC) AESCryptStreamCBC(cipher, plain, key.data(), key.size(), false);
    cipher.Clear();
    if (compressed) return InflateText(plain);
    return plain.DataString();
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
    db.KDFType = static_cast<TKDFType>(Int32Of(text("kdftype"), 0));
    db.KDFIterations = Int32Of(text("kdfiterations"), 4096);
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

// Reads a whole document into a new, empty database object.
void ReadDocument(TStream& stream, const TKey256& key, TPassFile& db) {
    auto outer = std::make_unique<TXmlParser>();
    outer->LoadFromStream(stream);
    outer->SecureClear();  // the nodes hold their own texts
    TXmlNode* root = outer->Root.get();
    if (!root || root->ChildNodes.empty()) throw WithDetail(EInvalidFileFormat(), "no root element with children");
    const TXmlNode* header = root->GetChildNode("header");
    if (!header) throw WithDetail(EInvalidFileFormat(), "no element header in " + root->NodeName.str());
    bool encrypted = true;
    ReadHeader(*header, db, encrypted);
    TXmlNode* data = root->GetChildNode("data");
    if (!data) throw WithDetail(EInvalidFileFormat(), "no element data in " + root->NodeName.str());

    if (!encrypted) {
        if (!data->GetChildNode("passwords")) throw WithDetail(EInvalidFileFormat(), "no element passwords in data");
        TInnerReader(db, false).Read(*data);
        return;
    }
    std::string text = DecryptDataBlock(data->Text.view(), db.Compressed, static_cast<int>(db.EncType), key);
    outer.reset();
    TXmlParser inner;
    try {
        if (!IsValidUtf8(text)) {
            std::string utf8 = AnsiToUtf8(text);
            SecureZero(text);
            text.swap(utf8);
        }
        inner.LoadText(std::move(text));
        inner.SecureClear();
    } catch (...) {
        SecureZero(text);
        inner.SecureClear();
        throw WithDetail(EInvalidPassword(), "decrypted data block not read: " + CurrentExceptionText());
    }
    TXmlNode* node = inner.Root.get();
    if (!node || !node->GetChildNode("passwords"))
        throw WithDetail(EInvalidPassword(), "no element passwords in the decrypted data block");
    TInnerReader(db, true).Read(*node);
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
