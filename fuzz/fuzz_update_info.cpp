// Reads arbitrary bytes as an update-information file and selects the offers
// an installation would list. The selection must keep its promise: each
// listed offer is of the edition and newer than the one before it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/StrUtils.h"
#include "updater/core/UpdateInfo.h"
#include "updater/core/UpdateUrl.h"
#include "updater/core/UpdateVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto offers = ReadUpdateInfo(bytes);
        std::string bar = "16.0.5";
        for (const TUpdateOffer& offer : SelectNewerOffers(offers, bar, "STANDARD")) {
            if (!SameText(offer.Edition, "STANDARD") || !IsNewerVersion(bar, offer.Number)) std::abort();
            if (offer.Importance < 0 || offer.Importance > 3) std::abort();
            bar = offer.Number;
            (void)CombineUpdateURL("https://updates.example.org/download/norvane16.info", offer.SetupFile);
        }
    } catch (const EUpdateInfoError&) {
    }
    return 0;
}
