/*
 * Checks how the header of a database file is read before a key exists, and how a key is then made
 * from it. A TCurFile takes KDF type, salt and iteration count from the header and keeps them;
 * KeyFromPassword works from these stored values. Opening a file therefore has a fixed order: set
 * the file type, peek, derive the key, load. The salt is the FingerPrint of the saved TPassFile,
 * which is why the tests that create files copy it into a second TCurFile first.
 */
#include "database/format/CurFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "DatabaseSample.h"
#include "TempFolder.h"
#include "base/Exceptions.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/DatabaseFile.h"
#include "database/format/ZipContainer.h"

using namespace nv;
using namespace nv::test;

namespace {

// The stream starts at 5 so that a peek reading from the current position would miss the start of
// the text. It must also leave the stream at 0, ready for the reader that follows. When the peek
// throws, the position is not checked.
TCurFile PeekText(const std::string& text) {
    TCurFile file;
    TMemoryStream stream(text);
    stream.SetPosition(5);
    file.GetInfoFromStream(stream);
    EXPECT_EQ(stream.Position(), 0);
    return file;
}

}  // namespace

TEST(CurFile, HeaderPeekReadsTheKeyDerivationValues) {
    TPassFile db;
    db.Loaded();
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 10000;
    db.EncType = etAES_CBC;
    db.AuthType = atExtKeyOnly;
    db.SetOffline(true);
    db.Comments = "c & d";
    db.Hint = "h";
    db.NVServer = "srv";
    db.ServerPort = 99;
    db.ServerTime = 45000.5;
    db.ServerUser = "u";
    const TCurFile file = PeekText(SaveText(db, true));
    EXPECT_EQ(file.KDFType, kdfPBKDF2);
    EXPECT_EQ(file.KDFIterations, 10000);
    // No element of its own carries the salt: the fingerprint serves as both, so changing it in a
    // saved file would change the derived key.
    EXPECT_EQ(file.KDFSalt, db.FingerPrint);
    EXPECT_EQ(file.EncType, etAES_CBC);
    EXPECT_EQ(file.AuthType, atExtKeyOnly);
    EXPECT_TRUE(file.Offline);
    EXPECT_EQ(file.Comments, "c & d");
    EXPECT_EQ(file.Hint, "h");
    EXPECT_EQ(file.NVServer, "srv");
    EXPECT_EQ(file.ServerPort, 99);
    EXPECT_EQ(file.ServerTime, 45000.5);
    EXPECT_EQ(file.ServerUser, "u");

    db.KDFIterations = 4096;  // not written
    // The text has no count element here, so 4096 must come from the default of the peek.
    EXPECT_EQ(PeekText(SaveText(db, true)).KDFIterations, 4096);
    EXPECT_THROW(PeekText("<passwordfile></passwordfile>"), EInvalidFileFormat);
    EXPECT_THROW(PeekText("<passwordfile><data/></passwordfile>"), EInvalidFileFormat);
    EXPECT_THROW(PeekText("not xml"), EInvalidFileFormat);
}

TEST(CurFile, HeaderPeekReadsLongHeadersToTheirEnd) {
    TempFolder dir;
    TPassFile db;
    db.Loaded();
    db.KDFType = kdfPBKDF2;
    // The fingerprint, the salt of the key, comes after comment and hint.
    db.Comments = std::string(20000, 'c');
    // Together the two texts put 29000 characters in front of the fingerprint, so a peek limited
    // to a short first piece of the file would return an empty or cut salt.
    db.Hint = std::string(9000, 'h');
    for (int i = 0; i < 500; ++i) AddNamed(db.Passwords, "entry");
    const std::string path = dir / "long.pswd";
    SavePassFileToFile(path, kSampleKey, db);
    TCurFile file;
    // The file type is set by the caller and decides how the file is opened; GetInfoFromFile does
    // not work it out from the name.
    file.FileType = ftPSWD;
    file.GetInfoFromFile(path);
    EXPECT_EQ(file.KDFSalt, db.FingerPrint);
    EXPECT_EQ(file.Comments.size(), 20000u);
    EXPECT_EQ(file.KDFType, kdfPBKDF2);

    const std::string zipPath = dir / "long.pswe";
    SavePassFileToZip(zipPath, kSampleKey, db);
    TCurFile zipped;
    zipped.FileType = ftPSWE;
    zipped.GetInfoFromFile(zipPath);
    EXPECT_EQ(zipped.KDFSalt, db.FingerPrint);
    EXPECT_EQ(zipped.Hint.size(), 9000u);

    // Other file types leave the record alone.
    TCurFile other;
    // The path is the same readable .pswd file as above. Only the type differs, so an unchanged
    // salt shows that the type alone made the peek do nothing.
    other.FileType = ftPSW;
    other.KDFSalt = "kept";
    other.GetInfoFromFile(path);
    EXPECT_EQ(other.KDFSalt, "kept");
}

TEST(CurFile, KeyFromPassword) {
    // The remaining 30 bytes are zero, so the XOR below changes just the first two bytes of the
    // built-in key.
    const TKey256 external = {0xFF, 0x01};
    // An empty password skips derivation altogether. That is why even type 7, which is refused
    // below once there is a password, gives the built-in key here.
    for (int type : {0, 1, 7}) {
        TCurFile file;
        file.KDFType = static_cast<TKDFType>(type);
        EXPECT_EQ(file.KeyFromPassword("", nullptr), BuiltinDatabaseKey()) << type;
        TKey256 xored;
        XorKey256(BuiltinDatabaseKey(), external, xored);
        EXPECT_EQ(file.KeyFromPassword("", &external), xored) << type;
    }
    TCurFile file;
    file.KDFType = kdfPBKDF2;
    file.KDFSalt = "SALT";
    file.KDFIterations = 1000;
    TKey256 expected;
    // The expected key comes from DeriveKey with the same values, which shows that KeyFromPassword
    // passes on its stored salt and count.
    DeriveKey(expected, "pw", nullptr, kdfPBKDF2, "SALT", 1000);
    EXPECT_EQ(file.KeyFromPassword("pw", nullptr), expected);
    file.KDFType = static_cast<TKDFType>(7);
    try {
        file.KeyFromPassword("pw", nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown KDF type.");
    }
}

TEST(CurFile, OpensAPbkdf2DatabaseByTheCallersRoad) {
    TempFolder dir;
    TPassFile db;
    db.Loaded();
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 2000;
    db.EncType = etAES_CBC;
    db.Compressed = true;
    AddNamed(db.Passwords, "secret entry");
    // The key must exist before the file is written, so the values that will stand in the header
    // are taken from the database itself.
    TCurFile creator;
    creator.KDFType = db.KDFType;
    creator.KDFSalt = db.FingerPrint;
    creator.KDFIterations = db.KDFIterations;
    const std::string path = dir / "db.pswd";
    SavePassFileToFile(path, creator.KeyFromPassword("master", nullptr), db);

    TCurFile file;
    file.LocalFileName = path;
    file.FileType = DetectFileType(path);
    // This fills in the salt and the count. Deriving the key before it would use the values of a
    // fresh TCurFile and give another key.
    file.GetInfoFromFile(path);
    file.Key = file.KeyFromPassword("master", nullptr);
    EXPECT_EQ(LoadPassFileFromFile(path, file.Key)->Passwords[0].ID, "secret entry");
    EXPECT_THROW(LoadPassFileFromFile(path, file.KeyFromPassword("wrong", nullptr)), EInvalidPassword);
}

TEST(CurFile, ReadsACalibratedIterationCountBackFromBothWriters) {
    TempFolder dir;
    for (TFileType type : {ftPSWD, ftPSWE}) {
        SCOPED_TRACE(type);
        TPassFile db;
        db.Loaded();
        db.KDFType = kdfPBKDF2;
        // The count is neither the default nor a round number, so a reader falling back to a
        // default or rounding it would be noticed, here and in the derived key.
        db.KDFIterations = kMinPBKDF2Iterations + 1234;  // as the calibration gives
        db.EncType = etAES_CBC;
        AddNamed(db.Passwords, "entry");
        TCurFile creator;
        creator.KDFType = db.KDFType;
        creator.KDFSalt = db.FingerPrint;
        creator.KDFIterations = db.KDFIterations;
        const TKey256 key = creator.KeyFromPassword("master", nullptr);
        const std::string path = dir / (type == ftPSWE ? "db.pswe" : "db.pswd");
        if (type == ftPSWE)
            SavePassFileToZip(path, key, db);
        else
            SavePassFileToFile(path, key, db);

        TCurFile file;
        file.FileType = DetectFileType(path);
        // The type picks the peek and the loader below, so a wrong one ends the test.
        ASSERT_EQ(file.FileType, type);
        file.GetInfoFromFile(path);
        EXPECT_EQ(file.KDFType, kdfPBKDF2);
        EXPECT_EQ(file.EncType, etAES_CBC);
        EXPECT_EQ(file.KDFIterations, kMinPBKDF2Iterations + 1234);
        file.Key = file.KeyFromPassword("master", nullptr);
        EXPECT_EQ(file.Key, key);
        auto back = type == ftPSWE ? LoadPassFileFromZipFile(path, file.Key) : LoadPassFileFromFile(path, file.Key);
        EXPECT_EQ(back->KDFIterations, kMinPBKDF2Iterations + 1234);
        EXPECT_EQ(back->Passwords[0].ID, "entry");
    }
}

// One rule for the stored iteration count: 0 (for 4096) up to the ceiling
// opens; any other number, negative, above the ceiling or beyond 32 or 64
// bits, is refused before any work, by the peek and by the reader alike,
// with a message that names the setting and the value as written. A text
// that is no number at all reads as 4096.
TEST(CurFile, IterationCountsOutOfRangeAreRefusedByName) {
    // Two values guard against narrowing: 4294967296 is 2 to the power of 32, and both it and its
    // negative would become 0 when cut to 32 bits. As 0 is an accepted count, the range has to be
    // checked on the wide number.
    const struct {
        std::string written;
        bool refused;
        int32_t opened;  // the count read when not refused
    } cases[] = {
        {"2147483647", true, 0},
        {std::to_string(kMaxKDFIterations + 1), true, 0},
        {"-5", true, 0},
        {"-1", true, 0},
        {"4294967296", true, 0},
        {"-4294967296", true, 0},
        {"123456789012345678901234567890", true, 0},
        {std::to_string(kMaxKDFIterations), false, kMaxKDFIterations},
        {"600000", false, 600000},
        {"0", false, 0},
        {"many", false, 4096},
    };
    TPassFile db;
    db.Loaded();
    db.KDFType = kdfPBKDF2;
    // Any count but 4096 would do; that one is not written, and there would be no element to
    // replace.
    db.KDFIterations = 12345;
    const std::string saved = SaveText(db, true);
    const std::string element = "<kdfiterations>12345</kdfiterations>";
    ASSERT_NE(saved.find(element), std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        std::string text = saved;
        text.replace(text.find(element), element.size(), "<kdfiterations>" + c.written + "</kdfiterations>");
        if (!c.refused) {
            EXPECT_EQ(PeekText(text).KDFIterations, c.opened);
            continue;
        }
        const auto expectNamed = [&](const std::function<void()>& read) {
            try {
                read();
                ADD_FAILURE() << "not refused";
            } catch (const EKDFIterationsOutOfRange& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("\"kdfiterations\""), std::string::npos) << message;
                // The leading \" is \" and the closing full stop enclose the value, so a shortened
                // or converted number in the message does not match.
                EXPECT_NE(message.find(" is " + c.written + "."), std::string::npos) << message;
            }
        };
        expectNamed([&] { PeekText(text); });
        expectNamed([&] {
            TMemoryStream stream(text);
            LoadPassFileFromStream(stream, ZeroKey());
        });
        int64_t count = 0;
        // KeyFromPassword can only be tried with counts that fit its 32-bit field, such as -5 or
        // 2147483647. For 4294967296 the condition fails and the two readers remain the only
        // check.
        if (ParseFileInteger(c.written, count) && count >= INT32_MIN && count <= INT32_MAX) {
            TCurFile file;
            file.KDFType = kdfPBKDF2;
            file.KDFIterations = static_cast<int32_t>(count);
            expectNamed([&] { file.KeyFromPassword("master", nullptr); });
        }
    }
}
