/*
 * Keeps one process-wide decoder pointer, null until set, and never deletes the object.
 */
#include "database/Picture.h"

namespace nv {

namespace {
IPictureDecoder* g_PictureDecoder = nullptr;
}

void SetPictureDecoder(IPictureDecoder* decoder) {
    g_PictureDecoder = decoder;
}

IPictureDecoder* PictureDecoder() {
    return g_PictureDecoder;
}

}  // namespace nv
