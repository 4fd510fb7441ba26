// The forms description: the login forms of a page as the XML text that the
// page helper hands the main program (AfterLoadForm, BeforePostForm) and
// reads back filled, and its transport as Base64 of AES under the built-in
// string key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "webform/WebPage.h"

namespace nv {

// The login forms of one run and their form indexes (parallel).
using TFormsArray = std::vector<IWebForm*>;
using TIndexesArray = std::vector<int32_t>;

// & < > ' " replaced by their entities, in that order.
std::string EscapeXMLText(std::string_view text);

// The description of the forms; empty when a page call fails.
std::string BuildFormsXML(const TFormsArray& forms, const TIndexesArray& indexes);

// Writes the values of a returned description into the forms: each record
// goes to the form of its name, ignoring case; when the record's name is
// empty, or no form has it, to the form of its index. True when the whole
// text was read.
bool FillFormsFromXML(std::string_view text, const TFormsArray& forms, const TIndexesArray& indexes);

// UTF-8 text to Base64 of AES-ECB under the built-in string key, always at
// least one block; back again, a text that is no UTF-8 read as Windows-1252.
// Both give the empty text on any failure.
std::string EncryptFormText(std::string_view text);
std::string DecryptFormText(std::string_view text);

}  // namespace nv
