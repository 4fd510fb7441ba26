// The print dialog: the live preview of the report of a folder or the whole
// database, the choice of entries, order and fields, the title, orientation,
// margins and fonts, then printing or a PDF file. Its choices live on in the
// print-layout settings (which the text export also reads).
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gui/Form.h"
#include "print/PrintReport.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;

using TInfo2ItemArray = std::vector<TInfo2Item*>;

// The run's sort of the entry list and the print order (see ComparePrintEntries).
extern int ListSortColumn;
extern int ListSortDirection;
extern int PrintSortColumn;
extern int PrintSortDirection;

class TfrmHTMLReport : public TForm {
    Q_OBJECT
public:
    // root: the database's top level, which the folder box lists.
    TfrmHTMLReport(TInfo2Items* root, QWidget* parent = nullptr);
    ~TfrmHTMLReport() override;

    void LoadPrintSettings();
    void StorePrintSettings();
    // The entries (or folders) to tick; empty: tick all.
    TInfo2ItemArray FItemArray;
    // Puts the dialog on a list: its row in the folder box, and for a folder
    // "Selected passwords:" with "Include sub-folders".
    void SelectCollection(TInfo2Items* items, bool selectedOnly);
    // The favourites start: no content toggle.
    void DisableContent();

    TInfo2Items* GetPrintCollection() const;
    // The ticked row that holds the entry, or none.
    QTreeWidgetItem* FindCheckedListItem(const TInfo2Item& item) const;
    void GeneratePrintOut(TInfo2Items* collection);
    const TPrintDocument* Document() const { return FDoc.get(); }
    TPrintOptions CurrentOptions() const;
    int ZoomPercent() const;
    // How often the pages were laid out.
    int GenerationCount() const { return FGenerations; }

    // Replaceable for tests: the system print dialog (false: cancelled), the
    // PDF file's save dialog (empty: cancelled) and opening the written PDF.
    std::function<bool(QPrinter& printer, int pageCount)> ChoosePrinter;
    std::function<QString(const QString& caption, const QString& proposed)> ChoosePdfFile;
    std::function<void(const QString& file)> OpenPdfFile;

    // Controls, named as the design names them.
    QToolBar* tbMain;
    QAction* acFirst;
    QAction* acPrevious;
    QAction* acNext;
    QAction* acLast;
    QAction* acZoomOut;
    QAction* acZoomIn;
    QToolButton* tbZoom;
    QMenu* pmZoom;
    QAction* acExport;
    QAction* acViewContent;
    QAction* acViewLayout;
    QSplitter* Splitter1;
    QPrintPreviewWidget* GDIPages;
    QWidget* pnlContent;
    QWidget* pnlLayout;
    QToolButton* grpEntries;
    QWidget* pnlEntriesBody;
    QRadioButton* rbPrintAll;
    QRadioButton* rbPrintSelected;
    QComboBox* cbGroup;
    QCheckBox* chkRecursive;
    QTreeWidget* lvPasswords;
    QMenu* popPasswords;
    QAction* tbCheckAll;
    QAction* tbUncheckAll;
    QAction* TBXItem3;
    QAction* tbxIcons;
    QAction* tbxSmallIcons;
    QAction* tbxList;
    QAction* tbxDetails;
    QLabel* lblSortColumn;
    QComboBox* cbSortColumn;
    QLabel* lblSortOrder;
    QComboBox* cbSortOrder;
    QToolButton* grpFields;
    QWidget* pnlFieldsBody;
    QCheckBox* ckboxDescription;
    QCheckBox* ckboxImportance;
    QCheckBox* ckboxPass;
    QCheckBox* ckboxCreation;
    QCheckBox* ckboxExpiry;
    QCheckBox* ckboxUser;
    QCheckBox* ckboxUrl;
    QCheckBox* ckboxComment;
    QCheckBox* ckboxCategory;
    QCheckBox* ckboxCustomFields;
    QCheckBox* ckboxTANs;
    QCheckBox* ckboxAttachments;
    QCheckBox* ckboxType;
    QCheckBox* ckboxLastAccessed;
    QCheckBox* ckboxTags;
    QCheckBox* ckboxAuthor;
    QLabel* lblTitle;
    QLineEdit* edTitle;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QLabel* lblLeft;
    QSpinBox* seLeft;
    QLabel* lblTop;
    QSpinBox* seTop;
    QLabel* lblRight;
    QSpinBox* seRight;
    QLabel* lblBottom;
    QSpinBox* seBottom;
    QLabel* lblTitleFont;
    QLabel* pnlTitle;
    QLabel* lblGroupsFont;
    QLabel* pnlGroups;
    QLabel* lblEntriesFont;
    QLabel* pnlEntries;
    QPushButton* btnPrint;
    QPushButton* btnCancel;
    QTimer* TimerGenerate;

    // Handlers.
    void rbPrintAllClick(QObject* sender);
    void cbGroupChange(QObject* sender);
    void chkRecursiveClick();
    void lvPasswordsColumnClick(int column);
    void lvPasswordsItemChecked();
    void cbSortColumnChange();
    void cbSortOrderChange();
    void ParamsChanged(QObject* sender);
    void pnlTitleClick(QLabel* label);
    void tbCheckAllClick();
    void tbUncheckAllClick();
    void TBXItem3Click();
    void tbxIconsClick(int style);
    void popPasswordsPopup();
    void acFirstExecute();
    void acPreviousExecute();
    void acNextExecute();
    void acLastExecute();
    void acZoomInExecute();
    void acZoomOutExecute();
    // percent 25..200; 0 page fit, -1 page width.
    void ZoomClick(int percent);
    void GDIPagesZoomChanged();
    void acViewContentExecute();
    void acViewLayoutExecute();
    void acExportExecute();
    void btnPrintClick();
    void TimerGenerateTimer();
    void UpdateActions();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    void UpdatePanels();
    void SetFontLabel(QLabel* label, const QFont& font, const QColor& color);
    void ElideFontLabel(QLabel* label);
    void GenerateShown();
    void ShowError(const QString& text);
    void PaintPreview(QPrinter* printer);
    std::vector<QCheckBox*> FieldBoxes() const;

    TInfo2Items* FRoot;
    bool FLoading = false;
    bool FShown = false;
    bool FContentDisabled = false;
    int FGenerations = 0;
    QWidget* FContentScroll = nullptr;
    std::unique_ptr<TPrintDocument> FDoc;
    std::unique_ptr<QPrinter> FPreviewPrinter;
    std::unordered_map<const TInfo2Item*, QTreeWidgetItem*> FRows;
    QColor FTitleColor = Qt::black, FGroupsColor = Qt::black, FEntriesColor = Qt::black;
};

// The three entry points of the main window's print commands. Each raises
// the modal-dialog counter for the dialog's life and stores its settings
// back whatever the result; the dialog has no OK, so they return false.
bool ShowPrintEntries(TPassFile& db, TInfo2Items& items);
// What those do to the dialog before it shows: the given entries (or one
// folder) ticked in the list of their folder; the favourites ticked in the
// whole database's list.
void PrepareSelected(TfrmHTMLReport& frm, TPassFile& db, const TInfo2ItemArray& items);
void PrepareFavorites(TfrmHTMLReport& frm, TPassFile& db);
// Entries to print, or one folder as the only element (nullptr: the whole database).
bool ShowPrintSelected(TPassFile& db, const TInfo2ItemArray& items);
bool ShowPrintFavorites(TPassFile& db);

}  // namespace nv
