// Small readers over a parsed libxml2 tree, shared by the importers that
// walk a foreign document element by element.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Log.h"

namespace nv {

// The importers' log lines.
extern LogCategory lcExchange;

// The auto-complete sequence of an imported login.
inline constexpr const char* kLoginSequence = "<USER><TAB><PASS><ENTER>";

// The message of an import whose document lacks the element it is built on.
inline constexpr const char* kInvalidDataText = "The data is invalid.";

// The node itself or the first element after it among its siblings; nullptr when none.
const xmlNode* FirstElement(const xmlNode* node);
// The next element sibling.
const xmlNode* NextElement(const xmlNode* node);
// The element's name compared exactly, respectively without regard to ASCII case.
bool NameIs(const xmlNode* node, std::string_view name);
bool NameIsNoCase(const xmlNode* node, std::string_view name);
// The first child element of that name; nullptr when none.
const xmlNode* FirstChildElement(const xmlNode* parent, std::string_view name);
const xmlNode* FirstChildElementNoCase(const xmlNode* parent, std::string_view name);

bool HasAttribute(const xmlNode* node, const char* name);
// Empty when missing.
std::string Attribute(const xmlNode* node, const char* name);
// The text of the element and everything below it.
std::string ElementText(const xmlNode* node);

// The count digits at from as a number; false when one is no digit or the text is shorter.
bool ReadDigits(std::string_view text, size_t from, size_t count, int& value);

// Year, month, day, hour, minute and second at the positions of
// "yyyy-mm-ddThh:nn:ss"; the characters between them and anything after are
// not looked at. 0 when the digits name no date and time.
TDateTime ParseISODateTime(std::string_view text);

// Bytes in the named encoding (as a document declares it) as UTF-8; an
// unknown name, or bytes that are not valid in it, read as UTF-8 when valid
// and else as Windows-1252.
std::string DecodeXmlBytes(std::string_view bytes, std::string_view encoding);

}  // namespace nv
