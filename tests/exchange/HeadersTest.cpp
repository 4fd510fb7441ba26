/*
 * Includes the exchange headers side by side, so that they must compile together, and checks the
 * file pattern and captions of import sources.
 */
#include <gtest/gtest.h>

#include "exchange/core/CSVParser.h"
#include "exchange/core/CommonCSVReader.h"
#include "exchange/core/DateConverter.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/Import.h"
#include "exchange/core/ImportPrompt.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/NorvaneXML.h"
#include "exchange/core/TextDecoding.h"
#include "exchange/core/TextTools.h"
#include "exchange/core/ZohoVaultCSVReader.h"

TEST(ImportSource, CaptionsAndPatterns) {
    EXPECT_EQ(nv::ImportSourcePattern(nv::TImportSource::KeePassXml), "*.xml");
    EXPECT_EQ(nv::ImportSourceCaption(nv::TImportSource::Custom2), "Custom 2 (*.csv)");
    // A number without a caption gives an empty string, not an error.
    EXPECT_EQ(nv::ImportSourceCaption(static_cast<nv::TImportSource>(22)), "");
}
