/*
 * Builds the list of warnings from two tables: kWarningStorageTexts holds the wording under
 * identifiers, and kCatalogue says which identifiers and fixed values each warning takes. The
 * constructor makes one entry per catalogue row and copies the fixed values once; Retranslate then
 * fills in the texts, and does so again at each LanguageChanged. Position ties it together: row i
 * of kCatalogue, entry i of FWarnings and value i of TWarningIndex mean the same warning, so a row
 * cannot be moved or inserted in one place alone.
 */
#include "gui/WarningStorage.h"

#include <stdexcept>

#include "gui/Texts.h"

namespace nv {

const char* const kOfflineModeHelpUrl = "https://www.orlimet.com/norvane/help/offline-mode.html";

namespace {

// The catalogue's texts belong to the storage module.
const TFormTexts kWarningStorageTexts(
    "TdmStorage",
    {
        {"Warning_0.Title", "No database is loaded."},
        {"Warning_0.Text", "Click here in order to create a new or open an existing database."},
        {"Warning_1.Title", "Weak Password."},
        {"Warning_1.Text",
         "The master password you have entered is very weak. We highly recommend to you use a stronger password."},
        {"Warning_1.LearnMoreText", "Click here for tips on creating strong passwords!"},
        {"Warning_1.Description", "Weak master password."},
        {"Warning_2.Title", "FTP Security."},
        {"Warning_2.Text", "If your server supports Secure FTP (SFTP) protocol, use SFTP instead of FTP."},
        {"Warning_2.Description", "Recommendation to use secure FTP protocol."},
        {"Warning_3.Title", "You are about to save the attachment on disk and open it with an associated program."},
        {"Warning_3.Text",
         "The extracted file will remain on the disk in unprotected form. Do not forget to delete the file from the "
         "disk when you have finished using it!"},
        {"Warning_3.Description", "Extraction of encrypted data on disk."},
        {"Warning_4.Title", "Weak Master Password"},
        {"Warning_4.Text",
         "Your database is encrypted with a weak master password. We highly recommend that you use a stronger "
         "password.\n\nTo change the master password, click on Database/DB Properties and then "
         "'Authentication/Change...'."},
        {"Warning_5.Title", "Too many password entries in the root folder."},
        {"Warning_5.Text",
         "Most of your password entries are stored in the root folder. For better program performance, we recommend "
         "organizing them into several sub-folders."},
        {"Warning_5.Description", "Too many entries in the root folder."},
        {"Warning_6.Title", "The database is too large."},
        {"Warning_6.Text",
         "Your database has reached the size of %f MB. For better program performance and easier password "
         "management, we would recommend to remove obsolete entries, unused icons and attachments. \n\nClick here to "
         "start the Clean-up tool."},
        {"Warning_7.Title", "Data copied to the Clipboard."},
        {"Warning_8.Title", "Norvane is running in locked state."},
        {"Warning_8.Text", "Unlock the program to activate external forms processing."},
        {"Warning_9.Title", "Disconnected from Norvane Enterprise Server."},
        {"Warning_10.Title", "Moving non-empty folders."},
        {"Warning_11.Title", "Enterprise Server Offline"},
        {"Warning_11.Text",
         "You are opening the database in offline mode, which means a local copy and not via the Enterprise Server. "
         "\n\nContinue?"},
        {"Warning_11.Link", "What is the offline mode?"},
        {"Warning_11.Description", "Switch to offline mode."},
    });

// One catalogue entry: identifiers of its texts (null for none) and its other values.
struct TWarningDef {
    const char* Title;
    const char* Text;
    const char* LearnMoreText;
    const char* Description;
    int HelpContext;
    // Replaces the default of 5 in TWarningEntry, also where the row says 0.
    int Delay;
    bool ShowCheckBox;
};

// Rows may share identifiers: row 4 takes the link caption and description of warning 1, and rows
// 7, 9 and 10 use their title as text. With the size fixed at kWarningCount, a surplus row does
// not compile, but a missing one is filled with nulls and zeros and gives a warning without texts.
const TWarningDef kCatalogue[kWarningCount] = {
    {"Warning_0.Title", "Warning_0.Text", nullptr, nullptr, 0, 3, true},
    {"Warning_1.Title", "Warning_1.Text", "Warning_1.LearnMoreText", "Warning_1.Description", 200, 0, true},
    {"Warning_2.Title", "Warning_2.Text", nullptr, "Warning_2.Description", 0, 10, true},
    {"Warning_3.Title", "Warning_3.Text", nullptr, "Warning_3.Description", 0, 0, true},
    {"Warning_4.Title", "Warning_4.Text", "Warning_1.LearnMoreText", "Warning_1.Description", 200, 0, true},
    {"Warning_5.Title", "Warning_5.Text", nullptr, "Warning_5.Description", 0, 10, true},
    {"Warning_6.Title", "Warning_6.Text", nullptr, "Warning_6.Title", 0, 0, true},
    {"Warning_7.Title", "Warning_7.Title", nullptr, "Warning_7.Title", 0, 0, false},
    {"Warning_8.Title", "Warning_8.Text", nullptr, "Warning_8.Title", 0, 0, false},
    {"Warning_9.Title", "Warning_9.Title", nullptr, "Warning_9.Title", 0, 0, false},
    {"Warning_10.Title", "Warning_10.Title", nullptr, "Warning_10.Title", 0, 0, false},
    {"Warning_11.Title", "Warning_11.Text", nullptr, "Warning_11.Description", 0, 0, false},
};

// Null stands for a text the warning does not have and gives an empty string, so Retranslate can
// treat all four text fields alike.
QString TextOf(const char* id) {
    return id ? kWarningStorageTexts(id) : QString();
}

}  // namespace

void TWarningEntry::Assign(const TWarningEntry& source) {
    if (&source == this) return;
    Title = source.Title;
    CheckBoxText = source.CheckBoxText;
    ShowCheckBox = source.ShowCheckBox;
    HelpContext = source.HelpContext;
    Text = source.Text;
    // The target's own switched-off state is lost here: assigning over a catalogue entry takes
    // over the source's flag.
    Checked = source.Checked;
    Delay = source.Delay;
    ImageIndex = source.ImageIndex;
    LearnMoreText = source.LearnMoreText;
}

QString TWarningEntry::GetDisplayName() const {
    return Title.isEmpty() ? QStringLiteral("TWarningEntry") : Title;
}

TWarningEntry& TWarnings::Add() {
    FItems.push_back(std::make_unique<TWarningEntry>());
    return *FItems.back();
}

TWarningEntry& TWarnings::GetItem(int index) {
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
    return *FItems[static_cast<size_t>(index)];
}

const TWarningEntry& TWarnings::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
    return *FItems[static_cast<size_t>(index)];
}

// Copies into the existing entry instead of replacing it, so references handed out earlier stay
// valid and the entry keeps its Description. A bad index throws from GetItem.
void TWarnings::SetItem(int index, const TWarningEntry& entry) {
    GetItem(index).Assign(entry);
}

TWarningStorage::TWarningStorage(QObject* parent) : QObject(parent) {
    for (const TWarningDef& def : kCatalogue) {
        // ImageIndex, Checked and CheckBoxText are not in the catalogue and keep the defaults of
        // TWarningEntry.
        TWarningEntry& e = FWarnings.Add();
        e.HelpContext = def.HelpContext;
        e.Delay = def.Delay;
        e.ShowCheckBox = def.ShowCheckBox;
    }
    // The entries have to exist by now: Retranslate adds none, and its last step reaches for entry
    // 11, which throws on a shorter list.
    Retranslate();
    connect(&TLanguageDispatcher::Instance(), &TLanguageDispatcher::LanguageChanged, this,
            &TWarningStorage::Retranslate);
}

void TWarningStorage::Retranslate() {
    for (int i = 0; i < kWarningCount && i < FWarnings.Count(); ++i) {
        const TWarningDef& def = kCatalogue[i];
        TWarningEntry& e = FWarnings[i];
        // The texts are set anew, so one edited in the entry is lost at the next change of
        // language. The %f in warning 6 is copied as it stands.
        e.Title = TextOf(def.Title);
        e.Text = TextOf(def.Text);
        e.LearnMoreText = TextOf(def.LearnMoreText);
        e.Description = TextOf(def.Description);
    }
    // Appending is right only after the loop, which has just reset Text; otherwise each change of
    // language would add one more link. The two-argument arg() fills %1 and %2 in one pass, so a
    // percent sign in the translated caption is not taken for a place marker.
    FWarnings[wiOfflineMode].Text +=
        QStringLiteral("\n\n<a href=\"%1\">%2</a>").arg(QLatin1String(kOfflineModeHelpUrl), kWarningStorageTexts("Warning_11.Link"));
}

}  // namespace nv
