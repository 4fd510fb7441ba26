/*
 * Checks that string lists survive being saved to an encrypted file and loaded again, and what
 * happens when the file can't be read or written. DecryptFile decodes the stored bytes without
 * going through LoadStringsEncrypted, so the file format is tested apart from the reader. Each
 * test works in its own temporary folder.
 */
#include "database/format/EncryptedLists.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/Stream.h"
#include "base/StringList.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"

using namespace nv;

namespace {
std::string DecryptFile(const std::string& path) {
    TMemoryStream in(ReadFileBytes(path)), out;
    const TKey128& key = BuiltinStringKey();
    // The final false selects decryption.
    AESCryptStreamECB(in, out, key.data(), key.size(), false);
    return out.DataString();
}
}  // namespace

TEST(EncryptedLists, FileLayout) {
    TempFolder dir;
    const std::string path = dir / "db.fav";
    TStringList list;
    SaveStringsEncrypted(list, path);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadFileBytes(path).size(), 0u);
    list.Add("x");
    // The "x" added before shows that loading an empty file clears the list.
    LoadStringsEncrypted(list, path);
    EXPECT_TRUE(list.Empty());

    // 14 characters and CR LF: one whole block, then a final block of length 0.
    list.Add("ABCDEFGHIJKLMN");
    SaveStringsEncrypted(list, path);
    const std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 32u);
    // ECB blocks don't depend on each other, so the second block can be decrypted alone.
    TMemoryStream last(bytes.substr(16)), plain;
    const TKey128& key = BuiltinStringKey();
    AESCryptStreamECB(last, plain, key.data(), key.size(), false);
    EXPECT_EQ(plain.Size(), 0);  // the final block carries length 0
    EXPECT_EQ(DecryptFile(path), "ABCDEFGHIJKLMN\r\n");
    TStringList back;
    LoadStringsEncrypted(back, path);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back[0], "ABCDEFGHIJKLMN");
}

TEST(EncryptedLists, TextIsWindows1252) {
    TempFolder dir;
    const std::string path = dir / "sites.igns";
    TStringList list;
    list.Add("caf\xC3\xA9.example");  // é exists in the code page
    list.Add("\xE2\x9C\x93 mark");    // a check mark does not
    SaveStringsEncrypted(list, path);
    // The two UTF-8 bytes of é become the single byte E9, and the three of the check mark become
    // one question mark, which loading can't undo.
    EXPECT_EQ(DecryptFile(path), "caf\xE9.example\r\n? mark\r\n");
    TStringList back;
    LoadStringsEncrypted(back, path);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0], "caf\xC3\xA9.example");
    EXPECT_EQ(back[1], "? mark");
}

TEST(EncryptedLists, UnreadableFilesGiveAnEmptyList) {
    TempFolder dir;
    TStringList list;
    list.Add("old");
    LoadStringsEncrypted(list, dir / "missing.fav");
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(FileExists(dir / "missing.fav"));
    // Filled again because the load before emptied the list.
    list.Add("old");
    LoadStringsEncrypted(list, dir.Put("short.fav", "short"));
    EXPECT_TRUE(list.Empty());
    // 40 bytes are two blocks of 16 and 8 left over.
    LoadStringsEncrypted(list, dir.Put("odd.fav", std::string(40, 'z')));  // whole blocks only, no crash
    // A list that cannot be written leaves nothing behind and raises nothing.
    TStringList one;
    one.Add("a");
    SaveStringsEncrypted(one, dir / "no-such-folder/x.fav");
    EXPECT_FALSE(FileExists(dir / "no-such-folder/x.fav"));
}
