/*
 * Decides whether an offered version is newer by cutting both texts at their points into three
 * numbers and comparing those, so 1.10.0 counts as newer than 1.9.5 although it sorts lower as
 * text.
 */
#include "updater/core/UpdateVersion.h"

#include "base/StrUtils.h"

namespace nv {

namespace {

struct TVersionParts {
    int Major = 0, Minor = 0, Release = 0;
};

int VersionNumber(std::string_view text) {
    int value = 0;
    return TryStrToInt(text, value) ? value : 0;
}

bool SplitVersion(std::string_view text, TVersionParts& parts) {
    const size_t first = text.find('.');
    if (first == std::string_view::npos) return false;
    const size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos) return false;
    const size_t third = text.find('.', second + 1);
    parts.Major = VersionNumber(text.substr(0, first));
    parts.Minor = VersionNumber(text.substr(first + 1, second - first - 1));
    parts.Release = VersionNumber(
        text.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
    return true;
}

}  // namespace

bool IsNewerVersion(std::string_view current, std::string_view offer) {
    TVersionParts have, offered;
    if (!SplitVersion(current, have) || !SplitVersion(offer, offered)) return false;
    if (offered.Major != have.Major) return false;
    // With 2.3.4 installed, 2.4.0 wins by its minor alone.
    return offered.Minor > have.Minor || (offered.Minor == have.Minor && offered.Release > have.Release);
}

}  // namespace nv
