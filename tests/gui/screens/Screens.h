// The screens of the forms: each opens one form with sample data for nv_screens.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace nv::screens {

struct TScreen {
    const char* Name;
    // Opens the form, shown, with sample data; the returned window is captured.
    std::function<QWidget*()> Open;
    // Closes it again; by default the window is deleted.
    std::function<void(QWidget*)> Close;
    // False for screens without texts of their own, captured in English only.
    bool PerLanguage = true;
};

std::vector<TScreen>& Screens();

// Declared at namespace scope in a screen file:
//     const TScreenRegistration kProgress({"TfrmProgress", [] { ...; return window; }});
struct TScreenRegistration {
    explicit TScreenRegistration(TScreen screen) { Screens().push_back(std::move(screen)); }
};

}  // namespace nv::screens
