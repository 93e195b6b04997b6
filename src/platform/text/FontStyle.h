// The four faces of a font family, numbered as the UI text's font style: Normal 0, Bold 1,
// Italic 2, BoldAndItalic 3. The numbers are bit sets (1 = bold, 2 = italic).
#pragma once

#include <cstdint>

namespace Engine {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// `style` with bold and italic switched on where the flags ask for it (never switched off).
constexpr FontStyle WithEmphasis(FontStyle style, bool bold, bool italic) {
    return static_cast<FontStyle>(static_cast<uint8_t>(style) | (bold ? 1u : 0u) | (italic ? 2u : 0u));
}

}  // namespace Engine
