/*
 * Answers two informational options, looking at the first argument alone.
 */
#include "app/InfoOptions.h"

#include <cstdio>
#include <string>

#include "app/Utilities.h"

namespace nv {

std::optional<int> AnswerInfoOption(int argc, char** argv, std::string_view program, std::string_view usage) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    std::string text;
    if (option == "--version")
        text = std::string(program) + " " + GetProgramVersionText() + "\n";
    else if (option == "--help")
        text = std::string(usage);
    else
        return std::nullopt;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // fwrite may only fill the buffer, so a full disk can first show up in fflush; both must
    // succeed for exit code 0.
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace nv
