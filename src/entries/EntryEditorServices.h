// What the entry editor needs of the windows above it and of dialogs built
// elsewhere: the open database's location (enterprise-server requests in
// their order), and the dialogs it opens (field editor, second password,
// URL template, sequence editor, generator, comparison, icons, TAN editor,
// viewer, export confirmation). The main window and the Database Manager
// install their implementation at start; until then the quiet defaults
// answer: a local database and no dialog (each hook left empty does nothing).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/FileType.h"
#include "session/EntryServer.h"

class QWidget;

namespace nv {

class TAttachment;
class TInfo2Item;
class TPassFile;
class TPswField;
class TTANItem;
class TTANItems;

class IEntryEditorHost : public IEntryServer {
public:
    virtual ~IEntryEditorHost() = default;
    // The open database lives on the enterprise server (location flPWDServer).
    virtual bool IsServerDatabase() const { return false; }
    // The open database's file type; ftPSWX hides attachments and history.
    virtual TFileType DatabaseFileType() const { return ftPSWD; }
    // Enterprise-server requests; each raises EAbort when the connection is
    // gone and the user did not reconnect.
    virtual void EnsureConnected() {}
    bool LockItem(TInfo2Item& item) override {
        (void)item;
        return true;
    }
    bool UnlockItem(TInfo2Item& item) override {
        (void)item;
        return true;
    }
    // folder: the folder that holds the new entry, nullptr at the top level.
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        (void)folder, (void)item;
        return true;
    }
    bool UpdateItem(TInfo2Item& item) override {
        (void)item;
        return true;
    }
    bool MoveItem(TInfo2Item& item, TInfo2Items& target) override {
        (void)item, (void)target;
        return true;
    }
    // Folders go to the server with a request of their own.
    virtual bool UpdateFolder(TInfo2Item& folder) {
        (void)folder;
        return true;
    }
    // Deletes the entries of the fingerprints on the server, with the reason.
    bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) override {
        (void)fingerPrints, (void)reason;
        return true;
    }
    // The reason prompt before a server delete; false when the user declined.
    virtual bool AskReasonForDelete(const QString& question, std::string& reason) {
        (void)question, (void)reason;
        return false;
    }
    // The text of the server's last refusal.
    virtual QString LastServerResponse() const { return {}; }
    // A document entry's content, kept apart from the entry (the database's
    // zip container, or the server). Both raise Exception on failure; without
    // a database nothing can be loaded or stored.
    virtual void LoadDocument(const TInfo2Item& item, TStream& stream) {
        (void)item, (void)stream;
        throw Exception("No database holds the document.");
    }
    virtual void SaveDocument(const TInfo2Item& item, TStream& stream) {
        (void)item, (void)stream;
        throw Exception("No database can store the document.");
    }
    // An offline copy of a server database: documents open read-only.
    virtual bool IsOfflineDatabase() const { return false; }
};

IEntryEditorHost& EntryEditorHost();
// nullptr puts the default back. The caller keeps ownership.
void SetEntryEditorHost(IEntryEditorHost* host);

// Dialogs of other forms that the editor opens; true when the user confirmed.
struct TEntryEditorDialogs {
    // The custom field editor, on a field of the working copy.
    std::function<bool(TInfo2Item& item, TPswField& field)> EditCustomField;
    // Asks for a new second password given the entry's current key.
    std::function<bool(const TKey128* currentKey, std::string& newPassword)> ChangeSecondPassword;
    // The URL template dialog, starting from an address.
    std::function<bool(QString& url)> URLTemplate;
    // The sequence editor with the entry's field names.
    std::function<bool(QString& sequence, const QStringList& fieldNames)> SequenceEditor;
    // The password generator; the result replaces the password.
    std::function<bool(TInfo2Item& item, QString& password)> PasswordGenerator;
    // The comparison report of a version against the working copy.
    std::function<void(const TInfo2Item& version, const TInfo2Item& copy)> CompareDetails;
    // The icon selector; iconListsChanged tells the main window to reload them.
    std::function<bool(int& imageIndex, bool& custom, bool& iconListsChanged)> SelectIcon;
    // The site icon of the entry's address: the new custom icon's index, -1 none.
    std::function<int(TInfo2Item& item)> LoadEntryFavicon;
    // The TAN editor for one TAN (presetUsed: its used date starts at now),
    // and for adding to a list (replacing its TANs on OK).
    std::function<bool(TTANItem& tan, bool presetUsed)> EditTAN;
    std::function<bool(TTANItems& tans)> EditTANList;
    // The internal viewer, from memory.
    std::function<void(const TAttachment& attachment)> ShowAttachment;
    // The master-password confirmation before secrets leave the database.
    std::function<bool()> ConfirmMasterPassword;
    // The web-form data editor, the URL and file buttons of the general page.
    std::function<bool(TInfo2Item& item)> EditWebFormData;
    std::function<void(const QString& url, TInfo2Item& item)> OpenURL;
    std::function<bool(QString& path)> OpenFile;
    // The main window's copy of an entry's field (6: the one-time code), with its rules.
    std::function<void(TInfo2Item& item, int field, const QString& text)> CopyItemFieldToClipboard;
    // The virtual keyboard beside the form (edit: the focused edit or null); hides it.
    std::function<void(QWidget* form, QWidget* edit)> ShowVirtualKeyboard;
    std::function<void()> HideVirtualKeyboard;
};

TEntryEditorDialogs& EntryEditorDialogs();

}  // namespace nv
