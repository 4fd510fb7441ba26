// Web-form descriptions arrive from browser add-ons: fill, record and
// refresh an entry with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "database/model/Info2Item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    nv::TInfo2Item entry;
    entry.SetLogin("user");
    entry.SetPass("pass");
    entry.Fields.Add().name = "code";
    entry.Fields[0].SetValue("1");
    entry.Template = "<USER><TAB><code><TAB><PASS><ENTER>";
    std::string filled = input;
    entry.CompleteWebForm(filled);
    entry.LoadFromWebForm(input);
    entry.CompleteWebForm(filled);
    entry.SetWebForm(input);
    entry.UpdateWebForm();
    return 0;
}
