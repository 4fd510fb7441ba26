// The virtual keyboard's Caps Lock through the desktop's input service.
#include <memory>

#include "platform_desktop/InputService.h"
#include "platform_desktop/VirtualKeys.h"

namespace nv {

namespace {

IInputService* Input() {
    static std::unique_ptr<IInputService> input = CreateInputService();
    return input && input->Available() ? input.get() : nullptr;
}

}  // namespace

int DesktopCapsLockState() {
    IInputService* input = Input();
    return input ? int(input->CapsLockOn()) : -1;
}

bool DesktopPressCapsLock() {
    IInputService* input = Input();
    return input && input->PressKey(vk::Capital);
}

}  // namespace nv
