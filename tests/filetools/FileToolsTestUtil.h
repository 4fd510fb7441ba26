// Temporary folders and small file helpers of the file tools' tests.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace nv::test {

// Makes a fresh folder and deletes it with its contents at the end of the scope.
class TTempDir {
public:
    explicit TTempDir(const char* base = nullptr) {
        std::string t = std::string(base ? base : "/tmp") + "/nvft-test-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable,
        // zero-terminated copy.
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        Path = ::mkdtemp(buf.data()) ? buf.data() : "";
    }
    ~TTempDir() {
        std::error_code ec;
        // The error code overload keeps the destructor from throwing. Links inside are removed,
        // not followed.
        std::filesystem::remove_all(Path, ec);
    }
    std::string operator/(const std::string& name) const { return Path + "/" + name; }
    std::string Path;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so the file is closed before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool Exists(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, so a dangling link counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

inline std::string RandomBytes(size_t n, unsigned seed = 1) {
    // The same seed repeats the same bytes, and a shorter result is the beginning of a longer one.
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// Names in the folder (not recursive), sorted.
inline std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace nv::test
