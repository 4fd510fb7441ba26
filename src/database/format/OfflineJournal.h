// The offline journal of a server database's local copy: one row per new,
// changed or deleted entry while disconnected, posted back on reconnection.
// It lives as the entry ".offline" of a zip container, else as a side file
// with the copy's name and the extension ".offline".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Published.h"
#include "database/settings/SettingsContainer.h"

namespace nv {

class TInfo2Item;

enum TOfflineAction : uint8_t { oaCreate = 0, oaUpdate = 1, oaDelete = 2 };
enum TOfflineItemStatus : uint8_t { oiPending = 0, oiPosted = 1, oiFailed = 2 };

class TOfflineItem : public TCollectionItem {
public:
    explicit TOfflineItem(TCollection* collection = nullptr) : TCollectionItem(collection) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TOfflineAction Action = oaCreate;
    std::string GUID;  // fingerprint of the entry
    TDateTime Time = 0;
    TOfflineItemStatus Status = oiPending;

    void AssignTo(TOfflineItem& dest) const;
};

class TOfflineItems : public TCollectionOf<TOfflineItem> {
public:
    TOfflineItem& GetItems(int index) const;
    void SetItems(int index, const TOfflineItem& value) { value.AssignTo(GetItems(index)); }
};

class TOfflineRecorder : public TCustomSettingsContainer {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TOfflineItems OfflineItems;

    // Remembers the copy's name and loads its journal when the copy exists.
    void InitDB(const std::string& fileName);
    // Never raises: false (rows unchanged) for a missing or damaged journal;
    // true for a container without a journal.
    [[nodiscard]] bool LoadFromFile(const std::string& fileName) override;
    // Raises the stream, zip and cipher errors.
    void SaveToFile(const std::string& fileName) override;
    void Save() { SaveToFile(FFileName); }

    bool MustPostToServer() const;
    void RecordInsert(const TInfo2Item& item);
    void RecordUpdate(const TInfo2Item& item);
    void RecordDelete(std::string_view fingerPrint);

private:
    void RemoveRowsOf(std::string_view fingerPrint, bool* hadCreate);
    void Append(TOfflineAction action, std::string_view fingerPrint);
};

// Name of the entry that holds the journal inside a zip container.
inline constexpr const char* kOfflineEntryName = ".offline";

}  // namespace nv
