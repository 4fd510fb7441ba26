// A web page as the page helper and the protected sign-on see it: the browser
// with its top document, each document's forms and frames, each form's
// elements and a hook on its submission. The browser engine's page and the
// fake pages of the tests implement it; nothing here knows either.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nv {

enum class TElementKind { ekInput, ekSelect, ekTextArea, ekButton, ekOther };

class IWebForm {
public:
    virtual ~IWebForm() = default;
    virtual std::string Name() = 0;
    // The form's elements, 0 to Length() - 1, in document order.
    virtual int Length() = 0;
    virtual TElementKind Kind(int element) = 0;
    virtual std::string ElementName(int element) = 0;
    // As the page reports it ("text", "password", "select-one", ...).
    virtual std::string ElementType(int element) = 0;
    virtual std::string ElementValue(int element) = 0;
    virtual void SetElementValue(int element, const std::string& value) = 0;
    // onSubmit runs whenever the form is submitted, until the page goes.
    virtual void AttachSubmit(std::function<void()> onSubmit) = 0;

    // Whether the element (-1: the form itself) has a handler of the event
    // ("change", "click", "submit"), and firing it there.
    virtual bool HasHandler(int element, const std::string& event) = 0;
    virtual void FireEvent(int element, const std::string& event) = 0;
    virtual void EnableElement(int element) = 0;
    virtual void Click(int element) = 0;
    virtual void Submit() = 0;
};

class IWebDocument {
public:
    virtual ~IWebDocument() = default;
    // The document's own address (a frame's differs from the browser's).
    virtual std::string URL() = 0;
    virtual std::string Title() = 0;
    // The items of the forms collection; Form(i) is null for an item that is no form.
    virtual int FormCount() = 0;
    virtual IWebForm* Form(int index) = 0;
    // The length of the frames collection, and the documents of the embedded
    // frames (null for one whose document cannot be reached).
    virtual int FrameCount() = 0;
    virtual std::vector<IWebDocument*> FrameDocuments() = 0;
};

class IWebBrowser {
public:
    virtual ~IWebBrowser() = default;
    // Null while the browser has no document.
    virtual IWebDocument* Document() = 0;
    virtual std::string LocationURL() = 0;
};

}  // namespace nv
