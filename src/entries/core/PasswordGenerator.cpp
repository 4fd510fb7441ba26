/*
 * Draws random passwords by rejection: a code is drawn from a range and thrown away unless the
 * options allow it, with limits that turn impossible options into an EGeneratorError instead of an
 * endless loop. GenerateBestPassword calls GeneratePassword repeatedly, which picks the
 * explicit-list or the weighted mode, then filters and rates the results and keeps the best.
 * Discarded candidates are zeroed on the way. RebalanceWeights stands apart and adjusts the
 * weights that the weighted mode reads.
 */
#include "entries/core/PasswordGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Random.h"
#include "base/SecureMemory.h"
#include "entries/core/PasswordStrength.h"

namespace nv {

namespace {

// kMaxPicks counts over one whole GeneratePassword call, kMaxAttempts restarts with each picked
// class, and kMaxDictionaryDrops counts over all rounds together.
constexpr int kMaxPicks = 65535;
constexpr int kMaxAttempts = 1000;
constexpr int kMaxDictionaryDrops = 1000;

// The draw range of one attempt per class (lower, upper, numbers, special, custom).
constexpr std::array<std::pair<uint32_t, uint32_t>, gcCount> kDrawRanges{
    {{97, 218}, {65, 154}, {48, 104}, {0, 127}, {0, 255}}};

// The rule against repeats looks at the previous character from the second one on.
bool RepeatsLast(const std::u16string& password, unsigned code, bool noConsecutive) {
    return noConsecutive && !password.empty() && password.back() == code;
}

// In the default rounding mode halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

std::u16string GenerateUseOnly(const TGeneratorOptions& o, IRandomSource& random) {
    const std::u16string_view text = TrimText(o.UseOnlyText);
    if (text.empty()) throw EGeneratorError("IDS_1");
    const TCharSet use = CharSetOf(text);
    const TCharSet excluded = CharSetOf(o.ExcludeChars);
    int usable = 0;
    for (unsigned c = 0; c < 256; ++c)
        if (use[c] && !(o.Exclude && excluded[c])) ++usable;
    if (usable < 2) throw EGeneratorError("IDS_2");
    std::u16string password;
    int draws = 0;
    while (static_cast<int>(password.size()) < o.Length) {
        // Rejected draws count too. With two usable characters about one draw in 128 succeeds, so
        // the limit allows roughly 512 characters, and about half that when repeats are barred.
        if (++draws > kMaxPicks) throw EGeneratorError("IDS_3");
        const unsigned c = random.Uniform(0, 255);
        if (!use[c] || (o.Exclude && excluded[c]) || RepeatsLast(password, c, o.NoConsecutive)) continue;
        password.push_back(static_cast<char16_t>(c));
    }
    return password;
}

std::u16string GenerateWeighted(const TGeneratorOptions& o, IRandomSource& random) {
    if (std::none_of(o.Classes.begin(), o.Classes.end(), [](bool b) { return b; })) throw EGeneratorError("IDS_4");
    if (o.Classes[gcCustom] && TrimText(o.AdditionalText).empty()) throw EGeneratorError("IDS_1");
    std::array<TCharSet, gcCount> sets{};
    TCharSet allowed{};
    std::array<int, gcCount> bound{};
    int total = 0;
    for (int k = 0; k < gcCount; ++k) {
        if (!o.Classes[k]) continue;
        sets[k] = ClassCharSet(static_cast<TGenClass>(k), o.AdditionalText);
        for (unsigned c = 0; c < 256; ++c) allowed[c] = allowed[c] || sets[k][c];
        total += o.Weights[k];
        // Class k owns the values above bound[k] - weight up to bound[k]. Four classes of weight
        // 20 get the bounds 20, 40, 60 and 80, so r = 41 picks numbers.
        bound[k] = total;
    }
    if (o.Exclude) {
        // Exclusions only narrow allowed; the sets stay whole and still serve the ForceAll test
        // below.
        const TCharSet excluded = CharSetOf(o.ExcludeChars);
        for (unsigned c = 0; c < 256; ++c)
            if (excluded[c]) allowed[c] = false;
    }
    std::u16string password;
    int picks = 0;
    while (static_cast<int>(password.size()) < o.Length) {
        if (++picks > kMaxPicks) throw EGeneratorError("IDS_6");
        const int r = static_cast<int>(random.Uniform(0, static_cast<uint32_t>(std::max(total, 0))));
        int picked = -1;
        for (int k = gcLower; k <= gcSpecial && picked < 0; ++k)
            if (o.Classes[k] && bound[k] - o.Weights[k] < r && r <= bound[k]) picked = k;
        // Unlike the other classes, custom includes its lower edge, so when it is the only class
        // on, r = 0 picks it too.
        if (picked < 0 && o.Classes[gcCustom] && bound[gcCustom] - o.Weights[gcCustom] <= r && r <= bound[gcCustom])
            picked = gcCustom;
        if (picked < 0) continue;  // r = 0 falls between the classes
        unsigned code = 0;
        // The ranges are wider than their classes: numbers draws from 57 codes to hit ten digits.
        // If every character of the picked class is excluded, the attempts run out and the call
        // fails, even when other classes could still supply characters.
        for (int attempt = 0;; ++attempt) {
            if (attempt >= kMaxAttempts) throw EGeneratorError("IDS_6");
            code = random.Uniform(kDrawRanges[picked].first, kDrawRanges[picked].second);
            if (code < 256 && sets[picked][code] && allowed[code] && !RepeatsLast(password, code, o.NoConsecutive))
                break;
        }
        password.push_back(static_cast<char16_t>(code));
        // A full password that lacks an enabled class is discarded whole and begun again. picks
        // keeps counting across restarts, so a length of 3 with four separate classes ends in
        // IDS_6.
        if (o.ForceAll && static_cast<int>(password.size()) >= o.Length) {
            for (int k = 0; k < gcCount; ++k) {
                if (!o.Classes[k]) continue;
                if (std::none_of(password.begin(), password.end(),
                                 [&](char16_t c) { return c < 256 && sets[k][c]; })) {
                    // clear only resets the length, so the characters are overwritten first.
                    SecureZero(password.data(), password.size() * sizeof(char16_t));
                    password.clear();
                    break;
                }
            }
        }
    }
    return password;
}

}  // namespace

// Wipes the values fetched but not yet handed out.
TSecureRandom::~TSecureRandom() { SecureZero(FBlock.data(), sizeof FBlock); }

uint32_t TSecureRandom::Next() {
    // FUsed starts at the block size, so the first call fetches. The block and its position are
    // not locked; threads that share an instance must take turns.
    if (FUsed == FBlock.size()) {
        SecureRandomBytes(FBlock.data(), sizeof FBlock);
        FUsed = 0;
    }
    const uint32_t v = FBlock[FUsed];
    FBlock[FUsed++] = 0;
    return v;
}

uint32_t TSecureRandom::Uniform(uint32_t lo, uint32_t hi) {
    if (hi <= lo) return lo;
    const uint64_t span = uint64_t(hi) - lo + 1;
    // Values from limit up are redrawn, since the remainder would otherwise favour low results.
    // For a span of 10, 2^32 leaves 6, so the top six values are rejected. The sums are 64-bit
    // because the full range has a span of 2^32.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint32_t v = 0;
    do v = Next();
    while (v >= limit);
    return lo + static_cast<uint32_t>(v % span);
}

IRandomSource& SecureRandom() {
    static TSecureRandom random;
    return random;
}

// Returns a view into the caller's text, which must outlive it. Tabs, line ends and other control
// codes go as well as spaces.
std::u16string_view TrimText(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

TCharSet CharSetOf(std::u16string_view text) {
    TCharSet set{};
    for (char16_t c : TrimText(text))
        if (c >= 33 && c <= 255) set[c] = true;
    return set;
}

TCharSet ClassCharSet(TGenClass cls, std::u16string_view additional) {
    TCharSet set{};
    switch (cls) {
        case gcLower:
            for (unsigned c = 'a'; c <= 'z'; ++c) set[c] = true;
            break;
        case gcUpper:
            for (unsigned c = 'A'; c <= 'Z'; ++c) set[c] = true;
            break;
        case gcNumbers:
            for (unsigned c = '0'; c <= '9'; ++c) set[c] = true;
            break;
        case gcSpecial:
            for (unsigned c = 0; c < 128; ++c) set[c] = IsAsciiSymbol(c);
            break;
        default:
            set = CharSetOf(additional);
            break;
    }
    return set;
}

std::u16string GeneratePassword(const TGeneratorOptions& options, IRandomSource& random) {
    return options.UseOnlyChars ? GenerateUseOnly(options, random) : GenerateWeighted(options, random);
}

std::u16string GenerateBestPassword(const TGeneratorOptions& options, IRandomSource& random,
                                    const TDictionaryCheck& hasDictionaryWord, const TQualityRating& rate) {
    std::u16string best;
    int bestScore = std::numeric_limits<int>::min();
    int drops = 0;
    const int rounds = std::max(1, options.Rounds);
    // Only rated candidates use up a round; a dropped one is replaced.
    for (int made = 0; made < rounds;) {
        std::u16string candidate = GeneratePassword(options, random);
        if (options.CheckDictionary && hasDictionaryWord && hasDictionaryWord(candidate)) {
            SecureZero(candidate.data(), candidate.size() * sizeof(char16_t));
            if (++drops > kMaxDictionaryDrops) {
                SecureZero(best.data(), best.size() * sizeof(char16_t));
                throw EGeneratorError("IDS_6");
            }
            continue;
        }
        const int score = rate ? rate(candidate) : 0;
        ++made;
        // A tie keeps the earlier candidate. With no rating function each score is 0, so the first
        // one stays.
        if (score > bestScore) {
            // Wiped before the swap, because candidate then takes over the old best's storage.
            SecureZero(best.data(), best.size() * sizeof(char16_t));
            best.swap(candidate);
            bestScore = score;
        }
        SecureZero(candidate.data(), candidate.size() * sizeof(char16_t));
    }
    return best;
}

// Scales the other enabled weights to percentages, then spreads what exceeds 100 evenly over them;
// the changed one keeps its value. With four classes on and weights 50, 20, 20, 20 the total is
// 110: each 20 becomes 18, the sum 104, the excess 4/3 each, and the result 50, 17, 17, 17.
// Rounding can thus leave the sum slightly off 100.
void RebalanceWeights(std::array<int, gcCount>& weights, const std::array<bool, gcCount>& classes, int changed) {
    int total = 0;
    for (int k = 0; k < gcCount; ++k)
        if (classes[k]) total += weights[k];
    // Avoids dividing by zero when no class is on; the weights then stay as they are.
    if (total == 0) return;
    int others = 0;
    for (int k = 0; k < gcCount; ++k) {
        if (k == changed) continue;
        if (classes[k]) {
            weights[k] = RoundHalfEven(weights[k] * 100.0 / total);
            ++others;
        } else {
            weights[k] = 20;
        }
    }
    if (others == 0) {
        if (changed >= 0) weights[changed] = 100;
    } else {
        int sum = 0;
        for (int k = 0; k < gcCount; ++k)
            if (classes[k]) sum += weights[k];
        const double excess = (sum - 100) / static_cast<double>(others);
        for (int k = 0; k < gcCount; ++k)
            if (k != changed && classes[k]) weights[k] = RoundHalfEven(weights[k] - excess);
    }
    // The lower limit keeps an enabled class pickable: 100, 20, 20, 20 would bring the others down
    // to 0, and they end at 1.
    for (int& w : weights) w = std::clamp(w, 1, 100);
}

}  // namespace nv
