/*
 * Exercises the icon list of a password database from end to end: decoding picture files, adding
 * them as icons, fetching a site's icon over HTTP and choosing one in the selector dialog. The
 * fixture installs a picture decoder and holds an empty database. The tests build their pictures
 * in memory, write them below the temporary folder and pass the paths to the code under test.
 * Icons are named by their position in Db.IconItems, which is why deleting hides an item instead
 * of moving the later ones. The dialog tests check that a database changes only when the selector
 * is accepted.
 */
#include "entries/ImagesEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <string>

#include "../gui/StorageTestEnv.h"
#include "LocalHttpServer.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/IconBitmaps.h"
#include "gui/Storage.h"

namespace {

using nv::TIconItem;

// The buffer writes straight into the byte array, and toStdString keeps its full length, so zero
// bytes inside the picture survive.
std::string Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// The default format has an alpha channel. Callers pass Format_RGB32 where the encoded file should
// have none.
QImage Filled(int w, int h, QColor color, QImage::Format format = QImage::Format_ARGB32) {
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

// One red pixel (Qt writes no GIF files).
constexpr char kRedPixelGifBytes[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;";
// The length is given because the data holds zero bytes: built from the pointer alone, the string
// would end after seven bytes. The "- 1" drops the terminator the compiler adds to the literal.
const std::string kRedPixelGif(kRedPixelGifBytes, sizeof kRedPixelGifBytes - 1);

// An icon file of one 16 x 16 image whose pixels carry alpha 128.
std::string HalfTransparentIco() {
    return Encode(Filled(16, 16, QColor(255, 0, 0, 128)), "ICO");
}

class ImagesEditorTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // The decoder is registered by address and belongs to the fixture, so TearDown has to
        // clear the pointer before the fixture is destroyed.
        nv::SetPictureDecoder(&Decoder);
        Start();
        Db.Loaded();
    }
    void TearDown() override {
        nv::SetPictureDecoder(nullptr);
        StorageTest::TearDown();
    }
    std::string Put(const std::string& name, const std::string& data) { return Dir.Put("pics/" + name, data); }
    // Joins the visible caption and the icon position stored in the item, so "2=1" is the row
    // captioned 2 that stands for IconItems[1].
    QStringList Captions(const QListWidget& list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text() + "=" + QString::number(list.item(i)->data(Qt::UserRole).toInt());
        return out;
    }

    nv::TQtPictureDecoder Decoder;
    nv::TPassFile Db;
};

TEST_F(ImagesEditorTest, LoadIconImagesByKind) {
    const struct {
        const char* Name;
        std::string Data;
        QSize Large;
        // Expected colour of the small picture, read at (8, 8), the middle of its 16 x 16 pixels.
        // Zero skips the check, as for JPEG, whose lossy coding need not return the exact colour.
        // Fully transparent blue is 0x000000ff, not zero, so the first case is still checked.
        QRgb SmallCorner;
        // Tells whether the large picture keeps an alpha channel. The 48 x 48 PNG keeps it there
        // while its small copy is blended on white.
        bool LargeAlpha;
    } cases[] = {
        {"png 16 kept", Encode(Filled(16, 16, QColor(0, 0, 255, 0)), "PNG"), {16, 16}, qRgba(0, 0, 255, 0), true},
        {"png 48 on white", Encode(Filled(48, 48, QColor(0, 0, 255, 0)), "PNG"), {48, 48}, qRgb(255, 255, 255), true},
        {"jpeg", Encode(Filled(40, 30, Qt::green, QImage::Format_RGB32), "JPEG"), {40, 30}, 0, false},
        {"bmp", Encode(Filled(20, 20, Qt::blue, QImage::Format_RGB32), "BMP"), {20, 20}, qRgb(0, 0, 255), false},
        {"gif", kRedPixelGif, {1, 1}, qRgb(255, 0, 0), false},
        {"ico keeps its alpha", HalfTransparentIco(), {32, 32}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage small, large;
        // The name "x" has no extension, so the kind of picture has to come from the bytes.
        ASSERT_TRUE(nv::LoadIconImages(Put("x", c.Data), small, large));
        EXPECT_EQ(small.size(), QSize(16, 16));
        EXPECT_EQ(large.size(), c.Large);
        EXPECT_EQ(large.hasAlphaChannel(), c.LargeAlpha);
        if (c.SmallCorner) {
            EXPECT_EQ(small.pixel(8, 8), c.SmallCorner);
        }
    }
    QImage small, large;
    ASSERT_TRUE(nv::LoadIconImages(Put("a.ico", HalfTransparentIco()), small, large));
    EXPECT_EQ(qAlpha(small.pixel(3, 3)), 128);  // the icon's own alpha survives
    // Three ways to fail: a GIF signature with no picture behind it, bytes of no picture format,
    // and a file that does not exist.
    EXPECT_FALSE(nv::LoadIconImages(Put("bad", "GIF89a garbage"), small, large));
    EXPECT_FALSE(nv::LoadIconImages(Put("text", "hello world"), small, large));
    EXPECT_FALSE(nv::LoadIconImages(Dir / "missing.png", small, large));
}

TEST_F(ImagesEditorTest, AddIconFromFileFindsVisibleTwinsOnly) {
    const std::string file = Put("a.png", Encode(Filled(16, 16, Qt::red), "PNG"));
    // The result is the icon's position in the list, or -1 when nothing could be added.
    EXPECT_EQ(nv::AddIconFromFile(&Db, file), 0);
    EXPECT_EQ(nv::AddIconFromFile(&Db, file), 0);  // same checksum: the list does not grow
    EXPECT_EQ(Db.IconItems.Count(), 1);
    Db.IconItems[0].Hidden = true;  // deleted: a new copy is made
    // The hidden item still fills position 0, so the new copy lands at 1.
    EXPECT_EQ(nv::AddIconFromFile(&Db, file), 1);
    EXPECT_EQ(nv::AddIconFromFile(&Db, Put("bad.png", "nothing")), -1);
    EXPECT_EQ(nv::AddIconFromFile(nullptr, file), -1);
}

TEST_F(ImagesEditorTest, LoadEntryFaviconFromALocalSite) {
    TLocalHttpServer server;
    // The page at the root names its icon in a link tag, so the loader has to read the page first
    // and then ask for /i.png.
    server.Set("/", {200, "text/html", "<html><head><link rel=icon href=/i.png></head></html>"});
    server.Set("/i.png", {200, "image/png", Encode(Filled(16, 16, Qt::blue), "PNG")});
    nv::TInfo2Item& entry = Db.Passwords.Add();
    entry.SetURL(server.Root());
    EXPECT_EQ(nv::LoadEntryFavicon(&Db, entry, true), 0);
    EXPECT_TRUE(entry.ImageCustom);
    EXPECT_EQ(entry.ImageIndex, 0);
    EXPECT_TRUE(std::filesystem::exists(nv::ConfigFolder + "/Icons/127.0.0.1.ico"));
    nv::TInfo2Item& twin = Db.Passwords.Add();
    twin.SetURL(server.Root());
    // The second entry gets position 0 as well: the same picture is shared and the list stays at
    // one item.
    EXPECT_EQ(nv::LoadEntryFavicon(&Db, twin, true), 0);
    EXPECT_EQ(Db.IconItems.Count(), 1);

    // A database that may not be modified refuses the icon even though the site would deliver it.
    Db.CanModify = false;
    EXPECT_EQ(nv::LoadEntryFavicon(&Db, twin, true), -1);
    Db.CanModify = true;
    nv::TInfo2Item& none = Db.Passwords.Add();
    EXPECT_EQ(nv::LoadEntryFavicon(&Db, none, true), -1);  // no address
}

TEST_F(ImagesEditorTest, SelectorDeletesByHidingAndExportsEveryIcon) {
    for (QColor color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
        nv::AddIconFromFile(&Db, Put("c.png", Encode(Filled(16, 16, color), "PNG")));
    ASSERT_EQ(Db.IconItems.Count(), 3);
    nv::TfrmImageLstEditor frm(nullptr, &Db);
    // Opens the selector on the custom icon at position 1, which brings the second tab to the
    // front and selects that row.
    frm.LoadIcons(1, true);
    EXPECT_EQ(frm.PageControlXP1->currentWidget(), frm.TabSheetXP2);
    EXPECT_EQ(frm.lvDefault->count(), 120);
    EXPECT_EQ(Captions(*frm.lvCustom), (QStringList{"1=0", "2=1", "3=2"}));
    EXPECT_EQ(frm.lvCustom->currentRow(), 1);
    frm.DeleteSelected();
    // Captions are renumbered by row, but the stored positions are not: after the middle of three
    // icons goes, the row captioned 2 stands for position 2. Entries that point at the third icon
    // therefore stay right.
    EXPECT_EQ(Captions(*frm.lvCustom), (QStringList{"1=0", "2=2"}));  // positions stay
    EXPECT_TRUE(frm.NeedRebuild());
    // Deleting leaves no icon chosen, so OK is off until a row is picked again.
    EXPECT_FALSE(frm.bbnOk->isEnabled());
    frm.lvCustom->setCurrentRow(1);
    int index = -1;
    bool custom = false;
    frm.GetSelection(index, custom);
    EXPECT_TRUE(custom);
    EXPECT_EQ(index, 2);

    frm.ExportAll(QString::fromStdString(Dir.Path()));
    for (int i = 1; i <= 3; ++i)  // the deleted one too
        EXPECT_TRUE(std::filesystem::exists(Dir / ("icons_ico_" + std::to_string(i) + ".png"))) << i;

    frm.cbViewSize->setCurrentIndex(1);
    EXPECT_EQ(frm.lvCustom->iconSize(), QSize(16, 16));
    frm.ClearAll();
    EXPECT_EQ(frm.lvCustom->count(), 0);
    EXPECT_FALSE(frm.btnClear->isEnabled());
}

TEST_F(ImagesEditorTest, ShowIconSelectorOnlyChangesTheDatabaseOnOK) {
    nv::AddIconFromFile(&Db, Put("c.png", Encode(Filled(16, 16, Qt::red), "PNG")));
    const std::string extra = Put("d.png", Encode(Filled(16, 16, Qt::green), "PNG"));
    int index = 5;
    // Starts as true so that the check after cancelling proves the call resets it.
    bool custom = false, rebuild = true;
    {
        // The answer has to be set up before ShowIconSelector, which does not return until its
        // dialog closes.
        TModalAnswer cancel([&](QWidget* w) {
            auto* frm = static_cast<nv::TfrmImageLstEditor*>(w);
            EXPECT_EQ(frm->lvDefault->currentRow(), 5);
            frm->ImportFiles({extra});
            frm->findChild<QPushButton*>("bbnCancel")->click();
        });
        EXPECT_FALSE(nv::ShowIconSelector(&Db, index, custom, rebuild));
    }
    EXPECT_FALSE(rebuild);
    EXPECT_EQ(index, 5);
    // The icon imported in the cancelled dialog did not reach the database.
    EXPECT_EQ(Db.IconItems.Count(), 1);
    {
        TModalAnswer ok([&](QWidget* w) {
            auto* frm = static_cast<nv::TfrmImageLstEditor*>(w);
            frm->ImportFiles({extra});
            frm->PageControlXP1->setCurrentWidget(frm->TabSheetXP2);
            frm->lvCustom->setCurrentRow(1);
            frm->findChild<QPushButton*>("bbnOk")->click();
        });
        EXPECT_TRUE(nv::ShowIconSelector(&Db, index, custom, rebuild));
    }
    EXPECT_TRUE(rebuild);
    EXPECT_TRUE(custom);
    // The imported icon follows the existing one, so row 1 of the custom list is also position 1.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Db.IconItems.Count(), 2);
    EXPECT_EQ(nv::ModalDialogCount(), 0);
}

}  // namespace
