// The program's visual style: the desktop's own look ("Default"), or a named
// style from the style library beside the program. The library is a Qt
// resource file, "nvResUI.rcc", holding style sheets under
// ":/VCLSTYLE/<style name without blanks>"; it is opened only while a style
// is looked up.
#pragma once

#include <QString>

namespace nv {

// The current style is the desktop's own look.
bool SystemStyleActive();

// "Default" (any letter case) selects the desktop's look. Another name selects
// the style of that name; a missing library, a missing style or one that
// cannot be read leaves the current style, without a message.
void ApplyVisualStyle(const QString& name);

// The named style in use; empty while the desktop's look is.
QString ActiveVisualStyle();

// The style library: "nvResUI.rcc" in the program folder, unless set (tests).
QString StyleLibraryPath();
void SetStyleLibraryPath(const QString& path);

}  // namespace nv
