/*
 * Checks a password line edit whose text reaches the program through GetText, while accessibility
 * and input method queries get none of it, masked or plain. TPrompt builds a real dialog with two
 * such fields and a default button, so focus, Tab and Return go through Qt's own handling. The
 * tests type keys or call SetText, then compare GetText with what the base line edit holds or
 * displays.
 */
#include "gui/PasswordEditXP.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QInputMethodQueryEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace nv;

namespace {

const QString kSecret = QStringLiteral("s3cr3t!X");

// A dialog with a default button and two password fields, as the prompts have them.
struct TPrompt {
    // Declared first, since the other members are created with it as parent; as their parent it
    // also deletes them.
    QDialog dlg;
    TPasswordEditXP* edtPassword = new TPasswordEditXP(&dlg);
    TPasswordEditXP* edtConfirm = new TPasswordEditXP(&dlg);
    QPushButton* btnOK = new QPushButton(QStringLiteral("OK"), &dlg);
    TPrompt() {
        edtPassword->setObjectName(QStringLiteral("edtPassword"));
        edtConfirm->setObjectName(QStringLiteral("edtConfirm"));
        auto* l = new QVBoxLayout(&dlg);
        l->addWidget(edtPassword);
        l->addWidget(edtConfirm);
        l->addWidget(btnOK);
        btnOK->setDefault(true);
        QObject::connect(btnOK, &QPushButton::clicked, &dlg, &QDialog::accept);
        dlg.show();
        // Key focus needs an active window, so this comes before setFocus.
        QApplication::setActiveWindow(&dlg);
        edtPassword->setFocus();
    }
};

// Everything the control tells assistive technologies and input methods.
QString OutsideView(TPasswordEditXP* edit) {
    QString seen;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    // The bars keep the answers apart, so the secret cannot appear just because two pieces join.
    for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        seen += a->text(t) + u'|';
    if (QAccessibleTextInterface* text = a->textInterface()) seen += text->text(0, text->characterCount());
    for (auto q : {Qt::ImSurroundingText, Qt::ImCurrentSelection, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor}) {
        QInputMethodQueryEvent ev(q);
        // sendEvent delivers at once, so the reply is already in the event on the next line.
        QApplication::sendEvent(edit, &ev);
        seen += ev.value(q).toString() + u'|';
    }
    return seen;
}

}  // namespace

TEST(PasswordEditXP, TypedTextReachesTheProgramButNoOneElse) {
    TPrompt p;
    p.edtPassword->setAccessibleName(QStringLiteral("Master password"));
    QTest::keyClicks(p.edtPassword, kSecret);
    EXPECT_EQ(p.edtPassword->GetText(), kSecret);
    EXPECT_EQ(p.edtPassword->echoMode(), QLineEdit::Password);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p.edtPassword);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_TRUE(a->state().passwordEdit);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Master password"));
    EXPECT_FALSE(OutsideView(p.edtPassword).contains(kSecret));
    // Shown in plain, the text still stays inside.
    p.edtPassword->SetPasswordCharXP(QChar(0));
    EXPECT_FALSE(OutsideView(p.edtPassword).contains(kSecret));
    // The accessible state follows the mask: it stops saying password field in plain view,
    // although the text stays withheld.
    EXPECT_FALSE(a->state().passwordEdit);
}

TEST(PasswordEditXP, MaskSwitchKeepsTheText) {
    TPrompt p;
    QTest::keyClicks(p.edtPassword, kSecret);
    p.edtPassword->SetPasswordCharXP(QChar(0));
    EXPECT_EQ(p.edtPassword->displayText(), kSecret);
    p.edtPassword->SetPasswordCharXP(u'*');
    // What counts is that the text is masked, not which glyph is drawn for it.
    EXPECT_NE(p.edtPassword->displayText(), kSecret);
    EXPECT_EQ(p.edtPassword->GetText(), kSecret);
}

TEST(PasswordEditXP, SecureClearOverwritesWithAsManyLetters) {
    TPrompt p;
    p.edtPassword->SetText(QStringLiteral("12345678"));
    p.edtPassword->SecureClear();
    // Eight characters become eight P. The qualified call reads the base line edit directly, so
    // the field itself and the text GetText returns are both seen to be overwritten.
    EXPECT_EQ(p.edtPassword->QLineEdit::text(), QStringLiteral("PPPPPPPP"));
    EXPECT_EQ(p.edtPassword->GetText(), QStringLiteral("PPPPPPPP"));
    p.edtPassword->SetText(QString());  // the prompt then empties the field
    EXPECT_TRUE(p.edtPassword->QLineEdit::text().isEmpty());

    // Typed, but never read or written through Text: SecureClear leaves it.
    QTest::keyClicks(p.edtConfirm, QStringLiteral("abc"));
    p.edtConfirm->SecureClear();
    EXPECT_EQ(p.edtConfirm->QLineEdit::text(), QStringLiteral("abc"));
}

TEST(PasswordEditXP, SetTextComparesWithWhatTheFieldShows) {
    TPrompt p;
    QSignalSpy changed(p.edtPassword, &QLineEdit::textChanged);
    p.edtPassword->SetText(QStringLiteral("one"));
    // The field already holds this text, so no second change signal may come.
    p.edtPassword->SetText(QStringLiteral("one"));
    EXPECT_EQ(changed.count(), 1);
    // Typed after the last read: emptying the field still empties it.
    QTest::keyClicks(p.edtPassword, QStringLiteral("two"));
    p.edtPassword->SetText(QString());
    EXPECT_TRUE(p.edtPassword->QLineEdit::text().isEmpty());
}

TEST(PasswordEditXP, InnerControlsKeepTheTextClearOfThem) {
    TPrompt p;
    auto* eye = new QToolButton;
    eye->setObjectName(QStringLiteral("sbnShowPassword"));
    eye->setFixedWidth(20);
    p.edtPassword->AddInnerControl(eye, Qt::AlignRight, QMargins(2, 2, 2, 2));
    // The margin is the control's width plus its left and right gaps: 20 + 2 + 2 = 24. The upper
    // and lower gaps add nothing.
    EXPECT_EQ(p.edtPassword->textMargins(), QMargins(0, 0, 24, 0));
    // The button was created without a parent; from here the edit is its parent and deletes it.
    EXPECT_EQ(eye->parentWidget(), p.edtPassword);
    EXPECT_LE(eye->geometry().right(), p.edtPassword->rect().right());
    EXPECT_GT(eye->geometry().left(), p.edtPassword->width() / 2);

    auto* key = new QToolButton;
    key->setFixedWidth(16);
    p.edtPassword->AddInnerControl(key, Qt::AlignLeft, QMargins(1, 0, 3, 0));
    // On the left 16 + 1 + 3 = 20, while the eye button keeps its 24 on the right.
    EXPECT_EQ(p.edtPassword->textMargins(), QMargins(20, 0, 24, 0));
    eye->hide();
    // A hidden control gives up its room: after this call the right margin is 0 and the left one
    // still 20.
    p.edtPassword->UpdateMargins();
    EXPECT_EQ(p.edtPassword->textMargins(), QMargins(20, 0, 0, 0));
}

TEST(PasswordEditXP, WantTabsAndReturnsKeepTheKeysInTheControl) {
    {
        TPrompt p;
        QTest::keyClick(p.edtPassword, Qt::Key_Tab);
        EXPECT_TRUE(p.edtConfirm->hasFocus());
        p.edtConfirm->setFocus();
        // The field lets Return through to the dialog, which clicks its default button, and that
        // click accepts.
        QTest::keyClick(p.edtConfirm, Qt::Key_Return);
        EXPECT_EQ(p.dlg.result(), QDialog::Accepted);  // the default button
    }
    {
        // A fresh prompt, because the first one has been accepted and so closed.
        TPrompt p;
        // Multiline turns on both wants, so Tab no longer moves the focus and Return no longer
        // reaches the default button.
        p.edtPassword->SetMultiline(true);
        EXPECT_TRUE(p.edtPassword->WantTabs());
        EXPECT_TRUE(p.edtPassword->WantReturns());
        QTest::keyClick(p.edtPassword, Qt::Key_Tab);
        EXPECT_TRUE(p.edtPassword->hasFocus());
        QTest::keyClick(p.edtPassword, Qt::Key_Return);
        EXPECT_TRUE(p.dlg.isVisible());
        EXPECT_NE(p.dlg.result(), QDialog::Accepted);
    }
}
