// Quick-search queries are typed by users and arrive from browser add-ons:
// parse arbitrary text and test it against entries of every kind. The first
// byte picks the user's date format, so that each order is exercised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/SearchEntryEngine.h"

namespace {
nv::TInfo2Items& Entries() {
    static nv::TInfo2Items* list = [] {
        auto* l = new nv::TInfo2Items;
        for (int type = 0; type <= nv::icTeamViewer; ++type) {
            nv::TInfo2Item& e = l->Add();
            e.SetInfoClass(static_cast<nv::TInfoClass>(type));
            e.ID = "Entry Müller " + std::to_string(type);
            e.SetLogin("user@example.com");
            e.SetURL("https://example.com/login");
            e.SetComment("comment \"quoted\" 1..5 a<b>c");
            e.Category = "Finance";
            e.SetTags("web");
            e.SetCDate(45000.5 + type);
            if (type % 3 == 0) e.EditAttachments().Add().Data().WriteBytes("data");
        }
        nv::TInfo2Item& info = l->Add();
        info.SetInfoClass(nv::icInformation);
        info.Fields.Clear();
        nv::TInfo2Item& folder = l->Add();
        folder.SetIsGroup(true);
        folder.ID = "Folder";
        return l;
    }();
    return *list;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr std::string_view kFormats[] = {"dd.mm.yyyy", "m/d/yyyy", "yyyy-mm-dd", "d.m.yy", ""};
    if (size == 0) return 0;
    const std::string_view format = kFormats[data[0] % std::size(kFormats)];
    const std::string_view query(reinterpret_cast<const char*>(data) + 1, size - 1);
    const nv::TSearchEntryEngine engine(query, format);
    const nv::TInfo2Items& entries = Entries();
    for (const nv::TInfo2Item& e : entries) {
        const bool match = engine.IsMatch(e);
        // No state between calls: the same entry gives the same answer.
        if (engine.IsMatch(e) != match) std::abort();
    }
    return 0;
}
