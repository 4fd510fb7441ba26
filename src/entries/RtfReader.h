// A small reader of rich text (RTF) for the content row of information
// entries: paragraphs, line breaks, tabs, bold, italic and underline,
// Windows-1252 and Unicode escapes; font, colour and style tables, pictures
// and other destinations are skipped. Any other text is taken as plain text.
#pragma once

#include <string_view>

class QTextDocument;

namespace nv {

// The text starts as a rich-text document does ("{\rtf").
bool IsRichText(std::string_view text);

// Fills the document from the text: formatted when it is rich text, else
// the text unchanged. Nesting is limited; what lies deeper is skipped.
void LoadRichText(QTextDocument& document, std::string_view text);

}  // namespace nv
