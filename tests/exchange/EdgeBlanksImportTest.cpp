// Blanks at the ends of values survive the intermediate document of every
// source that is converted through it.
#include <gtest/gtest.h>

#include <string>

#include "FixedClock.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "exchange/core/Import.h"

namespace nv {
namespace edgeblanks_test {

namespace {

// Searches depth first and answers the first entry whose password is exactly equal. A folder's own
// password is not compared; its SubItems are searched instead. The pointer leads into the given
// list, so it is valid only while that list lives, and nullptr means that no entry matched.
const TInfo2Item* FindByPass(const TInfo2Items& items, std::string_view pass) {
    for (const TInfo2Item& item : items) {
        if (item.IsGroup()) {
            // A hit ends the search at once, while a folder without one lets the loop go on to the
            // next sibling.
            if (const TInfo2Item* found = FindByPass(item.SubItems, pass)) return found;
        } else if (item.GetPass() == pass) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

TEST(ImportEdgeBlanks, EveryConvertedSourceKeepsThem) {
    FixedClock clock;
    const std::string xml = "<?xml version=\"1.0\"?>\n";
    // One small sample per source, with two blanks on each side of the values under test. Two
    // rather than one, so that a reader that strips or folds a single blank is noticed as well as
    // one that trims fully.
    const struct {
        TImportSource source;
        std::string bytes;
        const char* user;  // nullptr: the source's login has no user name
        // nullptr where the sample holds no note, as for SafeInCloud and StickyPassword; the
        // comment is then not compared.
        const char* comment;
    } cases[] = {
        {TImportSource::Dashlane, "\"Site\",\"https://a\",\"  user  \",\"  pw  \",,,\"  note  \"\r\n", "  user  ",
         "  note  "},
        {TImportSource::AnyPassword, "Mail,\"  user  \",\"  pw  \",https://a,,\"  note  \",07.03.2021 14:05:09\r\n",
         "  user  ", "  note  "},
        {TImportSource::Keeper, "Folder,Mail,\"  user  \",\"  pw  \",https://a,\"  note  \"\n", "  user  ",
         "  note  "},
        {TImportSource::LastPass,
         "url,username,password,extra,name,grouping,fav\nhttps://a,\"  user  \",\"  pw  \",\"  note  \",Mail,Web,0\n",
         "  user  ", "  note  "},
        {TImportSource::MSecure, "Bank,Login,Online,\"  note  \",https://a,\"  user  \",\"  pw  \"\r\n", "  user  ",
         "  note  "},
        {TImportSource::RoboForm, "Name,Url,MatchUrl,Login,Pwd,Note,Folder\nMail,https://a,,\"  user  \",\"  pw  \",\"  note  \",\n",
         "  user  ", "  note  "},
        {TImportSource::SplashID,
         "Type,Field 1,Field 2,Field 3,Field 4,Field 5,Field 6,Field 7,Field 8,Field 9,Date Modified,Notes,"
         "Category\r\nWeb Logins,Mail,\"  user  \",\"  pw  \",https://a,,,,,,,\"  note  \",Cat\r\n",
         "  user  ", "  note  "},
        {TImportSource::ZohoVault,
         "Secret Name,Description,Secret URL,SecretData,Notes,CustomData,Tags,Classification,Favorite,ChamberName\r\n"
         "Mail,,https://a,\"SecretType:Web Account\r\nUser Name:  user  \r\nPassword:  pw  \",\"  note  \",,,,,\r\n",
         "  user  ", "  note  "},
        {TImportSource::PasswordAgent,
         xml + "<data><item><title>PA</title><userId>  user  </userId><password>  pw  </password>"
               "<note>  note  </note></item></data>",
         "  user  ", "  note  "},
        {TImportSource::PasswordSafeXml,
         xml + "<passwordsafe delimiter=\";\"><entry><title>PS</title><username>  user  </username>"
               "<password>  pw  </password><notes>  note  </notes></entry></passwordsafe>",
         "  user  ", "  note  "},
        {TImportSource::SafeInCloud,
         xml + "<database><card title=\"SC\"><field name=\"Login\" type=\"login\">  user  </field>"
               "<field name=\"Password\" type=\"password\">  pw  </field></card></database>",
         "  user  ", nullptr},
        {TImportSource::StickyPassword,
         xml + "<root><Database><Accounts><Account ID=\"1\" Name=\"Mail\" Link=\"https://a\" ParentID=\"0\">"
               "<LoginLinks><Login SourceLoginID=\"10\"/></LoginLinks></Account></Accounts>"
               "<Logins><Login ID=\"10\" Name=\"  user  \" Password=\"  pw  \"/></Logins></Database></root>",
         "  user  ", nullptr},
    };
    for (const auto& c : cases) {
        const std::string name(ImportSourceCaption(c.source));
        const TImportResult result = ImportFrom(c.source, c.bytes, TImportOptions{});
        // Stops the whole test, so sources further down the table do not run after a failed
        // import.
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
        // This lookup is the check of the password too: a value cut down to "pw" would not be
        // found. It also spares the table the folder and title that each source gives its entry.
        const TInfo2Item* entry = FindByPass(*result.Entries, "  pw  ");
        // Must be an ASSERT, because entry is dereferenced right below.
        ASSERT_NE(entry, nullptr) << name << ": no entry with the password \"  pw  \"";
        if (c.user) {
            EXPECT_EQ(entry->GetLogin(), c.user) << name;
        }
        // Skipped without a sample note, since comparing a string with a null const char* is
        // undefined.
        if (c.comment) {
            EXPECT_EQ(entry->GetComment(), c.comment) << name;
        }
    }
}

}  // namespace edgeblanks_test
}  // namespace nv
