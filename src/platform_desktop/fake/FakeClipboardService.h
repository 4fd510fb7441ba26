// Clipboard for tests: one text and whether it was marked secret.
#pragma once

#include <string>

#include "platform_desktop/ClipboardService.h"

namespace nv {

class TFakeClipboardService : public IClipboardService {
public:
    std::string Content;
    bool Secret = false;
    int Writes = 0;

    bool SetText(std::string_view text) override {
        Content = std::string(text);
        Secret = ClipboardHistorySuspended();
        ++Writes;
        return true;
    }
    std::string Text() override { return Content; }
    void Clear() override {
        Content.clear();
        Secret = false;
    }
};

}  // namespace nv
