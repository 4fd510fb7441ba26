// Small text routines. Case-insensitive comparisons fold the ASCII letters
// A-Z only, as the stored formats require.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Removes leading and trailing characters with codes up to 32.
std::string Trim(std::string_view s);
// The same part of s, without a copy.
std::string_view TrimView(std::string_view s) noexcept;
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

std::string LowerCase(std::string_view s);
std::string UpperCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view s);
bool EndsText(std::string_view suffix, std::string_view s);
bool ContainsText(std::string_view s, std::string_view sub);
// Case-insensitive equality of UTF-8 texts with the Unicode letter cases
// (the locale comparison of file names and template names).
bool AnsiSameText(std::string_view a, std::string_view b);
// Upper case by the simple Unicode case mappings of C.UTF-8 (A-Z only where
// that locale is missing), never by the process locale. Bytes that are no
// valid UTF-8 are copied unchanged.
std::string AnsiUpperCase(std::string_view s);
// AnsiUpperCase written over the n bytes at s when they are all ASCII (the
// result then has the same length); false, with s untouched, otherwise.
bool AsciiUpperCaseInPlace(char* s, size_t n);
// Position of sub in s at or after from, ignoring ASCII case; npos when absent.
size_t FindText(std::string_view s, std::string_view sub, size_t from = 0);

enum TReplaceFlags : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags = rfReplaceAll);

std::vector<std::string> SplitString(std::string_view s, char delimiter);

std::string IntToStr(int64_t v);
int64_t StrToInt64Def(std::string_view s, int64_t def);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt(std::string_view s, int& out);
std::string IntToHex(uint64_t v, int digits);
std::string BytesToHex(const void* data, size_t n, bool upper = false);

// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Floating-point text without the process locale: up to 15 significant
// digits, the given decimal separator, "E" exponents as the stored formats have them.
std::string FloatToStrSep(double v, char decimalSeparator);
// Accepts either "." or "," as the decimal separator.
bool TryStrToFloatAny(std::string_view s, double& out);
double StrToFloatDefAny(std::string_view s, double def);

}  // namespace nv
