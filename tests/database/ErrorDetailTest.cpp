// The readers' errors keep their fixed texts and say in the detail what failed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContainerUtil.h"
#include "DatabaseSample.h"
#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"

using namespace nv;
using namespace nv::test;

namespace {

// The key defaults to the sample key, so only the cases about a wrong key name one. Nothing is
// handed back, because a case is decided by the exception alone.
void LoadDatabase(const std::string& text, const TKey256& key = kSampleKey) {
    TMemoryStream in(text);
    LoadPassFileFromStream(in, key);
}

void ImportExport(const std::string& text) {
    TPassFile db;
    TMemoryStream in(text);
    ImportPassFileFromXMLStream(&db, db.Passwords, in, kSampleKey);
}

// The container bytes go in as they are, so a case can change single bytes of a valid file before
// loading it.
void LoadContainer(const std::string& file) {
    TPolicyContainer p;
    TMemoryStream in(file);
    p.LoadFromStream(in);
}

// Builds a database whose header switches encryption off, so the reader looks for markup directly
// inside data. With a bare header element, as in the Base64 case of the table, the same place is
// read as encoded text instead.
std::string Unencrypted(const std::string& inner) {
    return "<passwordfile><header><encrypted>0</encrypted></header><data>" + inner + "</data></passwordfile>";
}

// Puts one item inside the given number of groups; a depth of 2 gives passwords, group, group,
// item. The reader already refuses kMaxFolderDepth groups, so the table passes the constant itself
// and not one more.
std::string NestedFolders(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<group name=\"g\">";
        close += "</group>";
    }
    return Unencrypted("<passwords>" + open + "<item/>" + close + "</passwords>");
}

// Returns the text of a one-entry database in encrypted form. The compressed flag decides where a
// wrong key is noticed: without compression the decrypted bytes hold no passwords element, with it
// they already fail to inflate.
std::string Saved(bool compressed) {
    TPassFile db;
    db.Loaded();
    AddNamed(db.Passwords, "x");
    db.Compressed = compressed;
    return SaveText(db, true);
}

}  // namespace

// Each row pairs a loader with the exact message and detail it must raise. Where an outer reader
// adds context, it appends it after a semicolon, so a detail reads from the innermost failure
// outwards.
TEST(ErrorDetail, ReadersNameWhatFailed) {
    TempFolder dir;
    // Only the first three bytes are given and the rest become zero. The key has to differ from
    // kSampleKey, or both wrong-key cases would load.
    const TKey256 otherKey = {9, 9, 9};
    // The loaders are std::function because some of them capture dir or otherKey by reference;
    // both are declared before the table and outlive it.
    const struct {
        const char* what;
        std::function<void()> load;
        const char* message;
        std::string detail;
    } cases[] = {
        {"database: no root children", [] { LoadDatabase("<?xml version=\"1.0\"?><passwordfile></passwordfile>"); },
         "Invalid file format.", "no root element with children"},
        {"database: no header", [] { LoadDatabase("<passwordfile><data/></passwordfile>"); }, "Invalid file format.",
         "no element header in passwordfile"},
        {"database: no data", [] { LoadDatabase("<passwordfile><header/></passwordfile>"); }, "Invalid file format.",
         "no element data in passwordfile"},
        {"database: unencrypted without passwords", [] { LoadDatabase(Unencrypted("<favorites>x</favorites>")); },
         "Invalid file format.", "no element passwords in data"},
        {"database: data block not Base64",
         [] { LoadDatabase("<passwordfile><header/><data>a*cd</data></passwordfile>"); }, "Invalid file format.",
         "Base64 text of element data: Invalid Base64 Character"},
        {"database: attachment not Base64",
         [] {
             // The bad text sits in an attachment of an otherwise readable database, so the detail
             // must name attachment/data and not the outer data element.
             LoadDatabase(Unencrypted(
                 "<passwords><item><attachments><attachment><data>@@@@</data></attachment></attachments></item>"
                 "</passwords>"));
         },
         "Invalid file format.", "Base64 text of element attachment/data: Invalid Base64 Character"},
        {"database: folders too deep", [] { LoadDatabase(NestedFolders(kMaxFolderDepth)); }, "Invalid file format.",
         "folders nested deeper than " + std::to_string(kMaxFolderDepth)},
        {"database: another key", [&] { LoadDatabase(Saved(false), otherKey); }, "Invalid password.",
         "no element passwords in the decrypted data block"},
        {"database: another key, compressed", [&] { LoadDatabase(Saved(true), otherKey); }, "Invalid password.",
         "decrypted data block does not inflate (zlib -3)"},
        {"export: no header", [] { ImportExport("<passwordfile><passwords/></passwordfile>"); }, "Invalid file format.",
         "no element header in passwordfile"},
        {"export: no passwords", [] { ImportExport("<passwordfile><header/></passwordfile>"); }, "Invalid file format.",
         "no element passwords in passwordfile"},
        {"settings: unknown framing",
         [] {
             std::string file = MakeContainerFile(Document(""));
             // Bytes 4 and 5 hold the encryption type with the low byte first, so this writes 2,
             // the value the detail reports. The length is given because the literal contains a
             // zero byte.
             file.replace(4, 2, std::string("\x02\x00", 2));
             LoadContainer(file);
         },
         "Invalid file format.", "container header: enctype 2, kdftype 1, iterations 0"},
        {"settings: no properties", [] { LoadContainer(MakeContainerFile(Document(""))); }, "Invalid file format.",
         "no property elements in the decrypted document"},
        {"settings: integer that does not convert",
         [] { LoadContainer(MakeContainerFile(Document("<property name=\"Tag\" kind=\"1\">12x</property>"))); },
         "'12x' is not a valid integer value", "property Tag"},
        {"zip: not an archive",
         [] {
             // The first four bytes are a genuine zip signature, so it takes the archive reader
             // itself to find that nothing usable follows.
             TMemoryStream in(std::string_view("PK\x03\x04 and then nothing"));
             LoadPassFileFromZipStream(in, kSampleKey);
         },
         "Invalid file format.", "zip archive: Not a zip archive"},
        {"zip: no database entry",
         [&] {
             // A well-formed archive that merely lacks the database entry. Commit has to come
             // before the load, which opens the finished file by name.
             TZipWriter writer(dir / "other.pswe");
             writer.Add("notes.txt", "x");
             writer.Commit();
             LoadPassFileFromZipFile(dir / "other.pswe", kSampleKey);
         },
         "Invalid file format.", "no zip entry _database.pswd"},
        {"zip: database entry damaged",
         [&] {
             // Here the archive and the entry name are right and only the XML inside is unusable,
             // so the database reader's own detail comes first and the entry name is added to it.
             TZipWriter writer(dir / "damaged.pswe");
             writer.Add(kContainerDatabaseEntry, "<passwordfile/>");
             writer.Commit();
             LoadPassFileFromZipFile(dir / "damaged.pswe", kSampleKey);
         },
         "Invalid file format.", "no root element with children; zip entry _database.pswd"},
        // Read before any key: a damaged file, never a wrong password.
        {"older binary format: header component",
         [] {
             // The leading byte 0x0E is 14, the length of the version text after it. Four bytes
             // then stand before the component, whose signature TPF1 is one character away from
             // the expected TPF0.
             TMemoryStream in(std::string("\x0E") + "PSW File v.5.0" + "CRC!" + "TPF1 not a component");
             LoadLegacyPassFile(in, kSampleKey);
         },
         "Invalid file format.", "no TPF0 signature; header component; Invalid stream format"},
    };
    // ADD_FAILURE records a loader that returns normally and lets the loop go on, so one broken
    // case does not hide the rest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            ADD_FAILURE() << "loaded";
        } catch (const Exception& e) {
            // The fixed message and the detail are checked separately: the detail must not leak
            // into what().
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.Detail(), c.detail);
        }
    }
}
