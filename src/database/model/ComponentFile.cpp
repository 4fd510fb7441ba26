/*
 * Loads a component's list from a file or stream and saves it back; both loads run through
 * LoadFromStream, which clears first.
 */
#include "database/model/ComponentFile.h"

#include "base/Log.h"

namespace nv {

bool TComponentFile::LoadFromFile(const std::string& fileName) {
    if (!FileExists(fileName)) return false;
    // Set before the read, so the name stays even when loading then fails.
    FFileName = fileName;
    try {
        TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
        LoadFromStream(stream);
        return true;
    } catch (...) {
        LogCurrentException(lcFormat, "component file " + fileName + " not loaded");
        return false;
    }
}

void TComponentFile::LoadFromStream(TStream& stream) {
    ClearList();
    if (stream.Remaining() > 0) ReadComponent(stream, *this);
}

void TComponentFile::SaveToStream(TStream& stream) const {
    WriteComponent(stream, *this);
}

}  // namespace nv
