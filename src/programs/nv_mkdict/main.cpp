// Writes the common-password dictionary: the hashes of every word of the
// given word lists (one word a line, UTF-8), sorted, as "passwords.dic".
// Usage: nv_mkdict <output> <word list>... ; missing lists are skipped.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/Utf8.h"
#include "entries/core/PasswordDictionary.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: nv_mkdict <output> <word list>...\n";
        return 2;
    }
    std::vector<std::u16string> words;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "nv_mkdict: skipping " << argv[i] << "\n";
            continue;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.rfind("#!comment:", 0) == 0) continue;
            words.push_back(nv::Utf8ToUtf16(line));
        }
    }
    const std::string image = nv::BuildDictionaryImage(words.data(), words.size());
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(image.data(), static_cast<std::streamsize>(image.size()));
        if (!f.flush()) {
            std::cerr << "nv_mkdict: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::cerr << "nv_mkdict: cannot rename to " << out << "\n";
        return 1;
    }
    std::cout << "nv_mkdict: " << words.size() << " words, " << image.size() / 4 << " hashes\n";
    return 0;
}
