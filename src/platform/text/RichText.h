// Rich-text markup: works out, for every character of a text, whether it is drawn, which
// colour, size and emphasis it has, and whether it stands for an icon placeholder.
// Tags: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b>, </b>, <i>, </i>,
// <size=N>, </size> and <quad size=S width=W ... />. Tag names are lower case.
#pragma once

#include "platform/base/Math.h"
#include "platform/text/FontStyle.h"
#include "platform/text/NamedColors.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class CharacterRole : uint8_t {
    Text,         // drawn as a glyph (or space, line break)
    Markup,       // part of a recognised tag: a collapsed quad that takes no room
    Placeholder,  // the '<' of a <quad .../> tag: an empty box in the line
};

// How one character is drawn. Sizes are in canvas units.
struct CharacterFormat {
    Color color;
    float size = 0.0f;
    FontStyle style = FontStyle::Normal;
    CharacterRole role = CharacterRole::Text;
    float placeholderSize = 0.0f;   // Placeholder only: the box's height (S)
    float placeholderWidth = 0.0f;  // Placeholder only: the box's width (S * W)
};

namespace RichText {

// Writes one format per character of `text` into `out` (replacing its contents). Characters
// outside tags get `base` changed by the tags around them. A tag counts only when it is
// well-formed and, for opening and closing tags, has a partner: </b> closes the latest open
// <b>, and so on for each tag name. Anything else (unknown tags, a colour name not in
// `colors`, an opening tag never closed, a stray closing tag) is drawn as typed.
// <size=N> takes N canvas units or N% of the size around it; <quad> needs size=S (units or
// percent) and takes an optional width=W (default 1) so the box is S * W wide; its other
// attributes (name=..., which may contain spaces) are ignored.
void Parse(std::u32string_view text, const CharacterFormat& base, const NamedColors& colors,
           std::vector<CharacterFormat>& out);

}  // namespace RichText
}  // namespace Engine
