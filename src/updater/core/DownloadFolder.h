// The private folder that downloaded setups land in: made with mkdtemp
// (mode 0700) under the temporary folder, the files in it under names of our
// own ("norvane-update-1.deb"), never a name taken from the address. The
// folder and what it holds go with the object unless it is kept (a setup
// handed to the package installer must outlive the updater).
#pragma once

#include <string>

namespace nv {

class TDownloadFolder {
public:
    TDownloadFolder() = default;
    ~TDownloadFolder();
    TDownloadFolder(const TDownloadFolder&) = delete;
    TDownloadFolder& operator=(const TDownloadFolder&) = delete;

    // Makes the folder once, under parent (empty: $TMPDIR, else /tmp). Throws.
    void Create(const std::string& parent = {});
    bool Created() const { return !FPath.empty(); }
    const std::string& Path() const { return FPath; }
    // The file of the index-th setup: ".deb" when the address names a Debian
    // package, else ".bin".
    std::string FileFor(int index, const std::string& url) const;
    void Keep() { FKeep = true; }

private:
    std::string FPath;
    bool FKeep = false;
};

}  // namespace nv
