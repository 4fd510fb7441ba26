// The password generator's rules without a form: passwords from character
// classes mixed by relative weights or from an explicit list of characters,
// candidates rated by the strength estimate with the strongest offered, and
// the rebalancing of the weights. Every draw comes from an IRandomSource; the
// program's is the cryptographic one, tests inject a seeded one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nv {

// Uniform integers; the program draws from RAND_bytes.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform value in lo..hi, both included (lo <= hi).
    virtual uint32_t Uniform(uint32_t lo, uint32_t hi) = 0;
};

// RAND_bytes with rejection sampling. The bytes are fetched a block at a
// time (one call costs about as much as a hundred draws); each is wiped as
// it is used.
class TSecureRandom : public IRandomSource {
public:
    ~TSecureRandom() override;
    uint32_t Uniform(uint32_t lo, uint32_t hi) override;

private:
    uint32_t Next();
    std::array<uint32_t, 256> FBlock{};
    size_t FUsed = 256;
};
IRandomSource& SecureRandom();

// Why generating failed: Id is the generator dialog's text identifier
// ("IDS_1" no characters, "IDS_2" fewer than two characters, "IDS_3" more
// characters needed, "IDS_4" no class, "IDS_6" change the options).
class EGeneratorError : public std::runtime_error {
public:
    explicit EGeneratorError(const char* id) : std::runtime_error(id), Id(id) {}
    const char* Id;
};

// The classes in their fixed order.
enum TGenClass : int { gcLower = 0, gcUpper, gcNumbers, gcSpecial, gcCustom, gcCount };

// The options of the generator's Advanced page.
struct TGeneratorOptions {
    bool UseOnlyChars = false;
    std::u16string UseOnlyText;
    std::array<bool, gcCount> Classes{true, true, true, true, false};
    std::array<int, gcCount> Weights{20, 20, 20, 20, 20};
    std::u16string AdditionalText;
    bool ForceAll = false;
    bool Exclude = false;
    std::u16string ExcludeChars;
    bool NoConsecutive = false;
    bool CheckDictionary = true;
    int Length = 24;
    int Rounds = 10;
};

// Sets of codes 0..255.
using TCharSet = std::array<bool, 256>;
TCharSet ClassCharSet(TGenClass cls, std::u16string_view additional = {});
// The distinct characters of the trimmed text with codes 33..255.
TCharSet CharSetOf(std::u16string_view text);

// Delphi's Trim: code units up to the space removed at both ends.
std::u16string_view TrimText(std::u16string_view text);

// One password by the options' mode; raises EGeneratorError.
std::u16string GeneratePassword(const TGeneratorOptions& options, IRandomSource& random);

// Builds Rounds candidates, dropping those with a dictionary word (while the
// option is on; more than 1000 drops raise IDS_6), and returns one with the
// highest score.
using TDictionaryCheck = std::function<bool(std::u16string_view)>;
using TQualityRating = std::function<int(std::u16string_view)>;
std::u16string GenerateBestPassword(const TGeneratorOptions& options, IRandomSource& random,
                                    const TDictionaryCheck& hasDictionaryWord, const TQualityRating& rate);

// The weights after one weight field changed (changed = its class) or after a
// class or the mode was switched (changed = -1); results held to 1..100.
void RebalanceWeights(std::array<int, gcCount>& weights, const std::array<bool, gcCount>& classes, int changed);

}  // namespace nv
