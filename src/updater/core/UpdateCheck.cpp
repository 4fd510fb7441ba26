/*
 * Finds the updates an installation can take and brings a chosen setup onto the disk. Search
 * fetches the information and its signature, verifies, parses and filters it, then probes each
 * remaining offer to build the rows. Download takes such a row, uses the size the probe left in
 * it, and fills in LocalFile and Signature, which Verified later checks again.
 */
#include "updater/core/UpdateCheck.h"

#include <cstdio>
#include <unistd.h>

#include "updater/core/UpdateSignature.h"
#include "updater/core/UpdateUrl.h"

namespace nv {

namespace {

// A signature file holds 64 bytes; anything much larger is no signature.
constexpr size_t kMaxSignatureFile = 1024;

}  // namespace

// FInfoURL is computed from FSettings, so FSettings must stay declared before it. The transfer is
// held by reference and has to outlive this object.
TUpdateCheck::TUpdateCheck(TUpdateCheckSettings settings, TUpdateTransfer& transfer)
    : FSettings(std::move(settings)), FTransfer(transfer), FInfoURL(UpdateInfoURL(FSettings.Server)) {}

std::vector<TUpdateRow> TUpdateCheck::Search(
    const std::function<void()>& read, const std::function<void(const TUpdateRow&, const std::string&)>& probeFailed) {
    if (FInfoURL.empty()) throw EUpdateCheckError(TUpdateFailure::NoServer, "No update server is set.");
    std::string info, signature;
    try {
        info = FTransfer.Fetch(FInfoURL, kMaxUpdateInfoSize);
        signature = FTransfer.Fetch(SignatureURL(FInfoURL), kMaxSignatureFile);
    } catch (const EUpdateTransferError& e) {
        throw EUpdateCheckError(TUpdateFailure::Transfer, e.Message());
    }
    // The check comes before the parsing, so the XML reader is only given bytes that the key has
    // signed.
    if (!VerifyUpdateSignature(info, signature, FSettings.PublicKey))
        throw EUpdateCheckError(TUpdateFailure::Signature, "The signature of the update information is not valid.");
    std::vector<TUpdateOffer> offers;
    try {
        offers = ReadUpdateInfo(info);
    } catch (const EUpdateInfoError& e) {
        EUpdateCheckError error(TUpdateFailure::Format, e.Message());
        error.AddDetail(e.Detail());
        throw error;
    }
    if (read) read();
    std::vector<TUpdateRow> rows;
    for (const TUpdateOffer& offer : SelectNewerOffers(offers, FSettings.InstalledVersion, FSettings.Edition)) {
        TUpdateRow row;
        row.Offer = offer;
        // A relative SetupFile is resolved against the information file's address, not against the
        // server's root.
        row.SetupURL = offer.SetupFile.empty() ? DefaultSetupURL(FSettings.Server)
                                               : CombineUpdateURL(FInfoURL, offer.SetupFile);
        try {
            if (!IsHttpsURL(row.SetupURL))
                throw EUpdateTransferError(TTransferFailure::NotHttps,
                                           "Only HTTPS addresses are allowed: " + row.SetupURL);
            const TProbeResult probe = FTransfer.Probe(row.SetupURL);
            row.Size = probe.Size;
            row.ProbeDate = probe.LastModified > 0 ? probe.LastModified : std::time(nullptr);
        } catch (const EUpdateTransferError& e) {
            if (probeFailed) probeFailed(row, e.Message());
            // One refused or unreachable setup drops only its own row; the search goes on with the
            // next offer.
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TUpdateCheck::Download(TUpdateRow& row, const TDownloadFolder& folder, int index,
                            const TTransferProgress& progress) {
    // Cleared first, so that after a failed download the row has no file and Verified returns
    // false.
    row.LocalFile.clear();
    row.Signature.clear();
    const std::string target = folder.FileFor(index, row.SetupURL);
    // The data stays under the ".part" name until its signature holds. A leftover of that name is
    // removed first, because the transfer creates the file exclusively and would fail on it.
    const std::string part = target + ".part";
    ::unlink(part.c_str());
    FTransfer.Download(row.SetupURL, part, row.Size, progress);
    std::string signature;
    try {
        // The transfer removes its file only when its own download fails. From here on the
        // finished part file belongs to this method, so each failure path below unlinks it.
        signature = FTransfer.Fetch(SignatureURL(row.SetupURL), kMaxSignatureFile);
    } catch (...) {
        ::unlink(part.c_str());
        throw;
    }
    if (!VerifyUpdateFileSignature(part, signature, FSettings.PublicKey)) {
        ::unlink(part.c_str());
        throw EUpdateCheckError(TUpdateFailure::Signature, "The signature of the setup file is not valid.");
    }
    if (std::rename(part.c_str(), target.c_str()) != 0) {
        ::unlink(part.c_str());
        throw EUpdateTransferError(TTransferFailure::File, "The file cannot be written.");
    }
    row.LocalFile = target;
    row.Signature = signature;
}

// Reads the whole file again instead of remembering the earlier result, so a change made since the
// download is noticed.
bool TUpdateCheck::Verified(const TUpdateRow& row) const {
    return !row.LocalFile.empty() && VerifyUpdateFileSignature(row.LocalFile, row.Signature, FSettings.PublicKey);
}

}  // namespace nv
