// The password tools' side of the shared services: the strength estimate and
// the dictionary search over the program's "passwords.dic".
#pragma once

#include <QString>

#include "gui/EntryToolsServices.h"

namespace nv {

class TInfo2Item;

// What the password tools' dialogs use of the main window: copying a
// generated password, opening an entry in its editor and marking the open
// database modified. The main window installs its own; the defaults copy to
// the clipboard with the password-manager hint, edit nothing and mark nothing.
class IPasswordToolsHost {
public:
    virtual ~IPasswordToolsHost() = default;
    virtual void CopyPassword(const QString& text);
    // True when the entry was changed.
    virtual bool EditInfoItem(TInfo2Item& item) {
        (void)item;
        return false;
    }
    virtual void SetModified() {}
};
IPasswordToolsHost& PasswordToolsHost();
// nullptr puts the default back. The caller keeps ownership.
void SetPasswordToolsHost(IPasswordToolsHost* host);

class TPasswordTools : public IEntryTools {
public:
    bool PromptSecondPassword(TInfo2Item& item) override;
    bool FindDictionaryWord(std::string_view password, std::string& word) override;
    TPasswordQuality EstimatePasswordQuality(std::string_view password) override;
};

// Opens the dictionary beside the program and installs the password tools
// for the shared services; called once at program start.
void InstallPasswordTools();

}  // namespace nv
