// The XML export of Sticky Password: web accounts linked by id to their
// logins, identities with their credit cards as typed role values, and
// secure memos as hexadecimal UTF-16LE rich text. Written as password,
// identity, credit-card and information entries into one import group.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "exchange/core/XMLReader.h"

namespace nv {

class TStickyPasswordXMLReader : public TXMLReader {
public:
    // An id attribute that is no number.
    static constexpr int32_t kNoId = std::numeric_limits<int32_t>::min();

    // How attributes are read: ids as numbers, dates in the options' formats.
    struct TAttributeReader {
        const TImportOptions& Options;
        std::string Text(const xmlNode* node, std::string_view name) const;
        int32_t Id(const xmlNode* node, std::string_view name) const;
        TDateTime Date(const xmlNode* node, std::string_view name) const;
    };

    struct TEntity {
        int32_t ID = kNoId;
        TDateTime Created = 0;
        TDateTime Modified = 0;
        void ReadEntity(const xmlNode* node, const TAttributeReader& read);
    };
    struct TLogin : TEntity {
        std::string Name;
        std::string Password;
        TDateTime Expiration = 0;
        static TLogin Create(const xmlNode* node, const TAttributeReader& read);
    };
    using TLoginIndex = std::unordered_map<int32_t, const TLogin*>;
    struct TLoginLink : TEntity {
        int32_t ParentID = kNoId;
        int32_t SourceLoginID = kNoId;
        static TLoginLink Create(const xmlNode* node, const TAttributeReader& read);
        // The first login with the link's source id; nullptr for none.
        const TLogin* FindLogin(const TLoginIndex& logins) const;
    };
    struct TAccount : TEntity {
        std::string Name;
        std::string Link;
        std::string Comments;
        int32_t ParentID = kNoId;
        int32_t AutoSubmitLoginID = kNoId;
        std::vector<TLoginLink> FLoginLinks;
        static TAccount Create(const xmlNode* node, const TAttributeReader& read);
        void Save(INorvaneXML& nv, const TLoginIndex& logins) const;
    };
    struct TRoleValuesEntity : TEntity {
        std::string Name;
        virtual ~TRoleValuesEntity() = default;
        virtual void SetRoleValue(int32_t roleType, const std::string& value) = 0;
        void ReadRoleValues(const xmlNode* node, const TAttributeReader& read);
    };
    struct TCreditCard : TRoleValuesEntity {
        std::string CardType, CardNumber, ValidationCode, CardHolderName, IssuingBank, CustomerSevicePhone,
            InternationalServicePhone, PIN;
        TDateTime ValidFromDate = 0;
        TDateTime Expiration = 0;
        void SetRoleValue(int32_t roleType, const std::string& value) override;
        void Save(INorvaneXML& nv) const;
    };
    struct TIdentity : TRoleValuesEntity {
        std::string Title, FirstName, MiddleName, LastName, Sex, PlaceOfBirth, HomePhone, MobilePhone, Fax, Website,
            Email, YahooID, MSNID, AOLName, SkypeName, ICQNumber, PreferredLogin, SecurityQuestion, SecurityAnswer,
            City, Province, ZIP, AddressLine1, AddressLine2, Company, Department, JobTitle, WorkPhone,
            CompanyWebsite, VATNo, CompanyID;
        TDateTime Birthday = 0;
        std::vector<std::unique_ptr<TCreditCard>> FCreditCards;
        void SetRoleValue(int32_t roleType, const std::string& value) override;
        void Save(INorvaneXML& nv) const;
    };
    struct TSecureMemo : TEntity {
        std::string Name;
        std::string Text;
        static TSecureMemo Create(const xmlNode* node, const TAttributeReader& read);
        void Save(INorvaneXML& nv) const;
    };

    explicit TStickyPasswordXMLReader(const TImportOptions& options);

    void SaveToNorvane(INorvaneXML& nv) override;

protected:
    void ReadDocument(const xmlNode* root) override;

private:
    std::vector<TAccount> FAccounts;
    std::vector<std::unique_ptr<TIdentity>> FIdentities;
    std::vector<TLogin> FLogins;
    std::vector<TSecureMemo> FSecureMemos;
    TImportOptions FOptions;
};

// The text of a secure memo: pairs of hexadecimal digits (up to the first
// pair that is none) as UTF-16LE bytes of an RTF document, as plain text.
std::string DecodeStickySecureMemo(std::string_view hexText);

// The export converted into nv (see ConvertWithXMLReader).
[[nodiscard]] TXMLReadStatus ReadStickyPasswordXML(std::string_view input, const TImportOptions& options,
                                                   INorvaneXML& nv);

}  // namespace nv
