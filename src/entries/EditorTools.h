// The general page's browse and open buttons: a file chosen for an edit, and
// the edit's text opened with the desktop. Only addresses and documents open
// at once; a program or script asks first.
#pragma once

#include <QString>

namespace nv {

class TInfo2Item;

// What the open button hands to the desktop: remote-desktop, PuTTY and
// TeamViewer entries get two backslashes in front unless the text has them.
QString EditorOpenTarget(const QString& text, int infoClass);

// A local file (also a file: address) that would run as a program when
// opened: executable, a script or a desktop launcher.
bool IsExecutableTarget(const QString& target);

// Opens the edit's text for the entry; a failure is reported in a warning box.
void OpenEditorURL(const QString& text, TInfo2Item& item);

// The open dialog preset to the edit's file; true with the chosen full path.
bool ChooseEditorFile(QString& path);

}  // namespace nv
