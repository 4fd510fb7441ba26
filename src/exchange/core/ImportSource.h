// The formats the import reads, in the order the import wizard lists them.
#pragma once

#include <string_view>

namespace nv {

enum class TImportSource : int {
    NorvaneXml = 0,        // the database XML export
    Csv = 1,               // any CSV, through a column mapping
    DatabaseFile = 2,      // the program's own database files and backups
    Kaspersky = 3,
    KeePassXml = 4,
    PasswordSafeXml = 5,
    AlleMeinePassworte = 6,
    StickyPassword = 7,
    OnePassword = 8,
    LastPass = 9,
    AnyPassword = 10,
    RoboForm = 11,
    MSecure = 12,
    Keeper = 13,
    Dashlane = 14,
    PasswordAgent = 15,
    SafeInCloud = 16,
    SplashID = 17,
    ZohoVault = 18,
    Custom1 = 19,
    MatesoCsv = 20,
    Custom2 = 21,
};

inline constexpr int kImportSourceCount = 22;

// The caption of the format as the wizard lists it, with its file pattern
// ("KeePass Password Safe XML Format (*.xml)"); empty for a value outside the list.
std::string_view ImportSourceCaption(TImportSource source);
// The file pattern of the caption: the text between its first "(" and the next ")".
std::string_view ImportSourcePattern(TImportSource source);

}  // namespace nv
