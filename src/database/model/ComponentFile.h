// A file of the previous program version that holds one component stream
// (the server list, the generator templates).
#pragma once

#include <string>

#include "base/ComponentStream.h"
#include "base/Published.h"
#include "base/Stream.h"

namespace nv {

class TComponentFile : public TComponent {
public:
    const std::string& FileName() const { return FFileName; }

    // False for a missing file (the list stays) and for a damaged one (what
    // was read before the damage stays); true for an empty file.
    [[nodiscard]] bool LoadFromFile(const std::string& fileName);
    // Empties the list, then reads the root object of a non-empty stream.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

protected:
    virtual void ClearList() = 0;

private:
    std::string FFileName;
};

}  // namespace nv
