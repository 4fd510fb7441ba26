/*
 * Converts Zoho Vault records into password or remote desktop entries. ConvertLine reads the
 * fields of the current record and uses SecretValue to pick named values out of the secret column.
 * The SecretType value found there decides which kind of entry is written and which names are
 * looked up.
 */
#include "exchange/core/ZohoVaultCSVReader.h"

#include "base/StrUtils.h"

namespace nv {

TZohoVaultCSVReader::TZohoVaultCSVReader(std::string_view input, const TImportOptions& options)
    : TCSVReader(input, options) {
    SetHasHeader(true);
    SetStrictDelimiter(true);
}

// Walks the lines and stops at the first match. Since the split is at the first colon,
// "Password:a:b" gives "a:b" for "Password".
std::string TZohoVaultCSVReader::SecretValue(std::string_view secretData, std::string_view name) {
    size_t start = 0;
    while (start <= secretData.size()) {
        size_t end = secretData.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = secretData.size();
        const std::string_view line = secretData.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && AnsiSameText(line.substr(0, colon), name))
            return std::string(line.substr(colon + 1));
        if (end == secretData.size()) break;
        // CR LF counts as one break: in "a:1\r\nb:2" the line ends at 3 and the next starts at 5.
        // A lone CR or LF advances by one.
        start = end + (secretData[end] == '\r' && end + 1 < secretData.size() && secretData[end + 1] == '\n' ? 2 : 1);
    }
    return {};
}

// A record whose type matches none of the branches adds no entry. A name missing from the secret
// data gives an empty field, not an error.
void TZohoVaultCSVReader::ConvertLine() {
    TCSVParser& csv = CSV();
    const std::string_view secret = csv.FieldView(3);
    const std::string type = SecretValue(secret, "SecretType");
    const std::string_view description = csv.FieldView(0), url = csv.FieldView(2), comment = csv.FieldView(4),
                           category = csv.FieldView(9);
    INorvaneXML& xml = XML();
    if (AnsiSameText(type, "Web Account")) {
        xml.AddPassword(description, SecretValue(secret, "User Name"), SecretValue(secret, "Password"), url, comment,
                        category, 0, 0, 0, 0);
    } else if (AnsiSameText(type, "Unix") || AnsiSameText(type, "Windows")) {
        xml.AddRemoteDesktopConnection(description, SecretValue(secret, "User Name"), SecretValue(secret, "Password"),
                                       url, comment, category, 0);
    } else if (AnsiSameText(type, "Bank Account")) {
        // The online banking login takes the place of user name and password, so a bank account is
        // written as a password entry.
        xml.AddPassword(description, SecretValue(secret, "Online Banking ID"),
                        SecretValue(secret, "Online Banking Password"), url, comment, category, 0, 0, 0, 0);
    }
}

}  // namespace nv
