// The laid-out text: four vertices per character of the input string (one character = one
// Unicode code point, markup included). Character k owns vertices 4k..4k+3, its top-left,
// top-right, bottom-right and bottom-left corners. Characters that draw nothing (markup,
// spaces, line breaks, control characters) are collapsed quads: four equal points at the
// pen position on the baseline, with a zero-size UV on a transparent texel. The '<' of a
// <quad .../> tag spans the placeholder box (vertex 4k+3 is its bottom-left corner), also
// with a zero-size transparent UV; the rest of that tag is collapsed. Index k counts code
// points, not bytes: byteOffsets maps each character back to the UTF-8 input.
// Positions are canvas units, y up, relative to the pivot of the layout rectangle.
// Plain vectors, so a component may read and rewrite the mesh before it is drawn.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct TextVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // 0..1 on the atlas page of the vertex's quad, v down
};

// One laid-out line: its characters are firstCharacter .. firstCharacter + characterCount - 1.
struct TextLine {
    uint32_t firstCharacter = 0;
    uint32_t characterCount = 0;
    float width = 0.0f;     // drawn width, trailing spaces left out, canvas units
    float baseline = 0.0f;  // y of the baseline, in the mesh's coordinates
    // x of the pen after the line's last character, trailing spaces included, in the mesh's
    // coordinates: where a text field's caret stands at the end of the line.
    float endX = 0.0f;
};

struct TextMesh {
    std::vector<TextVertex> vertices;   // 4 per character
    std::vector<uint32_t> pages;        // per character: the atlas page its quad samples
    std::vector<uint32_t> firstVertex;  // per character: index of its first vertex (4k)
    std::vector<uint32_t> byteOffsets;  // per character: where it starts in the UTF-8 input
    std::vector<TextLine> lines;        // in order, covering every character once
    Vec2 preferredSize;                 // size of the laid-out block, canvas units

    // Number of characters (code points) laid out: a quarter of the vertex count.
    size_t CharacterCount() const { return pages.size(); }
    // Number of lines; 0 for an empty text, and a trailing line break opens one more.
    size_t LineCount() const { return lines.size(); }
    // Empties every list and the size; keeps the storage for reuse.
    void Clear();
};

}  // namespace Engine
