#include "database/model/ComponentFile.h"

namespace nv {

bool TComponentFile::LoadFromFile(const std::string& fileName) {
    if (!FileExists(fileName)) return false;
    FFileName = fileName;
    try {
        TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
        LoadFromStream(stream);
        return true;
    } catch (...) {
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
