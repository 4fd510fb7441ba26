// Pointer capture for tests: Click() plays the user's next click.
#pragma once

#include "platform_desktop/PointerCapture.h"

namespace nv {

class TFakePointerCapture : public IPointerCapture {
public:
    bool Present = true;
    bool Available() override { return Present; }
    TCaptureCursor Cursor = TCaptureCursor::Cross;
    void SetModeCursor(TCaptureCursor cursor) override { Cursor = cursor; }
    bool Capture(std::function<void(TScreenPoint)> clicked, std::function<void()> lost) override {
        if (!Present || FCapturing) return false;
        FClicked = std::move(clicked);
        FLost = std::move(lost);
        FCapturing = true;
        return true;
    }
    void Release() override {
        if (!FCapturing) return;
        FCapturing = false;
        FClicked = nullptr;
        if (auto lost = std::move(FLost)) lost();
    }
    bool Capturing() const override { return FCapturing; }
    // The click at the point; false when nothing was captured.
    bool Click(TScreenPoint point) {
        if (!FCapturing) return false;
        if (auto clicked = FClicked) clicked(point);
        Release();
        return true;
    }

private:
    bool FCapturing = false;
    std::function<void(TScreenPoint)> FClicked;
    std::function<void()> FLost;
};

}  // namespace nv
