// The forms description (writer, reader, transport) and the page helper's
// runs over fake pages, with the main program's own fill of an entry.
#include <gtest/gtest.h>

#include "FakePage.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "webform/FormsDescription.h"
#include "webform/PageHelper.h"

namespace nv {
namespace {

using test::Button;
using test::Input;
using test::Select;
using test::TextArea;
using test::TFakeBrowser;
using test::TFakeDocument;
using test::TFakeForm;
using test::TFakeMainProgram;

const std::string kLogin = "https://shop.example/login";

// An input's idx is its position among all elements of the form, also those that are not
// described. The search, hidden, submit and checkbox elements at 0, 2, 5 and 8 are left out, so
// the written numbers run 1, 3, 4, 6, 7. A type keeps the case the page gave it.
TEST(FormsDescription, WrittenExactly) {
    TFakeForm form("a&b<c>'d\"", {Input("q", "search", "x"), Input("user", "TEXT", "bob & <co>"), Input("h", "hidden", "s"),
                                   Input("pw", "password", "p'\"w"), Select("country", "de"), Button("go", "submit"),
                                   TextArea("note", " two\r\nlines "), Input("mail", "email", ""), Input("ok", "checkbox", "on")});
    TFakeForm second("", {Input("pin", "password", "1")});
    // A form's idx comes from the second argument (3 and -1), not from its place in the list. No
    // line break stands between one formdata and the next, nor before the closing forms tag; the
    // comparison is exact, so a change of layout shows here.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"unicode\"?>\r\n<forms>\r\n"
        "<formdata name=\"a&amp;b&lt;c&gt;&apos;d&quot;\" idx=\"3\">\r\n<fields>\r\n"
        "<input name=\"user\" type=\"TEXT\" idx=\"1\">bob &amp; &lt;co&gt;</input>\r\n"
        "<input name=\"pw\" type=\"password\" idx=\"3\">p&apos;&quot;w</input>\r\n"
        "<input name=\"country\" type=\"select-one\" idx=\"4\">de</input>\r\n"
        "<input name=\"note\" type=\"textarea\" idx=\"6\"> two\r\nlines </input>\r\n"
        "<input name=\"mail\" type=\"email\" idx=\"7\"></input>\r\n"
        "</fields>\r\n</formdata>"
        "<formdata name=\"\" idx=\"-1\">\r\n<fields>\r\n"
        "<input name=\"pin\" type=\"password\" idx=\"0\">1</input>\r\n"
        "</fields>\r\n</formdata></forms>";
    EXPECT_EQ(BuildFormsXML({&form, &second}, {3, -1}), expected);
    // Text that already looks escaped is escaped once more, so "&amp;" becomes "&amp;amp;" and
    // comes back from the reader as the five characters it was.
    EXPECT_EQ(EscapeXMLText("&amp;<'\">"), "&amp;amp;&lt;&apos;&quot;&gt;");
}

TEST(FormsDescription, Transport) {
    const std::string empty = EncryptFormText("");
    EXPECT_EQ(empty.size(), 24u) << "the empty text is one block";
    EXPECT_EQ(DecryptFormText(empty), "");
    // Unusable input gives an empty text. The empty text's own round trip gives the same result,
    // so a caller cannot tell the two apart by the result.
    for (const char* bad : {"", "not base64!", "QUJD", "AAAAAAAAAAAAAAAAAAAAAAAAAAAA"})
        EXPECT_EQ(DecryptFormText(bad), "") << bad;

    // Both ways with the main program's protected texts.
    const std::string text = "<forms>\xC3\xA9 \xE2\x82\xAC 0123456789abcdef</forms>";
    EXPECT_EQ(DecryptString(EncryptFormText(text)), text);
    EXPECT_EQ(DecryptFormText(EncryptString(text)), text);
    // Comparing two separate encryptions holds only while both depend on nothing but the text. A
    // random start value in either one would break this line although the two checks above would
    // still pass.
    EXPECT_EQ(EncryptFormText(text), EncryptString(text));

    // Bytes that are no UTF-8 are read as Windows-1252.
    EXPECT_EQ(DecryptFormText(EncryptFormText("caf\xE9 \x80")), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(FormsDescription, ReadBackRules) {
    // The returned text as the main program writes it: its line breaks turned to blanks.
    const std::string returned =
        "<?xml version=\"1.0\" encoding=\"unicode\"?> <forms><formdata name=\"LOGIN\" idx=\"7\"><fields>"
        "<input name=\"USER\" type=\"text\" idx=\"0\"> bob &amp; &lt;co&gt; </input>"
        "<input name=\"pw\" type=\"PASSWORD\" idx=\"1\">p&apos;&quot;w</input>"
        "<input name=\"other\" type=\"text\" idx=\"2\">   </input>"
        "<input name=\"Country\" type=\"select-one\" idx=\"9\">nl</input>"
        "<input name=\"size\" type=\"SELECT-ONE\" idx=\"9\">xl</input>"
        "<input name=\"nothing\" type=\"textarea\" idx=\"5\">   </input>"
        "</fields></formdata></forms>";
    // The record says idx 7 while the form is passed with index 0, and the form is still found,
    // since "LOGIN" and "login" are the same name. Likewise "Country" carries idx 9, beyond the
    // last element, and is found by name. Only "nothing" has no namesake and falls back to its idx
    // 5, the text area.
    TFakeForm form("login", {Input("user", "text"), Input("pw", "password"), Input("other", "text", "keep"),
                             Select("Country", "de"), Select("size", "m"), TextArea("note", "old")});
    EXPECT_TRUE(FillFormsFromXML(returned, {&form}, {0}));
    EXPECT_EQ(form.Value("user"), " bob & <co> ") << "names ignore case; values keep their blanks";
    EXPECT_EQ(form.Value("pw"), "p'\"w");
    EXPECT_EQ(form.Value("other"), "keep") << "blanks only never go into a text input";
    EXPECT_EQ(form.Value("Country"), "nl");
    EXPECT_EQ(form.Value("size"), "m") << "a select's type must match exactly";
    EXPECT_EQ(form.Value("note"), "   ") << "a text area takes blanks, here by its position";

    // A record without its fields ends the reading; what was written stays.
    TFakeForm a("a", {Input("u", "text")});
    // The first record is complete and written at once; the second lacks its fields and makes the
    // result false. Callers must therefore not take false as a sign that no input was changed.
    EXPECT_FALSE(FillFormsFromXML("<forms><formdata name=\"a\" idx=\"0\"><fields><input name=\"u\" type=\"text\">1"
                                  "</input></fields></formdata><formdata name=\"a\"></formdata></forms>",
                                  {&a}, {0}));
    EXPECT_EQ(a.Value("u"), "1");
    EXPECT_FALSE(FillFormsFromXML("", {&a}, {0}));
    EXPECT_FALSE(FillFormsFromXML("no xml at all", {&a}, {0}));
}

TEST(FormsDescription, UnnamedFormsAndInputsMatchByIndex) {
    TFakeForm first("", {Input("", "text"), Input("", "password")});
    TFakeForm second("", {Input("", "text"), Input("", "text"), Input("", "password")});
    const std::string returned =
        "<forms><formdata name=\"\" idx=\"0\"><fields><input name=\"\" type=\"text\" idx=\"0\">u1</input>"
        "<input name=\"\" type=\"password\" idx=\"1\">p1</input></fields></formdata>"
        "<formdata name=\"\" idx=\"4\"><fields><input name=\"\" type=\"text\" idx=\"1\">u2</input>"
        "<input name=\"\" type=\"password\" idx=\"2\">p2</input></fields></formdata></forms>";
    // The second list gives each form's index on the page, so the record with idx 4 goes to the
    // second form although that form is at position 1 in the list.
    EXPECT_TRUE(FillFormsFromXML(returned, {&first, &second}, {0, 4}));
    EXPECT_EQ(first.Elements[0].Value, "u1");
    EXPECT_EQ(first.Elements[1].Value, "p1");
    // If two empty names counted as equal, "u2" would land in this first text input instead of the
    // one at index 1.
    EXPECT_EQ(second.Elements[0].Value, "") << "an empty name is no name: the index decides";
    EXPECT_EQ(second.Elements[1].Value, "u2");
    EXPECT_EQ(second.Elements[2].Value, "p2");
}

// The main program's fill: the entry's values put into the description.
struct PageHelper : ::testing::Test {
    void SetUp() override {
        Entry.SetLogin("bob");
        // The password holds characters that XML must escape, so a correct value in the page also
        // shows that escaping and reading back fit together.
        Entry.SetPass("s3cret&<\"");
        // The fake main program passes the description by reference, and the entry puts its values
        // into that same text, which then goes back to the helper.
        Main.Fill = [this](std::string& xml) { Entry.CompleteWebForm(xml); };
    }
    TFakeForm& LoginForm(TFakeDocument& doc, const std::string& name = "login") {
        // The checkbox is not described but still counts, so the password input has index 2.
        return doc.AddForm(name, {Input("user", "text"), Input("remember", "checkbox"), Input("pass", "password")});
    }
    TInfo2Item Entry;
    TFakeMainProgram Main;
    TFakeBrowser Browser{kLogin};
    // Declared last, the helper is built after the browser and the main program it is given and
    // destroyed before them.
    TNVIEExtension Helper{Browser, Main, 42};
};

TEST_F(PageHelper, FillsTheLoginFormAndHandsOverItsSubmission) {
    TFakeForm& search = Browser.Top->AddForm("search", {Input("q", "text")});
    Browser.Top->AddNonForm();
    TFakeForm& login = LoginForm(*Browser.Top);
    // This frame has the page's own origin and a password input, so only the login form at the top
    // keeps it out of the description.
    Browser.Top->AddFrame(kLogin + "/frame").AddForm("inner", {Input("p", "password")});

    Helper.DocumentComplete(true, kLogin);
    // The address is asked about first, and the description follows only after that answer.
    ASSERT_EQ(Main.Methods(), (std::vector<std::string>{"QueryURL", "AfterLoadForm"}));
    EXPECT_NE(Main.Calls[1].Description.find("<formdata name=\"login\" idx=\"1\">"), std::string::npos)
        << "the search form counts, the item that is no form does not";
    EXPECT_EQ(Main.Calls[1].Description.find("search"), std::string::npos);
    EXPECT_EQ(Main.Calls[1].Description.find("inner"), std::string::npos) << "the frames wait while the top has a login";
    EXPECT_EQ(login.Value("user"), "bob");
    EXPECT_EQ(login.Value("pass"), "s3cret&<\"");
    EXPECT_EQ(search.Value("q"), "");
    EXPECT_FALSE(Helper.Loading());

    // The run also hooks the submission of the form it described; the search form gets no hook.
    ASSERT_EQ(login.Sinks.size(), 1u);
    EXPECT_TRUE(search.Sinks.empty());
    // The value changes after the fill, so finding "alice" in the hand-over shows that the
    // description is made anew from the page at submission.
    login.Elements[0].Value = "alice";
    login.UserSubmits();
    ASSERT_EQ(Main.Calls.size(), 3u);
    EXPECT_EQ(Main.Calls[2].Method, "BeforePostForm");
    EXPECT_EQ(Main.Calls[2].Title, "Sign in");
    EXPECT_NE(Main.Calls[2].Description.find("<formdata name=\"login\" idx=\"1\">"), std::string::npos);
    EXPECT_NE(Main.Calls[2].Description.find(">alice</input>"), std::string::npos);

    // A form the page no longer holds goes with index -1.
    TFakeForm gone("gone", {Input("p", "password", "x")});
    // The form is not on the page, yet its submission is still handed over; only its index tells
    // that it was not found.
    Helper.FormSubmitted(&gone);
    EXPECT_NE(Main.Calls.back().Description.find("idx=\"-1\""), std::string::npos);
}

TEST_F(PageHelper, TwoUnnamedLoginFormsEachGetTheirValues) {
    TFakeForm& first = Browser.Top->AddForm("", {Input("", "text"), Input("", "password")});
    TFakeForm& second = Browser.Top->AddForm("", {Input("", "text"), Input("", "password")});
    // This replaces the description as a whole. With both names empty, the indexes 0 and 1 are all
    // that tells the records apart; matching by name would give both forms the first record's
    // value.
    Main.Fill = [](std::string& xml) {
        // What the main program returns: the second record's values differ from the first's.
        xml = "<forms><formdata name=\"\" idx=\"0\"><fields><input name=\"\" type=\"text\" idx=\"0\">one</input>"
              "</fields></formdata><formdata name=\"\" idx=\"1\"><fields><input name=\"\" type=\"text\" "
              "idx=\"0\">two</input></fields></formdata></forms>";
    };
    Helper.DocumentComplete(true, kLogin);
    EXPECT_EQ(first.Elements[0].Value, "one");
    EXPECT_EQ(second.Elements[0].Value, "two");
}

TEST_F(PageHelper, FramesOnlyWithoutALoginAtTheTopAndOnlyOfTheSameOrigin) {
    Browser.Top->AddForm("search", {Input("q", "text")});
    TFakeDocument& own = Browser.Top->AddFrame("https://shop.example/frame");
    // Both framed forms bear the same name, so a fill that went by name alone would put the
    // password into the other origin's form too.
    TFakeForm& ownLogin = LoginForm(own, "framed");
    TFakeDocument& foreign = Browser.Top->AddFrame("https://ads.example/login");
    TFakeForm& foreignLogin = LoginForm(foreign, "framed");

    Helper.DocumentComplete(true, kLogin);
    ASSERT_EQ(Main.Calls.size(), 2u);
    const std::string& sent = Main.Calls[1].Description;
    EXPECT_NE(sent.find("<formdata name=\"framed\" idx=\"1\">"), std::string::npos) << sent;
    // The search text runs on to the fields tag because the password input of the described form
    // also has idx 2. Looking for idx="2" alone would find that input and fail.
    EXPECT_EQ(sent.find("idx=\"2\">\r\n<fields>"), std::string::npos) << "the other origin's form is not described";
    EXPECT_EQ(ownLogin.Value("pass"), "s3cret&<\"");
    EXPECT_EQ(foreignLogin.Value("pass"), "") << "same name, other origin: not filled";
    EXPECT_TRUE(foreignLogin.Sinks.empty());

    // Its submission is found through the frames: index 1.
    ownLogin.UserSubmits();
    EXPECT_NE(Main.Calls.back().Description.find("idx=\"1\""), std::string::npos);
}

TEST_F(PageHelper, NothingFilledWhenThePageLeftTheOriginMeanwhile) {
    TFakeForm& login = LoginForm(*Browser.Top);
    // The document went to another site while the main program chose the entry.
    Main.DuringCall = [this] { Browser.Location = Browser.Top->FURL = "https://evil.example/"; };
    Helper.DocumentComplete(true, kLogin);
    // Both calls are still made; what must not happen is the writing into the page.
    ASSERT_EQ(Main.Methods(), (std::vector<std::string>{"QueryURL", "AfterLoadForm"}));
    EXPECT_EQ(login.Value("pass"), "");
}

TEST_F(PageHelper, RunsThatEndEarly) {
    TFakeForm& login = LoginForm(*Browser.Top);
    // A frame's document, or an address without a scheme, starts nothing.
    Helper.DocumentComplete(false, kLogin);
    Helper.DocumentComplete(true, "about:blank");
    EXPECT_TRUE(Main.Calls.empty());
    EXPECT_TRUE(login.Sinks.empty());

    // Not running: no automation object at all.
    Main.Running = false;
    Helper.DocumentComplete(true, kLogin);
    // The submission is tried as well, so the count of zero below covers both ways to the main
    // program.
    login.UserSubmits();
    EXPECT_EQ(Main.Created, 0);
    Main.Running = true;

    // No entry for the address: no description.
    Main.Items = 0;
    Helper.DocumentComplete(true, kLogin);
    // No earlier step made a call, so this one query is all that the list may hold.
    EXPECT_EQ(Main.Methods(), (std::vector<std::string>{"QueryURL"}));
    Main.Items = 1;

    // Any answer but 0 and 1 leaves the page alone.
    Main.FillResult = test::kNoInterface;
    Helper.DocumentComplete(true, kLogin);
    EXPECT_EQ(login.Value("pass"), "");
    Main.FillResult = test::kOk;
    // The same helper on the same page fills after a refused answer, so a failed run leaves
    // nothing behind that blocks the next one.
    Helper.DocumentComplete(true, kLogin);
    EXPECT_EQ(login.Value("pass"), "s3cret&<\"");

    // A page without a login form asks nothing.
    TFakeBrowser plain("https://shop.example/");
    plain.Top->AddForm("search", {Input("q", "text")});
    Main.Calls.clear();
    TNVIEExtension other(plain, Main);
    other.DocumentComplete(true, plain.Location);
    EXPECT_TRUE(Main.Calls.empty());
}

TEST_F(PageHelper, ASubmitDuringTheHandOverIsDropped) {
    TFakeForm& login = Browser.Top->AddForm("login", {Input("a", "password"), Input("b", "password")});
    Helper.DocumentComplete(true, kLogin);
    ASSERT_EQ(login.Sinks.size(), 1u) << "two password inputs, one hook";
    Main.Calls.clear();
    int nested = 0;
    Main.DuringCall = [&] {
        // The counter lets only the first call submit again. If the inner submission were not
        // dropped, it would show as a second BeforePostForm instead of going on without end.
        if (nested++ == 0) login.UserSubmits();
    };
    login.UserSubmits();
    EXPECT_EQ(Main.Methods(), (std::vector<std::string>{"BeforePostForm"}));
    EXPECT_FALSE(Helper.Posting());
    // The counter is past zero by now, so this submission is a plain one. It goes through only if
    // the posting state was taken back after the first.
    login.UserSubmits();
    EXPECT_EQ(Main.Calls.size(), 2u) << "the next submit goes again";

    // A fill run that comes while one runs is dropped too.
    Main.Calls.clear();
    // This asks for another fill during each of the run's calls. A nested run that was let through
    // would add its own calls to the two expected ones.
    Main.DuringCall = [&] { Helper.FillPageForms(); };
    Helper.DocumentComplete(true, kLogin);
    EXPECT_EQ(Main.Methods(), (std::vector<std::string>{"QueryURL", "AfterLoadForm"}));
}

TEST_F(PageHelper, AHookOutlivesItsHelperQuietly) {
    TFakeForm& login = LoginForm(*Browser.Top);
    {
        // The hook this helper sets stays on the form, which belongs to the browser and lives on.
        // A submission after the block must then end quietly and not reach the destroyed helper.
        TNVIEExtension shortLived(Browser, Main);
        shortLived.DocumentComplete(true, kLogin);
    }
    Main.Calls.clear();
    login.UserSubmits();
    // Only the fixture's helper could answer, and it hooked nothing.
    EXPECT_TRUE(Main.Calls.empty());
}

}  // namespace
}  // namespace nv
