/*
 * Opens Xlib connections, reads window properties through them and turns X errors into return
 * values. Shared hands out one connection that its users keep alive together, while OpenOwn gives
 * a separate one to a single owner. The property readers put a TXErrorTrap around their request,
 * because a window may vanish at any moment, and report an error as an empty or false result.
 * Traps share one error count and one handler slot for the whole process, so they must end in the
 * reverse order of their start.
 */
#include "platform_desktop/linux/X11Display.h"

#include <X11/Xatom.h>

#include <cstdlib>

namespace nv {

namespace {

// Weak, so the connection closes with its last user and a later Shared() opens a new one.
std::weak_ptr<TX11Display> g_shared;
// Errors are counted by the trap handler; nesting traps keep their own start counts.
int g_errorCount = 0;
int g_lastError = 0;

// Xlib ignores the return value; that the handler returns at all is what keeps the process
// running.
int TrapHandler(Display*, XErrorEvent* e) {
    ++g_errorCount;
    g_lastError = e->error_code;
    return 0;
}

}  // namespace

std::shared_ptr<TX11Display> TX11Display::Shared() {
    if (auto d = g_shared.lock()) return d;
    auto own = OpenOwn();
    if (!own) return nullptr;
    std::shared_ptr<TX11Display> d(own.release());
    g_shared = d;
    return d;
}

std::unique_ptr<TX11Display> TX11Display::OpenOwn() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return nullptr;
    Display* d = XOpenDisplay(name);
    if (!d) return nullptr;
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<TX11Display>(new TX11Display(d));
}

TX11Display::~TX11Display() {
    XCloseDisplay(FDisplay);
}

Atom TX11Display::Intern(const char* name) {
    return XInternAtom(FDisplay, name, False);
}

std::vector<unsigned long> TX11Display::CardinalProperty(Window w, const char* name, Atom type) {
    std::vector<unsigned long> out;
    if (!w) return out;
    TXErrorTrap trap(FDisplay);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 items are read and a longer list is cut. If
    // the property has another type than asked for, the server sends no items.
    if (XGetWindowProperty(FDisplay, w, Intern(name), 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && actualType == type && format == 32) {
        auto* values = reinterpret_cast<unsigned long*>(data);  // Xlib hands 32-bit items as longs
        out.assign(values, values + count);
    }
    if (data) XFree(data);
    if (trap.Failed()) out.clear();
    return out;
}

std::string TX11Display::TextProperty(Window w, const char* name) {
    std::string out;
    if (!w) return out;
    TXErrorTrap trap(FDisplay);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // 4096 units are 16384 bytes of text. The type is left open, so STRING and UTF8_STRING both
    // pass, with their bytes unconverted.
    if (XGetWindowProperty(FDisplay, w, Intern(name), 0, 4096, False, AnyPropertyType, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        out.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    if (trap.Failed()) out.clear();
    return out;
}

bool TX11Display::HasProperty(Window w, const char* name) {
    if (!w) return false;
    TXErrorTrap trap(FDisplay);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A length of 0 fetches no data; a property that does not exist shows as type None.
    bool has = XGetWindowProperty(FDisplay, w, Intern(name), 0, 0, False, AnyPropertyType, &actualType, &format, &count,
                                  &after, &data) == Success &&
               actualType != None;
    if (data) XFree(data);
    return has && !trap.Failed();
}

bool TX11Display::Supports(const char* netAtom) {
    Atom wanted = Intern(netAtom);
    for (unsigned long a : CardinalProperty(Root(), "_NET_SUPPORTED", XA_ATOM))
        if (a == wanted) return true;
    return false;
}

TXErrorTrap::TXErrorTrap(Display* d) : FDisplay(d), FSavedCount(0) {
    FPrevious = XSetErrorHandler(TrapHandler);
    // The handler must be in place before this sync and the count read after it, or the error of
    // an older request would pass for one of this trap's.
    XSync(FDisplay, False);  // errors of earlier requests are caught too, but not counted here
    FSavedCount = g_errorCount;
}

TXErrorTrap::~TXErrorTrap() {
    XSync(FDisplay, False);
    XSetErrorHandler(FPrevious);
}

bool TXErrorTrap::Failed() {
    XSync(FDisplay, False);
    return g_errorCount != FSavedCount;
}

int TXErrorTrap::LastError() const {
    // The code is not reset between traps, so it has a meaning for this one once Failed() has
    // returned true.
    return g_lastError;
}

}  // namespace nv
