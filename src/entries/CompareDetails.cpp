/*
 * Compares two entries and shows their differences as a tree with a property column and one value
 * column per entry. The free BuildDifferenceReport turns the entries into TCompareRow records
 * holding label keys and values; the dialog keeps them in FRows, and AddRows creates a tree item
 * pointing at each. CellText translates labels and masks values only when the text is painted, so
 * a change of language or of the mask box needs no new comparison. Because the items point into
 * FRows, the rows must stay unchanged while the tree shows them.
 */
#include "entries/CompareDetails.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "database/model/EntryCompare.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The report rows store these keys as labels, not the texts, and CellText looks them up. In IDS_0
// and IDS_1 the %s takes the entry's ID for the column header.
const TFormTexts kCompareDetailsTexts("TfrmCompareDetails",
                        {
                            {"Caption", "Compare Passwords"},
                            {"lblReport", "Report on Differences:"},
                            {"CheckBox1", "Mask passwords and other sensitive data"},
                            {"btnOK", "OK"},
                            {"tbCopyToClipboard", "Copy to Clipboard"},
                            {"IDS_COLP", "Property"},
                            {"IDS_COL1", "Item #1"},
                            {"IDS_COL2", "Item #2"},
                            {"IDS_0", "Entry #1 [%s]"},
                            {"IDS_1", "Entry #2 [%s]"},
                            {"IDS_2", "Description"},
                            {"IDS_3", "Image"},
                            {"IDS_4", "User Name"},
                            {"IDS_6", "Password"},
                            {"IDS_8", "Last modified"},
                            {"IDS_9", "Expires"},
                            {"IDS_10", "URL (Local File)"},
                            {"IDS_12", "Comments"},
                            {"IDS_13", "Associated URLs"},
                            {"IDS_14", "Importance"},
                            {"IDS_15", "Template"},
                            {"IDS_16", "Auto-Complete Method"},
                            {"IDS_17", "Command Line"},
                            {"IDS_18", "Category"},
                            {"IDS_19", "Custom Browser"},
                            {"IDS_20", "Custom Fields"},
                            {"IDS_21", "Name"},
                            {"IDS_22", "Value"},
                            {"IDS_23", "Tags"},
                            {"IDS_24", "2FA Secret"},
                            {"IDS_25", "Warning message"},
                            {"IDS_26", "Warning level"},
                            {"IDS_27", "Verification text"},
                            {"IDS_28", "URL"},
                            {"IDS_30", "TANs"},
                            {"IDS_31", "Number"},
                            {"IDS_34", "Used on"},
                            {"IDS_35", "Amount"},
                            {"IDS_37", "Confirmation Code"},
                            {"IDS_52", "Attachments"},
                            {"IDS_53", "File Name"},
                            {"IDS_54", "Path on Disk"},
                            {"IDS_ACM0", "Default"},
                            {"IDS_ACM1", "Clipboard (Shift+Insert)"},
                            {"IDS_ACM2", "Clipboard (Ctrl+V)"},
                            {"IDS_ACM3", "Keyboard"},
                            {"IDS_ACM4", "Obfuscated"},
                            {"IDS_ACM5", "Window messages"},
                        });

constexpr int kLabelRole = Qt::UserRole;
// Holds the address of the item's TCompareRow, stored on column 0 whatever column is being read.
constexpr int kRowRole = Qt::UserRole + 1;

// Values 0 to 5 have a text, so 3 gives "Keyboard" in the default language; a value outside that
// range is shown as its number, 9 as "9".
std::string AcmText(int acm) {
    if (acm < 0 || acm > 5) return std::to_string(acm);
    return kCompareDetailsTexts("IDS_ACM" + std::to_string(acm)).toStdString();
}

// As many "*" as the text has characters.
std::string Stars(const std::string& s) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx and are not counted. "é" is stored as
    // C3 A9: C3 counts, A9 masked with C0 gives 80 and does not, so the result is one star.
    size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return std::string(n, '*');
}

// Amounts are whole numbers of ten-thousandths, shown with two decimals in the user's locale:
// 123456 is 12.3456 and appears as 12.35 where the decimal sign is a point.
std::string Amount(int64_t amount) {
    return QLocale().toString(static_cast<double>(amount) / 10000.0, 'f', 2).toStdString();
}

// A value below 1, such as an unset date of 0, gives an empty cell instead of a meaningless date.
std::string DateTimeText(TDateTime t) {
    return t < 1 ? std::string() : FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), t);
}

// The label is a key of kCompareDetailsTexts. The sensitive flag does not alter the values here;
// it only tells CellText to mask them while the box is checked.
void Add(std::vector<TCompareRow>& rows, const char* label, std::string v1, std::string v2, bool sensitive = false) {
    TCompareRow r;
    r.Label = label;
    r.Value1 = std::move(v1);
    r.Value2 = std::move(v2);
    r.Sensitive = sensitive;
    rows.push_back(std::move(r));
}

// Adds the rows of one TAN. Either side may be null when the TAN exists in one entry only, but
// then onlyDifferent must be false: "all" short-circuits each condition before a or b is
// dereferenced, and the lambdas give an empty text for the null side.
void TanRows(std::vector<TCompareRow>& rows, const TTANItem* a, const TTANItem* b, bool onlyDifferent) {
    auto num = [](const TTANItem* t) { return t ? t->sNumber : std::string(); };
    auto val = [](const TTANItem* t) { return t ? t->GetValue() : std::string(); };
    auto used = [](const TTANItem* t) { return t ? DateTimeToDisplayText(t->Used) : std::string(); };
    auto amount = [](const TTANItem* t) { return t ? Amount(t->Amount) : std::string(); };
    auto comment = [](const TTANItem* t) { return t ? t->Comment : std::string(); };
    auto code = [](const TTANItem* t) { return t ? t->CCode : std::string(); };
    const bool all = !onlyDifferent;
    if (all || a->sNumber != b->sNumber) Add(rows, "IDS_31", num(a), num(b));
    if (all || a->Value() != b->Value()) Add(rows, "IDS_22", val(a), val(b), true);
    // Compared approximately, so a tiny deviation between two stored times does not produce a row.
    if (all || !SameDateTimeApprox(a->Used, b->Used)) Add(rows, "IDS_34", used(a), used(b));
    if (all || a->Amount != b->Amount) Add(rows, "IDS_35", amount(a), amount(b));
    if (all || a->Comment != b->Comment) Add(rows, "IDS_12", comment(a), comment(b));
    if (all || a->CCode != b->CCode) Add(rows, "IDS_37", code(a), code(b));
}

// Same contract as TanRows: a null side is allowed only with onlyDifferent false, which lists all
// three properties with blanks on the missing side.
void AttachmentRows(std::vector<TCompareRow>& rows, const TAttachment* a, const TAttachment* b, bool onlyDifferent) {
    auto name = [](const TAttachment* t) { return t ? t->FileName : std::string(); };
    auto path = [](const TAttachment* t) { return t ? t->OriginalPath : std::string(); };
    auto time = [](const TAttachment* t) { return t ? DateTimeText(t->LastModified) : std::string(); };
    const bool all = !onlyDifferent;
    if (all || a->FileName != b->FileName) Add(rows, "IDS_53", name(a), name(b));
    if (all || a->OriginalPath != b->OriginalPath) Add(rows, "IDS_54", path(a), path(b));
    if (all || !SameDateTimeApprox(a->LastModified, b->LastModified)) Add(rows, "IDS_8", time(a), time(b));
}

// A row without a label: CellText then shows Name as it stands, since field names, TAN numbers and
// file names are data and have no translation.
TCompareRow Child(const std::string& name) {
    TCompareRow c;
    c.Name = name;
    return c;
}

}  // namespace

// The order of the tests is the order of the rows on screen: single properties first, then the
// groups for URLs, custom fields, TANs and attachments. Equal properties add nothing, so entries
// that differ nowhere give an empty report.
std::vector<TCompareRow> BuildDifferenceReport(const TInfo2Item& a, const TInfo2Item& b) {
    std::vector<TCompareRow> rows;
    if (a.ID != b.ID) Add(rows, "IDS_2", a.ID, b.ID);
    // This row carries no values; AddRows sees the Image flag and sets the icons of both entries
    // instead.
    if (CountIconDifference(a, b) > 0) {
        TCompareRow r;
        r.Label = "IDS_3";
        r.Image = true;
        rows.push_back(r);
    }
    if (a.Login() != b.Login()) Add(rows, "IDS_4", a.GetLogin(), b.GetLogin(), true);
    if (a.Pass() != b.Pass()) Add(rows, "IDS_6", a.GetPass(), b.GetPass(), true);
    if (!SameDateTimeApprox(a.EDate, b.EDate)) Add(rows, "IDS_9", ExpiryDateText(a), ExpiryDateText(b));
    if (a.URL() != b.URL()) Add(rows, "IDS_10", a.GetURL(), b.GetURL(), true);
    if (a.Comment() != b.Comment()) Add(rows, "IDS_12", a.GetComment(), b.GetComment(), true);
    if (a.Importance != b.Importance) Add(rows, "IDS_14", GetImportanceText(a), GetImportanceText(b));
    if (a.Template != b.Template) Add(rows, "IDS_15", a.Template, b.Template);
    if (a.ACM != b.ACM) Add(rows, "IDS_16", AcmText(a.ACM), AcmText(b.ACM));
    if (a.ParamStr() != b.ParamStr()) Add(rows, "IDS_17", a.ParamStr(), b.ParamStr());
    if (a.Category != b.Category) Add(rows, "IDS_18", a.Category, b.Category);
    if (a.CustomBrowser() != b.CustomBrowser()) Add(rows, "IDS_19", a.CustomBrowser(), b.CustomBrowser());
    if (a.Tags() != b.Tags()) Add(rows, "IDS_23", a.Tags(), b.Tags());
    // The one-time-password secret never shows, masked or not.
    if (a.Secret() != b.Secret()) Add(rows, "IDS_24", Stars(a.Secret()), Stars(b.Secret()));
    if (a.WarnMsg() != b.WarnMsg()) Add(rows, "IDS_25", a.WarnMsg(), b.WarnMsg());
    if (a.WarnLvl != b.WarnLvl) Add(rows, "IDS_26", std::to_string(a.WarnLvl), std::to_string(b.WarnLvl));
    if (a.WarnVerify() != b.WarnVerify()) Add(rows, "IDS_27", a.WarnVerify(), b.WarnVerify());

    // Returns a reference into rows, which the next push_back may invalidate. Each block below
    // therefore fills its group completely before another group is opened.
    auto group = [&rows](const char* label) -> TCompareRow& {
        TCompareRow g;
        g.Label = label;
        g.Group = true;
        rows.push_back(std::move(g));
        return rows.back();
    };
    if (CountURLDifferences(a, b) > 0) {
        TCompareRow& g = group("IDS_13");
        // Lists only the URLs missing on the other side, so a different order adds no rows. With X
        // and Y in the first entry and Y and Z in the second, X appears in the first value column
        // and Z in the second.
        for (int i = 0; i < a.URLs().Count(); ++i)
            if (b.URLs().IndexOf(a.URLs()[i]) < 0) Add(g.Children, "IDS_28", a.URLs()[i], {});
        for (int i = 0; i < b.URLs().Count(); ++i)
            if (a.URLs().IndexOf(b.URLs()[i]) < 0) Add(g.Children, "IDS_28", {}, b.URLs()[i]);
    }
    if (CountFieldListDifferences(a, b) > 0) {
        TCompareRow& g = group("IDS_20");
        // The first pass takes the fields of the first entry, either changed or missing in the
        // second; the next pass adds those found only in the second.
        for (int i = 0; i < a.Fields.Count(); ++i) {
            const TPswField& f = a.Fields[i];
            const TPswField* other = b.Fields.Find(f.name);
            if (other && CountFieldDifferences(f, *other) == 0) continue;
            TCompareRow c = Child(f.name);
            if (other) {
                // The fields were paired by Find, so this row appears only if Find pairs names
                // that are not spelled identically.
                if (f.name != other->name) Add(c.Children, "IDS_21", f.name, other->name);
                if (f.Value() != other->Value()) Add(c.Children, "IDS_22", f.GetValue(), other->GetValue(), true);
            } else {
                // A field missing on the other side shows both its name and its value, with blanks
                // opposite.
                Add(c.Children, "IDS_21", f.name, {});
                Add(c.Children, "IDS_22", f.GetValue(), {}, true);
            }
            g.Children.push_back(std::move(c));
        }
        for (int i = 0; i < b.Fields.Count(); ++i) {
            const TPswField& f = b.Fields[i];
            // Already handled by the first pass, whether it differed or not.
            if (a.Fields.Find(f.name)) continue;
            TCompareRow c = Child(f.name);
            Add(c.Children, "IDS_21", {}, f.name);
            Add(c.Children, "IDS_22", {}, f.GetValue(), true);
            g.Children.push_back(std::move(c));
        }
    }
    if (CountTANListDifferences(a, b) > 0) {
        TCompareRow& g = group("IDS_30");
        // TANs are paired by number, so a TAN whose number changed shows up as two children, one
        // for each side, and not as a changed number.
        for (const TTANItem& t : a.TANs()) {
            const TTANItem* other = b.TANs().Find(t.sNumber);
            if (other && CountTANDifferences(t, *other) == 0) continue;
            TCompareRow c = Child(t.sNumber);
            if (other)
                TanRows(c.Children, &t, other, true);
            else
                TanRows(c.Children, &t, nullptr, false);
            g.Children.push_back(std::move(c));
        }
        for (const TTANItem& t : b.TANs()) {
            if (a.TANs().Find(t.sNumber)) continue;
            TCompareRow c = Child(t.sNumber);
            // The first side is null, so onlyDifferent has to be false here.
            TanRows(c.Children, nullptr, &t, false);
            g.Children.push_back(std::move(c));
        }
    }
    if (CountAttachmentListDifferences(a, b) > 0) {
        TCompareRow& g = group("IDS_52");
        // Attachments are paired by file name; a renamed one is listed once as missing on the
        // right and once as missing on the left.
        for (const TAttachment& t : a.Attachments()) {
            const TAttachment* other = b.Attachments().Find(t.FileName);
            if (other && CountAttachmentDifferences(t, *other) == 0) continue;
            TCompareRow c = Child(t.FileName);
            if (other)
                AttachmentRows(c.Children, &t, other, true);
            else
                AttachmentRows(c.Children, &t, nullptr, false);
            g.Children.push_back(std::move(c));
        }
        for (const TAttachment& t : b.Attachments()) {
            if (a.Attachments().Find(t.FileName)) continue;
            TCompareRow c = Child(t.FileName);
            AttachmentRows(c.Children, nullptr, &t, false);
            g.Children.push_back(std::move(c));
        }
    }
    return rows;
}

// An icon list passed in wins over the one of the database. With neither a list nor a database the
// pointer stays null, and AddRows then looks up the image without a list.
TfrmCompareDetails::TfrmCompareDetails(QWidget* parent, const TPassFile* db, const TInfo2Item& item1, const TInfo2Item& item2,
                                       const TIconItems* icons1, const TIconItems* icons2)
    : TForm(parent), FItem1(item1), FItem2(item2), FIcons1(icons1 || !db ? icons1 : &db->IconItems), FIcons2(icons2 || !db ? icons2 : &db->IconItems) {
    setObjectName(QStringLiteral("frmCompareDetails"));
    lblReport = NewNamed<QLabel>(this, "lblReport");
    VT = NewNamed<QTreeWidget>(this, "VT");
    VT->setColumnCount(3);
    VT->setColumnWidth(0, 200);
    VT->setColumnWidth(1, 220);
    // Single cells are selected instead of whole rows, because the copy command takes the value
    // from the current column.
    VT->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The context menu is built from the actions added to the tree, here the copy command.
    VT->setContextMenuPolicy(Qt::ActionsContextMenu);
    CheckBox1 = NewNamed<QCheckBox>(this, "CheckBox1");
    // Secrets stay masked unless the database shows passwords in the editor.
    CheckBox1->setChecked(!(db && db->LastShowEditPass));
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    tbCopyToClipboard = new QAction(this);
    tbCopyToClipboard->setObjectName(QStringLiteral("tbCopyToClipboard"));
    VT->addAction(tbCopyToClipboard);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblReport);
    v->addWidget(VT, 1);
    v->addLayout(bottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCompareDetails::accept);
    connect(CheckBox1, &QCheckBox::toggled, this, &TfrmCompareDetails::Repaint);
    connect(tbCopyToClipboard, &QAction::triggered, this, &TfrmCompareDetails::tbCopyToClipboardClick);
    // Column 0 holds the property name, so copying is offered for the two value columns only.
    // tbCopyToClipboardClick checks the same condition again.
    connect(VT, &QTreeWidget::currentItemChanged, this, [this] {
        tbCopyToClipboard->setEnabled(VT->currentItem() && VT->currentColumn() >= 1);
    });
    // The tree is still empty at this point, so the Repaint inside RetranslateUi has nothing to
    // do; BuildDifferenceReport paints the rows once they exist.
    RetranslateUi();
    BuildDifferenceReport();
    FitToContents(QSize(640, 440), false);
}

// The headers contain the entries' IDs and are put together here. The closing Repaint looks the
// row labels up again in the new language without rebuilding the tree.
void TfrmCompareDetails::RetranslateUi() {
    ApplyFormTexts(this, kCompareDetailsTexts);
    VT->setHeaderLabels({kCompareDetailsTexts("IDS_COLP"), FormatText(kCompareDetailsTexts("IDS_0"), {QString::fromStdString(FItem1.ID)}),
                         FormatText(kCompareDetailsTexts("IDS_1"), {QString::fromStdString(FItem2.ID)})});
    Repaint();
}

// Calls itself for the children, so the tree takes the shape of the rows. The rows passed in must
// belong to FRows: each item keeps the address of its row, and a temporary list would leave it
// dangling.
void TfrmCompareDetails::AddRows(QTreeWidgetItem* parent, const std::vector<TCompareRow>& rows) {
    for (const TCompareRow& r : rows) {
        auto* item = new QTreeWidgetItem(parent);
        item->setData(0, kRowRole, QVariant::fromValue(static_cast<const void*>(&r)));
        if (r.Image) {
            const int i1 = FIcons1 ? GetItemImageIndexFor(FItem1, *FIcons1) : GetItemImageIndex(FItem1);
            const int i2 = FIcons2 ? GetItemImageIndexFor(FItem2, *FIcons2) : GetItemImageIndex(FItem2);
            // An index of 0 or less leaves the cell without an icon.
            if (i1 > 0) item->setIcon(1, MainListIcon(i1));
            if (i2 > 0) item->setIcon(2, MainListIcon(i2));
        }
        AddRows(item, r.Children);
        // Groups start open, while the fields, TANs and attachments inside them start collapsed.
        item->setExpanded(r.Group);
    }
}

void TfrmCompareDetails::BuildDifferenceReport() {
    // The items go first because they point into the rows that the next assignment destroys.
    VT->clear();
    // The nv:: prefix is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    FRows = nv::BuildDifferenceReport(FItem1, FItem2);
    AddRows(VT->invisibleRootItem(), FRows);
    Repaint();
}

// Gives an empty text for an item without a row. Masking happens here alone and keeps the stored
// value intact, so clearing the box brings it back.
QString TfrmCompareDetails::CellText(QTreeWidgetItem* item, int column) const {
    const auto* r = static_cast<const TCompareRow*>(item->data(0, kRowRole).value<const void*>());
    if (!r) return {};
    if (column == 0) return r->Label.empty() ? QString::fromStdString(r->Name) : kCompareDetailsTexts(r->Label);
    const std::string& v = column == 1 ? r->Value1 : r->Value2;
    if (r->Sensitive && CheckBox1->isChecked()) return QString::fromStdString(Stars(v));
    return QString::fromStdString(v);
}

// Rewrites texts in place, so expanded branches and the current cell survive a toggle of the mask
// box.
void TfrmCompareDetails::Repaint() {
    for (QTreeWidgetItemIterator it(VT); *it; ++it)
        for (int c = 0; c < 3; ++c) {
            // The tool tip gets the same text as the cell; otherwise hovering could reveal a
            // masked value or show an outdated one.
            const QString text = CellText(*it, c);
            (*it)->setText(c, text);
            (*it)->setToolTip(c, text);
        }
}

// Takes the value from the row and not from the cell, which may show stars. The one-time-password
// secret is the exception: its row was built with stars, so only stars can be copied.
void TfrmCompareDetails::tbCopyToClipboardClick() {
    QTreeWidgetItem* item = VT->currentItem();
    const int column = VT->currentColumn();
    if (!item || column < 1) return;
    const auto* r = static_cast<const TCompareRow*>(item->data(0, kRowRole).value<const void*>());
    if (!r) return;
    // The real value, masked or not.
    const QString text = QString::fromStdString(column == 1 ? r->Value1 : r->Value2);
    // Without a registered handler the command does nothing.
    if (const auto& copy = EntryEditorDialogs().CopyItemFieldToClipboard) {
        try {
            // The entry passed along is the one whose column was chosen. The handler takes a
            // non-const entry, hence the cast; an EAbort from it is dropped, while other
            // exceptions pass through.
            copy(const_cast<TInfo2Item&>(column == 1 ? FItem1 : FItem2), 0, text);
        } catch (const EAbort&) {
        }
    }
}

// exec blocks until the dialog closes and frm ends with this call, so the entries, the database
// and the icon lists need to stay alive only that long.
void ShowCompareDetails(const TPassFile* db, const TInfo2Item& item1, const TInfo2Item& item2, const TIconItems* icons1,
                        const TIconItems* icons2) {
    TModalDialogScope modal;
    TfrmCompareDetails frm(DialogParent(), db, item1, item2, icons1, icons2);
    frm.exec();
}

}  // namespace nv
