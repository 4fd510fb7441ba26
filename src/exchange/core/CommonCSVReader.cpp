/*
 * Runs a caller-supplied step on each CSV record; both kinds of step end up in the one stored
 * three-argument function.
 */
#include "exchange/core/CommonCSVReader.h"

namespace nv {

void TCommonCSVReader::SetProcessLine(TCSVConverterSubProc processLine) {
    // Wrapped, an empty step would count as set and throw std::bad_function_call at the first
    // record.
    if (!processLine) {
        FProcessLine = nullptr;
        return;
    }
    FProcessLine = [step = std::move(processLine)](INorvaneXML& xml, TCSVParser& csv,
                                                    const TCSVConversionExtraData&) { step(xml, csv); };
}

void TCommonCSVReader::BeginConversion() {
    TCSVReader::BeginConversion();
    FData.RootGroup = RootGroup();
}

void TCommonCSVReader::ConvertLine() {
    if (FProcessLine) FProcessLine(XML(), CSV(), FData);
}

}  // namespace nv
