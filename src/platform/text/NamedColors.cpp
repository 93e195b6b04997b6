// Named colour lookup. The table is small (a dozen names), so a linear scan is both the
// simplest and the fastest lookup.
#include "platform/text/NamedColors.h"

namespace Engine {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerName(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    for (char c : name) lower.push_back(LowerAscii(c));
    return lower;
}

// `name` as lower-case ASCII, or nothing when it holds other characters.
std::optional<std::string> LowerAsciiName(std::u32string_view name) {
    std::string lower;
    lower.reserve(name.size());
    for (char32_t c : name) {
        if (c >= 0x80) return std::nullopt;
        lower.push_back(LowerAscii(static_cast<char>(c)));
    }
    return lower;
}

}  // namespace

NamedColors::NamedColors()
    : _colors{
          {"red", Color::FromRgba8(255, 0, 0)},       {"green", Color::FromRgba8(0, 128, 0)},
          {"blue", Color::FromRgba8(0, 0, 255)},      {"white", Color::FromRgba8(255, 255, 255)},
          {"black", Color::FromRgba8(0, 0, 0)},       {"yellow", Color::FromRgba8(255, 255, 0)},
          {"orange", Color::FromRgba8(255, 165, 0)},  {"grey", Color::FromRgba8(128, 128, 128)},
      } {}

void NamedColors::Set(std::string_view name, Color color) {
    std::string lower = LowerName(name);
    for (auto& entry : _colors) {
        if (entry.first == lower) {
            entry.second = color;
            return;
        }
    }
    _colors.emplace_back(std::move(lower), color);
}

std::optional<Color> NamedColors::Find(std::u32string_view name) const {
    const std::optional<std::string> lower = LowerAsciiName(name);
    if (!lower) return std::nullopt;
    for (const auto& [entryName, color] : _colors) {
        if (entryName == *lower) return color;
    }
    return std::nullopt;
}

const NamedColors& NamedColors::Standard() {
    static const NamedColors standard;
    return standard;
}

}  // namespace Engine
