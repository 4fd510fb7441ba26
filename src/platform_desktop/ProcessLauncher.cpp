/*
 * Wipes the secrets of a launch request when it is destroyed, and splits a parameter text into
 * words in a single pass over its characters.
 */
#include "platform_desktop/ProcessLauncher.h"

#include "base/SecureMemory.h"

namespace nv {

TLaunchRequest::~TLaunchRequest() {
    SecureZero(StdinSecret);
    SecureZero(FileSecret);
}

std::vector<std::string> SplitParameters(const std::string& params) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the word's text so that "" yields an empty argument. The input a
    // "b c"d gives two words, a and b cd; an unclosed quote runs to the end.
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < params.size(); ++i) {
        char c = params[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < params.size() && params[i + 1] == '"') {
                    word += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace nv
