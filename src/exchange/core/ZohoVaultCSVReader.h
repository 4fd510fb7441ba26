// The Zoho Vault CSV export: a header, commas only, the secrets of a record
// as "name:value" lines in column 3.
#pragma once

#include <string>
#include <string_view>

#include "exchange/core/CSVReader.h"

namespace nv {

class TZohoVaultCSVReader : public TCSVReader {
public:
    explicit TZohoVaultCSVReader(std::string_view input, const TImportOptions& options = {});

    // The value after the first colon of the first line of the secret data
    // whose name matches (ASCII case ignored), untrimmed; empty when none.
    static std::string SecretValue(std::string_view secretData, std::string_view name);

protected:
    void ConvertLine() override;
    std::string GetImportSource() const override { return "Zoho Vault"; }
};

}  // namespace nv
