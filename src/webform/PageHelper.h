// The page helper: watches the pages a browser loads, finds their login forms,
// has the main program fill them through its automation interface and hands
// it the values of a submitted login form. Every decision about entries lies
// with the main program; the helper only reads and writes the page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "webform/FormsDescription.h"
#include "webform/WebPage.h"

namespace nv {

// The result codes of platform_desktop/AutomationServer.h (not included here:
// its forms type and the editor's share a name).
using HRESULT = int32_t;

// The main program's automation interface as a client calls it. A call that
// fails (no answer, an error reply) raises.
class InvApplication {
public:
    virtual ~InvApplication() = default;
    virtual HRESULT QueryURL(uint32_t hWndParent, const std::string& URL, uint32_t& nItems, std::string& sItems) = 0;
    virtual HRESULT AfterLoadForm(uint32_t hWndParent, const std::string& URL, std::string& pWebForm) = 0;
    virtual HRESULT BeforePostForm(uint32_t hWndParent, const std::string& URL, const std::string& Title,
                                   const std::string& pWebForm) = 0;
};

// How the helper reaches the main program: whether it runs (a call must never
// start it), and its automation object.
class IMainProgram {
public:
    virtual ~IMainProgram() = default;
    virtual bool IsMainProgramRunning() = 0;
    virtual std::unique_ptr<InvApplication> CreateApplication() = 0;
};

// One helper per browser.
class TNVIEExtension {
public:
    TNVIEExtension(IWebBrowser& browser, IMainProgram& mainProgram, uint32_t wndParent = 0);
    ~TNVIEExtension();
    TNVIEExtension(const TNVIEExtension&) = delete;
    TNVIEExtension& operator=(const TNVIEExtension&) = delete;

    // A document finished loading: the browser's own (topLevel) with an
    // address of a scheme starts a fill run; a frame's starts nothing.
    void DocumentComplete(bool topLevel, const std::string& URL);
    void FillPageForms();
    // The submit run for a form of the page.
    void FormSubmitted(IWebForm* form);

    bool Loading() const { return FLoading; }
    bool Posting() const { return FPosting; }

private:
    // Lists the form when it holds a password input (and hooks its submission).
    void ScanForms(IWebForm& form, IWebDocument& document, int& formIndex, bool& found);
    void ScanDocument(IWebDocument& document, int& formIndex, bool& found, bool listForms);
    // The form's index in the order of the fill run's scan; -1 when the page has it nowhere.
    int FindFormIndex(IWebDocument& top, IWebForm* form);
    std::unique_ptr<InvApplication> Application();

    IWebBrowser& FWebBrowser;
    IMainProgram& FMainProgram;
    uint32_t FWndParent;
    bool FLoading = false;
    bool FPosting = false;
    TFormsArray FForms;
    TIndexesArray FIndexes;
    // The origin that a listed form's document has; the forms of frames of
    // another origin are not listed, and no form is filled whose document
    // has left the origin of the address the entry was chosen for.
    std::vector<IWebDocument*> FDocuments;
    std::string FScanOrigin;
    // Cut when the helper goes, so that a submit hook left on a page ends quietly.
    std::shared_ptr<TNVIEExtension*> FSelf;
};

}  // namespace nv
