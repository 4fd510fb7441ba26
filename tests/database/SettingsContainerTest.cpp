#include "database/settings/SettingsContainer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <locale>
#include <string>

#include "TempFolder.h"
#include "ContainerUtil.h"
#include "TestUtil.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "database/crypto/StringCrypt.h"

namespace nv {
namespace {

using test::Document;
using test::MakeContainerFile;
using test::OpenContainerFile;

std::string SavedContainer(TCustomSettingsContainer& c) {
    TMemoryStream s;
    c.SaveToStream(s);
    return s.DataString();
}

void LoadSettingsContainer(TCustomSettingsContainer& c, const std::string& file) {
    TMemoryStream s(file);
    c.LoadFromStream(s);
}

TEncryptHeader HeaderOf(const std::string& file) {
    return TEncryptHeader::Decode(reinterpret_cast<const uint8_t*>(file.data()));
}

// ---- the file

TEST(SettingsContainer, NewContainerWritesHeaderWithCBCAndPBKDF2) {
    TSettingsContainer c;
    c.Servers.Add()->SetHost("one.example");
    const std::string file = SavedContainer(c);
    ASSERT_GT(file.size(), kEncryptHeaderSize);
    EXPECT_EQ(test::ToHex(file.substr(0, 8)), "1920f6b301000100");
    const TEncryptHeader h = HeaderOf(file);
    EXPECT_EQ(h.Compression, 0);
    EXPECT_EQ(h.ReservedWord, 0);
    EXPECT_EQ(h.Iterations, 0u);
    EXPECT_NE(h.KDFSalt, TKey256{});

    TSettingsContainer back;
    LoadSettingsContainer(back, file);
    ASSERT_EQ(back.Servers.Count(), 1);
    EXPECT_EQ(back.Servers.GetItems(0).Host(), "one.example");

    // The same container keeps its salt; another one gets its own.
    EXPECT_EQ(HeaderOf(SavedContainer(c)).KDFSalt, h.KDFSalt);
    TSettingsContainer other;
    EXPECT_NE(HeaderOf(SavedContainer(other)).KDFSalt, h.KDFSalt);
}

TEST(SettingsContainer, RoundTripsUnderEveryHeaderForm) {
    const test::TFileForm forms[] = {
        {false, 0, 0, 0},  // no header: ECB with the built-in key
        {true, 0, 0, 0},  {true, 1, 0, 0}, {true, 0, 1, 0}, {true, 1, 1, 0}, {true, 1, 1, 10000}, {true, 0, 1, 1},
    };
    const std::string doc = Document(
        "<property name=\"Active\" type=\"Boolean\" kind=\"3\">True</property>"
        "<property name=\"Token\" type=\"string\" kind=\"18\">T-1</property>");
    for (const auto& f : forms) {
        SCOPED_TRACE(testing::Message() << f.Header << f.EncType << f.KDFType << " " << f.Iterations);
        const std::string file = MakeContainerFile(doc, f);
        TPolicyContainer c;
        LoadSettingsContainer(c, file);
        EXPECT_TRUE(c.Active);
        EXPECT_EQ(c.Token, "T-1");

        const std::string again = SavedContainer(c);
        const TEncryptHeader h = HeaderOf(again);
        EXPECT_EQ(h.Signature, kEncryptHeaderSignature);
        if (f.Header) {  // the file's header and key are kept
            EXPECT_EQ(again.substr(0, kEncryptHeaderSize), file.substr(0, kEncryptHeaderSize));
        } else {  // a file without header gets one
            EXPECT_EQ(h.EncType, 1);
            EXPECT_EQ(h.KDFType, 1);
            EXPECT_EQ(h.Iterations, 0u);
        }
        TPolicyContainer back;
        LoadSettingsContainer(back, again);
        EXPECT_TRUE(back.Active);
        EXPECT_EQ(back.Token, "T-1");
    }
}

TEST(SettingsContainer, IterationsZeroMeansFourThousandNinetySix) {
    const std::string doc = Document("<property name=\"Token\" type=\"string\" kind=\"18\">x</property>");
    // ECB: the same file every time, so a wrong key fails the same way every time.
    const std::string implicit = MakeContainerFile(doc, {true, 0, 1, 0});
    std::string explicitCount = MakeContainerFile(doc, {true, 0, 1, 4096});
    // Same key, so the ciphertext of the implicit count reads under 4096 too.
    std::string patched = implicit;
    patched.replace(44, 4, explicitCount.substr(44, 4));
    TPolicyContainer a, b;
    LoadSettingsContainer(a, patched);
    EXPECT_EQ(a.Token, "x");
    // A header that claims another count derives another key.
    patched.replace(44, 4, std::string("\x10\x27\0\0", 4));  // 10000
    EXPECT_THROW(LoadSettingsContainer(b, patched), Exception);
}

TEST(SettingsContainer, HostileFilesFailWithClearErrors) {
    const std::string doc = Document("<property name=\"Token\" type=\"string\" kind=\"18\">x</property>");
    const std::string good = MakeContainerFile(doc);
    TMemoryStream plain(doc), wrongKey;
    const TKey256 zero{};
    AESCryptStreamECB(plain, wrongKey, zero.data(), zero.size(), true);
    auto withHeaderField = [&](size_t offset, std::string bytes) {
        std::string f = good;
        f.replace(offset, bytes.size(), bytes);
        return f;
    };
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"short", "0123456789"},
        {"unknown EncType", withHeaderField(4, std::string("\x02\x00", 2))},
        {"unknown KDFType", withHeaderField(6, std::string("\x07\x00", 2))},
        {"huge iteration count", withHeaderField(44, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"truncated ciphertext", good.substr(0, kEncryptHeaderSize + 5)},
        {"another key", wrongKey.DataString()},
        {"not XML", MakeContainerFile("just some text")},
        {"root without children", MakeContainerFile(Document(""))},
        {"only a declaration", MakeContainerFile("<?xml version=\"1.0\"?>")},
    };
    for (const auto& c : cases) {
        TPolicyContainer p;
        try {
            LoadSettingsContainer(p, c.file);
            ADD_FAILURE() << c.what << " loaded";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid file format.") << c.what;
        }
    }
}

TEST(SettingsContainer, ValuesThatDoNotConvertEndTheLoad) {
    const struct {
        const char* element;
        const char* message;
    } cases[] = {
        {"<property name=\"Tag\" kind=\"1\">12x</property>", "'12x' is not a valid integer value"},
        {"<property name=\"Tag\" kind=\"1\">99999999999</property>", "'99999999999' is not a valid integer value"},
        {"<property name=\"TimeStamp\" kind=\"4\">1.5</property>", "'1.5' is not a valid floating point value"},
        {"<property name=\"TimeStamp\" kind=\"4\">nan</property>", "'nan' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        TPolicyContainer p;
        try {
            LoadSettingsContainer(p, MakeContainerFile(Document(c.element)));
            ADD_FAILURE() << c.element;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// ---- the document

TEST(SettingsContainer, DocumentOfNewContainersIsExact) {
    TSettingsContainer s;
    s.Servers.Add();
    s.CustomBrowsers.Add("  Web & <Co> = \"/usr/bin/web\" 'x' ");
    EXPECT_EQ(s.DocumentText(),
              Document("<property name=\"Servers\" type=\"TServerItems\" kind=\"7\">"
                       "<item type=\"TServerItem\">"
                       "<property name=\"ServerType\" type=\"TServerType\" kind=\"3\">stFTP</property>"
                       "<property name=\"Path\" type=\"string\" kind=\"18\">/</property>"
                       "<property name=\"ServiceID\" type=\"Integer\" kind=\"1\">0</property>"
                       "</item></property>"
                       "<property name=\"GenTemplates\" type=\"TGenTemplates\" kind=\"7\"></property>"
                       "<property name=\"SitesToIgnoreStatic\" type=\"TStrings\" kind=\"7\"></property>"
                       "<property name=\"CustomBrowsers\" type=\"TStrings\" kind=\"7\">"
                       "<line>Web &amp; &lt;Co&gt; = &quot;/usr/bin/web&quot; &apos;x&apos;</line></property>"
                       "<property name=\"IsValidAddOnPassword\" type=\"Boolean\" kind=\"3\">False</property>"
                       "<property name=\"TrustedURIs\" type=\"TStrings\" kind=\"7\"></property>"));

    TPolicyContainer p;
    EXPECT_EQ(p.DocumentText(),
              Document("<property name=\"Active\" type=\"Boolean\" kind=\"3\">False</property>"
                       "<property name=\"MasterPassword\" type=\"TMasterPasswordPolicy\" kind=\"7\">"
                       "<property name=\"MinAge\" type=\"Integer\" kind=\"1\">1</property>"
                       "<property name=\"MinLength\" type=\"Integer\" kind=\"1\">8</property></property>"
                       "<property name=\"AllowedLocations\" type=\"TAllowedLocations\" kind=\"7\"></property>"
                       "<property name=\"ActionPolicy\" type=\"TActionPolicy\" kind=\"7\"></property>"
                       "<property name=\"OptionsPolicy\" type=\"TOptionsPolicy\" kind=\"7\"></property>"));
    // The saved file holds exactly that document.
    EXPECT_EQ(OpenContainerFile(SavedContainer(p)), p.DocumentText());
}

TEST(SettingsContainer, DefaultsDecideWhatIsWritten) {
    TPolicyContainer p;
    p.Tag = 5;
    p.Token = "   ";  // not empty, so written, and trimmed to nothing
    p.TimeStamp = 1.5;
    p.AllowedLocations.USB = true;
    p.MasterPassword.SelectedGroups = 0xFFFFFFFF;
    p.OptionsPolicy.Expiration = 3;
    const std::string doc = p.DocumentText();
    for (const char* part : {
             "<property name=\"Tag\" type=\"Integer\" kind=\"1\">5</property>",
             "<property name=\"Token\" type=\"string\" kind=\"18\"></property>",
             "<property name=\"TimeStamp\" type=\"TDateTime\" kind=\"4\">1,5</property>",
             "<property name=\"USB\" type=\"Boolean\" kind=\"3\">True</property>",
             "<property name=\"SelectedGroups\" type=\"Cardinal\" kind=\"1\">4294967295</property>",
             "<property name=\"Expiration\" type=\"Integer\" kind=\"1\">3</property>",
         })
        EXPECT_NE(doc.find(part), std::string::npos) << part;
    EXPECT_EQ(doc.find("\"Local\""), std::string::npos);
    EXPECT_EQ(doc.find("\"Name\""), std::string::npos);

    TPolicyContainer back;
    LoadSettingsContainer(back, SavedContainer(p));
    EXPECT_EQ(back.Tag, 5);
    EXPECT_EQ(back.Token, "");
    EXPECT_EQ(back.TimeStamp, 1.5);
    EXPECT_TRUE(back.AllowedLocations.USB);
    EXPECT_EQ(back.MasterPassword.SelectedGroups, 0xFFFFFFFFu);
    EXPECT_EQ(back.OptionsPolicy.Expiration, 3);
}

TEST(SettingsContainer, ReadingFollowsTheKindInTheFile) {
    TSettingsContainer s;
    for (int i = 0; i < 5; ++i) s.Servers.Add();
    s.AzureUPN = "kept@example.org";
    LoadSettingsContainer(s, MakeContainerFile(Document(
                "<property name=\"NoSuchKey\" type=\"string\" kind=\"18\">x</property>"
                "<property name=\"HardwareToken\" type=\"string\" kind=\"12\">ignored kind</property>"
                "<property name=\"AzureTenant\" type=\"string\">no kind</property>"
                "<property name=\"azureupn\" kind=\"7\">an object kind on a text</property>"
                "<property name=\"isvalidaddonpassword\" kind=\"3\">true</property>"
                "<property name=\"Servers\" type=\"TServerItems\" kind=\"7\">"
                "<item type=\"Whatever\"><property name=\"ServerType\" kind=\"3\">stWebDAV</property>"
                "<property name=\"SSLVersions\" kind=\"6\">[sslvTLSv1,sslvTLSv1_3]</property></item>"
                "<item><property name=\"ServerType\" kind=\"3\">stNoSuchType</property>"
                "<property name=\"SSLVersions\" kind=\"6\">sslvTLSv1_1,sslvUnknown</property>"
                "<property name=\"Authentication\" kind=\"1\">258</property></item>"
                "<item><property name=\"ServerType\" kind=\"1\">99</property></item>"
                "</property>"
                "<property name=\"TrustedURIs\" kind=\"7\"><line> a &amp; b </line><x>any name</x></property>")));
    EXPECT_EQ(s.HardwareToken, "");
    EXPECT_EQ(s.AzureTenant, "");
    EXPECT_EQ(s.AzureUPN, "kept@example.org");
    EXPECT_TRUE(s.IsValidAddOnPassword);
    ASSERT_EQ(s.Servers.Count(), 3);  // replaced whole
    EXPECT_EQ(s.Servers.GetItems(0).ServerType, stWebDAV);
    EXPECT_EQ(s.Servers.GetItems(0).SSLVersions, SSLVersionBit(sslvTLSv1) | SSLVersionBit(sslvTLSv1_3));
    EXPECT_EQ(s.Servers.GetItems(1).ServerType, stFTP);  // an unknown name keeps the value
    EXPECT_EQ(s.Servers.GetItems(1).SSLVersions, SSLVersionBit(sslvTLSv1_1));
    EXPECT_EQ(s.Servers.GetItems(1).Authentication, 2);  // a Byte keeps the low 8 bits
    EXPECT_EQ(s.Servers.GetItems(2).ServerType, stFTP);  // out of range
    ASSERT_EQ(s.TrustedURIs.Count(), 2);
    EXPECT_EQ(s.TrustedURIs[0], "a & b");
    EXPECT_EQ(s.TrustedURIs[1], "any name");
}

// A process locale with a decimal point "'" and grouping must not leak into the file.
struct TOddPunct : std::numpunct<char> {
    char do_decimal_point() const override { return '\''; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SettingsContainer, NumbersIgnoreTheLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new TOddPunct));
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed
    TPolicyContainer p;
    p.TimeStamp = 45000.25;
    p.OptionsPolicy.CloseIdle = 12345;
    const std::string doc = p.DocumentText();
    TPolicyContainer back;
    LoadSettingsContainer(back, SavedContainer(p));
    std::setlocale(LC_ALL, cLocale.c_str());
    std::locale::global(previous);
    EXPECT_NE(doc.find(">45000,25<"), std::string::npos);
    EXPECT_NE(doc.find(">12345<"), std::string::npos);
    EXPECT_EQ(back.TimeStamp, 45000.25);
    EXPECT_EQ(back.OptionsPolicy.CloseIdle, 12345);
}

// ---- files

TEST(SettingsContainer, SavesThroughATemporaryFile) {
    TempFolder dir;
    const std::string name = dir / "norvane.appdata";
    TSettingsContainer c;
    c.SetModified(true);
    c.SaveToFile(name);
    EXPECT_FALSE(c.Modified());
    EXPECT_EQ(c.FileName(), "");  // saving does not change the remembered name
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(e.path().filename(), "norvane.appdata");
        ++files;
    }
    EXPECT_EQ(files, 1);

    TSettingsContainer back;
    back.SetModified(true);
    EXPECT_TRUE(back.LoadFromFile(name));
    EXPECT_FALSE(back.Modified());
    EXPECT_EQ(back.FileName(), name);

    EXPECT_THROW(c.SaveToFile(dir / "no/such/folder/x"), Exception);
}

TEST(SettingsContainer, MissingFileIsNoError) {
    TempFolder dir;
    TSettingsContainer c;
    EXPECT_FALSE(c.LoadFromFile(dir / "norvane.appdata"));
    EXPECT_EQ(c.FileName(), dir / "norvane.appdata");
    EXPECT_EQ(c.LoadError(), "");
    EXPECT_EQ(c.DamagedCopy(), "");
}

TEST(SettingsContainer, UnreadableFileIsKeptAsideBeforeTheNextSave) {
    TempFolder dir;
    const std::string name = dir / "norvane.appdata";
    TSettingsContainer full;
    full.Servers.Add()->SetHost("precious.example");
    const std::string file = SavedContainer(full).substr(0, kEncryptHeaderSize + 20);  // cut short
    SaveFileAtomically(name, file);

    TSettingsContainer c;
    EXPECT_FALSE(c.LoadFromFile(name));
    EXPECT_EQ(c.LoadError(), "Invalid file format.");
    EXPECT_EQ(c.DamagedCopy(), name + ".damaged");
    EXPECT_EQ(ReadFileBytes(c.DamagedCopy()), file);
    struct stat st {};
    ASSERT_EQ(::stat(c.DamagedCopy().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The save that follows replaces the file, the copy stays.
    c.SaveToFile(name);
    EXPECT_EQ(ReadFileBytes(name + ".damaged"), file);

    // A later failure never overwrites an earlier copy.
    SaveFileAtomically(name, "garbage");
    TSettingsContainer d;
    EXPECT_FALSE(d.LoadFromFile(name));
    EXPECT_EQ(d.DamagedCopy(), name + ".damaged.2");
    EXPECT_EQ(ReadFileBytes(name + ".damaged.2"), "garbage");
    EXPECT_EQ(ReadFileBytes(name + ".damaged"), file);

    // A good load clears the report.
    d.SaveToFile(name);
    EXPECT_TRUE(d.LoadFromFile(name));
    EXPECT_EQ(d.LoadError(), "");
    EXPECT_EQ(d.DamagedCopy(), "");
}

}  // namespace
}  // namespace nv
