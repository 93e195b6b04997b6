// The tint colours a selectable fades its target graphic to in each state, the multiplier
// applied to them and the fade time (seconds of real time). In scene files an object with any
// of its member names; missing members keep their defaults.
#pragma once

#include "platform/core/FieldCodec.h"

namespace Engine {

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

template <>
struct FieldCodec<ColorBlock> {
    static bool Read(ColorBlock& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const ColorBlock& v, Json& out);
};

}  // namespace Engine
