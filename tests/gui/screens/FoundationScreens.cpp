// Screens of the base dialog, the wait window, the password control and the menu module.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "Screens.h"
#include "gui/DialogTemplate.h"
#include "gui/MenuModule.h"
#include "gui/PasswordEditXP.h"
#include "gui/ProgressWindow.h"
#include "gui/SvgImages.h"
#include "gui/WaitScreen.h"

namespace nv::screens {

namespace {

// The base dialog as derived dialogs start from it: the header over an empty body.
class TfrmDialogTemplateScreen : public TfrmDialogTemplate {
public:
    // The body has no content of its own, so the minimum size of 440 by 160 is what keeps the
    // layout from shrinking it to nothing below the header.
    TfrmDialogTemplateScreen() {
        auto* body = new QWidget(this);
        body->setMinimumSize(440, 160);
        FormLayout()->addWidget(body);
    }
};

const TScreenRegistration kDialogTemplate({"TfrmDialogTemplate",
                                           [] {
                                               auto* w = new TfrmDialogTemplateScreen;
                                               w->show();
                                               return static_cast<QWidget*>(w);
                                           },
                                           {},
                                           false});

// The window belongs to the progress functions, not to this screen: ShowProgress has to run before
// ProgressWindow() is asked for it, and closing goes through HideProgress instead of delete.
const TScreenRegistration kProgress({"TfrmProgress",
                                     [] {
                                         ShowProgress(QStringLiteral("Connecting to the server"));
                                         return static_cast<QWidget*>(ProgressWindow());
                                     },
                                     [](QWidget*) { HideProgress(); }});

const TScreenRegistration kProgressFile(
    {"TfrmProgress-file",
     [] {
         // Same window as the plain progress screen, but with a second text: a long address whose
         // file name contains spaces.
         ShowProgress(QStringLiteral("Downloading the database"),
                      QStringLiteral("https://files.example.org/shared/passwords/Family Passwords 2024.pswd"));
         return static_cast<QWidget*>(ProgressWindow());
     },
     [](QWidget*) { HideProgress(); }, false});

// Works like the progress screens: the window is fetched from WaitScreen() after it has been
// shown, and the close function ignores its argument and calls HideWaitScreen.
const TScreenRegistration kWaitScreen({"TfrmWaitScreen",
                                       [] {
                                           ShowWaitScreen();
                                           return static_cast<QWidget*>(WaitScreen());
                                       },
                                       [](QWidget*) { HideWaitScreen(); }});

const TScreenRegistration kWaitScreenCancel({"TfrmWaitScreen-cancel",
                                             [] {
                                                 // Differs from the plain wait screen in its own
                                                 // message and the true argument. Both get their
                                                 // window from WaitScreen() and end with
                                                 // HideWaitScreen, so one should be closed before the
                                                 // other is opened.
                                                 ShowWaitMessage(
                                                     QStringLiteral("Downloading the database from the server..."),
                                                     true);
                                                 return static_cast<QWidget*>(WaitScreen());
                                             },
                                             [](QWidget*) { HideWaitScreen(); }, false});

// The password control in its states: masked, shown, with an eye button, after SecureClear.
const TScreenRegistration kPasswordEdit({"TPasswordEditXP",
                                         [] {
                                             auto* w = new QWidget;
                                             w->setAutoFillBackground(true);
                                             auto* form = new QFormLayout(w);
                                             // Adds one labelled password control to the form and
                                             // returns it, so that a caller can go on to change
                                             // that row. Capturing by reference is enough because
                                             // row is used only while w and form are in scope.
                                             auto row = [&](const char* label, const QString& text, QChar mask) {
                                                 auto* e = new TPasswordEditXP(w);
                                                 e->SetText(text);
                                                 e->SetPasswordCharXP(mask);
                                                 e->setMinimumWidth(260);
                                                 form->addRow(QString::fromLatin1(label), e);
                                                 return e;
                                             };
                                             row("Masked:", QStringLiteral("correct horse"), u'*');
                                             // A null mask character leaves the text readable,
                                             // whereas the rows with '*' hide it. The text itself
                                             // is the same in all five rows, so they differ only
                                             // in state.
                                             row("Shown:", QStringLiteral("correct horse"), QChar(0));
                                             TPasswordEditXP* eye =
                                                 row("With button:", QStringLiteral("correct horse"), u'*');
                                             auto* btn = new QToolButton;
                                             btn->setAutoRaise(true);
                                             btn->setFixedWidth(22);
                                             // The icon is read from the resources as SVG text and
                                             // turned into an icon here, so no image file is
                                             // loaded.
                                             btn->setIcon(SvgIcon(ReadResourceText(QStringLiteral("SVG_COLOR_N_54"))));
                                             eye->AddInnerControl(btn, Qt::AlignRight, QMargins(1, 1, 1, 1));
                                             // The row is filled first and cleared afterwards,
                                             // without a mask, so any text left behind by
                                             // SecureClear would be readable on the screen.
                                             row("Cleared:", QStringLiteral("correct horse"), QChar(0))->SecureClear();
                                             TPasswordEditXP* off =
                                                 row("Disabled:", QStringLiteral("correct horse"), u'*');
                                             // Disabled only after text and mask are set, so this
                                             // row differs from the "Masked" one in nothing but
                                             // its enabled state.
                                             off->setEnabled(false);
                                             w->show();
                                             return w;
                                         },
                                         {},
                                         false});

// A menu whose items carry shortcuts, to see the key names of each language.
const TScreenRegistration kMenus({"TdmMenus",
                                  [] {
                                      // Created once, ahead of the MenuKeyCaps calls below, and
                                      // owned by the application object, which deletes it. Without
                                      // the static, each opening would leave one more module
                                      // attached to the application.
                                      static TdmMenus* menus = new TdmMenus(QApplication::instance());
                                      (void)menus;
                                      auto* m = new QMenu;
                                      // Each row pairs a caption with a shortcut on the same key.
                                      // For example, mkcDel goes with Ctrl+Delete, so the item's
                                      // text and the shortcut beside it name the same key and can
                                      // be compared.
                                      const struct {
                                          TMenuKeyCap caption;
                                          // The type Qt 6 gives to modifiers combined with a key
                                          // by the | operator; QKeySequence takes it directly.
                                          QKeyCombination key;
                                      } items[] = {
                                          {mkcDel, Qt::CTRL | Qt::Key_Delete},
                                          {mkcIns, Qt::SHIFT | Qt::Key_Insert},
                                          {mkcPgDn, Qt::ALT | Qt::Key_PageDown},
                                          {mkcHome, Qt::CTRL | Qt::SHIFT | Qt::Key_Home},
                                          {mkcSpace, Qt::CTRL | Qt::ALT | Qt::Key_Space},
                                          {mkcBkSp, Qt::ALT | Qt::Key_Backspace},
                                          {mkcEnter, Qt::CTRL | Qt::Key_Return},
                                      };
                                      for (const auto& i : items)
                                          m->addAction(MenuKeyCaps(i.caption))->setShortcut(QKeySequence(i.key));
                                      // popup returns at once. exec would wait in its own event
                                      // loop until the menu closed, and the lambda could not hand
                                      // over the open menu.
                                      m->popup(QPoint(20, 20));
                                      return static_cast<QWidget*>(m);
                                  },
                                  {}});

}  // namespace

}  // namespace nv::screens
