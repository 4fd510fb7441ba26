// Screens of the storage module's dialogs: the policy checks' task dialogs,
// the refusal box, the policy container's refusal and the balloon.
#include <QApplication>
#include <QMessageBox>

#include "Screens.h"
#include "gui/BalloonHint.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv::screens {

namespace {

// Shows the storage module's messages as windows that can be captured. The task dialogs pass
// through this helper: a prepare function fills the shared TTaskDialog, which then yields a
// message box. The plain refusals build their QMessageBox directly, and the balloon is set up by
// its own calls. Texts are looked up when a screen opens, not when it is registered, so they
// follow the language active at that moment.
QWidget* ShowTask(const std::function<void(TTaskDialog&)>& prepare) {
    // One object serves all the task dialog screens, so a prepare function must set whatever its
    // screen depends on. The application owns it, so it may only be created once QApplication
    // exists.
    static TTaskDialog* dialog = new TTaskDialog(QApplication::instance());
    prepare(*dialog);
    // The caller receives the box and, as these screens leave Close empty, the capture loop
    // deletes it. The TTaskDialog stays for the next screen.
    QMessageBox* box = dialog->CreateDialog(nullptr);
    box->show();
    return box;
}

// Registration runs during static initialisation, before main has created the application.
// Widgets, icons and translated texts therefore have to be made inside the lambda, which runs only
// when the screen is opened.
const TScreenRegistration kLaunchWarning({"TaskDialog-LaunchWarning",
                                          [] {
                                              return ShowTask([](TTaskDialog& d) {
                                                  PrepareLaunchWarning(
                                                      d, QStringLiteral("/home/alice/tools/vpn-connect.sh"),
                                                      SvgIcon(ReadResourceText(QStringLiteral("SVG_COLOR_N_66"))));
                                              });
                                          },
                                          {}});

const TScreenRegistration kConfirmation({"TaskDialog-AccessConfirmation",
                                         [] {
                                             return ShowTask([](TTaskDialog& d) {
                                                 // Two full sentences give the box a long text to lay
                                                 // out, unlike the short messages further down.
                                                 PrepareAccessConfirmation(
                                                     d,
                                                     QStringLiteral(
                                                         "This account controls the production servers. Every sign-in "
                                                         "is logged and reviewed by the security team."),
                                                     QString());
                                             });
                                         },
                                         {}});

const TScreenRegistration kPolicyRefusal({"TaskDialog-PolicyRefusal",
                                          [] {
                                              return ShowTask([](TTaskDialog& d) {
                                                  // The title is the same in every language as far as
                                                  // this call goes, while Tr fetches the message for
                                                  // the active one.
                                                  PreparePolicyRefusal(d, QString::fromStdString(strsTitle),
                                                                       Tr("TdmStorage", "strsLocationDisabled"));
                                              });
                                          },
                                          {}});

const TScreenRegistration kRefusal({"MessageDlg-Refusal",
                                    [] {
                                        // Built directly instead of through a blocking message
                                        // call, which would not return until someone pressed the
                                        // button.
                                        auto* box = new QMessageBox(QMessageBox::Warning, ApplicationTitle(),
                                                                    Tr("TdmStorage", "IDS_34"), QMessageBox::Ok);
                                        // Fitted after the text and button are in place and before
                                        // the box is shown, so the capture sees the final size.
                                        FitMessageBox(*box);
                                        box->show();
                                        return static_cast<QWidget*>(box);
                                    },
                                    {}});

// A message of two words, as MessageDlg shows it.
const TScreenRegistration kUnknownFormat({"MessageDlg-UnknownFormat",
                                          [] {
                                              auto* box = new QMessageBox(
                                                  QMessageBox::Warning, ApplicationTitle(),
                                                  Tr("TfrmPasswordFilePrompt", "txtUnknownFormat"), QMessageBox::Ok);
                                              // The short text takes the same fitting step as the
                                              // long refusal, so both ends of the range are
                                              // captured.
                                              FitMessageBox(*box);
                                              box->show();
                                              return static_cast<QWidget*>(box);
                                          },
                                          {}});

const TScreenRegistration kBalloon({"TBalloonHint",
                                    [] {
                                        auto* b = new TBalloonHint;
                                        // No delay before the balloon appears, because the capture
                                        // loop processes events for only about 60 ms after the
                                        // screen opens.
                                        b->SetDelay(0);
                                        b->SetHideAfter(0);
                                        // Title and description are set before ShowHint, which
                                        // takes the place of the show call used for the other
                                        // windows.
                                        b->SetTitle(Tr("TdmStorage", "Warning_1.Title"));
                                        b->SetDescription(Tr("TdmStorage", "Warning_1.Text"));
                                        b->ShowHint(QPoint(40, 40));
                                        return static_cast<QWidget*>(b);
                                    },
                                    {}});

}  // namespace

}  // namespace nv::screens
