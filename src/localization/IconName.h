// One picture a rich text can show inside its lines: the token that stands for it in
// translations ("[coin]"), its sprite, and how it sits in the line (an offset in canvas units,
// a size as a fraction of the font size). In scene files an object with any of "name",
// "sprite", "offset" and "scale"; missing members keep their defaults.
#pragma once

#include "platform/core/FieldCodec.h"

#include <string>

namespace MultiLanguage {

struct IconName {
    std::string name;  // the token in translations; must not occur inside other markup
    Engine::SpriteRef sprite;
    Engine::Vec2 offset;                 // added to the icon's place in the line
    Engine::Vec2 scale{1.0f, 1.0f};      // icon size = scale x ImageScalingFactor x font size

    friend bool operator==(const IconName&, const IconName&) = default;
};

}  // namespace MultiLanguage

namespace Engine {

template <>
struct FieldCodec<MultiLanguage::IconName> {
    static bool Read(MultiLanguage::IconName& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const MultiLanguage::IconName& v, Json& out);
};

}  // namespace Engine
