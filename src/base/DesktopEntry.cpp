/*
 * Turns an Exec value into arguments in two passes, so a backslash doubled in the file is a single
 * one by the time quotes are read.
 */
#include "base/DesktopEntry.h"

namespace nv {

std::vector<std::string> DesktopExecArguments(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char c = value[++i];
        // An unlisted character stands for itself, which also covers the doubled backslash.
        text += c == 's' ? ' ' : c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    std::vector<std::string> args;
    std::string arg;
    // any marks that an argument has begun, even an empty one: "" yields an empty string, while
    // repeated blanks or a lone %u yield nothing.
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < text.size())
                arg += text[++i];
            else
                arg += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ' || c == '\t') {
            if (any) args.push_back(arg);
            arg.clear();
            any = false;
        } else if (c == '%' && i + 1 < text.size()) {
            if (text[++i] == '%') {
                arg += '%';
                any = true;
            }
        } else {
            arg += c;
            any = true;
        }
    }
    if (any) args.push_back(arg);
    return args;
}

}  // namespace nv
