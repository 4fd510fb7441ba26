/*
 * Tests icon items and the password generator's templates. An icon keeps a small and a large
 * picture in compressed form, with a checksum of the small one and a hidden flag. The tests move
 * pictures in and out through streams, then carry whole icons through an XML record, an assignment
 * and a length-prefixed binary form, where the compressed bytes travel unchanged. Damaged input is
 * followed on each route, since some calls swallow the error and others pass it on.
 */
#include "database/model/IconItems.h"

#include <gtest/gtest.h>

#include "EntryFakes.h"
#include "base/Utf8.h"
#include "database/crypto/Cipher.h"
#include "database/model/GenTemplates.h"

using namespace nv;
using nv::test::FakePicture;
using nv::test::ScopedDecoder;

namespace {

const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "rest";
// The explicit length keeps the zero bytes of the icon signature, at which a plain literal would
// end.
const std::string kIco = std::string("\0\0\1\0", 4) + "icon";

// Gives the picture after decompression, so comparing it with the loaded text checks both
// directions. An icon without that picture yields an empty string.
std::string Picture(const TIconItem& icon, bool small) {
    TMemoryStream out;
    icon.SaveToStream(out, small);
    return out.DataString();
}

// Stores the bytes compressed and leaves the checksum alone; a test that needs it calls UpdateCRC
// or sets CRC itself.
void Load(TIconItem& icon, const std::string& bytes, bool small) {
    TMemoryStream in(bytes);
    icon.LoadFromStream(in, small);
}

}  // namespace

// The values are CRC-32 without the final inversion and with bits 24 to 30 cleared. For
// "123456789" the standard result CBF43926 inverts to 340BC6D9, of which 000BC6D9 remains. Empty
// input leaves the start value FFFFFFFF, masked to 80FFFFFF.
TEST(IconItem, IconCRC) {
    const struct {
        std::string bytes;
        uint32_t crc;
    } cases[] = {{"", 0x80FFFFFFu}, {"abc", 0x80DBBE3Du}, {"123456789", 0x000BC6D9u}};
    for (const auto& c : cases) EXPECT_EQ(IconCRC(c.bytes), c.crc) << c.bytes;
}

TEST(IconItem, UpdateCRCUsesTheDecompressedSmallPicture) {
    TIconItems icons;
    TIconItem& icon = icons.Add();
    EXPECT_EQ(icon.CRC, 0u);
    EXPECT_FALSE(icon.Hidden);
    EXPECT_EQ(icon.Small.Width, 16);
    EXPECT_EQ(icon.Large.Width, 32);
    // Updating an icon without a picture stores the checksum of empty input, which is not the 0 of
    // a new icon.
    icon.UpdateCRC();
    EXPECT_EQ(icon.CRC, 0x80FFFFFFu);
    Load(icon, "abc", true);
    // The large picture is loaded last to show that it has no part in the checksum, which comes
    // out as that of "abc" alone.
    Load(icon, "large", false);
    icon.UpdateCRC();
    EXPECT_EQ(icon.CRC, 0x80DBBE3Du);
    EXPECT_EQ(icons.FindIcon(0x80DBBE3Du), 0);
    EXPECT_EQ(icons.FindIcon(0x12345678u), -1);
    icon.Hidden = true;  // a deleted icon is not found again
    EXPECT_EQ(icons.FindIcon(0x80DBBE3Du), -1);
    icon.Hidden = false;

    icon.SmallData().Memory()[2] ^= 0xFF;  // damaged: the error passes, CRC stays
    EXPECT_THROW(icon.UpdateCRC(), EZDecompressionError);
    EXPECT_EQ(icon.CRC, 0x80DBBE3Du);
}

TEST(IconItem, PictureStreamsSwallowFailures) {
    TIconItem icon;
    TMemoryStream in("skipPIC");
    // Loading takes the bytes from the current position on, so the first four are skipped and
    // "PIC" remains.
    in.SetPosition(4);
    icon.LoadFromStream(in, false);
    EXPECT_EQ(Picture(icon, false), "PIC");
    EXPECT_EQ(Picture(icon, true), "");

    TMemoryStream b64;
    icon.EncodeToStream(b64, false);
    // The encoded text is made from the compressed bytes, not from the picture itself, which is
    // also the content of the XML elements.
    EXPECT_EQ(b64.DataString(), Base64Encode(icon.LargeData().View()));
    TMemoryStream none;
    icon.EncodeToStream(none, true);
    EXPECT_EQ(none.Size(), 0);

    icon.LoadFromFile("/nonexistent/icon.png", false);  // swallowed, data kept
    EXPECT_EQ(Picture(icon, false), "PIC");
    TMemoryStream empty;
    icon.LoadFromStream(empty, false);  // an empty stream empties the data
    EXPECT_EQ(icon.LargeData().Size(), 0);

    Load(icon, "xyz", true);
    icon.SmallData().Memory()[3] ^= 0xFF;
    // The same kind of damage makes UpdateCRC throw, but saving a picture keeps the error to
    // itself.
    EXPECT_NO_THROW(Picture(icon, true));
}

TEST(IconItem, SetBitmapAndSetIcon) {
    TIconItem icon;
    // The fake has two distinct forms, which shows which one is stored: SetBitmap takes the bitmap
    // file data, SetIcon the picture's own format.
    const FakePicture pic("BMbitmap", "own-form");
    icon.SetBitmap(pic, false);
    EXPECT_EQ(Picture(icon, false), "BMbitmap");
    EXPECT_EQ(icon.CRC, 0u);  // only the small picture sets the CRC
    icon.SetIcon(pic, true);
    EXPECT_EQ(Picture(icon, true), "own-form");
    // Setting a small picture refreshes the checksum at once, unlike loading one from a stream.
    EXPECT_EQ(icon.CRC, IconCRC("own-form"));
    icon.SetBitmap(pic, true);
    EXPECT_EQ(icon.CRC, IconCRC("BMbitmap"));
}

TEST(IconItem, GetBitmapDecodesBmpAndPngOnly) {
    // The fake decoder is in place only while this object lives, which the next test relies on.
    ScopedDecoder fake;
    const struct {
        const char* what;
        std::string large;
        bool decoded;
    } cases[] = {
        {"BMP", "BM1234", true},         {"PNG", kPng, true}, {"icon format", kIco, false}, {"empty", "", false},
        {"damaged BMP", "BMbad", false},
    };
    for (const auto& c : cases) {
        // A fresh icon for each case, so a picture from the row before cannot be decoded by
        // mistake.
        TIconItem icon;
        Load(icon, c.large, false);
        auto bmp = icon.GetBitmap(32, 32);
        EXPECT_EQ(bmp != nullptr, c.decoded) << c.what;
        if (bmp) {
            // The bitmap returns the bytes it was decoded from, which proves that the decoder
            // received the decompressed picture.
            EXPECT_EQ(bmp->BitmapFileData(), c.large) << c.what;
        }
    }
    TIconItem damaged;
    Load(damaged, "BM1234", false);
    // Here the stored data is broken before any decoder sees it, whereas the "BMbad" row stores
    // intact data that fails to decode. Both end in a null result without an exception.
    damaged.LargeData().Memory()[3] ^= 0xFF;
    EXPECT_EQ(damaged.GetBitmap(16, 16), nullptr);
}

TEST(IconItem, GetBitmapWithoutDecoderIsNone) {
    TIconItem icon;
    Load(icon, "BM1234", false);
    // The same bytes decode in the test above, so the null result is due to the absent decoder
    // alone.
    EXPECT_EQ(icon.GetBitmap(32, 32), nullptr);
}

TEST(IconItem, XmlRecordText) {
    TIconItem icon;
    Load(icon, "abc", true);
    Load(icon, "large picture", false);
    // The record writes the checksum as a signed 32-bit number: 80DBBE3D is 2161884733, and less
    // 4294967296 that gives -2133082563.
    icon.CRC = 0x80DBBE3Du;
    icon.Hidden = true;
    TMemoryStream out;
    icon.SaveToStream(out);
    EXPECT_EQ(out.DataString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><icon crc=\"-2133082563\" hidden=\"1\"><small>" +
                  Base64Encode(icon.SmallData().View()) + "</small><large>" + Base64Encode(icon.LargeData().View()) +
                  "</large></icon>");
    // Without pictures both elements are still written, empty. On loading, an empty element clears
    // the picture while an absent one keeps it, so the difference matters.
    TIconItem empty;
    TMemoryStream out2;
    empty.SaveToStream(out2);
    EXPECT_EQ(
        out2.DataString(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><icon crc=\"0\" hidden=\"0\"><small></small><large></large></icon>");
}

TEST(IconItem, XmlRecordRoundTrip) {
    TIconItem icon;
    Load(icon, "abc", true);
    Load(icon, std::string(300, 'L'), false);
    icon.CRC = 0x80DBBE3Du;
    icon.Hidden = true;
    TMemoryStream xml;
    icon.SaveToStream(xml);
    // Writing leaves the position at the end, so the stream is rewound before it is read back.
    xml.SetPosition(0);
    TIconItem back;
    back.LoadFromStream(xml);
    EXPECT_EQ(back.CRC, 0x80DBBE3Du);
    EXPECT_TRUE(back.Hidden);
    EXPECT_EQ(back.SmallData().DataString(), icon.SmallData().DataString());
    EXPECT_EQ(back.LargeData().DataString(), icon.LargeData().DataString());
    // The loaded data is left at its start, ready for the next reader.
    EXPECT_EQ(back.SmallData().Position(), 0);
}

// Numbers are cut to 32 bits, so 4294967297, which is 2^32 + 1, becomes 1; text that is not
// decimal gives 0. Hidden is set by "true" in either case or by a number other than 0.
TEST(IconItem, XmlRecordAttributes) {
    const struct {
        const char* attrs;
        uint32_t crc;
        bool hidden;
    } cases[] = {
        {"crc=\"-2133082563\" hidden=\"1\"", 0x80DBBE3Du, true},
        {"crc=\"4294967297\" hidden=\"true\"", 1, true},  // low 32 bits
        {"crc=\"12\" hidden=\"TRUE\"", 12, true},
        {"crc=\"7\" hidden=\"2\"", 7, true},
        {"crc=\"7\" hidden=\"false\"", 7, false},
        {"crc=\"abc\" hidden=\"yes\"", 0, false},
        {"crc=\"0x10\" hidden=\"0\"", 0, false},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        TIconItem icon;
        // The presets differ from the defaults, so a missing attribute is seen to reset its field
        // and not to keep the old value.
        icon.CRC = 99;
        icon.Hidden = true;
        // The root element has an arbitrary name on purpose: the loader does not check it.
        TMemoryStream xml(std::string("<?xml version=\"1.0\"?><whatever ") + c.attrs + "></whatever>");
        icon.LoadFromStream(xml);
        EXPECT_EQ(icon.CRC, c.crc) << c.attrs;
        EXPECT_EQ(icon.Hidden, c.hidden) << c.attrs;
    }
}

TEST(IconItem, XmlRecordMissingOrDamagedData) {
    TIconItem icon;
    Load(icon, "small", true);
    Load(icon, "large", false);
    icon.CRC = 5;
    const std::string small = icon.SmallData().DataString();

    TMemoryStream onlyLarge("<icon crc=\"6\" hidden=\"0\"><large></large></icon>");
    icon.LoadFromStream(onlyLarge);
    EXPECT_EQ(icon.CRC, 6u);
    EXPECT_EQ(icon.SmallData().DataString(), small);  // no element: kept
    EXPECT_EQ(icon.LargeData().Size(), 0);            // empty element: emptied

    // The small text is valid Base64 and only the large one is broken. Both must be decoded before
    // anything is stored, or the small picture and the attributes would already have changed when
    // the error comes.
    TMemoryStream damaged("<icon crc=\"8\" hidden=\"1\"><small>QUJD</small><large>@@@</large></icon>");
    EXPECT_THROW(icon.LoadFromStream(damaged), Exception);
    EXPECT_EQ(icon.CRC, 6u);  // nothing changed
    EXPECT_FALSE(icon.Hidden);
    EXPECT_EQ(icon.SmallData().DataString(), small);
}

TEST(IconItem, AssignAndComponentStreamData) {
    TIconItem src;
    Load(src, "small", true);
    Load(src, "large", false);
    src.CRC = 7;
    src.Hidden = true;
    src.Small.Data = "serialised";
    TIconItem dest;
    // The target already holds a different picture, so the copy must replace it completely and not
    // merely fill an empty one.
    Load(dest, std::string(5000, 'x'), false);
    src.AssignTo(dest);
    EXPECT_EQ(dest.SmallData().DataString(), src.SmallData().DataString());
    EXPECT_EQ(dest.LargeData().DataString(), src.LargeData().DataString());
    EXPECT_EQ(dest.CRC, 7u);
    EXPECT_TRUE(dest.Hidden);
    EXPECT_EQ(dest.Small.Data, "serialised");

    TMemoryStream prop;
    // Each block is a length of eight bytes followed by the compressed data. Two blocks can
    // therefore share one stream, provided they are read in the order they were written.
    src.WriteData(prop, true);
    src.WriteData(prop, false);
    TIconItem back;
    prop.SetPosition(0);
    back.ReadData(prop, true);
    back.ReadData(prop, false);
    EXPECT_EQ(Picture(back, true), "small");
    EXPECT_EQ(Picture(back, false), "large");

    TMemoryStream empty;
    TIconItem none;
    none.WriteData(empty, true);
    // An absent picture is still a block: a length of zero and no data.
    EXPECT_EQ(empty.DataString(), std::string(8, '\0'));
    // The length says 16 (0x10, low byte first) but only three bytes follow. The read must fail
    // before the picture already held is touched.
    TMemoryStream damaged(std::string("\x10\0\0\0\0\0\0\0abc", 11));
    EXPECT_THROW(back.ReadData(damaged, true), EReadError);
    EXPECT_EQ(Picture(back, true), "small");
}

TEST(GenTemplate, NewTemplateDefaults) {
    TGenTemplates list;
    TGenTemplate& t = list.Add();
    EXPECT_EQ(t.TemplateName, "");
    EXPECT_FALSE(t.UseOnlyChars);
    EXPECT_TRUE(t.Lower && t.Upper && t.Numbers && t.Special && t.CheckDictionary);
    EXPECT_FALSE(t.Additional || t.ForcePwd || t.Exclude2 || t.NoConsecutive);
    for (int pos : {t.LowerPos, t.UpperPos, t.NumbersPos, t.SpecialPos, t.AdditionalPos}) EXPECT_EQ(pos, 20);
    EXPECT_EQ(t.MaxLength, 0);
    EXPECT_EQ(t.Rounds, 10);
    EXPECT_EQ(Utf8ToUtf16(t.ExcludeChars), u"oO0LlI1,\u00B4`'\"");
    // Counted in UTF-16 because U+00B4 takes two bytes in UTF-8: the 12 characters are 13 bytes
    // there.
    EXPECT_EQ(Utf8ToUtf16(t.ExcludeChars).size(), 12u);
}

TEST(GenTemplate, FindAndAssign) {
    TGenTemplates list;
    list.Add().TemplateName = "Strong";
    TGenTemplate& d = list.Add();
    d.TemplateName = "Default";
    d.MaxLength = 24;
    // An empty list differs from the default exclusions, so the copy below shows that the value
    // was carried over and not left at its default.
    d.ExcludeChars = "";
    d.AdditionalText = "<&>";
    // Names match regardless of case but only as a whole, and the result points at the item inside
    // the list, not at a copy.
    EXPECT_EQ(list.Find("default"), &d);
    EXPECT_EQ(list.Find("Defaults"), nullptr);

    TGenTemplates copy;
    copy.Assign(list);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy[1].TemplateName, "Default");
    EXPECT_EQ(copy[1].MaxLength, 24);
    EXPECT_EQ(copy[1].ExcludeChars, "");
    EXPECT_EQ(copy[1].AdditionalText, "<&>");
    // Overwrites the content of item 0 with that of item 1, so both then bear the same name; the
    // list does not refuse duplicates.
    copy.SetItems(0, copy[1]);
    EXPECT_EQ(copy[0].TemplateName, "Default");
}
