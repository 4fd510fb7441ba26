// Screens of the entry editor, one per entry type, with sample values.
#include <QTabWidget>

#include <memory>
#include <string>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"

namespace nv::screens {

namespace {

// Opens the entry editor once per row of a table that gives a screen name, an entry type and a
// tab. A static object adds the rows to Screens() at start-up; opening one creates a sample entry
// of that type, loads it into a new editor and selects the tab. The entries live in one static
// database and are not removed, so each opening adds another.
TInfo2Item& EditorSampleEntry(TInfoClass type) {
    static TPassFile db;
    TInfo2Item& item = db.Passwords.Add();
    item.SetInfoClass(type);
    item.ID = "Sample entry";
    item.SetLogin("anna@example.org");
    item.SetPass("c0rrect-h0rse");
    item.SetURL("https://mail.example.org");
    item.SetComment("Shared with the family.");
    item.Category = "Home";
    // Only fields that are still empty are filled. The first gets "1" and the others "Sample",
    // except that icInformation also gets "Sample" in its first field.
    for (int i = 0; i < item.Fields.Count(); ++i)
        if (item.Fields[i].GetValue().empty()) item.Fields[i].SetValue(i == 0 && type != icInformation ? "1" : "Sample");
    // The type-specific values come after the loop, so they replace its filler: RTF text for
    // icInformation, an IBAN in field 5 for icECCard.
    if (type == icInformation) item.Fields[0].SetValue("{\\rtf1 Opening hours: \\b 9 to 5\\b0\\par Closed on Sundays.}");
    if (type == icECCard) item.Fields[5].SetValue("DE89370400440532013000");
    if (type == icPassword) item.EditTANs().Add().SetValue("123456");
    return item;
}

QWidget* OpenEditor(TInfoClass type, int page) {
    auto* frm = new TfrmNewModPasswd(nullptr);
    frm->LoadEntry(EditorSampleEntry(type), false, false);
    frm->resize(600, 640);
    // Tabs count from zero; QTabWidget ignores an index it does not have, which would leave the
    // previous tab showing.
    frm->PageControl->setCurrentIndex(page);
    frm->show();
    return frm;
}

const struct TEditorScreen {
    const char* Name;
    TInfoClass Type;
    int Page;
} kEditorScreens[] = {
    {"TfrmNewModPasswd_Password", icPassword, 0},       {"TfrmNewModPasswd_CreditCard", icCreditCard, 0},
    {"TfrmNewModPasswd_License", icLicense, 0},         {"TfrmNewModPasswd_Identity", icIdentity, 0},
    {"TfrmNewModPasswd_Information", icInformation, 0}, {"TfrmNewModPasswd_ECCard", icECCard, 0},
    {"TfrmNewModPasswd_EncryptedFile", icEncryptedFile, 0}, {"TfrmNewModPasswd_Document", icDocument, 0},
    {"TfrmNewModPasswd_RDP", icRDP, 0},                 {"TfrmNewModPasswd_PuTTy", icPuTTy, 0},
    {"TfrmNewModPasswd_TeamViewer", icTeamViewer, 0},   {"TfrmNewModPasswd_Additional", icPassword, 1},
    {"TfrmNewModPasswd_URLs", icPassword, 2},           {"TfrmNewModPasswd_TANs", icPassword, 4},
    {"TfrmNewModPasswd_Conditional", icPassword, 8},
};

struct TEditorScreens {
    TEditorScreens() {
        // Each lambda captures its row by value, so it keeps its own type and page after the loop
        // has moved on.
        for (const TEditorScreen& s : kEditorScreens)
            Screens().push_back({s.Name, [s] { return OpenEditor(s.Type, s.Page); }, {}, true});
    }
} const kRegistered;

}  // namespace

}  // namespace nv::screens
