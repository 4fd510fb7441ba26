// Reads arbitrary bytes, writes the tree, reads the written text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Stream.h"
#include "base/XmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nv::TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    nv::TXmlParser parser;
    parser.LoadFromStream(stream);
    // The text is taken whatever the load made of the input, so the root may be null below.
    const std::string text = parser.GetText();
    if (parser.Root) {
        (void)parser.Root->GetChildValue("passwords");
        (void)parser.Root->GetAttribute("version");
    }
    nv::TXmlParser again;
    again.LoadText(text);
    (void)again.GetText();
    // Clearing explicitly also puts the destructor to work on a parser that has already been
    // emptied.
    again.SecureClear();
    return 0;
}
