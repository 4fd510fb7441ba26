// Downloaded web pages: read into the tag tree, searched for icon links,
// written back, their title and tags' texts decoded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entries/core/HtmlMisc.h"
#include "entries/core/HtmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from pointer and length, so zero bytes inside the input stay part of the text.
    const std::string input(reinterpret_cast<const char*>(data), size);
    nv::THTMLParser parser;
    size_t events = 0;
    // Both handlers hold a reference to the counter, so it must stay alive while Parse runs; its
    // value is not checked.
    parser.OnHTMLTag = [&](nv::THTMLParser*, nv::TTagNode*) { ++events; };
    parser.OnError = [&](nv::THTMLParser*, nv::TErrorType, const std::string&, int32_t, int32_t) { ++events; };
    parser.Parse(input);
    nv::TTagNodeList links;
    parser.Tree().GetTags("link", &links);
    for (int i = 0; i < links.Count(); ++i) {
        const nv::TTagNode* link = links.Items(i);
        (void)nv::BuildTagText(link->Caption, link->Params);
        (void)links.Occurence(link);
    }
    (void)parser.Tree().Render();
    (void)parser.Tree().InnerText();
    (void)nv::DecodeHTMLEntities(input);
    // The same bytes are now set as the page text before the title is read, then a meta value and
    // a title containing markup characters are put in.
    parser.HTML = input;
    (void)parser.Title();
    parser.SetMeta("description", "x", false);
    parser.SetTitle("<t>");
    return 0;
}
