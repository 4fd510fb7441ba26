// Choosing and making icons of entries and folders: the icon selector with
// the built-in icons and the database's custom icons (import from picture
// files, the icon cache, a web address and desktop entries or icon themes;
// export as PNG; delete; clear), and the site icon of an entry's address.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

#include "database/model/IconItems.h"
#include "gui/Form.h"

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

// What the icon tools use of the main window and the Database Manager. The
// defaults: a local database, the server accepts everything, no selected
// entry, and image lists of 32 and 16 pixels times the screen scale.
class IImagesEditorHost {
public:
    virtual ~IImagesEditorHost() = default;
    virtual bool IsServerDatabase() const;
    // Sends a new custom icon to the enterprise server; false when refused.
    virtual bool AddImage(const TIconItem& icon) {
        (void)icon;
        return true;
    }
    virtual bool DeleteImage(int index) {
        (void)index;
        return true;
    }
    virtual QString LastServerResponse() const;
    // The address of the main window's selected entry; empty without one.
    virtual std::string SelectedItemURL() const { return {}; }
    // The main window reloads its image lists and marks the database modified.
    virtual void LoadImageLists() {}
    virtual void SetModified() {}
    virtual QSize LargeIconSize() const;
    virtual QSize SmallIconSize() const;
};
IImagesEditorHost& ImagesEditorHost();
// nullptr puts the default back. The caller keeps ownership.
void SetImagesEditorHost(IImagesEditorHost* host);

// A picture file (BMP, PNG, GIF, JPEG or icon, told by its first bytes) into
// a 16 x 16 picture and a large one; false on any failure.
bool LoadIconImages(const std::string& fileName, QImage& small, QImage& large);
// The picture as a PNG-ready image: its transparency kept where it has one.
QImage GraphicToPNG(const QImage& source);
// A picture file into the database's custom icons: the position of the new
// icon, or of a visible one with the same checksum; -1 on failure or without
// a database.
int AddIconFromFile(TPassFile* db, const std::string& fileName);

// The fetch half: the site icon of the address downloaded into the icon
// cache; the cache file, empty on failure. Touches only the network and the
// cache, so a worker thread may call it.
std::string FetchSiteIcon(const std::string& url);
// The apply half: the cache file as the entry's custom icon in db; its position or -1.
int ApplyEntryFavicon(TPassFile* db, TInfo2Item& item, const std::string& iconFile, bool silent);
// Both halves on the entry's address: the new custom icon's position or -1.
int LoadEntryFavicon(TPassFile* db, TInfo2Item& item, bool silent);

class TfrmImageLstEditor : public TForm {
    Q_OBJECT
public:
    // db: the database whose custom icons are edited, or none.
    TfrmImageLstEditor(QWidget* parent, const TPassFile* db);

    // Built-in and custom icons, preselecting the given one.
    void LoadIcons(int imageIndex, bool imageCustom);
    // The chosen icon after OK.
    void GetSelection(int& imageIndex, bool& imageCustom) const;
    bool NeedRebuild() const { return FNeedRebuild; }
    const TIconItems& TempIcons() const { return FTempIcons; }

    // The import and export steps after their file dialogs.
    bool ImportFiles(const std::vector<std::string>& fileNames);
    bool ImportFromURL(const QString& url);
    bool ImportIconFile(const std::string& fileName);
    void ExportAll(const QString& folder);
    void ExportSelected(const QString& fileName);
    void DeleteSelected();
    void ClearAll();
    void UpdateActions();

    QTabWidget* PageControlXP1;
    QWidget* TabSheetXP1;
    QWidget* TabSheetXP2;
    QListWidget* lvDefault;
    QListWidget* lvCustom;
    QWidget* Panel1;
    QToolButton* btnAdd;
    QToolButton* btnExport;
    QPushButton* btnDelete;
    QPushButton* btnClear;
    QLabel* Label1;
    QComboBox* cbViewSize;
    QWidget* Panel2;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;
    QMenu* popImport;
    QMenu* popExport;

protected:
    void RetranslateUi() override;

private:
    void mifromFilesClick();
    void fromLibrary1Click();
    void fromURL1Click();
    void fromFile1Click();
    void miExportallClick();
    void miExportselectedClick();
    void btnDeleteClick();
    void btnClearClick();
    void cbViewSizeChange();
    void ListDblClick();
    void RefreshCustomList();
    // Adds the icon's pictures to the two custom image lists.
    void AppendListImages(const TIconItem& icon);
    bool AddImported(const QImage& small, const QImage& large, bool fromIcons);
    void ExportIcon(int index, const QString& fileName);

    const TPassFile* FDb;
    bool FNeedRebuild = false;
    TIconItems FTempIcons;
    std::vector<QImage> Iml32, Iml16;
    QSize FLargeSize, FSmallSize;
};

// The selector on db's icons (db may be none); true on OK. Then imageCustom
// tells whether a custom icon was chosen, imageIndex which one, and
// needRebuild whether the database's custom icons were replaced by the edited
// list. Cancel changes nothing.
bool ShowIconSelector(TPassFile* db, int& imageIndex, bool& imageCustom, bool& needRebuild);

}  // namespace nv
