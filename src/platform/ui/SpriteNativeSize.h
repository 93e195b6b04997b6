// The size a picture file declares for itself, which UI images use as the picture's natural
// size in canvas units: an SVG's width and height (or its viewBox), a PNG's pixel size. Nine-
// slice borders keep this size on screen and preserveAspect keeps its proportions. Sizes are
// read once per file and cached for the process.
#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

class SpriteNativeSize {
public:
    // The natural size of the content picture at resource path `path`; nothing (logged once
    // per file) when the file is missing or declares no usable size.
    static std::optional<Vec2> Of(std::string_view path);

    // The size an SVG document declares in its root element, if any (exposed for tests).
    static std::optional<Vec2> FromSvgText(std::string_view svg);
    // The size in a PNG file's header bytes, if they are a PNG header (exposed for tests).
    static std::optional<Vec2> FromPngHeader(std::string_view bytes);
};

}  // namespace Engine
