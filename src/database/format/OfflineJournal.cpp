/*
 * Keeps a journal of created, updated and deleted entries that are still to be posted, and stores
 * it with the database. For a container the journal is a zip entry inside the database file;
 * otherwise it is a side file with the extension .offline. IsContainer makes that choice for
 * loading and saving alike. The Record functions change only the rows in memory and set the
 * modified flag; SaveToFile has to be called to keep them.
 */
#include "database/format/OfflineJournal.h"

#include <zip.h>

#include <memory>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/FileType.h"
#include "database/format/ZipContainer.h"
#include "database/model/Info2Item.h"

namespace nv {

// The names are matched to the enum values by position, so their order must follow the enums.
const TClassInfo& TOfflineItem::StaticClassInfo() {
    using C = TOfflineItem;
    static const TClassInfo info(
        TClassBuilder<C>("TOfflineItem", &TCollectionItem::StaticClassInfo())
            .Enumeration("Action", &C::Action, {"oaCreate", "oaUpdate", "oaDelete"}, "TOfflineAction")
            .NoDefault()
            .String("GUID", &C::GUID)
            .DateTime("Time", &C::Time)
            .Enumeration("Status", &C::Status, {"oiPending", "oiPosted", "oiFailed"}, "TOfflineItemStatus")
            .NoDefault());
    return info;
}

void TOfflineItem::AssignTo(TOfflineItem& dest) const {
    dest.Action = Action;
    dest.GUID = GUID;
    dest.Time = Time;
    dest.Status = Status;
}

TOfflineItem& TOfflineItems::GetItems(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return *Items(index);
}

const TClassInfo& TOfflineRecorder::StaticClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TOfflineRecorder>("TOfflineRecorder", &TCustomSettingsContainer::StaticClassInfo())
            .Collection("OfflineItems", &TOfflineRecorder::OfflineItems, "TOfflineItems"));
    return info;
}

// A database file that does not exist yet is no error, and an unreadable journal only logs a
// warning, so the caller can go on.
void TOfflineRecorder::InitDB(const std::string& fileName) {
    FFileName = fileName;
    if (FileExists(fileName) && !LoadFromFile(fileName))
        nvWarning(lcFormat) << "the offline journal could not be read: " << fileName;
}

namespace {
// A missing file or a failed check counts as no container, which sends the caller to the side
// file.
bool IsContainer(const std::string& fileName) {
    try {
        return FileExists(fileName) && DetectFileType(fileName) == ftPSWE;
    } catch (...) {
        LogCurrentException(lcFormat, "offline journal: " + fileName + " not checked");
        return false;
    }
}

// Discarding closes the archive without writing anything, which fits its read-only use here.
struct TZipCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;
}  // namespace

bool TOfflineRecorder::LoadFromFile(const std::string& fileName) {
    FFileName = fileName;
    SetModified(false);
    try {
        if (!IsContainer(fileName)) {
            // For "data.psw" the journal is "data.offline" in the same folder.
            TFileStream side(ChangeFileExt(fileName, ".offline"), fmOpenRead | fmShareDenyNone);
            LoadFromStream(side);
            return true;
        }
        int err = 0;
        TZipPtr zip(zip_open(fileName.c_str(), ZIP_RDONLY, &err));
        if (!zip) return false;
        const zip_int64_t index = zip_name_locate(zip.get(), kOfflineEntryName, 0);
        // A container without the entry simply has no journal: this is a success, and the rows in
        // memory are not touched.
        if (index < 0) return true;
        const int64_t allowed = ZipEntryReadLimit(zip.get(), index, kMaxZipDatabaseSize);
        zip_file_t* file = zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0);
        if (!file) return false;
        TMemoryStream data;
        TSecureBytes buf(1 << 20);
        zip_int64_t n;
        while ((n = zip_fread(file, buf.data(), buf.size())) > 0) {
            // Counts the bytes actually unpacked, before they are stored, so the buffer cannot
            // grow past the limit. The entry is closed first because no guard owns it.
            if (data.Size() + n > allowed) {
                zip_fclose(file);
                RaiseOversizedZipEntry(zip.get(), index, allowed);
            }
            data.WriteBuffer(buf.data(), n);
        }
        zip_fclose(file);
        // The loop ends with 0 at the end of the entry and with a negative number on an error; a
        // partly read journal is not parsed.
        if (n < 0) return false;
        data.SetPosition(0);
        LoadFromStream(data);
        return true;
    } catch (...) {
        LogCurrentException(lcFormat, "offline journal: not read from " + fileName);
        return false;
    }
}

void TOfflineRecorder::SaveToFile(const std::string& fileName) {
    // Built in memory first, so a failure while streaming happens before any file is touched.
    TMemoryStream doc;
    SaveToStream(doc);
    if (!IsContainer(fileName)) {
        SaveFileAtomically(ChangeFileExt(fileName, ".offline"), doc.View());
        SetModified(false);
        return;
    }
    TZipUpdate update(fileName);
    zip_t* zip = update.Handle();
    const zip_int64_t old = zip_name_locate(zip, kOfflineEntryName, 0);
    if (old >= 0) zip_delete(zip, static_cast<zip_uint64_t>(old));
    // libzip copies the bytes at zip_close; the buffer outlives it.
    zip_source_t* src = zip_source_buffer(zip, doc.Memory(), static_cast<zip_uint64_t>(doc.Size()), 0);
    if (!src) throw EWriteError(zip_strerror(zip));
    const zip_int64_t added = zip_file_add(zip, kOfflineEntryName, src, ZIP_FL_OVERWRITE);
    if (added < 0) {
        // libzip takes over the source only when the add succeeds; after a failure it still
        // belongs to the caller.
        zip_source_free(src);
        throw EWriteError(zip_strerror(zip));
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, 0);
    update.Close();
    SetModified(false);
}

// Only oiPending counts; a row marked oiFailed does not ask for posting.
bool TOfflineRecorder::MustPostToServer() const {
    for (int i = 0; i < OfflineItems.Count(); ++i)
        if (OfflineItems.GetItems(i).Status == oiPending) return true;
    return false;
}

void TOfflineRecorder::Append(TOfflineAction action, std::string_view fingerPrint) {
    TOfflineItem* row = OfflineItems.Add();
    row->Action = action;
    row->GUID = std::string(fingerPrint);
    row->Time = Now();
    row->Status = oiPending;
    SetModified(true);
}

// Runs backwards so that a deletion does not shift rows still to be visited. The action is checked
// before Delete, which ends the row's life. hadCreate may be null and is only ever set to true, so
// the caller must start it at false.
void TOfflineRecorder::RemoveRowsOf(std::string_view fingerPrint, bool* hadCreate) {
    for (int i = OfflineItems.Count() - 1; i >= 0; --i) {
        const TOfflineItem& row = OfflineItems.GetItems(i);
        if (!SameText(row.GUID, fingerPrint)) continue;
        if (hadCreate && row.Action == oaCreate) *hadCreate = true;
        OfflineItems.Delete(i);
    }
}

void TOfflineRecorder::RecordInsert(const TInfo2Item& item) {
    Append(oaCreate, item.FingerPrint());
}

// Folds the entry's earlier rows into one. A create at 10:00 followed by an update at 10:05 leaves
// a single oaCreate row with the time 10:05, so the creation is not lost.
void TOfflineRecorder::RecordUpdate(const TInfo2Item& item) {
    bool hadCreate = false;
    RemoveRowsOf(item.FingerPrint(), &hadCreate);
    Append(hadCreate ? oaCreate : oaUpdate, item.FingerPrint());
}

// The delete replaces all earlier rows of the entry, whatever their action or status.
void TOfflineRecorder::RecordDelete(std::string_view fingerPrint) {
    RemoveRowsOf(fingerPrint, nullptr);
    Append(oaDelete, fingerPrint);
}

}  // namespace nv
