// The four faces text is drawn with: normal, bold, italic and bold italic. The faces are
// owned by the FontLibrary that made the family and live as long as it does.
#pragma once

#include "platform/text/Font.h"
#include "platform/text/FontStyle.h"

#include <array>

namespace Engine {

class FontFamily {
public:
    // A family without faces: text drawn with it is laid out as empty quads.
    FontFamily() = default;
    FontFamily(Font* normal, Font* bold, Font* italic, Font* boldItalic) : _faces{normal, bold, italic, boldItalic} {}

    // The face for `style`, or nullptr in an empty family; it may be an unloaded font.
    Font* Face(FontStyle style) const { return _faces[static_cast<size_t>(style) & 3u]; }

private:
    std::array<Font*, 4> _faces{};
};

}  // namespace Engine
