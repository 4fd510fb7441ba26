/*
 * Runs two jobs on a loaded page: filling its login forms through the main program, and handing
 * over a login form that is being submitted. A finished top-level load starts the fill run, which
 * scans the login forms into three parallel arrays, hooks their submission, asks for matching
 * entries and writes the returned description back. The hook later starts the submit run, which
 * describes that one form. Each run has its own flag against re-entry, and both must count form
 * indexes in the same way.
 */
#include "webform/PageHelper.h"

#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "webform/WebFormRules.h"

namespace nv {

namespace {

// Clears the run's arrays and its flag on every way out.
class TRunScope {
public:
    TRunScope(bool& flag, std::function<void()> clear) : FFlag(flag), FClear(std::move(clear)) { FFlag = true; }
    // The arrays are cleared first and the flag last, so a new run cannot start while the old
    // pointers are still listed.
    ~TRunScope() {
        FClear();
        FFlag = false;
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

private:
    bool& FFlag;
    std::function<void()> FClear;
};

}  // namespace

TNVIEExtension::TNVIEExtension(IWebBrowser& browser, IMainProgram& mainProgram, uint32_t wndParent)
    : FWebBrowser(browser), FMainProgram(mainProgram), FWndParent(wndParent),
      FSelf(std::make_shared<TNVIEExtension*>(this)) {}

TNVIEExtension::~TNVIEExtension() {
    *FSelf = nullptr;
}

void TNVIEExtension::DocumentComplete(bool topLevel, const std::string& URL) {
    // An address such as about:blank has no scheme separator and starts no run.
    if (!topLevel || URL.find("://") == std::string::npos) return;
    try {
        FillPageForms();
    } catch (...) {
        LogCurrentException(lcGui, "page helper: fill run");
    }
}

std::unique_ptr<InvApplication> TNVIEExtension::Application() {
    // Never a call that would start the main program.
    if (!FMainProgram.IsMainProgramRunning()) return nullptr;
    return FMainProgram.CreateApplication();
}

void TNVIEExtension::ScanForms(IWebForm& form, IWebDocument& document, int& formIndex, bool& found) {
    const int length = form.Length();
    for (int i = 0; i < length; ++i) {
        if (form.Kind(i) != TElementKind::ekInput || !SameText(form.ElementType(i), "password")) continue;
        std::weak_ptr<TNVIEExtension*> self = FSelf;
        IWebForm* hooked = &form;
        form.AttachSubmit([self, hooked] {
            if (auto alive = self.lock(); alive && *alive) (*alive)->FormSubmitted(hooked);
        });
        found = true;
        FForms.push_back(&form);
        FIndexes.push_back(formIndex);
        FDocuments.push_back(&document);
        // One password input is enough; going on would hook and list the same form twice.
        break;
    }
    // Forms without a password input count too: with a search form before it, the login form gets
    // index 1.
    ++formIndex;
}

// With listForms false the forms are just counted, so a frame of another origin still moves the
// index and later frames keep the numbers that FindFormIndex gives them.
void TNVIEExtension::ScanDocument(IWebDocument& document, int& formIndex, bool& found, bool listForms) {
    const int count = document.FormCount();
    for (int i = 0; i < count; ++i) {
        IWebForm* form = document.Form(i);
        if (!form) continue;
        if (listForms) ScanForms(*form, document, formIndex, found);
        else ++formIndex;
    }
}

void TNVIEExtension::FillPageForms() {
    // This return must stay ahead of the TRunScope, whose destructor would otherwise clear the
    // arrays of the run still in progress.
    if (FLoading) return;
    TRunScope run(FLoading, [this] {
        FForms.clear();
        FIndexes.clear();
        FDocuments.clear();
    });
    try {
        IWebDocument* top = FWebBrowser.Document();
        if (!top) return;
        bool found = false;
        int formIndex = 0;
        FScanOrigin = WebOrigin(FWebBrowser.LocationURL());
        ScanDocument(*top, formIndex, found, true);
        // Frames are scanned when the top document has no password form; a hit in one frame does
        // not end the loop over the rest.
        if (!found && top->FrameCount() > 0)
            for (IWebDocument* frame : top->FrameDocuments())
                if (frame)
                    ScanDocument(*frame, formIndex, found,
                                 !FScanOrigin.empty() && WebOrigin(frame->URL()) == FScanOrigin);
        if (!found) return;

        std::unique_ptr<InvApplication> app = Application();
        if (!app) return;
        uint32_t nItems = 0;
        std::string sItems;
        const HRESULT query = app->QueryURL(FWndParent, FWebBrowser.LocationURL(), nItems, sItems);
        // Without a matching entry the run ends here, before the contents of the forms are put
        // into a description.
        if (query < 0 || nItems == 0) return;

        std::string xml = BuildFormsXML(FForms, FIndexes);
        // The string goes in as the page's description and comes back through the reference
        // parameter as the filled one, which is decrypted below.
        std::string form = EncryptFormText(xml);
        SecureZero(xml);
        const std::string url = FWebBrowser.LocationURL();
        const HRESULT result = app->AfterLoadForm(FWndParent, url, form);
        if (result != 0 && result != 1) return;  // only S_OK and S_FALSE fill
        // The entry was chosen for this address: only forms of its origin get its values.
        const std::string origin = WebOrigin(url);
        TFormsArray forms;
        TIndexesArray indexes;
        // The document's address is read afresh, since the page may have moved on while the main
        // program was answering. Form and index are copied together so that they keep the same
        // position in both arrays.
        for (size_t i = 0; i < FForms.size(); ++i)
            if (!origin.empty() && WebOrigin(FDocuments[i]->URL()) == origin) {
                forms.push_back(FForms[i]);
                indexes.push_back(FIndexes[i]);
            }
        std::string filled = DecryptFormText(form);
        if (!forms.empty()) FillFormsFromXML(filled, forms, indexes);
        SecureZero(filled);
    } catch (...) {
        LogCurrentException(lcGui, "page helper: forms not filled", LogLevel::Debug);
    }
}

// Counts as the scan does: null forms are skipped, the top document comes first and its frames
// follow in order. With two forms on top, the first form of the first frame has index 2.
int TNVIEExtension::FindFormIndex(IWebDocument& top, IWebForm* form) {
    int index = 0;
    auto walk = [&](IWebDocument& document) {
        const int count = document.FormCount();
        for (int i = 0; i < count; ++i) {
            IWebForm* item = document.Form(i);
            if (!item) continue;
            if (item == form) return true;
            ++index;
        }
        return false;
    };
    if (walk(top)) return index;
    if (top.FrameCount() > 0)
        for (IWebDocument* frame : top.FrameDocuments())
            if (frame && walk(*frame)) return index;
    return -1;
}

void TNVIEExtension::FormSubmitted(IWebForm* form) {
    if (FPosting || !form) return;
    // Arrays of its own: a submit run may come while a fill run waits for the main program.
    TRunScope run(FPosting, [] {});
    try {
        IWebDocument* top = FWebBrowser.Document();
        if (!top) return;
        const TFormsArray forms{form};
        const TIndexesArray indexes{FindFormIndex(*top, form)};
        std::unique_ptr<InvApplication> app = Application();
        if (!app) return;
        std::string xml = BuildFormsXML(forms, indexes);
        const std::string description = EncryptFormText(xml);
        SecureZero(xml);
        app->BeforePostForm(FWndParent, FWebBrowser.LocationURL(), top->Title(), description);
    } catch (...) {
        LogCurrentException(lcGui, "page helper: posted form not handed over", LogLevel::Debug);
    }
}

}  // namespace nv
