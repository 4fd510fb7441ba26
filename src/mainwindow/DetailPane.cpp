// The detail pane: the selected entry's header, its rows, the TOTP code and the comment.
// Secret rows hold the stored encrypted text and show asterisks; the clear
// value exists only while the reveal button is held or during a copy.
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/OTPAuth.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/CurFile.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "gui/TANColumns.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "session/Session.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// Built-in English captions by text id, under the form name TfrmPassMain. The rows of an entry
// type name their captions by these ids and DetailCaption resolves them; RetranslateDetailPane
// hands the same table to ApplyFormTexts. Some texts end in a colon and some do not, which
// AddDetailRow evens out, so an entry may be written either way.
const TFormTexts kDetailTexts("TfrmPassMain", {
    {"strSUsername", "User name"},
    {"strSPassword", "Password"},
    {"strSURL", "URL"},
    {"strSCategory", "Category:"},
    {"strSComments", "Comments:"},
    {"strSImportance", "Importance:"},
    {"strSExpiryDate", "Expiry date:"},
    {"strSLastModified", "Last modified:"},
    {"strSTags", "Tags:"},
    {"strSAuthor", "Author:"},
    {"strSGroup", "Folder"},
    {"txtPasswords", "Passwords"},
    {"IDS_17", "Folders"},
    {"IDS_174", "Multiple elements selected"},
    {"txtItems", "%d items"},
    {"txtHiddenItems", "(%d hidden)"},
    {"IDS_213", "Size"},
    {"IDS_172", "Copy to Clipboard"},
    {"IDS_173", "Reveal"},
    {"acWordwrapComments", "Word wrap"},
});

// Always twelve characters, so the mask tells nothing about the length of the value behind it.
// btnRevealRelease puts the same text back.
const QString kAsterisks = QStringLiteral("************");

// Images of the shared lists.
constexpr int kCopyImage = 13;
constexpr int kRevealImage = 54;
// Unlike the other indexes here, the two favourite images are looked up in the medium list,
// svgMedium; the rest are drawn from svgSmall.
constexpr int kAddFavoriteImage = 50;
constexpr int kRemoveFavoriteImage = 51;
constexpr int kKeyboardImage = 55;
constexpr int kUserImage = 31;
constexpr int kKeyImage = 30;
constexpr int kListImage = 71;
constexpr int kLinkImage = 106;
constexpr int kGlobeImage = 38;

// Properties of a row's value label: the kind, the raw value (never shown)
// and, for TOTP rows, the secret without blanks.
constexpr const char* kKindProperty = "Tag";
constexpr const char* kRawProperty = "HelpKeyword";
constexpr const char* kSecretProperty = "TOTPSecret";

// Without the storage module the id itself is returned, so a caption still shows something.
// ShowEntryRows passes a field's own name through here when its row has no caption id.
QString LangText(const std::string& id) {
    return dmStorage ? dmStorage->GetLangText(id) : Q(id);
}

// An image of a shared list; without the storage module, the coloured drawing itself.
QIcon SharedImage(TSvgImageList* TdmStorage::* list, int index) {
    // The list is passed as a pointer to member, because the object that holds it may not exist;
    // it is dereferenced only after dmStorage was found.
    if (dmStorage) return (dmStorage->*list)->Icon(index);
    try {
        return SvgIcon(ReadResourceText(ThemeImageResource(true, false, index)));
    } catch (const std::exception&) {
        // A drawing that can't be read costs only the picture: the failure is logged and the
        // caller gets a null icon, so the pane is still built.
        LogCurrentException(lcGui, "shared image not drawn");
        return {};
    }
}

QIcon SmallImage(int index) {
    return SharedImage(&TdmStorage::svgSmall, index);
}

// Used for the pane's header when no single entry or folder supplies an image. As with the shared
// images, a failure is logged and gives a null icon, which SetDetailIcon turns into an empty
// picture.
QIcon AppIcon() {
    try {
        return SvgIcon(ReadResourceText(QStringLiteral("MAINICON")));
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "program icon not drawn");
        return {};
    }
}

std::string DateText(TDateTime value) {
    return FormatDateTime(ShortDateFormat(), value);
}

std::string DateTimeText(TDateTime value) {
    return FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), value);
}

// A day number kept in a custom field; false for an empty or non-numeric
// text, which names no date (showing today would invent one).
bool FieldDate(const std::string& text, TDateTime& date) {
    double value = 0;
    // On failure date keeps the value the caller gave it, so callers have to test the result
    // before using it.
    if (!TryStrToFloatAny(Trim(text), value)) return false;
    date = value;
    return true;
}

// The current code of a TOTP secret, by the clock behind Now.
std::string CurrentOTP(const std::string& secret) {
    // A secret that gives no code yields an empty string instead of an exception. RefreshTOTPLabel
    // then blanks the label, and btnCopyClick copies nothing because it skips empty text.
    try {
        return TnvOTPAuthenticator::GetOTP(secret);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "TOTP code not computed");
        return {};
    }
}

// Overwrites a label's text in place once nothing else shares it, then shows replacement.
void ReplaceAndWipe(QLabel* label, const QString& replacement) {
    // The order matters. QString shares its buffer, so while the label still holds the text, the
    // non-const begin() would detach and the zeros would go into a fresh copy. Once setText has
    // dropped the label's reference, old can be the sole owner and the fill reaches the characters
    // that were shown.
    QString old = label->text();
    label->setText(replacement);
    std::fill(old.begin(), old.end(), QChar(u'\0'));
}

// A label that can end its text with an ellipsis (or else is cut at its
// edge) and reports clicks. It asks for no more width than an ellipsis, so a
// narrow pane shortens its rows instead of running over.
class TDetailLabel : public QLabel {
public:
    // With elide off, painting is left to QLabel, which cuts the text at the edge. Clicked is
    // empty until a row sets it, so a label without a handler ignores clicks.
    TDetailLabel(QWidget* parent, bool elide) : QLabel(parent), FElide(elide) {}
    std::function<void()> Clicked;

    // Caps the wished width instead of raising it: a text 300 wide, with an ellipsis of 10 and
    // margins of 4 and 4, asks for 18, while an empty label may ask for less. The layout's stretch
    // then gives the label whatever room there is.
    QSize sizeHint() const override {
        QSize size = QLabel::sizeHint();
        size.setWidth(std::min(size.width(), MinimumWidth()));
        return size;
    }
    // The same cap for the minimum. Without it a long value would set the least width of its row,
    // and since the scroll box has no horizontal bar, the buttons at the right could end up out of
    // view.
    QSize minimumSizeHint() const override {
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::min(size.width(), MinimumWidth()));
        return size;
    }

protected:
    // Shortens the text at each paint to the width inside the margins, so a resize needs no extra
    // handling and text() keeps the full value. It draws plain text only, which is why the labels
    // made here are set to Qt::PlainText.
    void paintEvent(QPaintEvent* event) override {
        if (!FElide) return QLabel::paintEvent(event);
        QPainter painter(this);
        const QRect r = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        style()->drawItemText(&painter, r, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        // As with a button, the click counts only when the left button is let go inside the label;
        // dragging off it cancels. The handler is called last, since it may rebuild the rows and
        // schedule this label for deletion.
        if (Clicked && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Clicked();
    }

private:
    int MinimumWidth() const {
        const QMargins m = contentsMargins();
        return fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + m.left() + m.right();
    }
    bool FElide;
};

// Hands the wheel events of a viewport to a handler; true from it ends the event.
class TWheelHook : public QObject {
public:
    // The viewport is the parent, so it owns the hook and deletes it with itself. That is why
    // callers create one with new and keep no pointer.
    TWheelHook(QWidget* viewport, std::function<bool(QWheelEvent*)> handler)
        : QObject(viewport), FHandler(std::move(handler)) {
        viewport->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is tested first, which makes the cast valid; other events give false and take
        // their normal way.
        return event->type() == QEvent::Wheel && FHandler(static_cast<QWheelEvent*>(event));
    }

private:
    std::function<bool(QWheelEvent*)> FHandler;
};

// Scrolls by the desktop's wheel-scroll lines, one line at a time, while the
// mouse is inside the viewport; 0 lines scroll nothing.
bool ScrollByWheelLines(QAbstractScrollArea* area, QWheelEvent* event) {
    // Returning false hands the event back to Qt's own handling; from here on the result is true
    // and the event ends with this area.
    if (!area->viewport()->rect().contains(event->position().toPoint())) return false;
    const int delta = event->angleDelta().y();
    // A purely horizontal movement has no vertical delta. It is swallowed without scrolling.
    if (delta == 0) return true;
    // Qt reports 120 for one notch of an ordinary wheel. With 3 lines set on the desktop, a delta
    // of 240 gives 3 * 2 = 6 steps; a delta of 40 divides to 0, is raised to 1 and gives 3 steps.
    // With 0 lines the product is 0 and the loop doesn't run.
    const int steps = QApplication::wheelScrollLines() * std::max(1, std::abs(delta) / 120);
    QScrollBar* bar = area->verticalScrollBar();
    for (int i = 0; i < steps; ++i) {
        bar->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderNoAction);
    }
    return true;
}

// ---- the rows of an entry type

int DetailKind(TShowFormat show) {
    // Reduces the many display formats to the few kinds AddDetailRow can build. A format not
    // listed becomes a plain text row, so a new one shows up readable but unformatted until it
    // gets a case here or in ShowFieldRow.
    switch (show) {
        case TShowFormat::Info:
        case TShowFormat::CardType:
            return TDetailPane::dkInfo;
        case TShowFormat::Login:
            return TDetailPane::dkLogin;
        case TShowFormat::Secret:
            return TDetailPane::dkSecret;
        case TShowFormat::Link:
        case TShowFormat::RemoteAddress:
            return TDetailPane::dkLink;
        case TShowFormat::CardNumber:
            return TDetailPane::dkCardNumber;
        case TShowFormat::IBAN:
            return TDetailPane::dkIBAN;
        case TShowFormat::TOTP:
            return TDetailPane::dkTOTP;
        case TShowFormat::Comment:
        case TShowFormat::Note:
            return TDetailPane::dkComment;
        default:
            return TDetailPane::dkText;
    }
}

QString DetailCaption(const char* id, const char* fallback = nullptr) {
    // At least one of id and fallback must be given, because a string_view can't be made from a
    // null pointer.
    if (!id) id = fallback;
    const std::string_view text(id);
    // An id with a dot names a text of another form: "TdmStorage.strSLastAccessed" is split into
    // the form "TdmStorage" and the id "strSLastAccessed". An id without a dot is looked up in
    // this pane's own table.
    if (const size_t dot = text.find('.'); dot != std::string_view::npos)
        return Tr(text.substr(0, dot), text.substr(dot + 1));
    return kDetailTexts(text);
}

void ShowFieldRow(TDetailPane& w, const QString& caption, const TPswField& f, TShowFormat show) {
    switch (show) {
        case TShowFormat::Secret:
            // A secret takes Value(), the stored text, while the other formats take GetValue().
            // DecryptDetailValue expects the stored form, so the two must not be swapped.
            w.AddDetailRow(caption, Q(f.Value()), TDetailPane::dkSecret);
            return;
        case TShowFormat::CardType:
            w.AddDetailRow(caption, Q(CardTypeName(f.GetValue())), TDetailPane::dkInfo);
            return;
        case TShowFormat::Protocol:
            w.AddDetailRow(caption, Q(PuttyProtocolName(f.GetValue())), TDetailPane::dkText);
            return;
        case TShowFormat::TeamViewerMode: {
            const std::string mode = Trim(f.GetValue());
            // Only "0" and "1" have a name. Anything else gives an empty text, and AddDetailRow
            // makes no row for that.
            const std::string shown = mode == "0" ? strSRemoteControl : mode == "1" ? strSFileTransfer : "";
            w.AddDetailRow(caption, Q(shown), TDetailPane::dkText);
            return;
        }
        case TShowFormat::Date:
        case TShowFormat::DateSet: {
            TDateTime date = 0;
            if (!FieldDate(f.GetValue(), date)) return;
            // Date shows whatever number the field holds, while DateSet takes numbers up to 1 as
            // not set: a field of "0" gives a row under Date and none under DateSet.
            if (show == TShowFormat::Date || date > 1) w.AddDetailRow(caption, Q(DateText(date)), TDetailPane::dkText);
            return;
        }
        case TShowFormat::FileSize: {
            double bytes = 0;
            // An unreadable size counts as 0 and still gets its row, unlike an unreadable date,
            // which gets none. A field of "1536" is shown as 1536 / 1024 = 1.5 KB.
            if (!TryStrToFloatAny(Trim(f.GetValue()), bytes)) bytes = 0;
            w.AddDetailRow(caption, FormatText(QStringLiteral("%f KB"), {bytes / 1024.0}), TDetailPane::dkText);
            return;
        }
        default:
            w.AddDetailRow(caption, Q(f.GetValue()), DetailKind(show));
            return;
    }
}

// Adds the row of one built-in value of the entry. A caption id from the entry type wins over the
// usual one named here. Empty texts need no test, since AddDetailRow drops them; the tests below
// are for numbers and dates whose unset value would otherwise be printed.
void ShowValueRow(TDetailPane& w, const TInfo2Item& item, const TDetailRow& r) {
    const int kind = DetailKind(r.Show);
    switch (r.Value) {
        case TEntryValue::UserName:
            w.AddDetailRow(DetailCaption(r.Caption, "strSUsername"), Q(item.GetLogin()), kind);
            break;
        case TEntryValue::Password:
            // The kind is fixed to dkSecret whatever format the entry type asks for, so the stored
            // password can't land in a row that prints its value.
            w.AddDetailRow(DetailCaption(r.Caption, "strSPassword"), Q(item.Pass()), TDetailPane::dkSecret);
            break;
        case TEntryValue::URL: {
            std::string address = item.GetURL();
            // Turns a bare machine name into a network path: "server" becomes "\\server", and
            // "\\server" stays as it is. An empty address is left empty, as the added backslashes
            // would otherwise produce a row without a machine.
            if (r.Show == TShowFormat::RemoteAddress && !address.empty() && !StartsText("\\\\", address))
                address = "\\\\" + address;
            w.AddDetailRow(DetailCaption(r.Caption, "strSURL"), Q(address), kind);
            break;
        }
        case TEntryValue::TOTP:
            w.AddDetailRow(DetailCaption(r.Caption, "TOTP"), Q(item.Secret()), TDetailPane::dkTOTP);
            break;
        case TEntryValue::Author:
            w.AddDetailRow(DetailCaption(r.Caption, "strSAuthor"), Q(item.Author), kind);
            break;
        case TEntryValue::Category:
            w.AddDetailRow(DetailCaption(r.Caption, "strSCategory"), Q(item.Category), kind);
            break;
        case TEntryValue::Tags:
            w.AddDetailRow(DetailCaption(r.Caption, "strSTags"), Q(item.Tags()), kind);
            break;
        case TEntryValue::Importance:
            // An importance of 1 gets no row; every other value is spelled out by
            // GetImportanceText.
            if (item.Importance != 1)
                w.AddDetailRow(DetailCaption(r.Caption, "strSImportance"), Q(GetImportanceText(item)), kind);
            break;
        case TEntryValue::Expiry:
            // Both ends are excluded: dates up to 1 count as not set, and kNeverExpires or later
            // as no expiry, so neither prints a date.
            if (item.EDate > 1 && item.EDate < kNeverExpires)
                w.AddDetailRow(DetailCaption(r.Caption, "strSExpiryDate"), Q(DateText(item.EDate)), kind);
            break;
        case TEntryValue::Modified:
            if (item.CDate() > 1)
                w.AddDetailRow(DetailCaption(r.Caption, "strSLastModified"), Q(DateTimeText(item.CDate())), kind);
            break;
        case TEntryValue::Accessed:
            if (item.LastAccessed > 1)
                w.AddDetailRow(DetailCaption(r.Caption, "TdmStorage.strSLastAccessed"),
                             Q(DateTimeText(item.LastAccessed)), kind);
            break;
        case TEntryValue::Frequency:
            w.AddDetailRow(DetailCaption(r.Caption, "TdmStorage.strsUsageFrequency"),
                         Q(UsageFrequencyText(item.UsageFrequency())), kind);
            break;
        default:
            break;
    }
}

}  // namespace

// Stores what it is given and builds no widgets. CreateDetailPane has to run before the pane can
// show anything; ClearDetails and ShowItemDetails return at once while FRowsHost is null.
TDetailPane::TDetailPane(IDetailPaneHost& host, TSession& session, const TMainViews& views,
                         TClipboardCopier& clipboard, const TDetailPaneControls& controls)
    : FHost(host),
      FSession(session),
      FViews(views),
      FClipboard(clipboard),
      FWindow(controls.Window),
      pnlDetails(controls.pnlDetails),
      vtEntries(controls.vtEntries),
      acCopy(controls.acCopy),
      acSelectAll(controls.acSelectAll),
      acWordwrapComments(controls.acWordwrapComments),
      acAutoCompletion(controls.acAutoCompletion),
      acCopyUserToClip(controls.acCopyUserToClip),
      acCopyPassToClip(controls.acCopyPassToClip),
      acCopyURLToClip(controls.acCopyURLToClip),
      acOpenURL(controls.acOpenURL),
      acAddToFavorites(controls.acAddToFavorites),
      acRemoveFromFavorites(controls.acRemoveFromFavorites),
      miCustomFields(controls.miCustomFields),
      miActiveTAN(controls.miActiveTAN),
      pmOpenURL(controls.pmOpenURL) {}

TDetailPane::~TDetailPane() = default;

TPassFile* TDetailPane::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TDetailPane::CurrentFile() const {
    return FSession.CurrentFile();
}

TInfo2Item* TDetailPane::GetSelectedItem() const {
    return FViews.GetSelectedItem();
}

int TDetailPane::SelectedEntryCount() const {
    return FViews.SelectedEntryCount();
}

QModelIndex TDetailPane::SelectedFolderNode() const {
    return FViews.SelectedFolderNode();
}

void TDetailPane::CopyItemFieldToClipboard(TInfo2Item* AItem, int AKind, std::string& AText) {
    FClipboard.CopyItemFieldToClipboard(AItem, AKind, AText);
}

// ---- creation ------------------------------------------------------------

void TDetailPane::CreateDetailPane() {
    // The parts are created first and put into the layout at the end. UpdateDetailImages reaches
    // into the rows host and the small toolbar, so both have to exist before it is called.
    auto* paneLayout = new QVBoxLayout(pnlDetails);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);

    pnlHeader = NewNamed<QWidget>(pnlDetails, "pnlHeader");
    pnlHeader->setMinimumHeight(Scaled(60));
    auto* headerLayout = new QHBoxLayout(pnlHeader);
    headerLayout->setContentsMargins(8, 4, 8, 4);
    imgEntryIcon = NewNamed<QLabel>(pnlHeader, "imgEntryIcon");
    imgEntryIcon->setFixedSize(Scaled(36), Scaled(36));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    lblDetailHeader = new TDetailLabel(pnlHeader, true);
    lblDetailHeader->setObjectName(QStringLiteral("lblDetailHeader"));
    lblDetailHeader->setTextFormat(Qt::PlainText);
    QFont headerFont = lblDetailHeader->font();
    headerFont.setPixelSize(Scaled(19));
    lblDetailHeader->setFont(headerFont);
    lblType = new TDetailLabel(pnlHeader, true);
    lblType->setObjectName(QStringLiteral("lblType"));
    lblType->setTextFormat(Qt::PlainText);
    titles->addWidget(lblDetailHeader);
    titles->addWidget(lblType);
    btnFavorite = NewNamed<QToolButton>(pnlHeader, "btnFavorite");
    btnFavorite->setAutoRaise(true);
    btnFavorite->setIconSize(QSize(Scaled(24), Scaled(24)));
    btnFavorite->hide();
    // The favourites commands own the click.
    connect(btnFavorite, &QToolButton::clicked, this, [this] {
        // The selected entry is looked up at the click. The property says which way to switch:
        // ShowEntryRows stores 1 for an entry that is a favourite and 0 for one that is not.
        FHost.btnFavoriteClick(GetSelectedItem(), btnFavorite->property(kKindProperty).toInt());
    });
    headerLayout->addWidget(imgEntryIcon);
    headerLayout->addLayout(titles, 1);
    headerLayout->addWidget(btnFavorite, 0, Qt::AlignTop);

    ScrollBox1 = NewNamed<QScrollArea>(pnlDetails, "ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // No sideways scrolling is needed, since the row labels shrink to the pane's width.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRowsHost = new QWidget;
    FRowsHost->setObjectName(QStringLiteral("ScrollBox1Rows"));
    auto* rows = new QVBoxLayout(FRowsHost);
    rows->setContentsMargins(0, 4, 0, 0);
    rows->setSpacing(0);
    // The scroll area takes ownership of the rows host, which was created without a parent. The
    // host stays for the pane's life; only the rows in it come and go.
    ScrollBox1->setWidget(FRowsHost);
    new TWheelHook(ScrollBox1->viewport(), [this](QWheelEvent* e) { return ScrollBox1MouseWheel(e); });

    // The large editor for entry types whose note fills the whole pane. It shares its place with
    // ScrollBox1 and stays hidden until ShowEntryRows meets a row in the Note format.
    memComments = NewNamed<QTextEdit>(pnlDetails, "memComments");
    memComments->setReadOnly(true);
    memComments->setAcceptRichText(false);
    memComments->setFrameShape(QFrame::NoFrame);
    memComments->setContextMenuPolicy(Qt::CustomContextMenu);
    memComments->hide();
    new TWheelHook(memComments->viewport(), [this](QWheelEvent* e) { return memCommentsMouseWheel(memComments, e); });

    pmComments = NewNamed<QMenu>(FWindow, "pmComments");
    pmComments->addAction(acCopy);
    pmComments->addAction(acSelectAll);
    pmComments->addAction(acWordwrapComments);
    ConnectCommand(acWordwrapComments, [this] {
        try {
            // FCommentsTarget is the editor last filled or right-clicked, so the one command
            // serves both the large editor and the comment editor inside a row. Exceptions are
            // caught in the handler because they must not travel through Qt's signal dispatch.
            if (FCommentsTarget) ApplyCommentWordWrap(FCommentsTarget);
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "word wrap not applied");
        }
    });
    connect(memComments, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The target has to be set before the menu opens, as the menu's word wrap command acts on
        // it.
        FCommentsTarget = memComments;
        pmComments->popup(memComments->mapToGlobal(pos));
    });

    tbSmall = NewNamed<QToolBar>(pnlDetails, "tbSmall");
    tbSmall->setIconSize(QSize(Scaled(16), Scaled(16)));
    tbSmall->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbSmall->addAction(acAutoCompletion);
    tbSmall->addAction(acCopyUserToClip);
    tbSmall->addAction(acCopyPassToClip);
    tbCustomfields = NewNamed<QToolButton>(tbSmall, "tbCustomfields");
    tbCustomfields->setMenu(miCustomFields);
    tbCustomfields->setPopupMode(QToolButton::InstantPopup);
    tbCustomfields->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbSmall->addWidget(tbCustomfields);
    tbSmall->addAction(acCopyURLToClip);
    tbSmall7 = NewNamed<QToolButton>(tbSmall, "tbSmall7");
    tbSmall7->setDefaultAction(acOpenURL);
    tbSmall7->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbSmall7->setMenu(pmOpenURL);
    tbSmall7->setPopupMode(QToolButton::MenuButtonPopup);
    tbSmall->addWidget(tbSmall7);

    // When the shared list changes its drawings, the icons already handed out are old copies, so
    // the pane fetches them again.
    if (dmStorage) connect(dmStorage->svgSmall, &TSvgImageList::Changed, this, &TDetailPane::UpdateDetailImages);
    UpdateDetailImages();

    paneLayout->addWidget(pnlHeader);
    // The row box and the large editor have the same stretch, but only one of them is visible at a
    // time, and that one takes all the room between header and toolbar.
    paneLayout->addWidget(ScrollBox1, 1);
    paneLayout->addWidget(memComments, 1);
    paneLayout->addWidget(tbSmall);
}

void TDetailPane::UpdateDetailImages() {
    // Actions that no other part has given an image get one of the shared list.
    const std::pair<QAction*, int> images[] = {{acAutoCompletion, kKeyboardImage}, {acCopyUserToClip, kUserImage},
                                               {acCopyPassToClip, kKeyImage},      {acCopyURLToClip, kLinkImage},
                                               {acOpenURL, kGlobeImage}};
    // The DetailImage property marks icons set by this loop. On the first pass an action without
    // an icon gets one and the mark; on later passes the icon is no longer null, but the mark lets
    // it be renewed. An icon set elsewhere has no mark and is left alone.
    for (const auto& [action, image] : images)
        if (action->icon().isNull() || action->property("DetailImage").toBool()) {
            action->setIcon(SmallImage(image));
            action->setProperty("DetailImage", true);
        }
    tbCustomfields->setIcon(SmallImage(kListImage));
    // The rows hold two sorts of button, told apart by object name, so a new sort of row button
    // needs its own case here or it gets the copy image at the next refresh.
    for (QToolButton* b : FRowsHost->findChildren<QToolButton*>())
        b->setIcon(SmallImage(b->objectName() == QLatin1String("btnReveal") ? kRevealImage : kCopyImage));
}

void TDetailPane::RetranslateDetailPane() {
    ApplyFormTexts(FWindow, kDetailTexts);
    tbCustomfields->setToolTip(miCustomFields->title());
    // Row captions and button hints are fixed when a row is made, so a change of language needs
    // the rows built anew.
    ShowItemDetails();
}

// ---- showing the selection -----------------------------------------------

void TDetailPane::ClearDetailRows() {
    QLayout* rows = FRowsHost->layout();
    // takeAt hands the layout item over to the caller, who deletes it; that doesn't delete the
    // widget in it. Items without a widget are the stretches added below the rows.
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row may be inside its own button's signal: it goes when the event loop runs again.
            for (QTimer* t : w->findChildren<QTimer*>()) t->stop();
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

void TDetailPane::ClearDetails() {
    // Does nothing before CreateDetailPane has run. Afterwards it brings back the plain state: row
    // box visible, large editor empty and hidden. The header texts stay, because ShowItemDetails
    // sets them in every case.
    if (!FRowsHost) return;
    ClearDetailRows();
    imgEntryIcon->clear();
    memComments->clear();
    memComments->hide();
    ScrollBox1->show();
    btnFavorite->hide();
    miCustomFields->clear();
    ClearTANColumns(miActiveTAN);
}

void TDetailPane::SetDetailIcon(const QIcon& icon) {
    const int side = Scaled(36);
    // Asks for the pixmap at the window's pixel ratio, so it stays sharp on a scaled display. A
    // null icon clears the picture.
    imgEntryIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(QSize(side, side), FWindow->devicePixelRatioF()));
}

// Rebuilds the pane from the current selection. One entry or folder gets its rows, several get
// just their number, and no selection gets a summary of the folder or the search. It starts by
// clearing, so it can be called again at any time and leaves no rows of the former selection.
void TDetailPane::ShowItemDetails() {
    if (!FRowsHost) return;
    ClearDetails();
    // The list has no selection model until a model is set on it, so that is tested before the
    // selection is asked for.
    TInfo2Item* item = vtEntries->selectionModel() ? GetSelectedItem() : nullptr;
    const int count = vtEntries->selectionModel() ? SelectedEntryCount() : 0;
    if (count > 0 && item) {
        // Several entries have no common rows. This returns before the session's ItemFingerPrint
        // is set, so that keeps its former value.
        if (count >= 2) {
            SetDetailIcon(AppIcon());
            lblDetailHeader->setText(kDetailTexts("IDS_174"));
            lblType->setText(FormatText(kDetailTexts("txtItems"), {count}));
            return;
        }
        lblDetailHeader->setText(Q(item->ID));
        SetDetailIcon(MainListIcon(GetItemImageIndex(*item)));
        DatabaseSession().ItemFingerPrint = item->FingerPrint();
        // Search results come from different folders, so the current folder follows the selected
        // entry. An entry without a parent sets an empty fingerprint.
        if (FViews.CurrentViewKind() == vkSearchResults) {
            const TInfo2Item* folder = item->ParentItem();
            CurrentNode = folder ? folder->FingerPrint() : std::string();
        }
        if (item->IsGroup())
            ShowFolderRows(*item);
        else
            ShowEntryRows(*item);
        return;
    }
    const QModelIndex node = WorkingFile() ? SelectedFolderNode() : QModelIndex();
    if (WorkingFile()) {
        QString header = QString::fromLatin1(kAppTitle);
        if (FViews.CurrentViewKind() == vkSearchResults)
            header = Tr("TfrmPassMain", "IDS_SearchResults");
        else if (node.isValid())
            header = FViews.FolderModel()->FolderCellText(node);
        lblDetailHeader->setText(header);
        // With a total of 12 and 3 hidden this reads "12 items (3 hidden)"; the second part is
        // left out when nothing is hidden.
        QString type = FormatText(kDetailTexts("txtItems"), {FViews.EntryModel()->Total()});
        if (FViews.EntryModel()->Hidden() > 0)
            type += QLatin1Char(' ') + FormatText(kDetailTexts("txtHiddenItems"), {FViews.EntryModel()->Hidden()});
        lblType->setText(type);
    } else {
        lblDetailHeader->setText(QString::fromLatin1(kAppTitle));
        lblType->clear();
    }
    SetDetailIcon(node.isValid() ? MainListIcon(FViews.FolderModel()->FolderImageIndex(node)) : AppIcon());
}

void TDetailPane::ShowFolderRows(TInfo2Item& item) {
    btnFavorite->hide();
    lblType->setText(kDetailTexts("strSGroup"));
    // The counts below are read from the values this call brings up to date, so it must come
    // first.
    item.SubItems.UpdateItemsCount();
    AddDetailRow(kDetailTexts("strSCategory"), Q(item.Category), dkInfo);
    AddDetailRow(kDetailTexts("txtPasswords"), QString::number(item.SubItems.ItemsCount()), dkInfo);
    AddDetailRow(kDetailTexts("IDS_17"), QString::number(item.SubItems.GroupsCount()), dkInfo);
    AddDetailRow(Tr("TfrmPassMain", "IDS_18"), Q(item.GetLocation()), dkInfo);
    if (item.CDate() > 1) AddDetailRow(kDetailTexts("strSLastModified"), Q(DateTimeText(item.CDate())), dkInfo);
    // The stretch takes the free height, so the rows stay together at the top.
    static_cast<QVBoxLayout*>(FRowsHost->layout())->addStretch(1);
}

void TDetailPane::ShowEntryRows(TInfo2Item& item) {
    const int type = item.InfoClass();
    const TEntryType& entryType = EntryType(type);
    lblType->setText(Q(EntryTypeName(type)));
    // Favourites are kept by fingerprint; an index of 0 or more means the entry is among them.
    // Without an open database it counts as no favourite.
    const bool favorite = WorkingFile() && WorkingFile()->Favorites.IndexOf(item.FingerPrint()) >= 0;
    btnFavorite->setIcon(SharedImage(&TdmStorage::svgMedium, favorite ? kRemoveFavoriteImage : kAddFavoriteImage));
    btnFavorite->setToolTip((favorite ? acRemoveFromFavorites : acAddToFavorites)->text());
    btnFavorite->setProperty(kKindProperty, favorite ? 1 : 0);
    btnFavorite->show();
    // Remote types have no choice of ways to open an address. Besides the menu, the popup mode has
    // to change, since MenuButtonPopup would leave an arrow with nothing under it.
    tbSmall7->setMenu(entryType.Remote ? nullptr : pmOpenURL);
    tbSmall7->setPopupMode(entryType.Remote ? QToolButton::DelayedPopup : QToolButton::MenuButtonPopup);

    // The password and the custom fields: only while the entry may be read and its key is known.
    const bool secretRule = item.CanRead(false) && (!item.SecondEye || item.SecondKey());
    auto* rows = static_cast<QVBoxLayout*>(FRowsHost->layout());
    for (const TDetailRow& r : entryType.Detail) {
        if (r.NeedsKey && !secretRule) continue;
        if (r.Value == TEntryValue::Field) {
            // An entry may hold fewer fields than its type describes; the rows for the absent ones
            // are skipped, which keeps the index below in range.
            if (r.Field >= item.Fields.Count()) continue;
            const TPswField& f = item.Fields[r.Field];
            if (r.Show == TShowFormat::Note) {
                // A note replaces the row box instead of joining it. Later rows of the type would
                // still be added, but to the hidden box. ClearDetails swaps the two back for the
                // next selection.
                memComments->setPlainText(Q(f.GetValue()));
                ApplyCommentWordWrap(memComments);
                ScrollBox1->hide();
                memComments->show();
                memComments->raise();
                FCommentsTarget = memComments;
                continue;
            }
            const QString caption = r.Caption ? DetailCaption(r.Caption) : LangText(f.name);
            ShowFieldRow(*this, caption, f, r.Show);
            continue;
        }
        switch (r.Value) {
            case TEntryValue::CustomFields:
                // Custom fields are all treated as secrets, whatever they hold, and so pass on the
                // stored value. Fields with an empty value get no row.
                for (const TPswField& f : item.Fields) AddDetailRow(Q(f.name), Q(f.Value()), dkSecret);
                break;
            case TEntryValue::Comment:
                // The comment takes the room the rows leave.
                if (QWidget* comment =
                        AddDetailRow(DetailCaption(r.Caption, "strSComments"), Q(item.GetComment()), dkComment))
                    rows->setStretchFactor(comment, 1);
                else
                    rows->addStretch(1);
                break;
            default:
                ShowValueRow(*this, item, r);
                break;
        }
    }
}

// ---- rows ----------------------------------------------------------------

QWidget* TDetailPane::AddDetailRow(const QString& caption, const QString& value, int kind) {
    // The one place where empty values are dropped; callers rely on it and pass them unchecked.
    // Otherwise the new row is returned, owned by the rows host. For secret rows the value must be
    // the stored text, as it is kept for decrypting later.
    if (value.isEmpty()) return nullptr;
    auto* panel = new QWidget(FRowsHost);
    panel->setObjectName(QStringLiteral("pnlDetailRow"));
    if (dmStorage) panel->setFont(dmStorage->GlobalEntriesFont());
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 8, 4);
    row->setSpacing(0);

    auto* lblCaption = new TDetailLabel(panel, true);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setTextFormat(Qt::PlainText);
    // "User name" becomes "User name:", while "Category:" is kept as it is. A colon anywhere in
    // the caption is enough, so a custom field name that contains one gets no second.
    lblCaption->setText(caption.contains(QLatin1Char(':')) ? caption : caption + QLatin1Char(':'));
    lblCaption->setContentsMargins(0, 0, 4, 0);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCaption->setForegroundRole(QPalette::PlaceholderText);
    // Captions in the window's light face, values in the shared font.
    QFont light = FWindow->font();
    light.setWeight(QFont::Light);
    lblCaption->setFont(light);
    // One caption column for every row, as wide as the longest caption needs.
    {
        // The search includes the caption just made, whose font and margins therefore had to be
        // set before. With a floor of 120, a caption 150 wide with a right margin of 4 gives 150 +
        // 4 + 2 = 156, and the rows already present are widened to that too. The column starts
        // again from the floor after ClearDetailRows has detached the old rows.
        const QList<TDetailLabel*> captions = FRowsHost->findChildren<TDetailLabel*>(QStringLiteral("lblCaption"));
        int width = Scaled(120);
        for (const TDetailLabel* c : captions) {
            const QMargins m = c->contentsMargins();
            width = std::max(width, c->fontMetrics().horizontalAdvance(c->text()) + m.left() + m.right() + 2);
        }
        for (TDetailLabel* c : captions) c->setFixedWidth(width);
    }

    if (kind == dkComment) {
        panel->setMinimumHeight(Scaled(160));
        lblCaption->setContentsMargins(0, 4, 4, 0);
        auto* memo = new QTextEdit(panel);
        memo->setObjectName(QStringLiteral("memComment"));
        memo->setReadOnly(true);
        memo->setAcceptRichText(false);
        memo->setPlainText(value);
        memo->setFrameShape(QFrame::NoFrame);
        memo->setContentsMargins(4, 4, 8, 8);
        // The editor takes focus by a click, so text can be marked and copied, but the Tab key
        // passes it by.
        memo->setFocusPolicy(Qt::ClickFocus);
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        QPalette palette = memo->palette();
        // An editor normally has the background of an input field; the window's colour makes it
        // blend into the row.
        palette.setColor(QPalette::Base, panel->palette().color(QPalette::Window));
        memo->setPalette(palette);
        ApplyCommentWordWrap(memo);
        FCommentsTarget = memo;
        connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& pos) {
            FCommentsTarget = memo;
            pmComments->popup(memo->mapToGlobal(pos));
        });
        // This hook ends the wheel events over the comment, so the row box around it doesn't
        // scroll along.
        new TWheelHook(memo->viewport(), [this, memo](QWheelEvent* e) { return memCommentsMouseWheel(memo, e); });
        row->addWidget(lblCaption, 0, Qt::AlignTop);
        row->addWidget(memo, 1);
    } else {
        panel->setFixedHeight(Scaled(32));
        auto* lblValue = new TDetailLabel(panel, kind != dkSecret && kind != 11);
        lblValue->setObjectName(QStringLiteral("lblValue"));
        lblValue->setTextFormat(Qt::PlainText);
        lblValue->setContentsMargins(4, 0, 4, 0);
        lblValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Copying, revealing and the TOTP refresh work from these properties and not from the
        // label's text, which may be a mask or a grouped number. A card number is thus shown
        // formatted but copied as stored.
        lblValue->setProperty(kKindProperty, kind);
        lblValue->setProperty(kRawProperty, value);
        switch (kind) {
            case dkSecret:
                lblValue->setText(kAsterisks);
                break;
            case dkCardNumber:
                lblValue->setText(Q(FormatCardNumber(value.toStdString())));
                break;
            case dkIBAN:
                lblValue->setText(Q(FormatIBAN(value.toStdString())));
                break;
            case dkTOTP: {
                // Secrets are often written in groups: "ABCD EFGH" is kept as "ABCDEFGH".
                // RefreshTOTPLabel reads this property, so it has to be set before the first
                // refresh.
                lblValue->setProperty(kSecretProperty, Q(StripSpaces(value.toStdString())));
                RefreshTOTPLabel(lblValue);
                // The label is the timer's parent for two reasons: the timer goes when the row
                // goes, and TimerTOTPTimer finds the label to refresh through it. The refresh
                // above shows the first code at once instead of after a second.
                auto* timer = new QTimer(lblValue);
                timer->setInterval(1000);
                connect(timer, &QTimer::timeout, this, &TDetailPane::TimerTOTPTimer);
                timer->start();
                break;
            }
            default: {
                QString shown = value;
                // A value row is one line high, so line breaks become two blanks. The pair is
                // replaced first; otherwise "\r\n" would count as two breaks and leave four
                // blanks.
                shown.replace(QLatin1String("\r\n"), QLatin1String("  "));
                shown.replace(QLatin1Char('\n'), QLatin1String("  "));
                shown.replace(QLatin1Char('\r'), QLatin1String("  "));
                lblValue->setText(shown);
                break;
            }
        }
        if (kind == dkInfo) lblValue->setForegroundRole(QPalette::PlaceholderText);
        if (kind == dkLink) {
            QPalette palette = lblValue->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
            lblValue->setPalette(palette);
            QFont underlined = lblValue->font();
            underlined.setUnderline(true);
            lblValue->setFont(underlined);
            lblValue->setCursor(Qt::PointingHandCursor);
            // Opening the address is the entry command's; it starts once that is connected.
            lblValue->Clicked = [this] { acOpenURL->trigger(); };
        }
        row->addWidget(lblCaption);
        row->addWidget(lblValue, 1);

        auto button = [&](const char* name, int image, const char* hint) {
            auto* b = new QToolButton(panel);
            b->setObjectName(QLatin1String(name));
            b->setAutoRaise(true);
            b->setIcon(SmallImage(image));
            b->setToolTip(kDetailTexts(hint));
            // Without focus of their own the buttons leave it where it was, for instance in the
            // entry list.
            b->setFocusPolicy(Qt::NoFocus);
            const int side = Scaled(20);
            b->setFixedSize(side + 2, side);
            row->addSpacing(4);
            row->addWidget(b);
            return b;
        };
        TInfo2Item* item = GetSelectedItem();
        // The button is offered for readable entries only; for others the row keeps its asterisks.
        if (kind == dkSecret && item && item->CanRead(false)) {
            QToolButton* reveal = button("btnReveal", kRevealImage, "IDS_173");
            const uint16_t seal = item->GetSealStatus();
            // For a database on the server the button is made but neither shown nor enabled when
            // the database logs access or the entry's seal status is 1, 2 or 3. With a status of 0
            // and no logging it stays usable.
            if (CurrentFile().Location == flPWDServer && ((WorkingFile() && WorkingFile()->LogAcess) || (seal >= 1 && seal <= 3))) {
                reveal->hide();
                reveal->setEnabled(false);
            }
            // Two signals instead of a click: the value shows from the press until the release,
            // which has to follow to bring the mask back.
            connect(reveal, &QToolButton::pressed, this, [this, lblValue] { btnRevealPress(lblValue); });
            connect(reveal, &QToolButton::released, this, [this, lblValue] { btnRevealRelease(lblValue); });
        }
        // Info rows are for reading only; other kinds in this branch get a copy button. Comments
        // have none, being copied from their editor.
        if (kind != dkInfo) {
            QToolButton* copy = button("btnCopy", kCopyImage, "IDS_172");
            connect(copy, &QToolButton::clicked, this, [this, lblValue] { btnCopyClick(lblValue); });
        }
    }
    FRowsHost->layout()->addWidget(panel);
    return panel;
}

// The key comes from the entry selected now, not from the one the row was made for, so the rows
// must be rebuilt whenever the selection changes. Entries without a second password are decrypted
// with a null key. The caller owns the clear text and has to wipe it.
std::string TDetailPane::DecryptDetailValue(const QLabel* value) const {
    const TInfo2Item* item = GetSelectedItem();
    const TKey128* key = item && item->SecondEye ? item->SecondKey() : nullptr;
    return DecryptStringWithKey(value->property(kRawProperty).toString().toStdString(), key);
}

void TDetailPane::btnRevealPress(QLabel* value) {
    std::string clear = DecryptDetailValue(value);
    value->setText(Q(clear));
    // This clears the local copy. The label's own text remains readable until btnRevealRelease
    // overwrites it.
    WipeString(clear);
}

void TDetailPane::btnRevealRelease(QLabel* value) {
    // The mask comes back before UseItem is called, so an abort from there can't leave the clear
    // value on the screen.
    ReplaceAndWipe(value, kAsterisks);
    try {
        UseItem(GetSelectedItem());
    } catch (const EAbort&) {
    }
}

void TDetailPane::btnCopyClick(QLabel* value) {
    TInfo2Item* item = GetSelectedItem();
    std::string text;
    try {
        switch (value->property(kKindProperty).toInt()) {
            case dkSecret:
                // The policy is checked before anything is decrypted. If an EAbort ends the copy
                // here, text is still empty and the clipboard is untouched.
                ItemPolicyCheck(item, arRead);
                text = DecryptDetailValue(value);
                break;
            case dkTOTP:
                // The code is computed afresh at the click, so it doesn't depend on when the label
                // last ticked.
                text = CurrentOTP(value->property(kSecretProperty).toString().toStdString());
                break;
            default:
                text = value->property(kRawProperty).toString().toStdString();
                break;
        }
        if (!text.empty()) CopyItemFieldToClipboard(item, 0, text);
    } catch (const EAbort&) {
    }
    // Placed after the handler, so the clear text is wiped both after a copy and after an abort.
    WipeString(text);
}

void TDetailPane::RefreshTOTPLabel(QLabel* value) {
    value->setText(Q(CurrentOTP(value->property(kSecretProperty).toString().toStdString())));
}

void TDetailPane::TimerTOTPTimer() {
    // On a tick only the label that owns the timer is refreshed. Called directly, there is no
    // sending timer, and the loop below refreshes the TOTP rows it finds instead.
    auto* timer = qobject_cast<QTimer*>(sender());
    if (auto* owner = timer ? qobject_cast<QLabel*>(timer->parent()) : nullptr) {
        RefreshTOTPLabel(owner);
        return;
    }
    for (QLabel* label : FRowsHost->findChildren<QLabel*>(QStringLiteral("lblValue")))
        if (label->property(kKindProperty).toInt() == dkTOTP) RefreshTOTPLabel(label);
}

// ---- comments and the wheel ----------------------------------------------

void TDetailPane::ApplyCommentWordWrap(QTextEdit* editor) {
    // Wrapped text always fits the width, so the horizontal bar is switched off; unwrapped lines
    // may run past the edge and get one when needed.
    const bool wrap = acWordwrapComments->isChecked();
    editor->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    editor->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TDetailPane::acWordwrapCommentsExecute() {
    // Goes through the action, so a checkable one flips its state first and the connected handler
    // then reads the new state. Calling ApplyCommentWordWrap directly would leave the check mark
    // behind.
    acWordwrapComments->trigger();
}

bool TDetailPane::ScrollBox1MouseWheel(QWheelEvent* event) {
    return ScrollByWheelLines(ScrollBox1, event);
}

bool TDetailPane::memCommentsMouseWheel(QTextEdit* editor, QWheelEvent* event) {
    return ScrollByWheelLines(editor, event);
}

}  // namespace nv
