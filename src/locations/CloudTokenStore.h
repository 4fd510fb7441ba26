// Where the cloud drives keep their tokens: the desktop's keyring (the
// Secret Service) when one answers, else the token file "clouds.dat" in the
// configuration folder (an ini file, one section per drive, mode 0600, the
// values protected). A token saved to the keyring leaves no copy in the file.
#pragma once

#include <string>

#include "locations/core/CloudDrives.h"

namespace nv {

class TCloudTokenStore : public ICloudTokenStore {
public:
    // useKeyring false: the file alone (tests, portable mode).
    TCloudTokenStore(std::string fileName, bool useKeyring);
    TCloudTokens Load(const std::string& section) override;
    void Save(const std::string& section, const TCloudTokens& tokens) override;
    void Erase(const std::string& section) override;
    const std::string& FileName() const { return FFileName; }

private:
    bool KeyringLoad(const std::string& section, TCloudTokens& tokens);
    bool KeyringSave(const std::string& section, const TCloudTokens& tokens);
    void KeyringErase(const std::string& section);
    std::string FFileName;
    bool FUseKeyring;
};

// "clouds.dat" in the configuration folder.
std::string CloudTokenFileName();
// The drive's addresses: the provider's own, or the server of the settings
// file's [Cloud] section "<provider>Server" in their place.
TCloudEndpoints CloudEndpointsOf(TCloudProvider provider);
TCloudApp CloudAppOf(TCloudProvider provider);
// The endpoints with scheme, host and port replaced by those of base.
TCloudEndpoints RebaseEndpoints(const TCloudEndpoints& endpoints, const std::string& base);

}  // namespace nv
