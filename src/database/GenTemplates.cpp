/*
 * Looks up a template by name, ignoring case; among duplicates the first wins.
 */
#include "database/GenTemplates.h"

#include "base/StrUtils.h"

namespace nv {

TGenTemplate* TGenTemplates::Find(std::string_view name) const {
    for (TGenTemplate& t : *this)
        if (AnsiSameText(t.TemplateName, name)) return &t;
    return nullptr;
}

}  // namespace nv
