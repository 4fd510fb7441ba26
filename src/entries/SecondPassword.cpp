/*
 * Runs two small modal dialogs around the second password of an entry: one sets or changes it, the
 * other asks for it before the entry is used. ChangeSecondPassword and PromptSecondPassword are
 * the way in; they build the dialog, run it and turn its result into a bool. In both dialogs OK
 * goes through a check that shows its own message and keeps the dialog open on failure, so an
 * accepted dialog means the check passed. The change dialog compares the typed password with a
 * copy of the current key and hands back the new text, leaving the entry itself alone, while the
 * asking dialog works on the entry directly. Both share the helpers for labels, edits, the button
 * row and the virtual keyboard.
 */
#include "entries/SecondPassword.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/crypto/KeyDerivation.h"
#include "database/model/Info2Item.h"
#include "entries/EntryEditorServices.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Keys such as lblNote and btnOK match the object names given through NewNamed, so renaming a
// widget means renaming its key here. The IDS_ entries belong to no widget; the code fetches them
// by key for messages and for the keyboard link.
const TFormTexts kChangeTexts(
    "TfrmSecondPassword",
    {
        {"lblHeading", "Change Second Password"},
        {"lblNote",
         "A second password is used to ensure controlled access to important database records. If you set a second "
         "password, you will be prompted to enter it before each use of the database entry."},
        {"lblObfuscation",
         "The second password controls access inside the program. In the database file it protects the entry no "
         "better than the master password does."},
        {"lblOldPassword", "Current password:"},
        {"lblNewPassword", "New password:"},
        {"lblRetypeNew", "Confirm password:"},
        {"lblRemember",
         "Please make sure you remember the Second Password you have set. If you forget the Second Password, you will "
         "be unable to access any of the information protected by it."},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"IDS_0", "Please enter the current password."},
        {"IDS_1", "Invalid password."},
        {"IDS_2", "Please enter a non-empty new password."},
        {"IDS_3", "The entered new passwords do not coincide."},
        {"IDS_5A", "Hide virtual keyboard"},
        {"IDS_6A", "Show virtual keyboard"},
    });

const TFormTexts kAskTexts("TfrmAskSecondPassword",
                           {
                               {"lblHeading", "Second Password Required"},
                               {"lblText",
                                "To continue, enter the corresponding second password.  If you do not know the "
                                "password, please contact a responsible person."},
                               {"btnOK", "OK"},
                               {"btnCancel", "Cancel"},
                               {"IDS_0", "Invalid password."},
                               {"IDS_5A", "Hide virtual keyboard"},
                               {"IDS_6A", "Show virtual keyboard"},
                           });

// Index into dmStorage->svgLarge, shared by both dialogs.
constexpr int kHeaderImage = 66;

QLabel* WrappedLabel(QWidget* parent, const char* name) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setWordWrap(true);
    return l;
}

QLabel* HeadingLabel(QWidget* parent) {
    auto* l = NewNamed<QLabel>(parent, "lblHeading");
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

QLabel* HeaderImage(QWidget* parent) {
    auto* l = NewNamed<QLabel>(parent, "imgHeader");
    l->setFixedSize(48, 48);
    // Without the image storage the label stays blank but keeps its fixed 48 x 48 size, so the
    // texts beside it do not shift.
    if (dmStorage && dmStorage->svgLarge) l->setPixmap(dmStorage->svgLarge->Icon(kHeaderImage).pixmap(48, 48));
    return l;
}

// The virtual-keyboard link: shown only while a keyboard is installed.
QLabel* KeyboardLink(QWidget* parent) {
    auto* l = NewNamed<QLabel>(parent, "lblVKbd");
    l->setVisible(static_cast<bool>(EntryEditorDialogs().ShowVirtualKeyboard));
    return l;
}

// The bottom row of both dialogs: the keyboard link, then OK (the default) and Cancel.
QWidget* ButtonRow(QWidget* parent, QLabel*& vkbd, QPushButton*& ok, QPushButton*& cancel) {
    // vkbd, ok and cancel are output parameters: the dialog passes its own members and connects
    // their signals after this returns. The widgets belong to the row through Qt parentage.
    auto* bottom = new QWidget(parent);
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(16, 8, 16, 12);
    vkbd = KeyboardLink(bottom);
    ok = NewNamed<QPushButton>(bottom, "btnOK");
    ok->setDefault(true);
    cancel = NewNamed<QPushButton>(bottom, "btnCancel");
    h->addWidget(vkbd);
    h->addStretch(1);
    h->addWidget(ok);
    h->addWidget(cancel);
    return bottom;
}

void ToggleKeyboard(QWidget* form, bool& state) {
    // The flag flips even if no keyboard callback is installed. The caller then passes it to
    // VirtualKeyboardVisible to renew the link text.
    state = !state;
    if (state) {
        // The keyboard gets the edit that has the focus. The cast yields null when the focus is on
        // a button or nowhere, so the callback has to cope with a null edit.
        if (auto& show = EntryEditorDialogs().ShowVirtualKeyboard)
            show(form, qobject_cast<QLineEdit*>(form->focusWidget()));
    } else if (auto& hide = EntryEditorDialogs().HideVirtualKeyboard) {
        hide();
    }
}

void HideKeyboard() {
    if (auto& hide = EntryEditorDialogs().HideVirtualKeyboard) hide();
}

TPasswordEditXP* PasswordEdit(QWidget* parent, const char* name) {
    auto* e = NewNamed<TPasswordEditXP>(parent, name);
    e->SetPasswordCharXP(u'*');
    return e;
}

// A refusal: the message, then the focus on the edit when it can take it.
bool Refuse(const QString& text, QWidget* focus) {
    // Returning false in every case lets a check refuse and leave in a single return statement.
    // The focus moves after the message box has closed, so that the box does not take it away
    // again.
    MessageDlg(text, QMessageBox::Warning, QMessageBox::Close);
    if (focus->isEnabled() && focus->isVisible()) focus->setFocus();
    return false;
}

}  // namespace

TfrmSecondPassword::TfrmSecondPassword(QWidget* parent, const TKey128* currentKey) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmSecondPassword"));
    // The key is copied, so the caller's pointer need not outlive the constructor. The destructor
    // clears the copy. FHasKey records whether there was a key at all, since the contents of
    // FOldSecondKey cannot tell that.
    if (currentKey) {
        FHasKey = true;
        FOldSecondKey = *currentKey;
    }
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 8, 16, 4);
    lblHeading = HeadingLabel(body);
    lblNote = WrappedLabel(body, "lblNote");
    lblObfuscation = WrappedLabel(body, "lblObfuscation");
    auto* top = new QHBoxLayout;
    top->addWidget(HeaderImage(body), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblHeading);
    texts->addWidget(lblNote);
    texts->addWidget(lblObfuscation);
    top->addLayout(texts, 1);
    v->addLayout(top);
    auto* form = new QFormLayout;
    lblOldPassword = NewNamed<QLabel>(body, "lblOldPassword");
    edbOldPassword = PasswordEdit(body, "edbOldPassword");
    lblNewPassword = NewNamed<QLabel>(body, "lblNewPassword");
    edbNewPassword = PasswordEdit(body, "edbNewPassword");
    lblRetypeNew = NewNamed<QLabel>(body, "lblRetypeNew");
    edbRetypeNew = PasswordEdit(body, "edbRetypeNew");
    lblOldPassword->setBuddy(edbOldPassword);
    lblNewPassword->setBuddy(edbNewPassword);
    lblRetypeNew->setBuddy(edbRetypeNew);
    form->addRow(lblOldPassword, edbOldPassword);
    form->addRow(lblNewPassword, edbNewPassword);
    form->addRow(lblRetypeNew, edbRetypeNew);
    v->addLayout(form);
    lblRemember = WrappedLabel(body, "lblRemember");
    v->addWidget(lblRemember);
    // With no current key there is nothing to confirm: the old password row is greyed out here,
    // and CheckPasswords skips it under the same flag.
    lblOldPassword->setEnabled(FHasKey);
    edbOldPassword->setEnabled(FHasKey);

    QWidget* bottom = ButtonRow(this, lblVKbd, btnOK, btnCancel);
    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(bottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSecondPassword::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSecondPassword::reject);
    connect(lblVKbd, &QLabel::linkActivated, this, &TfrmSecondPassword::lblVKbdClick);
    // Runs last because it writes to labels and buttons that must already exist, lblVKbd among
    // them.
    RetranslateUi();
}

TfrmSecondPassword::~TfrmSecondPassword() {
    ClearKey(FOldSecondKey);
}

void TfrmSecondPassword::RetranslateUi() {
    ApplyFormTexts(this, kChangeTexts);
    setWindowTitle(ApplicationTitle());
    // The link text depends on the keyboard state, so it is set again from FKeyboard after a
    // language change.
    VirtualKeyboardVisible(FKeyboard);
    FitToContents(QSize(440, 0), false);
}

void TfrmSecondPassword::VirtualKeyboardVisible(bool visible) {
    FKeyboard = visible;
    // The text is wrapped in an anchor because linkActivated, which drives lblVKbdClick, fires for
    // links and not for plain label text.
    lblVKbd->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(kChangeTexts(visible ? "IDS_5A" : "IDS_6A")));
}

void TfrmSecondPassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    (FHasKey ? edbOldPassword : edbNewPassword)->setFocus();
    // FKeyboard survives hiding the dialog, so a keyboard that was open comes back when the dialog
    // is shown again. It is closed first and then opened for this window, with no particular edit
    // given.
    if (FKeyboard) {
        HideKeyboard();
        if (auto& show = EntryEditorDialogs().ShowVirtualKeyboard) show(this, nullptr);
    }
}

void TfrmSecondPassword::hideEvent(QHideEvent* event) {
    // Closes the keyboard with the dialog but leaves FKeyboard set, which is what showEvent relies
    // on to reopen it.
    if (FKeyboard) HideKeyboard();
    TfrmDialogTemplate::hideEvent(event);
}

void TfrmSecondPassword::lblVKbdClick() {
    ToggleKeyboard(this, FKeyboard);
    VirtualKeyboardVisible(FKeyboard);
}

bool TfrmSecondPassword::CheckPasswords() {
    if (FHasKey) {
        // Trimmed in the same way as the result of NewPassword, so blanks around the typed text do
        // not count.
        std::string current = edbOldPassword->text().trimmed().toStdString();
        if (current.empty()) return Refuse(kChangeTexts("IDS_0"), edbOldPassword);
        TKey128 key{};
        // The entry's password is not held here as text, so the typed one is hashed and the two
        // keys are compared. The plain copy is wiped as soon as the hash exists.
        LMDHashString(key.data(), key.size(), current);
        WipeString(current);
        uint8_t diff = 0;
        // Collects the differences of all bytes instead of stopping at the first, so the running
        // time does not tell how many bytes matched. For example 0x5A against 0x5B gives 0x01, and
        // no later byte can bring diff back to zero.
        for (size_t i = 0; i < key.size(); ++i) diff |= key[i] ^ FOldSecondKey[i];
        const bool same = diff == 0;
        // The key is cleared before the message box opens, so it does not stay in memory while the
        // box waits for the user.
        ClearKey(key);
        if (!same) return Refuse(kChangeTexts("IDS_1"), edbOldPassword);
    }
    // Tests the trimmed text, as NewPassword returns it: three blanks count as empty.
    if (edbNewPassword->text().trimmed().isEmpty()) return Refuse(kChangeTexts("IDS_2"), edbNewPassword);
    // Compared exactly as typed, including case and blanks at the ends.
    if (edbNewPassword->text() != edbRetypeNew->text()) return Refuse(kChangeTexts("IDS_3"), edbNewPassword);
    return true;
}

std::string TfrmSecondPassword::NewPassword() const {
    return edbNewPassword->text().trimmed().toStdString();
}

void TfrmSecondPassword::btnOKClick() {
    if (CheckPasswords()) accept();
}

TfrmAskSecondPassword::TfrmAskSecondPassword(QWidget* parent, TInfo2Item& item)
    : TfrmDialogTemplate(parent), FItem(item) {
    setObjectName(QStringLiteral("frmAskSecondPassword"));
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 8, 16, 4);
    lblHeading = HeadingLabel(body);
    lblText = WrappedLabel(body, "lblText");
    lblDescription = NewNamed<QLabel>(body, "lblDescription");
    lblDescription->setMinimumWidth(100);
    // The Ignored policy keeps a long entry name from widening the dialog. The label takes the
    // width the layout gives it, and ShowDescription shortens the text to fit.
    lblDescription->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    edbPassword = PasswordEdit(body, "edbPassword");
    auto* top = new QHBoxLayout;
    top->addWidget(HeaderImage(body), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblHeading);
    texts->addWidget(lblText);
    top->addLayout(texts, 1);
    v->addLayout(top);
    v->addWidget(lblDescription);
    v->addWidget(edbPassword);

    QWidget* bottom = ButtonRow(this, lblVKbd, btnOK, btnCancel);
    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(bottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAskSecondPassword::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAskSecondPassword::reject);
    connect(lblVKbd, &QLabel::linkActivated, this, &TfrmAskSecondPassword::lblVKbdClick);
    RetranslateUi();
}

void TfrmAskSecondPassword::RetranslateUi() {
    ApplyFormTexts(this, kAskTexts);
    setWindowTitle(ApplicationTitle());
    VirtualKeyboardVisible(FKeyboard);
    FitToContents(QSize(420, 0), false);
    // Comes after FitToContents because the shortening depends on the label's width at that
    // moment.
    ShowDescription();
}

void TfrmAskSecondPassword::ShowDescription() {
    const QString text = QString::fromStdString(FItem.ID);
    // The label shows as much as fits, ending in an ellipsis, and the tooltip carries the full
    // text. It starts from FItem.ID each time, so widening the dialog brings cut-off characters
    // back.
    lblDescription->setText(lblDescription->fontMetrics().elidedText(text, Qt::ElideRight, lblDescription->width()));
    lblDescription->setToolTip(text);
}

void TfrmAskSecondPassword::resizeEvent(QResizeEvent* event) {
    TfrmDialogTemplate::resizeEvent(event);
    ShowDescription();
}

void TfrmAskSecondPassword::VirtualKeyboardVisible(bool visible) {
    FKeyboard = visible;
    lblVKbd->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(kAskTexts(visible ? "IDS_5A" : "IDS_6A")));
}

void TfrmAskSecondPassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    edbPassword->setFocus();
    // The width may have been settled only by showing the dialog, so the name is fitted again
    // here.
    ShowDescription();
}

void TfrmAskSecondPassword::hideEvent(QHideEvent* event) {
    if (FKeyboard) HideKeyboard();
    TfrmDialogTemplate::hideEvent(event);
}

void TfrmAskSecondPassword::lblVKbdClick() {
    ToggleKeyboard(this, FKeyboard);
    VirtualKeyboardVisible(FKeyboard);
}

bool TfrmAskSecondPassword::CheckPassword() {
    // Taken as typed, without trimming.
    std::string typed = edbPassword->text().toStdString();
    bool ok = FItem.CheckSecondKey(typed);
    // With nothing protected to test against the entry accepts any answer;
    // it then keeps the answer's key so that what is written next is not
    // stored under the built-in key while the second password is set.
    if (ok && FItem.SecondEye && !FItem.SecondKey()) {
        TKey128 key{};
        LMDHashString(key.data(), key.size(), typed);
        FItem.SetSecondKey(&key);
        ClearKey(key);
    }
    // Wiped on both outcomes, after the hashing above has used it and before the message box can
    // hold up the return.
    WipeString(typed);
    if (!ok) {
        MessageDlg(kAskTexts("IDS_0"), QMessageBox::Warning, QMessageBox::Close);
        edbPassword->setFocus();
    }
    return ok;
}

void TfrmAskSecondPassword::btnOKClick() {
    if (CheckPassword()) accept();
}

bool ChangeSecondPassword(const TKey128* currentKey, std::string& newPassword) {
    // Declared before the dialog so that it is destroyed after it and covers the dialog's whole
    // life.
    TModalDialogScope modal;
    TfrmSecondPassword frm(DialogParent(), currentKey);
    if (frm.exec() != QDialog::Accepted) return false;
    // Written after OK alone; on Cancel the caller's string keeps its old value.
    newPassword = frm.NewPassword();
    return true;
}

bool PromptSecondPassword(TInfo2Item& item) {
    // With SecondEye off there is nothing to ask, and a key already held by the item means no
    // second prompt.
    if (!item.SecondEye || item.SecondKey()) return true;
    TModalDialogScope modal;
    TfrmAskSecondPassword frm(DialogParent(), item);
    return frm.exec() == QDialog::Accepted;
}

}  // namespace nv
