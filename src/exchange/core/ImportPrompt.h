// What an import asks the user while it runs (the wizard implements it).
#pragma once

#include <string>

namespace nv {

class IImportPrompt {
public:
    virtual ~IImportPrompt() = default;
    // The password of an encrypted source; source names the file or format.
    // False when the user cancels. The caller clears the password after use.
    [[nodiscard]] virtual bool AskPassword(const std::string& source, std::string& password) = 0;
};

}  // namespace nv
