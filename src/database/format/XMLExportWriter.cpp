/*
 * Builds an XML export of a password database in memory and, through ExportPassFileToXML, saves it
 * to a file. Text travels through two buffers: the outer tags and the header go straight to FOut,
 * while entries and lists gather in FBlock until FlushBlock moves them over, encrypted when there
 * is a key. A block must therefore be flushed before the tag that closes it is written.
 * ExportPassFileToXMLText decides whether the export is a full copy that ignores read rights, and
 * runs a writer for one pass. Buffers that held plain text are wiped after use.
 */
#include <filesystem>
#include <vector>

#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "base/XmlEscape.h"
#include "database/model/Globals.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/XMLExport.h"

namespace nv {

namespace {

const char* const kSchema = "https://www.orlimet.com/schemas/passwordfile/15.0/passwordfile.xsd";
// Minutes are nn here because mm already stands for the month in the same pattern. The fmt
// attribute that DateElem writes spells them mm.
const char* const kExportDateTimeFormat = "dd.mm.yyyy hh:nn:ss";
const char* const kExportCRLF = "\r\n";

// True is "-1", not "1". The imagecustom attribute of a folder does not use this and writes "1"
// instead.
std::string BoolText(bool value) {
    return value ? "-1" : "0";
}

// "%8.2f" of a currency value, without the process locale.
std::string ExportAmountText(int64_t amount) {
    // The amount counts ten-thousandths, and half a cent rounds away from zero: 12345 gives (12345
    // + 50) / 100 = 123 cents, "1.23", while 12350 gives 124 cents, "1.24".
    const bool negative = amount < 0;
    // Negating as unsigned keeps the lowest int64_t value well defined, where a signed minus would
    // overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const uint64_t cents = (magnitude + 50) / 100;
    // The sign depends on the rounded cents, so -49 becomes 0 cents and prints "0.00" without a
    // minus. The two digits are taken singly to keep a leading zero: 105 cents print as "1.05".
    std::string text = (negative && cents ? "-" : "") + std::to_string(cents / 100) + "." +
                       static_cast<char>('0' + cents % 100 / 10) + static_cast<char>('0' + cents % 10);
    // "1.23" gets four blanks in front; a text of eight or more characters stays whole.
    if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
    return text;
}

// Holds the database, the key and the filter by reference, so the caller must keep them alive
// until Write returns.
class TExportWriter {
public:
    // The stem of the file name serves as the name of a group without an owner folder:
    // "/data/Main.xml" gives "Main". A key equal to ZeroKey() turns encryption off for the whole
    // export.
    TExportWriter(TPassFile& passFile, const std::string& fileName, const TKey256& key, bool recursive,
                  const TExportFilter& filter, bool fullCopy)
        : FPassFile(passFile),
          FName(std::filesystem::path(fileName).stem().string()),
          FKey(key),
          FEncrypt(!SameKey(key, ZeroKey())),
          FRecursive(recursive),
          FFilter(filter),
          FFullCopy(fullCopy) {}
    // Matters when Write is left by an exception: the buffers may then still hold plain entries.
    // After a normal run both are already empty.
    ~TExportWriter() {
        WipeString(FOut);
        WipeString(FBlock);
    }
    TExportWriter(const TExportWriter&) = delete;
    TExportWriter& operator=(const TExportWriter&) = delete;

    // Each FlushBlock comes before the closing tag, because Out bypasses the block: without it the
    // entries would land after "</passwords>". The recycle bin and the lists are added only when
    // items is the database's own Passwords object, compared by address, so exporting a subfolder
    // leaves them out.
    std::string Write(TInfo2Items& items) {
        Out("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
        Out(std::string("<passwordfile xmlns=\"") + kSchema + "\">");
        WriteHeader();
        Out("<passwords>");
        WriteEntries(items);
        FlushBlock();
        Out("</passwords>");
        if (&items == &FPassFile.Passwords) {
            Out("<recyclebin>");
            WriteEntries(FPassFile.TrashCan);
            FlushBlock();
            Out("</recyclebin>");
            WriteTextBlock("favorites", FPassFile.Favorites);
            WriteTextBlock("sitestoignore", FPassFile.SitesToIgnore);
            WriteTextBlock("categories", FPassFile.Categories);
        }
        Out("</passwordfile>");
        // A moved-from string has no guaranteed content; clearing it gives the destructor a known,
        // empty buffer.
        std::string result = std::move(FOut);
        FOut.clear();
        return result;
    }

private:
    // Whatever goes through here stays readable even in an encrypted export. Content that has to
    // be encrypted belongs in Line or the element helpers.
    void Out(std::string_view line) {
        FOut.append(line);
        FOut.append(kExportCRLF);
    }
    void Line(std::string_view line) {
        FBlock.append(line);
        FBlock.append(kExportCRLF);
    }
    // The elements go straight into the block, without a copy of their own.
    void Elem(std::string_view name, std::string_view text) {
        // The text is not escaped, so it must not contain markup characters. The callers pass
        // numbers, BoolText and amounts; free text goes through TextElem.
        FBlock.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
        FBlock.append(kExportCRLF);
    }
    // The text escaped, blanks at its ends as character references.
    void TextElem(std::string_view name, std::string_view text) {
        FBlock.append("<").append(name).append(">");
        EscapeXMLKeepEdgesTo(text, [this](std::string_view chunk) { FBlock.append(chunk); });
        FBlock.append("</").append(name).append(">").append(kExportCRLF);
    }
    // A secret held for the element only, wiped afterwards.
    void SecretElem(std::string_view name, std::string text) {
        // Taking the text by value gives this method its own copy to wipe. The copy that went into
        // FBlock is wiped later by FlushBlock.
        TextElem(name, text);
        WipeString(text);
    }
    void IntElem(std::string_view name, int64_t value) { Elem(name, IntToStr(value)); }
    // The header passes &FOut, since its dates stand outside the encrypted blocks; without a
    // target the element joins the current block.
    void DateElem(std::string_view name, TDateTime value, std::string* into = nullptr) {
        std::string& out = into ? *into : FBlock;
        out.append("<").append(name).append(" fmt=\"dd.mm.yyyy hh:mm:ss\">");
        out.append(FormatDateTime(kExportDateTimeFormat, value));
        out.append("</").append(name).append(">").append(kExportCRLF);
    }
    // An attribute of an opening tag: a blank, the name and the escaped value in quotes.
    void Attribute(std::string_view name, std::string_view value) {
        FBlock.append(" ").append(name).append("=\"");
        EscapeXMLKeepEdgesTo(value, [this](std::string_view chunk) { FBlock.append(chunk); });
        FBlock.append("\"");
    }

    // The block written since the last flush goes out as it is or, with a
    // key, as one line of its encrypted text.
    void FlushBlock() {
        // Each block is encrypted by itself and the tags around it stay plain, so the frame of the
        // document can be parsed without the key. Wiping comes before clear(), which alone would
        // leave the old characters in the buffer's memory.
        if (FEncrypt) {
            const std::string line = CryptString(FBlock, FKey.data(), FKey.size(), true);
            Out(line);
        } else {
            FOut.append(FBlock);
        }
        WipeString(FBlock);
        FBlock.clear();
    }

    // Written with Out, never through the block, so a reader can learn from it that the file is
    // encrypted, and how its key is derived, before it has the key.
    void WriteHeader() {
        Out("<header>");
        Out("<application>Norvane</application>");
        Out("<version>16.0.0</version>");
        Out("<comments>" + EscapeXML(FPassFile.Comments) + "</comments>");
        Out("<hint>" + EscapeXML(FPassFile.Hint) + "</hint>");
        Out("<fingerprint>" + EscapeXML(FPassFile.FingerPrint) + "</fingerprint>");
        DateElem("datetime", Now(), &FOut);
        Out(std::string("<encrypted>") + (FEncrypt ? "True" : "False") + "</encrypted>");
        Out("<backupinterval>" + IntToStr(FPassFile.BackupInterval) + "</backupinterval>");
        DateElem("lastbackup", FPassFile.LastBackup, &FOut);
        if (FEncrypt) {
            // How the database key comes from the password, for the prompt
            // that opens this copy again; without these the older derivation.
            if (FPassFile.AuthType != atPasswordOnly) Out("<authtype>" + IntToStr(FPassFile.AuthType) + "</authtype>");
            if (FPassFile.KDFType != kdfLMD) {
                Out("<kdftype>" + IntToStr(FPassFile.KDFType) + "</kdftype>");
                Out("<kdfiterations>" + IntToStr(FPassFile.KDFIterations) + "</kdfiterations>");
            }
        }
        Out("</header>");
    }

    // A null folder means a list without an owner: the group then takes the export file's name and
    // the database's fingerprint, and has none of the other attributes.
    void OpenGroup(const TInfo2Item* folder) {
        FBlock.append("<group");
        if (folder) {
            Attribute("name", folder->ID);
            Attribute("fingerprint", folder->FingerPrint());
            Attribute("imageindex", IntToStr(folder->ImageIndex));
            Attribute("imagecustom", folder->ImageCustom ? "1" : "0");
            // The date goes out as a plain number with a fixed point as separator, unlike the
            // formatted dates of the entries.
            Attribute("lastmod", FloatToStrSep(folder->CDate(), '.'));
            Attribute("category", folder->Category);
            Attribute("comments", folder->GetComment());
        } else {
            Attribute("name", FName);
            Attribute("fingerprint", FPassFile.FingerPrint);
        }
        FBlock.append(">").append(kExportCRLF);
    }

    // The list as one folder element, its folders nested (without recursion
    // in the code, so that no depth of the tree can exhaust the stack).
    void WriteEntries(TInfo2Items& list) {
        // Each frame is an open group and the position of its next child. A root holding entry A
        // and then folder F with entry B gives: group, A, group F, B, end of F, end of root.
        struct TFrame {
            TInfo2Items* List;
            int Next;
        };
        std::vector<TFrame> stack;
        OpenGroup(list.GetOwner());
        stack.push_back({&list, 0});
        while (!stack.empty()) {
            // This reference into the vector becomes invalid once push_back below grows it. That
            // is why Next is advanced before the push and frame is not touched after it.
            TFrame& frame = stack.back();
            if (frame.Next >= frame.List->Count()) {
                Line("</group>");
                stack.pop_back();
                continue;
            }
            TInfo2Item& item = (*frame.List)[frame.Next++];
            // The filter sees folders too: rejecting one drops its whole subtree, whatever the
            // filter would say about the entries inside.
            if (FFilter && !FFilter(item)) continue;
            if (item.IsGroup()) {
                // Without recursion a subfolder leaves no trace, not even an empty group.
                if (FRecursive) {
                    OpenGroup(&item);
                    stack.push_back({&item.SubItems, 0});
                }
                continue;
            }
            // Entries the user may not read are left out silently, except in a full copy, which
            // must hold them.
            if (!FFullCopy && !item.CanRead()) continue;
            Line("<item>");
            WriteFields(item);
            if (!item.HistoryItems().Empty()) {
                Line("<hitems>");
                // Past versions use the same fields as the entry, but histories of their own are
                // not followed.
                for (const TInfo2Item& version : item.HistoryItems()) {
                    Line("<hitem>");
                    WriteFields(version);
                    Line("</hitem>");
                }
                Line("</hitems>");
            }
            Line("</item>");
        }
    }

    void WriteFields(const TInfo2Item& e) {
        TextElem("description", e.ID);
        IntElem("type", e.InfoClass());
        SecretElem("password", e.GetPass());
        TextElem("username", e.GetLogin());
        TextElem("url", e.GetURL());
        TextElem("comment", e.GetComment());
        DateElem("lastmodified", e.CDate());
        // Values up to 1 and those from kNeverExpires on both mean no expiry date and are written
        // as 00.00.0000, so 0 gives that placeholder too.
        if (e.EDate > 1 && e.EDate < kNeverExpires)
            Line("<expirydate fmt=\"dd.mm.yyyy\">" + FormatDateTime("dd.mm.yyyy", e.EDate) + "</expirydate>");
        else
            Line("<expirydate fmt=\"dd.mm.yyyy\">00.00.0000</expirydate>");
        IntElem("importance", e.Importance);
        TextElem("fingerprint", e.FingerPrint());
        IntElem("intencmode", e.IntEncMode);
        TextElem("template", e.Template);
        // With a custom image, or with index -1, both elements are missing. Where imagecustom does
        // appear in an entry it is therefore "0".
        if (!e.ImageCustom && e.ImageIndex != -1) {
            IntElem("imageindex", e.ImageIndex);
            Elem("imagecustom", BoolText(false));
        }
        TextElem("paramstr", e.ParamStr());
        TextElem("category", e.Category);
        TextElem("custombrowser", e.CustomBrowser());
        IntElem("autocompletemethod", e.ACM);
        TextElem("loginid", e.LoginId());
        TextElem("passid", e.PassId());
        DateElem("created", e.Created);
        DateElem("lastaccessed", e.LastAccessed);
        Elem("donotaddon", BoolText(e.DoNotAddon));
        Elem("markassafe", BoolText(e.MarkAsSafe));
        Elem("safemode", BoolText(e.SafeMode));
        IntElem("rndtype", e.RndType);
        TextElem("rndcustom", e.RndCustom());
        IntElem("usagecount", e.UsageCount);
        IntElem("keephistory", e.KeepHistory());
        // An entry may have no collection, so the pointer is tested first. Where it was deleted
        // from, and by whom, is written for entries in the recycle bin.
        if (e.Collection() && e.Collection()->IsTrash()) {
            // Escaped like every other text, so that no value can end the element early.
            TextElem("sourceid", e.SourceID());
            TextElem("deletedby", e.DeletedBy());
        }
        TextElem("tags", e.Tags());
        TextElem("author", e.Author);
        TextElem("ownerid", e.OwnerID());
        TextElem("warnmsg", e.WarnMsg());
        IntElem("warnlvl", e.WarnLvl);
        TextElem("warnverify", e.WarnVerify());
        Elem("serverrqrd", BoolText(e.ServerRqrd));
        TextElem("secret", e.Secret());
        // Empty lists, here and for the fields and TANs below, leave out their enclosing element
        // altogether.
        if (!e.URLs().Empty()) {
            Line("<urls>");
            for (const std::string& url : e.URLs()) TextElem("url", url);
            Line("</urls>");
        }
        if (!e.Fields.Empty()) {
            Line("<customfields>");
            for (const TPswField& field : e.Fields) {
                Line("<field>");
                TextElem("name", field.name);
                SecretElem("value", field.GetValue());
                Elem("visible", BoolText(field.Visible));
                Line("</field>");
            }
            Line("</customfields>");
        }
        if (!e.TANs().Empty()) {
            Line("<tans>");
            for (const TTANItem& tan : e.TANs()) {
                Line("<tan>");
                TextElem("number", tan.sNumber);
                SecretElem("value", tan.GetValue());
                // A value up to 1 counts as not used, and the element is then missing.
                if (tan.Used > 1) DateElem("used", tan.Used);
                Elem("amount", ExportAmountText(tan.Amount));
                TextElem("comment", tan.Comment);
                TextElem("ccode", tan.CCode);
                Line("</tan>");
            }
            Line("</tans>");
        }
    }

    // The list's lines as one Base64 line.
    void WriteTextBlock(const char* name, const TStringList& list) {
        // The tags go to FOut directly and the content forms a block of its own, so an encrypted
        // export holds the encrypted form of the Base64 line. Base64 has no characters that XML
        // needs escaped, hence plain Line.
        Out(std::string("<") + name + ">");
        Line(EncodeTextBase64(list.Text()));
        FlushBlock();
        Out(std::string("</") + name + ">");
    }

    TPassFile& FPassFile;
    std::string FName;
    const TKey256& FKey;
    bool FEncrypt;
    bool FRecursive;
    const TExportFilter& FFilter;
    bool FFullCopy;
    std::string FOut;
    std::string FBlock;
};

}  // namespace

std::string ExportPassFileToXMLText(TPassFile& passFile, TInfo2Items& items, const std::string& fileName,
                                    const TKey256& key, bool recursive, const TExportFilter& filter) {
    // An encrypted export of the whole database is its copy (the save and
    // backup paths): nothing the user's rights hide may be lost from it.
    const bool fullCopy = !SameKey(key, ZeroKey()) && &items == &passFile.Passwords && !filter;
    if (!fullCopy) return TExportWriter(passFile, fileName, key, recursive, filter, false).Write(items);
    // Declared before the writer so that the scope lasts through the whole walk of the tree and
    // ends once the text is complete. Partial, filtered or unencrypted exports take the branch
    // above and keep the read checks.
    TPassFile::TFullTreeScope fullTree(passFile);
    return TExportWriter(passFile, fileName, key, recursive, filter, true).Write(items);
}

void ExportPassFileToXML(TPassFile& passFile, TInfo2Items& items, const std::string& fileName, const TKey256& key,
                         bool recursive, const TExportFilter& filter) {
    // The text may hold every password in plain form, so it is wiped whether the save succeeds or
    // throws; the exception then goes on to the caller.
    std::string text = ExportPassFileToXMLText(passFile, items, fileName, key, recursive, filter);
    try {
        SaveFileAtomically(fileName, text);
    } catch (...) {
        WipeString(text);
        throw;
    }
    WipeString(text);
}

// Passing the Passwords list itself, and not a copy, is what makes the writer add the recycle bin
// and the lists.
void SavePassFileToXMLExport(const std::string& fileName, const TKey256& key, TPassFile& passFile) {
    ExportPassFileToXML(passFile, passFile.Passwords, fileName, key, true);
}

}  // namespace nv
