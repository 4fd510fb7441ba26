// The generator templates' rules without a form: a saved template's
// properties to and from the generator's options, the weight normalisation of
// stored weights, the options deduced from a password, the built-in defaults,
// and which list entry the dialog selects at start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entries/core/PasswordGenerator.h"

namespace nv {

class TGenTemplate;

// The list's first three entries; saved templates follow.
enum : int { tiCustomSettings = 0, tiDefaults = 1, tiDeduce = 2, tiFirstSaved = 3 };

// The default exclusion text: o O 0 L l I 1 , U+00B4 ` ' "
extern const std::u16string kDefaultExcludeText;
// The custom characters of the defaults.
extern const std::u16string kDefaultAdditionalText;

// A stored weight as the weight field shows it: 1..100 stay, values above
// 100 are divided by 50 (100 and more after that, and negatives, give 20).
int NormalizeWeight(int stored);

// The fixed defaults (list entry 1); useOnlyText comes from the settings.
TGeneratorOptions DefaultGeneratorOptions(std::u16string useOnlyText);

void TemplateToOptions(const TGenTemplate& t, TGeneratorOptions& options);
void OptionsToTemplate(const TGeneratorOptions& options, TGenTemplate& t);

// Options deduced from the password; nothing changes for an empty (trimmed) password.
void DeduceOptions(std::u16string_view password, TGeneratorOptions& options, const TDictionaryCheck& hasDictionaryWord);

// The list entry selected at start, or -1. names: the whole list, built-ins
// first; names compare ignoring case and the first match wins.
int SelectTemplateAtStart(const std::vector<std::string>& names, bool hasItem, int rndType,
                          const std::string& rndCustom, const std::string& lastTemplate, bool passwordEmpty);

}  // namespace nv
