// Forms descriptions come back from the main program and are read into the
// page: fill two small forms from arbitrary text, and take the text for a
// transported one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "webform/FormsDescription.h"

namespace {

// Keeps a web form in memory, with element kinds and types fixed at construction and values that
// filling changes and building reads back. The entry point fills two such forms from the raw text,
// then from the same text decrypted, builds a description from the result and fills the first form
// from that. Values stay in the forms between these steps.
class TForm : public nv::IWebForm {
public:
    // FValues takes its size from the member FElements, as the parameter has been moved from by
    // then. This relies on FElements being declared before FValues.
    TForm(std::string name, std::vector<std::pair<nv::TElementKind, std::string>> elements)
        : FName(std::move(name)), FElements(std::move(elements)), FValues(FElements.size()) {}
    std::string Name() override { return FName; }
    int Length() override { return static_cast<int>(FElements.size()); }
    // An index out of range throws here; a negative one becomes a huge unsigned number and throws
    // as well. Nothing in the entry point catches it, so a bad index ends the run.
    nv::TElementKind Kind(int i) override { return FElements.at(static_cast<size_t>(i)).first; }
    std::string ElementName(int i) override { return "f" + std::to_string(i); }
    std::string ElementType(int i) override { return FElements.at(static_cast<size_t>(i)).second; }
    std::string ElementValue(int i) override { return FValues.at(static_cast<size_t>(i)); }
    void SetElementValue(int i, const std::string& v) override { FValues.at(static_cast<size_t>(i)) = v; }
    void AttachSubmit(std::function<void()>) override {}
    bool HasHandler(int, const std::string&) override { return false; }
    void FireEvent(int, const std::string&) override {}
    void EnableElement(int) override {}
    void Click(int) override {}
    void Submit() override {}

private:
    std::string FName;
    std::vector<std::pair<nv::TElementKind, std::string>> FElements;
    std::vector<std::string> FValues;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    using K = nv::TElementKind;
    TForm login("login", {{K::ekInput, "text"}, {K::ekInput, "password"}, {K::ekSelect, "select-one"}});
    TForm unnamed("", {{K::ekTextArea, "textarea"}, {K::ekInput, "email"}, {K::ekButton, "submit"}});
    nv::FillFormsFromXML(input, {&login, &unnamed}, {0, 3});
    nv::FillFormsFromXML(nv::DecryptFormText(input), {&login, &unnamed}, {0, 3});
    const std::string built = nv::BuildFormsXML({&login, &unnamed}, {0, -1});
    // The description now carries values that came from the input, so the reader also gets text
    // made by the builder.
    nv::FillFormsFromXML(built, {&login}, {0});
    return 0;
}
