/*
 * Answers two questions about keyboards from fixed tables scanned front to back: which Windows
 * language a layout name stands for, and which printable accent belongs to a dead-key keysym. No
 * state is kept, and a miss yields a default value, not an error.
 */
#include "platform_desktop/KeyboardLayout.h"

#include <cstring>
#include <utility>

namespace nv {

uint16_t LayoutLanguageId(const std::string& name, const std::string& variant) {
    static const std::pair<const char*, uint16_t> kIds[] = {
        {"de", 0x0407}, {"at", 0x0C07}, {"ch", 0x0807}, {"fr", 0x040C}, {"be", 0x080C}, {"es", 0x040A},
        {"latam", 0x080A}, {"it", 0x0410}, {"se", 0x041D}, {"tr", 0x041F}, {"ro", 0x0418}, {"gr", 0x0408},
        {"pl", 0x0415}, {"jp", 0x0411}, {"bg", 0x0402}, {"ru", 0x0419}, {"by", 0x0423}, {"gb", 0x0809},
        {"nl", 0x0413}};
    // Swiss French shares the name "ch" with Swiss German, so the variant must be tested before
    // the table, which would give 0x0807 for both.
    if (name == "ch" && (variant == "fr" || variant == "fr_nodeadkeys")) return 0x100C;
    for (const auto& [n, id] : kIds)
        if (name == n) return id;
    return 0x0409;
}

char32_t DeadKeySpacingChar(uint32_t keysym) {
    // XKB's dead keysyms, 0xFE50 onwards.
    static const std::pair<uint32_t, char32_t> kDead[] = {
        {0xFE50, U'`'},     {0xFE51, U'\u00B4'}, {0xFE52, U'^'},      {0xFE53, U'~'},      {0xFE54, U'\u00AF'},
        {0xFE55, U'\u02D8'}, {0xFE56, U'\u02D9'}, {0xFE57, U'\u00A8'}, {0xFE58, U'\u00B0'}, {0xFE59, U'\u02DD'},
        {0xFE5A, U'\u02C7'}, {0xFE5B, U'\u00B8'}, {0xFE5C, U'\u02DB'}};
    for (const auto& [sym, c] : kDead)
        if (sym == keysym) return c;
    return 0;
}

}  // namespace nv
