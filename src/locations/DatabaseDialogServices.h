// What the database dialogs (properties, global fields, change of
// authentication, new database) need of the windows above them: the custom
// field editor, the icon selector, the site-icon refresh, the string-list
// editor, the memorable-password generator and the main window's save. The
// main window installs them at start; a hook left empty turns its command off.
#pragma once

#include <QString>

#include <functional>

namespace nv {

struct TCurFile;
class TPassFile;
class TPswField;
class TPasswordEditXP;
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
    // The open database changed outside the apply step (a backup's settings and time): mark it modified.
    std::function<void()> DatabaseChanged;
    // The memorable-password generator; true on OK with its password.
    std::function<bool(QString& password)> EasyPasswordGenerator;
};

TDatabaseDialogHooks& DatabaseDialogHooks();

// The memorable-password generator's password into both boxes of a new
// master password; false without a generator or on Cancel.
bool FillWithEasyPassword(TPasswordEditXP& password, TPasswordEditXP& retyped);

}  // namespace nv
