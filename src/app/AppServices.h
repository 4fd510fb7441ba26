// What the settings and location code needs from the layers above it (the
// main window, the storage module, the open database). The application
// installs its implementation at start; until then the defaults below answer.
#pragma once

#include <array>
#include <string>

namespace nv {

class IAppServices {
public:
    virtual ~IAppServices() = default;

    // The open database's location as shown (DisplayFileName of the global
    // location record); empty when none is open.
    virtual std::string CurrentDisplayFileName() const { return {}; }
    // The open database's local file when it is a local database; else empty.
    virtual std::string CurrentLocalFileName() const { return {}; }
    // The translated "My Passwords".
    virtual std::string MyPasswordsText() const { return "My Passwords"; }
    virtual int MonitorCount() const { return 1; }
    // Empties the desktop's list of recently used documents.
    virtual void ClearRecentDocuments() {}

    // The warning catalogue's "do not show again" flags, by index.
    virtual int WarningCount() const { return static_cast<int>(FWarnings.size()); }
    virtual bool WarningChecked(int index) const { return FWarnings.at(static_cast<size_t>(index)); }
    virtual void SetWarningChecked(int index, bool checked) { FWarnings.at(static_cast<size_t>(index)) = checked; }

private:
    std::array<bool, 12> FWarnings{};
};

// The installed services, else a default instance.
IAppServices& AppServices();
// nullptr puts the default back. The caller keeps ownership.
void SetAppServices(IAppServices* services);

}  // namespace nv
