// Grants of a shared database: rights of a server user or group on the whole
// database and on single entries, for a period, with optional seals.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/StringList.h"

namespace nv {

class TXmlNode;

// The server's fixed super-administrator account, issuer of new grants.
inline constexpr const char* kSuperAdministratorID = "FB587AA2-98BE-4C40-A39A-7D28C5F51E20";
// Every right but 0x1000, share (0x20000) and seal (0x40000).
inline constexpr uint32_t kDefaultGrantRights = 0xFFF9EFFFu;

class TPWDAccessRights {
public:
    TPWDAccessRights();

    std::string UserID;
    uint32_t Attr = 0;
    uint32_t AttrDeny = 0;
    TStringList ItemAllowRights;
    TStringList ItemDenyRights;
    std::string Issuer = kSuperAdministratorID;
    TDateTime ValidFrom = 0;
    TDateTime ExpiryDate = 0;
    std::string ID;
    uint32_t SealStatus = 0;
    TStringList Approvers;

    void AssignTo(TPWDAccessRights& dest) const;

    bool IsActive() const;
    bool IsExpired() const;
    bool IsWaiting() const;
    // The same questions against a given day (today's local date by default).
    bool IsActiveOn(TDateTime today) const;
    bool IsExpiredOn(TDateTime today) const;
    bool IsWaitingOn(TDateTime today) const;

    // Appends the pairs of the JSON form to the object, in their fixed order.
    void SaveToJSON(nlohmann::ordered_json& object) const;
    // Absent or unreadable pairs leave their property unchanged.
    void LoadFromJSON(const nlohmann::json& object);
    void SaveToXML(TXmlNode& item) const;
    // Raises EConvertError on an absent ID or UserID, a non-numeric number or a date out of range.
    void LoadFromXML(const TXmlNode& item);
};

class TPWDAccessUsers {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TPWDAccessRights& GetItem(int index) { return *FItems.at(static_cast<size_t>(index)); }
    const TPWDAccessRights& GetItem(int index) const { return *FItems.at(static_cast<size_t>(index)); }
    void SetItem(int index, const TPWDAccessRights& value) { value.AssignTo(GetItem(index)); }

    // A new grant with every default right (kDefaultGrantRights).
    TPWDAccessRights& Add();
    // A new grant with the constructor's values (Attr 0), as a reader fills it.
    TPWDAccessRights& AddEmpty();
    void Delete(int index);
    void Clear() { FItems.clear(); }

    // ASCII case is ignored; nullptr when absent.
    TPWDAccessRights* FindByFingerPrint(std::string_view id) const;
    TPWDAccessRights* FindByID(std::string_view userID) const;

    void Assign(const TPWDAccessUsers& source);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<TPWDAccessRights>> FItems;
};

}  // namespace nv
