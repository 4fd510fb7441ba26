// The XML export of SafeInCloud: labels and cards with typed fields. Each
// card is sorted into one of five kinds by the fields it carries; the kinds
// are written one after the other into one import group, labels becoming
// categories.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "exchange/core/XMLReader.h"

namespace nv {

class TSafeInCloudXMLReader : public TXMLReader {
public:
    struct TNote {
        std::string Title;
        TDateTime LastModified = 0;
        int32_t LabelId = -1;
        std::string Text;
    };
    struct TPassword {
        std::string Title, Login, Password, Website;
        TDateTime LastModified = 0;
        int32_t LabelId = -1;
    };
    struct TLogin {
        std::string Title, Login, Password;
        TDateTime LastModified = 0;
        int32_t LabelId = -1;
    };
    struct TCreditCard {
        std::string Title;
        TDateTime LastModified = 0;
        std::string Number, Owner;
        TDateTime Expires = 0;
        std::string CVV, PIN, BlockingPhone;
        int32_t LabelId = -1;
    };
    struct TIdentity {
        std::string Title;
        TDateTime LastModified = 0;
        std::string Number, Name;
        TDateTime Expires = 0;
        TDateTime Birthday = 0;
        TDateTime Issued = 0;
        int32_t LabelId = -1;
    };

    // options: the clock for two-digit years.
    explicit TSafeInCloudXMLReader(const TImportOptions& options);

    void SaveToNorvane(INorvaneXML& nv) override;

protected:
    void ReadDocument(const xmlNode* root) override;

private:
    void ReadLabel(const xmlNode* node, const std::string& where);
    void SortCard(const xmlNode* card, const std::string& where);
    // An identity's date field (month/day/year); 0 when absent or no such date.
    TDateTime ReadDate(const std::string& text) const;
    std::string LabelName(int32_t labelId) const;

    std::vector<TCreditCard> FCreditCards;
    std::vector<TIdentity> FIdentities;
    // Label id -> name, and the ids in document order.
    std::unordered_map<int32_t, std::string> FLabels;
    std::vector<int32_t> FLabelOrder;
    std::vector<TLogin> FLogins;
    std::vector<TNote> FNotes;
    std::vector<TPassword> FPasswords;
    TImportOptions FOptions;
};

// The export converted into nv (see ConvertWithXMLReader).
[[nodiscard]] TXMLReadStatus ReadSafeInCloudXML(std::string_view input, const TImportOptions& options, INorvaneXML& nv);

}  // namespace nv
