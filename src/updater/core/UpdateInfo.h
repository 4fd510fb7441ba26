// The update-information file that the update server publishes: an XML
// document whose root's child elements are the offers, in file order (their
// element names are not examined). Read with libxml2 without network access,
// DTDs or entities; a document that declares an entity is refused.
//
//   <updates>
//     <setup edition="STANDARD" number="16.0.6" importance="2"
//            setupfile="v16/norvane16.deb" date="2026-12-01">Norvane 16</setup>
//   </updates>
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

struct TUpdateOffer {
    std::string Edition;    // compared with the installed edition, case ignored
    std::string Number;     // "major.minor.release"
    int Importance = 1;     // 0 Optional .. 3 Critical; missing, not a number or out of range: 1
    std::string SetupFile;  // absolute or relative to the information file; empty: the default setup
    std::string Date;       // as written; empty when missing
    std::string Name;       // the element's text, trimmed
};

// An information file that is no well-formed document, is refused or too large.
class EUpdateInfoError : public Exception {
public:
    using Exception::Exception;
};

// The largest information file read, and the most offers taken from one.
inline constexpr size_t kMaxUpdateInfoSize = 1 << 20;
inline constexpr size_t kMaxUpdateOffers = 1000;

// All offers of the document, in order. Throws EUpdateInfoError.
std::vector<TUpdateOffer> ReadUpdateInfo(std::string_view bytes);

// The offers the installation may take, in order: those of its edition whose
// number is newer than the bar, which starts at the installed version and
// rises to each offer taken. An offer therefore shows only when it is newer
// than every earlier one taken.
std::vector<TUpdateOffer> SelectNewerOffers(const std::vector<TUpdateOffer>& offers, std::string_view installedVersion,
                                            std::string_view edition);

}  // namespace nv
