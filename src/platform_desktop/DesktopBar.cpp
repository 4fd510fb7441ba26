// The monitor list of the desktop bar.
#include "platform_desktop/DesktopBar.h"

#include <algorithm>

namespace nv {

std::vector<TMonitor> OrderedMonitors(const std::vector<TMonitor>& monitors) {
    std::vector<TMonitor> out;
    for (const TMonitor& m : monitors) {
        auto at =
            std::find_if(out.begin(), out.end(), [&](const TMonitor& o) { return o.Geometry.Left > m.Geometry.Left; });
        out.insert(at, m);
    }
    return out;
}

}  // namespace nv
