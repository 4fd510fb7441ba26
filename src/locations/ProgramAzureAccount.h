// The program's Azure AD account, set up from the settings: the application
// id of the [Cloud] section's OneDrive registration (the same Azure AD
// application), that section's OneDrive server in place of the identity
// platform's and Graph's hosts, and the tokens of the settings container.
// Installed at start as the program's Azure AD sign-in and as the source of
// the Azure AD identities that open databases protected by such an account.
// The wait for the browser runs behind the progress window with Cancel.
#pragma once

#include <functional>
#include <string>

namespace nv {

class TAzureAccount;

// Made on first use.
TAzureAccount& ProgramAzureAccount();
void InstallProgramAzureAccount();
// Uninstalls and frees it (at program end, before the settings container goes).
void ReleaseProgramAzureAccount();
// Opens the sign-in and sign-out pages on the main thread (default: the
// desktop's browser; tests follow the pages themselves). Empty: the default.
void SetAzureBrowser(std::function<bool(const std::string& url)> open);

}  // namespace nv
