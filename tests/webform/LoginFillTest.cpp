// The protected sign-on's fill over fake pages: which inputs get which of the
// entry's values, the submission and the masking.
#include <gtest/gtest.h>

#include "FakePage.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"
#include "webform/LoginFill.h"

namespace nv {
namespace {

using test::Button;
using test::Input;
using test::TFakeDocument;
using test::TFakeForm;

// The fill pauses through a callback, which here only records the milliseconds asked for. The
// tests therefore run without delay and can still check how often and how long the fill would have
// waited.
struct LoginFill : ::testing::Test {
    void SetUp() override {
        Entry.SetLogin("bob");
        Entry.SetPass("pw");
    }
    bool Fill() {
        return FillLoginForm(Doc, Entry, [this](int ms) { Waits.push_back(ms); });
    }
    void AddField(const std::string& name, const std::string& value, const std::string& inputId = {}) {
        TPswField& f = Entry.Fields.Add();
        f.name = name;
        f.InputId = inputId;
        f.SetValue(value);
    }
    TInfo2Item Entry;
    TFakeDocument Doc{"https://shop.example/login"};
    std::vector<int> Waits;
};

TEST_F(LoginFill, WithoutASequenceUserAndPasswordThenSubmitAndMask) {
    Doc.AddForm("search", {Input("q", "text")});
    TFakeForm& form = Doc.AddForm("login", {Input("user", "email"), Input("nick", "text"), Input("pass", "password"),
                                            Input("again", "password"), Input("go", "submit", "Sign in")});
    // Only this input carries a change handler, so the log expects "change:0" after "set:0" but no
    // change entry after "set:2".
    form.Elements[0].Handlers.insert("change");
    form.Elements[4].Handlers.insert("click");
    form.Elements[4].Disabled = true;
    // The values are caught inside the submission, because the masking that follows overwrites
    // each of them and a check after Fill() would see only asterisks.
    std::vector<std::string> atSubmit;
    form.AttachSubmit([&] { atSubmit = {form.Value("user"), form.Value("nick"), form.Value("pass"), form.Value("again")}; });

    EXPECT_TRUE(Fill());
    EXPECT_EQ(atSubmit, (std::vector<std::string>{"bob", "", "pw", ""}))
        << "only the inputs a rule names get a value; an empty one more stays empty";
    // The log reads in three parts: two inputs filled, the button clicked, then the elements 0 to
    // 4 set again in order. That last pass masks the inputs that were left empty and the button's
    // caption as well.
    EXPECT_EQ(form.Log, (std::vector<std::string>{"set:0", "change:0", "set:2", "click:4", "click:4", "set:0", "set:1",
                                                  "set:2", "set:3", "set:4"}));
    EXPECT_FALSE(form.Elements[4].Disabled);
    for (const auto& e : form.Elements) EXPECT_EQ(e.Value, "******") << e.Name;
    EXPECT_EQ(Waits, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(Doc.FormAt(0).Value("q"), "") << "only the login form";
}

TEST_F(LoginFill, IdsFieldsAndTheSequence) {
    Entry.Template = "<USER><TAB><PIN><TAB><PASS><ENTER>";
    Entry.SetLoginId("login");
    AddField("PIN", "1234");
    AddField("Branch", "42", "branch_no");
    TFakeForm& form = Doc.AddForm("", {Input("first", "text"), Input("LOGIN", "text"), Input("pin", "text"),
                                       Input("branch_no", "text"), Input("", "text"), Input("pwd", "password")});
    form.FormHandlers.insert("submit");
    std::vector<std::string> atSubmit;
    form.AttachSubmit([&] {
        for (const auto& e : form.Elements) atSubmit.push_back(e.Value);
    });
    EXPECT_TRUE(Fill());
    EXPECT_EQ(atSubmit, (std::vector<std::string>{"bob", "bob", "1234", "42", "", "pw"}))
        << "the sequence's user, the login id although <USER> went, the field by name, the field by input id";
    ASSERT_GE(form.Log.size(), 2u);
    // The masking sets the six inputs one by one and so makes up the last six entries. The two
    // entries before them, from end - 8 up to end - 6, are therefore the submission.
    EXPECT_EQ(std::vector<std::string>(form.Log.end() - 8, form.Log.end() - 6),
              (std::vector<std::string>{"submit:-1", "submit"}))
        << "no submit control: the handler, then the form";
}

TEST_F(LoginFill, NoPasswordFormOrNoPasswordFilled) {
    Doc.AddForm("search", {Input("q", "text")});
    EXPECT_FALSE(Fill());
    EXPECT_TRUE(Doc.FormAt(0).Log.empty());

    // The sequence holds no password and no rule names the input: nothing is submitted.
    Entry.Template = "<USER><ENTER>";
    // This becomes the document's second form. Its user input is filled before the missing
    // password ends the run, so a false result does not mean that the page is untouched.
    TFakeForm& form = Doc.AddForm("login", {Input("u", "text"), Input("p", "password"), Button("b", "submit")});
    EXPECT_FALSE(Fill());
    EXPECT_EQ(form.Value("u"), "bob");
    EXPECT_EQ(form.Value("p"), "");
    EXPECT_TRUE(Waits.empty());
}

}  // namespace
}  // namespace nv
