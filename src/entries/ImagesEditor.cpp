/*
 * Turns picture files, site icons and desktop icons into custom icons of a database, and runs the
 * dialog in which an icon is picked. An import first becomes a small and a large QImage, then a
 * TIconItem holding both, which goes either straight into db->IconItems or into the dialog's own
 * list. The dialog edits a copy, FTempIcons, with Iml32 and Iml16 holding one display image for
 * each of its positions, so the three must grow and shrink together. List entries carry that
 * position, since rows shift when an icon is hidden. ShowIconSelector writes the copy back after
 * OK, whereas additions and deletions on a server database go to the host at once.
 */
#include "entries/ImagesEditor.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "app/Settings.h"
#include "app/NVIniFile.h"
#include "app/WebAddress.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/core/SiteIcons.h"
#include "gui/IconBitmaps.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Apart from Caption and the IDS_ keys, the keys are the object names the constructor gives to its
// controls and menu actions, so a rename has to be made on both sides. The IDS_ texts are fetched
// by key where they are needed.
const TFormTexts kImagesEditorTexts("TfrmImageLstEditor", {
                                                  {"Caption", "Select icon"},
                                                  {"TabSheetXP1", "Standard"},
                                                  {"TabSheetXP2", "Custom"},
                                                  {"btnAdd", "Import"},
                                                  {"btnExport", "Export"},
                                                  {"btnDelete", "Delete"},
                                                  {"btnClear", "Clear"},
                                                  {"Label1", "View Size:"},
                                                  {"IDS_Large", "Large"},
                                                  {"IDS_Small", "Small"},
                                                  {"bbnOk", "OK"},
                                                  {"bbnCancel", "Cancel"},
                                                  {"mifromFiles", "from Files"},
                                                  {"fromLibrary1", "from Cache"},
                                                  {"fromURL1", "from URL"},
                                                  {"fromFile1", "Icons"},
                                                  {"miExportall", "Export all"},
                                                  {"miExportselected", "Export selected"},
                                                  {"IDS_3", "Error updating image on server."},
                                                  {"IDS_7", "Are you sure you want to delete the selected icon?"},
                                                  {"IDS_8", "Are you sure you want to delete all custom icons?"},
                                                  {"IDS_10", "Error downloading URL."},
                                                  {"IDS_13", "Retrieve Icon"},
                                                  {"IDS_14", "Enter URL:"},
                                              });

constexpr int kBuiltinIconCount = 120;
// Holds an entry's icon index: the built-in number in lvDefault, the position in FTempIcons in
// lvCustom. Code that needs the icon must read this and not the row or the label.
constexpr int kImageIndexRole = Qt::UserRole;

IImagesEditorHost g_DefaultImagesHost;
IImagesEditorHost* g_ImagesHost = nullptr;

// Encodes in memory; a null image gives an empty string, as the result of save is not passed on.
std::string PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The picture drawn stretched onto a white bitmap of that size.
QImage OnWhite(const QImage& image, QSize size) {
    // RGB32 has no alpha, so transparent parts of the picture end up white. The fill has to come
    // before the painting because a new QImage starts with undefined pixels. The aspect ratio is
    // not kept.
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return out;
}

// The icon file's image of that size, or the nearest one scaled to it.
QImage IconAtSize(const QByteArray& bytes, QSize size) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    QImage best;
    // At least one read is tried, even when the reader reports no image count. An image of exactly
    // the wanted size ends the search at once; otherwise the nearest width wins, and the greater
    // colour depth decides between equal distances. For a wanted 16x16 and a file with 48 and 32
    // pixel images the distances are 32 and 16, so the 32 pixel one is kept and scaled down. An
    // image that cannot be read is passed over.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) continue;
        if (image.size() == size) return image;
        const auto distance = [&](const QImage& m) { return std::abs(m.width() - size.width()); };
        if (best.isNull() || distance(image) < distance(best) ||
            (distance(image) == distance(best) && image.depth() > best.depth()))
            best = image;
    }
    if (best.isNull()) return best;
    return best.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The flag of SetIcon tells the sizes apart: true stores the small picture, false the large one.
// Each is stored with its PNG bytes beside the decoded image.
TIconItem MakeIcon(const QImage& small, const QImage& large) {
    TIconItem icon;
    icon.SetIcon(TQtPicture(small, PngBytes(small)), true);
    icon.SetIcon(TQtPicture(large, PngBytes(large)), false);
    return icon;
}

QIcon IconFromImage(const QImage& image) {
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

// --- host ---

bool IImagesEditorHost::IsServerDatabase() const {
    return EntryEditorHost().IsServerDatabase();
}

QString IImagesEditorHost::LastServerResponse() const {
    return EntryEditorHost().LastServerResponse();
}

QSize IImagesEditorHost::LargeIconSize() const {
    return {Scaled(32), Scaled(32)};
}

QSize IImagesEditorHost::SmallIconSize() const {
    return {Scaled(16), Scaled(16)};
}

// The installed host wins; without one the built-in default answers, so callers need no null
// check.
IImagesEditorHost& ImagesEditorHost() {
    return g_ImagesHost ? *g_ImagesHost : g_DefaultImagesHost;
}

// The pointer is only kept, not owned: the host must live until another is set. Passing null
// brings the default back.
void SetImagesEditorHost(IImagesEditorHost* host) {
    g_ImagesHost = host;
}

// --- pictures ---

QImage GraphicToPNG(const QImage& source) {
    // No PNG encoding takes place here. The picture is brought to one of two 32-bit formats,
    // ARGB32 if it has an alpha channel and RGB32 if not, and a null picture stays null, which
    // lets callers test the result afterwards.
    if (source.isNull()) return {};
    return source.hasAlphaChannel() ? source.convertToFormat(QImage::Format_ARGB32)
                                    : source.convertToFormat(QImage::Format_RGB32);
}

// Picks the decoder by the first bytes of the data, so a wrong file extension does no harm. The
// small picture comes out as 16x16; the large one keeps the file's own size, except for icon
// files, where 32x32 is asked for. On false the two output images are not meant to be used. A file
// that cannot be read raises inside and also ends as false, with a log entry.
bool LoadIconImages(const std::string& fileName, QImage& small, QImage& large) {
    try {
        const std::string data = ReadFileBytes(fileName);
        const QByteArray bytes = QByteArray::fromStdString(data);
        const QSize s16(16, 16);
        QImage image;
        // Comparing from position 0 is valid even for an empty or very short file, which then fits
        // no signature and reaches the last branch. The icon signature further down begins with
        // zero bytes, so its string is built with an explicit length of 4; as a plain literal it
        // would end at the first zero and match nothing.
        if (data.compare(0, 2, "BM") == 0) {
            image = DecodeBmp(data);  // keeps the alpha of 32-bit bitmaps
            // Qt's own decoder is the second try, for bitmaps that DecodeBmp returns as null.
            if (image.isNull() && !image.loadFromData(bytes, "BMP")) return false;
            small = GraphicToPNG(image.scaled(s16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            large = image;
        } else if (data.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) {
            if (!image.loadFromData(bytes, "PNG")) return false;
            // A PNG that is already 16x16 is taken unchanged with its transparency. Any other size
            // is drawn on white for the small picture, while the large one keeps its alpha: a
            // transparent 48x48 file gives an opaque 16x16 and a transparent 48x48.
            small = image.size() == s16 ? image : GraphicToPNG(OnWhite(image, s16));
            large = image;
        } else if (data.compare(0, 3, "GIF") == 0) {
            if (!image.loadFromData(bytes, "GIF")) return false;
            small = OnWhite(image, s16);
            large = OnWhite(image, image.size());
        } else if (data.compare(0, 2, "\xFF\xD8") == 0) {
            if (!image.loadFromData(bytes, "JPEG")) return false;
            small = GraphicToPNG(image.size() == s16 ? image : OnWhite(image, s16));
            large = GraphicToPNG(image);
        } else if (data.size() >= 4 && data.compare(0, 4, std::string("\0\0\1\0", 4)) == 0) {
            small = GraphicToPNG(IconAtSize(bytes, s16));
            large = GraphicToPNG(IconAtSize(bytes, QSize(32, 32)));
            // One missing size is made up from the other. A large picture taken from the small one
            // stays at 16x16, as it is not enlarged here.
            if (small.isNull() && large.isNull()) return false;
            if (small.isNull()) small = large.scaled(s16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (large.isNull()) large = small;
        } else {
            return false;
        }
        return !small.isNull() && !large.isNull();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "icon file not read", LogLevel::Debug);
        return false;
    }
}

// Returns the icon's position in db->IconItems, or -1 on failure. A picture whose CRC is already
// in the list gives the existing position, so adding the same file twice stores it once and does
// not call the server again.
int AddIconFromFile(TPassFile* db, const std::string& fileName) {
    try {
        if (!db) return -1;
        QImage small, large;
        if (!LoadIconImages(fileName, small, large)) return -1;
        const TIconItem icon = MakeIcon(small, large);
        TIconItems& icons = db->IconItems;
        const int found = icons.FindIcon(icon.CRC);
        if (found >= 0) return found;
        icon.AssignTo(icons.Add());
        const int position = icons.Count() - 1;
        // The icon is stored locally first because AddImage is given the stored item. If the
        // server refuses, the item is taken out again; being the last one, its removal shifts no
        // other position.
        if (ImagesEditorHost().IsServerDatabase() && !ImagesEditorHost().AddImage(icons[position])) {
            // This title stays English, as the server's own text beside it.
            MessageDlg(ImagesEditorHost().LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok,
                       QStringLiteral("Error updating image on server."));
            icons.Delete(position);
            return -1;
        }
        return position;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "custom icon not added", LogLevel::Warning);
        return -1;
    }
}

// Returns the path of the downloaded file in the icon cache, or an empty string. The folder has to
// exist before the download writes into it, and it is not created for an address that has no cache
// name.
std::string FetchSiteIcon(const std::string& url) {
    const std::string target = SiteIconCacheFileName(url);
    if (target.empty() || !ForceDirectories(IconCacheFolder())) return {};
    return DownloadSiteIcon(url, target) ? target : std::string();
}

int ApplyEntryFavicon(TPassFile* db, TInfo2Item& item, const std::string& iconFile, bool silent) {
    try {
        if (!db || iconFile.empty()) return -1;
        const int position = AddIconFromFile(db, iconFile);
        if (position < 0) return -1;
        // The item is changed only after the icon has a position, so a failed import leaves it as
        // it was. Index and custom flag belong together and are set before UpdateImage, which
        // receives the list that the index points into.
        item.ImageIndex = position;
        item.ImageCustom = true;
        item.UpdateImage(db->IconItems);
        // With silent set, neither the reload of the image lists nor the modified mark happens
        // here, so a caller that needs them has to see to both itself.
        if (!silent) {
            ImagesEditorHost().LoadImageLists();
            ImagesEditorHost().SetModified();
        }
        return position;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "site icon not applied", LogLevel::Warning);
        return -1;
    }
}

int LoadEntryFavicon(TPassFile* db, TInfo2Item& item, bool silent) {
    try {
        // The rights and the address are checked before anything is fetched, so a read-only
        // database or an entry without an address causes no download. Each failure gives -1
        // without a message from this function.
        if (!db || !db->CanModify) return -1;
        const std::string url = item.GetURL();
        if (Trim(url).empty()) return -1;
        const std::string file = FetchSiteIcon(url);
        if (file.empty()) return -1;
        return ApplyEntryFavicon(db, item, file, silent);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "site icon", LogLevel::Debug);
        return -1;
    }
}

// --- the selector ---

TfrmImageLstEditor::TfrmImageLstEditor(QWidget* parent, const TPassFile* db) : TForm(parent), FDb(db) {
    setObjectName(QStringLiteral("frmImageLstEditor"));
    // Both sizes must be known before the lists are built, since newList uses FLargeSize. They
    // stay fixed for the life of the dialog, so the images in Iml32 and Iml16 fit one another.
    FLargeSize = ImagesEditorHost().LargeIconSize();
    FSmallSize = ImagesEditorHost().SmallIconSize();

    PageControlXP1 = NewNamed<QTabWidget>(this, "PageControlXP1");
    TabSheetXP1 = NewNamed<QWidget>(PageControlXP1, "TabSheetXP1");
    TabSheetXP2 = NewNamed<QWidget>(PageControlXP1, "TabSheetXP2");
    PageControlXP1->addTab(TabSheetXP1, QString());
    PageControlXP1->addTab(TabSheetXP2, QString());

    auto newList = [this](QWidget* page, const char* name) {
        auto* list = NewNamed<QListWidget>(page, name);
        list->setViewMode(QListView::IconMode);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        list->setIconSize(FLargeSize);
        list->setGridSize(QSize(Scaled(64), Scaled(64)));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(list, &QListWidget::itemDoubleClicked, this, &TfrmImageLstEditor::ListDblClick);
        connect(list, &QListWidget::itemSelectionChanged, this, &TfrmImageLstEditor::UpdateActions);
        return list;
    };
    lvDefault = newList(TabSheetXP1, "lvDefault");
    auto* page1 = new QVBoxLayout(TabSheetXP1);
    page1->addWidget(lvDefault);

    lvCustom = newList(TabSheetXP2, "lvCustom");
    Panel1 = NewNamed<QWidget>(TabSheetXP2, "Panel1");
    btnAdd = NewNamed<QToolButton>(Panel1, "btnAdd");
    btnExport = NewNamed<QToolButton>(Panel1, "btnExport");
    btnDelete = NewNamed<QPushButton>(Panel1, "btnDelete");
    btnClear = NewNamed<QPushButton>(Panel1, "btnClear");
    Label1 = NewNamed<QLabel>(Panel1, "Label1");
    cbViewSize = NewNamed<QComboBox>(Panel1, "cbViewSize");
    // Index 0 stands for large and 1 for small; RetranslateUi fills in the texts. The entries are
    // added before the change signal is connected, because the first one changes the current index
    // and the handler would reach buttons that do not exist yet.
    cbViewSize->addItems({QString(), QString()});
    Label1->setBuddy(cbViewSize);

    popImport = NewNamed<QMenu>(this, "popImport");
    auto addItem = [this](QMenu* menu, const char* name, void (TfrmImageLstEditor::*handler)()) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    addItem(popImport, "mifromFiles", &TfrmImageLstEditor::mifromFilesClick);
    addItem(popImport, "fromLibrary1", &TfrmImageLstEditor::fromLibrary1Click);
    addItem(popImport, "fromURL1", &TfrmImageLstEditor::fromURL1Click);
    addItem(popImport, "fromFile1", &TfrmImageLstEditor::fromFile1Click);
    popExport = NewNamed<QMenu>(this, "popExport");
    QAction* exportAll = addItem(popExport, "miExportall", &TfrmImageLstEditor::miExportallClick);
    QAction* exportSelected = addItem(popExport, "miExportselected", &TfrmImageLstEditor::miExportselectedClick);
    // The export entries are enabled each time the menu opens, so UpdateActions need not follow
    // them. An entry can be current without being selected, hence the second test.
    connect(popExport, &QMenu::aboutToShow, this, [this, exportAll, exportSelected] {
        exportAll->setEnabled(lvCustom->count() > 0);
        exportSelected->setEnabled(lvCustom->currentItem() && lvCustom->currentItem()->isSelected());
    });
    // The button's face and its arrow act separately: a click runs the usual action, import from
    // files or export all, and the arrow opens the menu with the others.
    for (QToolButton* b : {btnAdd, btnExport}) {
        b->setPopupMode(QToolButton::MenuButtonPopup);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    btnAdd->setMenu(popImport);
    btnExport->setMenu(popExport);
    connect(btnAdd, &QToolButton::clicked, this, &TfrmImageLstEditor::mifromFilesClick);
    connect(btnExport, &QToolButton::clicked, this, &TfrmImageLstEditor::miExportallClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmImageLstEditor::btnDeleteClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmImageLstEditor::btnClearClick);
    connect(cbViewSize, &QComboBox::currentIndexChanged, this, &TfrmImageLstEditor::cbViewSizeChange);

    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdd, btnExport, btnDelete, btnClear}) side->addWidget(w);
    side->addStretch(1);
    side->addWidget(Label1);
    side->addWidget(cbViewSize);
    auto* page2 = new QHBoxLayout(TabSheetXP2);
    page2->addWidget(lvCustom, 1);
    page2->addWidget(Panel1);

    Panel2 = NewNamed<QWidget>(this, "Panel2");
    bbnOk = NewNamed<QPushButton>(Panel2, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(Panel2, "bbnCancel");
    connect(bbnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch(1);
    bottom->addWidget(bbnOk);
    bottom->addWidget(bbnCancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControlXP1, 1);
    main->addWidget(Panel2);
    // Connected last, because adding the first tab already emits currentChanged, and UpdateActions
    // uses the buttons and both lists.
    connect(PageControlXP1, &QTabWidget::currentChanged, this, &TfrmImageLstEditor::UpdateActions);

    // ClearAll empties the dialog's copy without telling the host, so the button is not offered
    // for a server database, where deletions go through DeleteSelected one by one.
    btnClear->setVisible(!ImagesEditorHost().IsServerDatabase());
    RetranslateUi();
    FitToContents(QSize(516, 495), true);
}

void TfrmImageLstEditor::RetranslateUi() {
    ApplyFormTexts(this, kImagesEditorTexts);
    // Tab titles and combo box entries are set by index, so the numbers must follow the order in
    // which the constructor adds them.
    PageControlXP1->setTabText(0, kImagesEditorTexts("TabSheetXP1"));
    PageControlXP1->setTabText(1, kImagesEditorTexts("TabSheetXP2"));
    cbViewSize->setItemText(0, kImagesEditorTexts("IDS_Large"));
    cbViewSize->setItemText(1, kImagesEditorTexts("IDS_Small"));
}

// Resets the dialog to the database's icons and selects the given one. It needs the finished
// constructor, as filling the lists runs UpdateActions. Without a database the custom list stays
// empty.
void TfrmImageLstEditor::LoadIcons(int imageIndex, bool imageCustom) {
    lvDefault->clear();
    for (int i = 0; i < kBuiltinIconCount; ++i) {
        // Giving the list as parent appends the entry and hands over its ownership. The label
        // counts from 1, the stored index from 0.
        auto* item = new QListWidgetItem(MainListIcon(BuiltinIconImage(i)), QString::number(i + 1), lvDefault);
        item->setData(kImageIndexRole, i);
    }
    FTempIcons.Clear();
    Iml32.clear();
    Iml16.clear();
    if (FDb) FTempIcons.Assign(FDb->IconItems);
    // Hidden icons get their images too, otherwise the later images would no longer match their
    // positions in FTempIcons.
    for (const TIconItem& icon : FTempIcons) AppendListImages(icon);
    RefreshCustomList();

    if (imageCustom) {
        PageControlXP1->setCurrentWidget(TabSheetXP2);
        // The row is searched by stored position, because hidden icons have no row: with position
        // 1 hidden, position 2 sits in row 1. If the wanted icon is itself hidden, nothing is
        // selected. In the built-in list row and index are equal, so a range check is enough
        // there.
        for (int i = 0; i < lvCustom->count(); ++i)
            if (lvCustom->item(i)->data(kImageIndexRole).toInt() == imageIndex) {
                lvCustom->setCurrentRow(i);
                break;
            }
    } else {
        PageControlXP1->setCurrentWidget(TabSheetXP1);
        if (imageIndex >= 0 && imageIndex < lvDefault->count()) lvDefault->setCurrentRow(imageIndex);
    }
    UpdateActions();
}

// The visible tab decides which list counts. Without a current entry imageIndex keeps the caller's
// value, though imageCustom is still set.
void TfrmImageLstEditor::GetSelection(int& imageIndex, bool& imageCustom) const {
    imageCustom = PageControlXP1->currentWidget() == TabSheetXP2;
    const QListWidget* list = imageCustom ? lvCustom : lvDefault;
    if (const QListWidgetItem* item = list->currentItem()) imageIndex = item->data(kImageIndexRole).toInt();
}

void TfrmImageLstEditor::AppendListImages(const TIconItem& icon) {
    Iml32.push_back(IconItemToBitmap(icon, FLargeSize.width(), FLargeSize.height()));
    Iml16.push_back(IconItemToBitmap(icon, FSmallSize.width(), FSmallSize.height()));
}

void TfrmImageLstEditor::RefreshCustomList() {
    const bool large = cbViewSize->currentIndex() != 1;
    lvCustom->clear();
    int number = 0;
    // Labels number the visible icons, while the stored index keeps the real position: with three
    // icons and the middle one hidden, the labels are 1 and 2 and the indexes 0 and 2. Rebuilding
    // the list drops the selection, hence the update at the end.
    for (int i = 0; i < FTempIcons.Count(); ++i) {
        if (FTempIcons[i].Hidden) continue;
        const auto at = static_cast<size_t>(i);
        const QImage& image = large ? (at < Iml32.size() ? Iml32[at] : QImage()) : (at < Iml16.size() ? Iml16[at] : QImage());
        auto* item = new QListWidgetItem(IconFromImage(image), QString::number(++number), lvCustom);
        item->setData(kImageIndexRole, i);
    }
    UpdateActions();
}

// OK follows the list on the visible tab, Delete follows the custom list whichever tab is shown.
// canModify is false for a null database and is tested before the other rights, which keeps the
// null pointer from being read.
void TfrmImageLstEditor::UpdateActions() {
    const TPassFile* db = FDb;
    const bool canModify = db && db->CanModify;
    const bool custom = PageControlXP1->currentWidget() == TabSheetXP2;
    const QListWidget* list = custom ? lvCustom : lvDefault;
    bbnOk->setEnabled(list->currentItem() && list->currentItem()->isSelected());
    btnAdd->setEnabled(canModify && db->CanInsert);
    const bool customSelected = lvCustom->currentItem() && lvCustom->currentItem()->isSelected();
    btnDelete->setEnabled(customSelected && canModify && db->CanDelete);
    btnClear->setEnabled(lvCustom->count() > 0 && canModify && db->CanDelete);
}

void TfrmImageLstEditor::ListDblClick() {
    UpdateActions();
    // Going through the button keeps one way to accept, with the same condition as a click on OK.
    if (bbnOk->isEnabled()) bbnOk->click();
}

void TfrmImageLstEditor::cbViewSizeChange() {
    const bool large = cbViewSize->currentIndex() != 1;
    lvCustom->setIconSize(large ? FLargeSize : FSmallSize);
    lvCustom->setGridSize(large ? QSize(Scaled(64), Scaled(64)) : QSize(Scaled(32), Scaled(32)));
    // The entries hold images from one size list, so changing the icon size alone is not enough
    // and they are built again from the other list.
    RefreshCustomList();
}

// Appends one icon to FTempIcons and one image to each size list. With fromIcons the display
// images are drawn from the stored item; otherwise they are resized from the full large picture.
bool TfrmImageLstEditor::AddImported(const QImage& small, const QImage& large, bool fromIcons) {
    TIconItem& icon = FTempIcons.Add();
    MakeIcon(small, large).AssignTo(icon);
    if (fromIcons) {
        AppendListImages(icon);
    } else {
        // ResizeBitmap changes the image it is given, so each size works on a copy of its own.
        // Both start from the large picture, which loses less than enlarging the 16x16 one.
        QImage big = large.convertToFormat(QImage::Format_ARGB32), little = big;
        ResizeBitmap(big, FLargeSize.width(), FLargeSize.height());
        ResizeBitmap(little, FSmallSize.width(), FSmallSize.height());
        Iml32.push_back(big);
        Iml16.push_back(little);
    }
    FNeedRebuild = true;
    bool accepted = true;
    if (ImagesEditorHost().IsServerDatabase() && !ImagesEditorHost().AddImage(icon)) {
        accepted = false;
        MessageDlg(ImagesEditorHost().LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kImagesEditorTexts("IDS_3"));
        if (fromIcons) {
            // The item and its two images are removed together to keep the positions matched. The
            // reference icon must not be used after this.
            FTempIcons.Delete(FTempIcons.Count() - 1);
            Iml32.pop_back();
            Iml16.pop_back();
        }
    }
    RefreshCustomList();
    return accepted;
}

// Stops at the first file that cannot be decoded or that the server refuses. An empty list, as
// after a cancelled file dialog, does nothing and counts as success.
bool TfrmImageLstEditor::ImportFiles(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) {
        QImage small, large;
        if (!LoadIconImages(name, small, large)) return false;  // silently, keeping the icons before it
        if (!AddImported(small, large, false)) return false;
    }
    return true;
}

bool TfrmImageLstEditor::ImportFromURL(const QString& url) {
    const std::string address = Trim(url.toStdString());
    if (address.empty()) return false;
    const std::string target = FetchSiteIcon(address);
    // A failed download is reported to the user; a downloaded file that cannot be decoded just
    // returns false.
    if (target.empty()) {
        MessageDlg(kImagesEditorTexts("IDS_10"), QMessageBox::Warning);
        return false;
    }
    QImage small, large;
    if (!LoadIconImages(target, small, large)) return false;
    return AddImported(small, large, false);
}

// The icon of a desktop entry (its Icon key: a theme name or a path), of an
// icon-theme name, or of a picture file, in its large and small size.
bool TfrmImageLstEditor::ImportIconFile(const std::string& fileName) {
    const QString path = QString::fromStdString(fileName);
    QIcon icon;
    // A desktop entry is read as an ini file with the group "Desktop Entry". Its Icon value may be
    // an absolute path, such as /opt/tool/logo.png, or a bare name such as logo, which is looked
    // up in the icon theme. Without that value the import ends here.
    if (path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
        QSettings desktop(path, QSettings::IniFormat);
        const QString name = desktop.value(QStringLiteral("Desktop Entry/Icon")).toString().trimmed();
        if (name.isEmpty()) return false;
        icon = QFileInfo(name).isAbsolute() ? QIcon(name) : QIcon::fromTheme(name);
    } else if (QFileInfo::exists(path)) {
        icon = QIcon(path);
    } else {
        icon = QIcon::fromTheme(path);
    }
    const QImage large = icon.pixmap(QSize(32, 32)).toImage();
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    if (large.isNull() || small.isNull()) return false;
    // The path is remembered only once both sizes could be drawn, so fromFile1Click does not start
    // from a file that gave no icon.
    if (TNVIniFile* ini = SettingsIni()) ini->WriteString("Directories", "LastIconFile", fileName);
    // QIcon may return a pixmap smaller than requested, so the small picture is brought to exactly
    // 16x16, while the large one is taken as it comes.
    return AddImported(GraphicToPNG(small.scaled(16, 16)), GraphicToPNG(large), true);
}

void TfrmImageLstEditor::mifromFilesClick() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QString(), QString(),
        QStringLiteral("Portable Network Graphics (*.png);;Bitmaps (*.bmp);;JPEG Images (*.jpg *.jpeg);;"
                       "GIF Images (*.gif);;Icons (*.ico);;All supported graphics (*.png *.bmp *.jpg *.jpeg *.gif *.ico)"));
    std::vector<std::string> names;
    for (const QString& f : files) names.push_back(f.toStdString());
    ImportFiles(names);
}

void TfrmImageLstEditor::fromLibrary1Click() {
    // The folder is created first, so that the file dialog can open in it even before any site
    // icon was fetched.
    ForceDirectories(IconCacheFolder());
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(IconCacheFolder()),
                                                      QStringLiteral("Icon (*.ico)"));
    if (!file.isEmpty()) ImportFiles({file.toStdString()});
}

void TfrmImageLstEditor::fromURL1Click() {
    const QString suggested = QString::fromStdString(ExtractURLRoot(ImagesEditorHost().SelectedItemURL()));
    bool ok = false;
    const QString url = QInputDialog::getText(this, kImagesEditorTexts("IDS_13"), kImagesEditorTexts("IDS_14"), QLineEdit::Normal, suggested, &ok);
    if (ok) ImportFromURL(url);
}

void TfrmImageLstEditor::fromFile1Click() {
    std::string last;
    if (TNVIniFile* ini = SettingsIni()) last = ini->ReadString("Directories", "LastIconFile", "");
    // The last file is used as the starting point only while it still exists; otherwise the dialog
    // opens in the system's folder of desktop entries.
    const QString start = QFileInfo::exists(QString::fromStdString(last)) ? QString::fromStdString(last)
                                                                          : QStringLiteral("/usr/share/applications");
    const QString file = QFileDialog::getOpenFileName(
        this, QString(), start, QStringLiteral("Desktop entries and icons (*.desktop *.png *.svg *.ico *.xpm)"));
    if (!file.isEmpty()) ImportIconFile(file.toStdString());
}

void TfrmImageLstEditor::DeleteSelected() {
    const QListWidgetItem* item = lvCustom->currentItem();
    if (!item) return;
    const int index = item->data(kImageIndexRole).toInt();
    // The server is asked before anything changes locally, so a refusal leaves the list as it was.
    // The index sent is the position in FTempIcons, not the visible row.
    if (ImagesEditorHost().IsServerDatabase() && !ImagesEditorHost().DeleteImage(index)) {
        MessageDlg(ImagesEditorHost().LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kImagesEditorTexts("IDS_3"));
        return;
    }
    FTempIcons[index].Hidden = true;  // the others keep their positions
    FNeedRebuild = true;
    RefreshCustomList();
}

void TfrmImageLstEditor::btnDeleteClick() {
    if (MessageDlg(kImagesEditorTexts("IDS_7"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        DeleteSelected();
}

// Unlike DeleteSelected, which only hides an icon, this removes the items themselves, so the next
// import starts at position 0 again.
void TfrmImageLstEditor::ClearAll() {
    FTempIcons.Clear();
    Iml32.clear();
    Iml16.clear();
    FNeedRebuild = true;
    RefreshCustomList();
}

void TfrmImageLstEditor::btnClearClick() {
    if (MessageDlg(kImagesEditorTexts("IDS_8"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        ClearAll();
}

// The index is a position in FTempIcons and must be valid. The file is written as PNG at the
// dialog's large size, whatever the size of the stored picture or the extension of the name.
// Failure raises, and the two export methods catch it and show the text.
void TfrmImageLstEditor::ExportIcon(int index, const QString& fileName) {
    const QImage image = IconItemToBitmap(FTempIcons[index], FLargeSize.width(), FLargeSize.height());
    if (image.isNull() || !image.save(fileName, "PNG"))
        throw std::runtime_error(("Cannot write " + fileName).toStdString());
}

void TfrmImageLstEditor::ExportAll(const QString& folder) {
    try {
        // Names are built from the database file without its last extension: "a.b.c" gives "a.b",
        // and position 0 is saved as "a.b_ico_1.png". The first icon that cannot be written ends
        // the export, and the files before it remain.
        QString base = QFileInfo(QString::fromStdString(MainWindow().CurrentLocalFileName())).completeBaseName();
        if (base.isEmpty()) base = QStringLiteral("icons");
        // Hidden icons too, so that the numbers are the positions.
        for (int i = 0; i < FTempIcons.Count(); ++i)
            ExportIcon(i, QDir(folder).filePath(base + QStringLiteral("_ico_%1.png").arg(i + 1)));
    } catch (const std::exception& e) {
        MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning);
    }
}

void TfrmImageLstEditor::ExportSelected(const QString& fileName) {
    const QListWidgetItem* item = lvCustom->currentItem();
    if (!item) return;
    try {
        ExportIcon(item->data(kImageIndexRole).toInt(), fileName);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning);
    }
}

void TfrmImageLstEditor::miExportallClick() {
    const QString folder = QFileDialog::getExistingDirectory(this);
    if (!folder.isEmpty()) ExportAll(folder);
}

void TfrmImageLstEditor::miExportselectedClick() {
    QString file = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("PNG (*.png)"));
    if (file.isEmpty()) return;
    // The extension is added only to a name without one: "logo" becomes "logo.png", while
    // "logo.v2" stays as typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".png");
    ExportSelected(file);
}

// imageIndex and imageCustom carry the current choice in and the new one out; after Cancel both
// are unchanged and needRebuild is false. The caller learns from needRebuild that the custom icons
// themselves have changed.
bool ShowIconSelector(TPassFile* db, int& imageIndex, bool& imageCustom, bool& needRebuild) {
    TModalDialogScope modal;
    TfrmImageLstEditor frm(DialogParent(), db);
    frm.LoadIcons(imageIndex, imageCustom);
    needRebuild = false;
    if (frm.exec() != QDialog::Accepted) return false;
    needRebuild = frm.NeedRebuild();
    // The dialog sees the database as const, so this is where its edited copy takes effect. The
    // selected index is a position in that copy, so it fits db->IconItems only once the copy has
    // been assigned.
    if (needRebuild && db) db->IconItems.Assign(frm.TempIcons());
    frm.GetSelection(imageIndex, imageCustom);
    return true;
}

}  // namespace nv
