// Sources whose readers are not built yet: the vendor converters, the mapped and fixed-layout CSV and the XML readers.
// Each function leaves this file when its reader comes.
#include "exchange/core/ImportSources.h"

namespace nv {

// Input and options stay unnamed because neither is read: empty, malformed and well-formed text
// all give the same result, and nothing is converted.
TImportResult ImportMappedCsv(std::string_view, const TImportOptions&) {
    // The label is all that differs from one of these functions to the next, so one added by
    // copying needs its own text here.
    return ImportNotAvailable("CSV");
}

// Once a reader supplies a function of this name and signature, this definition has to go in the
// same change, or the program holds two definitions and fails to link.
TImportResult ImportPasswordSafeXml(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Password Safe XML");
}

TImportResult ImportStickyPassword(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Sticky Password XML");
}

TImportResult ImportLastPass(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("LastPass CSV");
}

TImportResult ImportAnyPassword(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("AnyPassword CSV");
}

TImportResult ImportRoboForm(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("RoboForm CSV");
}

TImportResult ImportMSecure(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("mSecure CSV");
}

TImportResult ImportKeeper(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Keeper CSV");
}

TImportResult ImportDashlane(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Dashlane CSV");
}

TImportResult ImportPasswordAgent(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Password Agent XML");
}

TImportResult ImportSafeInCloud(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("SafeInCloud XML");
}

TImportResult ImportSplashID(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("SplashID CSV");
}

// Here and for Custom 2 the label names no file format, unlike the labels that end in CSV or XML.
TImportResult ImportCustom1(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Custom 1");
}

TImportResult ImportMatesoCsv(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Password Safe Mateso CSV");
}

TImportResult ImportCustom2(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Custom 2");
}

}  // namespace nv
