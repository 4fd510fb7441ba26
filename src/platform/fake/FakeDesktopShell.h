// A file manager for tests: remembers what it was asked to show.
#pragma once

#include <string>
#include <vector>

#include "platform/DesktopShell.h"

namespace nv {

class TFakeDesktopShell : public IDesktopShell {
public:
    bool ShowFileInFolder(const std::string& fileName) override {
        Shown.push_back(fileName);
        return Answer;
    }
    std::vector<std::string> Shown;
    bool Answer = true;
};

}  // namespace nv
