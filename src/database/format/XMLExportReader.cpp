#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Globals.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/KeyDerivation.h"
#include "base/SecureMemory.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"
#include "base/XmlParser.h"

namespace nv {

namespace {

// Years 1 to 9999.
constexpr double kMinDate = -693593.0;
constexpr double kMaxDate = 2958466.0;

// A parser that zero-fills the text it parsed, which may be decrypted data.
struct TSecureExportParser : TXmlParser {
    ~TSecureExportParser() override { SecureClear(); }
};

// "True", "False" or a number (non-zero for true); def otherwise.
bool BoolFromText(std::string_view text, bool def) {
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    int value;
    if (TryStrToInt(text, value)) return value != 0;
    return def;
}

bool ChildBool(const TXmlNode& node, std::string_view name, bool def) {
    return BoolFromText(node.GetChildValue(name), def);
}
int ChildInt(const TXmlNode& node, std::string_view name, int def) {
    return StrToIntDef(node.GetChildValue(name), def);
}
// A missing or empty date takes the default; the fixed-position parser would
// read the empty text as 1 January 1899.
TDateTime ChildDateTime(const TXmlNode& node, std::string_view name, TDateTime def) {
    const std::string text = node.GetChildValue(name);
    return text.empty() ? def : ParseDateTimeText(text, def);
}

// The amount of a TAN as a currency value (the amount times 10000, rounded);
// 0 when it is no number or out of the currency's range. Plain decimal texts
// are read exactly, with either separator.
int64_t AmountFromText(std::string_view text) {
    constexpr int64_t kLimit = INT64_MAX / 10000;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    int64_t whole = 0, fraction = 0;
    int digits = 0, fractionDigits = 0;
    bool roundUp = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && whole <= kLimit; ++i, ++digits)
        whole = whole * 10 + (text[i] - '0');
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fractionDigits) {
            if (fractionDigits < 4)
                fraction = fraction * 10 + (text[i] - '0');
            else if (fractionDigits == 4)
                roundUp = text[i] >= '5';
        }
    }
    if (i == text.size() && digits + fractionDigits > 0) {
        if (whole >= kLimit) return 0;
        for (int n = fractionDigits; n < 4; ++n) fraction *= 10;
        const int64_t value = whole * 10000 + fraction + (roundUp ? 1 : 0);
        return negative ? -value : value;
    }
    double value;
    if (!TryStrToFloatAny(text, value)) return 0;
    const double scaled = std::round(value * 10000.0);
    return std::fabs(scaled) < 9.2e18 ? static_cast<int64_t>(scaled) : 0;
}

void ReadFields(const TXmlNode& node, TInfo2Item& e) {
    const std::string fingerPrint = node.GetChildValue("fingerprint");
    e.SetFingerPrint(fingerPrint.empty() ? NewFingerPrint() : fingerPrint);
    e.ID = node.GetChildValue("description");
    const int type = ChildInt(node, "type", 0);
    // A type this program does not know is read as a login entry.
    e.SetInfoClass(type >= icPassword && type <= icTeamViewer ? static_cast<TInfoClass>(type) : icPassword);
    e.SetPass(node.GetChildValue("password"));
    e.SetLogin(node.GetChildValue("username"));
    e.SetURL(node.GetChildValue("url"));
    e.Importance = ChildInt(node, "importance", 1);
    if (e.Importance < 0 || e.Importance > 4) e.Importance = 1;
    e.SecondEye = ChildBool(node, "secondeye", false);
    if (e.SecondEye) e.IntEncMode = 3;
    e.IntEncMode = static_cast<uint8_t>(ChildInt(node, "intencmode", e.IntEncMode));
    e.SetCDate(ChildDateTime(node, "lastmodified", Now()));
    const std::string expiry = node.GetChildValue("expirydate");
    e.EDate = expiry.empty() ? kNeverExpires : ParseDateText(expiry, kNeverExpires);
    e.SetComment(node.GetChildValue("comment"));
    e.SetParamStr(node.GetChildValue("paramstr"));
    e.Category = node.GetChildValue("category");
    e.Template = node.GetChildValue("template");
    if (e.Template.empty() && !e.GetLogin().empty() && !e.GetPass().empty()) e.Template = kDefaultTemplate;
    e.ImageCustom = false;
    if (node.GetChildNode("imageindex")) e.ImageIndex = ChildInt(node, "imageindex", -1);
    e.SetCustomBrowser(node.GetChildValue("custombrowser"));
    const int method = ChildInt(node, "autocompletemethod", acDefault);
    e.ACM = method >= acDefault && method <= acWM1 ? static_cast<TAutoCompleteMethod>(method) : acDefault;
    e.Created = ChildDateTime(node, "created", e.CDate());
    e.LastAccessed = ChildDateTime(node, "lastaccessed", e.CDate());
    e.UsageCount = ChildInt(node, "usagecount", 0);
    e.DoNotAddon = ChildBool(node, "donotaddon", false);
    e.MarkAsSafe = ChildBool(node, "markassafe", false);
    e.SafeMode = ChildBool(node, "safemode", false);
    e.SetSourceID(node.GetChildValue("sourceid"));
    e.SetDeletedBy(node.GetChildValue("deletedby"));
    e.SetOwnerID(node.GetChildValue("ownerid"));
    e.SetTags(node.GetChildValue("tags"));
    e.Author = node.GetChildValue("author");
    e.RndType = ChildInt(node, "rndtype", 1);
    e.SetRndCustom(node.GetChildValue("rndcustom"));
    e.SetKeepHistory(ChildInt(node, "keephistory", e.KeepHistory()));
    e.SetLoginId(node.GetChildValue("loginid"));
    e.SetPassId(node.GetChildValue("passid"));
    e.SetWarnMsg(node.GetChildValue("warnmsg"));
    e.WarnLvl = static_cast<uint8_t>(ChildInt(node, "warnlvl", 0));
    e.SetWarnVerify(node.GetChildValue("warnverify"));
    e.ServerRqrd = ChildBool(node, "serverrqrd", false);
    e.SetSecret(node.GetChildValue("secret"));
    if (!node.HasChildNodes()) return;
    if (const TXmlNode* urls = node.GetChildNode("urls"))
        for (const TXmlNode* url : urls->ChildNodes) e.EditURLs().Add(url->Text);
    if (const TXmlNode* fields = node.GetChildNode("customfields")) {
        // Names fold to one field by ASCII case; an index keeps a hostile
        // entry with very many fields from costing a scan per field.
        std::unordered_map<std::string, TPswField*> byName;
        for (TPswField& f : e.Fields) byName.emplace(LowerCase(f.name), &f);
        for (const TXmlNode* f : fields->ChildNodes) {
            const std::string name = f->GetChildValue("name");
            TPswField*& field = byName[LowerCase(name)];
            if (!field) field = &e.Fields.Add();
            field->name = name;
            field->SetValue(f->GetChildValue("value"));
            field->Visible = ChildBool(*f, "visible", true);
        }
    }
    if (const TXmlNode* tans = node.GetChildNode("tans")) {
        for (const TXmlNode* t : tans->ChildNodes) {
            TTANItem& tan = e.EditTANs().Add();
            tan.sNumber = t->GetChildValue("number");
            tan.SetValue(t->GetChildValue("value"));
            tan.Used = ChildDateTime(*t, "used", 0);
            tan.Amount = AmountFromText(t->GetChildValue("amount"));
            tan.Comment = t->GetChildValue("comment");
            tan.CCode = t->GetChildValue("ccode");
        }
    }
}

// A folder's own values beside its name and fingerprint. An index into the
// exporting database's custom icons means nothing here and is left out.
void ReadFolderAttributes(const TXmlNode& node, TInfo2Item& folder) {
    if (node.HasAttribute("comments")) folder.SetComment(node.GetAttribute("comments"));
    folder.Category = node.GetAttribute("category");
    if (node.HasAttribute("imageindex") && !BoolFromText(node.GetAttribute("imagecustom"), false))
        folder.ImageIndex = StrToIntDef(node.GetAttribute("imageindex"), -1);
    double changed;
    if (TryStrToFloatAny(node.GetAttribute("lastmod"), changed) && changed >= kMinDate && changed <= kMaxDate)
        folder.SetCDate(changed);
}

// The children of a folder element into the list: elements with a "name"
// attribute are folders, all others entries. Iterative, so that no nesting
// of a hostile file can exhaust the stack.
void ReadList(const TXmlNode& group, TInfo2Items& target) {
    struct TFrame {
        const TXmlNode* Node;
        size_t Next;
        TInfo2Items* Target;
    };
    std::vector<TFrame> stack{{&group, 0, &target}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.Next >= frame.Node->ChildNodes.Count()) {
            stack.pop_back();
            continue;
        }
        const TXmlNode& child = *frame.Node->ChildNodes[frame.Next++];
        if (child.HasAttribute("name")) {
            const std::string fingerPrint = child.GetAttribute("fingerprint");
            TInfo2Item& folder = fingerPrint.empty() ? frame.Target->Add() : frame.Target->AddUnnamed();
            if (!fingerPrint.empty()) folder.SetFingerPrint(fingerPrint);
            folder.SetIsGroup(true);
            folder.ID = child.GetAttribute("name");
            ReadFolderAttributes(child, folder);
            // The rest of the program walks folders recursively: as deep as a database may be.
            if (child.HasChildNodes() && stack.size() >= static_cast<size_t>(kMaxFolderDepth))
                throw WithDetail(EInvalidFileFormat(), Format("folders nested deeper than %d", kMaxFolderDepth));
            stack.push_back({&child, 0, &folder.SubItems});
            continue;
        }
        // ReadFields gives every entry its fingerprint.
        TInfo2Item& entry = frame.Target->AddUnnamed();
        ReadFields(child, entry);
        if (const TXmlNode* versions = child.GetChildNode("hitems"))
            for (const TXmlNode* version : versions->ChildNodes)
                ReadFields(*version, entry.EditHistoryItems().AddUnnamed());
    }
}

// Parses the decrypted text of an encrypted block.
void DecryptInto(const TXmlNode& block, const TKey256& key, TXmlParser& parser) {
    std::string plain = CryptString(Trim(block.Text), key.data(), key.size(), false);
    parser.LoadText(std::move(plain));
}

bool HasRoot(const TXmlParser& parser) {
    return parser.Root && !parser.Root->NodeName.empty();
}

// Whether the parsed text ends with the closing tag of its root element, as
// a whole document does and one cut short does not.
bool EndsWithItsRoot(const TXmlParser& parser) {
    if (!HasRoot(parser)) return false;
    const std::string_view text = TrimView(parser.FText);
    const std::string closing = "</" + parser.Root->NodeName.str() + ">";
    return text.size() >= closing.size() && SameText(text.substr(text.size() - closing.size()), closing);
}

// Whether the first cipher block of an encrypted block opens under the key
// as the entries' folder element begins ("<group", after blanks or with a
// declaration). Under a wrong key it is random bytes, so this tells a wrong
// key from a block that is damaged further on.
bool OpensAsFolderElement(std::string_view base64, const TKey256& key) {
    uint8_t block[18];
    size_t n = 0;
    if (base64.size() < 24 || !Base64DecodeInto(base64.substr(0, 24), block, sizeof block, n) || n < 16) return false;
    TAESContext ctx;
    AESInitKey(key.data(), key.size(), ctx, false);
    ctx.CryptBlocks(block, 1);
    std::string_view text(reinterpret_cast<const char*>(block), 16);
    while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\r' || text[0] == '\n'))
        text.remove_prefix(1);
    bool opens = false;
    for (const std::string_view start : {std::string_view("<group"), std::string_view("<?xml")}) {
        const std::string_view have = text.substr(0, start.size());
        if (!have.empty() && SameText(have, start.substr(0, have.size()))) opens = true;
    }
    SecureZero(block, sizeof block);
    return opens;
}

// The recycle bin goes in whole or not at all.
void ReadRecycleBin(const TXmlNode& root, bool encrypted, const TKey256& key, TPassFile& passFile) {
    const TXmlNode* bin = root.GetChildNode("recyclebin");
    if (!bin) return;
    const int before = passFile.TrashCan.Count();
    try {
        TSecureExportParser inner;
        const TXmlNode* group = nullptr;
        if (encrypted) {
            DecryptInto(*bin, key, inner);
            group = inner.Root.get();
        } else if (bin->HasChildNodes()) {
            group = bin->ChildNodes[0];
        }
        if (group) ReadList(*group, passFile.TrashCan);
    } catch (const std::exception&) {
        LogCurrentException(lcFormat, "export: recycle bin left out");
        while (passFile.TrashCan.Count() > before) passFile.TrashCan.Delete(passFile.TrashCan.Count() - 1);
    }
}

void ReadTextBlock(const TXmlNode& root, const char* name, bool encrypted, const TKey256& key, TStringList& list) {
    const TXmlNode* block = root.GetChildNode(name);
    if (!block) return;
    try {
        std::string text = Trim(block->Text);
        if (encrypted) text = Trim(CryptString(text, key.data(), key.size(), false));
        list.SetText(DecodeTextBase64(text));
    } catch (const std::exception&) {
        LogCurrentException(lcFormat, std::string("export: element ") + name + " left out");
    }
}

// The authentication and key derivation a saved copy names in its header
// replace the given ones; a derivation without a count has 4096 iterations.
void ReadKeyDerivation(const TXmlNode& header, TAuthenticationType& authType, TKDFType& kdfType,
                       int32_t& iterations) {
    const std::string auth = header.GetChildValue("authtype");
    if (!auth.empty()) authType = static_cast<TAuthenticationType>(StrToIntDef(auth, atPasswordOnly));
    const std::string kdf = header.GetChildValue("kdftype");
    if (kdf.empty()) return;
    kdfType = static_cast<TKDFType>(StrToIntDef(kdf, kdfLMD));
    iterations = StrToIntDef(header.GetChildValue("kdfiterations"), 4096);
    if (!KDFIterationsAllowed(iterations))
        throw WithDetail(EInvalidFileFormat(), Format("kdfiterations %d above the ceiling", iterations));
}

bool ImportDocument(TPassFile* passFile, TInfo2Items& items, TXmlParser& doc, const TKey256& key) {
    const TXmlNode* root = doc.Root.get();
    if (!HasRoot(doc) || !root->HasChildNodes())
        throw WithDetail(EInvalidFileFormat(), "no root element with children");
    const TXmlNode* header = root->GetChildNode("header");
    if (!header) throw WithDetail(EInvalidFileFormat(), "no element header in " + root->NodeName.str());
    if (passFile) {
        passFile->Comments = header->GetChildValue("comments");
        passFile->Hint = header->GetChildValue("hint");
        passFile->FingerPrint = header->GetChildValue("fingerprint");
        if (passFile->FingerPrint.empty()) passFile->FingerPrint = NewFingerPrint();
        // The key the copy was saved with keeps its derivation.
        ReadKeyDerivation(*header, passFile->AuthType, passFile->KDFType, passFile->KDFIterations);
        // This form holds no attachments, icons, global fields or templates:
        // a save must write the current format rather than this one.
        passFile->NeedConversion = true;
    }
    const bool encrypted = BoolFromText(header->GetChildValue("encrypted"), false);
    const TXmlNode* passwords = root->GetChildNode("passwords");
    if (!passwords) throw WithDetail(EInvalidFileFormat(), "no element passwords in " + root->NodeName.str());
    // A whole database is a whole document; one cut short is damaged, whatever the key.
    if (passFile && !EndsWithItsRoot(doc))
        throw WithDetail(EInvalidFileFormat(), "the document ends inside " + root->NodeName.str());
    if (encrypted) {
        // Opened by the right key, the block begins as a folder element:
        // what fails after that is damage, not the password.
        const bool keyRight = OpensAsFolderElement(Trim(passwords->Text), key);
        const auto fail = [keyRight](const std::string& detail) {
            if (keyRight) throw WithDetail(EInvalidFileFormat(), "damaged after the key check: " + detail);
            throw WithDetail(EInvalidPassword(), detail);
        };
        TSecureExportParser inner;
        try {
            DecryptInto(*passwords, key, inner);
        } catch (const EEncodingError& e) {
            fail(e.what());  // a wrong key gives bytes that are no text
        } catch (const std::exception& e) {
            // Base64 and the cipher's framing fail whatever the key.
            throw WithDetail(EInvalidFileFormat(), std::string("encrypted element passwords not read: ") + e.what());
        }
        if (!HasRoot(inner) || !SameText(inner.Root->NodeName, "group"))
            fail("decrypted element passwords holds no element group");
        if (passFile && !EndsWithItsRoot(inner)) fail("decrypted element passwords ends inside its folder element");
        ReadList(*inner.Root, items);
    } else {
        if (!passwords->HasChildNodes()) throw WithDetail(EInvalidFileFormat(), "element passwords is empty");
        ReadList(*passwords->ChildNodes[0], items);
    }
    if (passFile) {
        ReadRecycleBin(*root, encrypted, key, *passFile);
        ReadTextBlock(*root, "favorites", encrypted, key, passFile->Favorites);
        ReadTextBlock(*root, "sitestoignore", encrypted, key, passFile->SitesToIgnore);
        ReadTextBlock(*root, "categories", encrypted, key, passFile->Categories);
    }
    return true;
}

}  // namespace

bool ImportPassFileFromXML(TPassFile* passFile, TInfo2Items& items, const std::string& fileName, const TKey256& key) {
    TSecureExportParser doc;
    doc.LoadFromFile(fileName);
    return ImportDocument(passFile, items, doc, key);
}

bool ImportPassFileFromXMLStream(TPassFile* passFile, TInfo2Items& items, TStream& stream, const TKey256& key) {
    TSecureExportParser doc;
    doc.LoadFromStream(stream);
    return ImportDocument(passFile, items, doc, key);
}

bool ImportPassFileFromXMLWithPassword(TPassFile* passFile, TInfo2Items& items, const std::string& fileName,
                                       const std::string& password) {
    TKey256 key{};
    struct TClear {
        TKey256& Key;
        ~TClear() { ClearKey(Key); }
    } clear{key};
    DeriveKey(key, password, nullptr, kdfLMD, "", 4096);
    return ImportPassFileFromXML(passFile, items, fileName, key);
}

bool ReadOldXMLFileInfo(const std::string& fileName, std::string& hint, std::string& comments) {
    TCurFile keyInfo;
    return ReadOldXMLFileInfo(fileName, hint, comments, keyInfo);
}

bool ReadOldXMLFileInfo(const std::string& fileName, std::string& hint, std::string& comments, TCurFile& keyInfo) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
    return ReadOldXMLStreamInfo(file, hint, comments, keyInfo);
}

bool ReadOldXMLStreamInfo(TStream& stream, std::string& hint, std::string& comments, TCurFile& keyInfo) {
    TSecureExportParser doc;
    stream.SetPosition(0);
    doc.LoadFromStream(stream);
    stream.SetPosition(0);
    if (!HasRoot(doc) || !doc.Root->HasChildNodes())
        throw WithDetail(EInvalidFileFormat(), "no root element with children");
    const TXmlNode* header = doc.Root->GetChildNode("HEADER");
    if (!header) throw WithDetail(EInvalidFileFormat(), "no element HEADER in " + doc.Root->NodeName.str());
    hint = header->GetChildValue("HINT");
    comments = header->GetChildValue("COMMENTS");
    keyInfo.AuthType = atPasswordOnly;
    keyInfo.KDFType = kdfLMD;
    keyInfo.KDFIterations = 4096;
    ReadKeyDerivation(*header, keyInfo.AuthType, keyInfo.KDFType, keyInfo.KDFIterations);
    keyInfo.KDFSalt = header->GetChildValue("FINGERPRINT");
    return true;
}

std::unique_ptr<TPassFile> LoadPassFileFromXMLExport(const std::string& fileName, const TKey256& key) {
    auto passFile = std::make_unique<TPassFile>();
    ImportPassFileFromXML(passFile.get(), passFile->Passwords, fileName, key);
    passFile->Loaded();
    return passFile;
}

}  // namespace nv
