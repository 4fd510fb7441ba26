// A page built from small fixtures for the page helper and the sign-on: forms
// of elements, documents with frames, a browser, and a main program that
// records its calls and fills like the program does.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/crypto/StringCrypt.h"
#include "webform/PageHelper.h"
#include "webform/WebPage.h"

namespace nv::test {

// The automation interface's result codes.
constexpr HRESULT kOk = 0;
// A success code other than zero: code that compares with kOk and code that tests only for failure
// treat it differently.
constexpr HRESULT kFalse = 1;
// The set top bit marks a failure. The literal is unsigned, hence the cast.
constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002u);

// The factory functions below fill this by position, so a new or moved field has to be followed in
// each of them.
struct TFakeElement {
    TElementKind Kind = TElementKind::ekInput;
    std::string Name, Type, Value;
    std::set<std::string> Handlers;
    bool Disabled = false;
};

inline TFakeElement Input(std::string name, std::string type, std::string value = {}) {
    return {TElementKind::ekInput, std::move(name), std::move(type), std::move(value), {}, false};
}
inline TFakeElement Select(std::string name, std::string value = {}) {
    // "select-one" is the type a browser reports for a list with a single choice.
    return {TElementKind::ekSelect, std::move(name), "select-one", std::move(value), {}, false};
}
inline TFakeElement TextArea(std::string name, std::string value = {}) {
    return {TElementKind::ekTextArea, std::move(name), "textarea", std::move(value), {}, false};
}
// The value stays empty. With the type "submit" a Click on it also submits the form.
inline TFakeElement Button(std::string name, std::string type) {
    return {TElementKind::ekButton, std::move(name), std::move(type), {}, {}, false};
}

// Keeps a Log of what was done to it, in order, so that a test can compare whole sequences:
// setting element 0 and clicking element 2 leaves "set:0", "click:2". Element indexes go through
// at(), so one outside the form throws std::out_of_range, except where a negative index stands for
// the form.
class TFakeForm : public IWebForm {
public:
    TFakeForm(std::string name, std::vector<TFakeElement> elements) : FName(std::move(name)), Elements(std::move(elements)) {}
    std::string Name() override { return FName; }
    int Length() override { return static_cast<int>(Elements.size()); }
    TElementKind Kind(int i) override { return Elements.at(i).Kind; }
    std::string ElementName(int i) override { return Elements.at(i).Name; }
    std::string ElementType(int i) override { return Elements.at(i).Type; }
    std::string ElementValue(int i) override { return Elements.at(i).Value; }
    void SetElementValue(int i, const std::string& value) override {
        Elements.at(i).Value = value;
        Log.push_back("set:" + std::to_string(i));
    }
    // Hooks add up: one attached twice runs twice for each submission.
    void AttachSubmit(std::function<void()> onSubmit) override { Sinks.push_back(std::move(onSubmit)); }
    // A negative index asks about the form itself, answered from FormHandlers.
    bool HasHandler(int i, const std::string& event) override {
        return i < 0 ? FormHandlers.count(event) > 0 : Elements.at(i).Handlers.count(event) > 0;
    }
    // Only logged, as in "change:0": no handler or submit hook runs, and the event need not be in
    // Handlers.
    void FireEvent(int i, const std::string& event) override { Log.push_back(event + ":" + std::to_string(i)); }
    void EnableElement(int i) override { Elements.at(i).Disabled = false; }
    // A submit button runs the hooks after its own log entry and adds no "submit" entry, so the
    // Log tells a click from a call of Submit.
    void Click(int i) override {
        Log.push_back("click:" + std::to_string(i));
        if (Elements.at(i).Type == "submit") UserSubmits();
    }
    void Submit() override {
        Log.push_back("submit");
        UserSubmits();
    }
    // The user (or a click) submits: the hooks run.
    void UserSubmits() {
        // Runs over a copy, since a hook may attach another one and growing Sinks would invalidate
        // the iterators. A hook added this way first runs at the next submission.
        const auto sinks = Sinks;
        for (const auto& s : sinks) s();
    }
    std::string Value(const std::string& name) const {
        for (const auto& e : Elements)
            if (e.Name == name) return e.Value;
        return "<none>";
    }

    std::string FName;
    std::vector<TFakeElement> Elements;
    std::vector<std::function<void()>> Sinks;
    std::set<std::string> FormHandlers;
    std::vector<std::string> Log;
};

// Owns its forms and frames through pointers, so the references from AddForm and AddFrame and the
// raw pointers handed to the helper stay valid while more are added.
class TFakeDocument : public IWebDocument {
public:
    explicit TFakeDocument(std::string url, std::string title = "Sign in") : FURL(std::move(url)), FTitle(std::move(title)) {}
    std::string URL() override { return FURL; }
    std::string Title() override { return FTitle; }
    int FormCount() override { return static_cast<int>(Items.size()); }
    // Null for an entry made by AddNonForm, which FormCount still counts.
    IWebForm* Form(int i) override { return Items.at(i).get(); }
    int FrameCount() override { return static_cast<int>(Frames.size()); }
    std::vector<IWebDocument*> FrameDocuments() override {
        std::vector<IWebDocument*> out;
        for (auto& f : Frames) out.push_back(f.get());
        return out;
    }
    TFakeForm& AddForm(std::string name, std::vector<TFakeElement> elements) {
        Items.push_back(std::make_unique<TFakeForm>(std::move(name), std::move(elements)));
        return *Items.back();
    }
    // Takes up an index without being a form: added between two forms, it makes the second one
    // number 2.
    void AddNonForm() { Items.push_back(nullptr); }
    TFakeDocument& AddFrame(std::string url) {
        Frames.push_back(std::make_unique<TFakeDocument>(std::move(url)));
        return *Frames.back();
    }
    // Not for an index taken by AddNonForm, as the null pointer would be dereferenced.
    TFakeForm& FormAt(int i) { return *Items.at(i); }

    std::string FURL, FTitle;
    std::vector<std::unique_ptr<TFakeForm>> Items;
    std::vector<std::unique_ptr<TFakeDocument>> Frames;
};

class TFakeBrowser : public IWebBrowser {
public:
    // Location is declared before Top and so is copied from url before url is moved away. Swapping
    // the two members would break this. Afterwards they are independent, so a test can let the
    // browser's address differ from its document's.
    explicit TFakeBrowser(std::string url) : Location(url), Top(std::make_unique<TFakeDocument>(std::move(url))) {}
    IWebDocument* Document() override { return Top.get(); }
    std::string LocationURL() override { return Location; }
    std::string Location;
    std::unique_ptr<TFakeDocument> Top;
};

// The main program: answers QueryURL with Items entries, fills a description
// as AfterLoadForm does (decrypt, Fill, encrypt) and keeps what it was handed.
class TFakeMainProgram : public IMainProgram {
public:
    struct TCall {
        std::string Method, URL, Title, Description;  // the description decrypted
    };
    bool Running = true;
    uint32_t Items = 1;
    HRESULT FillResult = kFalse;
    int Created = 0;
    // Gets the decrypted description and edits it in place. When unset, the description goes back
    // with its content unchanged.
    std::function<void(std::string& description)> Fill;
    std::function<void()> DuringCall;  // runs inside AfterLoadForm and BeforePostForm
    std::vector<TCall> Calls;

    bool IsMainProgramRunning() override { return Running; }
    // The object keeps a reference to this program, which must outlive it. Created counts how
    // often one was asked for.
    std::unique_ptr<InvApplication> CreateApplication() override {
        ++Created;
        return std::make_unique<TApp>(*this);
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& c : Calls) out.push_back(c.Method);
        return out;
    }

private:
    class TApp : public InvApplication {
    public:
        explicit TApp(TFakeMainProgram& p) : P(p) {}
        HRESULT QueryURL(uint32_t, const std::string& URL, uint32_t& nItems, std::string&) override {
            P.Calls.push_back({"QueryURL", URL, {}, {}});
            nItems = P.Items;
            return kOk;
        }
        // The call is recorded before DuringCall and Fill run, so Calls holds the description as
        // the helper sent it, not as it was filled. It is encrypted again even if nothing was
        // filled in, and handed back whatever FillResult says.
        HRESULT AfterLoadForm(uint32_t, const std::string& URL, std::string& pWebForm) override {
            std::string form = DecryptString(pWebForm);
            P.Calls.push_back({"AfterLoadForm", URL, {}, form});
            if (P.DuringCall) P.DuringCall();
            if (P.Fill) P.Fill(form);
            pWebForm = EncryptString(form);
            return P.FillResult;
        }
        HRESULT BeforePostForm(uint32_t, const std::string& URL, const std::string& Title,
                               const std::string& pWebForm) override {
            P.Calls.push_back({"BeforePostForm", URL, Title, DecryptString(pWebForm)});
            if (P.DuringCall) P.DuringCall();
            return kOk;
        }
        TFakeMainProgram& P;
    };
};

}  // namespace nv::test
