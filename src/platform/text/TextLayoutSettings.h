// Everything a text needs besides its string to be laid out: font, size, style, colour,
// the rectangle and how the text sits in it, wrapping, line spacing, markup and the scale
// from canvas units to screen pixels. A plain struct with defaults, filled by the UI text.
#pragma once

#include "platform/base/Math.h"
#include "platform/text/FontFamily.h"
#include "platform/text/FontStyle.h"
#include "platform/text/NamedColors.h"

namespace Engine {

enum class HorizontalAlignment : uint8_t { Left, Center, Right };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };

struct TextLayoutSettings {
    FontFamily family;             // an empty family lays text out as empty quads
    float size = 60.0f;            // font size in canvas units (an em); <= 0 draws nothing
    FontStyle style = FontStyle::Normal;
    Color color;                   // colour of characters no <color> tag covers
    float width = 0.0f;            // the rectangle, canvas units
    float height = 0.0f;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = false;             // break lines wider than `width` (needs width > 0)
    float lineSpacing = 1.0f;      // factor on the font's baseline-to-baseline distance
    bool richText = true;          // false: every character is drawn, markup included
    float pixelsPerUnit = 1.0f;    // screen pixels per canvas unit (<= 0 counts as 1); glyphs
                                   // render at size * this, rounded, at most 512 pixels
    Vec2 pivot;                    // 0..1 in the rectangle; vertex positions are relative to it
    const NamedColors* colors = nullptr;  // colour names for <color=name>; null: standard names
};

}  // namespace Engine
