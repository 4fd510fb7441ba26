// The search for updates and the download of a setup, without the window:
// the information file is fetched from the update server, verified against
// its detached signature and read; the offers newer than the installation
// are probed; a setup is downloaded into the private folder and kept only
// when its own signature verifies.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"
#include "updater/core/DownloadFolder.h"
#include "updater/core/UpdateInfo.h"
#include "updater/core/UpdateTransfer.h"

namespace nv {

struct TUpdateCheckSettings {
    std::string Server;            // the update server's address; empty: none set
    std::string InstalledVersion;  // "major.minor.release"
    std::string Edition = "STANDARD";
    TKey256 PublicKey{};           // the key that signs information and setups
};

// One listed offer: the offer, where its setup lies and what the probe said.
struct TUpdateRow {
    TUpdateOffer Offer;
    std::string SetupURL;
    int64_t Size = 0;       // as the probe announced; 0 when unknown
    time_t ProbeDate = 0;   // the setup's Last-Modified, else the time of the probe
    std::string LocalFile;  // once downloaded and verified
    std::string Signature;  // of the downloaded file
};

enum class TUpdateFailure { NoServer, Transfer, Signature, Format };

class EUpdateCheckError : public Exception {
public:
    EUpdateCheckError(TUpdateFailure failure, std::string message) : Exception(std::move(message)), FFailure(failure) {}
    TUpdateFailure Failure() const { return FFailure; }

private:
    TUpdateFailure FFailure;
};

class TUpdateCheck {
public:
    TUpdateCheck(TUpdateCheckSettings settings, TUpdateTransfer& transfer);

    const std::string& InfoURL() const { return FInfoURL; }

    // The rows of the offers to list. read() runs once the information file
    // has been verified and read; probeFailed() for each offer left out
    // because its setup address is refused or its probe failed. Throws
    // EUpdateCheckError.
    std::vector<TUpdateRow> Search(const std::function<void()>& read,
                                   const std::function<void(const TUpdateRow&, const std::string&)>& probeFailed);

    // Downloads the row's setup into the folder as its index-th file, checks
    // its signature and sets LocalFile; a failed or unverified file is
    // removed. Throws EUpdateTransferError or EUpdateCheckError.
    void Download(TUpdateRow& row, const TDownloadFolder& folder, int index, const TTransferProgress& progress);

    // The downloaded file still exists and still carries its signature.
    bool Verified(const TUpdateRow& row) const;

private:
    TUpdateCheckSettings FSettings;
    TUpdateTransfer& FTransfer;
    std::string FInfoURL;
};

}  // namespace nv
