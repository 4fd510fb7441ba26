/*
 * Converts saved generator templates to TGeneratorOptions and back, builds the default options,
 * derives options from an existing password and picks the list entry to start with.
 * TemplateToOptions passes the stored weights through NormalizeWeight, while OptionsToTemplate
 * writes them as they are. DeduceOptions recognises symbols with the same IsAsciiSymbol test as
 * the strength estimate and starts from the same exclusion text as the defaults. The functions
 * keep no state between calls.
 */
#include "entries/core/PasswordTemplates.h"

#include <cmath>

#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/model/GenTemplates.h"
#include "entries/core/PasswordStrength.h"

namespace nv {

const std::u16string kDefaultExcludeText = u"oO0LlI1,\u00B4`'\"";
const std::u16string kDefaultAdditionalText = u"\u00C4\u00E4\u00D6\u00F6\u00DC\u00FC\u00DF";

namespace {

int FindName(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (AnsiSameText(names[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

// 0 stays 0. The division drops the remainder: 101 becomes 2, 1000 becomes 20 and 4999 becomes 99,
// while 5000 would reach 100 and so gives 20.
int NormalizeWeight(int stored) {
    if (stored < 0) return 20;
    if (stored <= 100) return stored;
    const int divided = stored / 50;
    return divided >= 100 ? 20 : divided;
}

TGeneratorOptions DefaultGeneratorOptions(std::u16string useOnlyText) {
    TGeneratorOptions o;
    o.UseOnlyChars = false;
    o.UseOnlyText = std::move(useOnlyText);
    // The order is lower, upper, numbers, special, custom and must match the gc indices used to
    // read these arrays. The custom class is off although AdditionalText is filled.
    o.Classes = {true, true, true, true, false};
    o.Weights = {20, 20, 20, 20, 20};
    o.AdditionalText = kDefaultAdditionalText;
    o.ForceAll = false;
    o.Exclude = false;
    o.ExcludeChars = kDefaultExcludeText;
    o.NoConsecutive = false;
    o.CheckDictionary = true;
    o.Length = 24;
    o.Rounds = 10;
    return o;
}

void TemplateToOptions(const TGenTemplate& t, TGeneratorOptions& o) {
    o.UseOnlyChars = t.UseOnlyChars;
    o.UseOnlyText = Utf8ToUtf16(t.UseOnlyText);
    o.Classes = {t.Lower, t.Upper, t.Numbers, t.Special, t.Additional};
    o.Weights = {NormalizeWeight(t.LowerPos), NormalizeWeight(t.UpperPos), NormalizeWeight(t.NumbersPos),
                 NormalizeWeight(t.SpecialPos), NormalizeWeight(t.AdditionalPos)};
    o.AdditionalText = Utf8ToUtf16(t.AdditionalText);
    o.ForceAll = t.ForcePwd;
    o.Exclude = t.Exclude2;
    o.ExcludeChars = Utf8ToUtf16(t.ExcludeChars);
    o.NoConsecutive = t.NoConsecutive;
    o.CheckDictionary = t.CheckDictionary;
    o.Length = t.MaxLength;
    o.Rounds = t.Rounds;
}

void OptionsToTemplate(const TGeneratorOptions& o, TGenTemplate& t) {
    t.UseOnlyChars = o.UseOnlyChars;
    t.UseOnlyText = Utf16ToUtf8(o.UseOnlyText);
    t.Lower = o.Classes[gcLower];
    t.Upper = o.Classes[gcUpper];
    t.Numbers = o.Classes[gcNumbers];
    t.Special = o.Classes[gcSpecial];
    t.Additional = o.Classes[gcCustom];
    t.LowerPos = o.Weights[gcLower];
    t.UpperPos = o.Weights[gcUpper];
    t.NumbersPos = o.Weights[gcNumbers];
    t.SpecialPos = o.Weights[gcSpecial];
    t.AdditionalPos = o.Weights[gcCustom];
    t.AdditionalText = Utf16ToUtf8(o.AdditionalText);
    t.ForcePwd = o.ForceAll;
    t.Exclude2 = o.Exclude;
    t.ExcludeChars = Utf16ToUtf8(o.ExcludeChars);
    t.NoConsecutive = o.NoConsecutive;
    t.CheckDictionary = o.CheckDictionary;
    t.MaxLength = o.Length;
    t.Rounds = o.Rounds;
}

void DeduceOptions(std::u16string_view password, TGeneratorOptions& o, const TDictionaryCheck& hasDictionaryWord) {
    // Trimming serves this test only; spaces around a password are counted below, as custom
    // characters.
    if (TrimText(password).empty()) return;
    o.UseOnlyChars = false;
    // The minimum also enters the weights: "Ab1" gets Length 5, so each of its three classes
    // weighs 1 * 100 / 5 = 20.
    o.Length = std::max<int>(5, static_cast<int>(password.size()));
    o.AdditionalText.clear();
    o.Exclude = true;
    o.ExcludeChars = kDefaultExcludeText;
    o.Classes = {false, false, false, false, false};
    std::array<int, gcCount> counts{};
    static constexpr std::u16string_view kLookAlikes = u"\"'01IO`l|";
    for (char16_t c : password) {
        int cls = gcCustom;
        if (c >= u'a' && c <= u'z')
            cls = gcLower;
        else if (c >= u'A' && c <= u'Z')
            cls = gcUpper;
        else if (c >= u'0' && c <= u'9')
            cls = gcNumbers;
        else if (IsAsciiSymbol(c))
            cls = gcSpecial;
        o.Classes[cls] = true;
        ++counts[cls];
        if (cls == gcCustom && o.AdditionalText.find(c) == std::u16string::npos) o.AdditionalText.push_back(c);
        // The exclusion text starts complete and loses a look-alike once the password contains it:
        // a password with "0" leaves "0" allowed.
        if (kLookAlikes.find(c) != std::u16string_view::npos) std::erase(o.ExcludeChars, c);
    }
    // Weights are percentages of Length, rounded half to even: "abc12345" gives 37.5 for lower, so
    // 38, and 62.5 for numbers, so 62. Absent classes keep the weight they had before.
    for (int k = 0; k < gcCount; ++k)
        if (o.Classes[k])
            o.Weights[k] = static_cast<int>(std::nearbyint(counts[k] * 100.0 / static_cast<double>(o.Length)));
    o.NoConsecutive = false;
    // Switched off only when a check is set and reports a word, since the password itself would
    // otherwise break the rule.
    o.CheckDictionary = !(hasDictionaryWord && hasDictionaryWord(password));
    o.Rounds = 10;
}

int SelectTemplateAtStart(const std::vector<std::string>& names, bool hasItem, int rndType,
                          const std::string& rndCustom, const std::string& lastTemplate, bool passwordEmpty) {
    const int count = static_cast<int>(names.size());
    int index = -1;
    if (hasItem) {
        // Above tiDeduce the number is not used as a position; the name in rndCustom decides. A
        // negative number, one beyond the list or an unknown name falls back to lastTemplate, then
        // to the defaults.
        if (rndType > tiDeduce)
            index = FindName(names, rndCustom);
        else if (rndType >= 0 && rndType < count)
            index = rndType;
        if (index < 0) index = FindName(names, lastTemplate);
        if (index < 0 && count > tiDefaults) index = tiDefaults;
    } else {
        index = FindName(names, lastTemplate);
        if (index < 0) index = passwordEmpty ? tiDefaults : tiDeduce;
        // The fallback may lie beyond a short list: with two entries and a password present,
        // tiDeduce is 2 and the result becomes -1.
        if (index >= count) index = -1;
    }
    return index;
}

}  // namespace nv
