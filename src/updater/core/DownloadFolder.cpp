/*
 * Makes a private temporary folder on request, hands out file names inside it, and empties and
 * removes it when the object is destroyed. Create has to run before FileFor, because FileFor only
 * puts FPath in front of the name.
 */
#include "updater/core/DownloadFolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "updater/core/UpdateUrl.h"

namespace nv {

TDownloadFolder::~TDownloadFolder() {
    if (FPath.empty() || FKeep) return;
    if (DIR* dir = ::opendir(FPath.c_str())) {
        // The names are gathered first, so that the folder does not change while readdir is still
        // walking it.
        std::vector<std::string> names;
        while (dirent* e = ::readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
        ::closedir(dir);
        for (const std::string& name : names) ::unlink((FPath + "/" + name).c_str());
    }
    ::rmdir(FPath.c_str());
}

void TDownloadFolder::Create(const std::string& parent) {
    if (!FPath.empty()) return;
    std::string base = parent;
    if (base.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp && *tmp ? tmp : "/tmp";
    }
    // mkdtemp replaces the six X in place, so afterwards the pattern holds the real path that
    // FPath takes over.
    std::string pattern = base + "/nvupdate-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        // Building the message may change errno, so it is saved first.
        const int error = errno;
        throw EInOutError("The download folder cannot be created: " + std::string(std::strerror(error)), error);
    }
    FPath = pattern;
}

std::string TDownloadFolder::FileFor(int index, const std::string& url) const {
    const std::string path = SplitURL(url).Path;
    const char* ext = EndsText(".deb", path) ? ".deb" : ".bin";
    return FPath + "/norvane-update-" + IntToStr(index) + ext;
}

}  // namespace nv
