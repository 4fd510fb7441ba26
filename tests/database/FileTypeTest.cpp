#include "database/format/FileType.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/model/Picture.h"

using namespace nv;

namespace {
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kBom = "\xEF\xBB\xBF";

// A stream that reads but fails to rewind after the read.
class TFailingStream : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;
    int64_t Read(void* buffer, int64_t count) override {
        FReadDone = true;
        return TMemoryStream::Read(buffer, count);
    }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override {
        if (FReadDone) throw EReadError();
        return TMemoryStream::Seek(offset, origin);
    }

private:
    bool FReadDone = false;
};
}  // namespace

TEST(FileType, DetectsByFirstBytes) {
    const struct {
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
    };
    for (const auto& c : cases) {
        TMemoryStream s(c.bytes);
        s.SetPosition(static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(DetectStreamFileType(s), c.type) << c.bytes;
        EXPECT_EQ(s.Position(), 0) << c.bytes;
    }
}

TEST(FileType, StreamErrorsGiveUnknown) {
    TFailingStream s(std::string("PK") + std::string(100, 'x'));
    EXPECT_EQ(DetectStreamFileType(s), ftUnknown);
}

TEST(FileType, DetectFileType) {
    const TempFolder tmp;
    const std::string name = tmp / "filetype-test.pswd";
    SaveFileAtomically(name, kDecl + "<passwordfile>");
    EXPECT_EQ(DetectFileType(name), ftPSWD);
    DeleteFile(name);
    EXPECT_THROW(DetectFileType(name), EFOpenError);
}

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
