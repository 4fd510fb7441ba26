// The wait of a long key derivation, with its Cancel button.
#include <QWidget>

#include "Screens.h"
#include "gui/WaitScreen.h"

namespace nv::screens {

namespace {

const TScreenRegistration kKeyDerivationWait({"TfrmWaitScreen-keyderivation",
                                              [] {
                                                  ShowKeyDerivationWait();
                                                  return static_cast<QWidget*>(WaitScreen());
                                              },
                                              [](QWidget*) { HideWaitScreen(); }});

}  // namespace

}  // namespace nv::screens
