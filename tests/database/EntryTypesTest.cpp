// The table of entry types: one per type code, each consistent in itself
// (fields named once, each view naming a field or value once, secrets masked
// in every view, copy commands and list columns agreeing), the field layout an
// entry takes from it, and the stored form of every field's value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DatabaseSample.h"
#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"

namespace nv {
namespace {

TEST(EntryTypes, OneTypePerCodeInCodeOrder) {
    const auto types = EntryTypes();
    ASSERT_EQ(types.size(), size_t(icTeamViewer) + 1);
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(int(types[i].InfoClass), int(i));
        EXPECT_EQ(FindEntryType(int(i)), &types[i]);
        ASSERT_NE(types[i].Name, nullptr);
        EXPECT_FALSE(types[i].Detail.empty()) << i;
    }
    EXPECT_EQ(FieldIndex(icLicense, "IDS_LicensePurchaseDate"), 9);
    EXPECT_EQ(FieldIndex(icLicense, "ids_licensepurchasedate"), -1);
    EXPECT_EQ(FieldIndex(icPassword, "IDS_LicensePurchaseDate"), -1);
    for (int code : {-1, int(icTeamViewer) + 1, 1000}) {
        EXPECT_EQ(FindEntryType(code), nullptr) << code;
        EXPECT_EQ(EntryType(code).InfoClass, icPassword) << code;
    }
}

bool MaskedEdit(TEditFormat edit) {
    return edit == TEditFormat::Secret || edit == TEditFormat::Generated;
}

TCopyCommand ColumnCommand(TListColumn column) {
    switch (column) {
        case TListColumn::UserName: return TCopyCommand::UserName;
        case TListColumn::Password: return TCopyCommand::Password;
        case TListColumn::URL: return TCopyCommand::URL;
        default: return TCopyCommand::None;
    }
}

TEntryValue ColumnValue(TListColumn column) {
    switch (column) {
        case TListColumn::UserName: return TEntryValue::UserName;
        case TListColumn::Password: return TEntryValue::Password;
        default: return TEntryValue::URL;
    }
}

TEST(EntryTypes, EachTypeIsConsistentInItself) {
    for (const TEntryType& type : EntryTypes()) {
        SCOPED_TRACE(type.Name);
        const int fieldCount = int(type.Fields.size());
        std::set<std::string> names;
        for (const TTypeField& f : type.Fields) {
            EXPECT_TRUE(names.insert(f.Name).second) << "field named twice: " << f.Name;
            // A field in a list column is copied by that column's command; the others from the menu, when shown.
            if (f.Column != TListColumn::None) {
                EXPECT_EQ(f.Copy, ColumnCommand(f.Column)) << f.Name;
            } else {
                EXPECT_EQ(f.Copy, f.Visible == TFieldVisibility::Hidden ? TCopyCommand::None : TCopyCommand::Field)
                    << f.Name;
            }
        }

        // The pane: each field and each value once, in range, and a secret field masked.
        std::set<int> shownFields;
        std::set<TEntryValue> shownValues;
        for (const TDetailRow& r : type.Detail) {
            if (r.Value == TEntryValue::Field) {
                ASSERT_GE(r.Field, 0);
                ASSERT_LT(r.Field, fieldCount);
                EXPECT_TRUE(shownFields.insert(r.Field).second) << "pane shows field twice: " << r.Field;
                const bool secret = r.Show == TShowFormat::Secret;
                EXPECT_EQ(secret, type.Fields[r.Field].Protected) << type.Fields[r.Field].Name;
            } else {
                EXPECT_TRUE(shownValues.insert(r.Value).second) << "pane shows a value twice: " << int(r.Value);
                EXPECT_NE(r.Value, TEntryValue::Strength);
            }
        }

        // The editor: each field, value and control once; a secret field masked; a
        // field mirrored into a property leaves that property no row of its own.
        std::set<int> editedFields;
        std::set<TEntryValue> editedValues;
        std::set<std::string> controls;
        for (const TEditorRow& r : type.Editor) {
            ASSERT_NE(r.Control, nullptr);
            EXPECT_TRUE(controls.insert(r.Control).second) << "control twice: " << r.Control;
            if (r.Value == TEntryValue::Field) {
                ASSERT_GE(r.Field, 0);
                ASSERT_LT(r.Field, fieldCount);
                EXPECT_TRUE(editedFields.insert(r.Field).second) << "editor edits field twice: " << r.Field;
                EXPECT_EQ(MaskedEdit(r.Edit), type.Fields[r.Field].Protected) << r.Control;
            } else {
                EXPECT_TRUE(editedValues.insert(r.Value).second) << "editor edits a value twice: " << int(r.Value);
                EXPECT_LT(r.Field, fieldCount) << r.Control;
            }
        }
        for (const TTypeField& f : type.Fields)
            if (f.Column != TListColumn::None) {
                EXPECT_EQ(editedValues.count(ColumnValue(f.Column)), 0u) << f.Name;
            }
        // The strength display belongs under a password of the editor's own.
        if (editedValues.count(TEntryValue::Strength)) {
            EXPECT_TRUE(editedValues.count(TEntryValue::Password));
        }
        // A type that lists its fields in the pane by the user's names has no standard ones.
        if (type.UserFieldNames) {
            EXPECT_EQ(fieldCount, 0);
        }
        // The page of the user's own fields and the second password belong to such a type.
        EXPECT_EQ((type.Pages & epFields) != 0, type.UserFieldNames);
        if (type.Pages & epSecondPassword) {
            EXPECT_TRUE(type.UserFieldNames);
        }
    }
}

// An entry that takes a type gets its fields' names and visibility, keeps
// their values, and loses the fields the type has no room for.
TEST(EntryTypes, EntriesTakeTheFieldLayout) {
    for (const TEntryType& type : EntryTypes()) {
        if (type.Fields.empty()) continue;
        SCOPED_TRACE(type.Name);
        TInfo2Item e;
        for (int i = 0; i < int(type.Fields.size()) + 2; ++i) {
            TPswField& f = e.Fields.Add();
            f.name = "old";
            f.Visible = false;
            f.SetValue("value " + std::to_string(i));
        }
        e.SetInfoClass(type.InfoClass);
        ASSERT_EQ(e.Fields.Count(), int(type.Fields.size()));
        for (int i = 0; i < e.Fields.Count(); ++i) {
            const TTypeField& f = type.Fields[i];
            EXPECT_EQ(e.Fields[i].name, f.Name);
            EXPECT_EQ(e.Fields[i].Visible, f.Visible == TFieldVisibility::Shown) << f.Name;
            EXPECT_EQ(e.Fields[i].GetValue(), "value " + std::to_string(i));
        }
    }
}

// Every standard field, secret or not, is written in its protected form: no
// value of any type appears in the file's text.
TEST(EntryTypes, FieldValuesAreWrittenProtected) {
    TPassFile db;
    db.Loaded();
    for (const TEntryType& type : EntryTypes()) {
        TInfo2Item& e = db.Passwords.Add();
        e.ID = type.Name;
        e.SetInfoClass(type.InfoClass);
        for (int i = 0; i < e.Fields.Count(); ++i)
            e.Fields[i].SetValue("plain-" + std::to_string(int(type.InfoClass)) + "-" + std::to_string(i));
    }
    const std::string text = test::SaveText(db, false);
    ASSERT_NE(text.find("IDS_CardPIN"), std::string::npos);
    EXPECT_EQ(text.find("plain-"), std::string::npos);
    TPassFile back;
    test::LoadText(back, text);
    ASSERT_EQ(back.Passwords.Count(), int(EntryTypes().size()));
    const TInfo2Item& card = back.Passwords[icCreditCard];
    EXPECT_EQ(card.Fields[9].GetValue(), "plain-1-9");
}

}  // namespace
}  // namespace nv
