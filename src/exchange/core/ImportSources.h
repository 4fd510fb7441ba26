// One function per import source, as ImportFrom dispatches them. Each takes
// the file's bytes and never raises.
#pragma once

#include <string_view>

#include "exchange/core/ImportOptions.h"
#include "exchange/core/ImportResult.h"

namespace nv {

// Declares the readers in the order of the TImportSource values, all with one signature, so a
// dispatcher can treat them alike. The bytes are only viewed, so the caller keeps the buffer alive
// during the call. As nothing is raised, a failure shows in the returned result alone, which is
// why ignoring it draws a compiler warning.
[[nodiscard]] TImportResult ImportNorvaneXml(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportMappedCsv(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportDatabaseFile(std::string_view bytes, const TImportOptions& options);
// Several sources share the pattern *.xml, so the file name cannot tell this reader's input from
// that of the others; the chosen TImportSource has to.
[[nodiscard]] TImportResult ImportKaspersky(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportKeePassXml(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportPasswordSafeXml(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportAlleMeinePassworte(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportStickyPassword(std::string_view bytes, const TImportOptions& options);
// Takes plain text, the one source whose caption names *.txt.
[[nodiscard]] TImportResult ImportOnePassword(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportLastPass(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportAnyPassword(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportRoboForm(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportMSecure(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportKeeper(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportDashlane(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportPasswordAgent(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportSafeInCloud(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportSplashID(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportZohoVault(std::string_view bytes, const TImportOptions& options);
// The two custom sources are numbers 19 and 21, with ImportMatesoCsv between them as 20; keep that
// gap in mind when matching declarations to enumerators.
[[nodiscard]] TImportResult ImportCustom1(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportMatesoCsv(std::string_view bytes, const TImportOptions& options);
[[nodiscard]] TImportResult ImportCustom2(std::string_view bytes, const TImportOptions& options);

// The failure of a source whose reader is not part of this build.
[[nodiscard]] TImportResult ImportNotAvailable(std::string_view sourceName);

}  // namespace nv
