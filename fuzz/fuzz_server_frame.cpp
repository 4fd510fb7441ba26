// The enterprise-server reader: a byte stream cut into frames, each decoded
// under a fixed transport key.
#include <cstddef>
#include <cstdint>

#include "server/core/Connection.h"
#include "server/core/DataPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const nv::TKey256 key{};
    nv::TFrameAssembler frames(4096);
    try {
        frames.Feed(data, size);
    } catch (const std::exception&) {
    }
    for (auto& frame : frames.Frames) {
        nv::TMemoryStream stream;
        stream.WriteBuffer(frame.data(), static_cast<int64_t>(frame.size()));
        stream.Seek(0, nv::TSeekOrigin::soBeginning);
        nv::TCSDataPacket packet;
        try {
            packet.LoadFromStream(stream, key);
        } catch (const std::exception&) {
        }
        packet.Finalize();
    }
    return 0;
}
