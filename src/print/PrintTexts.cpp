/*
 * Holds the texts of the print dialog and of the report in one table of identifier and English
 * text. PrintFormTexts hands out the whole table, while PrintText looks up a single entry, as the
 * report does for its labels and its page footer. Both read the same constant table, so a text is
 * changed in one place.
 */
#include "print/PrintTexts.h"

#include "gui/Texts.h"

namespace nv {

namespace {

// The identifiers are a contract with the code that asks for them, so renaming one means changing
// its callers too. The numbers in "sort0" to "sort8" match the values of TPrintSortColumn, for
// example "sort3" and pscModified = 3, so a new column needs its text under the matching number.
// Placeholders must stay in the texts: "IDS_6" becomes the footer's page format with two %d, and
// "txtUnableToWrite" takes a %s.
const TFormTexts kPrintTexts("TfrmHTMLReport", {
    {"Caption", "Print Entries"},
    // The report.
    {"IDS_5", "Attachment:"},
    {"IDS_6", "Page %d of %d"},
    {"strSUsername", "User name"},
    {"strSPassword", "Password"},
    {"strSLastModified", "Last modified:"},
    {"strSExpiryDate", "Expiry date:"},
    {"strSImportance", "Importance:"},
    {"strSComments", "Comments:"},
    {"strSCategory", "Category:"},
    {"strSTags", "Tags:"},
    {"strSAuthor", "Author:"},
    {"txtUnableToWrite", "Unable to write to %s"},
    {"txtNoPrinter", "No printer driver is currently installed."},
    {"txtPrinterFailed", "The printer could not print the pages."},
    {"txtPdfFiles", "PDF files (*.pdf)"},
    // The selection.
    {"grpEntries", "Print entries"},
    {"grpFields", "Print fields"},
    {"rbPrintAll", "All passwords"},
    {"rbPrintSelected", "Selected passwords:"},
    {"chkRecursive", "Include sub-folders"},
    {"colName", "Name"},
    {"lblSortColumn", "Ordered by:"},
    {"lblSortOrder", "Direction:"},
    {"sort0", "Description"},
    {"sort1", "Importance"},
    {"sort2", "Password"},
    {"sort3", "Modification Date"},
    {"sort4", "Expiration Date"},
    {"sort5", "User Name"},
    {"sort6", "URL"},
    {"sort7", "Comment"},
    {"sort8", "Category"},
    {"txtAscending", "ascending"},
    {"txtDescending", "descending"},
    {"tbCheckAll", "Check All"},
    {"tbUncheckAll", "Uncheck All"},
    {"TBXItem3", "Invert Selection"},
    {"tbxIcons", "Icons"},
    {"tbxSmallIcons", "Small Icons"},
    {"tbxList", "List"},
    {"tbxDetails", "Details"},
    // The fields.
    {"ckboxDescription", "Description"},
    {"ckboxImportance", "Importance"},
    {"ckboxPass", "Password"},
    {"ckboxCreation", "Last modified"},
    {"ckboxExpiry", "Expiry date"},
    {"ckboxUser", "User name"},
    {"ckboxUrl", "URL"},
    {"ckboxComment", "Comment"},
    {"ckboxCategory", "Category"},
    {"ckboxCustomFields", "Custom Fields"},
    {"ckboxTANs", "TANs"},
    {"ckboxAttachments", "Attachments"},
    {"ckboxType", "Type"},
    {"ckboxLastAccessed", "Last accessed"},
    {"ckboxTags", "Tags"},
    {"ckboxAuthor", "Author"},
    // The layout.
    {"grpGeneral", "General"},
    {"lblTitle", "Title:"},
    {"rbPortrait", "Portrait orientation"},
    {"rbLandscape", "Landscape orientation"},
    {"grpMargins", "Margins (mm)"},
    {"lblLeft", "Left:"},
    {"lblTop", "Top:"},
    {"lblRight", "Right:"},
    {"lblBottom", "Bottom:"},
    {"grpFonts", "Fonts"},
    {"lblTitleFont", "Title:"},
    {"lblGroupsFont", "Folders:"},
    {"lblEntriesFont", "Entries:"},
    {"txtClickFont", "Click here to change the font."},
    {"btnPrint", "Print"},
    {"btnCancel", "Cancel"},
    // The tool bar.
    {"acFirst", "First"},
    {"acFirst.Hint", "First page"},
    {"acPrevious", "Previous page"},
    {"acPrevious.Hint", "Previous page"},
    {"acNext", "Next"},
    {"acNext.Hint", "Next page"},
    {"acLast", "Last"},
    {"acLast.Hint", "Last page"},
    {"acZoomOut", "Zoom Out"},
    {"acZoomIn", "Zoom In"},
    {"tbZoom.Hint", "Zoom"},
    {"txtPageFit", "Page Fit"},
    {"txtPageWidth", "Page Width"},
    {"acExport", "Export to PDF"},
    {"acViewContent", "Content"},
    {"acViewLayout", "Layout"},
});

}  // namespace

// The reference points to a constant of this file that lasts until the program ends, so callers
// may keep it but do not own it.
const TFormTexts& PrintFormTexts() {
    return kPrintTexts;
}

// Returns the text by value, so the caller may alter it, as Label does when it adds a colon.
QString PrintText(std::string_view id) {
    return kPrintTexts(id);
}

}  // namespace nv
