// UTF-8 decoding and encoding for the text code. A "character" of a string is one Unicode
// code point; malformed input never fails: every byte that does not start a valid sequence
// stands for one U+FFFD, so layout, case mapping and callers always agree on the count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Utf8 {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Appends the code points of `text` to `out`; when `byteOffsets` is given, appends the byte
// offset in `text` where each code point starts (one entry per code point).
void DecodeInto(std::string_view text, std::u32string& out, std::vector<uint32_t>* byteOffsets = nullptr);

// The code points of `text` (see DecodeInto).
std::u32string Decode(std::string_view text);

// Appends the UTF-8 form of `codePoint` to `out`; surrogates and values above U+10FFFF
// are written as U+FFFD.
void Append(std::string& out, char32_t codePoint);

// The UTF-8 form of `codePoints`.
std::string Encode(std::u32string_view codePoints);

// Number of characters of `text`, counted the same way as DecodeInto.
size_t CodePointCount(std::string_view text);

}  // namespace Engine::Utf8
