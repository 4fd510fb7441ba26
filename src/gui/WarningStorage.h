// The catalogue of the program's warnings and hints. Each warning carries a
// flag by which the user switches it off; the settings file keeps the flags
// (section Warnings, "Warning_0" .. "Warning_11"). Titles, texts, link captions
// and descriptions follow the program's language.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace nv {

class TWarningEntry {
public:
    QString Title;
    QString Text;
    int ImageIndex = 0;
    bool Checked = false;  // the user switched this warning off
    int HelpContext = 0;
    int Delay = 5;
    bool ShowCheckBox = false;
    QString CheckBoxText;
    QString LearnMoreText;
    QString Description;  // names the warning in the Options dialog's list

    // Copies everything but Description.
    void Assign(const TWarningEntry& source);
    // Title, or the item's default name when Title is empty.
    QString GetDisplayName() const;
};

class TWarnings {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TWarningEntry& Add();
    TWarningEntry& GetItem(int index);  // out of range: std::out_of_range
    const TWarningEntry& GetItem(int index) const;
    void SetItem(int index, const TWarningEntry& entry);  // assigns
    TWarningEntry& operator[](int index) { return GetItem(index); }
    const TWarningEntry& operator[](int index) const { return GetItem(index); }

private:
    std::vector<std::unique_ptr<TWarningEntry>> FItems;  // stable addresses
};

// Indexes of the catalogue.
enum TWarningIndex : int {
    wiNoDatabase = 0,
    wiWeakPassword = 1,
    wiFtpSecurity = 2,
    wiExtractAttachment = 3,
    wiWeakMasterPassword = 4,
    wiRootFolderFull = 5,
    wiDatabaseTooLarge = 6,
    wiCopiedToClipboard = 7,
    wiLockedState = 8,
    wiServerDisconnected = 9,
    wiMovingFolders = 10,
    wiOfflineMode = 11,
};
constexpr int kWarningCount = 12;

// The help article that warning 11 links to.
extern const char* const kOfflineModeHelpUrl;

class TWarningStorage : public QObject {
    Q_OBJECT
public:
    // Filled with the program's twelve warnings in the active language; follows
    // every later change of language.
    explicit TWarningStorage(QObject* parent = nullptr);

    TWarnings& Warnings() { return FWarnings; }
    const TWarnings& Warnings() const { return FWarnings; }

    // Sets the texts of the catalogue's entries in the active language; the flags stay.
    void Retranslate();

private:
    TWarnings FWarnings;
};

}  // namespace nv
