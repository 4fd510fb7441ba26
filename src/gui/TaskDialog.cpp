/*
 * Turns the fields a caller sets on a task dialog into a QMessageBox, runs it, and translates the
 * clicked button into a modal result. CreateDialog builds the box and records which result belongs
 * to each button; Execute shows the box, looks the click up in that record and then clears it. The
 * file also keeps the application title, which plain message boxes take when no caption is given.
 */
#include "gui/TaskDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QStyle>

#include <algorithm>
#include <memory>

#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kTaskDialogTexts("TTaskDialog", {
                                                     {"IDS_ShowDetails", "Show details"},
                                                     {"IDS_HideDetails", "Hide details"},
                                                 });

// Plain text as rich text: texts from data must not turn into markup.
QString Html(const QString& plain) {
    // Escaping comes first; done later, it would turn the inserted line breaks into visible text.
    QString html = plain.toHtmlEscaped();
    // The pair is replaced before the single characters, so a Windows line end gives one break and
    // not two.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    html.replace(u'\r', QLatin1String("<br>"));
    return html;
}

// The escaped anchors of a text with hyperlinks turned back into links.
QString WithLinks(const QString& escaped) {
    // Matches anchors in their escaped form, so any other markup in the text stays visible as
    // plain characters. The shortest match is taken, which keeps two links on one line apart.
    static const QRegularExpression anchor(QStringLiteral("&lt;a href=&quot;(.*?)&quot;&gt;(.*?)&lt;/a&gt;"));
    QString html = escaped;
    html.replace(anchor, QStringLiteral("<a href=\"\\1\">\\2</a>"));
    return html;
}

// Ties a flag in CommonButtons to the standard button it adds and the modal result that button
// gives.
struct TCommonDef {
    unsigned Button;
    QMessageBox::StandardButton Standard;
    int Result;
};
const TCommonDef kCommon[] = {
    {TTaskDialog::tcbOk, QMessageBox::Ok, mrOk},          {TTaskDialog::tcbYes, QMessageBox::Yes, mrYes},
    {TTaskDialog::tcbNo, QMessageBox::No, mrNo},          {TTaskDialog::tcbCancel, QMessageBox::Cancel, mrCancel},
    {TTaskDialog::tcbRetry, QMessageBox::Retry, mrRetry}, {TTaskDialog::tcbClose, QMessageBox::Close, mrClose},
};

}  // namespace

TTaskDialog::TTaskDialog(QObject* parent) : QObject(parent) {}

// Clearing Flags also drops the remembered tick of the verification box. A dialog already on
// screen is not changed.
void TTaskDialog::Reset() {
    Caption.clear();
    Title.clear();
    Text.clear();
    ExpandedText.clear();
    VerificationText.clear();
    MainIcon = tdiNone;
    CustomMainIcon = QIcon();
    Flags = 0;
    CommonButtons = 0;
    Buttons.clear();
    DefaultButton = mrNone;
    Tag = 0;
    ModalResult = mrNone;
}

// The index counts the custom buttons only. The state is kept in Buttons for the next dialog and,
// while one is running, also applied to its button; an index out of range is ignored.
void TTaskDialog::SetButtonEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    Buttons[static_cast<size_t>(index)].Enabled = enabled;
    if (FDialog && index < static_cast<int>(FCustom.size())) FCustom[static_cast<size_t>(index)]->setEnabled(enabled);
}

// The caller owns the returned box. FResults and FCustom point to its buttons, so they must be
// cleared before they are used again after the box is gone.
QMessageBox* TTaskDialog::CreateDialog(QWidget* parent) {
    // Sent before any field is read, so a handler can still change texts, flags and buttons for
    // this dialog.
    emit DialogCreated(this);
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("TaskDialog"));
    box->setWindowTitle(Caption);
    box->setTextFormat(Qt::RichText);
    QString html;
    if (!Title.isEmpty()) html = QStringLiteral("<p><b>%1</b></p>").arg(Html(Title));
    if (!Text.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(Flags & tfEnableHyperlinks ? WithLinks(Html(Text)) : Html(Text));
    box->setText(html);
    if (!ExpandedText.isEmpty()) {
        // The box adds its details button by itself in setDetailedText; comparing the buttons
        // before and after is how it is found.
        const QList<QPushButton*> before = box->findChildren<QPushButton*>();
        box->setDetailedText(ExpandedText);
        QPushButton* toggle = nullptr;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (!before.contains(b)) toggle = b;
        // The toggle's captions in the program's languages: set once the box
        // has set its own, which it does again at each click.
        if (QPushButton* b = toggle) {
            b->setObjectName(QStringLiteral("btnDetails"));
            const auto caption = [box, b] {
                const QTextEdit* details = box->findChild<QTextEdit*>();
                b->setText(kTaskDialogTexts(details && details->isVisible() ? "IDS_HideDetails" : "IDS_ShowDetails"));
            };
            // Nothing is visible yet, so the first caption is the one for showing. Later calls are
            // queued and see the state after the click has taken effect.
            caption();
            connect(b, &QAbstractButton::clicked, b, caption, Qt::QueuedConnection);
        }
    }
    if (Flags & tfEnableHyperlinks) {
        box->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            // With this off, the label reports a clicked link through linkActivated and does not
            // open it itself.
            label->setOpenExternalLinks(false);
            connect(label, &QLabel::linkActivated, box, [](const QString& link) {
                QString error;
                ShellExecute().OpenWithDesktop(link, error);
            });
        }
    }
    // A custom icon needs both the flag and a non-null icon; otherwise MainIcon decides.
    if ((Flags & tfUseHiconMain) && !CustomMainIcon.isNull()) {
        const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        box->setIconPixmap(CustomMainIcon.pixmap(QSize(side, side), box->devicePixelRatioF()));
    } else {
        switch (MainIcon) {
            case tdiNone:
                break;
            case tdiWarning:
            case tdiShield:
                box->setIcon(QMessageBox::Warning);
                break;
            case tdiError:
                box->setIcon(QMessageBox::Critical);
                break;
            case tdiInformation:
                box->setIcon(QMessageBox::Information);
                break;
        }
    }
    if (!VerificationText.isEmpty()) {
        auto* check = new QCheckBox(VerificationText, box);
        check->setObjectName(QStringLiteral("VerificationCheckBox"));
        // Set before the signal is connected, so the starting state does not count as a click.
        check->setChecked(VerificationChecked());
        connect(check, &QCheckBox::toggled, this, [this](bool checked) {
            // The tick is kept in Flags, where it can still be read after the box is gone.
            if (checked)
                Flags |= tfVerificationFlagChecked;
            else
                Flags &= ~tfVerificationFlagChecked;
            emit VerificationClicked(this);
        });
        box->setCheckBox(check);
    }

    FCustom.clear();
    FResults.clear();
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const TButton& b = Buttons[i];
        // Buttons that cancel, refuse or abort get the reject role, which lets the platform's
        // style place them accordingly.
        const bool rejects = b.ModalResult == mrCancel || b.ModalResult == mrNo || b.ModalResult == mrAbort;
        QPushButton* w = box->addButton(b.Caption, rejects ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        w->setObjectName(QStringLiteral("btnCustom%1").arg(i));
        w->setEnabled(b.Enabled);
        // Kept in the order of Buttons, since SetButtonEnabled uses one index for both.
        FCustom.push_back(w);
        FResults.emplace_back(w, b.ModalResult);
    }
    // Common buttons follow the custom ones, so where both give the same result the custom button
    // is found first below.
    for (const TCommonDef& c : kCommon)
        if (CommonButtons & c.Button) FResults.emplace_back(box->addButton(c.Standard), c.Result);

    QAbstractButton* def = nullptr;
    QAbstractButton* escape = nullptr;
    for (const auto& [button, result] : FResults) {
        if (!def && result == DefaultButton) def = button;
        if (!escape && result == mrCancel) escape = button;
    }
    // Without a cancel button, Escape falls to No and then to Close: a dialog with Yes and No
    // answers mrNo on Escape. The outer loop makes any No win over a Close that stands before it.
    for (int fallback : {mrNo, mrClose})
        for (const auto& [button, result] : FResults)
            if (!escape && result == fallback) escape = button;
    if (auto* push = qobject_cast<QPushButton*>(def)) box->setDefaultButton(push);
    if (escape) box->setEscapeButton(escape);
    // Comes last because it counts the rows and columns the layout has by then.
    FitMessageBox(*box);
    return box;
}

bool TTaskDialog::Execute() {
    TModalDialogScope modal;
    std::unique_ptr<QMessageBox> box(CreateDialog(DialogParent()));
    // Set while the box runs, so that SetButtonEnabled can reach its buttons from a signal
    // handler.
    FDialog = box.get();
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    // Stands when the box closes without a button that is in FResults.
    ModalResult = mrCancel;
    for (const auto& [button, result] : FResults)
        if (button == clicked) ModalResult = result;
    // The box dies at the end of this function, so the pointers into it are dropped here.
    FDialog = nullptr;
    FCustom.clear();
    FResults.clear();
    return true;
}

// A box whose layout is not a grid is left as it is.
void FitMessageBox(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // The box sizes itself to its text; a spacer across the bottom holds the least width.
    const int least = std::max(box.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50,
                               box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160);
    grid->addItem(new QSpacerItem(least, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

namespace {
QString& ApplicationTitleText() {
    // A local static is created at first use, so the title can be set or read even while other
    // globals are being initialised.
    static QString title;
    return title;
}
}  // namespace

void SetApplicationTitle(const QString& title) {
    ApplicationTitleText() = title;
}

// Until a title is set, or after an empty one is, Qt's display name for the application is used.
QString ApplicationTitle() {
    const QString& title = ApplicationTitleText();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

QMessageBox::StandardButton MessageDlg(const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons, const QString& caption) {
    TModalDialogScope modal;
    QMessageBox box(icon, caption.isEmpty() ? ApplicationTitle() : caption, text, buttons, DialogParent());
    box.setObjectName(QStringLiteral("MessageDlg"));
    // Any markup in the text is shown literally, unlike in the task dialog, which builds rich
    // text.
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace nv
