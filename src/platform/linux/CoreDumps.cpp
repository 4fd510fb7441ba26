#include "platform/CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include "base/AddressSanitizer.h"

namespace nv {

bool DisableCoreDumps() {
    const rlimit none{0, 0};
    const bool limited = setrlimit(RLIMIT_CORE, &none) == 0;
    // LeakSanitizer ends the run by attaching to the process, which a process
    // that is not dumpable refuses: sanitizer builds keep only the limit.
    if constexpr (!kAddressSanitizer) {
        if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) return false;
    }
    return limited;
}

}  // namespace nv
