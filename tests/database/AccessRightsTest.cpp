/*
 * Checks one grant of an access list in its JSON and XML forms, its validity on a given day, and
 * the list's lookups and copying. The form tests save a grant, compare the exact text and load
 * that text into a second grant. The loading tests feed damaged or partial input, where the two
 * forms differ: JSON passes over what it cannot use, while XML raises for some attributes and
 * resets others to defaults. Each test builds its own objects, so their order does not matter.
 */
#include "database/model/AccessRights.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/XmlParser.h"

using namespace nv;

// Numbers go into the JSON as decimal text, and dates of 0 are written too. A new grant's Attr is
// 4294569983, which is 0xFFF9EFFF unsigned. The ordered_json keeps the order of writing, which the
// comparison of the whole text depends on.
TEST(AccessRights, NewGrantJSONForm) {
    TPWDAccessUsers users;
    TPWDAccessRights& g = users.Add();
    g.UserID = "alice";
    g.ItemAllowRights.Add("AAAA-1=3");
    nlohmann::ordered_json o;
    g.SaveToJSON(o);
    EXPECT_EQ(o.dump(),
              "{\"ID\":\"" + g.ID + "\",\"UserID\":\"alice\",\"Attr\":\"4294569983\",\"AttrDeny\":\"0\",\"Issuer\":\"" +
                  kSuperAdministratorID +
                  "\",\"ValidFrom\":\"0\",\"ExpiryDate\":\"0\",\"SealStatus\":\"0\",\"ItemAllowRights\":[\"AAAA-1=3\"],"
                  "\"ItemDenyRights\":[],\"Approvers\":[]}");
    TPWDAccessRights back;
    back.LoadFromJSON(nlohmann::json::parse(o.dump()));
    EXPECT_EQ(back.Attr, 0xFFF9EFFFu);
    EXPECT_EQ(back.ID, g.ID);
    EXPECT_EQ(back.ItemAllowRights[0], "AAAA-1=3");
}

// UserID, Approvers and ItemDenyRights are filled beforehand, so that a field left alone can be
// told from one that was emptied.
TEST(AccessRights, LoadFromJSONSkipsWhatItCannotRead) {
    TPWDAccessRights g;
    g.UserID = "keep";
    g.Approvers.Add("bob");
    g.ItemDenyRights.Add("X=1");
    g.LoadFromJSON(nlohmann::json::parse(R"({"UserID": {"a":1}, "Attr": 4294967297, "AttrDeny": "abc",
        "ValidFrom": "45000", "ExpiryDate": 45100.7, "SealStatus": "2", "ItemDenyRights": [], "ItemAllowRights": "x"})"));
    EXPECT_EQ(g.UserID, "keep");  // not text: unchanged
    // 4294967297 is 2^32 + 1, so 1 remains.
    EXPECT_EQ(g.Attr, 1u);        // low 32 bits of a number
    EXPECT_EQ(g.AttrDeny, 0u);    // not a number: 0
    EXPECT_DOUBLE_EQ(g.ValidFrom, 45000);
    EXPECT_DOUBLE_EQ(g.ExpiryDate, 0);  // "45100.7" is not an integer
    EXPECT_EQ(g.SealStatus, 2u);
    EXPECT_EQ(g.Approvers.Count(), 1);       // absent: unchanged
    EXPECT_EQ(g.ItemDenyRights.Count(), 0);  // [] empties
    // Text in place of a list adds no entry.
    EXPECT_EQ(g.ItemAllowRights.Count(), 0);
}

// Both end days count as valid: a grant that expires today is still active and one that starts
// tomorrow is waiting. In each row exactly one of the three states holds. The day is passed in, so
// the result does not depend on the clock.
TEST(AccessRights, Validity) {
    const TDateTime today = EncodeDate(2026, 12, 15);
    const struct {
        TDateTime from, to;
        bool active, expired, waiting;
    } cases[] = {
        {0, 0, true, false, false},         {0, today - 1, false, true, false},
        {0, today, true, false, false},     {today + 1, 0, false, false, true},
        {today, today, true, false, false}, {1, 1, true, false, false},  // 1 or less means no date
    };
    for (const auto& c : cases) {
        TPWDAccessRights g;
        g.ValidFrom = c.from;
        g.ExpiryDate = c.to;
        EXPECT_EQ(g.IsActiveOn(today), c.active) << c.from << " " << c.to;
        EXPECT_EQ(g.IsExpiredOn(today), c.expired) << c.from << " " << c.to;
        EXPECT_EQ(g.IsWaitingOn(today), c.waiting) << c.from << " " << c.to;
    }
}

// FindByID compares the UserID, while FindByFingerPrint compares the ID; both ignore case. A user
// who is not in the list gives null.
TEST(AccessRights, ListLookupsAndAssign) {
    TPWDAccessUsers users;
    users.Add().UserID = "Alice";
    TPWDAccessRights& b = users.Add();
    b.UserID = "bob";
    b.ID = "abcd-ef";
    EXPECT_EQ(users.FindByID("ALICE"), &users.GetItem(0));
    EXPECT_EQ(users.FindByFingerPrint("ABCD-EF"), &b);
    EXPECT_EQ(users.FindByID("carol"), nullptr);
    TPWDAccessUsers copy;
    copy.Assign(users);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetItem(1).ID, "abcd-ef");
    // Assign makes new grants, so the copy shares no object with its source.
    EXPECT_NE(&copy.GetItem(1), &b);
    // Every grant gets an ID of its own on construction, even outside a list.
    EXPECT_NE(TPWDAccessRights().ID, TPWDAccessRights().ID);
}

// Unlike in JSON, Attr is written as a signed number here: 0xFFF9EFFF is 4294569983, and less 2^32
// that is -397313. A ValidFrom of 0 is left out, and the entries of a list are joined with CR LF
// in one element.
TEST(AccessRights, XMLForm) {
    TPWDAccessUsers users;
    TPWDAccessRights& g = users.Add();
    g.UserID = "group:admins";
    g.ExpiryDate = 46000;
    g.ItemAllowRights.Add("F1=1");
    g.ItemAllowRights.Add("F2=3");
    g.Approvers.Add("carol");
    TXmlParser doc;
    doc.Root->NodeName = "grant";
    g.SaveToXML(*doc.Root);
    const std::string text = doc.GetText();
    EXPECT_NE(text.find("<grant ID=\"" + g.ID + "\" UserID=\"group:admins\" Attr=\"-397313\" AttrDeny=\"0\" Issuer=\"" +
                        kSuperAdministratorID +
                        "\" ExpiryDate=\"46000\" SealStatus=\"0\"><ItemsAllow>F1=1\r\nF2=3"
                        "</ItemsAllow><ItemsDeny></ItemsDeny><Approvers>carol</Approvers></grant>"),
              std::string::npos)
        << text;
    TXmlParser in;
    in.LoadText(text);
    TPWDAccessRights back;
    back.LoadFromXML(*in.Root);
    EXPECT_EQ(back.Attr, 0xFFF9EFFFu);
    EXPECT_DOUBLE_EQ(back.ExpiryDate, 46000);
    // The missing attribute reads back as no date.
    EXPECT_DOUBLE_EQ(back.ValidFrom, 0);
    EXPECT_EQ(back.ItemAllowRights.Items(), g.ItemAllowRights.Items());
    EXPECT_EQ(back.Approvers[0], "carol");
}

// ID and UserID must be present and Attr must be a number. For ValidFrom, a word such as "soon"
// counts as 0, but the number 9e9 raises.
TEST(AccessRights, LoadFromXMLRequiredAndDefaults) {
    const struct {
        const char* xml;
        bool fails;
    } cases[] = {
        {"<g ID=\"a\" UserID=\"u\"/>", false},
        {"<g UserID=\"u\"/>", true},
        {"<g ID=\"a\"/>", true},
        {"<g ID=\"a\" UserID=\"u\" Attr=\"x\"/>", true},
        {"<g ID=\"a\" UserID=\"u\" ValidFrom=\"9e9\"/>", true},
        {"<g ID=\"a\" UserID=\"u\" ValidFrom=\"soon\"/>", false},
    };
    for (const auto& c : cases) {
        TXmlParser p;
        p.LoadText(c.xml);
        TPWDAccessRights g;
        // Set beforehand to show that a missing Issuer is replaced by the default and does not
        // keep its old value.
        g.Issuer = "someone";
        if (c.fails) {
            EXPECT_THROW(g.LoadFromXML(*p.Root), EConvertError) << c.xml;
        } else {
            g.LoadFromXML(*p.Root);
            EXPECT_EQ(g.Issuer, kSuperAdministratorID) << c.xml;
            EXPECT_EQ(g.Attr, 0u);
            EXPECT_DOUBLE_EQ(g.ValidFrom, 0);
        }
    }
}
