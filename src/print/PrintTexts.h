// The texts of the print dialog and of the report it prints (form TfrmHTMLReport).
#pragma once

#include <QString>

#include <string_view>

namespace nv {

class TFormTexts;

const TFormTexts& PrintFormTexts();
// A text of the table in the active language.
QString PrintText(std::string_view id);

}  // namespace nv
