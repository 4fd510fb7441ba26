// The XML export of Password Agent: items under "data", written into one
// import group.
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "exchange/core/XMLReader.h"

namespace nv {

class TPasswordAgentXMLReader : public TXMLReader {
public:
    struct TItem {
        std::string Title;
        std::string UserId;
        std::string Password;
        std::string Note;
        std::string Link;
        TDateTime Added = 0;
        TDateTime Modified = 0;
        TDateTime Expires = 0;
    };

    void SaveToNorvane(INorvaneXML& nv) override;

protected:
    void ReadDocument(const xmlNode* root) override;

private:
    std::vector<TItem> FItems;
};

// The export converted into nv (see ConvertWithXMLReader).
[[nodiscard]] TXMLReadStatus ReadPasswordAgentXML(std::string_view input, const TImportOptions& options, INorvaneXML& nv);

}  // namespace nv
