// A database with an entry of every type for the print tests, and helpers
// that read a laid-out report back as lines of text.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "print/PrintDocument.h"

namespace nv::test {

// Looks the field up by name within the entry's current type, so the type has to be set first, as
// AddEntry does. A failed ASSERT leaves only this helper: the failure shows the field's name, the
// value stays unset and the caller carries on.
inline void SetField(TInfo2Item& e, const char* name, const std::string& value) {
    const int i = FieldIndex(e.InfoClass(), name);
    ASSERT_GE(i, 0) << name;
    ASSERT_LT(i, e.Fields.Count()) << name;
    e.Fields[i].SetValue(value);
}

// The type is set before the caller gets the entry because SetField resolves names through it. The
// result is a reference to the list's own entry, so later setters change the database itself.
inline TInfo2Item& AddEntry(TInfo2Items& list, TInfoClass type, const std::string& id) {
    TInfo2Item& e = list.Add();
    e.SetInfoClass(type);
    e.ID = id;
    e.SetCDate(45000);  // 15.03.2023
    return e;
}

inline TInfo2Item& AddFolder(TInfo2Items& list, const std::string& id) {
    TInfo2Item& f = list.Add();
    f.SetIsGroup(true);
    f.ID = id;
    return f;
}

// Top level: a login and a card; folder "Work" with one entry of every
// other type, and inside it "Servers" with the remote connections.
struct TPrintSample {
    TPassFile Db;
    // Field values go through SetField also because gtest's ASSERT macros return from a void
    // function and cannot stand in a constructor.
    TPrintSample() {
        Db.Loaded();
        TInfo2Item& web = AddEntry(Db.Passwords, icPassword, "Web mail");
        web.SetLogin("alice");
        web.SetPass("Kq7#vT2m");
        web.SetURL("https://mail.example.com/");
        web.SetComment("first line\nsecond line");
        web.Category = "Mail";
        web.Importance = 0;
        TInfo2Item& card = AddEntry(Db.Passwords, icCreditCard, "Visa card");
        SetField(card, "IDS_CardNumber", "4111111111111111");
        SetField(card, "IDS_CardType", "1");
        TInfo2Item& work = AddFolder(Db.Passwords, "Work");
        TInfo2Item& licence = AddEntry(work.SubItems, icLicense, "Office licence");
        SetField(licence, "IDS_LicenseKey", "ABCD-EFGH");
        SetField(licence, "IDS_LicenseProtected", "1");
        TInfo2Item& identity = AddEntry(work.SubItems, icIdentity, "Alice Doe");
        SetField(identity, "IDS_IdentityFirstName", "Alice");
        SetField(identity, "IDS_IdentityLastName", "Doe");
        SetField(identity, "IDS_IdentityCity", "Springfield");
        TInfo2Item& info = AddEntry(work.SubItems, icInformation, "Notes");
        // Addressed by position, not by name; the guard skips the value without a failure if the
        // type has no fields. The line break makes it a value of two lines.
        if (info.Fields.Count() > 0) info.Fields[0].SetValue("alpha\nbeta");
        TInfo2Item& ec = AddEntry(work.SubItems, icECCard, "Bank card");
        ec.SetLogin("ec-user");
        TTANItem& tan = ec.EditTANs().Add();
        tan.SetValue("123456");
        TInfo2Item& file = AddEntry(work.SubItems, icEncryptedFile, "Secret file");
        file.SetComment("an encrypted file");
        TInfo2Item& doc = AddEntry(work.SubItems, icDocument, "Contract");
        doc.SetComment("a document");
        TInfo2Item& servers = AddFolder(work.SubItems, "Servers");
        TInfo2Item& rdp = AddEntry(servers.SubItems, icRDP, "Desktop");
        rdp.SetLogin("admin");
        rdp.SetURL("rdp.example.com");
        TInfo2Item& putty = AddEntry(servers.SubItems, icPuTTy, "Shell");
        putty.SetLogin("root");
        TInfo2Item& tv = AddEntry(servers.SubItems, icTeamViewer, "Support");
        tv.SetLogin("never shown");
        tv.SetURL("123 456 789");
        AddFolder(Db.Passwords, "Empty");
    }
};

// The report's lines, page by page: the texts of one baseline joined by a tab.
inline std::vector<QStringList> PageLines(const TPrintDocument& doc) {
    std::vector<QStringList> pages;
    for (const TPrintPage& page : doc.Pages) {
        // Both maps sort by coordinate, so the order of the drawing operations does not matter:
        // texts at (10, 50) and (80, 50) become one line, left before right, even if the right one
        // was drawn first. Keys compare exactly, so a baseline off by a fraction forms its own
        // line, and a second text at the same point replaces the first.
        std::map<double, std::map<double, QString>> lines;
        for (const TPrintOp& op : page.Ops)
            if (op.Kind == TPrintOp::okText) lines[op.From.y()][op.From.x()] = op.Text;
        QStringList out;
        for (const auto& [y, cells] : lines) {
            QStringList parts;
            for (const auto& [x, text] : cells) parts << text;
            out << parts.join(u'\t');
        }
        // A page without text still adds an empty list, which keeps the index here equal to the
        // page's index in the document.
        pages.push_back(out);
    }
    return pages;
}

// Appends the strings of each page in page order, so the page breaks are no longer visible in the
// result.
inline QStringList AllLines(const TPrintDocument& doc) {
    QStringList all;
    for (const QStringList& p : PageLines(doc)) all << p;
    return all;
}

}  // namespace nv::test
