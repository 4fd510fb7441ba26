// The entry editor's general page: one row per value in the order of the
// entry type, each row knowing how it stores back; the strength display
// under the password and the one-time-password display.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/OTPAuth.h"
#include "database/model/EntryTypes.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "entries/QualityBar.h"
#include "entries/RtfReader.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// These three numbers are indexes that AddGeneralRow hands to SmallImage for the file action, the
// open button and the generate button. They have to match the order of that image list.
constexpr int kImageFileButton = 25;
constexpr int kImageOpenURL = 38;
constexpr int kImageGenerate = 48;
// The day number that stands for no expiry. Expires stores it when the box is unticked, and
// InDateRange refuses it, so such an entry loads as unticked again.
constexpr double kNoExpiry = 2147483647.0;

QFont FixedFont() {
    return QFont(QStringLiteral("Courier New"), 10);
}

// Both ends are excluded: 0 and 1 count as no date, and so does kNoExpiry. The expiry tick, the
// date shown and the kept time of day follow this one test.
bool InDateRange(double value) {
    return value > 1 && value < kNoExpiry;
}

QDate DateOrToday(double value) {
    return InDateRange(value) ? ToQDate(value) : QDate::currentDate();
}

// A day number stored as decimal text; today when the text is no number.
QDate DayNumberOrToday(const std::string& text) {
    // The comparison with 1 matches InDateRange, so a stored "0" or "1" shows today just as
    // unreadable text does. The "0" that an unticked CheckedDate row writes therefore loads
    // cleanly.
    int day = 0;
    return TryStrToInt(Trim(text), day) && day > 1 ? ToQDate(day) : QDate::currentDate();
}

// The picked day with the time of day the value had, so an untouched row stores what it showed.
double PickedDate(const QDateEdit* picker, double original) {
    // Day numbers carry the time as their fraction. With an original of 45000.75 the time is 0.75,
    // and picking day 45010 gives 45010.75. An original outside the range adds nothing, so the
    // result is midnight of the picked day.
    const double time = InDateRange(original) ? original - std::floor(original) : 0;
    return FromQDate(picker->date()) + time;
}

// Text that is no number gives 0, so a list row with an empty field starts on its first item. The
// range is not checked here; List does that against the items of its box.
int IndexOrZero(const std::string& text) {
    int index = 0;
    return TryStrToInt(Trim(text), index) ? index : 0;
}

std::string Std(const QString& s) {
    return s.toStdString();
}

}  // namespace

// Decides whether a memo was edited by loading the old value into a scratch document and comparing
// plain text with plain text. The widget normalises what it loads: "a\r\nb" comes back as "a\nb".
// Comparing the raw value would see a change in an untouched memo; this way the stored bytes, line
// ends and rich formatting included, are returned as they were. Once the text differs, the plain
// text shown replaces the value, so an edited rich text loses its formatting.
std::string MemoValue(const std::string& value, const QString& shown, bool rich) {
    QTextDocument loaded;
    if (rich)
        LoadRichText(loaded, value);
    else
        loaded.setPlainText(Q(value));
    return loaded.toPlainText() == shown ? value : Std(shown);
}

// Builds one row as a panel holding a label and the control chosen by kind, registers it in
// FRowControls under name and returns the control. The caller casts the result, so kind and
// expected widget class must agree. The name also forms the object names of panel and label, which
// URL relies on when it looks up "lbledtURL".
QWidget* TfrmNewModPasswd::AddGeneralRow(const QString& caption, int kind, const char* name) {
    const double s = devicePixelRatioF() > 0 ? 1.0 : 1.0;  // layouts scale with the platform
    auto* panel = new QWidget(FRowsHost);
    panel->setObjectName(QStringLiteral("pnl") + QLatin1String(name));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, kind == 8 ? 12 : 0, 8, 0);
    row->setSpacing(0);
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // A caption that already ends in a colon is left alone, so texts from different tables look
    // the same without doubling it.
    label->setText(caption.endsWith(QLatin1Char(':')) ? caption : caption + QLatin1Char(':'));
    label->setContentsMargins(4, 4, 4, 4);
    // A provisional width. BuildGeneralPage sets the final one for the whole column once
    // FWidestLabel covers the captions of every row.
    label->setFixedWidth(128);
    // Kinds 7 and 14 hold several lines of text. Their label sits at the top beside the first
    // line, they take a share of the spare height, and they set their own minimum height in the
    // switch.
    const bool tall = kind == 7 || kind == 14;
    row->addWidget(label, 0, tall ? Qt::AlignTop : Qt::AlignVCenter);
    if (tall) label->setContentsMargins(4, qRound(12 * s), 4, 4);
    FRowLabels.push_back(label);
    FWidestLabel = std::max(FWidestLabel, label->fontMetrics().horizontalAdvance(label->text()));

    QWidget* control = nullptr;
    // Captures by reference, which is fine because it is called only while this function runs.
    // Buttons are appended in call order, so the control has to be added to the row first.
    const auto addButton = [&](int image, const QString& hint, const char* buttonName) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(buttonName));
        button->setIcon(SmallImage(image));
        button->setToolTip(hint);
        button->setFixedSize(26, 26);
        row->addWidget(button);
        return button;
    };
    switch (kind) {
        case 2:
        case 11: {
            auto* edit = new TPasswordEditXP(panel);
            // Without a database there is no remembered choice, and the password starts masked.
            const bool masked = !(FDb && FDb->LastShowEditPass);
            edit->SetPasswordCharXP(masked ? QChar(u'*') : QChar(0));
            auto* eye = new QToolButton(edit);
            eye->setObjectName(QStringLiteral("RightButton"));
            eye->setCursor(Qt::ArrowCursor);
            edit->AddInnerControl(eye, Qt::AlignRight);
            // The handler captures this row's own edit, so on a page with several masked fields
            // one eye toggles just the field it sits in.
            connect(eye, &QToolButton::clicked, this, [this, edit] { HidePasswordClick(edit); });
            if (dmStorage) dmStorage->UpdateEyeIcon(edit);
            control = edit;
            row->addWidget(edit, 1);
            if (kind == 11) {
                QToolButton* gen = addButton(kImageGenerate, EditorText("IDS_118"), "btnGenerate");
                // Without a generator the button is off, not silently dead.
                gen->setEnabled(static_cast<bool>(EntryEditorDialogs().PasswordGenerator));
                connect(gen, &QToolButton::clicked, this, [this, edit] { PassGenClick(edit); });
            }
            break;
        }
        case 3:
        case 13: {
            auto* edit = new QLineEdit(panel);
            QAction* file = edit->addAction(SmallImage(kImageFileButton), QLineEdit::TrailingPosition);
            file->setObjectName(QStringLiteral("FileButton"));
            connect(file, &QAction::triggered, this, [this, edit] { OpenFileClick(edit); });
            control = edit;
            row->addWidget(edit, 1);
            QToolButton* open = addButton(kImageOpenURL, EditorText("IDS_119"), "btnOpenURL");
            connect(open, &QToolButton::clicked, this, [this, edit] { OpenURLClick(edit); });
            break;
        }
        case 5:
        case 6:
        case 12:
        case 15: {
            if (kind == 12 || kind == 15) {
                auto* check = new QCheckBox(panel);
                // Skips the first two letters of the name, so "dtExpiresOn" gives "chkExpiresOn".
                // A name used with kind 12 or 15 needs a two-letter prefix.
                check->setObjectName(QStringLiteral("chk") + QLatin1String(name + 2));
                row->addWidget(check);
                // The box goes under the row's name plus "Check", here "dtExpiresOnCheck", because
                // the plain name belongs to the picker. Expires, CheckedDate and the extend menu
                // fetch it by that key.
                FRowControls[std::string(name) + "Check"] = check;
            }
            auto* picker = new QDateEdit(panel);
            picker->setCalendarPopup(true);
            SetLanguageDateFormat(picker);
            // Must follow SetLanguageDateFormat, which would otherwise replace the month format.
            if (kind == 6) picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
            picker->setMinimumWidth(140);
            control = picker;
            row->addWidget(picker);
            if (kind == 12) {
                auto* extend = new QToolButton(panel);
                extend->setObjectName(QStringLiteral("btnExtend"));
                extend->setText(EditorText("IDS_85"));
                extend->setMinimumWidth(100);
                extend->setFocusPolicy(Qt::NoFocus);
                extend->setPopupMode(QToolButton::MenuButtonPopup);
                extend->setMenu(popExtendExpiry);
                // The menu belongs to the form and outlives the row. Without clearing it, each
                // rebuild would append the eight steps again and leave older actions holding a
                // picker that has been deleted.
                popExtendExpiry->clear();
                const struct {
                    const char* Id;
                    int Days, Months;
                } steps[] = {{"IDS_Day1", 1, 0},    {"IDS_Day5", 5, 0},    {"IDS_Week1", 7, 0},
                             {"IDS_Week2", 14, 0},  {"IDS_Month1", 0, 1},  {"IDS_Month3", 0, 3},
                             {"IDS_Month6", 0, 6},  {"IDS_Year1", 0, 12}};
                for (const auto& step : steps) {
                    QAction* a = popExtendExpiry->addAction(EditorText(step.Id));
                    const int days = step.Days, months = step.Months;
                    connect(a, &QAction::triggered, this, [this, picker, days, months] {
                        // Counts from the later of the shown date and today, so extending an entry
                        // that ran out long ago still ends in the future. With 10 January of a
                        // past year shown and today 5 March, one month gives 5 April of this year.
                        // A date still ahead is extended from itself.
                        QDate from = std::max(picker->date(), QDate::currentDate());
                        // A step has either days or months, the other being 0. Months go through
                        // addMonths, which keeps the day where it can and otherwise takes the last
                        // day of the month: 31 January plus one month is the end of February.
                        picker->setDate(months ? from.addMonths(months) : from.addDays(days));
                        // Extending implies that the entry expires. Without the tick the store
                        // would write kNoExpiry and drop the new date.
                        if (auto* check = Row<QCheckBox>("dtExpiresOnCheck")) check->setChecked(true);
                    });
                }
                connect(extend, &QToolButton::clicked, this, [this] {
                    // A click on the button itself, not its arrow, runs the action at index 6,
                    // counted from 0 in the steps above: IDS_Month6, six months. Inserting a step
                    // before it changes what the plain click does.
                    if (!popExtendExpiry->actions().isEmpty()) popExtendExpiry->actions().value(6)->trigger();
                });
                row->addSpacing(8);
                row->addWidget(extend);
            }
            row->addStretch(1);
            break;
        }
        case 7: {
            auto* memo = new QPlainTextEdit(panel);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            control = memo;
            row->addWidget(memo, 1);
            panel->setMinimumHeight(qRound(120 * s));
            break;
        }
        case 14: {
            auto* rich = new QTextEdit(panel);
            rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            rich->setLineWrapMode(QTextEdit::WidgetWidth);
            control = rich;
            row->addWidget(rich, 1);
            // Half the screen's work area, and the rest of the page.
            const int half = screen() ? screen()->availableGeometry().height() / 2 : 0;
            // On a work area 1080 high the row is at least 540 high; with no screen known, half is
            // 0 and the 180 remains.
            panel->setMinimumHeight(std::max(qRound(180 * s), half));
            break;
        }
        case 8: {
            auto* edit = new QLineEdit(panel);
            control = edit;
            row->addWidget(edit, 1);
            imgEntryIcon = new QLabel(panel);
            imgEntryIcon->setObjectName(QStringLiteral("imgEntryIcon"));
            imgEntryIcon->setFixedSize(32, 32);
            imgEntryIcon->setCursor(Qt::PointingHandCursor);
            imgEntryIcon->setToolTip(EditorText("IDS_116"));
            imgEntryIcon->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(imgEntryIcon, &QWidget::customContextMenuRequested, this,
                    [this](const QPoint& p) { popSelectIcon->exec(imgEntryIcon->mapToGlobal(p)); });
            // Clicks on the label come through the form's event filter, as QLabel has no clicked
            // signal.
            imgEntryIcon->installEventFilter(this);
            row->addSpacing(4);
            row->addWidget(imgEntryIcon);
            break;
        }
        case 9:
        case 10: {
            auto* box = new QComboBox(panel);
            // Kind 9 accepts typed text that is not listed, as categories need; kind 10 offers
            // just its items, whose index is what gets stored.
            box->setEditable(kind == 9);
            box->setMinimumHeight(25);
            control = box;
            row->addWidget(box, 1);
            break;
        }
        default: {
            control = new QLineEdit(panel);
            row->addWidget(control, 1);
            break;
        }
    }
    control->setObjectName(QLatin1String(name));
    if (kind != 14) control->setFont(FixedFont());
    // Tall rows set their minimum in the switch, so they are left out here. The row of kind 8
    // needs 52 to hold the 32 pixel icon and its 12 pixel top margin.
    if (!tall) panel->setMinimumHeight(kind == 8 ? 52 : 40);
    label->setBuddy(control);
    FRowControls[name] = control;
    // Inserted before the layout's last item, so that item stays at the bottom while rows pile up
    // above it in call order.
    FRowsLayout->insertWidget(FRowsLayout->count() - 1, panel, tall ? 1 : 0);
    FRows.push_back(panel);
    return control;
}

// Makes the bar and the text as empty labels. TimerPasswordStrengthTimer fills them and aligns
// them with the password edit, which it can do only once the layout has placed that edit. The row
// is in FRows, so it is deleted with the others and counted in lbGeneralResize.
void TfrmNewModPasswd::AddStrengthRow() {
    auto* panel = new QWidget(FRowsHost);
    panel->setObjectName(QStringLiteral("pnlStrength"));
    panel->setMinimumHeight(44);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(2);
    imgPassword = new QLabel(panel);
    imgPassword->setObjectName(QStringLiteral("imgPassword"));
    imgPassword->setFixedHeight(8);
    lblSecsToCrack = new QLabel(panel);
    lblSecsToCrack->setObjectName(QStringLiteral("lblSecsToCrack"));
    lblSecsToCrack->setTextFormat(Qt::PlainText);
    lblSecsToCrack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSecsToCrack->setWordWrap(true);  // longer languages take a further line
    QFont small = lblSecsToCrack->font();
    small.setPointSize(8);
    lblSecsToCrack->setFont(small);
    QPalette grey = lblSecsToCrack->palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::PlaceholderText));
    lblSecsToCrack->setPalette(grey);
    column->addWidget(imgPassword);
    column->addWidget(lblSecsToCrack, 1);
    FRowsLayout->insertWidget(FRowsLayout->count() - 1, panel);
    FRows.push_back(panel);
    FStrengthRow = panel;
}

// Binds the rows of one entry type to the entry's values, both ways.
struct TEditorRows {
    // The binder is a temporary that lives just for the Build call. Handlers and stores must
    // therefore capture widgets, indexes and values by copy, and not this object or its
    // references.
    TfrmNewModPasswd& F;
    TInfo2Item& Item;

    using TGet = std::function<std::string(const TInfo2Item&)>;
    using TSet = std::function<void(TInfo2Item&, const std::string&)>;

    template <class T>
    T* Add(const QString& caption, int kind, const char* name) {
        return static_cast<T*>(F.AddGeneralRow(caption, kind, name));
    }
    // Queues a function that StoreGeneralPage runs later, in the order queued. The item it
    // receives is passed in at that moment and need not be the one the rows were loaded from. When
    // two stores write the same place, the later one wins.
    void Store(std::function<void(TInfo2Item&)> store) { F.FStores.push_back(std::move(store)); }

    // A text row: plain, masked or address.
    QLineEdit* Text(const QString& caption, int kind, const char* name, TGet get, TSet set) {
        auto* edit = Add<QLineEdit>(caption, kind, name);
        edit->setText(Q(get(Item)));
        // The text is read when the page is stored, not now. The edit pointer stays valid because
        // BuildGeneralPage clears FStores whenever it deletes the rows.
        Store([edit, set](TInfo2Item& item) { set(item, Std(edit->text())); });
        return edit;
    }
    // A standard field, also written into the property that extra names.
    QLineEdit* Field(int index, int kind, const char* name, TSet extra = {}) {
        // An entry with fewer standard fields than its type describes gets an empty caption here
        // instead of a read past the end of the list.
        const QString caption = index < Item.Fields.Count() ? StorageText(Item.Fields[index].name) : QString();
        return Text(caption, kind, name, [index](const TInfo2Item& i) { return FieldValue(i, index); },
                    [index, extra](TInfo2Item& i, const std::string& v) {
                        SetFieldValue(i, index, v);
                        // The extra setter is an empty function for fields that no property
                        // mirrors, and calling an empty std::function throws, hence the test.
                        if (extra) extra(i, v);
                    });
    }
    QLineEdit* Login(const QString& caption = EditorText("IDS_87")) {
        auto* e = Text(caption, 4, "edtUser", [](const TInfo2Item& i) { return i.GetLogin(); },
                       [](TInfo2Item& i, const std::string& v) { i.SetLogin(v); });
        F.edtUser = e;
        return e;
    }
    TPasswordEditXP* Password(int kind, const char* name = "edtPassword") {
        // The cast holds because kinds 2 and 11 make a TPasswordEditXP. Any other kind passed here
        // would build a different widget. Whatever the control's name, the row reads and writes
        // the item's password property.
        auto* e = static_cast<TPasswordEditXP*>(Text(EditorText("IDS_88"), kind, name,
                                                     [](const TInfo2Item& i) { return i.GetPass(); },
                                                     [](TInfo2Item& i, const std::string& v) { i.SetPass(v); }));
        return e;
    }
    QLineEdit* URL(const QString& caption, int kind) {
        auto* e = Text(caption, kind, "edtURL", [](const TInfo2Item& i) { return i.GetURL(); },
                       [](TInfo2Item& i, const std::string& v) { i.SetURL(v); });
        F.edtURL = e;
        // Found by the object name that AddGeneralRow composes. The rows of an earlier build are
        // already deleted at this point, so the search cannot meet an old label.
        F.lblURL = F.findChild<QLabel*>(QStringLiteral("lbledtURL"));
        return e;
    }
    void ParamStr() {
        F.edtParamStrA = Text(EditorText("IDS_117"), 1, "edtParamStrA", [](const TInfo2Item& i) { return i.ParamStr(); },
                              [](TInfo2Item& i, const std::string& v) { i.SetParamStr(v); });
    }
    void Tags() {
        F.edtTags = Text(QStringLiteral("Tags"), 1, "edtTags", [](const TInfo2Item& i) { return i.Tags(); },
                         [](TInfo2Item& i, const std::string& v) { i.SetTags(v); });
    }
    void Category(const QString& caption) {
        auto* box = Add<QComboBox>(caption, 9, "cbCategory");
        if (TPassFile* db = F.Database())
            for (const std::string& c : db->Categories) box->addItem(Q(c));
        // The box is editable, so a category missing from the database's list is still shown, and
        // the store reads the text rather than an index.
        box->setCurrentText(Q(Item.Category));
        F.cbCategory = box;
        Store([box](TInfo2Item& i) { i.Category = Std(box->currentText()); });
    }
    QComboBox* List(const QString& caption, const char* name, const QStringList& items, int index) {
        auto* box = Add<QComboBox>(caption, 10, name);
        box->addItems(items);
        // An index outside the list selects nothing instead of a wrong item: 9 in a list of four
        // gives -1.
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
        return box;
    }
    void Importance() {
        F.cbImportance = List(EditorText("strSImportance"), "cbImportance",
                              {EditorText("strSHigh"), EditorText("strSMedium"), EditorText("strSLow")},
                              Item.Importance);
        QComboBox* box = F.cbImportance;
        // The property holds the position in the list, 0 for high, 1 for medium and 2 for low.
        // Reordering the texts above would change the meaning of stored entries.
        Store([box](TInfo2Item& i) { i.Importance = box->currentIndex(); });
    }
    // A listed index kept in a standard field as decimal text.
    QComboBox* IndexField(const QString& caption, const char* name, int field, const QStringList& items) {
        QComboBox* box = List(caption, name, items, IndexOrZero(FieldValue(Item, field)));
        Store([box, field](TInfo2Item& i) { SetFieldValue(i, field, IntToStr(box->currentIndex())); });
        return box;
    }
    // The expiry row with its check box: unticked never expires.
    void Expires() {
        auto* picker = Add<QDateEdit>(EditorText("IDS_95"), 12, "dtExpiresOn");
        auto* check = F.Row<QCheckBox>("dtExpiresOnCheck");
        // An entry without an expiry shows today with the box unticked, so ticking it starts from
        // a sensible date.
        picker->setDate(DateOrToday(Item.EDate));
        check->setChecked(InDateRange(Item.EDate));
        F.dtExpiresOn = picker;
        F.chkExpiresOn = check;
        // Taken while the page is built, because the store has to add the time of day of the
        // loaded value whatever the item holds by then.
        const double original = Item.EDate;
        Store([picker, check, original](TInfo2Item& i) {
            i.EDate = check->isChecked() ? PickedDate(picker, original) : kNoExpiry;
        });
    }
    void Comments(int heightDivisor = 1) {
        auto* memo = Add<QPlainTextEdit>(EditorText("IDS_96"), 7, "memComments");
        memo->setPlainText(Q(Item.GetComment()));
        // Overrides the 120 that kind 7 sets; a divisor of 2 gives 60.
        if (heightDivisor > 1) memo->parentWidget()->setMinimumHeight(120 / heightDivisor);
        F.memComments = memo;
        F.FCommentsRow = memo->parentWidget();
        // Compares against the comment of the item being stored, so an untouched memo leaves that
        // comment byte for byte as it is.
        Store([memo](TInfo2Item& i) { i.SetComment(MemoValue(i.GetComment(), memo->toPlainText())); });
    }
    QPlainTextEdit* Memo(int field, const char* name) {
        auto* memo = Add<QPlainTextEdit>(StorageText(Item.Fields[field].name), 7, name);
        memo->setPlainText(Q(FieldValue(Item, field)));
        memo->parentWidget()->setMinimumHeight(60);
        Store([memo, field](TInfo2Item& i) {
            SetFieldValue(i, field, MemoValue(FieldValue(i, field), memo->toPlainText()));
        });
        return memo;
    }

    // A caption of the editor's texts, or "Form.Id" of another table's.
    static QString Caption(const char* id, const QString& fallback = {}) {
        // A null id means the type names no caption, and the fallback is used. Otherwise the first
        // dot splits table from text: "Form.Id" asks Tr for "Id" in "Form", and an id without a
        // dot is looked up among the editor's own texts.
        if (!id) return fallback;
        const std::string_view text(id);
        if (const size_t dot = text.find('.'); dot != std::string_view::npos)
            return Tr(text.substr(0, dot), text.substr(dot + 1));
        return EditorText(text);
    }
    // Writes a standard field also into the property whose list column shows it.
    TSet Mirror(const TEntryType& type, int field) const {
        // A negative field means none. That, an index past the type's fields, and a column other
        // than the three below all give an empty setter, which Field then skips.
        if (field < 0 || field >= static_cast<int>(type.Fields.size())) return {};
        switch (type.Fields[field].Column) {
            case TListColumn::UserName: return [](TInfo2Item& i, const std::string& v) { i.SetLogin(v); };
            case TListColumn::Password: return [](TInfo2Item& i, const std::string& v) { i.SetPass(v); };
            case TListColumn::URL: return [](TInfo2Item& i, const std::string& v) { i.SetURL(v); };
            default: return {};
        }
    }

    void FieldRow(const TEntryType& type, const TEditorRow& r) {
        const int n = r.Field;
        const QString caption = Caption(r.Caption, n < Item.Fields.Count() ? StorageText(Item.Fields[n].name) : QString());
        switch (r.Edit) {
            case TEditFormat::Secret:
                Field(n, 2, r.Control, Mirror(type, n));
                break;
            case TEditFormat::File:
                Field(n, 3, r.Control, Mirror(type, n));
                break;
            case TEditFormat::KeyFile: {
                QLineEdit* keyFile = Field(n, 3, r.Control, Mirror(type, n));
                // Searches within this row's panel, because other address rows on the page have a
                // button of the same name. A key file is chosen but not opened, so the file action
                // stays and the open button goes.
                if (auto* open = keyFile->parentWidget()->findChild<QToolButton*>(QStringLiteral("btnOpenURL")))
                    open->hide();
                break;
            }
            case TEditFormat::Memo:
                Memo(n, r.Control);
                break;
            case TEditFormat::CardType: {
                QStringList cards = {QStringLiteral("MasterCard"), QStringLiteral("Discover"), QStringLiteral("Visa"),
                                     QStringLiteral("American Express"), QStringLiteral("JCB"),
                                     QStringLiteral("Dinners Club"), Q(strsOther)};
                // The position in this list is what is stored, and CCChange derives the icon from
                // it, treating the last item as "other". A new card must not go last or shift the
                // ones before it.
                QComboBox* box = IndexField(caption, r.Control, n, cards);
                // The rows' binder is gone once the page is built: the handler holds the form.
                QObject::connect(box, &QComboBox::currentIndexChanged, &F, [form = &F] { form->CCChange(); });
                break;
            }
            case TEditFormat::Protocol:
                IndexField(caption, r.Control, n,
                           {QStringLiteral("ssh"), QStringLiteral("telnet"), QStringLiteral("rlogin"),
                            QStringLiteral("raw")});
                break;
            case TEditFormat::TeamViewerMode:
                IndexField(caption, r.Control, n, {Q(strSRemoteControl), Q(strSFileTransfer)});
                break;
            case TEditFormat::Port: {
                // At the end of the address row before it.
                QWidget* host = F.edtURL ? F.edtURL->parentWidget() : nullptr;
                if (!host) break;
                auto* port = new QLineEdit(host);
                port->setObjectName(QLatin1String(r.Control));
                port->setFixedWidth(80);
                port->setFont(FixedFont());
                port->setText(Q(FieldValue(Item, n)));
                auto* portLabel = new QLabel(QStringLiteral("Port:"), host);
                portLabel->setContentsMargins(8, 0, 4, 0);
                // The cast holds because AddGeneralRow gives every panel a QHBoxLayout.
                auto* row = static_cast<QHBoxLayout*>(host->layout());
                row->addWidget(portLabel);
                row->addWidget(port);
                Store([port, n](TInfo2Item& i) { SetFieldValue(i, n, Std(port->text())); });
                break;
            }
            case TEditFormat::CheckedDate: {
                auto* picker = Add<QDateEdit>(caption, 15, r.Control);
                auto* check = F.Row<QCheckBox>((std::string(r.Control) + "Check").c_str());
                picker->setDate(DayNumberOrToday(FieldValue(Item, n)));
                check->setChecked(IndexOrZero(FieldValue(Item, n)) > 1);
                Store([picker, check, n](TInfo2Item& i) {
                    // Writes whole day numbers as text. Unticked gives "0", which loads as
                    // unticked with today in the picker, so the state survives a round trip.
                    SetFieldValue(i, n, check->isChecked() ? IntToStr(static_cast<int64_t>(FromQDate(picker->date())))
                                                           : std::string("0"));
                });
                break;
            }
            case TEditFormat::Date: {
                auto* picker = Add<QDateEdit>(caption, 5, r.Control);
                picker->setDate(DayNumberOrToday(FieldValue(Item, n)));
                Store([picker, n](TInfo2Item& i) {
                    SetFieldValue(i, n, IntToStr(static_cast<int64_t>(FromQDate(picker->date()))));
                });
                break;
            }
            case TEditFormat::IBAN: {
                auto* iban = Add<QLineEdit>(caption, 1, r.Control);
                iban->setText(Q(FormatIBAN(FieldValue(Item, n))));
                Store([iban, n](TInfo2Item& i) {
                    std::string v = Std(iban->text());
                    // The groups are for reading only. "DE89 3704" in the edit is stored as
                    // "DE893704", and FormatIBAN groups it again on the next load.
                    std::erase(v, ' ');
                    SetFieldValue(i, n, v);
                });
                break;
            }
            case TEditFormat::RichText: {
                auto* rich = Add<QTextEdit>(caption, 14, r.Control);
                LoadRichText(*rich->document(), FieldValue(Item, n));
                rich->setFont(F.font());
                // Pasted text arrives without formatting, since an edited text is stored as plain
                // text anyway.
                rich->setAcceptRichText(false);
                Store([rich, n](TInfo2Item& i) {
                    // The true makes MemoValue read the old value as rich text, as it was loaded
                    // above. Without it the markup itself would be compared with the visible text,
                    // and an untouched row would be flattened.
                    SetFieldValue(i, n, MemoValue(FieldValue(i, n), rich->toPlainText(), true));
                });
                break;
            }
            default:
                Field(n, 1, r.Control, Mirror(type, n));
                break;
        }
    }

    void ValueRow(const TEditorRow& r) {
        switch (r.Value) {
            case TEntryValue::UserName:
                Login(Caption(r.Caption, EditorText("IDS_87")));
                break;
            case TEntryValue::Password: {
                TPasswordEditXP* edit = Password(r.Edit == TEditFormat::Generated ? 11 : 2, r.Control);
                // The form's edtPassword feeds the strength display and its timer, so it is set
                // just for the control of that name. A password row under another name still loads
                // and stores.
                if (std::string_view(r.Control) == "edtPassword") F.edtPassword = edit;
                break;
            }
            case TEntryValue::Strength:
                F.AddStrengthRow();
                break;
            case TEntryValue::URL: {
                // A web address and a computer name get the address row, a file gets the file row,
                // and anything else is a plain edit without buttons.
                const int kind = r.Edit == TEditFormat::Address || r.Edit == TEditFormat::Computer ? 13
                                 : r.Edit == TEditFormat::File                                     ? 3
                                                                                                   : 1;
                QLineEdit* edit = URL(Caption(r.Caption), kind);
                // A computer name, not a file: only the browser button stays.
                if (r.Edit == TEditFormat::Computer)
                    for (QAction* a : edit->actions()) a->setVisible(false);
                break;
            }
            case TEntryValue::ParamStr:
                ParamStr();
                break;
            case TEntryValue::Category:
                Category(Caption(r.Caption));
                break;
            case TEntryValue::Importance:
                Importance();
                break;
            case TEntryValue::Tags:
                Tags();
                break;
            case TEntryValue::Comment:
                Comments(r.Edit == TEditFormat::ShortComment ? 2 : 1);
                break;
            case TEntryValue::Expiry:
                if (r.Edit == TEditFormat::Month)
                    MonthExpiry(r);
                else
                    CheckedExpiry(r.Field);
                break;
            default:
                break;
        }
    }
    // The expiry date as month and year; a field named keeps it as "mm/yyyy".
    void MonthExpiry(const TEditorRow& r) {
        auto* picker = Add<QDateEdit>(Caption(r.Caption), 6, r.Control);
        picker->setDate(DateOrToday(Item.EDate));
        const double original = Item.EDate;
        const int field = r.Field;
        Store([picker, original, field](TInfo2Item& i) {
            i.EDate = PickedDate(picker, original);
            // Runs after EDate is set, so text and date agree: a date in March 2031 is kept as
            // "03/2031".
            if (field >= 0) SetFieldValue(i, field, FormatDateTime("mm'/'yyyy", i.EDate));
        });
    }
    // The expiry row with its tick; a field named keeps the date as shown, or "Never".
    void CheckedExpiry(int field) {
        // Expires queues its store first; this one then adds the readable text. Both read the same
        // picker and box, so date and text cannot disagree.
        Expires();
        if (field < 0) return;
        QDateEdit* expires = F.dtExpiresOn;
        QCheckBox* expiresCheck = F.chkExpiresOn;
        Store([expires, expiresCheck, field](TInfo2Item& i) {
            SetFieldValue(i, field, Std(expiresCheck->isChecked() ? DateDisplayText(expires->date())
                                                                  : EditorText("IDS_11")));
        });
    }

    void Build() {
        // The type's Editor list decides which rows appear and in what order. That order is also
        // the order of the stores, and some rows depend on an earlier one, as the port does on the
        // URL.
        const TEntryType& type = EntryType(Item.InfoClass());
        for (const TEditorRow& r : type.Editor) {
            if (r.Value == TEntryValue::Field)
                FieldRow(type, r);
            else
                ValueRow(r);
        }
    }
};

// Rebuilds the page for one item and may be called repeatedly. It deletes the old rows, clears
// what pointed at them, builds the description row and then the type's rows, and finally adjusts
// icon and label width. Values go back to an item only through StoreGeneralPage.
void TfrmNewModPasswd::BuildGeneralPage(TInfo2Item& Item) {
    static const std::map<int, int> helpContexts = {{0, 901}, {8, 902}, {1, 903}, {5, 904}, {2, 905},
                                                    {3, 906}, {4, 907}, {6, 908}, {7, 909}};
    if (auto it = helpContexts.find(Item.InfoClass()); it != helpContexts.end()) setProperty("HelpContext", it->second);
    FWidestLabel = 50;
    // Deleted at once rather than later, so the lookups by object name during the build find the
    // new widgets. Each panel takes its label, control and buttons with it.
    for (auto it = FRows.rbegin(); it != FRows.rend(); ++it) delete *it;
    FRows.clear();
    FRowControls.clear();
    // The stores hold raw pointers into the rows just deleted; running one after this point would
    // touch freed widgets.
    FStores.clear();
    FRowLabels.clear();
    // A type need not have these rows, so a pointer left over from the previous type would dangle.
    // Null is how the rest of the form recognises an absent row. edtDescription is missing from
    // the list because it is made anew for every type.
    edtUser = nullptr;
    edtPassword = nullptr;
    edtURL = nullptr;
    lblURL = nullptr;
    edtTags = nullptr;
    edtParamStrA = nullptr;
    cbCategory = nullptr;
    cbImportance = nullptr;
    memComments = nullptr;
    dtExpiresOn = nullptr;
    chkExpiresOn = nullptr;
    imgEntryIcon = nullptr;
    imgPassword = nullptr;
    lblSecsToCrack = nullptr;
    FCommentsRow = nullptr;
    FStrengthRow = nullptr;

    edtDescription = static_cast<QLineEdit*>(AddGeneralRow(EditorText("IDS_86"), 8, "edtDescription"));
    edtDescription->setText(Q(Item.ID));
    TEditorRows{*this, Item}.Build();
    // Connected after the rows are filled, so loading the password does not start the timer. A
    // type with a password but no strength row needs no connection.
    if (edtPassword && imgPassword)
        connect(edtPassword, &QLineEdit::textChanged, this, &TfrmNewModPasswd::RestartStrengthTimer);
    ShowEntryIcon();

    // One width lines up the controls. A widest caption of 130 gives 154, while the starting value
    // of 50 gives 74 and is raised to 100; above 400 the column stops growing.
    const int width = std::clamp(24 + FWidestLabel, 100, 400);
    for (QLabel* label : FRowLabels) label->setFixedWidth(width);
}

void TfrmNewModPasswd::StoreGeneralPage(TInfo2Item& Item) {
    // The description is written directly, as it has no entry in FStores, and surrounding blanks
    // are dropped.
    Item.ID = Trim(Std(edtDescription->text()));
    for (const auto& store : FStores) store(Item);
}

void TfrmNewModPasswd::ShowEntryIcon() {
    // Either may be absent: the label exists only after the description row is built, and the icon
    // is taken from FTempItem, not from the item the page was built with.
    if (!imgEntryIcon || !FTempItem) return;
    // With a database its own icons are passed along too, so the entry can resolve to one of them.
    const int index = FDb ? GetItemImageIndexFor(*FTempItem, FDb->IconItems) : GetItemImageIndex(*FTempItem);
    QIcon icon = dmStorage && dmStorage->svgLarge ? dmStorage->svgLarge->Icon(index) : QIcon();
    imgEntryIcon->setPixmap(icon.pixmap(32, 32));
}

void TfrmNewModPasswd::lbGeneralResize() {
    if (IsPageVisible(tsGeneral) && FCommentsRow) {
        int others = 0;
        for (QWidget* row : FRows)
            if (row != FCommentsRow) others += row->sizeHint().height();
        // The comments take the height the other rows leave, less 20. A viewport of 600 with 300
        // taken gives 280; with 400 the remaining 80 is below the minimum and 120 is used. The
        // page then scrolls.
        FCommentsRow->setMinimumHeight(std::max(120, lbGeneral->viewport()->height() - others - 20));
    }
    // Called directly and not through the timer, because the bar is a pixmap drawn to the width of
    // the password edit and has to follow a resize.
    TimerPasswordStrengthTimer();
}

void TfrmNewModPasswd::HidePasswordClick(TPasswordEditXP* edit) {
    edit->SetPasswordCharXP(edit->PasswordCharXP() != QChar(0) ? QChar(0) : QChar(u'*'));
    if (dmStorage) dmStorage->UpdateEyeIcon(edit);
}

void TfrmNewModPasswd::PassGenClick(TPasswordEditXP* edit) {
    auto& generator = EntryEditorDialogs().PasswordGenerator;
    if (!generator) return;
    QString password = edit->GetText();
    // The generator receives the current password and changes it in place. False leaves the edit
    // as it was.
    if (generator(*FTempItem, password)) edit->SetText(password);
    password.fill(QChar(0));
}

void TfrmNewModPasswd::OpenURLClick(QLineEdit* edit) {
    if (auto& open = EntryEditorDialogs().OpenURL) open(edit->text(), *FTempItem);
}

void TfrmNewModPasswd::OpenFileClick(QLineEdit* edit) {
    auto& choose = EntryEditorDialogs().OpenFile;
    QString path = edit->text();
    // The chooser starts from the present path and replaces it in the same variable; the edit
    // changes only when it returns true.
    if (choose && choose(path)) edit->setText(path);
}

void TfrmNewModPasswd::CCChange() {
    auto* box = Row<QComboBox>("cbCreditCard");
    // An icon the user picked is not overridden by the card type. The box is looked up by name, so
    // other entry types simply have none and return here.
    if (!box || !FTempItem || FTempItem->ImageCustom) return;
    const int index = box->currentIndex();
    // The cards map to consecutive images: index 0, MasterCard, gives 54 and index 5 gives 59. The
    // last item, "other", and an empty selection both give 49.
    FTempItem->ImageIndex = index < 0 || index == box->count() - 1 ? 49 : index + 54;
    ShowEntryIcon();
}

// Each keystroke starts the wait over, so the estimate runs after a pause in typing and not for
// every letter.
void TfrmNewModPasswd::RestartStrengthTimer() {
    TimerPasswordStrength->stop();
    TimerPasswordStrength->start();
}

void TfrmNewModPasswd::TimerPasswordStrengthTimer() {
    // Stopped first so that one change leads to one estimate, also when this is called directly
    // while a wait is running.
    TimerPasswordStrength->stop();
    if (!edtPassword || !imgPassword || !lblSecsToCrack) return;
    // Declared outside the try so that the fill at the end reaches it after an exception as well.
    QString text;
    try {
        const int left = edtPassword->geometry().left();
        // The margin from the previous run is cleared before measuring and drawing; it is set
        // again with the new pixmap below.
        imgPassword->setContentsMargins(0, 0, 0, 0);
        lblSecsToCrack->setContentsMargins(left, 0, 0, 0);
        text = edtPassword->GetText();
        int score = 0;
        const QString caption = dmStorage ? dmStorage->EstimatePasswordString(text, score) : QString();
        lblSecsToCrack->setText(caption);
        // Longer languages wrap to further lines: the row grows with them.
        if (FStrengthRow) {
            // The label may not be laid out yet and report a small width, which would wrap the
            // text into too many lines. The right edge of the password edit serves as the lower
            // bound.
            const int width = std::max(lblSecsToCrack->width(), left + edtPassword->width());
            // The 8 pixel bar, the spacing of 2 and the text: a text 40 high needs 50, while a
            // single short line stays at 44.
            FStrengthRow->setMinimumHeight(
                std::max(44, imgPassword->height() + 2 + lblSecsToCrack->heightForWidth(width)));
        }
        // At least one pixel each way, as a pixmap of zero size is null and cannot be painted on.
        const QSize size(std::max(1, edtPassword->width()), std::max(1, imgPassword->height()));
        QPixmap bar(size);
        bar.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the label; a pixmap
            // should not be copied while it is being painted.
            QPainter painter(&bar);
            DrawQualityBar(painter, QRect(QPoint(0, 0), size), score);
        }
        imgPassword->setPixmap(bar);
        imgPassword->setContentsMargins(left, 0, 0, 0);
        edtPassword->setToolTip(FormatText(EditorText("IDS_100"), {static_cast<qlonglong>(text.size())}));
    } catch (...) {
        LogCurrentException(lcGui, "password quality not shown", LogLevel::Debug);
        // The display keeps its previous state.
    }
    text.fill(QChar(0));
}

void TfrmNewModPasswd::TimerTOTPTimer() {
    // Works from FTOTPSecret and not from the secret field, so the code can be shown whatever that
    // field displays. An empty secret clears the display.
    edtTOTP->setText(FTOTPSecret.empty() ? QString() : Q(TnvOTPAuthenticator::GetOTP(FTOTPSecret)));
}

void TfrmNewModPasswd::edtSecretChange() {
    TimerTOTP->stop();
    // The typed text becomes the secret for a new entry or one that had none. An entry that
    // already had a secret keeps FTOTPSecret as it is. Blanks are removed because secrets are
    // often written in groups.
    if (FIsNewEntry || !FHadSecret) FTOTPSecret = StripSpaces(Std(edtSecret->GetText()));
    // Shows the new code immediately rather than at the next tick; the timer then runs only while
    // there is a secret to compute from.
    TimerTOTPTimer();
    if (!FTOTPSecret.empty()) TimerTOTP->start();
}

}  // namespace nv
