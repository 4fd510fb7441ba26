/*
 * Tests a configuration file that keeps its values as XML, with one element for a section and one
 * inside it for a key. Changes live in memory until Save or the destructor writes them, which is
 * why several tests put the writer in a block of its own and open the file again after it. The
 * fixture supplies a folder and a path; Put plants a file made elsewhere, and Get returns the
 * bytes on disk. Bad names, bad values and unreadable files are expected to lead to defaults or to
 * nothing being stored, not to exceptions.
 */
#include "database/settings/XMLCfgFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"

using namespace nv;

namespace {

class XMLCfgFileTest : public ::testing::Test {
protected:
    void SetUp() override { FName = FDir / "test.cfg"; }
    void Put(const std::string& text) { SaveFileAtomically(FName, text); }
    // The marker differs from the text of an existing but empty file, so the two cannot be
    // confused.
    std::string Get() { return FileExists(FName) ? ReadFileBytes(FName) : std::string("<missing>"); }

    // GoogleTest builds a new fixture object for each test, so the folder is not shared between
    // tests.
    TempFolder FDir;
    std::string FName;
};

}  // namespace

TEST_F(XMLCfgFileTest, WritesIndentedDocumentWithEncodedNames) {
    {
        // Nothing is saved explicitly: the destructor at the end of the block writes the file that
        // Get reads next.
        TXMLCfgFile cfg(FName);
        cfg.WriteInteger("Virtual Keyboard", "PosLeft", 10);
        cfg.WriteString("Virtual-Keyboard", "Pos Top", "20");  // same section element
        EXPECT_EQ(cfg.ReadInteger("Virtual Keyboard", "PosLeft", 0), 10);
    }
    EXPECT_EQ(Get(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n  <Virtual_Keyboard>\n"
              "    <PosLeft>10</PosLeft>\n    <Pos_Top>20</Pos_Top>\n  </Virtual_Keyboard>\n</Configuration>\n");
    // Names are encoded on reading as on writing, so a blank, a hyphen or a dot leads to the same
    // name with an underscore.
    TXMLCfgFile again(FName);
    EXPECT_EQ(again.ReadInteger("Virtual_Keyboard", "PosLeft", 0), 10);
    EXPECT_EQ(again.ReadString("Virtual Keyboard", "Pos.Top", ""), "20");
    // One underscore for each UTF-16 unit: the accented letter, the blank and the exclamation mark
    // give one each, the emoji gives two, five in all.
    EXPECT_EQ(TXMLCfgFile::EncodeName("Caf\xC3\xA9 \xF0\x9F\x94\x91!"), "Caf_____");
}

TEST_F(XMLCfgFileTest, TypedReadsFallBackToDefaults) {
    TXMLCfgFile cfg(FName);
    cfg.WriteString("S", "abc", "abc");
    cfg.WriteString("S", "b256", "256");
    cfg.WriteString("S", "b2", "2");
    cfg.WriteString("S", "b0", "0");
    cfg.WriteString("S", "comma", "1,5");
    cfg.WriteString("S", "empty", "");
    // 2 to the power of 32 does not fit 32 bits: the default is returned, not the 0 that cutting
    // it off would give.
    cfg.WriteString("S", "big", "4294967296");
    EXPECT_EQ(cfg.ReadInteger("S", "abc", 7), 7);
    EXPECT_EQ(cfg.ReadInteger("S", "big", 7), 7);
    EXPECT_EQ(cfg.ReadInteger("S", "missing", 7), 7);
    EXPECT_EQ(cfg.ReadInteger("Nosection", "abc", 7), 7);
    EXPECT_FALSE(cfg.ReadBool("S", "b256", true));  // only the low 8 bits count
    EXPECT_TRUE(cfg.ReadBool("S", "b2", false));
    EXPECT_FALSE(cfg.ReadBool("S", "b0", true));
    EXPECT_TRUE(cfg.ReadBool("S", "abc", true));
    EXPECT_TRUE(cfg.ReadBool("S", "missing", true));
    EXPECT_EQ(cfg.ReadString("S", "missing", "def"), "def");
    EXPECT_EQ(cfg.ReadString("S", "empty", "def"), "def");  // no text
    EXPECT_EQ(cfg.ReadFloat("S", "comma", 2.5), 2.5);
    EXPECT_EQ(cfg.ReadFloat("S", "abc", 2.5), 2.5);
    EXPECT_EQ(cfg.ReadFloat("S", "missing", 2.5), 2.5);
}

TEST_F(XMLCfgFileTest, FloatsDatesAndTextsRoundTrip) {
    const TDateTime when = EncodeDateTime(2024, 2, 29, 13, 45, 7);
    {
        TXMLCfgFile cfg(FName);
        cfg.WriteFloat("N", "half", 1.5);
        cfg.WriteFloat("N", "tiny", 1e-7);
        cfg.WriteDateTime("N", "when", when);
        cfg.WriteBool("N", "yes", true);
        cfg.WriteString("T", "markup", "a <b> & \"c\" 'd'");
        cfg.WriteString("T", "lines", "one\r\ntwo\n");
        cfg.WriteString("T", "blank", " ");
        cfg.WriteString("T", "utf8", "\xE2\x82\xAC");
    }
    EXPECT_NE(Get().find("<half>1.5</half>"), std::string::npos);
    EXPECT_NE(Get().find("<yes>1</yes>"), std::string::npos);
    TXMLCfgFile cfg(FName);
    EXPECT_EQ(cfg.ReadFloat("N", "half", 0), 1.5);
    EXPECT_EQ(cfg.ReadFloat("N", "tiny", 0), 1e-7);
    // The tolerance of 1e-9 days is less than a tenth of a millisecond.
    EXPECT_NEAR(cfg.ReadDateTime("N", "when", 0), when, 1e-9);
    // The stored 1.5 is a number but no date text, so the default comes back.
    EXPECT_EQ(cfg.ReadDateTime("N", "half", 3.0), 3.0);
    EXPECT_EQ(cfg.ReadDateTime("N", "missing", 3.0), 3.0);
    EXPECT_TRUE(cfg.ReadBool("N", "yes", false));
    EXPECT_EQ(cfg.ReadString("T", "markup", ""), "a <b> & \"c\" 'd'");
    EXPECT_EQ(cfg.ReadString("T", "lines", ""), "one\r\ntwo\n");
    EXPECT_EQ(cfg.ReadString("T", "blank", "def"), " ");
    EXPECT_EQ(cfg.ReadString("T", "utf8", ""), "\xE2\x82\xAC");
}

TEST_F(XMLCfgFileTest, InvalidNamesAndValuesStoreNothing) {
    {
        TXMLCfgFile cfg(FName);
        cfg.WriteString("Sec", "1Key", "x");  // the section is still created
        cfg.WriteString("2Sec", "Key", "x");  // nothing at all
        cfg.WriteString("", "Key", "x");
        cfg.WriteString("Sec", "ctrl", "a\x01z");  // would make the file unreadable
        cfg.WriteString("Sec", "bad", "\xFF\xFE");
        // Read through the same object: the refused key was not kept in memory either.
        EXPECT_EQ(cfg.ReadString("Sec", "1Key", "def"), "def");
        EXPECT_EQ(cfg.ReadString("2Sec", "Key", "def"), "def");
    }
    EXPECT_EQ(Get(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n  <Sec/>\n</Configuration>\n");
}

TEST_F(XMLCfgFileTest, UnreadableFilesGiveEmptyConfiguration) {
    const std::string broken = "<Configuration><S><K>1</K></S>";  // not well-formed
    Put(broken);
    {
        TXMLCfgFile cfg(FName);
        // The key stands in the text with the value 1, but a file that does not parse counts as
        // empty as a whole.
        EXPECT_EQ(cfg.ReadInteger("S", "K", 5), 5);
    }
    EXPECT_EQ(Get(), broken);  // nothing written: the file is not touched
    {
        TXMLCfgFile cfg(FName);
        // After a write, the save replaces the broken file with a complete document.
        cfg.WriteInteger("S", "K", 2);
        cfg.Save();
    }
    EXPECT_EQ(TXMLCfgFile(FName).ReadInteger("S", "K", 5), 2);

    const std::string missing = FDir / "none.cfg";
    { TXMLCfgFile cfg(missing); }
    // Opening and closing without a write creates no file.
    EXPECT_FALSE(FileExists(missing));
}

TEST_F(XMLCfgFileTest, ReadsForeignDocumentsAndKeepsOtherContent) {
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- written elsewhere -->\r\n<Configuration>\r\n"
        "  <Commands>\r\n    <acOpen>1</acOpen>\r\n    <acNested><x>1</x></acNested>\r\n"
        "    <acCData><![CDATA[a<b]]></acCData>\r\n    <acEntity>&#65;&amp;</acEntity>\r\n  </Commands>\r\n"
        "  <Other><Keep>me</Keep></Other>\r\n</Configuration>\r\n");
    {
        TXMLCfgFile cfg(FName);
        EXPECT_TRUE(cfg.ReadBool("Commands", "acOpen", false));
        // An element with child elements is not taken as a value.
        EXPECT_EQ(cfg.ReadString("Commands", "acNested", "def"), "def");
        EXPECT_EQ(cfg.ReadString("Commands", "acCData", ""), "a<b");
        EXPECT_EQ(cfg.ReadString("Commands", "acEntity", ""), "A&");
        // One changed key and one new key in a section that is already there; the untouched Other
        // section must survive the rewrite.
        cfg.WriteBool("Commands", "acOpen", false);
        cfg.WriteBool("Commands", "acSave", true);
    }
    TXMLCfgFile cfg(FName);
    EXPECT_FALSE(cfg.ReadBool("Commands", "acOpen", true));
    EXPECT_TRUE(cfg.ReadBool("Commands", "acSave", false));
    EXPECT_EQ(cfg.ReadString("Other", "Keep", ""), "me");
}

TEST_F(XMLCfgFileTest, DeleteKeyAndClear) {
    TXMLCfgFile cfg(FName);
    cfg.WriteString("A", "k1", "1");
    cfg.WriteString("A", "k2", "2");
    cfg.WriteString("B", "k1", "3");
    cfg.DeleteKey("A", "k1");
    // Deleting from a section that does not exist raises nothing.
    cfg.DeleteKey("Missing", "k1");
    EXPECT_EQ(cfg.ReadString("A", "k1", "-"), "-");
    EXPECT_EQ(cfg.ReadString("A", "k2", "-"), "2");
    cfg.Clear();
    EXPECT_EQ(cfg.ReadString("B", "k1", "-"), "-");
    // After Clear the document still takes new sections, and the save writes just these.
    cfg.WriteString("C", "k", "4");
    cfg.Save();
    EXPECT_EQ(Get(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n  <C>\n    <k>4</k>\n  </C>\n"
              "</Configuration>\n");
}

TEST_F(XMLCfgFileTest, SaveErrorsReachOnlyAnExplicitSave) {
    const std::string name = FDir / "no-such-folder/x.cfg";
    // Held by pointer so that the destructor can be run inside EXPECT_NO_THROW.
    auto cfg = std::make_unique<TXMLCfgFile>(name);
    cfg->WriteString("S", "K", "v");
    EXPECT_THROW(cfg->Save(), EStreamError);
    // The change is still unsaved here, and a destructor that let the write error out would end
    // the program.
    EXPECT_NO_THROW(cfg.reset());
    // A save replaces the file as a whole and keeps its permissions.
    Put("<Configuration/>");
    ::chmod(FName.c_str(), 0640);
    TXMLCfgFile ok(FName);
    ok.WriteString("S", "K", "v");
    ok.Save();
    struct stat st {};
    ASSERT_EQ(::stat(FName.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions that chmod set.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_FALSE(ok.Modified());
}
