// What the database dialogs (properties, global fields, change of
// authentication) need of the windows above them: the custom field editor,
// the icon selector, the site-icon refresh, the string-list editor and the
// main window's save. The main window installs them at start; a hook left
// empty turns its command off.
#pragma once

#include <QString>

#include <functional>

namespace nv {

struct TCurFile;
class TPassFile;
class TPswField;
class TStringList;

struct TDatabaseDialogHooks {
    // The custom field editor on one field; true on OK.
    std::function<bool(TPswField& field)> EditCustomField;
    // The icon selector; iconListsChanged: the custom icons were changed.
    std::function<bool(int& imageIndex, bool& custom, bool& iconListsChanged)> SelectIcon;
    // The custom icons changed outside the apply step: reload the image lists, mark modified.
    std::function<void()> IconListsChanged;
    // The site-icon refresh of the database.
    std::function<void(TPassFile& database)> RefreshSiteIcons;
    // Edits a list of lines under the caption and text; true on OK.
    std::function<bool(TStringList& lines, const QString& caption, const QString& text)> EditStringList;
    // Saves the open database under the record's key (the main window's save routine).
    std::function<bool(TCurFile& file, TPassFile& database)> SaveDatabase;
};

TDatabaseDialogHooks& DatabaseDialogHooks();

}  // namespace nv
