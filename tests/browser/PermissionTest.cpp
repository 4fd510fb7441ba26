// The permission prompt: the rapid-access form, and the form that names a
// program asking for a password, with the extension password when one is set.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "PromptTestEnv.h"
#include "browser/ExternalPassword.h"
#include "browser/Permission.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

class PermissionTest : public PromptTest {
protected:
    static void Click(QWidget* w, const char* name) { Find<QPushButton>(w, name)->click(); }
    static QString Text(QWidget* w, const char* name) { return Find<QLabel>(w, name)->text(); }
};

TEST_F(PermissionTest, AllowIsTheOnlyYes) {
    const struct {
        const char* name;
        std::function<void(QWidget*)> answer;
        bool allowed;
    } cases[] = {
        {"Allow", [](QWidget* w) { Click(w, "btnContinue"); }, true},
        {"Cancel", [](QWidget* w) { Click(w, "btnCancel"); }, false},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WhenShown("frmPermission", [&](QWidget* w) {
            EXPECT_EQ(Text(w, "Label1"), "Norvane 16 needs your permission to continue.");
            EXPECT_TRUE(Text(w, "Label2").contains("click Allow."));
            EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_GT(ModalDialogCount(), 0);
            c.answer(w);
        });
        EXPECT_EQ(AskAccessPermission(), c.allowed);
        EXPECT_EQ(ModalDialogCount(), 0);
    }
}

// Enter (either key) where the focus rests gives nothing away, in every form
// of the prompt, also with the right extension password typed.
TEST_F(PermissionTest, EnterRefuses) {
    const struct {
        const char* name;
        bool caller;
        const char* stored;  // the extension password, "" for none
        Qt::Key key;
    } cases[] = {
        {"rapid access, Return", false, "", Qt::Key_Return},
        {"rapid access, keypad Enter", false, "", Qt::Key_Enter},
        {"program asks, Return", true, "", Qt::Key_Return},
        {"program asks, extension password typed", true, "s3cret", Qt::Key_Return},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.IsValidAddOnPassword = true;
        Settings.SetAddOnPasswordText(c.stored, kPasswordHashMinIterations);
        bool shown = false;
        WhenShown("frmPermission", [&](QWidget* w) {
            shown = true;
            if (*c.stored) Find<TPasswordEditXP>(w, "edtPassword")->SetText(QString::fromLatin1(c.stored));
            QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(focus, c.key);
            // Still open: Enter did nothing, which gives nothing away either.
            if (w->isVisible()) Click(w, "btnCancel");
        });
        const bool allowed = c.caller ? AskCallerPermission("/usr/bin/grab", 4242, "Bank") : AskAccessPermission();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(allowed);
    }
}

// The prompt names the program and the entry. With an extension password
// set, allowing needs it typed; a wrong one refuses, as Cancel does.
TEST_F(PermissionTest, ACallingProgramIsNamedAndTheExtensionPasswordGatesIt) {
    const struct {
        const char* name;
        const char* stored;  // the extension password, "" for none
        const char* typed;
        const char* button;
        bool allowed;
        bool older = false;  // stored as the unsalted digest of older settings
    } cases[] = {
        {"no extension password, allowed", "", nullptr, "btnContinue", true},
        {"no extension password, cancelled", "", nullptr, "btnCancel", false},
        {"right extension password", "s3cret", "s3cret", "btnContinue", true},
        {"wrong extension password", "s3cret", "guess", "btnContinue", false},
        {"nothing typed", "s3cret", "", "btnContinue", false},
        {"right password, older digest", "s3cret", "s3cret", "btnContinue", true, true},
        {"wrong password, older digest", "s3cret", "guess", "btnContinue", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.IsValidAddOnPassword = true;
        if (c.older) {
            Settings.SetAddOnPasswordText({});
            Settings.SetAddOnPassword(Sha1Hex(c.stored));
        } else {
            Settings.SetAddOnPasswordText(c.stored, kPasswordHashMinIterations);
        }
        bool shown = false;
        WhenShown("frmPermission", [&](QWidget* w) {
            shown = true;
            EXPECT_EQ(Text(w, "lblCaller"),
                      "The program /home/ann/.local/bin/grab <b> (process 4242) asks for the password of the entry "
                      "\"Bank\".");
            EXPECT_EQ(Find<QLabel>(w, "lblCaller")->textFormat(), Qt::PlainText);
            auto* password = Find<TPasswordEditXP>(w, "edtPassword");
            auto* allow = Find<QPushButton>(w, "btnContinue");
            EXPECT_EQ(Find<QWidget>(w, "pnlPassword")->isHidden(), !*c.stored);
            if (*c.stored) {
                EXPECT_FALSE(allow->isEnabled());  // nothing typed yet
                password->SetText(QString::fromLatin1(c.typed));
            }
            if (allow->isEnabled() || std::string(c.button) != "btnContinue")
                Click(w, c.button);
            else
                Click(w, "btnCancel");  // Allow stays disabled without a password
        });
        EXPECT_EQ(AskCallerPermission("/home/ann/.local/bin/grab <b>", 4242, "Bank"), c.allowed);
        EXPECT_TRUE(shown);
        // An older digest gives way to the salted one at the first right password.
        if (c.older) {
            EXPECT_EQ(Settings.AddOnPasswordSalt.empty(), !c.allowed);
        }
    }
    WhenShown("frmPermission", [](QWidget* w) {
        EXPECT_EQ(Text(w, "lblCaller"), "An unknown program (process 0) asks for the password of the entry \"Bank\".");
        Click(w, "btnCancel");
    });
    EXPECT_FALSE(AskCallerPermission("", 0, "Bank"));
}

}  // namespace
