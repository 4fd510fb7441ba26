/*
 * Checks that database files and icon pictures are recognised by their content, not by file name
 * or extension. Tables of byte strings go through memory streams to the two stream detectors,
 * which must rewind the stream before reading and leave it at the start. A stream that breaks
 * after its first read covers the error paths. Another test saves one database with the program's
 * own writers and asks for the type of each resulting file, which ties the detector to what is
 * really written.
 */
#include "database/format/FileType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/model/Picture.h"

using namespace nv;

namespace {
// The declaration is 38 characters long, so a root tag directly after it still ends within the
// first 64 bytes, where it is looked for.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kBom = "\xEF\xBB\xBF";

// A stream that reads but fails to rewind after the read.
class TFailingStream : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;
    // The flag is set before the base class reads, so even a short or empty read makes later seeks
    // fail.
    int64_t Read(void* buffer, int64_t count) override {
        FReadDone = true;
        return TMemoryStream::Read(buffer, count);
    }
    // Seeking works until the first read. A detector can therefore move to the start and fetch
    // bytes, and fails only when it tries to go back.
    int64_t Seek(int64_t offset, TSeekOrigin origin) override {
        if (FReadDone) throw EReadError();
        return TMemoryStream::Seek(offset, origin);
    }

private:
    bool FReadDone = false;
};
}  // namespace

// The root tag counts without its closing bracket: 51 spaces and the 13 characters of
// "<passwordfile" make exactly 64 bytes, while 52 spaces push the last character to byte 65 and
// the type becomes unknown. Root names match in all lower or all upper case, not mixed.
TEST(FileType, DetectsByFirstBytes) {
    const struct {
        // A std::string with an explicit length is needed for the rows with zero bytes, which a C
        // string would cut short.
        std::string bytes;
        TFileType type;
    } cases[] = {
        {"", ftUnknown},
        {"P", ftUnknown},
        {"PK\x03\x04 anything", ftPSWE},
        {std::string("\x0EPasswords Plus", 15), ftPSW},
        {kDecl + "<passwordfile version=\"16\">", ftPSWD},
        {kBom + kDecl + "<passwordfile>", ftPSWD},
        {"<PASSWORDFILE>", ftPSWX},
        {"<PasswordFile>", ftUnknown},
        {std::string(51, ' ') + "<passwordfile>", ftPSWD},  // ends at byte 64
        {std::string(52, ' ') + "<passwordfile>", ftUnknown},
        {std::string("\0\0<passwordfile", 15), ftPSWD},
        // Lower case, the header decides: "data" after it is the current
        // format, "passwords" the export form.
        {kDecl + "<passwordfile><header><application>N</application></header><data>x</data>", ftPSWD},
        {kDecl + "\r\n<passwordfile>\r\n<header>\r\n</header>\r\n<passwords>\r\nx", ftPSWX},
        {kDecl + "<passwordfile><header></header>\t <PASSWORDS>", ftPSWX},
        {kDecl + "<passwordfile><header></header><passwords/>", ftPSWX},
        {kDecl + "<passwordfile><header><comments>&lt;/header&gt;&lt;passwords&gt;</comments></header><data>",
         ftPSWD},
        {kDecl + "<passwordfile><header></header><passwordsx>", ftPSWD},
        {kDecl + "<passwordfile><header></header><data><passwords>", ftPSWD},
        {kDecl + "<passwordfile><header></header>\r\n<passwords", ftPSWD},  // cut before the tag ends
        {kDecl + "<passwordfile><header><comments>" + std::string(9000, 'c') + "</comments></header><passwords>",
         ftPSWX},
        {kDecl + "<passwordfile><header>" + std::string(4080, 'c') + "</header>" + std::string(5000, ' ') + "<passwords>",
         ftPSWX},  // the end tag across a read
        {kDecl + "<passwordfile><header>" + std::string(9000, 'c'), ftPSWD},
        {"<PASSWORDFILE><HEADER></HEADER><PASSWORDS>", ftPSWX},
    };
    for (const auto& c : cases) {
        TMemoryStream s(c.bytes);
        // Starting at the end proves that the detector rewinds by itself; reading from here would
        // find no bytes.
        s.SetPosition(static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(DetectStreamFileType(s), c.type) << c.bytes.substr(0, 200);
        // The caller can hand the stream straight on to a reader, so the position must be back at
        // 0 for unknown types too.
        EXPECT_EQ(s.Position(), 0) << c.bytes.substr(0, 200);
    }
}

// Neither exception may leave the detector. The second text would be ftPSWX on a sound stream, so
// the unknown result comes from the failed seek and not from the bytes.
TEST(FileType, StreamErrorsGiveUnknown) {
    TFailingStream s(std::string("PK") + std::string(100, 'x'));
    EXPECT_EQ(DetectStreamFileType(s), ftUnknown);
    TFailingStream xml(kDecl + "<passwordfile><header></header><passwords>");
    EXPECT_EQ(DetectStreamFileType(xml), ftUnknown);
}

// What the program's own writers put into a file, encrypted or not, with a
// header longer than one read: each form is told by its content.
TEST(FileType, EachWrittenFormIsToldByItsContent) {
    const TempFolder tmp;
    TPassFile db;
    db.Loaded();
    db.Passwords.Add().ID = "Mail";
    // The comment ends with the very tags that mark the export form. They must reach the file
    // escaped, or the current format would be taken for an export.
    db.Comments = std::string(6000, 'c') + "</header><passwords>";
    TKey256 key{};
    key.fill(0x21);
    const struct {
        const char* name;
        std::function<void(const std::string&)> save;
        TFileType type;
    } forms[] = {
        {"current.pswd", [&](const std::string& path) { SavePassFileToFile(path, key, db); }, ftPSWD},
        {"plain.pswd",
         [&](const std::string& path) {
             // The unencrypted form is built in memory first and then written out, unlike the
             // other rows, whose writers take a path.
             TMemoryStream s;
             db.SaveToStream(s, false, key);
             SaveFileAtomically(path, s.DataString());
         },
         ftPSWD},
        {"copy.pswx", [&](const std::string& path) { SavePassFileToXMLExport(path, key, db); }, ftPSWX},
        {"export.xml",
         [&](const std::string& path) { ExportPassFileToXML(db, db.Passwords, path, ZeroKey(), true); }, ftPSWX},
        {"container.pswe", [&](const std::string& path) { SavePassFileToZip(path, key, db); }, ftPSWE},
        {"legacy.psw", [&](const std::string& path) { SaveLegacyPassFile(path, key, db); }, ftPSW},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = tmp / form.name;
        form.save(path);
        EXPECT_EQ(DetectFileType(path), form.type);
    }
}

TEST(FileType, DetectFileType) {
    const TempFolder tmp;
    const std::string name = tmp / "filetype-test.pswd";
    // A declaration and an opening tag are enough: detection does not need a complete document.
    SaveFileAtomically(name, kDecl + "<passwordfile>");
    EXPECT_EQ(DetectFileType(name), ftPSWD);
    DeleteFile(name);
    // A file that cannot be opened is reported by an exception, whereas a stream that fails later
    // only gives ftUnknown.
    EXPECT_THROW(DetectFileType(name), EFOpenError);
}

// PNG needs its whole eight-byte signature, so seven bytes stay unknown, while GIF is settled by
// three bytes and BMP and JPEG by two. The icon rows differ only in the third byte, where 1 is
// accepted and 2 is not.
TEST(ImageFormat, DetectsByFirstBytes) {
    const struct {
        std::string bytes;
        int kind;
    } cases[] = {
        {"BM", ifBMP},
        {"\x89PNG\r\n\x1A\n....", ifPNG},
        {"\x89PNG\r\n\x1A", ifUnknown},
        {"GIF", ifGIF},
        {"GIF89a", ifGIF},
        {"\xFF\xD8", ifJPEG},
        {std::string("\0\0\1\0", 4), ifICO},
        {std::string("\0\0\2\0", 4), ifUnknown},
        {"", ifUnknown},
        {"hello", ifUnknown},
    };
    for (const auto& c : cases) {
        TMemoryStream s(c.bytes);
        s.SetPosition(static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(DetectImageFormat(s), c.kind) << c.bytes;
        EXPECT_EQ(s.Position(), 0);
    }
    // "BM" is checked before a read error, the others after it.
    TFailingStream bmp(std::string("BM") + std::string(20, 'x'));
    EXPECT_EQ(DetectImageFormat(bmp), ifBMP);
    TFailingStream gif(std::string("GIF89a") + std::string(20, 'x'));
    EXPECT_EQ(DetectImageFormat(gif), ifUnknown);
}
