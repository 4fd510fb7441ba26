// The browser-extension password: what the settings keep and which checks the
// dialog makes before it stores anything.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "PromptTestEnv.h"
#include "browser/ExternalPassword.h"
#include "browser/core/BrowserRequests.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

// The helpers work on the open dialog from inside a WhenShown handler. Each handler is registered
// before SetAddOnPassword or ClearAddOnPassword, which return only when the dialog has closed.
class ExternalPasswordTest : public PromptTest {
protected:
    static void Type(QWidget* w, const char* name, const char* text) { Find<TPasswordEditXP>(w, name)->SetText(text); }
    static void Ok(QWidget* w) { Find<QPushButton>(w, "btnOK")->click(); }
};

TEST_F(ExternalPasswordTest, TheFirstDecisionAsksNoCurrentPasswordAndMayStoreNone) {
    WhenShown("frmExternalPassword", [](QWidget* w) {
        EXPECT_TRUE(Find<QWidget>(w, "pnlOldPassword")->isHidden());
        EXPECT_FALSE(Find<QWidget>(w, "lblWarning")->isHidden());
        auto* ok = Find<QPushButton>(w, "btnOK");
        EXPECT_FALSE(ok->isEnabled());  // the toggle is on and nothing is typed
        // The click turns the toggle off: the new password box is disabled and OK becomes
        // available with nothing typed.
        Find<QCheckBox>(w, "chkUseAddOnPassword")->click();
        EXPECT_FALSE(Find<QWidget>(w, "edtNewPassword")->isEnabled());
        EXPECT_TRUE(ok->isEnabled());
        Ok(w);
    });
    EXPECT_TRUE(SetAddOnPassword(QStringLiteral("An incoming connection from x was blocked.")));
    // The flag records that a decision was made, apart from the password itself, which stays empty
    // here.
    EXPECT_TRUE(Settings.IsValidAddOnPassword);
    EXPECT_EQ(Settings.AddOnPassword(), "");
}

TEST_F(ExternalPasswordTest, StoresASaltedSlowDigestThatTheChannelChecks) {
    std::vector<std::string> salts, digests;
    for (int i = 0; i < 2; ++i) {
        WhenShown("frmExternalPassword", [](QWidget* w) {
            // The first round has no stored password and hides this panel; the second must first
            // give the password stored by the first.
            if (!Find<QWidget>(w, "pnlOldPassword")->isHidden()) Type(w, "edtOldPassword", "Grüße 1");
            Type(w, "edtNewPassword", "Grüße 1");
            Type(w, "edtConfirmPassword", "Grüße 1");
            Ok(w);
        });
        EXPECT_TRUE(SetAddOnPassword({}));
        const std::string stored = Settings.AddOnPassword();
        EXPECT_EQ(stored.size(), 64u);
        EXPECT_EQ(stored.find_first_not_of("0123456789abcdef"), std::string::npos);
        // The same password as UTF-8 bytes. The literal is split before "e 1" because a hex escape
        // takes in every hex digit that follows, and "e" is one.
        EXPECT_NE(stored, Sha1Hex("Gr\xC3\xBC\xC3\x9F" "e 1"));
        EXPECT_EQ(Settings.AddOnPasswordSalt.size(), 32u);
        EXPECT_EQ(Settings.AddOnPasswordIterations, kPasswordHashIterations);
        EXPECT_TRUE(Settings.CheckAddOnPassword("Gr\xC3\xBC\xC3\x9F" "e 1"));
        EXPECT_FALSE(Settings.CheckAddOnPassword("Grüße 2"));
        salts.push_back(Settings.AddOnPasswordSalt);
        digests.push_back(stored);
    }
    // The same password again: a fresh salt, another digest.
    EXPECT_NE(salts[0], salts[1]);
    EXPECT_NE(digests[0], digests[1]);
}

TEST_F(ExternalPasswordTest, ChecksFailInOrderAndKeepTheDialogOpen) {
    Settings.IsValidAddOnPassword = true;
    // Written in upper case by someone else: the check ignores the case.
    std::string upper = Sha1Hex("old one");
    // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A plain SHA-1 digest without a salt is accepted as the current password too; the new one
    // stored at the end of this test has a salt.
    Settings.SetAddOnPassword(upper);
    struct TCase {
        const char *Old, *New, *Confirm, *Message;
    };
    // Each case fails in one place only. The third gives the right current password, so it gets
    // past the first two checks and reaches the comparison of the new ones.
    const TCase cases[] = {
        {"", "a", "a", "Please enter your current password."},
        {"wrong", "a", "a", "Invalid password. Please try again."},
        {"old one", "a", "b", "The entered passwords do not match."},
    };
    QStringList messages;
    WhenShown("frmExternalPassword", [&](QWidget* w) {
        EXPECT_FALSE(Find<QWidget>(w, "pnlOldPassword")->isHidden());
        for (const TCase& c : cases) {
            Type(w, "edtOldPassword", c.Old);
            Type(w, "edtNewPassword", c.New);
            Type(w, "edtConfirmPassword", c.Confirm);
            WhenShown(QStringLiteral("QMessageBox"), [&](QWidget* box) {
                messages << qobject_cast<QMessageBox*>(box)->text();
                // The click is put off to the next turn of the event loop, after this handler has
                // returned. The box is captured by value for that reason, and as the timer's
                // context it cancels the call if it is destroyed first.
                QTimer::singleShot(0, box, [box] {
                    auto* mb = qobject_cast<QMessageBox*>(box);
                    // escapeButton is null when the box has no button for Escape; reject closes it
                    // then.
                    if (QAbstractButton* b = mb->escapeButton())
                        b->click();
                    else
                        mb->reject();
                });
            });
            Ok(w);
            EXPECT_TRUE(w->isVisible()) << c.Message;
        }
        // The boxes still hold "old one" and "a" from the last case, so correcting the
        // confirmation is enough for OK to pass.
        Type(w, "edtConfirmPassword", "a");
        Ok(w);
    });
    // This one call spans all four clicks on OK: three are refused with a message, the fourth
    // stores the password and closes the dialog.
    EXPECT_TRUE(SetAddOnPassword({}));
    EXPECT_EQ(messages, (QStringList{cases[0].Message, cases[1].Message, cases[2].Message}));
    EXPECT_FALSE(Settings.AddOnPasswordSalt.empty());
    EXPECT_TRUE(Settings.CheckAddOnPassword("a"));
}

TEST_F(ExternalPasswordTest, CancelStoresNothingAndClearingAsksOnlyTheCurrentPassword) {
    Settings.IsValidAddOnPassword = true;
    // Stored without a salt, so the digest can be compared directly after Cancel.
    Settings.SetAddOnPassword(Sha1Hex("kept"));
    WhenShown("frmExternalPassword", [](QWidget* w) { Find<QPushButton>(w, "bbnCancel")->click(); });
    EXPECT_FALSE(ClearAddOnPassword());
    EXPECT_EQ(Settings.AddOnPassword(), Sha1Hex("kept"));

    WhenShown("frmExternalPassword", [](QWidget* w) {
        EXPECT_TRUE(Find<QWidget>(w, "pnlNewPassword")->isHidden());
        EXPECT_TRUE(Find<QWidget>(w, "pnlUseAddOnPassword")->isHidden());
        // Clearing still asks for the current password, but hides the new password and the toggle.
        Type(w, "edtOldPassword", "kept");
        Ok(w);
    });
    EXPECT_TRUE(ClearAddOnPassword());
    EXPECT_EQ(Settings.AddOnPassword(), "");

    // Nothing stored: nothing is asked, the decision is marked.
    Settings.IsValidAddOnPassword = false;
    WhenShown("frmExternalPassword", [](QWidget* w) {
        EXPECT_TRUE(Find<QWidget>(w, "pnlOldPassword")->isHidden());
        Ok(w);
    });
    EXPECT_TRUE(ClearAddOnPassword());
    EXPECT_TRUE(Settings.IsValidAddOnPassword);
}

}  // namespace
