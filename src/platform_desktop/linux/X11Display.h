// One Xlib connection for the input and window services, opened on first use.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

namespace nv {

class TX11Display {
public:
    // The shared connection; null when no display can be opened.
    static std::shared_ptr<TX11Display> Shared();
    // A connection of its own (for a service that reads events).
    static std::unique_ptr<TX11Display> OpenOwn();
    ~TX11Display();
    TX11Display(const TX11Display&) = delete;
    TX11Display& operator=(const TX11Display&) = delete;

    Display* Dpy() const { return FDisplay; }
    Window Root() const { return DefaultRootWindow(FDisplay); }
    Atom Intern(const char* name);

    // Window properties; empty on any error.
    std::vector<unsigned long> CardinalProperty(Window w, const char* name, Atom type);
    std::string TextProperty(Window w, const char* name);
    bool HasProperty(Window w, const char* name);
    bool Supports(const char* netAtom);  // listed in the root's _NET_SUPPORTED

private:
    explicit TX11Display(Display* d) : FDisplay(d) {}
    Display* FDisplay;
};

// Catches X errors of the requests made during its lifetime (it syncs before
// it ends) instead of letting Xlib end the process.
class TXErrorTrap {
public:
    explicit TXErrorTrap(Display* d);
    ~TXErrorTrap();
    // Syncs and tells whether an error arrived so far.
    bool Failed();
    int LastError() const;

private:
    Display* FDisplay;
    int (*FPrevious)(Display*, XErrorEvent*);
    int FSavedCount;
};

}  // namespace nv
