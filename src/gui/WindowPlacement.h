// A form's window state and normal rectangle kept in a section of the
// settings file object (in memory; the main window writes the file): keys
// ShowCmd, PosLeft, PosTop, PosRight (the width) and PosBottom (the height).
#pragma once

#include <string>

class QWidget;

namespace nv {

// Writes the five keys; a maximised or minimised form keeps its restored size.
// Nothing without a settings file object.
void SaveFormPlacement(QWidget* form, const std::string& section);
// Applies the stored placement, fitted onto the screens of today (a missing
// key keeps the form's current value). An error is shown in a warning box
// "RestoreFormSettings (section): reason"; what was applied before it stays.
void RestoreFormPlacement(QWidget* form, const std::string& section);

}  // namespace nv
