// The auto-complete mode window, as the main window shows it while the user picks the target.
#include "Screens.h"
#include "mainwindow/MainWindow.h"

namespace nv::screens {

namespace {

const TScreenRegistration kAutoCompleteMode({"TfrmAutoCompleteMode", [] {
                                                 QWidget* w = CreateAutoCompleteModeWindow(QStringLiteral("Mail"));
                                                 w->setAttribute(Qt::WA_DeleteOnClose, false);
                                                 w->show();
                                                 return w;
                                             },
                                             {}, false});

}  // namespace

}  // namespace nv::screens
