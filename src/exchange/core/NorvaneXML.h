// The intermediate document every foreign-format importer writes: groups and
// entries of the database's XML export shape, built in memory and read back
// by the database's XML reader. Elements are handed out as TXmlNode* (owned
// by the document); a caller may walk a group's ChildNodes itself.
//
// Dates are written in fixed forms whatever the user's locale: element
// dates as "dd.mm.yyyy hh:nn:ss" (or "dd.mm.yyyy"), a group's lastmod as a
// decimal number with a point.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/XmlParser.h"

namespace nv {

class TStream;

using TXmlElement = TXmlNode*;

// Passed as Visible: the field gets no VISIBLE element.
inline constexpr int32_t kNoVisible = std::numeric_limits<int32_t>::min();

class INorvaneXML {
public:
    virtual ~INorvaneXML() = default;

    virtual TXmlElement AddCreditCard(std::string_view description, std::string_view ownerName,
                                      std::string_view number, std::string_view serviceURL, std::string_view comment,
                                      std::string_view category, std::string_view securityCode, std::string_view pin,
                                      std::string_view blockingPhone, TDateTime lastModified, TDateTime expires) = 0;
    virtual TXmlElement AddIdentity(std::string_view description, std::string_view username, std::string_view password,
                                    std::string_view url, std::string_view comment, std::string_view category,
                                    TDateTime lastModified, TDateTime birthDate, TDateTime expiryDate,
                                    std::string_view email, std::string_view firstName, std::string_view lastName,
                                    std::string_view company, std::string_view street, std::string_view address2,
                                    std::string_view city, std::string_view state, std::string_view zip,
                                    std::string_view country, std::string_view phone, std::string_view mobile,
                                    std::string_view fax, std::string_view houseNumber) = 0;
    virtual TXmlElement AddInformation(std::string_view description, std::string_view category,
                                       std::string_view content, TDateTime created, TDateTime lastModified) = 0;
    virtual TXmlElement AddPassword(std::string_view description, std::string_view username,
                                    std::string_view password, std::string_view url, std::string_view comment,
                                    std::string_view category, TDateTime lastModified, TDateTime expiryDate,
                                    TDateTime created, TDateTime lastAccessed) = 0;
    // Custom, when not empty, becomes the field "Imported customfield"; the
    // last change is a text in one of the document's date formats.
    virtual TXmlElement AddPassword(std::string_view description, std::string_view username,
                                    std::string_view password, std::string_view url, std::string_view custom,
                                    std::string_view comment, std::string_view lastModified,
                                    std::string_view category) = 0;
    virtual TXmlElement AddRemoteDesktopConnection(std::string_view description, std::string_view username,
                                                   std::string_view password, std::string_view url,
                                                   std::string_view comment, std::string_view category,
                                                   TDateTime lastModified) = 0;
    virtual TXmlElement AddSoftwareLicense(std::string_view description, std::string_view product,
                                           std::string_view version, std::string_view registeredName,
                                           std::string_view emailAddress, std::string_view licenseKey,
                                           std::string_view additionalKey, std::string_view downloadURL,
                                           std::string_view userName, std::string_view password,
                                           TDateTime lastModified, TDateTime created, TDateTime lastAccessed,
                                           TDateTime purchaseDate, TDateTime expires, std::string_view orderNumber,
                                           std::string_view category, std::string_view comments) = 0;
    // A group in the current group (the first one: under PASSWORDS); it
    // becomes the current group. NAME is written also when empty, so that
    // the reader takes the group for a folder.
    virtual TXmlElement AddSubGroup(std::string_view name, std::string_view category, std::string_view comments,
                                    TDateTime lastModified) = 0;
    // A field of the entry added last (node: that entry).
    virtual void AddCustomField(TXmlElement node, std::string_view name, std::string_view value,
                                int32_t visible) = 0;
    // The whole document, UTF-8 without byte-order mark.
    virtual void SaveToStream(TStream& stream) const = 0;
    // nullptr: the next group goes directly under PASSWORDS.
    virtual void SetCurrentGroup(TXmlElement group) = 0;
    // The category names, one a line (CR LF between).
    virtual void WriteCategories(std::string_view plaintextCategories) = 0;
};

class TNorvaneXML final : public INorvaneXML {
public:
    // dateFormats: the patterns WriteLastModified reads texts with (empty: the defaults).
    explicit TNorvaneXML(std::vector<std::string> dateFormats = {});
    ~TNorvaneXML() override;
    TNorvaneXML(const TNorvaneXML&) = delete;
    TNorvaneXML& operator=(const TNorvaneXML&) = delete;

    TXmlElement AddCreditCard(std::string_view description, std::string_view ownerName, std::string_view number,
                              std::string_view serviceURL, std::string_view comment, std::string_view category,
                              std::string_view securityCode, std::string_view pin, std::string_view blockingPhone,
                              TDateTime lastModified, TDateTime expires) override;
    TXmlElement AddIdentity(std::string_view description, std::string_view username, std::string_view password,
                            std::string_view url, std::string_view comment, std::string_view category,
                            TDateTime lastModified, TDateTime birthDate, TDateTime expiryDate, std::string_view email,
                            std::string_view firstName, std::string_view lastName, std::string_view company,
                            std::string_view street, std::string_view address2, std::string_view city,
                            std::string_view state, std::string_view zip, std::string_view country,
                            std::string_view phone, std::string_view mobile, std::string_view fax,
                            std::string_view houseNumber) override;
    TXmlElement AddInformation(std::string_view description, std::string_view category, std::string_view content,
                               TDateTime created, TDateTime lastModified) override;
    TXmlElement AddPassword(std::string_view description, std::string_view username, std::string_view password,
                            std::string_view url, std::string_view comment, std::string_view category,
                            TDateTime lastModified, TDateTime expiryDate, TDateTime created,
                            TDateTime lastAccessed) override;
    TXmlElement AddPassword(std::string_view description, std::string_view username, std::string_view password,
                            std::string_view url, std::string_view custom, std::string_view comment,
                            std::string_view lastModified, std::string_view category) override;
    TXmlElement AddRemoteDesktopConnection(std::string_view description, std::string_view username,
                                           std::string_view password, std::string_view url, std::string_view comment,
                                           std::string_view category, TDateTime lastModified) override;
    TXmlElement AddSoftwareLicense(std::string_view description, std::string_view product, std::string_view version,
                                   std::string_view registeredName, std::string_view emailAddress,
                                   std::string_view licenseKey, std::string_view additionalKey,
                                   std::string_view downloadURL, std::string_view userName, std::string_view password,
                                   TDateTime lastModified, TDateTime created, TDateTime lastAccessed,
                                   TDateTime purchaseDate, TDateTime expires, std::string_view orderNumber,
                                   std::string_view category, std::string_view comments) override;
    TXmlElement AddSubGroup(std::string_view name, std::string_view category, std::string_view comments,
                            TDateTime lastModified) override;
    void AddCustomField(TXmlElement node, std::string_view name, std::string_view value, int32_t visible) override;
    void SaveToStream(TStream& stream) const override;
    void SetCurrentGroup(TXmlElement group) override;
    void WriteCategories(std::string_view plaintextCategories) override;

    // LASTMODIFIED of the entry item from a text: read with the date formats it
    // gets FMT and the fixed form, otherwise it keeps the text as it is.
    void WriteLastModified(TXmlElement item, std::string_view lastModified);

    // The document as text (what SaveToStream writes).
    std::string SaveToString() const;
    // The root PASSWORDFILE, the PASSWORDS element, the first group under
    // it (nullptr before one) and the current group.
    TXmlElement PasswordFileNode() const { return FPasswordFileNode.get(); }
    TXmlElement PasswordsNode() const { return FPasswordsNode; }
    TXmlElement RootGroupNode() const { return FRootGroupNode; }
    TXmlElement CurrentGroupNode() const { return FCurrentGroupNode; }
    // The entries added so far.
    int ItemCount() const { return FItemCount; }

    // The namespace the root declares.
    static constexpr std::string_view kNamespace = "https://www.norvane.com/schemas/passwordfile/7.0/passwordfile.xsd";

private:
    TXmlElement StartEntry(std::string_view description, int type);
    void WriteLogin(TXmlElement item, std::string_view username, std::string_view password, std::string_view url,
                    std::string_view category, std::string_view comment);
    void WriteDate(TXmlElement item, std::string_view name, TDateTime value, bool dateOnly);

    TXmlElement FCurrentCustomFieldsNode = nullptr;
    TXmlElement FCurrentGroupNode = nullptr;
    std::unique_ptr<TXmlNode> FPasswordFileNode;
    TXmlElement FPasswordsNode = nullptr;
    TXmlElement FRootGroupNode = nullptr;
    std::vector<std::string> FDateFormats;
    int FItemCount = 0;
};

}  // namespace nv
