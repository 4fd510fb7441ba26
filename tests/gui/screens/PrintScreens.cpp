// Screens of the print dialog: the content panel with the fields open, and
// the layout panel.
#include <QAction>
#include <QToolButton>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "print/PrintDialog.h"

namespace nv::screens {

namespace {

// One folder with four entries that differ only in their names. The folder is the sole item on the
// top level, and OpenPrintDialog depends on that when it takes Passwords[0].
struct TPrintScreenSample {
    TPassFile Db;
    TPrintScreenSample() {
        Db.Loaded();
        TInfo2Item& folder = Db.Passwords.Add();
        folder.SetIsGroup(true);
        folder.ID = "Private";
        const char* const names[] = {"Online banking", "Web shop", "Mail", "Forum"};
        for (const char* name : names) {
            TInfo2Item& e = folder.SubItems.Add();
            e.ID = name;
            e.SetLogin("alice");
            e.SetPass("Kq7#vT2m");
            e.SetURL("https://example.com/");
            e.SetComment("Opened in 2019");
            e.SetCDate(45300.5);
        }
    }
};

// Static because the dialog is given addresses inside this database, which have to stay valid
// while it is open.
TPrintScreenSample& PrintSample() {
    static TPrintScreenSample sample;
    return sample;
}

// The common start of both print screens. The dialog is constructed with the whole collection,
// loads its settings and is then pointed at the contents of the folder Private, so four entries
// are up for printing.
TfrmHTMLReport* OpenPrintDialog() {
    auto* w = new TfrmHTMLReport(&PrintSample().Db.Passwords);
    w->LoadPrintSettings();
    w->SelectCollection(&PrintSample().Db.Passwords[0].SubItems, true);
    w->resize(1000, 700);
    w->show();
    return w;
}

const TScreenRegistration kPrintContent({"TfrmHTMLReport",
                                         [] {
                                             TfrmHTMLReport* w = OpenPrintDialog();
                                             // The group is opened once the dialog has its final
                                             // size and is visible.
                                             w->grpFields->setChecked(true);
                                             return w;
                                         },
                                         [](QWidget* w) { delete w; }});

const TScreenRegistration kPrintLayout({"TfrmHTMLReport.Layout",
                                        [] {
                                            TfrmHTMLReport* w = OpenPrintDialog();
                                            // trigger() runs the action just as a click on its
                                            // button or menu item would, so the change of panel
                                            // takes the normal path.
                                            w->acViewLayout->trigger();
                                            return w;
                                        },
                                        [](QWidget* w) { delete w; }});

}  // namespace

}  // namespace nv::screens
