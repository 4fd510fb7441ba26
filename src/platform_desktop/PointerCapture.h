// Catching the user's next mouse click anywhere on the desktop: the pick of
// the window that auto-complete types into.
#pragma once

#include <functional>
#include <memory>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

// The cursor the capture shows: the mode that waits for the click.
enum class TCaptureCursor { Cross, Question, Plus };

class IPointerCapture {
public:
    virtual ~IPointerCapture() = default;
    // The cursor of the next captures (Cross until set).
    virtual void SetModeCursor(TCaptureCursor cursor) { (void)cursor; }
    virtual bool Available() = 0;
    // Takes the pointer with a cross cursor. The next button press ends the
    // capture and reports its screen point; losing the capture any other way
    // (Release, another grab) reports nothing. Both end with lost(). False
    // when the pointer cannot be taken.
    virtual bool Capture(std::function<void(TScreenPoint)> clicked, std::function<void()> lost) = 0;
    virtual void Release() = 0;
    virtual bool Capturing() const = 0;
};

// Needs a running QCoreApplication; events arrive through the Qt event loop.
std::unique_ptr<IPointerCapture> CreatePointerCapture();

}  // namespace nv
