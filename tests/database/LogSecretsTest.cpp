// A whole run with every category at debug: create, save, open with a wrong
// password, open, export, settings containers with secrets, and damaged files
// on the way. No password, key or decrypted value may reach the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaptureLog.h"
#include "ContainerUtil.h"
#include "DatabaseSample.h"
#include "TempFolder.h"
#include "TestUtil.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"

using namespace nv;
using namespace nv::test;

namespace {

// Each secret has its own text, so a hit in the log tells which value leaked. All have at least 12
// characters and so also take part in the search for their first ten; a new one should keep to
// both rules.
const std::string kMaster = "Master-Tr0ub4dor&3";
const std::string kWrong = "Wrong-C0rrectHorse!";
const std::string kEntryPassword = "Entry-pw-9f8e7d";
const std::string kFieldValue = "Field-PIN-5a4b3c";
const std::string kAddOnPassword = "AddOn-s3cret-77";
const std::string kAzureToken = "Azure-token-eyJhbGciOi";
const std::string kPolicyToken = "Policy-token-4242";
const std::string kServerPassword = "Server-pw-q1w2e3";
const std::string kKeyPassword = "Key-pw-z9x8c7";

// Derives the key as the import by password does: the export is written with KeyOf(kMaster) and
// must open again with the password kMaster. LMD uses neither the salt nor the count given here.
TKey256 KeyOf(const std::string& password) {
    TKey256 key{};
    DeriveKey(key, password, nullptr, kdfLMD, {}, 4096);
    return key;
}

// Damages one byte in place. The open mode has no truncation, so the file keeps its length, and
// XOR with 0x55 changes any byte value. The seekp is needed twice over: reading moved the position
// on by one, and a file stream requires a seek between reading and writing.
void Flip(const std::string& file, size_t at) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(at));
    char c = 0;
    f.get(c);
    f.seekp(static_cast<std::streamoff>(at));
    f.put(static_cast<char>(c ^ 0x55));
}

}  // namespace

TEST(LogSecrets, FullRunAtDebugLogsNoSecret) {
    TempFolder dir;
    const TKey256 key = KeyOf(kMaster);
    // Capturing starts before the first save, so that writing is covered as well as reading.
    CaptureLog log("*=debug");
    {
        TPassFile db;
        FillSample(db);
        // The entry is appended after the sample ones; the checks below find it as the last item
        // of Passwords.
        TInfo2Item& e = AddNamed(db.Passwords, "bank");
        e.SetPass(kEntryPassword);
        e.Fields.Add().SetValue(kFieldValue);
        SavePassFileToFile(dir / "db.pswd", key, db);
        SavePassFileToZip(dir / "db.pswe", key, db);
        ExportPassFileToXML(db, db.Passwords, dir / "export.xml", key, true, {});
    }
    for (const std::string name : {"db.pswd", "db.pswe"}) {
        const bool zip = name == "db.pswe";
        // Picks the loader that fits the container, so both files go through the same checks.
        auto load = [&](const TKey256& k) {
            return zip ? LoadPassFileFromZipFile(dir / name, k) : LoadPassFileFromFile(dir / name, k);
        };
        // The wrong key must be recognised as such. This failure also produces the "Invalid
        // password." line that is looked for at the end.
        EXPECT_THROW(load(KeyOf(kWrong)), EInvalidPassword) << name;
        const auto db = load(key);
        ASSERT_NE(db->FindItem(db->Passwords[db->Passwords.Count() - 1].FingerPrint()), nullptr);
        // Reading the password decrypts it, which puts the plain value within reach of the log
        // during the run.
        EXPECT_EQ(db->Passwords[db->Passwords.Count() - 1].GetPass(), kEntryPassword);
    }
    {
        TPassFile imported;
        EXPECT_ANY_THROW(ImportPassFileFromXMLWithPassword(&imported, imported.Passwords, dir / "export.xml", kWrong));
        // A second target, so that nothing the failed import may have left behind mixes with this
        // one.
        TPassFile back;
        EXPECT_TRUE(ImportPassFileFromXMLWithPassword(&back, back.Passwords, dir / "export.xml", kMaster));
    }
    {
        TSettingsContainer settings;
        settings.SetAddOnPassword(kAddOnPassword);
        settings.SetAzureAccessToken(kAzureToken);
        TServerItem& s = *settings.Servers.Add();
        s.SetHost("sftp.example.org");
        s.SetPassword2(kServerPassword);
        s.SetKeyPassword(kKeyPassword);
        settings.SaveToFile(dir / "norvane.appdata");
        TPolicyContainer policy;
        policy.Token = kPolicyToken;
        policy.SaveToFile(dir / "policy.dat");
        TServerContainer servers;
        servers.Servers.Add()->SetPassword2(kServerPassword);
        {
            // The inner block destroys the stream before servers.dat is opened again for loading.
            TFileStream out(dir / "servers.dat", fmCreate);
            servers.SaveToStream(out);
        }

        TSettingsContainer back;
        EXPECT_TRUE(back.LoadFromFile(dir / "norvane.appdata"));
        EXPECT_EQ(back.AddOnPassword(), kAddOnPassword);
        TServerContainer serversBack;
        EXPECT_TRUE(serversBack.LoadFromFile(dir / "servers.dat"));
        // Damaged copies fail, are logged and kept aside.
        std::filesystem::resize_file(dir / "norvane.appdata", kEncryptHeaderSize + 5);
        Flip(dir / "policy.dat", 8);  // the salt: another key
        TSettingsContainer damaged;
        // Settings containers report damage by returning false, where database files throw.
        EXPECT_FALSE(damaged.LoadFromFile(dir / "norvane.appdata"));
        TPolicyContainer damagedPolicy;
        EXPECT_FALSE(damagedPolicy.LoadFromFile(dir / "policy.dat"));
    }
    // A damaged database: its data block cut to a piece of one cipher block.
    std::string text = ReadFileBytes(dir / "db.pswd");
    const size_t data = text.find("<data>");
    ASSERT_NE(data, std::string::npos);
    // The 6 is the length of "<data>", so both tags stay and only the text between them is
    // replaced. Four Base64 characters make three bytes.
    text.replace(data + 6, text.find("</data>") - data - 6, "QUJD");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded again.
    std::ofstream(dir / "db.pswd", std::ios::binary | std::ios::trunc) << text;
    EXPECT_ANY_THROW(LoadPassFileFromFile(dir / "db.pswd", key));

    const std::string& captured = log.Text();
    // The run logs something to look through: at least the failed loads.
    EXPECT_NE(captured.find("nv.format: info: database not opened: Invalid password."), std::string::npos) << captured;
    EXPECT_NE(captured.find("nv.settings: warning: settings container"), std::string::npos) << captured;

    std::vector<std::string> secrets = {kMaster,     kWrong,       kEntryPassword,  kFieldValue, kAddOnPassword,
                                        kAzureToken, kPolicyToken, kServerPassword, kKeyPassword};
    // A key could be logged in several spellings, so both keys are searched for as hex with either
    // flag value, as Base64 and as raw bytes. Eight raw bytes are enough to catch a dump that was
    // cut off.
    for (const TKey256& k : {key, KeyOf(kWrong)}) {
        const std::string raw(reinterpret_cast<const char*>(k.data()), k.size());
        secrets.push_back(BytesToHex(raw.data(), raw.size(), false));
        secrets.push_back(BytesToHex(raw.data(), raw.size(), true));
        secrets.push_back(Base64Encode(raw));
        secrets.push_back(raw.substr(0, 8));
    }
    for (const std::string& secret : secrets) {
        // The secret is printed as hex, since the raw key bytes are not readable text.
        EXPECT_EQ(captured.find(secret), std::string::npos) << "in the log: " << ToHex(secret);
        // Parts of the texts too: a log line may cut a value.
        if (secret.size() >= 12) {
            // Hex and Base64 forms of a key have 64 and 44 characters and are shortened here too;
            // the eight raw bytes are below the limit and were searched for whole.
            EXPECT_EQ(captured.find(secret.substr(0, 10)), std::string::npos) << ToHex(secret);
        }
    }
}
